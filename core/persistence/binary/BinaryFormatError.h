#pragma once
// Failures of reading or writing the binary format: a stream that ends inside a value, a
// malformed length or count, text that cannot be encoded, a number out of range.
#include <stdexcept>
#include <string>

namespace Torvane::Persistence {

class BinaryFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stream ended before a value was complete.
class EndOfStreamError : public BinaryFormatError {
 public:
  EndOfStreamError() : BinaryFormatError("Unable to read beyond the end of the stream.") {}
  // The stream is known to be too short for what a length or count announces.
  explicit EndOfStreamError(const std::string& detail)
      : BinaryFormatError("Unable to read beyond the end of the stream: " + detail) {}
};

// A number that does not fit the encoding it is written in.
class OverflowError : public BinaryFormatError {
 public:
  using BinaryFormatError::BinaryFormatError;
};

}  // namespace Torvane::Persistence
