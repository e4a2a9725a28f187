// The developer calls: currency and collection adjustments, cheats, unit levels and content;
// each needs the developer role in the store.
#include <charconv>
#include <optional>

#include "data_keepers/serialize/EnumInfo.h"
#include "meta_server/MetaServiceDetail.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProgressRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

// Registers a handler for each developer call. Each handler checks the request with Require first,
// so a refused request never reaches the profile, and then edits the profile inside the callback
// given to Mutate. The callback returns whether it changed anything; where the reply depends on
// that, the answer comes back through `changed`. The `value` and `shards` lambdas build families
// of near-identical handlers from a call type and a sign, and the remaining calls are written out
// one by one.
void MetaService::RegisterDeveloper() {
  // ---- Developer adjustments: only for accounts with the developer role in the store ----
  // A signed call takes a negative amount too (the rating has no call of its own to lower it);
  // the others take the amount to add or take away.
  auto value = [this](auto call, auto member, int sign, bool isSigned = false) {
    using Call = decltype(call);
    using Res = typename Call::Reply;
    // Member, sign and isSigned are captured by value because the handler runs for later requests,
    // when the locals of this registration are gone.
    Serve<Call>([this, member, sign, isSigned](const Session& session, typename Call::Request& request) {
      // The direction comes from `sign`, so an unsigned call refuses negative amounts: otherwise
      // SubGold with -50 would add 50. Zero is accepted and leaves the amount as it was.
      Require(request.Value >= (isSigned ? -kMaxAdjustment : 0) && request.Value <= kMaxAdjustment, Code::ErrorParams,
              "adjustment out of range");
      auto reply = std::make_shared<Res>();
      reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
        // The product is formed in 64 bits before AddClamped sees it, so the sign change cannot
        // overflow. SubGold with 50 passes -50.
        m.*member = AddClamped(m.*member, static_cast<std::int64_t>(sign) * request.Value);
        return true;
      });
      reply->Result = Wire::ResultChangeMetaValueEnum::Ok;
      return reply;
    });
  };
// The macro leaves `isSigned` at false; a call that accepts negative amounts has to be registered
// through `value` directly, as AddEloRating is.
#define TORVANE_VALUE(CALL, MEMBER, SIGN) value(Calls::CALL{}, &PlayerMeta::MEMBER, SIGN);
  TORVANE_VALUE(AddGold, Gold, 1)
  TORVANE_VALUE(SubGold, Gold, -1)
  TORVANE_VALUE(AddGems, Gems, 1)
  TORVANE_VALUE(SubGems, Gems, -1)
  TORVANE_VALUE(AddHammers, Hammers, 1)
  TORVANE_VALUE(SubHammers, Hammers, -1)
  TORVANE_VALUE(AddTribalCoins, TribalCoins, 1)
  TORVANE_VALUE(SubTribalCoins, TribalCoins, -1)
  TORVANE_VALUE(AddExperience, Experience, 1)
  TORVANE_VALUE(SubExperience, Experience, -1)
  TORVANE_VALUE(AddBattlePoints, BattlePoints, 1)
  TORVANE_VALUE(SubBattlePoints, BattlePoints, -1)
#undef TORVANE_VALUE
  value(Calls::AddEloRating{}, &PlayerMeta::EloRating, 1, true);

  // `champion` picks which of the two shard collections is edited and `sign` whether shards are
  // added or removed.
  auto shards = [this](auto call, bool champion, int sign) {
    using Call = decltype(call);
    using Res = typename Call::Reply;
    Serve<Call>([this, champion, sign](const Session& session, typename Call::Request& request) {
      Wire::UnitTypeEnum unit;
      // The requests name their unit field differently. The test is made at compile time, so the
      // branch naming a field this request lacks is discarded rather than failing to compile.
      if constexpr (requires { request.TypeChampion; }) unit = request.TypeChampion;
      else unit = request.TypeUnit;
      // Unlike the currency calls, a count of zero is refused.
      Require(ValidUnit(unit) && request.Count > 0 && request.Count <= kMaxAdjustment, Code::ErrorParams,
              "shards out of range");
      auto reply = std::make_shared<Res>();
      bool changed = false;
      Mutate(
          session,
          [&](PlayerMeta& m, IProfileTransaction&) {
            auto& collection = champion ? *m.ChampionShards : *m.UnitShards;
            std::int32_t now = collection.Get(unit);
            // A removal larger than the holding is refused whole, not cut down to zero: with 5
            // held, removing 8 changes nothing and answers UnsuccessfulCheck, while removing 3
            // leaves 2.
            if (sign < 0 && now < request.Count) return false;
            collection.Values.Set(unit, now + sign * request.Count);
            return true;
          },
          &changed);
      reply->Result = changed ? Wire::ResultChangeCollectionEnum::Ok : Wire::ResultChangeCollectionEnum::UnsuccessfulCheck;
      return reply;
    });
  };
#define TORVANE_SHARDS(CALL, CHAMPION, SIGN) shards(Calls::CALL{}, CHAMPION, SIGN);
  TORVANE_SHARDS(AddToChampionShardsCollection, true, 1)
  TORVANE_SHARDS(SubFromChampionShardsCollection, true, -1)
  TORVANE_SHARDS(AddToUnitShardsCollection, false, 1)
  TORVANE_SHARDS(SubFromUnitShardsCollection, false, -1)
#undef TORVANE_SHARDS

  Serve<Calls::AddToRaidUnitsCollection>([this](const Session& session, auto& request) {
    // An empty list changes nothing and answers the pool (the developers' screen asks so for no units).
    Require(request.Value && request.Value->size() <= kMaxListItems, Code::ErrorParams, "raid units out of range");
    // The whole list is checked before the profile is touched, so one null entry, unknown unit or
    // level outside 0 to 100 refuses all of it.
    for (const auto& unit : *request.Value)
      Require(unit && ValidUnit(unit->TypeUnit) && unit->Level >= 0 && unit->Level <= 100, Code::ErrorParams,
              "bad raid unit");
    auto reply = std::make_shared<Wire::AddToRaidUnitsCollectionResponse>();
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      // Fresh ids of the server's own: a client cannot pick an id of an existing unit.
      for (auto& unit : *request.Value) unit->Id = Common::Guid::Parse(NewGuidText());
      m.RaidUnits->AddUnits(*request.Value);
      return true;
    });
    reply->Result = Wire::ResultChangeCollectionEnum::Ok;
    reply->RaidUnitsPool = meta->RaidUnits;
    return reply;
  });

  Serve<Calls::SubFromRaidUnitsCollection>([this](const Session& session, auto& request) {
    // The list must be present, but the ids themselves are not checked here; whether they match is
    // settled by RemoveUnits.
    Require(request.Value && request.Value->size() <= kMaxListItems, Code::ErrorParams, "raid unit ids out of range");
    auto reply = std::make_shared<Wire::SubFromRaidUnitsCollectionResponse>();
    bool changed = false;
    // The answer of RemoveUnits doubles as the change flag. On false the reply says
    // ElementNotFound but still carries the pool.
    auto meta = Mutate(
        session, [&](PlayerMeta& m, IProfileTransaction&) { return m.RaidUnits->RemoveUnits(*request.Value); }, &changed);
    reply->Result = changed ? Wire::ResultChangeCollectionEnum::Ok : Wire::ResultChangeCollectionEnum::ElementNotFound;
    reply->RaidUnitsPool = meta->RaidUnits;
    return reply;
  });

  Serve<Calls::Cheat>([this](const Session& session, auto& request) {
    using C = Wire::CheatTypeEnum;
    auto reply = std::make_shared<Wire::CheatResponse>();
    // The parameter names a member of the cheat's enumeration (the cheat panel sends the name
    // it lists); a decimal value is taken too.
    auto byName = [&](auto tag) -> std::optional<std::int32_t> {
      using E = decltype(tag);
      // The member is reduced to its number so that units, tribes and technologies can share one
      // `parameter` below.
      if (auto value = ::Common::IO::Serialize::ParseEnum<E>(request.Data)) return static_cast<std::int32_t>(*value);
      return std::nullopt;
    };
    std::optional<std::int32_t> named;
    // The cheat type decides which enumeration the text is read against. Cheats outside these
    // cases leave `named` empty and can take only a number or no text.
    switch (request.CheatType) {
      case C::AddMetaChampion:
      case C::RemoveMetaChampion: named = byName(Wire::UnitTypeEnum{}); break;
      case C::AddMetaTribe:
      case C::RemoveMetaTribe: named = byName(Wire::TribesEnum{}); break;
      case C::AddMetaTechnology:
      case C::RemoveMetaTechnology:
      case C::RemoveMetaResearchingTechnology: named = byName(Wire::TechnologyEnum{}); break;
      default: break;
    }
    // Empty text leaves zero, which the tribe and technology additions refuse by their lower
    // bound.
    std::int32_t parameter = 0;
    if (named) {
      parameter = *named;
    } else if (!request.Data.empty()) {
      const char* begin = request.Data.data();
      const char* end = begin + request.Data.size();
      auto [next, error] = std::from_chars(begin, end, parameter);
      // The number must use up the whole text: "12" gives 12, while "12x" stops before the end and
      // is refused, as is a value too large for 32 bits.
      if (error != std::errc() || next != end) throw Refused(Code::ErrorParams, "cheat parameter is neither a member's name nor a number");
    }
    bool changed = false;
    Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          // Keeps the list free of duplicates; adding an item already present reports no change.
          auto addOnce = [](auto& list, auto item) {
            if (std::find(list.begin(), list.end(), item) != list.end()) return false;
            list.push_back(item);
            return true;
          };
          auto removeAll = [](auto& list, auto item) {
            auto size = list.size();
            // std::remove only moves the kept items forward, so erase is needed to shorten the
            // list; the size comparison then tells whether anything matched.
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            return list.size() != size;
          };
          switch (request.CheatType) {
            case C::AddMetaChampion: return ValidUnit(static_cast<Wire::UnitTypeEnum>(parameter)) && addOnce(m.Champions, static_cast<Wire::UnitTypeEnum>(parameter));
            case C::RemoveMetaChampion: return removeAll(m.Champions, static_cast<Wire::UnitTypeEnum>(parameter));
            // A decimal parameter can be any integer, so the range is checked before the cast
            // value can enter the list. The && stops at the first failure, and the cheat then
            // reports no change.
            case C::AddMetaTribe: return parameter > 0 && parameter < 64 && addOnce(m.Tribes, static_cast<Wire::TribesEnum>(parameter));
            case C::RemoveMetaTribe: return removeAll(m.Tribes, static_cast<Wire::TribesEnum>(parameter));
            case C::AddMetaTechnology: return parameter > 0 && parameter < 200 && addOnce(m.Technologies, static_cast<Wire::TechnologyEnum>(parameter));
            case C::RemoveMetaTechnology: return removeAll(m.Technologies, static_cast<Wire::TechnologyEnum>(parameter));
            // Clears every entry, whichever technology was named, and counts as a change only if
            // there was one.
            case C::RemoveMetaResearchingTechnology: {
              auto size = m.ResearchingTechnology.size();
              m.ResearchingTechnology.clear();
              return size != 0;
            }
            case C::AddAllMetaTechnology: {
              bool added = false;
              for (const auto& entry : ::Common::IO::Serialize::EnumTypeOf<Wire::TechnologyEnum>().Entries) {
                // addOnce stands left of the || so that it runs for every entry. With `added`
                // first, the loop would stop adding after the first new technology. Entries
                // numbered zero or below are skipped.
                if (static_cast<std::int32_t>(entry.Value) > 0) added = addOnce(m.Technologies, entry.Value) || added;
              }
              return added;
            }
            // A cheat type with no case here changes nothing and answers a false Result.
            default: return false;
          }
        },
        &changed);
    reply->Result = changed;
    return reply;
  });

  Serve<Calls::SetUnitLevel>([this](const Session& session, auto& request) {
    Require(ValidUnit(request.UnitType) && request.Level >= 0 && request.Level <= 100, Code::ErrorParams, "unit level out of range");
    auto reply = std::make_shared<Wire::SetUnitLevelResponse>();
    reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      // Sets the level outright, up or down, and counts as a change even if the unit already had
      // it.
      m.UnitsLevels->SetLevelUnit(request.UnitType, request.Level);
      return true;
    });
    return reply;
  });

  Serve<Calls::UpgradeUnitLevelDebug>([this](const Session& session, auto& request) {
    Require(ValidUnit(request.TypeUnit), Code::ErrorParams, "no such unit");
    auto reply = std::make_shared<Wire::UpgradeUnitLevelDebugResponse>();
    bool changed = false;
    reply->MetaData = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          std::int32_t level = m.UnitsLevels->GetLevelUnit(request.TypeUnit);
          // Keeps the level within 0 to 100 before stepping: an upgrade at 100 or a downgrade at 0
          // changes nothing and answers Failed.
          if (request.DebugDowngrade ? level <= 0 : level >= 100) return false;
          if (request.DebugDowngrade) m.UnitsLevels->DowngradeUnit(request.TypeUnit);
          else m.UnitsLevels->UpgradeUnit(request.TypeUnit);
          return true;
        },
        &changed);
    reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  Serve<Calls::UnlockContent>([this](const Session& session, auto& request) {
    auto value = static_cast<std::int32_t>(request.Type);
    // The type is checked as a number, since a cast enumeration can hold values that name no
    // member; 1 to 63 pass.
    Require(value > 0 && value < 64, Code::ErrorParams, "no such content");
    auto reply = std::make_shared<Wire::UnlockContentResponse>();
    bool changed = false;
    reply->Meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          // The list is searched first so that each content is stored once; unlocking it again
          // answers Failed.
          for (int i = 0; i < static_cast<int>(m.UnlockContents.Count()); ++i)
            if (m.UnlockContents[i] == request.Type) return false;
          m.UnlockContents.Add(request.Type);
          return true;
        },
        &changed);
    reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

}

}  // namespace Torvane::MetaServer
