/*
 * Declares the layer that queues and shows city messages, with the settings and map pointers it
 * hands to its bubbles.
 */
#pragma once
#include "match_hud/overlays/BubbleViews.h"

namespace Torvane::Quarn::Game::Ui {

class CityMessagesViews final : public HudView {
 public:
  std::string cityMessageView;
  float delayBetweenMessageOnNextCity = 1;
  // Not owned. Bubbles copy both pointers when made, so the map objects must outlive the bubbles
  // as well as this layer.
  const MapRender::MapDimension* mapDimension = nullptr;
  const MapRender::CitiesRender* citiesRender = nullptr;

  // Counts the message now on show too, since it stays in the queue until its delay has passed.
  std::size_t Queued(const Common::Guid& city) const { return queue_ ? queue_->Pending(city) : 0; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool Show(const std::shared_ptr<MatchClient::CityMessageActionData>& data);
  std::unique_ptr<BubbleQueue<std::shared_ptr<MatchClient::CityMessageActionData>>> queue_;
};

}  // namespace Torvane::Quarn::Game::Ui
