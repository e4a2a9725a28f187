/*
 * Holds the installed services pointer; a Scope swaps it and restores the previous one when
 * destroyed, so scopes must nest.
 */
#include "menus/DebugContext.h"

namespace Torvane::Quarn::View::Debug {

namespace {
DebugServices* installed = nullptr;
}  // namespace

DebugServices* DebugContext::Current() { return installed; }

DebugContext::Scope::Scope(DebugServices* services) : previous_(installed) { installed = services; }

DebugContext::Scope::~Scope() { installed = previous_; }

}  // namespace Torvane::Quarn::View::Debug
