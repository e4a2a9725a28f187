/*
 * Answers the game client's calls: a table maps each path to a handler that takes the JSON body
 * and returns the JSON reply. Register fills the table through On and OnDeveloper, which wrap a
 * handler with the session check, the parsing and, for the latter, the role check. Handle looks
 * the path up and turns refusals into error replies. Profiles are kept as JSON text in the store;
 * handlers read them with Load and change them through Mutate, which runs the change inside the
 * store's UpdateProfile, where battles and receipts are consumed too.
 */
#include "meta_server/MetaService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data_keepers/serialize/JsonSerialization.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProgressRules.h"
#include "meta_server/Secrets.h"

namespace Torvane::MetaServer {

namespace {

using Utils::Serializable::JsonSerialization;
using Code = CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;
using Wire::PlayerMeta;

// The clock counts ticks of 100 nanoseconds, while sessions and battles are stored in Unix
// seconds: subtract the epoch, then divide. A reading of the epoch plus 15,000,000 ticks gives
// second 1, as the division drops the fraction.
constexpr std::int64_t kTicksPerSecond = 10000000LL;
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
// RegisterUser and Login compare this for equality, so a newer client is refused just as an older
// one is. Configs also sends it to the client.
constexpr std::int32_t kApiVersion = 284;
// The largest single adjustment of a currency a developer may make.
constexpr std::int32_t kMaxAdjustment = 10000000;
// Bounds the lists a request may carry: player messages, raid units to add and raid unit ids to
// remove.
constexpr std::size_t kMaxListItems = 256;

// A refused request: the error reply's status and text.
class Refused : public std::runtime_error {
 public:
  // May be thrown anywhere in a handler, also inside a Mutate callback before anything is written;
  // Handle turns it into an error body with this code and text.
  Refused(Code code, const std::string& text) : std::runtime_error(text), code_(code) {}
  Code GetCode() const { return code_; }

 private:
  Code code_;
};

std::string ErrorBody(Code code, const std::string& text) {
  Wire::MetaApiErrorResponse error(code, text);
  return JsonSerialization::Serialization(error);
}

// Replies name their classes ("$type"): the settings and rewards they carry hold members whose
// declared type has kinds, which a reader can only make from the name.
template <class T>
std::string Write(const T& reply) {
  return JsonSerialization::Serialization(reply, false, false, true);
}

template <class Req>
std::shared_ptr<Req> ReadRequest(const std::string& body) {
  // Only a plain JSON object: the reader would unpack any other text first.
  auto first = body.find_first_not_of(" \t\r\n");
  // A blank body gives npos, which has to be tested before body[first] is read.
  if (first == std::string::npos || body[first] != '{') throw Refused(Code::WrongRequest, "the body is not a JSON object");
  std::shared_ptr<Req> request;
  try {
    request = JsonSerialization::Deserialization<Req>(body);
  } catch (const std::exception& e) {
    // The reader's own exceptions are turned into a refusal; left alone they would pass through
    // Handle and be answered as a server failure.
    throw Refused(Code::WrongRequest, std::string("unreadable request: ") + e.what());
  }
  if (!request) throw Refused(Code::WrongRequest, "empty request");
  return request;
}

// Throws a plain runtime_error and not Refused: a broken stored profile is no mistake of the
// caller, so it goes to the HTTP layer as a 500.
std::shared_ptr<PlayerMeta> ReadProfile(const std::string& json) {
  auto meta = JsonSerialization::Deserialization<std::shared_ptr<PlayerMeta>>(json);
  if (!meta) throw std::runtime_error("stored profile is empty");
  return meta;
}

std::string WriteProfile(const std::shared_ptr<PlayerMeta>& meta) { return JsonSerialization::Serialization(meta); }

// Throws Refused when the condition fails, so the lines after a Require may rely on it.
void Require(bool condition, Code code, const char* text) {
  if (!condition) throw Refused(code, text);
}

// Adds in 64 bits and then clamps to 0 and the 32-bit maximum, so a balance neither wraps nor goes
// negative. 30 with a delta of -50 gives 0; 2,000,000,000 with 200,000,000 gives 2,147,483,647.
std::int32_t AddClamped(std::int32_t value, std::int64_t delta) {
  std::int64_t sum = static_cast<std::int64_t>(value) + delta;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Lays 32 random hexadecimal digits out as 8-4-4-4-12.
std::string NewGuidText() {
  std::string hex = Secrets::RandomHex(16);
  hex[12] = '4';  // version 4
  // The digit that holds the variant has to be 8, 9, a or b. The character code picks one of them:
  // '7' is 55, 55 % 4 is 3, which gives 'b'.
  hex[16] = "89ab"[hex[16] % 4];
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

std::string Upper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A range check on the number, 1 to 199; it does not tell whether a unit with that number exists.
bool ValidUnit(Wire::UnitTypeEnum unit) {
  auto v = static_cast<std::int32_t>(unit);
  return v > 0 && v < 200;
}

}  // namespace

// The handlers that Register stores capture this, so the service must stay at its address for as
// long as it is called. They read options_ at the time of the call.
MetaService::MetaService(IMetaStore& store, ServiceOptions options) : store_(store), options_(std::move(options)) {
  if (!options_.NowTicks) {
    options_.NowTicks = [] { return Common::DateTime::UtcNow().Ticks(); };
  }
  Register();
}

// Builds the text that PurchaseIAP takes apart again: receipt, product and player, then the
// signature over those three. The receipt and product ids must not contain a colon, as PurchaseIAP
// splits at the first two.
std::string MetaService::SignReceipt(const std::string& key, const std::string& receiptId, const std::string& productId,
                                     const std::string& playerId) {
  std::string payload = receiptId + ":" + productId + ":" + playerId;
  return payload + ":" + Secrets::HmacSha256Hex(key, payload);
}

// Register also gives the calls that are not served a handler, so the table alone does not tell
// them apart; notServed_ does.
std::vector<std::string> MetaService::ServedPaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, handler] : handlers_)
    if (!notServed_.count(path)) paths.push_back(path);
  return paths;
}

// Finds the player behind a bearer token, or nullopt for any reason it cannot; On answers all of
// these alike.
std::optional<MetaService::Session> MetaService::Authenticate(const std::string& authorization) {
  const std::string scheme = "Bearer ";
  if (authorization.size() <= scheme.size() || authorization.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
  std::string token = authorization.substr(scheme.size());
  // IssueSession hands out tokens of 64 hexadecimal digits, so another length is refused without
  // asking the store.
  if (token.size() != 64) return std::nullopt;
  std::int64_t nowUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
  // The store is asked with the digest, since IssueSession saved that and not the token.
  auto player = store_.SessionPlayer(Secrets::Sha256Hex(token), nowUnix);
  if (!player) return std::nullopt;
  auto account = store_.FindAccount(*player);
  if (!account) return std::nullopt;
  // The role comes from the account at each call, not from the session, so a role changed in the
  // store counts from the next call on.
  return Session{account->PlayerId, account->Role};
}


namespace {
// Kept apart from Refused because it is answered with status 401, while a refusal goes out with
// status 200.
class Unauthorized : public std::runtime_error {
 public:
  Unauthorized() : std::runtime_error("no session") {}
};
}  // namespace

// The checks run from cheap to dear: an unknown path gives 404 and an oversized body 413 before a
// session is looked up or any JSON is parsed.
ServiceReply MetaService::Handle(const std::string& path, const std::string& authorization, const std::string& body) {
  auto found = handlers_.find(path);
  if (found == handlers_.end()) return {404, ErrorBody(Code::WrongRequest, "unknown call")};
  if (body.size() > options_.MaxBodyBytes) return {413, ErrorBody(Code::WrongRequest, "request too large")};
  try {
    return {200, found->second(authorization, body)};
  } catch (const Unauthorized&) {
    return {401, ErrorBody(Code::NotLogin, "no session")};
  } catch (const Refused& refused) {
    // A refusal is a regular answer of the protocol, so the status stays 200 and the error body
    // tells the client what happened.
    return {200, ErrorBody(refused.GetCode(), refused.what())};
  }
  // Anything else leaves to the HTTP layer, which logs it and answers 500 without detail.
}

// Wraps a typed handler into the text-to-text function that Handle calls. Registering a path a
// second time replaces its first handler.
template <class Req, class Res>
void MetaService::On(const std::string& path, bool auth, std::function<std::shared_ptr<Res>(const Session*, Req&)> handler) {
  handlers_[path] = [this, auth, handler = std::move(handler)](const std::string& authorization,
                                                                const std::string& body) -> std::string {
    std::optional<Session> session;
    // The session is checked before the body is parsed, so a caller without one gets 401 even for
    // a malformed body. Handlers registered with auth set can therefore use the session pointer
    // untested.
    if (auth) {
      session = Authenticate(authorization);
      if (!session) throw Unauthorized();
    }
    auto request = ReadRequest<Req>(body);
    // The pointer refers to the local session above and is valid during the call only; calls
    // without auth get nullptr.
    auto reply = handler(session ? &*session : nullptr, *request);
    if (!reply) throw std::logic_error("a handler answered no reply");
    return Write(*reply);
  };
}

template <class Req, class Res>
void MetaService::OnDeveloper(const std::string& path, std::function<std::shared_ptr<Res>(const Session&, Req&)> handler) {
  // Registers with auth set, so session is not null in the role test. The test runs after parsing:
  // a player without the role who sends a malformed body gets the parse error first.
  On<Req, Res>(path, true, [handler = std::move(handler)](const Session* session, Req& request) {
    if (session->Role != AccountRole::Developer) throw Refused(Code::MisbehaveError, "developer calls need the developer role");
    return handler(*session, request);
  });
}

std::shared_ptr<PlayerMeta> MetaService::Load(const Session& session) {
  auto json = store_.LoadProfile(session.PlayerId);
  if (!json) throw Refused(Code::NotLogin, "no profile");
  auto meta = ReadProfile(*json);
  // The flag is set from the account's role at each read, so a value held in the stored profile
  // has no effect on the reply.
  meta->IsDeveloper = session.Role == AccountRole::Developer;
  return meta;
}

// Reads, changes and writes a profile within one UpdateProfile call. The callback answers whether
// the change is to be kept, and changed reports the outcome. The result is the profile as it
// stands afterwards, in both cases.
std::shared_ptr<PlayerMeta> MetaService::Mutate(const Session& session,
                                                const std::function<bool(PlayerMeta&, IProfileTransaction&)>& change,
                                                bool* changed) {
  std::shared_ptr<PlayerMeta> result;
  bool stored = store_.UpdateProfile(session.PlayerId, [&](std::string& json, IProfileTransaction& tx) {
    auto meta = ReadProfile(json);
    // Assigned before the change is tried, so a null result afterwards means that the store did
    // not run the callback.
    result = meta;
    // Leaving json untouched discards whatever the callback did to meta.
    if (!change(*meta, tx)) return false;
    json = WriteProfile(meta);
    return true;
  });
  if (changed) *changed = stored;
  if (!result) throw Refused(Code::NotLogin, "no profile");
  // After a declined change the object in memory may hold half-made edits, so the stored profile
  // is read again.
  if (!stored) result = Load(session);
  // Set after the profile has been written, so the flag derived from the role is not saved by this
  // call.
  result->IsDeveloper = session.Role == AccountRole::Developer;
  return result;
}

// The one minimal version from the options goes out for all three platforms.
std::shared_ptr<Wire::ServerConfigsData> MetaService::Configs() const {
  auto configs = std::make_shared<Wire::ServerConfigsData>();
  configs->MinimalSupportAndroidVersion = options_.MinimalSupportVersion;
  configs->MinimalSupportIosVersion = options_.MinimalSupportVersion;
  configs->MinimalSupportWindowsVersion = options_.MinimalSupportVersion;
  configs->VersionApi = kApiVersion;
  configs->GameSettingsList = options_.GameSettingsList;
  configs->MapPresetsList = options_.MapPresetsList;
  return configs;
}

// Makes a token, stores its digest with the expiry and returns the token itself, which cannot be
// read back from the store later. With SessionSeconds at 3600, a session issued at second 1000
// expires at 4600.
std::string MetaService::IssueSession(const std::string& playerId) {
  std::string token = Secrets::RandomHex(32);
  std::int64_t nowUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
  store_.SaveSession(Secrets::Sha256Hex(token), playerId, nowUnix + options_.SessionSeconds);
  return token;
}

void MetaService::Register() {
  using S = const Session*;
  // Each reply gets its own copy of the settings, or null when none are configured.
  auto metaSettings = [this]() -> std::shared_ptr<Wire::MetaGameSettings> {
    return options_.MetaSettings ? std::make_shared<Wire::MetaGameSettings>(*options_.MetaSettings) : nullptr;
  };

  // ---- Account, login, clock ----
  On<Wire::RegisterUserRequest, Wire::RegisterUserResponse>("RegisterUser", false, [this, metaSettings](S, auto& request) {
    // ClientData may be absent, so it is tested before its version is read.
    Require(request.ClientData && request.ClientData->ApiVersion == kApiVersion, Code::ResponseParseError,
            "this client version is not served");
    Account account;
    // 15 hexadecimal digits: a positive 64-bit number as the id's number.
    account.PlayerId = Upper(Secrets::RandomHex(8).substr(1));
    // The server makes the password. It leaves in the clear in this one reply; the account keeps
    // the salt and the digest of salt and password, which Login computes in the same order.
    std::string password = Secrets::RandomHex(24);
    account.PasswordSalt = Secrets::RandomHex(16);
    account.PasswordDigest = Secrets::Sha256Hex(account.PasswordSalt + password);
    auto meta = std::make_shared<PlayerMeta>(PlayerMeta::DefaultMeta());
    meta->Id = account.PlayerId;
    // The rules that fill a new user need both settings; without them the account starts with the
    // default profile.
    if (options_.MetaSettings && options_.UnitsSettings) {
      Meta::Rules::CreateUserRules(*meta, *options_.MetaSettings, *options_.UnitsSettings).FillNewUser();
    }
    // The account is created before IssueSession runs, so a refused id leaves no session behind.
    if (!store_.CreateAccount(account, WriteProfile(meta))) throw Refused(Code::Exception, "account id taken, try again");
    auto reply = std::make_shared<Wire::RegisterUserResponse>();
    reply->Login = Wire::PlayerId(account.PlayerId);
    reply->Password = password;
    reply->Token = IssueSession(account.PlayerId);
    reply->ServerTime = options_.NowTicks();
    reply->PlayerMeta = meta;
    reply->ServerConfigs = Configs();
    reply->MetaGameSettings = metaSettings();
    return reply;
  });

  On<Wire::LoginRequest, Wire::LoginResponse>("Login", false, [this, metaSettings](S, auto& request) {
    Require(request.Client && request.Client->ApiVersion == kApiVersion, Code::ResponseParseError,
            "this client version is not served");
    const std::string id = request.PlayerId.ToString();
    // The lengths are bounded before the store is asked and the password is hashed.
    Require(!id.empty() && id.size() <= 32 && request.Password.size() <= 128, Code::NotLogin, "login refused");
    auto account = store_.FindAccount(id);
    // The same answer for an unknown id and a wrong password; the digest is compared in
    // constant time.
    std::string digest = Secrets::Sha256Hex((account ? account->PasswordSalt : std::string(32, '0')) + request.Password);
    // The null test has to come first, as the comparison reads the account.
    if (!account || !Secrets::ConstantTimeEquals(digest, account->PasswordDigest)) throw Refused(Code::NotLogin, "login refused");
    Session session{account->PlayerId, account->Role};
    auto reply = std::make_shared<Wire::LoginResponse>();
    reply->PlayerId = Wire::PlayerId(account->PlayerId);
    reply->Token = IssueSession(account->PlayerId);
    reply->MetaData = Load(session);
    reply->ServerTime = options_.NowTicks();
    reply->ServerConfigs = Configs();
    reply->MetaSettings = metaSettings();
    return reply;
  });

  On<Wire::GetServerTimerRequest, Wire::GetServerTimerResponse>("GetServerTimer", true, [this](S, auto&) {
    auto reply = std::make_shared<Wire::GetServerTimerResponse>();
    reply->ServerTime = options_.NowTicks();
    return reply;
  });

  On<Wire::GetPlayerMetaDataRequest, Wire::GetPlayerMetaDataResponse>("SyncPlayerMeta", true, [this](S session, auto&) {
    auto reply = std::make_shared<Wire::GetPlayerMetaDataResponse>();
    reply->MetaData = Load(*session);
    return reply;
  });

  On<Wire::SynchronizedPlayerMessageRequest, Wire::SynchronizedPlayerMessageResponse>(
      "SynchronizedPlayerMessage", true, [](S, auto& request) {
        // An absent list is accepted. The messages are counted and nothing more: the reply is
        // empty and no profile changes.
        Require(!request.Messages || request.Messages->size() <= kMaxListItems, Code::ErrorParams, "too many messages");
        return std::make_shared<Wire::SynchronizedPlayerMessageResponse>();
      });

  On<Wire::ChangePlayerNameRequest, Wire::ChangePlayerNameResponse>("ChangePlayerName", true, [this](S session, auto& request) {
    auto reply = std::make_shared<Wire::ChangePlayerNameResponse>();
    Meta::Rules::SetDisplayNameResultEnum result = Meta::Rules::SetDisplayNameResultEnum::Ok;
    // The empty name is tested first, so ValidateName is not asked about it and result keeps its
    // initial Ok; the branch below then sets a failure for it.
    bool valid = !request.NewPlayerName.empty() &&
                 Meta::Rules::PlayerNameRules::ValidateName(request.NewPlayerName, options_.BadWords, result);
    if (!valid) {
      if (request.NewPlayerName.empty()) result = Meta::Rules::SetDisplayNameResultEnum::NameContainsForbiddenSymbols;
      // A bad name is an ordinary reply with a result, not an error. The cast relies on the rules'
      // enum and the wire's enum having the same numbers.
      reply->Result = static_cast<Wire::SetDisplayNameResultEnum>(result);
      return reply;
    }
    // The name is checked before the transaction, so the callback has nothing left to decline.
    auto meta = Mutate(*session, [&](PlayerMeta& m, IProfileTransaction&) {
      m.Name = request.NewPlayerName;
      return true;
    });
    reply->Result = Wire::SetDisplayNameResultEnum::Ok;
    reply->ResultName = meta->Name;
    return reply;
  });

  On<Wire::TutorialCompletedRequest, Wire::TutorialCompletedResponse>("TutorialCompleted", true, [this](S session, auto& request) {
    auto value = static_cast<std::int32_t>(request.TutorialType);
    Require(value > 0 && value < 64, Code::ErrorParams, "unknown tutorial");
    auto reply = std::make_shared<Wire::TutorialCompletedResponse>();
    reply->PlayerMeta = Mutate(*session, [&](PlayerMeta& m, IProfileTransaction&) {
      // Reporting a tutorial again is harmless: the callback declines, nothing is written, and the
      // reply still carries the current profile.
      for (int i = 0; i < static_cast<int>(m.CompletedTutorial.Count()); ++i)
        if (m.CompletedTutorial[i] == request.TutorialType) return false;
      m.CompletedTutorial.Add(request.TutorialType);
      return true;
    });
    return reply;
  });

  On<Wire::SendBattleLogDataRequest, Wire::SendBattleLogDataResponse>("SendBattleLogData", true, [](S, auto& request) {
    // Logs are taken for diagnosis only and bounded; nothing of them reaches a profile.
    Require(request.Data.size() <= 128 * 1024, Code::ErrorParams, "log entry too large");
    auto reply = std::make_shared<Wire::SendBattleLogDataResponse>();
    reply->Result = true;
    return reply;
  });

  // ---- Developer adjustments: only for accounts with the developer role in the store ----
  auto value = [this](const std::string& path, auto member, int sign, auto tag) {
    using Req = typename decltype(tag)::first_type;
    using Res = typename decltype(tag)::second_type;
    // The tag is passed for its type alone, a pair of the request and reply classes. The member
    // pointer and the sign are captured by value because the handler runs long after Register has
    // returned.
    OnDeveloper<Req, Res>(path, [this, member, sign](const Session& session, Req& request) {
      // Negative values are refused, so the direction of an adjustment comes from the sign given
      // at registration and not from the request.
      Require(request.Value >= 0 && request.Value <= kMaxAdjustment, Code::ErrorParams, "adjustment out of range");
      auto reply = std::make_shared<Res>();
      reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
        // Taking more than there is empties the balance and still answers Ok: 300 gold less 500
        // leaves 0.
        m.*member = AddClamped(m.*member, static_cast<std::int64_t>(sign) * request.Value);
        return true;
      });
      reply->Result = Wire::ResultChangeMetaValueEnum::Ok;
      return reply;
    });
  };
// The path and the class name are separate arguments because they differ for some calls: AddExp
// uses the AddExperience classes.
#define TORVANE_VALUE(PATH, NAME, MEMBER, SIGN) \
  value(PATH, &PlayerMeta::MEMBER, SIGN, std::pair<Wire::NAME##Request, Wire::NAME##Response>{});
  TORVANE_VALUE("AddGold", AddGold, Gold, 1)
  TORVANE_VALUE("SubGold", SubGold, Gold, -1)
  TORVANE_VALUE("AddGems", AddGems, Gems, 1)
  TORVANE_VALUE("SubGems", SubGems, Gems, -1)
  TORVANE_VALUE("AddHammers", AddHammers, Hammers, 1)
  TORVANE_VALUE("SubHammers", SubHammers, Hammers, -1)
  TORVANE_VALUE("AddTribalCoins", AddTribalCoins, TribalCoins, 1)
  TORVANE_VALUE("SubTribalCoins", SubTribalCoins, TribalCoins, -1)
  TORVANE_VALUE("AddExp", AddExperience, Experience, 1)
  TORVANE_VALUE("SubExp", SubExperience, Experience, -1)
  TORVANE_VALUE("AddBattlePoints", AddBattlePoints, BattlePoints, 1)
  TORVANE_VALUE("SubBattlePoints", SubBattlePoints, BattlePoints, -1)
  TORVANE_VALUE("AddEloRating", AddEloRating, EloRating, 1)
#undef TORVANE_VALUE

  auto shards = [this](const std::string& path, bool champion, int sign, auto tag) {
    using Req = typename decltype(tag)::first_type;
    using Res = typename decltype(tag)::second_type;
    OnDeveloper<Req, Res>(path, [this, champion, sign](const Session& session, Req& request) {
      Wire::UnitTypeEnum unit;
      // The champion requests name their unit TypeChampion and the others TypeUnit. The choice is
      // made at compile time, since the member that is not there would not compile.
      if constexpr (requires { request.TypeChampion; }) unit = request.TypeChampion;
      else unit = request.TypeUnit;
      Require(ValidUnit(unit) && request.Count > 0 && request.Count <= kMaxAdjustment, Code::ErrorParams,
              "shards out of range");
      auto reply = std::make_shared<Res>();
      bool changed = false;
      Mutate(
          session,
          [&](PlayerMeta& m, IProfileTransaction&) {
            auto& collection = champion ? *m.ChampionShards : *m.UnitShards;
            std::int32_t now = collection.Get(unit);
            // Unlike the currencies, shards are not clamped: taking 5 when 3 are held changes
            // nothing and answers UnsuccessfulCheck.
            if (sign < 0 && now < request.Count) return false;
            collection.Values.Set(unit, now + sign * request.Count);
            return true;
          },
          &changed);
      reply->Result = changed ? Wire::ResultChangeCollectionEnum::Ok : Wire::ResultChangeCollectionEnum::UnsuccessfulCheck;
      return reply;
    });
  };
// Here the call's path and its class names are the same, so one name serves for both.
#define TORVANE_SHARDS(NAME, CHAMPION, SIGN) \
  shards(#NAME, CHAMPION, SIGN, std::pair<Wire::NAME##Request, Wire::NAME##Response>{});
  TORVANE_SHARDS(AddToChampionShardsCollection, true, 1)
  TORVANE_SHARDS(SubFromChampionShardsCollection, true, -1)
  TORVANE_SHARDS(AddToUnitShardsCollection, false, 1)
  TORVANE_SHARDS(SubFromUnitShardsCollection, false, -1)
#undef TORVANE_SHARDS

  OnDeveloper<Wire::AddToRaidUnitsCollectionRequest, Wire::AddToRaidUnitsCollectionResponse>(
      "AddToRaidUnitsCollection", [this](const Session& session, auto& request) {
        Require(request.Value && !request.Value->empty() && request.Value->size() <= kMaxListItems, Code::ErrorParams,
                "raid units out of range");
        // The whole list is checked before the profile is touched, so one bad entry refuses all of
        // it.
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
        // Taken from the profile after the change, so the pool includes the new units with the ids
        // given here.
        reply->RaidUnitsPool = meta->RaidUnits;
        return reply;
      });

  OnDeveloper<Wire::SubFromRaidUnitsCollectionRequest, Wire::SubFromRaidUnitsCollectionResponse>(
      "SubFromRaidUnitsCollection", [this](const Session& session, auto& request) {
        Require(request.Value && !request.Value->empty() && request.Value->size() <= kMaxListItems, Code::ErrorParams,
                "raid unit ids out of range");
        auto reply = std::make_shared<Wire::SubFromRaidUnitsCollectionResponse>();
        bool changed = false;
        // RemoveUnits decides whether the profile is written. When it answers false, the reply
        // says ElementNotFound and carries the pool as stored.
        auto meta = Mutate(
            session, [&](PlayerMeta& m, IProfileTransaction&) { return m.RaidUnits->RemoveUnits(*request.Value); }, &changed);
        reply->Result = changed ? Wire::ResultChangeCollectionEnum::Ok : Wire::ResultChangeCollectionEnum::ElementNotFound;
        reply->RaidUnitsPool = meta->RaidUnits;
        return reply;
      });

  OnDeveloper<Wire::CheatRequest, Wire::CheatResponse>("RunCheat", [this](const Session& session, auto& request) {
    using C = Wire::CheatTypeEnum;
    auto reply = std::make_shared<Wire::CheatResponse>();
    std::int32_t parameter = 0;
    try {
      // No text counts as 0. std::stoi throws for text that does not start with a number and for
      // one beyond int; both are refused below.
      parameter = request.Data.empty() ? 0 : std::stoi(request.Data);
    } catch (const std::exception&) {
      throw Refused(Code::ErrorParams, "cheat parameter is not a number");
    }
    bool changed = false;
    Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          // Both helpers answer whether the list changed. That answer decides whether the profile
          // is written, and it becomes the reply's Result.
          auto addOnce = [](auto& list, auto item) {
            if (std::find(list.begin(), list.end(), item) != list.end()) return false;
            list.push_back(item);
            return true;
          };
          auto removeAll = [](auto& list, auto item) {
            auto size = list.size();
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            return list.size() != size;
          };
          // Adding checks the range of the number first, so a parameter of 0 adds nothing.
          // Removing needs no such check, as a number that is not in the list changes nothing.
          switch (request.CheatType) {
            case C::AddMetaChampion: return ValidUnit(static_cast<Wire::UnitTypeEnum>(parameter)) && addOnce(m.Champions, static_cast<Wire::UnitTypeEnum>(parameter));
            case C::RemoveMetaChampion: return removeAll(m.Champions, static_cast<Wire::UnitTypeEnum>(parameter));
            case C::AddMetaTribe: return parameter > 0 && parameter < 64 && addOnce(m.Tribes, static_cast<Wire::TribesEnum>(parameter));
            case C::RemoveMetaTribe: return removeAll(m.Tribes, static_cast<Wire::TribesEnum>(parameter));
            case C::AddMetaTechnology: return parameter > 0 && parameter < 200 && addOnce(m.Technologies, static_cast<Wire::TechnologyEnum>(parameter));
            case C::RemoveMetaTechnology: return removeAll(m.Technologies, static_cast<Wire::TechnologyEnum>(parameter));
            // Clears the whole list whatever the parameter is, and reports a change if there was
            // something to clear.
            case C::RemoveMetaResearchingTechnology: {
              auto size = m.ResearchingTechnology.size();
              m.ResearchingTechnology.clear();
              return size != 0;
            }
            // A cheat type not handled here answers Result false and no error.
            default: return false;
          }
        },
        &changed);
    reply->Result = changed;
    return reply;
  });

  // ---- Choices among what the player owns, and developer unit levels and content ----
  On<Wire::SelectDefaultTribeRequest, Wire::SelectDefaultTribeResponse>("SelectDefaultTribe", true, [this](S session, auto& request) {
    auto reply = std::make_shared<Wire::SelectDefaultTribeResponse>();
    // Mutate writes its outcome straight into the reply, so Result is true when the choice was
    // stored.
    Mutate(
        *session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          // A tribe the player does not own is declined, and the default stays as it was.
          if (std::find(m.Tribes.begin(), m.Tribes.end(), request.TypeTribe) == m.Tribes.end()) return false;
          m.DefaultTribe = request.TypeTribe;
          return true;
        },
        &reply->Result);
    return reply;
  });

  On<Wire::SelectDefaultChampionRequest, Wire::SelectDefaultChampionResponse>(
      "SelectDefaultChampion", true, [this](S session, auto& request) {
        auto reply = std::make_shared<Wire::SelectDefaultChampionResponse>();
        Mutate(
            *session,
            [&](PlayerMeta& m, IProfileTransaction&) {
              // The same ownership rule as for tribes, against the player's champions.
              if (std::find(m.Champions.begin(), m.Champions.end(), request.TypeChampion) == m.Champions.end()) return false;
              m.DefaultChampion = request.TypeChampion;
              return true;
            },
            &reply->Result);
        return reply;
      });

  OnDeveloper<Wire::SetUnitLevelRequest, Wire::SetUnitLevelResponse>("SetUnitLevel", [this](const Session& session, auto& request) {
    // Levels run from 0 to 100 here, the same limits as for raid units and for the step-by-step
    // change below.
    Require(ValidUnit(request.UnitType) && request.Level >= 0 && request.Level <= 100, Code::ErrorParams, "unit level out of range");
    auto reply = std::make_shared<Wire::SetUnitLevelResponse>();
    reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      m.UnitsLevels->SetLevelUnit(request.UnitType, request.Level);
      return true;
    });
    return reply;
  });

  OnDeveloper<Wire::UpgradeUnitLevelDebugRequest, Wire::UpgradeUnitLevelDebugResponse>(
      "UpgradeUnitLevelDebug", [this](const Session& session, auto& request) {
        Require(ValidUnit(request.TypeUnit), Code::ErrorParams, "no such unit");
        auto reply = std::make_shared<Wire::UpgradeUnitLevelDebugResponse>();
        bool changed = false;
        reply->MetaData = Mutate(
            session,
            [&](PlayerMeta& m, IProfileTransaction&) {
              std::int32_t level = m.UnitsLevels->GetLevelUnit(request.TypeUnit);
              // Stops at the ends of the range: no downgrade at level 0 and no upgrade at level
              // 100. The reply then says Failed and carries the unchanged profile.
              if (request.DebugDowngrade ? level <= 0 : level >= 100) return false;
              if (request.DebugDowngrade) m.UnitsLevels->DowngradeUnit(request.TypeUnit);
              else m.UnitsLevels->UpgradeUnit(request.TypeUnit);
              return true;
            },
            &changed);
        reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
        return reply;
      });

  OnDeveloper<Wire::UnlockContentRequest, Wire::UnlockContentResponse>("UnlockContent", [this](const Session& session, auto& request) {
    auto value = static_cast<std::int32_t>(request.Type);
    Require(value > 0 && value < 64, Code::ErrorParams, "no such content");
    auto reply = std::make_shared<Wire::UnlockContentResponse>();
    bool changed = false;
    reply->Meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          // Content that is already unlocked is not added twice; unlike a repeated tutorial, this
          // is reported, as Failed.
          for (int i = 0; i < static_cast<int>(m.UnlockContents.Count()); ++i)
            if (m.UnlockContents[i] == request.Type) return false;
          m.UnlockContents.Add(request.Type);
          return true;
        },
        &changed);
    reply->Result = changed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  // ---- Single-player results: once per battle the server registered, within caps ----
  On<Wire::PlayerStartSingleGameRequest, Wire::PlayerStartSingleGameResponse>(
      "PlayerStartSingleGame", true, [this](S session, auto& request) {
        // A default-constructed Guid stands for a missing id and is refused before anything is
        // registered.
        Require(request.IdBattle != Common::Guid(), Code::ErrorParams, "no battle id");
        auto reply = std::make_shared<Wire::PlayerStartSingleGameResponse>();
        bool changed = false;
        Mutate(
            *session,
            [&](PlayerMeta&, IProfileTransaction& tx) {
              // IssueBattle reports a failure by throwing. Caught here it becomes a declined
              // change, which the Require below turns into a refusal; uncaught it would end as a
              // server failure.
              try {
                tx.IssueBattle(request.IdBattle.ToString(), "single", (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond);
              } catch (const std::exception&) {
                return false;  // the id is registered already
              }
              // True although the profile itself has not changed: this answer is what sets
              // changed, and with it the Ok reply.
              return true;
            },
            &changed);
        Require(changed, Code::MisbehaveError, "battle id used before");
        reply->Result = Wire::PlayerStartSingleGameResultEnum::Ok;
        return reply;
      });

  On<Wire::PlayerEndSingleGameRequest, Wire::PlayerEndSingleGameResponse>(
      "PlayerEndSingleGame", true, [this](S session, auto& request) {
        using Caps = SingleGameCaps;
        // The limits depend on one another: the place lies within the number of players, the
        // rounds played within the round limit, and the eliminated enemies number fewer than the
        // players, who include the caller.
        Require(request.MaxPlayerInRoom >= 2 && request.MaxPlayerInRoom <= Caps::MaxPlayers && request.PlaceResult >= 1 &&
                    request.PlaceResult <= request.MaxPlayerInRoom && request.MaxCountRounds >= 1 &&
                    request.MaxCountRounds <= Caps::MaxRounds && request.EndCountRounds >= 1 &&
                    request.EndCountRounds <= request.MaxCountRounds && request.Scores >= 0 &&
                    request.Scores <= Caps::MaxScores && request.CountEliminationEnemy >= 0 &&
                    request.CountEliminationEnemy < request.MaxPlayerInRoom,
                Code::ErrorParams, "implausible result");
        auto reward = std::make_shared<Wire::AppliedMetaReward>();
        // The server's own reward for a place and the enemies eliminated; the client's score
        // only counts within its cap.
        reward->Gold = (request.MaxPlayerInRoom - request.PlaceResult) * 10 + request.CountEliminationEnemy * 5;
        // One point for each full 100 of score, at most 500: a score of 12,345 gives 123. For the
        // gold above, first of 4 players with 3 eliminations gives 3 * 10 + 3 * 5 = 45.
        reward->Experience = std::min(request.Scores / 100, 500);
        bool consumed = false;
        auto meta = Mutate(
            *session,
            [&](PlayerMeta& m, IProfileTransaction& tx) {
              // The battle is consumed before anything is credited. A second report of the same
              // battle finds nothing to consume and leaves the profile alone. The kind must be the
              // text that PlayerStartSingleGame registered.
              if (!tx.ConsumeBattle(request.IdBattle.ToString(), "single")) return false;
              m.Gold = AddClamped(m.Gold, reward->Gold);
              m.Experience = AddClamped(m.Experience, reward->Experience);
              return true;
            },
            &consumed);
        Require(consumed, Code::MisbehaveError, "battle unknown or finished");
        auto reply = std::make_shared<Wire::PlayerEndSingleGameResponse>();
        reply->Result = Wire::PlayerEndSingleGameResultEnum::Ok;
        reply->PlayerMeta = meta;
        reply->IdBattle = request.IdBattle;
        // The reward as computed; where AddClamped met its upper limit, the balance has grown by
        // less.
        reply->AppliedReward = reward;
        return reply;
      });

  // ---- Purchases through the store: only with a receipt whose signature checks ----
  On<Wire::PurchaseIAPRequest, Wire::PurchaseIAPResponse>("PurchaseIAP", true, [this](S session, auto& request) {
    // Without a store key no signature can be checked, so the call is refused as a whole.
    Require(options_.StoreKey.has_value(), Code::ServiceDontInited, "purchases are not served");
    auto product = options_.Products.find(request.IdIAP);
    Require(product != options_.Products.end(), Code::ErrorParams, "unknown product");
    const std::string& sign = request.SignStr;
    Require(sign.size() <= 512, Code::ErrorParams, "receipt too long");
    // The signature is what follows the last colon, and the rest is the payload it covers. No
    // colon at all means there is no signature.
    auto last = sign.rfind(':');
    Require(last != std::string::npos, Code::MisbehaveError, "receipt refused");
    std::string payload = sign.substr(0, last);
    std::string mac = sign.substr(last + 1);
    // The signature is checked before the payload is split, so the fields below come from a text
    // signed with the store's key.
    Require(Secrets::ConstantTimeEquals(mac, Secrets::HmacSha256Hex(*options_.StoreKey, payload)), Code::MisbehaveError,
            "receipt refused");
    auto first = payload.find(':');
    // Without a first colon the search starts at 0 and finds none either, and the next line
    // refuses the receipt.
    auto second = payload.find(':', first == std::string::npos ? 0 : first + 1);
    Require(first != std::string::npos && second != std::string::npos, Code::MisbehaveError, "receipt refused");
    std::string receiptId = payload.substr(0, first);
    // Ties the receipt to the requested product and the logged-in player, so it cannot be redeemed
    // for another product or by another account. In r1:gold:AB the colons are at 2 and 7: the
    // receipt is r1, the product gold and the player AB.
    Require(payload.substr(first + 1, second - first - 1) == request.IdIAP && payload.substr(second + 1) == session->PlayerId &&
                !receiptId.empty(),
            Code::MisbehaveError, "receipt refused");
    auto reward = std::make_shared<Wire::AppliedMetaReward>();
    // The amounts come from the server's product list; the request names just the product.
    reward->Gems = product->second.Gems;
    reward->Gold = product->second.Gold;
    bool granted = false;
    auto meta = Mutate(
        *session,
        [&](PlayerMeta& m, IProfileTransaction& tx) {
          // Consumed in the same callback as the credit, so a receipt sent again is declined
          // before any gems or gold are added.
          if (!tx.ConsumeReceipt(receiptId)) return false;
          m.Gems = AddClamped(m.Gems, reward->Gems);
          m.Gold = AddClamped(m.Gold, reward->Gold);
          return true;
        },
        &granted);
    Require(granted, Code::MisbehaveError, "receipt used before");
    auto reply = std::make_shared<Wire::PurchaseIAPResponse>();
    reply->PM = meta;
    reply->MainReward = reward;
    // An empty reward and not null: this server grants no bonus.
    reply->BonusReward = std::make_shared<Wire::AppliedMetaReward>();
    return reply;
  });

  // The calls of the wire not served yet: a logged-in caller learns that (status 2), anyone
  // else gets 401 as for every other call.
#define TORVANE_NOT_SERVED(OP, PATH, REQ, RES, AUTH)                                                   \
  if (!handlers_.count(PATH)) {                                                                         \
    notServed_.insert(PATH);                                                                            \
    On<Wire::REQ, Wire::RES>(PATH, true, [](S, auto&) -> std::shared_ptr<Wire::RES> {                   \
      throw Refused(Code::NotImplemented, "not served yet");                                            \
    });                                                                                                 \
  }
  // Has to stay last: a path registered above is skipped here, while a handler registered after
  // this line would still be listed in notServed_. On parses the body before the handler refuses,
  // so a malformed request gets the parse error instead.
  TORVANE_META_ENDPOINTS(TORVANE_NOT_SERVED)
#undef TORVANE_NOT_SERVED
}

}  // namespace Torvane::MetaServer
