#pragma once
// Command-line helpers shared by the programs: the usage exit and the checked number options.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Torvane::Apps {

// Prints "<program>: <problem>" and the usage text to standard error and exits with 2.
[[noreturn]] inline void UsageExit(const char* program, const char* usage, const std::string& problem) {
  std::cerr << program << ": " << problem << "\n" << usage;
  std::exit(2);
}

// The whole number after option argv[i] (advancing i), from `min` to 100000; anything else is a
// usage error.
inline int NumberArgument(const char* program, const char* usage, int argc, char** argv, int& i, int min) {
  if (i + 1 >= argc) UsageExit(program, usage, std::string(argv[i]) + " needs a value");
  const std::string text = argv[++i];
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || value < min || value > 100000) {
    UsageExit(program, usage, "bad value for " + std::string(argv[i - 1]));
  }
  return static_cast<int>(value);
}

// The value `text` of `option` as a whole number within [low, high]: all of the text, in
// decimal. Anything else (another sign, a fraction, trailing text, a value past the range, which
// a plain conversion would wrap or cut) is std::invalid_argument naming the option and the range.
inline std::int64_t WholeOption(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                                ", not \"" + text + "\"");
  }
  return value;
}

// The same for a decimal number (of seconds, say) within [low, high]; not-a-number and the
// infinities are out of every range.
inline double DecimalOption(const std::string& option, const std::string& text, double low, double high) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) {
    std::ostringstream message;
    message << option << " needs a number from " << low << " to " << high << ", not \"" << text << "\"";
    throw std::invalid_argument(message.str());
  }
  return value;
}

}  // namespace Torvane::Apps
