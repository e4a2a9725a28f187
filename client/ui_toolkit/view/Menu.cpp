/*
 * Resolves the process-wide menu state, preferring an instance set from outside over a local
 * static.
 */
#include "ui_toolkit/view/Menu.h"

namespace Torvane::Core::Adapters {

namespace {
Menu* g_current = nullptr;
}  // namespace

Menu& Menu::Current() {
  static Menu own;
  return g_current != nullptr ? *g_current : own;
}

void Menu::SetCurrent(Menu* menu) { g_current = menu; }

}  // namespace Torvane::Core::Adapters
