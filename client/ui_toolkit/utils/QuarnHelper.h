#pragma once
// Engine-facing helpers of the views: the default click sound hook, the pixel-density
// coefficient, child counting, pivot moves and range remapping. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}
namespace Torvane::Platform {
class Component;
class Transform;
namespace UI {
class RectTransform;
}
}  // namespace Torvane::Platform

namespace Common::Quarn::Utils {

class Texture;

// Which point of a renderer's world bounds a placement names (the values of the sprite
// editor's pivot choice).
enum class SpriteAlignment : std::int32_t {
  Center = 0,
  TopLeft = 1,
  TopCenter = 2,
  TopRight = 3,
  LeftCenter = 4,
  RightCenter = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
  Custom = 9,
};

class QuarnHelper {
 public:
  QuarnHelper() = delete;

  // The pixels per world unit at which the coefficient is 1.
  static constexpr float TargetPixelDensity = 195;
  // Set once at start-up from the main camera; read by the snap scroll.
  static inline float PixelDensityCoef = 1;
  // Plays the default click sound; the audio service installs it.
  static inline std::function<void()> OnDefaultClickSound;

  // Pixels per world unit (at least 0.1) from the screen distance of two points one unit apart.
  static float PixelDensityFromScreenSpan(float screenSpan);
  static float PixelDensityCoefFromScreenSpan(float screenSpan) {
    return PixelDensityFromScreenSpan(screenSpan) / TargetPixelDensity;
  }

  // The number of direct children whose object is itself active.
  static int GetActiveChild(const Torvane::Platform::Transform& parent);
  // Localises a view's texts: every label on its object and below (inactive ones too) whose
  // key is in the table takes that text (the key: its TextKey, or its object's name when it
  // has none); other labels keep theirs.
  static void Localise(Torvane::Platform::Component& view, const Api::L10n::LocaleApi& locale);
  // Red from the top byte, then green, blue, and alpha from the low byte.
  static Torvane::Platform::Color RgbaToColor(std::uint32_t rgba);
  // "x: 1.5, y: 2" and "x: 1.5, y: 2, z: 0" (shortest round-trip numbers).
  static std::string ToStringPrecise(const Torvane::Platform::Vector2& v);
  static std::string ToStringPrecise(const Torvane::Platform::Vector3& v);
  static Torvane::Platform::Vector2 Avg(const Torvane::Platform::Vector2& a, const Torvane::Platform::Vector2& b);
  static Torvane::Platform::Vector3 Avg(const Torvane::Platform::Vector3& a, const Torvane::Platform::Vector3& b);
  // Sets the world X and Y, keeping Z.
  static void SetXY(Torvane::Platform::Transform& transform, float x, float y);
  static void SetXY(Torvane::Platform::Transform& transform, Torvane::Platform::Vector2 position) {
    SetXY(transform, position.x, position.y);
  }
  // Places a renderer whose world bounds are `boundsSize` (width, height) so that the bounds'
  // point named by `alignment` is at (x, y); Z is kept. The renderer forms are in
  // utils/RendererPlacement.h (they read the bounds of a sprite or mesh renderer).
  static void SetXY(Torvane::Platform::Transform& transform, Torvane::Platform::Vector2 boundsSize, float x, float y,
                    SpriteAlignment alignment = SpriteAlignment::TopLeft);
  // The centre a box of size w x h takes when its `alignment` point is at (x, y).
  static Torvane::Platform::Vector2 AlignedCentre(float x, float y, float w, float h, SpriteAlignment alignment);
  // Width x and height y with the current anchors.
  static void SetSize(Torvane::Platform::UI::RectTransform& rect, float x, float y);
  // The text resource at `path`; a missing one fails with "Path not found: $<path>", or is
  // nullopt when `safe`.
  static std::optional<std::string> ResourceLoadTextAsset(std::string_view path, bool safe = false);
  // The application's data folder (the resources folder, absolute) and the folder above it.
  static std::filesystem::path GetAssetsDir();
  static std::filesystem::path GetProjectDir();
  // The picture as PNG file bytes; a kind of texture other than Texture2D and RenderTexture
  // fails with std::invalid_argument "Texture type <name> not supported.".
  static std::vector<std::uint8_t> ToPng(const Texture& texture);
  // Moves the pivot and the position together, so the rectangle stays where it was.
  static void SetPivot(Torvane::Platform::UI::RectTransform& rect, float x, float y);
};

class CalcUtils {
 public:
  CalcUtils() = delete;
  // Maps x from [min, max] to [remapMin, remapMax] without clamping; max must differ from min.
  static float remap(float x, float min, float max, float remapMin, float remapMax) {
    return (x - min) * (remapMax - remapMin) / (max - min) + remapMin;
  }
};

}  // namespace Common::Quarn::Utils
