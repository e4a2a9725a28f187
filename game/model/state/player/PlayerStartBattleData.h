/*
 * Plain data with two origins. The constructor that takes a profile copies or shares the profile's
 * members, while the starting coins, summon and per-turn amounts and the core technologies keep
 * their defaults until other code sets them. Reflect then exposes both groups by name, so records
 * are read and copied member by member.
 */
#pragma once
// What a player brings into a match from the meta game, and the economy it starts with.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "model/meta_types/MetaChampionsDeck.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/UnitsLevelEntity.h"

namespace Torvane::CommonsEntity::CoreGame {

// A Player holds this through PlayerStartData, which may be null; the statistics code then takes
// the rating as 0.
class PlayerStartBattleData {
 public:
  // Separate from Technologies below: that list comes from the profile, this one is left empty by
  // the profile constructor.
  std::vector<CoreGameEnums::TechnologyEnum> StartCoreTechnologies;
  std::int32_t StartCoins = 0;
  std::int32_t StartSummon = 0;
  std::int32_t ExtraCoinPerTurn = 0;
  std::int32_t ExtraCoinPerTurnIncreaseAmount = 0;
  std::int32_t IncreaseCoinsStepLength = 0;
  std::int32_t Experience = 0;
  std::vector<CoreGameEnums::TechnologyEnum> Technologies;
  // Holds one unit type for each deck cell.
  Common::DataKeepers::OrderedDictionary<MetaGame::Enums::DeckCellType, CoreGameEnums::UnitTypeEnum> DeckUnits;
  // Filled from the profile's OpenUnits; the member and its reflected name are both OpenedUnits.
  std::vector<CoreGameEnums::UnitTypeEnum> OpenedUnits;
  std::optional<std::string> Name;
  CoreGameEnums::UnitTypeEnum DefaultChampion = CoreGameEnums::UnitTypeEnum::None;
  TribesEnum DefaultTribe = TribesEnum::Non;
  // Shared with the profile it was taken from, like ChampionsDeck. A write through this pointer
  // would show in the profile and in other start data made from it, so replace the pointer instead
  // of editing the record.
  std::shared_ptr<MetaGame::UnitsLevelEntity> UnitsLevels;
  std::vector<TribesEnum> Tribes;
  std::shared_ptr<MetaGame::MetaChampionsDeck> ChampionsDeck;
  // When this player eliminates another, this value is written to the loser's
  // EleminatedByPlayerWithRating. There -1 means not eliminated, so the default 0 still reads as
  // an elimination.
  std::int32_t EloRating = 0;

  // Used by the readers only; a match builder starts from a profile.
  PlayerStartBattleData() = default;
  // Takes the eleven profile members. The two records are shared with the profile; the lists
  // and the deck are copies (the profile holds them by value).
  explicit PlayerStartBattleData(const MetaGame::PlayerMeta& profile)
      : Experience(profile.Experience),
        Technologies(profile.Technologies),
        DeckUnits(profile.DeckUnits),
        OpenedUnits(profile.OpenUnits),
        Name(profile.Name),
        DefaultChampion(profile.DefaultChampion),
        DefaultTribe(profile.DefaultTribe),
        UnitsLevels(profile.UnitsLevels),
        Tribes(profile.Tribes),
        ChampionsDeck(profile.ChampionsDeck),
        EloRating(profile.EloRating) {}

  // A new member needs a line here as well, or whatever works through Reflect passes it by. The
  // names are strings of their own, so renaming a C++ member does not change them.
  template <class V>
  static void Reflect(V& v) {
    v.Field("StartCoreTechnologies", &PlayerStartBattleData::StartCoreTechnologies);
    v.Field("StartCoins", &PlayerStartBattleData::StartCoins);
    v.Field("StartSummon", &PlayerStartBattleData::StartSummon);
    v.Field("ExtraCoinPerTurn", &PlayerStartBattleData::ExtraCoinPerTurn);
    v.Field("ExtraCoinPerTurnIncreaseAmount", &PlayerStartBattleData::ExtraCoinPerTurnIncreaseAmount);
    v.Field("IncreaseCoinsStepLength", &PlayerStartBattleData::IncreaseCoinsStepLength);
    v.Field("Experience", &PlayerStartBattleData::Experience);
    v.Field("Technologies", &PlayerStartBattleData::Technologies);
    v.Field("DeckUnits", &PlayerStartBattleData::DeckUnits);
    v.Field("OpenedUnits", &PlayerStartBattleData::OpenedUnits);
    v.Field("Name", &PlayerStartBattleData::Name);
    v.Field("DefaultChampion", &PlayerStartBattleData::DefaultChampion);
    v.Field("DefaultTribe", &PlayerStartBattleData::DefaultTribe);
    v.Field("UnitsLevels", &PlayerStartBattleData::UnitsLevels);
    v.Field("Tribes", &PlayerStartBattleData::Tribes);
    v.Field("ChampionsDeck", &PlayerStartBattleData::ChampionsDeck);
    v.Field("EloRating", &PlayerStartBattleData::EloRating);
  }
};

// The second argument names the base record, and void says there is none. The quoted name does not
// follow a rename of the class.
TORVANE_RECORD(PlayerStartBattleData, void, "Torvane.CommonsEntity.CoreGame.PlayerStartBattleData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
