/*
 * Declares the emoji layer, whose settings are filled in before it is bound.
 */
#pragma once
#include "match_hud/overlays/BubbleViews.h"

namespace Torvane::Quarn::Game::Ui {

class UnitEmojiViews final : public HudView {
 public:
  std::string emojiView;
  EmojesHolder emojesHolder = EmojesHolder::Default();
  // Handed to the queue when OnBind builds it, so set it before binding.
  float delayBetweenEmojiOnNextUnit = 1;
  // Set by the screen before it binds the layer.
  const MapRender::MapDimension* mapDimension = nullptr;
  // Borrowed; null turns off Show's check that the unit is drawn.
  const MapRender::Units::UnitsRender* unitsRender = nullptr;

  std::size_t Queued(const Common::Guid& unit) const { return queue_ ? queue_->Pending(unit) : 0; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool Show(const MatchClient::EmojiActionData& data);
  std::unique_ptr<BubbleQueue<std::shared_ptr<MatchClient::EmojiActionData>>> queue_;
};

}  // namespace Torvane::Quarn::Game::Ui
