/*
 * Holds the data of buildings, gathering actions and terraforming actions as plain records,
 * without any rule logic of its own. Each record can be made empty and then filled through the
 * fields its Reflect names, or made complete in one step by its value constructor. Neither
 * constructor checks anything, so negative costs or contradicting lists are stored as given. Lists
 * are held by value, so a copied record is independent of its source. TwoValueEntity differs from
 * the rest: it is a bare template with no Reflect and no record declaration.
 */
#pragma once
// What a building kind costs, yields and requires (a row of the core settings).
#include <cstdint>
#include <utility>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

class BuildingAttribute {
 public:
  CoreGameEnums::BuildingTypeEnum TypeBuilding = CoreGameEnums::BuildingTypeEnum::None;
  std::int32_t Cost = 0;
  // The tile's resource must be one of these; empty admits only tiles without a resource.
  std::vector<Map::ResourceTypeEnum> RequredResourceOnTile;
  // Uses an enum type of its own, so an environment resource cannot be put in the plain resource
  // list above, nor the other way round.
  std::vector<Map::EnviromentResourceTypeEnum> RequredEnvResourceOnTile;
  // Amounts come as food and coin for creation, then food and coin per turn; the neighbour bonuses
  // below repeat these four in the same order.
  std::int32_t FoodForCreate = 0;
  std::int32_t CoinForCreate = 0;
  std::int32_t FoodForTurn = 0;
  std::int32_t CoinForTurn = 0;
  // Counted from 1: a city qualifies when its level value plus one is at least this.
  std::int32_t MinCityLevel = 0;
  bool IsWaterBuilding = false;
  // Neighbours are named in two lists, buildings here and resources next, but there is only one
  // set of four bonus amounts. A row therefore cannot state one amount for a building and another
  // for a resource.
  std::vector<CoreGameEnums::BuildingTypeEnum> BonusAroundTypeBuilding;
  std::vector<Map::ResourceTypeEnum> BonusAroundResource;
  std::int32_t BonusAroundCellFoodPerCreate = 0;
  std::int32_t BonusAroundCellCoinPerCreate = 0;
  std::int32_t BonusAroundCellFoodPerTurn = 0;
  std::int32_t BonusAroundCellCoinPerTurn = 0;
  // Below 1: no limit.
  std::int32_t LimitPerCity = 0;
  // Nothing stops a type from standing both here and in BlockedAroundBuilding; the data has to
  // keep the two lists apart.
  std::vector<CoreGameEnums::BuildingTypeEnum> RequredAroundBuilding;
  std::vector<CoreGameEnums::BuildingTypeEnum> BlockedAroundBuilding;
  // Separate from the next flag, so a row can ask for the removal of one kind of resource and
  // leave the other.
  bool IsRemoveResourceOnBuild = false;
  bool IsRemoveEnvResourceOnBuild = false;
  // Kept apart from the bonus instead of as one net figure, so a cost of 2 and a bonus of 5 remain
  // two numbers.
  std::int32_t DisassembleBuildingCost = 0;
  std::int32_t DisassembleBuildingBonus = 0;
  std::int32_t Population = 0;
  CoreGameEnums::TechnologyEnum Technology = CoreGameEnums::TechnologyEnum::None;
  std::int32_t ScorePerRound = 0;

  // Every member zero or empty; the settings reader fills it.
  BuildingAttribute() = default;
  // Takes all 26 values, with no default arguments. The parameter order is not the member order:
  // the two resource lists come after minCityLevel, although their members stand right after Cost.
  // Long runs of neighbouring integers have the same type, so swapping foodForCreate and
  // coinForCreate, for example, compiles and silently exchanges the two amounts. The lists are
  // taken by value and moved in, so passing a temporary costs no copy of its elements.
  BuildingAttribute(CoreGameEnums::BuildingTypeEnum type, std::int32_t cost, std::int32_t foodForCreate,
                    std::int32_t coinForCreate, std::int32_t foodForTurn, std::int32_t coinForTurn,
                    std::int32_t minCityLevel, std::vector<Map::ResourceTypeEnum> requredResourceOnTile,
                    std::vector<Map::EnviromentResourceTypeEnum> requredEnvResourceOnTile, bool isWaterBuilding,
                    std::vector<CoreGameEnums::BuildingTypeEnum> bonusAroundTypeBuilding,
                    std::vector<Map::ResourceTypeEnum> bonusAroundResource, std::int32_t bonusFoodPerCreate,
                    std::int32_t bonusCoinPerCreate, std::int32_t bonusFoodPerTurn, std::int32_t bonusCoinPerTurn,
                    std::int32_t limitPerCity, std::vector<CoreGameEnums::BuildingTypeEnum> requredAroundBuilding,
                    std::vector<CoreGameEnums::BuildingTypeEnum> blockedAroundBuilding,
                    bool isRemoveResourceOnBuild, bool isRemoveEnvResourceOnBuild,
                    std::int32_t disassembleBuildingCost, std::int32_t disassembleBuildingBonus,
                    std::int32_t population, CoreGameEnums::TechnologyEnum technology, std::int32_t scorePerRound)
      : TypeBuilding(type),
        Cost(cost),
        RequredResourceOnTile(std::move(requredResourceOnTile)),
        RequredEnvResourceOnTile(std::move(requredEnvResourceOnTile)),
        FoodForCreate(foodForCreate),
        CoinForCreate(coinForCreate),
        FoodForTurn(foodForTurn),
        CoinForTurn(coinForTurn),
        MinCityLevel(minCityLevel),
        IsWaterBuilding(isWaterBuilding),
        BonusAroundTypeBuilding(std::move(bonusAroundTypeBuilding)),
        BonusAroundResource(std::move(bonusAroundResource)),
        BonusAroundCellFoodPerCreate(bonusFoodPerCreate),
        BonusAroundCellCoinPerCreate(bonusCoinPerCreate),
        BonusAroundCellFoodPerTurn(bonusFoodPerTurn),
        BonusAroundCellCoinPerTurn(bonusCoinPerTurn),
        LimitPerCity(limitPerCity),
        RequredAroundBuilding(std::move(requredAroundBuilding)),
        BlockedAroundBuilding(std::move(blockedAroundBuilding)),
        IsRemoveResourceOnBuild(isRemoveResourceOnBuild),
        IsRemoveEnvResourceOnBuild(isRemoveEnvResourceOnBuild),
        DisassembleBuildingCost(disassembleBuildingCost),
        DisassembleBuildingBonus(disassembleBuildingBonus),
        Population(population),
        Technology(technology),
        ScorePerRound(scorePerRound) {}

  // Names all 26 members in declaration order. A member added to the class also needs a line here,
  // and a parameter above if the value constructor is to set it.
  template <class V>
  static void Reflect(V& v) {
    v.Field("TypeBuilding", &BuildingAttribute::TypeBuilding);
    v.Field("Cost", &BuildingAttribute::Cost);
    v.Field("RequredResourceOnTile", &BuildingAttribute::RequredResourceOnTile);
    v.Field("RequredEnvResourceOnTile", &BuildingAttribute::RequredEnvResourceOnTile);
    v.Field("FoodForCreate", &BuildingAttribute::FoodForCreate);
    v.Field("CoinForCreate", &BuildingAttribute::CoinForCreate);
    v.Field("FoodForTurn", &BuildingAttribute::FoodForTurn);
    v.Field("CoinForTurn", &BuildingAttribute::CoinForTurn);
    v.Field("MinCityLevel", &BuildingAttribute::MinCityLevel);
    v.Field("IsWaterBuilding", &BuildingAttribute::IsWaterBuilding);
    v.Field("BonusAroundTypeBuilding", &BuildingAttribute::BonusAroundTypeBuilding);
    v.Field("BonusAroundResource", &BuildingAttribute::BonusAroundResource);
    v.Field("BonusAroundCellFoodPerCreate", &BuildingAttribute::BonusAroundCellFoodPerCreate);
    v.Field("BonusAroundCellCoinPerCreate", &BuildingAttribute::BonusAroundCellCoinPerCreate);
    v.Field("BonusAroundCellFoodPerTurn", &BuildingAttribute::BonusAroundCellFoodPerTurn);
    v.Field("BonusAroundCellCoinPerTurn", &BuildingAttribute::BonusAroundCellCoinPerTurn);
    v.Field("LimitPerCity", &BuildingAttribute::LimitPerCity);
    v.Field("RequredAroundBuilding", &BuildingAttribute::RequredAroundBuilding);
    v.Field("BlockedAroundBuilding", &BuildingAttribute::BlockedAroundBuilding);
    v.Field("IsRemoveResourceOnBuild", &BuildingAttribute::IsRemoveResourceOnBuild);
    v.Field("IsRemoveEnvResourceOnBuild", &BuildingAttribute::IsRemoveEnvResourceOnBuild);
    v.Field("DisassembleBuildingCost", &BuildingAttribute::DisassembleBuildingCost);
    v.Field("DisassembleBuildingBonus", &BuildingAttribute::DisassembleBuildingBonus);
    v.Field("Population", &BuildingAttribute::Population);
    v.Field("Technology", &BuildingAttribute::Technology);
    v.Field("ScorePerRound", &BuildingAttribute::ScorePerRound);
  }
};
// The void argument says that the record has no base; it follows the class because it refers to
// the type by name.
TORVANE_RECORD(BuildingAttribute, void, "Torvane.CommonsEntity.CoreGame.BuildingAttribute", "Torvane.CommonsEntity");

// What a gathering action costs and yields.
class ResourceGatheringAttribute {
 public:
  std::int32_t Cost = 0;
  std::int32_t GiveFood = 0;
  std::int32_t GiveCoin = 0;

  // The value constructor below suppresses the implicit default one, so it is requested here;
  // without it the record could not be made empty and filled later.
  ResourceGatheringAttribute() = default;
  // The order is cost, food, coin: (2, 1, 0) costs 2 and gives 1 food and no coin.
  ResourceGatheringAttribute(std::int32_t cost, std::int32_t giveFood, std::int32_t giveCoin)
      : Cost(cost), GiveFood(giveFood), GiveCoin(giveCoin) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("Cost", &ResourceGatheringAttribute::Cost);
    v.Field("GiveFood", &ResourceGatheringAttribute::GiveFood);
    v.Field("GiveCoin", &ResourceGatheringAttribute::GiveCoin);
  }
};
TORVANE_RECORD(ResourceGatheringAttribute, void, "Torvane.CommonsEntity.CoreGame.ResourceGatheringAttribute",
               "Torvane.CommonsEntity");

// What a terraforming action costs.
class TerraformingAttribute {
 public:
  std::int32_t Cost = 0;

  TerraformingAttribute() = default;
  // With a single integer parameter, explicit keeps a bare number from turning into an attribute
  // unnoticed.
  explicit TerraformingAttribute(std::int32_t cost) : Cost(cost) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("Cost", &TerraformingAttribute::Cost);
  }
};
TORVANE_RECORD(TerraformingAttribute, void, "Torvane.CommonsEntity.CoreGame.TerraformingAttribute",
               "Torvane.CommonsEntity");

// A generic pair of values.
template <class T1, class T2>
class TwoValueEntity {
 public:
  // The braces value-initialize both members, so a default pair of integers holds 0 and 0 instead
  // of indeterminate values.
  T1 Val1{};
  T2 Val2{};
  TwoValueEntity() = default;
  // Takes both values by copy and moves them in, so move-only types work too when passed as
  // temporaries.
  TwoValueEntity(T1 val1, T2 val2) : Val1(std::move(val1)), Val2(std::move(val2)) {}
};

}  // namespace Torvane::CommonsEntity::CoreGame
