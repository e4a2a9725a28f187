// The object-graph stream from outside: a whole match state, an intent container or a bare
// intent, chosen by the first input byte (FuzzRecords.h); the rest is the stream's bytes (the
// target adds the Base64 layer). Any stream reads or fails with SerializationError; what reads
// writes a stream that reads back, and copies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzRecords.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace {

using Common::IO::Serialize::SerializationError;
using Torvane::Utils::Serializable::BinarySerialization;
using Torvane::Utils::Serializable::CompressString;

template <class Root>
void Read(const std::string& text) {
  decltype(BinarySerialization::Deserialization<Root>(text, false)) value;
  try {
    value = BinarySerialization::Deserialization<Root>(text, false);
  } catch (const SerializationError&) {
    return;
  }
  // An exception from here on ends the run as a crash.
  std::string again = BinarySerialization::Serialization(value, false);
  (void)BinarySerialization::Deserialization<Root>(again, false);
  (void)BinarySerialization::GetCopy(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Torvane::CommonsEntity;
  using Torvane::Fuzz::GraphRoot;
  if (size == 0) return 0;
  std::string text = CompressString::ToBase64(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  switch (static_cast<GraphRoot>(data[0] % Torvane::Fuzz::kGraphRoots)) {
    case GraphRoot::State: Read<CoreGame::GameState>(text); break;
    case GraphRoot::IntentContainer: Read<std::shared_ptr<Intents::IntentContainer>>(text); break;
    case GraphRoot::Intent: Read<Intents::IIntent>(text); break;
  }
  return 0;
}
