#pragma once
// The developers' quest test list (Menu_TempQuestsScreen): every quest of the quests adapter as a
// row with its text and id, its debug record, its progress and gold reward, the ordinary claim
// and two developer buttons (one step of progress; the progress set to the target and the
// reward asked of the server). The developer screen opens it; its model is the match controller,
// of which it reads nothing. The quests come from MenuServices::Quests (none: an empty list).
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/quests/GameQuests.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Quarn::View {

#define TORVANE_TEMP_QUEST_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Label, header)              \
  L(Platform::UI::Label, description)         \
  L(Platform::UI::Label, progressValue)       \
  L(Platform::UI::Label, rewardValue)         \
  L(Platform::UI::Button, claimButton)        \
  L(Platform::UI::Button, cheatClaimButton)   \
  L(Platform::UI::Button, cheatProgressButton)
class TempQuestItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>> {
 public:
  static constexpr const char* kAlreadyClaimed = "Reward already recieved";
  static constexpr const char* kNotComplete = "You must complete quest";

  TempQuestItemView();
  ~TempQuestItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_TEMP_QUEST_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The row's title: the quest's description, two blanks, its id.
  static std::string HeaderText(const Core::QuestsEntity::BaseGameQuest& quest);

  void OnClaimButtonClick();
  void OnCheatProgressClick();
  void OnCheatClaimClick();

 protected:
  void OnBind() override;

 private:
  void ShowProgress();
};

class TempQuestsListScrollView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>, TempQuestItemView> {
 public:
  TempQuestsListScrollView();
  ~TempQuestsListScrollView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_TEMP_QUESTS_VIEW_CONTROLLER_LINKS(L) \
  L(TempQuestsListScrollView, tempQuestsListScrollView) \
  L(Platform::UI::Button, ButtonClose)
class TempQuestsViewController final : public ::Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  using QuestList = ::Common::DataKeepers::ObsList<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>>;

  TempQuestsViewController();
  ~TempQuestsViewController() override;
  TORVANE_VIEW_LINKS(TORVANE_TEMP_QUESTS_VIEW_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  // Stands for the adapter's list when the game gave none.
  std::shared_ptr<QuestList> noQuests_ = std::make_shared<QuestList>();
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(TempQuestItemViewData, TempQuestItemView, TORVANE_TEMP_QUEST_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.TempQuestItemViewData", "Torvane.Client");
class TempQuestsListScrollViewData
    : public ::Common::Quarn::Generic::ListViewRecord<TempQuestsListScrollViewData, TempQuestsListScrollView> {};
TORVANE_RECORD(TempQuestsListScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.TempQuestsListScrollViewData", "Torvane.Client");
TORVANE_LINK_RECORD(TempQuestsViewControllerData, TempQuestsViewController, TORVANE_TEMP_QUESTS_VIEW_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.TempQuestsViewControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
