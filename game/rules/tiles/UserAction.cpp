/*
 * Composes the one-line texts of the tile actions, passing kinds and tiles through RecordText::Of,
 * while the base class answers with its own type name.
 */
#include "rules/tiles/UserAction.h"

#include "model/intents/RecordText.h"
#include "model/state/city/Building.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::RecordText::Of;

std::string TileAction::ToString() const { return "Torvane.CoreGameLogic.CoreRules.TileAction"; }

std::string TileBuildAction::ToString() const { return "Building " + Of(BuildingType) + " on tile " + Of(Tile); }

std::string TileResourceGatheringAction::ToString() const {
  return "Consume resource " + Of(ResourceGatheringType) + " on tile " + Of(Tile);
}

std::string TileTerraformingAction::ToString() const {
  return "Terraforming " + Of(TerraformingType) + " on tile " + Of(Tile);
}

std::string TileRoadAction::ToString() const { return "Build road on tile " + Of(Tile); }

// The building may be null. Its name is then empty and the text keeps both surrounding spaces, as
// in "Disassemble", two spaces, "on tile".
std::string DisassembleBuildingAction::ToString() const {
  const std::string building = Building ? CommonsEntity::RecordText::ClassNameOf(*Building) : std::string();
  return "Disassemble " + building + " on tile " + Of(Tile);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
