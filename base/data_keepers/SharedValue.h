#pragma once
// A value that its copies share instead of copying: it never changes once made and is only
// ever replaced as a whole, so a copy of the holder takes a reference (one atomic step) where a
// copy of the value would allocate and copy (a long text, a list). A write to one holder is an
// assignment that gives that holder a value of its own; no other holder can see it.
//
// As a record member it has exactly the forms of a member of type T: the JSON, the
// object-graph stream and the null test are T's (the Codec below hands the value to T's
// engines), and a record copy shares the value. A member of this type is read as a whole value,
// so it is never marked ReadOnly.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "data_keepers/serialize/CodecEngines.h"

namespace Common::DataKeepers {

template <class T>
class SharedValue {
 public:
  SharedValue() = default;
  // Whatever makes a T makes a holder of it, so a member of this type takes what a T member
  // takes. The empty value (T{}) is held without an allocation.
  template <class U = T>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, SharedValue>)
  SharedValue(U&& value) {  // NOLINT: implicit on purpose
    T made(std::forward<U>(value));
    if (!(made == Empty())) value_ = std::make_shared<const T>(std::move(made));
  }

  const T& Get() const { return value_ ? *value_ : Empty(); }
  operator const T&() const { return Get(); }  // NOLINT: implicit on purpose
  const T* operator->() const { return &Get(); }

  // A list is walked as the list itself.
  auto begin() const
    requires requires(const T& t) { t.begin(); }
  {
    return Get().begin();
  }
  auto end() const
    requires requires(const T& t) { t.end(); }
  {
    return Get().end();
  }

  friend bool operator==(const SharedValue& a, const SharedValue& b) {
    return a.value_ == b.value_ || a.Get() == b.Get();
  }
  template <class U>
    requires(!std::is_same_v<U, SharedValue> && requires(const T& t, const U& u) { t == u; })
  friend bool operator==(const SharedValue& a, const U& b) {
    return a.Get() == b;
  }

 private:
  static const T& Empty() {
    static const T empty{};
    return empty;
  }
  std::shared_ptr<const T> value_;
};

}  // namespace Common::DataKeepers

namespace Common::IO::Serialize {

// Every form is the held value's; a copy shares it.
template <class T>
struct Codec<DataKeepers::SharedValue<T>, void> {
  using Holder = DataKeepers::SharedValue<T>;
  static constexpr bool Defined = true;
  static void WriteJson(const Holder& v, JsonOut& out) { WriteJsonValue(v.Get(), out); }
  static void ReadJson(Holder& v, const Json& j, JsonIn& in) {
    T value{};
    ReadJsonValue(value, j, in, false);
    v = Holder(std::move(value));
  }
  static void WriteBinary(const Holder& v, BinOut& out) { WriteBinValue(v.Get(), out); }
  static void ReadBinary(Holder& v, BinIn& in) {
    T value{};
    ReadBinValue(value, in);
    v = Holder(std::move(value));
  }
  static void Copy(const Holder& from, Holder& to, CopyContext&) { to = from; }
  static std::string TypeName() { return TypeNameOf<T>(); }
  static bool IsNull(const Holder& v) { return IsNullValue(v.Get()); }
};

}  // namespace Common::IO::Serialize
