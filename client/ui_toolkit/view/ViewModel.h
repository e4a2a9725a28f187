#pragma once
// The model a view is shown with, as the navigation facade, the view manager and the view pool
// carry it: one object of any type, or none.
//
// - A record model is a `std::shared_ptr<R>`: its type is R, and two models are equal when they
//   are the very same object (records have no equality of their own here).
// - A value model (a flag, a number, an enumeration value) is boxed by `ViewModel::Value(v)`:
//   its type is the value's, and two boxed values of one type are equal when the values are.
//
// Equal models make a repeated show a no-op (the view manager); identity (`Same`) picks the
// instance a hide with a model closes. A view bound to `BindableMono<std::shared_ptr<R>>` or to
// `BindableMono<V>` takes the model when its type is exactly R or V (`Record`, `ValueOf`).
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Torvane::Core::View {

class ViewModel {
 public:
  ViewModel() = default;
  ViewModel(std::nullptr_t) {}  // NOLINT: no model, as callers write it
  template <class R>
  ViewModel(std::shared_ptr<R> record)  // NOLINT: a record converts implicitly
      : object_(std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(record)))),
        type_(typeid(std::remove_cv_t<R>)) {
    if (!object_) type_ = typeid(void);
  }

  // A boxed value model.
  template <class V>
  static ViewModel Value(V value) {
    ViewModel m;
    m.object_ = std::make_shared<V>(std::move(value));
    m.type_ = typeid(V);
    m.equals_ = [](const void* a, const void* b) { return *static_cast<const V*>(a) == *static_cast<const V*>(b); };
    return m;
  }

  bool IsNull() const { return object_ == nullptr; }
  explicit operator bool() const { return object_ != nullptr; }
  bool IsValue() const { return equals_ != nullptr; }
  // The model's type (void for no model).
  std::type_index Type() const { return type_; }
  const std::shared_ptr<void>& Pointer() const { return object_; }

  // The record of type R, or null when the model is none or of another type.
  template <class R>
  std::shared_ptr<R> Record() const {
    if (IsValue() || type_ != std::type_index(typeid(R))) return nullptr;
    return std::static_pointer_cast<R>(object_);
  }
  // The boxed value of type V, or null when the model is none or of another type.
  template <class V>
  const V* ValueOf() const {
    if (!IsValue() || type_ != std::type_index(typeid(V))) return nullptr;
    return static_cast<const V*>(object_.get());
  }

  // Equal models: both none, the same record, or boxed values of one type that compare equal.
  bool Equals(const ViewModel& o) const {
    if (object_ == o.object_) return true;
    if (!object_ || !o.object_ || type_ != o.type_ || !IsValue() || !o.IsValue()) return false;
    return equals_(object_.get(), o.object_.get());
  }
  // The very same object (a boxed value is the same only as itself).
  bool Same(const ViewModel& o) const { return object_ == o.object_; }

 private:
  std::shared_ptr<void> object_;
  std::type_index type_{typeid(void)};
  bool (*equals_)(const void*, const void*) = nullptr;
};

}  // namespace Torvane::Core::View
