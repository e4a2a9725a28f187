#pragma once
// A corner, edge middle or centre of a rectangle: where layout groups place their children and
// labels their text.
namespace Torvane::Platform::UI {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace Torvane::Platform::UI
