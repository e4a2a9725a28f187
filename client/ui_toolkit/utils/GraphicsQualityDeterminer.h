#pragma once
// The graphics quality of the start screen: pressing start gives Medium to a player who has
// never chosen a quality, and leaves a stored choice alone. The lowest target frame rate seen
// is kept for a later measurement; nothing reads it yet.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "data_keepers/Holder.h"

namespace Torvane::Quarn::View::Utils {

template <class Quality>
class GraphicsQualityDeterminer {
 public:
  // `quality` is the settings' displayed quality; `stored` tells whether the player's settings
  // hold a choice of theirs.
  GraphicsQualityDeterminer(Common::DataKeepers::Holder<Quality>& quality, std::function<bool()> stored, Quality medium)
      : quality_(quality), stored_(std::move(stored)), medium_(medium) {}

  void SetQuality() {
    if (!stored_ || !stored_()) quality_.Set(medium_);
  }
  // Once a frame with the application's target frame rate.
  void Update(std::int32_t targetFrameRate) { minFps = std::min(minFps, targetFrameRate); }
  void StartCountFps() {}

  std::int32_t minFps = 999;

 private:
  Common::DataKeepers::Holder<Quality>& quality_;
  std::function<bool()> stored_;
  Quality medium_;
};

}  // namespace Torvane::Quarn::View::Utils
