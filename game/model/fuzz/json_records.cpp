// JSON with type names from outside: a whole match state, an intent (bare or in its container)
// or a settings part, chosen by the first input byte (FuzzRecords.h), the rest being the text.
// Any text reads or fails with the readers' own errors; what reads writes back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRecords.h"
#include "data_keepers/serialize/JsonSerialization.h"

namespace {

using Common::IO::Serialize::SerializationError;
using Torvane::Utils::Serializable::JsonSerialization;
using Torvane::Utils::Serializable::PackedTextError;

template <class Root>
void Read(std::string_view text) {
  decltype(JsonSerialization::Deserialization<Root>(text)) value;
  try {
    value = JsonSerialization::Deserialization<Root>(text);
  } catch (const SerializationError&) {
    return;
  } catch (const PackedTextError&) {
    return;
  }
  // The writers take whatever the reader accepted (an exception here ends the run as a crash).
  (void)JsonSerialization::Serialization(value, false, false, true);
  (void)JsonSerialization::Serialization(value, true, false, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Torvane::CommonsEntity;
  using Torvane::Fuzz::JsonRoot;
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (static_cast<JsonRoot>(data[0] % Torvane::Fuzz::kJsonRoots)) {
    case JsonRoot::State: Read<CoreGame::GameState>(text); break;
    case JsonRoot::Intent: Read<Intents::IIntent>(text); break;
    case JsonRoot::IntentContainer: Read<std::shared_ptr<Intents::IntentContainer>>(text); break;
    case JsonRoot::SettingsPart: Read<GameSettings::BaseGameSettings>(text); break;
  }
  return 0;
}
