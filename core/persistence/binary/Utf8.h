#pragma once
// UTF-8 checks of the binary format: the writer refuses text that is not well-formed UTF-8
// (an encoded surrogate, an overlong form, a stray byte), the readers replace each ill-formed
// part with U+FFFD.
#include <string>
#include <string_view>

namespace Torvane::Persistence {

class Utf8 {
 public:
  Utf8() = delete;
  // True when the bytes are well-formed UTF-8 (no surrogates, no overlong forms, at most U+10FFFF).
  static bool IsValid(std::string_view bytes);
  // The bytes with every maximal ill-formed part replaced by U+FFFD (EF BF BD).
  static std::string Sanitize(std::string bytes);
};

}  // namespace Torvane::Persistence
