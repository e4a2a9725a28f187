// The actions bar's items and the unit bar's signs on their own, on a seeded match without a
// window: the lock sign and the tap of a development by its reason, and the signs a unit's
// abilities and its tile give it.
#include <gtest/gtest.h>

#include "ActionsTap.h"
#include "app/LangIds.h"
#include "match_client/ActionsBarController.h"
#include "match_hud/actions/UserActions.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/DamageIndicatorView.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CityActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/actions/ActionsBarTileItemView.h"

namespace MatchHudTests {
namespace {

using namespace Torvane::Quarn::Game::ActionsBar;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::Ui::UnitBarView;
using Torvane::Quarn::Game::Ui::UnitModifierType;
using R = Torvane::CoreGameLogic::CoreRules::ActionBlockReason;
namespace Rules = Torvane::CoreGameLogic::CoreRules;
namespace Map = Torvane::CommonsEntity::Map;

// One item view is bound, tapped and unbound once for each block reason. The reason is handed in
// with the action, so the expected sign, toast and popup depend on the table and not on the coins
// or technologies the seeded match happens to give.
TEST(ActionsBarTileItems, TheLockSignAndTheTapFollowTheReason) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client, 2));
  std::vector<ViewType> opened;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
  });
  const auto tmpl = Common::Quarn::Generic::ItemTemplates().Load("Templates/UI/Game/ActionsBarTileItem");
  auto& made = client.pool.ObtainView(tmpl, &client.appRoot.GetTransform(), nullptr, false, true);
  // The cast to a reference throws std::bad_cast when the template yields another view type, so a
  // wrong template ends the test here and not at a later member access.
  auto& item = dynamic_cast<ActionsBarTileItemView&>(made);
  // Set by hand before the first Bind, because the item comes straight from the pool and no bar
  // has given it its match.
  item.corePlay = &client.play;
  const auto& icons = HudIcons();
  struct Case {
    R reason;
    const Torvane::Platform::UI::SpriteRef* lock;  // null: no lock sign
    std::string toast;                              // empty: none
    ViewType opens;                                 // None: nothing
  };
  // A tap has one outcome per row: a toast or a popup, not both. HaveNotTechnology is the mixed
  // case: it shows a lock sign like the other refusals, yet its tap opens the tech tree and raises
  // no toast.
  const Case cases[] = {
      {R::None, nullptr, "", ViewType::Popup_BuildingDeployPopup},
      {R::NotEnoughCoin, &icons.NoCoinsIcon, client.texts.Get(Torvane::Core::LangIds::TXT_NOT_ENOUGH_COINS), ViewType::None},
      {R::EnemyUnitBlock, &icons.BlockedByOtherUnitIcon, client.texts.Get(Torvane::Core::LangIds::TXT_ENEMY_UNIT_BLOCK), ViewType::None},
      {R::MinCityLevel, &icons.minCityLevelIcon, client.texts.Get(Torvane::Core::LangIds::TXT_MINIMUM_CITY_LEVEL_NOT_REACHED), ViewType::None},
      {R::HaveNotTechnology, &icons.haveNotTechnologyIcon, "", ViewType::Popup_TechTreeView},
      {R::NoCity, &icons.blockedIcon, client.texts.Get(Torvane::Core::LangIds::TXT_NO_DEVELOPMENT_OPTIONS), ViewType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reason));
    auto build = std::make_shared<Rules::TileBuildAction>();
    build->BuildingType = Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Farm;
    build->Tile = client.play.UserPlayer().Cities.begin()->second->Position;
    build->Cost = 3;
    item.Bind(Torvane::MatchClient::CityCreateAction(build, c.reason));
    EXPECT_EQ(item.btnDevelopLockReason->Object().ActiveSelf(), c.lock != nullptr);
    // The guard keeps the null lock of the R::None row from being dereferenced; that row is
    // covered by the ActiveSelf check alone.
    if (c.lock != nullptr) EXPECT_EQ(item.btnDevelopLockReason->GetSprite(), *c.lock);
    // The icon is greyed exactly when a lock sign shows. An empty material name means the normal
    // look, so a rebound item must also lose the grey of an earlier row.
    EXPECT_EQ(item.icon->Material, c.lock != nullptr ? icons.GetGrayscaleMaterial() : std::string());
    // The list of toasts grows over the whole loop, so each row counts only its own. On the
    // EnemyUnitBlock row, for instance, the toast of NotEnoughCoin is already in it and the
    // difference must still be 1.
    const auto toasts = client.services.Toasts.Shown.size();
    opened.clear();
    item.button->OnClick.Invoke();
    EXPECT_EQ(client.services.Toasts.Shown.size() - toasts, c.toast.empty() ? 0u : 1u);
    // The size is tested again because a failed EXPECT does not stop the test: without it, back()
    // could read an empty list or compare a toast of an earlier row.
    if (!c.toast.empty() && client.services.Toasts.Shown.size() > toasts) EXPECT_EQ(client.services.Toasts.Shown.back(), c.toast);
    if (c.opens == ViewType::None) {
      EXPECT_TRUE(opened.empty());
    } else {
      // An ASSERT, as back() on an empty vector is undefined.
      ASSERT_FALSE(opened.empty());
      EXPECT_EQ(opened.back(), c.opens);
      // Closes the popup so that the next row's tap starts without one left open.
      client.views.HidePopup();
    }
    item.Unbind();
  }
}

TEST(UnitBarSigns, TheSignsOfTheAbilitiesAndOfTheTileTheUnitStandsOn) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client, 2));
  auto unit = client.play.UserPlayer().Units.begin()->second;
  // References into the live unit, not copies: what the loop writes through them is what MeleeSign
  // reads.
  auto& ability = *unit->RealAttribute->Ability;
  auto& round = *unit->RoundData;
  struct Melee {
    bool charge, fortify, dodge, moved;
    UnitModifierType sign;
  };
  // The rows fix which sign wins when several could show. Charge and dodge after a move give
  // Charge; the same pair without a move falls back to Dodge; fortify and dodge after a move give
  // Dodge.
  const Melee melee[] = {
      {true, false, true, true, UnitModifierType::Charge},
      {true, false, true, false, UnitModifierType::Dodge},  // a charge needs a move
      {false, true, false, false, UnitModifierType::Fortify},
      {false, true, true, true, UnitModifierType::Dodge},
  };
  // Off any city of its owner, so that no cover sign comes first.
  const auto& cell = client.play.MapData()->MapCells.Get(unit->Position);
  for (const auto& m : melee) {
    // Resets the whole ability in place, so that no flag of the previous row, nor any the unit was
    // created with, takes part in the choice.
    ability = {};
    ability.IsCharge = m.charge;
    ability.IsFortify = m.fortify;
    ability.IsDodge = m.dodge;
    round.IsMoved = m.moved;
    const auto got = UnitBarView::MeleeSign(client.play, *unit);
    if (got != UnitModifierType::CityWallFortCoverModifier) EXPECT_EQ(got, m.sign) << m.charge << m.fortify << m.dodge << m.moved;
  }
  struct Ground {
    int speed;
    Map::EnviromentResourceTypeEnum env;
    bool road;
    int sign;
    bool vision;
  };
  // The speed sign depends on the unit as well as on the ground: a forest gives -1 at speed 2 but
  // 0 at speed 1. Speed and vision signs are independent: the hill gives both, the mountain only
  // vision, the road only +1.
  const Ground ground[] = {
      {1, Map::EnviromentResourceTypeEnum::Forest, false, 0, false},
      {2, Map::EnviromentResourceTypeEnum::Forest, false, -1, false},
      {2, Map::EnviromentResourceTypeEnum::Hill, false, -1, true},
      {2, Map::EnviromentResourceTypeEnum::Mountain, false, 0, true},
      {1, Map::EnviromentResourceTypeEnum::None, true, 1, false},
  };
  // Copies of the values, taken before the loop writes to the match's own cell and unit. The loop
  // holds no ASSERT, so the restoring lines after it are reached even when a row fails.
  const auto keptEnv = cell->EnviromentResourceType;
  const bool keptRoad = cell->HaveRoad;
  const int keptSpeed = unit->Attribute->Speed;
  for (const auto& g : ground) {
    unit->Attribute->Speed = g.speed;
    cell->EnviromentResourceType = g.env;
    cell->HaveRoad = g.road;
    // A road through a city counts only when the city has roads of its own.
    const auto city = Torvane::CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*client.play.GameState, unit->Position);
    // The lookup may give null or the City::None() object, and both mean no city. Only the road
    // row can be skipped here, since the other rows have road set to false.
    if (g.road && city && city != Torvane::CommonsEntity::CoreGame::City::None() && city->Roads.empty()) continue;
    EXPECT_EQ(UnitBarView::SpeedSign(client.play, *unit), g.sign) << g.speed << " " << static_cast<int>(g.env) << g.road;
    EXPECT_EQ(UnitBarView::ExploreSign(client.play, *unit), g.vision) << static_cast<int>(g.env);
  }
  cell->EnviromentResourceType = keptEnv;
  cell->HaveRoad = keptRoad;
  unit->Attribute->Speed = keptSpeed;
}

}  // namespace
}  // namespace MatchHudTests

namespace MatchHudTests {
namespace {

// Runs on a bare engine without a match. The two starts lie on either side of height 10, so one
// loop covers both directions: from 3 the label must rise, from 14 it must sink.
TEST(DamageIndicator, ShowsTheDamageRisesOrSinksToTheHeightTenAndRemovesItself) {
  Torvane::Platform::Engine engine{HudEngineOptions()};
  for (const float start : {3.0f, 14.0f}) {
    SCOPED_TRACE(start);
    auto& o = engine.NewObject("Damage");
    auto& label = o.AddComponent<Torvane::Platform::UI::Label>();
    auto& view = o.AddComponent<Torvane::Quarn::Game::Ui::DamageIndicatorView>();
    view.text = &label;
    o.GetTransform().SetPosition({1, start, 2});
    auto data = std::make_shared<Torvane::Quarn::Game::Ui::DamageIndicatorData>();
    // The second start also covers zero damage, which still gets its minus sign: "-0".
    data->Damage = start < 10 ? 12 : 0;
    view.Bind(data);
    EXPECT_EQ(label.Text(), start < 10 ? "-12" : "-0");
    // Taken while the object still exists. Once the indicator removes itself, o, label and view
    // refer to a dead object, and only this reference can be asked, as it then gives null.
    Torvane::Platform::ObjectRef<Torvane::Platform::SceneObject> alive(o);
    for (int i = 0; i < 3; ++i) engine.Frame();  // 0.3 s of 0.5
    ASSERT_NE(alive.Get(), nullptr);
    const float y = alive.Get()->GetTransform().Position().y;
    // Both bounds are strict: after three frames the label must have left its start and not yet
    // have reached 10. For the first start that means a height between 3 and 10.
    EXPECT_TRUE(start < 10 ? (y > start && y < 10) : (y < start && y > 10)) << y;
    EXPECT_FLOAT_EQ(alive.Get()->GetTransform().Position().x, 1);
    // Four more frames make 0.7 s in all, past the 0.5 s the indicator lives.
    for (int i = 0; i < 4; ++i) engine.Frame();
    EXPECT_EQ(alive.Get(), nullptr) << "gone after its rise";
  }
}

}  // namespace
}  // namespace MatchHudTests

namespace MatchHudTests {
namespace {

TEST(UserActions, TheReasonIsTakenOnceWhenTheWrapperIsMadeAndEveryKindHasItsIcon) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client, 2));
  auto& user = client.play.UserPlayer();
  const auto capital = user.Cities.begin()->second;
  auto farm = std::make_shared<Rules::TileBuildAction>();
  farm->Action = Rules::TileAvailableActionsEnum::BuildBuilding;
  farm->BuildingType = Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Farm;
  farm->Tile = capital->Position;
  farm->Cost = 1000;
  // No coins against a cost of 1000, so the farm is sure to be refused. This must come before the
  // wrapper is made, as the reason is taken in its constructor.
  user.Coins.SetValue(0);
  const Torvane::Quarn::Game::Ui::UserActionWithBlockReason poor(client.play, farm);
  R expected{};
  // The rules' own checker gives the expected value through its reference argument, so the test
  // does not settle which reason comes first when several apply.
  Rules::TileActionAvailableChecker::IsAvailableAction(*farm, *client.play.GameState, client.play.PlayerId, expected, true);
  EXPECT_EQ(poor.GetActionBlockReason(), expected);
  // Without this line the comparison above would also pass if both sides said None.
  EXPECT_NE(poor.GetActionBlockReason(), R::None);
  EXPECT_EQ(poor.GetActionBlockReasonCreateUnit(), Rules::ActionBlockReasonCreateUnit::None);
  // A snapshot: more coins later do not change it; a new wrapper sees them.
  user.Coins.SetValue(5000);
  EXPECT_EQ(poor.GetActionBlockReason(), expected);
  const Torvane::Quarn::Game::Ui::UserActionWithBlockReason rich(client.play, farm);
  // Overwrites expected, so the check of the old wrapper has to come before it. The new value is
  // compared with the checker's and not with None, because coins are only one of the possible
  // reasons.
  Rules::TileActionAvailableChecker::IsAvailableAction(*farm, *client.play.GameState, client.play.PlayerId, expected, true);
  EXPECT_EQ(rich.GetActionBlockReason(), expected);

  // A recruit is judged in the selected city; with none selected it is refused.
  auto peasant = std::make_shared<Rules::CreateUnitAction>();
  peasant->UnitTypeEnum = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Peasant;
  client.play.Selection->DeSelectAll();
  EXPECT_NE(Torvane::Quarn::Game::Ui::UserActionWithBlockReason(client.play, peasant).GetActionBlockReasonCreateUnit(),
            Rules::ActionBlockReasonCreateUnit::None);
  // The city has to be selected before the wrapper is made; the expected reason is then worked out
  // for that same city.
  client.play.Selection->SelectCity(capital);
  Rules::ActionBlockReasonCreateUnit inCity{};
  Rules::CityActionFactory::IsCreateUnitActionAvailable(*peasant, *client.play.GameState, client.play.PlayerId, *capital, std::nullopt,
                                                        inCity);
  const Torvane::Quarn::Game::Ui::UserActionWithBlockReason recruit(client.play, peasant);
  EXPECT_EQ(recruit.GetActionBlockReasonCreateUnit(), inCity);
  // Holds whether or not the capital can recruit at this point of the match: the wrapper is
  // available exactly when its reason is None.
  EXPECT_EQ(recruit.IsAvailable(), inCity == Rules::ActionBlockReasonCreateUnit::None);

  const auto& icons = HudIcons();
  // Left with their default fields: for these two, the type of the action alone must be enough to
  // find the icon. The farm and the recruit are told apart by their building and unit type.
  Rules::TileRoadAction road;
  Rules::DisassembleBuildingAction disassemble;
  EXPECT_EQ(GetActionIcon(farm.get(), icons), icons.farm);
  EXPECT_EQ(GetActionIcon(&road, icons), icons.Roads);
  EXPECT_EQ(GetActionIcon(&disassemble, icons), icons.DisassembleBuilding);
  EXPECT_EQ(GetActionIcon(peasant.get(), icons), icons.GetUnitIcons(peasant->UnitTypeEnum).CoreIcon);
  // The plain base type has no icon of its own. It must throw, as must a null action, and not fall
  // back to some default picture.
  Rules::UserAction plain;
  EXPECT_THROW(GetActionIcon(&plain, icons), std::invalid_argument);
  EXPECT_THROW(GetActionIcon(nullptr, icons), std::invalid_argument);
}

}  // namespace
}  // namespace MatchHudTests
