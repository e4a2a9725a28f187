/*
 * Decides when the open-room button is visible and what a tap on it does. Visibility has two
 * inputs: the flag `isButtonMustReact`, which UpdateReact computes from the profile and the match,
 * and the lobby's answer on available rooms. A change of the flag runs UpdateStatus, which
 * combines both inputs and switches the button's object. Lobby updates go straight to UpdateStatus
 * and use the flag as last computed.
 */
#include "menus/RoomsNotificationsButtonView.h"

#include "match_client/CorePlay.h"
#include "menus/MenuContext.h"
#include "menus/MenuPvp.h"
#include "meta_adapters/Profile.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::CommonElements {

using Core::View::ViewModel;
using TutorialType = CommonsEntity::MetaGame::Tutorial::TutorialType;
using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;

ViewModel RoomsNotificationsButtonView::SampleModel() const {
  // Static because the view model is given its address, which must stay valid after the return.
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

bool RoomsNotificationsButtonView::IsTutorialComplete(const Core::Adapters::Profile& profile) {
  // Walks the enumeration itself, so a tutorial type added to it is required here without an edit.
  for (const auto& entry : ::Common::IO::Serialize::EnumTypeOf<TutorialType>().Entries) {
    if (entry.Value == TutorialType::UnlockPvp) continue;
    if (!profile.CompletedTutorial.Contains(entry.Value)) return false;
  }
  return true;
}

bool RoomsNotificationsButtonView::IsGameTypeHidesButton(const MatchClient::CorePlay& play) {
  if (!play.Playing.Get() || play.GameState == nullptr || play.GameState->GameInfo == nullptr) return false;
  const GameTypeEnum type = play.GameState->GameInfo->TypeGame;
  return type == GameTypeEnum::Multiplayer || type == GameTypeEnum::Tutorial;
}

void RoomsNotificationsButtonView::OnBind() {
  if (roomsNotificationsButton != nullptr) roomsNotificationsButton->Object().SetActive(false);
  const auto* services = Menus::MenuContext::Current();
  Menus::IMenuPvp* pvp = services != nullptr ? services->Pvp : nullptr;
  MatchClient::CorePlay* play = services != nullptr ? services->Play : nullptr;
  // Each bind starts from "must not react", so its first evaluation decides the status.
  isButtonMustReact.Set(false);
  // Subscribed before UpdateReact so that a change from false to true reaches UpdateStatus; a
  // result of false leaves the button hidden, as set at the top.
  BindHolderEvent(&isButtonMustReact, [this](auto&, const bool&, const bool&) { UpdateStatus(); });
  UpdateReact();
  if (play != nullptr) BindHolderEvent(&play->Playing, [this](auto&, const bool&, const bool&) { UpdateReact(); });
  if (Model() != nullptr) {
    BindHolderEvent(&Model()->CurrentMenuScreen, [this](auto&, const Core::Adapters::MenuScreen&, const Core::Adapters::MenuScreen&) {
      UpdateReact();
    });
  }
  isNotificationPresent.Set(pvp != nullptr && pvp->IsNotificationsPresent());
  if (pvp != nullptr) {
    BindEvent(pvp->Events(), [this](const Menus::PvpEventType& type) {
      if (type == Menus::PvpEventType::UpdateLobby) UpdateStatus();
    });
  }
  BindClick(roomsNotificationsButton, [this, pvp, play] {
    // The scenario is looked up at the tap, not at the bind, so the one running at that moment
    // decides. It identifies the button by its scene object's name, so renaming that object
    // affects the tutorial's block.
    const auto* blocker = play != nullptr ? play->Services().Scenario : nullptr;
    if (blocker != nullptr && roomsNotificationsButton != nullptr && blocker->IsBlockedByTutorial(roomsNotificationsButton->Object().Name())) {
      return;
    }
    if (pvp != nullptr) pvp->JoinToOpenRoom();
  });
}

void RoomsNotificationsButtonView::UpdateReact() {
  const auto* services = Menus::MenuContext::Current();
  const auto* profile = services != nullptr ? services->Profile : nullptr;
  const auto* play = services != nullptr ? services->Play : nullptr;
  const bool hides = play != nullptr && IsGameTypeHidesButton(*play);
  // A missing profile counts as tutorials not completed, while a missing match hides nothing.
  isButtonMustReact.Set(profile != nullptr && IsTutorialComplete(*profile) && !hides);
}

void RoomsNotificationsButtonView::UpdateStatus() {
  if (roomsNotificationsButton == nullptr) return;
  const auto* services = Menus::MenuContext::Current();
  const auto* pvp = services != nullptr ? services->Pvp : nullptr;
  roomsNotificationsButton->Object().SetActive(pvp != nullptr && pvp->IsHasAvailableRoom() && isButtonMustReact.Get());
}

RoomsNotificationsButtonView::RoomsNotificationsButtonView() = default;
RoomsNotificationsButtonView::~RoomsNotificationsButtonView() = default;

}  // namespace Torvane::Quarn::View::CommonElements
