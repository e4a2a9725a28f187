#pragma once
// The player's profile: the members that a match's start data copies from it.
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
#include "model/meta_types/MetaBuildingsEntity.h"
#include "model/meta_types/MetaChampionsDeck.h"
#include "model/meta_types/UnitsLevelEntity.h"

namespace Torvane::CommonsEntity::MetaGame {

class PlayerMeta {
 public:
  PlayerMeta();  // out of line: its owned records are made in one source, not in every caller
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::int32_t Experience = 0;
  std::int32_t EloRating = 0;
  Common::DataKeepers::OrderedDictionary<Enums::DeckCellType, CoreGame::CoreGameEnums::UnitTypeEnum> DeckUnits;
  std::shared_ptr<UnitsLevelEntity> UnitsLevels = Common::IO::Serialize::MakeRecord<UnitsLevelEntity>();
  std::vector<CoreGame::TribesEnum> Tribes;
  std::vector<CoreGame::CoreGameEnums::TechnologyEnum> Technologies;
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> OpenUnits;
  CoreGame::CoreGameEnums::UnitTypeEnum DefaultChampion = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  CoreGame::TribesEnum DefaultTribe = CoreGame::TribesEnum::Non;
  std::shared_ptr<MetaChampionsDeck> ChampionsDeck = Common::IO::Serialize::MakeRecord<MetaChampionsDeck>();
  // Champions owned.
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> Champions;
  // Fortress, harbour and ship of the player's base.
  std::shared_ptr<MetaBuildings::MetaBuildingsEntity> MetaBuildings =
      Common::IO::Serialize::MakeRecord<MetaBuildings::MetaBuildingsEntity>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &PlayerMeta::Id);
    v.Field("Name", &PlayerMeta::Name);
    v.Field("Experience", &PlayerMeta::Experience);
    v.Field("EloRating", &PlayerMeta::EloRating);
    v.Field("DeckUnits", &PlayerMeta::DeckUnits);
    v.Field("UnitsLevels", &PlayerMeta::UnitsLevels);
    v.Field("Tribes", &PlayerMeta::Tribes);
    v.Field("Technologies", &PlayerMeta::Technologies);
    v.Field("OpenUnits", &PlayerMeta::OpenUnits);
    v.Field("DefaultChampion", &PlayerMeta::DefaultChampion);
    v.Field("DefaultTribe", &PlayerMeta::DefaultTribe);
    v.Field("ChampionsDeck", &PlayerMeta::ChampionsDeck);
    v.Field("Champions", &PlayerMeta::Champions);
    v.Field("MetaBuildings", &PlayerMeta::MetaBuildings);
  }
};
TORVANE_RECORD(PlayerMeta, void, "Torvane.CommonsEntity.MetaGame.PlayerMeta", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame

// The table of this member is compiled once, in PlayerMeta.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::MetaGame::Enums::DeckCellType, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>;
