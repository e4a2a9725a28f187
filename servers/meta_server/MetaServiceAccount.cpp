// The account calls: registration, login, clock, profile, messages, name, tutorial, the match
// log, and the choices among what the player owns.
#include "meta_server/MetaServiceDetail.h"
#include "meta_server/PlayerBattleLogs.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProgressRules.h"
#include "meta/rules/QuestRules.h"

namespace Torvane::MetaServer {

using namespace Detail;

namespace {
// A player's name must be longer than this, in characters (as the client's settings screen asks).
constexpr std::size_t kMinPlayerNameCharacters = 2;
}  // namespace

using Wire::PlayerMeta;

void MetaService::RegisterAccount() {
  using S = const Session&;
  auto metaSettings = [this]() -> std::shared_ptr<Wire::MetaGameSettings> {
    return options_.MetaSettings ? std::make_shared<Wire::MetaGameSettings>(*options_.MetaSettings) : nullptr;
  };

  // ---- Account, login, clock ----
  Serve<Calls::RegisterUser>([this, metaSettings](auto& request) {
    Require(request.ClientData && request.ClientData->ApiVersion == kApiVersion, Code::ResponseParseError,
            "this client version is not served");
    Account account;
    // 15 hexadecimal digits: a positive 64-bit number as the id's number.
    account.PlayerId = Upper(Secrets::RandomHex(8).substr(1));
    std::string password = Secrets::RandomHex(24);
    account.PasswordSalt = Secrets::RandomHex(16);
    account.PasswordDigest = Secrets::Sha256Hex(account.PasswordSalt + password);
    // A deep copy: a plain copy of the shared default would share its records (unit levels,
    // shards, chests) between every new player, and concurrent registrations would write them at once.
    auto meta = std::make_shared<PlayerMeta>(Utils::Serializable::BinarySerialization::GetCopy(PlayerMeta::DefaultMeta()));
    meta->Id = account.PlayerId;
    if (options_.MetaSettings && options_.UnitsSettings) {
      Meta::Rules::CreateUserRules(*meta, *options_.MetaSettings, *options_.UnitsSettings).FillNewUser();
      // The start quests of the settings, dated on the server clock, then the generated ones.
      meta->GameQuests = Meta::Rules::StartGameQuestsGenerator::GetStartGameQuests(*options_.MetaSettings, [this] { return Now(); });
      RefreshQuests(*meta);
    }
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

  Serve<Calls::Login>([this, metaSettings](auto& request) {
    Require(request.Client && request.Client->ApiVersion == kApiVersion, Code::ResponseParseError,
            "this client version is not served");
    const std::string id = request.PlayerId.ToString();
    Require(!id.empty() && id.size() <= 32 && request.Password.size() <= 128, Code::NotLogin, "login refused");
    auto account = store_.FindAccount(id);
    // The same answer for an unknown id and a wrong password; the digest is compared in
    // constant time.
    std::string digest = Secrets::Sha256Hex((account ? account->PasswordSalt : std::string(32, '0')) + request.Password);
    if (!account || !Secrets::ConstantTimeEquals(digest, account->PasswordDigest)) throw Refused(Code::NotLogin, "login refused");
    Session session{account->PlayerId, account->Role};
    auto reply = std::make_shared<Wire::LoginResponse>();
    reply->PlayerId = Wire::PlayerId(account->PlayerId);
    reply->Token = IssueSession(account->PlayerId);
    reply->MetaData = Current(session);
    reply->ServerTime = options_.NowTicks();
    reply->ServerConfigs = Configs();
    reply->MetaSettings = metaSettings();
    return reply;
  });

  Serve<Calls::GetServerTimer>([this](S, auto&) {
    auto reply = std::make_shared<Wire::GetServerTimerResponse>();
    reply->ServerTime = options_.NowTicks();
    return reply;
  });

  Serve<Calls::SyncPlayerMeta>([this](S session, auto&) {
    auto reply = std::make_shared<Wire::GetPlayerMetaDataResponse>();
    reply->MetaData = Current(session);
    return reply;
  });

  Serve<Calls::SynchronizedPlayerMessage>([this](S session, auto& request) {
    Require(!request.Messages || request.Messages->size() <= kMaxListItems, Code::ErrorParams, "too many messages");
    if (request.Messages) mailbox_.Acknowledge(session.PlayerId, *request.Messages);
    return std::make_shared<Wire::SynchronizedPlayerMessageResponse>();
  });

  Serve<Calls::ChangePlayerName>([this](S session, auto& request) {
    auto reply = std::make_shared<Wire::ChangePlayerNameResponse>();
    Meta::Rules::SetDisplayNameResultEnum result = Meta::Rules::SetDisplayNameResultEnum::Ok;
    // The client refuses names of two characters or fewer before sending; a client that does
    // not is refused here the same way as an empty name.
    std::size_t characters = 0;
    for (const char c : request.NewPlayerName) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    const bool tooShort = characters <= kMinPlayerNameCharacters;
    bool valid = !tooShort && Meta::Rules::PlayerNameRules::ValidateName(request.NewPlayerName, options_.BadWords, result);
    if (!valid) {
      if (tooShort) result = Meta::Rules::SetDisplayNameResultEnum::NameContainsForbiddenSymbols;
      reply->Result = static_cast<Wire::SetDisplayNameResultEnum>(result);
      return reply;
    }
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      m.Name = request.NewPlayerName;
      return true;
    });
    reply->Result = Wire::SetDisplayNameResultEnum::Ok;
    reply->ResultName = meta->Name;
    return reply;
  });

  Serve<Calls::TutorialCompleted>([this](S session, auto& request) {
    // Any tutorial the game knows (their numbers run to the thousands), never None: the list
    // stays bounded by the kinds there are.
    bool known = false;
    for (const auto& e : Common::IO::Serialize::EnumTypeOf<Wire::TutorialType>().Entries)
      known = known || (e.Value == request.TutorialType && e.Value != Wire::TutorialType::None);
    Require(known, Code::ErrorParams, "unknown tutorial");
    auto reply = std::make_shared<Wire::TutorialCompletedResponse>();
    reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      for (int i = 0; i < static_cast<int>(m.CompletedTutorial.Count()); ++i)
        if (m.CompletedTutorial[i] == request.TutorialType) return false;
      m.CompletedTutorial.Add(request.TutorialType);
      return true;
    });
    return reply;
  });

  Serve<Calls::SendBattleLogData>([this](S session, auto& request) {
    // The entry is kept in the player's match log for the developer tools (the server's
    // --print-match-logs) and, with the room servers' log folder, written into the player's
    // folder of the room being played, which the log download serves; nothing of the match
    // depends on it.
    Require(request.Data.size() <= 128 * 1024, Code::ErrorParams, "log entry too large");
    StoredMatchLog entry;
    entry.Turn = request.NumberTurn;
    entry.Phase = static_cast<std::int32_t>(request.Phase);
    entry.Kind = static_cast<std::int32_t>(request.TypeLog);
    entry.Data = request.Data;
    entry.ReceivedUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
    store_.SaveMatchLog(session.PlayerId, entry);
    if (options_.BattleLogDir) {
      const auto file = PlayerLogFileOf(entry.Kind, entry.Phase, entry.Data);
      const auto room = file ? PlayingRoomOf(session.PlayerId) : std::nullopt;
      if (room) WritePlayerLogFile(*options_.BattleLogDir, *room, session.PlayerId, entry.Turn, *file);
    }
    auto reply = std::make_shared<Wire::SendBattleLogDataResponse>();
    reply->Result = true;
    return reply;
  });

  // ---- Choices among what the player owns, and developer unit levels and content ----
  Serve<Calls::SelectDefaultTribe>([this](S session, auto& request) {
    auto reply = std::make_shared<Wire::SelectDefaultTribeResponse>();
    Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          if (std::find(m.Tribes.begin(), m.Tribes.end(), request.TypeTribe) == m.Tribes.end()) return false;
          m.DefaultTribe = request.TypeTribe;
          return true;
        },
        &reply->Result);
    return reply;
  });

  Serve<Calls::SelectDefaultChampion>([this](S session, auto& request) {
    auto reply = std::make_shared<Wire::SelectDefaultChampionResponse>();
    Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          if (std::find(m.Champions.begin(), m.Champions.end(), request.TypeChampion) == m.Champions.end()) return false;
          m.DefaultChampion = request.TypeChampion;
          return true;
        },
        &reply->Result);
    return reply;
  });

}

}  // namespace Torvane::MetaServer
