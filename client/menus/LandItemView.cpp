/*
 * Drives one land of the lands board: it shows the objects that fit the land's status, a bubble of
 * coloured cubes for the reward that can be collected, and reacts to touches. Binding goes through
 * Init, which either keeps the land as built or rebuilds it, and refreshes the reward in both
 * cases. A touch collects the profit if there is some, otherwise it opens the popup for the
 * status. Settings and time come from landsAdapter, and without it nothing can be collected. The
 * two running animations are kept in members so that they can be killed before a new state is set.
 */
#include "menus/LandItemView.h"

#include "app_base/RandomGenerator.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/MeshRenderer.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Lands {

using Core::Adapters::LandEventType;
using Core::Adapters::LandsHelper;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Platform::Color;
using Platform::Vector3;
using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
namespace Tweens = Platform::Tweening::Tweens;

namespace {

// Null when the adapter, its presets or the settings are missing. The plain pointer does not keep
// the settings alive, so use it at once and do not store it.
const CommonsEntity::GameSettings::Land::LandsGameSettings* SettingsOf(const Core::Adapters::LandGameAdapter* lands) {
  return lands != nullptr && lands->presets != nullptr ? lands->presets->LandGameSettings.Get().get() : nullptr;
}

::Common::DateTime NowOf(const Core::Adapters::LandGameAdapter* lands) {
  // Falls back to the device's UTC clock when there is no synchronized one.
  return lands != nullptr && lands->synchronizedTime != nullptr ? lands->synchronizedTime->GetSynchronizedTime()
                                                                : ::Common::DateTime::UtcNow();
}

}  // namespace

LandItemView::LandItemView() = default;
LandItemView::~LandItemView() = default;

// The order is that of the amounts in UpdateRewardIcons (fames, scrolls, hammers, gems, gold); the
// two are matched by index.
std::vector<Color> LandItemView::ResourceColours() {
  return {{0.95f, 0.55f, 0.2f, 1}, {0.92f, 0.9f, 0.8f, 1}, {0.55f, 0.58f, 0.62f, 1}, {0.62f, 0.4f, 0.9f, 1}, {0.98f, 0.8f, 0.2f, 1}};
}

void LandItemView::OnBind() { Init(Model()); }

// The animations are killed before they are let go, since their callbacks still refer to this item
// and its bubble.
void LandItemView::OnUnbind() {
  if (added_) added_->Kill();
  if (bubbleHide_) bubbleHide_->Kill();
  added_.reset();
  bubbleHide_.reset();
}

void LandItemView::Init(const std::shared_ptr<LandModel>& model) {
  // A fresh server model replaces a cached one, a cached model never replaces a fresh one of the
  // same status, and a change of status always rebuilds the item.
  if (landModel && landModel->LandData && model && (!landModel->IsCacheLand || model->IsCacheLand) &&
      LandsHelper::GetLandStatus(*landModel) == LandsHelper::GetLandStatus(*model)) {
    // The held model stays and the new one is dropped. With a cached model held and a fresh one
    // coming in, the middle condition fails (neither half is true), so that case goes on to the
    // rebuild.
    UpdateRewardIcons();
    return;
  }
  InitNewLand(model);
  UpdateRewardIcons();
}

void LandItemView::InitNewLand(const std::shared_ptr<LandModel>& model) {
  // Undoes what an arrival animation may have left: the shifted land and the effect that was
  // switched on.
  if (normalLand != nullptr) normalLand->GetTransform().SetLocalPosition(Vector3::Zero());
  if (showingEffect != nullptr) showingEffect->SetActive(false);
  landModel = model;
  if (decorContainer != nullptr) {
    // The children are put into a list of their own first, so destroying them cannot disturb the
    // walk.
    const std::vector<Platform::Transform*> children = decorContainer->Children();
    for (Platform::Transform* child : children) Host().Destroy(child->Object());
  }
  for (Platform::SceneObject* o : {attackedIcon, blockedLand, emptyLand, normalLand}) {
    if (o != nullptr) o->SetActive(false);
  }
  // A missing model counts as None and shows the blocked land.
  const Status status = model ? LandsHelper::GetLandStatus(*model) : Status::None;
  auto show = [](Platform::SceneObject* o) {
    if (o != nullptr) o->SetActive(true);
  };
  switch (status) {
    case Status::None: show(blockedLand); break;
    case Status::Empty: show(emptyLand); break;
    case Status::Normal: {
      show(normalLand);
      const int count = static_cast<int>(decorTemplates.size());
      if (count > 0 && decorContainer != nullptr) {
        // The last template of two or more is never drawn (the upper bound is excluded).
        const int index = count == 1 ? 0 : Core::RandomGenerator::Range(0, count - 1);
        const std::string& name = decorTemplates[static_cast<std::size_t>(index)];
        // A template name that is not registered leaves the land without decoration.
        if (Host().HasTemplate(name)) {
          Host().Instantiate(name, decorContainer).GetTransform().SetLocalPosition(Vector3::Zero());
        }
      }
      break;
    }
    // Both statuses look the same on the board; the difference shows in TouchLand, which opens
    // different popups for them.
    case Status::Attacked:
    case Status::Destroyed:
      show(normalLand);
      show(attackedIcon);
      break;
  }
}

bool LandItemView::IsAvailableCollectRes() const {
  const auto* settings = SettingsOf(landsAdapter);
  return landModel && settings != nullptr && LandsHelper::IsAvailableCollectRes(*landModel, *settings, NowOf(landsAdapter));
}

// The bubble is settled before the early return, so it is hidden when there is no model or no
// settings. The marks are then rebuilt from nothing at each call.
void LandItemView::UpdateRewardIcons() {
  if (IsAvailableCollectRes()) {
    ShowBubble();
  } else {
    HideBubble();
  }
  const auto* settings = SettingsOf(landsAdapter);
  if (!landModel || resourceParent == nullptr || settings == nullptr) return;
  const auto reward = LandsHelper::GetReward(*landModel, *settings, NowOf(landsAdapter));
  const std::vector<Platform::Transform*> old = resourceParent->Children();
  for (Platform::Transform* child : old) Host().Destroy(child->Object());
  const std::int64_t amounts[] = {reward->Fames, reward->Scrolls, reward->Hammers, reward->Gems, reward->Gold};
  const auto colours = ResourceColours();
  int shown = 0;
  for (std::size_t i = 0; i < std::size(amounts); ++i) {
    // An amount of zero takes no place, because shown counts the drawn marks alone: amounts 0, 3,
    // 0, 5, 0 give marks at 0 and 0.5 in the second and fourth colours.
    if (amounts[i] == 0) continue;
    auto& mark = Host().NewObject("Resource", resourceParent);
    // Side by side across the bubble.
    mark.GetTransform().SetLocalPosition({0.5f * static_cast<float>(shown++), 0, 0});
    mark.GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
    auto& r = mark.AddComponent<Platform::Render::MeshRenderer>();
    r.Shape = Platform::Render::MeshShape::Cube;
    r.CastShadows = false;
    r.Material = Platform::Render::Material(colours[i]);
  }
}

// Plays a land's arrival: it jumps to startMove, moves to height 0, switches the effect on when it
// gets there, then swells and returns to its normal scale.
void LandItemView::ShowAnimationAdded() {
  if (normalLand == nullptr) return;
  auto& t = normalLand->GetTransform();
  t.SetLocalPosition(startMove);
  // A sequence still running from an earlier call would pull at the same transform.
  if (added_) added_->Kill();
  auto& tweens = Host().System<Platform::Tweening::TweenManager>();
  added_ = tweens.NewSequence();
  auto move = Tweens::LocalMoveYTo(t, 0, timeInMove);
  move->SetEase(Platform::Tweening::Ease::OutBack).OnComplete([this] {
    if (showingEffect != nullptr) showingEffect->SetActive(true);
  });
  added_->Append(move);
  added_->Append(Tweens::ScaleTo(t, upScale, timeInScale));
  added_->Append(Tweens::ScaleTo(t, Vector3::One(), timeIOutScale));
  // Ties the sequence to this object's life, which matters because the landing callback uses the
  // item.
  added_->SetLink(Object());
}

void LandItemView::TouchLand() {
  if (!landModel) return;
  Core::Adapters::LandGameAdapter* lands = landsAdapter;
  if (IsAvailableCollectRes() && lands != nullptr) {
    // The bubble goes before the server has answered, so the touch is felt at once; a failed
    // answer brings it back.
    AnimationHideBubble();
    const auto model = landModel;
    // The item may be destroyed while the request runs, so the callback goes through this
    // reference and checks it. The model is held separately and gets its new land even then.
    Platform::ObjectRef<LandItemView> self(this);
    lands->CollectProfit(model->LandPositionEnum, [self, model, lands](Core::Adapters::LandGameAdapter::LandAction result,
                                                                       const std::shared_ptr<CommonsEntity::MetaGame::PlayerLands>& answer,
                                                                       const auto&) {
      if (result != Core::Adapters::LandGameAdapter::LandAction::Ok) {
        if (auto* item = self.Get()) item->ShowBubble();
        Menus::MenuToast("TXT_ERROR");
        return;
      }
      // The board flies the reward from the land data the model still holds; then the model
      // takes the server's land.
      lands->ChangeLandEvent.Fire(LandEventType::Collect, model);
      lands->UpdateLandsEvent.Fire(answer);
      // Without an answer the model keeps the land data it had.
      if (answer) model->LandData = answer->GetLand(model->LandPositionEnum);
      if (auto* item = self.Get()) item->UpdateRewardIcons();
    });
    return;
  }
  Core::View::IViews* navigation = Navigation();
  if (navigation == nullptr) return;
  // A model without land data is treated like status None: the popup shown is bound to the menu
  // instead of the land.
  if (!landModel->LandData) {
    navigation->Show(ViewType::Popup_ToFortressPopup, ViewModel::Value(menu), ViewLayer::Popups, false);
    return;
  }
  switch (landModel->LandData->Status) {
    case Status::Empty: navigation->Show(ViewType::Popup_LandEmptyStatePopup, ViewModel(landModel), ViewLayer::Popups, false); break;
    case Status::Destroyed:
      navigation->Show(ViewType::Popup_LandAttackedStatePopup, ViewModel(landModel), ViewLayer::Popups, false);
      break;
    case Status::Normal:
    case Status::Attacked:
      navigation->Show(ViewType::Popup_LandNormalStatePopup, ViewModel(landModel), ViewLayer::Popups, false);
      break;
    case Status::None: navigation->Show(ViewType::Popup_ToFortressPopup, ViewModel::Value(menu), ViewLayer::Popups, false); break;
  }
}

// The bubble is the parent of the marks' container, so scaling or hiding it takes the marks along.
Platform::SceneObject* LandItemView::Bubble() const {
  return resourceParent != nullptr && resourceParent->Parent() != nullptr ? &resourceParent->Parent()->Object() : nullptr;
}

void LandItemView::ShowBubble() {
  if (auto* bubble = Bubble()) {
    // A hide animation left running would shrink the bubble again and switch it off. The scale is
    // reset because that animation ends at zero.
    if (bubbleHide_) bubbleHide_->Kill();
    bubble->GetTransform().SetLocalScale(Vector3::One());
    bubble->SetActive(true);
  }
}

void LandItemView::HideBubble() {
  if (bubbleHide_) bubbleHide_->Kill();
  if (auto* bubble = Bubble()) bubble->SetActive(false);
}

void LandItemView::AnimationHideBubble() {
  Platform::SceneObject* bubble = Bubble();
  if (bubble == nullptr) return;
  if (bubbleHide_) bubbleHide_->Kill();
  auto& t = bubble->GetTransform();
  bubbleHide_ = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  bubbleHide_->Append(Tweens::ScaleTo(t, upScaleBubble, timeInScaleBubble));
  bubbleHide_->Append(Tweens::ScaleTo(t, Vector3::Zero(), timeIOutScaleBubble));
  // Comes last in the sequence, so the bubble is switched off once it has shrunk to nothing.
  bubbleHide_->AppendCallback([bubble] { bubble->SetActive(false); });
  bubbleHide_->SetLink(Object());
}

Core::View::IViews* LandItemView::Navigation() const {
  // Views set on the item itself take precedence over the current ones; the result can be null,
  // which TouchLand checks.
  if (views != nullptr) return views;
  return Core::View::Views::Current();
}

}  // namespace Torvane::Quarn::View::Menu::Lands
