#pragma once
// The adapter files of the crash test, shared by the writer helper and the test: each file is a
// record of a batch counter and a text made from it, long enough to span many disk buffers.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>

#include "app/Executor.h"
#include "app/GameAdapter.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "persistence/binary/BinarySerializer.h"
#include "persistence/binary/ClassConverter.h"

namespace Torvane::Persistence::CrashTest {

inline std::string PayloadOf(std::int64_t counter, int file) {
  std::string text = std::to_string(counter) + "/" + std::to_string(file) + ":";
  while (text.size() < 3000) text += static_cast<char>('a' + (counter + file + static_cast<std::int64_t>(text.size())) % 26);
  return text;
}

class CrashFile : public Core::GameAdapter {
 public:
  explicit CrashFile(int index) : Index(index) {}
  const int Index;
  std::int64_t Counter = 0;
  std::string Payload;
  bool IsPersistent() const override { return true; }
  void Write(BinaryDataWriter& w, BinarySerializer& s) override { s.WriteSelf(w, *this); }
  void Read(BinaryDataReader& r, BinarySerializer& s) override { s.ReadSelf(r, *this); }
};

class CrashFileConverter final : public ClassConverter<std::shared_ptr<CrashFile>> {
 public:
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<CrashFile>& v) override {
    w.WriteLong(v->Counter);
    w.WriteString(v->Payload);
  }
  std::shared_ptr<CrashFile> ReadObj(BinaryDataReader& r, std::shared_ptr<CrashFile> v) override {
    v->Counter = r.ReadLong();
    v->Payload = r.ReadString().value_or("");
    return v;
  }
};

// Distinct classes, so that each has a file of its own name.
class CrashA final : public CrashFile {
 public:
  CrashA() : CrashFile(0) {}
};
class CrashB final : public CrashFile {
 public:
  CrashB() : CrashFile(1) {}
};
class CrashC final : public CrashFile {
 public:
  CrashC() : CrashFile(2) {}
};
class CrashD final : public CrashFile {
 public:
  CrashD() : CrashFile(3) {}
};

// The writer: saves the four files through the persistence service and its background flush,
// each batch with a counter one higher than the last one on disk, until the process is killed.
// `ready` runs once the service has loaded the folder, just before the first batch.
[[noreturn]] inline void RunWriter(const std::filesystem::path& folder, const std::function<void()>& ready = {}) {
  CrashA a;
  CrashB b;
  CrashC c;
  CrashD d;
  CrashFile* files[] = {&a, &b, &c, &d};
  Core::Executor<std::function<void()>> executor("Persistence", std::make_unique<Core::ActionThreadProvider>());
  Serialize::TorvaneBinarySerializer::Options options;
  options.Adapters = {&a, &b, &c, &d};
  options.Executor = &executor;
  options.DataFolder = folder;
  // One converter serves the four classes: they write and read themselves as their base.
  options.Converters = {std::make_shared<CrashFileConverter>()};
  Serialize::TorvaneBinarySerializer service(std::move(options));
  service.Initialize();
  service.Load();
  std::int64_t counter = 0;
  for (CrashFile* f : files) counter = std::max(counter, f->Counter);
  if (ready) ready();
  for (;;) {
    ++counter;
    for (CrashFile* f : files) {
      f->Counter = counter;
      f->Payload = PayloadOf(counter, f->Index);
      f->DirtySet();
    }
    service.SaveDirty();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace Torvane::Persistence::CrashTest
