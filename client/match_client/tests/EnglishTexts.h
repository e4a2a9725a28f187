#pragma once
// The shipped English texts read from their source (resources/LocalizedTexts/EN.l10n, relative to
// the tests' working folder), as the match's texts and as a toolkit locale. The screens' layout
// audit runs them in another shipped table: TORVANE_SCREEN_LANGUAGE=ES reads ES.l10n instead.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "match_client/MatchServices.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace MatchClientTests {

class EnglishTexts final : public Torvane::MatchClient::ILocale {
 public:
  EnglishTexts() {
    std::ifstream in("resources/LocalizedTexts/" + Table() + ".l10n", std::ios::binary);
    if (!in) throw std::runtime_error("no text table " + Table());
    std::stringstream source;
    source << in.rdbuf();
    Common::Quarn::Api::L10n::ReadLangSource(source.str(), locale_);
  }
  std::string Get(std::uint32_t key) const override {
    const std::string* text = locale_.Get(static_cast<std::int32_t>(key));
    return text != nullptr ? *text : std::string();
  }
  const Common::Quarn::Api::L10n::LocaleApi& Api() const { return locale_; }

 private:
  // The table's name: letters only, so that it names a file of the texts' folder and no other.
  static std::string Table() {
    const char* name = std::getenv("TORVANE_SCREEN_LANGUAGE");
    std::string table = name != nullptr && *name != '\0' ? name : "EN";
    for (const char c : table) {
      if (std::isalpha(static_cast<unsigned char>(c)) == 0) throw std::runtime_error("TORVANE_SCREEN_LANGUAGE names no text table: " + table);
    }
    return table;
  }

  Common::Quarn::Api::L10n::LocaleApi locale_;
};

}  // namespace MatchClientTests
