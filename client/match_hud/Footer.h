#pragma once
// The battle footer (the next-unit button with its badge of units that can still act, the
// research button with its inspiration dot, the overlay behind the row, the phase button's
// flip), the in-match notifications, and the rating box of the results.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Holder.h"
#include "match_hud/HudView.h"
#include "match_hud/PhaseViews.h"
#include "platform/Color.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::Quarn::Game::Ui {

class BattleFooterView final : public HudView {
 public:
  BattleFooterView();
  ~BattleFooterView() override;
  Platform::SceneObject* battleFooterContainer = nullptr;
  Platform::SceneObject* battleFooterOverlay = nullptr;
  Platform::UI::Button* nextUnitButton = nullptr;
  Platform::SceneObject* lostFreeUnitCountBadge = nullptr;
  Platform::UI::Label* lostFreeUnitCountText = nullptr;
  Platform::UI::Button* researchLabButton = nullptr;
  Platform::SceneObject* researchLabButtonNotification = nullptr;
  Platform::SceneObject* phaseButton = nullptr;
  PhaseButtonView* phaseButtonView = nullptr;
  float phaseButtonAnimationTime = 0.3f;

  // The user's units that can still act in the current phase.
  int FreeUnits() const;
  void OnNextUnitClick();
  int CurrentIndexUnit() const { return currentIndexUnit_; }
  // The badge follows unit events at the end of the frame they came in.
  void LateUpdate() override;
  // How many times the free units were counted for the badge (a test figure).
  int BadgeCounts() const { return badgeCounts_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool IsFree(const CommonsEntity::CoreGame::Unit& unit) const;
  void RefreshBadge();
  void OnSelectionChanged(bool anySelected);
  void OnStateChanged(CorePlayState state);
  void Flip();
  bool NextUnit();

  Common::DataKeepers::Holder<bool> isAnySelected_{false};
  int currentIndexUnit_ = 0;
  bool badgeDirty_ = false;
  int badgeCounts_ = 0;
  Platform::Tweening::TweenPtr buttonRotateSequence_;
};

class NotificationItemView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<MatchClient::CorePlayNotification>> {
 public:
  NotificationItemView();
  ~NotificationItemView() override;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* iconGlyph = nullptr;
  Platform::UI::Image* background = nullptr;
  Platform::SceneObject* labelContainer = nullptr;
  Platform::UI::Label* label = nullptr;
  Platform::UI::Button* button = nullptr;
  float timeInScale = 0.4f, timeIOutScale = 0.2f, timeDelayHideLabel = 1.6f;
  // The match the item belongs to (its texts); the list sets it before it binds the item.
  CorePlay* corePlay = nullptr;

  static std::int32_t LabelKey(MatchClient::CorePlayNotificationType type);
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<MatchClient::CorePlayNotification>(MatchClient::CorePlayNotificationType::CityLevelUp, nullptr));
  }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr sequence_;
};

class NotificationsScrollView final
    : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<MatchClient::CorePlayNotification>, NotificationItemView> {
 public:
  NotificationsScrollView();
  ~NotificationsScrollView() override;
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override;

 protected:
  NotificationItemView& CreateView(const std::shared_ptr<MatchClient::CorePlayNotification>& element, int index) override;
};

// Shown only in the planning phase.
class NotificationsView final : public HudView {
 public:
  NotificationsView();
  ~NotificationsView() override;
  NotificationsScrollView* scrollView = nullptr;
  void MissingReferences(std::vector<std::string>& out) const override { Require(scrollView, "scrollView", out); }

 protected:
  void OnBind() override;
};

// How the player's rating changed in a match.
struct RankResult {
  std::int32_t StartELO = 0;
  std::int32_t ResultELO = 0;
  std::int32_t IncELO = 0;
  bool operator==(const RankResult&) const = default;
};

class BattleRanksView final : public Common::Quarn::Bind::BindableMono<RankResult> {
 public:
  Platform::UI::Label* oldScore = nullptr;
  Platform::UI::Label* newScore = nullptr;
  Platform::UI::Label* incScore = nullptr;
  Platform::Color positiveTxtColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color negativeTxtColor{0.95f, 0.4f, 0.35f, 1};
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(RankResult{1200, 1212, 12}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
