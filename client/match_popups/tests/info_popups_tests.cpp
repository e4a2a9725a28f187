// The information cards (unit, city, building, tile), the technology cards and the pillage
// choices on a running match: each opens from a seeded state, shows what the state and the rules
// say, and its buttons (pressed through the window) act, refuse or close.
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupFixture.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/BaseInfoPopups.h"
#include "match_popups/EmptyDeckWarningPopupView.h"
#include "match_popups/IdfaPopupView.h"
#include "match_popups/PillageBonusPopupView.h"
#include "match_popups/SelectChampionToSummonPopupView.h"
#include "match_popups/TechBaseInfoPopupView.h"
#include "match_popups/TechUnitInfoPopupView.h"
#include "match_popups/TechnologyInfoPopupView.h"
#include "match_popups/TileInfoPopupView.h"
#include "match_popups/UnitInfoPopup.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/tiles/TileActionFactory.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
namespace CG = Torvane::CommonsEntity::CoreGame;
using CG::CoreGameEnums::BuildingTypeEnum;
using CG::CoreGameEnums::ResourceGatheringTypeEnum;
using CG::CoreGameEnums::TechnologyEnum;
using CG::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::Intents::IntentEnum;
using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::CommonsEntity::Map::ResourceTypeEnum;
using Torvane::Core::StringHelper;
using Torvane::Core::View::ViewModel;
using SettingsPtr = std::shared_ptr<Torvane::CommonsEntity::GameSettings::Core::TechnologySettings>;

// ---- unit, city, building ----

TEST(UnitInfoPopup, ShowsTheUnitsOwnValuesAtItsOwnersLevelAndBothButtonsClose) {
  // Each round opens the card anew and leaves by one of its two buttons. The card only informs, so
  // neither way may send an intent.
  for (const bool back : {true, false}) {
    SCOPED_TRACE(back ? "back" : "close");
    PopupBench m;
    // Levels count from zero in the state and from one on screen, so level 2 is expected as 3. It
    // is set for the rival, not for the local player, which proves that the card reads the level
    // of the unit's owner.
    m.b.UnitLevel(*m.rival, UnitTypeEnum::Archer, 2);
    auto unit = m.b.AddUnit(*m.rival, UnitTypeEnum::Archer, {6, 6});
    unit->RealAttribute->Health = 3;  // wounded: the card shows what the unit has now
    m.Start();
    m.Show(ViewType::Popup_UnitInfoPopup, unit);
    auto* popup = m.Top<UnitInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownLevel(), 3);  // the owner's level at match start, plus 1
    EXPECT_EQ(popup->levelLabel->Text(), StringHelper::Format(m.Text("TXT_LEVEL_STRING_WITH_VALUE"), 3));
    EXPECT_EQ(popup->unitNameLabel->Text(), m.Text("TXT_ARCHER"));
    EXPECT_EQ(popup->healthLabel->Text(), "3");
    // Both sides are booleans: the range must read "-" exactly when the unit has no ranged damage.
    // This checks the rule in both directions without fixing the archer's values in the test.
    EXPECT_EQ(popup->rangeLabel->Text() == "-", unit->RealAttribute->ManualRangedDamage <= 0);
    if (back) m.ExpectMatchesStored("unit_info");
    m.Press(back ? popup->backButton : popup->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_UnitInfoPopup));
    EXPECT_TRUE(m.SentKinds().empty());
  }
}

TEST(CityInfoPopup, ATribesCityShowsItsLevelAVillageItsNameAndTheButtonCloses) {
  PopupBench m;
  // The village's owner is the land bot with no tribe. That makes the same popup show the
  // barbarian village's name and icon where a tribe's city shows its level.
  auto neutral = m.b.AddPlayer(CG::PlayerId::LandBotPlayer(), CG::TypePlayerEnum::Bot, CG::TribesEnum::Non);
  auto village = m.b.AddCity(*neutral, {7, 7});
  m.Start();
  m.Show(ViewType::Popup_CityInfoPopup, m.capital);
  auto* popup = m.Top<CityInfoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_CITY"));
  EXPECT_EQ(popup->description->Text(), "Current city level 1");  // level 0 shows as 1
  EXPECT_EQ(popup->icon->GetSprite(), m.icons->city);
  m.ExpectMatchesStored("city_info");
  m.Press(popup->bottomButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_CityInfoPopup));

  m.Show(ViewType::Popup_CityInfoPopup, village);
  // The pointer is fetched again after the second opening, because the one from the first belongs
  // to a popup that has since been closed.
  popup = m.Top<CityInfoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_BARBARIAN_VILLAGE"));
  EXPECT_EQ(popup->description->Text(), m.Text("TXT_BARBARIAN_VILLAGE"));
  EXPECT_EQ(popup->icon->GetSprite(), m.icons->village);
}

// The title is the bare identifier "Farm", not a localized text; the technology card for the same
// building, tested further down, shows the text of TXT_FARM instead. The description is only
// required to be present, as its wording comes from the settings.
TEST(BuildingInfoPopup, TheTitleIsTheKindsIdentifierAndTheDescriptionItsSettings) {
  PopupBench m;
  auto farm = m.b.AddBuilding(*m.capital, BuildingTypeEnum::Farm, {4, 3});
  m.Start();
  m.Show(ViewType::Popup_BuildingInfoPopup, farm);
  auto* popup = m.Top<BuildingInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleValue->Text(), "Farm");
  EXPECT_FALSE(popup->description->Text().empty());
  EXPECT_EQ(popup->icon->GetSprite(), m.icons->GetBuildingIcon(BuildingTypeEnum::Farm));
  m.ExpectMatchesStored("building_info");
  m.Press(popup->bottomButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_BuildingInfoPopup));
}

// ---- tile ----

TEST(TileInfoPopup, TheDescriptionNamesTheResourceAndWhatTheOwnerCanGatherAndTheRowsTheActions) {
  struct Case {
    const char* name;
    CG::Tile tile;
    ResourceTypeEnum resource;
    EnviromentResourceTypeEnum environment;
    std::string description;  // the cell text; "TXT_YOU_CAN" follows when the tile offers a gathering
    bool gathering;
  };
  // The expected descriptions are built before any bench exists, so they cannot use the bench's
  // Text. The texts are read here directly, by the hash of the key.
  const EnglishTexts english;
  const auto text = [&](const char* key) { return english.Get(static_cast<std::uint32_t>(StringHelper::Hash(key))); };
  const Case cases[] = {
      // A resource wins over the forest under it.
      {"fruit in a forest, own land", {4, 3}, ResourceTypeEnum::Fruits, EnviromentResourceTypeEnum::Forest,
       text("TXT_HERE_PLACED") + " fruit.", true},
      {"forest outside", {8, 8}, ResourceTypeEnum::None, EnviromentResourceTypeEnum::Forest,
       text("TXT_HERE_PLACED") + " forest.", false},
      {"bare grass", {8, 1}, ResourceTypeEnum::None, EnviromentResourceTypeEnum::None, text("TXT_GRASSLAND_DESCRIPTION"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    m.b.Resource(c.tile, c.resource).EnvResource(c.tile, c.environment);
    // The player knows Foraging in every row, so whether a gathering is offered depends on the
    // tile: the fruit at (4, 3) on own land gives one, the forest at (8, 8) and the grass at (8,
    // 1) do not.
    m.me->Technologies.Add(TechnologyEnum::Foraging);
    m.Start();
    m.Show(ViewType::Popup_TileInfoPopup, ViewModel::Value(c.tile));
    auto* popup = m.Top<TileInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_GRASSLAND"));
    const std::string text = popup->description->Text();
    // Only the beginning is compared, because the sentence on gathering may follow. A shown text
    // shorter than the expected one simply compares unequal, and the message prints it in full.
    EXPECT_EQ(text.substr(0, c.description.size()), c.description) << text;
    const auto you = text.find(m.Text("TXT_YOU_CAN"));
    EXPECT_EQ(you != std::string::npos, c.gathering) << text;
    // The part listing what can be gathered must end in a full stop and one space, so the trailing
    // space belongs to the expected text.
    if (c.gathering) EXPECT_EQ(text.substr(text.size() - 2), ". ");
    // The expected actions come from the rules, asked with the same state, player and tile that
    // the popup works on. The popup's list and the rows built in its scroll view must both have
    // that size, so an action without a row is noticed.
    const auto potential =
        Torvane::CoreGameLogic::CoreRules::TileActionFactory::GetPotentialActionsOnTile(*m.play.GameState, m.play.PlayerId, c.tile);
    ASSERT_EQ(popup->TileActions().Count(), static_cast<int>(potential.size()));
    EXPECT_EQ(popup->tileInfoPotentialActionsScrollView->Views().size(), potential.size());
    if (c.gathering) m.ExpectMatchesStored("tile_info");
    m.Press(popup->actionButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TileInfoPopup));
  }
}

// One row view is bound in turn to a building, a gathering and a road, without a popup around it.
// Reusing the view also checks that each Bind sets its icons afresh: the unit icon must be off for
// the gathering, whatever the farm left there.
TEST(TileInfoPotentialActionsRow, EachKindShowsItsNameAndYieldMarksAndAnUnknownKindThePlaceholder) {
  PopupBench m;
  m.Start();
  const auto& farm = *m.b.Settings().Core->BuildingAttributes->At(BuildingTypeEnum::Farm);
  const auto& fruit = *m.b.Settings().Core->ResourceGatheringSettings->At(ResourceGatheringTypeEnum::HarvestFruit);
  auto build = std::make_shared<Torvane::CoreGameLogic::CoreRules::TileBuildAction>();
  build->BuildingType = BuildingTypeEnum::Farm;
  auto harvest = std::make_shared<Torvane::CoreGameLogic::CoreRules::TileResourceGatheringAction>();
  harvest->ResourceGatheringType = ResourceGatheringTypeEnum::HarvestFruit;
  auto road = std::make_shared<Torvane::CoreGameLogic::CoreRules::TileRoadAction>();
  // The row is taken from the pool directly, so this test has to do what a list would do
  // otherwise: Unbind before each new Bind and hand the view back at the end.
  auto& view = m.pool.ObtainView(m.store.Load("Templates/UI/Popup/TileInfoPotentialActionsItem"), nullptr, nullptr, false, true);
  auto& row = dynamic_cast<TileInfoPotentialActionsItemView&>(view);
  row.Bind(build);
  EXPECT_EQ(row.actionName->Text(), m.Text("TXT_FARM"));
  // One food icon stands for four settings: food at creation, food each turn, and the two bonuses
  // from the cells around. Any one of them above zero must light it.
  EXPECT_EQ(row.foodIcon->Object().ActiveSelf(), farm.FoodForCreate > 0 || farm.FoodForTurn > 0 ||
                                                     farm.BonusAroundCellFoodPerCreate > 0 || farm.BonusAroundCellFoodPerTurn > 0);
  EXPECT_EQ(row.unitIcon->Object().ActiveSelf(), farm.Population > 0);
  row.Unbind();
  row.Bind(harvest);
  EXPECT_EQ(row.actionName->Text(), m.Text("TXT_HARVESTFRUIT"));
  EXPECT_EQ(row.coinIcon->Object().ActiveSelf(), fruit.GiveCoin > 0);
  EXPECT_EQ(row.foodIcon->Object().ActiveSelf(), fruit.GiveFood > 0);
  EXPECT_FALSE(row.unitIcon->Object().ActiveSelf());
  row.Unbind();
  row.Bind(road);
  // A road has no name or icon of its own in this row, so the name is hidden rather than left
  // showing the previous action's text, and the temporary icon takes its place.
  EXPECT_FALSE(row.actionName->Object().ActiveSelf());
  EXPECT_EQ(row.actionIcon->GetSprite(), m.icons->TemporaryIcon);
  row.Unbind();
  m.pool.ReleaseView(view);
}

// ---- technologies ----

// The settings entry of the state's list (the popups look the technology up there).
SettingsPtr Technology(PopupBench& m, TechnologyEnum id) { return m.b.Settings().Core->TechnologySettingsList->At(id); }

// Two questions decide the card: whether the technology is unlocked and whether it can be paid. A
// locked one only informs, and an unlocked one enters research mode even when it is too dear, so
// that pressing the button can explain the refusal.
TEST(TechnologyInfoPopup, TheRulesAnswerAndTheUnlockTestChooseTheModeAndEachButtonActsOrRefuses) {
  struct Case {
    const char* name;
    std::vector<TechnologyEnum> parents, extra;
    bool enoughCoins;
    TechnologyInfoPopupView::BlockReason reason;
    bool research;  // research mode
    std::vector<IntentEnum> sent;
    bool toast;
  };
  using R = TechnologyInfoPopupView::BlockReason;
  const Case cases[] = {
      {"a root bought", {TechnologyEnum::None}, {TechnologyEnum::None}, true, R::None, true, {IntentEnum::ResearchTechnology}, false},
      {"a root too dear", {TechnologyEnum::None}, {TechnologyEnum::None}, false, R::NotEnoughCoin, true, {}, true},
      // Too dear and locked: the lock wins, and the card only informs.
      {"locked", {TechnologyEnum::Mines}, {TechnologyEnum::Mines, TechnologyEnum::Forts}, false, R::NotParentTechnology, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    // This is the settings object the match itself uses, not a copy. Changing its parents and
    // conditions therefore changes what the rules and the popup see, and it must happen before the
    // price is asked and the popup opened.
    auto farms = Technology(m, TechnologyEnum::Farms);
    farms->Parents = c.parents;
    farms->AdditionalUnlockConditions = c.extra;
    // Farms goes into the technologies of the player's start data, not among those already
    // researched. The check after the press can then tell by me->Technologies whether the purchase
    // went through.
    m.me->PlayerStartData->Technologies.push_back(TechnologyEnum::Farms);
    const int price = Torvane::CoreGameLogic::CoreRules::Technology::PriceTechnologyRules::GetCostTechnology(
        TechnologyEnum::Farms, m.b.State(), *m.me);
    // The coins lie right at the boundary. At a price of 5 the player would hold 5, which buys and
    // leaves 0, or 4, which must be refused.
    m.me->Coins.SetValue(c.enoughCoins ? price : price - 1);
    m.Start();
    m.Show(ViewType::Popup_TechnologyInfoPopup, farms);
    auto* popup = m.Top<TechnologyInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetBlockReason(), c.reason);
    EXPECT_EQ(popup->IsResearchMode(), c.research);
    // The two modes use separate buttons and exactly one of them is visible: the action button
    // with the price in research mode, the middle back button otherwise.
    EXPECT_EQ(popup->actionButton->Object().ActiveSelf(), c.research);
    EXPECT_EQ(popup->middleBackButton->Object().ActiveSelf(), !c.research);
    EXPECT_EQ(popup->priceValueText->Object().ActiveSelf(), c.research);
    if (c.research) {
      // The price is coloured only when it cannot be paid.
      EXPECT_EQ(popup->priceValueText->Text().rfind("<color=", 0) == 0, !c.enoughCoins) << popup->priceValueText->Text();
      EXPECT_NE(popup->priceValueText->Text().find(std::to_string(price)), std::string::npos);
    }
    EXPECT_EQ(popup->techName->Text(), m.Text(farms->Name.value_or("")));
    if (c.reason == R::None && c.parents.front() == TechnologyEnum::None) m.ExpectMatchesStored("technology_info");
    // The row that is too dear presses the action button too. It must send nothing, show the toast
    // about missing coins with the negative sound, and close.
    m.Press(c.research ? popup->actionButton : popup->middleBackButton);
    EXPECT_EQ(m.SentKinds(), c.sent);
    const bool researched = !c.sent.empty();
    // The technology and the coins change on the client right after the press; no answer from the
    // engine is simulated here. In the other two rows the technology must stay out of the list.
    EXPECT_EQ(std::find(m.me->Technologies.begin(), m.me->Technologies.end(), TechnologyEnum::Farms) != m.me->Technologies.end(),
              researched);
    if (researched) EXPECT_EQ(m.me->Coins.GetValue(), 0);
    // The whole list of toasts is compared, so a purchase or a locked card that shows one fails as
    // well.
    EXPECT_EQ(m.services.Toasts.Shown, c.toast ? std::vector<std::string>{m.Text("TXT_TOAST_NOCONIS")} : std::vector<std::string>{});
    using Sound = Torvane::Core::Audio::SoundType;
    if (researched) EXPECT_EQ(m.services.Sounds.Played.back(), Sound::ResearchFinish);
    if (c.toast) EXPECT_EQ(m.services.Sounds.Played.back(), Sound::NegativeNotif02);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TechnologyInfoPopup));
  }
}

TEST(TechnologyInfoPopup, OutsideAMatchItOnlyInformsAndTheBackButtonOfResearchModeCloses) {
  {
    PopupBench m;
    auto farms = Technology(m, TechnologyEnum::Farms);
    // The popup opens without Start having been called, so there is no match to take a player,
    // coins or a price from. It has to fall back to informing, with the price hidden.
    m.Show(ViewType::Popup_TechnologyInfoPopup, farms);  // no match started
    auto* popup = m.Top<TechnologyInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsResearchMode());
    EXPECT_FALSE(popup->priceValueText->Object().ActiveSelf());
    m.Press(popup->middleBackButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TechnologyInfoPopup));
  }
  PopupBench live;
  auto root = Technology(live, TechnologyEnum::Farms);
  root->Parents = {TechnologyEnum::None};
  live.me->PlayerStartData->Technologies.push_back(TechnologyEnum::Farms);
  // 999 coins are meant to be more than enough, so the purchase is open and only the choice of the
  // back button keeps it from happening. The unchanged 999 at the end shows that nothing was paid.
  live.me->Coins.SetValue(999);
  live.Start();
  live.Show(ViewType::Popup_TechnologyInfoPopup, root);
  auto* popup = live.Top<TechnologyInfoPopupView>();
  // The two conditions share one assertion because the second reads through the pointer; && stops
  // before that when no popup is on top.
  ASSERT_TRUE(popup != nullptr && popup->IsResearchMode());
  live.Press(popup->backButton);
  EXPECT_FALSE(live.IsShown(ViewType::Popup_TechnologyInfoPopup));
  EXPECT_TRUE(live.SentKinds().empty());
  EXPECT_EQ(live.me->Coins.GetValue(), 999);
}

// A parent None makes a root, and one researched parent is enough. Failing both, every further
// condition must be researched: with Mines known, {Mines} opens, {Mines, Roads} does not, and an
// empty list opens because nothing is missing. A None in that list counts as a condition not met.
TEST(TechnologyInfoPopup, TheUnlockTestOpensByAParentOrByAllFurtherConditions) {
  struct Case {
    const char* name;
    std::vector<TechnologyEnum> parents, extra;
    bool open;
  };
  // The player has researched Mines only.
  const Case cases[] = {
      {"a root", {TechnologyEnum::None}, {TechnologyEnum::None}, true},
      {"a researched parent", {TechnologyEnum::Forts, TechnologyEnum::Mines}, {TechnologyEnum::None}, true},
      {"no further conditions", {TechnologyEnum::Forts}, {}, true},
      {"all further conditions", {TechnologyEnum::Forts}, {TechnologyEnum::Mines}, true},
      {"one further condition missing", {TechnologyEnum::Forts}, {TechnologyEnum::Mines, TechnologyEnum::Roads}, false},
      {"a None among them", {TechnologyEnum::Forts}, {TechnologyEnum::Mines, TechnologyEnum::None}, false},
  };
  PopupBench m;
  m.me->Technologies.Add(TechnologyEnum::Mines);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are built apart from the state's own list, so each row is judged by the parents
    // and conditions passed in, and one bench can serve all rows.
    Torvane::CommonsEntity::GameSettings::Core::TechnologySettings settings;
    settings.Id = TechnologyEnum::Farms;
    settings.Parents = c.parents;
    settings.AdditionalUnlockConditions = c.extra;
    EXPECT_EQ(TechnologyInfoPopupView::IsOpen(m.b.State(), *m.me, settings), c.open);
  }
}

TEST(TechnologyInfoPopup, TheUnlockListHoldsTheDecksUnitsThenTheCommonElementsAndAnEntryOpensItsCard) {
  PopupBench m;
  auto archery = Technology(m, TechnologyEnum::Archer);
  // The archer is put into the deck cell with the zero value. The unlock list takes its units from
  // the deck, so without this the first entry would not have to be the archer.
  m.me->PlayerStartData->DeckUnits.Set(Torvane::CommonsEntity::MetaGame::Enums::DeckCellType{}, UnitTypeEnum::Archer);
  m.Start();
  m.Show(ViewType::Popup_TechnologyInfoPopup, archery);
  auto* popup = m.Top<TechnologyInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  ASSERT_GT(popup->Unlocks().Count(), 0);
  // The entry is copied out of the list, and the size is asserted before, as index 0 needs at
  // least one element.
  const TechDependentEntity first = *popup->Unlocks()[0];
  ASSERT_TRUE(first.IsElementAreUnit());
  EXPECT_EQ(first.GetUnitType(), UnitTypeEnum::Archer);
  // The views are pairs of an item and its row, in the order of the unlock list, so front().second
  // is the row of the archer entry checked above.
  const auto& views = popup->buttonTechInfoScrollView->Views();
  ASSERT_EQ(views.size(), static_cast<std::size_t>(popup->Unlocks().Count()));
  EXPECT_EQ(views.front().second->elementName->Text(), m.Text("TXT_ARCHER"));
  m.Press(views.front().second->elementButton);
  auto* unit = m.Top<TechUnitInfoPopupView>();
  ASSERT_NE(unit, nullptr);
  // The unit's card was opened over the technology card, and its button must take away only
  // itself.
  m.Press(unit->actionButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_TechUnitInfoPopup));
  EXPECT_TRUE(m.IsShown(ViewType::Popup_TechnologyInfoPopup));  // the card it came from stays
}

TEST(TechUnitInfoPopup, TheUnitIsShownAtThePlayersCurrentLevelOfIt) {
  PopupBench m;
  // The level is set for the local player this time, since this card shows a kind of unit and not
  // a unit on the map. Stored level 2 is shown as 3.
  m.b.UnitLevel(*m.me, UnitTypeEnum::Archer, 2);
  m.Start();
  m.Show(ViewType::Popup_TechUnitInfoPopup, ViewModel(std::make_shared<TechDependentEntity>(UnitTypeEnum::Archer)));
  auto* popup = m.Top<TechUnitInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  const auto levelled = m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Archer, 2);
  const auto first = m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Archer, 0);
  ASSERT_NE(levelled->Health, first->Health);  // the levels differ, or the case shows nothing
  EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_ARCHER"));
  // No unit stands behind this card, so there are no wounds to show: the full health of that level
  // appears on both sides of the slash.
  EXPECT_EQ(popup->unitInfoView->healthValue->Text(), std::to_string(levelled->Health) + "/" + std::to_string(levelled->Health));
  EXPECT_EQ(popup->unitInfoView->levelValue->Text(), "3");
  m.ExpectMatchesStored("tech_unit_info");
}

// The yields are set by hand so that the texts have known numbers. Whales fill in food and then
// coins, 2 and 3; animals with no food fill in the 4 coins alone; fruit gives an empty text
// although both of its yields are set.
TEST(TechBaseInfoPopup, TheGatheringDescriptionFollowsItsYieldsAndABuildingItsSettings) {
  PopupBench m;
  auto& gathering = *m.b.Settings().Core->ResourceGatheringSettings;
  gathering.At(ResourceGatheringTypeEnum::HarvestWhales)->GiveFood = 2;
  gathering.At(ResourceGatheringTypeEnum::HarvestWhales)->GiveCoin = 3;
  gathering.At(ResourceGatheringTypeEnum::HarvestFruit)->GiveFood = 1;
  gathering.At(ResourceGatheringTypeEnum::HarvestFruit)->GiveCoin = 1;
  gathering.At(ResourceGatheringTypeEnum::HarvestAnimals)->GiveFood = 0;
  gathering.At(ResourceGatheringTypeEnum::HarvestAnimals)->GiveCoin = 4;
  m.Start();
  // GatheringDescription is static and receives only the kind, so it can be checked before any
  // popup is open; it finds the yields changed above through the match's settings.
  EXPECT_EQ(TechBaseInfoPopupView::GatheringDescription(ResourceGatheringTypeEnum::HarvestWhales),
            StringHelper::Format(m.Text("TXT_HARVESTWHALES_DESCRIPTION"), 2, 3));
  EXPECT_EQ(TechBaseInfoPopupView::GatheringDescription(ResourceGatheringTypeEnum::HarvestFruit), "");
  EXPECT_EQ(TechBaseInfoPopupView::GatheringDescription(ResourceGatheringTypeEnum::HarvestAnimals),
            StringHelper::Format(m.Text("TXT_HARVESTANIMALS_DESCRIPTION"), 4));

  m.Show(ViewType::Popup_TechBaseInfoPopup, ViewModel(std::make_shared<TechDependentEntity>(BuildingTypeEnum::Farm)));
  auto* popup = m.Top<TechBaseInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_FARM"));
  EXPECT_FALSE(popup->description->Text().empty());
  m.ExpectMatchesStored("tech_base_info");
  m.Press(popup->actionButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_TechBaseInfoPopup));
}

// ---- pillage ----

// A land's city at (7, 7) of the level, pillaged by the local player and waiting for its reward;
// the player's champion deck and tokens.
struct Pillage {
  // Call this after the bench is built and before Start. The city's id goes into
  // RewardPerDestroyCity, which marks a reward as due; once a choice is made the id is expected in
  // ReceivedRewardPerDestroyCity. Several tests below compare these two.
  explicit Pillage(PopupBench& m, int level, int tokens, std::vector<UnitTypeEnum> champions) {
    auto land = m.b.AddPlayer(CG::PlayerId::LandBotPlayer(), CG::TypePlayerEnum::Bot);
    city = m.b.AddCity(*land, {7, 7});
    city->Level.Set(level);
    m.me->DestroyedCityInfo->RewardPerDestroyCity.Add(city->Id());
    m.me->PlayerStartData->ChampionsDeck->Deck = std::move(champions);
    m.me->SummonToken.Set(tokens);
  }
  // The city is kept so that the tests can pass its id to the popup, whose model is the id and not
  // the city.
  std::shared_ptr<CG::City> city;
};

// The cost is read at the player's own unit levels, as it may differ from one level to the next.
// The champion test derives its tokens from it instead of assuming prices.
int SummonCost(PopupBench& m, UnitTypeEnum type) {
  return m.b.Settings().Units->GetUnitAttribute(type, *m.me->PlayerStartData->UnitsLevels)->SummonCost;
}

// All three rewards send the same kind of intent, so the rows are told apart by the button alone,
// and the tokens also by their animation. Closing must leave the city's reward unclaimed.
TEST(PillageBonusPopup, EachChoiceSendsItsRewardOnceAndCloseTakesNone) {
  struct Case {
    const char* name;
    int button;  // battle bonus, tokens, unit, close
    std::vector<IntentEnum> sent;
  };
  const Case cases[] = {
      {"battle bonus", 0, {IntentEnum::SelectRewardPerDestroyCity}},
      {"tokens", 1, {IntentEnum::SelectRewardPerDestroyCity}},
      {"a unit", 2, {IntentEnum::SelectRewardPerDestroyCity}},
      {"close", 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    Pillage p(m, 1, 0, {UnitTypeEnum::Mercenary});
    m.Start();
    std::vector<std::any> animations;
    // Only the events of the summon reward are collected. The tokens choice must raise exactly one
    // and the other buttons none, which is what separates it from the other choices here.
    m.play.AnimationController->AnimationEvent.AddListener(
        [&](const Torvane::MatchClient::AnimationsEventType& t, const std::any& v) {
          if (t == Torvane::MatchClient::AnimationsEventType::SummonReward) animations.push_back(v);
        });
    m.Show(ViewType::Popup_PillageBonusPopup, ViewModel::Value(p.city->Id()));
    auto* popup = m.Top<PillageBonusPopupView>();
    ASSERT_NE(popup, nullptr);
    const auto row = m.b.Settings().Lands->LandRaidsPillageBonuses->ForCityLevel(1);
    EXPECT_EQ(popup->TokensReward(), row->Tokens);
    EXPECT_EQ(popup->summonTokensText->Text(), StringHelper::Format(m.Text("TXT_ADDITION_TO_TOKENS_LOOT_REWARD_MSG"), row->Tokens));
    EXPECT_FALSE(popup->championButton->IsInteractable());  // no tokens: no champion
    if (c.button == 0) m.ExpectMatchesStored("pillage");
    // The order of this array is what the button numbers in the rows refer to, so both have to
    // change together.
    Torvane::Platform::UI::Button* buttons[] = {popup->battleBonusButton, popup->summonTokenButton, popup->unitsButton,
                                                popup->closeButton};
    m.Press(buttons[c.button]);
    EXPECT_EQ(m.SentKinds(), c.sent);
    EXPECT_EQ(animations.size(), c.button == 1 ? 1u : 0u);
    // The claim is recorded on the client as soon as the choice is sent. That record is what stops
    // a second reward for the same city, as the next test shows from the other side.
    EXPECT_EQ(m.me->DestroyedCityInfo->ReceivedRewardPerDestroyCity.Contains(p.city->Id()), !c.sent.empty());
    EXPECT_FALSE(m.IsShown(ViewType::Popup_PillageBonusPopup));
  }
}

TEST(PillageBonusPopup, ACityAboveTheTableUsesItsLastRowAndATakenRewardIsNotSentAgain) {
  PopupBench m;
  const auto& rows = m.b.Settings().Lands->LandRaidsPillageBonuses->CityLevels;
  ASSERT_FALSE(rows.empty());
  // The level lies three above the number of rows: with 5 rows it would be 8. The lookup must then
  // settle on the last row instead of failing or giving no tokens.
  Pillage p(m, static_cast<int>(rows.size()) + 3, 0, {UnitTypeEnum::Mercenary});
  // The reward is marked as received before the popup opens. Pressing a choice must then close the
  // popup without sending an intent.
  m.me->DestroyedCityInfo->ReceivedRewardPerDestroyCity.Add(p.city->Id());
  m.Start();
  m.Show(ViewType::Popup_PillageBonusPopup, ViewModel::Value(p.city->Id()));
  auto* popup = m.Top<PillageBonusPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TokensReward(), rows.back()->Tokens);
  m.Press(popup->summonTokenButton);
  EXPECT_TRUE(m.SentKinds().empty());
  EXPECT_FALSE(m.IsShown(ViewType::Popup_PillageBonusPopup));
}

TEST(SelectChampionToSummonPopup, OneAffordableChampionOpensTheListTheOthersLockedAndAChoiceSummonsIt) {
  PopupBench m;
  const std::vector<UnitTypeEnum> deck = {UnitTypeEnum::Mercenary, UnitTypeEnum::Cesar};
  // If the two champions cost 3 and 5, the player gets 3 tokens: the first is affordable with
  // nothing left over, the second is not. Equal prices would make both affordable, hence the
  // assertion that follows.
  const int cheap = std::min(SummonCost(m, deck[0]), SummonCost(m, deck[1]));
  ASSERT_NE(SummonCost(m, deck[0]), SummonCost(m, deck[1])) << "the fixture needs champions of two prices";
  Pillage p(m, 1, cheap, deck);  // tokens exactly the cheaper price
  m.Start();
  m.Show(ViewType::Popup_PillageBonusPopup, ViewModel::Value(p.city->Id()));
  auto* popup = m.Top<PillageBonusPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AvailableChampions(), deck);  // every possible champion, affordable or not
  // One affordable champion is enough to enable the button, although the other cannot be paid.
  // With no tokens at all it is disabled, as the test of the choices shows.
  ASSERT_TRUE(popup->championButton->IsInteractable());
  m.Press(popup->championButton);
  // The list replaces the pillage popup rather than lying over it.
  EXPECT_FALSE(m.IsShown(ViewType::Popup_PillageBonusPopup));
  auto* list = m.Top<SelectChampionToSummonPopupView>();
  ASSERT_NE(list, nullptr);
  const auto& rows = list->selectChampionToSummonScrollView->Views();
  ASSERT_EQ(rows.size(), 2u);
  SelectChampionToSummonItemView* open = nullptr;
  SelectChampionToSummonItemView* locked = nullptr;
  // The conditional picks which of the two pointers receives the row. With exactly two rows, both
  // pointers are set only if one row is affordable and the other is not, so the assertion below
  // checks that split as well.
  for (const auto& [item, row] : rows) (row->IsAffordable() ? open : locked) = row;
  ASSERT_TRUE(open != nullptr && locked != nullptr);
  EXPECT_TRUE(locked->itemLock->ActiveSelf());
  EXPECT_FALSE(locked->itemButton->IsInteractable());
  EXPECT_FALSE(open->itemLock->ActiveSelf());
  m.ExpectMatchesStored("select_champion");
  // The locked row is pressed first: it must send nothing and leave the list open, because the
  // affordable row is pressed on the same list next.
  m.Press(locked->itemButton);
  EXPECT_TRUE(m.SentKinds().empty());
  m.Press(open->itemButton);
  EXPECT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::SelectRewardPerDestroyCity});
  EXPECT_FALSE(m.IsShown(ViewType::Popup_SelectChampionToSummonPopup));
}

// ---- empty deck ----

TEST(EmptyDeckWarningPopup, BattleRunsTheCallbackTheDeckButtonGoesToTheDeckAndEachCloses) {
  struct Case {
    const char* name;
    int button;  // battle, deck, close
    int battles, decks;
  };
  for (const Case c : {Case{"battle", 0, 1, 0}, Case{"deck", 1, 0, 1}, Case{"close", 2, 0, 0}}) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    // The counters belong to one round, so each row proves that its button ran its own callback
    // once and left the other alone. No match is started, as this popup needs none.
    int battles = 0, decks = 0;
    // The way to the deck is a static hook, while the battle callback comes with the model. The
    // hook captures this round's counter by reference, so it is cleared at the end of the round;
    // left in place it would point to a variable that is gone.
    EmptyDeckWarningPopupView::OpenDeck = [&] { ++decks; };
    m.Show(ViewType::Popup_EmptyDeckWarningPopup, std::make_shared<std::function<void()>>([&] { ++battles; }));
    auto* popup = m.Top<EmptyDeckWarningPopupView>();
    ASSERT_NE(popup, nullptr);
    if (c.button == 0) m.ExpectMatchesStored("empty_deck");
    Torvane::Platform::UI::Button* buttons[] = {popup->toBattleButton, popup->toDeckButton, popup->closeButton};
    m.Press(buttons[c.button]);
    EXPECT_EQ(battles, c.battles);
    EXPECT_EQ(decks, c.decks);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_EmptyDeckWarningPopup));
    EmptyDeckWarningPopupView::OpenDeck = nullptr;
  }
}

// ---- advertising identifier ----

TEST(IdfaPopup, EitherButtonClosesItThenRunsTheCallbackAndWithoutOneOnlyCloses) {
  // Both buttons must behave alike, so the two rounds differ only in which one is pressed.
  for (const bool cross : {true, false}) {
    SCOPED_TRACE(cross);
    PopupBench m;
    // The callback notes whether the popup is still shown when it runs. A single false proves two
    // things at once: it ran exactly once, and the popup was already hidden.
    std::vector<bool> shownWhenRun;
    m.Show(ViewType::Popup_IdfaPopupView,
           std::make_shared<std::function<void()>>([&] { shownWhenRun.push_back(m.IsShown(ViewType::Popup_IdfaPopupView)); }));
    auto* popup = m.Top<IdfaPopupView>();
    ASSERT_NE(popup, nullptr);
    if (cross) m.ExpectMatchesStored("idfa");
    m.Press(cross ? popup->closeButton : popup->actionButton);
    EXPECT_EQ(shownWhenRun, std::vector<bool>{false});  // once, after the hide
    EXPECT_FALSE(m.IsShown(ViewType::Popup_IdfaPopupView));

    // The model is there but holds an empty function, and calling one throws
    // std::bad_function_call. The popup has to test it first and then just close. The count
    // staying at 1 shows that the callback of the first opening was not kept and run again.
    m.Show(ViewType::Popup_IdfaPopupView, std::make_shared<std::function<void()>>());
    m.Press(m.Top<IdfaPopupView>()->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_IdfaPopupView));
    EXPECT_EQ(shownWhenRun.size(), 1u);
  }
}

}  // namespace
}  // namespace MatchPopupsTests
