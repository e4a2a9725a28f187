#pragma once
// The star rewards of a journey level (Popup_JourneyRewardPopup, model JourneyLevelIds): the
// title (the level's id and "Reward"), one group per star with that star's rewards (claimed ones
// faded, ready ones glowing), the score bar, and the bottom button: "Claim" while a won star's
// reward waits, which claims through the journey adapter (the meta server pays), flies the newly
// paid rewards out and then closes; otherwise "Close". The groups keep the state they had at
// the bind until the popup closes.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/JourneyLevelIds.h"
#include "match_popups/JourneyRewardProgressIndicatorView.h"
#include "match_popups/PopupRecord.h"
#include "match_popups/RewardListItem.h"
#include "model/meta_types/MetaReward.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups {

// One star's rewards as its group shows them.
struct JourneyRewardGroupData {
  std::shared_ptr<const CommonsEntity::MetaGame::MetaReward> Reward;
  std::int32_t Stars = 0;
  bool Claimed = false;
  bool IsAvaliable = false;
};

// A group's reward rows (item template Templates/UI/Popup/RewardListItem).
class JourneyRewardsListView final : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<RewardItem>, RewardListItem> {
 public:
  JourneyRewardsListView();
  ~JourneyRewardsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_JOURNEY_REWARD_GROUP_VIEW_LINKS(L)                             \
  L(JourneyRewardsListView, rewardsListView)                                   \
  L(Platform::UI::Image, background)                                           \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, locked)     \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, avaliable)  \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, claimed)
class JourneyRewardGroupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyRewardGroupData>> {
 public:
  using Items = ::Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>;

  JourneyRewardGroupView();
  ~JourneyRewardGroupView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_REWARD_GROUP_VIEW_LINKS)

  std::shared_ptr<Items> items = std::make_shared<Items>();

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The rows' views, in order.
  std::vector<RewardListItem*> Rows() const;

 protected:
  void OnBind() override;
};

#define TORVANE_JOURNEY_REWARD_POPUP_VIEW_LINKS(L)                                  \
  L(Platform::UI::Button, bottomButton)                                             \
  L(Platform::UI::Label, bottomButtonLabel)                                         \
  L(Platform::UI::Label, titleText)                                                 \
  L(Platform::Templates::ListOf<JourneyRewardGroupView>, rewardGroupViews)          \
  L(JourneyRewardProgressIndicatorView, progressIndicatorView)                      \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, claimButtonSprite) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, closeButtonSprite)
class JourneyRewardPopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyLevelIds>> {
 public:
  JourneyRewardPopupView();
  ~JourneyRewardPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_REWARD_POPUP_VIEW_LINKS)

  std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyLevelSettings> settings;
  std::shared_ptr<const CommonsEntity::MetaGame::JourneyLevelResult> result;
  bool isClaimAvaliable = false;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void OnBottomButton();
  void FlyAndClose();
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

class JourneyRewardsListViewData : public ::Common::Quarn::Generic::ListViewRecord<JourneyRewardsListViewData, JourneyRewardsListView> {};
TORVANE_RECORD(JourneyRewardsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Popups.JourneyRewardsListViewData", "Torvane.Client");
TORVANE_LINK_RECORD(JourneyRewardGroupViewData, JourneyRewardGroupView, TORVANE_JOURNEY_REWARD_GROUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyRewardGroupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(JourneyRewardPopupViewData, JourneyRewardPopupView, TORVANE_JOURNEY_REWARD_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyRewardPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
