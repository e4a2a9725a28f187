// Reads hostile bytes through each built-in converter (the first byte picks it), then writes
// what was read and reads that back: the second reading must give the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/FloatHolder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/LongHolder.h"
#include "data_keepers/SecretIntHolder.h"
#include "data_keepers/StringHolder.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/binary/PrimitiveConverters.h"
#include "persistence/binary/TaskConverter.h"
#include "persistence/files/MemoryStreamEx.h"

using namespace Torvane::Persistence;
using namespace Common::DataKeepers;

namespace {

// Default settings with no converters registered here. The readers and writers below hold its
// address, so it must outlive them, which its static storage ensures.
const SerializerSettings settings;

// Puts the bytes into a new memory stream and rewinds it. Without the rewind a reader would start
// behind the data instead of at its first byte.
std::shared_ptr<MemoryStreamEx> StreamOf(const std::uint8_t* data, std::size_t size) {
  auto s = std::make_shared<MemoryStreamEx>();
  s->PreventDispose = true;
  s->Write(data, size);
  s->SetPosition(0);
  return s;
}

// Makes a target that a converter can read into. For shared pointers that is a new pointee,
// because holder and task converters fill the object they are given; other types are
// value-initialised, so numbers start at zero.
template <class T>
T Fresh() {
  if constexpr (IsSharedPtr<T>::value) {
    auto p = std::make_shared<typename T::element_type>();
    // The task converter refuses a task without an action, so this one gets an action that does
    // nothing.
    if constexpr (std::is_same_v<T, std::shared_ptr<Torvane::Core::Task>>) p->Action = [] {};
    return p;
  } else {
    return T();
  }
}

// Read, write, read again, write again: both writes must agree.
template <class T>
void RoundTrip(const std::uint8_t* data, std::size_t size) {
  T first = Fresh<T>();
  {
    BinaryDataReader reader(StreamOf(data, size));
    reader.Settings = &settings;
    // A format error from this first read leaves RoundTrip and is caught by the entry function, so
    // malformed input simply ends the run.
    first = reader.ReadValue<T>(first);
  }
  // The input itself is not compared, since several inputs can mean one value: a bool byte 0x02
  // reads as true and is written as 0x01. The first image comes from the value just read, the
  // second from what the first image reads back as. Comparing bytes also avoids comparing floats,
  // where NaN differs from itself.
  std::vector<std::uint8_t> images[2];
  T value = first;
  for (auto& image : images) {
    auto out = std::make_shared<MemoryStreamEx>();
    out->PreventDispose = true;
    {
      BinaryDataWriter writer(out);
      writer.Settings = &settings;
      try {
        writer.WriteValue<T>(value);
      } catch (const BinaryFormatError&) {
        return;  // such as a float holder's NaN: nothing to compare
      }
    }
    image.assign(out->Data(), out->Data() + out->Length());
    BinaryDataReader reader(StreamOf(image.data(), image.size()));
    reader.Settings = &settings;
    // A new target for each pass, so that nothing held by the earlier object can stand in for data
    // the image lacks.
    value = reader.ReadValue<T>(Fresh<T>());
  }
  // Aborting makes the fuzzer report the input as a crash.
  if (images[0] != images[1]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no converter to pick, and the size minus one below would wrap
  // around.
  if (size < 1) return 0;
  // Fixed clocks make the reading of a task depend on the input alone, so a finding can be
  // repeated.
  Torvane::Persistence::TaskConverter::SetClocks([] { return std::int64_t{1'700'000'000'000}; }, [] { return 0.0f; });
  const std::uint8_t* rest = data + 1;
  const std::size_t n = size - 1;
  // Only format errors count as an expected outcome. Another exception type escapes and ends the
  // process, which the fuzzer reports.
  try {
    // For example, a first byte of 42 gives 2 and picks the 32-bit integer. A new converter needs
    // both a case and a larger divisor, or it is not reached.
    switch (data[0] % 20) {
      case 0: RoundTrip<std::string>(rest, n); break;
      case 1: RoundTrip<std::optional<std::string>>(rest, n); break;
      case 2: RoundTrip<std::int32_t>(rest, n); break;
      case 3: RoundTrip<float>(rest, n); break;
      case 4: RoundTrip<std::uint8_t>(rest, n); break;
      case 5: RoundTrip<std::shared_ptr<StringHolder>>(rest, n); break;
      case 6: RoundTrip<std::shared_ptr<IntHolder>>(rest, n); break;
      case 7: RoundTrip<std::shared_ptr<SecretIntHolder>>(rest, n); break;
      case 8: RoundTrip<bool>(rest, n); break;
      case 9: RoundTrip<std::int8_t>(rest, n); break;
      case 10: RoundTrip<std::int64_t>(rest, n); break;
      case 11: RoundTrip<double>(rest, n); break;
      case 12: RoundTrip<std::int16_t>(rest, n); break;
      case 13: RoundTrip<std::shared_ptr<FloatHolder>>(rest, n); break;
      case 14: RoundTrip<std::shared_ptr<LongHolder>>(rest, n); break;
      case 15: RoundTrip<std::shared_ptr<BoolHolder>>(rest, n); break;
      case 16: RoundTrip<Torvane::Platform::Vector2>(rest, n); break;
      case 17: RoundTrip<Torvane::Platform::Vector3>(rest, n); break;
      case 18: RoundTrip<Torvane::Platform::Color>(rest, n); break;
      // Reached only for remainder 19, as 0 to 18 have their own cases.
      default: {
        // The task record: only its reading of hostile moments is checked here.
        auto task = Fresh<std::shared_ptr<Torvane::Core::Task>>();
        BinaryDataReader reader(StreamOf(rest, n));
        reader.Settings = &settings;
        reader.ReadValue(task);
        break;
      }
    }
  } catch (const BinaryFormatError&) {
  }
  return 0;
}
