/*
 * Hands out memory for sentinels from page-aligned blocks and later makes those blocks read-only.
 * Each sentinel gets an arena from NewArena, fills it through Allocate, and closes it with Seal,
 * after which Allocate refuses more. The mutex guards the arena table, which IsSealed searches by
 * address.
 */
#include "model/state/Sentinel.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace Torvane::CommonsEntity {

class Sentinel::Arena {
 public:
  // Used is the offset of the first free byte; Begin + Size is the end of the protected range.
  struct Block {
    std::byte* Begin = nullptr;
    std::size_t Size = 0;
    std::size_t Used = 0;
  };
  static constexpr std::size_t kMaxBlocks = 16;
  Block Blocks[kMaxBlocks];
  std::size_t Count = 0;
  bool Sealed = false;
};

namespace {
// A function-local static is constructed on first use, so the lock is ready even during static
// initialisation.
std::mutex& ArenasMutex() {
  static std::mutex m;
  return m;
}
std::size_t PageSize() {
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}
}  // namespace

Sentinel::Arena* Sentinel::arenas_[16] = {};
std::size_t Sentinel::arenaCount_ = 0;

Sentinel::Arena& Sentinel::NewArena() {
  std::lock_guard lock(ArenasMutex());
  if (arenaCount_ == std::size(arenas_)) throw std::logic_error("too many sentinels");
  arenas_[arenaCount_] = new Arena();
  return *arenas_[arenaCount_++];
}

void* Sentinel::Allocate(Arena& arena, std::size_t size, std::size_t align) {
  if (arena.Sealed) throw std::logic_error("sentinel arena already sealed");
  if (arena.Count > 0) {
    Arena::Block& last = arena.Blocks[arena.Count - 1];
    // Rounds the offset up to the alignment: with Used 20 and align 8 the record starts at 24.
    // This works because Begin itself is page-aligned.
    const std::size_t at = (last.Used + align - 1) / align * align;
    if (at + size <= last.Size) {
      last.Used = at + size;
      return last.Begin + at;
    }
  }
  if (arena.Count == Arena::kMaxBlocks) throw std::logic_error("sentinel too large");
  const std::size_t page = PageSize();
  // With 4096-byte pages, a 100-byte record gets 1 + 4 pages, 20480 bytes. Whole pages are needed
  // because mprotect works on pages, and a shared page would lock unrelated data too.
  const std::size_t bytes = ((size + page - 1) / page + 4) * page;  // spare pages for the owned records
  void* mem = std::aligned_alloc(page, bytes);
  if (mem == nullptr) throw std::bad_alloc();
  Arena::Block& block = arena.Blocks[arena.Count++];
  block.Begin = static_cast<std::byte*>(mem);
  block.Size = bytes;
  block.Used = size;
  return block.Begin;
}

void Sentinel::Seal(Arena& arena) {
  std::lock_guard lock(ArenasMutex());
  for (std::size_t i = 0; i < arena.Count; ++i) {
    if (mprotect(arena.Blocks[i].Begin, arena.Blocks[i].Size, PROT_READ) != 0) {
      throw std::runtime_error("cannot make a sentinel read-only");
    }
  }
  // Still writable, because the Arena object lives on the ordinary heap and not in its own blocks.
  arena.Sealed = true;
}

bool Sentinel::IsSealed(const void* p) {
  std::lock_guard lock(ArenasMutex());
  const auto* b = static_cast<const std::byte*>(p);
  for (std::size_t a = 0; a < arenaCount_; ++a) {
    const Arena& arena = *arenas_[a];
    // An arena still being built is writable, so its addresses do not count.
    if (!arena.Sealed) continue;
    for (std::size_t i = 0; i < arena.Count; ++i) {
      if (b >= arena.Blocks[i].Begin && b < arena.Blocks[i].Begin + arena.Blocks[i].Size) return true;
    }
  }
  return false;
}

}  // namespace Torvane::CommonsEntity
