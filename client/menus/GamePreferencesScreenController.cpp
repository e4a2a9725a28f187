/*
 * Sets up the page shown before a match for one of four game modes and turns its selectors into
 * start parameters. OnBind first returns the pooled screen to a neutral state, then one Setup
 * method picks the mode's pictures, shows its parts, fills its lists and binds its buttons.
 * Nothing is copied when a selector moves: the start methods read the page indexes at the click
 * and pass them to the offline host. The order of each list therefore has to agree with the
 * mapping functions below. Update separately keeps the background in step with the screen's
 * orientation.
 */
#include "menus/GamePreferencesScreenController.h"

#include <stdexcept>

#include "menus/MenuContext.h"
#include "menus/OfflineGameStarts.h"
#include "menus/OrientationBackground.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

namespace {

using ::Common::DataKeepers::ObsList;
using Menus::MenuContext;
using Menus::OfflineGameStarts;
using Scroll = ::Common::Quarn::View::Scroll::SnapScroll;
using Difficulty = OfflineGameStarts::SingleGameDifficultyEnum;
using MapSize = OfflineGameStarts::MapSizeEnum;
using GameType = OfflineGameStarts::GameTypeEnum;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

// The table's text, else the key itself (without a table, as in the template tools, the
// selectors' pages stay apart).
std::string TextOf(std::string_view key) {
  // A null result means the table has no such entry, and the key is then shown as it is.
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr ? *text : std::string(key);
}

// The helpers from here on accept a null part and do nothing, so a template that leaves a link
// empty still binds. This overload takes a component and switches the whole object it sits on, not
// just the component.
void SetShown(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}
void SetShown(Platform::SceneObject* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}
void SetText(Platform::UI::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}
void SetInteractable(Platform::UI::Button* button, bool interactable) {
  if (button != nullptr) button->Interactable = interactable;
}

// The difficulty selector's page as the match's difficulty; a page outside the four is Easy.
Difficulty DifficultyOf(int page) {
  // The cases follow the order in which SetupSingleplayer adds the difficulty names; reordering
  // one without the other starts a match with a different difficulty than the one shown. Page 2,
  // for example, shows TXT_HARD and gives Hard.
  switch (page) {
    case 1: return Difficulty::Medium;
    case 2: return Difficulty::Hard;
    case 3: return Difficulty::VeryHard;
    default: return Difficulty::Easy;
  }
}

// The size selector's page as the map size (the pages are in size order).
MapSize SizeOf(int page) {
  // M has no case of its own: page 1 reaches it through the default, as does a page outside 0 to
  // 3. The order is that of the size names added in SetupSandbox.
  switch (page) {
    case 0: return MapSize::S;
    case 2: return MapSize::L;
    case 3: return MapSize::XL;
    default: return MapSize::M;
  }
}

// Without a scroll the answer is page 0, so a start still gets the first choice of that selector.
int TargetOf(const Scroll* scroll) { return scroll != nullptr ? scroll->TargetPanel : 0; }
int CurrentOf(const Scroll* scroll) { return scroll != nullptr ? scroll->CurrentPanel : 0; }

// Null both before the menu services exist and when they carry no offline host, so callers need a
// single check. It is looked up on each use and not kept in the screen.
OfflineGameStarts* OfflineHost() {
  const auto* services = MenuContext::Current();
  return services != nullptr ? services->OfflineGame : nullptr;
}

Core::Adapters::PresetsHolder* Presets() {
  const auto* services = MenuContext::Current();
  return services != nullptr ? services->Presets : nullptr;
}

}  // namespace

// The lists are created once and their pointers are const. Later binds clear and refill the same
// objects, so the pointers stay valid for as long as the screen lives.
GamePreferencesScreenController::GamePreferencesScreenController()
    : opponentsNumbers(std::make_shared<ObsList<int>>()),
      playersNumbers(std::make_shared<ObsList<std::string>>()),
      balanceVariants(std::make_shared<ObsList<std::string>>()),
      sizeVariants(std::make_shared<ObsList<std::string>>()),
      difficultyVariants(std::make_shared<ObsList<std::string>>()) {}

GamePreferencesScreenController::~GamePreferencesScreenController() = default;

ViewModel GamePreferencesScreenController::SampleModel() const { return ViewModel::Value(GameModeEnum::Singleplayer); }

void GamePreferencesScreenController::OnBind() {
  // Forgetting the last orientation makes the next Update treat the current one as new. Without
  // it, a pooled screen bound to another mode would keep the old mode's picture until the device
  // is turned.
  prevousScreenOrientation = ScreenOrientation::Unknown;
  // Must come before the Setup methods, which mostly show what their mode needs and rely on the
  // rest being hidden already.
  ResetModeElements();
  const GameModeEnum mode = Model();
  switch (mode) {
    case GameModeEnum::Singleplayer: SetupSingleplayer(); break;
    case GameModeEnum::Sandbox: SetupSandbox(); break;
    case GameModeEnum::PvP: SetupPvP(); break;
    case GameModeEnum::Tournament: SetupTournament(); break;
    default: throw std::invalid_argument("Unknown game mode selected");
  }
  // The same two modes for which ShowGameModeInfo has a popup; a mode added here needs a branch
  // there as well.
  const bool withInfo = mode == GameModeEnum::Singleplayer || mode == GameModeEnum::PvP;
  SetShown(gameModeInfoButton, withInfo);
  if (withInfo) BindClick(gameModeInfoButton, [this] { ShowGameModeInfo(); });
}

// Brings the parts that a previous mode may have shown, relabelled or disabled back to a common
// start. The load button's visibility is not touched here, because each Setup method sets it
// itself.
void GamePreferencesScreenController::ResetModeElements() {
  SetText(gameModeValue, "");
  SetText(twoPlayersText, TextOf("TXT_2_PLAYERS"));
  SetText(threePlayersText, TextOf("TXT_3_PLAYERS"));
  SetText(fourPlayersText, TextOf("TXT_4_PLAYERS"));
  SetShown(settingsHeader, false);
  SetShown(preferencesContainer, false);
  SetShown(twoPlayersText, false);
  SetShown(threePlayersText, false);
  SetShown(fourPlayersText, false);
  for (Platform::SceneObject* container :
       {balanceContainer, typeContainer, sizeContainer, playersContainer, opponentsContainer, difficultyContainer}) {
    SetShown(container, false);
  }
  SetInteractable(bottomButton, true);
  SetText(bottomButtonText, "");
  SetShown(bottomButton, false);
  SetShown(tribeButton, false);
  // Needed after a sandbox bind that ended before the first preset arrived, since that leaves the
  // button disabled.
  SetInteractable(playButton, true);
  SetText(playButtonText, TextOf("TXT_PLAY"));
}

template <class List, class ListView>
void GamePreferencesScreenController::FillSelector(List& list, ListView* view, Scroll* scroll) {
  // The list must hold its values before this call, because nothing is added here. The scroll goes
  // to the first page last, as the pooled screen would otherwise keep the page chosen in an
  // earlier bind.
  SetShown(view, true);
  BindBindable(list, view);
  if (scroll != nullptr) scroll->GoToPanel(0);
}

void GamePreferencesScreenController::SetupSingleplayer() {
  currentModeBackgroundVertical = backgroundSingleplayerSpriteVertical;
  currentModeBackgroundHorizontal = backgroundSingleplayerSpriteHorizontal;
  SetShown(gameModeValue, true);
  SetText(gameModeValue, TextOf("TXT_CONQUEST"));
  OfflineGameStarts* host = OfflineHost();
  // The title is asked for only when a stored match exists, and the label is left alone otherwise
  // because its button is hidden.
  const bool saved = host != nullptr && host->IsExistConquestState();
  if (saved) SetText(loadButtonLabel, TextOf("TXT_LOADSAVED") + ": " + host->GetConquestGameTitle());
  SetShown(loadGameButton, saved);
  SetShown(opponentsContainer, true);
  opponentsNumbers->Clear();
  // StartSingleplayerGame computes the count as page plus one, so the numbers have to start at 1
  // and have no gaps.
  for (int n : {1, 2, 3}) opponentsNumbers->Add(n);
  FillSelector(opponentsNumbers, opponentsNumbersScrollView, opponentsNumbersSnapScroll);
  SetShown(difficultyContainer, true);
  difficultyVariants->Clear();
  // Same order as the cases of DifficultyOf, with Easy on page 0.
  for (const char* key : {"TXT_EASY", "TXT_MEDIUM", "TXT_HARD", "TXT_VERYHARD"}) difficultyVariants->Add(TextOf(key));
  FillSelector(difficultyVariants, difficultyScrollView, difficultySnapScroll);
  BindClick(playButton, [this] { StartSingleplayerGame(); });
  BindClick(loadGameButton, [this] { LoadSingleplayerGame(); });
  // The tribe the match is played with, on the tribe selection screen (back returns here).
  SetShown(tribeButton, true);
  // The view manager is looked up at the click, so the handler holds no pointer to it and does
  // nothing if there is none.
  BindClick(tribeButton, [] {
    if (auto* views = Core::View::Views::Current()) views->Show(ViewType::Menu_TribeSelectionScreen, nullptr, ViewLayer::Main, true);
  });
}

void GamePreferencesScreenController::SetupSandbox() {
  currentModeBackgroundVertical = backgroundSandboxSpriteVertical;
  currentModeBackgroundHorizontal = backgroundSandboxSpriteHorizontal;
  SetText(gameModeValue, TextOf("TXT_SANDBOX"));
  // The settings header stands at the same place as the mode's name in the template, so only one
  // of the two is shown.
  SetShown(gameModeValue, false);
  SetShown(settingsHeader, true);
  SetText(settingsHeader, TextOf("TXT_SANDBOX_SETTINGS"));
  SetShown(loadGameButton, false);
  SetShown(preferencesContainer, true);
  SetText(bottomButtonText, TextOf("TXT_SELECT"));
  // The map types are the presets' names; until the first one arrives nothing can start.
  SetShown(typeContainer, true);
  Core::Adapters::PresetsHolder* presets = Presets();
  if (presets != nullptr && presets->Presets.Count() > 0) {
    BindPresets();
  } else {
    SetInteractable(playButton, false);
    // Held by shared pointer so that copies of the handler see the same flag. It lets only the
    // first added preset bind the selector; binding again on each later one would throw the player
    // back to the first page.
    auto waiting = std::make_shared<bool>(true);
    BindListEvent(presets != nullptr ? &presets->Presets : nullptr,
                  [this, waiting](const ::Common::DataKeepers::ObsEventType& type, const auto&) {
                    // Other kinds of list event are ignored; AddAfter is the one that says an
                    // element is already in the list.
                    if (!*waiting || type != ::Common::DataKeepers::ObsEventType::AddAfter) return;
                    *waiting = false;
                    BindPresets();
                    SetInteractable(playButton, true);
                  });
  }
  SetShown(balanceContainer, true);
  balanceVariants->Clear();
  for (const char* key : {"TXT_RANDOM", "TXT_BALANCED", "TXT_MIRRORED"}) balanceVariants->Add(TextOf(key));
  FillSelector(balanceVariants, balanceTextsScrollView, balanceSnapScroll);
  SetShown(sizeContainer, true);
  sizeVariants->Clear();
  // Four sizes in the order SizeOf expects: page 0 is S and page 3 is XL.
  for (const char* key : {"TXT_SMALL", "TXT_MEDIUM", "TXT_LARGE", "TXT_EXTRA_LARGE"}) sizeVariants->Add(TextOf(key));
  FillSelector(sizeVariants, sizeTextsScrollView, sizeSnapScroll);
  // The bot count is read at the start, so its selector is shown with its container.
  SetShown(playersContainer, true);
  playersNumbers->Clear();
  // These are texts, not numbers, and are never parsed: the bot count comes from the page index
  // plus one.
  for (const char* n : {"1", "2", "3"}) playersNumbers->Add(n);
  FillSelector(playersNumbers, playersNumbersScrollView, playersNumbersSnapScroll);
  BindClick(playButton, [this] { StartSandboxGame(); });
}

void GamePreferencesScreenController::BindPresets() {
  Core::Adapters::PresetsHolder* presets = Presets();
  // The holder is looked up again because this also runs from the list event, later than the check
  // in SetupSandbox.
  if (presets == nullptr) return;
  // The holder's own list, not owned here.
  std::shared_ptr<ObsList<std::string>> names(std::shared_ptr<void>(), &presets->Presets);
  // The pointer is built with an empty owner, so releasing it never deletes the holder's list. It
  // also keeps nothing alive: the holder has to outlast the binding. The list is bound as it is
  // and must not be cleared here like the screen's own lists.
  FillSelector(names, typeTextsScrollView, typeSnapScroll);
}

// This mode has no selectors. Play asks for a quick game and the bottom button opens the room
// creation screen.
void GamePreferencesScreenController::SetupPvP() {
  currentModeBackgroundVertical = backgroundPvPSpriteVertical;
  currentModeBackgroundHorizontal = backgroundPvPSpriteHorizontal;
  SetShown(gameModeValue, true);
  SetText(gameModeValue, TextOf("TXT_MULTIPLAYER"));
  SetShown(twoPlayersText, true);
  SetShown(threePlayersText, true);
  SetShown(fourPlayersText, true);
  SetShown(loadGameButton, false);
  SetShown(bottomButton, true);
  SetInteractable(bottomButton, true);
  SetText(bottomButtonText, TextOf("TXT_CREATE"));
  SetText(playButtonText, TextOf("TXT_PLAY"));
  BindClick(playButton, [this] { StartQuickGame(); });
  BindClick(bottomButton, [this] { ShowCreateRoom(); });
}

void GamePreferencesScreenController::SetupTournament() {
  // Shares the PvP pictures; there is no separate pair for this mode.
  currentModeBackgroundVertical = backgroundPvPSpriteVertical;
  currentModeBackgroundHorizontal = backgroundPvPSpriteHorizontal;
  SetShown(loadGameButton, false);
}

void GamePreferencesScreenController::StartSingleplayerGame() {
  OfflineGameStarts* host = OfflineHost();
  if (host == nullptr) return;
  // Pages count from 0 and opponents from 1. Page 2 means 3 opponents, which equals the constant
  // and gives an L map; pages 0 and 1 give M.
  const int opponents = TargetOf(opponentsNumbersSnapScroll) + 1;
  host->SetMapSize(opponents == NUMBER_OF_OPPONENTS_FOR_L_SIZE_MAP ? MapSize::L : MapSize::M);
  // Size and bot count are handed over before StartGame, which itself receives only the game type
  // and the difficulty.
  host->SetBotNumber(opponents);
  host->StartGame(GameType::Singleplayer, DifficultyOf(TargetOf(difficultySnapScroll)));
}

void GamePreferencesScreenController::LoadSingleplayerGame() {
  if (OfflineGameStarts* host = OfflineHost()) host->LoadConquestGame();
}

void GamePreferencesScreenController::StartSandboxGame() {
  OfflineGameStarts* host = OfflineHost();
  if (host == nullptr) return;
  host->SetBotNumber(CurrentOf(playersNumbersSnapScroll) + 1);
  // The map type and size shown are the ones the match gets.
  if (Core::Adapters::PresetsHolder* presets = Presets()) {
    // The check covers an empty or shortened preset list. In that case SetMapType is not called
    // and the start goes on without it.
    const int type = TargetOf(typeSnapScroll);
    if (type >= 0 && type < presets->Presets.Count()) host->SetMapType(presets->Presets[type]);
  }
  // Unlike single player, the size comes from its own selector and does not depend on the number
  // of bots.
  host->SetMapSize(SizeOf(TargetOf(sizeSnapScroll)));
  // The difficulty selector is not shown here: its page is the one an earlier single-player bind left.
  host->StartGame(GameType::Sandbox, DifficultyOf(TargetOf(difficultySnapScroll)));
}

void GamePreferencesScreenController::StartQuickGame() {
  const auto* services = MenuContext::Current();
  // The second test is for an empty callback, which would throw if called.
  if (services != nullptr && services->StartQuickGame) services->StartQuickGame(2);
}

void GamePreferencesScreenController::ShowCreateRoom() {
  if (auto* views = Core::View::Views::Current()) views->Show(ViewType::Menu_CreateRoomScreen, nullptr, ViewLayer::Undefined, true);
}

void GamePreferencesScreenController::ShowGameModeInfo() {
  auto* views = Core::View::Views::Current();
  if (views == nullptr) return;
  // The mode is read from the bound model at the click; a mode without a popup falls through and
  // opens nothing.
  if (Model() == GameModeEnum::Singleplayer) {
    views->Show(ViewType::Popup_SingleGameModeInfoPopup, ViewModel::Value(true), ViewLayer::Popups, false);
  } else if (Model() == GameModeEnum::PvP) {
    views->Show(ViewType::Popup_MultiplayerGameModeInfoPopup, ViewModel::Value(true), ViewLayer::Popups, false);
  }
}

void GamePreferencesScreenController::Update() {
  // The current pictures are chosen in OnBind, so there is nothing meaningful to apply before the
  // first bind.
  if (IsBound()) UpdateBackground();
}

void GamePreferencesScreenController::UpdateBackground() {
  // The vertical picture goes before the horizontal one. The remembered orientation is the one
  // OnBind resets.
  Menus::OrientationBackground::Follow(Host().GetScreen().Orientation, prevousScreenOrientation, background,
                                       currentModeBackgroundVertical, currentModeBackgroundHorizontal);
}

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

// Turns the sprite names stored in the template into sprite references. The links to the parts are
// not handled here but in Connect.
void GamePreferencesScreenControllerData::Apply(GamePreferencesScreenController& c) const {
  c.backgroundPvPSpriteHorizontal = Menus::OrientationBackground::Picture(backgroundPvPSpriteHorizontal);
  c.backgroundPvPSpriteVertical = Menus::OrientationBackground::Picture(backgroundPvPSpriteVertical);
  c.backgroundSandboxSpriteHorizontal = Menus::OrientationBackground::Picture(backgroundSandboxSpriteHorizontal);
  c.backgroundSandboxSpriteVertical = Menus::OrientationBackground::Picture(backgroundSandboxSpriteVertical);
  c.backgroundSingleplayerSpriteHorizontal = Menus::OrientationBackground::Picture(backgroundSingleplayerSpriteHorizontal);
  c.backgroundSingleplayerSpriteVertical = Menus::OrientationBackground::Picture(backgroundSingleplayerSpriteVertical);
}

}  // namespace Torvane::Quarn::View::Data
