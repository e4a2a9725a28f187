#pragma once
// A vector whose copies share one buffer until one of them writes. Read() never copies; Write()
// first gives this holder a buffer of its own when another holder shares it, so a write through
// one copy never shows in another, and a copy behaves exactly as an independent vector. The
// shared buffer is only ever read, so threads may copy and read one source together; a sole
// owner's in-place write follows an acquire fence, which orders it after the reads of a copy that
// let go of the buffer on another thread. An empty vector holds no buffer.
#include <atomic>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Common::DataKeepers {

template <class T>
class CowVector {
 public:
  CowVector() = default;
  CowVector(std::initializer_list<T> items) {
    if (items.size() != 0) data_ = std::make_shared<std::vector<T>>(items);
  }

  const std::vector<T>& Read() const { return data_ ? *data_ : Empty(); }

  // The buffer to change, this holder's own.
  std::vector<T>& Write() {
    if (!data_) {
      data_ = std::make_shared<std::vector<T>>();
    } else if (data_.use_count() > 1) {
      data_ = std::make_shared<std::vector<T>>(*data_);
    } else {
      AfterOthersLetGo();
    }
    return *data_;
  }

  // Empties the vector: a sole owner keeps its buffer's room, a sharer lets go of the buffer.
  void Clear() {
    if (data_ && data_.use_count() > 1) {
      data_.reset();
    } else if (data_) {
      AfterOthersLetGo();
      data_->clear();
    }
  }

  // Whether both hold one buffer (tests and checks).
  bool SharesBufferWith(const CowVector& other) const { return data_ != nullptr && data_ == other.data_; }

 private:
  // A sole owner about to write in place: the last other holder let go with a releasing
  // decrement, and this fence orders that holder's reads of the buffer before the writes that
  // follow. ThreadSanitizer cannot follow fences (GCC refuses them there), so its builds go
  // without.
  static void AfterOthersLetGo() {
#if !defined(__SANITIZE_THREAD__)
    std::atomic_thread_fence(std::memory_order_acquire);
#endif
  }

  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }

  std::shared_ptr<std::vector<T>> data_;
};

}  // namespace Common::DataKeepers
