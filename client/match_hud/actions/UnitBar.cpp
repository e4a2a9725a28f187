/*
 * Shows the selected unit's card: portrait, health, damage, range, speed, sight, up to three
 * actions and up to three abilities. Selection events drive it: a selected unit goes to ShowFor,
 * which repaints the whole card, and any other event hides it. Small static functions work out the
 * modifier signs from the unit and its map cell. Taps on the action buttons go through
 * slotActions_, which ShowFor refills for each unit and Hide empties, so the button handlers are
 * bound just once.
 */
#include "match_hud/actions/UnitBar.h"

#include <cmath>
#include <stdexcept>

#include "match_hud/units/UnitInfo.h"
#include "app/LangIds.h"
#include "match_client/ActionsBarController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using namespace CommonsEntity::CoreGame;
using Common::Quarn::Utils::ViewsUtils;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using Core::LangIds;
using MatchClient::UnitAllowedActionType;

namespace {
}  // namespace

void UnitBarView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void UnitBarView::OnBind() {
  Hide();
  // Without a live match the bar stays hidden and nothing is bound, since the handlers below all
  // reach into Play().
  if (!Live()) return;
  BindEnumEvent(Play().Selection->SelectionEvents, [this](const SelectionEventType& type, const std::any& payload) {
    if (type != SelectionEventType::UnitSelected) return Hide();
    // The cast matches the exact type only: a payload holding a plain Unit or a pointer to const
    // gives null here and throws, as does an empty pointer.
    const auto* unit = std::any_cast<std::shared_ptr<Unit>>(&payload);
    if (unit == nullptr || !*unit) throw std::invalid_argument("Not unit for unit bar");
    ShowFor(*unit);
  });
  BindClick(closeButton, [this] {
    const auto* scenario = Play().Services().Scenario;
    // A tutorial scenario can block the close button, which it knows by its object's name, so
    // renaming that object affects the tutorial.
    if (scenario != nullptr && closeButton != nullptr && scenario->IsBlockedByTutorial(closeButton->Object().Name())) return;
    Play().Selection->DeSelectAll();
  });
  BindClick(unitInfoButton, [this] {
    // The unit is read at the moment of the tap, so the popup opens for the current selection.
    Play().Services().Views->Show(Core::View::ViewType::Popup_UnitInfoPopup, Play().Selection->SelectedUnit.Get(),
                                  Core::View::ViewLayer::Popups, false);
  });
  for (int i = 0; i < 3; ++i) BindClick(actions[static_cast<std::size_t>(i)].button, [this, i] { OnActionTap(i); });
}

void UnitBarView::OnUnbind() { Hide(); }

// Clears the stored actions as well as the visuals, so no callback for the old unit remains after
// hiding or unbinding. The ability slots are left as they are, because ShowFor repaints each of
// them.
void UnitBarView::Hide() {
  Show(unitBarObject, false);
  for (auto& slot : actions) DisableSlot(slot);
  slotActions_ = {};
}

void UnitBarView::OnActionTap(int slot) {
  if (slot < 0 || slot >= 3) return;
  // The action is copied out before it is called, so it survives if running it changes the
  // selection and slotActions_ is reset meanwhile. An empty slot does nothing.
  if (const auto action = slotActions_[static_cast<std::size_t>(slot)]) action();
}

// Dims the slot but leaves its background visible. It does not touch slotActions_, so whoever
// disables an action slot must clear its callback separately.
void UnitBarView::DisableSlot(Slot& slot) {
  if (slot.back != nullptr) slot.back->SetColor(disabledAbilityBackground);
  Show(slot.icon, false);
  Show(slot.label, false);
}

void UnitBarView::BindSlot(int i, const UnitActionViewElement& element) {
  auto& slot = actions[static_cast<std::size_t>(i)];
  if (slot.back != nullptr) slot.back->SetColor(enabledAbilityBackground);
  if (slot.icon != nullptr) {
    slot.icon->SetSprite(element.Icon);
    Show(slot.icon, true);
  }
  if (slot.label != nullptr) {
    slot.label->SetText(element.Label);
    Show(slot.label, true);
  }
  slotActions_[static_cast<std::size_t>(i)] = element.OnClickAction;
}

// Picks the one sign to show beside melee damage; the first match wins, so the order of the checks
// is the priority. A unit with both charge and dodge shows Dodge before it moves and Charge
// afterwards. The real attribute, its ability and the round data must be set.
UnitModifierType UnitBarView::MeleeSign(const CorePlay& play, const Unit& unit) {
  const auto& a = *unit.RealAttribute->Ability;
  const auto& round = *unit.RoundData;
  if (a.IsCharge && round.IsAnyMoved()) return UnitModifierType::Charge;
  if (a.IsFortify && !round.IsAnyMoved()) return UnitModifierType::Fortify;
  if (a.IsDodge) return UnitModifierType::Dodge;
  if (a.IsSiege) return UnitModifierType::Siege;
  if (a.IsUrbanAssault) return UnitModifierType::UrbanAssault;
  if (a.IsMoveOrFire && !round.IsMoved) return UnitModifierType::MoveOrFire;
  if (a.IsRapidFire && !round.IsMoved) return UnitModifierType::RapidFire;
  if (a.IsBarrage) return UnitModifierType::Barrage;
  // Cover comes last, when no ability gave a sign. Only the owner's own cities count: the unit
  // must stand on a city's centre tile or on a fort belonging to one.
  if (const auto* owner = play.GameState->Players.Find(unit.PlayerId); owner != nullptr && *owner) {
    const Tile at = unit.Position;
    for (const auto& [id, city] : (*owner)->Cities) {
      if (city->Position == at) return UnitModifierType::CityWallFortCoverModifier;
      for (const auto& [bid, building] : city->Buildings) {
        if (building->TypeBuilding == CoreGameEnums::BuildingTypeEnum::Fort && building->Position == at) {
          return UnitModifierType::CityWallFortCoverModifier;
        }
      }
    }
  }
  return UnitModifierType::None;
}

// Returns 1 for a road bonus, -1 for slowing terrain and 0 for neither or for both at once. A unit
// of base speed 2 on a forest road gets 1 - 1 = 0, so no sign is shown; without the road it gets
// -1.
int UnitBarView::SpeedSign(const CorePlay& play, const Unit& unit) {
  const Tile at = unit.Position;
  const auto& cell = play.MapData()->MapCells.Get(at);
  if (!cell) return 0;
  int v = 0;
  if (cell->HaveRoad) {
    const auto city = GameStateExtention::GetCityInTile(*play.GameState, at);
    // A road counts outside any city, whether that comes back as null or as None; inside a city it
    // counts only if the city's Roads is not empty.
    v = !city || city == City::None() || !city->Roads.empty() ? 1 : 0;
  }
  const auto env = cell->EnviromentResourceType;
  // The base attribute decides here, so a temporary change of speed does not alter the sign. Units
  // of base speed below 2 get no terrain penalty.
  if (unit.Attribute->Speed >= 2 && (env == EnviromentResourceTypeEnum::Forest || env == EnviromentResourceTypeEnum::Hill)) --v;
  return v;
}

bool UnitBarView::ExploreSign(const CorePlay& play, const Unit& unit) {
  const auto& cell = play.MapData()->MapCells.Get(unit.Position);
  return cell && (cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill ||
                  cell->EnviromentResourceType == EnviromentResourceTypeEnum::Mountain);
}

void UnitBarView::ShowFor(const std::shared_ptr<Unit>& unit) {
  const CorePlay& play = Play();
  const auto& icons = ActionsBar::HudIcons();
  // The real attribute gives the current values and the base one the reference: health 7 of 10
  // reads "7/10", with the "/10" smaller and in the muted colour.
  const UnitAttribute& now = *unit->RealAttribute;
  const UnitAttribute& base = *unit->Attribute;
  Show(unitBarObject, true);
  if (icon != nullptr) icon->SetSprite(icons.GetUnitPortraitIcon(unit->UnitType));
  if (cardFrame != nullptr) cardFrame->SetSprite(icons.GetUnitCardFrameByTier(base.Tier));
  if (unitClassIcon != nullptr) unitClassIcon->SetSprite(base.IsShip() ? icons.GetNavalIcon() : icons.GetUnitClassIcon(base.UnitClass));
  const auto small = [&](const std::string& text) { return ViewsUtils::GetTextWithDefinedSize(text, additionalInfoFontSize); };
  if (healthLabel != nullptr) {
    healthLabel->SetText(std::string(ViewsUtils::GetHealthSprite()) + std::to_string(now.Health) +
                         small(ViewsUtils::GetColoredString("/" + std::to_string(base.Health), notFocusedTextColor)));
  }
  const std::string x = UnitStrikesText(&play, *unit, buffedStrikesNumberColor, deBuffedStrikesNumberColor);
  if (meleeLabel != nullptr) meleeLabel->SetText(ActionsBar::FormatValue(now.MeleeDamage) + " " + small(x));
  // A null sprite means no sign. The sprite is passed by address, so the icon getters must return
  // references into the holder, not temporaries.
  const auto showSign = [&](Sign& sign, const SpriteRef* sprite, bool positive) {
    Show(sign.root, sprite != nullptr);
    if (sprite == nullptr) return;
    if (sign.icon != nullptr) sign.icon->SetSprite(*sprite);
    if (sign.back != nullptr) sign.back->SetSprite(positive ? icons.positiveModifierBack : icons.negativeModifierBack);
  };
  Show(meleeModifierNumberLabel, false);
  const auto melee = MeleeSign(play, *unit);
  showSign(meleeModifier, melee == UnitModifierType::None ? nullptr : &icons.GetUnitModifierIcon(melee), true);
  if (rangeLabel != nullptr) rangeLabel->SetText(now.ManualRangedDamage > 0 ? ActionsBar::FormatValue(now.ManualRangedDamage) : "-");
  const int lo = now.ManualRangedDistance ? now.ManualRangedDistance->Min : 0;
  const int hi = now.ManualRangedDistance ? now.ManualRangedDistance->Max : 0;
  const auto light = [&](Platform::UI::Image* image, bool on) {
    if (image != nullptr) image->SetColor(on ? enabledIndicatorColor : disabledIndicatorColor);
  };
  if (distanceIndicator.size() >= 2) {
    // The two lamps stand for distances 1 and 2: range 1-1 lights the first, 2-2 the second and
    // 1-2 both. A unit with no ranged distance counts as 0-0 and lights neither.
    light(distanceIndicator[0], lo == 1 && (hi == 1 || hi == 2));
    light(distanceIndicator[1], hi == 2 && (lo == 1 || lo == 2));
  }
  // Speed 2 lights the first two lamps; a value above the number of lamps lights them all.
  for (std::size_t i = 0; i < speedIndicator.size(); ++i) light(speedIndicator[i], static_cast<int>(i) < now.Speed);
  for (std::size_t i = 0; i < exploreIndicator.size(); ++i) light(exploreIndicator[i], static_cast<int>(i) < now.ExploreRange);
  const int speed = SpeedSign(play, *unit);
  const auto* cell = play.MapData()->MapCells.Get(unit->Position).get();
  const bool hill = cell != nullptr && cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill;
  // A negative result comes only from a hill or a forest, so a cell that is not a hill must be a
  // forest. With no cell the result is 0 and the terrain is not consulted.
  showSign(speedModifier,
           speed == 0 ? nullptr
                      : &icons.GetUnitModifierIcon(speed > 0 ? UnitModifierType::Roads
                                                             : (hill ? UnitModifierType::MoveRangeReducedHill
                                                                     : UnitModifierType::MoveRangeReducedForest)),
           speed > 0);
  showSign(exploreModifier, ExploreSign(play, *unit) ? &icons.GetUnitModifierIcon(UnitModifierType::Vision) : nullptr, true);

  // The special actions the rules allow now, at most three.
  const auto offered = Play().ActionsBar->GetUnitAllowedActions(unit);
  // Selecting one unit right after another does not pass through Hide, and DisableSlot keeps
  // callbacks. Without this reset a dimmed slot could still run the previous unit's action.
  slotActions_ = {};
  for (int i = 0; i < 3; ++i) {
    if (i >= static_cast<int>(offered.size())) {
      DisableSlot(actions[static_cast<std::size_t>(i)]);
      continue;
    }
    // The callbacks hold this plain pointer, so the interaction object must live until they are
    // cleared. They pass no unit, leaving the target to that object.
    auto* act = Play().Interaction.get();
    using T = UnitAllowedActionType;
    switch (offered[static_cast<std::size_t>(i)]) {
      case T::CaptureCity: BindSlot(i, {nullptr, icons.capture, Text(LangIds::TXT_CAPTURE), [act] { act->CaptureCity(); }}); break;
      case T::DestroyBuilding:
        BindSlot(i, {nullptr, icons.destroyBuilding, Text(LangIds::TXT_QUEST_DESTROYBUILDING_TITLE), [act] { act->DestroyBuilding(); }});
        break;
      case T::ExploreRuins: BindSlot(i, {nullptr, icons.explore, Text(LangIds::TXT_EXPLORE), [act] { act->ExploreRuins(); }}); break;
      case T::DestroyCity: BindSlot(i, {nullptr, icons.pillage, Text(LangIds::TXT_PILLAGE), [act] { act->DestroyCity(); }}); break;
      case T::Rest: BindSlot(i, {nullptr, icons.rest, Text(LangIds::TXT_REST), [act] { act->RestUnit(); }}); break;
      // A new kind of action needs its own case above: otherwise selecting a unit that has it
      // among its first three throws with the card already on screen.
      default: throw std::invalid_argument("unit actions list item not bind");
    }
  }
  // The abilities the base attribute enables, in their order.
  for (int i = 0; i < 3; ++i) {
    auto& slot = abilities[static_cast<std::size_t>(i)];
    // Abilities come from the base attribute, while the melee sign reads the real one. An index
    // without an ability gives None and dims its slot.
    const auto type = Core::Utils::UnitAbilityTypesUtils::GetUnitAbilityType(*base.Ability, i);
    if (type == Core::Utils::UnitAbilityType::None) {
      DisableSlot(slot);
      continue;
    }
    if (slot.back != nullptr) slot.back->SetColor(enabledAbilityBackground);
    if (slot.icon != nullptr) {
      slot.icon->SetSprite(icons.GetUnitAbilityIcon(type));
      Show(slot.icon, true);
    }
    if (slot.label != nullptr) {
      // The label is the enumerator's own name, so renaming an ability type changes the text the
      // player sees.
      slot.label->SetText(Common::IO::Serialize::EnumName(type));
      Show(slot.label, true);
    }
  }
}

}  // namespace Torvane::Quarn::Game::Ui
