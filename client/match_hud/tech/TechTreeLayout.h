#pragma once
// Where the technology tree draws each technology. The settings give each technology its tier
// (`X`, 1 for a root) and its line (`Y`), and siblings of one parent share both, so the settings'
// point alone would stack them. The layout keeps the settings' meaning and spreads the tree:
// one row per tier (the root tier at the top), and the lines side by side, each line as wide
// as its leaves, a parent centred over its children. The same points place the elements and
// the connector lines. Pure; the result is kept per settings table.
#include <map>
#include <memory>

#include "model/enums/TechnologyEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "platform/Vector2.h"

namespace Torvane::Quarn::Game::Ui {

struct TechTreeLayout {
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Table = CommonsEntity::GameSettings::Core::Table<TechnologyEnum,
                                                         std::shared_ptr<CommonsEntity::GameSettings::Core::TechnologySettings>>;

  // Canvas units between two leaves of a line, between two lines, and between two tiers.
  static constexpr float kColumn = 112;
  static constexpr float kLineGap = 56;
  static constexpr float kRow = 128;

  // The settings' table again, each record a copy with `X` and `Y` in canvas units: right and
  // down from the first root (y grows upward, so rows go negative). A technology whose parent is
  // not in the table is placed as a root.
  std::shared_ptr<const Table> points;
  // The extent of the points: the largest x and the lowest y.
  Platform::Vector2 extent;

  // `origin` is where the first root goes.
  static TechTreeLayout Of(const Table& technologies, Platform::Vector2 origin = {});
};

}  // namespace Torvane::Quarn::Game::Ui
