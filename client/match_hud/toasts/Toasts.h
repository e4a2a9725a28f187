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
}

namespace Torvane::Quarn::Game::Ui {

using MatchClient::ToastGameActionData;
using CommonsEntity::CoreGame::Tile;

// The screen point (pixels, lower-left origin) of a tile's place on the map; none without a
// main camera or a map.
std::optional<Platform::Vector2> TileScreenPoint(Platform::Engine& engine, const MapRender::MapDimension* map, const Tile& tile);

class ToastGameAction final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<ToastGameActionData>> {
 public:
  Platform::UI::Label* labelMsg = nullptr;
  Platform::UI::Label* labelValue = nullptr;
  Platform::SceneObject* labelHolder = nullptr;
  // How far the texts rise (local units), the scale in and out, the rise.
  float shiftyY = 1;
  float showDuration = 0.3f;
  float moveDuration = 1;
  // Screen units above the tile's point.
  float raise = 30;
  Platform::Color positiveColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color negativeColor{0.92f, 0.35f, 0.3f, 1};
  // Set by the layer that makes the toast, before it binds it.
  CorePlay* corePlay = nullptr;
  const MapRender::MapDimension* mapDimension = nullptr;

  // Puts the toast over its tile (nothing without a main camera).
  void Place();
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Finish();
  Platform::Tweening::TweenPtr sequence_;
};

// The marker over a tile where a unit of the player may capture a city; bound to that tile.
class CaptureMarkerView final : public Common::Quarn::Bind::BindableMono<Tile> {
 public:
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(Tile{}); }
};

class UnitToastsView final : public HudView {
 public:
  // The templates of the capture marker and of one toast.
  std::string toastsCaptureView;
  std::string toastsView;
  const MapRender::MapDimension* mapDimension = nullptr;
  float delayBetweenToastOnSameTile = 1;

  // The capture markers now shown, by tile.
  std::size_t CaptureMarkers() const { return showingCaptureToast_.size(); }
  Platform::SceneObject* CaptureMarkerAt(const Tile& tile) const;
  // Toasts waiting or on show for a tile.
  std::size_t Queued(const Tile& tile) const { return queue_ ? queue_->Pending(tile) : 0; }
  void Update() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool ShowToast(const ToastGameActionData& data);
  void RecalculateCaptureMarkers();
  void ClearChildren();
  bool MayCapture(const CommonsEntity::CoreGame::Unit& unit) const;

  std::unique_ptr<BubbleQueue<ToastGameActionData, Tile>> queue_;
  std::map<Tile, Platform::ObjectRef<Platform::SceneObject>, BubbleKeyLess> showingCaptureToast_;
};

class DisconnectView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RoomLobby::ConnectionTracker>> {
 public:
  Platform::UI::Label* label = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* reconnectButton = nullptr;
  float fadeDuration = 1;
  float minFade = 0.5f;

  bool Pulsing() const { return sequence_ != nullptr && sequence_->IsActive(); }
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
