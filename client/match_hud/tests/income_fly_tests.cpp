// The income bursts on a seeded match without a window: which gains of the playback fly to the
// economy bar, how many icons each makes, where they start, and what the match's income channel
// hears (one arrival per icon, then one end per burst).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionsTap.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/UserInteraction.h"
#include "match_hud/IncomeFly.h"
#include "match_hud/TopBar.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/animation/AnimationHelper.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Building;
using Torvane::CommonsEntity::CoreGame::KilledUnitStatistic;
using Torvane::CommonsEntity::CoreGame::Player;
using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::CoreGame::TypePlayerEnum;
using Torvane::CommonsEntity::CoreGame::Unit;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using Torvane::Quarn::Game::Ui::GameUiViewAnimationController;
using Torvane::Quarn::View::Utils::AnimationHelper;

// A match in its planning phase with the screen up, and what its income channel hears.
struct IncomeMatch {
  HudProcess client;
  int coins = 0, tokens = 0, coinEnds = 0, tokenEnds = 0;

  IncomeMatch() {
    client.Start({.Seed = 9, .Turns = 4});
    EXPECT_TRUE(WaitForPlanning(client, 5));
    // Let the banner's own coins land first: they report on the same channel.
    for (int i = 0; i < 100 && !AnimationHelper::PlayingSequences().empty(); ++i) client.Frame();
    client.Frames(40);
    client.play.AnimationController->AnimationIncomeEvent.AddListener([this](const AnimationIncomeEventType& type, const std::any&) {
      if (type == AnimationIncomeEventType::CoinCompleteAction) ++coins;
      if (type == AnimationIncomeEventType::SummonTokenCompleteAction) ++tokens;
      if (type == AnimationIncomeEventType::CoinsLastAnimationComplete) ++coinEnds;
      if (type == AnimationIncomeEventType::TokensLastAnimationComplete) ++tokenEnds;
    });
  }
  GameUiViewAnimationController& Fly() { return *client.Hud()->animationController; }
  // The icons flying now.
  int Flying() {
    int n = 0;
    for (auto* t : Fly().gameUiEffectsRoot->GetTransform().Children()) n += !t->Object().PendingDestroy();
    return n;
  }
  // Frames until no burst flies (at most 30 s of game time).
  void Land() {
    for (int i = 0; i < 300 && Flying() > 0; ++i) client.Frame();
  }
  // A player of the match other than the user: the city bot, or one that is not.
  std::shared_ptr<Player> OtherPlayer(bool cityBot) {
    for (const auto& [id, p] : client.play.GameState->Players) {
      if (p->Id != client.play.PlayerId && (p->TypePlayer == TypePlayerEnum::CityBot) == cityBot) return p;
    }
    return nullptr;
  }
  std::shared_ptr<Unit> AUnitOf(const Player& p) { return p.Units.Count() == 0 ? nullptr : p.Units.begin()->second; }
};

TEST(IncomeFly, EachGainFliesItsCountOfIconsAndEndsOnce) {
  IncomeMatch m;
  ASSERT_NE(m.client.Hud()->animationController, nullptr);
  auto& play = m.client.play;
  auto& settings = *play.GameState->GameSettings;
  const auto capital = play.UserPlayer().Cities.begin()->second;
  settings.Core->CommandCoreParameters->CoinPerKillCityAi = 2;
  auto* farm = settings.Core->BuildingAttributes->Find(BuildingTypeEnum::Farm);
  ASSERT_NE(farm, nullptr);
  auto building = [&](int coinsForCreate, bool mine) {
    (*farm)->CoinForCreate = coinsForCreate;
    auto b = std::make_shared<Building>();
    b->TypeBuilding = BuildingTypeEnum::Farm;
    b->Position = capital->Position;
    b->PlayerId = mine ? play.PlayerId : Torvane::CommonsEntity::CoreGame::PlayerId(987);
    play.MapEvents.Fire(MapEventType::CreateBuilding, std::any(b));
  };
  auto killed = [&](bool cityBot) {
    auto p = m.OtherPlayer(cityBot);
    ASSERT_NE(p, nullptr);
    auto unit = std::make_shared<Unit>();
    unit->Id = Common::Guid::NewGuid();
    unit->PlayerId = p->Id;
    unit->Position = capital->Position;
    auto kill = std::make_shared<KilledUnitStatistic>();
    kill->IdUnit = unit->Id;
    play.UserPlayer().StatisticsManager->KilledUnits.push_back(kill);
    play.UnitEvents.Fire(UnitsEventType::DestroyUnit, unit);
  };
  struct Case {
    std::string name;
    std::function<void()> gain;
    int coins, tokens;
  };
  const Case cases[] = {
      {"taxes of 4", [&] { play.RailsUserActionsEvent.Fire(RailsUserActions::FetchTaxes, std::any(std::int32_t{4})); }, 4, 0},
      {"taxes of 0", [&] { play.RailsUserActionsEvent.Fire(RailsUserActions::FetchTaxes, std::any(std::int32_t{0})); }, 0, 0},
      {"taxes without a count", [&] { play.RailsUserActionsEvent.Fire(RailsUserActions::FetchTaxes, std::any()); }, 0, 0},
      {"a reward from a tile", [&] {
         play.AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinsIncome, std::any(IncomeFromTile{capital->Position, 2}));
       }, 2, 0},
      {"tokens", [&] {
         play.AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::SummonTokensIncome, std::any(IncomeFromTile{Tile::None, 3}));
       }, 0, 3},
      {"an income of the wrong kind", [&] { play.AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinsIncome, std::any(3)); }, 0, 0},
      {"my building with coins", [&] { building(3, true); }, 3, 0},
      {"my building without coins", [&] { building(0, true); }, 0, 0},
      {"another player's building", [&] { building(3, false); }, 0, 0},
      {"a city bot's unit killed", [&] { killed(true); }, 2, 0},
      {"another player's unit killed", [&] { killed(false); }, 0, 0},
      {"a destroy without its unit", [&] { play.UnitEvents.Fire(UnitsEventType::DestroyUnit, nullptr); }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m.coins = m.tokens = m.coinEnds = m.tokenEnds = 0;
    c.gain();
    EXPECT_EQ(m.Flying(), c.coins + c.tokens);
    m.Land();
    EXPECT_EQ(m.Flying(), 0);
    EXPECT_EQ(m.coins, c.coins);
    EXPECT_EQ(m.tokens, c.tokens);
    EXPECT_EQ(m.coinEnds, c.coins > 0 ? 1 : 0);
    EXPECT_EQ(m.tokenEnds, c.tokens > 0 ? 1 : 0);
  }
}

TEST(IncomeFly, AGapKillByAThiefOfMinePaysItsStolenCoins) {
  IncomeMatch m;
  auto& play = m.client.play;
  auto mine = m.AUnitOf(play.UserPlayer());
  ASSERT_NE(mine, nullptr);
  // The same kind of unit of another player (the client need not see one).
  auto enemy = std::make_shared<Unit>();
  enemy->OriginType = mine->OriginType;
  enemy->UnitType = mine->UnitType;
  enemy->PlayerId = m.OtherPlayer(false)->Id;
  enemy->Position = mine->Position;
  // The kind steals 3 coins a kill.
  for (const auto& unit : {mine}) {
    for (const auto& row : (*play.GameState->GameSettings->Units->Settings.Find(unit->OriginType))->InitSettings) {
      row->Ability->StealCoinsPerKill = true;
      row->Ability->CountStealCoinsPerKill = 3;
    }
  }
  play.UnitEvents.Fire(UnitsEventType::KillUnitInGap, enemy);
  EXPECT_EQ(m.Flying(), 0);
  play.UnitEvents.Fire(UnitsEventType::KillUnitInGap, mine);
  EXPECT_EQ(m.Flying(), 3);
  m.Land();
  EXPECT_EQ(m.coins, 3);
  EXPECT_EQ(m.coinEnds, 1);
}

TEST(IncomeFly, TaxesStartFromTheHudsMiddle) {
  IncomeMatch m;
  auto& fly = m.Fly();
  const auto root = fly.gameUiEffectsRoot->GetTransform().Position();
  const auto none = fly.GetCanvasPositionFromTile(Tile::None.X, Tile::None.Y);
  EXPECT_FLOAT_EQ(none.x, root.x);
  EXPECT_FLOAT_EQ(none.y, root.y);
  // Without a scatter range the icons of a tax burst stand at the middle before they fly.
  fly.xAxisDeviationRange = fly.yAxisDeviationRange = 0;
  m.client.play.RailsUserActionsEvent.Fire(RailsUserActions::FetchTaxes, std::any(std::int32_t{2}));
  m.client.Frames(2);
  ASSERT_EQ(m.Flying(), 2);
  for (auto* t : fly.gameUiEffectsRoot->GetTransform().Children()) {
    EXPECT_NEAR(t->Position().x, root.x, 0.5f);
    EXPECT_NEAR(t->Position().y, root.y, 0.5f);
  }
  m.Land();
}

// The new-turn banner's coins fly to the top bar as the coin it shows: the disc with its "$",
// not a bare disc.
TEST(IncomeFly, TheBannersCoinsFlyWithTheirMark) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 3});
  int seen = 0;
  MatchPlayer player;
  player.onFrame = [&seen](HudProcess& c, CorePlayState, int) {
    auto* anchor = Torvane::Quarn::Game::Ui::CoinIndicatorAnchor::Get(c.play);
    if (anchor == nullptr) return;
    for (auto* t : anchor->GetTransform().Children()) {
      if (t->Object().Name() != "CoinCopy" || t->Object().PendingDestroy()) continue;
      ++seen;
      std::string marks;
      for (auto* child : t->Children()) {
        if (const auto* label = child->Object().GetComponent<Torvane::Platform::UI::Label>()) marks += label->Text();
      }
      EXPECT_EQ(marks, "$");
    }
  };
  EXPECT_TRUE(player.PlayThrough(client));
  EXPECT_GT(seen, 0) << "no coin flew from the banner";
}
}  // namespace
}  // namespace MatchHudTests
