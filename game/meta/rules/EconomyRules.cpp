#include "meta/rules/EconomyRules.h"

#include <cmath>

#include "app_base/Utf8Text.h"
#include "data_keepers/serialize/TimeSpan.h"

namespace Torvane::Meta::Rules {

using Common::DateTime;

namespace {
std::int32_t TruncatedAtLeastOne(float value) {
  // The float-to-int conversion truncates toward zero; values past the int range saturate.
  if (!(value < 2147483647.0f)) return 2147483647;
  const auto whole = value > -2147483648.0f ? static_cast<std::int32_t>(value) : INT32_MIN;
  return whole < 1 ? 1 : whole;
}
std::int32_t MinutesPrice(std::int32_t seconds, float rate) {
  if (rate == 0.0f) return 0;
  const std::int32_t minutes = seconds / 60;
  return TruncatedAtLeastOne(static_cast<float>(minutes) / rate);
}
// Characters a display name may not hold whatever the symbol list says: control characters
// (C0, DEL, C1), the line and paragraph separators and the bidirectional formatting characters,
// which would let a name break lines or reorder the text shown around it.
bool ForbiddenCharacter(std::uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}
// The lower-case letter of an upper-case Latin or Cyrillic one (the scripts of the word lists);
// any other code point stands for itself.
std::uint32_t Lower(std::uint32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ
  if (c == 0x0178) return 0xFF;
  if (c == 0x04C0) return 0x04CF;
  const bool evenUpper = (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
                         (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F);
  if (evenUpper && c % 2 == 0) return c + 1;
  const bool oddUpper = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E) || (c >= 0x04C1 && c <= 0x04CE);
  if (oddUpper && c % 2 == 1) return c + 1;
  return c;
}
// The code points of a text, lower-cased; an ill-formed byte reads as U+FFFD.
std::u32string Folded(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) out += static_cast<char32_t>(Lower(Core::Utf8Text::NextWellFormed(text, i).value_or(0xFFFD)));
  return out;
}
// A letter of the scripts the word lists are written in, or of a script this code does not
// know (counted as a letter so that a word is never found inside one). Digits, "_", spaces and
// punctuation part words: a listed word glued to digits or underscores still stands alone.
bool WordChar(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c < 0xC0) return false;
  if (c == 0xD7 || c == 0xF7) return false;  // the multiplication and division signs
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, box drawing
  if (c >= 0x1F000 && c <= 0x1FAFF) return false;  // emoji and pictographs
  return true;
}
}  // namespace

std::int32_t ConvertRules::SecondToGems(std::int32_t seconds, const MetaGameSettings& settings) {
  return MinutesPrice(seconds, settings.MetaGemsConversionRates ? settings.MetaGemsConversionRates->MinutesForGems : 0.0f);
}

std::int32_t ConvertRules::SecondToGemsChest(std::int32_t seconds, const MetaGameSettings& settings) {
  return MinutesPrice(seconds,
                      settings.MetaGemsConversionRates ? settings.MetaGemsConversionRates->GemsForInstanceOpenChest : 0.0f);
}

std::int32_t ConvertRules::TribalCoinsToGems(std::int32_t coins, const MetaGameSettings& settings) {
  const float rate = settings.MetaGemsConversionRates ? settings.MetaGemsConversionRates->GemsForGold : 0.0f;
  return TruncatedAtLeastOne(rate * static_cast<float>(coins));
}

bool PlayerNameRules::ValidateName(std::string_view name, SetDisplayNameResultEnum& result) {
  if (Core::Utf8Text::Utf16Length(name) > MaxPlayerNameLenght) {
    result = SetDisplayNameResultEnum::NameIsTooLong;
    return false;
  }
  bool forbidden = name.find_first_of(ForbiddenSymbols) != std::string_view::npos;
  for (std::size_t i = 0; i < name.size() && !forbidden;) {
    const auto cp = Core::Utf8Text::NextWellFormed(name, i);
    forbidden = !cp || ForbiddenCharacter(*cp);
  }
  if (forbidden) {
    result = SetDisplayNameResultEnum::NameContainsForbiddenSymbols;
    return false;
  }
  result = SetDisplayNameResultEnum::None;
  return true;
}

bool PlayerNameRules::ValidateName(std::string_view name, const std::vector<std::string>& badWords,
                                   SetDisplayNameResultEnum& result) {
  if (!ValidateName(name, result)) return false;
  if (IsBadWord(name, badWords)) {
    result = SetDisplayNameResultEnum::NameContainsBadWord;
    return false;
  }
  return true;
}

bool PlayerNameRules::IsBadWord(std::string_view name, const std::vector<std::string>& badWords) {
  const std::u32string lowered = Folded(name);
  for (const std::string& word : badWords) {
    if (word.empty()) continue;
    const std::u32string w = Folded(word);
    for (std::size_t at = lowered.find(w); at != std::u32string::npos; at = lowered.find(w, at + 1)) {
      const bool startsWord = at == 0 || !WordChar(lowered[at - 1]);
      const std::size_t end = at + w.size();
      const bool endsWord = end == lowered.size() || !WordChar(lowered[end]);
      if (startsWord && endsWord) return true;
    }
  }
  return false;
}

ServerTimeRules::ServerTimeRules(std::int64_t serverTicks, Clock deviceUtcNow)
    : clock_(deviceUtcNow ? std::move(deviceUtcNow) : Clock([] { return DateTime::UtcNow(); })),
      delay_(serverTicks - clock_().Ticks()) {}

DateTime ServerTimeRules::ServerNow() const {
  return DateTime(clock_().Ticks() + delay_, Common::DateTimeKind::Utc);
}

AdsRules::AdsRules(std::string placementId, PlayerMeta& meta, Clock localNow)
    : placementId_(std::move(placementId)), clock_(std::move(localNow)) {
  using Info = CommonsEntity::MetaGame::AdsViewed::PlacementViewedInfo;
  if (auto* found = meta.AdsViewedInfo.Find(placementId_); found != nullptr && *found) {
    info_ = *found;
  } else {
    info_ = Common::IO::Serialize::MakeRecord<Info>();
    meta.AdsViewedInfo.Set(placementId_, info_);
  }
}

DateTime AdsRules::Now() const { return clock_ ? clock_() : DateTime::UtcNow().ToLocalTime(); }

void AdsRules::UpdateViewInfoInProfile() {
  info_->TotalViewedCount += 1;
  info_->LastDayViewed = IsDateWasToday(info_->LastTimeViewed) ? info_->LastDayViewed + 1 : 1;
  info_->LastTimeViewed = Now();
}

bool AdsRules::IsWatchedMaxTimePerDay(const AdsLimits& limits) const {
  return IsDateWasToday(info_->LastTimeViewed) && info_->LastDayViewed >= limits.MaxDayCount;
}

bool AdsRules::IsInCooldown(const AdsLimits& limits) const {
  const double minutes = static_cast<double>((Now() - info_->LastTimeViewed).Ticks()) /
                         static_cast<double>(Common::TimeSpan::TicksPerMinute);
  return minutes < static_cast<double>(limits.CooldownInMin);
}

bool AdsRules::IsDateWasToday(DateTime value) const {
  const DateTime now = Now();
  return value.Year() == now.Year() && value.Month() == now.Month() && value.Day() == now.Day();
}

}  // namespace Torvane::Meta::Rules
