/*
 * Declares the view that holds the actions bar's content and its slide. Its public calls open a
 * unit's menu, clear the content or ask for a slide; the other menus follow from events bound in
 * OnBind. Filling and sliding are separate steps: ClearMenu leaves the bar where it is, and
 * HideActionsBar leaves the content alone.
 */
#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionBarTileCardView.h"
#include "match_hud/actions/ActionsBarCityCardView.h"
#include "match_hud/actions/ActionsBarUnitCardView.h"
#include "match_hud/Rails.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {
// A declaration is enough here, as the header only names the type in a link; the source file
// includes RailsView.h to read its fields.
class RailsView;
}  // namespace Torvane::Quarn::Game::RailsBar

namespace Torvane::Quarn::Game::ActionsBar {
class ActionBarTileCardView;
class ActionsBarCityCardView;
class ActionsBarUnitCardView;

// configsRoot: the rails bar, whose slide distance and time are this bar's too.
#define TORVANE_ACTIONS_BAR_VIEW_LINKS(L)                                  \
  L(Platform::SceneObject, actionsBar)                                     \
  L(Platform::Templates::Optional<Platform::SceneObject>, tileCard)        \
  L(Platform::Templates::Optional<Platform::SceneObject>, cityCard)        \
  L(Platform::Templates::Optional<Platform::SceneObject>, unitCard)        \
  L(Platform::Templates::Optional<Platform::UI::Button>, closeButton)      \
  L(Game::ActionsBar::ActionBarTileCardView, tileCardView)                 \
  L(Game::ActionsBar::ActionsBarCityCardView, cityCardView)                \
  L(Game::ActionsBar::ActionsBarUnitCardView, unitCardView)                \
  L(Platform::Transform, actionsParent)                                    \
  L(Platform::Templates::Optional<Game::RailsBar::RailsView>, configsRoot) \
  L(Platform::Templates::Optional<Platform::Transform>, animationTarget)
class ActionsBarView final : public Ui::HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_VIEW_LINKS)
  Common::Quarn::Api::Pools::ViewTemplate tileItemView, cityItemView, unitItemView;
  // The card of the land unit a selected boat carries.
  Common::Quarn::Api::Pools::ViewTemplate unitInfoView;
  // Its makeHide and makeShow are set on the first bind that has an animationTarget.
  RailsBar::ElementSlide slide;

  void ShowMenu() { slide.Request(true); }
  void HideActionsBar() { slide.Request(false); }
  void ClearMenu();
  void ShowUnitActions(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  // The items shown now, in order, and how many times the bar was filled (a test figure).
  std::vector<Common::Quarn::Bind::BindableMono<>*> Items() const { return items_; }
  int Fills() const { return fills_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnSelectionEvent(CommonsEntity::CoreGame::SelectionEventType type, const std::any& payload);
  void ShowTileActions(const CommonsEntity::CoreGame::Tile& tile);
  void ShowCityActions(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void RefillMenu();
  void DisableCard();
  void ClearActions();
  template <class V, class M>
  V& MakeItem(const Common::Quarn::Api::Pools::ViewTemplate& tmpl, const std::string& name, const M& model);

  // The pooled views on show, in the order they were made; they go back to the pool in
  // ClearActions.
  std::vector<Common::Quarn::Bind::BindableMono<>*> items_;
  // Height of animationTarget at the first bind, the place each show returns to.
  float restY_ = 0;
  // Goes up once in each of the tile, city and unit Show methods, before their content is filled
  // in.
  int fills_ = 0;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
