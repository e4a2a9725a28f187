// Writing and reading a profile-sized record (about 50 KB) through the binary format's
// converters: 180 unit records with holders and lists, a dictionary of 300 counters and a list
// of 200 texts, read back into the existing record as the start-up load does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/StringHolder.h"
#include "persistence/binary/BinarySerializer.h"
#include "persistence/binary/ClassConverter.h"
#include "persistence/files/MemoryStreamEx.h"

namespace {

using namespace Torvane::Persistence;
using namespace Common::DataKeepers;

enum class UnitType : std::int32_t { Warrior = 1, Archer = 7 };

struct UnitRecord {
  std::string Name;
  UnitType Type = UnitType::Warrior;
  IntHolder Level;
  IntHolder Shards;
  float Rating = 0;
  std::vector<int> Upgrades;
};

struct ProfileRecord {
  StringHolder PlayerName;
  IntHolder Coins;
  std::int64_t Registered = 0;
  ObsList<std::shared_ptr<UnitRecord>> Units;
  OrderedDictionary<std::string, int> Counters;
  std::vector<std::string> Log;
};

// WriteObj and ReadObj take the fields in the same order, and nothing in the calls names a field.
// A change to one method needs the same change in the other, and a higher version if older data
// must stay readable.
class UnitConverter final : public ClassConverter<std::shared_ptr<UnitRecord>> {
 public:
  std::uint8_t WriteVersion() const override { return 2; }
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<UnitRecord>& v) override {
    w.WriteString(v->Name);
    w.WriteEnum(v->Type);
    w.WriteHolder<int, IntHolder>(v->Level);
    w.WriteHolder<int, IntHolder>(v->Shards);
    w.WriteFloat(v->Rating);
    w.WriteList<int>(v->Upgrades);
  }
  std::shared_ptr<UnitRecord> ReadObj(BinaryDataReader& r, std::shared_ptr<UnitRecord> v) override {
    v->Name = r.ReadString().value_or("");
    v->Type = r.ReadEnum<UnitType>();
    r.ReadHolder<int, IntHolder>(v->Level);
    r.ReadHolder<int, IntHolder>(v->Shards);
    // Version 1 data has no rating. Reading one anyway would take bytes of the upgrade list and
    // shift everything after it; skipping leaves the rating v already holds.
    if (ReadVersion > 1) v->Rating = r.ReadFloat();
    r.ReadList<int>(v->Upgrades);
    return v;
  }
};

// The units are records with a converter of their own, so UnitConverter is registered along with
// this one. ReadObj has no version branch here and expects the layout WriteObj produces.
class ProfileConverter final : public ClassConverter<std::shared_ptr<ProfileRecord>> {
 public:
  std::uint8_t WriteVersion() const override { return 3; }
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<ProfileRecord>& v) override {
    w.WriteHolder<std::optional<std::string>, StringHolder>(v->PlayerName);
    w.WriteHolder<int, IntHolder>(v->Coins);
    w.WriteLong(v->Registered);
    w.WriteList<std::shared_ptr<UnitRecord>>(v->Units);
    w.WriteDict<std::string, int>(v->Counters);
    w.WriteList<std::string>(v->Log);
  }
  std::shared_ptr<ProfileRecord> ReadObj(BinaryDataReader& r, std::shared_ptr<ProfileRecord> v) override {
    r.ReadHolder<std::optional<std::string>, StringHolder>(v->PlayerName);
    r.ReadHolder<int, IntHolder>(v->Coins);
    v->Registered = r.ReadLong();
    r.ReadList<std::shared_ptr<UnitRecord>>(v->Units);
    r.ReadDict<std::string, int>(v->Counters);
    r.ReadList<std::string>(v->Log);
    return v;
  }
};

// The serializer holds a plain pointer to the settings member, so a copied Fixture would still
// point into the old one. Member initialisers run before the constructor body, so profile and
// stream already exist there.
struct Fixture {
  Fixture() {
    settings.Converters = {std::make_shared<UnitConverter>(), std::make_shared<ProfileConverter>()};
    serializer.Settings = &settings;
    profile->PlayerName.Set(std::string("Commander of the northern tribes"));
    profile->Coins.Set(123456);
    // Values vary with i: unit 179 is an Archer with level 9, 2327 shards, rating 268.5 and
    // upgrades up to 39 * 179 = 6981. Together the units hold 7200 upgrade numbers.
    for (int i = 0; i < 180; ++i) {
      auto u = std::make_shared<UnitRecord>();
      u->Name = "unit_type_name_" + std::to_string(i);
      u->Type = i % 2 ? UnitType::Archer : UnitType::Warrior;
      u->Level.Set(i % 10);
      u->Shards.Set(i * 13);
      u->Rating = static_cast<float>(i) * 1.5f;
      for (int k = 0; k < 40; ++k) u->Upgrades.push_back(k * i);
      profile->Units.Add(u);
    }
    for (int i = 0; i < 300; ++i) profile->Counters.Set("quest_counter_" + std::to_string(i), i);
    for (int i = 0; i < 200; ++i) profile->Log.push_back("battle " + std::to_string(i) + " won against a bot");
    // The stream outlives each writer and reader put on it: its length is read after Write
    // returns, and BM_ReadProfile rewinds it for each pass.
    stream->PreventDispose = true;
  }
  void Write() {
    // Emptying the stream first leaves exactly one record, starting at 0, after each pass.
    // BM_WriteProfile relies on this when it multiplies the length by the iterations.
    stream->SetPosition(0);
    stream->SetLength(0);
    BinaryDataWriter writer(stream);
    serializer.Write(writer, profile);
  }
  SerializerSettings settings;
  BinarySerializer serializer;
  std::shared_ptr<ProfileRecord> profile = std::make_shared<ProfileRecord>();
  std::shared_ptr<MemoryStreamEx> stream = std::make_shared<MemoryStreamEx>();
};

void BM_WriteProfile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.Write();
    benchmark::DoNotOptimize(f.stream->Length());
  }
  state.SetBytesProcessed(state.iterations() * f.stream->Length());
  state.counters["bytes"] = static_cast<double>(f.stream->Length());
}
BENCHMARK(BM_WriteProfile);

void BM_ReadProfile(benchmark::State& state) {
  Fixture f;
  f.Write();
  // One target serves all passes: the first fills an empty record, the later ones read into a
  // filled one.
  auto target = std::make_shared<ProfileRecord>();
  for (auto _ : state) {
    // The previous pass leaves the position after the data it read, so each pass must go back to
    // the start.
    f.stream->SetPosition(0);
    BinaryDataReader reader(f.stream);
    f.serializer.Read(reader, target);
    benchmark::DoNotOptimize(target->Units.Count());
  }
  state.SetBytesProcessed(state.iterations() * f.stream->Length());
}
BENCHMARK(BM_ReadProfile);

}  // namespace

BENCHMARK_MAIN();
