/*
 * Creates the platform services, lends them to the analytics and local notification adapters, and
 * drives them from AfterFrame. Notifications need no meta link; uploads wait until Connect has
 * supplied one whose client holds a token. The adapters hold plain pointers to the services, so
 * the destructor takes these back before the services go. A link must be replaced or cleared
 * through Connect before it is destroyed.
 */
#include "game/GameTelemetry.h"

#include "app/AdaptersManager.h"
#include "app/Log.h"
#include "game/GameMetaLink.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/AnalyticsAdapter.h"
#include "meta_adapters/LocalPushManager.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform_services/KestrelApi.h"
#include "platform_services/LibnotifyShower.h"
#include "platform_services/LocalPushApi.h"
#include "platform_services/SkarnApi.h"
#include "platform_services/SocialService.h"

namespace Torvane::Apps::Game {

namespace {
constexpr auto kScheduleLook = std::chrono::seconds(1);
constexpr auto kUploadEvery = std::chrono::minutes(5);
}  // namespace

GameTelemetry::GameTelemetry(const std::filesystem::path& dataFolder, Platform::Preferences& preferences,
                             Core::AdaptersManager& adapters, MatchClient::CorePlay& play)
    : adapters_(adapters) {
  kestrel_ = std::make_unique<Api::KestrelApi>(dataFolder / "diagnostics",
                                               [](const std::string& line) { Core::Log::Warn(line); });
  kestrel_->Initialize();
  // Made before the service below, which takes a reference to it; the member order also destroys
  // it after that one.
  social_ = std::make_unique<Api::FileSocialService>(dataFolder / "diagnostics" / "app-events.txt");
  skarn_ = std::make_unique<Api::SkarnApi>(*social_, [](float scale) {
    if (auto* engine = Platform::Engine::Current()) engine->SetTimeScale(scale);
  });
  push_ = std::make_unique<Api::PushNotificationApi>();
  // Without a profile neither service is started, yet the destructor stops both, so Stop has to
  // cope with that.
  if (auto* profile = adapters_.Get<Core::Adapters::Profile>()) {
    skarn_->Start(profile->Logined);
    push_->Start(profile->Logined);
  }
  shower_ = std::make_unique<Api::LibnotifyShower>("Torvane");
  pushes_ = std::make_unique<Api::LocalPushApi>(dataFolder / "local-notifications.txt", *shower_);
  if (auto* analytics = adapters_.Get<Core::Analytics::AnalyticsAdapter>()) {
    analytics->kestrelApi = kestrel_.get();
    analytics->skarnApi = skarn_.get();
    analytics->SetMatch(&play);
  }
  if (auto* manager = adapters_.Get<Core::Adapters::LocalPushManager>()) manager->Connect(*pushes_, preferences);
}

GameTelemetry::~GameTelemetry() {
  // Takes the link's clock back from the notifications manager.
  Connect(nullptr);
  if (auto* analytics = adapters_.Get<Core::Analytics::AnalyticsAdapter>()) {
    analytics->SetMatch(nullptr);
    analytics->kestrelApi = nullptr;
    analytics->skarnApi = nullptr;
  }
  skarn_->Stop();
  push_->Stop();
  if (auto* manager = adapters_.Get<Core::Adapters::LocalPushManager>()) manager->localPushApi = nullptr;
}

void GameTelemetry::Connect(GameMetaLink* link) {
  link_ = link;
  // A new link does not inherit the old one's wait: its first signed-in frame uploads at once.
  lastUpload_.reset();
  if (auto* manager = adapters_.Get<Core::Adapters::LocalPushManager>())
    manager->synchronizedTime = link != nullptr ? &link->ServerClock() : nullptr;
}

void GameTelemetry::AfterFrame() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastScheduleLook_ >= kScheduleLook) {
    lastScheduleLook_ = now;
    pushes_->Update();
  }
  // Signed in: the link's client holds a session token.
  if (link_ == nullptr || link_->MetaServer().Token().empty()) return;
  // With an upload at 100 s, frames before 400 s return here; an unset time lets the first one
  // through.
  if (lastUpload_ && now - *lastUpload_ < kUploadEvery) return;
  // Set before the outcome is known, so a failed upload also waits the full interval instead of
  // being retried on the next frame.
  lastUpload_ = now;
  // The callback captures nothing, so it does not depend on this object when the answer comes.
  kestrel_->Upload(link_->MetaServer(), [](bool sent) {
    if (!sent) Core::Log::Debug("Diagnostics not all sent; they go again later");
  });
}

}  // namespace Torvane::Apps::Game
