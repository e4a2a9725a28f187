#pragma once
// The sacks of a raid's loot as their icons show them: each icon full (1), empty (0) or partly
// filled. Used by the loot panel during a raid and by the raid result screen after it.
#include <cstdint>
#include <vector>

namespace Torvane::Quarn::Game::Ui {

struct RaidSacks {
  // Shows `value` sacks on the icons, in order: the whole ones full, the next one filled by the
  // fraction, the rest empty. Answers false when the value is more than the icons hold (every
  // icon is then full); a value that fills them exactly fits.
  static bool Fill(std::vector<float>& fullness, float value);
  // The result screen's icons: `received` full ones, then empty ones up to `max`.
  static std::vector<float> Result(std::int32_t received, std::int32_t max);
};

}  // namespace Torvane::Quarn::Game::Ui
