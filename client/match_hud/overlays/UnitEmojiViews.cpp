/*
 * Turns the match's emoji events into bubbles by queueing each action under its unit's id and
 * building a view when the queue hands the action back. The queue exists only while the layer is
 * bound, and both binding and unbinding clear the children, so no bubble carries over. Show's
 * answer tells the queue whether a bubble was made.
 */
#include "match_hud/overlays/UnitEmojiViews.h"

#include "match_hud/overlays/EmojiView.h"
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
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {
using BubbleViewsHelpers::ClearChildren;
using BubbleViewsHelpers::MakeBubble;

void UnitEmojiViews::OnBind() {
  queue_.reset();
  ClearChildren(*this);
  if (!Live() || Play().Services().Scheduler == nullptr) return;
  queue_ = std::make_unique<BubbleQueue<std::shared_ptr<MatchClient::EmojiActionData>>>(
      *Play().Services().Scheduler, [this](const Common::Guid&, const auto& data) { return data && Show(*data); },
      delayBetweenEmojiOnNextUnit);
  BindEvent(Play().EmojiActionDataEvent, [this](const std::shared_ptr<MatchClient::EmojiActionData>& data) {
    if (data && data->Unit && queue_) queue_->Push(data->Unit->Id, data);
  });
}

void UnitEmojiViews::OnUnbind() {
  queue_.reset();
  ClearChildren(*this);
}

bool UnitEmojiViews::Show(const MatchClient::EmojiActionData& data) {
  // The match's triggers and the table's share their numbers.
  const auto* row = emojesHolder.GetEmojiTriggerInfo(static_cast<EmojiTriggerEnum>(data.Trigger));
  if (row == nullptr) return false;
  // Unit is read without a test because OnBind pushes only data that has one. When unitsRender is
  // null this check is skipped, so a unit missing from the map does not stop the bubble.
  if (unitsRender != nullptr && !unitsRender->elements.contains(data.Unit->Id)) return false;
  auto model = std::make_shared<EmojiViewData>();
  // The model gets its own copy, so the bubble does not depend on how long the queue keeps the
  // entry.
  model->EmojiActionData = std::make_shared<MatchClient::EmojiActionData>(data);
  model->Row = *row;
  model->MapDimension = mapDimension;
  model->Units = unitsRender;
  return MakeBubble<EmojiView>(*this, emojiView, std::move(model));
}

}  // namespace Torvane::Quarn::Game::Ui
