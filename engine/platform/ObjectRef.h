#pragma once
// A weak handle to a scene object or a component. It tells three states apart: never set
// (IsNull), live (Get() answers the object), and destroyed (the object it named is gone;
// Get() answers null and Destroyed() is true). The handle never keeps the object alive.
#include <memory>

namespace Torvane::Platform {

// Shared by a scene object, its components and every handle to them.
struct LifeToken {
  bool alive = true;
};

template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(T* target) : target_(target) {  // NOLINT: implicit, like a pointer
    if (target_ != nullptr) life_ = target_->Life();
  }
  ObjectRef(T& target) : ObjectRef(&target) {}  // NOLINT

  T* Get() const { return life_ != nullptr && life_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return target_ == nullptr; }
  bool Destroyed() const { return target_ != nullptr && (life_ == nullptr || !life_->alive); }
  void Reset() {
    target_ = nullptr;
    life_.reset();
  }
  // Same target, also once destroyed.
  bool Is(const T* other) const { return target_ == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const LifeToken> life_;
};

}  // namespace Torvane::Platform
