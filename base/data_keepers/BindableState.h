#pragma once
// The states of a bindable, and the test for the two passing (temporal) ones.
#include <cstdint>

// Record.h before EnumInfo.h: Record.h pulls in the codecs, which need EnumInfo.h complete.
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/EnumInfo.h"

namespace Common::Bind {

enum class BindableState : std::int32_t {
  Unbound = 0,
  Binding = 1,
  Bound = 2,
  Unbinding = 3,
};
TORVANE_ENUM(BindableState, "Common.Bind.BindableState", "Torvane.CommonsEntity", {BindableState::Unbound, "Unbound"},
             {BindableState::Binding, "Binding"}, {BindableState::Bound, "Bound"},
             {BindableState::Unbinding, "Unbinding"});

class Extensions {
 public:
  Extensions() = delete;
  // True for Binding and Unbinding.
  static bool IsTemporal(BindableState state) {
    return state == BindableState::Binding || state == BindableState::Unbinding;
  }
};

}  // namespace Common::Bind
