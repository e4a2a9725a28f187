// Base64 of outside text: any input decodes or fails with PackedTextError; the encoder's text
// of any bytes decodes to those bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data_keepers/serialize/CompressString.h"

using Torvane::Utils::Serializable::CompressString;
using Torvane::Utils::Serializable::PackedTextError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (CompressString::FromBase64(CompressString::ToBase64(input)) != input) std::abort();
  try {
    std::string bytes = CompressString::FromBase64(input);
    if (bytes.size() > input.size() / 4 * 3) std::abort();
    if (CompressString::FromBase64(CompressString::ToBase64(bytes)) != bytes) std::abort();
  } catch (const PackedTextError&) {
  }
  return 0;
}
