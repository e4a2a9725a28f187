/*
 * Holds the one pointer to the host's services that the menus read, and formats the footer's build
 * line.
 */
#include "menus/MenuContext.h"

#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

namespace {
MenuServices* installed = nullptr;
}  // namespace

MenuServices* MenuContext::Current() { return installed; }

Core::View::ViewModel MenuContext::CurrentViews() {
  auto* views = Core::View::Views::Current();
  return views != nullptr ? views->SelfModel() : nullptr;
}

// Puts back whatever was installed before, so scopes can nest but must end in reverse order. The
// services are not owned and must outlive the scope.
MenuContext::Scope::Scope(MenuServices* services) : previous_(installed) { installed = services; }
MenuContext::Scope::~Scope() { installed = previous_; }

std::string MenuContext::BuildLine(bool debug, const std::string& version, const std::string& server, const std::string& address,
                                   const std::string& versionCode, bool testMode) {
  std::string line = debug ? "Debug" : "v.";
  line += " " + version + " / " + server + " / " + address + "(" + versionCode + ")";
  if (testMode) line += " Test Mode";
  return line;
}

}  // namespace Torvane::Quarn::View::Menus
