#pragma once
// Two developers' test screens of the meta server's upgrade calls, each printing the raw outcome
// into its result label. UnitsUpgrade (Menu_UnitsUpgrade): a unit type of the units settings is
// chosen and levelled up the ordinary way (which the server charges) or up and down through the
// developer call; the label lists the stored unit levels of the answer (counted from 0; the
// profile is not synchronised). MetaBuildingUpgrade (Menu_MetaBuildingsUpgrade): the fortress,
// harbour and ship upgrades (the answer's buildings as JSON), every campaign rank and the raids
// unlocked at once (each answer that unlocked taken into the profile), and a profile sync that
// prints the buildings' levels. A failure is printed as the error's status name and text, or
// reported by the waiting view for the calls made through it. Both models are `true` and carry
// no meaning. Main thread only.
#include <string>
#include <vector>

#include "data_keepers/Holder.h"
#include "menus/MenuRecord.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/MetaBuilding.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Api {
class ServerError;
}  // namespace Torvane::Api

namespace Torvane::Platform::UI {
class Dropdown;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::DebugView {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// The result label's text of an error: its status's name, a line break, its text.
std::string ErrorText(const Api::ServerError& error);

#define TORVANE_UNITS_UPGRADE_LINKS(L)                \
  L(Platform::UI::Button, ButtonClose)                \
  L(Platform::UI::Dropdown, GameSettingsDropdown)     \
  L(Platform::UI::Button, buttonUpUnitNotDebug)       \
  L(Platform::UI::Button, buttonUpUnit)               \
  L(Platform::UI::Button, buttonDownUnit)             \
  L(Platform::UI::Label, ResultLabel)
class UnitsUpgrade final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  UnitsUpgrade();
  ~UnitsUpgrade() override;
  TORVANE_VIEW_LINKS(TORVANE_UNITS_UPGRADE_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

  // "{unit} - {stored level}\n" per entry, in the stored order.
  static std::string GenerateUnitsDescription(const CommonsEntity::MetaGame::UnitsLevelEntity& levels);
  // The unit named by the drop-down's option at the index.
  void OnUnitSelected(int index);
  void UpUnit();
  void UpUnitDebug();
  void DownUnitDebug();
  void ShowError(const Api::ServerError& error);

  // Kept for the life of the view, across binds.
  ::Common::DataKeepers::Holder<UnitTypeEnum> SelectedUnit{UnitTypeEnum::None};

 protected:
  void OnBind() override;

 private:
  void UpDebug(bool down);
};

}  // namespace Torvane::Quarn::View::DebugView

namespace Torvane::Quarn::View {

#define TORVANE_META_BUILDING_UPGRADE_LINKS(L) \
  L(Platform::UI::Button, ButtonClose)          \
  L(Platform::UI::Button, buttonUpgradeForstress) \
  L(Platform::UI::Button, buttonUpgradeHarbor)  \
  L(Platform::UI::Button, buttonUpgradeShip)    \
  L(Platform::UI::Button, buttonUpgradeCompaign) \
  L(Platform::UI::Button, buttonCheckTasks)     \
  L(Platform::UI::Label, ResultLabel)
class MetaBuildingUpgrade final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  MetaBuildingUpgrade();
  ~MetaBuildingUpgrade() override;
  TORVANE_VIEW_LINKS(TORVANE_META_BUILDING_UPGRADE_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

  void UpgradeForstress();
  void UpgradeHarbor();
  void UpgradeShip();
  // Every campaign rank and the raids, one unlock request each, all sent at once.
  void UpgradeCompaign();
  void CheckTasks();
  void ShowError(const Api::ServerError& error);

 protected:
  void OnBind() override;

 private:
  void Upgrade(CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum type);
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::DebugView::Data {
TORVANE_LINK_RECORD(UnitsUpgradeData, UnitsUpgrade, TORVANE_UNITS_UPGRADE_LINKS, "Torvane.Quarn.View.DebugView.UnitsUpgradeData",
                    "Torvane.Client");
TORVANE_LINK_RECORD(MetaBuildingUpgradeData, ::Torvane::Quarn::View::MetaBuildingUpgrade, TORVANE_META_BUILDING_UPGRADE_LINKS,
                    "Torvane.Quarn.View.DebugView.MetaBuildingUpgradeData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::DebugView::Data
