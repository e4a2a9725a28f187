// Units and champions: a unit's next level paid from its shards and the level row's prices
// within the fortress's unit-level cap, the first champion chosen once among the settings'
// champions, and the champion deck checked against what the player owns and the fortress's slots.
#include "meta_server/MetaServiceDetail.h"
#include "meta/rules/ProgressRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;
using UnitGroup = CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;

void MetaService::RegisterDeck() {
  using S = const Session&;
  auto requireSettings = [this] {
    Require(options_.MetaSettings && options_.UnitsSettings && options_.BuildingsSettings, Code::ServiceDontInited,
            "units and champions are not served");
  };
  auto fortressRow = [this](const PlayerMeta& m) {
    return options_.BuildingsSettings->Fortress->GetLevelSettings(m.MetaBuildings->Fortress->Level);
  };

  Serve<Calls::UpgradeUnitLevel>([this, requireSettings, fortressRow](S session, auto& request) {
    requireSettings();
    const auto* entry = options_.UnitsSettings->Settings.Find(request.TypeUnit);
    Require(ValidUnit(request.TypeUnit) && entry && *entry && (*entry)->MetaSettings && !(*entry)->InitSettings.empty(),
            Code::ErrorParams, "no such unit");
    const auto& unit = **entry;
    // Champions and reinforcements are paid from the champions' shards and capped as champions,
    // as the client's deck screen reckons them.
    const auto group = unit.MetaSettings->Group;
    const bool champion = options_.MetaSettings->Champions.Find(request.TypeUnit) != nullptr ||
                          group == UnitGroup::Champions || group == UnitGroup::Reinforcements;
    auto reply = std::make_shared<Wire::UpgradeUnitLevelResponse>();
    bool raised = false;
    reply->MetaData = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          std::int32_t level = m.UnitsLevels->GetLevelUnit(request.TypeUnit);
          // The last level row, the unit's own maximum and the fortress's cap bound it.
          if (level + 1 >= static_cast<std::int32_t>(unit.InitSettings.size())) return false;
          if (unit.MetaSettings->MaxLevel > 0 && level >= unit.MetaSettings->MaxLevel) return false;
          const auto& next = unit.GetSettingsForNextLevel(level);
          if (!next || !next->Core) return false;
          // The fortress caps the level. The cap counts levels from 0 as the profile's levels do
          // (the sheet's "unit level" 2 is the profile's level 1, shown as level 2); a level row's
          // own Level counts from 1 and is not compared with it.
          const auto& row = fortressRow(m);
          std::int32_t cap = row ? (champion ? row->UnlockMaxLevelChampion : row->UnlockMaxLevelUnit) : 0;
          if (cap > 0 && level + 1 > cap) return false;
          const auto& price = *next->Core;
          auto& shards = champion ? *m.ChampionShards : *m.UnitShards;
          std::int32_t owned = shards.Get(request.TypeUnit);
          if (owned < price.ShardsPrice || m.Gold < price.GoldBarsPrice || m.Hammers < price.HammersPrice) return false;
          shards.Values.Set(request.TypeUnit, owned - std::max(0, price.ShardsPrice));
          m.Gold -= std::max(0, price.GoldBarsPrice);
          m.Hammers -= std::max(0, price.HammersPrice);
          m.UnitsLevels->UpgradeUnit(request.TypeUnit);
          return true;
        },
        &raised);
    reply->Result = raised ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  Serve<Calls::SelectFirstChampion>([this, requireSettings](S session, auto& request) {
    requireSettings();
    using R = Wire::BuyChampionResultEnum;
    auto reply = std::make_shared<Wire::SelectFirstChampionResponse>();
    if (request.TypeChampion == Wire::UnitTypeEnum::None) {
      reply->Result = R::NonTypeChampion;
      return reply;
    }
    if (!options_.MetaSettings->Champions.Find(request.TypeChampion)) {
      reply->Result = R::UnitNotChampion;
      return reply;
    }
    reply->Result = R::ExistFirstChampion;
    Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      if (!m.Champions.empty()) return false;
      m.Champions.push_back(request.TypeChampion);
      m.DefaultChampion = request.TypeChampion;
      reply->Result = R::Ok;
      return true;
    });
    return reply;
  });

  Serve<Calls::SetChampionMetaDeck>([this, requireSettings, fortressRow](S session, auto& request) {
    requireSettings();
    Require(request.ListChampions.has_value() && request.ListChampions->size() <= kMaxListItems, Code::ErrorParams,
            "no champion list");
    auto reply = std::make_shared<Wire::SetChampionMetaDeckResponse>();
    reply->Result = Wire::ResultSetChampionMetaDeckEnum::None;
    reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      if (!Meta::Rules::ChampionMetaDeckValidateRules::Validate(*request.ListChampions, m.Champions)) return false;
      const auto& row = fortressRow(m);
      std::int32_t slots = row ? row->UnlockChampDeckSlots : 0;
      if (static_cast<std::int32_t>(request.ListChampions->size()) > slots) {
        reply->Result = Wire::ResultSetChampionMetaDeckEnum::ManyUnits;
        return false;
      }
      m.ChampionsDeck->Deck = *request.ListChampions;
      m.ChampionsDeck->MaxSizeDeck = slots;
      reply->Result = Wire::ResultSetChampionMetaDeckEnum::Ok;
      return true;
    });
    return reply;
  });
}

}  // namespace Torvane::MetaServer
