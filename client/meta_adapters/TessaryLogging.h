#pragma once
// The match's breadcrumbs in the crash reporter's log: one line for every map event, unit
// event, change of the client's match state, change of the day part and end of the interface
// drawing of a phase, so that a crash report shows what the match was doing. The lines go to the
// crash reporter directly (platform_services/CrashReporter.h), whether or not the analytics
// service is up. Main thread only.
//
// The values are written by name from the tables below (the serializer knows none of these
// vocabularies by name, and stored saves rely on the type names it knows).
#include <string>
#include <string_view>

#include "app/GameAdapter.h"
#include "match_client/CorePlayEnums.h"
#include "match_client/Subscriptions.h"
#include "model/enums/PhaseBattleEnum.h"

namespace Torvane::MatchClient {
class CorePlay;
}  // namespace Torvane::MatchClient

namespace Torvane::Core::Adapters {

class TessaryLogging final : public GameAdapter {
 public:
  using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;

  ~TessaryLogging() override;

  // Follows the match set by then; none reports its current value at once.
  void Start() override;
  // The match whose events are written (null: none); after Start it is followed at once.
  void SetMatch(MatchClient::CorePlay* play);

  // A value's name; a value outside its vocabulary is written as its number.
  static std::string ValueName(MatchClient::MapEventType value);
  static std::string ValueName(MatchClient::UnitsEventType value);
  static std::string ValueName(MatchClient::CorePlayState value);
  static std::string ValueName(MatchClient::DayPart value);
  static std::string ValueName(PhaseBattleEnum value);

 private:
  void Follow();
  void OnMapEvents(MatchClient::MapEventType type);
  void OnStateChange(MatchClient::CorePlayState now);
  void OnDayPartChanged(MatchClient::DayPart now);
  void OnUnitsEvent(MatchClient::UnitsEventType type);
  void OnFinishedUIStateChange(PhaseBattleEnum phase);

  MatchClient::CorePlay* corePlay_ = nullptr;
  bool started_ = false;
  MatchClient::Subscriptions subs_;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(TessaryLogging, 29);
}  // namespace Torvane::Core::Adapters
