// JSON with type names, the packed object-graph form and copies of intents and phase events.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/phase_events/PhaseEventContainer.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "json_text.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::Intents;
using namespace Torvane::CommonsEntity::Intents::Items;
using namespace Torvane::CommonsEntity::PhaseEvents;
using namespace Torvane::CommonsEntity::PhaseEvents::Items;
using CoreGame::PlayerId;
using CoreGame::Tile;
using Torvane::Utils::Serializable::BinarySerialization;
using Torvane::Utils::Serializable::JsonSerialization;
namespace E = CoreGame::CoreGameEnums;
using Json = nlohmann::ordered_json;

namespace {

// The ids are fixed rather than fresh because the last test of this file spells them out in its
// expected JSON and hashes bytes that hold them. Changing a digit here breaks those literals and
// digests.
const Common::Guid kA = Common::Guid::Parse("c0ffee00-0000-4000-8000-000000000001");
const Common::Guid kB = Common::Guid::Parse("c0ffee00-0000-4000-8000-000000000002");

// The text is compact and carries "$type" names, which the reader needs to rebuild the right
// derived record behind a base pointer. The abbreviated template takes containers and results
// alike, so each test goes through the same writer flags.
std::string WithTypes(const auto& value) { return JsonSerialization::Serialization(value, false, false, true); }

}  // namespace

// Checks the written text first and the record read from it second, so a mistake made the same way
// by writer and reader still shows up in the member checks on the text.
TEST(EventsIntentJson, ContainerRoundTripKeepsKindAndFields) {
  IntentContainer container;
  auto intent = std::make_shared<CreateUnitIntent>(kA, kB, E::UnitTypeEnum::Archer, Common::Guid::NewGuid());
  intent->PlayerId = PlayerId("1F");
  // 890 milliseconds is chosen to show how fractions are written: the trailing zero is dropped, so
  // the text expected below ends in ".89Z", with Z for the UTC kind.
  intent->TimeCreateIntent = Common::DateTime(2026, 3, 4, 5, 6, 7, 890, Common::DateTimeKind::Utc);
  container.Intent = intent;

  const std::string text = WithTypes(container);
  const Json j = JsonText::Parse(text);
  // The parser type keeps members in the order of the text, so begin() is the first member
  // written. With a sorting JSON type this check would say nothing about order.
  EXPECT_EQ(j.begin().key(), "$type");
  EXPECT_EQ(j["$type"], "Torvane.CommonsEntity.Intents.IntentContainer, Torvane.CommonsEntity");
  const Json& ji = j["Intent"];
  EXPECT_EQ(ji.begin().key(), "$type");
  EXPECT_EQ(ji["$type"], "Torvane.CommonsEntity.Intents.Items.CreateUnitIntent, Torvane.CommonsEntity");
  EXPECT_EQ(ji["Id"], intent->Id.ToString());
  EXPECT_EQ(ji["TimeCreateIntent"], "2026-03-04T05:06:07.89Z");
  // Kinds are written as numbers, not names, so renumbering the enum changes the stored form and
  // fails here.
  EXPECT_EQ(ji["Type"], 3);
  EXPECT_EQ(ji["UnitType"], static_cast<int>(E::UnitTypeEnum::Archer));
  EXPECT_EQ(ji["CityId"], kA.ToString());
  EXPECT_EQ(ji["BuildingId"], intent->BuildingId->ToString());

  const auto back = JsonSerialization::Deserialization<IntentContainer>(text);
  // The container holds a base pointer, so the cast is the real check of the kind: it yields null
  // if the reader built another record. ASSERT then ends the test before the pointer is used.
  const auto read = std::dynamic_pointer_cast<CreateUnitIntent>(back.Intent);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Id, intent->Id);
  EXPECT_EQ(read->PlayerId, intent->PlayerId);
  // Ticks are compared so that the whole instant, fraction included, must survive the text and not
  // just the seconds.
  EXPECT_EQ(read->TimeCreateIntent.Ticks(), intent->TimeCreateIntent.Ticks());
  EXPECT_EQ(read->CityId, kA);
  EXPECT_EQ(read->UnitId, kB);
  EXPECT_EQ(read->BuildingId, intent->BuildingId);
  EXPECT_EQ(read->ToString(), intent->ToString());
}

// The constructor is called without its last argument, which leaves the optional empty. An empty
// optional is omitted from the text instead of being written as null, and a missing member must
// read back as empty, not as a zero id.
TEST(EventsIntentJson, AbsentBuildingIdIsLeftOutAndReadsBackAbsent) {
  IntentContainer container;
  container.Intent = std::make_shared<CreateUnitIntent>(kA, kB, E::UnitTypeEnum::Warrior);
  const std::string text = WithTypes(container);
  EXPECT_FALSE(JsonText::Parse(text)["Intent"].contains("BuildingId"));
  const auto back = JsonSerialization::Deserialization<IntentContainer>(text);
  const auto read = std::dynamic_pointer_cast<CreateUnitIntent>(back.Intent);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->BuildingId.has_value());
}

// The text is made to contradict itself: "$type" names one kind and the Type number another. The
// reader must follow the name, since GetType answers from the object that was built.
TEST(EventsIntentJson, TypeNameDecidesTheKindNotTheTypeMember) {
  RangeAttackIntent shot(kA, Tile(3, 9));
  IntentContainer container;
  // Copying the intent keeps its id and creation time, so the ToString comparison at the end has
  // the same values on both sides.
  container.Intent = std::make_shared<RangeAttackIntent>(shot);
  Json j = JsonText::Parse(WithTypes(container));
  // Only the number is replaced; "$type" stays in its place as the first member of the intent.
  j["Intent"]["Type"] = 1;  // says MoveIntent
  const auto back = JsonSerialization::Deserialization<IntentContainer>(JsonText::Dump(j));
  ASSERT_NE(std::dynamic_pointer_cast<RangeAttackIntent>(back.Intent), nullptr);
  EXPECT_EQ(back.Intent->GetType(), IntentEnum::RangeAttack);
  EXPECT_EQ(back.Intent->ToString(), shot.ToString());
}

// In each of the three texts the outer container name is a good one, so the refusal can only come
// from the name inside Intent. The three cases are a name that is not known, a known record of the
// wrong family and a base that cannot be created.
TEST(EventsIntentJson, UnknownOrUnfittingTypeNameIsRefused) {
  const std::string unknown =
      R"({"$type":"Torvane.CommonsEntity.Intents.IntentContainer, Torvane.CommonsEntity",)"
      R"("Intent":{"$type":"Torvane.CommonsEntity.Intents.Items.NoSuchIntent, Torvane.CommonsEntity"}})";
  EXPECT_THROW(JsonSerialization::Deserialization<IntentContainer>(unknown), std::exception);
  // A registered record that is not an intent cannot stand where an intent is declared.
  const std::string unfitting =
      R"({"$type":"Torvane.CommonsEntity.Intents.IntentContainer, Torvane.CommonsEntity",)"
      R"("Intent":{"$type":"Torvane.CommonsEntity.PhaseEvents.Items.MovePhaseEvent, Torvane.CommonsEntity"}})";
  EXPECT_THROW(JsonSerialization::Deserialization<IntentContainer>(unfitting), std::exception);
  // An abstract base names no kind.
  const std::string abstract =
      R"({"$type":"Torvane.CommonsEntity.Intents.IntentContainer, Torvane.CommonsEntity",)"
      R"("Intent":{"$type":"Torvane.CommonsEntity.Intents.UnitIntent, Torvane.CommonsEntity"}})";
  EXPECT_THROW(JsonSerialization::Deserialization<IntentContainer>(abstract), std::exception);
}

// The comparer follows the usual three-way rule: negative when the first intent is older, positive
// when it is newer. With 1000 and 2000 ticks both directions are tried, so a comparer with a
// constant sign would fail.
TEST(EventsIntentTime, ComparerOrdersByCreationTicks) {
  MoveIntent a, b, c;
  a.TimeCreateIntent = Common::DateTime(1000, Common::DateTimeKind::Utc);
  b.TimeCreateIntent = Common::DateTime(2000, Common::DateTimeKind::Utc);
  c.TimeCreateIntent = Common::DateTime(1000, Common::DateTimeKind::Utc);
  EXPECT_LT(IIntent::IntentTimeComparer(a, b), 0);
  EXPECT_GT(IIntent::IntentTimeComparer(b, a), 0);
  // Zero here does not mean the same intent: a and c have different ids. A caller that needs a
  // fixed order for equal ticks has to break the tie itself or sort stably.
  EXPECT_EQ(IIntent::IntentTimeComparer(a, c), 0);  // the same tick gives no order
  // Fresh intents get distinct random ids and a current UTC time.
  MoveIntent fresh;
  EXPECT_NE(fresh.Id, MoveIntent().Id);
  EXPECT_FALSE(fresh.Id.IsEmpty());
  EXPECT_EQ(fresh.TimeCreateIntent.Kind(), Common::DateTimeKind::Utc);
  // A bound in the past is enough to tell a time taken from the clock from a default one near tick
  // zero, and it does not depend on when the test runs.
  EXPECT_GT(fresh.TimeCreateIntent.Ticks(), Common::DateTime(2020, 1, 1).Ticks());
}

TEST(EventsPhaseJson, ContainerRoundTripWithTypeNames) {
  PhaseEventContainer container;
  auto capture =
      std::make_shared<CaptureCityPhaseEvent>(PlayerId("A0"), kA, Tile(4, 5), PlayerId::CityBot(), kB, false);
  auto shot = std::make_shared<RangeAttackPhaseEvent>(PlayerId("A0"), kB);
  shot->TargetTile = Tile(7, 7);
  // The optional set has to be created before tiles can be added. An absent set and an empty one
  // are different states, and the swing below keeps its optional absent to cover the other one.
  shot->AffectedTiles.emplace();
  shot->AffectedTiles->Add(Tile(7, 7));
  shot->AffectedTiles->Add(Tile(7, 8));
  auto swing = std::make_shared<WildSwingPhaseEvent>();  // Damages stays absent
  // The checks below address events by position: 0 is the capture, 1 the shot, 2 the swing and 3
  // the error. Keep the order when adding a kind.
  container.ListPhaseEvents = {capture, shot, swing, std::make_shared<ErrorServerPhaseEvent>("e", "s")};

  const std::string text = WithTypes(container);
  const Json j = JsonText::Parse(text);
  EXPECT_EQ(j["$type"], "Torvane.CommonsEntity.PhaseEvents.PhaseEventContainer, Torvane.CommonsEntity");
  const Json& list = j["ListPhaseEvents"];
  // With type names on, a list is not a bare array but an object whose "$values" member holds the
  // items, so they must be looked up one level deeper.
  ASSERT_TRUE(list.contains("$values")) << text;
  const Json& events = list["$values"];
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0]["$type"], "Torvane.CommonsEntity.PhaseEvents.Items.CaptureCityPhaseEvent, Torvane.CommonsEntity");
  EXPECT_EQ(events[0]["Type"], 6);
  EXPECT_EQ(events[0]["IsSuccess"], false);
  EXPECT_EQ(events[1]["Type"], 11);
  EXPECT_EQ(events[1]["AffectedTiles"].size(), 2u);
  EXPECT_FALSE(events[2].contains("Damages"));

  const auto back = JsonSerialization::Deserialization<PhaseEventContainer>(text);
  // The size is asserted first because the loop and the casts below index the list without a check
  // of their own.
  ASSERT_EQ(back.ListPhaseEvents.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(back.ListPhaseEvents[i]->GetType(), container.ListPhaseEvents[i]->GetType());
    // Comparing through ToString covers all four kinds without a cast for each, but only for what
    // a kind prints; members of special interest are checked on the cast records afterwards.
    EXPECT_EQ(back.ListPhaseEvents[i]->ToString(), container.ListPhaseEvents[i]->ToString());
  }
  const auto readShot = std::dynamic_pointer_cast<RangeAttackPhaseEvent>(back.ListPhaseEvents[1]);
  ASSERT_NE(readShot, nullptr);
  ASSERT_TRUE(readShot->AffectedTiles.has_value());
  EXPECT_TRUE(readShot->AffectedTiles->Contains(Tile(7, 8)));
  const auto readSwing = std::dynamic_pointer_cast<WildSwingPhaseEvent>(back.ListPhaseEvents[2]);
  ASSERT_NE(readSwing, nullptr);
  EXPECT_FALSE(readSwing->Damages.has_value());
}

// A record held by value as the first member of its parent (RangeDamage.PlayerId) shares the
// parent's address; the writer must not take it for a reference loop.
TEST(EventsPhaseJson, RangeDamagesRoundTrip) {
  PhaseEventContainer container;
  auto shot = std::make_shared<RangeAttackPhaseEvent>(PlayerId("A0"), kB);
  shot->SetDamages.push_back(
      std::make_shared<RangeAttack::RangeDamage>(PlayerId("B0"), kA, 3, E::UnitTypeEnum::Archer));
  container.ListPhaseEvents = {shot};
  const auto back = JsonSerialization::Deserialization<PhaseEventContainer>(WithTypes(container));
  ASSERT_EQ(back.ListPhaseEvents.size(), 1u);
  const auto readShot = std::dynamic_pointer_cast<RangeAttackPhaseEvent>(back.ListPhaseEvents[0]);
  ASSERT_NE(readShot, nullptr);
  ASSERT_EQ(readShot->SetDamages.size(), 1u);
  EXPECT_EQ(readShot->SetDamages[0]->Damage, 3);
  // This is the member that shares its parent's address. Had the writer skipped it as a loop, the
  // id would not come back as "B0" even though the damage next to it did.
  EXPECT_EQ(readShot->SetDamages[0]->PlayerId, PlayerId("B0"));
}

TEST(EventsPhaseBinary, PackedRoundResultKeepsSharedEvents) {
  // The same event object in two places of one graph stays one object after reading and copying.
  NetworkCommunication::ResultPhaseData result;
  auto move = std::make_shared<MovePhaseEvent>();
  move->PlayerId = PlayerId("C1");
  move->UnitId = kA;
  move->StartTile = Tile(1, 1);
  move->TargetTile = Tile(1, 2);
  move->IsPushBack = true;
  // The repeated event stands at both ends with another record between them, so sharing must be
  // recognised across the graph and not just between neighbours.
  result.PhaseEvents = {move, std::make_shared<ErrorServerPhaseEvent>("x", "y"), move};

  // The flag has to be the same for writing and reading; the last test of this file does the same
  // with false on both sides.
  const std::string packed = BinarySerialization::Serialization(result, true);
  const auto back = BinarySerialization::Deserialization<NetworkCommunication::ResultPhaseData>(packed, true);
  ASSERT_EQ(back.PhaseEvents.size(), 3u);
  // These are shared pointers, so equality means one object, not two with equal fields. A reader
  // that built the event twice would pass every field check and fail here.
  EXPECT_EQ(back.PhaseEvents[0], back.PhaseEvents[2]);
  const auto readMove = std::dynamic_pointer_cast<MovePhaseEvent>(back.PhaseEvents[0]);
  ASSERT_NE(readMove, nullptr);
  EXPECT_EQ(readMove->StartTile, Tile(1, 1));
  EXPECT_TRUE(readMove->IsPushBack);
  EXPECT_EQ(readMove->ToString(), move->ToString());

  const auto copy = BinarySerialization::GetCopy(result);
  ASSERT_EQ(copy.PhaseEvents.size(), 3u);
  // The copy must be deep: its events are new objects, apart from the source, while the sharing
  // between places 0 and 2 is rebuilt inside the copy.
  EXPECT_NE(copy.PhaseEvents[0], move);
  EXPECT_EQ(copy.PhaseEvents[0], copy.PhaseEvents[2]);
  EXPECT_EQ(copy.PhaseEvents[0]->ToString(), move->ToString());
}

// The capture and destruction records share their code; their stored and sent forms (type
// name, fields and their order) are pinned here, as earlier builds wrote them.
TEST(EventsPhaseBinary, CityOutcomeRecordsKeepTheirForms) {
  // A 64-bit FNV-1a hash: each byte is xored in before the multiplication, and the product wraps
  // modulo 2^64 by unsigned arithmetic. Reading bytes as unsigned char keeps values from 128 up
  // from being sign-extended, which would give other digests where char is signed.
  const auto fnv = [](const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
  };
  // The two records may differ only in type name and number; everything else is one shared
  // literal. The raw strings are joined without any space, so line breaks here do not reach the
  // text. LongVal 160 is "A0" read as hexadecimal, 10 * 16 + 0.
  const auto json = [](const std::string& name, int type) {
    return R"({"$type":"Torvane.CommonsEntity.NetworkCommunication.ResultPhaseData, Torvane.CommonsEntity",)"
           R"("PhaseEvents":{"$type":"System.Collections.Generic.List`1[[Torvane.CommonsEntity.PhaseEvents.)"
           R"(BasePhaseEvent, Torvane.CommonsEntity]], mscorlib","$values":[{"$type":"Torvane.CommonsEntity.)"
           R"(PhaseEvents.Items.)" +
           name + R"(, Torvane.CommonsEntity","Type":)" + std::to_string(type) +
           R"(,"PlayerId":{"$type":"Torvane.CommonsEntity.CoreGame.PlayerId, Torvane.CommonsEntity","StrVal":"A0",)"
           R"("LongVal":160},"UnitId":"c0ffee00-0000-4000-8000-000000000001","IsSuccess":true,"Tile":{"$type":)"
           R"("Torvane.CommonsEntity.CoreGame.Tile, Torvane.CommonsEntity","X":4,"Y":5},"LastOwnerPlayerId":)"
           R"({"$type":"Torvane.CommonsEntity.CoreGame.PlayerId, Torvane.CommonsEntity","StrVal":"CityBot",)"
           R"("LongVal":-2},"CityId":"c0ffee00-0000-4000-8000-000000000002"}]}})";
  };
  const struct {
    std::shared_ptr<UnitPhaseEvent> event;
    std::string json;
    std::uint64_t digest;
  } cases[] = {
      {std::make_shared<CaptureCityPhaseEvent>(PlayerId("A0"), kA, Tile(4, 5), PlayerId::CityBot(), kB, true),
       json("CaptureCityPhaseEvent", 6), 13040230180938805044ull},
      {std::make_shared<DestroyCityPhaseEvent>(PlayerId("A0"), kA, Tile(4, 5), PlayerId::CityBot(), kB, true),
       json("DestroyCityPhaseEvent", 30), 7866835797949387408ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event->ToString());
    NetworkCommunication::ResultPhaseData result;
    result.PhaseEvents = {c.event};
    // The whole text is compared, so a reordered member fails as surely as a renamed one.
    EXPECT_EQ(WithTypes(result), c.json);
    const std::string bytes = BinarySerialization::Serialization(result, false);
    // One size fits both cases because the two type names are equally long, 21 letters each. The
    // digest then catches changes that keep the length, such as two swapped fields.
    EXPECT_EQ(bytes.size(), 620u);
    EXPECT_EQ(fnv(bytes), c.digest);
    const auto back = BinarySerialization::Deserialization<NetworkCommunication::ResultPhaseData>(bytes, false);
    ASSERT_EQ(back.PhaseEvents.size(), 1u);
    EXPECT_EQ(back.PhaseEvents[0]->GetType(), c.event->GetType());
    EXPECT_EQ(back.PhaseEvents[0]->ToString(), c.event->ToString());
  }
}
