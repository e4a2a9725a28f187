#pragma once
// What the meta adapters' tests share: a log that keeps warnings and errors, the shipped
// settings (those the meta server serves), loaded once, and one account on the real server with
// its own profile.
#include <memory>
#include <string>
#include <vector>

#include "MetaServerHarness.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform/Resources.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters::Testing {

// Installed for its lifetime.
class RecordingLog : public ILogger {
 public:
  RecordingLog() { Log::InitLogger(this); }
  ~RecordingLog() override { Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { warnings.push_back(message); }
  void Error(const std::string& message) override { errors.push_back(message); }
  void Exception(const std::exception&) override {}
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

// A toast queue that records the text keys asked for (and shows nothing).
struct RecordedToasts {
  View::Views navigation;
  std::vector<std::int32_t> keys;
  View::Toasts queue{navigation,
                     [this](std::int32_t key) -> const std::string* {
                       keys.push_back(key);
                       return nullptr;
                     },
                     {},
                     {}};
};

inline PresetsHolder& ShippedPresets() {
  static PresetsHolder presets = [] {
    const auto previous = Platform::Resources::Root();
    Platform::Resources::SetRoot("resources");
    PresetsHolder p;
    p.Load();
    Platform::Resources::SetRoot(previous);
    return p;
  }();
  return presets;
}

// A signed-in developer account (so that the test can give it currencies) with a profile over
// the shipped settings, the overlay's views and the completed profile syncs counted.
struct ServerAccount {
  ServerAccount(const MetaTests::ServerProcess& server) : client(server.Url()) {
    profile.presetsHolder = &ShippedPresets();
    profile.ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
      if (type == ProfileEventType::SyncCompleted) ++syncs;
    });
    EXPECT_TRUE(client.SignIn());
    EXPECT_EQ(server.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
  }
  template <class Res, class Req>
  std::shared_ptr<Res> Developer(const std::string& path, std::shared_ptr<Req> request) {
    auto outcome = client.Call<Res>(path, request);
    EXPECT_TRUE(outcome.reply) << path;
    return outcome.reply;
  }
  // Gives the account that much of a currency through the developer call ("AddGold", ...).
  template <class Req, class Res>
  void Give(const std::string& path, std::int32_t value) {
    auto request = std::make_shared<Req>();
    request->Value = value;
    Developer<Res>(path, request);
  }
  std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> ServerMeta() {
    auto reply = Developer<Api::Wire::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<Api::Wire::GetPlayerMetaDataRequest>());
    return reply ? reply->MetaData : nullptr;
  }
  void SyncFromServer() { profile.Sync(ServerMeta()); }
  // Waits for the call behind the overlay: hidden (answered) or showing a server error.
  NetworkInteraction& WaitForCall() {
    auto call = [this] { return std::static_pointer_cast<NetworkInteraction>(views.ShownViews.back().Model); };
    EXPECT_TRUE(client.threads.PumpUntil([&] { return views.Calls.back().starts_with("Hide") || call()->ServerError; }));
    return *call();
  }

  MetaTests::TestClient client;
  View::Testing::RecordingViews views;
  Profile profile;
  std::vector<std::int32_t> toasts;
  int syncs = 0;
};

}  // namespace Torvane::Core::Adapters::Testing
