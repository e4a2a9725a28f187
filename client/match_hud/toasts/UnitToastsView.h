#pragma once
#include "match_hud/toasts/Toasts.h"

namespace Torvane::Quarn::Game::Ui {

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

}  // namespace Torvane::Quarn::Game::Ui
