#pragma once
// The screenshot check of the drawing tests: a window's frame compared with a stored picture
// (<folder>/<name>.png) within a tolerance (channel delta 24, at most 0.5 % of the pixels).
// TORVANE_UPDATE_SCREENSHOTS=1 stores the frame instead; a failing frame is written to the
// temporary folder for a look.
//
// The stored frames are English at the fixtures' own window size. For the layout audit the
// fixtures can run elsewhere: TORVANE_SCREEN_SIZE=<width>x<height> (e.g. 1920x1080) gives their
// windows that size, TORVANE_SCREEN_LANGUAGE=<table> (e.g. ES) their texts that table; then the
// frames are audited only, not compared or stored.
// TORVANE_SCREEN_FRAMES=<folder> also writes every frame checked, in whatever size and language,
// as <folder>/<name>.png: the contact sheets of the screens are made from them
// (scripts/contact-sheets.sh).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform_render/Pixels.h"
#include "platform_ui/LayoutAudit.h"

namespace Torvane::Platform::Render::Testing {

// The window size TORVANE_SCREEN_SIZE names ("1920x1080"); none when unset. A malformed value
// fails the test rather than running at a size nobody asked for.
inline std::optional<std::pair<int, int>> ScreenSizeOverride() {
  const char* size = std::getenv("TORVANE_SCREEN_SIZE");
  if (size == nullptr || *size == '\0') return std::nullopt;
  int width = 0, height = 0;
  char tail = 0;
  if (std::sscanf(size, "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 || width > 8192 || height > 8192) {
    ADD_FAILURE() << "TORVANE_SCREEN_SIZE must be <width>x<height>, not \"" << size << "\"";
    return std::nullopt;
  }
  return std::make_pair(width, height);
}

// The text table TORVANE_SCREEN_LANGUAGE names; "EN", the stored frames' own, when unset.
inline std::string ScreenLanguage() {
  const char* language = std::getenv("TORVANE_SCREEN_LANGUAGE");
  return language != nullptr && *language != '\0' ? std::string(language) : std::string("EN");
}

// Whether the frames look as the stored ones were made: English at the fixtures' own size.
inline bool StoredLook() { return !ScreenSizeOverride() && ScreenLanguage() == "EN"; }

inline void ExpectFrameMatchesStored(const Pixels& shot, const std::string& name, const std::filesystem::path& folder) {
  if (const char* frames = std::getenv("TORVANE_SCREEN_FRAMES"); frames != nullptr && *frames != '\0') {
    std::filesystem::create_directories(frames);
    EXPECT_TRUE(shot.SavePng(std::filesystem::path(frames) / (name + ".png"))) << "cannot write the frame to " << frames;
  }
  if (!StoredLook()) return;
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

// The layout audit of the UI on the screen (platform_ui/LayoutAudit.h) where a test stores or
// compares a frame, by TORVANE_LAYOUT_AUDIT: "fail" fails the test on any finding; "report"
// appends the findings, each after the test's and the frame's name, to the file named by
// TORVANE_LAYOUT_REPORT (else standard error); "off" or anything else: no audit. Unset, the
// mode is TORVANE_LAYOUT_AUDIT_DEFAULT's, which the screen tests' ctest environment sets to
// "fail" (so a run by hand can still ask for a report). `moving`: what the playing tweens move
// (TweenManager::MovingTargets), judged on its text only.
inline void AuditFrameLayout(Engine& engine, const std::string& name, const std::vector<const SceneObject*>& moving) {
  const char* mode = std::getenv("TORVANE_LAYOUT_AUDIT");
  if (mode == nullptr) mode = std::getenv("TORVANE_LAYOUT_AUDIT_DEFAULT");
  if (mode == nullptr) return;
  const std::string how = mode;
  if (how != "fail" && how != "report") return;
  const auto findings = UI::AuditLayout(engine, moving);
  if (findings.empty()) return;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string where = (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : std::string("?")) + " [" + name + "]";
  if (how == "fail") {
    std::string all;
    for (const auto& f : findings) all += "\n  " + UI::Describe(f);
    ADD_FAILURE() << where << ": the layout audit found " << findings.size() << " faults:" << all;
    return;
  }
  std::ofstream file;
  if (const char* report = std::getenv("TORVANE_LAYOUT_REPORT")) file.open(report, std::ios::app);
  std::ostream& out = file.is_open() ? static_cast<std::ostream&>(file) : std::cerr;
  for (const auto& f : findings) out << where << "\t" << UI::Describe(f) << "\n";
}

}  // namespace Torvane::Platform::Render::Testing
