/*
 * Looks up a language code by its position in a fixed table, so adding, removing or moving an
 * entry changes the meaning of the numbers after it.
 */
#include "ui_toolkit/l10n/SystemLanguageExt.h"

#include <array>

namespace Common::Quarn::Api::L10n {

std::string_view SystemLanguageExt::Get2LetterISO(int language) {
  static constexpr std::array<std::string_view, 40> kCodes = {
      "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
      "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
      "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
  // Number 34 gives "ES"; -1 and 40 give "EN".
  if (language < 0 || language >= static_cast<int>(kCodes.size())) return "EN";
  return kCodes[static_cast<std::size_t>(language)];
}

}  // namespace Common::Quarn::Api::L10n
