#pragma once
// The three encodings of a date-time in the profile's files, each an int64:
// - ticks: 100-ns intervals since 0001-01-01 00:00 of the value's own clock reading;
// - file time: the value as UTC (a local value converted first) in 100-ns intervals since
//   1601-01-01 00:00 UTC; a value before 1601 (in practice the zero date-time of a cleared
//   research or an offer not started) is stored as 0 and 0 reads back as the zero date-time,
//   so that such a value never makes a save fail and keeps its meaning;
// - Unix seconds: whole seconds since 1970-01-01 00:00 of the clock reading, cut toward zero.
// Reading a number that names no date-time fails with BinaryFormatError.
#include <cstdint>

#include "data_keepers/serialize/DateTime.h"

namespace Torvane::Meta::Files {

// Ticks of 1601-01-01 00:00.
inline constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;

std::int64_t ToTicks(Common::DateTime value);
Common::DateTime FromTicks(std::int64_t ticks);
std::int64_t ToFileTime(Common::DateTime value);
// A UTC value; 0 gives the zero date-time.
Common::DateTime FromFileTime(std::int64_t fileTime);
std::int64_t ToUnixSeconds(Common::DateTime value);
Common::DateTime FromUnixSeconds(std::int64_t seconds);

}  // namespace Torvane::Meta::Files
