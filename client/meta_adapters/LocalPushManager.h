#pragma once
// Which local notifications the device shows while the game is closed: return reminders on
// fixed days after the first start, the opening chest's readiness and a finished research.
// Each scheduled notification is kept per channel (the adapter's stored state) so it can be
// found and cancelled again; the meta game's server-clock instants are shown at the local
// wall-clock time at which they happen. Scheduling goes through the local notifications
// service (platform_services/LocalPushApi.h). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameAdapter.h"
#include "data_keepers/Callback.h"
#include "data_keepers/serialize/DateTime.h"
#include "meta_files/AdapterFiles.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/ResearchTechnology.h"

namespace Torvane::Api {
class LocalPushApi;
class SynchronizedTime;
}  // namespace Torvane::Api
namespace Torvane::Platform {
class Preferences;
}  // namespace Torvane::Platform
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}  // namespace Common::Quarn::Api::L10n

namespace Torvane::Core::Adapters {

class PresetsHolder;
class Profile;

class LocalPushManager final : public GameAdapter, public Meta::Files::LocalPushFile {
 public:
  static constexpr const char* TAG_DATE_INSTALL_APP = "TAG_DATE_INSTALL_APP";
  static constexpr const char* TAG_DAY = "TAG_DAY";
  static constexpr const char* NameIconSmall = "icon_small";
  static constexpr const char* NameIconLarge = "icon_push_large";

  // Injected.
  Adapters::Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  // Set by whoever connects the platform services (Connect); without the service Start does
  // nothing.
  Api::LocalPushApi* localPushApi = nullptr;
  // The server clock; null: the device's clock stands for it.
  Api::SynchronizedTime* synchronizedTime = nullptr;
  // The engine's key-value preferences, which hold the first-start date.
  Platform::Preferences* preferences = nullptr;
  Common::Quarn::Api::L10n::LocaleApi* localeApi = nullptr;
  // The device's local wall clock; none: the machine's.
  std::function<Common::DateTime()> localNow;
  // Warning lines; none: standard error.
  std::function<void(const std::string&)> warningLog;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&LocalPushManager::profile);
    v.Field(&LocalPushManager::presets);
  }

  LocalPushManager();
  ~LocalPushManager() override;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  void Start() override;
  // The service and the preferences given after the registry's start (the game makes them
  // then): the start's steps run now, once.
  void Connect(Api::LocalPushApi& api, Platform::Preferences& prefs);

  void SaveDateInstallApp();
  std::optional<Common::DateTime> GetDateInstallApp() const;
  void GenerateInstallOutOfDayPush(std::int32_t day, const std::string& titleId, const std::string& bodyId);
  void OnChestPoolSynced();
  void GenerateOpenChestPush(const CommonsEntity::RewardContainers::Chest& chest);
  void ClearNotificationForOpenChest();
  // Called by the laboratory screen once a research was bought.
  void GenerateStartResearchingTechnologyPush(const CommonsEntity::MetaGame::ResearchTechnology& research);
  void ClearNotificationForTechnology(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology);
  void ClearNotificationForInstallOutOfDay(std::int32_t day);
  void ClearScrollsNotifications();
  // The local wall-clock time of a server-clock instant.
  Common::DateTime GetPushTime(Common::DateTime serverTime) const;
  // The localized text of "TXT_" + the text upper-cased.
  std::string GetLocalizedValue(const std::string& text) const;

  // The list of a channel (made when missing).
  Meta::Files::LocalPushList& Channel(const std::string& channel);

 private:
  Common::DateTime LocalNow() const;
  std::string Localized(const std::string& key) const;
  void Warn(const std::string& line) const;
  // Schedules the record and lists it when the service took it; false when refused.
  bool Schedule(const std::string& channel, Common::DateTime fireTime, const std::string& title, const std::string& text,
                const std::string& tag);
  // Cancels and drops the records of the channel that `match` picks.
  void ClearWhere(const std::string& channel, const std::function<bool(const Meta::Files::LocalPushData&)>& match);

  // The start's steps, once the service is there.
  void Begin();

  bool started_ = false;
  bool begun_ = false;
  // The profile's pool may go first (the registry ends the profile earlier).
  std::weak_ptr<CommonsEntity::MetaGame::ChestPool> chestPool_;
  Common::DataKeepers::ListenerKey chestKey_{};
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(LocalPushManager, 20);
}  // namespace Torvane::Core::Adapters
