#pragma once
// The server addresses of every deployment environment and the ones this build uses (QA).
// The addresses are settings: each starts at its default below and can be replaced at start-up
// with Set / ApplySettings. Meta-server requests carry the player's bearer token, so a meta
// address must use HTTPS unless it points at the local machine.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppConfig.h"

namespace Torvane::Core {

enum class TypeServerEnum : std::int32_t { None = 0, Local = 1, Dev = 2, PellorsDev = 3, QA = 4, Stage = 5, QaLive = 6, Live = 7 };

class TorvaneConfig : public AppConfig {
 public:
  TorvaneConfig() = delete;

  // Game-server hosts and meta-server base addresses (setting names are the accessor names).
  static std::string LocalUrl();
  static std::string LocalMetaUrl();
  static std::string DevMetaUrl();
  static std::string QaMetaUrl();
  static std::string StageMetaUrl();
  static std::string QaLiveMetaUrl();
  static std::string LiveMetaUrl();
  static std::string DevUrl();
  static std::string PellorsDevUrl();
  static std::string QAUrl();
  static std::string StagesUrl();
  static std::string QaLiveUrl();
  static std::string LiveUrl();

  static constexpr std::string_view OstrelAppName = "OstrelServer";
  static constexpr std::int32_t ServerApiPort = 4530;
  static constexpr std::int32_t WebConsolePort = 80;
  // Writable; nothing reads it.
  static inline TypeServerEnum ActiveDebugServer = TypeServerEnum::Stage;

  // Replaces one address setting. Throws std::invalid_argument for an unknown name, a host that
  // is not a bare host name, or a meta address that is not "https://...", ending in "/" (plain
  // "http://" only for the loopback host).
  static void Set(const std::string& name, const std::string& value);
  static void ApplySettings(const std::map<std::string, std::string>& settings);
  // Every setting name with its current value.
  static std::map<std::string, std::string> Settings();
  // All settings back to their defaults.
  static void ResetToDefaults();

  static void OnInit() {}
  static TypeServerEnum GetActualServer() { return TypeServerEnum::QA; }
  // The QA game-server host + ":" + 4530.
  static std::string GetTorvaneServerUrl();
  // The QA game-server host + ":" + 80.
  static std::string GetTorvaneWebServerUrl();
  static std::string GetTorvaneMetaUrl() { return QaMetaUrl(); }

 private:
  static std::string GetTorvaneBaseUrl() { return QAUrl(); }
  static std::string Value(const char* name);
};

}  // namespace Torvane::Core
