/*
 * Draws a unit's badge: owner colour, class mark, health, level and leader icon, with grey
 * overlays for a unit that has acted. OnBind fills it, then the unit's events and the match's
 * state changes refresh the parts they affect. SetColours stores the bar colour that SetHealth
 * applies, so it has to run first. corePlay must be set before the bind, which otherwise returns
 * without filling anything.
 */
#include "match_hud/units/UnitIndicatorView.h"

#include "match_hud/units/UnitIndicators.h"
#include "game_icons/IconsHolder.h"
#include "platform_ui/Image.h"
#include "map_scene/MapKit.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/PotentialDamageView.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/enums/UnitEventType.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_ui/RectTransform.h"
#include "rules/combat/RangeAttackRules.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
using CommonsEntity::CoreGame::UnitEventType;
using CommonsEntity::CoreGame::PhaseBattleEnum;

namespace {
// The class marks (the HUD's light class pictures, tinted by the indicator), the naval mark for
// ships; the plain soldier's for a class without its own.
std::string ClassMark(UnitClassEnum c, bool ship) {
  // Tested before the switch, so a ship gets the naval mark whatever its class.
  if (ship) return "hud/class_naval";
  switch (c) {
    case UnitClassEnum::Assault: return "hud/class_assault";
    case UnitClassEnum::Ranged: return "hud/class_ranged";
    case UnitClassEnum::Support: return "hud/class_support";
    case UnitClassEnum::Tank: return "hud/class_tank";
    case UnitClassEnum::Scout: return "hud/class_scout";
    case UnitClassEnum::Sedge: return "hud/class_sedge";
    case UnitClassEnum::Defend: return "hud/class_defend";
    default: return "hud/class_soldier";
  }
}

}  // namespace

Core::View::ViewModel UnitIndicatorView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<CommonsEntity::CoreGame::Unit>());
}

void UnitIndicatorView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void UnitIndicatorView::OnBind() {
  const auto& unit = Model();
  if (!unit || corePlay == nullptr || !corePlay->GameState || !unit->RealAttribute) return;
  Show(indicatorContent, true);
  // Die() hides these parts, so a new bind has to show them again.
  for (Platform::Component* c : std::initializer_list<Platform::Component*>{shield, type, healthbar, healthValue}) Show(c, true);
  SetColours();
  if (type != nullptr) {
    const std::string mark = ClassMark(unit->RealAttribute->UnitClass, unit->RealAttribute->IsShip());
    // A new sprite is made only when the mark changes; binding another unit with the same mark
    // keeps the present one.
    if (!type->GetSprite() || type->GetSprite()->Name != mark)
      type->SetSprite(std::make_shared<const Platform::UI::Sprite>(mark, Platform::Vector2{IconsHolder::IconSize, IconsHolder::IconSize}));
  }
  SetHealth();
  // The unit owns the event list that will hold this listener, so capturing the unit strongly
  // would make it keep itself alive.
  std::weak_ptr<CommonsEntity::CoreGame::Unit> weak = unit;
  // Shared with the listener: once OnUnbind clears it, a late call returns before it touches this
  // view.
  listening_ = std::make_shared<bool>(true);
  unitEvents_ = unit->Events.AddListener([this, weak, listening = listening_](const UnitEventType& e, const std::any&) {
    if (!*listening || weak.expired()) return;
    switch (e) {
      case UnitEventType::Move:
      case UnitEventType::Teleport:
      case UnitEventType::CaptureCity:
      case UnitEventType::ExploreRuins: SetGrey(IsDone()); break;
      // An attack lifts the grey without asking IsDone(); a later move or state change works it
      // out again.
      case UnitEventType::Attack: SetGrey(false); break;
      case UnitEventType::ReceiveDamage:
      case UnitEventType::Heal: SetHealth(); break;
      case UnitEventType::Die: Die(); break;
      default: break;
    }
  });
  // IsDone() depends on the phase, so the grey is worked out again when the play state changes.
  // The model is tested first because SetHealth and IsDone dereference it unchecked.
  BindHolderEventNotify(&corePlay->State, [this](auto&, const CorePlayState&, const CorePlayState&) {
    if (!Model() || !Model()->RealAttribute) return;
    SetColours();
    SetHealth();
    SetGrey(IsDone());
  });
  bool leader = false;
  // The unit counts as a leader if it is the leader unit of any player in the match, not just of
  // its owner.
  for (const auto& [id, player] : corePlay->GameState->Players) leader = leader || (player && player->IdLeaderUnit == unit->Id);
  Show(leaderIcon, leader);
  // The leader icon takes the place of the class mark shown above.
  if (leader) Show(type, false);
  if (levelValue != nullptr) {
    // Levels count from 0 and are shown from 1: a stored 2 reads "3", and an owner without known
    // levels gives "1".
    int level = 0;
    for (const auto& [id, player] : corePlay->GameState->Players) {
      if (player && id == unit->PlayerId && player->PlayerStartData && player->PlayerStartData->UnitsLevels) {
        level = player->PlayerStartData->UnitsLevels->GetLevelUnit(unit->UnitType);
      }
    }
    levelValue->SetText(std::to_string(level + 1));
  }
}

void UnitIndicatorView::OnUnbind() {
  if (listening_) *listening_ = false;
  listening_.reset();
  if (const auto& unit = Model()) unit->Events.RemoveListener(unitEvents_);
}

void UnitIndicatorView::SetColours() {
  // Shield and bar by the owner's index: 0 blue, 1 red, 2 violet, 3 yellow, 4 green, -1 grey;
  // another index keeps the badge as it is.
  const Platform::Color* colour = nullptr;
  // The numbers in the field names do not follow the index: 1 takes playerFourColor and 4 takes
  // playerTwoColor.
  switch (PlayerIndex) {
    case 0: colour = &playerOneColor; break;
    case 1: colour = &playerFourColor; break;
    case 2: colour = &playerFiveColor; break;
    case 3: colour = &playerThreeColor; break;
    case 4: colour = &playerTwoColor; break;
    case -1: colour = &playerSixColor; break;
    default: return;
  }
  healthbarColor_ = *colour;
  if (shield != nullptr) shield->SetColor(*colour);
}

void UnitIndicatorView::SetHealth() {
  const auto& unit = *Model();
  const int health = unit.RealAttribute->Health;
  // Without a base attribute the current health counts as the full health.
  const int full = unit.Attribute ? unit.Attribute->Health : health;
  if (healthbar != nullptr) healthbar->SetColor(health < 1 ? emptyHealthColor : healthbarColor_);
  if (healthValue != nullptr) healthValue->SetText(std::to_string(health));
  const auto at = HealthBarPlacement::Of(health, full, healthbarSpriteWidth, fullHpHealthbarPosition);
  // Both bars get the same place and scale, so the grey one covers just the part that is filled.
  for (Platform::UI::Image* bar : {healthbar, healthbarGrayscaling}) {
    if (bar == nullptr) continue;
    auto& t = bar->GetTransform();
    auto p = t.LocalPosition();
    // Measured from the full bar's position, so a placement there gives 0. With barUnits at 10, a
    // placement 0.5 below it moves the bar 5 to the left.
    p.x = (at.x - fullHpHealthbarPosition) * barUnits;
    t.SetLocalPosition(p);
    auto s = t.LocalScale();
    s.x = at.scale;
    t.SetLocalScale(s);
  }
}

bool UnitIndicatorView::IsDone() const {
  const auto& unit = *Model();
  // A unit without round data counts as not done.
  if (!unit.RoundData || !unit.RoundData->IsDoneAction()) return false;
  // A ranged unit that moved may still shoot in the gap phase.
  const auto& state = *corePlay->GameState;
  const bool gap = state.PhaseData && state.PhaseData->Phase == PhaseBattleEnum::Gap;
  // The client's copy holds the unit levels of the players whose start data it was given (the
  // user's); another player's shots cannot be counted, so its acted unit stays done.
  if (gap && unit.RealAttribute->ManualRangedDamage > 0 && !unit.RoundData->IsTakingPartInMeleeBattle &&
      MapRender::Units::OwnerLevelsKnown(state, unit)) {
    // The shots the rules give the unit this turn (one for a plain ranged unit; the barrage's
    // and the rapid fire's count where they apply).
    if (unit.RoundData->RangeAttackCount < CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules::GetMaxRangeAttackCount(state, unit)) {
      // With a limit of 1, a count of 0 ends here and the unit stays ready; a count of 1 falls
      // through to done.
      return false;
    }
  }
  return true;
}

void UnitIndicatorView::SetGrey(bool greyed) {
  greyed_ = greyed;
  Show(shieldGrayscaling, greyed);
  Show(healthbarGrayscaling, greyed);
  const Platform::Color& tint = greyed ? afterActionColor : normalValueColor;
  if (healthValue != nullptr) healthValue->SetColor(tint);
  if (type != nullptr) type->SetColor(tint);
  // The leader icon is tinted only while it is shown, that is, on a leader's badge.
  if (leaderIcon != nullptr && leaderIcon->Object().ActiveSelf()) leaderIcon->SetColor(tint);
}

void UnitIndicatorView::Die() {
  // OnBind shows the first four again and decides the leader icon afresh; the overlays come back
  // through SetGrey.
  for (Platform::Component* c : std::initializer_list<Platform::Component*>{shield, type, healthbar, healthValue, leaderIcon,
                                                                            healthbarGrayscaling}) {
    Show(c, false);
  }
  Show(shieldGrayscaling, false);
}

}  // namespace Torvane::Quarn::Game::Ui
