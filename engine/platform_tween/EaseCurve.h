#pragma once
// An ease drawn as a curve: keys of (time, value, in-slope, out-slope), joined by cubic Hermite
// segments; before the first key the first value holds, after the last the last.
#include <vector>

namespace Torvane::Platform::Tweening {

struct CurveKey {
  float Time = 0;
  float Value = 0;
  float InTangent = 0;
  float OutTangent = 0;
};

class EaseCurve {
 public:
  EaseCurve() = default;
  explicit EaseCurve(std::vector<CurveKey> keys);
  float Evaluate(float t) const;
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace Torvane::Platform::Tweening
