#pragma once
// What the shop needs of its tribe list: the list made once at the shop's start, and each
// tribe's owned and selected flags taken again from the profile after a tribe was bought or
// selected. The tribe shop implements it; the shop adapter holds one, set by the wiring (none:
// the shop has no tribe list).

namespace Torvane::Core::Adapters {

class ShopTribes {
 public:
  virtual ~ShopTribes() = default;
  virtual void FillTribes() = 0;
  virtual void UpdateTribeFlags() = 0;
};

}  // namespace Torvane::Core::Adapters
