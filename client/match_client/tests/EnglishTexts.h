#pragma once
// The shipped English texts read from their source (resources/LocalizedTexts/EN.l10n, relative to
// the tests' working folder), as the match's texts and as a toolkit locale.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "match_client/MatchServices.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace MatchClientTests {

class EnglishTexts final : public Torvane::MatchClient::ILocale {
 public:
  EnglishTexts() {
    std::ifstream in("resources/LocalizedTexts/EN.l10n", std::ios::binary);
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
  Common::Quarn::Api::L10n::LocaleApi locale_;
};

}  // namespace MatchClientTests
