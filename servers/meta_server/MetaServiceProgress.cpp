// Research and the base buildings: starts checked by the shared rules and paid from the stored
// profile, ends on the server clock, speed-ups priced by the server from the time left.
#include <cmath>

#include "meta_server/MetaServiceDetail.h"
#include "meta/rules/BuildingRules.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProgressRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Meta::Rules::MetaBuildingRules;
using Meta::Rules::MetaTechnologyRules;
using Wire::PlayerMeta;


// Each handler registered here first checks that the settings are present, then does its checks
// and changes on the stored profile inside one Mutate callback. A callback that returns false has
// refused the request. Building handlers turn that into a Failed result, while the research
// speed-up raises an error.
void MetaService::RegisterProgress() {
  using S = const Session&;
  // Runs on each request, before either settings pointer is dereferenced. The handlers capture it
  // by value because they outlive this function's locals.
  auto requireSettings = [this] {
    Require(options_.MetaSettings && options_.BuildingsSettings, Code::ServiceDontInited, "research and buildings are not served");
  };

  // ---- Research ----
  Serve<Calls::StartResearchMetaTechnology>([this, requireSettings](S session, auto& request) {
    requireSettings();
    const auto& metaSettings = *options_.MetaSettings;
    const auto* entry = metaSettings.Technologies.Find(request.Request);
    // Find can give no entry or an empty one, so both are refused here. The callback below relies
    // on this when it reads the entry's Cost.
    Require(entry && *entry, Code::ErrorParams, "no such technology");
    auto reply = std::make_shared<Wire::StartResearchMetaTechnologyResponse>();
    reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      Meta::Rules::StartResearchMetaTechnologyResultEnum result{};
      bool valid = MetaTechnologyRules::ValidateStartResearchMetaTechnology(m, metaSettings, *options_.BuildingsSettings,
                                                                           request.Request, result);
      // Set before the validity check, so a refused start still tells the client the reason. The
      // cast needs the rule's enum and the wire enum to keep the same numeric values.
      reply->Result = static_cast<Wire::StartResearchMetaTechnologyResultEnum>(result);
      if (!valid) return false;
      auto research = std::make_shared<Wire::ResearchTechnology>();
      research->Technology = request.Request;
      // The start comes from the server clock, and the end is worked out from it by
      // GetResearchDate, here for the reply and again when a speed-up is priced. Changing a
      // technology's research time in the settings therefore also moves the end of research
      // already under way.
      research->StartDate = Now();
      m.Hammers -= (*entry)->Cost;
      m.ResearchingTechnology.push_back(research);
      reply->TargetResearchTechnology = research;
      reply->EndDate = MetaTechnologyRules::GetResearchDate(request.Request, research->StartDate, metaSettings);
      return true;
    });
    return reply;
  });

  Serve<Calls::SpeedUpResearchMetaTechnology>([this, requireSettings](S session, auto& request) {
    requireSettings();
    const auto& metaSettings = *options_.MetaSettings;
    // Carries the callback's verdict out to the checks after Mutate. It starts as NoResearch, so
    // the early return for a missing entry needs no assignment.
    enum class Outcome { Done, NoResearch, NoGems } outcome = Outcome::NoResearch;
    auto reply = std::make_shared<Wire::SpeedUpResearchMetaTechnologyResponse>();
    reply->PM = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto& running = m.ResearchingTechnology;
      auto it = std::find_if(running.begin(), running.end(),
                             [&](const auto& r) { return r && r->Technology == request.Technology; });
      if (it == running.end()) return false;
      // The end and the price must be read while the iterator is still valid, since erasing the
      // entry further down invalidates it.
      auto end = MetaTechnologyRules::GetResearchDate(request.Technology, (*it)->StartDate, metaSettings);
      std::int32_t price = Meta::Rules::ConvertRules::SecondToGems(SecondsUntil(Now(), end), metaSettings);
      // Gems equal to the price are enough: with a price of 5, a player holding 5 ends at 0 and
      // one holding 4 is refused with nothing taken.
      if (m.Gems < price) {
        outcome = Outcome::NoGems;
        return false;
      }
      m.Gems -= price;
      running.erase(it);
      // Keeps the owned list free of duplicates if the technology is already in it.
      if (std::find(m.Technologies.begin(), m.Technologies.end(), request.Technology) == m.Technologies.end())
        m.Technologies.push_back(request.Technology);
      outcome = Outcome::Done;
      return true;
    });
    // The reply has no result of its own: a client takes any reply as the research done.
    Require(outcome != Outcome::NoResearch, Code::ErrorParams, "no such research under way");
    Require(outcome != Outcome::NoGems, Code::ErrorParams, "not enough gems");
    return reply;
  });

  // ---- Base buildings ----
  Serve<Calls::UpgradeMetaBuilding>([this, requireSettings](S session, auto& request) {
    requireSettings();
    // Refused as a bad parameter before the profile is touched, unlike the refusals inside the
    // callback, which reach the client as Failed.
    Require(request.TypeBuild != Wire::MetaBuildingTypeEnum::None && static_cast<std::int32_t>(request.TypeBuild) <= 3,
            Code::ErrorParams, "no such building");
    auto reply = std::make_shared<Wire::UpgradeMetaBuildingResponse>();
    bool changed = false;
    reply->Meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          auto* building = MetaBuildingRules::Building(m, request.TypeBuild);
          // One upgrade at a time per building: a second start would overwrite the dates of the
          // running one and charge again.
          if (!building || building->IsUpgradeNow) return false;
          const auto* upgrade = MetaBuildingRules::NextUpgrade(*building, request.TypeBuild, *options_.BuildingsSettings);
          if (!upgrade || !MetaBuildingRules::IsUpgradeAvailable(m, *upgrade)) return false;
          // The floor at zero keeps a negative price in the settings from paying the player: a
          // GoldPrice of -50 takes 0, not -50. Both prices are taken only after IsUpgradeAvailable
          // has accepted the upgrade.
          m.Gold -= std::max(0, upgrade->GoldPrice);
          m.Hammers -= std::max(0, upgrade->HammersPrice);
          auto now = Now();
          building->IsUpgradeNow = true;
          // Start and end are built from the same clock reading, so their difference is exactly
          // the upgrade time. A negative time counts as zero, which keeps the end from falling
          // before the start.
          building->DateStartUpgrade = now;
          building->DateEndUpgrade = now + std::max(Common::TimeSpan::Zero(), upgrade->TimeUpgrade);
          // An upgrade that takes no time is finished in the same change, after the flag and dates
          // are set, so the client gets the building already upgraded instead of having to ask for
          // a speed-up.
          if (upgrade->TimeUpgrade <= Common::TimeSpan::Zero())
            MetaBuildingRules::FinishUpgrade(m, request.TypeBuild, *options_.BuildingsSettings);
          return true;
        },
        &changed);
    // Failed covers every refusal in the callback: no building, an upgrade already running, no
    // next level, or conditions not met. The client has only the returned profile to tell them
    // apart.
    reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  Serve<Calls::SpeedupUpgradeMetaBuilding>([this, requireSettings](S session, auto& request) {
    requireSettings();
    auto reply = std::make_shared<Wire::SpeedupUpgradeMetaBuildingResponse>();
    bool changed = false;
    reply->Meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          auto* building = MetaBuildingRules::Building(m, request.TypeBuilding);
          if (!building || !building->IsUpgradeNow) return false;
          // Priced from the end date stored when the upgrade started, so the client has no say in
          // the time left or the cost.
          std::int32_t price =
              Meta::Rules::ConvertRules::SecondToGems(SecondsUntil(Now(), building->DateEndUpgrade), *options_.MetaSettings);
          if (m.Gems < price) return false;
          m.Gems -= price;
          // The outcome of finishing becomes the callback's own, so the reply says Ok only when
          // the upgrade really ended.
          return MetaBuildingRules::FinishUpgrade(m, request.TypeBuilding, *options_.BuildingsSettings);
        },
        &changed);
    reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  Serve<Calls::CheatUpgradeMetaBuilding>([this, requireSettings](const Session& session, auto& request) {
    requireSettings();
    auto reply = std::make_shared<Wire::UpgradeMetaBuildingResponse>();
    bool changed = false;
    reply->Meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          auto* building = MetaBuildingRules::Building(m, request.TypeBuild);
          if (!building) return false;
          // The next level at once, free: a running upgrade ends, otherwise one starts and ends.
          if (!building->IsUpgradeNow) {
            if (!MetaBuildingRules::NextUpgrade(*building, request.TypeBuild, *options_.BuildingsSettings)) return false;
            building->IsUpgradeNow = true;
            building->DateStartUpgrade = building->DateEndUpgrade = Now();
          }
          return MetaBuildingRules::FinishUpgrade(m, request.TypeBuild, *options_.BuildingsSettings);
        },
        &changed);
    reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });
}

}  // namespace Torvane::MetaServer
