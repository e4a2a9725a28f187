/*
 * Prices waiting time and coins in gems, checks display names, estimates the server's time and
 * tracks ad views per placement. The prices share one truncation that never goes below one gem,
 * and time prices add a shortcut for a zero rate. The longer name check runs the shorter one first
 * and then looks for bad words. AdsRules works on a record kept in the player's profile: each
 * update changes the count and the time that its two limit checks read.
 */
#include "meta/rules/EconomyRules.h"

#include <cmath>

#include "data_keepers/serialize/TimeSpan.h"

namespace Torvane::Meta::Rules {

using Common::DateTime;

namespace {
// Fractions are dropped before the minimum applies: 2.5 gives 2, while 0.9 becomes 0 and then 1.
std::int32_t TruncatedAtLeastOne(float value) {
  // The float-to-int conversion truncates toward zero; values past the int range saturate.
  if (!(value < 2147483647.0f)) return 2147483647;
  const auto whole = value > -2147483648.0f ? static_cast<std::int32_t>(value) : INT32_MIN;
  return whole < 1 ? 1 : whole;
}
std::int32_t MinutesPrice(std::int32_t seconds, float rate) {
  // A zero rate means a price of 0, below the usual minimum of one, and it must return before the
  // division.
  if (rate == 0.0f) return 0;
  // Integer division drops the started minute: 599 seconds are 9 minutes, and at rate 10 the 0.9
  // is raised to 1.
  const std::int32_t minutes = seconds / 60;
  return TruncatedAtLeastOne(static_cast<float>(minutes) / rate);
}
// UTF-16 code units of well-formed UTF-8: one per character, two above U+FFFF.
std::size_t Utf16Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    // Continuation bytes (10xxxxxx) add nothing, so each character is counted at its lead byte; a
    // lead of 0xF0 or more starts a four-byte sequence, a surrogate pair in UTF-16.
    if ((c & 0xC0) != 0x80) n += (c >= 0xF0) ? 2 : 1;
  }
  return n;
}
// Folds ASCII letters only, so a bad word with other letters matches them only in the same case.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool WordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up count as letters, so a bad word directly beside an accented letter is not a
  // whole word. The unsigned cast matters because char may be signed.
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '_' || u >= 0x80;
}
}  // namespace

std::int32_t ConvertRules::SecondToGems(std::int32_t seconds, const MetaGameSettings& settings) {
  return MinutesPrice(seconds, settings.MetaGemsConversionRates ? settings.MetaGemsConversionRates->MinutesForGems : 0.0f);
}

std::int32_t ConvertRules::SecondToGemsChest(std::int32_t seconds, const MetaGameSettings& settings) {
  return MinutesPrice(seconds,
                      settings.MetaGemsConversionRates ? settings.MetaGemsConversionRates->GemsForInstanceOpenChest : 0.0f);
}

// Here the rate multiplies and has no zero shortcut, so missing rates or zero coins still give one
// gem.
std::int32_t ConvertRules::TribalCoinsToGems(std::int32_t coins, const MetaGameSettings& settings) {
  const float rate = settings.MetaGemsConversionRates ? settings.MetaGemsConversionRates->GemsForGold : 0.0f;
  return TruncatedAtLeastOne(rate * static_cast<float>(coins));
}

bool PlayerNameRules::ValidateName(std::string_view name, SetDisplayNameResultEnum& result) {
  // Length is tested first, so a name that is both too long and holds a forbidden symbol reports
  // NameIsTooLong.
  if (Utf16Length(name) > MaxPlayerNameLenght) {
    result = SetDisplayNameResultEnum::NameIsTooLong;
    return false;
  }
  if (name.find_first_of(ForbiddenSymbols) != std::string_view::npos) {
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
  std::string lowered(name);
  for (char& c : lowered) c = Lower(c);
  for (const std::string& word : badWords) {
    // An empty word is found at every position and would match an empty name.
    if (word.empty()) continue;
    std::string w(word);
    for (char& c : w) c = Lower(c);
    // The search goes on one character after a hit inside a longer word: in "carrot rot" the hit
    // at 3 follows an r and is passed over, the one at 7 counts.
    for (std::size_t at = lowered.find(w); at != std::string::npos; at = lowered.find(w, at + 1)) {
      const bool startsWord = at == 0 || !WordChar(lowered[at - 1]);
      const std::size_t end = at + w.size();
      const bool endsWord = end == lowered.size() || !WordChar(lowered[end]);
      if (startsWord && endsWord) return true;
    }
  }
  return false;
}

// The offset is taken once, and its initializer calls clock_, so clock_ must be declared before
// delay_ in the class.
ServerTimeRules::ServerTimeRules(std::int64_t serverTicks, Clock deviceUtcNow)
    : clock_(deviceUtcNow ? std::move(deviceUtcNow) : Clock([] { return DateTime::UtcNow(); })),
      delay_(serverTicks - clock_().Ticks()) {}

DateTime ServerTimeRules::ServerNow() const {
  return DateTime(clock_().Ticks() + delay_, Common::DateTimeKind::Utc);
}

AdsRules::AdsRules(std::string placementId, PlayerMeta& meta, Clock localNow)
    : placementId_(std::move(placementId)), clock_(std::move(localNow)) {
  using Info = CommonsEntity::MetaGame::AdsViewed::PlacementViewedInfo;
  // An entry that holds a null record is treated like a missing one and replaced, so info_ is set
  // on both paths.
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
  // This must run before LastTimeViewed is overwritten; otherwise the last view would always be
  // today and the daily count would never restart at 1.
  info_->LastDayViewed = IsDateWasToday(info_->LastTimeViewed) ? info_->LastDayViewed + 1 : 1;
  info_->LastTimeViewed = Now();
}

bool AdsRules::IsWatchedMaxTimePerDay(const AdsLimits& limits) const {
  // The stored daily count stays at its old value until the next update, so it counts only if the
  // last view was today.
  return IsDateWasToday(info_->LastTimeViewed) && info_->LastDayViewed >= limits.MaxDayCount;
}

bool AdsRules::IsInCooldown(const AdsLimits& limits) const {
  // Ticks keep the fraction of a minute: with a limit of 30, 29.5 minutes is still in cooldown and
  // exactly 30 is not.
  const double minutes = static_cast<double>((Now() - info_->LastTimeViewed).Ticks()) /
                         static_cast<double>(Common::TimeSpan::TicksPerMinute);
  return minutes < static_cast<double>(limits.CooldownInMin);
}

bool AdsRules::IsDateWasToday(DateTime value) const {
  const DateTime now = Now();
  return value.Year() == now.Year() && value.Month() == now.Month() && value.Day() == now.Day();
}

}  // namespace Torvane::Meta::Rules
