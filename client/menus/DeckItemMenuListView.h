#pragma once
// The deck page's context menu over the selected cell or collection item: the entries that fit
// the deck's state (DeckItemMenuBuilder), shown in the template's order of entry views, the
// menu as wide as its element and as tall as its entries, following the element while the page
// scrolls. Bound to the deck adapter by the page, which shows and hides it.
#include <memory>
#include <string>
#include <vector>

#include "menus/DeckMenuItemView.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/DeckAdapter.h"
#include "platform/ObjectRef.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

namespace Torvane::Platform::UI {
class RectTransform;
}

namespace Torvane::Quarn::View::Menu::Deck {

class DeckViewController;

#define TORVANE_DECK_ITEM_MENU_LIST_VIEW_LINKS(L)                     \
  L(Platform::SceneObject, menuList)                                  \
  L(Platform::Templates::ListOf<DeckMenuItemView>, items)             \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, fastAxisLayoutGroup) \
  L(Platform::UI::ScrollRect, scrollRect)                             \
  L(Platform::UI::RectMask, menuMask)
class DeckItemMenuListView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::DeckAdapter*> {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;
  DeckItemMenuListView();
  ~DeckItemMenuListView() override;
  TORVANE_VIEW_LINKS(TORVANE_DECK_ITEM_MENU_LIST_VIEW_LINKS)

  // The page the menu's elements are on; the page sets itself before it binds the menu.
  DeckViewController* deckViewController = nullptr;
  bool isMenuShow = false;

  void Show(UnitTypeEnum unit);
  void Show(DeckCellType cell);
  void Hide();
  // The entry views on screen, in the template's order.
  std::vector<DeckMenuItemView*> ShownItems() const;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;

 private:
  void ShowOver(const std::shared_ptr<Core::Adapters::DeckItemMenuBuilder::Entries>& entries, Platform::SceneObject& target, bool masked);
  void Rebuild(const Core::Adapters::DeckItemMenuBuilder::Entries& entries);
  void FollowTarget();

  Platform::ObjectRef<Platform::UI::RectTransform> currentTargetTransform;
  std::shared_ptr<Core::Adapters::DeckItemMenuBuilder::Entries> entries_;
};

}  // namespace Torvane::Quarn::View::Menu::Deck

namespace Torvane::Quarn::View::Menu::Deck::Data {

TORVANE_LINK_RECORD(DeckItemMenuListViewData, DeckItemMenuListView, TORVANE_DECK_ITEM_MENU_LIST_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Deck.DeckItemMenuListViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Deck::Data
