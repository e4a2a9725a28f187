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

// A unit on the map (or in a list): its picture at its current values.
class UnitInfoPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Unit>>,
                            public UnitCard {
 public:
  UnitInfoPopup();
  ~UnitInfoPopup() override;
  Platform::UI::Button* backButton = nullptr;
  Platform::UI::Button* closeButton = nullptr;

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
struct BaseInfoLinks {
  Platform::UI::Label* titleValue = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* description = nullptr;
  Platform::UI::Button* bottomButton = nullptr;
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

// One action the tile could offer: its icon, its name and what it yields.
class TileInfoPotentialActionsItemView final : public Common::Quarn::Bind::BindableMono<TileActionPtr> {
 public:
  TileInfoPotentialActionsItemView();
  ~TileInfoPotentialActionsItemView() override;
  Platform::UI::Image* actionIcon = nullptr;
  Platform::UI::Image* coinIcon = nullptr;
  Platform::UI::Image* foodIcon = nullptr;
  Platform::UI::Image* unitIcon = nullptr;
  Platform::UI::Label* actionName = nullptr;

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

// A map tile: its terrain or resource, what can be gathered there, and the actions it could offer.
class TileInfoPopupView final : public Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::Tile> {
 public:
  TileInfoPopupView();
  ~TileInfoPopupView() override;
  Platform::UI::Label* titleValue = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* actionButton = nullptr;
  TileInfoPotentialActionsScrollView* tileInfoPotentialActionsScrollView = nullptr;
  Platform::UI::Label* description = nullptr;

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
