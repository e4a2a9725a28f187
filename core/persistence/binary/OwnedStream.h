#pragma once
// The stream of a writer or reader that owns it: Dispose closes it once; a stream not closed
// explicitly is closed when the owner goes away (a failure to flush is then lost with the
// failure that unwound the owner).
#include <memory>

#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class OwnedStream {
 public:
  explicit OwnedStream(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
  ~OwnedStream() {
    if (disposed_) return;
    try {
      stream_->Dispose();
    } catch (...) {  // NOLINT(bugprone-empty-catch): only reached while the owner is unwound
    }
  }
  OwnedStream(const OwnedStream&) = delete;
  OwnedStream& operator=(const OwnedStream&) = delete;

  Stream& operator*() const { return *stream_; }
  Stream* operator->() const { return stream_.get(); }
  const std::shared_ptr<Stream>& Handle() const { return stream_; }
  void Dispose() {
    if (disposed_) return;
    disposed_ = true;
    stream_->Dispose();
  }

 private:
  std::shared_ptr<Stream> stream_;
  bool disposed_ = false;
};

}  // namespace Torvane::Persistence
