#pragma once
// Shared helpers of the persistence tests: writing into bytes and reading back from bytes with a
// registry, and a fresh temporary folder per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Executor.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/files/MemoryStreamEx.h"

namespace Torvane::Persistence::Testing {

using Bytes = std::vector<std::uint8_t>;

// The bytes that `write` puts on a fresh stream.
inline Bytes Written(const std::function<void(BinaryDataWriter&)>& write, const SerializerSettings* settings = nullptr) {
  auto stream = std::make_shared<MemoryStreamEx>();
  stream->PreventDispose = true;
  BinaryDataWriter writer(stream);
  writer.Settings = settings;
  write(writer);
  return Bytes(stream->Data(), stream->Data() + stream->Length());
}

// A reader over the bytes.
inline std::unique_ptr<BinaryDataReader> ReaderOf(const Bytes& bytes, const SerializerSettings* settings = nullptr) {
  auto stream = std::make_shared<MemoryStreamEx>();
  stream->Write(bytes.data(), bytes.size());
  stream->SetPosition(0);
  auto reader = std::make_unique<BinaryDataReader>(stream);
  reader->Settings = settings;
  return reader;
}

inline std::int64_t Left(BinaryDataReader& reader) { return reader.BaseStream().Remaining(); }

// A new empty folder below the system's temporary folder, removed at the end of the test.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("torvane-persistence-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Contents(const std::string& name) const;
  void Put(const std::string& name, const std::string& contents) const;
  bool Has(const std::string& name) const { return std::filesystem::exists(folder / name); }

  std::filesystem::path folder;
};

inline std::string TempFolderTest::Contents(const std::string& name) const {
  std::FILE* f = std::fopen((folder / name).c_str(), "rb");
  if (f == nullptr) return "<missing>";
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text;
}

inline void TempFolderTest::Put(const std::string& name, const std::string& contents) const {
  std::FILE* f = std::fopen((folder / name).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(contents.data(), 1, contents.size(), f);
  std::fclose(f);
}

// Runs queued actions only when the test says so.
class ManualExecutor final : public Core::IExecutor<std::function<void()>> {
 public:
  void Run(std::function<void()> task) override { queue.push_back(std::move(task)); }
  void RunAll() {
    while (!queue.empty()) {
      auto task = std::move(queue.front());
      queue.pop_front();
      task();
    }
  }
  std::deque<std::function<void()>> queue;
};

}  // namespace Torvane::Persistence::Testing
