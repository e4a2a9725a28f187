// One-line log texts, kind numbers and registered names of intents and phase events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/intents/IntentContainer.h"
#include "model/intents/NotValidIntentEventArgs.h"
#include "model/intents/PreDefinedBehaviourIntent.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/ChangeTypeIntent.h"
#include "model/intents/items/CityTaxesIntent.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/InspirationIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/intents/items/TerraformingIntent.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::Intents;
using namespace Torvane::CommonsEntity::Intents::Items;
using CoreGame::PlayerId;
using CoreGame::Tile;
namespace E = CoreGame::CoreGameEnums;
namespace S = Common::IO::Serialize;

namespace {

// Three ids, because some intents carry two at once and the build and tax rows use a third. Each
// has its printed form in the matching string below, and both must change together for the
// expected lines to hold.
const Common::Guid kIntentA = Common::Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000a");
const Common::Guid kIntentB = Common::Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000b");
const Common::Guid kIntentC = Common::Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000c");
const std::string sIntentA = "0a1b2c3d-0000-4000-8000-00000000000a";
const std::string sIntentB = "0a1b2c3d-0000-4000-8000-00000000000b";
const std::string sIntentC = "0a1b2c3d-0000-4000-8000-00000000000c";

// One row of the table: the expected kind, a factory that makes a fresh intent, and the complete
// line its ToString has to give.
struct IntentCase {
  IntentEnum Type;
  std::function<std::shared_ptr<IIntent>()> Make;
  std::string Text;
};

// For intents that are filled field by field. The fields are set on the concrete T before the
// pointer becomes an IIntent pointer, as the interface alone does not offer them.
template <class T, class F>
std::shared_ptr<IIntent> WithIntent(F fill) {
  auto intent = std::make_shared<T>();
  fill(*intent);
  return intent;
}

// The order of the rows matters: the test expects the row at index i to have the number i + 1.
// MoveIntent at index 0 is 1, Build at index 3 is 4 and SelectFirstUnit at index 22 is 23. A new
// kind belongs at the position of its number, so inserting it elsewhere breaks every row after it.
std::vector<IntentCase> IntentCases() {
  return {
      {IntentEnum::MoveIntent,
       [] { return WithIntent<MoveIntent>([](MoveIntent& i) { i.UnitId = kIntentA, i.Target = Tile(3, 4); }); },
       "Torvane.CommonsEntity.Intents.Items.MoveIntent"},
      {IntentEnum::Teleport,
       [] { return std::make_shared<TeleportIntent>(kIntentA, Tile(3, 4), CoreGame::Enums::TypeTeleportEnum::Unit); },
       "TeleportIntent UnitId=" + sIntentA + "; TargetTile=Tile 3,4;"},
      {IntentEnum::CreateUnit, [] { return std::make_shared<CreateUnitIntent>(kIntentA, kIntentB, E::UnitTypeEnum::Archer); },
       "CreateUnitIntent CityId=" + sIntentA + "; UnitType=Archer; UnitId=" + sIntentB + ";"},
      {IntentEnum::Build,
       [] { return std::make_shared<BuildIntent>(static_cast<E::BuildingTypeEnum>(3), Tile(0, 12), kIntentC); },
       "BuildIntent type " + S::EnumName(static_cast<E::BuildingTypeEnum>(3)) + "; tile Tile 0,12; Id " + sIntentC + ";"},
      {IntentEnum::ResourceGathering,
       [] {
         // The expected text looks up the name for the same number 1, so this row tests the layout
         // of the line and leaves the enum's wording open. Rows that spell out a name, such as
         // UnitType=Archer, fix the wording as well.
         return WithIntent<ResourceGatheringIntent>([](ResourceGatheringIntent& i) {
           i.Tile = Tile(5, 6);
           i.ResourceGatheringType = static_cast<E::ResourceGatheringTypeEnum>(1);
         });
       },
       "ResourceGathering Type=" + S::EnumName(static_cast<E::ResourceGatheringTypeEnum>(1)) + "; Tile=Tile 5,6;"},
      {IntentEnum::DestroyBuilding, [] { return std::make_shared<DestroyBuildingIntent>(PlayerId("A1F"), kIntentA, kIntentB); },
       "DestroyBuildingIntent DestroyBuildingPlayerId=A1F; BuildingId=" + sIntentB + ";"},
      {IntentEnum::DisassembleBuildingIntent, [] { return std::make_shared<DisassembleBuildingIntent>(kIntentB); },
       "DestroyBuildingIntent BuildingId=" + sIntentB + ";"},
      {IntentEnum::Capture, [] { return std::make_shared<CaptureIntent>(kIntentA, Tile(7, 8)); },
       "CaptureIntent UnitId=" + sIntentA + " Tile=Tile 7,8;"},
      {IntentEnum::ChangeType, [] { return std::make_shared<ChangeTypeIntent>(kIntentA, E::UnitTypeEnum::Warrior); },
       "ChangeTypeIntent UnitId=" + sIntentA + " TargetTypeEnum=Warrior;"},
      {IntentEnum::RangeAttack, [] { return std::make_shared<RangeAttackIntent>(kIntentA, Tile(1, 0)); },
       "RangeAttackIntent UnitId=" + sIntentA + "; TargetTile=Tile 1,0;"},
      {IntentEnum::RewardPerUpCity,
       [] { return std::make_shared<RewardPerUpCityIntent>(kIntentA, 4, static_cast<E::RewardsCityTypeEnum>(2)); },
       "CreateRewardIntent CityId=" + sIntentA + "; RewardType=" + S::EnumName(static_cast<E::RewardsCityTypeEnum>(2)) + ";"},
      {IntentEnum::ResearchTechnology,
       [] { return std::make_shared<ResearchTechnologyIntent>(static_cast<E::TechnologyEnum>(1)); },
       "Torvane.CommonsEntity.Intents.Items.ResearchTechnologyIntent"},
      {IntentEnum::Terraforming,
       [] {
         // The member named Tile hides the type inside the class only; in this lambda Tile(2, 2)
         // still means the type, so the assignment compiles.
         return WithIntent<TerraformingIntent>([](TerraformingIntent& i) {
           i.Tile = Tile(2, 2);
           i.TerraformingType = static_cast<E::TerraformingTypeEnum>(1);
         });
       },
       "Terraforming Type=" + S::EnumName(static_cast<E::TerraformingTypeEnum>(1)) + "; Tile=Tile 2,2;"},
      {IntentEnum::CreateRoad, [] { return std::make_shared<CreateRoadIntent>(Tile(9, 1)); },
       "CreateRoadIntent Tile=Tile 9,1;"},
      {IntentEnum::PreDefinedBehaviour, [] { return std::make_shared<PreDefinedBehaviourIntent>(); },
       "Torvane.CommonsEntity.Intents.PreDefinedBehaviourIntent"},
      {IntentEnum::ExploreRuin, [] { return std::make_shared<ExploreRuinsIntent>(); },
       "Torvane.CommonsEntity.Intents.Items.ExploreRuinsIntent"},
      {IntentEnum::DestroyCity, [] { return std::make_shared<DestroyCityIntent>(kIntentA, Tile(4, 4)); },
       "DestroyCityIntent UnitId=" + sIntentA + " Tile=Tile 4,4;"},
      {IntentEnum::Inspiration, [] { return std::make_shared<InspirationIntent>(); },
       "Torvane.CommonsEntity.Intents.Items.InspirationIntent"},
      {IntentEnum::SelectRewardPerDestroyCity, [] { return std::make_shared<RewardPerDestroyCityIntent>(); },
       "Torvane.CommonsEntity.Intents.Items.RewardPerDestroyCityIntent"},
      {IntentEnum::CoreCheat,
       [] {
         return WithIntent<CoreCheatIntent>([](CoreCheatIntent& i) {
           i.CheatType = CoreCheatTypeEnum::Coins;
           // The value is text, not a number, and is printed as it stands without quotes:
           // "Value=250;".
           i.Value = "250";
         });
       },
       "CoreCheatIntent Type=Coins; Value=250;"},
      {IntentEnum::HealUnit, [] { return std::make_shared<HealUnitIntent>(); },
       "Torvane.CommonsEntity.Intents.Items.HealUnitIntent"},
      {IntentEnum::TaxCity, [] { return std::make_shared<CityTaxesIntent>(kIntentC); }, "CityTaxesIntent CityId=" + sIntentC + ";"},
      {IntentEnum::SelectFirstUnit,
       [] { return std::make_shared<SelectFirstUnitIntent>(kIntentA, kIntentB, E::UnitTypeEnum::Spearman, Tile(6, 6)); },
       "SelectFirstUnitIntent CityId=" + sIntentA + "; UnitType=Spearman; UnitId=" + sIntentB + ";"},
  };
}

}  // namespace

// For each row the number is checked against its position and its enum name, then the text, and
// last the registered type that lets the class be created by name.
TEST(EventsIntentText, EveryKindAnswersItsNumberAndLine) {
  const auto cases = IntentCases();
  // The loop below would accept a table that lost its last row, because the positions before it
  // still fit. The fixed count catches that.
  ASSERT_EQ(cases.size(), 23u);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto intent = cases[i].Make();
    // Puts the expected line into the message of each failure in this round, so the row can be
    // found without counting.
    SCOPED_TRACE(cases[i].Text);
    // Compares with the position in the table, which pins the numbers themselves. The next check
    // alone would still pass if an enum value were renumbered, since both of its sides would
    // change together.
    EXPECT_EQ(static_cast<int>(intent->GetType()), static_cast<int>(i) + 1);
    EXPECT_EQ(intent->GetType(), cases[i].Type);
    EXPECT_EQ(intent->ToString(), cases[i].Text);
    // Every kind is registered under the full name its text or "$type" uses.
    const auto* type = S::RuntimeTypeOf(*intent);
    // The following checks read through the pointer, so a missing registration has to stop the
    // test here.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(S::TypeOf<IIntent>()));
    // Only a class with a factory can be made from its name; the abstract bases have none, so this
    // also shows that the lookup found the concrete class and not IIntent.
    EXPECT_NE(type->Create, nullptr);
  }
}

// An enum value can hold a number that has no name, for instance after a cast. The text must then
// show the number instead of failing or leaving a blank.
TEST(EventsIntentText, UnnamedEnumValuePrintsItsNumber) {
  // No unit type is named for 987, so the line reads "UnitType=987" and the rest of it keeps its
  // usual form.
  CreateUnitIntent intent(kIntentA, kIntentB, static_cast<E::UnitTypeEnum>(987));
  EXPECT_EQ(intent.ToString(), "CreateUnitIntent CityId=" + sIntentA + "; UnitType=987; UnitId=" + sIntentB + ";");
  CoreCheatIntent cheat;
  // A negative number keeps its sign. Value was never set, so nothing stands between "Value=" and
  // the closing semicolon.
  cheat.CheatType = static_cast<CoreCheatTypeEnum>(-3);
  EXPECT_EQ(cheat.ToString(), "CoreCheatIntent Type=-3; Value=;");
}

// These classes have no line of their own and print their full class name, without the assembly
// part.
TEST(EventsIntentText, ContainersAndRefusalPrintTheirClassName) {
  EXPECT_EQ(IntentContainer().ToString(), "Torvane.CommonsEntity.Intents.IntentContainer");
  EXPECT_EQ(NotValidIntentEventArgs().ToString(), "Torvane.CommonsEntity.NotValidIntentEventArgs");
  // The registered name adds ", Torvane.CommonsEntity" to what MoveIntent prints as its text, so
  // one cannot stand in for the other in a lookup.
  EXPECT_EQ(S::TypeOf<MoveIntent>().FullName, "Torvane.CommonsEntity.Intents.Items.MoveIntent, Torvane.CommonsEntity");
}

TEST(EventsIntentText, AbstractBasesCannotBeMadeFromTheirName) {
  // The unit and city bases are checked next to the interface, because a factory given to either
  // by mistake would let an incomplete intent be made from its name.
  for (const auto* type : {&S::TypeOf<IIntent>(), &S::TypeOf<UnitIntent>(), &S::TypeOf<CityIntent>()}) {
    EXPECT_EQ(type->Create, nullptr) << type->FullName;
  }
  // This compiles only as long as IIntent has no pure virtual methods. An intent class that
  // forgets to override GetType therefore still builds and reports None, which the table test
  // above would catch once the class has a row.
  struct Bare : IIntent {};
  EXPECT_EQ(Bare().GetType(), IntentEnum::None);
}
