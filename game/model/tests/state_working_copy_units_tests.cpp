// Units in a working copy: a unit and the records it owns are made together, yet every member
// is copied, every record is the copy's own, and the copy draws the ids the record copy draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/state/game/WorkingCopy.h"
#include "state_samples.h"

using namespace StateSamples;

namespace {

using Common::IO::Serialize::Member;

template <class T>
struct FillsSharedValue : std::false_type {};
template <class T>
struct FillsSharedValue<Common::DataKeepers::SharedValue<T>> : std::true_type {};

// Gives every stored member a value of its own (counting up), following the records' Reflect:
// a member added to a record and left out by a copy then shows in the packed forms.
class MemberFiller {
 public:
  template <class T>
  void Fill(T& v) {
    using namespace Common::IO::Serialize::Detail;
    if constexpr (std::is_same_v<T, bool>) {
      v = true;
    } else if constexpr (std::is_enum_v<T>) {
      v = static_cast<T>(next_++ % 3 + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
      v = static_cast<T>(next_++);
    } else if constexpr (std::is_same_v<T, std::string>) {
      v = "member text " + std::to_string(next_++) + ", too long for the string itself";
    } else if constexpr (std::is_same_v<T, Common::Guid>) {
      std::array<std::uint8_t, 16> bytes{};
      bytes[0] = static_cast<std::uint8_t>(next_++);
      v = Common::Guid(bytes);
    } else if constexpr (FillsSharedValue<T>::value) {
      auto value = v.Get();
      Fill(value);
      v = std::move(value);
    } else if constexpr (IsOptionalT<T>::value) {
      v.emplace();
      Fill(*v);
    } else if constexpr (IsVectorT<T>::value) {
      v.emplace_back();
      Fill(v.back());
    } else if constexpr (IsSharedPtrT<T>::value) {
      if (!v) v = std::make_shared<typename IsSharedPtrT<T>::Elem>();
      Fill(*v);
    } else if constexpr (IsOrderedDictT<T>::value) {
      typename IsOrderedDictT<T>::Key key{};
      typename IsOrderedDictT<T>::Value value{};
      Fill(key);
      Fill(value);
      v.Add(key, value);
    } else if constexpr (HolderLike<T>) {
      Fill(v.RawValue());
    } else if constexpr (ObsListLike<T>) {
      Fill(v.RawList());
    } else if constexpr (ObsDictLike<T>) {
      Fill(v.RawDictionary());
    } else if constexpr (HasReflect<T>) {
      Fields<T> fields{*this, v};
      T::Reflect(fields);
    }
  }

 private:
  template <class R>
  struct Fields {
    MemberFiller& Filler;
    R& Record;
    template <class C, class M>
    void Field(std::string_view, M C::*member, Member flags = Member::Default) {
      if (!Common::IO::Serialize::HasFlag(flags, Member::NotSerialized)) Filler.Fill(Record.*member);
    }
    template <class G>
    void Property(std::string_view, G) {}
  };
  int next_ = 1;
};

// A unit with every member set, down to its owned records' members.
std::shared_ptr<Unit> FilledUnit(MemberFiller& filler) {
  auto unit = std::make_shared<Unit>();
  unit->OriginTypeRealAttribute = std::make_shared<UnitAttribute>();
  filler.Fill(*unit);
  return unit;
}

std::string Packed(const std::shared_ptr<Player>& player) { return BinarySerialization::Serialization(player, false); }

const PlayerId kOwner("A1");

}  // namespace

// Every member survives, and records the source shares stay shared in the copy (one unit's
// attribute referenced by another, an ability held by two attributes).
TEST(StateWorkingCopyUnits, EveryMemberIsCopiedAndSharingIsKept) {
  struct Case {
    const char* Name;
    bool ShareRecords;
  };
  for (const Case& c : {Case{"records owned once", false}, Case{"records referenced twice", true}}) {
    auto state = SmallState();
    auto& player = *state->Players.At(kOwner);
    MemberFiller filler;
    auto first = FilledUnit(filler);
    auto second = FilledUnit(filler);
    if (c.ShareRecords) {
      second->Attribute = first->Attribute;
      first->RealAttribute->Ability = first->Attribute->Ability;
    }
    PlayersUnitsManagment::AddUnit(player, first);
    PlayersUnitsManagment::AddUnit(player, second);
    const Common::Guid firstId = first->Id, secondId = second->Id;
    first.reset();  // held by the player alone, as in a match (the packed form marks shared records)
    second.reset();
    auto copy = WorkingCopy::Make(*state);
    const auto& copied = *copy->Players.At(kOwner);
    EXPECT_TRUE(Packed(copy->Players.At(kOwner)) == Packed(state->Players.At(kOwner))) << c.Name;
    const auto& a = copied.Units.Get(firstId);
    const auto& b = copied.Units.Get(secondId);
    EXPECT_NE(a, player.Units.Get(firstId)) << c.Name;
    EXPECT_EQ(a->Attribute == b->Attribute, c.ShareRecords) << c.Name;
    EXPECT_EQ(a->RealAttribute->Ability == a->Attribute->Ability, c.ShareRecords) << c.Name;
  }
}

// The same for a city with its round data, roads and buildings (more of them than its piece
// has room for, so some take the heap).
TEST(StateWorkingCopyUnits, EveryMemberOfACityIsCopied) {
  for (int buildings : {1, 12}) {
    auto state = SmallState();
    MemberFiller filler;
    Common::Guid id;
    {
      auto city = std::make_shared<City>();
      filler.Fill(*city);
      for (int i = 1; i < buildings; ++i) {
        auto building = std::make_shared<Building>();
        filler.Fill(*building);
        city->Buildings.Add(building->Id, building);
        city->Roads.push_back(std::make_shared<CityRoad>());
        filler.Fill(*city->Roads.back());
      }
      id = city->Id();
      state->Players.At(kOwner)->Cities.Add(id, city);
    }
    auto copy = WorkingCopy::Make(*state);
    EXPECT_TRUE(Packed(copy->Players.At(kOwner)) == Packed(state->Players.At(kOwner))) << buildings;
    auto& copied = *copy->Players.At(kOwner)->Cities.Get(id);
    const auto& source = *state->Players.At(kOwner)->Cities.Get(id);
    copied.Buildings.begin()->second->FoodPerCreate = -1;
    copied.Roads.back()->Tiles.clear();
    copied.RoundData->UnitCreated.RawValue() = false;
    EXPECT_NE(source.Buildings.begin()->second->FoodPerCreate, -1) << buildings;
    EXPECT_FALSE(source.Roads.back()->Tiles.empty()) << buildings;
    EXPECT_TRUE(source.RoundData->UnitCreated.RawValue()) << buildings;
    // The after-read step ran on the copy: its territory answers look-ups.
    EXPECT_TRUE(copied.Territory.Contains(source.Territory[0])) << buildings;
  }
}

// The same for a player's statistics with its kill records (none, one, and a long match's worth),
// and a record the state refers to twice stays one record in the copy.
TEST(StateWorkingCopyUnits, EveryMemberOfTheStatisticsAndItsKillsIsCopied) {
  for (int kills : {0, 1, 3000}) {
    auto state = SmallState();
    auto& source = *state->Players.At(kOwner)->StatisticsManager;
    MemberFiller filler;
    filler.Fill(source);
    source.KilledUnits.clear();
    for (int i = 0; i < kills; ++i) {
      source.KilledUnits.push_back(std::make_shared<KilledUnitStatistic>());
      filler.Fill(*source.KilledUnits.back());
    }
    if (kills > 1) source.KilledUnits.push_back(source.KilledUnits.front());
    auto copy = WorkingCopy::Make(*state);
    EXPECT_TRUE(Packed(copy->Players.At(kOwner)) == Packed(state->Players.At(kOwner))) << kills;
    auto& copied = *copy->Players.At(kOwner)->StatisticsManager;
    ASSERT_EQ(copied.KilledUnits.size(), source.KilledUnits.size()) << kills;
    if (kills == 0) continue;
    EXPECT_NE(copied.KilledUnits.front(), source.KilledUnits.front()) << kills;
    if (kills > 1) EXPECT_EQ(copied.KilledUnits.front(), copied.KilledUnits.back()) << kills;
    const PlayerId killedOwner = source.KilledUnits[0]->IdPlayer;
    copied.KilledUnits[0]->IdPlayer = PlayerId("B2");
    copied.LostUnits.clear();
    EXPECT_EQ(source.KilledUnits[0]->IdPlayer, killedOwner) << kills;
    EXPECT_FALSE(source.LostUnits.empty()) << kills;
  }
}

// A write through either side, to the unit or to any record it owns, leaves the other alone.
TEST(StateWorkingCopyUnits, AWriteToEitherSideLeavesTheOtherAlone) {
  struct Case {
    const char* Name;
    void (*Write)(Unit&);
  };
  const Case cases[] = {
      {"unit", [](Unit& u) { u.Position = Tile(77, 78); }},
      {"live attribute", [](Unit& u) { u.RealAttribute->Health = -5; }},
      {"origin attribute text", [](Unit& u) { u.OriginTypeRealAttribute->IconName = "another icon, on the heap too"; }},
      {"base attribute tribes", [](Unit& u) { u.Attribute->Tribes = std::vector<TribesEnum>{}; }},
      {"ability", [](Unit& u) { u.Attribute->Ability->IsCharge = false; }},
      {"ranged distance", [](Unit& u) { u.RealAttribute->ManualRangedDistance->Max = 99; }},
      {"round data", [](Unit& u) { u.RoundData->IsMoved = false; }},
      {"behaviour", [](Unit& u) { u.DefinedBehaviour->AddPlaningPhaseBehaviour(UnitAction::IdleTurn()); }},
      {"a record replaced", [](Unit& u) { u.RealAttribute = std::make_shared<UnitAttribute>(); }},
  };
  for (const Case& c : cases) {
    for (bool throughCopy : {true, false}) {
      auto state = SmallState();
      MemberFiller filler;
      const Common::Guid id = [&] {
        auto unit = FilledUnit(filler);
        PlayersUnitsManagment::AddUnit(*state->Players.At(kOwner), unit);
        return unit->Id;
      }();
      auto copy = WorkingCopy::Make(*state);
      auto& written = throughCopy ? copy : state;
      auto& other = throughCopy ? state : copy;
      const std::string before = Packed(other->Players.At(kOwner));
      c.Write(*written->Players.At(kOwner)->Units.Get(id));
      EXPECT_TRUE(Packed(other->Players.At(kOwner)) == before) << c.Name << (throughCopy ? " through the copy" : " through the source");
      EXPECT_TRUE(Packed(written->Players.At(kOwner)) != before) << c.Name;
    }
  }
}

// Each owned record is an object of its own: held alone, it outlives its unit and the copy.
TEST(StateWorkingCopyUnits, AnOwnedRecordOutlivesItsUnitAndTheCopy) {
  auto state = SmallState();
  MemberFiller filler;
  auto unit = FilledUnit(filler);
  PlayersUnitsManagment::AddUnit(*state->Players.At(kOwner), unit);
  auto copy = WorkingCopy::Make(*state);
  const auto& copied = copy->Players.At(kOwner)->Units.Get(unit->Id);
  EXPECT_EQ(copied.use_count(), 1);
  EXPECT_EQ(copied->RealAttribute.use_count(), 1);
  EXPECT_EQ(copied->RoundData.use_count(), 1);
  std::shared_ptr<GameSettings::RangeEntity> range = copied->Attribute->ManualRangedDistance;
  std::shared_ptr<UnitAttribute> attribute = copied->OriginTypeRealAttribute;
  copy.reset();
  EXPECT_EQ(range->Max, unit->Attribute->ManualRangedDistance->Max);
  EXPECT_EQ(attribute->IconName.Get(), unit->OriginTypeRealAttribute->IconName.Get());
}

// A made unit draws its IdClassObj; the working copy makes exactly the draws the record copy
// makes, so the ids drawn after it are the same either way.
TEST(StateWorkingCopyUnits, DrawsTheIdsTheRecordCopyDraws) {
  struct CountingSource : Common::Guid::IdSource {
    std::uint64_t Drawn = 0;
    std::uint64_t Next64() noexcept override { return ++Drawn; }
  };
  auto state = SmallState();
  MemberFiller filler;
  PlayersUnitsManagment::AddUnit(*state->Players.At(kOwner), FilledUnit(filler));
  CountingSource byRecordCopy;
  {
    Common::Guid::DrawScope scope(byRecordCopy);
    BinarySerialization::GetCopy(state);
  }
  CountingSource byWorkingCopy;
  {
    Common::Guid::DrawScope scope(byWorkingCopy);
    WorkingCopy::Make(*state);
  }
  EXPECT_GT(byRecordCopy.Drawn, 0u);
  EXPECT_EQ(byWorkingCopy.Drawn, byRecordCopy.Drawn);
}

// Skipping a copy's ids leaves the match's id stream where making the copy leaves it: one id per
// unit and per queued intent, each record once however often the state refers to it.
TEST(StateWorkingCopyUnits, SkippingItsIdsLeavesTheStreamWhereTheCopyLeavesIt) {
  using Intents::Items::RangeAttackIntent;
  struct Case {
    const char* name;
    std::function<void(ServerGameState&)> arrange;
    std::uint64_t draws;
  };
  const std::vector<Case> cases{
      {"four units", [](ServerGameState&) {}, 4},
      {"a unit in two players' tables",
       [](ServerGameState& s) {
         auto unit = s.Players.At(PlayerId(std::string("A1")))->Units.begin()->second;
         s.Players.At(PlayerId(std::string("B2")))->Units.Add(Common::Guid::NewGuid(), unit);
       },
       4},
      {"queued intents, one queued twice",
       [](ServerGameState& s) {
         auto twice = std::make_shared<RangeAttackIntent>(Common::Guid::NewGuid(), Tile(1, 1));
         s.StepIntents->Items.Add(PlayerId(std::string("A1")),
                                  {twice, std::make_shared<RangeAttackIntent>(Common::Guid::NewGuid(), Tile(2, 1))});
         s.StepIntents->Items.Add(PlayerId(std::string("B2")), {twice});
       },
       6},
      {"no players", [](ServerGameState& s) { s.Players.Clear(); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = SmallState();
    c.arrange(*state);
    EXPECT_EQ(WorkingCopy::IdDraws(*state), c.draws);
    Torvane::Core::RandomExtension copied(3), skipped(3);
    Common::Guid afterCopy, afterSkip;
    {
      Torvane::Core::MatchRandom::Scope scope(copied);
      WorkingCopy::Make(*state);
      afterCopy = Common::Guid::NewGuid();
    }
    {
      Torvane::Core::MatchRandom::Scope scope(skipped);
      WorkingCopy::SkipIds(*state);
      afterSkip = Common::Guid::NewGuid();
    }
    EXPECT_EQ(afterSkip, afterCopy);
  }
}

// Threads may copy one source together: the source is only read, and each copy has its pieces.
TEST(StateWorkingCopyUnits, ThreadsCopyOneSourceTogether) {
  auto state = SmallState();
  MemberFiller filler;
  for (int i = 0; i < 40; ++i) PlayersUnitsManagment::AddUnit(*state->Players.At(kOwner), FilledUnit(filler));
  const std::string expected = Packed(state->Players.At(kOwner));
  std::vector<std::string> packed(4);
  {
    std::vector<std::jthread> threads;
    for (auto& out : packed) {
      threads.emplace_back([&state, &out] {
        for (int round = 0; round < 5; ++round) {
          auto copy = WorkingCopy::Make(*state);
          if (round == 0) out = Packed(copy->Players.At(kOwner));
          copy->Players.At(kOwner)->Units.begin()->second->RealAttribute->Health = -round;
        }
      });
    }
  }
  for (const auto& p : packed) EXPECT_TRUE(p == expected);
  EXPECT_TRUE(Packed(state->Players.At(kOwner)) == expected);
}
