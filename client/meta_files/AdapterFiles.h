#pragma once
// The stored state of the small persistent adapters, one file each: player options, menu flags,
// preset names, first-time flags, the first offer, login days, one-time analytics events,
// scheduled notifications, the popup queue's flag, the rating prompt's flag, journey progress
// and the cached journey leaderboards. The adapters that own these states write them through
// the serializer; each state's converter registers at its fixed position of the service's list.
// Holders are set on reading, so their listeners see the loaded values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/FloatHolder.h"
#include "data_keepers/Holder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/StringHolder.h"
#include "data_keepers/serialize/DateTime.h"
#include "meta_files/RecordConverter.h"

namespace Torvane::Meta::Files {

enum class DisplayingQuality : std::int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };

// One recent battle: its id and when it was played.
struct BattleIdLogElement {
  std::optional<std::string> battleId;
  Common::DateTime dateTime;
};

struct SettingsFile {
  Common::DataKeepers::BoolHolder Sound{true};
  Common::DataKeepers::BoolHolder Music{true};
  Common::DataKeepers::Holder<DisplayingQuality> Quality{DisplayingQuality::Medium};
  Common::DataKeepers::StringHolder SelectedGameSettings{"Default"};
  Common::DataKeepers::BoolHolder TestMode{false};
  Common::DataKeepers::ObsList<std::shared_ptr<BattleIdLogElement>> BattlesIds;
  Common::DataKeepers::BoolHolder IsPvpRoomsNotificationsShow{true};
};

struct MenuFile {
  bool IsCommunityNotificationShow = true;
  bool IsHallOfFameNotificationShow = false;
};

struct PresetsFile {
  std::vector<std::string> Presets;
  std::vector<std::string> GameSettings;
};

struct FtueFile {
  bool IntroShown = false;
  bool FirstFightComplete = false;
};

struct OffersFile {
  // The zero date-time: the first offer has not started.
  Common::DateTime FirstOfferStartDate;
  bool IsFirstOfferPurchased = false;
};

struct LoginDaysFile {
  Common::DataKeepers::IntHolder LastLoginDayInCount{0};
  Common::DataKeepers::IntHolder LoginDaysInRowCount{1};
};

struct AnalyticsFile {
  Common::DataKeepers::ObsList<std::string> OneTimeEvents;
};

// One scheduled local notification.
struct LocalPushData {
  std::int32_t Id = 0;
  std::optional<std::string> Channel;
  Common::DateTime FireTime;
  std::optional<std::string> Title;
  std::optional<std::string> Text;
  std::optional<std::string> IconLarge;
  std::optional<std::string> IconSmall;
  std::optional<std::string> IntentData;
  std::optional<std::string> Tag;
};
using LocalPushList = std::vector<std::shared_ptr<LocalPushData>>;

struct LocalPushFile {
  // Channel name to its notifications.
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<LocalPushList>> PushCollection;
};

struct LobbyPopupsQueueFile {
  bool ShowedPermission = false;
};

struct RateUsFile {
  bool AskedToRate = false;
};

struct JourneyProgressFile {
  float lastScrollPos = 0.0f;
  Common::DataKeepers::ObsList<std::string> CompletedLevels;
};

struct JourneyLeaderboardRow {
  std::optional<std::string> UserId;
  std::optional<std::string> Name;
  std::int64_t Place = 0;
  std::int64_t Score = 0;
};

struct JourneyLeaderboard {
  std::vector<std::shared_ptr<JourneyLeaderboardRow>> LeaderboardRows;
};

struct JourneyLeaderboardsFile {
  // Leaderboard key to its rows.
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<JourneyLeaderboard>> CachedLeaderboards;
};

TORVANE_META_FILE_CONVERTER(SettingsFileConverter, SettingsFile, 0, 2);
TORVANE_META_FILE_CONVERTER(MenuFileConverter, MenuFile, 0, 3);
TORVANE_META_FILE_CONVERTER(BattleIdLogElementConverter, BattleIdLogElement, 0, 7);
TORVANE_META_FILE_CONVERTER(PresetsFileConverter, PresetsFile, 0, 8);
TORVANE_META_FILE_CONVERTER(ListLocalPushDataConverter, LocalPushList, 0, 18);
TORVANE_META_FILE_CONVERTER(LocalPushDataConverter, LocalPushData, 0, 19);
TORVANE_META_FILE_CONVERTER(LocalPushFileConverter, LocalPushFile, 0, 20);
// Version 1 is written; version 0 holds the same list.
TORVANE_META_FILE_CONVERTER(AnalyticsFileConverter, AnalyticsFile, 1, 22);
TORVANE_META_FILE_CONVERTER(LobbyPopupsQueueFileConverter, LobbyPopupsQueueFile, 1, 25);
TORVANE_META_FILE_CONVERTER(LoginDaysFileConverter, LoginDaysFile, 0, 27);
// Version 2 adds the completed levels.
TORVANE_META_FILE_CONVERTER(JourneyProgressFileConverter, JourneyProgressFile, 2, 33);
TORVANE_META_FILE_CONVERTER(JourneyLeaderboardConverter, JourneyLeaderboard, 0, 35);
TORVANE_META_FILE_CONVERTER(JourneyLeaderboardRowConverter, JourneyLeaderboardRow, 0, 36);
TORVANE_META_FILE_CONVERTER(JourneyLeaderboardsFileConverter, JourneyLeaderboardsFile, 0, 37);
TORVANE_META_FILE_CONVERTER(FtueFileConverter, FtueFile, 0, 41);
TORVANE_META_FILE_CONVERTER(OffersFileConverter, OffersFile, 0, 43);
TORVANE_META_FILE_CONVERTER(RateUsFileConverter, RateUsFile, 0, 46);

}  // namespace Torvane::Meta::Files
