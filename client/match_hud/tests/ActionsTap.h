#pragma once
// The player's pointer on the match screen: taps posted at the window position of a HUD object
// or of a map tile go through the window's event path like a player's.
#include <memory>

#include "HudFixture.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/Selection.h"
#include "match_hud/Rails.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/UnitBar.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "platform_ui/RectTransform.h"

namespace MatchHudTests {

// Frames until the planning phase has run `into` frames (false when it never comes).
inline bool WaitForPlanning(HudProcess& client, int into = 40, int maxFrames = 2000) {
  int in = 0;
  for (int f = 0; f < maxFrames; ++f) {
    client.Frame();
    in = client.play.State.Get() == CorePlayState::PlaningPhase && client.Hud() != nullptr ? in + 1 : 0;
    if (in >= into) return true;
  }
  return false;
}

struct Pointer {
  HudProcess& client;

  void Tap(Torvane::Platform::Vector2 at) {
    client.window->PostPointerMove(at);
    client.window->PostButton(0, true, at);
    client.Frame();
    client.window->PostButton(0, false, at);
    client.Frame();
  }
  // The centre of a HUD object on the window.
  static Torvane::Platform::Vector2 Centre(const Torvane::Platform::SceneObject& o) {
    const auto* rect = o.GetComponent<Torvane::Platform::UI::RectTransform>();
    const auto corners = rect->WorldCorners();
    return (corners[0].XY() + corners[2].XY()) * 0.5f;
  }
  void Tap(const Torvane::Platform::SceneObject& o) { Tap(Centre(o)); }
  // Taps the unit's item on the rails bar.
  bool SelectUnit(const std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>& unit) {
    auto* rails = client.Hud()->railsBar;
    for (const auto& [u, view] : rails->planingUnitsIcons->Views()) {
      if (u != unit) continue;
      Tap(view->mainButton->Object());
      return true;
    }
    return false;
  }
  // Taps the city's item on the rails bar, once the bar is in its place.
  bool SelectCity(const std::shared_ptr<Torvane::CommonsEntity::CoreGame::City>& city) {
    auto* rails = client.Hud()->railsBar;
    for (const auto& [c, view] : rails->citiesIcons->Views()) {
      if (c != city) continue;
      Tap(view->mainButton->Object());
      return true;
    }
    return false;
  }
};

}  // namespace MatchHudTests
