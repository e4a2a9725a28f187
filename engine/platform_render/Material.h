#pragma once
// A surface's look as named properties: colours ("_Color", "_TintColor") and textures
// ("_MainTex", a texture name looked up in the window's texture folder). The renderer tints
// with "_Color" (else "_TintColor", else white) and maps "_MainTex" when it is set.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"

namespace Torvane::Platform::Render {

class Material {
 public:
  static constexpr std::string_view MainColor = "_Color";
  static constexpr std::string_view TintColor = "_TintColor";
  static constexpr std::string_view MainTexture = "_MainTex";

  Material() = default;
  explicit Material(Platform::Color color) { SetColor(MainColor, color); }

  void SetColor(std::string_view name, Platform::Color color);
  bool HasColor(std::string_view name) const { return FindColor(name) != nullptr; }
  // The named colour, or white when unset.
  Platform::Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, std::string texture);
  // The named texture, or empty when unset.
  const std::string& GetTexture(std::string_view name) const;

  // What the renderer draws with.
  Platform::Color Tint() const;

 private:
  const Platform::Color* FindColor(std::string_view name) const;
  std::vector<std::pair<std::string, Platform::Color>> colors_;
  std::vector<std::pair<std::string, std::string>> textures_;
};

}  // namespace Torvane::Platform::Render
