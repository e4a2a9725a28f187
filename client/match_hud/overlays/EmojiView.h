/*
 * Declares the emoji bubble, which adds one picture to what BubbleView provides.
 */
#pragma once
#include "match_hud/overlays/BubbleView.h"
#include "match_hud/overlays/BubbleViews.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_EMOJI_VIEW_LINKS(L) L(Platform::UI::Image, emojiImage)
class EmojiView final : public BubbleView<EmojiViewData> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_EMOJI_VIEW_LINKS)
  std::optional<Platform::Vector2> Where() const override;
  // An empty model: with no event, nothing is shown or placed.
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<EmojiViewData>()); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  // Also runs after a bind that returned early, when no bubble was started.
  void OnUnbind() override { StopBubble(); }
};

}  // namespace Torvane::Quarn::Game::Ui
