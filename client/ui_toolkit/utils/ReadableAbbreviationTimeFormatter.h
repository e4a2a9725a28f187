#pragma once
// The duration text of the menu timers: the first two non-zero units of days, hours, minutes and
// seconds, each as its number and the language's abbreviation ("1d 2h", "1h", "59s"); "0s" for
// a duration under one second.
#include <string>

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Common::Utils {

class ReadableAbbreviationTimeFormatter {
 public:
  static constexpr int RETURN_VALUES_NUMBER = 2;

  // The registry's localisation service.
  ReadableAbbreviationTimeFormatter();
  explicit ReadableAbbreviationTimeFormatter(const Quarn::Api::L10n::LocaleApi& localeApi) : localeApi(&localeApi) {}

  std::string GetFormattedTimeFromSeconds(double seconds) const { return GetFormattedTime(*localeApi, seconds); }
  static std::string GetFormattedTime(const Quarn::Api::L10n::LocaleApi& locale, double seconds);

 private:
  const Quarn::Api::L10n::LocaleApi* localeApi;
};

}  // namespace Common::Utils
