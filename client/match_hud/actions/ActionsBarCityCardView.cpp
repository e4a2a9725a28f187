/*
 * Fills the selected city's card and keeps its row of food slots current. OnBind writes the level,
 * free slots and coins once, subscribes to the city, and then draws the food row through
 * RefreshFood. A building change or a finished food increase leads back to RefreshFood, which
 * reads the city afresh, so the view stores no food count of its own. The row has two forms:
 * progress towards the next level when food is zero or more, and debt when it is negative.
 */
#include "match_hud/actions/ActionsBarCityCardView.h"

#include "match_hud/actions/BarPart.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionsBarHelpers.h"
#include <cctype>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/StringHelper.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/units/UnitInfo.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::ActionsBar {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Core::View::ViewModel;
using Common::Quarn::Utils::ViewsUtils;
using Extentions = CoreGameLogic::Extentions::CityPopulationExtension;
using ActionsBarHelpers::SetSprite;

namespace {

// Gives 0 for a level outside the table, a missing table or an empty row, and the caller then
// shows no food slots and no "+" label. The bounds are tested before the index because operator[]
// does not check them.
int FoodForUp(const CorePlay& play, int level) {
  const auto& cities = play.Settings().Core->Cities;
  if (!cities || !cities->Levels || level < 0 || level >= static_cast<int>(cities->Levels->size())) return 0;
  const auto& row = (*cities->Levels)[static_cast<std::size_t>(level)];
  return row ? row->FoodForUp : 0;
}

}  // namespace

void ActionsBarCityCardView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const City& city = *Model();
  // Level counts from zero, so a stored 0 is shown as "1".
  SetText(levelLabel, std::to_string(city.Level.Get() + 1));
  int common = 0;
  // The city lists its units by id alone, so each id is looked up among all players. Only the
  // Common and Ships groups count: with a limit of 4, three such units and one of another group
  // leave 4 - 3 = 1 free.
  for (const auto& id : city.Units) {
    for (const auto& [pid, player] : play.GameState->Players) {
      const auto* unit = player->Units.Find(id);
      // Find gives null for a player without the unit, and a found pointer may itself be empty;
      // both are passed over before Attribute is read.
      if (unit == nullptr || !*unit) continue;
      const auto group = (*unit)->Attribute->UnitGroup;
      common += group == CoreGameEnums::UnitGroupEnum::Common || group == CoreGameEnums::UnitGroupEnum::Ships ? 1 : 0;
    }
  }
  SetText(freeUnitSlotsLabel, std::string(ViewsUtils::GetUnitSlotEmptySprite()) +
                                  std::to_string(Extentions::GetCityPopulationLimit(city, *play.GameState) - common));
  // Appended piece by piece: GCC 12 at -O2 sees a false out-of-bounds copy in a chain of +.
  std::string coins(ViewsUtils::GetCoinSprite());
  coins += '+';
  coins += std::to_string(CoreGameLogic::Extentions::CityFoodExtention::GetCoinPerStep(city, play.Settings()));
  SetText(coinsLabel, coins);
  auto& mutableCity = *Model();
  // The handlers capture this, so they must not outlive the card.
  BindDictEvent(&mutableCity.Buildings, [this](const auto&, const auto&) { RefreshFood(); });
  BindEnumEvent(mutableCity.Events, [this](const CityEventType& e, const std::any&) {
    if (e == CityEventType::IncFoodFinish) RefreshFood();
  });
  // The subscriptions report only later changes, so the first drawing is done here.
  RefreshFood();
}

void ActionsBarCityCardView::RefreshFood() {
  if (corePlay == nullptr || !Model()) return;
  const City& city = *Model();
  const auto& icons = Icons();
  const SpriteRef& full = fullSlotIcon ? fullSlotIcon : icons.corn;
  const SpriteRef& empty = emptySlotIcon ? emptySlotIcon : icons.corn;
  // An empty slot is the corn greyed out.
  const auto fill = [&](Platform::UI::Image* slot, bool filled) {
    if (slot == nullptr) return;
    slot->SetSprite(filled ? full : empty);
    // Sprite, material and tint are set in both cases, because a slot is reused between refreshes
    // and must lose its earlier look.
    slot->Material = filled ? std::string() : icons.GetGrayscaleMaterial();
    slot->SetColor(filled ? Platform::Color{1, 1, 1, 1} : Platform::Color{0.5f, 0.5f, 0.5f, 0.6f});
  };
  const int n = static_cast<int>(foodSlots.size());
  const int food = city.Food.Get();
  const auto redCorn = [&](int k, bool shown) {
    // redCornSlots may be shorter than foodSlots; positions it lacks are skipped.
    if (k < static_cast<int>(redCornSlots.size())) Show(redCornSlots[static_cast<std::size_t>(k)], shown);
  };
  if (food < 0) {
    // With 4 slots and food at -6, all 4 show as empty with red corn and the label reads 4 - 6 =
    // "-2". At -3, three slots show and the label is hidden.
    const int owed = -food;
    for (int k = 0; k < n; ++k) {
      Show(foodSlots[static_cast<std::size_t>(k)], k < owed);
      fill(foodSlots[static_cast<std::size_t>(k)], false);
      redCorn(k, k < owed);
    }
    Show(additionalFoodSlotsLabel, n < owed);
    if (n < owed) SetText(additionalFoodSlotsLabel, std::to_string(n - owed));
    return;
  }
  // With 4 slots, food 3 and 6 needed, all 4 slots show, 3 of them filled, and the label reads
  // "+2" for the slots that did not fit.
  const int needed = FoodForUp(*corePlay, city.Level.Get());
  for (int k = 0; k < n; ++k) {
    auto* slot = foodSlots[static_cast<std::size_t>(k)];
    // Removes red corn left over from an earlier debt.
    redCorn(k, false);
    Show(slot, k < needed);
    fill(slot, k < food);
  }
  Show(additionalFoodSlotsLabel, n < needed);
  if (n < needed) SetText(additionalFoodSlotsLabel, "+" + std::to_string(needed - n));
}

}  // namespace Torvane::Quarn::Game::ActionsBar
