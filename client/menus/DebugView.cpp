/*
 * Runs the developers' menu screen: its buttons start tests and cheats or open further screens,
 * and those whose service is missing are hidden. OnBind sets up the test flag, the game settings
 * choice and the time field, then calls BindActions and ShowActions. The model is the player's
 * profile; the rest comes from the shared MenuContext, DebugContext and Views, which may be null
 * or only partly filled, so handlers test what they use even though the buttons are hidden too.
 * Other screens open through ShowOver, which leaves this one for the history, or ShowInstead,
 * which hides it first.
 */
#include "menus/DebugView.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/ContinueSavedGameDialogPopup.h"
#include "menus/DebugContext.h"
#include "menus/MenuContext.h"
#include "menus/OfflineGameStarts.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Settings.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/ProgressRecords.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Debug {

namespace {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Menus::MenuContext;
namespace Wire = Api::Wire;

// The toggle's check mark (its first child) shows while the toggle is on.
void ShowCheck(Platform::UI::Toggle& toggle) {
  // The mark does not follow the toggle by itself here, so this has to be called after each
  // change. A toggle without children is left alone.
  const auto& children = toggle.GetTransform().Children();
  if (!children.empty()) children.front()->Object().SetActive(toggle.IsOn());
}

// Does nothing while there is no toast layer. It needs no view, so server callbacks can use it
// after the screen has closed.
void ShowToast(const std::string& text) {
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(text);
}

// Switches the button's whole object, which is the state ShowActions reads back through ActiveSelf
// when it lays out the grid.
void SetShown(Platform::UI::Button* button, bool shown) {
  if (button != nullptr) button->Object().SetActive(shown);
}

}  // namespace

DebugView::DebugView() = default;
DebugView::~DebugView() = default;

// Prefers the live profile. The fallback is static because the model is given its address, which
// must stay valid after this method returns.
ViewModel DebugView::SampleModel() const {
  if (const auto* services = MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    return ViewModel::Value(services->Profile);
  }
  static Core::Adapters::Profile sample;
  return ViewModel::Value(&sample);
}

std::string DebugView::UserIdText(const Core::Adapters::Profile& profile) {
  // A missing player record and a record without a name both give an empty name, so the text then
  // reads "Name: ; ID: " and the id.
  const auto& meta = profile.PlayerMeta.Get();
  const std::string name = meta != nullptr ? meta->Name.value_or(std::string()) : std::string();
  return "Name: " + name + "; ID: " + profile.UserId.Get().ToString();
}

// Accepts one plain decimal number with blanks around it: " 90.5 " gives 90.5. "1e3" is refused,
// because the fixed format stops at the e and leaves text over, and so is "90 s". A leading plus
// is refused as well, while a minus is taken. The decimal sign is a point in every locale.
std::optional<double> DebugView::ParseSeconds(const std::string& text) {
  std::size_t from = 0;
  std::size_t to = text.size();
  while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
  while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
  if (from == to) return std::nullopt;
  double value = 0;
  const char* begin = text.data() + from;
  const char* end = text.data() + to;
  const auto [next, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
  // The number must use up the whole trimmed text. The isfinite test is needed because from_chars
  // also reads "inf" and "nan" without an error.
  if (error != std::errc() || next != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// With equal names the first one wins. The result -1 means no match, so callers must test it
// before they use it as an index.
int DebugView::IndexOf(const std::vector<std::string>& options, const std::string& selected) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i] == selected) return static_cast<int>(i);
  }
  return -1;
}

// Returns a copy of the current list. An empty one can mean missing services or presets as well as
// no settings on offer.
std::vector<std::string> DebugView::GameSettingsOptions() const {
  const auto* services = MenuContext::Current();
  return services != nullptr && services->Presets != nullptr ? services->Presets->GameSettings : std::vector<std::string>{};
}

// An unset choice is searched for as an empty name, so it normally comes out as -1, just like a
// stored name that is no longer offered.
int DebugView::SelectedGameSettingsIndex() const {
  const auto* services = MenuContext::Current();
  if (services == nullptr || services->Settings == nullptr) return -1;
  return IndexOf(GameSettingsOptions(), services->Settings->SelectedGameSettings.Get().value_or(std::string()));
}

// Moves the choice along the list and round its ends. Only the stored name is written here; the
// label and the drop-down are bound to it in OnBind.
void DebugView::StepGameSettings(int step) {
  auto* services = MenuContext::Current();
  const auto options = GameSettingsOptions();
  if (services == nullptr || services->Settings == nullptr || options.empty()) return;
  const int count = static_cast<int>(options.size());
  const int current = SelectedGameSettingsIndex();
  // With no option chosen a step forward takes the first and a step back the last.
  const int from = current >= 0 ? current : (step > 0 ? -1 : 0);
  // A remainder in C++ takes the sign of its left side, hence the added count and the second
  // remainder. With four options, a step back from 0 gives -1, then 3, and stays 3; a step on from
  // 3 gives 0, then 4, then 0. With nothing chosen, a step on goes from -1 to 0 and a step back
  // from 0 to 3.
  const int chosen = ((from + step) % count + count) % count;
  services->Settings->SelectedGameSettings.Set(options[static_cast<std::size_t>(chosen)]);
}

// Without settings the toggle and the two step buttons are hidden, and the rest of the screen is
// still bound.
void DebugView::OnBind() {
  auto* services = MenuContext::Current();
  auto* settings = services != nullptr ? services->Settings : nullptr;

  // The toggle starts from the stored flag; any change then flips the flag, whatever the
  // toggle reports, so a toggle out of step with the flag still flips it.
  if (TestMode != nullptr) {
    TestMode->Object().SetActive(settings != nullptr);
    if (settings != nullptr) {
      // Set without a notification, so that taking over the stored value is not itself reported as
      // a change.
      TestMode->SetIsOnWithoutNotify(settings->TestMode.Get());
      ShowCheck(*TestMode);
      BindClick(TestMode, [this, settings](bool) {
        settings->TestMode.Toggle();
        // The mark follows the toggle, while the True or False text below is bound to the stored
        // flag.
        if (TestMode != nullptr) ShowCheck(*TestMode);
      });
    }
  }
  if (settings != nullptr) {
    BindText(&settings->TestMode, TestModeValueText, [settings] { return std::string(settings->TestMode.Get() ? "True" : "False"); });
    BindText(&settings->SelectedGameSettings, CurrentGameSettings);
    // The drop-down shows the option of the stored name, none when the name is not offered.
    BindText(&settings->SelectedGameSettings, GameSettingsDropdown, [this] {
      const auto options = GameSettingsOptions();
      const int index = SelectedGameSettingsIndex();
      return index >= 0 ? options[static_cast<std::size_t>(index)] : std::string();
    });
  }
  SetShown(GameSettingsPrevious, settings != nullptr);
  SetShown(GameSettingsNext, settings != nullptr);
  BindClick(GameSettingsPrevious, [this] { StepGameSettings(-1); });
  BindClick(GameSettingsNext, [this] { StepGameSettings(1); });

  // Written once per bind, not bound to the profile, so a later change of name or id shows at the
  // next bind.
  if (userIdText != nullptr && Model() != nullptr) userIdText->SetText(UserIdText(*Model()));
  if (testTimeAbbervationInput != nullptr) {
    // The typed text shows in the input's label.
    Platform::ObjectRef<Platform::UI::Label> shown(testTimeAbbervationText);
    const auto key = testTimeAbbervationInput->OnValueChanged.AddListener([shown](const std::string& text) {
      if (auto* label = shown.Get()) label->SetText(text);
    });
    Platform::ObjectRef<Platform::UI::InputField> field(testTimeAbbervationInput);
    // Takes back the listener added above, since each bind adds a new one. The field may be gone
    // by then, so it is reached through an ObjectRef.
    AddUnbind([field, key] {
      if (auto* f = field.Get()) f->OnValueChanged.RemoveListener(key);
    });
  }
  BindActions();
  ShowActions();
}

void DebugView::ShowOver(ViewType type) {
  // Not hidden first: the new screen takes the main layer and the history leads back here.
  if (auto* views = Core::View::Views::Current()) views->Show(type, ViewModel::Value(Model()), ViewLayer::Main, true);
}

// Views is tested before anything is hidden, so this screen stays when nothing can take its place.
// The model may be empty, as it is for the cheat panel.
void DebugView::ShowInstead(ViewType type, ViewModel model) {
  auto* views = Core::View::Views::Current();
  if (views == nullptr) return;
  views->Hide(ViewType::Menu_DebugScreen);
  views->Show(type, std::move(model), ViewLayer::Main, true);
}

// The three contexts are read once and captured, so handlers that use these pointers work with
// what was current at the bind. Handlers that call a method of this class look the contexts up
// again at the click.
void DebugView::BindActions() {
  auto* services = MenuContext::Current();
  auto* debug = DebugContext::Current();
  auto* views = Core::View::Views::Current();
  BindClick(ButtonPlayerId, [this, debug] {
    if (debug != nullptr && debug->CopyToClipboard && Model() != nullptr) debug->CopyToClipboard(Model()->UserId.Get().ToString());
  });
  BindClick(ButtonOpenUnits, [this] { OpenUnits(); });
  BindClick(ButtonMetaCurrencies, [this] { ShowOver(ViewType::Menu_DebugMetaCurrenciesScreen); });
  BindClick(ButtonMetaRaids, [this] { ShowOver(ViewType::Menu_DebugMetaRaidsScreen); });
  BindClick(ButtonSetupDeck, [this] { ShowOver(ViewType::Menu_DebugDeckScreen); });
  // The cheat panel resolves its own model (the profile).
  BindClick(ButtonCheatsPopup, [this] { ShowInstead(ViewType::Menu_AutoCheatsScreen, nullptr); });
  BindClick(ButtonCompleteFtue, [debug] {
    if (debug != nullptr && debug->CompleteTutorials) debug->CompleteTutorials();
  });
  BindClick(ButtonTestEndSingle, [this] { TestEndSingle(); });
  BindClick(ButtonDayToQuestCountReset, [debug] {
    if (debug != nullptr && debug->LoginDaysInRowCount != nullptr) debug->LoginDaysInRowCount->Set(0);
  });
  BindClick(ButtonTestSkarnEvent, [services] {
    // The ad, then its reward claimed on the meta server; the profile takes the server's record
    // and a refusal shows the server's error as a toast.
    if (services != nullptr && services->Ads != nullptr) services->Ads->ShowAdsAndClaimReward(kTestPlacement);
  });
  BindClick(ButtonTestCorvidEvent, [debug] {
    if (debug != nullptr && debug->AnalyticsTestEvent) debug->AnalyticsTestEvent();
  });
  BindClick(ButtonTestRoom, [debug] {
    if (debug != nullptr && debug->StartRangeAttackTest) debug->StartRangeAttackTest();
  });
  BindClick(ButtonTestSavedGameState, [debug] {
    // A missing test function ends quietly and a true result means the test has started. Only a
    // false result goes on to the toast, which says that there is no saved state.
    if (debug == nullptr || !debug->StartSavedStateTest || debug->StartSavedStateTest()) return;
    if (auto* toasts = Core::View::Toasts::Current()) {
      const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(kNoSavedStateKey);
      // The key itself is shown when the locale has no text for it, so the toast is not left
      // empty.
      toasts->ShowToast(text != nullptr ? *text : std::string(kNoSavedStateKey));
    }
  });
  BindClick(buttonUnitsUpgrade, [this] { ShowInstead(ViewType::Menu_UnitsUpgrade, ViewModel::Value(true)); });
  BindClick(buttonMetaBuildingsUpgrade, [this] { ShowInstead(ViewType::Menu_MetaBuildingsUpgrade, ViewModel::Value(true)); });
  BindClick(buttonSingleGame, [this] { SingleGame(); });
  BindClick(testDailyDeals, [services, views] {
    if (views != nullptr && services != nullptr && services->Menu != nullptr) {
      views->Show(ViewType::Popup_TestDailyDealsPopup, ViewModel::Value(services->Menu), ViewLayer::Popups, true);
    }
  });
  BindClick(buttonTestTimeAbbervation, [this] { TestTime(); });
  // The tribe screen of the menus is bound to the menu state.
  BindClick(ButtonShowOldTribesScreen, [services, views] {
    if (views != nullptr && services != nullptr && services->Menu != nullptr) {
      views->Show(ViewType::Menu_TribeSelectionScreen, ViewModel::Value(services->Menu), ViewLayer::Main, true);
    }
  });
  BindClick(ButtonCheatUpgradeMetaBuildings, [services] {
    if (services == nullptr || services->MetaBuildings == nullptr) return;
    // Three requests of their own: a failed one does not hold back the others.
    using Building = Core::Adapters::MetaBuildingsAdapter::BuildingType;
    for (const Building type : {Building::Fortress, Building::Harbor, Building::Ship}) services->MetaBuildings->CheatUpgradeMetaBuilding(type);
  });
  BindClick(ButtonCityRenderer, [this] { ShowOver(ViewType::Test_CityRenderer); });
  BindClick(ButtonTestLeaderboards, [this] { ShowOver(ViewType::Menu_TestLeaderboardsScreen); });
  // The quest test list stands on the match controller (it reads nothing of it).
  BindClick(ButtonTempQuests, [views, services] {
    if (views == nullptr || services == nullptr) return;
    views->Show(ViewType::Menu_TempQuestsScreen, services->Play != nullptr ? ViewModel::Value(services->Play) : nullptr, ViewLayer::Main, true);
  });
}

// Visibility is decided first and places are given afterwards, because place skips what has just
// been hidden. The conditions mirror the guards in the click handlers, so a new action needs its
// handler, its condition here and an entry in TORVANE_DEBUG_VIEW_ACTIONS, without which it gets no
// place.
void DebugView::ShowActions() {
  const auto* services = MenuContext::Current();
  const auto* debug = DebugContext::Current();
  // Without services every screen counts as available, so buttons that merely open a screen stay
  // visible; conditions that also name a service still hide theirs.
  const auto has = [services](ViewType type) { return services == nullptr || services->Has(type); };
  // True only when services is there too, so the conditions starting with menu can use services
  // without another test.
  const bool menu = services != nullptr && services->Menu != nullptr;
  SetShown(ButtonPlayerId, debug != nullptr && debug->CopyToClipboard != nullptr);
  SetShown(ButtonOpenUnits, Model() != nullptr);
  SetShown(ButtonMetaCurrencies, has(ViewType::Menu_DebugMetaCurrenciesScreen));
  SetShown(ButtonMetaRaids, has(ViewType::Menu_DebugMetaRaidsScreen));
  SetShown(ButtonSetupDeck, has(ViewType::Menu_DebugDeckScreen));
  SetShown(ButtonCheatsPopup, has(ViewType::Menu_AutoCheatsScreen));
  SetShown(ButtonCompleteFtue, debug != nullptr && debug->CompleteTutorials != nullptr);
  SetShown(ButtonTestEndSingle, services != nullptr && services->MetaServer != nullptr);
  SetShown(ButtonDayToQuestCountReset, debug != nullptr && debug->LoginDaysInRowCount != nullptr);
  SetShown(ButtonTestSkarnEvent, services != nullptr && services->Ads != nullptr);
  SetShown(ButtonTestCorvidEvent, debug != nullptr && debug->AnalyticsTestEvent != nullptr);
  SetShown(ButtonTestRoom, debug != nullptr && debug->StartRangeAttackTest != nullptr);
  SetShown(ButtonTestSavedGameState, debug != nullptr && debug->StartSavedStateTest != nullptr);
  SetShown(buttonUnitsUpgrade, has(ViewType::Menu_UnitsUpgrade));
  SetShown(buttonMetaBuildingsUpgrade, has(ViewType::Menu_MetaBuildingsUpgrade));
  SetShown(buttonSingleGame, menu && services->OfflineGame != nullptr);
  SetShown(testDailyDeals, menu && has(ViewType::Popup_TestDailyDealsPopup));
  SetShown(ButtonShowOldTribesScreen, menu && has(ViewType::Menu_TribeSelectionScreen));
  SetShown(ButtonCheatUpgradeMetaBuildings, services != nullptr && services->MetaBuildings != nullptr);
  SetShown(ButtonTempQuests, services != nullptr && services->Quests != nullptr && has(ViewType::Menu_TempQuestsScreen));
  SetShown(ButtonCityRenderer, has(ViewType::Test_CityRenderer));
  SetShown(ButtonTestLeaderboards, services != nullptr && services->MetaServer != nullptr && has(ViewType::Menu_TestLeaderboardsScreen));

  // The shown buttons in reading order on the grid, three to a row, from its top left.
  const float width = gridCellWidth > 0 ? static_cast<float>(gridCellWidth) : 260.f;
  // A cell size of zero or less counts as not set and gives way to 260 by 56.
  const float height = gridCellHeight > 0 ? static_cast<float>(gridCellHeight) : 56.f;
  int placed = 0;
  const auto place = [&](Platform::UI::Button* button) {
    if (button == nullptr || !button->Object().ActiveSelf()) return;
    if (auto* rect = button->Object().GetComponent<Platform::UI::RectTransform>()) {
      // Rows run downwards, hence the minus. At 260 by 56 the fifth shown button has placed at 4:
      // 4 % 3 is column 1 and 4 / 3 is row 1, so it lands at (260, -56).
      rect->SetAnchoredPosition({width * static_cast<float>(placed % 3), -height * static_cast<float>(placed / 3)});
    }
    // Hidden and unlinked buttons have returned before this, so they use up no cell and leave no
    // gap.
    ++placed;
  };
#define TORVANE_DEBUG_VIEW_PLACE(TYPE, NAME) place(NAME);
  // Expands to one place call per entry, so the order of the list is the order on the grid.
  TORVANE_DEBUG_VIEW_ACTIONS(TORVANE_DEBUG_VIEW_PLACE)
#undef TORVANE_DEBUG_VIEW_PLACE
}

void DebugView::OpenUnits() {
  auto* profile = Model();
  if (profile == nullptr) return;
  using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // Local only: nothing goes to the server.
  for (const auto& entry : ::Common::IO::Serialize::EnumTypeOf<UnitTypeEnum>().Entries) {
    // None is no real unit. The Contains test keeps a second click from adding units the profile
    // already has, so the button can be pressed repeatedly.
    if (entry.Value == UnitTypeEnum::None || profile->OpenedUnits.Contains(entry.Value)) continue;
    profile->OpenedUnits.Add(entry.Value);
  }
}

void DebugView::TestEndSingle() {
  auto* services = MenuContext::Current();
  if (services == nullptr || services->MetaServer == nullptr) return;
  auto request = std::make_shared<Wire::PlayerEndSingleGameRequest>();
  request->MaxPlayerInRoom = 3;
  request->PlaceResult = 1;
  request->MaxCountRounds = 30;
  request->EndCountRounds = 10;
  request->IdBattle = ::Common::Guid();
  request->Scores = 100;
  request->SingleGameDifficulty = Wire::SingleGameDifficultyEnum::Easy;
  request->CountEliminationEnemy = 10;
  // The result is made up (no battle the server issued), so the server refuses it, and that
  // refusal is what the test shows. It goes past the waiting overlay: there a refusal offers only
  // a retry of the same request, refused again, and nothing leads back to this screen. The answer
  // or the refusal comes as a toast; nothing of it is kept.
  services->MetaServer->PlayerEndSingleGame(
      request,
      [](const std::shared_ptr<Wire::PlayerEndSingleGameResponse>& reply) {
        // A null answer shows a dash in place of the result's name. Both callbacks capture nothing
        // of the view, so they still work once the screen is closed.
        ShowToast(std::string(kTestEndSingleCaption) + " " + (reply != nullptr ? ::Common::IO::Serialize::EnumName(reply->Result) : "-"));
      },
      [](const Api::ServerError& error) { ShowToast(error.ToString(kTestEndSingleCaption)); });
}

void DebugView::TestTime() {
  auto* toasts = Core::View::Toasts::Current();
  if (toasts == nullptr) return;
  // A missing input field is read as empty text, which ParseSeconds refuses, so it ends in the
  // same toast as text that is not a number.
  const auto seconds = ParseSeconds(testTimeAbbervationInput != nullptr ? testTimeAbbervationInput->Text() : std::string());
  if (!seconds) {
    toasts->ShowToast(std::string(kNotANumber));
    return;
  }
  toasts->ShowToast(::Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(::Common::Quarn::Utils::ViewsUtils::Locale(), *seconds));
}

void DebugView::SingleGame() {
  auto* services = MenuContext::Current();
  auto* views = Core::View::Views::Current();
  // Everything both paths need is tested before this screen is hidden, so a missing part leaves it
  // open.
  if (services == nullptr || services->Menu == nullptr || services->OfflineGame == nullptr || views == nullptr) return;
  using GameType = Menus::OfflineGameStarts::GameTypeEnum;
  using Difficulty = Menus::OfflineGameStarts::SingleGameDifficultyEnum;
  auto* menu = services->Menu;
  auto* host = services->OfflineGame;
  // Captures menu and host but not the view, because the popup can run it after this screen has
  // been hidden. The game mode is set before the host starts, and the action that loads a saved
  // game keeps the same order.
  const auto startNew = [menu, host] {
    menu->GameModeHolder.Set(GameModeEnum::Conquest);
    host->StartGame(GameType::Singleplayer, Difficulty::Easy);
  };
  // With no saved game there is nothing to ask, so a new one starts at once.
  if (!host->IsExistConquestState()) {
    views->Hide(ViewType::Menu_DebugScreen);
    startNew();
    return;
  }
  // The popup gets the saved game's title and both outcomes, startNew for a fresh game and the
  // second action for loading the saved one. The shared pointer keeps them alive after this method
  // returns.
  auto actions = std::make_shared<Popups::ContinueSavedGameDialogPopupActions>(host->GetConquestGameTitle(), startNew, [menu, host] {
    menu->GameModeHolder.Set(GameModeEnum::Conquest);
    host->LoadConquestGame();
  });
  views->Hide(ViewType::Menu_DebugScreen);
  views->Show(ViewType::Popup_ContinueSavedGameDialogPopup, ViewModel(std::move(actions)), ViewLayer::Popups, false);
}

}  // namespace Torvane::Quarn::View::Debug
