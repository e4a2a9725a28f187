/*
 * Maps view types to names and back through one constant table generated from TORVANE_VIEW_TYPES,
 * so a row added there reaches these lookups unaided; layer names come from a hand-written switch
 * that must be extended together with its enumeration.
 */
#include "ui_toolkit/ViewType.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Torvane::Core::View {

namespace {
constexpr std::pair<ViewType, const char*> kNames[] = {
#define TORVANE_VIEW_TYPE_NAME(NAME, NUMBER) {ViewType::NAME, #NAME},
    TORVANE_VIEW_TYPES(TORVANE_VIEW_TYPE_NAME)
#undef TORVANE_VIEW_TYPE_NAME
};
}  // namespace

const char* ViewTypeName(ViewType type) {
  const auto* found = std::find_if(std::begin(kNames), std::end(kNames), [type](const auto& e) { return e.first == type; });
  return found == std::end(kNames) ? "" : found->second;
}

std::span<const ViewType> AllViewTypes() {
  // Built once, on the first call; the returned span points into this static array and so stays
  // valid after the call.
  static const auto all = [] {
    std::array<ViewType, std::size(kNames)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kNames[i].first;
    return out;
  }();
  return all;
}

std::optional<ViewType> ViewTypeFromName(std::string_view name) {
  for (const auto& [type, text] : kNames) {
    if (name == text) return type;
  }
  return std::nullopt;
}

const char* ViewLayerName(ViewLayer layer) {
  switch (layer) {
    case ViewLayer::Undefined: return "Undefined";
    case ViewLayer::Main: return "Main";
    case ViewLayer::OverMain: return "OverMain";
    case ViewLayer::Popups: return "Popups";
    case ViewLayer::Tutorial: return "Tutorial";
    case ViewLayer::Toast: return "Toast";
  }
  return "";
}

}  // namespace Torvane::Core::View
