#pragma once
// A calendar date and time counted in ticks of 100 nanoseconds since 0001-01-01 00:00:00,
// with a kind (unspecified, UTC or local), and its ISO 8601 text form used by the JSON form.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data_keepers/serialize/TimeSpan.h"

namespace Common {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws std::out_of_range when ticks lie outside 0..MaxTicks.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // The current time of the system clock, in UTC.
  static DateTime UtcNow();

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Throw std::out_of_range when the result leaves the range of dates.
  DateTime Add(TimeSpan span) const;
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  // Conversions through the machine's time zone; a UTC value is not changed by
  // ToUniversalTime and a local one not by ToLocalTime; an unspecified one counts as local
  // for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // The offset of the machine's time zone from UTC at this local wall time.
  TimeSpan LocalOffset() const;

  // "yyyy-MM-ddTHH:mm:ss[.fffffff]" with trailing zeros of the fraction dropped (no fraction
  // when it is zero), then "Z" for UTC, the offset ("+03:00") for local, nothing otherwise.
  std::string ToIsoString() const;
  // Reads the ISO form: a "Z" gives a UTC value, an offset a local value converted to the
  // machine's time zone, neither an unspecified value. nullopt for other text.
  static std::optional<DateTime> TryParseIso(std::string_view text);

  // Same instant count; the kind is not compared (as in the usual runtime).
  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  void Civil(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Common

template <>
struct std::hash<Common::DateTime> {
  std::size_t operator()(Common::DateTime t) const noexcept { return std::hash<std::int64_t>{}(t.Ticks()); }
};
