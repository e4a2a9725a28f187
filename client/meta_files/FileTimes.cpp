/*
 * Turns date-times into the int64 forms of the profile's files and back. The reading functions
 * compare the stored number with the range of dates before they calculate with it, and throw
 * BinaryFormatError when it lies outside.
 */
#include "meta_files/FileTimes.h"

#include <string>

#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::Meta::Files {

using Common::DateTime;
using Common::DateTimeKind;
using Common::TimeSpan;

namespace {
DateTime Checked(std::int64_t ticks, DateTimeKind kind, const char* what, std::int64_t stored) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) {
    throw Persistence::BinaryFormatError(std::string(what) + " out of the range of dates: " + std::to_string(stored));
  }
  return DateTime(ticks, kind);
}
}  // namespace

std::int64_t ToTicks(DateTime value) { return value.Ticks(); }

// The clock's kind is not part of the number, so a value written as local or UTC comes back as
// Unspecified.
DateTime FromTicks(std::int64_t ticks) { return Checked(ticks, DateTimeKind::Unspecified, "Ticks", ticks); }

std::int64_t ToFileTime(DateTime value) {
  // Only a Local value is converted; an Unspecified one is taken as UTC already.
  const DateTime utc = value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value;
  return utc.Ticks() < FileTimeEpochTicks ? 0 : utc.Ticks() - FileTimeEpochTicks;
}

DateTime FromFileTime(std::int64_t fileTime) {
  // Comparing with the room left, rather than adding first, keeps a huge stored number from
  // overflowing.
  const std::int64_t room = DateTime::MaxTicks - FileTimeEpochTicks;
  if (fileTime < 0 || fileTime > room) {
    throw Persistence::BinaryFormatError("File time out of the range of dates: " + std::to_string(fileTime));
  }
  if (fileTime == 0) return DateTime(0, DateTimeKind::Utc);
  return DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc);
}

// For 1.5 seconds before 1970 this is -15,000,000 / 10,000,000 = -1, not -2.
std::int64_t ToUnixSeconds(DateTime value) {
  // Division in C++ cuts toward zero.
  return (value.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime FromUnixSeconds(std::int64_t seconds) {
  // Both limits are in seconds, so the multiplication below cannot overflow for a number that
  // passes.
  constexpr std::int64_t lowest = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr std::int64_t highest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
  if (seconds < lowest || seconds > highest) {
    throw Persistence::BinaryFormatError("Unix seconds out of the range of dates: " + std::to_string(seconds));
  }
  return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

}  // namespace Torvane::Meta::Files
