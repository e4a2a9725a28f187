#pragma once
// The converter contract: one object per stored type that writes a value with a
// BinaryDataWriter and reads it back with a BinaryDataReader. IBinaryConverter names the exact
// type the converter handles; BinaryConverter<T> adds the typed Write and Read.
//
// T is the type as the generic operations see it: the value itself for value kinds (numbers,
// strings, enumerations, value-type records) and std::shared_ptr<X> for reference kinds
// (class records, holders, adapters; see Borrowed.h).
#include <typeindex>
#include <typeinfo>

namespace Torvane::Persistence {

class BinaryDataWriter;
class BinaryDataReader;

class IBinaryConverter {
 public:
  virtual ~IBinaryConverter() = default;
  // The exact type handled; lookups compare it by equality.
  std::type_index Type() const { return type_; }

 protected:
  explicit IBinaryConverter(std::type_index type) : type_(type) {}
  IBinaryConverter(const IBinaryConverter&) = default;
  IBinaryConverter& operator=(const IBinaryConverter&) = default;

 private:
  std::type_index type_;
};

template <class T>
class BinaryConverter : public IBinaryConverter {
 public:
  using ValueType = T;
  // Appends the value's encoding.
  virtual void Write(BinaryDataWriter& writer, const T& value) = 0;
  // Reads one value; `populate` is the existing object to fill, or null (the default value for
  // value kinds) when there is none. May fill and return `populate` or return a new value.
  virtual T Read(BinaryDataReader& reader, T populate) = 0;

 protected:
  BinaryConverter() : IBinaryConverter(std::type_index(typeid(T))) {}
};

}  // namespace Torvane::Persistence
