#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace Common::IO::Serialize {

// A growing byte string written through a pointer: the stream writer adds one or a few bytes at
// a time, so each write is a bounds check and a store, with no terminator kept behind it. The
// bytes live in a std::string sized to the capacity, so Take hands them over without a copy.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(const ByteBuffer& o) { append(o.view()); }
  ByteBuffer(ByteBuffer&& o) noexcept { swap(o); }
  ByteBuffer& operator=(const ByteBuffer& o) {
    if (this != &o) assign(o.view());
    return *this;
  }
  ByteBuffer& operator=(ByteBuffer&& o) noexcept {
    ByteBuffer moved(std::move(o));
    swap(moved);
    return *this;
  }
  void swap(ByteBuffer& o) noexcept {
    store_.swap(o.store_);
    std::swap(size_, o.size_);
  }
  ByteBuffer& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  ByteBuffer& operator+=(std::string_view s) {
    append(s);
    return *this;
  }
  ByteBuffer& operator+=(char c) {
    push_back(c);
    return *this;
  }

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return store_.size(); }
  bool empty() const { return size_ == 0; }
  const char* data() const { return store_.data(); }
  char* data() { return store_.data(); }
  char& operator[](std::size_t i) { return store_[i]; }
  char operator[](std::size_t i) const { return store_[i]; }
  std::string_view view() const { return {store_.data(), size_}; }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  bool operator==(const ByteBuffer& o) const { return view() == o.view(); }

  // Room for n more bytes: the place to write them, to be followed by Commit(n).
  char* Reserve(std::size_t n) {
    if (store_.size() - size_ < n) Grow(n);
    return store_.data() + size_;
  }
  void Commit(std::size_t n) { size_ += n; }

  void push_back(char c) {
    if (size_ == store_.size()) Grow(1);
    store_[size_++] = c;
  }
  void append(const char* p, std::size_t n) {
    if (n == 0) return;
    std::memcpy(Reserve(n), p, n);
    size_ += n;
  }
  void append(std::string_view s) { append(s.data(), s.size()); }
  void append(std::size_t n, char c) {
    std::memset(Reserve(n), c, n);
    size_ += n;
  }
  void assign(std::string_view s) {
    size_ = 0;
    append(s);
  }
  void clear() { size_ = 0; }
  // Drops the bytes past n, or adds zero bytes up to n.
  void resize(std::size_t n) {
    if (n > size_) {
      append(n - size_, '\0');
      return;
    }
    size_ = n;
  }
  // k copies of c at `at`, moving the bytes after it up.
  void insert(std::size_t at, std::size_t k, char c) {
    Reserve(k);
    char* p = store_.data();
    std::memmove(p + at + k, p + at, size_ - at);
    std::memset(p + at, c, k);
    size_ += k;
  }

  // The bytes as a string; the buffer is left empty.
  std::string Take() {
    store_.resize(size_);
    size_ = 0;
    return std::move(store_);
  }

 private:
  [[gnu::noinline, gnu::cold]] void Grow(std::size_t n) {
    std::size_t cap = store_.size() < 256 ? 256 : store_.size() * 2;
    while (cap - size_ < n) cap *= 2;
    store_.resize(cap);
  }

  std::string store_;  // sized to the capacity; the bytes are its first size_
  std::size_t size_ = 0;
};

}  // namespace Common::IO::Serialize
