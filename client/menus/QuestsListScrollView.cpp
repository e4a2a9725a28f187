/*
 * Looks up a quest's card by id among the list's views and tells where its reward container is, so
 * that an effect can start there.
 */
#include "menus/QuestsListScrollView.h"

namespace Torvane::Quarn::View::Menu::Quests {

Core::View::ViewModel QuestsListScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>>>());
}

// Searches the views one by one and returns the first match; entries with a null quest or null
// Params are passed over.
QuestItemView* QuestsListScrollView::ItemOf(const ::Common::Guid& idQuest) const {
  for (const auto& [quest, view] : Views()) {
    if (quest != nullptr && quest->Params != nullptr && quest->Params->IdQuest == idQuest) return view;
  }
  return nullptr;
}

Platform::Vector3 QuestsListScrollView::GetQuestItemViewRewardContainerPosition(const ::Common::Guid& idQuest) const {
  const auto* view = ItemOf(idQuest);
  return view != nullptr ? view->GetRewardContainerPosition() : Platform::Vector3{};
}

QuestsListScrollView::QuestsListScrollView() = default;
QuestsListScrollView::~QuestsListScrollView() = default;

}  // namespace Torvane::Quarn::View::Menu::Quests
