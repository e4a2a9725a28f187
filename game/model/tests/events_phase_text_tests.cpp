// One-line log texts, kind numbers and registered names of phase events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/phase_events/PhaseEventContainer.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/RewardPhaseEvent.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/ChangeTypePhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/phase_events/items/InspirationPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/phase_events/items/PrepareDestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/phase_events/items/RewardPerDestroyCityPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/StartInspirationPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::PhaseEvents;
using namespace Torvane::CommonsEntity::PhaseEvents::Items;
using CoreGame::PlayerId;
using CoreGame::Tile;
namespace E = CoreGame::CoreGameEnums;
namespace S = Common::IO::Serialize;

namespace {

// Events are built from the parsed ids while the expected lines are joined from the strings sA and
// sB, so each id and its string must change together. The two ids differ only in their last byte,
// which is enough to show when an event prints the wrong one, such as the city's id where the
// unit's belongs.
const Common::Guid kPhaseTextIdA = Common::Guid::Parse("5e1f0000-0000-4000-8000-0000000000aa");
const Common::Guid kPhaseTextIdB = Common::Guid::Parse("5e1f0000-0000-4000-8000-0000000000bb");
// Lower case with hyphens is the form the events print. The comparison is on the whole line, so a
// string written in upper case would fail although it names the same id.
const std::string sA = "5e1f0000-0000-4000-8000-0000000000aa";
const std::string sB = "5e1f0000-0000-4000-8000-0000000000bb";
// kP is the acting player in the cases and kQ the other side, such as the last owner of a captured
// city. Different texts make a swap of the two visible in the capture and destroy lines.
const PlayerId kP("7F3A");
const PlayerId kQ("CityBot");

// One row of the table: the kind expected from GetType, a factory for the event and the full line
// expected from ToString. A factory rather than a finished event lets a test that needs only the
// numbers skip building any events.
struct EventCase {
  PhaseEventEnum Type;
  std::function<std::shared_ptr<BasePhaseEvent>()> Make;
  std::string Text;
};

// Builds an event whose fields are set after construction. T has to be named at the call and needs
// a default constructor and BasePhaseEvent as a base, while F is deduced from the lambda. The fill
// step sees the concrete T, so it can reach fields the base does not have, and only then is the
// pointer widened to the base.
template <class T, class F>
std::shared_ptr<BasePhaseEvent> With(F fill) {
  auto event = std::make_shared<T>();
  fill(*event);
  return event;
}

// Builds the whole table anew on each call. The order of rows is free here, because each row
// carries its own kind and no test compares a row's position with its number. A new event class
// needs a row here and a higher count in the test that walks the table.
std::vector<EventCase> EventCases() {
  // Prefix for events whose line is just their full class name. It ends with the dot, so a row
  // adds only the class name, and it has no assembly part, unlike the FullName of a registered
  // type.
  const std::string name = "Torvane.CommonsEntity.PhaseEvents.Items.";
  return {
      {PhaseEventEnum::Move,
       [] {
         // The lambda's return type is already the base pointer, since With converts it. The rows
         // that call make_shared directly return a pointer to the concrete class, which
         // std::function converts.
         return With<MovePhaseEvent>([](MovePhaseEvent& e) {
           // StartTile is set to a tile other than the target although the expected line shows
           // only "target=Tile 2,3". If the text printed the start tile instead, it would read 1,1
           // and the row would fail.
           e.PlayerId = kP, e.UnitId = kPhaseTextIdA, e.StartTile = Tile(1, 1), e.TargetTile = Tile(2, 3);
         });
       },
       "MoveAction customPlayer=7F3A unit=" + sA + " target=Tile 2,3"},
      {PhaseEventEnum::Build,
       [] { return std::make_shared<BuildPhaseEvent>(kP, static_cast<E::BuildingTypeEnum>(3), Tile(2, 5), kPhaseTextIdA, kPhaseTextIdB); },
       "BuildAction customPlayer=7F3A TypeBuildingEnum=" + S::EnumName(static_cast<E::BuildingTypeEnum>(3)) +
           " Tile=Tile 2,5"},
      {PhaseEventEnum::PrepareCaptureCity,
       [] { return std::make_shared<PrepareCaptureCityPhaseEvent>(kP, kPhaseTextIdA, Tile(4, 4)); },
       name + "PrepareCaptureCityPhaseEvent"},
      {PhaseEventEnum::CaptureCity,
       [] { return std::make_shared<CaptureCityPhaseEvent>(kP, kPhaseTextIdA, Tile(4, 4), kQ, kPhaseTextIdB, false); },
       "CaptureCityPhaseEvent customPlayer=7F3A unit=" + sA +
           " Tile=Tile 4,4 LastOwnerPlayerId=CityBot isSuccess=False"},
      {PhaseEventEnum::ChangeType,
       [] { return std::make_shared<ChangeTypePhaseEvent>(kP, kPhaseTextIdA, E::UnitTypeEnum::Archer, E::UnitTypeEnum::Warrior); },
       "ChangeTypeAction customPlayer=7F3A unit=" + sA + " "},
      {PhaseEventEnum::CreateUnit,
       [] { return std::make_shared<CreateUnitPhaseEvent>(kP, kPhaseTextIdA, Tile(0, 1), E::UnitTypeEnum::Archer, kPhaseTextIdB); },
       name + "CreateUnitPhaseEvent"},
      {PhaseEventEnum::RangeAttack,
       [] {
         // This constructor takes only the player and the unit, so the target is assigned
         // afterwards. Without that assignment the line could not end in "target=Tile 8,9".
         auto e = std::make_shared<RangeAttackPhaseEvent>(kP, kPhaseTextIdA);
         e->TargetTile = Tile(8, 9);
         return e;
       },
       "RangeAttackAction customPlayer=7F3A unit=" + sA + " target=Tile 8,9"},
      {PhaseEventEnum::DisassembleBuilding,
       [] { return std::make_shared<DisassembleBuildingPhaseEvent>(kP, kPhaseTextIdA, kPhaseTextIdB, Tile(1, 2)); },
       "DisassembleBuilding PlayerId=7F3A BuildingId=" + sB},
      {PhaseEventEnum::ResourceGathering,
       [] {
         // The kind is given as the bare number 1 and the expected text asks EnumName for the same
         // number. The row therefore checks that the event prints whatever name the enum has, and
         // renaming the value does not break it.
         return std::make_shared<ResourceGatheringPhaseEvent>(kP, static_cast<E::ResourceGatheringTypeEnum>(1),
                                                              Tile(3, 0));
       },
       "ResourceGathering customPlayer=7F3A TypeHarvest=" + S::EnumName(static_cast<E::ResourceGatheringTypeEnum>(1)) +
           " Tile=Tile 3,0"},
      {PhaseEventEnum::Error, [] { return std::make_shared<ErrorServerPhaseEvent>("boom", "at Step()"); },
       "ErrorAction data=boom at Step()"},
      {PhaseEventEnum::ResultGame, [] { return std::make_shared<PlayerResultGamePhaseEvent>(); },
       name + "PlayerResultGamePhaseEvent"},
      {PhaseEventEnum::PrepareDestroyBuilding,
       [] { return std::make_shared<PrepareDestroyBuildingPhaseEvent>(kP, kQ, kPhaseTextIdA, kPhaseTextIdB, Tile(5, 5)); },
       name + "PrepareDestroyBuildingPhaseEvent"},
      {PhaseEventEnum::DestroyBuilding,
       [] { return std::make_shared<DestroyBuildingPhaseEvent>(kP, kQ, kPhaseTextIdA, kPhaseTextIdB, Tile(5, 5)); },
       name + "DestroyBuildingPhaseEvent"},
      {PhaseEventEnum::Teleport,
       [] {
         // Only the fields that the line prints are filled in. This row uses the second id, so the
         // expected text ends its unit part with sB, not sA.
         return With<TeleportPhaseEvent>(
             [](TeleportPhaseEvent& e) { e.PlayerId = kP, e.UnitId = kPhaseTextIdB, e.TargetTile = Tile(10, 0); });
       },
       "TeleportAction customPlayer=7F3A unit=" + sB + " target=Tile 10,0"},
      {PhaseEventEnum::PrepareTerraforming, [] { return std::make_shared<PrepareTerraformingPhaseEvent>(); },
       name + "PrepareTerraformingPhaseEvent"},
      {PhaseEventEnum::Terraforming,
       [] {
         return With<TerraformingPhaseEvent>([](TerraformingPhaseEvent& e) {
           // In this event the ResourceGatheringType field takes a TerraformingTypeEnum value. The
           // cast must name that enum, as must the EnumName call in the expected text, or the two
           // would look up different name lists.
           e.PlayerId = kP, e.Tile = Tile(6, 7), e.ResourceGatheringType = static_cast<E::TerraformingTypeEnum>(1);
         });
       },
       "Terraforming customPlayer=7F3A TypeHarvest=" + S::EnumName(static_cast<E::TerraformingTypeEnum>(1)) +
           " Tile=Tile 6,7"},
      {PhaseEventEnum::CreateRoad, [] { return std::make_shared<CreateRoadPhaseEvent>(kP, Tile(2, 2)); },
       "RoadAction customPlayer=7F3A Tile=Tile 2,2"},
      {PhaseEventEnum::SeenTilesContents, [] { return std::make_shared<SeenTilesContentsPhaseEvent>(); },
       name + "SeenTilesContentsPhaseEvent"},
      {PhaseEventEnum::WildSwing, [] { return std::make_shared<WildSwingPhaseEvent>(); }, name + "WildSwingPhaseEvent"},
      {PhaseEventEnum::ExploreRuin, [] { return std::make_shared<ExploreRuinsPhaseEvent>(); },
       name + "ExploreRuinsPhaseEvent"},
      {PhaseEventEnum::PlayerMeetEnemyBonus, [] { return std::make_shared<PlayerMeetEnemyBonusPhaseEvent>(); },
       name + "PlayerMeetEnemyBonusPhaseEvent"},
      {PhaseEventEnum::DestroyCity,
       [] { return std::make_shared<DestroyCityPhaseEvent>(kP, kPhaseTextIdA, Tile(4, 4), kQ, kPhaseTextIdB, true); },
       "DestroyCityPhaseEvent customPlayer=7F3A unit=" + sA +
           " Tile=Tile 4,4 LastOwnerPlayerId=CityBot isSuccess=True"},
      {PhaseEventEnum::Inspiration, [] { return std::make_shared<InspirationPhaseEvent>(); },
       name + "InspirationPhaseEvent"},
      {PhaseEventEnum::StartInspiration, [] { return std::make_shared<StartInspirationPhaseEvent>(); },
       name + "StartInspirationPhaseEvent"},
      {PhaseEventEnum::RewardPerDestroyCity, [] { return std::make_shared<RewardPerDestroyCityPhaseEvent>(kP, kPhaseTextIdB); },
       "CaptureCityPhaseEvent customPlayer=7F3A CityId=" + sB},
      {PhaseEventEnum::HealUnit, [] { return std::make_shared<HealPhaseEvent>(kP, kPhaseTextIdA); },
       "HealPhaseEvent PlayerId=7F3A unit=" + sA},
      {PhaseEventEnum::CreateAutoRoad,
       [] { return std::make_shared<CreateAutoRoadPhaseEvent>(kP, std::make_shared<CoreGame::CityRoad>()); },
       "AutoRoadAction customPlayer=7F3A"},
  };
}

}  // namespace

// Takes every row through the same steps: make the event, compare its number and line, then look
// up its registered type. All calls go through the base pointer, so they also show that each class
// overrides what the base declares.
TEST(EventsPhaseText, EveryKindAnswersItsNumberAndLine) {
  const auto cases = EventCases();
  // Guards against a row being dropped or added without notice, since the loop below would pass
  // just as well on a shorter table. It is an ASSERT, so a wrong count ends the test before any
  // row runs.
  ASSERT_EQ(cases.size(), 27u);
  for (const auto& c : cases) {
    // Adds the expected line to each failure message in this round of the loop; without it a
    // failure would not say which of the rows it came from.
    SCOPED_TRACE(c.Text);
    const auto event = c.Make();
    EXPECT_EQ(event->GetType(), c.Type);
    EXPECT_EQ(event->ToString(), c.Text);
    // The lookup must go by the object's real class, not by the static type BasePhaseEvent. The
    // base has no Create function, so an answer for the base would fail the last check of the
    // loop.
    const auto* type = S::RuntimeTypeOf(*event);
    // An ASSERT because the next lines read through the pointer. A null here ends the whole test,
    // and the rows after it are not checked.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(S::TypeOf<BasePhaseEvent>()));
    // Create is the registered factory. It is set for concrete events and null for the abstract
    // bases, which another test in this group checks.
    EXPECT_NE(type->Create, nullptr);
  }
}

// Keeps the gaps in the numbering open: a new class that takes one of these numbers and gets a row
// in the table will fail here until the list is changed.
TEST(EventsPhaseText, NumbersWithoutAClassHaveNoRegisteredKind) {
  // The kinds 3, 4, 9, 10, 12, 13, 16 and 22 exist as numbers only.
  std::vector<int> numbers;
  // The enum values are turned into plain integers so that they can be compared with gap numbers
  // for which the test gives no enum name.
  for (const auto& c : EventCases()) numbers.push_back(static_cast<int>(c.Type));
  for (int gap : {3, 4, 9, 10, 12, 13, 16, 22}) {
    // An EXPECT with the number in its message, so one run reports every gap that has been filled
    // instead of stopping at the first.
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), gap), 0) << gap;
  }
  // DeathUnit has no row in the table, yet the enum still knows its name. A name for a number and
  // a class for it are separate things.
  EXPECT_EQ(S::EnumName(PhaseEventEnum::DeathUnit), "DeathUnit");
}

// Player and both ids are the same in all three events, so the differences in the results come
// only from the building kind and the tile.
TEST(EventsPhaseText, BuildEventHashAndComparer) {
  const BuildPhaseEvent a(kP, static_cast<E::BuildingTypeEnum>(3), Tile(2, 5), kPhaseTextIdA, kPhaseTextIdB);
  // The kind gives 3 and the tile (2,5) gives 205, which makes 208. The exact number is fixed
  // here, so a change to the tile's own hash shows up too.
  EXPECT_EQ(a.GetHashCode(), 208);
  const BuildPhaseEvent b(kP, static_cast<E::BuildingTypeEnum>(1), Tile(2, 7), kPhaseTextIdA, kPhaseTextIdB);  // 1 + 207 = 208
  const BuildPhaseEvent c(kP, static_cast<E::BuildingTypeEnum>(1), Tile(0, 5), kPhaseTextIdA, kPhaseTextIdB);
  // The events a and b differ in kind and tile but share the hash 208, and the comparer answers 0.
  // A result of 0 therefore means equal order, not equal events.
  EXPECT_EQ(BuildPhaseEvent::Comparer(a, b), 0);
  // The comparer gives exactly 1 and -1, not just some positive or negative number, and swapping
  // the arguments flips the sign. Event c has a lower kind and a lower tile than a, so it comes
  // first.
  EXPECT_EQ(BuildPhaseEvent::Comparer(a, c), 1);
  EXPECT_EQ(BuildPhaseEvent::Comparer(c, a), -1);
}

TEST(EventsPhaseText, ConstructionAllocatesTheListsItOwns) {
  // A player who sees nothing: every list empty, no tiles.
  const SeenTilesContentsPhaseEvent seen;
  // No player is attached by default, so code that reads MePlayer from a fresh event has to expect
  // null, while the lists below can be used at once.
  EXPECT_EQ(seen.MePlayer, nullptr);
  EXPECT_EQ(seen.VisibleTiles.Count(), 0);
  // All lists are joined in one condition, so a failure says that some list was not empty but not
  // which one.
  EXPECT_TRUE(seen.CellsData.empty() && seen.Units.empty() && seen.Cities.empty() && seen.Buildings.empty() &&
              seen.AllDeadUnits.empty() && seen.StatisticKilledUnits.empty());
  // These two members start with no value at all, which is a different state from holding an empty
  // list. Readers have to test has_value before they use the contents.
  EXPECT_FALSE(RangeAttackPhaseEvent().AffectedTiles.has_value());
  EXPECT_FALSE(WildSwingPhaseEvent().Damages.has_value());
  EXPECT_EQ(PhaseEventContainer().ToString(), "Torvane.CommonsEntity.PhaseEvents.PhaseEventContainer");
  // A registered FullName carries the assembly after a comma, whereas ToString above gives the
  // class name alone. The two forms cannot be compared with each other directly.
  EXPECT_EQ(S::TypeOf<NetworkCommunication::ResultPhaseData>().FullName,
            "Torvane.CommonsEntity.NetworkCommunication.ResultPhaseData, Torvane.CommonsEntity");
  // The loop stores the addresses of what TypeOf returns, which works because TypeOf gives
  // references to type records and not temporaries.
  for (const auto* type : {&S::TypeOf<BasePhaseEvent>(), &S::TypeOf<PlayerPhaseEvent>(), &S::TypeOf<UnitPhaseEvent>(),
                           &S::TypeOf<CityPhaseEvent>(), &S::TypeOf<RewardPhaseEvent>()}) {
    // A base class has no factory, so it cannot be created from its name. The message names the
    // type, because the loop gives no other hint which one failed.
    EXPECT_EQ(type->Create, nullptr) << type->FullName;
  }
}
