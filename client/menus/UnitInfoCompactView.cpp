/*
 * Turns a unit type into an icon and six display strings, and writes them to the popup's labels
 * when the view is bound. The strings come from a static lookup that needs no view: it walks from
 * the match to its settings, then to the player's starting levels, then to the attributes. A gap
 * in the match, the settings or the attributes ends in empty strings, while missing levels fall
 * back to the first one.
 */
#include "menus/UnitInfoCompactView.h"

#include <utility>

#include "match_client/CorePlay.h"
#include "match_hud/actions/ActionsBar.h"
#include "menus/MenuContext.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::CommonElements {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
namespace ActionsBar = Game::ActionsBar;

UnitInfoCompactTexts UnitInfoCompactView::Texts(const MatchClient::CorePlay* play, UnitTypeEnum type) {
  if (play == nullptr || play->GameState == nullptr || play->GameState->GameSettings == nullptr) return {};
  const auto& units = play->Settings().Units;
  if (units == nullptr || !units->HasUnitSettings(type)) return {};
  // The levels the user player brought into the match; none: the first level.
  const auto* player = play->GameState->Players.Find(play->PlayerId);
  std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> attribute;
  // Find gives a pointer to the stored player pointer, so the entry and the player it holds are
  // tested separately before the start data is read.
  if (player != nullptr && *player && (*player)->PlayerStartData && (*player)->PlayerStartData->UnitsLevels) {
    attribute = units->GetUnitAttribute(type, *(*player)->PlayerStartData->UnitsLevels);
  } else {
    attribute = units->GetUnitAttribute(type, 0);
  }
  if (attribute == nullptr) return {};
  UnitInfoCompactTexts t;
  t.Health = std::to_string(attribute->Health);
  t.Melee = ActionsBar::FormatValue(attribute->MeleeDamage);
  t.MeleeStrikes = std::to_string(attribute->StrikeCount);
  t.Range = ActionsBar::FormatValue(attribute->ManualRangedDamage);
  // A unit without a ranged distance shows "0", not an empty text, because its other numbers are
  // known.
  t.Distance = std::to_string(attribute->ManualRangedDistance != nullptr ? attribute->ManualRangedDistance->Max : 0);
  t.Speed = std::to_string(attribute->Speed);
  return t;
}

void UnitInfoCompactView::OnBind() {
  const UnitTypeEnum type = Model();
  if (icon != nullptr) icon->SetSprite(ActionsBar::HudIcons().GetUnitIcon(type));
  const auto* services = Menus::MenuContext::Current();
  const UnitInfoCompactTexts t = Texts(services != nullptr ? services->Play : nullptr, type);
  // The table points into t, so t has to outlive the loop below.
  const std::pair<Platform::UI::Label*, const std::string*> shown[] = {{healthValue, &t.Health},     {meleeValue, &t.Melee},
                                                                       {meleeStrikesValue, &t.MeleeStrikes}, {rangeValue, &t.Range},
                                                                       {distanceValue, &t.Distance}, {speedValue, &t.Speed}};
  for (const auto& [label, text] : shown) {
    // Empty texts are written too, so a label bound earlier to another type does not keep that
    // type's numbers.
    if (label != nullptr) label->SetText(*text);
  }
}

UnitInfoCompactView::UnitInfoCompactView() = default;
UnitInfoCompactView::~UnitInfoCompactView() = default;

}  // namespace Torvane::Quarn::View::CommonElements
