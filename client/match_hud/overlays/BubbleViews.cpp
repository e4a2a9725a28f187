/*
 * Shows speech bubbles over units and cities. A layer listens to its match event, pushes each
 * entry into a queue under the unit's or city's id, and the queue calls Show, which creates a
 * bubble from a template and binds a model to it. Binding starts the bubble's animation; from then
 * on the bubble follows its unit or city by itself and destroys itself at the end. The layers drop
 * their queue and their remaining bubbles on every bind and unbind, so nothing carries over from
 * one match to the next.
 */
#include "match_hud/overlays/BubbleViews.h"

#include "map_scene/MapCommonRenderer.h"
#include "map_scene/MapElements.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;

namespace {

// The local takes over the pointer, so the member is null before Kill runs and a second call does
// nothing.
void Kill(Tw::TweenPtr& tween) {
  if (auto t = std::move(tween)) t->Kill();
}

// Gives no point without a camera or a map. Otherwise it passes on both the view's world position,
// if there is one, and the tile's position and height, and leaves the choice to BubblePlacement.
// The projection drops the depth, as only x and y matter on screen.
std::optional<Platform::Vector2> Place(Platform::Engine& engine, const MapRender::MapDimension* map,
                                       const std::optional<Platform::Vector3>& view, const CommonsEntity::CoreGame::Tile& tile) {
  const Platform::Camera* camera = engine.MainCamera();
  if (camera == nullptr || map == nullptr) return std::nullopt;
  auto project = [camera](const Platform::Vector3& world) -> std::optional<Platform::Vector2> {
    const auto s = camera->WorldToScreenPoint(world);
    return Platform::Vector2{s.x, s.y};
  };
  return BubblePlacement::Of(project, view, map->GetTilePosition(tile.X, tile.Y), map->GetTileHeight(tile.X, tile.Y));
}

// Destroys what an earlier binding left under the layer.
void ClearChildren(Platform::Component& layer) {
  auto& t = layer.GetTransform();
  // Goes backwards so that a child leaving the list does not shift those still to be visited.
  for (int i = t.ChildCount() - 1; i >= 0; --i) layer.Host().Destroy(t.GetChild(i).Object());
}

// Returns whether a bubble really came up, which the layers' Show hands back to the queue. V is
// the view expected on the template's root.
template <class V, class M>
bool MakeBubble(Platform::Component& layer, const std::string& prefab, std::shared_ptr<M> model) {
  if (prefab.empty()) return false;
  auto& made = Common::Quarn::Generic::ItemTemplates().Instantiate(prefab, &layer.GetTransform());
  auto* view = made.GetComponent<V>();
  if (view == nullptr) {
    // A template without the expected view would never be bound and so never end itself; it is
    // removed at once.
    layer.Host().Destroy(made);
    return false;
  }
  view->Bind(std::move(model));
  return true;
}

}  // namespace

// ---- a bubble ----

template <class M>
void BubbleView<M>::StartBubble() {
  // The rise below is measured from the holder's present height. With a shiftyY of 24 it goes from
  // 0 to 24; without this reset a second start would go from 24 to 48.
  if (labelHolder != nullptr) labelHolder->GetTransform().SetLocalPosition({0, 0, 0});
  auto& t = this->GetTransform();
  t.SetLocalScale({0, 0, 0});
  // Asks for the position straight away, so the bubble need not wait for the next frame's Update.
  Update();
  auto& tweens = this->Host().template System<Tw::TweenManager>();
  Kill(timer_);
  Kill(sequence_);
  // Whichever ends first, the timer or the animation, ends the bubble.
  timer_ = tweens.DelayedCall(durationShow, [this] { End(); }, &this->Object());
  auto seq = tweens.NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, 1, durationScale)->SetEase(Tw::Ease::OutBack).shared_from_this());
  if (labelHolder != nullptr) {
    auto& holder = labelHolder->GetTransform();
    seq->Append(Tw::Tweens::LocalMoveYTo(holder, holder.LocalPosition().y + shiftyY, durationMove)->SetEase(Tw::Ease::OutQuad).shared_from_this());
  }
  seq->AppendInterval(durationShow);
  seq->Append(Tw::Tweens::ScaleTo(t, 0, durationScale));
  seq->AppendCallback([this] { End(); });
  // Ties the animation to the bubble's object, since its steps and its callback use this view and
  // its transform.
  seq->SetLink(this->Object());
  sequence_ = seq;
}

template <class M>
void BubbleView<M>::StopBubble() {
  Kill(timer_);
  Kill(sequence_);
}

template <class M>
void BubbleView<M>::End() {
  if (!this->IsBound()) return;
  // Only lets go of the handles: this may be running inside one of these tweens, and the other is
  // tied to the object destroyed below.
  timer_.reset();
  sequence_.reset();
  this->Unbind();
  this->Host().Destroy(this->Object());
}

template <class M>
void BubbleView<M>::Update() {
  if (!this->IsBound()) return;
  // When Where has no answer, the bubble keeps its last position instead of jumping.
  if (const auto at = Where()) this->GetTransform().SetPosition({at->x, at->y, 0});
}

template class BubbleView<EmojiViewData>;
template class BubbleView<CityMessageViewData>;

// ---- emoji ----

void EmojiView::MissingReferences(std::vector<std::string>& out) const {
  Require(labelMessage, "labelMessage", out);
  Require(labelHolder, "labelHolder", out);
  Require(emojiImage, "emojiImage", out);
}

void EmojiView::OnBind() {
  // Returns before StartBubble, so a sample without an event gets no timer and stays in place.
  if (!Model() || !Model()->EmojiActionData) return;
  if (labelMessage != nullptr) labelMessage->SetText(Model()->Row.Message);
  if (emojiImage != nullptr) {
    // The table's rows carry their picture in the text (a glyph) unless they name a sprite.
    const bool sprite = !Model()->Row.Icon.empty();
    // Switched both ways, so the image is hidden again when the row names no sprite.
    emojiImage->Object().SetActive(sprite);
    if (sprite) emojiImage->SetSprite(std::make_shared<const Platform::UI::Sprite>(Model()->Row.Icon, Platform::Vector2{64, 64}));
  }
  StartBubble();
}

std::optional<Platform::Vector2> EmojiView::Where() const {
  // A tool's sample bubble has no event to place.
  if (!Model() || !Model()->EmojiActionData) return std::nullopt;
  const auto& data = *Model();
  const auto& unit = data.EmojiActionData->Unit;
  if (!unit) return std::nullopt;
  std::optional<Platform::Vector3> view;
  if (data.Units != nullptr) {
    // Looked up anew on every call, because the unit may have moved or lost its view since the
    // last frame. With no view, only the unit's tile is left to place the bubble by.
    const auto it = data.Units->elements.find(unit->Id);
    if (it != data.Units->elements.end()) {
      if (auto* v = it->second.GetUnitView()) view = v->GetTransform().Position();
    }
  }
  return Place(Host(), data.MapDimension, view, unit->Position);
}

// ---- city message ----

void CityMessageView::MissingReferences(std::vector<std::string>& out) const {
  // iconImage is left out on purpose: OnBind works without it.
  Require(labelMessage, "labelMessage", out);
  Require(labelValue, "labelValue", out);
  Require(labelHolder, "labelHolder", out);
}

void CityMessageView::OnBind() {
  if (!Model() || !Model()->CityMessageActionData) return;
  const auto& data = *Model()->CityMessageActionData;
  if (labelMessage != nullptr) labelMessage->SetText(data.Message);
  // The tag is rich text for the label, so a Cost of 15 reads as 15 followed by the coin picture.
  if (labelValue != nullptr) labelValue->SetText(std::to_string(data.Cost) + "<sprite name=\"coin\">");
  if (iconImage != nullptr) {
    const bool sprite = !data.Icon.empty();
    iconImage->Object().SetActive(sprite);
    if (sprite) iconImage->SetSprite(std::make_shared<const Platform::UI::Sprite>(data.Icon, Platform::Vector2{128, 128}));
  }
  GetTransform().SetLocalPosition({0, 0, 0});
  StartBubble();
}

std::optional<Platform::Vector2> CityMessageView::Where() const {
  if (!Model() || !Model()->CityMessageActionData) return std::nullopt;
  const auto& data = *Model();
  const auto& city = data.CityMessageActionData->City;
  if (!city) return std::nullopt;
  std::optional<Platform::Vector3> view;
  if (data.Cities != nullptr) {
    // Found by tile and not by id; a city that is not drawn leaves the view empty, and the tile
    // alone is used.
    if (const auto* town = data.Cities->CityAt(city->Position)) view = town->GetTransform().Position();
  }
  // At the city's own projected point (not the screen's middle).
  return Place(Host(), data.MapDimension, view, city->Position);
}

// ---- the layers ----

void UnitEmojiViews::OnBind() {
  // The old queue and its bubbles go before the check below, so a layer bound without a live match
  // or a scheduler ends up empty.
  queue_.reset();
  ClearChildren(*this);
  if (!Live() || Play().Services().Scheduler == nullptr) return;
  // The queue's callback holds this layer, so the queue must not outlive the binding; OnUnbind
  // drops it.
  queue_ = std::make_unique<BubbleQueue<std::shared_ptr<MatchClient::EmojiActionData>>>(
      *Play().Services().Scheduler, [this](const Common::Guid&, const auto& data) { return data && Show(*data); },
      delayBetweenEmojiOnNextUnit);
  BindEvent(Play().EmojiActionDataEvent, [this](const std::shared_ptr<MatchClient::EmojiActionData>& data) {
    // Events without a unit stop here, and Show relies on that when it reads the unit's id
    // unchecked.
    if (data && data->Unit && queue_) queue_->Push(data->Unit->Id, data);
  });
}

void UnitEmojiViews::OnUnbind() {
  // The queue goes first, so it cannot add a bubble after the children are cleared.
  queue_.reset();
  ClearChildren(*this);
}

bool UnitEmojiViews::Show(const MatchClient::EmojiActionData& data) {
  // The match's triggers and the table's share their numbers.
  const auto* row = emojesHolder.GetEmojiTriggerInfo(static_cast<EmojiTriggerEnum>(data.Trigger));
  if (row == nullptr) return false;
  // A unit the renderer does not hold gets no bubble. Without a renderer the check is skipped, and
  // the bubble is placed by the unit's tile.
  if (unitsRender != nullptr && !unitsRender->elements.contains(data.Unit->Id)) return false;
  auto model = std::make_shared<EmojiViewData>();
  // The bubble outlives this call and keeps its own copy, since data is only a reference here.
  model->EmojiActionData = std::make_shared<MatchClient::EmojiActionData>(data);
  model->Row = *row;
  model->MapDimension = mapDimension;
  model->Units = unitsRender;
  return MakeBubble<EmojiView>(*this, emojiView, std::move(model));
}

// Works like the emoji layer, with the city's id as the queue's key.
void CityMessagesViews::OnBind() {
  queue_.reset();
  ClearChildren(*this);
  if (!Live() || Play().Services().Scheduler == nullptr) return;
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
  // Show reads the city unchecked, because the event handler above lets only messages with a city
  // into the queue. A city that is not drawn gets no bubble.
  if (citiesRender != nullptr && citiesRender->CityAt(data->City->Position) == nullptr) return false;
  auto model = std::make_shared<CityMessageViewData>();
  // Shares the event's own object and does not copy it, unlike the emoji layer.
  model->CityMessageActionData = data;
  model->MapDimension = mapDimension;
  model->Cities = citiesRender;
  return MakeBubble<CityMessageView>(*this, cityMessageView, std::move(model));
}

}  // namespace Torvane::Quarn::Game::Ui
