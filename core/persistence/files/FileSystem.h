#pragma once
// A small named-file store: streams of plain names for reading or writing, and whole-file
// helpers built on them. LocalFileSystem is rooted at a folder, MemoryFileSystem keeps streams
// in memory, and FileSystemTransaction wraps another store.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {
class BinaryDataReader;
class BinaryDataWriter;
class TextReader;
class TextWriter;
}  // namespace Torvane::Persistence

namespace Common::IO::FileSystem {

using Torvane::Persistence::Stream;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The file's stream for reading (null when it does not exist) or for writing (created or
  // truncated).
  virtual std::shared_ptr<Stream> GetStream(const std::string& name, bool write) = 0;
  // These fail with a not-implemented error unless the store provides them.
  virtual void Move(const std::string& nameFrom, const std::string& nameTo);
  virtual void Delete(const std::string& name);
  virtual bool Exists(const std::string& name);
  virtual const std::vector<std::string>& List();
  // Does nothing unless the store provides it.
  virtual void Clear() {}
  // Waits until the file's bytes are on the storage device (nothing for stores without one).
  virtual void Sync(const std::string& name);
  // Waits until the store's names (created, moved, deleted files) are on the storage device.
  virtual void SyncNames() {}

  std::shared_ptr<Stream> Read(const std::string& name) { return GetStream(name, false); }
  std::shared_ptr<Stream> Write(const std::string& name) { return GetStream(name, true); }
  std::unique_ptr<Torvane::Persistence::TextReader> TextReader(const std::string& name);
  std::unique_ptr<Torvane::Persistence::TextWriter> TextWriter(const std::string& name);
  std::unique_ptr<Torvane::Persistence::BinaryDataReader> BinaryReader(const std::string& name);
  std::unique_ptr<Torvane::Persistence::BinaryDataWriter> BinaryWriter(const std::string& name);
  // The whole file (none: nothing); more than `limit` bytes throw FileTooLargeError unread.
  std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& name, std::size_t limit = SIZE_MAX);
  std::optional<std::string> ReadString(const std::string& name);
  void WriteString(const std::string& name, std::string_view content);
  void WriteBytes(const std::string& name, std::span<const std::uint8_t> bytes);
  // Copies the rest of `source` into the file; closes only the file's stream.
  void WriteStream(const std::string& name, Stream& source);
  // Every file of List, in order, into the same name of `target`.
  void CopyTo(FileSystem& target);
  void DeleteAll();

 protected:
  FileSystem() = default;
  FileSystem(const FileSystem&) = default;
  FileSystem& operator=(const FileSystem&) = default;
};

}  // namespace Common::IO::FileSystem
