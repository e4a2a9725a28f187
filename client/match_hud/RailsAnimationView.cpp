/*
 * Animates one rails item, unit or city, from its entrance through its done mark and selected look
 * to its exit. Binding plays the entrance and listens for the ClearRails start event, which plays
 * the exit. Entrance and exit share sequence_, so starting one kills the other, while the done
 * mark and the selected look run in sequences of their own. Both slides report their start and end
 * to the rails chains through SetRailsState.
 */
#include "match_hud/RailsAnimationView.h"

#include "match_hud/Rails.h"
#include "match_hud/RailsHelpers.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "app/LangIds.h"
#include "data_keepers/ToText.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/enums/UnitEventType.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationsEventType;
using MatchClient::RailsAnimationStateEnum;
using RailsHelpers::RailsTweens;
using RailsHelpers::SetLocalX;
using RailsHelpers::SetRailsState;
using RailsHelpers::SetWidth;

// Does nothing without a model or a match. A chain sets corePlay after the item is created and
// then binds it again, so the second bind is the one that takes effect.
template <class T>
void RailsAnimationView<T>::OnBind() {
  if (!this->Model() || corePlay == nullptr) return;
  BindItem();
  this->BindEvent(corePlay->AnimationController->AnimationStartEvent, [this](const AnimationsEventType& type) {
    if (type == AnimationsEventType::ClearRails) PlayExit();
  });
  CheckActionState();
  // The entrance fades up from the alpha it finds and its reset leaves this one alone, so the
  // content has to be made invisible here.
  if (mainContent != nullptr) mainContent->Alpha = 0;
  PlayEntrance();
}

template <class T>
void RailsAnimationView<T>::OnUnbind() {
  if (auto s = std::move(sequence_)) s->Kill();
}

template <class T>
void RailsAnimationView<T>::ResetActionState() {
  if (parentRect != nullptr) parentRect->GetTransform().SetLocalScale({1, 1, 1});
  if (mainContent != nullptr) mainContent->GetTransform().SetLocalScale({1, 1, 1});
  if (actionCompleteContainer != nullptr) actionCompleteContainer->Alpha = 0;
  if (icon != nullptr) icon->SetColor({1, 1, 1, 1});
}

// An item that has not acted goes back to its plain look. For one that has, the content grows for
// 0.7 s, then shrinks for 0.7 s while the mark and the icon colour fade in over 0.9 s, about 1.6 s
// in all with the default times. A mark that is already visible is not played again.
template <class T>
void RailsAnimationView<T>::CheckActionState() {
  if (!IsDidAction()) {
    ResetActionState();
    return;
  }
  if (actionCompleteContainer == nullptr || actionCompleteContainer->Alpha > 0 || mainContent == nullptr) return;
  auto seq = RailsTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(mainContent->GetTransform(), contentScaleUp, contentTimeScaleUp));
  seq->Append(Tw::Tweens::ScaleTo(mainContent->GetTransform(), 1, contentTimeScaleDown));
  seq->Join(Tw::Tweens::FadeTo(*actionCompleteContainer, 1, completeIconTimeAlpha));
  if (icon != nullptr) seq->Join(Tw::Tweens::ColorTo(*icon, activeColor, completeBgTimeColor));
  seq->SetLink(this->Object());
}

// The width opens from 0 to mainWidth first, then the content slides in from the left and fades
// up: 1.4 s + 1.4 s = 2.8 s with the defaults.
template <class T>
void RailsAnimationView<T>::PlayEntrance() {
  ResetActionState();
  if (auto s = std::move(sequence_)) s->Kill();
  if (parentRect == nullptr || mainContent == nullptr) return;
  SetWidth(*parentRect, 0);
  SetLocalX(mainContent->GetTransform(), -contentDistanceMove);
  auto seq = RailsTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::WidthTo(*parentRect, mainWidth, contentTimeMoveDeltaX));
  seq->Append(Tw::Tweens::LocalMoveXTo(mainContent->GetTransform(), 0, contentTimeMove));
  seq->Join(Tw::Tweens::FadeTo(*mainContent, 1, contentTimeAlpha));
  CorePlay* play = corePlay;
  seq->OnStart([play] { SetRailsState(*play, RailsAnimationStateEnum::StartMoveSpace); });
  seq->OnComplete([play] { SetRailsState(*play, RailsAnimationStateEnum::StopMoveSpace); });
  seq->SetLink(this->Object());
  sequence_ = seq;
}

template <class T>
void RailsAnimationView<T>::PlayExit() {
  // Not checked for null: the listener that calls this is registered after OnBind has checked
  // corePlay.
  CorePlay* play = corePlay;
  SetRailsState(*play, RailsAnimationStateEnum::StartClearChainSpace);
  if (auto s = std::move(sequence_)) s->Kill();
  auto seq = RailsTweens(*this).NewSequence();
  if (parentRect != nullptr) {
    seq->Join(Tw::Tweens::WidthTo(*parentRect, 0, contentTimeMoveDeltaX));
    seq->Join(Tw::Tweens::ScaleTo(parentRect->GetTransform(), 0, contentTimeScaleDown));
  }
  if (mainContent != nullptr) seq->Join(Tw::Tweens::FadeTo(*mainContent, 0, contentTimeAlpha));
  // With nothing to animate, an empty interval gives the sequence a step, so the end is still
  // reported.
  if (parentRect == nullptr && mainContent == nullptr) seq->AppendInterval(0);
  // The match may change while the exit runs. Comparing serials keeps an old exit from reporting
  // its end into the next match.
  const auto serial = play->MatchSerial();
  seq->OnComplete([play, serial] {
    if (play->MatchSerial() != serial) return;
    play->AnimationController->AnimationEndEvent.Fire(AnimationsEventType::ClearRails);
    SetRailsState(*play, RailsAnimationStateEnum::StopClearChainSpace);
  });
  seq->SetLink(this->Object());
  sequence_ = seq;
}

template <class T>
void RailsAnimationView<T>::SetSelected(bool selected) {
  // Stored before the null check, so Selected() is right even for an item without content.
  selected_ = selected;
  if (mainContent == nullptr) return;
  // The selected item stands out a little; the look's sizes are the template's.
  auto seq = RailsTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(mainContent->GetTransform(), selected ? 1.1f : 1.0f, selected ? 0.6f : 0.4f));
  seq->SetLink(this->Object());
}

// The member bodies live in this source file, so a further item type needs its own instantiation
// here or it will not link.
template class RailsAnimationView<CommonsEntity::CoreGame::Unit>;
template class RailsAnimationView<CommonsEntity::CoreGame::City>;

}  // namespace Torvane::Quarn::Game::RailsBar
