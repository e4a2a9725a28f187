/*
 * Runs the menu's tutorial flows: picks the first loaded flow that fits an open view, walks it
 * stage by stage and records its completion in the profile and with the meta server. View events
 * start a flow, or resume one whose WaitView says that its stage is waiting. OnStageAction ends a
 * stage and leads to the next one or to completion, after which another flow is sought. The shared
 * state is currentFlow_, null between flows; a stage's action or an event listener may change it,
 * so it is read again after such calls.
 */
#include "menu_tutorial/MenuTutorialAdapter.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "model/settings/MetaGameSettings.h"
#include "meta_client/MetaServerApi.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Tutorial {

using View::ViewsEventType;
using View::ViewType;
using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// Looks the profile's Elo rating up in the settings' ranks. It gives 0 when the profile, the
// presets, the settings or the ranks are missing.
std::int32_t PlayerRankLevel(const Adapters::Profile* profile, const Adapters::PresetsHolder* presets) {
  if (profile == nullptr || presets == nullptr) return 0;
  const auto& settings = presets->MetaGameSettings.Get();
  if (settings == nullptr || settings->Ranks == nullptr) return 0;
  return static_cast<std::int32_t>(MetaGame::RankCalculatorRules::GetRankLevelForELO(profile->EloRating.Get(), *settings->Ranks));
}

MenuTutorialAdapter::MenuTutorialAdapter(MenuTutorialServices services, TutorialFlowServices flowServices)
    : services_(std::move(services)), flowServices_(std::move(flowServices)) {}

// Clearing the flag first turns deferred actions and server replies that arrive later into no-ops,
// as they hold their own copy of alive_. Services that are not null must outlive the adapter,
// since the listeners are removed here.
MenuTutorialAdapter::~MenuTutorialAdapter() {
  *alive_ = false;
  if (currentFlow_) currentFlow_->CleanupStage();
  if (services_.views != nullptr) services_.views->Events.RemoveListener(viewListener_);
  if (services_.ftue != nullptr) services_.ftue->FirstFightComplete.RemoveListener(fightListener_);
}

void MenuTutorialAdapter::Later(std::function<void()> action) {
  auto guarded = [alive = alive_, action = std::move(action)] {
    if (*alive) action();
  };
  if (services_.runNextTime) {
    services_.runNextTime(std::move(guarded));
  } else {
    // Without a scheduler the action runs at once, still inside the caller's event.
    guarded();
  }
}

// Keeps one flow per kind. A later one takes the slot of the earlier, so Quests, UnlockRank,
// Quests ends as the second Quests, then UnlockRank. The position matters because the search for a
// fitting flow goes in this order.
void MenuTutorialAdapter::Load(std::vector<TutorialFlowProperty> flows) {
  for (auto& property : flows) {
    if (property.TutorialType == TutorialType::None) continue;
    auto flow = GetTutorialFlow(std::move(property));
    flow->tutorialAdapter = this;
    flow->services = &flowServices_;
    bool replaced = false;
    for (auto& held : tutorialFlows_) {
      if (held->TutorialType() == flow->TutorialType()) {
        // Copied, not moved, because the loop goes on comparing with `flow`.
        held = flow;
        replaced = true;
      }
    }
    if (!replaced) tutorialFlows_.push_back(std::move(flow));
  }
  if (services_.views != nullptr) {
    viewListener_ = services_.views->Events.AddListener(
        [this](const ViewsEventType& type, const ViewType& view) { OnViewEvent(type, view); });
  }
}

void MenuTutorialAdapter::Start() {
  auto* profile = services_.profile;
  if (profile == nullptr) return;
  auto& done = profile->CompletedTutorial;
  // Older profiles lack the kinds that came later; they are marked here only.
  auto mark = [&done](TutorialType type) {
    if (!done.Contains(type)) done.Add(type);
  };
  // A profile with Quests but without the two chest kinds gets both, so IsTutorCompleted keeps
  // their flows from starting.
  if (done.Contains(TutorialType::Quests)) {
    mark(TutorialType::Chest1stSpeedUp);
    mark(TutorialType::Chest2ndSpeedUp);
  }
  if (done.Contains(TutorialType::UnlockRank)) {
    mark(TutorialType::SetChampionOneToDeck);
    mark(TutorialType::SetChampionTwoToDeck);
    mark(TutorialType::StartPvpWithChampions);
  }
  if (services_.ftue != nullptr) {
    fightListener_ = services_.ftue->FirstFightComplete.AddListener([this](auto&, const bool& now, const bool& before) {
      // Only the change from false to true counts; a repeated true sends nothing.
      if (now && !before) SendCompleteRequest(TutorialType::Journey01);
    });
  }
  // Covers a profile that holds the champion but lacks the entry. SendCompleteRequest adds it, so
  // the next Start passes over it.
  if (profile->OpenedChampions.Contains(Unit::ExileKing) && !done.Contains(TutorialType::ChampionUnlock)) {
    SendCompleteRequest(TutorialType::ChampionUnlock);
  }
  if (profile->OpenedChampions.Contains(Unit::Dreadbeard) && !done.Contains(TutorialType::Champion2Unlock)) {
    SendCompleteRequest(TutorialType::Champion2Unlock);
  }
}

bool MenuTutorialAdapter::IsTutorCompleted(TutorialType type) const {
  return services_.profile != nullptr && services_.profile->CompletedTutorial.Contains(type);
}

TutorialFlow* MenuTutorialAdapter::Flow(TutorialType type) const {
  for (const auto& flow : tutorialFlows_) {
    if (flow->TutorialType() == type) return flow.get();
  }
  return nullptr;
}

// The profile entry is written before the request, so IsTutorCompleted is true while the reply is
// pending, and also without a server. A second call adds no second entry but does send again.
void MenuTutorialAdapter::SendCompleteRequest(TutorialType type) {
  if (services_.profile != nullptr && !services_.profile->CompletedTutorial.Contains(type)) {
    services_.profile->CompletedTutorial.Add(type);
  }
  if (metaServerApi_ == nullptr) return;
  auto request = std::make_shared<Api::Wire::TutorialCompletedRequest>();
  request->TutorialType = type;
  metaServerApi_->TutorialCompleted(
      request,
      [this, alive = alive_](const std::shared_ptr<Api::Wire::TutorialCompletedResponse>& reply) {
        if (*alive && services_.profile != nullptr && reply && reply->PlayerMeta) services_.profile->Sync(reply->PlayerMeta);
      },
      [this, alive = alive_](const Api::ServerError& error) {
        // The entry stays in the profile (and its file); nothing is retried.
        if (*alive && services_.toast) services_.toast(error.Data.empty() ? error.ToString() : error.Data);
      });
}

// An opened view matters only when no flow runs or the running one waits; during an active stage
// it changes nothing.
void MenuTutorialAdapter::OnViewEvent(ViewsEventType type, ViewType view) {
  if (type == ViewsEventType::OpenView) {
    if (!currentFlow_) {
      StartFitFlowIsPossible(view);
    } else if (currentFlow_->WaitView) {
      ContinueTutorialIfPossible();
    }
  } else if (type == ViewsEventType::AllPopupViewClosed) {
    if (LandCached()) return;
    // The flow is read inside the deferred action, as it may have changed by then. For a running
    // flow whose stage lacks the flag, the else branch returns without effect.
    Later([this] {
      const auto* stage = currentFlow_ ? currentFlow_->CurrentStage() : nullptr;
      if (stage != nullptr && stage->AllowedOnlyWithoutCacheLand) {
        if (currentFlow_->WaitView) ContinueTutorialIfPossible();
      } else {
        StartFitFlowIsPossibleAfterPopupClosed();
      }
    });
  }
}

bool MenuTutorialAdapter::IsFitToStartTutorialFlow(TutorialFlow& flow, ViewType viewType) const {
  const auto& p = flow.Property();
  if (IsTutorCompleted(p.TutorialType)) return false;
  for (auto required : p.RequiredCompletedTutorial) {
    if (!IsTutorCompleted(required)) return false;
  }
  // A RequiredRank of 0 asks for no rank. Without a rank service the player counts as 0, so a flow
  // that asks for 3 is refused.
  if (p.RequiredRank != 0 && (services_.rank ? services_.rank() : 0) < p.RequiredRank) return false;
  bool startView = false;
  for (auto v : p.StartViews) startView = startView || v == viewType;
  if (!startView) return false;
  if (p.AllowedOnlyWithoutPopup && (PopupShown() || LandCached())) return false;
  return flow.IsCanRun();
}

bool MenuTutorialAdapter::StartFitFlowIsPossible(ViewType viewType) {
  for (const auto& flow : tutorialFlows_) {
    if (IsFitToStartTutorialFlow(*flow, viewType)) {
      StartFlow(flow);
      return true;
    }
  }
  return false;
}

bool MenuTutorialAdapter::StartFitFlowIsPossible() {
  if (services_.screens == nullptr) return false;
  // The order of the views comes before that of the flows: a later flow that fits the first view
  // wins over an earlier one that fits the second.
  for (auto view : services_.screens->OpenViews()) {
    if (StartFitFlowIsPossible(view)) return true;
  }
  return false;
}

void MenuTutorialAdapter::StartFitFlowIsPossibleAfterPopupClosed() {
  if (currentFlow_ || services_.screens == nullptr) return;
  const ViewType main = services_.screens->Main();
  // Looks only at flows that a popup could have held back when their view opened, and only against
  // the main view.
  for (const auto& flow : tutorialFlows_) {
    if (flow->Property().AllowedOnlyWithoutPopup && IsFitToStartTutorialFlow(*flow, main)) {
      StartFlow(flow);
      return;
    }
  }
}

// The flow needs at least one stage, since front() is read. currentFlow_ is set before the event
// so that listeners and the action already find it.
void MenuTutorialAdapter::StartFlow(const std::shared_ptr<TutorialFlow>& flow) {
  flow->SetStage(0);
  flow->WaitView = false;
  currentFlow_ = flow;
  Events.Fire(TutorialEventType::StartTutorial, flow->Property().Stages.front());
  PerformAction();
  ShowTutorialView();
}

void MenuTutorialAdapter::PerformAction() {
  if (const auto* stage = currentFlow_ ? currentFlow_->CurrentStage() : nullptr) {
    // Copied because the action may end the stage it was read from.
    const TutorialActionProperty action = stage->TutorialAction;
    currentFlow_->PerformAction(action);
  }
}

void MenuTutorialAdapter::ShowTutorialView() {
  // The stage's action may have ended the stage (or the flow) already.
  const auto* stage = currentFlow_ ? currentFlow_->CurrentStage() : nullptr;
  // With WaitView set the current stage has not begun; ContinueTutorial shows it later.
  if (stage == nullptr || currentFlow_->WaitView) return;
  if (stage->TutorialFade.disabled) {
    currentFlow_->PrepareStage();
    return;
  }
  if (services_.views != nullptr) {
    services_.views->Show(ViewType::Tutor_TutorialScreen, View::ViewModel(std::static_pointer_cast<ITutorialFlow>(currentFlow_)),
                          View::ViewLayer::Tutorial, false);
  }
}

void MenuTutorialAdapter::OnStageAction() {
  if (!currentFlow_) return;
  auto flow = currentFlow_;
  // Cleaned up before the index moves, while the flow still stands on the ended stage. With 3
  // stages, ending stage 1 gives 2 and goes on; ending stage 2 gives 3 and completes the flow.
  flow->CleanupStage();
  const int ended = flow->Stage();
  flow->SetStage(ended + 1);
  if (flow->Stage() >= flow->StageCount()) {
    OnTutorCompleted(flow->TutorialType());
  } else {
    OnTutorStageCompleted(ended);
  }
}

void MenuTutorialAdapter::OnTutorStageCompleted(int endedStage) {
  auto flow = currentFlow_;
  const auto& stages = flow->Property().Stages;
  Events.Fire(TutorialEventType::CompleteTutorialStageTutorial, stages[static_cast<std::size_t>(endedStage)]);
  // A listener may have broken off or completed the flow, and then nothing more is done for it.
  if (currentFlow_ != flow) return;
  // The flow already stands on the next stage here. If that one carries CompleteTutorial, the kind
  // is recorded as it begins, so breaking off later does not bring the flow back.
  if (const auto* begins = flow->CurrentStage(); begins != nullptr && begins->TutorialAction.CompleteTutorial) {
    SendCompleteRequest(flow->TutorialType());
  }
  flow->WaitView = true;
  ContinueTutorialIfPossible();
}

bool MenuTutorialAdapter::ContinueTutorialIfPossible() {
  const auto* stage = currentFlow_ ? currentFlow_->CurrentStage() : nullptr;
  if (stage == nullptr) return false;
  // WaitView stays set, so a later view event tries again.
  if (stage->AllowedOnlyWithoutCacheLand && (PopupShown() || LandCached())) return false;
  if (services_.screens != nullptr && services_.screens->IsShown(stage->ViewType)) {
    ContinueTutorial();
    return true;
  }
  // Ends the stage without performing it, which may run on through several such stages. False is
  // returned even if a later one has begun.
  if (stage->IsSkipIfNotAvailableView) OnStageAction();
  return false;
}

void MenuTutorialAdapter::ContinueTutorial() {
  currentFlow_->WaitView = false;
  // Copied because the action may move the flow on, while the event must still name this stage.
  const TutorialStageProperty stage = *currentFlow_->CurrentStage();
  PerformAction();
  Events.Fire(TutorialEventType::ContinueTutorial, stage);
  ShowTutorialView();
}

void MenuTutorialAdapter::OnTutorCompleted() {
  if (currentFlow_) OnTutorCompleted(currentFlow_->TutorialType());
}

void MenuTutorialAdapter::OnTutorCompleted(TutorialType type) {
  if (currentFlow_) Events.Fire(TutorialEventType::CompleteTutorial, currentFlow_->Property().Stages.back());
  // Reset first, so events raised by hiding the screen find no running flow. The kind is recorded
  // before the next search, which lets flows that require it start.
  currentFlow_.reset();
  if (services_.views != nullptr) services_.views->Hide(ViewType::Tutor_TutorialScreen);
  SendCompleteRequest(type);
  StartFitFlowIsPossible();
}

void MenuTutorialAdapter::BreakTutorial() {
  if (!currentFlow_) return;
  // The move leaves currentFlow_ null before the cleanup. Nothing is recorded, so the flow can
  // start again from stage 0.
  auto flow = std::move(currentFlow_);
  flow->CleanupStage();
  flow->SetStage(0);
  flow->WaitView = false;
  if (services_.views != nullptr) services_.views->Hide(ViewType::Tutor_TutorialScreen);
}

void MenuTutorialAdapter::ForceCompleteTutorials() {
  if (services_.profile != nullptr) {
    // Marks the kinds in the profile only; unlike SendCompleteRequest it sends nothing to the
    // server.
    for (const auto& e : Common::IO::Serialize::EnumTypeOf<TutorialType>().Entries) services_.profile->CompletedTutorial.Add(e.Value);
  }
  BreakTutorial();
}

}  // namespace Torvane::Core::Tutorial
