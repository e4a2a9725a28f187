#include "persistence/files/MemoryFileSystem.h"

namespace Common::IO::FileSystem {

using Torvane::Persistence::MemoryStreamEx;

MemoryFileSystem::Entry* MemoryFileSystem::FindIn(std::vector<Entry>& entries, const std::string& name) {
  for (Entry& e : entries) {
    if (e.first == name) return &e;
  }
  return nullptr;
}

std::shared_ptr<Stream> MemoryFileSystem::GetStream(const std::string& name, bool write) {
  Entry* entry = FindIn(cache_, name);
  if (entry == nullptr) {
    if (!write) return nullptr;
    std::shared_ptr<MemoryStreamEx> stream;
    if (Entry* old = FindIn(removed_, name)) {
      stream = old->second;
    } else {
      stream = std::make_shared<MemoryStreamEx>();
      stream->PreventDispose = true;
    }
    cache_.emplace_back(name, std::move(stream));
    entry = &cache_.back();
  }
  MemoryStreamEx& stream = *entry->second;
  // A writer ends at the end of what it wrote and a copy reads to the end: cutting at the
  // position keeps exactly the last contents written.
  stream.SetLength(stream.Position());
  stream.SetPosition(0);
  return entry->second;
}

bool MemoryFileSystem::Exists(const std::string& name) { return FindIn(cache_, name) != nullptr; }

const std::vector<std::string>& MemoryFileSystem::List() {
  list_.clear();
  for (const Entry& e : cache_) list_.push_back(e.first);
  return list_;
}

void MemoryFileSystem::Clear() {
  for (Entry& e : cache_) {
    if (Entry* old = FindIn(removed_, e.first)) {
      old->second = std::move(e.second);
    } else {
      removed_.push_back(std::move(e));
    }
  }
  cache_.clear();
}

}  // namespace Common::IO::FileSystem
