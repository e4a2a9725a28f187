#pragma once
// The two-letter code of a platform system-language number.
#include <string_view>

namespace Common::Quarn::Api::L10n {

class SystemLanguageExt {
 public:
  SystemLanguageExt() = delete;
  // The code of the language at `language` in the platform's fixed order; any other number
  // gives "EN". The codes keep the platform's older forms ("BY", "IW", "IN", "SH").
  static std::string_view Get2LetterISO(int language);
};

}  // namespace Common::Quarn::Api::L10n
