#pragma once
#include "match_hud/Footer.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class PhaseButtonView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_BATTLE_FOOTER_VIEW_LINKS(L)                                      \
  L(Platform::Templates::Optional<Platform::SceneObject>, battleFooterContainer) \
  L(Platform::Templates::Optional<Platform::SceneObject>, battleFooterOverlay)   \
  L(Platform::UI::Button, nextUnitButton)                                        \
  L(Platform::SceneObject, lostFreeUnitCountBadge)                               \
  L(Platform::UI::Label, lostFreeUnitCountText)                                  \
  L(Platform::Templates::Optional<Platform::SceneObject>, phaseButton)
class BattleFooterView final : public HudView {
 public:
  BattleFooterView();
  ~BattleFooterView() override;
  TORVANE_VIEW_LINKS(TORVANE_BATTLE_FOOTER_VIEW_LINKS)
  PhaseButtonView* phaseButtonView = nullptr;
  float phaseButtonAnimationTime = 0.3f;

  // The user's units that can still act in the current phase.
  int FreeUnits() const;
  void OnNextUnitClick();
  int CurrentIndexUnit() const { return currentIndexUnit_; }
  // Whether the footer's own rule shows the next-unit button now (a tutorial may hold it hidden).
  bool NextUnitOffered() const { return nextUnitOffered_; }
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
  void ShowNextUnit(bool shown);

  Common::DataKeepers::Holder<bool> isAnySelected_{false};
  int currentIndexUnit_ = 0;
  bool nextUnitOffered_ = true;
  bool badgeDirty_ = false;
  int badgeCounts_ = 0;
  Platform::Tweening::TweenPtr buttonRotateSequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
