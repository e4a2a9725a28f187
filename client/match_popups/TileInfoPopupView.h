#pragma once
// The information card of a map tile, with the actions the tile could offer (its list and rows).
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "model/state/Tile.h"
#include "platform_templates/ViewLinks.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "match_popups/PopupRecord.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using TileActionPtr = std::shared_ptr<CoreGameLogic::CoreRules::TileAction>;

#define TORVANE_TILE_INFO_POTENTIAL_ACTIONS_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Image, actionIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, coinIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, foodIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitIcon) \
  L(Platform::UI::Label, actionName)
// One action the tile could offer: its icon, its name and what it yields.
class TileInfoPotentialActionsItemView final : public Common::Quarn::Bind::BindableMono<TileActionPtr> {
 public:
  TileInfoPotentialActionsItemView();
  ~TileInfoPotentialActionsItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_TILE_INFO_POTENTIAL_ACTIONS_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

class TileInfoPotentialActionsScrollView final
    : public Common::Quarn::Bind::ObsListAdapter<TileActionPtr, TileInfoPotentialActionsItemView> {
 public:
  TileInfoPotentialActionsScrollView();
  ~TileInfoPotentialActionsScrollView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_TILE_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue) \
  L(Platform::UI::Image, icon) \
  L(Platform::UI::Button, actionButton) \
  L(TileInfoPotentialActionsScrollView, tileInfoPotentialActionsScrollView) \
  L(Platform::UI::Label, description)
// A map tile: its terrain or resource, what can be gathered there, and the actions it could offer.
class TileInfoPopupView final : public Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::Tile> {
 public:
  TileInfoPopupView();
  ~TileInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TILE_INFO_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  const Common::DataKeepers::ObsList<TileActionPtr>& TileActions() const { return *tileActions; }

 protected:
  void OnBind() override;

 private:
  std::shared_ptr<Common::DataKeepers::ObsList<TileActionPtr>> tileActions =
      std::make_shared<Common::DataKeepers::ObsList<TileActionPtr>>();
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(TileInfoPotentialActionsItemViewData, TileInfoPotentialActionsItemView, TORVANE_TILE_INFO_POTENTIAL_ACTIONS_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TileInfoPotentialActionsItemViewData", "Torvane.Client");
class TileInfoPotentialActionsScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<TileInfoPotentialActionsScrollViewData, TileInfoPotentialActionsScrollView> {};
TORVANE_RECORD(TileInfoPotentialActionsScrollViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.TileInfoPotentialActionsScrollViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TileInfoPopupViewData, TileInfoPopupView, TORVANE_TILE_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TileInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
