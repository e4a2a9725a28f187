#pragma once
// The journey campaign on the client: which level is current, which chapters and levels the
// profile opens, the start, resume and end of a level with the meta server, the reward claims,
// and the levels won on this device (the stored part, with the journey screen's scroll place).
//
// The server decides every result: a start it refuses cannot be ended, an end pays nothing by
// itself, and a claim pays each reached star once; the client takes the server's profile. The
// offline match host, the meta-server client, the navigation and the toasts are set by the game
// before Start; without the meta-server client the commands that need it refuse with the
// failure toast. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/GameAdapter.h"
#include "data_keepers/ObsList.h"
#include "meta_client/MetaServerApi.h"
#include "model/meta_types/AppliedMetaReward.h"
#include "model/settings/JourneyGameSettings.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Core::View {
class IViews;
class Toasts;
}  // namespace Torvane::Core::View
namespace Torvane::OfflineHost {
class IGameStatePreparer;
class OfflineGame;
}  // namespace Torvane::OfflineHost

namespace Torvane::Core::Adapters {

class JourneyLeaderboardsAdapter;
class PresetsHolder;
class Profile;

class JourneyAdapter final : public GameAdapter {
 public:
  using LevelSettings = CommonsEntity::GameSettings::Journey::JourneyLevelSettings;
  using ChapterSettings = CommonsEntity::GameSettings::Journey::JourneyChapterSettings;

  std::string currentChapterId;
  std::string currentLevelId;
  const std::string chapterIdBeforeMultiplayer = "Chapter0";
  const std::array<std::string, 3> levelsBeforeMultiplayer{"level1", "level2", "level3"};
  // Chapter id immediately followed by level id, each once; only grows.
  Common::DataKeepers::ObsList<std::string> CompletedLevels;
  float lastScrollPos = 0.0f;

  // Injected.
  Adapters::Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  JourneyLeaderboardsAdapter* leaderboards = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&JourneyAdapter::profile);
    v.Field(&JourneyAdapter::presets);
    v.Field(&JourneyAdapter::leaderboards);
  }
  // Set by the game (see the file comment).
  OfflineHost::OfflineGame* offlineGame = nullptr;
  Api::MetaServerApi* metaServerApi = nullptr;
  // Null: the registry's navigation and the toast queue that lives.
  View::IViews* views = nullptr;
  View::Toasts* toast = nullptr;

  bool IsPersistent() const override { return true; }
  // The completed levels and the scroll place, through the journey progress file's layout.
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;

  // Makes the level current, tells the server of the start (a refusal shows its text) and, not
  // waiting for it, starts the level's offline match. Offline: the failure toast and no match.
  // std::out_of_range for a level the settings lack.
  void StartGame(const std::string& chapterId, const std::string& levelId);
  // The preparer of a level's match: its state file for a challenge, its script for a tutorial.
  static std::shared_ptr<OfflineHost::IGameStatePreparer> MakePreparer(OfflineHost::OfflineGame& game,
                                                                       std::shared_ptr<const LevelSettings> settings,
                                                                       const std::string& chapterId, const std::string& levelId);
  // Makes the level current and resumes its stored match.
  void LoadJourneyGame(const std::string& chapterId, const std::string& levelId);
  // Makes the level current, loads its leaderboard when the cache has no rows, and shows the
  // level's info popup with `levelIds` as model.
  void OpenLevelInfoPopup(const std::string& chapterId, const std::string& levelId, View::ViewModel levelIds);
  bool IsEqualsGame(const std::string& chapterId, const std::string& levelId) const;
  // Until the quests tutorial is done: starts the first of the levels before multiplayer not
  // yet won on this device and answers true; false when there is none to start.
  bool StartTutorialIfCan();
  bool IsCompleteGame(const std::string& chapterId, const std::string& levelId) const;
  void SetCompleteGame(const std::string& chapterId, const std::string& levelId);

  // std::out_of_range for a chapter or level the settings lack.
  bool IsChapterAvailable(const std::string& chapterId) const;
  bool IsLevelAvailable(const std::string& chapterId, const std::string& levelId) const;
  bool IsLevelFinished(const std::string& chapterId, const std::string& levelId) const;
  bool IsAvailableToClaimReward(const std::string& chapterId, const std::string& levelId) const;

  // Behind the blocking overlay; the profile takes the server's answer, then `done` runs.
  // Offline: the failure toast and `done` does not run.
  void ClaimReward(const std::string& chapterId, const std::string& levelId, std::function<void()> done = {});
  // The end of the current level: the server's answer is taken; a won level reloads its
  // leaderboard when the best score rose, counts as completed here, and the levels before
  // multiplayer claim their reward before answering. `done` gets false when the server refused
  // the end (or offline), else true.
  void FinishGame(bool win, std::int32_t score, std::function<void(bool)> done);
  static std::int32_t GetScoreForStars(const LevelSettings& settings, std::int32_t stars);
  // Developer command: a won end of the level with the score of that many stars.
  void DebugFinishGame(const std::string& chapterId, const std::string& levelId, std::int32_t stars);
  // The first star's reward of the current level as shown on the result screen.
  CommonsEntity::MetaGame::Rewards::AppliedMetaReward GetCurrentJourneyReward() const;

 private:
  const ChapterSettings& Chapter(const std::string& chapterId) const;
  const LevelSettings& Level(const std::string& chapterId, const std::string& levelId) const;
  bool MeetsProgress(std::int32_t fortressRequirement, std::int32_t expRequirement) const;
  void MakeCurrent(const std::string& chapterId, const std::string& levelId);
  void ShowText(const std::string& text) const;
  void ShowFailed() const;
  View::IViews* Navigation();

  // Answers that come after the adapter's end are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~JourneyAdapter() override { *alive_ = false; }
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(JourneyAdapter, 35);
}  // namespace Torvane::Core::Adapters
