#pragma once
// One player's client as the PvP lobby sees it, against the real meta and room servers on
// loopback: the meta client logged in, the room client, the match model on the network
// transport (the stand-in player of the match client's tests ends every planning and shows
// every action phase at once), the lobby, the connector, the tracker and the invitations.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MatchFakes.h"
#include "MetaServerHarness.h"
#include "RoomHarness.h"
#include "SceneAnswers.h"
#include "StandIns.h"
#include "data_keepers/BoolHolder.h"
#include "match_client/ActionHandler.h"
#include "match_client/NetworkCorePlayController.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "room_lobby/ConnectionTracker.h"
#include "room_lobby/PlayerMessageAdapter.h"
#include "room_lobby/PvpConnection.h"
#include "room_lobby/PvpGame.h"
#include "room_lobby/RoomsNotificationsManager.h"

namespace PvpLobbyTests {

using namespace Torvane;
using namespace Torvane::RoomLobby;
using Core::View::ViewType;
namespace fs = std::filesystem;

class TestProfile final : public IPvpProfile {
 public:
  explicit TestProfile(MetaTests::FakeLoginHost& host) : host_(host) {}
  bool Logined() const override { return host_.logins > 0; }
  CommonsEntity::CoreGame::PlayerId PlayerId() const override { return host_.userId; }
  std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> PatchedPlayerMeta() const override { return host_.meta; }
  CommonsEntity::CoreGame::TribesEnum SelectedTribe() const override { return CommonsEntity::CoreGame::TribesEnum(1); }
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum SelectedChampion() const override { return {}; }
  std::int32_t EloRating() const override { return host_.meta ? host_.meta->EloRating : 0; }

 private:
  MetaTests::FakeLoginHost& host_;
};

class TestSettings final : public IPvpSettings {
 public:
  std::vector<std::string> BattleIds;
  bool Pvp = false;
  std::optional<std::string> SelectedGameSettings() const override { return std::string("Default"); }
  bool TestMode() const override { return false; }
  std::string FirstPreset() const override { return "Varied"; }
  void AddBattleId(const std::string& id) override { BattleIds.push_back(id); }
  std::optional<std::string> NewestBattleId() const override {
    return BattleIds.empty() ? std::nullopt : std::optional<std::string>(BattleIds.back());
  }
  void SetGameModePvp() override { Pvp = true; }
};

struct PvpClient {
  MetaTests::TestClient meta;
  RoomClient::OstrelApi ostrel;
  RoomClient::TorvaneProtocolApi api{ostrel};
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  MatchClientTests::ClientScreens screens{play, services};
  MatchClientTests::SceneAnswers scene{play, services.Frames};
  TestProfile profile{meta.host};
  TestSettings settings;
  Common::DataKeepers::Holder<ViewType> menuScreen{ViewType::Menu_MainMenuScreen};
  Common::DataKeepers::BoolHolder offline;
  std::vector<std::string> warnings;
  PvpConnection connection{ostrel, api, play, profile, services.Toasts, ""};
  RoomsNotificationsManager notifications{{meta.time, api, meta.api, services.Scheduler, services.Toasts, services.Views,
                                           services.Locale, play, [this](const std::string& w) { warnings.push_back(w); }}};
  PvpGame lobby{{meta.api, services.Views, services.Toasts, services.Locale, profile, settings, services.Scheduler,
                 menuScreen, connection, &notifications, [this](const std::string& w) { warnings.push_back(w); }, nullptr}};
  ConnectionTracker tracker{ostrel, services.Views, services.Scheduler, play, offline};
  PlayerMessageAdapter messages{{meta.api, notifications, meta.time, services.Toasts,
                                 [this](const std::string& w) { warnings.push_back(w); }}};
  // The ticket the room connection presents: the connector's newest, or one set by the test.
  std::string ticketOverride;
  int resultsRead = 0;
  // What the player syncer had to repair in the client's copy of its own player (nothing, when
  // the copy follows the room's state).
  std::set<std::string> repairs;
  // The reward seeds the room announced with each planning (by turn), the seeds the client's copy
  // held when it entered each planning, and seeds that came with another phase.
  std::map<int, int> seedsHeard, seedsInCopy;
  int seedsOutsidePlanning = 0;

  // `caFile` pins the room server's certificate, and the meta server's when it serves HTTPS.
  PvpClient(const std::string& metaUrl, const std::string& caFile) : meta(metaUrl, MetaOptions(metaUrl, caFile)) {
    screens.Bind();
    ostrel.Initialize(api, RoomClient::RoomPeerOptions{caFile, [this] {
                        return ticketOverride.empty() ? connection.Ticket() : ticketOverride;
                      }});
    api.OnRoomChangePhaseEvent.AddListener([this](const std::shared_ptr<CommonsEntity::NetworkCommunication::RoomEntities::OnRoomChangePhaseResponse>& e) {
      if (!e->SeedReward) return;
      if (e->PhaseData && e->PhaseData->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Planning) {
        seedsHeard[e->StepNumber] = *e->SeedReward;
      } else {
        ++seedsOutsidePlanning;
      }
    });
    play.State.AddListener([this](auto&, const MatchClient::CorePlayState& state, const MatchClient::CorePlayState&) {
      using MatchClient::CorePlayState;
      if (state == CorePlayState::PlaningPhase && play.GameState)
        seedsInCopy[play.GameState->TurnInfo->TurnNumber] = play.UserPlayer().RoundData->SeedReward;
      if (state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase) {
        play.RunNextFrame([this] { play.PhaseController->FinishStep(); });
      }
    });
    // The transport's round results end the match for the stand-in end-of-game reader.
    play.Playing.AddListener([this](auto&, bool playing, bool) {
      if (!playing) return;
      auto& transport = static_cast<MatchClient::NetworkCorePlayController&>(*play.CoreController);
      transport.GetResultRoundEvent().AddListener(
          [this](const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) {
            ++resultsRead;
            MatchClientTests::ReadEndOfMatch(play, r);
          });
    });
    notifications.Start();
    messages.Start();
    lobby.Start();
    tracker.Start();
  }
  static Api::HttpOptions MetaOptions(const std::string& url, const std::string& caFile) {
    Api::HttpOptions options;
    if (url.starts_with("https://")) options.CaFile = caFile;
    return options;
  }
  std::string Id() const { return meta.host.userId.ToString(); }
  void Frame() {
    meta.threads.PumpOnce();
    ostrel.Update();
    services.Frames.NextFrame();
    services.Scheduler.Advance(0.02f);
    if (play.Playing.Get() && play.ActionHandler)
      for (const auto& line : play.ActionHandler->Seen().LastSyncLines()) repairs.insert(line);
  }
};

inline bool Play(const std::vector<PvpClient*>& clients, const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    for (auto* c : clients) c->Frame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// A room server and a meta server that sends its rooms there and signs tickets with the room
// server's key file.
struct Servers {
  RoomTests::Secrets secrets;
  RoomTests::ServerProcess room;
  MetaTests::ServerProcess meta;
  Servers(const std::string& name, std::vector<std::string> roomOptions, std::vector<std::string> metaOptions = {})
      : secrets(name),
        room(secrets, std::move(roomOptions)),
        meta(secrets.Dir / "meta-data", MetaOptions(secrets, room, std::move(metaOptions))) {}
  static std::vector<std::string> MetaOptions(const RoomTests::Secrets& secrets, const RoomTests::ServerProcess& room,
                                              std::vector<std::string> extra) {
    std::vector<std::string> options{"--room-ticket-key-file", (secrets.Dir / "ticket.key").string(), "--room-server",
                                     room.Address()};
    options.insert(options.end(), extra.begin(), extra.end());
    return options;
  }
  std::unique_ptr<PvpClient> Client() {
    auto c = std::make_unique<PvpClient>(meta.Url(), secrets.Ca());
    EXPECT_TRUE(c->meta.SignIn());
    return c;
  }
};

using RoomTests::FreePort;

// The two servers as they run in service: the meta server sends rooms to the room server, and
// the room server reports its rooms' states and results back (each needs the other's address,
// so the room server's port is chosen first).
struct ReportingServers {
  RoomTests::Secrets secrets;
  int roomPort = FreePort();
  MetaTests::ServerProcess meta;
  RoomTests::ServerProcess room;
  ReportingServers(const std::string& name, std::vector<std::string> roomOptions)
      : secrets(name),
        meta(secrets.Dir / "meta-data",
             {"--room-ticket-key-file", (secrets.Dir / "ticket.key").string(), "--room-server",
              "127.0.0.1:" + std::to_string(roomPort)}),
        room(secrets, RoomOptions(std::move(roomOptions), roomPort, meta.Url(), secrets.Dir)) {}
  static std::vector<std::string> RoomOptions(std::vector<std::string> options, int port, const std::string& metaUrl,
                                              const std::filesystem::path& dir) {
    options.insert(options.end(), {"--port", std::to_string(port), "--meta-url", metaUrl});
    // Reports wait on disk until the meta server answers them.
    options.insert(options.end(), {"--state-dir", (dir / "room-state").string()});
    return options;
  }
  std::unique_ptr<PvpClient> Client() {
    auto c = std::make_unique<PvpClient>(meta.Url(), secrets.Ca());
    EXPECT_TRUE(c->meta.SignIn());
    return c;
  }
};

}  // namespace PvpLobbyTests
