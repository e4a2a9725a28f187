/*
 * Turns a unit's attributes into the texts of its stats block and writes them into the labels.
 * `OnBind` checks the current attributes, then fills the description, the icon, the values from
 * `Texts` and the level. `RealAttribute` holds the values now and `Attribute` the base ones, which
 * serve for comparison and may be absent. `corePlay` has to be set before the bind, since texts,
 * strikes and level are read through it then.
 */
#include "match_hud/units/UnitInfo.h"

#include <stdexcept>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/combat/StrikeCountRules.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::Game::Ui {

namespace {

using CommonsEntity::CoreGame::Unit;
using Common::Quarn::Utils::ViewsUtils;

// The text of a key through the match's texts; empty without a match or a text.
std::string KeyText(const CorePlay* play, const std::string& key) {
  return play != nullptr ? LocalText(*play, Core::StringHelper::Hash(key)) : std::string{};
}

// Looks the unit up by its id among all players' units, so another object with the same id counts
// as on the map too. Outside a running match the answer is no.
bool OnTheMap(const CorePlay& play, const Unit& unit) {
  if (!play.Playing.Get() || play.GameState == nullptr) return false;
  for (const auto& [pid, player] : play.GameState->Players) {
    if (player && player->Units.Find(unit.Id) != nullptr) return true;
  }
  return false;
}

}  // namespace

std::string UnitStrikesText(const CorePlay* play, const Unit& unit, Platform::Color buffed, Platform::Color deBuffed) {
  const int strikes = play != nullptr && OnTheMap(*play, unit)
                          ? CoreGameLogic::CoreRules::MeleeBattle::StrikeCountRules::GetCountStrikeForUnit(unit, nullptr)
                          : unit.RealAttribute->StrikeCount;
  std::string n = std::to_string(strikes);
  // At most one of the two colourings applies, as `strikes` doesn't change between them. With a
  // base of 1 and 2 strikes now, the "2" gets the buffed colour and the "x" stays plain; an equal
  // count or a missing base leaves the number plain.
  if (unit.Attribute != nullptr && strikes < unit.Attribute->StrikeCount) n = ViewsUtils::GetColoredString(n, deBuffed);
  if (unit.Attribute != nullptr && strikes > unit.Attribute->StrikeCount) n = ViewsUtils::GetColoredString(n, buffed);
  return "x" + n;
}

// Needs a non-null `RealAttribute`, which `OnBind` checks before the call. A missing `Attribute`
// drops the full health and the strike colouring and leaves `Power` empty.
UnitInfoTexts UnitInfoView::Texts(const CorePlay* play, const Unit& unit, Platform::Color buffed, Platform::Color deBuffed) {
  const auto& now = *unit.RealAttribute;
  UnitInfoTexts t;
  t.Health = std::to_string(now.Health);
  if (unit.Attribute != nullptr) t.Health += "/" + std::to_string(unit.Attribute->Health);
  t.Melee = ActionsBar::FormatValue(now.MeleeDamage);
  t.Strikes = UnitStrikesText(play, unit, buffed, deBuffed);
  t.Range = now.ManualRangedDamage > 0 ? ActionsBar::FormatValue(now.ManualRangedDamage) : "-";
  // A missing range and a maximum below 1 both end as "-"; the minimum isn't shown.
  const int distance = now.ManualRangedDistance ? now.ManualRangedDistance->Max : 0;
  t.Distance = distance < 1 ? "-" : std::to_string(distance);
  t.Speed = std::to_string(now.Speed);
  if (unit.Attribute != nullptr) t.Power = std::to_string(unit.Attribute->Tier);
  return t;
}

Core::View::ViewModel UnitInfoView::SampleModel() const {
  // A wounded archer made only for display.
  auto unit = std::make_shared<Unit>();
  unit->UnitType = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer;
  // `base` refers to the unit's own pointer, so the lines below fill `Attribute` directly.
  auto& base = unit->Attribute = std::make_shared<CommonsEntity::CoreGame::UnitAttribute>();
  base->Health = 8;
  base->MeleeDamage = 1;
  base->StrikeCount = 1;
  base->ManualRangedDamage = 2;
  base->ManualRangedDistance = std::make_shared<CommonsEntity::GameSettings::RangeEntity>();
  base->ManualRangedDistance->Min = 1;
  base->ManualRangedDistance->Max = 2;
  base->Speed = 1;
  base->Tier = 1;
  // A separate copy, so lowering the current health to 5 leaves the base at 8 and the block shows
  // "5/8".
  unit->RealAttribute = std::make_shared<CommonsEntity::CoreGame::UnitAttribute>(*base);
  unit->RealAttribute->Health = 5;
  return Core::View::ViewModel(unit);
}

void UnitInfoView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

// Each ability line ends in a newline, so a note added by `SetDescriptionNotesText` starts on its
// own line.
std::string UnitInfoView::Description() const {
  const Unit& unit = *Model();
  std::string text = KeyText(corePlay, ActionsBar::NameKey(Common::IO::Serialize::EnumName(unit.UnitType) + "_DESCRIPTION"));
  text += "\n";
  // The unit's abilities, one a line, in the ability rows' order, in the specials' colour.
  const auto& attribute = unit.RealAttribute != nullptr ? unit.RealAttribute : unit.Attribute;
  if (attribute != nullptr && attribute->Ability != nullptr) {
    for (const auto type : Core::Utils::UnitAbilityTypesUtils::GetUnitAbilities(*attribute->Ability)) {
      const std::string name = Common::IO::Serialize::EnumName(type);
      std::string shown = KeyText(corePlay, ActionsBar::NameKey(name));
      // An ability without a text shows its enum name rather than an empty line.
      text += ViewsUtils::GetColoredString(shown.empty() ? name : shown, specialsColor) + "\n";
    }
  }
  return text;
}

void UnitInfoView::SetDescriptionNotesText(const std::string& note) {
  // Built anew from the model each time, so a new note replaces the last one instead of piling up;
  // without a model nothing happens.
  if (descriptionNotes != nullptr && Model()) descriptionNotes->SetText(Description() + note);
}

void UnitInfoView::OnBind() {
  const Unit& unit = *Model();
  // Checked before any label is touched, since `Texts` dereferences it.
  if (unit.RealAttribute == nullptr) throw std::invalid_argument("a unit without its attributes has no values to show");
  if (descriptionNotes != nullptr) descriptionNotes->SetText(Description());
  if (icon != nullptr) icon->SetSprite(ActionsBar::HudIcons().GetUnitIcon(unit.UnitType));
  const UnitInfoTexts t = Texts(corePlay, unit, baffedStrikesColor, deBaffedStrikesColor);
  const auto set = [](Platform::UI::Label* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
  };
  set(healthValue, t.Health);
  set(meleeValue, t.Melee);
  set(meleeStrikesValue, t.Strikes);
  set(rangeValue, t.Range);
  set(distanceValue, t.Distance);
  set(speedValue, t.Speed);
  set(powerValue, t.Power);
  if (levelValue != nullptr) {
    // The level the local player's units of this type have: its start data carries the
    // profile's levels into the match.
    int level = 0;
    if (corePlay != nullptr && corePlay->GameState != nullptr) {
      const auto* player = corePlay->GameState->Players.Find(corePlay->PlayerId);
      if (player != nullptr && *player && (*player)->PlayerStartData && (*player)->PlayerStartData->UnitsLevels) {
        level = (*player)->PlayerStartData->UnitsLevels->GetLevelUnit(unit.UnitType);
      }
    }
    // Stored levels count from 0: a stored 2 shows as 3, and where the match, the player or its
    // start data is missing, the 0 shows as 1.
    levelValue->SetText(std::to_string(level + 1));
  }
}

}  // namespace Torvane::Quarn::Game::Ui
