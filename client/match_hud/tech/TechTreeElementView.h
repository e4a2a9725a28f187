/*
 * Declares the tile that draws one technology and the links its template must fill. The tree sets
 * the match, binds a settings record and may start the pulse; the tile keeps the last computed
 * status and block reason, and its drawing methods read them. The link list is a macro because
 * both the view and its stored record are generated from it.
 */
#pragma once
#include "match_hud/tech/TechTree.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// metaLockMark: the padlock shown instead of the icon while the meta game keeps the technology
// locked, so the element does not read as a missing picture.
#define TORVANE_TECH_TREE_ELEMENT_VIEW_LINKS(L)                         \
  L(Platform::UI::Button, techInfoButton)                               \
  L(Platform::UI::Image, icon)                                          \
  L(Platform::UI::Image, background)                                    \
  L(Platform::UI::Label, labelValue)                                    \
  L(Platform::UI::Image, labelFrame)                                    \
  L(Platform::Templates::Optional<Platform::SceneObject>, metaLockMark)
// The model is the settings record itself, shared with the settings table, so the tile must treat
// it as read-only.
class TechTreeElementView final : public Common::Quarn::Bind::BindableMono<TechnologySettingsPtr> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TECH_TREE_ELEMENT_VIEW_LINKS)
  Platform::Color activeHexBackground{0.85f, 0.6f, 0.15f, 1};
  Platform::Color openHexBackground{0.2f, 0.45f, 0.75f, 1};
  Platform::Color lockedHexBackground{0.22f, 0.24f, 0.3f, 1};
  Platform::Color lockedByMetaHexBackground{0.14f, 0.15f, 0.19f, 1};
  // Frame colour behind the price of an available technology; activeLabelFrame is the one behind
  // the name of a researched one.
  Platform::Color avaliableLabelFrame{0.12f, 0.14f, 0.2f, 0.94f};
  Platform::Color activeLabelFrame{0.55f, 0.38f, 0.08f, 1};
  // Turned into a text colour tag in OnBind, so a change after binding does not show until the
  // next bind.
  Platform::Color blockColor{1, 0, 0, 1};
  Platform::Color availableTechNameColor{1, 1, 1, 1};
  Platform::Color unAvailableTechNameColor{0.45f, 0.47f, 0.52f, 1};
  float techInfoButtonScaleInterval = 0.1f;
  float techInfoButtonScaleMaxValue = 1.1f;
  float techInfoButtonScaleMinValue = 1;
  // Used for both the growing and the shrinking step, not just for the way to the maximum.
  float techInfoButtonScaleMaxDuration = 0.25f;
  // The match; the tree sets it before it binds the element.
  CorePlay* corePlay = nullptr;

  static constexpr const char* kCoinIcon = "<sprite name=\"coin\">";
  // Status and BlockReason return what the last CheckStatus stored; neither asks the rules again.
  TechnologyStatus Status() const { return technologyStatus_; }
  ActionBlockReasonResearchTechnology BlockReason() const { return blockReason_; }
  bool Pulsing() const { return itemSequence_ != nullptr; }
  void StartPulse();
  void StopPulse();
  void OnTap();
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void CheckStatus();
  void SetBackground();
  void SetLabel();
  void SetIcon();
  bool OwnedByPlayer() const;

  // Holds until the first CheckStatus, so a tile that was never fully bound reports itself as
  // locked.
  TechnologyStatus technologyStatus_ = TechnologyStatus::LockedByParent;
  ActionBlockReasonResearchTechnology blockReason_ = ActionBlockReasonResearchTechnology::None;
  std::string coloringTextPrefix_;
  Platform::Tweening::TweenPtr itemSequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
