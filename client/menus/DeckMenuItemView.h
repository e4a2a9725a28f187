#pragma once
// One entry of the deck item menu: its caption is the template's; a tap runs the bound entry's
// deck operation (the menu closes through the deck event the operation fires, if any).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/DeckItemMenuBuilder.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class RectTransform;
}

namespace Torvane::Quarn::View::Menu::Deck {

#define TORVANE_DECK_MENU_ITEM_VIEW_LINKS(L) \
  L(Platform::SceneObject, item)             \
  L(Platform::UI::Button, button)            \
  L(Platform::UI::Image, background)         \
  L(Platform::UI::Label, label)              \
  L(Platform::Templates::Stored<std::int32_t>, deckItemMenuType)
class DeckMenuItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::Adapters::DeckMenuItem>> {
 public:
  DeckMenuItemView();
  ~DeckMenuItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_DECK_MENU_ITEM_VIEW_LINKS)

  Platform::UI::RectTransform* GetItemObjectTransform() const;
  Core::Adapters::DeckItemMenuType GetDeckItemMenuType() const { return static_cast<Core::Adapters::DeckItemMenuType>(deckItemMenuType); }

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menu::Deck

namespace Torvane::Quarn::View::Menu::Deck::Data {

TORVANE_LINK_RECORD(DeckMenuItemViewData, DeckMenuItemView, TORVANE_DECK_MENU_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Deck.DeckMenuItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Deck::Data
