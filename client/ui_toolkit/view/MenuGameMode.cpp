/*
 * Resolves the current menu game mode, with a local static as fallback.
 */
#include "ui_toolkit/view/MenuGameMode.h"

namespace Torvane::Core::View {

namespace {
MenuGameMode* g_current = nullptr;
}  // namespace

MenuGameMode::~MenuGameMode() {
  // Destroying an instance that is not current leaves the current one in place.
  if (g_current == this) g_current = nullptr;
}

MenuGameMode& MenuGameMode::Current() {
  static MenuGameMode own;
  return g_current != nullptr ? *g_current : own;
}

void MenuGameMode::SetCurrent(MenuGameMode* menu) { g_current = menu; }

}  // namespace Torvane::Core::View
