#pragma once
// The player's current game quests as live quest objects. The meta server decides which quests
// exist, what they ask and whether their rewards were claimed; each server list is merged in
// (new quests made and started, dropped ones stopped, the claim state taken, the local progress
// kept), the counted progress is reported back, and the badge tells the menu when a reward
// waits or new quests came. A new player sees the settings' start quests until the server's
// first answer replaces them.
//
// The stored part is the quests file's state (each quest's record and the two start-quest
// flags). What the game gives that the registry cannot (the meta-server client, the match model,
// the meta game's event channel, the login-day count and the toast queue) is set by the game
// before Start; without the match model or the event channel the kinds that need them count
// nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "meta_adapters/MetaGameEvents.h"
#include "meta_adapters/quests/GameQuests.h"

namespace Torvane::Api {
class MetaServerApi;
}
namespace Torvane::Core::View {
class IViews;
}
namespace Torvane::MatchClient {
class CorePlay;
class IToasts;
}  // namespace Torvane::MatchClient
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Torvane::Core::Adapters {

class Profile;
class PresetsHolder;

class QuestsAdapter final : public GameAdapter {
 public:
  using Quest = QuestsEntity::BaseGameQuest;
  using QuestParams = CommonsEntity::GameQuests::GameQuestParameters;
  using QuestList = std::vector<std::shared_ptr<QuestParams>>;

  // Injected.
  Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  Common::Quarn::Api::L10n::LocaleApi* localeApi = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&QuestsAdapter::profile);
    v.Field(&QuestsAdapter::presets);
    v.Field(&QuestsAdapter::localeApi);
  }
  // Set by the game (see the file comment).
  Api::MetaServerApi* metaServerApi = nullptr;
  MatchClient::CorePlay* corePlay = nullptr;
  Adapters::MetaGameEvents* metaGameEvents = nullptr;
  Common::DataKeepers::Holder<int>* loginDaysInRow = nullptr;
  MatchClient::IToasts* toast = nullptr;
  // Null: the game's navigation (the claim overlay finds it itself).
  View::IViews* views = nullptr;

  // Listeners may join; nothing here raises it.
  Common::DataKeepers::Events<QuestsEntity::EndQuestResult> CompleteQuestEvent;
  Common::DataKeepers::ObsList<std::shared_ptr<Quest>> Quests;
  Common::DataKeepers::BoolHolder IsStartQuestsRewardClaimed{false};
  bool IsStartQuestsCreatedByServer = false;
  Common::DataKeepers::BoolHolder IsBadgeEnabled{false};

  ~QuestsAdapter() override;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // The start quests for a player the server has not answered yet; every quest (re)started;
  // then the profile's login is followed. The meta game's event channel, unless set, is the
  // registry's meta-game adapter's.
  void Start() override;
  // The match whose events the quests count (null: none); every quest starts again on it.
  void SetMatch(MatchClient::CorePlay* play);

  // Merges a server list: new quests made and started, quests the list lacks stopped and
  // dropped, the claim state of the others taken (never their progress); the badge recomputed.
  // std::out_of_range for a quest of an unknown kind.
  void UpdateQuest(const QuestList& serverQuests);
  // Logged in: reports every quest's progress and merges the answer, then runs `done` (also
  // after a failure). Not logged in: nothing, `done` not run.
  void UpdateGameQuestsStatus(std::function<void()> done = {});
  // A fresh list from the server, merged.
  void UpdateServerGameQuestsList();
  // The quests screen is shown: the new quests are seen.
  void SetQuestsViewed();

  // Tutorial matching: quest ids compared by their first three groups.
  bool IsQuestPartOfTutorial(const QuestParams& quest) const;
  // std::out_of_range "Requested more quest number then exists" past the start quests.
  bool IsQuestNumberEqualsNumberInTutorial(const Quest& quest, std::size_t number) const;

  // For the quests: a toast of a text, or of the localised text of a key.
  void ShowToast(const std::string& text) const;
  void ShowTextToast(std::string_view key) const;

 private:
  void RestartQuests();
  void OnLogined(bool logined);
  void RecomputeBadge();
  std::vector<std::shared_ptr<QuestParams>> StartQuests() const;

  bool isNewQuestsPresent_ = false;
  bool questsScreenShown_ = false;
  // Answers that come after the adapter's end are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(QuestsAdapter, 25);
}  // namespace Torvane::Core::Adapters
