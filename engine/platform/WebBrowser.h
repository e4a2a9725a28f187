#pragma once
// Opens web pages in the desktop's browser, safely: only an address that is exactly one of the
// opener's fixed list, and an https address without blanks or control characters, is handed
// on. The desktop's opener program (xdg-open) is started with an argument vector, never
// through a shell, and not waited for; a refused address or a program that cannot be started
// is written to the engine log and answers false.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Platform {

class WebBrowser {
 public:
  // Starts argv[0] (looked up on PATH) with the arguments; whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  // `allowed`: the only addresses Open hands on. No launcher: the desktop's opener program.
  explicit WebBrowser(std::vector<std::string> allowed, Launcher launcher = {});

  bool Open(std::string_view url) const;
  bool IsAllowed(std::string_view url) const;

  // Starts the program without a shell; a thread of its own collects its end.
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  std::vector<std::string> allowed_;
  Launcher launcher_;
};

}  // namespace Torvane::Platform
