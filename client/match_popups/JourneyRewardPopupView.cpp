/*
 * Shows a journey level's star rewards and lets the player claim the ones that wait. The popup's
 * OnBind reads the level's settings and result, works out each star's state and binds it to that
 * star's group, which turns the reward into rows. The bottom button either closes the popup or
 * sends a claim; when the answer shows that more stars were paid, FlyAndClose sends the new rows
 * flying and the first landing hides the popup. Answers and landings arrive later, so they first
 * check that the popup still shows the same model.
 */
#include "match_popups/JourneyRewardPopupView.h"

#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/PlayerMeta.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::GameSettings::Journey::JourneyLevelSettings;
using CommonsEntity::MetaGame::JourneyLevelResult;
using CommonsEntity::MetaGame::MetaReward;
using Core::View::ViewType;

namespace {

// The journey adapter's own presets come first and the context's are the fallback. The result can
// still be null, so callers test it.
Core::Adapters::PresetsHolder* RewardPresets() {
  auto* journey = PopupContext::Journey();
  return journey != nullptr && journey->presets != nullptr ? journey->presets : PopupContext::Presets();
}

// The chests a reward counts are dealt from the settings' cycle at the profile's place in it.
Shared::ChestSequenceSource JourneyChestSource() {
  Shared::ChestSequenceSource source;
  // Presets and profile are looked up when the factory asks, not captured here, so the source
  // holds no pointer to them. The returned pointer leads into the settings themselves, not to a
  // copy.
  source.ChestsSequence = []() -> const std::vector<CommonsEntity::RewardContainers::ChestType>* {
    auto* presets = RewardPresets();
    const auto& containers = presets != nullptr ? presets->ContainerRewardsSettings.Get() : nullptr;
    return containers != nullptr ? &containers->ChestsSequence : nullptr;
  };
  source.SequenceIndex = [] {
    const auto* profile = PopupContext::Profile();
    const auto& meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
    // Without a profile, its meta or its chests the count starts at the beginning of the cycle.
    return meta != nullptr && meta->Chests != nullptr ? meta->Chests->SequenceIndex.Get() : 0;
  };
  return source;
}

}  // namespace

// ---- a group's rows ----

Core::View::ViewModel JourneyRewardsListView::SampleModel() const { return Core::View::ViewModel(std::make_shared<JourneyRewardGroupView::Items>()); }

JourneyRewardsListView::JourneyRewardsListView() = default;
JourneyRewardsListView::~JourneyRewardsListView() = default;

// ---- a star's group ----

Core::View::ViewModel JourneyRewardGroupView::SampleModel() const {
  // A reward of 100 gold, neither available nor claimed, so the sample group takes the locked
  // colour.
  auto reward = std::make_shared<MetaReward>();
  reward->Gold = 100;
  return Core::View::ViewModel(std::make_shared<JourneyRewardGroupData>(JourneyRewardGroupData{reward, 0, false, false}));
}

// Gathers the views the list has made for its items; without a list the result is empty. The
// caller doesn't own the pointers.
std::vector<RewardListItem*> JourneyRewardGroupView::Rows() const {
  std::vector<RewardListItem*> rows;
  if (rewardsListView == nullptr) return rows;
  for (const auto& [item, view] : rewardsListView->Views()) rows.push_back(view);
  return rows;
}

void JourneyRewardGroupView::OnBind() {
  const auto& data = *Model();
  // Claimed is tested first because a claimed star is also available: both flags are true for it,
  // and the other order would show it as still waiting.
  if (background != nullptr) background->SetColor(data.Claimed ? claimed.Get() : data.IsAvaliable ? avaliable.Get() : locked.Get());
  BindBindable(items, rewardsListView);
  // `items` lives on from one bind to the next, so without the clearing a second bind would add
  // its rows after the old ones. A null reward then leaves the group empty.
  items->Clear();
  if (data.Reward != nullptr) {
    Shared::MetaRewardItemFactory factory(JourneyChestSource());
    for (const auto& item : factory.ParseRewardsList(*data.Reward)) items->Add(std::make_shared<RewardItem>(item));
  }
  // Runs after the items are added, since Rows() can only return views the list already has.
  for (auto* row : Rows()) {
    row->ActiveBackgroundGlow(data.IsAvaliable && !data.Claimed);
    row->ShowState(!data.Claimed);
  }
}

JourneyRewardGroupView::JourneyRewardGroupView() = default;
JourneyRewardGroupView::~JourneyRewardGroupView() = default;

// ---- the popup ----

Core::View::ViewModel JourneyRewardPopupView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<JourneyLevelIds>(JourneyLevelIds{"Chapter0", "level1", 1, "TXT_JOURNEY_LEVEL_0_1"}));
}

void JourneyRewardPopupView::OnBind() {
  const auto& ids = *Model();
  auto* presets = RewardPresets();
  const auto* profile = PopupContext::Profile();
  // Empty settings and an empty result stand in when there are no presets or no journey, so the
  // code below can read both without a test.
  settings = presets != nullptr ? presets->GetJourneyLevelSettings(ids.ChapterId, ids.LevelId) : std::make_shared<JourneyLevelSettings>();
  result = profile != nullptr && profile->Journey != nullptr ? profile->Journey->GetLevelResult(ids.ChapterId, ids.LevelId)
                                                             : JourneyLevelResult::Empty();
  // Both numbers are counts of stars. With 3 won and 1 claimed there is something to claim; with 3
  // and 3 there isn't.
  isClaimAvaliable = result->Passed && result->ClaimedRewardForStars < result->Star;
  for (std::size_t i = 0; i < rewardGroupViews.size(); ++i) {
    if (rewardGroupViews[i] == nullptr) continue;
    const auto star = static_cast<std::int32_t>(i);
    auto data = std::make_shared<JourneyRewardGroupData>();
    data->Reward = settings->GetReward(star);
    // `star` is an index compared with counts. With 3 won and 1 claimed, star 0 is claimed while
    // stars 1 and 2 are available and unclaimed. A level not passed leaves both flags false.
    data->Claimed = result->Passed && star < result->ClaimedRewardForStars;
    data->IsAvaliable = result->Passed && star < result->Star;
    data->Stars = result->Star;
    BindBindable(data, static_cast<::Common::Bind::IBindable<std::shared_ptr<JourneyRewardGroupData>>*>(rewardGroupViews[i]));
  }
  if (bottomButton != nullptr) {
    if (auto* look = bottomButton->Object().GetComponent<Platform::UI::Image>()) {
      look->SetColor(isClaimAvaliable ? claimButtonSprite.Get() : closeButtonSprite.Get());
    }
  }
  SetText(bottomButtonLabel, JourneyText(isClaimAvaliable ? "TXT_CLAIM" : "TXT_CLOSE"));
  SetText(titleText, ids.LevelId + " " + JourneyText("TXT_REWARD"));
  BindBindable(Model(), static_cast<::Common::Bind::IBindable<std::shared_ptr<JourneyLevelIds>>*>(progressIndicatorView));
  BindClick(bottomButton, [this] { OnBottomButton(); });
}

void JourneyRewardPopupView::OnBottomButton() {
  if (!isClaimAvaliable) {
    HideView(ViewType::Popup_JourneyRewardPopup);
    return;
  }
  auto* journey = PopupContext::Journey();
  if (journey == nullptr) return;
  // The answer may come after the popup is gone or bound to another level, so the callback keeps a
  // reference it can test and the model it was sent for. Models are compared as pointers, so a new
  // bind counts as another one even with equal ids.
  Platform::ObjectRef<JourneyRewardPopupView> self(this);
  const auto bound = Model();
  // The count is copied because `result` may be replaced before the answer comes.
  const auto before = result->ClaimedRewardForStars;
  // The request waits behind the blocking overlay. Only a claim the server paid flies and
  // closes; a refused one (its toast shown) leaves the popup open with its buttons.
  journey->ClaimReward(bound->ChapterId, bound->LevelId, [self, bound, before] {
    auto* popup = self.Get();
    if (popup == nullptr || !popup->IsBound() || popup->Model() != bound) return;
    const auto* profile = PopupContext::Profile();
    if (profile == nullptr || profile->Journey == nullptr) return;
    // Read again from the profile, as `result` still holds the state of the bind. If `before` was
    // 1, a count of 3 goes on to the flight, while 1 leaves the popup open.
    if (profile->Journey->GetLevelResult(bound->ChapterId, bound->LevelId)->ClaimedRewardForStars <= before) return;
    popup->FlyAndClose();
  });
}

void JourneyRewardPopupView::FlyAndClose() {
  std::vector<RewardListItem*> flying;
  for (auto* group : rewardGroupViews) {
    if (group == nullptr || !group->IsBound()) continue;
    // The groups still hold the state from before the claim, so the stars just paid read as
    // available and unclaimed. Binding the groups again before this point would leave nothing to
    // fly.
    if (!group->Model()->IsAvaliable || group->Model()->Claimed) continue;
    for (auto* row : group->Rows()) flying.push_back(row);
  }
  // With no rows there would be no landing to close the popup, so it is hidden here.
  if (flying.empty()) {
    HideView(ViewType::Popup_JourneyRewardPopup);
    return;
  }
  Platform::ObjectRef<JourneyRewardPopupView> self(this);
  const auto bound = Model();
  for (auto* row : flying) {
    row->ShowFlyToIndicatorAnimation([self, bound] {
      // The first flight to land closes the popup; the others find it closed.
      auto* popup = self.Get();
      // HideView goes by the popup's type, not by this object, so without the test a late landing
      // could hide the same popup opened for another level.
      if (popup != nullptr && popup->IsBound() && popup->Model() == bound) HideView(ViewType::Popup_JourneyRewardPopup);
    });
  }
}

JourneyRewardPopupView::JourneyRewardPopupView() = default;
JourneyRewardPopupView::~JourneyRewardPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
