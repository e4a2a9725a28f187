#pragma once
// The compact statistics of a unit type in the menus' unit popups: its icon, health, melee
// damage and strikes, ranged damage and distance, and speed, at the levels the user player
// started the match with. A type the match settings do not list shows its icon alone.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::MatchClient {
class CorePlay;
}  // namespace Torvane::MatchClient

namespace Torvane::Quarn::View::CommonElements {

// The six texts in the view's order.
struct UnitInfoCompactTexts {
  std::string Health, Melee, MeleeStrikes, Range, Distance, Speed;
  bool operator==(const UnitInfoCompactTexts&) const = default;
};

#define TORVANE_UNIT_INFO_COMPACT_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)                  \
  L(Platform::UI::Label, healthValue)           \
  L(Platform::UI::Label, meleeValue)            \
  L(Platform::UI::Label, meleeStrikesValue)     \
  L(Platform::UI::Label, rangeValue)            \
  L(Platform::UI::Label, distanceValue)         \
  L(Platform::UI::Label, speedValue)
// Reads the match controller from the menus' services (MenuServices::Play); without one the
// statistics are empty.
class UnitInfoCompactView final
    : public ::Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum> {
 public:
  UnitInfoCompactView();
  ~UnitInfoCompactView() override;
  TORVANE_VIEW_LINKS(TORVANE_UNIT_INFO_COMPACT_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  // The texts of the type in the match (all empty without the match or the type's settings).
  static UnitInfoCompactTexts Texts(const MatchClient::CorePlay* play, CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type);

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::CommonElements

namespace Torvane::Quarn::View::CommonElements::Data {

TORVANE_LINK_RECORD(UnitInfoCompactViewData, UnitInfoCompactView, TORVANE_UNIT_INFO_COMPACT_VIEW_LINKS,
                    "Torvane.Quarn.View.CommonElements.UnitInfoCompactViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::CommonElements::Data
