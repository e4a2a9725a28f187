#pragma once
// The short notices of a match:
// - ToastGameAction: a value and a short text over a map tile (a gain or a loss) that scales in,
//   rises and scales away, then removes itself; it follows its tile while the map scrolls.
// - UnitToastsView: makes those toasts from the match's toast events, one queue per tile (the
//   next on a tile a delay after the one before it, different tiles side by side), and keeps a
//   capture marker over each tile where one of the player's units may capture a city now.
// - DisconnectView: the banner on the toast layer while a network match's room connection is
//   lost; a pulsing icon, and the reconnect button once the automatic retries are used up.
// Main thread only.
//
// Each view has its own header beside this one (ToastGameAction.h, UnitToastsView.h,
// CaptureMarkerView.h, DisconnectView.h); this one keeps the tile's screen point they share.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "match_client/CorePlay.h"
#include "match_hud/HudView.h"
#include "match_hud/overlays/Bubbles.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform/Vector2.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "room_lobby/ConnectionTracker.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;

}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

using MatchClient::ToastGameActionData;
using CommonsEntity::CoreGame::Tile;

// The screen point (pixels, lower-left origin) of a tile's place on the map; none without a
// main camera or a map.
std::optional<Platform::Vector2> TileScreenPoint(Platform::Engine& engine, const MapRender::MapDimension* map, const Tile& tile);

}  // namespace Torvane::Quarn::Game::Ui
