#pragma once
// The developer screen (Menu_DebugScreen): the hub from which a developer switches the test mode
// and the core settings preset, opens the other developer screens, and fires one-shot test
// actions against the local adapters and the meta server. It is reached from the settings
// screen's debug button, shown to an account the meta server marks as a developer.
//
// Its model is the player's profile (resolved when it is shown with none). It keeps no state of
// its own: every value it shows lives in the adapters the menus' services (MenuContext) and the
// developer services (DebugContext) give; a service or screen the game has not got hides its
// button. The shown buttons are laid out in reading order on the action grid. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Profile.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/InputField.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Debug {

// The action grid's buttons, in reading order.
#define TORVANE_DEBUG_VIEW_ACTIONS(L)                     \
  L(Platform::UI::Button, ButtonOpenUnits)                \
  L(Platform::UI::Button, ButtonMetaCurrencies)           \
  L(Platform::UI::Button, ButtonMetaRaids)                \
  L(Platform::UI::Button, ButtonSetupDeck)                \
  L(Platform::UI::Button, ButtonCheatsPopup)              \
  L(Platform::UI::Button, ButtonCompleteFtue)             \
  L(Platform::UI::Button, ButtonTestEndSingle)            \
  L(Platform::UI::Button, ButtonDayToQuestCountReset)     \
  L(Platform::UI::Button, ButtonTestSkarnEvent)           \
  L(Platform::UI::Button, ButtonTestCorvidEvent)          \
  L(Platform::UI::Button, ButtonTestRoom)                 \
  L(Platform::UI::Button, ButtonTestSavedGameState)       \
  L(Platform::UI::Button, buttonUnitsUpgrade)             \
  L(Platform::UI::Button, buttonMetaBuildingsUpgrade)     \
  L(Platform::UI::Button, buttonSingleGame)               \
  L(Platform::UI::Button, testDailyDeals)                 \
  L(Platform::UI::Button, ButtonShowOldTribesScreen)      \
  L(Platform::UI::Button, ButtonCheatUpgradeMetaBuildings)  \
  L(Platform::UI::Button, ButtonTempQuests)               \
  L(Platform::UI::Button, ButtonCityRenderer)             \
  L(Platform::UI::Button, ButtonTestLeaderboards)

#define TORVANE_DEBUG_VIEW_LINKS(L)                                    \
  L(Platform::UI::Toggle, TestMode)                                    \
  L(Platform::UI::Label, TestModeValueText)                            \
  L(Platform::UI::Label, GameSettingsDropdown)                         \
  L(Platform::UI::Button, GameSettingsPrevious)                        \
  L(Platform::UI::Button, GameSettingsNext)                            \
  L(Platform::UI::Label, CurrentGameSettings)                          \
  L(Platform::UI::Label, userIdText)                                   \
  L(Platform::UI::Button, ButtonPlayerId)                              \
  L(Platform::UI::InputField, testTimeAbbervationInput)                \
  L(Platform::UI::Label, testTimeAbbervationText)                      \
  L(Platform::UI::Button, buttonTestTimeAbbervation)                   \
  TORVANE_DEBUG_VIEW_ACTIONS(L)                                        \
  L(Platform::Templates::Stored<float>, gridCellWidth)                 \
  L(Platform::Templates::Stored<float>, gridCellHeight)
class DebugView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  DebugView();
  ~DebugView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The placement id of the rewarded-ad test.
  static constexpr const char* kTestPlacement = "Test_Placement";
  // The toast of a time test whose text is not a number.
  static constexpr const char* kNotANumber = "inputed value not correct";
  // The start of the single-player result test's toast: the answer's result, or the refusal.
  static constexpr const char* kTestEndSingleCaption = "PlayerEndSingleGame:";
  // The text key of the toast of a saved-state test with no state to test.
  static constexpr const char* kNoSavedStateKey = "TXT_DEBUG_NO_SAVED_STATE";

  // "Name: <name>; ID: <id>" of a profile.
  static std::string UserIdText(const Core::Adapters::Profile& profile);
  // The number of seconds a text reads as (a decimal number, surrounding blanks allowed); none
  // for any other text.
  static std::optional<double> ParseSeconds(const std::string& text);
  // The option whose text is `selected`, or -1.
  static int IndexOf(const std::vector<std::string>& options, const std::string& selected);

  // The core settings presets offered (the presets' list), and the chosen one's index (-1 when
  // the stored name is none of them).
  std::vector<std::string> GameSettingsOptions() const;
  int SelectedGameSettingsIndex() const;
  // Chooses a preset as the drop-down's arrows do (wrapping).
  void StepGameSettings(int step);

 protected:
  void OnBind() override;

 private:
  void BindActions();
  void ShowActions();
  void OpenUnits();
  void TestEndSingle();
  void TestTime();
  void SingleGame();
  void ShowOver(Core::View::ViewType type);
  void ShowInstead(Core::View::ViewType type, Core::View::ViewModel model);
};

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {
TORVANE_LINK_RECORD(DebugViewData, DebugView, TORVANE_DEBUG_VIEW_LINKS, "Torvane.Quarn.View.Debug.DebugViewData",
                    "Torvane.Client");
}  // namespace Torvane::Quarn::View::Debug::Data
