#pragma once
// An integer holder that clamps every Set to limits given as functions, called on each Set (so
// moving limits apply at the next change; the held value is not re-clamped when they move).
// Besides the value a copy keeps Min and Max (copied by the copy constructor; they are
// functions, so the text and object-graph forms cannot carry them).
#include <climits>
#include <functional>
#include <utility>

#include "data_keepers/IntHolder.h"

namespace Common::DataKeepers {

class IntHolderWithLimit : public IntHolder {
 public:
  IntHolderWithLimit() : Min([] { return INT_MIN; }), Max([] { return INT_MAX; }) {}
  IntHolderWithLimit(std::function<int()> min, std::function<int()> max) : Min(std::move(min)), Max(std::move(max)) {}
  using Holder<int>::Set;

  // Below Min becomes Min, then above Max becomes Max (so Max wins when Min exceeds it).
  int Set(int value) override {
    if (value < Min()) value = Min();
    if (Max() < value) value = Max();
    return Holder<int>::Set(value);
  }

  // Set at construction and not changed afterwards (not const, so that holders stay assignable).
  std::function<int()> Min;
  std::function<int()> Max;
};

}  // namespace Common::DataKeepers
