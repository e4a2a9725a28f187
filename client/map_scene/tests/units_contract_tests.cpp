// The answers the match waits for, counted over seeded matches: the round results of bot
// matches played through the unit views give one UnitArrivedToDestination and one
// FinishMoveAnimation per move or teleport, one ProjectileAttackComplete per shot, one damage
// number per melee hit on a unit the map shows (the battles played by the match controller's
// melee playback), and every map build closes the loading bracket it opened.
#include <gtest/gtest.h>

#include <map>

#include "UnitsFixture.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/ActionPhaseManager.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/UnitEventHandlers.h"
#include "match_runner/MatchRunner.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "turn_engine/controller/CoreGameController.h"

namespace MapSceneTests {
namespace {

using namespace Torvane::CommonsEntity;
using Torvane::Apps::MatchRunner::MatchPlan;
using Torvane::Apps::MatchRunner::MatchRunner;
using PhaseEvents::Items::MovePhaseEvent;
using PhaseEvents::Items::RangeAttackPhaseEvent;
using PhaseEvents::PhaseEventEnum;

// Gives the client a state of its own, which later turns of the runner do not touch. The runner
// keeps ownership of its state, so the temporary shared pointer has a deleter that does nothing.
std::shared_ptr<CoreGame::GameState> ClientCopy(MatchRunner& runner) {
  return Torvane::Utils::Serializable::BinarySerialization::GetCopy(
      std::static_pointer_cast<CoreGame::GameState>(std::shared_ptr<CoreGame::ServerGameState>(&runner.State(), [](auto*) {})));
}

// Returns null when the owner is absent, when its entry is null or when it has no such unit. The
// callers skip the event in that case.
std::shared_ptr<Unit> Find(CoreGame::GameState& state, const CoreGame::PlayerId& owner, const ::Common::Guid& id) {
  auto* player = state.Players.Find(owner);
  if (player == nullptr || *player == nullptr) return nullptr;
  const auto* unit = (*player)->Units.Find(id);
  return unit != nullptr ? *unit : nullptr;
}

// Tells the caller how much was really exercised, since matching counts of zero would prove
// nothing.
struct Tally {
  int moves = 0, shots = 0, builds = 0, hits = 0;
};

// Counts the damage numbers the views ask for, by the name of the holder they go under.
struct CountingNumbers final : Units::IDamageNumbers {
  // Keyed by holder name, "Unit_" plus the unit's id, the same key the melee check builds for its
  // own count.
  std::map<std::string, int> shown;
  void ShowDamage(Platform::Transform& holder, const Platform::Vector3&, const PlayerId&, int) override { ++shown[holder.Object().Name()]; }
};

// Plays one bot match of at most 8 turns and replays each round through the views. A turn copies
// the state, builds the map, fires the round's events on the client's units, waits for the answers
// and then strikes the melee battles. Arrivals are compared at the end, shots and hits turn by
// turn.
Tally PlaySeed(int seed) {
  // Loaded once and shared by all seeds. The path is relative, so the test depends on the working
  // directory.
  static const auto settings = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  MatchPlan plan;
  plan.Seed = seed;
  plan.Side = 16;
  plan.TurnLimit = 40;
  plan.Bots = {{CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard, CoreGame::TribesEnum::Europeans},
               {CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard, CoreGame::TribesEnum::Japanese}};
  MatchRunner runner(*settings, plan);
  std::vector<std::shared_ptr<PhaseEvents::BasePhaseEvent>> results;
  runner.Controller().OnResultPhaseData.AddListener(
      [&results](const NetworkCommunication::ResultPhaseData& r) { results.insert(results.end(), r.PhaseEvents.begin(), r.PhaseEvents.end()); });

  auto first = ClientCopy(runner);
  PlayerId user;
  // The first player that is not a city bot is taken as the local user.
  for (const auto& [id, p] : first->Players) {
    if (p->TypePlayer != CoreGame::TypePlayerEnum::CityBot) {
      user = id;
      break;
    }
  }
  SceneMatch match(first, user);
  Platform::Engine engine(SceneEngineOptions());
  auto& map = engine.CreateObject<MapRenderManager>("Map");
  CountingNumbers numbers;
  // Set before Bind, so the counter is in place before any view is built.
  map.unitsRender->damageNumbers = &numbers;
  map.Bind(match.play);
  Answers answers;
  Torvane::MatchClient::Subscriptions subs;
  subs.Add(match.play.UnitEvents, [&answers](const UnitsEventType& t, const std::shared_ptr<Unit>& u) { answers.unit.emplace_back(t, u); });
  subs.Add(match.play.MapEvents, [&answers](const MapEventType& t, const std::any&) { answers.map.push_back(t); });
  // Moves the engine, the frame service and the scheduler on together, 0.1 s of scheduler time per
  // step. Advancing one without the others would leave some of the waiting work stuck.
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame();
      match.services.Frames.NextFrame();
      match.services.Scheduler.Advance(0.1f);
    }
  };

  Tally tally;
  // Keyed by the unit object, not its id, because every turn works on a fresh copy of the state.
  std::map<Unit*, int> movesOf;
  for (int turn = 0; turn < 8 && !runner.Ended(); ++turn) {
    // The client's state of the round, built as a match start or a full refresh builds it.
    match.play.GameState = ClientCopy(runner);
    // The count before the build is the level to return to; it need not be zero.
    const int open = match.play.InitLogic->InitialisingRendererCount();
    match.FireInit();
    EXPECT_GT(match.play.InitLogic->InitialisingRendererCount(), open);
    // Waits at most 40 frames, so a bracket left open fails the check below instead of hanging the
    // test.
    for (int i = 0; i < 40 && match.play.InitLogic->InitialisingRendererCount() > open; ++i) frames(1);
    EXPECT_EQ(match.play.InitLogic->InitialisingRendererCount(), open) << "seed " << seed << " turn " << turn;
    ++tally.builds;

    // The listener keeps appending, so the last round's events must go before the next turn is
    // played.
    results.clear();
    runner.PlayTurn();
    // PlayTurn changed the runner's state, not this copy, so the units here still stand where the
    // round began.
    auto& state = *match.play.GameState;
    int shotsBefore = answers.Count(MapEventType::ProjectileAttackComplete);
    int shots = 0;
    for (const auto& event : results) {
      const auto kind = event->GetType();
      if (kind == PhaseEventEnum::Move || kind == PhaseEventEnum::Teleport) {
        // Teleports are read through the same type, which holds only as long as their event
        // derives from the move event.
        const auto& move = static_cast<const MovePhaseEvent&>(*event);
        auto unit = Find(state, move.PlayerId, move.UnitId);
        // Units the map has no group for cannot answer, so their events are skipped and left out
        // of the expected counts.
        if (unit == nullptr || map.unitsRender->GroupOf(unit->Id) == nullptr) continue;
        // A push-back is not counted as a move. If it reported an arrival, a unit that also moved
        // would end with one answer too many.
        if (move.IsPushBack) {
          unit->Events.Fire(UnitEventType::PushedBack, std::any(move.StartTile));
          continue;
        }
        // The handler must be listening before the move is fired below.
        if (move.IsChangeType) Torvane::MatchClient::ChangeTypeHandler(match.play).Handle(unit);
        unit->Position = move.TargetTile;
        const PathFinder::FoundPath path{move.StartTile, move.TargetTile, StraightPath(move.StartTile, move.TargetTile)};
        unit->Events.Fire(kind == PhaseEventEnum::Move ? UnitEventType::Move : UnitEventType::Teleport, std::any(path));
        ++movesOf[unit.get()];
        ++tally.moves;
      } else if (kind == PhaseEventEnum::RangeAttack) {
        const auto& shot = static_cast<const RangeAttackPhaseEvent&>(*event);
        auto unit = Find(state, shot.PlayerId, shot.UnitId);
        if (unit == nullptr || map.unitsRender->GroupOf(unit->Id) == nullptr) continue;
        auto detail = std::make_shared<Units::RangeAttackDetail>();
        detail->PlayerId = shot.PlayerId;
        detail->UnitId = shot.UnitId;
        detail->TargetTile = shot.TargetTile;
        detail->AttakerPositon = shot.AttakerPositon;
        detail->UnitType = shot.UnitType;
        // The event may carry no tile list at all; the detail then keeps its empty one.
        if (shot.AffectedTiles) detail->AffectedTiles = *shot.AffectedTiles;
        detail->Damages = shot.SetDamages;
        unit->Events.Fire(UnitEventType::RangeAttack, std::any(detail));
        ++shots;
        ++tally.shots;
      }
    }
    // Sixty steps are 6 s of scheduler time for all the shots fired together to land.
    frames(60);
    EXPECT_EQ(answers.Count(MapEventType::ProjectileAttackComplete) - shotsBefore, shots) << "seed " << seed << " turn " << turn;

    // The melee battles of the round's positions, struck as the match controller plays them
    // (no camera: each battle starts at once).
    std::map<std::string, int> hits;
    Torvane::MatchClient::Subscriptions hitSubs;
    for (const auto& entry : state.Players) {
      for (const auto& [unitId, unit] : entry.second->Units) {
        // A plain copy of the id, since a C++17 lambda cannot capture a structured binding. The
        // listener also outlives this loop step.
        const ::Common::Guid id = unitId;
        const std::string holder = "Unit_" + id.ToString();
        hitSubs.Add(unit->Events, [&map, &hits, holder, id](const UnitEventType& t, const std::any&) {
          // A hit counts only if the unit has a view at that moment, as nothing can show a number
          // otherwise.
          const auto* group = map.unitsRender->GroupOf(id);
          if (t == UnitEventType::ReceiveDamage && group != nullptr && group->GetUnitView() != nullptr) ++hits[holder];
        });
      }
    }
    // The shots above may have raised numbers too, and only those from melee are compared here.
    numbers.shown.clear();
    auto& melee = match.play.ActionPhaseManager->Melee();
    melee.HandleMeleeAttackPhase();
    // Runs until the focused battle index leaves the list. The limit of 600 steps ends a playback
    // that gets stuck.
    for (int i = 0; i < 600 && melee.FocusMeleeBattleIndex() >= 0 &&
                    melee.FocusMeleeBattleIndex() < static_cast<int>(melee.Battles().size());
         ++i) {
      frames(1);
    }
    frames(10);
    // The listeners write into hits, so they are removed before it goes out of scope.
    hitSubs.Clear();
    // Compares whole maps, so a number shown for a unit that was not hit fails just like a missing
    // one.
    EXPECT_EQ(numbers.shown, hits) << "seed " << seed << " turn " << turn;
    for (const auto& [holder, n] : hits) tally.hits += n;
  }
  for (const auto& [unit, n] : movesOf) {
    // The listener ran for the whole match, so a late or doubled answer shows up here as well.
    EXPECT_EQ(answers.Count(UnitsEventType::UnitArrivedToDestination, unit), n) << "seed " << seed;
    EXPECT_EQ(answers.Count(UnitsEventType::FinishMoveAnimation, unit), n) << "seed " << seed;
  }
  subs.Clear();
  return tally;
}

TEST(UnitContractTest, SeededRoundsAnswerEveryMoveAndShotOnce) {
  Tally all;
  for (int seed : {5, 23}) {
    const Tally t = PlaySeed(seed);
    all.moves += t.moves, all.shots += t.shots, all.builds += t.builds, all.hits += t.hits;
  }
  // The matches must have exercised the paths counted above.
  EXPECT_GT(all.moves, 20);
  // One seed gives at most 8 builds, so passing 10 takes both matches.
  EXPECT_GT(all.builds, 10);
  EXPECT_GT(all.shots, 0);
  EXPECT_GT(all.hits, 0);
  RecordProperty("moves", all.moves);
  RecordProperty("shots", all.shots);
  RecordProperty("melee hits", all.hits);
}

TEST(UnitContractTest, AnInitDuringTheBuildKeepsTheLoadingCountAboveZero) {
  UnitScene s;
  // Even columns go to the user and odd ones to the enemy, two units each.
  for (int x = 0; x < 4; ++x) s.Add(x % 2 ? *s.enemy : *s.user, UnitTypeEnum::Warrior, {x, 2});
  s.Start();
  auto& logic = *s.Play().InitLogic;
  const int base = logic.InitialisingRendererCount();
  s.match->FireInit();
  const int during = logic.InitialisingRendererCount();
  EXPECT_GT(during, base);
  s.match->FireInit();  // a second Init while the first build runs
  EXPECT_GT(logic.InitialisingRendererCount(), base);
  // The second Init must take over the first one's bracket, not add to it. If the count went from
  // 0 to 1 at the first Init, it has to stay at 1 here.
  EXPECT_LE(logic.InitialisingRendererCount(), during);
  for (int i = 0; i < 20; ++i) {
    s.Frames(1);
    if (logic.InitialisingRendererCount() == base) break;
  }
  // Landing exactly on the starting level also rules out a bracket closed twice, which would go
  // below it.
  EXPECT_EQ(logic.InitialisingRendererCount(), base);
  // One build's views only.
  EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Unit_"), 4);
  // Views left over from the abandoned build would make this 8 instead of 4.
  EXPECT_EQ(s.Layer().elements.size(), 4u);
}

}  // namespace
}  // namespace MapSceneTests
