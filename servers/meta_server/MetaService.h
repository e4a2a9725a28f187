#pragma once
// The meta server's calls, apart from HTTP: a call is (path, Authorization header, body) and
// answers an HTTP status and a JSON body. Every request is checked before it touches a profile:
// the body is a bounded JSON object of the call's own record (the JSON reader's closed type
// table), the bearer token names a live session, developer calls need the developer role in
// the store, a battle result needs a battle the server registered and not yet finished, and a
// purchase a store receipt whose signature the server checks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "meta_server/AdProvider.h"
#include "meta_server/MetaStore.h"
#include "meta_server/PlayerMailbox.h"
#include "meta_wire/Endpoints.h"
#include "model/enums/GameTypeEnum.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/ShopSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::MetaServer {

namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
namespace Calls = Wire::MetaCalls;

struct ServiceReply {
  int Status = 200;
  std::string Body;
};

struct ServiceOptions {
  std::shared_ptr<const Wire::MetaGameSettings> MetaSettings;
  std::shared_ptr<const CommonsEntity::GameSettings::Units::UnitsGameSettings> UnitsSettings;
  std::shared_ptr<const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings> BuildingsSettings;
  // The default match settings: ranks, container rewards and units, for the chests and crates.
  std::shared_ptr<const CommonsEntity::GameSettings::GameStateSettings> GameState;
  std::shared_ptr<const CommonsEntity::GameSettings::Shop::ShopSettings> ShopSettings;
  std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyGameSettings> JourneySettings;
  std::shared_ptr<const CommonsEntity::GameSettings::AdsRewards::AdsRewardsSettings> AdsSettings;
  // The key the stand-in store signs receipts with; no key: purchases are refused.
  std::optional<std::string> StoreKey;
  // The stand-in store's prices in cents (US dollars) by store product id (the shop settings'
  // IAPAndroid); a product of the settings without a price is listed but not sold.
  std::map<std::string, std::int64_t> StorePrices;
  std::string MinimalSupportVersion = "0.1";
  std::vector<std::string> GameSettingsList{"Default"};
  std::vector<std::string> MapPresetsList{"Default"};
  std::vector<std::string> BadWords;
  std::int64_t SessionSeconds = 7 * 86400;
  // The signed-in tokens an account keeps: a new login revokes the oldest beyond these.
  std::size_t SessionsPerAccount = 8;
  std::size_t MaxBodyBytes = 256 * 1024;
  // The key room tickets are signed with (the room servers' key file); no key or no room
  // server: the lobby calls are refused.
  std::optional<std::string> RoomTicketKey;
  // The room servers' addresses ("host:port"); a room goes to one by its id.
  std::vector<std::string> RoomServers;
  // The life of a room ticket: it must outlast a match, since reconnects present it again.
  std::int64_t RoomTicketSeconds = 4 * 3600;
  // How long a room takes players, and how long it stays listed (closed) after that.
  std::int64_t RoomWaitSeconds = 120;
  std::int64_t RoomListedSeconds = 3 * 3600;
  // A room neither made nor reported on by its room server for this long is gone: its server
  // stopped (the room servers report each live room more often than this).
  std::int64_t RoomSilenceSeconds = 90;
  // The room servers' battle-log folder (their --battle-log-dir, on a disk this server shares):
  // the entries a player's client sends of a PvP match go into that room's Players/ folder, as
  // well as into the store. None: the store only.
  std::optional<std::filesystem::path> BattleLogDir;
  // Server clock in ticks since 0001-01-01 UTC.
  std::function<std::int64_t()> NowTicks;
  // The key the stand-in ad provider signs finished views with; none: a random key of this
  // run (the provider and the server that checks its views share the process).
  std::optional<std::string> AdsKey;
  // How long a view of the ad provider runs, and how many views it gives an account a day.
  std::int32_t AdCountdownSeconds = 15;
  std::int32_t AdViewsPerDay = 30;
};

// Plausibility caps and the reward of a single-player result. A result counts only for a match
// the server issued (one open match a player at a time: a new start ends the one before) that
// lasted as long as its rounds take at the least.
struct SingleGameCaps {
  static constexpr std::int32_t MaxPlayers = 8;
  static constexpr std::int32_t MaxRounds = 1000;
  static constexpr std::int32_t MaxScores = 1000000;
  // No match is decided before its third round.
  static constexpr std::int32_t MinRounds = 3;
  // Seconds a match lasts at the least, and each of its rounds at the least.
  static constexpr std::int64_t MinSeconds = 60;
  static constexpr std::int64_t MinSecondsPerRound = 5;
  // What a finished match pays, whatever the client reports of it: the match runs on the
  // player's device, so its place and score are the client's word.
  static constexpr std::int32_t RewardGold = 30;
  static constexpr std::int32_t RewardExperience = 50;
};

class MetaService {
 public:
  MetaService(IMetaStore& store, ServiceOptions options);
  ServiceReply Handle(const std::string& path, const std::string& authorization, const std::string& body);
  // The calls served, by path.
  std::vector<std::string> ServedPaths() const;
  // The signature the stand-in store puts on a receipt: "<receipt>:<product>:<player>:<hmac>".
  static std::string SignReceipt(const std::string& key, const std::string& receiptId, const std::string& productId,
                                 const std::string& playerId);
  // A price of the stand-in store as the player's language writes it ("$4.99", "4,99 $").
  static std::string LocalizedPrice(std::int64_t cents, const std::string& locale);

  struct Session {
    std::string PlayerId;
    AccountRole Role = AccountRole::Player;
  };
  using Handler = std::function<std::string(const std::string& authorization, const std::string& body)>;

 private:
  // The calls of signed-in players, developers included.
  static constexpr bool WithSession(Wire::MetaCallAccess access) {
    return access == Wire::MetaCallAccess::Player || access == Wire::MetaCallAccess::Developer;
  }
  // What serves a call of the table (a Wire::MetaCalls type): its request to its reply, with the
  // caller's session for the calls of signed-in players.
  template <class Call>
  using Body = std::conditional_t<WithSession(Call::Access),
                                  std::function<std::shared_ptr<typename Call::Reply>(const Session&, typename Call::Request&)>,
                                  std::function<std::shared_ptr<typename Call::Reply>(typename Call::Request&)>>;
  void Register();
  void RegisterAccount();
  void RegisterDeveloper();
  void RegisterPlay();
  void RegisterProgress();
  void RegisterChests();
  void RegisterShop();
  void RegisterJourney();
  void RegisterDeck();
  void RegisterQuests();
  void RegisterLobby();
  void RegisterLands();
  // The room servers' reports (signed with the room key): room states and PvP results.
  void RegisterRoomReports();
  // The client's analytics batches and crash reports (MetaServiceDiagnostics.cpp).
  void RegisterDiagnostics();
  // The stand-in store: its products (the shop settings' store products) and their sale, which
  // answers a signed receipt (MetaServiceStore.cpp).
  void RegisterStore();
  // The stand-in ad provider's calls, and the ad reward paid for one of its signed views.
  void RegisterAds();
  // The game modes' leaderboards: the rows of a board by its key (MetaServiceLeaderboards.cpp).
  void RegisterLeaderboards();
  // A finished match's points on the boards of its mode (`Singleplayer` by the player's rank,
  // or `Multiplayer`), this month's and the total; inside the result's own transaction.
  void AddMatchPoints(const Wire::PlayerMeta& meta, IProfileTransaction& tx,
                      CommonsEntity::CoreGame::Enums::GameTypeEnum mode, std::int32_t points) const;
  // The player's journey score (the sum of its passed levels' best scores) on the journey board
  // of its rank, kept at its highest.
  void KeepJourneyScore(const Wire::PlayerMeta& meta, IProfileTransaction& tx) const;
  void RefreshQuests(Wire::PlayerMeta& meta) const;
  // Serves `Call` at its path with the access the table gives it: the caller is admitted, the
  // body read as the call's request, `body` run, its reply written. Once per call.
  template <class Call>
  void Serve(Body<Call> body);
  // Refuses the caller of `Call` that its access does not admit (Detail::Unauthorized); answers
  // the session of a signed-in caller.
  template <class Call>
  std::optional<Session> Admit(const std::string& authorization, const std::string& body);
  std::optional<Session> Authenticate(const std::string& authorization);
  // A room server's report: signed with the room key for this path and body, and recent.
  bool SignedByRoomServer(const char* path, const std::string& authorization, const std::string& body) const;

  // Loads, changes and stores the player's profile in one transaction; answers the stored
  // profile. Researches and upgrades whose end has come on the server clock are settled first.
  // When `change` declines, nothing of its transaction is kept (neither the profile nor what it
  // did through the transaction), and the answer is the stored profile with its due timers
  // settled in a transaction of their own; `changed` tells whether `change` was kept. Each
  // stored change raises the profile's ProfileVersion by one, so clients can order replies.
  std::shared_ptr<Wire::PlayerMeta> Mutate(const Session& session,
                                           const std::function<bool(Wire::PlayerMeta&, IProfileTransaction&)>& change,
                                           bool* changed = nullptr);
  std::shared_ptr<Wire::PlayerMeta> Load(const Session& session);
  // The profile with its timers settled (stored, with a new ProfileVersion, when that changed it).
  std::shared_ptr<Wire::PlayerMeta> Current(const Session& session);
  Common::DateTime Now() const;
  // Researches, upgrades and the chest opening over at the server clock; true when any was.
  bool Settle(Wire::PlayerMeta& meta) const;
  std::shared_ptr<Wire::ServerConfigsData> Configs() const;
  std::string IssueSession(const std::string& playerId);
  // The journey levels the profile passed, with their best scores (the leaderboard's rows).
  static std::map<std::string, std::int32_t> PassedScores(const Wire::PlayerMeta& meta);
  // The room takes nobody any more: its invitations go (MetaServiceLobby.cpp).
  // The PvP room whose match the player is playing: the one listed room, begun and still heard of,
  // that seats the player; none when there is no such room or more than one.
  std::optional<std::string> PlayingRoomOf(const std::string& playerId);
  void WithdrawInvitations(const Common::Guid& room);

  IMetaStore& store_;
  ServiceOptions options_;
  // The player messages (room invitations), attached to every reply of a signed-in call.
  PlayerMailbox mailbox_;
  std::map<std::string, Handler> handlers_;
  std::set<std::string> notServed_;
  std::unique_ptr<AdProvider> ads_;
};

}  // namespace Torvane::MetaServer
