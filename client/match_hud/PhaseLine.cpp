#include "match_hud/PhaseLine.h"

#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;

void PhaseLineTransitionView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  if (phaseList.size() != 4) out.push_back("phaseList");
  for (const auto* item : phaseList) {
    if (item == nullptr || item->icon == nullptr || item->namePhase == nullptr || item->shine == nullptr) out.push_back("phaseList");
  }
}

void PhaseLineTransitionView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& state, const CorePlayState&) { OnStateChanged(state); });
  for (auto* item : phaseList) {
    if (item != nullptr) Reset(*item);
  }
}

void PhaseLineTransitionView::OnUnbind() {
  // Killing the rising mark's tweens would run their end step: the queue goes first.
  queueAnimations_.clear();
  if (auto d = std::move(down_)) d->Kill();
  if (auto u = std::move(up_)) u->Kill();
}

void PhaseLineTransitionView::OnStateChanged(CorePlayState state) {
  switch (state) {
    case CorePlayState::PlaningPhase:
      // A match's first planning starts the line afresh.
      if (Play().GameState->TurnInfo && Play().GameState->TurnInfo->TurnNumber == 0) Clear();
      SwichToPlan();
      break;
    case CorePlayState::MovePhase:
      SwichToMove();
      break;
    case CorePlayState::GapPhase:
      SwichToRange();
      break;
    case CorePlayState::MeleePhase:
      SwichToCombat();
      break;
    default:
      break;
  }
}

void PhaseLineTransitionView::SwichAll() {
  SwichToMove();
  SwichToRange();
  SwichToCombat();
  SwichToPlan();
}

void PhaseLineTransitionView::Enqueue(const std::string& name) {
  queueAnimations_.push_back(name);
  if (queueAnimations_.size() == 1) {
    PlayHead();
    return;
  }
  // The phase wheel names the newest phase at once; the line must not light an older one
  // meanwhile. The switches before the newest still run in order, each jumping to its end.
  while (queueAnimations_.size() > 1) {
    const std::size_t before = queueAnimations_.size();
    if (auto sinking = down_) sinking->Complete();
    if (auto rising = up_) rising->Complete();  // its end step starts the next switch
    if (queueAnimations_.size() == before) break;  // nothing was playing
  }
}

void PhaseLineTransitionView::Reset(PhaseLineItem& item) const {
  if (item.icon != nullptr) {
    auto& t = item.icon->GetTransform();
    t.SetLocalScale({scaleDown, scaleDown, scaleDown});
    auto p = t.LocalPosition();
    p.y = positionDownIcon;
    t.SetLocalPosition(p);
    item.icon->SetColor(colorInactive);
  }
  if (item.namePhase != nullptr) item.namePhase->SetAlpha(0);
  if (item.shine != nullptr) item.shine->SetAlpha(fadeOutBackgroundAlpha);
}

void PhaseLineTransitionView::PlayHead() {
  if (queueAnimations_.empty()) return;
  const std::string& name = queueAnimations_.front();
  int down = 3, up = 0;
  if (name == SWICH_TO_MOVE) down = 0, up = 1;
  if (name == SWICH_TO_RANGE) down = 1, up = 2;
  if (name == SWICH_TO_COMBAT) down = 2, up = 3;
  Object().SetActive(true);
  if (phaseList.size() != 4 || phaseList[down] == nullptr || phaseList[up] == nullptr) {
    EndHead();
    return;
  }
  auto& tweens = Host().System<Tw::TweenManager>();
  auto mark = [&](PhaseLineItem& item, bool rising) {
    auto seq = tweens.NewSequence();
    if (item.icon != nullptr) {
      auto& t = item.icon->GetTransform();
      seq->Join(Tw::Tweens::ScaleTo(t, rising ? scaleUp : scaleDown, rising ? timeScaleUp : timeScaleDown));
      seq->Join(Tw::Tweens::LocalMoveYTo(t, rising ? positionUpIcon : positionDownIcon, rising ? timeMoveUp : timeMoveDown));
      seq->Join(Tw::Tweens::ColorTo(*item.icon, rising ? colorActive : colorInactive, rising ? timeColorUp : timeColorDown));
    }
    if (item.namePhase != nullptr) seq->Join(Tw::Tweens::FadeTo(*item.namePhase, rising ? 1.0f : 0.0f, rising ? timeFadeUp : timeFadeDown));
    if (item.shine != nullptr) {
      seq->Join(Tw::Tweens::FadeTo(*item.shine, rising ? fadeUpBackgroundAlpha : fadeOutBackgroundAlpha, rising ? timeFadeUp : timeFadeDown));
    }
    if (item.icon == nullptr && item.namePhase == nullptr && item.shine == nullptr) seq->AppendInterval(0);
    seq->SetLink(Object());
    return seq;
  };
  if (auto d = std::move(down_)) d->Kill();
  down_ = mark(*phaseList[down], false);
  auto rising = mark(*phaseList[up], true);
  // The end step runs once, whether the rising mark completes or is killed.
  auto ended = std::make_shared<bool>(false);
  Platform::ObjectRef<PhaseLineTransitionView> self(this);
  auto end = [self, ended] {
    if (*ended) return;
    *ended = true;
    if (auto* view = self.Get()) view->EndHead();
  };
  rising->OnComplete(end);
  rising->OnKill(end);
  up_ = rising;
}

void PhaseLineTransitionView::EndHead() {
  if (!queueAnimations_.empty()) queueAnimations_.pop_front();
  PlayHead();
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
PhaseLineTransitionView::PhaseLineTransitionView() = default;
PhaseLineTransitionView::~PhaseLineTransitionView() = default;

}  // namespace Torvane::Quarn::Game::Ui
