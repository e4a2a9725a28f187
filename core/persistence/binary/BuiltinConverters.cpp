/*
 * Supplies the converters built into every registry and the lookup by exact type, then defines how
 * secret integer holders and scheduled tasks are stored. A task's due moment is written as
 * wall-clock milliseconds and turned back into scheduler time on reading, so time that passes
 * between the two counts against the task. Both clocks sit in one mutex-guarded state, which
 * SetClocks can replace.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "app/TypeName.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/FloatHolder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/LongHolder.h"
#include "data_keepers/StringHolder.h"
#include "persistence/binary/HolderConverter.h"
#include "persistence/binary/PrimitiveConverters.h"
#include "persistence/binary/SecretIntHolderConverter.h"
#include "persistence/binary/SerializerSettings.h"
#include "persistence/binary/TaskConverter.h"

namespace Torvane::Persistence {

using namespace Common::DataKeepers;

// The converters are function-local statics, built on the first call and shared by all settings
// objects, so the returned pointers are not owned by the caller and must not be deleted.
const std::vector<IBinaryConverter*>& SerializerSettings::DefaultConverters() {
  static StringConverter string;
  static NullableStringConverter nullableString;
  static IntConverter int32;
  static FloatConverter float32;
  static ByteConverter byte;
  static HolderConverter<std::optional<std::string>, StringHolder> stringHolder;
  static HolderConverter<int, IntHolder> intHolder;
  static SecretIntHolderConverter secretIntHolder;
  static BoolConverter boolean;
  static SByteConverter sbyte;
  static LongConverter int64;
  static DoubleConverter float64;
  static ShortConverter int16;
  static HolderConverter<float, FloatHolder> floatHolder;
  static HolderConverter<std::int64_t, LongHolder> longHolder;
  static HolderConverter<bool, BoolHolder> boolHolder;
  static Vector2Converter vector2;
  static Vector3Converter vector3;
  static ColorConverter color;
  static TaskConverter task;
  static const std::vector<IBinaryConverter*> converters{
      &string,    &nullableString, &int32, &float32, &byte,        &stringHolder, &intHolder,
      &secretIntHolder, &boolean,  &sbyte, &int64,   &float64,     &int16,        &floatHolder,
      &longHolder, &boolHolder,    &vector2, &vector3, &color,     &task};
  return converters;
}

// Built-in converters are searched first, so one in Converters for the same type, such as int, is
// never reached. Among Converters the first match wins; null means that neither list has the type.
IBinaryConverter* SerializerSettings::Find(std::type_index type) const {
  for (IBinaryConverter* c : DefaultConverters()) {
    if (c->Type() == type) return c;
  }
  for (const auto& c : Converters) {
    if (c->Type() == type) return c.get();
  }
  return nullptr;
}

// Throws a plain std::runtime_error, not a BinaryFormatError, so a handler for format errors alone
// does not catch it.
void SerializerSettings::Unsupported(std::type_index type) {
  throw std::runtime_error("Type NOT supported: " + Core::FullTypeName(type));
}

void SecretIntHolderConverter::Write(BinaryDataWriter& writer, const Handle& value) {
  if (!value) throw BinaryFormatError("Value cannot be null. (Parameter 'holder')");
  writer.WriteInt(value->GetValue());
}

// Fills the given holder and never creates one. The four bytes are consumed before the null check,
// so the stream has already moved on when this throws.
SecretIntHolderConverter::Handle SecretIntHolderConverter::Read(BinaryDataReader& reader, Handle populate) {
  const std::int32_t value = reader.ReadInt();
  if (!populate) throw BinaryFormatError("Value cannot be null. (Parameter 'holder')");
  populate->SetValue(value);
  return populate;
}

namespace {
// An empty function means that the default clock is used. The functions are called with the mutex
// held, so they must not call SetClocks themselves.
struct Clocks {
  std::mutex mutex;
  std::function<std::int64_t()> utcNow;
  std::function<float()> schedulerNow;
};
Clocks& TaskClocks() {
  static Clocks clocks;
  return clocks;
}
std::int64_t UtcNowMilliseconds() {
  {
    std::lock_guard lock(TaskClocks().mutex);
    if (TaskClocks().utcNow) return TaskClocks().utcNow();
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
float SchedulerNow() {
  {
    std::lock_guard lock(TaskClocks().mutex);
    if (TaskClocks().schedulerNow) return TaskClocks().schedulerNow();
  }
  return Core::TaskApi::Now();
}
}  // namespace

// Replaces both clocks at once; passing an empty function restores that clock's default.
void TaskConverter::SetClocks(std::function<std::int64_t()> utcNowMilliseconds, std::function<float()> schedulerNow) {
  std::lock_guard lock(TaskClocks().mutex);
  TaskClocks().utcNow = std::move(utcNowMilliseconds);
  TaskClocks().schedulerNow = std::move(schedulerNow);
}

// With 2.5 seconds left, the stored moment is now plus 2500 ms. The order int64, int32, float must
// match ReadObj.
void TaskConverter::WriteObj(BinaryDataWriter& writer, const Handle& value) {
  const auto leftMs = static_cast<std::int64_t>(std::llround(static_cast<double>(value->TimeLeft()) * 1000.0));
  writer.WriteLong(UtcNowMilliseconds() + leftMs);
  writer.WriteInt(value->RepeatCount);
  writer.WriteFloat(value->IntervalSec);
}

// Restores the timing into an existing task, because the action is not part of the stored data.
// Without a task that has one it throws before reading a byte.
TaskConverter::Handle TaskConverter::ReadObj(BinaryDataReader& reader, Handle populate) {
  if (!populate || !populate->Action) throw std::runtime_error("Invalid task state, we MUST not create task in converter");
  const std::int64_t due = reader.ReadLong();
  // In double, so that a hostile moment neither overflows nor leaves the float range.
  const double seconds =
      std::clamp((static_cast<double>(due) - static_cast<double>(UtcNowMilliseconds())) / 1000.0, -1e30, 1e30);
  // A moment 90,000 ms ahead gives the scheduler's now plus 90; one that passed 5 seconds ago
  // gives a run time 5 seconds in the past.
  populate->RunTime = SchedulerNow() + static_cast<float>(seconds);
  populate->RepeatCount = reader.ReadInt();
  populate->IntervalSec = reader.ReadFloat();
  return populate;
}

}  // namespace Torvane::Persistence
