// Raid lands and raids. A player's lands are kept beside the profile and changed in the same
// transaction; the only lands a call changes for its sender are the sender's own, except a
// raid, which marks the land it attacks and settles it once, through the battle the server
// issued for that land. Attacks that ran out of time end by themselves whenever lands are read.
#include "meta_server/MetaServiceDetail.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "meta/rules/LandRules.h"
#include "meta_server/ServerRewards.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "model/settings/GameStateSettings.h"
#include "rules/economy/CoinRules.h"
#include "turn_engine/IClock.h"
#include "turn_engine/setup/RaidGameStateInitializer.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;
namespace Lands = CommonsEntity::Lands;
using LandStatus = Lands::Enums::PlayerRaidLandStatusEnum;
using LandPosition = Lands::Enums::PlayerRaidLandPositionEnum;
using Action = Wire::RaidLandActionResultEnum;
using CommonsEntity::MetaGame::PlayerLand;
using CommonsEntity::MetaGame::PlayerLands;

namespace {

constexpr std::size_t kMaxFoundLands = 20;
// Plausibility caps of a raid report beyond what the land itself bounds.
constexpr std::size_t kMaxKilledUnits = 500;

bool ValidPosition(LandPosition position) {
  auto v = static_cast<std::int32_t>(position);
  return v >= 1 && v <= 8;
}

std::string RaidKind(const std::string& owner, LandPosition position) {
  return "raid:" + owner + ":" + std::to_string(static_cast<std::int32_t>(position));
}

// Why a land of this status cannot take the action asked.
Action RefusalFor(LandStatus status) {
  switch (status) {
    case LandStatus::Empty: return Action::EmptyLand;
    case LandStatus::Normal: return Action::UnLockLand;
    case LandStatus::Attacked: return Action::AttackedLand;
    case LandStatus::Destroyed: return Action::DestroyedLand;
    default: return Action::LockLand;
  }
}

std::shared_ptr<PlayerLands> ReadLands(const std::optional<std::string>& json, const std::string& owner) {
  if (json) {
    auto lands = JsonSerialization::Deserialization<std::shared_ptr<PlayerLands>>(*json);
    if (!lands) throw std::runtime_error("stored lands are empty");
    return lands;
  }
  auto lands = Common::IO::Serialize::MakeRecord<PlayerLands>();
  lands->Lands = Meta::Rules::LandsRules::GetDefaultLands(owner);
  return lands;
}

std::string WriteLands(const PlayerLands& lands) { return JsonSerialization::Serialization(lands, false, false, true); }

// What a saved base earns a round by the match rules, reckoned here rather than taken from the
// client's statistic: the land's cities and buildings on its map, as the raid set-up builds
// them for its defender. A base the set-up cannot build earns nothing a round. The set-up's
// draws come from a stream of its own, so the server's shared stream does not move.
std::int32_t BaseCoinsPerRound(const Lands::RaidLandCoreData& base,
                               const std::shared_ptr<const CommonsEntity::GameSettings::GameStateSettings>& shared) {
  using Setup = CoreGameLogic::CoreRules::CoreGameController::RaidGameStateInitializer;
  if (!shared) return 0;
  try {
    auto settings = Utils::Serializable::BinarySerialization::GetCopy(
        std::const_pointer_cast<CommonsEntity::GameSettings::GameStateSettings>(shared));
    Core::RandomExtension stream(0);
    Core::MatchRandom::Scope scope(stream);
    static const CoreGameLogic::CoreRules::SystemClock clock;
    auto state = Setup::GenerateBaseGameStateForRaidGame(base, CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand,
                                                         settings, CommonsEntity::CoreGame::PlayerId::LandBotPlayer(),
                                                         LandPosition::None, Common::Guid(), false, clock);
    auto defender = Setup::GenerateBotPlayerForRaidGame(
        base, *settings, CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::VeryHard, *state);
    return std::max(0, CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCountCoinsPerRound(*state, *defender));
  } catch (const std::exception&) {
    return 0;
  }
}

std::shared_ptr<PlayerLand> Find(const PlayerLands& lands, LandPosition position) {
  const auto* found = lands.Lands.Find(position);
  return found != nullptr ? *found : nullptr;
}

}  // namespace

void MetaService::RegisterLands() {
  using S = const Session&;
  auto settings = [this]() -> const CommonsEntity::GameSettings::Land::LandsGameSettings& {
    Require(options_.GameState && options_.GameState->Lands && options_.MetaSettings && options_.MetaSettings->Ranks,
            Code::ServiceDontInited, "lands are not served");
    return *options_.GameState->Lands;
  };
  auto rankOf = [this](const PlayerMeta& m) {
    return static_cast<std::int32_t>(
        Torvane::MetaGame::RankCalculatorRules::GetRankLevelForELO(m.EloRating, *options_.MetaSettings->Ranks));
  };
  // The player's lands with attacks past their time ended; `changed` when that altered any.
  auto load = [this, settings](IProfileTransaction& tx, const std::string& owner, bool& changed) {
    auto lands = ReadLands(tx.LoadLands(owner), owner);
    changed = !tx.LoadLands(owner).has_value();
    for (auto& [position, land] : lands->Lands) {
      if (!land || land->Status != LandStatus::Attacked) continue;
      if (Meta::Rules::LandsRules::TimeToEndAttack(*land, settings(), Now()).Ticks() > 0) continue;
      land->Status = LandStatus::Normal;
      land->LandInfo->DateStartAttack = Common::DateTime();
      land->LandInfo->History->TimeOutAttacked();
      changed = true;
    }
    return lands;
  };
  // A land's owner other than the sender: the rank from the owner's stored profile. Read
  // before the transaction: the store is not entered again from inside one.
  auto ownerRankOf = [this, rankOf](const std::string& owner) {
    auto json = store_.LoadProfile(owner);
    return json ? rankOf(*ReadProfile(*json)) : 0;
  };
  auto store = [](IProfileTransaction& tx, const std::string& owner, const PlayerLands& lands, std::int32_t rank) {
    tx.SaveLands(owner, WriteLands(lands), rank);
  };

  // One action on one of the sender's own lands: `act` answers the result and changes the land
  // only on Ok; the lands are stored with it, in the profile's transaction.
  using LandAction = std::function<Action(PlayerMeta&, PlayerLands&, const std::shared_ptr<PlayerLand>&)>;
  auto ownAction = [this, load, store, rankOf](const Session& session, LandPosition position, const LandAction& act,
                                               std::shared_ptr<PlayerLands>& lands) {
    Require(ValidPosition(position), Code::ErrorParams, "no such land position");
    Action result = Action::None;
    Mutate(session, [&](PlayerMeta& m, IProfileTransaction& tx) {
      bool settled = false;
      lands = load(tx, session.PlayerId, settled);
      result = act(m, *lands, Find(*lands, position));
      // `act` changes nothing unless it answers Ok.
      if (result != Action::Ok && !settled) return false;
      store(tx, session.PlayerId, *lands, rankOf(m));
      return true;
    });
    return result;
  };

  Serve<Calls::SyncLandsData>([this, settings, load, store, rankOf](S session, auto&) {
    settings();
    auto reply = std::make_shared<Wire::GetRaidLandsDataResponse>();
    Mutate(session, [&](PlayerMeta& m, IProfileTransaction& tx) {
      bool changed = false;
      reply->Data = load(tx, session.PlayerId, changed);
      if (changed) store(tx, session.PlayerId, *reply->Data, rankOf(m));
      return changed;
    });
    return reply;
  });

  // A locked position opens as an empty land while the ship carries one more land: two lands
  // come with the account and each ship level adds one.
  Serve<Calls::UnLockRaidLand>([settings, ownAction](S session, auto& request) {
    settings();
    auto reply = std::make_shared<Wire::UnLockRaidLandResponse>();
    reply->Result = ownAction(
        session, request.Position,
        [&](PlayerMeta& m, PlayerLands& lands, const std::shared_ptr<PlayerLand>& land) {
          if (land && land->Status != LandStatus::None) return Action::UnLockLand;
          std::int32_t open = 0;
          for (const auto& [position, each] : lands.Lands)
            if (each && each->Status != LandStatus::None) ++open;
          if (open >= 2 + std::max(0, m.MetaBuildings->Ship->Level)) return Action::LowShipLevel;
          auto opened = land ? land : Common::IO::Serialize::MakeRecord<PlayerLand>();
          opened->Id = session.PlayerId;
          opened->Position = request.Position;
          opened->Rank = 1;
          opened->Status = LandStatus::Empty;
          opened->LandInfo->History->UnLockLand();
          lands.Lands.Set(request.Position, opened);
          return Action::Ok;
        },
        reply->Lands);
    return reply;
  });

  // A destroyed land takes its saved base back and earns again from now.
  Serve<Calls::RestoreLand>([this, settings, ownAction](S session, auto& request) {
    settings();
    auto reply = std::make_shared<Wire::RestoreLandResponse>();
    reply->Result = ownAction(
        session, request.Position,
        [&](PlayerMeta&, PlayerLands&, const std::shared_ptr<PlayerLand>& land) {
          if (!land || land->Status != LandStatus::Destroyed) return land ? RefusalFor(land->Status) : Action::LockLand;
          land->Status = LandStatus::Normal;
          land->LandInfo->DateStartAccumulationReward = Now();
          land->LandInfo->History->RestoreLand();
          return Action::Ok;
        },
        reply->Lands);
    reply->ScrollsPrice = 0;
    return reply;
  });

  // A land in use (or destroyed) is cleared to an empty land; an attacked one waits.
  Serve<Calls::RemoveRaidLand>([settings, ownAction](S session, auto& request) {
    settings();
    auto reply = std::make_shared<Wire::RemoveRaidLandResponse>();
    reply->Result = ownAction(
        session, request.Position,
        [&](PlayerMeta&, PlayerLands&, const std::shared_ptr<PlayerLand>& land) {
          if (!land || (land->Status != LandStatus::Normal && land->Status != LandStatus::Destroyed))
            return land ? RefusalFor(land->Status) : Action::LockLand;
          land->Status = LandStatus::Empty;
          land->CoreData = Common::IO::Serialize::MakeRecord<Lands::RaidLandCoreData>();
          land->LandInfo->StateStatistic = Common::IO::Serialize::MakeRecord<Lands::LandStatistic>();
          land->LandInfo->DateStartAccumulationReward = Common::DateTime();
          land->LandInfo->History->RemoveLand();
          return Action::Ok;
        },
        reply->Lands);
    return reply;
  });

  // What a land in use earned since its accrual start (the shared land rules, the server's
  // clock), added to the profile; the accrual starts again.
  Serve<Calls::CollectLandProfit>([this, settings, ownAction](S session, auto& request) {
    const auto& landSettings = settings();
    auto reply = std::make_shared<Wire::CollectProfitRaidLandResponse>();
    reply->Result = ownAction(
        session, request.Position,
        [&](PlayerMeta& m, PlayerLands&, const std::shared_ptr<PlayerLand>& land) {
          if (!land || land->Status != LandStatus::Normal) return land ? RefusalFor(land->Status) : Action::LockLand;
          std::shared_ptr<CommonsEntity::MetaGame::MetaReward> reward;
          try {
            reward = Meta::Rules::LandsRules::GetReward(*land->LandInfo, land->Status, landSettings, Now());
          } catch (const std::out_of_range&) {
            reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
          }
          m.Gold = AddClamped(m.Gold, reward->Gold);
          m.Hammers = AddClamped(m.Hammers, reward->Hammers);
          m.Gems = AddClamped(m.Gems, reward->Gems);
          land->LandInfo->DateStartAccumulationReward = Now();
          land->LandInfo->History->CollectProfitLand();
          reply->Reward = reward;
          return Action::Ok;
        },
        reply->Lands);
    if (!reply->Reward) reply->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
    return reply;
  });

  // A base saved on an own land that is not locked or under attack; it earns from now.
  Serve<Calls::SaveRaidLandData>([this, settings, load, store, rankOf](S session, auto& request) {
    settings();
    using R = Wire::SaveRaidLandDataResultEnum;
    auto reply = std::make_shared<Wire::SaveRaidLandDataResponse>();
    if (!request.Data || !request.Data->Map) {
      reply->Result = R::EmptyData;
      return reply;
    }
    if (request.Position == LandPosition::None) {
      reply->Result = R::NonePosition;
      return reply;
    }
    Require(ValidPosition(request.Position) && request.Data->Cities.size() <= kMaxListItems, Code::ErrorParams,
            "implausible land");
    reply->Result = R::Error;
    Mutate(session, [&](PlayerMeta& m, IProfileTransaction& tx) {
      bool settled = false;
      auto lands = load(tx, session.PlayerId, settled);
      auto land = Find(*lands, request.Position);
      if (!land || land->Status == LandStatus::None || land->Status == LandStatus::Attacked) {
        if (settled) store(tx, session.PlayerId, *lands, rankOf(m));
        return settled;
      }
      land->CoreData = request.Data;
      land->Rank = std::max(1, rankOf(m));
      land->Status = LandStatus::Normal;
      land->LandInfo->StateStatistic = request.Data->StateStatistic
                                           ? request.Data->StateStatistic
                                           : Common::IO::Serialize::MakeRecord<Lands::LandStatistic>();
      // The rank the land earns and is found by is the owner's, and its income a round what the
      // base earns: neither is the client's word.
      land->LandInfo->StateStatistic->PlayerRank = static_cast<CommonsEntity::RankSystem::RankIdEnum>(land->Rank);
      land->LandInfo->StateStatistic->CoinPerRound = BaseCoinsPerRound(*request.Data, options_.GameState);
      land->LandInfo->DateStartAccumulationReward = Now();
      land->LandInfo->History->SaveLand();
      store(tx, session.PlayerId, *lands, rankOf(m));
      reply->Result = R::Ok;
      return true;
    });
    return reply;
  });

  // ---- Finding lands to raid: other players' lands in use ----
  auto offer = [](const std::string& owner, const PlayerLands& lands, Wire::FindRaidLandsForAttackResult& into) {
    for (const auto& [position, land] : lands.Lands) {
      if (!land || land->Status != LandStatus::Normal || into.Lands.size() >= kMaxFoundLands) continue;
      auto item = Common::IO::Serialize::MakeRecord<Lands::FindLandsForAttackResultItem>();
      item->Player = CommonsEntity::CoreGame::PlayerId(owner);
      item->Position = position;
      item->Complexity = land->LandInfo->Complexity;
      item->Rank = static_cast<CommonsEntity::RankSystem::RankIdEnum>(land->Rank);
      into.Lands.push_back(item);
    }
  };

  Serve<Calls::FindLandsByRank>([this, settings, offer](S session, auto& request) {
    const auto& landSettings = settings();
    auto reply = std::make_shared<Wire::FindRaidLandsForAttackResponse>();
    reply->Data = Common::IO::Serialize::MakeRecord<Wire::FindRaidLandsForAttackResult>();
    std::size_t limit = kMaxFoundLands;
    if (landSettings.Parameters && landSettings.Parameters->MaxCountResultsFindLands > 0)
      limit = std::min<std::size_t>(limit, static_cast<std::size_t>(landSettings.Parameters->MaxCountResultsFindLands));
    for (const StoredLands& found :
         store_.LandsOfRank(static_cast<std::int32_t>(request.TargetRank), session.PlayerId, limit)) {
      auto lands = ReadLands(found.Json, found.PlayerId);
      offer(found.PlayerId, *lands, *reply->Data);
    }
    return reply;
  });

  Serve<Calls::FindPlayerLands>([this, settings, offer](S session, auto& request) {
    settings();
    const std::string target = request.TargetPlayer.ToString();
    Require(target != session.PlayerId, Code::ErrorParams, "one's own lands are not raided");
    auto reply = std::make_shared<Wire::FindRaidLandsCurrentPlayerForAttackResponse>();
    reply->Data = Common::IO::Serialize::MakeRecord<Wire::FindRaidLandsForAttackResult>();
    if (auto json = store_.LoadLands(target)) offer(target, *ReadLands(json, target), *reply->Data);
    return reply;
  });

  // Revenge: the lands of the player who raided the sender's land, and only that player's.
  Serve<Calls::RetributionLandAttack>([this, settings, offer](S session, auto& request) {
    settings();
    const std::string target = request.TargetPlayer.ToString();
    Require(ValidPosition(request.MeAttackedLand) && target != session.PlayerId, Code::ErrorParams,
            "no such raid to answer");
    auto reply = std::make_shared<Wire::RetributionLandAttackResponse>();
    reply->Data = Common::IO::Serialize::MakeRecord<Wire::FindRaidLandsForAttackResult>();
    auto own = ReadLands(store_.LoadLands(session.PlayerId), session.PlayerId);
    auto land = Find(*own, request.MeAttackedLand);
    bool raided = false;
    if (land)
      for (const auto& item : land->LandInfo->History->Items)
        raided |= item && item->PlayerId == target &&
                  (item->TypeItem == Lands::TypeLandHistoryEnum::StartAttackLand ||
                   item->TypeItem == Lands::TypeLandHistoryEnum::DestroyLand ||
                   item->TypeItem == Lands::TypeLandHistoryEnum::RetreatLand);
    Require(raided, Code::ErrorParams, "that player did not raid this land");
    if (auto json = store_.LoadLands(target)) offer(target, *ReadLands(json, target), *reply->Data);
    return reply;
  });

  // ---- The raid: the army leaves the sender's raid units, the land is marked attacked and a
  // battle is issued for it; its result is taken once, within what the land holds ----
  Serve<Calls::StartAttackLand>([this, settings, load, store, ownerRankOf](S session, auto& request) {
    settings();
    using R = Wire::StartAttackRaidLandResultEnum;
    const std::string owner = request.Player.ToString();
    Require(ValidPosition(request.Position) && owner != session.PlayerId && !owner.empty(), Code::ErrorParams,
            "no such land to raid");
    Require(request.LandArmy && !request.LandArmy->Units.empty() && request.LandArmy->Units.size() <= kMaxListItems,
            Code::ErrorParams, "no army");
    const std::int32_t ownerRank = ownerRankOf(owner);
    auto reply = std::make_shared<Wire::AttackRaidLandResponse>();
    reply->Result = R::ServerError;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction& tx) {
      if (!tx.LoadLands(owner)) {
        reply->Result = R::EmptyLand;
        return false;
      }
      bool settled = false;
      auto lands = load(tx, owner, settled);
      auto land = Find(*lands, request.Position);
      if (!land || land->Status != LandStatus::Normal) {
        reply->Result = R::EmptyLand;
        return false;
      }
      std::vector<Common::Guid> ids;
      for (const auto& unit : request.LandArmy->Units) {
        if (!unit || std::find(ids.begin(), ids.end(), unit->Id) != ids.end()) {
          reply->Result = R::NotFoundRaidUnits;
          return false;
        }
        ids.push_back(unit->Id);
      }
      if (!m.RaidUnits->RemoveUnits(ids)) {
        reply->Result = R::NotFoundRaidUnits;
        return false;
      }
      const Common::Guid battle = Common::Guid::Parse(NewGuidText());
      tx.IssueBattle(battle.ToString(), RaidKind(owner, request.Position),
                     (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond);
      land->Status = LandStatus::Attacked;
      land->LandInfo->DateStartAttack = Now();
      land->LandInfo->History->StartAttackLand(CommonsEntity::CoreGame::PlayerId(session.PlayerId), battle);
      store(tx, owner, *lands, ownerRank);
      reply->Data = land->CoreData;
      reply->IdBattle = battle;
      reply->Result = R::Ok;
      return true;
    });
    reply->RaidUnits = meta->RaidUnits;
    return reply;
  });

  Serve<Calls::FinishAttackLand>([this, settings, store, ownerRankOf](S session, auto& request) {
    const auto& landSettings = settings();
    using R = Wire::ResultAttackRaidLandResultEnum;
    const std::string owner = request.Player.ToString();
    Require(ValidPosition(request.Position) && request.ResultAttack && !owner.empty(), Code::ErrorParams,
            "no raid result");
    auto report = request.ResultAttack;
    const std::int32_t ownerRank = ownerRankOf(owner);
    auto reply = std::make_shared<Wire::ResultAttackRaidLandResponse>();
    reply->Result = R::Error;
    std::shared_ptr<Wire::AppliedMetaReward> applied;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction& tx) {
      auto stored = tx.LoadLands(owner);
      if (!stored) {
        reply->Result = R::NoLand;
        return false;
      }
      auto lands = ReadLands(stored, owner);
      auto land = Find(*lands, request.Position);
      if (!land) {
        reply->Result = R::NoLand;
        return false;
      }
      const std::string battle = report->IdBattle.ToString();
      if (!tx.ConsumeBattle(battle, RaidKind(owner, request.Position))) {
        reply->Result = R::NoAttackLand;
        for (const auto& item : land->LandInfo->History->Items) {
          if (!item || item->IdBattle != report->IdBattle) continue;
          if (item->TypeItem == Lands::TypeLandHistoryEnum::DestroyLand) reply->Result = R::AlreadyCompletedBattleDestroy;
          if (item->TypeItem == Lands::TypeLandHistoryEnum::RetreatLand) reply->Result = R::AlreadyCompletedBattleRetreat;
        }
        return false;
      }
      // Only the land's current attack, within its time, is settled by a result.
      Common::Guid lastAttack;
      for (const auto& item : land->LandInfo->History->Items)
        if (item && item->TypeItem == Lands::TypeLandHistoryEnum::StartAttackLand) lastAttack = item->IdBattle;
      if (land->Status != LandStatus::Attacked || lastAttack != report->IdBattle ||
          Meta::Rules::LandsRules::TimeToEndAttack(*land, landSettings, Now()).Ticks() <= 0) {
        reply->Result = R::NoAttackLand;
        return false;
      }
      // The report counts only what the land holds: its own cities and rank, the owner
      // and position of the battle.
      const auto& cities = land->CoreData ? land->CoreData->Cities : std::vector<std::shared_ptr<Lands::CityLandData>>{};
      report->PlayerOwner = CommonsEntity::CoreGame::PlayerId(owner);
      report->LandPosition = request.Position;
      report->LandRank = static_cast<CommonsEntity::RankSystem::RankIdEnum>(std::max(1, land->Rank));
      report->AllCountCitiesOnBot = static_cast<std::int32_t>(cities.size());
      report->AllCitiesOnBotLevels.clear();
      for (const auto& city : cities) report->AllCitiesOnBotLevels.push_back(city ? city->Level : 0);
      if (report->LevelPillagedCities.size() > cities.size()) report->LevelPillagedCities.resize(cities.size());
      if (report->KillUnits.size() > kMaxKilledUnits) report->KillUnits.resize(kMaxKilledUnits);
      std::int32_t buildings = 0;
      for (const auto& city : cities)
        if (city)
          for (const auto& building : city->Buildings) buildings += building ? 1 : 0;
      report->AllCountBuildingsOnBot = buildings;
      if (report->DestroyBuildings.size() > static_cast<std::size_t>(report->AllCountBuildingsOnBot))
        report->DestroyBuildings.resize(static_cast<std::size_t>(report->AllCountBuildingsOnBot));
      report->LandBonus = std::clamp(report->LandBonus, 0.0f, 1.0f);

      auto rewards = Common::IO::Serialize::MakeRecord<Lands::ResultAttackRaidRewards>();
      Meta::Rules::CountSacksEntity sacks;
      try {
        sacks = Meta::Rules::CalculateCountSackRules::CalculateCountSack(*report, landSettings);
      } catch (const std::out_of_range&) {
      }
      rewards->CountReceivedSacks = sacks.CountNowInt();
      rewards->MaxCountSack = sacks.MaxCountInt();
      rewards->UnitKilled = static_cast<std::int32_t>(report->KillUnits.size());
      rewards->CityDestroyed = static_cast<std::int32_t>(report->LevelPillagedCities.size());
      rewards->BuildingDestroyed = static_cast<std::int32_t>(report->DestroyBuildings.size());
      if (options_.UnitsSettings)
        for (auto unit : report->KillUnits) rewards->ChampionKilled += options_.UnitsSettings->IsChampionUnit(unit) ? 1 : 0;

      // The raider takes the share of the land's earnings since its last collection that
      // the sacks taken are of the sacks it holds; the owner keeps the rest, and the land
      // earns on from now.
      CommonsEntity::MetaGame::MetaReward loot;
      std::int32_t kept = 0;
      std::int32_t hammersPerHour = 0;
      try {
        auto earned = Meta::Rules::LandsRules::GetReward(*land->LandInfo, LandStatus::Normal, landSettings,
                                                         land->LandInfo->DateStartAttack);
        hammersPerHour = Meta::Rules::LandsRules::RewardPerHour(*land->LandInfo->StateStatistic, landSettings)->Hammers;
        if (rewards->MaxCountSack > 0 && rewards->CountReceivedSacks > 0) {
          const double share = std::min(1.0, static_cast<double>(rewards->CountReceivedSacks) / rewards->MaxCountSack);
          loot.Hammers = static_cast<std::int32_t>(earned->Hammers * share);
        }
        kept = earned->Hammers - loot.Hammers;
      } catch (const std::out_of_range&) {
      }
      applied = options_.GameState ? ServerRewards(*options_.GameState).Apply(m, loot)
                                   : std::make_shared<Wire::AppliedMetaReward>();
      land->Status = report->IsDestoyedLand ? LandStatus::Destroyed : LandStatus::Normal;
      land->LandInfo->DateStartAttack = Common::DateTime();
      // What the owner kept is the accrual of the whole minutes before now that earn it
      // (the accrual counts whole minutes, so a part of one minute's earning may go).
      const std::int64_t keptMinutes =
          hammersPerHour > 0 ? static_cast<std::int64_t>(kept) * 60 / hammersPerHour : 0;
      land->LandInfo->DateStartAccumulationReward =
          Now() - Common::TimeSpan(keptMinutes * Common::TimeSpan::TicksPerMinute);
      const CommonsEntity::CoreGame::PlayerId raider(session.PlayerId);
      if (report->IsDestoyedLand)
        land->LandInfo->History->DestroyLand(raider, m.Name, report->IdBattle, *rewards);
      else
        land->LandInfo->History->RetreatLand(raider, report->IdBattle);
      store(tx, owner, *lands, ownerRank);
      reply->Reward = rewards;
      reply->Result = R::Ok;
      return true;
    });
    if (reply->Result == R::Ok) {
      reply->MetaReward = applied;
      reply->PlayerMeta = meta;
    }
    return reply;
  });

  // A developer's test raid: the owner's land marked attacked by the attacker, with a battle
  // issued to the attacker.
  Serve<Calls::SetTestAttackButton>([this, settings, load, store, ownerRankOf](const Session& session, auto& request) {
    settings();
    const std::string owner = request.PlayerLand.ToString();
    const std::string attacker = request.PlayerAttacker.ToString();
    Require(ValidPosition(request.Position) && !owner.empty() && !attacker.empty() && owner != attacker &&
                store_.FindAccount(attacker).has_value(),
            Code::ErrorParams, "no such test raid");
    const std::int32_t ownerRank = ownerRankOf(owner);
    auto reply = std::make_shared<Wire::SetTestAttackLandResponse>();
    bool marked = false;
    Mutate(session, [&](PlayerMeta&, IProfileTransaction& tx) {
      if (!tx.LoadLands(owner)) return false;
      bool settled = false;
      auto lands = load(tx, owner, settled);
      auto land = Find(*lands, request.Position);
      if (!land || land->Status != LandStatus::Normal) return false;
      const Common::Guid battle = Common::Guid::Parse(NewGuidText());
      tx.IssueBattleTo(attacker, battle.ToString(), RaidKind(owner, request.Position),
                       (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond);
      land->Status = LandStatus::Attacked;
      land->LandInfo->DateStartAttack = Now();
      land->LandInfo->History->StartAttackLand(request.PlayerAttacker, battle);
      store(tx, owner, *lands, ownerRank);
      reply->IdBattle = battle;
      marked = true;
      return true;
    });
    Require(marked, Code::ErrorParams, "the land is not in use");
    return reply;
  });
}

}  // namespace Torvane::MetaServer
