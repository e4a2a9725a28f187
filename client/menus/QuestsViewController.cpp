/*
 * Fills the quests screen at each bind and stops its animations at unbind. Services and adapter
 * are looked up anew each time and may be null; then an empty list or no binding stands in. The
 * quests are passed in a shared_ptr that owns nothing, so the adapter must outlive the binding.
 */
#include "menus/QuestsViewController.h"

#include "match_client/CorePlay.h"
#include "match_hud/HudView.h"
#include "menus/MenuContext.h"
#include "meta_adapters/QuestsAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::Menu::Quests {

Core::View::ViewModel QuestsViewController::SampleModel() const {
  return Core::View::ViewModel::Value(&Game::Ui::HudView::IdleMatch());
}

void QuestsViewController::OnBind() {
  if (questsServiceButton != nullptr) questsServiceButton->Object().SetActive(false);
  if (questsReRollButton != nullptr) questsReRollButton->Object().SetActive(false);
  const auto* services = Menus::MenuContext::Current();
  auto* adapter = services != nullptr ? services->Quests : nullptr;
  if (adapter != nullptr) adapter->SetQuestsViewed();
  // The animation controller gets the list view as its model, before that view gets its quests.
  BindBindable(questsListScrollView, questsScreenAnimationController);
  // The adapter's own list, not owned here.
  BindBindable(adapter != nullptr ? std::shared_ptr<QuestList>(std::shared_ptr<void>(), &adapter->Quests) : noQuests_, questsListScrollView);
  if (services != nullptr && services->Menu != nullptr) BindBindable(services->Menu, roomNotificationButtonView);
}

// Called on the class, so it works without the linked controller.
void QuestsViewController::OnUnbind() { QuestsScreenAnimationController::AbortAllAnimations(); }

void QuestsViewController::BlockScroll(bool block) {
  if (scrollRect != nullptr) scrollRect->SetEnabled(!block);
}

QuestsViewController::QuestsViewController() = default;
QuestsViewController::~QuestsViewController() = default;

}  // namespace Torvane::Quarn::View::Menu::Quests
