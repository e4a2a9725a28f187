#pragma once
// The information cards of what the player selects or lists in a match: a unit, a city, a
// building, a map tile (with the actions the tile could offer). They only show; each closes with
// its own buttons.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "model/state/Tile.h"
#include "match_popups/UnitCard.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_UNIT_INFO_POPUP_LINKS(L) \
  L(Platform::UI::Button, backButton) \
  L(Platform::UI::Button, closeButton)
// The stored form lists the card's own links, then the unit picture's.
#define TORVANE_UNIT_INFO_POPUP_RECORD_LINKS(L) TORVANE_UNIT_INFO_POPUP_LINKS(L) TORVANE_UNIT_CARD_LINKS(L)
// A unit on the map (or in a list): its picture at its current values.
class UnitInfoPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Unit>>,
                            public UnitCard {
 public:
  UnitInfoPopup();
  ~UnitInfoPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_UNIT_INFO_POPUP_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  // The level shown: in a match the owner's level of the kind at match start, else the
  // player's own in the profile (level 0 without a profile), plus 1.
  int ShownLevel() const { return shownLevel; }

 protected:
  void OnBind() override;

 private:
  int shownLevel = 0;
};

// The title, icon and description block of the city and building cards.
#define TORVANE_BASE_INFO_LINKS(L)                         \
  L(Platform::UI::Label, titleValue)                       \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon) \
  L(Platform::UI::Label, description)                      \
  L(Platform::UI::Button, bottomButton)
struct BaseInfoLinks {
  TORVANE_VIEW_LINKS(TORVANE_BASE_INFO_LINKS)
};

// A city: its level, or a neutral village.
class CityInfoPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>>,
                            public BaseInfoLinks {
 public:
  CityInfoPopup();
  ~CityInfoPopup() override;
  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// A building: its type's identifier, icon and the description of its settings.
class BuildingInfoPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Building>>,
      public BaseInfoLinks {
 public:
  BuildingInfoPopupView();
  ~BuildingInfoPopupView() override;
  Platform::Color specialsColor{0.55f, 0.9f, 0.5f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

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
