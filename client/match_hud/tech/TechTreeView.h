/*
 * Holds the technology tree as a bindable view whose model is a single TechnologyEnum. Linked
 * widgets, an element prefab, line sprites and colours are its public inputs, while the elements,
 * the lines and the layout that places them stay private. OnBind and OnUnbind are the hooks where
 * a binding begins and ends, and the public accessors give read-only references to the private
 * state.
 */
#pragma once
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeElementView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class EconomyParametersView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::Ui {
class TechTreeElementView;

// One row per linked widget, as type and field name, expanded through the L that the caller passes
// in. Every row but the last must end in a backslash, and a // comment inside would swallow the
// rows after it.
#define TORVANE_TECH_TREE_VIEW_LINKS(L)                                          \
  L(Platform::UI::Button, closeButton)                                           \
  L(Platform::UI::RectTransform, root)                                           \
  L(Platform::Templates::Optional<Platform::UI::Button>, settingsButton)         \
  L(EconomyParametersView, economyParametersView)                                \
  L(Platform::UI::Label, turnValue)                                              \
  L(Platform::UI::Button, inspirationButton)                                     \
  L(Platform::Templates::Optional<Platform::UI::Label>, inspirationButtonIcon)   \
  L(Platform::UI::Image, progressIndicator)                                      \
  L(Platform::Templates::Optional<Platform::UI::PinchZoom>, pinchableScrollRect)
class TechTreeView final : public Common::Quarn::Bind::BindableMono<TechnologyEnum> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TECH_TREE_VIEW_LINKS)
  Common::Quarn::Api::Pools::ViewTemplate elementPrefab;
  Platform::UI::SpriteRef availableElementLine;
  Platform::UI::SpriteRef unavailableElementLine;
  float lineWidth = 10;
  // The lines are drawn in these colours (their sprites may be empty).
  Platform::Color lockedLineColor{0.3f, 0.33f, 0.4f, 1};
  Platform::Color openLineColor{0.85f, 0.6f, 0.15f, 1};
  // The icons are text, not sprites, because inspirationButtonIcon is a Label; its font has to
  // hold both characters.
  std::string inspirationButtonEnabledIcon = "\u2600";
  std::string inspirationButtonDisabledIcon = "\u25CB";
  float zoomValueOnStart = 1;
  // Where the first technology goes, from the centre of the scroll area (the upper left).
  Platform::Vector2 treeOrigin{-566, 252};

  // A reference to the view's own vector, not a copy, so it must not be kept longer than the view.
  const std::vector<TechTreeElementView*>& Elements() const { return elements_; }
  const std::map<TechnologyEnum, Quarn::View::CommonElements::TechnologyLine>& Lines() const { return lines_; }
  TechTreeElementView* ElementOf(TechnologyEnum technology) const;
  // The points of the current settings (canvas units), as the elements and lines use them.
  const TechTreeLayout& Layout() const { return layout_; }

  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(TechnologyEnum::Default); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  // Dereferences without a check, so it may be called only once play_ has been set; it starts out
  // null.
  CorePlay& Play() const { return *play_; }
  void UpdateTurn(int turnNumber);
  void BuildLines();
  void BuildElements();
  void Focus(TechnologyEnum technology);
  void OpenLinesOf(TechnologyEnum technology);
  void SetInspirationAvailable(bool available);
  void SetUpInspirationButton();
  void StopInspirationListeners();

  CorePlay* play_ = nullptr;
  const TechTreeLayout::Table* layoutOf_ = nullptr;
  TechTreeLayout layout_;
  std::vector<TechTreeElementView*> elements_;
  // Keyed by technology, so each technology has at most one entry here.
  std::map<TechnologyEnum, Quarn::View::CommonElements::TechnologyLine> lines_;
  bool inspirationListening_ = false;
  Common::DataKeepers::ListenerKey technologiesKey_{};
  Common::DataKeepers::ListenerKey phaseKey_{};
};

}  // namespace Torvane::Quarn::Game::Ui
