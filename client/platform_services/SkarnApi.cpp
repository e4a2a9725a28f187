/*
 * Ties a signed-in flag to the start of a social service and hands app events and purchases on to
 * it. Start subscribes to the flag and runs Init at once; Init records an activation straight away
 * if the service is already up, and otherwise leaves that to the completion callback. LogEvent and
 * LogPurchase check readiness at each call and queue nothing, so what comes too early is lost. A
 * second class mirrors the same kind of flag and keeps a push token.
 */
#include "platform_services/SkarnApi.h"

namespace Torvane::Api {

SkarnApi::~SkarnApi() { Stop(); }

void SkarnApi::Start(Common::DataKeepers::BoolHolder& logined) {
  // key_ has room for one subscription, so an earlier one is removed before AddListener overwrites
  // its key.
  Stop();
  logined_ = &logined;
  key_ = logined.AddListener([this](auto&, const bool& now, const bool&) {
    if (now) Init();
  });
  Init();
}

void SkarnApi::Stop() {
  if (logined_ != nullptr) logined_->RemoveListener(key_);
  logined_ = nullptr;
}

void SkarnApi::Init() {
  if (service_.IsInitialized()) {
    Activated();
    return;
  }
  service_.Init(
      [this] {
        if (service_.IsInitialized()) Activated();
      },
      [this](bool shown) {
        if (timeScale_) timeScale_(shown ? 1.0f : 0.0f);
      });
}

void SkarnApi::Activated() {
  service_.ActivateApp();
  IsInitialized.Set(true);
}

void SkarnApi::StartLogin() { service_.LogInWithReadPermissions({"public_profile", "email"}); }

void SkarnApi::LogEvent(const std::string& name, const ISocialService::Parameters& parameters) {
  if (service_.IsInitialized()) service_.LogAppEvent(name, 1, parameters);
}

void SkarnApi::LogPurchase(const std::string& itemName, double amount, const std::string& currencyCode) {
  if (service_.IsInitialized()) service_.LogPurchase(amount, currencyCode, {{"purchased_item", itemName}});
}

void SkarnApi::TestEvent() {
  service_.LogAppEvent("Conversion1st", 1, {});
  service_.LogPurchase(1, "USD", {{"purchased_item", "test_purchase"}});
}

PushNotificationApi::~PushNotificationApi() { Stop(); }

void PushNotificationApi::Start(Common::DataKeepers::BoolHolder& logined) {
  Stop();
  flag_ = &logined;
  logined_ = logined.Get();
  key_ = logined.AddListener([this](auto&, const bool& now, const bool&) { logined_ = now; });
}

void PushNotificationApi::Stop() {
  if (flag_ != nullptr) flag_->RemoveListener(key_);
  flag_ = nullptr;
}

void PushNotificationApi::OnTokenReceived(const std::string& token) {
  Token = token;
  tokenReceived_ = true;
}

}  // namespace Torvane::Api
