/*
 * Checks an address, then passes an argument vector to the launcher, which is SpawnDetached unless
 * the constructor was given another. A true result means that the program was started, not that a
 * page was shown.
 */
#include "platform/WebBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/EngineLog.h"

extern char** environ;

namespace Torvane::Platform {

namespace {

bool IsPlainHttps(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (!url.starts_with(scheme) || url.size() == scheme.size()) return false;
  // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and would
  // count as control characters.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

}  // namespace

WebBrowser::WebBrowser(std::vector<std::string> allowed, Launcher launcher)
    : allowed_(std::move(allowed)), launcher_(launcher ? std::move(launcher) : Launcher(&WebBrowser::SpawnDetached)) {}

bool WebBrowser::IsAllowed(std::string_view url) const {
  // The match is exact: a trailing slash or a different letter case makes another address.
  return IsPlainHttps(url) && std::find(allowed_.begin(), allowed_.end(), url) != allowed_.end();
}

bool WebBrowser::Open(std::string_view url) const {
  if (!IsAllowed(url)) {
    EngineLog::Write(LogType::Warning, "Not on the list of pages the game opens: " + std::string(url));
    return false;
  }
  if (!launcher_({"xdg-open", std::string(url)})) {
    EngineLog::Write(LogType::Warning, "The browser could not be started for " + std::string(url));
    return false;
  }
  return true;
}

bool WebBrowser::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow from argv, which outlives the call; the list must end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int failed = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (failed != 0) {
    // posix_spawnp returns the error number itself, so errno is not consulted.
    EngineLog::Write(LogType::Warning, "Cannot start " + argv[0] + ": " + std::strerror(failed));
    return false;
  }
  // Waiting for the child keeps it from staying behind as a zombie. pid is captured by value
  // because this function returns first.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace Torvane::Platform
