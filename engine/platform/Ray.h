/*
 * Pairs a start point with a unit direction, so GetPoint's distance is a true length.
 */
#pragma once
#include "platform/Vector3.h"

namespace Torvane::Platform {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Torvane::Platform
