#pragma once
// The developers' leaderboard test screen (Menu_TestLeaderboardsScreen), on the profile: "Set"
// reports a single-player result of 1800 points for a new battle id straight through the meta
// client and prints the server's answer as JSON, or its refusal (the server takes results only of
// battles it issued, so it refuses this one) as the refusal's status and text; "Get" reads the
// tribe, game type and time choices and sends nothing, as what it should fetch is not settled.
// The developer screen's leaderboard test button opens it. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/Profile.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Dropdown;
class InputField;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View {

#define TORVANE_TEST_LEADERBOARDS_SCREEN_LINKS(L) \
  L(Platform::UI::Button, ButtonClose)              \
  L(Platform::UI::Button, ButtonSet)                \
  L(Platform::UI::Button, ButtonGet)                \
  L(Platform::UI::Dropdown, DropdownTribes)         \
  L(Platform::UI::Dropdown, DropdownTypeGame)       \
  L(Platform::UI::Dropdown, DropdownTime)           \
  L(Platform::UI::InputField, ScoresInputField)     \
  L(Platform::UI::Label, ResultLabel)
class TestLeaderboardsScreen final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  // What "Get" read from the three choices (none where a choice names no member).
  struct Selection {
    std::optional<CommonsEntity::CoreGame::TribesEnum> Tribe;
    std::optional<CommonsEntity::CoreGame::Enums::GameTypeEnum> GameType;
    std::optional<Meta::Rules::LeaderboardsTimeFrequencyType> Time;
  };

  TestLeaderboardsScreen();
  ~TestLeaderboardsScreen() override;
  TORVANE_VIEW_LINKS(TORVANE_TEST_LEADERBOARDS_SCREEN_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  void SetLeaderboard();
  Selection GetLeaderboard() const;
  void setLeaderboardCallback(const std::string& answerJson);

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {
TORVANE_LINK_RECORD(TestLeaderboardsScreenData, TestLeaderboardsScreen, TORVANE_TEST_LEADERBOARDS_SCREEN_LINKS,
                    "Torvane.Quarn.View.TestLeaderboardsScreenData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Data
