// Packed text from outside: the bytes under the Base64 layer (length prefix and gzip stream)
// come from the fuzzer. Any input unpacks or fails with PackedTextError, never takes more
// memory than its inflated text needs, and what unpacks packs and unpacks to itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data_keepers/serialize/CompressString.h"

using Torvane::Utils::Serializable::CompressString;
using Torvane::Utils::Serializable::PackedTextError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string packed = CompressString::ToBase64(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    std::string text = CompressString::Decompress(packed);
    if (CompressString::Decompress(CompressString::Compress(text)) != text) std::abort();
  } catch (const PackedTextError&) {
  }
  return 0;
}
