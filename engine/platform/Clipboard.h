#pragma once
// The system clipboard's text. The open window installs the desktop's clipboard
// (Render::Window) and takes it away when it closes; with none installed nothing is copied and
// the text is empty. Main thread only.
#include <functional>
#include <string>

namespace Torvane::Platform {

struct ClipboardBackend {
  std::function<void(const std::string&)> Copy;
  std::function<std::string()> Paste;
  const void* Owner = nullptr;  // who installed it (Uninstall takes only its own away)
};

class Clipboard {
 public:
  using Backend = ClipboardBackend;

  Clipboard() = delete;
  static bool Available() { return static_cast<bool>(backend_.Copy); }
  static void Copy(const std::string& text) {
    if (backend_.Copy) backend_.Copy(text);
  }
  static std::string Paste() { return backend_.Paste ? backend_.Paste() : std::string(); }
  static void Install(Backend backend) { backend_ = std::move(backend); }
  static void Uninstall(const void* owner) {
    if (backend_.Owner == owner) backend_ = {};
  }

 private:
  static inline Backend backend_;
};

}  // namespace Torvane::Platform
