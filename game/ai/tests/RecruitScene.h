/*
 * Builds a state in which recruiting succeeds by default, so that a test can spoil one condition
 * (coins, deck, technology, a raid) and see what changes. The constructor registers the unit kinds
 * and city levels first, then equips the bot, and adds the cities and the rival before it works
 * out alliances. Tests run the planning code on State(), memory and intents, and read what was
 * logged through Text().
 */
#pragma once
// A bot's city at (2, 2) on the open board of AiScene, with row 1 of the map water and a rival
// far away at (8, 8): kinds of the three recruiting groups (Spearman melee, Archer support,
// ArrowShip and Juggernaut warships, Boat), each costing coins and one population, a deck of
// Spearman, Archer and ArrowShip, and a city population limit of 6.
#include <memory>
#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "ai/core/AiLogger.h"
#include "ai/core/AiModule.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace AiTests {

struct RecruitScene : AiScene {
  using Lines = std::vector<std::string>;

  std::shared_ptr<Player> rival;
  std::shared_ptr<City> city;
  Torvane::CoreGameLogic::AILogic::AiPlayer memory;
  Torvane::CoreGameLogic::AILogic::Core::IntentList intents;
  // Stays empty until a test hands it to the planner or opens an AiLogger scope on it.
  AiLogsEntities::AiLogList logs;

  RecruitScene() {
    b.Terrain({0, 1}, {9, 1}, Map::TerrainTypeEnum::ShallowWater);
    Kind(UnitTypeEnum::Spearman, {.Cost = 2, .MeleeDamage = 4});
    Kind(UnitTypeEnum::Archer, {.Cost = 3, .MeleeDamage = 1, .RangedDamage = 4});
    Kind(UnitTypeEnum::ArrowShip, {.Cost = 5, .MeleeDamage = 4, .Path = UnitPathTypeEnum::Water});
    Kind(UnitTypeEnum::Juggernaut, {.Cost = 5, .MeleeDamage = 4, .Path = UnitPathTypeEnum::Water});
    Kind(UnitTypeEnum::Boat, {.Cost = 1, .MeleeDamage = 1, .Path = UnitPathTypeEnum::Water});
    auto cities = std::make_shared<GameSettings::Core::CitySettings>();
    cities->Levels.emplace();
    // The three level rows share one limit, so a city's level does not change how many units it
    // supports.
    for (int level = 0; level < 3; ++level) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->PopulationLimit = 6;
      cities->Levels->push_back(row);
    }
    b.Settings().Core->Cities = cities;
    b.BuildingKind(CoreGameEnums::BuildingTypeEnum::Port);

    bot->Technologies.Add(CoreGameEnums::TechnologyEnum::None);
    bot->Coins.SetValue(100);
    // On Hard the turn skips set for Easy and Medium do not apply, so tests of those must change
    // this.
    bot->BotData->BotComplexity = CoreGameEnums::SingleGameDifficultyEnum::Hard;
    auto& deck = bot->PlayerStartData->DeckUnits;
    deck.Add(MetaGame::Enums::DeckCellType::LightUnits, UnitTypeEnum::Spearman);
    deck.Add(MetaGame::Enums::DeckCellType::RangedUnits, UnitTypeEnum::Archer);
    // The deck's only warship: with this entry removed, Juggernaut is still a registered kind but
    // is never selected.
    deck.Add(MetaGame::Enums::DeckCellType::HeavyUnits, UnitTypeEnum::ArrowShip);
    city = b.AddCity(*bot, {2, 2});
    rival = AddPlayer("Rival");
    b.AddCity(*rival, {8, 8});
    memory.Player = bot;
    // Comes last, when the rival is already among the state's players.
    memory.PlayerAlliances.InitAllliances(State(), *bot);
  }

  // The type must be registered before At can find it, hence the order. At a population cost of 1
  // against the limit of 6, six units fill a city, while a cost of 7 would not fit even an empty
  // one.
  void Kind(UnitTypeEnum type, const Testing::UnitStats& stats) {
    b.UnitKind(type, stats);
    auto& kind = *b.Settings().Units->Settings.At(type);
    kind.MetaSettings->Tribes = {TribesEnum::Europeans};
    kind.InitSettings[0]->Core->PopulationCost = 1;
  }
  // The default tile lies in the water row, directly beside the city at (2, 2).
  std::shared_ptr<Building> AddPort(Tile at = {2, 1}) {
    return b.AddBuilding(*city, CoreGameEnums::BuildingTypeEnum::Port, at);
  }
  // Makes the rival the raider and the bot a defender; a test for the raiding side overwrites
  // RaiderPlayerId afterwards. With skipOnRaids at 4 the bot pauses on turns 3, 7 and 11, at 1 on
  // every turn, and at 0 on none.
  void Raid(int skipOnRaids, int skipPerTurns) {
    State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
    State().GameInfo->RaiderPlayerId = rival->Id;
    auto& ai = *State().GameSettings->Core->AISettings;
    ai.SkipCreateUnitsOnRaids = skipOnRaids;
    ai.SkipCreateUnitsPerTurnsOnRaids = skipPerTurns;
  }
  // Joins each entry as source|message, with "-" for a missing source, so tests can compare whole
  // lines.
  Lines Text() const {
    Lines out;
    for (const auto& l : logs) out.push_back(l->Source.value_or("-") + "|" + l->Message);
    return out;
  }
};

}  // namespace AiTests
