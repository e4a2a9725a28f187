// The playback of the range, melee and upkeep steps: what each shot, swing and strike does to the
// client's copy and when, what paces it (the camera, the projectile, the pauses), and how each
// step hands on to the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlaybackFixture.h"
#include "match_client/PhaseSequencer.h"
#include "model/state/player/Player.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
namespace Items = Torvane::CommonsEntity::PhaseEvents::Items;

// The damage is applied to the client's copy while the step is being set up, so every check holds
// with no frame run and no flight landed.
TEST(RangePlayback, ADamageToZeroKillsAtOnceAndCreditsTheAttackerOnlyWhenTheCopyKnowsIt) {
  struct Case {
    bool AttackerKnown;
    int Damage;
    bool Dies;
  };
  // The archer has 10 health: 10 is an exact kill, 12 overshoots and must still read 0, and 9
  // leaves 1. The second case repeats the exact kill with an attacker the copy cannot find.
  for (const Case c : {Case{true, 10, true}, Case{false, 10, true}, Case{true, 12, true}, Case{true, 9, false}}) {
    PlaybackMatch m;
    m.ArcherKind();
    auto archer = m.Theirs(UnitTypeEnum::Archer, {2, 2});
    auto target = m.Mine(UnitTypeEnum::Archer, {4, 2});
    auto shot = PlaybackMatch::Shot(*archer, {4, 2}, {{target.get(), c.Damage}});
    // The local pointer keeps the archer alive, so only the lookup in the rival's units fails, not
    // the object itself.
    if (!c.AttackerKnown) m.rival->Units.Remove(archer->Id);
    UnitEventLog log(*target);
    std::vector<std::shared_ptr<Unit>> credited;
    m.play.UnitEvents.AddListener([&](const UnitsEventType& t, const std::shared_ptr<Unit>& u) {
      // The credit is announced as KillUnitInGap even though the shot belongs to the range phase,
      // and its payload is the attacker rather than the dead unit.
      if (t == UnitsEventType::KillUnitInGap) credited.push_back(u);
    });
    m.Play({shot}, CorePlayState::RangePhase);
    // Applied before the camera has even started.
    EXPECT_TRUE(m.camera.Flights.empty());
    EXPECT_EQ(target->RealAttribute->Health, c.Dies ? 0 : 1);
    EXPECT_TRUE(target->RoundData->IsTakingPartInRangedBattle);
    EXPECT_EQ(m.me->Units.ContainsKey(target->Id), !c.Dies);
    EXPECT_EQ(std::count(log.Types.begin(), log.Types.end(), UnitEventType::Die), c.Dies ? 1 : 0);
    EXPECT_EQ(credited, (c.Dies && c.AttackerKnown ? std::vector<std::shared_ptr<Unit>>{archer} : std::vector<std::shared_ptr<Unit>>{}));
    // Checked for deaths only, because Last throws when no event of that kind was recorded.
    if (c.Dies) {
      EXPECT_EQ(m.Last<Tile>(MapEventType::UpdateUnitAnglePosition), Tile(4, 2));
    }
  }
}

// Each shot passes through flight, attack, projectile report and pause in that order. The test
// holds each of these back in turn to show that the next one does not start without it.
TEST(RangePlayback, AShotIsShownWhenTheCameraArrivesAndTheNextWaitsForItsProjectileAndHalfASecond) {
  PlaybackMatch m;
  m.ArcherKind();
  auto first = m.Theirs(UnitTypeEnum::Archer, {1, 1});
  auto second = m.Theirs(UnitTypeEnum::Archer, {8, 8});
  auto target = m.Mine(UnitTypeEnum::Archer, {3, 1});
  UnitEventLog firstLog(*first), secondLog(*second);
  // The second shot hurts nobody, yet it still gets its own flight and its own wait for a
  // projectile.
  m.Play({PlaybackMatch::Shot(*first, {3, 1}, {{target.get(), 1}}), PlaybackMatch::Shot(*second, {8, 6}, {})},
         CorePlayState::RangePhase);
  m.Frames();
  ASSERT_EQ(m.camera.Flights.size(), 1u);
  const auto& flight = m.camera.Flights[0].Item;
  EXPECT_EQ(flight.DestinationTile, Tile(1, 1));
  EXPECT_TRUE(flight.IsNeedZoom());  // the range move zooms to 0.5 over 0.3 s
  EXPECT_FLOAT_EQ(*flight.Zoom, 0.5f);
  EXPECT_TRUE(firstLog.Types.empty());  // no projectile before the camera is there
  // A projectile report that nothing waits for changes nothing.
  m.play.MapEvents.Fire(MapEventType::ProjectileAttackComplete, std::any());
  m.camera.Land();
  EXPECT_EQ(firstLog.Types, std::vector<UnitEventType>{UnitEventType::RangeAttack});
  EXPECT_TRUE(m.play.ActionPhaseManager->Range().WaitsForProjectile());
  // Far longer than the half-second pause, which shows that the pause is counted from the
  // projectile's report and not from the attack.
  m.Seconds(5);
  m.Frames(3);
  EXPECT_EQ(m.camera.Flights.size(), 1u);  // still waiting for the projectile: no time-out
  m.play.MapEvents.Fire(MapEventType::ProjectileAttackComplete, std::any());
  // 0.45 s is just short of the pause; the 0.1 s below brings it to 0.55 s, and the frame after
  // that starts the second flight.
  m.Seconds(0.45f);
  m.Frames(2);
  EXPECT_EQ(m.camera.Flights.size(), 1u);
  m.Seconds(0.1f);
  m.Frames();
  ASSERT_EQ(m.camera.Flights.size(), 2u);
  m.camera.Land();
  m.play.MapEvents.Fire(MapEventType::ProjectileAttackComplete, std::any());
  // The pause is over here, but the request for the next phase is only made on the following
  // frame.
  m.Seconds(0.5f);
  EXPECT_TRUE(m.requested.empty());
  m.Frames();
  EXPECT_EQ(m.requested, std::vector<CorePlayState>{CorePlayState::MeleePhase});
  // With two shots played at indices 0 and 1, the index rests at 2, one past the last.
  EXPECT_EQ(m.play.ActionPhaseManager->Range().CurrentIndex(), 2);
}

// Two kinds of event share one range list: a shot that must leave no trace, and a swing whose
// victim drops to zero health but is removed only when the phase ends, unlike the target of a
// plain shot.
TEST(RangePlayback, AShotOutOfSightIsSkippedAtOnceAndASwingsDeadWaitForTheSweep) {
  PlaybackMatch m;
  m.ArcherKind();
  auto hidden = m.Theirs(UnitTypeEnum::Archer, {8, 8});
  auto swinger = m.Theirs(UnitTypeEnum::Warrior, {2, 2});
  auto victim = m.Mine(UnitTypeEnum::Archer, {8, 9});
  auto swung = m.Mine(UnitTypeEnum::Archer, {2, 3});
  // Both the shooter's and the target's tiles are taken out of sight, so the test does not tell
  // which of the two decides the skip.
  for (const Tile t : {Tile(8, 8), Tile(8, 9)}) m.me->VisibleTerritory.Remove(t);
  auto swing = std::make_shared<Items::WildSwingPhaseEvent>();
  swing->PlayerId = RivalPlayer();
  swing->UnitId = swinger->Id;
  auto hit = std::make_shared<Items::WildSwingDamage>();
  hit->PlayerId = LocalPlayer();
  hit->UnitId = swung->Id;
  // 15 against 10 health would give -5 without the lower bound.
  hit->Damage = 15;
  swing->Damages.emplace().push_back(hit);
  UnitEventLog swungLog(*swung), swingerLog(*swinger);
  // Had the hidden shot been applied, its target would stand at 7 instead of 10.
  m.Play({PlaybackMatch::Shot(*hidden, {8, 9}, {{victim.get(), 3}}), swing}, CorePlayState::RangePhase);
  EXPECT_EQ(victim->RealAttribute->Health, 10);  // out of sight: nothing applied
  EXPECT_EQ(swung->RealAttribute->Health, 0);    // never below 0
  EXPECT_TRUE(m.me->Units.ContainsKey(swung->Id));  // stays until the sweep
  m.Frames();
  ASSERT_EQ(m.camera.Destinations(), std::vector<Tile>{Tile(2, 2)});  // only the swing is visited
  EXPECT_FALSE(m.camera.Flights[0].Item.IsNeedZoom());
  m.camera.Land();
  EXPECT_EQ(swingerLog.Types, std::vector<UnitEventType>{UnitEventType::WildSwing});
  m.Seconds(0.65f);
  EXPECT_TRUE(m.me->Units.ContainsKey(swung->Id));
  m.Seconds(0.1f);  // 0.7 s after the swing: the end of the phase sweeps the dead
  EXPECT_FALSE(m.me->Units.ContainsKey(swung->Id));
  EXPECT_EQ(std::count(swungLog.Types.begin(), swungLog.Types.end(), UnitEventType::Die), 1);
  m.Frames();
  // The skipped shot adds no request of its own: the whole list ends in a single one.
  EXPECT_EQ(m.requested, std::vector<CorePlayState>{CorePlayState::MeleePhase});
}

// With three strikes the index runs 2, 1, 0. Attacks come at 0, 0.3 and 0.6 s after the landing
// and their damage at 0.3, 0.6 and 0.9 s, so one strike's damage falls together with the next
// one's attacks.
TEST(MeleePlayback, StrikesRunFromTheHighestNumberDownWithTheirPausesAndTheBattleEndsOnItsTile) {
  PlaybackMatch m;
  m.b.UnitKind(UnitTypeEnum::Warrior, {.Health = 30, .StrikeCount = 3});
  auto mine = m.Mine(UnitTypeEnum::Warrior, {5, 5});
  auto theirs = m.Theirs(UnitTypeEnum::Warrior, {5, 5});
  UnitEventLog mineLog(*mine), theirsLog(*theirs);
  // No events are passed in: the battle comes from the two hostile units that share the tile.
  m.Play({}, CorePlayState::MeleePhase);
  m.Frames();
  ASSERT_EQ(m.camera.Destinations(), std::vector<Tile>{Tile(5, 5)});
  EXPECT_FALSE(m.camera.Flights[0].Item.IsNeedZoom());  // the melee move has no zoom time
  // Clearing just before the landing makes the first recorded map event the first one that the
  // landing causes.
  m.ClearRecords();
  m.camera.Land();
  EXPECT_EQ(m.MapTypes.front(), MapEventType::StartMeleeBattle);
  const auto& battle = m.play.ActionPhaseManager->Melee().Battle();
  int strikes = 0;
  for (const auto& u : battle.Units) strikes = std::max(strikes, u.StrikeCount);
  ASSERT_EQ(strikes, 3);
  EXPECT_EQ(m.play.ActionPhaseManager->Melee().CurrentStrike(), strikes - 1);
  const auto count = [](const UnitEventLog& log, UnitEventType t) { return std::count(log.Types.begin(), log.Types.end(), t); };
  EXPECT_EQ(count(mineLog, UnitEventType::Attack), 1);
  EXPECT_EQ(count(mineLog, UnitEventType::ReceiveDamage), 0);
  m.Seconds(0.25f);
  EXPECT_EQ(count(mineLog, UnitEventType::ReceiveDamage), 0);
  m.Seconds(0.05f);  // 0.3 s: the damage, and the next strike's attacks at once
  EXPECT_EQ(count(mineLog, UnitEventType::ReceiveDamage), 1);
  EXPECT_EQ(count(mineLog, UnitEventType::Attack), 2);
  EXPECT_EQ(m.Count(MapEventType::FinishMeleeBattle), 0);
  // The first step brings the second damage and the third attack, the second step the last damage
  // and the end of the battle.
  m.Seconds(0.3f);
  m.Seconds(0.3f);
  EXPECT_EQ(count(mineLog, UnitEventType::Attack), 3);
  EXPECT_EQ(count(theirsLog, UnitEventType::ReceiveDamage), 3);
  // Any repositioning of units must be announced before the battle's end, so the end has to be the
  // last of the two kinds.
  EXPECT_EQ(m.Only({MapEventType::UpdateUnitAnglePosition, MapEventType::FinishMeleeBattle}).back(), MapEventType::FinishMeleeBattle);
  EXPECT_EQ(m.Last<Tile>(MapEventType::FinishMeleeBattle), Tile(5, 5));
  // 0.75 s is still inside the closing pause, and the next 0.1 s passes it at 0.85 s.
  m.Seconds(0.75f);
  m.Frames();
  EXPECT_TRUE(m.requested.empty());  // 0.8 s after the battle
  m.Seconds(0.1f);
  m.Frames();
  EXPECT_EQ(m.requested, std::vector<CorePlayState>{CorePlayState::Upkeep});
}

// A battle exists but its tile is out of sight, so the melee has nothing to show and must move the
// match on by itself, without pulling a state that has already moved on.
TEST(MeleePlayback, WithoutAVisibleBattleTheUpkeepIsAskedForOnlyWhileTheStateIsStillTheMelee) {
  for (const bool left : {false, true}) {
    PlaybackMatch m;
    m.Mine(UnitTypeEnum::Warrior, {5, 5});
    m.Theirs(UnitTypeEnum::Warrior, {5, 5});
    m.me->VisibleTerritory.Remove(Tile(5, 5));
    m.Play({}, left ? CorePlayState::Upkeep : CorePlayState::MeleePhase);
    // Stands for a melee step that runs late, after the state has become the upkeep; it must not
    // ask for the upkeep again.
    if (left) m.play.ActionPhaseManager->Melee().HandleMeleeAttackPhase();
    // -1 means that no battle was ever brought into focus.
    EXPECT_EQ(m.play.ActionPhaseManager->Melee().FocusMeleeBattleIndex(), -1);
    m.Frames();
    EXPECT_TRUE(m.camera.Flights.empty());
    // Only upkeep requests are counted, since the upkeep already running in the second case may
    // ask for other states.
    EXPECT_EQ(std::count(m.requested.begin(), m.requested.end(), CorePlayState::Upkeep), left ? 0 : 1) << left;
  }
}

TEST(UpkeepPlayback, AnswersTheTransportOnceWhileTheServerIsOnTheLastPhaseElseCatchesUp) {
  for (const bool serverStillThere : {true, false}) {
    PlaybackMatch m;
    m.b.AddCity(*m.me, {3, 3});
    m.Start();
    // Set directly on the client's record of the server's phase, after the start, to choose which
    // way the upkeep ends.
    m.play.PhaseController->ServerPhaseEntity.Phase =
        serverStillThere ? PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep : PhaseBattleEnum::Planning;
    // Read before the state changes, because the income is added inside Set, with no frame in
    // between.
    const std::int32_t coins = m.me->Coins.GetValue();
    m.play.State.Set(CorePlayState::Upkeep);
    EXPECT_GT(m.me->Coins.GetValue(), coins);  // the turn's income on the client's copy
    // The turn-start sound serves as evidence that the planning phase was run, which the
    // transport's log would not show.
    const auto turnStarts = [&m] {
      const auto& played = m.services.Sounds.Played;
      return std::count(played.begin(), played.end(), Torvane::Core::Audio::SoundType::TurnStart);
    };
    m.Frames();
    EXPECT_EQ(m.transport->Count("FinishedViewActionPhase"), serverStillThere ? 1 : 0) << serverStillThere;
    // Catching up runs the phase the server is on (a planning starts the turn with its sound).
    EXPECT_EQ(turnStarts(), serverStillThere ? 0 : 1) << serverStillThere;
    // Further frames must neither repeat the answer nor send a late one.
    m.Frames(3);
    EXPECT_EQ(m.transport->Count("FinishedViewActionPhase"), serverStillThere ? 1 : 0) << serverStillThere;
  }
}

}  // namespace
}  // namespace MatchClientTests
