#pragma once
// One amount of a kind of resource, with its kind.
#include <string>

#include "data_keepers/ToText.h"

namespace Common::DataKeepers {

template <class T>
class ResourceHolder {
 public:
  ResourceHolder() = default;
  ResourceHolder(T type, int value) : Type(type), Value(value) {}
  virtual ~ResourceHolder() = default;

  T Type{};

  virtual int Get() const { return Value; }
  // "Type: <kind>, Value: <amount>".
  virtual std::string ToString() const { return "Type: " + ToText(Type) + ", Value: " + std::to_string(Value); }

 protected:
  int Value = 0;
};

}  // namespace Common::DataKeepers
