#pragma once
// The in-memory file store in which the per-frame save stages adapter files. Every stream is
// made with PreventDispose, kept for the life of the store and reused under its name after
// Clear, so the steady-state save makes no new stream. The store takes no lock of its own.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persistence/files/FileSystem.h"
#include "persistence/files/MemoryStreamEx.h"

namespace Common::IO::FileSystem {

class MemoryFileSystem final : public FileSystem {
 public:
  bool IsEmpty() const { return cache_.empty(); }

  // The stream cut at its position and rewound; for writing, made (or taken back from the
  // removed ones) when missing.
  std::shared_ptr<Stream> GetStream(const std::string& name, bool write) override;
  bool Exists(const std::string& name) override;
  // The names in the order first opened for writing since the last Clear; the same list object
  // every time.
  const std::vector<std::string>& List() override;
  // Every file becomes absent; its stream is kept for the same name.
  void Clear() override;

 private:
  using Entry = std::pair<std::string, std::shared_ptr<Torvane::Persistence::MemoryStreamEx>>;
  static Entry* FindIn(std::vector<Entry>& entries, const std::string& name);

  std::vector<Entry> cache_;    // the files that exist, in first-write order
  std::vector<Entry> removed_;  // streams of cleared files, kept for reuse
  std::vector<std::string> list_;
};

}  // namespace Common::IO::FileSystem
