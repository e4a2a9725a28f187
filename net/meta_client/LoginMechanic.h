#pragma once
// Registration or login at start-up, the version the server demands, and offline mode.
//
// A failed login never leaves the client stuck "logging in": a status 6 (the server no longer
// reads this client) demands an update; a stored login the server refuses (status 3: unknown
// account or wrong password) is not sent again by itself, since the same account and password
// would be refused again: the client goes offline, the host is told, and only a StartLogin of
// the player's tries once more; an unreachable server or no network switches to offline mode at
// once; any other failure retries with a growing delay and, after a few tries, goes offline
// too. Offline, the client tries again on a timer that also grows, until a login works.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"

namespace Torvane::Api {

// What the login needs of the rest of the client.
class ILoginHost {
 public:
  virtual ~ILoginHost() = default;
  virtual bool IsNetworkAvailable() = 0;
  virtual bool IsRegisteredUser() = 0;
  virtual CommonsEntity::CoreGame::PlayerId UserId() = 0;
  virtual std::string StoredPassword() = 0;
  // A registration reply: keep the new account's id and password (sealed).
  virtual void OnRegistered(const CommonsEntity::CoreGame::PlayerId& id, const std::string& password) = 0;
  // The post-login steps, once per run: configs, the meta settings and the profile.
  virtual void OnLogined(const std::shared_ptr<Wire::ServerConfigsData>& configs,
                         const std::shared_ptr<Wire::MetaGameSettings>& settings,
                         const std::shared_ptr<Wire::PlayerMeta>& meta) = 0;
  virtual void ShowUpdatePopup() = 0;
  // The server refused the stored account's login; nothing retries it until StartLogin.
  virtual void OnLoginRefused(const ServerError& error) { (void)error; }
  // The first login of a run has counted its day: the counters to keep (also when unchanged).
  virtual void OnLoginDaysCounted(std::int32_t lastLoginDay, std::int32_t daysInRow) {
    (void)lastLoginDay;
    (void)daysInRow;
  }
  // Runs `work` on the main thread after `seconds`.
  virtual void Schedule(double seconds, std::function<void()> work) = 0;
  virtual std::string AppVersion() = 0;
};

// The client's version rule: -1, 0 or 1 for the minimum against the current version.
struct VersionRules {
  // "-SNAPSHOT" removed, split at ".", each piece a 32-bit decimal ("wrong version format").
  static std::vector<std::int32_t> GetNumericListVersion(const std::string& text);
  static int CompareVersion(const std::string& minimum, const std::string& current);
  static bool NeedUpdate(const std::optional<std::string>& minimum, const std::string& current) {
    return minimum && CompareVersion(*minimum, current) > 0;
  }
};

class LoginMechanic {
 public:
  static constexpr std::int32_t ApiVersion = 284;
  static constexpr double NetworkPollSeconds = 3.0;
  static constexpr int RetriesBeforeOffline = 3;
  static constexpr double MaxRetrySeconds = 60.0;

  LoginMechanic(MetaServerApi& api, SynchronizedTime& time, ILoginHost& host);

  static std::shared_ptr<Wire::ClientData> GetClientData(const std::string& version);
  // The login request of the stored account (also what the re-login after a 401 sends).
  std::shared_ptr<Wire::LoginRequest> MakeLoginRequest();

  void Start();
  void StartLogin();
  void TurnOfflineModeWithoutReconnect();
  void TurnOfflineMode();

  bool OfflineMode() const { return offline_; }
  bool Loggining() const { return loggining_; }
  bool Logined() const { return logined_; }
  bool IsMustUpdate() const { return mustUpdate_; }
  // The last login of the stored account was refused and no later one has been tried.
  bool LoginRefused() const { return refused_; }
  const std::optional<std::string>& MinimalSupportVersion() const { return minimalVersion_; }
  std::int32_t LastLoginDayInCount() const { return lastLoginDay_; }
  std::int32_t LoginDaysInRowCount() const { return daysInRow_; }
  void SetLoginDays(std::int32_t lastDay, std::int32_t inRow) {
    lastLoginDay_ = lastDay;
    daysInRow_ = inRow;
  }
  // Tries since the last successful login.
  int FailedTries() const { return failedTries_; }

 private:
  void LoginToServer();
  void OnLoginError(const ServerError& error);
  void OnLogined(const std::shared_ptr<Wire::ServerConfigsData>& configs,
                 const std::shared_ptr<Wire::MetaGameSettings>& settings,
                 const std::shared_ptr<Wire::PlayerMeta>& meta, std::int64_t serverTime);
  void SetDelayCheckNetwork();
  double RetryDelay() const;

  MetaServerApi& api_;
  SynchronizedTime& time_;
  ILoginHost& host_;
  bool offline_ = false;
  bool loggining_ = false;
  bool logined_ = false;
  bool mustUpdate_ = false;
  bool pollScheduled_ = false;
  bool refused_ = false;
  int failedTries_ = 0;
  std::optional<std::string> minimalVersion_;
  std::int32_t lastLoginDay_ = 0;
  std::int32_t daysInRow_ = 1;
};

}  // namespace Torvane::Api
