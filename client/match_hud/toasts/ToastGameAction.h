#pragma once
#include "match_hud/toasts/Toasts.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_TOAST_GAME_ACTION_LINKS(L) \
  L(Platform::UI::Label, labelMsg)         \
  L(Platform::UI::Label, labelValue)       \
  L(Platform::SceneObject, labelHolder)
class ToastGameAction final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<ToastGameActionData>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TOAST_GAME_ACTION_LINKS)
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

}  // namespace Torvane::Quarn::Game::Ui
