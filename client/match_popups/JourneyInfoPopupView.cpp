/*
 * Shows one journey level, either open with its actions and leaderboard or locked with its
 * requirements. The bind decides which from the journey adapter, fills the parts both states
 * share, and returns early for a locked level. For an open one it wires the buttons and subscribes
 * to the leaderboard and profile events, which call the star and row fillers again while the popup
 * is bound. Both fillers read the current model and the installed context afresh, so they can run
 * at any time during the bind.
 */
#include "match_popups/JourneyInfoPopupView.h"

#include <algorithm>

#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/Journey.h"
#include "offline_host/OfflineGame.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::MetaGame::JournayEventData;
using CommonsEntity::MetaGame::JournayEventType;
using CommonsEntity::MetaGame::JourneyLevelResult;
using Core::Adapters::JourneyAdapter;
using Core::Adapters::JourneyLeaderboard;
using Core::Adapters::JourneyLeaderboardsAdapter;

namespace {

// Both overloads skip a null part, so callers need no check of their own for a link that is not
// set.
void ShowPart(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void ShowPart(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

// The presets the journey adapter reads, else the installed ones.
Core::Adapters::PresetsHolder* InfoPresets(const JourneyAdapter* journey) {
  if (journey != nullptr && journey->presets != nullptr) return journey->presets;
  return PopupContext::Presets();
}

// Without a profile or its journey data the empty result stands in, so the star count can still be
// read.
std::shared_ptr<const JourneyLevelResult> InfoLevelResult(const std::string& chapterId, const std::string& levelId) {
  const auto* profile = PopupContext::Profile();
  if (profile == nullptr || profile->Journey == nullptr) return JourneyLevelResult::Empty();
  return profile->Journey->GetLevelResult(chapterId, levelId);
}

}  // namespace

Core::View::ViewModel JourneyInfoPopupView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<JourneyLevelIds>(JourneyLevelIds{"Chapter0", "level1", 1, "TXT_JOURNEY_LEVEL_0_1"}));
}

// Without presets or journey settings all three lines stay empty, and the bind then hides their
// labels.
JourneyInfoPopupView::Requirements JourneyInfoPopupView::RequirementTexts(const std::string& chapterId, const std::string& levelId) {
  Requirements out;
  auto* presets = InfoPresets(PopupContext::Journey());
  if (presets == nullptr || presets->JourneySettings.Get() == nullptr) return out;
  const auto level = presets->GetJourneyLevelSettings(chapterId, levelId);
  const auto& chapter = *presets->JourneySettings.Get()->Chapters.Find(chapterId);
  // A level must meet its chapter's demand as well as its own, so the larger one counts. A chapter
  // asking for 3 and a level asking for 5 give "Requirement fortress level: 5"; 0 in both leaves
  // the line empty.
  const auto fortress = std::max(chapter->FortressRequirement, level->FortressRequirement);
  const auto experience = std::max(chapter->ExpRequirement, level->ExpRequirement);
  if (fortress > 0) out.Fortress = "Requirement fortress level: " + std::to_string(fortress);
  if (experience > 0) out.Experience = "Requirement experience: " + std::to_string(experience);
  std::string levels;
  // The separator goes in front of each id but the first, so two ids read "level1, level2".
  for (const auto& id : level->GetLevelCompletedRequirement()) levels += (levels.empty() ? "" : ", ") + id;
  if (!levels.empty()) out.Levels = "Requirement levels: " + levels;
  return out;
}

void JourneyInfoPopupView::OnBind() {
  const auto ids = Model();
  auto* journey = PopupContext::Journey();
  SetText(titleText, "LEVEL" + std::to_string(ids->Index));
  SetText(levelNameText, ids->LevelDescriptionKey.empty() ? std::string() : JourneyText(ids->LevelDescriptionKey));
  // The adapter is asked only when it has a profile. A true result also means that journey is not
  // null, which the code after the early return relies on.
  available = journey != nullptr && journey->profile != nullptr && journey->IsLevelAvailable(ids->ChapterId, ids->LevelId);
  // Each part is set for both outcomes, because a view that is bound again may still show the
  // parts of its earlier level.
  ShowPart(playButton, available);
  ShowPart(loadButton, available);
  ShowPart(leaderboardButton, available);
  ShowPart(leaderboardPanel, available);
  ShowPart(requirementPanel, !available);
  const auto requirements = RequirementTexts(ids->ChapterId, ids->LevelId);
  // The pairs point into the local requirements, so that object must outlive the loop.
  const std::pair<Platform::UI::Label*, const std::string*> lines[] = {
      {fortressRequirementText, &requirements.Fortress}, {expRequirementText, &requirements.Experience}, {levelsRequirementText, &requirements.Levels}};
  for (const auto& [label, text] : lines) {
    SetText(label, *text);
    ShowPart(label, !text->empty());
  }
  SetText(motivateText, JourneyText("TXT_NO_JOURNEY_PLAYER_LEVEL_RESULT"));
  BindClick(closeButton, [] { HideTopPopup(); });
  // Called before the early return, so that a locked level gets its stars drawn too.
  ShowStars();
  if (!available) return;

  // The journey adapter stays while the menus live; the popup is unbound before it goes.
  BindClick(playButton, [journey, ids] {
    // The click holds its own reference to the ids, so they remain valid even if hiding the popup
    // unbinds the view. The start comes first, then the menus' mode, then the hide.
    journey->StartGame(ids->ChapterId, ids->LevelId);
    Core::View::MenuGameMode::Current().GameModeHolder.Set(GameModeEnum::Journey);
    HideTopPopup();
  });
  const auto* store = journey->offlineGame != nullptr ? journey->offlineGame->Services().Store : nullptr;
  // Narrows the earlier choice: the level is open here, but the load button stays only if the
  // store holds a state under this chapter and level's key.
  ShowPart(loadButton, store != nullptr && store->IsExistJourneyState(CommonsEntity::MetaGame::Journey::GetKey(ids->ChapterId, ids->LevelId)));
  BindClick(loadButton, [journey, ids] {
    journey->LoadJourneyGame(ids->ChapterId, ids->LevelId);
    HideTopPopup();
  });
  if (debugPanel != nullptr) debugPanel->SetActive(false);
  if (auto* boards = journey->leaderboards) {
    BindClick(leaderboardButton, [boards] { boards->ShowLeaderboard(); });
    BindHolderEventNotify(&boards->Loading, [this](auto&, const bool& loading, const bool&) { ShowPart(loadingPanel, loading); });
    // Any leaderboard event refills the rows, whatever its type; the filler looks up this level's
    // board itself.
    BindEvent(boards->Events, [this](const JourneyLeaderboardsAdapter::JourneyLeaderboardsEventType&) { FillRows(); });
  } else {
    ShowPart(loadingPanel, false);
  }
  // The first fill shows what the cache already holds, without waiting for an event.
  FillRows();
  if (auto* profile = PopupContext::Profile(); profile != nullptr && profile->Journey != nullptr) {
    BindEnumEvent(profile->Journey->Events, [this](const JournayEventType& type, const JournayEventData& data) {
      // A sync redraws the stars whatever ids it carries. Other events count only when both
      // chapter and level match, since level ids are compared together with their chapter.
      if (type == JournayEventType::Sync || (data.ChapterId == Model()->ChapterId && data.LevelId == Model()->LevelId)) ShowStars();
    });
  }
}

// The first won icons are lit: with 2 stars won, indexes 0 and 1 take StarOn and index 2 takes
// StarOff. The index is cast to a signed type to match the star count.
void JourneyInfoPopupView::ShowStars() {
  const auto won = InfoLevelResult(Model()->ChapterId, Model()->LevelId)->Star;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    SetIcon(stars[i], static_cast<std::int32_t>(i) < won ? StarOn : StarOff);
  }
}

// Runs at the bind and again on each leaderboard event, so a frame or row that is already bound is
// unbound before it gets its new model.
void JourneyInfoPopupView::FillRows() {
  auto* journey = PopupContext::Journey();
  auto* boards = journey != nullptr ? journey->leaderboards : nullptr;
  std::shared_ptr<JourneyLeaderboard> board;
  if (boards != nullptr) {
    const auto* cached = boards->CachedLeaderboards.Find(JourneyLeaderboardsAdapter::GetKey(Model()->ChapterId, Model()->LevelId));
    if (cached != nullptr) board = *cached;
  }
  // An empty board replaces a missing one, so the code below needs no separate path for a level
  // without cached rows.
  if (board == nullptr) board = std::make_shared<JourneyLeaderboard>();
  const auto& rows = board->LeaderboardRows;
  for (std::size_t i = 0; i < leaderFrame.size(); ++i) {
    auto* frame = leaderFrame[i];
    if (frame == nullptr) continue;
    if (frame->IsBound()) frame->Unbind();
    auto row = rows.GetSafe(static_cast<int>(i));
    // Frames beyond the cached rows get a default row instead of staying unbound. With three
    // frames and one row, the second and third are bound to default rows.
    frame->Bind(row != nullptr ? std::move(row) : std::make_shared<JourneyLeaderboardRow>());
  }
  if (journeyLeaderboardRowView == nullptr) return;
  if (journeyLeaderboardRowView->IsBound()) journeyLeaderboardRowView->Unbind();
  const auto* profile = PopupContext::Profile();
  const auto [found, own] = profile != nullptr ? board->GetUserRow(profile->UserId.Get().ToString())
                                               : std::pair<bool, std::shared_ptr<JourneyLeaderboardRow>>{false, nullptr};
  // The own row is read only when it was found. The banner and the row exclude each other, and a
  // found row with a score of 0 still leaves the banner up.
  const bool shown = found && own->Score > 0;
  ShowPart(motivateBanner, !shown);
  ShowPart(journeyLeaderboardRowView, shown);
  if (shown) journeyLeaderboardRowView->Bind(own);
}

JourneyInfoPopupView::JourneyInfoPopupView() = default;
JourneyInfoPopupView::~JourneyInfoPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
