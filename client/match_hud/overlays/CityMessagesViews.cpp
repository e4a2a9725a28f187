/*
 * Turns the match's city events into message bubbles, one at a time for each city. Binding builds
 * a fresh queue and subscribes to the event; each event is pushed under its city's id, and the
 * queue calls Show when its turn comes. Unbinding drops the queue and the bubbles.
 */
#include "match_hud/overlays/CityMessagesViews.h"

#include "match_hud/overlays/CityMessageView.h"
#include "match_hud/overlays/BubbleViews.h"
#include "match_hud/overlays/BubbleViewsHelpers.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {
using BubbleViewsHelpers::ClearChildren;
using BubbleViewsHelpers::MakeBubble;

void CityMessagesViews::OnBind() {
  // The old queue goes first: its destructor cancels the pending steps, which would otherwise call
  // back into this view.
  queue_.reset();
  ClearChildren(*this);
  if (!Live() || Play().Services().Scheduler == nullptr) return;
  // The delay is copied into the queue here, so a later change to the member takes effect only at
  // the next binding.
  queue_ = std::make_unique<BubbleQueue<std::shared_ptr<MatchClient::CityMessageActionData>>>(
      *Play().Services().Scheduler, [this](const Common::Guid&, const auto& data) { return data && Show(data); },
      delayBetweenMessageOnNextCity);
  BindEvent(Play().CityActionDataEvent, [this](const std::shared_ptr<MatchClient::CityMessageActionData>& data) {
    if (data && data->City && queue_) queue_->Push(data->City->Id(), data);
  });
}

void CityMessagesViews::OnUnbind() {
  queue_.reset();
  ClearChildren(*this);
}

bool CityMessagesViews::Show(const std::shared_ptr<MatchClient::CityMessageActionData>& data) {
  // False makes the queue drop this message and try the next. With no city layer set the check is
  // skipped, and the bubble is placed over the tile.
  if (citiesRender != nullptr && citiesRender->CityAt(data->City->Position) == nullptr) return false;
  auto model = std::make_shared<CityMessageViewData>();
  model->CityMessageActionData = data;
  model->MapDimension = mapDimension;
  model->Cities = citiesRender;
  return MakeBubble<CityMessageView>(*this, cityMessageView, std::move(model));
}

}  // namespace Torvane::Quarn::Game::Ui
