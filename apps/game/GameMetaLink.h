#pragma once
// The game's link to a meta server (the one --server names, or the game's own on loopback): it
// signs this device's account in (registering one the first time; the profile file keeps it),
// starts each new single-player match with the server, which issues its battle id, and sends the
// end the match's host computed under that id. The server's reward goes to the meta game's
// battle rewards and its profile to the profile adapter; the results screens get the answer
// under the match's own id.
//
// The server's battle id lives here, beside the match, and never in the match's state: a seeded
// match plays the same bytes with and without a server. A match resumed from the save store has
// no battle with the server (its id is not saved), so its end gets no reward. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "meta_adapters/SingleGameRewards.h"
#include "meta_client/LoginMechanic.h"
#include "meta_client/MetaThreads.h"
#include "meta_client/MetaTransport.h"
#include "meta_client/SynchronizedTime.h"

namespace Torvane::Core::Adapters {
class LoginMechanic;
class MetaGameAdapter;
class PresetsHolder;
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Apps::Game {

class GameMetaLink final : public Api::ILoginHost {
 public:
  using EndRequest = Core::Adapters::SingleGameRewards::EndRequest;
  using EndResponse = Core::Adapters::SingleGameRewards::EndResponse;

  // `presets` (may be null) has its settings' versions compared with the server's at each login.
  GameMetaLink(const std::string& url, Api::HttpOptions http, Core::Adapters::Profile& profile, Core::Adapters::MetaGameAdapter& meta,
               Core::Adapters::PresetsHolder* presets = nullptr);
  ~GameMetaLink() override;
  GameMetaLink(const GameMetaLink&) = delete;
  GameMetaLink& operator=(const GameMetaLink&) = delete;

  // Signs in (again after a failure, on the login's own schedule).
  void SignIn();
  // Called after each sign-in.
  std::function<void()> OnSignedIn;
  // The server demands a newer game: `afterLoginError` when it could not read the login at all,
  // else the login found this version below its minimum. None: the demand is only logged.
  std::function<void(bool afterLoginError)> OnUpdateDemanded;
  // Offline mode at once, without a later reconnect (the server notices' offline buttons).
  void GoOffline() { login_.TurnOfflineModeWithoutReconnect(); }
  // A new match: the last one's battle is forgotten and a new one asked for (once signed in).
  // A match that ends before the answer comes (or when the start fails) has none.
  void StartMatch();
  // A match resumed from the save store: no battle with the server.
  void ForgetMatch() {
    battle_.reset();
    startPending_ = false;
    ++generation_;
  }
  // The server's client and clock, for the meta adapters that call the server.
  Api::MetaServerApi& MetaServer() { return api_; }
  Api::SynchronizedTime& ServerClock() { return time_; }
  bool SignedIn() const { return login_.Logined(); }
  // The login's own state (offline mode, a login under way), for the menus' connection mark.
  const Api::LoginMechanic& Login() const { return login_; }
  // The account's profile, as the server last sent it.
  const Core::Adapters::Profile& AccountProfile() const { return profile_; }
  bool HasBattle() const { return battle_.has_value(); }
  const std::optional<Common::Guid>& Battle() const { return battle_; }
  // Sends the host's report under the current match's battle (the report's own id is not
  // read); `done` gets the answer, or nothing when there is no battle or the server refused or
  // failed. The battle is used up either way.
  void EndMatch(EndRequest report, std::function<void(const std::shared_ptr<EndResponse>&)> done);

  // The login's host: the profile's account.
  bool IsNetworkAvailable() override { return true; }
  bool IsRegisteredUser() override;
  CommonsEntity::CoreGame::PlayerId UserId() override;
  std::string StoredPassword() override;
  void OnRegistered(const CommonsEntity::CoreGame::PlayerId& id, const std::string& password) override;
  void OnLogined(const std::shared_ptr<Api::Wire::ServerConfigsData>& configs,
                 const std::shared_ptr<Api::Wire::MetaGameSettings>& settings,
                 const std::shared_ptr<Api::Wire::PlayerMeta>& meta) override;
  void ShowUpdatePopup() override;
  void Schedule(double seconds, std::function<void()> work) override;
  std::string AppVersion() override { return "1.0"; }
  void OnLoginDaysCounted(std::int32_t lastLoginDay, std::int32_t daysInRow) override;

  // The stored day counters the login counts against and writes back (null: none are kept).
  Core::Adapters::LoginMechanic* loginDays = nullptr;

 private:
  void SendStart();

  Core::Adapters::Profile& profile_;
  Core::Adapters::PresetsHolder* presets_;
  Api::ThreadsApiMetaThreads threads_;
  Api::MetaServerApi api_;
  Api::SynchronizedTime time_;
  Api::LoginMechanic login_;
  Core::Adapters::SingleGameRewards rewards_;
  std::optional<Common::Guid> battle_;
  // A new match waits for the sign-in to be started with the server.
  bool startPending_ = false;
  // Counts the matches, so that a start's late answer does not give its id to a later match.
  int generation_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Apps::Game
