#pragma once
// The quests screen's list: one card per quest of the quests adapter, in list order, kept in
// step with the list.
#include <memory>

#include "data_keepers/Guid.h"
#include "menus/QuestItemView.h"
#include "platform/Vector3.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menu::Quests {

class QuestsListScrollView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>, QuestItemView> {
 public:
  QuestsListScrollView();
  ~QuestsListScrollView() override;
  Core::View::ViewModel SampleModel() const override;

  // The card of that quest, or null.
  QuestItemView* ItemOf(const ::Common::Guid& idQuest) const;
  bool IsQuestItemViewExist(const ::Common::Guid& idQuest) const { return ItemOf(idQuest) != nullptr; }
  // The world position of that card's reward container; zero without such a card.
  Platform::Vector3 GetQuestItemViewRewardContainerPosition(const ::Common::Guid& idQuest) const;
};

}  // namespace Torvane::Quarn::View::Menu::Quests

namespace Torvane::Quarn::View::Menu::Quests::Data {

class QuestsListScrollViewData
    : public ::Common::Quarn::Generic::ListViewRecord<QuestsListScrollViewData, QuestsListScrollView> {};
TORVANE_RECORD(QuestsListScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Quests.QuestsListScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Quests::Data
