#pragma once
// The wrapper of the social login and app-event service. It starts the service at its own start
// and again at every sign-in, and records an app activation each time the service is ready.
// While the service hides the game (a login page of its own) the game's time stands still.
// Main thread only.
#include <functional>
#include <map>
#include <string>

#include "data_keepers/BoolHolder.h"
#include "platform_services/SocialService.h"

namespace Torvane::Api {

class SkarnApi {
 public:
  // `timeScale` sets the game's time scale (1 shown, 0 hidden); none: left alone.
  explicit SkarnApi(ISocialService& service, std::function<void(float)> timeScale = {})
      : service_(service), timeScale_(std::move(timeScale)) {}
  ~SkarnApi();
  SkarnApi(const SkarnApi&) = delete;
  SkarnApi& operator=(const SkarnApi&) = delete;

  Common::DataKeepers::BoolHolder IsInitialized{false};

  // Listens to the profile's signed-in flag (each sign-in starts the service again), then Init.
  // The flag must outlive this object or Stop must be called first.
  void Start(Common::DataKeepers::BoolHolder& logined);
  void Stop();
  void Init();
  // Asks the service for a login with the public profile and e-mail permissions.
  void StartLogin();
  // An app event of value 1; nothing before the service is ready.
  void LogEvent(const std::string& name, const ISocialService::Parameters& parameters);
  // A purchase with "purchased_item" = `itemName`; nothing before the service is ready.
  void LogPurchase(const std::string& itemName, double amount, const std::string& currencyCode);
  // A conversion event and a purchase of 1 "USD" ("test_purchase"), for the developer panel.
  void TestEvent();

 private:
  void Activated();
  ISocialService& service_;
  std::function<void(float)> timeScale_;
  Common::DataKeepers::BoolHolder* logined_ = nullptr;
  Common::DataKeepers::ListenerKey key_{};
};

// The push-message side of the analytics package. No push service delivers to the desktop, so
// nothing subscribes OnTokenReceived: the token stays empty, as it does on a phone whose
// service sends none.
class PushNotificationApi {
 public:
  PushNotificationApi() = default;
  ~PushNotificationApi();
  PushNotificationApi(const PushNotificationApi&) = delete;
  PushNotificationApi& operator=(const PushNotificationApi&) = delete;

  std::string Token;
  bool TokenReceived() const { return tokenReceived_; }
  bool Logined() const { return logined_; }

  // Mirrors the profile's signed-in flag; the flag must outlive this object or Stop be called.
  void Start(Common::DataKeepers::BoolHolder& logined);
  void Stop();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived() {}
  void CheckSendToken() {}

 private:
  Common::DataKeepers::BoolHolder* flag_ = nullptr;
  Common::DataKeepers::ListenerKey key_{};
  bool tokenReceived_ = false;
  bool logined_ = false;
};

}  // namespace Torvane::Api
