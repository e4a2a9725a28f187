#pragma once
// The game's platform services: the analytics and crash-report service (its folder under the
// engine's data folder, the crash handler installed at once), the social service's wrapper
// (its app events kept in that folder), the push side, and the local notifications
// service over the desktop's notification service. It hands them to the analytics adapter
// and the local notifications manager, shows due notifications while the game runs, and sends
// the waiting crash reports and analytics batches once the meta link is signed in, then every
// five minutes. Main thread only.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace Torvane::Api {
class FileSocialService;
class KestrelApi;
class LibnotifyShower;
class LocalPushApi;
class PushNotificationApi;
class SkarnApi;
}  // namespace Torvane::Api
namespace Torvane::Core {
class AdaptersManager;
}  // namespace Torvane::Core
namespace Torvane::MatchClient {
class CorePlay;
}  // namespace Torvane::MatchClient
namespace Torvane::Platform {
class Preferences;
}  // namespace Torvane::Platform

namespace Torvane::Apps::Game {

class GameMetaLink;

class GameTelemetry {
 public:
  GameTelemetry(const std::filesystem::path& dataFolder, Platform::Preferences& preferences, Core::AdaptersManager& adapters,
                MatchClient::CorePlay& play);
  ~GameTelemetry();
  GameTelemetry(const GameTelemetry&) = delete;
  GameTelemetry& operator=(const GameTelemetry&) = delete;

  // The meta link, or none: uploads wait for a signed-in link.
  void Connect(GameMetaLink* link);
  // Shows the notifications whose time came (at most once a second) and sends the
  // diagnostics when they are due.
  void AfterFrame();

 private:

  Core::AdaptersManager& adapters_;
  std::unique_ptr<Api::KestrelApi> kestrel_;
  std::unique_ptr<Api::FileSocialService> social_;
  std::unique_ptr<Api::SkarnApi> skarn_;
  std::unique_ptr<Api::PushNotificationApi> push_;
  std::unique_ptr<Api::LibnotifyShower> shower_;
  std::unique_ptr<Api::LocalPushApi> pushes_;
  GameMetaLink* link_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> lastUpload_;
  std::chrono::steady_clock::time_point lastScheduleLook_{};
};

}  // namespace Torvane::Apps::Game
