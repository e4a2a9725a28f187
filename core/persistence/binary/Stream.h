#pragma once
// A byte stream as the binary format and the file stores see it: sequential reads and writes,
// the bytes left to read where the stream knows them, and an explicit close (Dispose).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Torvane::Persistence {

// A stream used after it was closed.
class ObjectDisposedError : public std::runtime_error {
 public:
  ObjectDisposedError() : std::runtime_error("Cannot access a closed Stream.") {}
};

// A failure of the operating system's file operations (the message names the path and the cause).
class IOError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Stream {
 public:
  virtual ~Stream() = default;
  // Up to `count` bytes into `buffer`; fewer only at the end of the stream (0 there).
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t count) = 0;
  // Appends `count` bytes at the position.
  virtual void Write(const std::uint8_t* data, std::size_t count) = 0;
  // Hands buffered bytes to the stream's target.
  virtual void Flush() {}
  // Flush, and for files also waits until the bytes are on the storage device.
  virtual void Sync() { Flush(); }
  // Bytes between the position and the end, or -1 when the stream does not know.
  virtual std::int64_t Remaining() const { return -1; }
  // Closes the stream (flushing what is buffered); later use fails, closing again does nothing.
  virtual void Dispose() = 0;

 protected:
  Stream() = default;
  Stream(const Stream&) = default;
  Stream& operator=(const Stream&) = default;
};

}  // namespace Torvane::Persistence
