#pragma once
// The product funnel of the client as named analytics events: the intro screen, the first
// match, the tutorials completed, the gems spent and the first offer popup, sent through the
// analytics service (platform_services/KestrelApi.h). Some events go once per installation:
// their names are the adapter's stored state. Main thread only.
//
// The sources this build has are followed: the views' open and close announcements, the
// profile's completed tutorials, and a match's playing flag and custom events. The first-run
// state (intro shown, first fight complete) is read from the FTUE state when one is set.
#include <any>
#include <exception>
#include <memory>
#include <string>

#include "app/GameAdapter.h"
#include "data_keepers/Callback.h"
#include "match_client/CorePlayEnums.h"
#include "meta_files/AdapterFiles.h"
#include "platform_services/Bundle.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Api {
class KestrelApi;
class SkarnApi;
}  // namespace Torvane::Api
namespace Torvane::MatchClient {
class CorePlay;
}  // namespace Torvane::MatchClient
namespace Torvane::Core::Adapters {
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Core::Analytics {

class AnalyticsAdapter final : public GameAdapter, public Meta::Files::AnalyticsFile {
 public:
  // Injected.
  Adapters::Profile* profile = nullptr;
  // Set by whoever connects the platform services; null: every event is dropped.
  Api::KestrelApi* kestrelApi = nullptr;
  // The social service's wrapper, started again with the adapter; null: none.
  Api::SkarnApi* skarnApi = nullptr;
  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;
  // The first-run state; null: unknown, and the events that depend on it are not sent.
  const Meta::Files::FtueFile* ftue = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&AnalyticsAdapter::profile);
  }

  AnalyticsAdapter();
  ~AnalyticsAdapter() override;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  void Start() override;
  // The match whose playing flag and custom events are followed (null: none).
  void SetMatch(MatchClient::CorePlay* play);

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const Analytics::Bundle& bundle);
  // Sends the event unless it was sent before on this installation (dropped ones count).
  void LogOneTimeEvent(const std::string& name);
  void LogTessaryEvent(const std::string& text);
  void LogException(const std::exception& exception);
  void TestEvent();

 private:
  void OnViewsEvent(View::ViewsEventType type, View::ViewType view);
  void OnPlayingChange(bool playing);
  void OnCustomEvents(MatchClient::CustomEvent type, const std::any& payload);

  MatchClient::CorePlay* corePlay_ = nullptr;
  Common::DataKeepers::ListenerKey playingKey_{};
  Common::DataKeepers::ListenerKey customKey_{};
  // Lets listeners on longer-lived sources know the adapter is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Analytics

#include "app/AdaptersManager.h"
namespace Torvane::Core::Analytics {
TORVANE_ADAPTER(AnalyticsAdapter, 11);
}  // namespace Torvane::Core::Analytics
