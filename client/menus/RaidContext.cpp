/*
 * Keeps the installed raid services in one pointer; scopes must end in reverse order, as each
 * restores its predecessor.
 */
#include "menus/RaidContext.h"

namespace Torvane::Quarn::View::Menus {

namespace {
RaidServices* installed = nullptr;
}  // namespace

RaidServices* RaidContext::Current() { return installed; }

RaidContext::Scope::Scope(RaidServices* services) : previous_(installed) { installed = services; }
RaidContext::Scope::~Scope() { installed = previous_; }

}  // namespace Torvane::Quarn::View::Menus
