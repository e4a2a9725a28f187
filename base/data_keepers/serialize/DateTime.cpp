/*
 * Turns tick counts into calendar fields and back, moves values between UTC and the machine's time
 * zone, and writes and reads ISO text. DaysFromCivil and Civil are inverses over one day count,
 * and the field constructor, the accessors and both text methods rest on them. Zone offsets come
 * from the C library in whole seconds, so each conversion shifts the ticks by an offset and leaves
 * the fraction of a second alone. Results are built through the constructor that checks the tick
 * range, so a shift past either end throws, which TryParseIso turns into an empty result.
 */
#include "data_keepers/serialize/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Common {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Days before each month in a common year. The month indexes the table unchecked, so callers
  // must have validated 1..12.
  static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // Counts the leap days of completed years only. For 1970-01-01, yy is 1969: 718685 + 492 - 19 +
  // 4 = 719162 days, which is UnixEpochTicks in days.
  std::int64_t yy = y - 1;
  return yy * 365 + yy / 4 - yy / 100 + yy / 400 + kBefore[m - 1] + (leap && m > 2 ? 1 : 0) + d - 1;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Seconds since the Unix epoch of a wall time read in the machine's time zone.
std::int64_t LocalWallToUnix(std::int64_t wallUnixSeconds) {
  std::time_t t = static_cast<std::time_t>(wallUnixSeconds);
  std::tm tm{};
  // Splits the seconds into fields without any zone shift, so that mktime can read the same fields
  // as local time.
  gmtime_r(&t, &tm);
  // gmtime_r leaves this at 0, which would make mktime take a summer time as standard time; -1
  // lets the zone rules decide.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t OffsetAtUnix(std::int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // Seconds east of UTC, daylight saving included.
  return tm.tm_gmtoff;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // The month test must come before DaysInMonth, which indexes its table with it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

void DateTime::Civil(int& year, int& month, int& day) const {
  std::int64_t n = ticks_ / TimeSpan::TicksPerDay;  // days since 0001-01-01
  // 146097, 36524 and 1461 are the days in 400, 100 and 4 years.
  std::int64_t y400 = n / 146097;
  n %= 146097;
  std::int64_t y100 = n / 36524;
  // The last day of a 400-year cycle divides to a fifth century, and the last day of a leap year
  // to a fifth year below. Day 146096 gives 4, held to 3; later y1 is held to 3 too, leaving n =
  // 365, which is 31 December of year 400.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  std::int64_t y4 = n / 1461;
  n %= 1461;
  std::int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  month = 1;
  while (n >= DaysInMonth(year, month)) {
    n -= DaysInMonth(year, month);
    ++month;
  }
  day = static_cast<int>(n) + 1;
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

DateTime DateTime::Add(TimeSpan span) const {
  std::int64_t t = ticks_;
  // Compares against the room left, so an out-of-range sum is refused before it is formed.
  if ((span.Ticks() > 0 && t > MaxTicks - span.Ticks()) || (span.Ticks() < 0 && t < -span.Ticks())) {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  }
  return DateTime(t + span.Ticks(), kind_);
}

TimeSpan DateTime::LocalOffset() const {
  // Each term is divided on its own so that times before 1970 round down: half a second before the
  // epoch gives -1, not 0.
  std::int64_t wall = ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
  return TimeSpan(OffsetAtUnix(LocalWallToUnix(wall)) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  DateTime d = Add(-LocalOffset());
  // Add keeps the old kind, so the value is rebuilt with the new one.
  return DateTime(d.ticks_, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  std::int64_t unix = ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
  // The ticks count as UTC here, so the offset is looked up directly; LocalOffset would read them
  // as wall time.
  DateTime d = Add(TimeSpan(OffsetAtUnix(unix) * TimeSpan::TicksPerSecond));
  return DateTime(d.ticks_, DateTimeKind::Local);
}

std::string DateTime::ToIsoString() const {
  int y, mo, d;
  Civil(y, mo, d);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, Hour(), Minute(), Second());
  long fraction = static_cast<long>(ticks_ % TimeSpan::TicksPerSecond);
  if (fraction != 0) {
    // 2500000 ticks lose five zeros and print as ".25"; 500000 become 5 with width 2, and the zero
    // padding keeps ".05".
    int digits = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    n += std::snprintf(buf + n, sizeof buf - n, ".%0*ld", digits, fraction);
  }
  std::string s(buf, static_cast<std::size_t>(n));
  if (kind_ == DateTimeKind::Utc) {
    s += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    std::int64_t minutes = LocalOffset().Ticks() / TimeSpan::TicksPerMinute;
    char sign = minutes < 0 ? '-' : '+';
    // The sign is split off first, since both quotient and remainder would be negative: -210
    // prints as "-03:30".
    if (minutes < 0) minutes = -minutes;
    n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    s.append(buf, static_cast<std::size_t>(n));
  }
  return s;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  std::size_t pos = 0;
  // Reads exactly that many digits, or returns -1 and leaves pos where it was.
  auto num = [&](std::size_t digits) -> int {
    if (pos + digits > text.size()) return -1;
    int v = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      char c = text[pos + i];
      if (c < '0' || c > '9') return -1;
      v = v * 10 + (c - '0');
    }
    pos += digits;
    return v;
  };
  auto expect = [&](char c) {
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  };
  int y = num(4);
  if (y < 0 || !expect('-')) return std::nullopt;
  int mo = num(2);
  if (mo < 0 || !expect('-')) return std::nullopt;
  int d = num(2);
  if (d < 0 || !expect('T')) return std::nullopt;
  int h = num(2);
  if (h < 0 || !expect(':')) return std::nullopt;
  int mi = num(2);
  if (mi < 0 || !expect(':')) return std::nullopt;
  int s = num(2);
  if (s < 0) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return std::nullopt;
  std::int64_t fraction = 0;
  if (expect('.')) {
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits past the seventh are consumed but dropped, not rounded.
      if (digits < 7) {
        fraction = fraction * 10 + (text[pos] - '0');
        ++digits;
      }
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction to ticks: ".5" becomes 5000000.
    for (; digits < 7; ++digits) fraction *= 10;
  }
  std::int64_t ticks = DaysFromCivil(y, mo, d) * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour +
                       mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond + fraction;
  if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (expect('Z')) {
    if (pos != text.size()) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
  }
  // A character is left here: the end of text returned above, and a failed expect does not
  // advance.
  char sign = text[pos++];
  if (sign != '+' && sign != '-') return std::nullopt;
  int oh = num(2);
  if (oh < 0 || oh > 14 || !expect(':')) return std::nullopt;
  int om = num(2);
  if (om < 0 || om > 59 || pos != text.size()) return std::nullopt;
  std::int64_t offset = (oh * 60LL + om) * TimeSpan::TicksPerMinute * (sign == '-' ? -1 : 1);
  // Text east of UTC is ahead of it, so 12:00:00+03:00 is 09:00:00 UTC.
  std::int64_t utc = ticks - offset;
  if (utc < 0 || utc > MaxTicks) return std::nullopt;
  try {
    // The range test covers only the UTC value; the shift to local time can still leave the range
    // and throw.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace Common
