#pragma once
#include "match_hud/toasts/Toasts.h"

namespace Torvane::Quarn::Game::Ui {

// The marker over a tile where a unit of the player may capture a city; bound to that tile.
class CaptureMarkerView final : public Common::Quarn::Bind::BindableMono<Tile> {
 public:
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(Tile{}); }
};

}  // namespace Torvane::Quarn::Game::Ui
