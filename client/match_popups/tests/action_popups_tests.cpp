// The unit deploy and tile action popups on a running match: each opens from a seeded state,
// asks the rules, shows what they answered, and its buttons (pressed through the window) send
// the intent, open the tech tree or refuse with a toast, then close.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/DisassemblePopupView.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/PopupOpeners.h"
#include "match_popups/TileActionPopupView.h"
#include "match_popups/UnitDeployPopupView.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
using namespace Torvane::CoreGameLogic::CoreRules;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::Intents::IntentEnum;
using Torvane::Core::View::ViewModel;
using BlockCreate = ActionBlockReasonCreateUnit;

// Sets the type and nothing else; the cost test below still expects the unit's cost from the
// settings on the label.
std::shared_ptr<CreateUnitAction> Deploy(UnitTypeEnum type) {
  auto a = std::make_shared<CreateUnitAction>();
  a->UnitTypeEnum = type;
  return a;
}

// Runs one press per row on a fresh bench. Each row breaks at most one condition (coins,
// technology or selected city), so the expected reason does not depend on the order in which the
// rules check them.
TEST(UnitDeployPopup, TheButtonFollowsTheRulesAnswerAndEachPressActsOrRefusesThenCloses) {
  struct Case {
    const char* name;
    int coins;
    bool knowsTechnology;
    bool citySelected;
    BlockCreate reason;
    // Null means the button cannot be clicked, so the press must change nothing and the card stays
    // open.
    const char* button;
    std::vector<IntentEnum> sent;
    std::vector<ActionUserBlockReason> refusals;
    // Null means no toast is shown.
    const char* toast;
  };
  // With 50 coins, the technology and a city, the press sends CreateUnit. With 0 coins the button
  // still reads deploy and can be clicked, but the press gives a refusal and a toast. Without the
  // technology it reads research, and the press gives a refusal and opens the tech tree, with no
  // toast.
  const Case cases[] = {
      {"deploys", 50, true, true, BlockCreate::None, "TXT_DEPLOY", {IntentEnum::CreateUnit}, {}, nullptr},
      {"short of coins", 0, true, true, BlockCreate::NotEnoughCoin, "TXT_DEPLOY", {}, {ActionUserBlockReason::NotEnoughCoinUnit},
       "TXT_TOAST_NOCONIS"},
      {"no technology", 50, false, true, BlockCreate::HaveNotTechnology, "TXT_RESEARCH", {},
       {ActionUserBlockReason::HaveNotTechnologyUnit}, nullptr},
      {"no city", 50, true, false, BlockCreate::NotPlayerCity, nullptr, {}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    m.me->Coins.SetValue(c.coins);
    // The attribute depends on the unit levels the player brought into the battle, so it is looked
    // up with the same levels the player has, not with fixed numbers.
    const auto attribute = m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Warrior, *m.me->PlayerStartData->UnitsLevels);
    if (c.knowsTechnology) m.me->Technologies.Add(attribute->TechnologyType);
    m.Start();
    // Leaving the selection empty is what produces NotPlayerCity; the capital itself exists in
    // every row.
    if (c.citySelected) m.play.Selection->SelectCity(m.capital);
    PopupOpeners::ShowUnitDeployPopup(m.views, UnitTypeEnum::Warrior, attribute->Cost);
    m.Frames(2);
    auto* popup = m.Top<UnitDeployPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetBlockReason(), c.reason);
    EXPECT_EQ(popup->actionButton->IsInteractable(), c.button != nullptr);
    if (c.button != nullptr) EXPECT_EQ(popup->actionButtonText->Text(), m.Text(c.button));
    // A unit that must first be researched shows no price, as the button then leads to the tech
    // tree and not to a purchase.
    EXPECT_EQ(popup->costLabel->Object().ActiveSelf(), c.reason != BlockCreate::HaveNotTechnology);
    // Pressed in every row, also where the button is not interactable: that row proves that a real
    // click through the window has no effect.
    m.Press(popup->actionButton);
    EXPECT_EQ(m.SentKinds(), c.sent);
    EXPECT_EQ(m.refusals, c.refusals);
    EXPECT_EQ(m.services.Toasts.Shown, c.toast ? std::vector<std::string>{m.Text(c.toast)} : std::vector<std::string>{});
    using TechList = std::vector<TechnologyEnum>;
    EXPECT_EQ(m.techTree, c.reason == BlockCreate::HaveNotTechnology ? TechList{attribute->TechnologyType} : TechList{});
    // A clickable button closes the card; an unclickable one leaves it open for the close cross.
    EXPECT_EQ(m.IsShown(ViewType::Popup_UnitDeployPopup), c.button == nullptr);
  }
}

TEST(UnitDeployPopup, TheCostIsColouredAgainstWhatThePlayerAndTheCityHave) {
  PopupBench m;
  const auto attribute = m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Warrior, *m.me->PlayerStartData->UnitsLevels);
  // With a cost of zero an empty purse would also be enough, and the boundary set up below would
  // prove nothing.
  ASSERT_GE(attribute->Cost, 1);
  m.me->Technologies.Add(attribute->TechnologyType);
  m.me->Coins.SetValue(attribute->Cost);  // exactly enough
  m.Start();
  m.play.Selection->SelectCity(m.capital);
  m.Show(ViewType::Popup_UnitDeployPopup, Deploy(UnitTypeEnum::Warrior));
  auto* popup = m.Top<UnitDeployPopupView>();
  ASSERT_NE(popup, nullptr);
  // The opening colour tag is built from the popup's own colour field, so a new colour in the
  // template does not break the comparison.
  const std::string enough = Common::Quarn::Utils::ViewsUtils::GetColoredPrefixString(popup->enoughValueColor);
  // A match at position 0 means the label starts with this text; whatever follows the coin picture
  // is left open. For a cost of 2 the start is the colour tag, then "2", the closing tag and the
  // coin.
  EXPECT_EQ(popup->costLabel->Text().rfind(enough + std::to_string(attribute->Cost) + "</color><sprite name=\"coin\">", 0), 0u)
      << popup->costLabel->Text();
  EXPECT_EQ(popup->unitNameLabel->Text(), m.Text("TXT_WARRIOR"));
  EXPECT_EQ(popup->levelLabel->Text(), "Level 1");
  EXPECT_EQ(popup->healthLabel->Text(), std::to_string(attribute->Health));
  m.ExpectMatchesStored("unit_deploy");

  // Another opening of the same type while it is open keeps the first model on screen.
  m.views.Show(ViewType::Popup_UnitDeployPopup, Deploy(UnitTypeEnum::Archer), Torvane::Core::View::ViewLayer::Popups, true);
  m.Frames(1);
  // The second call asked for an Archer, so a Warrior here shows that the open card was neither
  // rebound nor replaced.
  EXPECT_EQ(m.Top<UnitDeployPopupView>()->Model()->UnitTypeEnum, UnitTypeEnum::Warrior);
}

TEST(UnitDeployPopup, TheCloseButtonsCloseUnlessTheTutorialLocksThem) {
  PopupBench m;
  m.Start();
  m.Show(ViewType::Popup_UnitDeployPopup, Deploy(UnitTypeEnum::Warrior));
  auto* popup = m.Top<UnitDeployPopupView>();
  ASSERT_NE(popup, nullptr);
  m.scenario.WaitsForElement = true;  // the battle tutorial waits for another button
  // The lock is read at the press, not at opening: the popup was already on screen when the flag
  // was set, and the same popup closes once it is cleared.
  m.Press(popup->closeButton);
  EXPECT_TRUE(m.IsShown(ViewType::Popup_UnitDeployPopup));
  m.scenario.WaitsForElement = false;
  m.Press(popup->backButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_UnitDeployPopup));
  // Neither the blocked press nor the closing one may send an intent.
  EXPECT_TRUE(m.transport->Sent.empty());
}

// ---- tile actions ----

Torvane::CommonsEntity::CoreGame::BuildingAttribute& Farm(PopupBench& m) {
  // Returns a reference into the bench's own settings copy, so a test's edits change the rules for
  // that bench alone. Edits after Start count too, as the requirements test relies on.
  return *m.b.Settings().Core->BuildingAttributes->At(BuildingTypeEnum::Farm);
}

// The building counterpart of the deploy table: again each row breaks at most one condition.
// Unlike the unit card, a missing technology opens the tech tree here without reporting a refusal.
TEST(BuildingDeployPopup, TheRulesReasonChoosesTheButtonAndThePressActsOrRefuses) {
  struct Case {
    const char* name;
    int coins;
    bool knowsTechnology;
    // Zero stands for no limit. With 1, a farm is placed in the city beforehand, so the one asked
    // for would be the second and is blocked.
    int limitPerCity;
    ActionBlockReason reason;
    bool clickable;
    std::vector<IntentEnum> sent;
    bool techTree;
    std::vector<ActionUserBlockReason> refusals;
  };
  const Case cases[] = {
      {"builds", 50, true, 0, ActionBlockReason::None, true, {IntentEnum::Build}, false, {}},
      {"short of coins", 0, true, 0, ActionBlockReason::NotEnoughCoin, true, {}, false, {ActionUserBlockReason::NotEnoughCoinBuilding}},
      {"no technology", 50, false, 0, ActionBlockReason::HaveNotTechnology, true, {}, true, {}},
      {"limit reached", 50, true, 1, ActionBlockReason::LimitPerCity, false, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    auto& farm = Farm(m);
    // The target tile gets no resource in this test, so a resource demanded by the settings would
    // block the rows meant to fail for another reason, or not at all.
    farm.RequredResourceOnTile.clear();
    farm.LimitPerCity = c.limitPerCity;
    // Placed on another tile than the action's, so the block comes from the count in the city and
    // not from an occupied tile.
    if (c.limitPerCity > 0) m.b.AddBuilding(*m.capital, BuildingTypeEnum::Farm, {2, 2});
    if (c.knowsTechnology) m.me->Technologies.Add(farm.Technology);
    m.me->Coins.SetValue(c.coins);
    m.Start();
    auto action = std::make_shared<TileBuildAction>();
    action->Action = TileAvailableActionsEnum::BuildBuilding;
    action->BuildingType = BuildingTypeEnum::Farm;
    action->Tile = {4, 3};
    action->Cost = farm.Cost;
    // The opener reports whether it opened a popup; without this check a false answer would show
    // up later as a missing top view.
    ASSERT_TRUE(PopupOpeners::ShowTileActionPopup(m.views, action));
    m.Frames(2);
    auto* popup = m.Top<BuildingDeployPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetBlockReason(), c.reason);
    EXPECT_EQ(popup->actionButton->IsInteractable(), c.clickable);
    EXPECT_EQ(popup->priceValueText->Object().ActiveSelf(), c.reason != ActionBlockReason::HaveNotTechnology);
    // The limit is the one reason here that is also explained in the description: the text is
    // filled with 1, the limit of that row, and wrapped in the blocking colour.
    if (c.reason == ActionBlockReason::LimitPerCity) {
      EXPECT_NE(popup->descriptionLabel->Text().find(Colored(Torvane::Core::StringHelper::Format(m.Text("TXT_LIMIT_PER_CITY"), 1),
                                                             popup->blockColor)),
                std::string::npos)
          << popup->descriptionLabel->Text();
    }
    m.Press(popup->actionButton);
    EXPECT_EQ(m.SentKinds(), c.sent);
    EXPECT_EQ(m.techTree, c.techTree ? std::vector<TechnologyEnum>{farm.Technology} : std::vector<TechnologyEnum>{});
    EXPECT_EQ(m.refusals, c.refusals);
    // Clickable cards close after the press whether they acted or refused; the one at its limit
    // stays open.
    EXPECT_EQ(m.IsShown(ViewType::Popup_BuildingDeployPopup), !c.clickable);
  }
}

// Strips the farm's requirements down to a known set, then changes them while the match runs. The
// popup is closed and opened again after each change, so the line is built from the new settings.
TEST(BuildingDeployPopup, TheRequirementsLineListsWhatTheSettingsAskAndColoursWhatBlocks) {
  PopupBench m;
  auto& farm = Farm(m);
  m.me->Technologies.Add(farm.Technology);
  m.me->Coins.SetValue(50);
  farm.RequredResourceOnTile.clear();
  // City level 1 adds nothing to the line: the expected text below has no part for it.
  farm.MinCityLevel = 1;
  farm.LimitPerCity = 0;
  farm.RequredAroundBuilding.clear();
  farm.BlockedAroundBuilding = {BuildingTypeEnum::Windmill};
  m.Start();
  auto action = std::make_shared<TileBuildAction>();
  action->BuildingType = BuildingTypeEnum::Farm;
  action->Tile = {4, 3};
  action->Cost = farm.Cost;
  m.Show(ViewType::Popup_BuildingDeployPopup, action);
  auto* popup = m.Top<BuildingDeployPopupView>();
  ASSERT_NE(popup, nullptr);
  // Only the blocking neighbours: the heading and that part, coloured and closed.
  EXPECT_EQ(popup->RequirementsText(),
            m.Text("TXT_REQIUREMENTS") + ": " +
                Colored(Torvane::Core::StringHelper::Format(m.Text("TXT_BLOCKED_BY_ADJ_BUILDING"), m.Text("TXT_WINDMILL")),
                        popup->blockColor));
  m.ExpectMatchesStored("building_deploy");
  // With no requirement at all there is no heading.
  farm.BlockedAroundBuilding.clear();
  m.Press(popup->closeButton);
  m.Show(ViewType::Popup_BuildingDeployPopup, action);
  // The same action is shown again, so the empty text comes from the changed settings alone.
  EXPECT_EQ(m.Top<BuildingDeployPopupView>()->RequirementsText(), "");
  // Every building but one around it reads as "other buildings".
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<BuildingTypeEnum>().Entries) {
    // None is an entry of the enum but not a building, so it must not be listed as a required
    // neighbour.
    if (e.Value != BuildingTypeEnum::None) farm.RequredAroundBuilding.push_back(e.Value);
  }
  m.Press(m.Top<BuildingDeployPopupView>()->closeButton);
  m.Show(ViewType::Popup_BuildingDeployPopup, action);
  EXPECT_NE(m.Top<BuildingDeployPopupView>()->RequirementsText().find(m.Text("TXT_OTHER_BUILDS")), std::string::npos);
}

// Harvest, terraform and road: the acting call of each, and the road's tech tree at Roads.
TEST(TileActionPopups, HarvestTerraformAndRoadEachSendTheirIntentOrOpenTheTechTree) {
  {
    // Each block has its own bench, so the intents, toasts and tech tree openings of one case
    // cannot count in the next.
    PopupBench m;
    m.me->Coins.SetValue(50);
    m.me->Technologies.Add(TechnologyEnum::Roads);
    m.Start();
    auto road = std::make_shared<TileRoadAction>();
    road->Action = TileAvailableActionsEnum::LayRoad;
    road->Tile = {4, 4};
    road->Cost = 2;
    PopupOpeners::ShowTileActionPopup(m.views, road);
    m.Frames(2);
    auto* popup = m.Top<LayRoadPopupView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetBlockReason(), ActionBlockReason::None);
    EXPECT_EQ(popup->actionButtonText->Text(), m.Text("TXT_LAYROAD"));
    m.Press(popup->actionButton);
    EXPECT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::CreateRoad});
    EXPECT_FALSE(m.IsShown(ViewType::Popup_LayRoadPopup));
  }
  {
    PopupBench m;  // no Roads: the tree opens at Roads and the selection is cleared
    // Removed explicitly, so the case holds whatever technologies the player starts with.
    m.me->Technologies.Remove(TechnologyEnum::Roads);
    m.me->Coins.SetValue(50);
    m.Start();
    // Gives the press a selection to clear; without it the check for no selected city would pass
    // even if the popup cleared nothing.
    m.play.Selection->SelectCity(m.capital);
    auto road = std::make_shared<TileRoadAction>();
    // Show is told the popup's type directly, so the action's kind and cost can stay at their
    // defaults.
    road->Tile = {4, 4};
    m.Show(ViewType::Popup_LayRoadPopup, road);
    auto* popup = m.Top<LayRoadPopupView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetBlockReason(), ActionBlockReason::HaveNotTechnology);
    EXPECT_EQ(popup->actionButtonText->Text(), m.Text("TXT_RESEARCH"));
    EXPECT_FALSE(popup->priceValueText->Object().ActiveSelf());
    m.ExpectMatchesStored("lay_road_research");
    m.Press(popup->actionButton);
    EXPECT_EQ(m.techTree, std::vector<TechnologyEnum>{TechnologyEnum::Roads});
    // City::None() is the value the selection holds when no city is selected.
    EXPECT_EQ(m.play.Selection->SelectedCity.Get(), Torvane::CommonsEntity::CoreGame::City::None());
    EXPECT_TRUE(m.transport->Sent.empty());
  }
  {
    PopupBench m;  // harvest short of coins: the toast and the harvest refusal
    m.b.Resource({4, 3}, Torvane::CommonsEntity::Map::ResourceTypeEnum::Fruits);
    // The technology is asked from the rules and not named, so coins remain the one thing missing
    // even if the harvest moves to another technology.
    m.me->Technologies.Add(TileActionAvailableChecker::GetResourceGatheringTechnology(ResourceGatheringTypeEnum::HarvestFruit));
    m.me->Coins.SetValue(0);
    m.Start();
    auto harvest = std::make_shared<TileResourceGatheringAction>();
    harvest->Action = TileAvailableActionsEnum::ResourceGatheringResource;
    harvest->ResourceGatheringType = ResourceGatheringTypeEnum::HarvestFruit;
    harvest->Tile = {4, 3};
    harvest->Cost = 2;
    m.Show(ViewType::Popup_HarvestPopup, harvest);
    auto* popup = m.Top<HarvestPopupView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetBlockReason(), ActionBlockReason::NotEnoughCoin);
    m.ExpectMatchesStored("harvest_short_of_coins");
    m.Press(popup->actionButton);
    EXPECT_EQ(m.refusals, std::vector<ActionUserBlockReason>{ActionUserBlockReason::NotEnoughCoinHarvest});
    EXPECT_EQ(m.services.Toasts.Shown, std::vector<std::string>{m.Text("TXT_TOAST_NOCONIS")});
    EXPECT_TRUE(m.transport->Sent.empty());
    // Enough coins now: the same card harvests.
    m.me->Coins.SetValue(50);
    // The player object is the client's own state, so coins raised after Start count at once. The
    // refused press sent nothing, which is why the list below holds a single intent.
    m.Show(ViewType::Popup_HarvestPopup, harvest);
    m.Press(m.Top<HarvestPopupView>()->actionButton);
    EXPECT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::ResourceGathering});
  }
  {
    PopupBench m;  // terraform: the block line under the description, then the intent
    m.me->Coins.SetValue(50);
    m.Start();
    auto terraform = std::make_shared<TileTerraformingAction>();
    terraform->Action = TileAvailableActionsEnum::Terraforming;
    terraform->TerraformingType = TerraformingTypeEnum::GrowForest;
    terraform->Tile = {4, 3};
    terraform->Cost = 3;
    m.Show(ViewType::Popup_TerraformingPopup, terraform);
    auto* popup = m.Top<TerraformingPopupView>();
    ASSERT_NE(popup, nullptr);
    // Whether the technology is missing at the start depends on the player's starting set, so both
    // ways are handled: if it is missing, the block line is checked and the technology added
    // before going on.
    if (popup->GetBlockReason() == ActionBlockReason::HaveNotTechnology) {
      // The closing tag right after the text shows that the line is coloured and not just present.
      EXPECT_NE(popup->descriptionLabel->Text().find(m.Text("TXT_HAVE_NOT_TECHNOLOGY") + " </color>"), std::string::npos);
      // Closed before the next opening, since a popup that is still open would keep its first
      // binding and with it the old block reason.
      m.Press(popup->closeButton);
      m.me->Technologies.Add(TileActionAvailableChecker::GetTerraformingTechnology(TerraformingTypeEnum::GrowForest));
      m.Show(ViewType::Popup_TerraformingPopup, terraform);
      // Fetched again because the earlier pointer belongs to the closed popup, and the pool need
      // not hand out the same view.
      popup = m.Top<TerraformingPopupView>();
    }
    ASSERT_EQ(popup->GetBlockReason(), ActionBlockReason::None);
    m.ExpectMatchesStored("terraforming");
    m.Press(popup->actionButton);
    EXPECT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::Terraforming});
  }
}

// Tests both sides of the boundary: for a cost of 3, a player with 3 coins sends the intent and
// one with 2 gets a toast and sends nothing.
TEST(DisassemblePopup, CoinsEqualToTheCostAreEnoughFewerRefuseWithAToast) {
  for (const int extra : {0, -1}) {
    SCOPED_TRACE(extra);
    PopupBench m;
    auto building = m.b.AddBuilding(*m.capital, BuildingTypeEnum::Farm, {4, 3});
    // Read from the settings and not written as a number, so the boundary follows the shipped
    // cost.
    const int cost = Farm(m).DisassembleBuildingCost;
    m.me->Coins.SetValue(cost + extra);
    m.Start();
    auto action = std::make_shared<DisassembleBuildingAction>();
    action->Action = TileAvailableActionsEnum::DisassembleBuilding;
    action->Building = building;
    action->Tile = {4, 3};
    PopupOpeners::ShowTileActionPopup(m.views, action);
    m.Frames(2);
    auto* popup = m.Top<DisassemblePopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->disassembleDescription->Text(), Torvane::Core::StringHelper::Format(m.Text("TXT_WANT_TO_DISASSEMBLE"), cost));
    if (extra == 0) m.ExpectMatchesStored("disassemble");
    m.Press(popup->disassembleButton);
    EXPECT_EQ(m.SentKinds(), extra == 0 ? std::vector<IntentEnum>{IntentEnum::DisassembleBuildingIntent} : std::vector<IntentEnum>{});
    EXPECT_EQ(m.services.Toasts.Shown.size(), extra == 0 ? 0u : 1u);
    // The popup closes on either side of the boundary, also when the press was refused.
    EXPECT_FALSE(m.IsShown(ViewType::Popup_DisassemblePopup));
  }
}

}  // namespace
}  // namespace MatchPopupsTests
