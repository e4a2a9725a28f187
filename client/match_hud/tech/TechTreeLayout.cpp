/*
 * Computes a drawing point for each technology in four passes: collect the records, link each to
 * one parent, place the trees from their sorted roots, and copy the records with their new points.
 * Nodes name each other by index, and the node vector does not grow after the first pass, which
 * keeps the references held during the recursion valid.
 */
#include "match_hud/tech/TechTreeLayout.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::GameSettings::Core::TechnologySettings;

TechTreeLayout TechTreeLayout::Of(const Table& technologies, Platform::Vector2 origin) {
  struct Node {
    TechnologyEnum id;
    std::shared_ptr<const TechnologySettings> settings;
    std::vector<int> children;
    int order = 0;
    Platform::Vector2 at;
  };
  std::vector<Node> nodes;
  std::map<TechnologyEnum, int> index;
  float minTier = 0;
  for (const auto& [id, settings] : technologies) {
    if (!settings) continue;
    index.emplace(id, static_cast<int>(nodes.size()));
    // The first record sets the minimum, so the initial 0 cannot win over tiers that start at 1.
    // With tiers 1 to 3, tier 1 lands at y = 0 and tier 3 at -256.
    minTier = nodes.empty() ? settings->X : std::min(minTier, settings->X);
    nodes.push_back({id, settings, {}, static_cast<int>(nodes.size()), {}});
  }
  std::vector<int> roots;
  for (auto& node : nodes) {
    int parent = -1;
    // The first parent other than None decides. If it is not in the table, or is the node itself,
    // the node becomes a root; later parents are not tried.
    for (const auto p : node.settings->Parents) {
      if (p == TechnologyEnum::None) continue;
      if (const auto it = index.find(p); it != index.end() && it->second != node.order) parent = it->second;
      break;
    }
    if (parent >= 0) {
      nodes[static_cast<std::size_t>(parent)].children.push_back(node.order);
    } else {
      roots.push_back(node.order);
    }
  }
  // Lines in their order (then tiers, then the settings' order).
  std::stable_sort(roots.begin(), roots.end(), [&nodes](int a, int b) {
    const auto& l = *nodes[static_cast<std::size_t>(a)].settings;
    const auto& r = *nodes[static_cast<std::size_t>(b)].settings;
    return l.Y != r.Y ? l.Y < r.Y : l.X < r.X;
  });
  float cursor = 0;
  std::vector<bool> placed(nodes.size(), false);
  // Children go first, because a parent's x is the middle of its first and last child. A leaf
  // takes the cursor and moves it on by one column. Three leaves under one root land at 0, 112 and
  // 224 and the root at 112; the cursor is then 336, and the line gap starts the next line at 392.
  std::function<void(int)> place = [&](int i) {
    Node& node = nodes[static_cast<std::size_t>(i)];
    placed[static_cast<std::size_t>(i)] = true;
    node.at.y = -(node.settings->X - minTier) * kRow;
    float first = 0, last = 0;
    bool any = false;
    for (const int c : node.children) {
      if (placed[static_cast<std::size_t>(c)]) continue;  // a cycle in the settings
      place(c);
      last = nodes[static_cast<std::size_t>(c)].at.x;
      if (!any) first = last;
      any = true;
    }
    if (any) {
      node.at.x = (first + last) / 2;
    } else {
      node.at.x = cursor;
      cursor += kColumn;
    }
  };
  TechTreeLayout layout;
  layout.extent = origin;
  for (const int r : roots) {
    place(r);
    cursor += kLineGap;
  }
  auto points = std::make_shared<Table>();
  for (const auto& node : nodes) {
    // The settings records are shared with the rest of the game, so the points go into copies and
    // the tier and line in the originals stay as they are.
    auto copy = std::make_shared<TechnologySettings>(*node.settings);
    copy->X = node.at.x + origin.x;
    copy->Y = node.at.y + origin.y;
    layout.extent.x = std::max(layout.extent.x, copy->X);
    layout.extent.y = std::min(layout.extent.y, copy->Y);
    points->Add(node.id, std::move(copy));
  }
  layout.points = std::move(points);
  return layout;
}

}  // namespace Torvane::Quarn::Game::Ui
