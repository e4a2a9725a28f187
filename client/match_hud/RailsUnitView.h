#pragma once
#include "match_hud/RailsAnimationView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {

// The item's action button: hidden at bind and shown by nothing (so it takes no taps), but
// prepared whenever the item becomes selected with the first special action open to the unit
// (capture, destroy a building, explore, destroy a city, else rest): its picture, background
// and label.
#define TORVANE_RAILS_UNIT_VIEW_LINKS(L)                               \
  L(Platform::Templates::Optional<Platform::UI::Button>, actionButton) \
  L(Platform::Templates::Optional<Platform::UI::Label>, actionText)    \
  L(Platform::Templates::Optional<Platform::UI::Image>, actionImage)   \
  L(Platform::Templates::Optional<Platform::UI::Image>, actionBgImage)
class RailsUnitView final : public RailsAnimationView<CommonsEntity::CoreGame::Unit> {
 public:
  RailsUnitView();
  ~RailsUnitView() override;
  Platform::Color notFocusedTextColor{0.62f, 0.66f, 0.74f, 1};
  int notFocusedTextSize = 18;
  TORVANE_VIEW_LINKS(TORVANE_RAILS_UNIT_VIEW_LINKS)
  Platform::Color restBgColor{0.3f, 0.42f, 0.62f, 1};
  Platform::Color captureBgColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color ruinsBgColor{0.36f, 0.6f, 0.4f, 1};
  Platform::Color pillageBgColor{0.75f, 0.28f, 0.24f, 1};
  Platform::Color destroyBuildingBgColor{0.62f, 0.34f, 0.22f, 1};
  // The special actions open to the unit, as last computed.
  bool allowCaptureCity = false, allowDestroyBuilding = false, allowExploreRuins = false, allowDestroyCity = false,
       allowRestButton = false;
  bool IsDidAction() const override;
  void SetSelected(bool selected) override;
  void OnMainClick();
  Core::View::ViewModel SampleModel() const override;

 protected:
  void BindItem() override;

 private:
  void PrepareActionButton();
};

}  // namespace Torvane::Quarn::Game::RailsBar
