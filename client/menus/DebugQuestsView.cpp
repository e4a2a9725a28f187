/*
 * Fills the quest test list and runs its buttons. The controller's OnBind finds the quests adapter
 * and binds its list to the scroll view, whose rows are TempQuestItemView; a row writes its texts
 * when bound, and its buttons act straight on the quest. Nothing here listens for later changes in
 * a quest, so the developer handlers rewrite the progress themselves.
 */
#include "menus/DebugQuestsView.h"

#include "match_hud/HudView.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/QuestItemView.h"
#include "meta_adapters/QuestsAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

namespace {

using Core::QuestsEntity::BaseGameQuest;

// With no current Toasts the message is dropped silently.
void Toast(const char* text) {
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(std::string(text));
}

}  // namespace

TempQuestItemView::TempQuestItemView() = default;
TempQuestItemView::~TempQuestItemView() = default;

Core::View::ViewModel TempQuestItemView::SampleModel() const { return Core::View::ViewModel(Menu::Quests::QuestItemView::SampleQuest()); }

// Params must not be null here, nor in the other row methods that read it.
std::string TempQuestItemView::HeaderText(const BaseGameQuest& quest) {
  const Utils::QuestDescriptionCreator texts(Menu::Quests::QuestItemView::TextParameters(*quest.Params));
  return texts.GetDescription() + "  " + quest.Params->IdQuest.ToString();
}

void TempQuestItemView::OnBind() {
  const auto& quest = *Model();
  Popups::SetText(header, HeaderText(quest));
  Popups::SetText(description, quest.GetDebugDescription());
  ShowProgress();
  // A quest may have no reward; it then shows 0.
  Popups::SetText(rewardValue, std::to_string(quest.Params->Reward != nullptr ? quest.Params->Reward->Gold : 0));
  BindClick(claimButton, [this] { OnClaimButtonClick(); });
  BindClick(cheatProgressButton, [this] { OnCheatProgressClick(); });
  BindClick(cheatClaimButton, [this] { OnCheatClaimClick(); });
  // Hidden but still bound, so making it active is enough to bring it back.
  if (cheatClaimButton != nullptr) cheatClaimButton->Object().SetActive(false);
}

void TempQuestItemView::ShowProgress() {
  const auto& params = *Model()->Params;
  // A Value of 3 with a TargetValue of 10 reads "3/10".
  Popups::SetText(progressValue, std::to_string(params.Value) + "/" + std::to_string(params.TargetValue));
}

void TempQuestItemView::OnClaimButtonClick() {
  auto& quest = *Model();
  // Tested first, because a completed quest may also stand at full progress, and the second branch
  // would then ask for its reward again.
  if (quest.IsQuestCompleted()) {
    Toast(kAlreadyClaimed);
  } else if (quest.IsQuestProgressMax()) {
    quest.OnQuestRewardRequest();
  } else {
    Toast(kNotComplete);
  }
}

void TempQuestItemView::OnCheatProgressClick() {
  Model()->CheatAddProgress();
  ShowProgress();
}

void TempQuestItemView::OnCheatClaimClick() {
  Model()->OnQuestCheatComplete();
  ShowProgress();
}

TempQuestsListScrollView::TempQuestsListScrollView() = default;
TempQuestsListScrollView::~TempQuestsListScrollView() = default;

Core::View::ViewModel TempQuestsListScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<BaseGameQuest>>>());
}

TempQuestsViewController::TempQuestsViewController() = default;
TempQuestsViewController::~TempQuestsViewController() = default;

Core::View::ViewModel TempQuestsViewController::SampleModel() const {
  return Core::View::ViewModel::Value(&Game::Ui::HudView::IdleMatch());
}

void TempQuestsViewController::OnBind() {
  // The pointer is captured once, at binding; with no current Views the button gets no handler.
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  const auto* services = Menus::MenuContext::Current();
  // No context and no adapter end alike, with the empty noQuests_. The adapter's list is wrapped
  // in a shared_ptr that keeps nothing alive, so the adapter must outlive the binding.
  auto* adapter = services != nullptr ? services->Quests : nullptr;
  // The adapter's own list, not owned here.
  BindBindable(adapter != nullptr ? std::shared_ptr<QuestList>(std::shared_ptr<void>(), &adapter->Quests) : noQuests_, tempQuestsListScrollView);
}

}  // namespace Torvane::Quarn::View
