/*
 * Keeps colours and textures in two small lists searched from the front. The setters overwrite an
 * entry that exists and append otherwise, so a name occurs once per list, and the getters fall
 * back to a default when it is absent.
 */
#include "platform_render/Material.h"

namespace Torvane::Platform::Render {

namespace {
template <class V>
V* Find(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}
template <class V>
const V* Find(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}
}  // namespace

void Material::SetColor(std::string_view name, Platform::Color color) {
  if (auto* c = Find(colors_, name)) {
    *c = color;
  } else {
    colors_.emplace_back(std::string(name), color);
  }
}

// The pointer leads into the vector, so a later SetColor that appends can invalidate it.
const Platform::Color* Material::FindColor(std::string_view name) const { return Find(colors_, name); }

Platform::Color Material::GetColor(std::string_view name) const {
  const auto* c = FindColor(name);
  return c != nullptr ? *c : Platform::Color::White();
}

void Material::SetTexture(std::string_view name, std::string texture) {
  if (auto* t = Find(textures_, name)) {
    *t = std::move(texture);
  } else {
    textures_.emplace_back(std::string(name), std::move(texture));
  }
}

const std::string& Material::GetTexture(std::string_view name) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  const auto* t = Find(textures_, name);
  return t != nullptr ? *t : none;
}

// Asks FindColor and not GetColor, whose white for an unset name would hide the second choice.
Platform::Color Material::Tint() const {
  if (const auto* c = FindColor(MainColor)) return *c;
  if (const auto* c = FindColor(TintColor)) return *c;
  return Platform::Color::White();
}

}  // namespace Torvane::Platform::Render
