#include "match_hud/toasts/Toasts.h"

#include "map_scene/MapCommonRenderer.h"
#include "match_client/Selection.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "room_lobby/ConnectionTracker.h"
#include "rules/cities/CityCaptureRules.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;

namespace {

Tw::TweenManager& Tweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }

void Kill(Tw::TweenPtr& tween) {
  if (tween) tween->Kill();
  tween.reset();
}

}  // namespace

std::optional<Platform::Vector2> TileScreenPoint(Platform::Engine& engine, const MapRender::MapDimension* map, const Tile& tile) {
  const Platform::Camera* camera = engine.MainCamera();
  if (camera == nullptr || map == nullptr) return std::nullopt;
  const Platform::Vector3 s = camera->WorldToScreenPoint(map->GetTilePosition(tile.X, tile.Y));
  return Platform::Vector2{s.x, s.y};
}

// ---- game-action toast ----

Core::View::ViewModel ToastGameAction::SampleModel() const {
  auto sample = std::make_shared<ToastGameActionData>();
  sample->Value = 2;
  sample->Msg = "Harvest";
  return Core::View::ViewModel(sample);
}

void ToastGameAction::MissingReferences(std::vector<std::string>& out) const {
  Require(labelMsg, "labelMsg", out);
  Require(labelValue, "labelValue", out);
  Require(labelHolder, "labelHolder", out);
}

void ToastGameAction::OnBind() {
  if (!Model()) return;
  if (corePlay != nullptr) BindEvent(corePlay->ScrollMapEvent, [this](const auto&) { Place(); });
  const auto& data = *Model();
  if (labelMsg != nullptr) labelMsg->SetText(data.Msg);
  if (labelValue != nullptr) {
    labelValue->SetText(GameActionValueText(data.Value, data.Percent, data.ValuePostfix, positiveColor, negativeColor));
  }
  if (labelHolder != nullptr) labelHolder->GetTransform().SetLocalPosition({0, 0, 0});
  Place();
  auto& t = GetTransform();
  t.SetLocalScale({0, 0, 0});
  Kill(sequence_);
  auto seq = Tweens(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, 1, showDuration));
  if (labelHolder != nullptr) {
    auto& holder = labelHolder->GetTransform();
    seq->Append(Tw::Tweens::LocalMoveYTo(holder, holder.LocalPosition().y + shiftyY, moveDuration));
  } else {
    seq->AppendInterval(moveDuration);
  }
  seq->Append(Tw::Tweens::ScaleTo(t, 0, showDuration));
  seq->AppendCallback([this] { Finish(); });
  seq->SetLink(Object());
  sequence_ = seq;
}

void ToastGameAction::OnUnbind() { Kill(sequence_); }

void ToastGameAction::Place() {
  if (!Model()) return;
  const auto at = TileScreenPoint(Host(), mapDimension, Model()->Tile);
  if (!at) return;
  GetTransform().SetPosition({at->x, at->y + raise, 0});
}

void ToastGameAction::Finish() {
  sequence_.reset();
  Unbind();
  Host().Destroy(Object());
}

// ---- unit toasts and capture markers ----

void UnitToastsView::OnBind() {
  ClearChildren();
  showingCaptureToast_.clear();
  queue_.reset();
  if (!Live()) return;
  if (auto* scheduler = Play().Services().Scheduler) {
    queue_ = std::make_unique<BubbleQueue<ToastGameActionData, Tile>>(
        *scheduler, [this](const Tile&, const ToastGameActionData& d) { return ShowToast(d); }, delayBetweenToastOnSameTile);
  }
  BindEvent(Play().ToastGameActionDataEvent, [this](const ToastGameActionData& d) {
    if (queue_) queue_->Push(d.Tile, d);
  });
  BindEnumEvent(Play().UnitEvents, [this](const UnitsEventType& type, const auto&) {
    if (type == UnitsEventType::UnitArrivedToDestination) RecalculateCaptureMarkers();
  });
  BindEnumEvent(Play().MapEvents, [this](const MapEventType& type, const std::any&) {
    if (type == MapEventType::StartedCapturingCity || type == MapEventType::CanceledCaptureCity) RecalculateCaptureMarkers();
  });
  if (Play().Selection) {
    BindEnumEvent(Play().Selection->SelectionEvents, [this](const auto&, const std::any&) { RecalculateCaptureMarkers(); });
  }
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState&, const CorePlayState&) { RecalculateCaptureMarkers(); });
}

void UnitToastsView::OnUnbind() {
  queue_.reset();
  ClearChildren();
  showingCaptureToast_.clear();
}

void UnitToastsView::ClearChildren() {
  auto& t = GetTransform();
  for (int i = t.ChildCount() - 1; i >= 0; --i) Host().Destroy(t.GetChild(i).Object());
}

bool UnitToastsView::ShowToast(const ToastGameActionData& data) {
  if (toastsView.empty()) return false;
  auto& made = Common::Quarn::Generic::ItemTemplates().Instantiate(toastsView, &GetTransform());
  auto* toast = made.GetComponent<ToastGameAction>();
  if (toast == nullptr) {
    Host().Destroy(made);
    return false;
  }
  toast->corePlay = Model();
  toast->mapDimension = mapDimension;
  toast->Bind(std::make_shared<ToastGameActionData>(data));
  return true;
}

bool UnitToastsView::MayCapture(const CommonsEntity::CoreGame::Unit& unit) const {
  const auto& state = *Play().GameState;
  if (state.PhaseData->Phase != MatchClient::CorePlay::PhaseBattleEnum::Planning) return false;
  if (unit.RoundData && (unit.RoundData->IsMoved || unit.RoundData->IsBorn)) return false;
  if (Play().Selection) {
    const auto& selected = Play().Selection->SelectedUnit.Get();
    if (selected && selected->Id == unit.Id) return false;
  }
  return CoreGameLogic::CoreRules::Cities::CityCaptureRules::IsAllowCapture(state, unit);
}

void UnitToastsView::RecalculateCaptureMarkers() {
  for (auto& [tile, marker] : showingCaptureToast_) {
    if (auto* o = marker.Get()) Host().Destroy(*o);
  }
  showingCaptureToast_.clear();
  if (!Live() || toastsCaptureView.empty()) return;
  for (const auto& [id, unit] : Play().UserPlayer().Units) {
    if (!unit || !MayCapture(*unit)) continue;
    const Tile tile = unit->Position;
    if (showingCaptureToast_.contains(tile)) continue;
    auto& marker = Common::Quarn::Generic::ItemTemplates().Instantiate(toastsCaptureView, &GetTransform());
    marker.GetTransform().SetLocalScale({1, 1, 1});
    if (auto* view = marker.GetComponent<CaptureMarkerView>()) view->Bind(tile);
    const auto at = TileScreenPoint(Host(), mapDimension, tile).value_or(Platform::Vector2{0, 0});
    marker.GetTransform().SetPosition({at.x, at.y, 0});
    showingCaptureToast_.emplace(tile, &marker);
  }
}

Platform::SceneObject* UnitToastsView::CaptureMarkerAt(const Tile& tile) const {
  const auto it = showingCaptureToast_.find(tile);
  return it == showingCaptureToast_.end() ? nullptr : it->second.Get();
}

void UnitToastsView::Update() {
  // The markers follow their tiles as the camera moves.
  for (auto& [tile, marker] : showingCaptureToast_) {
    auto* o = marker.Get();
    if (o == nullptr) continue;
    const auto at = TileScreenPoint(Host(), mapDimension, tile).value_or(Platform::Vector2{0, 0});
    o->GetTransform().SetPosition({at.x, at.y, 0});
  }
}

// ---- disconnect banner ----

Core::View::ViewModel DisconnectView::SampleModel() const {
  // The tools' banner: a tracker of the idle match over a room connection never opened. Kept
  // for the life of the process, like the idle match.
  static auto* ostrel = new RoomClient::OstrelApi();
  static auto* offline = new Common::DataKeepers::BoolHolder();
  static auto* tracker = [] {
    auto& idle = HudView::IdleMatch();
    return new RoomLobby::ConnectionTracker(*ostrel, *idle.Services().Views, *idle.Services().Scheduler, idle, *offline);
  }();
  return Core::View::ViewModel(std::shared_ptr<RoomLobby::ConnectionTracker>(std::shared_ptr<void>(), tracker));
}

void DisconnectView::MissingReferences(std::vector<std::string>& out) const {
  Require(icon, "icon", out);
  Require(reconnectButton, "reconnectButton", out);
}

void DisconnectView::OnBind() {
  if (!Model()) return;
  auto* tracker = Model().get();
  BindHolderEventNotify(&tracker->AllowManualConnecting, [this](auto&, const bool& allow, const bool&) {
    if (reconnectButton != nullptr) reconnectButton->Object().SetActive(allow);
  });
  BindClick(reconnectButton, [tracker] { tracker->Reconnect(); });
  Kill(sequence_);
  if (icon == nullptr) return;
  icon->SetAlpha(1);
  auto seq = Tweens(*this).NewSequence();
  seq->Append(Tw::Tweens::FadeTo(*icon, minFade, fadeDuration));
  seq->Append(Tw::Tweens::FadeTo(*icon, 1, fadeDuration));
  seq->SetLoops(-1);
  seq->SetLink(Object());
  sequence_ = seq;
}

void DisconnectView::OnUnbind() { Kill(sequence_); }

}  // namespace Torvane::Quarn::Game::Ui
