// Deep copies and the packed object-graph form of a match-sized record graph: a 30x30 map of
// cells, 4 players with 20 units and 4 cities each (buildings, holders, observable lists and
// dictionaries), shared settings referenced from every unit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/StringHolder.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/Record.h"

namespace BenchRecords {

using Common::IO::Serialize::Member;

// Measures copying, writing and reading of a graph of linked records. Each record type lists its
// members in a static Reflect, and TORVANE_RECORD registers the type under a name. MakeMatch
// builds one graph from these types, with some objects reachable by more than one path. Each
// benchmark builds its own graph before its loop and then passes it, or the text made from it,
// through BinarySerialization.
struct Spot {
  // Spot has to stay an aggregate with X before Y, because MakeMatch fills it from braces such as
  // {x, y}; a constructor or a virtual method would end that.
  int X = 0;
  int Y = 0;
  bool operator==(const Spot&) const = default;
  // The visitor gets a name and a pointer to member, not a value, so one listing serves any
  // visitor type that has a matching Field. A new member has to be listed here too, or visitors
  // never see it.
  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &Spot::X);
    v.Field("Y", &Spot::Y);
  }
};
TORVANE_RECORD(Spot, void, "Bench.Spot", "Bench");

class Attributes {
 public:
  virtual ~Attributes() = default;
  int Attack = 3, Defence = 2, Health = 10, Moves = 1;
  float Range = 1.5f;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Attack", &Attributes::Attack);
    v.Field("Defence", &Attributes::Defence);
    v.Field("Health", &Attributes::Health);
    v.Field("Moves", &Attributes::Moves);
    v.Field("Range", &Attributes::Range);
  }
};
TORVANE_RECORD(Attributes, void, "Bench.Attributes", "Bench");

class Cell {
 public:
  virtual ~Cell() = default;
  Spot Where;
  int Terrain = 1, Height = 0, Resource = 0;
  bool Road = false;
  Common::Guid CityId;
  std::vector<int> Decorations;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Where", &Cell::Where);
    v.Field("Terrain", &Cell::Terrain);
    v.Field("Height", &Cell::Height);
    v.Field("Resource", &Cell::Resource);
    v.Field("Road", &Cell::Road);
    v.Field("CityId", &Cell::CityId);
    v.Field("Decorations", &Cell::Decorations);
  }
};
TORVANE_RECORD(Cell, void, "Bench.Cell", "Bench");

class Unit {
 public:
  virtual ~Unit() = default;
  Common::Guid Id;
  int Type = 0, Level = 1;
  Common::DataKeepers::Holder<Spot> Position;
  std::shared_ptr<Attributes> Base;  // shared with the settings
  // Made anew for each unit, unlike Base, so the graph holds 8 settings plus 80 live sets, 88
  // Attributes objects in all.
  std::shared_ptr<Attributes> Live;
  std::vector<Spot> Path;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Unit::Id);
    v.Field("Type", &Unit::Type);
    v.Field("Level", &Unit::Level);
    // Holders and observable collections are listed with Member::ReadOnly throughout these
    // records, while plain values, vectors and shared pointers are listed without it. Keep to this
    // split when adding a member.
    v.Field("Position", &Unit::Position, Member::ReadOnly);
    v.Field("Base", &Unit::Base);
    v.Field("Live", &Unit::Live);
    v.Field("Path", &Unit::Path);
  }
};
TORVANE_RECORD(Unit, void, "Bench.Unit", "Bench");

class Building {
 public:
  virtual ~Building() = default;
  Common::Guid Id;
  int Type = 0;
  Spot Where;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Building::Id);
    v.Field("Type", &Building::Type);
    v.Field("Where", &Building::Where);
  }
};
TORVANE_RECORD(Building, void, "Bench.Building", "Bench");

class City {
 public:
  virtual ~City() = default;
  Common::Guid Id;
  Common::DataKeepers::IntHolder Level;
  Common::DataKeepers::IntHolder Population;
  Common::DataKeepers::StringHolder Name;
  Common::DataKeepers::ObsList<std::shared_ptr<Building>> Buildings;
  Common::DataKeepers::ObsList<Spot> Territory;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &City::Id);
    v.Field("Level", &City::Level, Member::ReadOnly);
    v.Field("Population", &City::Population, Member::ReadOnly);
    v.Field("Name", &City::Name, Member::ReadOnly);
    v.Field("Buildings", &City::Buildings, Member::ReadOnly);
    v.Field("Territory", &City::Territory, Member::ReadOnly);
  }
};
TORVANE_RECORD(City, void, "Bench.City", "Bench");

class Player {
 public:
  virtual ~Player() = default;
  std::string Id;
  Common::DataKeepers::IntHolder Coins;
  // The key repeats the Id stored in the unit itself, and MakeMatch keeps the two equal. The same
  // holds for Cities.
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Unit>> Units;
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<City>> Cities;
  Common::DataKeepers::ObsList<int> Technologies;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Player::Id);
    v.Field("Coins", &Player::Coins, Member::ReadOnly);
    v.Field("Units", &Player::Units, Member::ReadOnly);
    v.Field("Cities", &Player::Cities, Member::ReadOnly);
    v.Field("Technologies", &Player::Technologies, Member::ReadOnly);
  }
};
TORVANE_RECORD(Player, void, "Bench.Player", "Bench");

class Match {
 public:
  virtual ~Match() = default;
  Common::Guid IdBattle;
  std::vector<std::shared_ptr<Player>> Players;
  std::vector<std::shared_ptr<Cell>> Cells;
  std::vector<std::shared_ptr<Attributes>> Settings;
  int Turn = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("IdBattle", &Match::IdBattle);
    // Players come before Settings, so a visitor that follows the listing order first meets a
    // shared Attributes object through some unit's Base and only later through the Settings list.
    v.Field("Players", &Match::Players);
    v.Field("Cells", &Match::Cells);
    v.Field("Settings", &Match::Settings);
    v.Field("Turn", &Match::Turn);
  }
};
TORVANE_RECORD(Match, void, "Bench.Match", "Bench");

// Builds the graph from the top down: settings first, since units point to them, then 900 cells,
// then four players with 80 units, 16 cities and 48 buildings between them. Apart from the new
// Guids, the content follows from the loop counters, so its shape and element counts are the same
// on each call.
std::shared_ptr<Match> MakeMatch() {
  auto m = std::make_shared<Match>();
  m->IdBattle = Common::Guid::NewGuid();
  for (int i = 0; i < 8; ++i) m->Settings.push_back(std::make_shared<Attributes>());
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      auto c = std::make_shared<Cell>();
      c->Where = {x, y};
      // Gives values from 0 to 4 that vary along both axes; for x = 3, y = 1 it is 22 % 5 = 2.
      c->Terrain = (x * 7 + y) % 5;
      // Holds for 100 of the 900 cells, for example (4, 5), so the graph mixes empty and filled
      // vectors.
      if ((x + y) % 9 == 0) c->Decorations = {1, 2};
      m->Cells.push_back(c);
    }
  }
  for (int p = 0; p < 4; ++p) {
    auto pl = std::make_shared<Player>();
    pl->Id = "player" + std::to_string(p);
    pl->Coins.RawValue() = 100;
    for (int u = 0; u < 20; ++u) {
      auto unit = std::make_shared<Unit>();
      unit->Id = Common::Guid::NewGuid();
      unit->Type = u % 6;
      // Column u and row p give each unit its own spot inside the map: unit 7 of player 2 stands
      // at (7, 2).
      unit->Position.RawValue() = {u, p};
      // Copies the pointer, not the object, which is what makes the graph shared. Settings 0 to 3
      // each serve three units of a player and 4 to 7 serve two, so over four players they are
      // referenced 12 or 8 times.
      unit->Base = m->Settings[static_cast<std::size_t>(u % 8)];
      unit->Live = std::make_shared<Attributes>();
      unit->Path = {{1, 1}, {1, 2}};
      // The Id must be set before this line, as it is read here as the key.
      pl->Units.RawDictionary().Add(unit->Id, unit);
    }
    for (int k = 0; k < 4; ++k) {
      auto city = std::make_shared<City>();
      city->Id = Common::Guid::NewGuid();
      city->Level.RawValue() = 2;
      city->Name.RawValue() = "City";
      for (int b = 0; b < 3; ++b) {
        auto building = std::make_shared<Building>();
        building->Id = Common::Guid::NewGuid();
        city->Buildings.RawList().push_back(building);
      }
      // City k of every player gets the same nine spots, (0, k) to (8, k). The overlap does no
      // harm here, as Spots are stored by value and nothing in this benchmark checks who owns
      // them.
      for (int t = 0; t < 9; ++t) city->Territory.RawList().push_back({t, k});
      pl->Cities.RawDictionary().Add(city->Id, city);
    }
    for (int t = 0; t < 12; ++t) pl->Technologies.RawList().push_back(t);
    m->Players.push_back(pl);
  }
  return m;
}

}  // namespace BenchRecords

namespace {
using Torvane::Utils::Serializable::BinarySerialization;

void BM_GetCopyMatch(benchmark::State& state) {
  auto m = BenchRecords::MakeMatch();
  // The copy is a temporary that dies at the end of the statement, so each iteration times freeing
  // the copied graph as well as making it.
  for (auto _ : state) benchmark::DoNotOptimize(BinarySerialization::GetCopy(m));
}
BENCHMARK(BM_GetCopyMatch)->Unit(benchmark::kMicrosecond);

void BM_PackedWriteMatch(benchmark::State& state) {
  auto m = BenchRecords::MakeMatch();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string s = BinarySerialization::Serialization(m, true);
    // Kept outside the loop because s dies with each iteration; the counter then reports the
    // length from the last one.
    size = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.counters["packed_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PackedWriteMatch)->Unit(benchmark::kMicrosecond);

void BM_PackedReadMatch(benchmark::State& state) {
  // The match is a temporary and is gone after this line, so only its text stays for the loop. The
  // flag true has to be the same in writing and reading, since it selects the form of the text.
  std::string s = BinarySerialization::Serialization(BenchRecords::MakeMatch(), true);
  for (auto _ : state) benchmark::DoNotOptimize(BinarySerialization::Deserialization<BenchRecords::Match>(s, true));
}
BENCHMARK(BM_PackedReadMatch)->Unit(benchmark::kMicrosecond);

// Times writing, reading and the freeing of both results together, in the form chosen by false;
// the two benchmarks above time the packed form one direction at a time.
void BM_StreamRoundTripMatch(benchmark::State& state) {
  auto m = BenchRecords::MakeMatch();
  for (auto _ : state) {
    std::string s = BinarySerialization::Serialization(m, false);
    benchmark::DoNotOptimize(BinarySerialization::Deserialization<BenchRecords::Match>(s, false));
  }
}
BENCHMARK(BM_StreamRoundTripMatch)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
