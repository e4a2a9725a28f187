#pragma once
// The view of one tile of the tribe selection grid: the tribe's name under the button, its icon,
// the background of the player's tribe, the badge (the player's tribe, or a tribe not opened),
// the selection frame; a tap selects the tile.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "menus/TribeSelectionItem.h"
#include "platform/Color.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View {

#define TORVANE_TRIBE_SELECTION_ITEM_VIEW_LINKS(L)       \
  L(Platform::UI::Label, underButtonText)                \
  L(Platform::UI::Label, inButtonText)                   \
  L(Platform::UI::Image, selectionImage)                 \
  L(Platform::UI::Image, iconImage)                      \
  L(Platform::UI::Image, backgroundImage)                \
  L(Platform::UI::Image, notificationBackgroundImage)    \
  L(Platform::UI::Image, notificationIconImage)          \
  L(Platform::UI::Button, selectionObject)               \
  L(Platform::Templates::StoredSprite, canBuyNotificationIcon)    \
  L(Platform::Templates::StoredSprite, canNotBuyNotificationIcon) \
  L(Platform::Templates::StoredSprite, selectedNotificationIcon)
class TribeSelectionItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<TribeSelectionItem>> {
 public:
  TribeSelectionItemView();
  ~TribeSelectionItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_TRIBE_SELECTION_ITEM_VIEW_LINKS)

  // The badge's tints; the backgrounds' colours stand for the look's sprites.
  Platform::Color normalNotificationIconColor{0.96f, 0.72f, 0.22f, 1};
  Platform::Color canBuyNotificationIconColor{0.86f, 0.24f, 0.2f, 1};
  Platform::Color normalBackgroundImage{0.2f, 0.24f, 0.33f, 1};
  Platform::Color selectedBackgroundImage{0.42f, 0.33f, 0.12f, 1};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void ShowSelection();
  void ShowIcon();
  void ShowBackground();
  void ShowBadge();
  bool IsPlayersTribe() const;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(TribeSelectionItemViewData, TribeSelectionItemView, TORVANE_TRIBE_SELECTION_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.TribeSelectionItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
