/*
 * Gives each test an empty folder and points the downloader's shared origin at the repository's
 * sheets before the test body runs.
 */
#pragma once
// A scratch folder of one test under TMPDIR, and the repository's sheets as the tabs' origin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "settings_sheets/SheetSources.h"

namespace SheetsTest {

// A file that cannot be opened reads as empty text, without an error.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class ScratchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep runs side by side apart; the remove_all below clears
    // what an earlier process with the same id left.
    root_ = std::filesystem::temp_directory_path() /
            ("settings-sheets-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // Set again for each test, since an earlier one may have switched the origin. The path is
    // relative, so the tests must run from the folder that holds the sheets.
    UseSheets("settings-sheets");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  static void UseSheets(const std::filesystem::path& folder) {
    Torvane::CoreGameLogic::GameSettingsUpdater::SheetOrigin origin;
    origin.Folder = folder;
    Torvane::CoreGameLogic::GameSettingsUpdater::SettingsDownloader::SetOrigin(origin);
  }

  // A folder of the scratch folder, made when asked for.
  std::filesystem::path Folder(const std::string& name) const {
    std::filesystem::create_directories(root_ / name);
    return root_ / name;
  }

  std::filesystem::path root_;
};

}  // namespace SheetsTest
