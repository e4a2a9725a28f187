/*
 * One buffer serves both directions, since the mode is fixed at construction: Read refills it once
 * begin_ meets end_, Write gathers bytes at end_ and Flush drains them from begin_. A negative fd_
 * marks the closed state that CheckOpen tests.
 */
#include "persistence/files/FileStream.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Torvane::Persistence {

FileStream::FileStream(const std::filesystem::path& path, bool write) : path_(path), write_(write) {
  const int flags = write ? (O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC) : (O_RDONLY | O_CLOEXEC);
  do {
    fd_ = ::open(path.c_str(), flags, 0644);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) Fail("open");
  if (!write) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
      // The destructor does not run when a constructor throws, so the descriptor is closed here.
      // close may change errno, which Fail still needs for its message.
      const int e = errno;
      ::close(fd_);
      fd_ = -1;
      errno = e;
      Fail("stat");
    }
    remaining_ = static_cast<std::int64_t>(st.st_size);
  }
}

FileStream::~FileStream() {
  if (fd_ < 0) return;
  try {
    Dispose();
  } catch (...) {  // NOLINT(bugprone-empty-catch): only reached while another failure unwinds
  }
}

void FileStream::Fail(const char* what) const {
  throw IOError(std::string("IOException: ") + what + " '" + path_.string() + "': " + std::strerror(errno));
}

void FileStream::CheckOpen() const {
  if (fd_ < 0) throw ObjectDisposedError();
}

std::size_t FileStream::Read(std::uint8_t* buffer, std::size_t count) {
  CheckOpen();
  if (write_) throw IOError("IOException: stream '" + path_.string() + "' does not support reading");
  if (begin_ == end_) {
    ssize_t n;
    do {
      n = ::read(fd_, buffer_, BufferSize);
    } while (n < 0 && errno == EINTR);
    if (n < 0) Fail("read");
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    // Stays at zero if the file has grown since it was opened. For 700 bytes the first full refill
    // leaves 188 here, and Remaining still gives 188 + 512 = 700.
    remaining_ = remaining_ > n ? remaining_ - n : 0;
    if (n == 0) return 0;
  }
  const std::size_t n = std::min(count, end_ - begin_);
  std::memcpy(buffer, buffer_ + begin_, n);
  begin_ += n;
  return n;
}

void FileStream::Write(const std::uint8_t* data, std::size_t count) {
  CheckOpen();
  if (!write_) throw IOError("IOException: stream '" + path_.string() + "' does not support writing");
  while (count > 0) {
    // A full buffer is written only when more bytes arrive: of 600 bytes, 512 are flushed and 88
    // stay buffered.
    if (end_ == BufferSize) Flush();
    const std::size_t n = std::min(count, BufferSize - end_);
    std::memcpy(buffer_ + end_, data, n);
    end_ += n;
    data += n;
    count -= n;
  }
}

void FileStream::Flush() {
  CheckOpen();
  if (!write_) return;
  while (begin_ < end_) {
    const ssize_t n = ::write(fd_, buffer_ + begin_, end_ - begin_);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("write");
    }
    // write may take only part of the bytes, so the loop goes on from the first unwritten one.
    begin_ += static_cast<std::size_t>(n);
  }
  begin_ = end_ = 0;
}

void FileStream::Sync() {
  // fsync covers only what write has already handed to the system, so the buffer goes first.
  Flush();
  if (write_ && ::fsync(fd_) != 0) Fail("fsync");
}

std::int64_t FileStream::Remaining() const {
  CheckOpen();
  return write_ ? 0 : remaining_ + static_cast<std::int64_t>(end_ - begin_);
}

void FileStream::Dispose() {
  if (fd_ < 0) return;
  // The destructor of this local closes the descriptor even when Flush throws, and the -1 it
  // leaves makes a second Dispose return at once.
  struct Close {
    int& fd;
    ~Close() {
      ::close(fd);
      fd = -1;
    }
  } close{fd_};
  if (write_) Flush();
}

}  // namespace Torvane::Persistence
