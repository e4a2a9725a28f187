/*
 * Turns what happens in the client into named analytics events. Start subscribes to the views and
 * to the profile's completed tutorials, while SetMatch moves a second pair of subscriptions from
 * one match to the next. The handlers map what they hear to event names and pass them to LogEvent,
 * which does nothing without a kestrelApi. Names that may go out once are first looked up in
 * OneTimeEvents, the list that outlives the session.
 */
#include "meta_adapters/AnalyticsAdapter.h"

#include "app/DependencyInjection.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/Price.h"
#include "persistence/binary/BinarySerializer.h"
#include "platform_services/KestrelApi.h"
#include "platform_services/SkarnApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Analytics {

TORVANE_INJECT(AnalyticsAdapter, void);

namespace {

using Common::DataKeepers::ObsEventType;
using CommonsEntity::MetaGame::Tutorial::TutorialType;

// The number of tutorial kinds, None included: the completed list counts as whole at this
// number or one less.
int TutorialTypeCount() { return static_cast<int>(Common::IO::Serialize::EnumTypeOf<TutorialType>().Entries.size()); }

// The gems a custom event's payload spends: a count, or a price's gems; 0 for anything else.
std::int64_t SpentGems(MatchClient::CustomEvent type, const std::any& payload) {
  using CommonsEntity::MetaGame::Price;
  // The payload must hold exactly the expected type: any_cast on a pointer gives null for any
  // other, so a 64-bit count under GemsSpend reads as 0 and no event follows.
  if (type == MatchClient::CustomEvent::GemsSpend) {
    if (const auto* count = std::any_cast<std::int32_t>(&payload)) return *count;
  } else if (type == MatchClient::CustomEvent::CurrenciesSpend) {
    if (const auto* price = std::any_cast<Price>(&payload)) return price->Gems;
    // CurrenciesSpend may carry the price by value or behind a shared pointer; an empty pointer
    // counts as no gems.
    if (const auto* shared = std::any_cast<std::shared_ptr<Price>>(&payload)) return *shared ? (*shared)->Gems : 0;
  }
  return 0;
}

}  // namespace

AnalyticsAdapter::AnalyticsAdapter() = default;

// The match listeners capture a bare this, so they must be removed here. Those on the views and
// the profile stay registered and are silenced by alive_ expiring.
AnalyticsAdapter::~AnalyticsAdapter() { SetMatch(nullptr); }

void AnalyticsAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  // The cast limits what is stored to the AnalyticsFile part; Read must name the same type for the
  // data to match.
  serializer.WriteSelf(writer, static_cast<Meta::Files::AnalyticsFile&>(*this));
}

void AnalyticsAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::AnalyticsFile&>(*this));
}

void AnalyticsAdapter::Start() {
  if (skarnApi != nullptr) skarnApi->Init();
  if (views == nullptr && AdaptersManager != nullptr) views = AdaptersManager->Get<View::Views>();
  if (views != nullptr) {
    // The weak pointer is captured by value, so the check works without touching this, which may
    // be gone by the time a view opens.
    views->Events.AddListener([this, alive = std::weak_ptr<bool>(alive_)](const View::ViewsEventType& type,
                                                                          const View::ViewType& view) {
      if (!alive.expired()) OnViewsEvent(type, view);
    });
  }
  if (profile != nullptr) {
    profile->CompletedTutorial.AddListener(
        [this, alive = std::weak_ptr<bool>(alive_)](const ObsEventType& type, const auto& data) {
          // Has to come before anything else, since even reading profile goes through this.
          if (alive.expired()) return;
          const int count = profile->CompletedTutorial.Count();
          // With 8 enum entries the counts 7 and 8 both match, so a list that lacks None passes
          // too.
          if (count == TutorialTypeCount() || count == TutorialTypeCount() - 1) LogEvent("tutorial_complete");
          if (type == ObsEventType::AddAfter) {
            const TutorialType tutorial = data.Element;
            // The number is not padded: a tutorial with value 5 gives "funnel5_" and its enum
            // name. The whole string is the key in the stored list, so renaming or renumbering an
            // entry would let its event go out again.
            LogOneTimeEvent("funnel" + std::to_string(static_cast<std::int32_t>(tutorial)) + "_" +
                            Common::IO::Serialize::EnumName(tutorial));
          }
        });
  }
  // The state is read once, here, so ftue has to be set before Start for this event to go.
  if (ftue != nullptr && !ftue->IntroShown) LogEvent("funnel00_splash");
}

void AnalyticsAdapter::SetMatch(MatchClient::CorePlay* play) {
  // The old match is still used here to drop its listeners, so it must be alive: call this with
  // null or the next match before destroying it.
  if (corePlay_ != nullptr) {
    corePlay_->Playing.RemoveListener(playingKey_);
    corePlay_->CustomEvents.RemoveListener(customKey_);
  }
  corePlay_ = play;
  if (corePlay_ == nullptr) return;
  playingKey_ = corePlay_->Playing.AddListener([this](const auto&, const bool& playing, const bool&) { OnPlayingChange(playing); });
  customKey_ = corePlay_->CustomEvents.AddListener(
      [this](const MatchClient::CustomEvent& type, const std::any& payload) { OnCustomEvents(type, payload); });
}

void AnalyticsAdapter::OnViewsEvent(View::ViewsEventType type, View::ViewType view) {
  if (view == View::ViewType::Menu_IntroScreen) {
    if (type == View::ViewsEventType::OpenView) {
      LogEvent("funnel01_loading_Intro");
      LogEvent("funnel02_intro_shown");
    } else if (type == View::ViewsEventType::CloseView) {
      LogEvent("funnel03_intro_start");
    }
  } else if (view == View::ViewType::Popup_FirstOfferPopup && type == View::ViewsEventType::OpenView) {
    LogEvent("first_time_offer_shown");
  }
}

void AnalyticsAdapter::OnPlayingChange(bool playing) {
  // Only the flag turning on counts, and only until the first fight is complete; later matches
  // send nothing here.
  if (!playing || ftue == nullptr || ftue->FirstFightComplete) return;
  LogEvent("funnel04_map_loaded");
  LogEvent("tutorial_begin");
}

void AnalyticsAdapter::OnCustomEvents(MatchClient::CustomEvent type, const std::any& payload) {
  const std::int64_t gems = SpentGems(type, payload);
  // A price with no gems, paid in other currencies, gives 0 and sends nothing; one of 30 gems
  // sends a count of 30.
  if (gems >= 1) LogEvent("gems_spend", Analytics::Bundle().PutLong("count", gems));
}

void AnalyticsAdapter::LogEvent(const std::string& name) {
  if (kestrelApi != nullptr) kestrelApi->LogEvent(name);
}

void AnalyticsAdapter::LogEvent(const std::string& name, const Analytics::Bundle& bundle) {
  if (kestrelApi != nullptr) kestrelApi->LogEvent(name, bundle);
}

void AnalyticsAdapter::LogOneTimeEvent(const std::string& name) {
  for (int i = 0; i < OneTimeEvents.Count(); ++i)
    if (OneTimeEvents[i] == name) return;
  // The name is stored before the event is sent, so the next call with it stops in the loop above
  // whether or not a service was there to receive it.
  OneTimeEvents.Add(name);
  DirtySet();
  LogEvent(name);
}

void AnalyticsAdapter::LogTessaryEvent(const std::string& text) {
  if (kestrelApi != nullptr) kestrelApi->LogTessary(text);
}

// Goes straight to the service, past LogEvent and the one-time list, so the same exception can be
// reported repeatedly.
void AnalyticsAdapter::LogException(const std::exception& exception) {
  if (kestrelApi != nullptr) kestrelApi->LogException(exception);
}

void AnalyticsAdapter::TestEvent() { LogEvent("test event"); }

}  // namespace Torvane::Core::Analytics
