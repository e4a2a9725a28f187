#pragma once
// The main menu's navigation bar: five tabs, one per page, which are the pager's pagination
// toggles. The selected tab is wider (itemWidthMultiplier), its icon raised
// (iconYPositionMovingValue) and its label shown; the others show their icon alone.
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/StoredValues.h"
#include "platform_tween/Ease.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::MainMenu {

#define TORVANE_NAVIGATION_BAR_ITEM_VIEW_LINKS(L)                       \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, itemsGroup)             \
  L(Platform::UI::Toggle, item)                                         \
  L(Platform::UI::Label, label)                                         \
  L(Platform::UI::RectTransform, icon)                                  \
  L(Platform::UI::Image, background)                                    \
  L(Platform::Templates::Optional<Platform::SceneObject>, badge)        \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, activeSelectionBack)\
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, inActiveSelectionBack)\
  L(Platform::Templates::Stored<float>, itemWidthMultiplier)            \
  L(Platform::Templates::Stored<float>, iconYPositionMovingValue)
// One tab; its model is the page it stands for.
class NavigationBarItemView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::MenuScreen> {
 public:
  NavigationBarItemView();
  ~NavigationBarItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_NAVIGATION_BAR_ITEM_VIEW_LINKS)
  ::Common::DataKeepers::BoolHolder isSelected{false};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void BindBadge();
  void OnSelectionChanged(bool now, bool before);
};

#define TORVANE_NAVIGATION_BAR_VIEW_LINKS(L)                          \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, fastAxisLayoutGroup)  \
  L(NavigationBarItemView, tribes)                                    \
  L(NavigationBarItemView, champs)                                    \
  L(NavigationBarItemView, lands)                                     \
  L(NavigationBarItemView, journey)                                   \
  L(NavigationBarItemView, multiplayer)                               \
  L(Platform::Transform, effectsRoot)
// The bar: binds each tab to its page; the bound bar is the active instance, where fly-in
// effects aim.
class NavigationBarView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  NavigationBarView();
  ~NavigationBarView() override;
  TORVANE_VIEW_LINKS(TORVANE_NAVIGATION_BAR_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The bound bar, or null.
  static NavigationBarView* GetActiveInstance() { return activeInstance; }
  Platform::Transform* GetEffectsRoot() const { return effectsRoot; }
  Platform::Vector3 GetLandsTargetPosition() const;
  Platform::Vector3 GetDeckTargetPosition() const;
  Platform::Vector3 GetAnimationDefaultTargetPosition() const { return GetLandsTargetPosition(); }
  void RebuildLayoutGroup();
  // The tab's pulse: grow to scaleUpValue over scaleUpTime, back over scaleDownTime, eased, `loops`
  // times; each call starts one of its own.
  void ShowLandsButtonAnimation();
  void ShowDeckButtonAnimation();
  float scaleUpValue = 2;
  float scaleUpTime = 0.5f;
  float scaleDownTime = 0.5f;
  Platform::Tweening::Ease ease = Platform::Tweening::Ease::OutQuad;
  int loops = 1;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void PulseTab(NavigationBarItemView* tab);
  static inline NavigationBarView* activeInstance = nullptr;
};

}  // namespace Torvane::Quarn::View::Menu::MainMenu

namespace Torvane::Quarn::View::Menu::MainMenu::Data {

TORVANE_LINK_RECORD(NavigationBarItemViewData, NavigationBarItemView, TORVANE_NAVIGATION_BAR_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.MainMenu.NavigationBarItemViewData", "Torvane.Client");
TORVANE_LINK_RECORD(NavigationBarViewData, NavigationBarView, TORVANE_NAVIGATION_BAR_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.MainMenu.NavigationBarViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::MainMenu::Data
