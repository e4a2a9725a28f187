#pragma once
// The screenshot check of the drawing tests: a window's frame compared with a stored picture
// (<folder>/<name>.png) within a tolerance (channel delta 24, at most 0.5 % of the pixels).
// TORVANE_UPDATE_SCREENSHOTS=1 stores the frame instead; a failing frame is written to the
// temporary folder for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform_render/Pixels.h"

namespace Torvane::Platform::Render::Testing {

inline void ExpectFrameMatchesStored(const Pixels& shot, const std::string& name, const std::filesystem::path& folder) {
  const auto stored = folder / (name + ".png");
  if (const char* update = std::getenv("TORVANE_UPDATE_SCREENSHOTS"); update != nullptr && *update == '1') {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(shot.SavePng(stored));
    return;
  }
  const auto expected = Pixels::LoadPng(stored);
  ASSERT_TRUE(expected.has_value()) << "missing " << stored;
  const PixelDifference d = Pixels::Compare(shot, *expected, 24);
  if (d.Fraction > 0.005) {
    const auto actual = std::filesystem::temp_directory_path() / ("torvane-" + name + ".actual.png");
    shot.SavePng(actual);
    ADD_FAILURE() << name << ": " << d.Differing << " pixels differ (max channel delta " << d.MaxChannelDelta
                  << "); frame written to " << actual;
  }
}

}  // namespace Torvane::Platform::Render::Testing
