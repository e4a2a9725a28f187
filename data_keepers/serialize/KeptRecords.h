#pragma once
// Records of an earlier private copy that nothing reaches any more, kept by a caller that makes
// private copies of similar states again and again (a bot, every turn): the next private copy
// refreshes them in place (CopyInBlock), assigning every member from its source exactly as a new
// record would get it, so that their texts and lists keep their capacity and the old copy frees
// fewer records. Each record type has its own pool. One copy at a time.
//
// A record type allows this by declaring
//
//   bool PrepareForReuse();
//
// which makes everything that the copy does not assign (listeners of its observable members,
// members outside its Reflect) as a new record has it, or answers false when it cannot; the
// record is then not kept. Nothing may hold a weak reference to such a record.
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Common::IO::Serialize {

template <class T>
concept ReusableRecord = requires(T& record) {
  { record.PrepareForReuse() } -> std::same_as<bool>;
};

class KeptRecords {
 public:
  // Keeps `record` for a later copy when this is the only reference to it, it is of exactly the
  // type T, and it can stand as a new one (PrepareForReuse); otherwise lets it go. Answers
  // whether it was kept.
  template <ReusableRecord T>
  bool Keep(std::shared_ptr<T>&& record) {
    std::shared_ptr<T> held = std::move(record);
    if (!held || held.use_count() != 1) return false;
    if constexpr (std::is_polymorphic_v<T>) {
      if (typeid(*held) != typeid(T)) return false;
    }
    if (!held->PrepareForReuse()) return false;
    PoolOf(typeid(T)).push_back(std::shared_ptr<void>(std::move(held)));
    return true;
  }

  // A kept record of type T (held only by the answer), or null when there is none.
  template <ReusableRecord T>
  std::shared_ptr<T> Take() {
    for (auto& pool : pools_) {
      if (*pool.Type != typeid(T) || pool.Records.empty()) continue;
      std::shared_ptr<void> record = std::move(pool.Records.back());
      pool.Records.pop_back();
      return std::static_pointer_cast<T>(std::move(record));
    }
    return nullptr;
  }

  // The records kept, of every type.
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& pool : pools_) n += pool.Records.size();
    return n;
  }
  void Clear() { pools_.clear(); }

 private:
  struct Pool {
    const std::type_info* Type;
    std::vector<std::shared_ptr<void>> Records;
  };
  std::vector<std::shared_ptr<void>>& PoolOf(const std::type_info& type) {
    for (auto& pool : pools_) {
      if (*pool.Type == type) return pool.Records;
    }
    pools_.push_back(Pool{&type, {}});
    return pools_.back().Records;
  }
  std::vector<Pool> pools_;
};

}  // namespace Common::IO::Serialize
