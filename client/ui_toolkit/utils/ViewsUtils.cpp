/*
 * Builds the strings that views display: rich-text tags, texts found by a key composed from a
 * name, and range and duration texts. Every text look-up here goes through a locale that is either
 * the one set by hand or the one the app registry returns, chosen anew at each Locale() call. The
 * duration text is made by a separate formatter that receives that locale as an argument. The
 * chosen locale is a plain shared pointer without locking.
 */
#include "ui_toolkit/utils/ViewsUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "app/App.h"
#include "app_base/CompositeFormat.h"
#include "app/LangIds.h"
#include "model/settings/TableRangedAttribute.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"

namespace Common::Quarn::Utils {

namespace {
// Not owned: whoever sets a locale keeps it alive until another one, or null for the registry's,
// replaces it.
const Api::L10n::LocaleApi* gLocale = nullptr;

// Clamping before the conversion keeps the result within 0 to 255, which fits two hex digits. For
// example, 0.5 becomes 127.5, then 128, written as 80.
int Channel(float value) {
  // Round half to even, as the colour conversion of the rich-text tags does.
  return static_cast<int>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Only the name is upper-cased; prefix and postfix go in as given, so "gold" with "TXT_" and
// "_DESCRIPTION" asks for TXT_GOLD_DESCRIPTION. The cast to unsigned char matters because toupper
// is undefined for negative char values.
const std::string* Lookup(std::string_view prefix, std::string_view name, std::string_view postfix) {
  std::string key(prefix);
  for (char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  key += postfix;
  return ViewsUtils::Locale().Get(key);
}
}  // namespace

const Api::L10n::LocaleApi& ViewsUtils::Locale() {
  return gLocale ? *gLocale : *Torvane::Core::App::Get<Api::L10n::LocaleApi>();
}

void ViewsUtils::SetLocale(const Api::L10n::LocaleApi* locale) { gLocale = locale; }

std::string ViewsUtils::GetColoredPrefixString(const Torvane::Platform::Color& color) {
  // Eight hex digits and the terminating zero.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                Channel(color.a));
  return "<color=#" + std::string(hex) + ">";
}

std::string ViewsUtils::GetColoredString(std::string_view text, const Torvane::Platform::Color& color) {
  std::string out = GetColoredPrefixString(color);
  out += text;
  out += GetColoredPostfixString();
  return out;
}

std::string ViewsUtils::GetTextWithDefinedSize(std::string_view text, int size) {
  return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

const std::string* ViewsUtils::GetLocalizedValue(std::string_view name) { return Lookup(LOCALIZING_PREFIX, name, ""); }

const std::string* ViewsUtils::GetLocalizedValueDescription(std::string_view name) {
  return Lookup(LOCALIZING_PREFIX, name, LOCALIZING_DESCRIPTION_POSTFIX);
}

const std::string* ViewsUtils::GetLocalizedTechValueDescription(std::string_view name) {
  return Lookup(LOCALIZING_PREFIX_TECH, name, LOCALIZING_DESCRIPTION_POSTFIX);
}

std::string ViewsUtils::GetCrateDescription(Torvane::CommonsEntity::RewardContainers::CrateTypeEnum crate) {
  using Torvane::CommonsEntity::RewardContainers::CrateTypeEnum;
  using Torvane::Core::LangIds;
  switch (crate) {
    case CrateTypeEnum::SuperTrove: return std::string(Locale().GetOrEmpty(LangIds::TXT_SUPERTROVE_PURCHASE_MOTIVATION));
    case CrateTypeEnum::MegaTrove: return std::string(Locale().GetOrEmpty(LangIds::TXT_MEGATROVE_PURCHASE_MOTIVATION));
    case CrateTypeEnum::EpicTrove: return std::string(Locale().GetOrEmpty(LangIds::TXT_EPICTROVE_PURCHASE_MOTIVATION));
    case CrateTypeEnum::LegendaryTrove:
      return std::string(Locale().GetOrEmpty(LangIds::TXT_LEGENDARYTROVE_PURCHASE_MOTIVATION));
    default: return std::string();
  }
}

std::string ViewsUtils::GetFormattedRangeValuesText(const Torvane::CommonsEntity::GameSettings::TableRangedAttribute* range) {
  if (range == nullptr) return "0 - 0";
  // Equal ends collapse to one number: 5 and 5 give "5", while 3 and 7 give "3 - 7".
  if (range->MinValue == range->MaxValue) return std::to_string(range->MinValue);
  return Torvane::Core::Format(TEMPLATE_RANGE_VALUES, range->MinValue, range->MaxValue);
}

std::string ViewsUtils::GetFormattedTimeFromSeconds(double seconds) {
  return Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(Locale(), seconds);
}

}  // namespace Common::Quarn::Utils

namespace Common::Utils {

// Keeps the address of the locale in use at construction, so a later SetLocale does not by itself
// change localeApi. The static GetFormattedTime works from its argument instead.
ReadableAbbreviationTimeFormatter::ReadableAbbreviationTimeFormatter()
    : localeApi(&Quarn::Utils::ViewsUtils::Locale()) {}

std::string ReadableAbbreviationTimeFormatter::GetFormattedTime(const Quarn::Api::L10n::LocaleApi& locale,
                                                                double seconds) {
  using Torvane::Core::LangIds;
  // Whole milliseconds, then the components; fractions of a second are not shown.
  // An infinite or huge duration is held at what a 64-bit count of milliseconds takes (about
  // 292 million years); one that is not a number counts as none.
  const double ms = std::min(std::round(seconds * 1000.0), 9.0e18);
  // The argument order of the min above lets a NaN through, and the test here then turns it into
  // 0, as it does negative durations. The cap of 9.0e18 lies below the 64-bit maximum, so the cast
  // is defined. The division cuts: 1.999 s gives 1, but 1.9996 s has already rounded to 2000 ms
  // and gives 2.
  const std::int64_t total = ms > 0 ? static_cast<std::int64_t>(ms) / 1000 : 0;
  // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Days have no modulus and
  // take whatever is left.
  const std::int64_t parts[4] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
  const std::int32_t keys[4] = {LangIds::TXT_DAY_ABBREVIATION, LangIds::TXT_HOUR_ABBREVIATION,
                                LangIds::TXT_MINUTE_ABBREVIATION, LangIds::TXT_SECOND_ABBREVIATION};
  std::string out;
  int written = 0;
  // Zero parts are skipped without using up the limit, so 86405 seconds can show days directly
  // followed by seconds. Parts beyond the limit are cut off, not rounded into the last one shown.
  for (int i = 0; i < 4 && written < RETURN_VALUES_NUMBER; ++i) {
    if (parts[i] <= 0) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(parts[i]);
    out += locale.GetOrEmpty(keys[i]);
    ++written;
  }
  // Reached when all parts are zero, as for 0.4 seconds or a negative duration, so a timer still
  // has a text.
  if (written == 0) out = "0" + std::string(locale.GetOrEmpty(LangIds::TXT_SECOND_ABBREVIATION));
  return out;
}

}  // namespace Common::Utils
