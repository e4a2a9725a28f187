/*
 * Builds a tile from ready values and ties its Selected flag to the controller, so a write that
 * selects the tile, whoever makes it, reaches OnSelectionChange.
 */
#include "menus/TribeSelectionItem.h"

#include "menus/TribeSelectionController.h"

namespace Torvane::Quarn::View {

TribeSelectionItem::TribeSelectionItem(TribeSelectionController* controller, TribesEnum tribe, Platform::UI::SpriteRef iconSprite,
                                       Platform::UI::SpriteRef backgroundSprite, std::optional<std::string> underButtonText,
                                       std::optional<std::string> inButtonText, bool selected, bool opened, bool purchase,
                                       std::int32_t price)
    : controller(controller),
      Tribe(tribe),
      IconSprite(std::move(iconSprite)),
      BackgroundSprite(std::move(backgroundSprite)),
      UnderButtonText(std::move(underButtonText)),
      InButtonText(std::move(inButtonText)),
      Selected(selected),
      Opened(opened),
      Purchase(purchase),
      Price(price) {
  // The tile lives as long as its holder, which the tile owns: the listener needs no removal.
  Selected.AddListener(
      [this](auto&, const bool& now, const bool&) {
        // Only a turn to selected is passed on, so deselecting a tile does not call the controller
        // again. A tile made selected gets here inside its own constructor, before its creator
        // holds it.
        if (now && this->controller != nullptr) this->controller->OnSelectionChange(*this);
      },
      true);
}

}  // namespace Torvane::Quarn::View
