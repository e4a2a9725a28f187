#pragma once
// The start data of a bot of a sandbox, single-player or PvP match, from its difficulty row.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "data_keepers/OrderedDictionary.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "turn_engine/setup/ICreatorPlayerStartBattleData.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class DefaultBotStartBattleDataCreator : public ICreatorPlayerStartBattleData {
 public:
  DefaultBotStartBattleDataCreator(CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty,
                                   std::int32_t playerFame, CommonsEntity::CoreGame::TribesEnum botTribe,
                                   std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings,
                                   bool isSingleGame);

  // Fails with "Нет <difficulty>" when the difficulty has no row. A tribe Non is drawn once and
  // kept for later calls. Draws: the tribe (when Non), the champions, the technologies, the deck.
  std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> Create() override;

 private:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

  using Deck = Common::DataKeepers::OrderedDictionary<CommonsEntity::MetaGame::Enums::DeckCellType, UnitTypeEnum>;

  // The unit kinds the bot's deck is drawn from: the common kinds of its tribe that bots may
  // field, in the settings' order.
  std::vector<UnitTypeEnum> DeckPool() const;
  // Fills LightUnits, HeavyUnits, FreeUnitType, RangedUnits, SiegeUnits in that order, each with
  // a kind drawn from what is left of the pool for the cell's classes (any kind for the free
  // cell); None where nothing fits.
  void DrawDeck(std::vector<UnitTypeEnum> pool, Deck& deck) const;

  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty_;
  std::int32_t playerFame_;
  CommonsEntity::CoreGame::TribesEnum botTribe_;
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings_;
  bool isSingleGame_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
