// The store of round results, its reader's kinds, the dispatcher's replays and rows, and the
// tile and city handlers, on a hand-made match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "app/ViewRequests.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/ChangeTypePhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/phase_events/items/InspirationPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/StartInspirationPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoad.h"
#include "model/state/end_game/Reward.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "rules/combat/BattleEntity.h"

// A record the reader can make (registered, derived from the base) that is no kind of the model.
namespace MatchClientTests {
// Drives hand-made lists of phase events through a match and checks what comes out: the store's
// queries, the changed state, the recorded map events and the popups shown. Apart from the
// reader's test, a test places its units and cities on a ResultsMatch, calls Start, and then
// delivers events. A list sent with Result waits in the store until the play state reaches a
// replaying phase, while one sent with PrePhase is applied on arrival. PerformBaseEvent skips the
// store and plays a single event at once. This record serves the refusal tests, where a readable
// list holds one entry the model does not know.
class StrangePhaseEvent final : public Torvane::CommonsEntity::PhaseEvents::BasePhaseEvent {
 public:
  std::string Payload;
  template <class V>
  static void Reflect(V& v) {
    // The base's fields go through the same visitor first. Without this call the visitor would be
    // told of Payload alone.
    BasePhaseEvent::Reflect(v);
    v.Field("Payload", &StrangePhaseEvent::Payload);
  }
};
// The quoted full name is the text the refusal tests look for in the reader's error and in the
// popup's stack trace, so renaming it here means changing them too.
TORVANE_RECORD(StrangePhaseEvent, ::Torvane::CommonsEntity::PhaseEvents::BasePhaseEvent, "Tests.StrangePhaseEvent", "Tests");
}  // namespace MatchClientTests

namespace MatchClientTests {
namespace {

namespace Items = Torvane::CommonsEntity::PhaseEvents::Items;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CommonsEntity::PhaseEvents::BasePhaseEvent;

// Sets the player and nothing else, which is enough for tests that look only at where the event
// lands in the list.
std::shared_ptr<Items::SeenTilesContentsPhaseEvent> Seen(const PlayerId& player) {
  auto seen = std::make_shared<Items::SeenTilesContentsPhaseEvent>();
  seen->PlayerId = player;
  return seen;
}
// The fifth constructor argument is fixed at false; only the push-back flag, the sixth, varies
// between callers.
std::shared_ptr<Items::MovePhaseEvent> Move(const PlayerId& player, const Unit& unit, Tile from, Tile to, bool pushBack = false) {
  return std::make_shared<Items::MovePhaseEvent>(player, unit, from, to, false, pushBack);
}

TEST(PhaseEventStore, SeenTilesComeFirstAndTheQueriesLeaveOutTheUsersOwnButItsPushBacks) {
  ResultsMatch m;
  const auto mine = m.Mine(UnitTypeEnum::Warrior, {2, 2});
  const auto theirs = m.Theirs(UnitTypeEnum::Warrior, {6, 6});
  m.Start();
  // Left without a player or a place. It leads the sent list, so its later index shows how far the
  // sort has moved the rest.
  auto build = std::make_shared<Items::BuildPhaseEvent>();
  const auto ownMove = Move(LocalPlayer(), *mine, {2, 2}, {2, 3});
  const auto ownPush = Move(LocalPlayer(), *mine, {2, 2}, {2, 2}, true);
  // A teleport, not a plain move: the move queries below are expected to return it as well.
  const auto jump = std::make_shared<Items::TeleportPhaseEvent>(RivalPlayer(), *theirs, Tile(6, 6), Tile(8, 8), false, false);
  auto ownShot = std::make_shared<Items::RangeAttackPhaseEvent>(LocalPlayer(), mine->Id);
  auto shot = std::make_shared<Items::RangeAttackPhaseEvent>(RivalPlayer(), theirs->Id);
  auto swing = std::make_shared<Items::WildSwingPhaseEvent>();
  swing->PlayerId = RivalPlayer();
  auto ownSwing = std::make_shared<Items::WildSwingPhaseEvent>();
  ownSwing->PlayerId = LocalPlayer();
  // Eleven entries go in, one of them null, so ten are stored. The seen-tiles events sent at
  // positions 2 and 10 come out at 0 and 1, and the build sent at 0 becomes 2.
  m.Result({build, ownMove, Seen(RivalPlayer()), ownPush, jump, nullptr, ownShot, shot, swing, ownSwing, Seen(LocalPlayer())});

  const auto& events = m.play.PhaseEvents->PhaseEvents;
  ASSERT_EQ(events.size(), 10u);  // the null entry is skipped
  EXPECT_EQ(events[0]->GetType(), Torvane::CommonsEntity::PhaseEvents::PhaseEventEnum::SeenTilesContents);
  EXPECT_EQ(events[1]->GetType(), Torvane::CommonsEntity::PhaseEvents::PhaseEventEnum::SeenTilesContents);
  EXPECT_EQ(events[2]->GetType(), Torvane::CommonsEntity::PhaseEvents::PhaseEventEnum::Build);  // received order kept
  const auto& store = *m.play.PhaseEvents;
  // Three events could count as moves: the user's move, the user's push-back and the rival's jump.
  // Only the jump is returned here, because the push-back has a query of its own.
  ASSERT_EQ(store.GetMoveEvents().size(), 1u);
  EXPECT_EQ(store.GetMoveEvents()[0]->UnitId, theirs->Id);
  EXPECT_EQ(store.GetMoveEventsForUnit(theirs->Id).size(), 1u);
  // Asking by unit does not lift the filter: the user's warrior has two move events in the list
  // and neither is returned.
  EXPECT_TRUE(store.GetMoveEventsForUnit(mine->Id).empty());
  ASSERT_EQ(store.GetMoveEventsWithPushedBack().size(), 1u);
  EXPECT_EQ(store.GetMoveEventsWithPushedBack()[0]->PlayerId, LocalPlayer());
  EXPECT_EQ(store.GetRangeEvents().size(), 2u);  // the rival's shot and swing
  EXPECT_FALSE(store.IsEmptyPhase(CorePlayState::MovePhase));
  EXPECT_FALSE(store.IsEmptyPhase(CorePlayState::RangePhase));

  // An empty result still replaces the stored one. The reference taken above stays good, since the
  // checks below read the same store object after the call.
  m.Result({});
  EXPECT_TRUE(store.PhaseEvents.empty());
  // With no events the move, range and melee phases count as empty. The other three states answer
  // false on the same empty list, so false does not mean that there is something to play.
  for (const auto& [state, empty] : std::vector<std::pair<CorePlayState, bool>>{{CorePlayState::MovePhase, true},
                                                                             {CorePlayState::RangePhase, true},
                                                                             {CorePlayState::MeleePhase, true},
                                                                             {CorePlayState::GapPhase, false},
                                                                             {CorePlayState::Upkeep, false},
                                                                             {CorePlayState::PlaningPhase, false}}) {
    EXPECT_EQ(store.IsEmptyPhase(state), empty) << static_cast<int>(state);
  }
}

TEST(PhaseEventStore, MeleeIsWhereTwoUnitsShareATileTheUserSees) {
  ResultsMatch m;
  m.Mine(UnitTypeEnum::Warrior, {2, 2});
  m.Theirs(UnitTypeEnum::Warrior, {2, 2});
  m.Start();
  // No result was sent in this test: the melee comes from where the units stand, not from a
  // received event.
  EXPECT_EQ(m.play.PhaseEvents->GetMeleeEvents().size(), 1u);
  // Both units stay on 2,2. Taking the tile out of the user's sight is enough to drop the melee
  // and to make its phase empty.
  m.me->VisibleTerritory.Remove(Tile(2, 2));
  EXPECT_TRUE(m.play.PhaseEvents->GetMeleeEvents().empty());
  EXPECT_TRUE(m.play.PhaseEvents->IsEmptyPhase(CorePlayState::MeleePhase));
}

TEST(PhaseEventReader, TakesEveryKindOfTheModelSkipsNullsAndFailsOnAnyOtherRecord) {
  // Kinds the dispatcher does not play back are kept too: the sort, the log and the playback
  // read them from the list.
  const PhaseEventList kept = {std::make_shared<Items::BuildPhaseEvent>(),         nullptr,
                               std::make_shared<Items::CreateUnitPhaseEvent>(),    std::make_shared<Items::ChangeTypePhaseEvent>(),
                               std::make_shared<Items::StartInspirationPhaseEvent>(), std::make_shared<Items::InspirationPhaseEvent>(),
                               std::make_shared<Items::TeleportPhaseEvent>()};
  // Packs and reads back seven entries, one of them null. Six events return, in the order they
  // were packed, which the comparison of kinds below checks.
  const auto read = PhaseEventReader::Read(ResultsMatch::Pack(kept));
  std::vector<Torvane::CommonsEntity::PhaseEvents::PhaseEventEnum> kinds;
  for (const auto& event : read) kinds.push_back(event->GetType());
  using Torvane::CommonsEntity::PhaseEvents::PhaseEventEnum;
  EXPECT_EQ(kinds, (std::vector<PhaseEventEnum>{PhaseEventEnum::Build, PhaseEventEnum::CreateUnit, PhaseEventEnum::ChangeType,
                                                PhaseEventEnum::StartInspiration, PhaseEventEnum::Inspiration,
                                                PhaseEventEnum::Teleport}));
  // The exception is caught by hand because its message is checked too. The readable build ahead
  // of the strange record must not lead to a partial list being returned; reaching the line after
  // the read counts as a failure.
  try {
    PhaseEventReader::Read(ResultsMatch::Pack({std::make_shared<Items::BuildPhaseEvent>(), std::make_shared<StrangePhaseEvent>()}));
    ADD_FAILURE() << "a record of another kind was read";
  } catch (const UnknownPhaseEventKind& e) {
    EXPECT_NE(std::string(e.what()).find("Tests.StrangePhaseEvent"), std::string::npos) << e.what();
  }
}

// A round result or pre-phase list the client cannot read whole is refused: the match shows the
// local error, and nothing of the list (nor of the result it replaces) is played back.
TEST(PhaseEventStore, AListThatDoesNotReadShowsTheLocalErrorAndPlaysNothing) {
  Torvane::CommonsEntity::NetworkCommunication::NetworkResultPhaseData garbage;
  garbage.StrGS = "bm90IGEgc3RyZWFt";
  struct Case {
    const char* name;
    bool unknownKind;  // else a text that is no packed result
    const char* shown;
  };
  for (const Case& c : {Case{"unknown kind", true, "Tests.StrangePhaseEvent"}, Case{"garbage", false, ""}}) {
    SCOPED_TRACE(c.name);
    // A new match for each case, so the popup count and RefusedLists start again from zero.
    ResultsMatch m;
    auto city = m.b.AddCity(*m.rival, {6, 6});
    m.Start();
    // Each call makes a new building id. A repeated id would be taken for a building the city
    // already has and would not raise the count.
    const auto build = [&] {
      return std::make_shared<Items::BuildPhaseEvent>(RivalPlayer(), CoreGameEnums::BuildingTypeEnum::Farm, Tile(6, 7), city->Id(),
                                                      ::Common::Guid::NewGuid());
    };
    // Counts over every view shown since the match began, so the expected values add up: 1 after
    // the refused result, 2 after the refused pre-phase list, and still 2 at the end. Each call
    // also checks the contents of every error popup again.
    const auto errorsShown = [&] {
      int n = 0;
      for (const auto& view : m.services.Views.ShownViews) {
        if (view.Type != ViewType::Popup_ErrorPopupView) continue;
        const auto popup = std::static_pointer_cast<Torvane::Core::ErrorPopupData>(view.Model);
        EXPECT_TRUE(popup->IsLocalError);
        EXPECT_NE(popup->Stacktrace.find(c.shown), std::string::npos) << popup->Stacktrace;
        ++n;
      }
      return n;
    };
    // In the garbage case the events passed in are ignored and the same unreadable data is sent
    // for both the result and the pre-phase list.
    const auto refused = [&](PhaseEventList events) {
      return c.unknownKind ? ResultsMatch::Pack(std::move(events)) : garbage;
    };
    m.Result({build()});  // read, to be replaced by the refused one
    auto strange = std::make_shared<StrangePhaseEvent>();
    // Fired on the transport directly, because the data is already packed or deliberately
    // unreadable. The readable build before the strange record would show up as a building if the
    // list were played in part.
    m.transport->Results.Fire(Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse(refused({build(), strange})));
    EXPECT_EQ(errorsShown(), 1);
    EXPECT_TRUE(m.play.PhaseEvents->PhaseEvents.empty());
    // Entering the move phase replays whatever is stored. No building may appear, neither from the
    // earlier good result nor from the readable half of the refused one.
    m.play.State.Set(CorePlayState::MovePhase);
    EXPECT_EQ(city->Buildings.Count(), 0);

    // Cleared first, so that a road found on 4,4 afterwards could only come from the event.
    m.b.State().Map->MapCells.Get(Tile(4, 4))->HaveRoad = false;
    OnPrePhaseEventResponse pre;
    pre.Data = refused({std::make_shared<Items::CreateRoadPhaseEvent>(RivalPlayer(), Tile(4, 4)), strange});
    m.transport->PrePhase.Fire(pre);
    EXPECT_EQ(errorsShown(), 2);
    EXPECT_FALSE(m.b.State().Map->MapCells.Get(Tile(4, 4))->HaveRoad);
    EXPECT_TRUE(m.play.PhaseEvents->PrePhaseEvents.empty());
    // Results and pre-phase lists share one counter: one refusal of each gives 2.
    EXPECT_EQ(m.play.PhaseEvents->RefusedLists(), 2);

    m.Result({build()});  // the next result that reads plays as before
    m.play.State.Set(CorePlayState::Upkeep);
    EXPECT_EQ(city->Buildings.Count(), 1);
    EXPECT_EQ(errorsShown(), 2);
  }
}

TEST(PhaseEventStore, APrePhaseListReplacesTheLastAndIsAppliedOnArrivalEvenEmpty) {
  ResultsMatch m;
  const auto theirs = m.Theirs(UnitTypeEnum::Warrior, {5, 5});
  m.Start(CorePlayState::GapPhase);
  int ready = 0;
  // Counts every notification of the store, whatever its type. Two lists are sent below, one of
  // them empty, and two notifications are expected.
  m.play.PhaseEvents->Events.AddListener([&](const PhaseManagerEventType&) { ++ready; });
  m.b.State().Map->MapCells.Get(Tile(4, 4))->HaveRoad = false;
  auto road = std::make_shared<Items::CreateRoadPhaseEvent>(RivalPlayer(), Tile(4, 4));
  m.PrePhase({road});
  EXPECT_TRUE(m.b.State().Map->MapCells.Get(Tile(4, 4))->HaveRoad);
  EXPECT_EQ(m.Count(MapEventType::CreateRoad), 1);
  m.PrePhase({});
  EXPECT_TRUE(m.play.PhaseEvents->PrePhaseEvents.empty());
  EXPECT_EQ(ready, 2);
  // Still one after the empty list, which shows that the road of the first list was not applied a
  // second time.
  EXPECT_EQ(m.Count(MapEventType::CreateRoad), 1);
}

TEST(Dispatcher, ReplaysTheStoredResultAtTheMovePhaseAndAtTheUpkeepOnly) {
  ResultsMatch m;
  auto city = m.b.AddCity(*m.rival, {6, 6});
  m.Start();
  int built = 0;
  const auto build = [&] {
    return std::make_shared<Items::BuildPhaseEvent>(RivalPlayer(), CoreGameEnums::BuildingTypeEnum::Farm, Tile(6, 7), city->Id(),
                                                    ::Common::Guid::NewGuid());
  };
  m.Result({build()});
  // The result is already stored while these phases pass, and none of them may play it.
  for (const CorePlayState state : {CorePlayState::GapPhase, CorePlayState::RangePhase, CorePlayState::MeleePhase}) {
    m.play.State.Set(state);
  }
  EXPECT_EQ(city->Buildings.Count(), built);
  m.play.State.Set(CorePlayState::MovePhase);
  // The expected count is raised inside the check, so it goes 0, 1, 2 over the test. The ids are
  // new for each build, so a replay in the wrong phase would show as an extra building.
  EXPECT_EQ(city->Buildings.Count(), ++built);
  m.Result({build()});
  m.play.State.Set(CorePlayState::Upkeep);
  EXPECT_EQ(city->Buildings.Count(), ++built);
  EXPECT_EQ(m.Count(MapEventType::CreateBuilding), 2);
}

TEST(Dispatcher, AServerErrorShowsTheErrorAloneAndTheListGoesOn) {
  ResultsMatch m;
  struct Reports final : IAnalytics {
    std::vector<std::string> Lines;
    void LogTessaryEvent(const std::string& text) override { Lines.push_back(text); }
  };
  m.Start();
  auto error = std::make_shared<Items::ErrorServerPhaseEvent>("room lost the step", "at Room.Compute() line 12\n at Main()");
  auto road = std::make_shared<Items::CreateRoadPhaseEvent>(RivalPlayer(), Tile(3, 3));
  // Written straight into the store, past the packing and the sort, so ShowEvents meets the error
  // first and the road second.
  m.play.PhaseEvents->PhaseEvents = {error, road};
  m.play.ActionHandler->ShowEvents();
  const auto& shown = m.services.Views.ShownViews.back();
  ASSERT_EQ(shown.Type, ViewType::Popup_ErrorPopupView);
  const auto popup = std::static_pointer_cast<Torvane::Core::ErrorPopupData>(shown.Model);
  EXPECT_EQ(popup->Title, "room lost the step");
  EXPECT_TRUE(popup->Stacktrace.empty());  // the other side's stack stays there
  EXPECT_FALSE(popup->IsLocalError);
  // The road comes after the error in the list, so finding it proves that the error did not end
  // the walk.
  EXPECT_TRUE(m.b.State().Map->MapCells.Get(Tile(3, 3))->HaveRoad);
}

TEST(Dispatcher, ADestroyedBuildingIsShownOnlyWhenTheDestructionHoldsOnTheClient) {
  ResultsMatch m;
  auto city = m.b.AddCity(*m.me, {3, 3});
  auto farm = m.b.AddBuilding(*city, CoreGameEnums::BuildingTypeEnum::Farm, {4, 4});
  const auto raider = m.Theirs(UnitTypeEnum::Warrior, {5, 5});
  m.Start(CorePlayState::MovePhase);  // past the planning (the upkeep would count the farm's coins)
  // Only the destroying unit varies; the owner, the building and the tile are the same in both
  // calls, so the unit alone decides the outcome.
  const auto destroy = [&](const ::Common::Guid& unit) {
    return std::make_shared<Items::DestroyBuildingPhaseEvent>(RivalPlayer(), LocalPlayer(), unit, farm->Id, Tile(4, 4));
  };
  // Validation fails (no such unit on the client): nothing is destroyed, nothing is shown.
  m.play.ActionHandler->PerformBaseEvent(destroy(::Common::Guid::NewGuid()));
  EXPECT_EQ(m.Count(MapEventType::DestroyBuilding), 0);
  EXPECT_TRUE(city->Buildings.ContainsKey(farm->Id));
  // The raider stands on 5,5 and the farm on 4,4: the destruction holds without the unit being on
  // the building's tile.
  m.play.ActionHandler->PerformBaseEvent(destroy(raider->Id));
  EXPECT_FALSE(city->Buildings.ContainsKey(farm->Id));
  ASSERT_EQ(m.Count(MapEventType::DestroyBuilding), 1);
  // The payload is the client's own building object, still alive after the city has dropped it.
  // The cast needs exactly this shared pointer type; any other payload type makes it throw.
  EXPECT_EQ(std::any_cast<std::shared_ptr<Building>>(m.MapPayloads.back()), farm);
}

TEST(Dispatcher, TheUsersMeetingBonusAnimatesItsCoinsElseItsTokensAndAnotherPlayersDoesNothing) {
  struct Case {
    PlayerId Player;
    std::int32_t Coins, Tokens;
    std::vector<AnimationIncomeEventType> Animated;
  };
  // Coins take precedence: 4 coins and 2 tokens animate the coins alone, and the tokens are
  // animated only when the coins are 0. The rival's row has the same amounts as the first and
  // animates nothing.
  for (const Case& c : std::vector<Case>{{LocalPlayer(), 4, 2, {AnimationIncomeEventType::CoinsIncome}},
                                         {LocalPlayer(), 0, 2, {AnimationIncomeEventType::SummonTokensIncome}},
                                         {RivalPlayer(), 4, 2, {}}}) {
    ResultsMatch m;
    m.Start();
    std::vector<AnimationIncomeEventType> animated;
    m.play.AnimationController->AnimationIncomeEvent.AddListener(
        [&](const AnimationIncomeEventType& t, const std::any&) { animated.push_back(t); });
    auto bonus = std::make_shared<Items::PlayerMeetEnemyBonusPhaseEvent>();
    bonus->PlayerId = c.Player;
    bonus->Bonus = std::make_shared<Rewards::Reward>();
    bonus->Bonus->Coins = c.Coins;
    bonus->Bonus->SummonToken = c.Tokens;
    // Read before the event, so the check measures the gain: 4 in the first row, 0 in the second
    // for lack of coins, and 0 in the third because the bonus is the rival's.
    const int coins = m.me->Coins.GetValue();
    m.play.ActionHandler->PerformBaseEvent(bonus);
    EXPECT_EQ(animated, c.Animated);
    EXPECT_EQ(m.me->Coins.GetValue(), coins + (c.Player == LocalPlayer() ? c.Coins : 0));
    EXPECT_EQ(m.services.Views.CountShown(ViewType::Popup_MeetEnemyBonusPopup), c.Player == LocalPlayer() ? 1 : 0);
    // The popup binds the bonus event only: a model of the base event type fails its bind.
    for (const auto& shown : m.services.Views.ShownViews) {
      if (shown.Type == ViewType::Popup_MeetEnemyBonusPopup) {
        EXPECT_EQ(shown.ModelType, std::type_index(typeid(Items::PlayerMeetEnemyBonusPhaseEvent)));
      }
    }
  }
}

TEST(CaptureHandler, ASuccessIsNeverReportedAsCancelledAndTheUserHearsOfItsOwnLossesAndGains) {
  struct Case {
    const char* Name;
    bool Success;
    bool CityOfUser;      // the city's owner before: the user, else the rival
    bool ByUser;          // the capturer
    bool AlreadyTheirs;   // the client already shows the capturer as owner
    std::vector<MapEventType> Expected;
  };
  using E = MapEventType;
  // A failure gives the cancellation alone. A success gives the finished capture first, followed
  // by the notice that concerns the user: a gain when the user is the capturer, a loss when the
  // user was the owner.
  const std::vector<Case> cases = {
      {"failed", false, false, true, false, {E::CanceledCaptureCity}},
      {"the user takes the rival's", true, false, true, false, {E::FinishedCaptureCity, E::PlayerCaptureCity}},
      {"the rival takes the user's", true, true, false, false, {E::FinishedCaptureCity, E::PlayerLostCity}},
      {"shown as taken already", true, false, true, true, {E::FinishedCaptureCity, E::PlayerCaptureCity}},
  };
  for (const Case& c : cases) {
    ResultsMatch m;
    auto city = m.b.AddCity(c.CityOfUser ? *m.me : *m.rival, {5, 5});
    const auto taker = c.ByUser ? m.Mine(UnitTypeEnum::Warrior, {5, 5}) : m.Theirs(UnitTypeEnum::Warrior, {5, 5});
    const PlayerId capturer = c.ByUser ? LocalPlayer() : RivalPlayer();
    const PlayerId previous = c.CityOfUser ? LocalPlayer() : RivalPlayer();
    // Changes the owner id on the city while the event below still names the rival as previous
    // owner. The reports must therefore not depend on the handler seeing the owner change.
    if (c.AlreadyTheirs) city->PlayerId = capturer;
    m.Start(CorePlayState::Upkeep);
    m.play.ActionHandler->PerformBaseEvent(
        std::make_shared<Items::CaptureCityPhaseEvent>(capturer, taker->Id, Tile(5, 5), previous, city->Id(), c.Success));
    // Compares the four capture events in their order and leaves other map events out of the
    // comparison, so further notices from the handler do not break the case.
    EXPECT_EQ(m.Only({E::CanceledCaptureCity, E::FinishedCaptureCity, E::PlayerCaptureCity, E::PlayerLostCity}), c.Expected)
        << c.Name;
    if (c.Success) EXPECT_EQ(city->PlayerId, capturer) << c.Name;
  }
}

TEST(TileHandlers, BuildsRuinsRoadsAndTerraformingOfOtherPlayersChangeTheCopyAndTellTheMapInOrder) {
  ResultsMatch m;
  m.ShippedSettings();  // the city connections need the level table
  auto rivalCity = m.b.AddCity(*m.rival, {6, 6});
  auto second = m.b.AddCity(*m.rival, {2, 7});
  auto mine = m.b.AddCity(*m.me, {2, 2});
  m.Start();
  auto& handler = *m.play.ActionHandler;
  // A building the city already has is not added again but still shown in sight.
  const auto farmId = ::Common::Guid::NewGuid();
  // One event with a fixed building id, played twice below: the city ends with one building, but
  // the map is told both times.
  const auto build = std::make_shared<Items::BuildPhaseEvent>(RivalPlayer(), CoreGameEnums::BuildingTypeEnum::Farm, Tile(6, 7),
                                                              rivalCity->Id(), farmId);
  handler.PerformBaseEvent(build);
  handler.PerformBaseEvent(build);
  EXPECT_EQ(rivalCity->Buildings.Count(), 1);
  EXPECT_EQ(m.Count(MapEventType::CreateBuilding), 2);
  // The user's own build was applied when given.
  handler.PerformBaseEvent(std::make_shared<Items::BuildPhaseEvent>(LocalPlayer(), CoreGameEnums::BuildingTypeEnum::Farm,
                                                                    Tile(2, 3), mine->Id(), ::Common::Guid::NewGuid()));
  // The event is the user's own, so playing it back must add nothing. The city stays at 0 here
  // because no order was actually given in this test.
  EXPECT_EQ(mine->Buildings.Count(), 0);

  // An automatic road to a port belongs to its start city only; one between cities to both.
  const auto road = [&](Items::TypeTargetEndRoad end) {
    // Each call makes a new road object over the same two tiles. The port road brings the counts
    // to 1 and 0 for the start and the end city, and the city road then brings them to 2 and 1.
    return std::make_shared<Items::CreateAutoRoadPhaseEvent>(
        RivalPlayer(), std::make_shared<CityRoad>(rivalCity->Id(), second->Id(), end, std::vector<Tile>{{5, 6}, {4, 7}}));
  };
  handler.PerformBaseEvent(road(Items::TypeTargetEndRoad::Port));
  EXPECT_EQ(rivalCity->Roads.size(), 1u);
  EXPECT_TRUE(second->Roads.empty());
  handler.PerformBaseEvent(road(Items::TypeTargetEndRoad::City));
  EXPECT_EQ(rivalCity->Roads.size(), 2u);
  EXPECT_EQ(second->Roads.size(), 1u);
  EXPECT_TRUE(m.b.State().Map->MapCells.Get(Tile(4, 7))->HaveRoad);

  // A failed terraforming is reported even out of sight; a success out of sight is silent.
  m.me->VisibleTerritory.Remove(Tile(8, 8));
  // Drops the map events of the builds and roads above, since the checks below compare the whole
  // recorded list.
  m.ClearRecords();
  auto terraform = std::make_shared<Items::TerraformingPhaseEvent>();
  terraform->Tile = Tile(8, 8);
  handler.PerformBaseEvent(terraform);
  // The same event object is changed and played again, so what is set here stays in force: the run
  // on 2,3 below is still a success with the same gathering type.
  terraform->IsSuccess = true;
  terraform->ResourceGatheringType = CoreGameEnums::TerraformingTypeEnum::GrowForest;
  handler.PerformBaseEvent(terraform);
  EXPECT_EQ(m.MapTypes, std::vector<MapEventType>{MapEventType::CanceledTerraformingTile});
  // In sight on the user's land, a hill: resource, environment, hill, terrain, then the notice.
  m.ClearRecords();
  terraform->Tile = Tile(2, 3);
  terraform->ResultEnvironmentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Hill;
  handler.PerformBaseEvent(terraform);
  // The whole list is compared, so a missing, extra or reordered notice fails the test.
  EXPECT_EQ(m.MapTypes, (std::vector<MapEventType>{MapEventType::ChangeResource, MapEventType::ChangeEnvResource,
                                                   MapEventType::ChangeHill, MapEventType::ChangeTerrain,
                                                   MapEventType::TerraformTile}));
}

}  // namespace
}  // namespace MatchClientTests
