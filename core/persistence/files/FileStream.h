#pragma once
// A file on disk opened for reading or for writing (create or truncate), buffered with 512
// bytes. Sync writes the buffer and waits until the file's bytes are on the storage device.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class FileStream final : public Stream {
 public:
  static constexpr std::size_t BufferSize = 512;

  FileStream(const std::filesystem::path& path, bool write);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::size_t Read(std::uint8_t* buffer, std::size_t count) override;
  void Write(const std::uint8_t* data, std::size_t count) override;
  void Flush() override;
  void Sync() override;
  std::int64_t Remaining() const override;
  void Dispose() override;

 private:
  void CheckOpen() const;
  [[noreturn]] void Fail(const char* what) const;

  std::filesystem::path path_;
  int fd_ = -1;
  bool write_ = false;
  std::uint8_t buffer_[BufferSize];
  std::size_t begin_ = 0, end_ = 0;  // buffered bytes: unread ones when reading, unwritten ones when writing
  std::int64_t remaining_ = 0;       // bytes of the file not yet taken into the read buffer
};

}  // namespace Torvane::Persistence
