#pragma once
// The popup of one thing just gained in the meta game (Popup_UnlockedStuffPopup, opened by the
// lobby popup queue): a new champion, a researched technology, a new tribe, a new rank, or a new
// level of the fortress, the harbour or the ship. The first field of the record that is set
// decides (in that order); both buttons only close. It opens at once, without a scale-in.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "meta_adapters/UnlockStuff.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

// The header shows one of the three header pictures by case; the buildings' pictures show in `icon`.
#define TORVANE_UNLOCK_STUFF_POPUP_VIEW_LINKS(L)                                        \
  L(Platform::UI::Button, closeButton)                                                  \
  L(Platform::UI::Button, claimButton)                                                  \
  L(Platform::UI::Label, title)                                                         \
  L(Platform::UI::Image, headerImage)                                                   \
  L(Platform::UI::Label, lvl)                                                           \
  L(Platform::UI::Label, rankLevel)                                                     \
  L(Platform::UI::Image, icon)                                                          \
  L(Platform::SceneObject, rankLayout)                                                  \
  L(Platform::SceneObject, iconLayout)                                                  \
  L(Platform::SceneObject, lvlBadge)                                                    \
  L(Platform::UI::Label, nameLabel)                                                     \
  L(Platform::UI::Label, descriptionLabel)                                              \
  L(PopupSprite, fortressSprite)                                                        \
  L(PopupSprite, harbourSprite)                                                         \
  L(PopupSprite, shipSprite)                                                            \
  L(PopupSprite, headerTechSprite)                                                      \
  L(PopupSprite, headerChampionSprite)                                                  \
  L(PopupSprite, headerLevelUpSprite)
class UnlockStuffPopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::Adapters::UnlockStuff>> {
 public:
  UnlockStuffPopupView();
  ~UnlockStuffPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_UNLOCK_STUFF_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void ShowIconBlock(const std::string& titleKey, const Platform::UI::SpriteRef& header, const std::string& name);
  void ShowHeader(const Platform::UI::SpriteRef& header);
  void ShowBuilding(const std::string& nameKey, const Platform::UI::SpriteRef& picture, std::int32_t storedLevel);
  void ShowDescription(const std::string* text);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(UnlockStuffPopupViewData, UnlockStuffPopupView, TORVANE_UNLOCK_STUFF_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.UnlockStuffPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
