#pragma once
// Command-line helpers shared by the window programs: the usage exit and whole-number options.
#include <cstdlib>
#include <iostream>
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

}  // namespace Torvane::Apps
