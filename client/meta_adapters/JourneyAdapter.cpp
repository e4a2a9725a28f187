/*
 * Decides which journey chapters and levels are open, hands levels to the offline game, reports
 * their results to the meta server and claims their rewards. Starting, loading or opening the
 * popup of a level makes it the current one, and FinishGame and GetCurrentJourneyReward work on
 * that current pair, so one of those calls must come first. Availability and reward checks read
 * the profile, which server replies refresh through Sync. Wins are also kept in CompletedLevels, a
 * stored set that StartTutorialIfCan uses to choose the next level.
 */
#include "meta_adapters/JourneyAdapter.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_files/AdapterFiles.h"
#include "model/meta_types/Journey.h"
#include "model/meta_types/PlayerMeta.h"
#include "offline_host/JourneyPreparers.h"
#include "offline_host/OfflineGame.h"
#include "persistence/binary/BinarySerializer.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(JourneyAdapter, void);

namespace W = Api::Wire;
using CommonsEntity::GameSettings::Journey::JourneyLevelType;
using CommonsEntity::MetaGame::Tutorial::TutorialType;

namespace {
// Text that is empty or all blanks returns early, because there is no first character to measure
// from. For " 12 " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2 and
// the result is "12".
std::string Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}
}  // namespace

// Only the scroll position and the won levels are written. The current chapter and level are not,
// so a later session has to set them again through MakeCurrent.
void JourneyAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::JourneyProgressFile file;
  file.lastScrollPos = lastScrollPos;
  for (const auto& level : CompletedLevels) file.CompletedLevels.Add(level);
  serializer.WriteSelf(writer, file);
}

void JourneyAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::JourneyProgressFile file;
  // The data is read into a temporary first, so an exception here leaves the adapter's own fields
  // as they were.
  serializer.ReadSelf(reader, file);
  lastScrollPos = file.lastScrollPos;
  // Clearing first makes a read replace the set in memory instead of merging into it.
  CompletedLevels.Clear();
  for (const auto& level : file.CompletedLevels) CompletedLevels.Add(level);
}

View::IViews* JourneyAdapter::Navigation() {
  // The views are looked up on first use and then kept. While the lookup gives null, each call
  // tries again, so callers test the result.
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  return views;
}

void JourneyAdapter::ShowText(const std::string& text) const {
  // A toast set on the adapter wins over the current one. With neither, the message is dropped
  // without an error.
  View::Toasts* toasts = toast != nullptr ? toast : View::Toasts::Current();
  if (toasts != nullptr) toasts->ShowToast(text);
}

void JourneyAdapter::ShowFailed() const {
  View::Toasts* toasts = toast != nullptr ? toast : View::Toasts::Current();
  if (toasts != nullptr) toasts->ShowToast(LangIds::TXT_FAILED);
}

void JourneyAdapter::MakeCurrent(const std::string& chapterId, const std::string& levelId) {
  currentChapterId = chapterId;
  currentLevelId = levelId;
}

// Throws when the settings, the chapter or its entry are absent, so callers use the reference
// without a check. It follows that an availability question about an unknown id throws instead of
// answering false. The reference points into the loaded settings, so use it at once and do not
// store it.
const JourneyAdapter::ChapterSettings& JourneyAdapter::Chapter(const std::string& chapterId) const {
  const auto& journey = presets != nullptr ? presets->JourneySettings.Get() : nullptr;
  const auto* chapter = journey != nullptr ? journey->Chapters.Find(chapterId) : nullptr;
  if (chapter == nullptr || *chapter == nullptr) throw std::out_of_range("can't find settings for chapter " + chapterId);
  return **chapter;
}

const JourneyAdapter::LevelSettings& JourneyAdapter::Level(const std::string& chapterId, const std::string& levelId) const {
  const auto* level = Chapter(chapterId).Levels.Find(levelId);
  if (level == nullptr || *level == nullptr) throw std::out_of_range("can't find settings for " + chapterId + " level = " + levelId);
  return **level;
}

std::shared_ptr<OfflineHost::IGameStatePreparer> JourneyAdapter::MakePreparer(OfflineHost::OfflineGame& game,
                                                                              std::shared_ptr<const LevelSettings> settings,
                                                                              const std::string& chapterId,
                                                                              const std::string& levelId) {
  // LevelType is read before settings is moved from. Challenge levels get a preparer that also
  // knows the chapter and level ids, while every other type gets the tutorial one, which works
  // from the settings alone.
  if (settings->LevelType == JourneyLevelType::Challenge)
    return std::make_shared<OfflineHost::JourneyGamePreparer>(game, std::move(settings), chapterId, levelId);
  return std::make_shared<OfflineHost::TutorGameStatePreparer>(game, std::move(settings));
}

void JourneyAdapter::StartGame(const std::string& chapterId, const std::string& levelId) {
  MakeCurrent(chapterId, levelId);
  auto settings = presets->GetJourneyLevelSettings(chapterId, levelId);
  if (metaServerApi == nullptr || offlineGame == nullptr) {
    // The server counts a level's end only after its start: offline the level is not played.
    Log::Warn("A journey level needs the meta server: offline");
    ShowFailed();
    return;
  }
  auto request = std::make_shared<W::PlayerStartJourneyRequest>();
  request->ChapterId = chapterId;
  request->LevelId = levelId;
  // The game below starts without waiting for this reply, so an error only shows its text and does
  // not stop the level. The callback holds its own copy of alive_ and tests it before touching the
  // adapter, because the reply may come after the adapter is gone. The other callbacks here follow
  // the same rule.
  metaServerApi->PlayerStartJourney(request, {}, [this, alive = alive_](const Api::ServerError& error) {
    if (*alive) ShowText(error.Data);
  });
  offlineGame->StartOfflineGame(MakePreparer(*offlineGame, std::move(settings), chapterId, levelId));
}

// Unlike StartGame, this sends no start request and does not test for the server; it needs only
// the offline game, which finds the level by the key made from both ids.
void JourneyAdapter::LoadJourneyGame(const std::string& chapterId, const std::string& levelId) {
  MakeCurrent(chapterId, levelId);
  if (offlineGame == nullptr) {
    ShowFailed();
    return;
  }
  offlineGame->LoadJourneyGame(CommonsEntity::MetaGame::Journey::GetKey(chapterId, levelId));
}

void JourneyAdapter::OpenLevelInfoPopup(const std::string& chapterId, const std::string& levelId, View::ViewModel levelIds) {
  MakeCurrent(chapterId, levelId);
  // The leaderboards are asked to load before the popup is shown; without a leaderboards adapter
  // the popup still opens.
  if (leaderboards != nullptr) leaderboards->LoadIfNeed();
  // Not in the back history: the popup closes by its own button or the back key's popup close.
  if (auto* v = Navigation()) {
    v->Show(View::ViewType::Popup_JourneyInfoPopup, std::move(levelIds), View::ViewLayer::Popups, false);
  }
}

bool JourneyAdapter::IsEqualsGame(const std::string& chapterId, const std::string& levelId) const {
  return chapterId == currentChapterId && levelId == currentLevelId;
}

// Picks the first level of the opening chapter that is not yet in the local set of wins: with
// levels A, B and C and only A won, B is started. A completed Quests tutorial ends this for good.
// True means that a level was chosen, not that it is running, since StartGame may have shown the
// failure toast instead.
bool JourneyAdapter::StartTutorialIfCan() {
  if (profile->CompletedTutorial.Contains(TutorialType::Quests)) return false;
  for (const auto& level : levelsBeforeMultiplayer) {
    if (IsCompleteGame(chapterIdBeforeMultiplayer, level)) continue;
    StartGame(chapterIdBeforeMultiplayer, level);
    return true;
  }
  // Every level before multiplayer was won here: nothing to start, so the caller goes on.
  return false;
}

bool JourneyAdapter::IsCompleteGame(const std::string& chapterId, const std::string& levelId) const {
  // The key is the chapter id followed directly by the level id. SetCompleteGame must build it in
  // the same way, and the stored file holds these strings, so a new format would no longer match
  // wins already saved.
  return CompletedLevels.Contains(chapterId + levelId);
}

void JourneyAdapter::SetCompleteGame(const std::string& chapterId, const std::string& levelId) {
  // A level that was won before is left alone, which keeps duplicates out of the set and skips a
  // needless DirtySet.
  if (IsCompleteGame(chapterId, levelId)) return;
  CompletedLevels.Add(chapterId + levelId);
  DirtySet();
}

bool JourneyAdapter::MeetsProgress(std::int32_t fortressRequirement, std::int32_t expRequirement) const {
  const auto& meta = profile->PlayerMeta.Get();
  // A gap at any point of the chain counts as fortress level 0, so a requirement of 0 still passes
  // and a requirement of 1 fails.
  const std::int32_t fortress = meta && meta->MetaBuildings && meta->MetaBuildings->Fortress ? meta->MetaBuildings->Fortress->Level : 0;
  if (fortress < fortressRequirement) return false;
  return profile->Experience.Get() >= expRequirement;
}

bool JourneyAdapter::IsChapterAvailable(const std::string& chapterId) const {
  const auto& chapter = Chapter(chapterId);
  using Content = CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;
  // None means that the chapter needs no unlocked content; any other value must be among the
  // profile's unlocked contents before progress is looked at.
  if (chapter.ReqiurementUnlockContent != Content::None && !profile->UnlockContents.Contains(chapter.ReqiurementUnlockContent))
    return false;
  return MeetsProgress(chapter.FortressRequirement, chapter.ExpRequirement);
}

bool JourneyAdapter::IsLevelAvailable(const std::string& chapterId, const std::string& levelId) const {
  // A closed chapter closes all its levels, whatever the level's own requirements say.
  if (!IsChapterAvailable(chapterId)) return false;
  const auto& level = Level(chapterId, levelId);
  for (const auto& entry : level.LevelCompletedRequirement) {
    const std::string required = Trimmed(entry);
    // Blank entries are skipped, since they would otherwise ask for the result of a level with an
    // empty id.
    if (required.empty()) continue;
    // Required levels are looked up in the same chapter, and each must be passed. The profile's
    // results decide here, not the local CompletedLevels.
    if (!profile->Journey->GetLevelResult(chapterId, required)->Passed) return false;
  }
  return MeetsProgress(level.FortressRequirement, level.ExpRequirement);
}

bool JourneyAdapter::IsLevelFinished(const std::string& chapterId, const std::string& levelId) const {
  // Stars alone are not enough: a level that has stars but is not available at present reads as
  // unfinished.
  return IsLevelAvailable(chapterId, levelId) && profile->Journey->GetLevelResult(chapterId, levelId)->Star != 0;
}

bool JourneyAdapter::IsAvailableToClaimReward(const std::string& chapterId, const std::string& levelId) const {
  const auto result = profile->Journey->GetLevelResult(chapterId, levelId);
  // The claim is tracked by star count. A passed level with 3 stars whose reward was claimed for 2
  // can be claimed again, and once it is claimed for 3 it cannot. A better result therefore
  // reopens the claim.
  return result->Passed && result->ClaimedRewardForStars < result->Star;
}

void JourneyAdapter::ClaimReward(const std::string& chapterId, const std::string& levelId, std::function<void()> done) {
  if (metaServerApi == nullptr) {
    Log::Warn("A journey reward needs the meta server: offline");
    ShowFailed();
    return;
  }
  auto request = std::make_shared<W::ClaimJourneyRewardRequest>();
  request->ChapterId = chapterId;
  request->LevelId = levelId;
  NetworkInteraction::Create(Navigation())
      ->StartConnection(*metaServerApi, &Api::MetaServerApi::ClaimJourneyReward, request,
                        Api::MetaServerApi::OnSuccess<W::ClaimJourneyRewardResponse>(
                            [this, alive = alive_, done = std::move(done)](const std::shared_ptr<W::ClaimJourneyRewardResponse>& reply) {
                              if (!*alive) return;
                              // The profile is synced before done runs, so the caller's code
                              // already sees the new balances and claimed stars.
                              if (reply->PlayerMeta) profile->Sync(reply->PlayerMeta);
                              if (reply->Result != W::ResultCommonEnum::Ok) ShowFailed();
                              // Runs after a refused claim too, so it tells that the reply was
                              // handled and not that the reward was given.
                              if (done) done();
                            }));
}

// The bool given to done tells whether the server took the report, not whether the level was won:
// it is false offline or on a server error, and true after an accepted loss.
void JourneyAdapter::FinishGame(bool win, std::int32_t score, std::function<void(bool)> done) {
  if (metaServerApi == nullptr) {
    Log::Warn("A journey result needs the meta server: offline");
    ShowFailed();
    if (done) done(false);
    return;
  }
  auto request = std::make_shared<W::PlayerEndJourneyRequest>();
  request->ChapterId = currentChapterId;
  request->LevelId = currentLevelId;
  request->Win = win;
  request->Score = score;
  // The level the end was sent for, whatever is current when the answer comes.
  const std::string chapterId = currentChapterId, levelId = currentLevelId;
  metaServerApi->PlayerEndJourney(
      request,
      [this, alive = alive_, win, chapterId, levelId, done](const std::shared_ptr<W::PlayerEndJourneyResponse>& reply) {
        if (!*alive) return;
        // This sync must stay ahead of the reward check below, which reads the level's stars and
        // claimed stars from the profile.
        if (reply->PlayerMeta) profile->Sync(reply->PlayerMeta);
        // A loss ends here, so it adds nothing to the completed levels, asks for no leaderboard
        // and claims no reward.
        if (!win) {
          if (done) done(true);
          return;
        }
        if (reply->UpdatedResult && leaderboards != nullptr) leaderboards->RequestLeaderboard();
        SetCompleteGame(chapterId, levelId);
        const bool beforeMultiplayer =
            chapterId == chapterIdBeforeMultiplayer &&
            std::find(levelsBeforeMultiplayer.begin(), levelsBeforeMultiplayer.end(), levelId) != levelsBeforeMultiplayer.end();
        // For the levels before multiplayer the reward is claimed right away as part of finishing.
        // For the others it stays open until ClaimReward is called.
        if (beforeMultiplayer && IsAvailableToClaimReward(chapterId, levelId)) {
          ClaimReward(chapterId, levelId, [done] {
            Log::Debug("currentChapterId");
            if (done) done(true);
          });
          // The claim now carries done and runs it after its own reply; without this return the
          // caller would be told twice.
          return;
        }
        if (done) done(true);
      },
      [this, alive = alive_, done](const Api::ServerError& error) {
        if (!*alive) return;
        ShowText(error.Data);
        if (done) done(false);
      });
}

std::int32_t JourneyAdapter::GetScoreForStars(const LevelSettings& settings, std::int32_t stars) {
  switch (stars) {
    case 1: return settings.Score1;
    case 2: return settings.Score2;
    case 3: return settings.Score3;
    // Any star count outside 1 to 3 gives a score of 0.
    default: return 0;
  }
}

// Reports a win for the level named by the arguments with the score its settings list for that
// many stars. The current level and CompletedLevels are left as they were; only the profile
// changes, when the reply brings a player meta.
void JourneyAdapter::DebugFinishGame(const std::string& chapterId, const std::string& levelId, std::int32_t stars) {
  if (metaServerApi == nullptr) {
    ShowFailed();
    return;
  }
  auto request = std::make_shared<W::PlayerEndJourneyRequest>();
  request->ChapterId = chapterId;
  request->LevelId = levelId;
  request->Win = true;
  request->Score = GetScoreForStars(Level(chapterId, levelId), stars);
  metaServerApi->PlayerEndJourney(
      request,
      [this, alive = alive_](const std::shared_ptr<W::PlayerEndJourneyResponse>& reply) {
        if (*alive && reply->PlayerMeta) profile->Sync(reply->PlayerMeta);
      },
      [this, alive = alive_](const Api::ServerError& error) {
        if (*alive) ShowText(error.Data);
      });
}

CommonsEntity::MetaGame::Rewards::AppliedMetaReward JourneyAdapter::GetCurrentJourneyReward() const {
  CommonsEntity::MetaGame::Rewards::AppliedMetaReward applied;
  const auto& reward = Level(currentChapterId, currentLevelId).Reward1;
  // A level without a reward gives the empty value, so callers need no null check.
  if (!reward) return applied;
  applied.Gold = reward->Gold;
  applied.Gems = reward->Gems;
  applied.Experience = reward->Experience;
  applied.Hammers = reward->Hammers;
  applied.BattlePoints = reward->BattlePoints;
  applied.TribalCoins = reward->TribalCoins;
  if (!reward->Crates.empty()) applied.Crates = reward->Crates;
  using Tribe = CommonsEntity::CoreGame::TribesEnum;
  using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  // The "no value" members of both enums are filtered out, so the optional stays unset instead of
  // holding a tribe or technology that means nothing.
  if (reward->Tribe != Tribe::Non) applied.Tribe = reward->Tribe;
  if (reward->Technology != Tech::None) applied.Technology = reward->Technology;
  // Creates the target list only when there is something to add. An empty source leaves the
  // optional unset, so a reader can take a list that is present as one that has entries.
  auto append = [](auto& to, const auto& from) {
    if (from.empty()) return;
    if (!to) to.emplace();
    to->insert(to->end(), from.begin(), from.end());
  };
  append(applied.UnitShards, reward->UnitShards);
  append(applied.ChampionShards, reward->ChampionShards);
  append(applied.RaidUnits, reward->RaidUnits);
  append(applied.ChestTypeList, reward->Chests);
  return applied;
}

}  // namespace Torvane::Core::Adapters
