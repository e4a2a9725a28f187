/*
 * Ties the disconnect banner to a connection tracker: the tracker's AllowManualConnecting holder
 * shows or hides the button, and a click on the button asks the tracker to reconnect. Meanwhile
 * the icon fades down and up in an endless loop. Binding starts that loop and unbinding kills it;
 * without a model nothing is bound or animated.
 */
#include "match_hud/toasts/DisconnectView.h"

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

Core::View::ViewModel DisconnectView::SampleModel() const {
  // The tools' banner: a tracker of the idle match over a room connection never opened. Kept
  // for the life of the process, like the idle match.
  static auto* ostrel = new RoomClient::OstrelApi();
  static auto* offline = new Common::DataKeepers::BoolHolder();
  static auto* tracker = [] {
    auto& idle = HudView::IdleMatch();
    return new RoomLobby::ConnectionTracker(*ostrel, *idle.Services().Views, *idle.Services().Scheduler, idle, *offline);
  }();
  // Built on an empty owner, this shared_ptr points at the tracker without ever deleting it.
  return Core::View::ViewModel(std::shared_ptr<RoomLobby::ConnectionTracker>(std::shared_ptr<void>(), tracker));
}

void DisconnectView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void DisconnectView::OnBind() {
  if (!Model()) return;
  auto* tracker = Model().get();
  BindHolderEventNotify(&tracker->AllowManualConnecting, [this](auto&, const bool& allow, const bool&) {
    if (reconnectButton != nullptr) reconnectButton->Object().SetActive(allow);
  });
  BindClick(reconnectButton, [tracker] { tracker->Reconnect(); });
  // A rebind must not leave two loops writing the same icon's alpha.
  Kill(sequence_);
  if (icon == nullptr) return;
  icon->SetAlpha(1);
  auto seq = Tweens(*this).NewSequence();
  seq->Append(Tw::Tweens::FadeTo(*icon, minFade, fadeDuration));
  seq->Append(Tw::Tweens::FadeTo(*icon, 1, fadeDuration));
  // -1 repeats without end. With fadeDuration 1 and minFade 0.5, one cycle goes from alpha 1 to
  // 0.5 and back in 2 seconds.
  seq->SetLoops(-1);
  seq->SetLink(Object());
  sequence_ = seq;
}

void DisconnectView::OnUnbind() { Kill(sequence_); }

}  // namespace Torvane::Quarn::Game::Ui
