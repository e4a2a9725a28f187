#pragma once
// The seeded stream of the match being computed on this thread. A match's calculation opens a
// MatchRandom::Scope over the match's own RandomExtension; while it is open, every
// RandomGenerator draw made on that thread comes from that stream (without the shared lock), so a
// match replays from its seed and matches computed on other threads never advance it. Outside
// every scope RandomGenerator draws from the process-wide shared stream as before. The scope also
// makes the stream's id source the one Guid::NewGuid draws from, so the units, cities and intents
// a calculation creates get the same ids on every replay.
#include "app_base/RandomExtension.h"

namespace Torvane::Core {

class MatchRandom {
 public:
  MatchRandom() = delete;

  // Makes `stream` this thread's current stream until the scope ends; scopes nest, and ending
  // one restores the stream that was current before it. The stream must outlive the scope.
  class Scope {
   public:
    explicit Scope(RandomExtension& stream) noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RandomExtension* previous_;
    Common::Guid::DrawScope ids_;
  };

  // This thread's current match stream; null outside every scope.
  static RandomExtension* Current() noexcept;
};

}  // namespace Torvane::Core
