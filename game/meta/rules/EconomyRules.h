#pragma once
// Gem prices of waiting time and missing coins, display-name checks, a server clock offset and
// the limits of rewarded ads, shared by the client and the meta server.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/serialize/DateTime.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::GameSettings::Meta::MetaGameSettings;
using CommonsEntity::MetaGame::PlayerMeta;

struct ConvertRules {
  // Whole minutes of the wait over MinutesForGems, truncated, at least 1; 0 with a zero rate.
  static std::int32_t SecondToGems(std::int32_t seconds, const MetaGameSettings& settings);
  // The same with GemsForInstanceOpenChest as the rate.
  static std::int32_t SecondToGemsChest(std::int32_t seconds, const MetaGameSettings& settings);
  // GemsForGold times the coins, truncated, at least 1.
  static std::int32_t TribalCoinsToGems(std::int32_t coins, const MetaGameSettings& settings);
};

enum class SetDisplayNameResultEnum : std::int32_t {
  None = 0,
  Ok = 1,
  NameIsTaken = 2,
  UnknownError = 3,
  ErrorSessionKey = 4,
  NameIsTooLong = 5,
  NameContainsForbiddenSymbols = 6,
  NameContainsBadWord = 7,
};

struct PlayerNameRules {
  static constexpr std::size_t MaxPlayerNameLenght = 10;  // UTF-16 code units
  static constexpr std::string_view ForbiddenSymbols = "*&#";

  // Too long, then forbidden symbols (the three above, control characters, line separators,
  // bidirectional formatting characters, or bytes that are not well-formed UTF-8); an empty
  // name passes.
  static bool ValidateName(std::string_view name, SetDisplayNameResultEnum& result);
  // The same, then a bad word of the list found as a whole word of the name, ignoring case.
  static bool ValidateName(std::string_view name, const std::vector<std::string>& badWords,
                           SetDisplayNameResultEnum& result);
  // A word of the list stands in the name as a whole word (a letter next to it makes it part of
  // another word; digits, "_", spaces and punctuation do not), compared without regard to the
  // case of Latin and Cyrillic letters.
  static bool IsBadWord(std::string_view name, const std::vector<std::string>& badWords);
};

// The offset of a server's clock from this machine's: Delay = server - device, so that
// ServerNow = device now + Delay.
class ServerTimeRules {
 public:
  using Clock = std::function<Common::DateTime()>;
  // `serverTicks` is the server's UTC time; `deviceUtcNow` the device's clock (the system's
  // UTC clock when empty).
  explicit ServerTimeRules(std::int64_t serverTicks, Clock deviceUtcNow = {});
  std::int64_t Delay() const { return delay_; }
  Common::DateTime ServerNow() const;

 private:
  Clock clock_;
  std::int64_t delay_ = 0;
};

// One ad-reward settings row of a placement and rank: how many views a day and the pause.
struct AdsLimits {
  std::int32_t MaxDayCount = 0;
  float CooldownInMin = 0.0f;

  // The limits of a placement's settings row for one rank.
  static AdsLimits Of(const CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem& row) {
    return {row.MaxDayCount, static_cast<float>(row.CooldownInMin)};
  }
};

// The view record of one rewarded-ad placement inside the profile, and its two limits.
class AdsRules {
 public:
  using Clock = std::function<Common::DateTime()>;
  // Takes (and makes, when missing) the placement's record in the profile. `localNow` is the
  // device's local clock (the system's when empty).
  AdsRules(std::string placementId, PlayerMeta& meta, Clock localNow = {});

  // One more view, now.
  void UpdateViewInfoInProfile();
  bool IsWatchedMaxTimePerDay(const AdsLimits& limits) const;
  bool IsInCooldown(const AdsLimits& limits) const;
  bool IsWatchedMaxTimePerDay(const CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem& row) const {
    return IsWatchedMaxTimePerDay(AdsLimits::Of(row));
  }
  bool IsInCooldown(const CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem& row) const {
    return IsInCooldown(AdsLimits::Of(row));
  }
  // The date-time falls on the current local date (day, month and year).
  bool IsDateWasToday(Common::DateTime value) const;

  const CommonsEntity::MetaGame::AdsViewed::PlacementViewedInfo& Info() const { return *info_; }

 private:
  Common::DateTime Now() const;

  std::string placementId_;
  Clock clock_;
  std::shared_ptr<CommonsEntity::MetaGame::AdsViewed::PlacementViewedInfo> info_;
};

}  // namespace Torvane::Meta::Rules
