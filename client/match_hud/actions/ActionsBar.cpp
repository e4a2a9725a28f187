/*
 * Turns actions and enumeration values into the pictures and texts that the bar's cards and items
 * show. The functions keep no state besides the icon set, which HudIcons loads on first use.
 * Action kinds are found by casting, first to the family and then, for tile actions, to the exact
 * kind, so a new tile kind needs a branch both in GetActionIcon and in TileItemName. A localised
 * text goes from enum name to key, to hash, to text.
 */
#include "match_hud/actions/ActionsBar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::Game::ActionsBar {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using CoreGameEnums::UnitTypeEnum;

// A value within 0.0001 of a whole number is printed as an integer, which hides float noise:
// 2.00001 gives "2", while 2.5 fails the test and gives "2.5".
std::string FormatValue(float v) {
  if (std::fabs(v - std::round(v)) < 1e-4f) return std::to_string(static_cast<int>(std::lround(v)));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
  return buffer;
}

const Ui::IconsHolder& HudIcons() {
  // A function-local static is built on the first call, and only once even if several threads
  // arrive together.
  static const std::unique_ptr<Ui::IconsHolder> icons = Ui::IconsHolder::FromAtlas();
  return *icons;
}

// For roads and disassembly the result refers to a member of icons, so the holder must outlive the
// reference.
const SpriteRef& GetActionIcon(const UserAction* action, const Ui::IconsHolder& icons) {
  if (const auto* tile = dynamic_cast<const TileAction*>(action)) {
    if (const auto* b = tile->As<TileBuildAction>()) return icons.GetBuildingIcon(b->BuildingType);
    if (const auto* g = tile->As<TileResourceGatheringAction>()) return icons.GetResourceGatheringIcon(g->ResourceGatheringType);
    if (const auto* t = tile->As<TileTerraformingAction>()) return icons.GetTerraformingIcon(t->TerraformingType);
    if (tile->As<TileRoadAction>() != nullptr) return icons.Roads;
    if (tile->As<DisassembleBuildingAction>() != nullptr) return icons.DisassembleBuilding;
  } else if (const auto* building = dynamic_cast<const BuildingAction*>(action); building != nullptr && building->Building) {
    return icons.GetBuildingIcon(building->Building->TypeBuilding);
  } else if (const auto* unit = dynamic_cast<const CreateUnitAction*>(action)) {
    return icons.GetUnitIcons(unit->UnitTypeEnum).CoreIcon;
  }
  // Reached for a null action (dynamic_cast of null gives null), for a tile action of a kind not
  // tested above, and for a building action whose Building is empty.
  throw std::invalid_argument("unsupported user action");
}

std::string NameKey(std::string_view name) {
  std::string key = "TXT_";
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  // "Warrior" becomes "TXT_WARRIOR".
  for (const char c : name) key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return key;
}

std::string LocalizedValue(const CorePlay& play, std::string_view enumName) {
  const std::string key = NameKey(enumName);
  // The lookup goes by the hash of the key, not by the key. The fallback is enumName as passed in,
  // without prefix or capitals.
  std::string text = Ui::LocalText(play, Core::StringHelper::Hash(key));
  return text.empty() ? std::string(enumName) : text;
}

std::string TileItemName(const CityCreateAction& item) {
  const TileAction* a = item.TileAction.get();
  if (a == nullptr) return {};
  const std::string kind = Common::IO::Serialize::EnumName(a->Action);
  // The action's own enum name comes first, then a space and the name of what is gathered, changed
  // or built.
  if (const auto* g = a->As<TileResourceGatheringAction>()) return kind + " " + Common::IO::Serialize::EnumName(g->ResourceGatheringType);
  if (const auto* t = a->As<TileTerraformingAction>()) return kind + " " + Common::IO::Serialize::EnumName(t->TerraformingType);
  if (const auto* b = a->As<TileBuildAction>()) return kind + " " + Common::IO::Serialize::EnumName(b->BuildingType);
  if (a->As<TileRoadAction>() != nullptr) return "Road at " + a->Tile.ToString();
  if (const auto* d = a->As<DisassembleBuildingAction>()) {
    const std::string type = d->Building ? Common::IO::Serialize::EnumName(d->Building->TypeBuilding) : std::string("None");
    // The wording and spacing of these literals are part of the name others search for, so a
    // change here must be matched there.
    return "disassemble " + type + " at  " + a->Tile.ToString();
  }
  return {};
}

}  // namespace Torvane::Quarn::Game::ActionsBar
