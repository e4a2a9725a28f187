/*
 * Declares the city bubble, which adds a cost label and an icon to what BubbleView provides.
 */
#pragma once
#include "match_hud/overlays/BubbleView.h"
#include "match_hud/overlays/BubbleViews.h"

namespace Torvane::Quarn::Game::Ui {

// The icon may be absent from a template; the value label is a required link.
#define TORVANE_CITY_MESSAGE_VIEW_LINKS(L)                         \
  L(Platform::UI::Label, labelValue)                               \
  L(Platform::Templates::Optional<Platform::UI::Image>, iconImage)
class CityMessageView final : public BubbleView<CityMessageViewData> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_CITY_MESSAGE_VIEW_LINKS)
  std::optional<Platform::Vector2> Where() const override;
  // The sample has no event, so OnBind returns before starting a bubble and Where gives no place.
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<CityMessageViewData>()); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { StopBubble(); }
};

}  // namespace Torvane::Quarn::Game::Ui
