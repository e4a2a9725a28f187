// Record converters with versions, the registry's lookups and the built-in converters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/TaskApi.h"
#include "data_keepers/Guid.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/SecretIntHolder.h"
#include "data_keepers/StringHolder.h"
#include "persistence/binary/BinarySerializer.h"
#include "persistence/binary/ClassConverter.h"
#include "persistence/binary/HolderConverter.h"
#include "persistence/binary/PrimitiveConverters.h"
#include "persistence/binary/TaskConverter.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Persistence {
namespace {

using namespace Testing;
using Common::DataKeepers::Holder;
using Common::DataKeepers::IntHolder;
using Common::DataKeepers::SecretIntHolder;
using Common::DataKeepers::StringHolder;

enum class Tribe : std::int32_t { None = 0, Imperius = 3 };

// A record whose layout grew: Level since version 2, Tag since version 3.
struct Hero {
  std::string Name;
  // The defaults of Level and Tag differ from zero and null, so a field that was skipped can be
  // told from one that was read as zero or null.
  std::int32_t Level = -1;
  IntHolder Gold;
  Holder<Tribe> Side;
  std::optional<std::string> Tag = "default";
};

class HeroConverter final : public ClassConverter<std::shared_ptr<Hero>> {
 public:
  // Can be changed by a test to write the layout of an older version.
  std::uint8_t version = 3;
  std::uint8_t WriteVersion() const override { return version; }
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<Hero>& v) override {
    w.WriteString(v->Name);
    // Level stands between Name and Gold, not at the end, so the reader must make the same version
    // choice at the same place or every later field shifts.
    if (version >= 2) w.WriteInt(v->Level);
    w.WriteHolder<int, IntHolder>(v->Gold);
    w.WriteHolder<Tribe, Holder<Tribe>>(v->Side);
    if (version >= 3) w.WriteString(v->Tag);
  }
  std::shared_ptr<Hero> ReadObj(BinaryDataReader& r, std::shared_ptr<Hero> v) override {
    v->Name = r.ReadString().value_or("");
    // ReadVersion is the version found in the record being read, not the one this converter
    // writes. A field the record lacks is left as the target had it.
    if (ReadVersion > 1) v->Level = r.ReadInt();
    r.ReadHolder<int, IntHolder>(v->Gold);
    r.ReadHolder<Tribe, Holder<Tribe>>(v->Side);
    // No fallback value is passed, so a stored null replaces the tag the target had.
    if (ReadVersion > 2) v->Tag = r.ReadString();
    return v;
  }
};

// A value-type record.
struct Spot {
  std::int32_t X = 0;
  friend bool operator==(const Spot&, const Spot&) = default;
};
// Does not override WriteVersion, so its records carry version 0.
class SpotConverter final : public ClassConverter<Spot> {
 public:
  void WriteObj(BinaryDataWriter& w, const Spot& v) override { w.WriteInt(v.X); }
  Spot ReadObj(BinaryDataReader& r, Spot v) override {
    v.X = r.ReadInt();
    return v;
  }
};

class Converters : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture keeps its own pointer to the hero converter, so a change of its version takes
    // effect in the registered one too.
    settings.Converters = {hero, std::make_shared<SpotConverter>(),
                           std::make_shared<HolderConverter<Tribe, Holder<Tribe>>>()};
    serializer.Settings = &settings;
  }
  Bytes Write(const std::shared_ptr<Hero>& h) {
    return Written([&](BinaryDataWriter& w) { serializer.Write(w, h); });
  }
  std::shared_ptr<HeroConverter> hero = std::make_shared<HeroConverter>();
  SerializerSettings settings;
  BinarySerializer serializer;
};

TEST_F(Converters, RecordLayoutWithPresenceAndVersion) {
  auto h = std::make_shared<Hero>();
  h->Name = "Al";
  h->Level = 2;
  h->Gold.Set(258);
  h->Side.Set(Tribe::Imperius);
  h->Tag = std::nullopt;
  // Presence 01, version 03, "Al" as 01 02 41 6C, Level 2 in four bytes, Gold 258 (0x0102) as 02
  // 01 00 00, Side 3 in two bytes as 03 00, and 00 for the null Tag.
  EXPECT_EQ(Write(h), (Bytes{0x01, 0x03, 0x01, 0x02, 'A', 'l', 0x02, 0, 0, 0, 0x02, 0x01, 0, 0, 0x03, 0x00, 0x00}));
  // A null record ends after its presence byte; no version follows.
  EXPECT_EQ(Write(nullptr), Bytes{0x00});

  const Bytes spot = Written([&](BinaryDataWriter& w) { serializer.Write(w, Spot{7}); });
  EXPECT_EQ(spot, (Bytes{0x01, 0x00, 0x07, 0, 0, 0}));  // a value type: always present, version 0
  EXPECT_EQ(serializer.Read(*ReaderOf(spot), Spot{}), Spot{7});
}

TEST_F(Converters, OlderVersionsLeaveLaterFieldsAlone) {
  auto stored = std::make_shared<Hero>();
  stored->Name = "Old";
  stored->Level = 9;
  stored->Gold.Set(5);
  hero->version = 1;
  const Bytes v1 = Write(stored);
  // Back to the current version before reading, so that a version 3 converter meets a version 1
  // record.
  hero->version = 3;

  auto target = std::make_shared<Hero>();
  target->Level = 42;
  target->Tag = "mine";
  int goldChanges = 0;
  target->Gold.AddListener([&](auto&, int, int) { ++goldChanges; });
  auto reader = ReaderOf(v1);
  EXPECT_EQ(serializer.Read(*reader, target), target);  // filled in place
  EXPECT_EQ(hero->ReadVersion, 1);
  EXPECT_EQ(target->Name, "Old");
  EXPECT_EQ(target->Level, 42);  // added in version 2
  EXPECT_EQ(target->Tag, "mine");  // added in version 3
  EXPECT_EQ(target->Gold.Get(), 5);
  EXPECT_EQ(goldChanges, 1);
  // All bytes used up shows that the reader skipped exactly the fields the old layout lacks. Had
  // it looked for Level, it would have taken the four bytes of Gold.
  EXPECT_EQ(Left(*reader), 0);
}

TEST_F(Converters, NullRecordKeepsTheGivenOne) {
  auto target = std::make_shared<Hero>();
  target->Name = "kept";
  EXPECT_EQ(serializer.Read(*ReaderOf({0x00}), target)->Name, "kept");
  // With neither a stored record nor a given one the result is null; a new object is made only
  // when a record is present.
  EXPECT_EQ(serializer.Read(*ReaderOf({0x00}), std::shared_ptr<Hero>()), nullptr);
  // None given: a new record is made.
  const Bytes bytes = Write(std::make_shared<Hero>());
  EXPECT_NE(serializer.Read(*ReaderOf(bytes), std::shared_ptr<Hero>()), nullptr);
}

TEST_F(Converters, RegistryLookups) {
  const SerializerSettings empty;
  const auto& builtins = SerializerSettings::DefaultConverters();
  // Built-in converters are found without registering them. These checks depend on the order of
  // the default table, so moving an entry there means changing the indices here.
  EXPECT_EQ(&empty.GetConverter<std::string>(), builtins[0]);
  EXPECT_EQ(&empty.GetConverter<std::int32_t>(), builtins[2]);
  EXPECT_EQ(&empty.GetConverter<std::shared_ptr<IntHolder>>(), builtins[6]);
  // Enumerations nobody registered share one fallback instance; a registered holder is found.
  EXPECT_EQ(&empty.GetConverter<Tribe>(), &empty.GetConverter<Tribe>());
  EXPECT_EQ(&settings.GetConverter<std::shared_ptr<Hero>>(), hero.get());
  try {
    empty.GetConverter<Common::Guid>();
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::StartsWith("Type NOT supported: "));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("Guid"));
  }
  // The fixture registered this converter in its own settings, and registration reaches no other
  // settings object.
  EXPECT_THROW(empty.GetConverter<std::shared_ptr<Hero>>(), std::runtime_error);
  // A converter registered for a type that a built-in handles is never used.
  SerializerSettings shadow;
  shadow.Converters = {std::make_shared<IntConverter>()};
  // Built-ins are looked up before registered converters, so the one added above is passed over.
  EXPECT_EQ(&shadow.GetConverter<std::int32_t>(), builtins[2]);
}

TEST_F(Converters, BuiltinEncodings) {
  IntHolder gold(258);
  SecretIntHolder gems(258);
  EXPECT_EQ(Written([&](auto& w) { w.WriteValue(Borrow(gold)); }, &settings), (Bytes{0x02, 0x01, 0, 0}));
  // The secret holder gives the same bytes as the plain one: its value, 258, is what goes into the
  // stream.
  EXPECT_EQ(Written([&](auto& w) { w.WriteValue(Borrow(gems)); }, &settings), (Bytes{0x02, 0x01, 0, 0}));
  EXPECT_EQ(Written([&](auto& w) { w.WriteValue(Platform::Vector2{1, 2}); }, &settings),
            (Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
  EXPECT_EQ(Written([&](auto& w) { w.WriteValue(Platform::Color{0, 0, 0, 1}); }, &settings),
            (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}));

  StringHolder text("x");
  // Differs from ReadString with a populate value, which keeps that value on null: here the null
  // overwrites "x".
  ReaderOf({0x00}, &settings)->ReadValue(Borrow(text));
  EXPECT_FALSE(text.Get().has_value());  // a null string is stored in the holder
  int calls = 0;
  gems.AddListener([&](auto&, int, int) { ++calls; });
  ReaderOf({0x02, 0x01, 0, 0}, &settings)->ReadValue(Borrow(gems));
  EXPECT_EQ(calls, 0);
  ReaderOf({0x03, 0, 0, 0}, &settings)->ReadValue(Borrow(gems));
  EXPECT_EQ(gems.GetValue(), 3);
  EXPECT_EQ(calls, 1);
  // Reading fills an existing holder and does not create one, so a null target is an error.
  EXPECT_THROW(ReaderOf({0x03, 0, 0, 0}, &settings)->ReadValue(std::shared_ptr<SecretIntHolder>()), BinaryFormatError);
  // Nobody registered Tribe itself, so the fallback reads it. The given Imperius is ignored and 5
  // is kept although no member has that number.
  EXPECT_EQ((ReaderOf({0x05, 0x00}, &settings)->ReadValue(Tribe::Imperius)), static_cast<Tribe>(5));
}

TEST_F(Converters, TaskRecordCarriesTheDueMoment) {
  std::int64_t utc = 1'700'000'000'000;
  float clock = 10.0f;
  // The clocks read the local variables by reference, so the test can let time pass by changing
  // them.
  TaskConverter::SetClocks([&] { return utc; }, [&] { return clock; });
  // Removes the clocks however the test ends. It is declared after the variables they refer to and
  // is therefore destroyed first, so no clock outlives its variable.
  struct Restore {
    ~Restore() { TaskConverter::SetClocks(nullptr, nullptr); }
  } restore;

  auto task = std::make_shared<Core::Task>();
  task->Action = [] {};
  task->State = Core::TaskState::Scheduled;
  task->RunTime = 90.0f + Core::TaskApi::Now();  // TimeLeft 90 s
  task->RepeatCount = 2;
  task->IntervalSec = 0.5f;
  const Bytes bytes = Written([&](auto& w) { w.WriteValue(task); }, &settings);
  // After presence and version come eight bytes of absolute due time in UTC milliseconds:
  // 1'700'000'000'000 + 90'000 = 0x018BCFE6C790, low byte first. Then the repeat count 2 and the
  // interval 0.5f, 00 00 00 3F. The state is not stored.
  EXPECT_EQ(bytes, (Bytes{0x01, 0x00, 0x90, 0xC7, 0xE6, 0xCF, 0x8B, 0x01, 0x00, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0x3F}));

  // UTC moves on by 30 s while the run clock stays at 10. Of the 90 s, 60 are left, so the task is
  // now due at 70 on the run clock.
  utc += 30'000;
  auto target = std::make_shared<Core::Task>();
  target->Action = [] {};
  ReaderOf(bytes, &settings)->ReadValue(target);
  EXPECT_FLOAT_EQ(target->RunTime, clock + 60.0f);
  EXPECT_EQ(target->RepeatCount, 2);
  EXPECT_EQ(target->IntervalSec, 0.5f);
  EXPECT_EQ(target->State, Core::TaskState::Idle);  // not scheduled by the read

  // A null task and a task without an action are refused with the same message, because an action
  // cannot be restored from the stream.
  for (auto none : {std::shared_ptr<Core::Task>(), std::make_shared<Core::Task>()}) {
    try {
      ReaderOf(bytes, &settings)->ReadValue(none);
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid task state, we MUST not create task in converter");
    }
  }
}

}  // namespace
}  // namespace Torvane::Persistence
