/*
 * Holds the binding steps that need no template parameter: the error for a mismatched model and
 * the cached canvas lookup.
 */
#include "ui_toolkit/bind/BindableMono.h"

#include <stdexcept>

namespace Common::Quarn::Bind::Detail {

void ThrowInvalidModel(std::type_index expected, const ViewModel& received) {
  // A null model has no type to name, so the message then ends after "received ".
  const std::string got = received.IsNull() ? std::string() : Torvane::Core::FullTypeName(received.Type());
  throw std::runtime_error("Invalid model, expected " + Torvane::Core::FullTypeName(expected) + ", but received " + got);
}

const CanvasList& FindCanvases(Torvane::Platform::SceneObject& object, std::optional<CanvasList>& cache) {
  if (cache) return *cache;
  // Set before the search, so finding no canvas is remembered too.
  cache.emplace();
  cache->reserve(2);
  if (auto* own = object.GetComponent<Torvane::Platform::UI::Canvas>()) {
    cache->push_back(own);
    return *cache;
  }
  for (const Torvane::Platform::Transform* child : object.GetTransform().Children()) {
    if (auto* c = child->Object().GetComponent<Torvane::Platform::UI::Canvas>()) cache->push_back(c);
  }
  return *cache;
}

}  // namespace Common::Quarn::Bind::Detail
