#pragma once
// A read-only view of one value of a parsed JSON text, and the parsed text that owns the values.
//
// The record engines read JSON through this view so that only the sources that parse text see
// the JSON library: its header is large, and every source that includes a record's engines
// would otherwise compile it again. The view's method names follow the library's, so the
// engines read as they would on the library's values. A view lives as long as its document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Common::IO::Serialize {

class Json {
 public:
  // The kinds of value; the three number kinds are those the parser tells apart.
  enum class Kind : std::uint8_t { Null, Object, Array, String, Boolean, Integer, Unsigned, Float };

  Json() = default;  // a null value
  explicit Json(const void* node) : node_(node) {}

  Kind kind() const;
  bool is_null() const { return kind() == Kind::Null; }
  bool is_object() const { return kind() == Kind::Object; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_string() const { return kind() == Kind::String; }
  bool is_boolean() const { return kind() == Kind::Boolean; }
  // Any number; an integer (signed or not); an integer read without a sign.
  bool is_number() const {
    Kind k = kind();
    return k == Kind::Integer || k == Kind::Unsigned || k == Kind::Float;
  }
  bool is_number_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
  bool is_number_unsigned() const { return kind() == Kind::Unsigned; }

  // The value as V: bool, std::int64_t, std::uint64_t, double or std::string. Throws
  // SerializationError when the value is of another kind.
  template <class V>
  V get() const {
    if constexpr (std::is_same_v<V, bool>) {
      return GetBool();
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
      return GetInt64();
    } else if constexpr (std::is_same_v<V, std::uint64_t>) {
      return GetUInt64();
    } else if constexpr (std::is_same_v<V, double>) {
      return GetDouble();
    } else if constexpr (std::is_same_v<V, std::string>) {
      return GetString();
    } else {
      static_assert(sizeof(V) == 0, "no such value kind in a JSON view");
    }
  }
  // The text of a string value, without a copy.
  template <class R>
  R get_ref() const {
    static_assert(std::is_same_v<R, const std::string&>, "a JSON view lends only text");
    return GetString();
  }

  // The value written back as compact text.
  std::string dump() const;

  // Members of an object or elements of an array.
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  bool contains(std::string_view key) const;
  Json operator[](std::size_t index) const;

  // Walks the members of an object (key() and value()) or the elements of an array (*it).
  class const_iterator {
   public:
    const_iterator(const Json* owner, std::size_t index) : owner_(owner), index_(index) {}
    const std::string& key() const;
    Json value() const { return (*owner_)[index_]; }
    Json operator*() const { return value(); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }
    bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

   private:
    const Json* owner_;
    std::size_t index_;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }
  // The member named key of an object, or end().
  const_iterator find(std::string_view key) const;

  // The library's value this view shows (a const nlohmann::ordered_json*), or null.
  const void* Node() const { return node_; }

 private:
  bool GetBool() const;
  std::int64_t GetInt64() const;
  std::uint64_t GetUInt64() const;
  double GetDouble() const;
  const std::string& GetString() const;

  const void* node_ = nullptr;
};

// A parsed JSON text: owns every value its views show.
class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;

  // Parses text with its nesting bounded by Limits::MaxDepth; throws SerializationError.
  static JsonDocument Parse(std::string_view text);

  Json Root() const;

 private:
  struct Value;
  std::unique_ptr<Value> value_;
};

}  // namespace Common::IO::Serialize
