#include "meta_client/LoginMechanic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>


namespace Torvane::Api {

namespace {
constexpr std::int64_t kTicksPerDay = 864000000000LL;

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

std::vector<std::int32_t> VersionRules::GetNumericListVersion(const std::string& text) {
  std::string cleaned = text;
  const std::string snapshot = "-SNAPSHOT";
  for (auto at = cleaned.find(snapshot); at != std::string::npos; at = cleaned.find(snapshot))
    cleaned.erase(at, snapshot.size());
  std::vector<std::int32_t> out;
  std::size_t start = 0;
  while (true) {
    auto dot = cleaned.find('.', start);
    std::string piece = cleaned.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    std::int32_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    if (!piece.empty() && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (piece.empty() || ec != std::errc() || ptr != last) throw std::invalid_argument("wrong version format");
    out.push_back(value);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return out;
}

int VersionRules::CompareVersion(const std::string& minimum, const std::string& current) {
  if (EqualIgnoringCase(minimum, current)) return 0;
  auto a = GetNumericListVersion(minimum);
  auto b = GetNumericListVersion(current);
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int32_t y = i < b.size() ? b[i] : 0;
    if (a[i] < y) return -1;
    if (a[i] > y) return 1;
  }
  return a.size() != b.size() ? -1 : 0;
}

LoginMechanic::LoginMechanic(MetaServerApi& api, SynchronizedTime& time, ILoginHost& host)
    : api_(api), time_(time), host_(host) {
  // No re-login with an account the server refused: it would be refused again.
  api_.SetReloginRequest([this] { return host_.IsRegisteredUser() && !refused_ ? MakeLoginRequest() : nullptr; });
}

std::shared_ptr<Wire::ClientData> LoginMechanic::GetClientData(const std::string& version) {
  auto data = std::make_shared<Wire::ClientData>();
  data->Platform = CommonsEntity::NetworkCommunication::ClientPlatformEnum::Android;
  data->Version = version;
  data->ApiVersion = ApiVersion;
  return data;
}

std::shared_ptr<Wire::LoginRequest> LoginMechanic::MakeLoginRequest() {
  auto request = std::make_shared<Wire::LoginRequest>();
  request->PlayerId = host_.UserId();
  request->SessionKey = "";
  request->Client = GetClientData(host_.AppVersion());
  request->Password = host_.StoredPassword();
  return request;
}

void LoginMechanic::Start() {
  if (host_.IsNetworkAvailable()) {
    StartLogin();
  } else {
    TurnOfflineModeWithoutReconnect();
    SetDelayCheckNetwork();
  }
}

void LoginMechanic::StartLogin() {
  if (mustUpdate_ || loggining_) return;
  offline_ = false;
  refused_ = false;
  LoginToServer();
}

void LoginMechanic::LoginToServer() {
  loggining_ = true;
  time_.KeepTime();
  auto fail = [this](const ServerError& error) { OnLoginError(error); };
  if (host_.IsRegisteredUser()) {
    api_.Login(
        MakeLoginRequest(),
        [this](const std::shared_ptr<Wire::LoginResponse>& reply) {
          api_.SetToken(reply->Token);
          time_.SynchronizeWithTime(reply->ServerTime, api_.CurrentTiming());
          OnLogined(reply->ServerConfigs, reply->MetaSettings, reply->MetaData, reply->ServerTime);
        },
        fail);
  } else {
    auto request = std::make_shared<Wire::RegisterUserRequest>();
    request->ClientData = GetClientData(host_.AppVersion());
    api_.RegisterUser(
        request,
        [this](const std::shared_ptr<Wire::RegisterUserResponse>& reply) {
          api_.SetToken(reply->Token);
          host_.OnRegistered(reply->Login, reply->Password);
          time_.SynchronizeWithTime(reply->ServerTime, api_.CurrentTiming());
          OnLogined(reply->ServerConfigs, reply->MetaGameSettings, reply->PlayerMeta, reply->ServerTime);
        },
        fail);
  }
}

double LoginMechanic::RetryDelay() const {
  return std::min(MaxRetrySeconds, std::pow(2.0, std::max(0, failedTries_ - 1)));
}

void LoginMechanic::OnLoginError(const ServerError& error) {
  loggining_ = false;
  ++failedTries_;
  if (error.Status == ErrorApiCodeEnum::ResponseParseError) {
    mustUpdate_ = true;
    host_.ShowUpdatePopup();
    return;
  }
  if (error.Status == ErrorApiCodeEnum::NotLogin && host_.IsRegisteredUser()) {
    refused_ = true;
    TurnOfflineModeWithoutReconnect();
    host_.OnLoginRefused(error);
    return;
  }
  if (error.Status == ErrorApiCodeEnum::ConnectionFailed || failedTries_ >= RetriesBeforeOffline) {
    TurnOfflineMode();
    return;
  }
  host_.Schedule(RetryDelay(), [this] {
    if (!offline_) StartLogin();
  });
}

void LoginMechanic::OnLogined(const std::shared_ptr<Wire::ServerConfigsData>& configs,
                              const std::shared_ptr<Wire::MetaGameSettings>& settings,
                              const std::shared_ptr<Wire::PlayerMeta>& meta, std::int64_t serverTime) {
  loggining_ = false;
  failedTries_ = 0;
  offline_ = false;
  if (logined_) return;
  if (!configs || !configs->MinimalSupportAndroidVersion || configs->MinimalSupportAndroidVersion->empty())
    throw std::runtime_error("Unsupported platform");
  minimalVersion_ = configs->MinimalSupportAndroidVersion;
  host_.OnLogined(configs, settings, meta);
  logined_ = true;
  mustUpdate_ = VersionRules::NeedUpdate(minimalVersion_, host_.AppVersion());
  if (mustUpdate_) host_.ShowUpdatePopup();
  auto day = static_cast<std::int32_t>(time_.GetSynchronizedTicks() / kTicksPerDay);
  (void)serverTime;
  if (day != lastLoginDay_) {
    daysInRow_ = day - lastLoginDay_ == 1 ? daysInRow_ + 1 : 1;
    lastLoginDay_ = day;
  }
  host_.OnLoginDaysCounted(lastLoginDay_, daysInRow_);
}

void LoginMechanic::TurnOfflineModeWithoutReconnect() {
  loggining_ = false;
  offline_ = true;
}

void LoginMechanic::TurnOfflineMode() {
  TurnOfflineModeWithoutReconnect();
  SetDelayCheckNetwork();
}

void LoginMechanic::SetDelayCheckNetwork() {
  if (pollScheduled_) return;
  pollScheduled_ = true;
  double delay = std::max(NetworkPollSeconds, RetryDelay());
  host_.Schedule(delay, [this] {
    pollScheduled_ = false;
    if (!offline_ || refused_) return;
    if (host_.IsNetworkAvailable()) {
      StartLogin();
    } else {
      SetDelayCheckNetwork();
    }
  });
}

}  // namespace Torvane::Api
