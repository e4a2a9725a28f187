#pragma once
// Answers about the build and the platform.
#include <cstdint>
#include <string>

namespace Torvane::Core {

enum class AppEnvironment : std::int32_t { Dev = 0, PreProd = 1, Prod = 2 };

class AppConfig {
 public:
  static AppEnvironment Environment() { return AppEnvironment::Prod; }
  static bool IsDebug() { return false; }
  // From the live engine (false without one).
  static bool IsMobile();
  static bool IsAndroid();
  static bool IsIos();
  // "IOS", "GOOGLE_PLAY", or "STANDALONE" on other platforms.
  static std::string OS();
};

}  // namespace Torvane::Core
