#pragma once
// A component that takes animation marks: the animator calls OnMark on every such component
// of its object with the mark's method name; the answer tells whether the name was known.
#include <string_view>

namespace Torvane::Platform::Animation {

class MarkReceiver {
 public:
  virtual ~MarkReceiver() = default;
  virtual bool OnMark(std::string_view method) = 0;
};

}  // namespace Torvane::Platform::Animation
