#include "platform_ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace Torvane::Platform::UI {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::CrossFadeSprite(SpriteRef sprite, float duration) {
  if (duration > 0 && sprite_ != nullptr) {
    fadeFrom_ = sprite_;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
  } else {
    fadeFrom_.reset();
  }
  sprite_ = std::move(sprite);
}

void Image::Update() {
  if (fadeFrom_ == nullptr) return;
  fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + Host().DeltaTime());
  if (fadeElapsed_ >= fadeDuration_ - 1e-4f) fadeFrom_.reset();
}

namespace {

constexpr float Pi = 3.14159265358979f;

// Where a ray from `from` (inside the unit square or on its edge) along `d` leaves the square.
Vector2 ExitPoint(Vector2 from, Vector2 d) {
  float t = 4;  // longer than the diagonal
  // Directions along an axis leave cos/sin rounding behind (cos 90 degrees is not 0 in float).
  if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
  return {std::clamp(from.x + d.x * t, 0.0f, 1.0f), std::clamp(from.y + d.y * t, 0.0f, 1.0f)};
}

struct Radial {
  Vector2 pivot;
  float start;  // the clockwise sweep's first direction, radians
  float total;  // the whole sweep, radians
};

Radial RadialOf(FillMethod method, int origin) {
  const int o = origin & 3;
  constexpr float up = Pi / 2, right = 0, down = -Pi / 2, left = Pi;
  switch (method) {
    case FillMethod::Radial90: {
      static constexpr Vector2 pivots[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float starts[] = {up, right, down, left};
      return {pivots[o], starts[o], Pi / 2};
    }
    case FillMethod::Radial180: {
      static constexpr Vector2 pivots[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static constexpr float starts[] = {left, up, right, down};
      return {pivots[o], starts[o], Pi};
    }
    default: {
      static constexpr float starts[] = {down, right, up, left};
      return {{0.5f, 0.5f}, starts[o], 2 * Pi};
    }
  }
}

void Square(std::vector<Vector2>& out, float x0, float y0, float x1, float y1) {
  out.assign({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
}

}  // namespace

void Image::FillPolygon(std::vector<Vector2>& out) const {
  out.clear();
  const float f = Type == ImageType::Filled ? fillAmount_ : 1.0f;
  if (f <= 0) return;
  if (Type != ImageType::Filled || f >= 1) return Square(out, 0, 0, 1, 1);
  if (Fill == FillMethod::Horizontal) {
    return Origin == FillOrigin::Right ? Square(out, 1 - f, 0, 1, 1) : Square(out, 0, 0, f, 1);
  }
  if (Fill == FillMethod::Vertical) {
    return Origin == FillOrigin::Top ? Square(out, 0, 1 - f, 1, 1) : Square(out, 0, 0, 1, f);
  }
  const Radial r = RadialOf(Fill, Origin);
  const float sweep = r.total * f;
  // Counter-clockwise sweeps of a part circle start where the clockwise one ends; the full
  // circle starts at the origin either way.
  const float first = Clockwise ? r.start : r.total < 2 * Pi ? r.start - r.total : r.start;
  const float sign = Clockwise ? -1.0f : 1.0f;
  auto along = [&](float a) { return ExitPoint(r.pivot, {std::cos(a), std::sin(a)}); };
  out.push_back(r.pivot);
  out.push_back(along(first));
  // The square's corners inside the sweep, in sweep order.
  std::pair<float, Vector2> corners[4];
  int n = 0;
  for (const Vector2 k : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    if (Vector2::Distance(k, r.pivot) < 1e-6f) continue;
    float progress = sign * (std::atan2(k.y - r.pivot.y, k.x - r.pivot.x) - first);
    progress = std::fmod(progress, 2 * Pi);
    if (progress < 0) progress += 2 * Pi;
    if (progress > 1e-5f && progress < sweep - 1e-5f) corners[n++] = {progress, k};
  }
  for (int i = 1; i < n; ++i) {  // at most four: an insertion sort
    for (int j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) std::swap(corners[j], corners[j - 1]);
  }
  for (int i = 0; i < n; ++i) out.push_back(corners[i].second);
  out.push_back(along(first + sign * sweep));
}

float Image::PreferredSize(Axis axis) const {
  if (sprite_ == nullptr) return 0;
  return axis == Axis::Horizontal ? sprite_->Size.x : sprite_->Size.y;
}

}  // namespace Torvane::Platform::UI
