#pragma once
// Fixture tables for the localisation tests: a built-assets folder of their own, and the App
// brought to Initialized so that languages load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/AppQuarnHelper.h"
#include "platform/Engine.h"
#include "persistence/binary/PrimitiveReader.h"
#include "persistence/files/MemoryStreamEx.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/resources/ResourceApi.h"

namespace Common::Quarn::Api::L10n::Testing {

// Reads the entries into the locale's texts as a table of theirs.
inline void LoadEntries(LocaleApi& locale, const std::vector<LangSourceEntry>& entries) {
  const std::string table = WriteLangTable(entries);
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  stream->Write(reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
  stream->SetPosition(0);
  Torvane::Persistence::PrimitiveReader reader(stream);
  locale.ReadLangTable(reader);
}

class LocaleFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("torvane-l10n-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "L10n");
    ResourceApi::ResourceApi::SetBuiltRoot(dir_);
    Torvane::Core::QuarnHelper::ProcessStart();
    ::setenv("LC_ALL", "C", 1);
  }
  void TearDown() override {
    if (Torvane::Core::App::Existing()) Torvane::Core::App::Instance().Destroy();
    engine_.reset();
    ResourceApi::ResourceApi::SetBuiltRoot({});
    ::unsetenv("LC_ALL");
    std::filesystem::remove_all(dir_);
  }
  void WriteBytes(const std::string& lang, const std::string& bytes) {
    std::ofstream(dir_ / "L10n" / (lang + ".bytes"), std::ios::binary) << bytes;
  }
  void WriteTable(const std::string& lang, const std::vector<LangSourceEntry>& entries) {
    WriteBytes(lang, WriteLangTable(entries));
  }
  // The registry initialised over an engine (the persistence layer keeps its files in the
  // engine's data folder).
  void StartApp() {
    engine_.emplace(Torvane::Platform::EngineOptions{dir_ / "data", 0.1f});
    Torvane::Core::App::Instance().Initialize();
  }

  std::filesystem::path dir_;
  std::optional<Torvane::Platform::Engine> engine_;
};

}  // namespace Common::Quarn::Api::L10n::Testing
