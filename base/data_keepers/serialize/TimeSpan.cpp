/*
 * Builds durations from fractional amounts and turns them into text and back, all in whole ticks.
 * The From functions share one range-checked conversion that throws, while parsing reports bad
 * text by returning nullopt. Writer and parser both work on an unsigned magnitude with the sign
 * kept apart, so the lowest value, whose magnitude has no positive signed form, survives a round
 * trip.
 */
#include "data_keepers/serialize/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Common {
namespace {

TimeSpan FromScaled(double value, double ticksPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a floating point Not-a-Number value.");
  double ticks = std::trunc(value * ticksPerUnit);
  // The upper bound is exclusive because 2^63 has a double form but no int64 one, and casting it
  // would be undefined. Infinities fail this test too and end as an overflow.
  if (!(ticks >= -9.2233720368547758e18 && ticks < 9.2233720368547758e18)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Parses exactly `digits` decimal digits at text[pos]; -1 when they are not there.
long long Digits(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
  long long n = 0;
  std::size_t start = pos;
  // The callers ask for at most 8 digits, so n cannot overflow.
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    n = n * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos - start < minDigits ? -1 : n;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromScaled(ms, static_cast<double>(TicksPerMillisecond)); }

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so that MinValue has one too.
  std::uint64_t t = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  std::uint64_t days = t / TicksPerDay;
  std::uint64_t rest = t % TicksPerDay;
  char buf[64];
  int n = 0;
  if (ticks_ < 0) buf[n++] = '-';
  if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", static_cast<unsigned>(rest / TicksPerHour),
                     static_cast<unsigned>(rest / TicksPerMinute % 60), static_cast<unsigned>(rest / TicksPerSecond % 60));
  std::uint64_t fraction = rest % TicksPerSecond;
  // Padding to seven digits keeps the place value of the fraction: -1 tick becomes
  // "-00:00:00.0000001".
  if (fraction != 0) n += std::snprintf(buf + n, sizeof buf - n, ".%07u", static_cast<unsigned>(fraction));
  return std::string(buf, static_cast<std::size_t>(n));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  long long days = 0;
  // A day count is followed by a point; hours by a colon.
  std::size_t save = pos;
  // Up to 8 digits are read as a possible day count; without a point after them the position goes
  // back and the same text is read as two-digit hours. "12:30:00" thus reads its 12 twice, and
  // "123:00:00" fails because the 3 stands where the colon must be.
  long long first = Digits(text, pos, 1, 8);
  if (first < 0) return std::nullopt;
  long long hours;
  if (pos < text.size() && text[pos] == '.') {
    days = first;
    ++pos;
    hours = Digits(text, pos, 2, 2);
  } else {
    pos = save;
    hours = Digits(text, pos, 2, 2);
  }
  if (hours < 0 || hours > 23 || pos >= text.size() || text[pos++] != ':') return std::nullopt;
  long long minutes = Digits(text, pos, 2, 2);
  if (minutes < 0 || minutes > 59 || pos >= text.size() || text[pos++] != ':') return std::nullopt;
  long long seconds = Digits(text, pos, 2, 2);
  if (seconds < 0 || seconds > 59) return std::nullopt;
  long long fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::size_t start = pos;
    fraction = Digits(text, pos, 1, 7);
    if (fraction < 0) return std::nullopt;
    // Scales a short fraction to ticks: ".25" reads as 25, and five more factors of ten make it
    // 2500000.
    for (std::size_t i = pos - start; i < 7; ++i) fraction *= 10;
  }
  if (pos != text.size()) return std::nullopt;
  // Up to 10675199 days fit; more would wrap the product below.
  if (days > INT64_MAX / TicksPerDay) return std::nullopt;
  std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay + hours * TicksPerHour +
                            minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  // A negative duration may reach a magnitude of 2^63, one more than a positive one, which admits
  // MinValue.
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1u : 0u)) return std::nullopt;
  return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

}  // namespace Common
