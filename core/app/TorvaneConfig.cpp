/*
 * Keeps the server addresses in one process-wide map behind a mutex, starting as a copy of a
 * constant table of defaults. The accessors look up their own name under the lock and return a
 * copy, so a caller's string does not change when a setting does. Set checks a value and then
 * replaces it. The default table also decides which names exist, so settings can be replaced but
 * not added.
 */
#include "app/TorvaneConfig.h"

#include <mutex>
#include <stdexcept>

namespace Torvane::Core {

namespace {

const std::map<std::string, std::string>& Defaults() {
  static const std::map<std::string, std::string> defaults = {
      {"LocalUrl", "127.0.0.1"},
      {"LocalMetaUrl", "https://127.0.0.1:5001/"},
      {"DevMetaUrl", "https://dev-meta.torvane.example/"},
      {"QaMetaUrl", "https://qa-meta.torvane.example/"},
      {"StageMetaUrl", "https://stage-meta.torvane.example/"},
      {"QaLiveMetaUrl", "https://qalive-meta.torvane.example/"},
      {"LiveMetaUrl", "https://meta.torvane.example/"},
      {"DevUrl", "dev-game.torvane.example"},
      {"PellorsDevUrl", "pellors-dev-game.torvane.example"},
      {"QAUrl", "qa-game.torvane.example"},
      {"StagesUrl", "stage-game.torvane.example"},
      {"QaLiveUrl", "qalive-game.torvane.example"},
      {"LiveUrl", "game.torvane.example"},
  };
  return defaults;
}

struct Store {
  std::mutex mutex;
  std::map<std::string, std::string> values = Defaults();
};
Store& SharedConfigStore() {
  // A function-local static: the first caller builds it, and the language makes that safe even
  // when several threads arrive together.
  static Store store;
  return store;
}

// An exact, case-sensitive match. IPv6 loopback comes out of HostOf with its brackets, hence the
// bracketed form.
bool IsLoopback(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1"; }

// Checks characters, not structure: letters, digits, dots and hyphens, plus the colons and
// brackets that IPv6 literals need. A slash, space, underscore or empty string fails.
bool IsBareHost(std::string_view host) {
  if (host.empty()) return false;
  for (char c : host) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
                    c == ':' || c == '[' || c == ']';
    if (!ok) return false;
  }
  return true;
}

// "scheme://host[:port]/path/" -> host, or "" when malformed.
std::string HostOf(std::string_view url, std::string_view scheme) {
  if (!url.starts_with(scheme)) return {};
  std::string_view rest = url.substr(scheme.size());
  const auto slash = rest.find('/');
  // A bare scheme ends in "/" and so passes the caller's first test, but has no text left here and
  // is refused.
  if (slash == std::string_view::npos) return {};
  std::string_view authority = rest.substr(0, slash);
  // Text before "@" is not the host. For "localhost:x@other" the port cut below would give
  // "localhost" although the address leads to "other".
  if (authority.find('@') != std::string_view::npos) return {};
  // Cuts off the port. "localhost:5001" gives "localhost"; a bracketed IPv6 host has colons of its
  // own, so "[::1]:5001" is cut after the bracket and gives "[::1]".
  if (!authority.starts_with("[")) {
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos) authority = authority.substr(0, colon);
  } else {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return {};
    authority = authority.substr(0, close + 1);
  }
  return IsBareHost(authority) ? std::string(authority) : std::string();
}

void Validate(const std::string& name, const std::string& value) {
  if (Defaults().count(name) == 0) throw std::invalid_argument("Unknown server setting " + name);
  // "MetaUrl" is 7 characters long, so a meta name needs something before it. The name alone
  // selects the stricter address check; the other settings must be plain hosts.
  const bool meta = name.size() > 7 && name.ends_with("MetaUrl");
  if (!meta) {
    if (!IsBareHost(value)) throw std::invalid_argument("Server setting " + name + " must be a host name: " + value);
    return;
  }
  if (!value.ends_with("/")) throw std::invalid_argument("Server setting " + name + " must end with \"/\": " + value);
  if (!HostOf(value, "https://").empty()) return;
  // Reached only when the value is not a well-formed https address. Plain http to "localhost"
  // passes; to any other host name it throws.
  const std::string plainHost = HostOf(value, "http://");
  if (!plainHost.empty() && IsLoopback(plainHost)) return;
  throw std::invalid_argument("Server setting " + name + " must be an https:// address (plain http only for the local machine): " +
                              value);
}

}  // namespace

std::string TorvaneConfig::Value(const char* name) {
  Store& s = SharedConfigStore();
  std::lock_guard lock(s.mutex);
  // at() throws std::out_of_range for an unknown name, so each accessor below must use a key of
  // the default table, spelled exactly: "QaMetaUrl" but "QAUrl".
  return s.values.at(name);
}

std::string TorvaneConfig::LocalUrl() { return Value("LocalUrl"); }
std::string TorvaneConfig::LocalMetaUrl() { return Value("LocalMetaUrl"); }
std::string TorvaneConfig::DevMetaUrl() { return Value("DevMetaUrl"); }
std::string TorvaneConfig::QaMetaUrl() { return Value("QaMetaUrl"); }
std::string TorvaneConfig::StageMetaUrl() { return Value("StageMetaUrl"); }
std::string TorvaneConfig::QaLiveMetaUrl() { return Value("QaLiveMetaUrl"); }
std::string TorvaneConfig::LiveMetaUrl() { return Value("LiveMetaUrl"); }
std::string TorvaneConfig::DevUrl() { return Value("DevUrl"); }
std::string TorvaneConfig::PellorsDevUrl() { return Value("PellorsDevUrl"); }
std::string TorvaneConfig::QAUrl() { return Value("QAUrl"); }
std::string TorvaneConfig::StagesUrl() { return Value("StagesUrl"); }
std::string TorvaneConfig::QaLiveUrl() { return Value("QaLiveUrl"); }
std::string TorvaneConfig::LiveUrl() { return Value("LiveUrl"); }

void TorvaneConfig::Set(const std::string& name, const std::string& value) {
  // Throws before the lock is taken, so a refused value leaves the old one in place.
  Validate(name, value);
  Store& s = SharedConfigStore();
  std::lock_guard lock(s.mutex);
  s.values[name] = value;
}

void TorvaneConfig::ApplySettings(const std::map<std::string, std::string>& settings) {
  // Checks the whole batch before storing any of it, so one bad entry leaves every setting
  // unchanged. Set takes the lock itself; holding it here would deadlock, as the mutex is not
  // recursive.
  for (const auto& [name, value] : settings) Validate(name, value);
  for (const auto& [name, value] : settings) Set(name, value);
}

std::map<std::string, std::string> TorvaneConfig::Settings() {
  Store& s = SharedConfigStore();
  std::lock_guard lock(s.mutex);
  return s.values;
}

void TorvaneConfig::ResetToDefaults() {
  Store& s = SharedConfigStore();
  std::lock_guard lock(s.mutex);
  s.values = Defaults();
}

// Gives host and port with no scheme. Both addresses follow the QAUrl setting, so replacing it
// changes them from the next call on.
std::string TorvaneConfig::GetTorvaneServerUrl() { return GetTorvaneBaseUrl() + ":" + std::to_string(ServerApiPort); }
std::string TorvaneConfig::GetTorvaneWebServerUrl() { return GetTorvaneBaseUrl() + ":" + std::to_string(WebConsolePort); }

}  // namespace Torvane::Core
