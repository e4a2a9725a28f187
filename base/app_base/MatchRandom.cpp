/*
 * Swaps a per-thread pointer on scope entry and back on exit, so scopes must close in reverse
 * order of opening.
 */
#include "app_base/MatchRandom.h"

namespace Torvane::Core {

namespace {
thread_local RandomExtension* current = nullptr;
}  // namespace

MatchRandom::Scope::Scope(RandomExtension& stream) noexcept : previous_(current), ids_(stream.Ids()) {
  current = &stream;
}

MatchRandom::Scope::~Scope() { current = previous_; }

RandomExtension* MatchRandom::Current() noexcept { return current; }

}  // namespace Torvane::Core
