/*
 * Plays one toast from bind to removal: it fills in the texts, places itself over its tile, then
 * runs a single sequence that scales in, lifts the inner holder, scales out and calls Finish. Two
 * objects move independently: Place sets the root's screen position whenever the map scrolls,
 * while the sequence lifts only the holder, so scrolling doesn't disturb the rise.
 */
#include "match_hud/toasts/ToastGameAction.h"

#include "match_hud/toasts/Toasts.h"
#include "match_hud/toasts/ToastsHelpers.h"
#include "map_scene/MapCommonRenderer.h"
#include "match_client/Selection.h"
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
using ToastsHelpers::Kill;
using ToastsHelpers::Tweens;

Core::View::ViewModel ToastGameAction::SampleModel() const {
  auto sample = std::make_shared<ToastGameActionData>();
  sample->Value = 2;
  sample->Msg = "Harvest";
  return Core::View::ViewModel(sample);
}

void ToastGameAction::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void ToastGameAction::OnBind() {
  if (!Model()) return;
  if (corePlay != nullptr) BindEvent(corePlay->ScrollMapEvent, [this](const auto&) { Place(); });
  const auto& data = *Model();
  if (labelMsg != nullptr) labelMsg->SetText(data.Msg);
  if (labelValue != nullptr) {
    labelValue->SetText(GameActionValueText(data.Value, data.Percent, data.ValuePostfix, positiveColor, negativeColor));
  }
  // The rise below starts from the holder's current y, so it is reset first: with shiftyY 36 the
  // target is 0 + 36 = 36, while a rebind without the reset could aim for 72.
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
    // Keeps the toast up equally long without a holder: 0.3 + 1 + 0.3 = 1.6 seconds with the
    // default durations.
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
  // With no screen point the toast stays where it was.
  if (!at) return;
  GetTransform().SetPosition({at->x, at->y + raise, 0});
}

void ToastGameAction::Finish() {
  // Finish runs from the sequence's own callback; dropping the pointer first leaves OnUnbind no
  // running sequence to kill.
  sequence_.reset();
  Unbind();
  Host().Destroy(Object());
}

}  // namespace Torvane::Quarn::Game::Ui
