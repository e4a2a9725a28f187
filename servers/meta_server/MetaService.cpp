/*
 * Answers calls by looking up the path in a handler table that the constructor fills, and turns
 * the handlers' refusals into statuses and JSON error bodies. Profiles live in the store as JSON:
 * reads go through Load and Current, changes through Mutate, and the latter two settle due timers
 * on the way. Both writers raise ProfileVersion inside the store transaction that saves the
 * profile. Sessions are issued and checked by token digest, and every time decision here uses the
 * one clock in the options.
 */
#include "meta_server/MetaService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "meta_server/MetaServiceDetail.h"
#include "meta/rules/BuildingRules.h"
#include "meta_server/MakeDailyDeals.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

// Keeps a reference to the store, which must therefore outlive the service. Handlers capture this
// object's address, so it must not be copied or moved once built.
MetaService::MetaService(IMetaStore& store, ServiceOptions options)
    : store_(store), options_(std::move(options)), mailbox_(store) {
  // The default has to be in place before any call arrives, because Now, Authenticate and
  // IssueSession call the clock without checking that it is set.
  if (!options_.NowTicks) {
    options_.NowTicks = [] { return Common::DateTime::UtcNow().Ticks(); };
  }
  Register();
  // A store made before the leaderboard was kept learns its rows from the profiles, once.
  store_.IndexJourneyResults([](const std::string& json) {
    JourneyRows rows;
    try {
      auto meta = ReadProfile(json);
      rows.Name = meta->Name.value_or("");
      for (const auto& [level, score] : PassedScores(*meta)) rows.Scores.emplace_back(level, score);
    } catch (const std::exception&) {
      // an unreadable profile has no rows
    }
    return rows;
  });
}

// The signature covers all three fields, so a receipt altered to another product or player no
// longer matches. Receipt r1 for product gold and player A7 gives "r1:gold:A7:" followed by the
// HMAC in hexadecimal.
std::string MetaService::SignReceipt(const std::string& key, const std::string& receiptId, const std::string& productId,
                                     const std::string& playerId) {
  std::string payload = receiptId + ":" + productId + ":" + playerId;
  return payload + ":" + Secrets::HmacSha256Hex(key, payload);
}

// Null and failed results are left out, so a profile without a journey, or with only failed
// levels, gives an empty map. Mutate compares two of these maps to find the rows to write.
std::map<std::string, std::int32_t> MetaService::PassedScores(const PlayerMeta& meta) {
  std::map<std::string, std::int32_t> scores;
  if (!meta.Journey) return scores;
  for (const auto& [level, result] : meta.Journey->Results)
    if (result && result->Passed) scores[level] = result->Score;
  return scores;
}

// The handler table also holds the placeholders that only refuse, so those are filtered out here.
// Paths come out in the map's sorted order.
std::vector<std::string> MetaService::ServedPaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, handler] : handlers_)
    if (!notServed_.count(path)) paths.push_back(path);
  return paths;
}

std::optional<MetaService::Session> MetaService::Authenticate(const std::string& authorization) {
  const std::string scheme = "Bearer ";
  // The scheme is matched exactly, case and space included, and a header with nothing after it is
  // refused.
  if (authorization.size() <= scheme.size() || authorization.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
  std::string token = authorization.substr(scheme.size());
  // IssueSession makes tokens of 32 random bytes, which is 64 hexadecimal digits; other lengths
  // are turned away before the store is asked.
  if (token.size() != 64) return std::nullopt;
  std::int64_t nowUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
  auto player = store_.SessionPlayer(Secrets::Sha256Hex(token), nowUnix);
  if (!player) return std::nullopt;
  // The role is read from the account on each call rather than kept with the token, so a changed
  // role applies from the next request.
  auto account = store_.FindAccount(*player);
  if (!account) return std::nullopt;
  return Session{account->PlayerId, account->Role};
}



ServiceReply MetaService::Handle(const std::string& path, const std::string& authorization, const std::string& body) {
  auto found = handlers_.find(path);
  if (found == handlers_.end()) return {404, ErrorBody(Code::WrongRequest, "unknown call")};
  // A body of exactly the limit still passes.
  if (body.size() > options_.MaxBodyBytes) return {413, ErrorBody(Code::WrongRequest, "request too large")};
  try {
    return {200, found->second(authorization, body)};
  } catch (const Unauthorized&) {
    return {401, ErrorBody(Code::NotLogin, "no session")};
  } catch (const Refused& refused) {
    // A refusal by the rules is a normal HTTP reply: the client finds the reason in the body's
    // code, not in the status.
    return {200, ErrorBody(refused.GetCode(), refused.what())};
  }
  // Anything else leaves to the HTTP layer, which logs it and answers 500 without detail.
}

std::shared_ptr<PlayerMeta> MetaService::Load(const Session& session) {
  auto json = store_.LoadProfile(session.PlayerId);
  if (!json) throw Refused(Code::NotLogin, "no profile");
  auto meta = ReadProfile(*json);
  // The flag follows the account's role, whatever the stored JSON says.
  meta->IsDeveloper = session.Role == AccountRole::Developer;
  return meta;
}

Common::DateTime MetaService::Now() const { return Common::DateTime(options_.NowTicks(), Common::DateTimeKind::Utc); }

// Changes only the profile in memory; a true result tells the caller that it must be stored. Steps
// whose settings are absent are skipped.
bool MetaService::Settle(PlayerMeta& meta) const {
  bool changed = false;
  if (options_.MetaSettings && options_.BuildingsSettings)
    changed = Meta::Rules::MetaBuildingRules::SettleTimers(meta, Now(), *options_.MetaSettings, *options_.BuildingsSettings);
  // The day's deals are made anew once their day is over (or when there are none yet).
  if (options_.GameState && options_.ShopSettings && (!meta.DailyDeals || Now() >= meta.DailyDeals->DateEnd)) {
    meta.DailyDeals = MakeDailyDeals(meta, Now(), *options_.GameState, *options_.ShopSettings, options_.AdsSettings.get());
    changed = true;
  }
  if (meta.Chests && meta.Chests->IsHaveOpenningChest()) {
    meta.Chests->UpdateOpenningStatus(Now());
    // A chest still opening does not count as a change, so a plain read stays a read until the
    // opening ends. The |= keeps a true from the steps above.
    changed |= !meta.Chests->IsHaveOpenningChest();
  }
  return changed;
}

std::shared_ptr<PlayerMeta> MetaService::Mutate(const Session& session,
                                                const std::function<bool(PlayerMeta&, IProfileTransaction&)>& change,
                                                bool* changed) {
  std::shared_ptr<PlayerMeta> result;
  bool kept = false;
  bool stored = store_.UpdateProfile(session.PlayerId, [&](std::string& json, IProfileTransaction& tx) {
    auto meta = ReadProfile(json);
    const std::string nameBefore = meta->Name.value_or("");
    // Name and scores are noted before settling and before the change, so the comparison below
    // sees everything this transaction did.
    const auto scoresBefore = PassedScores(*meta);
    Settle(*meta);
    // Set before the change runs, so that afterwards a null result means no profile, while a
    // declined change leaves it set.
    result = meta;
    kept = change(*meta, tx);
    // A declined change, perhaps half-way, leaves nothing of its transaction behind.
    if (!kept) return false;
    // The leaderboard's rows follow the profile in the same transaction.
    const std::string name = meta->Name.value_or("");
    if (name != nameBefore) tx.RenameJourneyResults(name);
    for (const auto& [level, score] : PassedScores(*meta)) {
      auto before = scoresBefore.find(level);
      // Only new or different scores are written: from {L1: 300} to {L1: 300, L2: 120}, just L2 is
      // saved.
      if (before == scoresBefore.end() || before->second != score) tx.SaveJourneyResult(level, score, name);
    }
    ++meta->ProfileVersion;
    json = WriteProfile(meta);
    return true;
  });
  // Filled in before the exits below, so the caller's flag is valid on the declined path too.
  if (changed) *changed = stored && kept;
  if (!result) throw Refused(Code::NotLogin, "no profile");
  // Declined: the stored profile, its due timers settled in a transaction of their own.
  if (!stored) return Current(session);
  // Comes after the JSON was written, so this value goes into the reply only.
  result->IsDeveloper = session.Role == AccountRole::Developer;
  return result;
}

std::shared_ptr<PlayerMeta> MetaService::Current(const Session& session) {
  // A plain read unless a timer is due: then the settled profile is stored.
  auto meta = Load(session);
  if (!Settle(*meta)) return meta;
  std::shared_ptr<PlayerMeta> settled;
  // The profile is read and settled afresh, since another call may have changed it after Load;
  // storing the earlier copy would lose that change. If the other call already settled it, nothing
  // is written and the fresh copy is answered.
  store_.UpdateProfile(session.PlayerId, [&](std::string& json, IProfileTransaction&) {
    settled = ReadProfile(json);
    const bool due = Settle(*settled);
    if (!due) return false;
    ++settled->ProfileVersion;
    json = WriteProfile(settled);
    return true;
  });
  if (!settled) throw Refused(Code::NotLogin, "no profile");
  settled->IsDeveloper = session.Role == AccountRole::Developer;
  return settled;
}

std::shared_ptr<Wire::ServerConfigsData> MetaService::Configs() const {
  auto configs = std::make_shared<Wire::ServerConfigsData>();
  configs->MinimalSupportAndroidVersion = options_.MinimalSupportVersion;
  configs->MinimalSupportIosVersion = options_.MinimalSupportVersion;
  configs->MinimalSupportWindowsVersion = options_.MinimalSupportVersion;
  configs->VersionApi = kApiVersion;
  configs->GameSettingsList = options_.GameSettingsList;
  configs->MapPresetsList = options_.MapPresetsList;
  // Clients read these parts from their own files: with the versions they can tell when those
  // differ from the server's.
  if (options_.GameState && options_.GameState->Map) configs->MapConfigVersion = options_.GameState->Map->Version;
  if (options_.MetaSettings) configs->MetaConfigVersion = options_.MetaSettings->Version;
  return configs;
}

// The store receives only the token's digest; the token itself exists in the reply alone. Expiry
// is fixed at issue: at second 1,000 with the default 604,800, it is 605,800.
std::string MetaService::IssueSession(const std::string& playerId) {
  std::string token = Secrets::RandomHex(32);
  std::int64_t nowUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
  store_.SaveSession(Secrets::Sha256Hex(token), playerId, nowUnix + options_.SessionSeconds, options_.SessionsPerAccount);
  return token;
}

void MetaService::Register() {
  RegisterAccount();
  RegisterDeveloper();
  RegisterPlay();
  RegisterProgress();
  RegisterChests();
  RegisterShop();
  RegisterJourney();
  RegisterDeck();
  RegisterQuests();
  RegisterLobby();
  RegisterLands();
  RegisterRoomReports();
  RegisterDiagnostics();
  RegisterStore();
  RegisterAds();
  RegisterLeaderboards();

  // The calls of the table not served yet: a caller the call's access admits learns that
  // (status 2), anyone else gets 401 as for every other call.
#define TORVANE_NOT_SERVED(OP, PATH, REQ, RES, ACCESS)                                               \
  if (!handlers_.count(PATH)) {                                                                     \
    notServed_.insert(PATH);                                                                        \
    handlers_[PATH] = [this](const std::string& authorization, const std::string& body) -> std::string { \
      Admit<Calls::OP>(authorization, body);                                                        \
      throw Refused(Code::NotImplemented, "not served yet");                                        \
    };                                                                                              \
  }
  // Must stay after the Register calls above: a path with no handler by now gets the refusing one,
  // and ServedPaths leaves it out.
  TORVANE_META_ENDPOINTS(TORVANE_NOT_SERVED)
  TORVANE_META_ROOM_REPORTS(TORVANE_NOT_SERVED)
#undef TORVANE_NOT_SERVED
}

}  // namespace Torvane::MetaServer
