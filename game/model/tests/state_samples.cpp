/*
 * Builds the sample match that the round-trip tests send through each state form, and renders it
 * as text for comparison. SmallState fills the map first, then the phase, turn and game records,
 * and last the players, who are linked to their cities and units through the management helpers.
 * The ids of the match, cities and units are new on each call, so two samples never give equal
 * text; compare forms of one and the same state.
 */
#include "state_samples.h"

namespace StateSamples {

std::shared_ptr<ServerGameState> SmallState() {
  auto state = std::make_shared<ServerGameState>();
  state->IdBattle = Common::Guid::NewGuid();
  state->Map = std::make_shared<Map::MapData>();
  state->Map->Width = 4;
  state->Map->Height = 3;
  // The cells must exist before the next line fetches one, and the size has to agree with the
  // Width and Height set above.
  state->Map->MapCells.Init(4, 3);
  state->Map->MapCells.Get(1, 1)->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
  state->Map->CapitalPositions.push_back(Tile(1, 1));
  state->Map->PathTiles.Add(Tile(2, 1));
  state->Map->AddPathTilesDetails(Tile(1, 1), Tile(3, 2), {Tile(2, 1), Tile(3, 2)});
  auto territory = std::make_shared<Map::MapCityTerritoryData>();
  territory->BaseTerritory.Add(Tile(1, 1));
  state->Map->AllCityTerritoryData.Add(Tile(1, 1), territory);
  state->PhaseData = std::make_shared<PhaseDataEntity>();
  state->PhaseData->Phase = PhaseBattleEnum::Gap;
  state->TurnInfo = std::make_shared<TurnInfoEntity>();
  state->TurnInfo->TurnNumber = 7;
  state->GameInfo = std::make_shared<GameInfoEntity>();
  state->GameInfo->TypeGame = Enums::GameTypeEnum::Multiplayer;
  // Player 0 becomes A1 with 15 coins in column 0, player 1 becomes B2 with 16 coins in column 1.
  // The round-trip tests rely on these ids, coins and tiles.
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_shared<Player>();
    p->Id = PlayerId(std::string(i == 0 ? "A1" : "B2"));
    p->Index = i;
    p->PlayerName = i == 0 ? "Anna" : "Bert";
    p->Tribe = TribesEnum::Japanese;
    p->Coins.SetValue(15 + i);
    p->SummonToken.Set(2);
    p->Technologies.Add(CoreGameEnums::TechnologyEnum::Roads);
    p->OwnedTerritory.Add(Tile(i, 0));
    p->OwnedTerritory.Add(Tile(i, 1));
    auto city = std::make_shared<City>(Tile(i, 1));
    city->SetId(Common::Guid::NewGuid());
    city->Level.Set(2);
    city->UnReceivedRewardOnLevels.Add(2);
    city->Territory.Add(Tile(i, 1));
    PlayersCitiesManagment::AddCapital(*p, city);
    auto attribute = std::make_shared<UnitAttribute>();
    attribute->Health = 10;
    for (int k = 0; k < 2; ++k) {
      auto u = std::make_shared<Unit>();
      u->Id = Common::Guid::NewGuid();
      u->PlayerId = p->Id;
      u->Position = Tile(i, k);
      u->UnitType = CoreGameEnums::UnitTypeEnum::Archer;
      u->Attribute = attribute;  // one record referenced by both units
      // Each unit gets its own copy here, in contrast to the shared Attribute, so the sample holds
      // both a shared and an unshared reference.
      u->RealAttribute = std::make_shared<UnitAttribute>(*attribute);
      PlayersUnitsManagment::AddUnit(*p, u);
      // The city keeps only the id of the unit; the unit itself is held by the player.
      city->Units.Add(u->Id);
    }
    state->Players.Add(p->Id, p);
  }
  return state;
}

std::string Json(const std::shared_ptr<ServerGameState>& s) { return JsonSerialization::Serialization(s, false, false, true); }

}  // namespace StateSamples
