// The match's breadcrumbs in the crash reporter's log: one line per match event, naming the
// value (a holder's new one), and the names of every value of the five vocabularies.
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MatchFakes.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/TessaryLogging.h"
#include "platform_services/CrashReporter.h"

namespace Torvane::Core::Adapters {
namespace {

using MatchClient::CorePlayState;
using MatchClient::DayPart;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;
using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;
using Lines = std::vector<std::string>;

// Every value from 0 to the last has a name of its own; the one past the last is its number.
TEST(TessaryLogging, EveryValueOfEachVocabularyHasItsOwnName) {
  struct Vocabulary {
    const char* what;
    int last;
    std::function<std::string(int)> name;
  } vocabularies[] = {
      {"MapEventType", static_cast<int>(MapEventType::StartMeleeBattle),
       [](int v) { return TessaryLogging::ValueName(static_cast<MapEventType>(v)); }},
      {"UnitsEventType", static_cast<int>(UnitsEventType::UnitBeginMovement),
       [](int v) { return TessaryLogging::ValueName(static_cast<UnitsEventType>(v)); }},
      {"CorePlayState", static_cast<int>(CorePlayState::Upkeep),
       [](int v) { return TessaryLogging::ValueName(static_cast<CorePlayState>(v)); }},
      {"DayPart", static_cast<int>(DayPart::Sunrise), [](int v) { return TessaryLogging::ValueName(static_cast<DayPart>(v)); }},
      {"PhaseBattleEnum", static_cast<int>(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep),
       [](int v) { return TessaryLogging::ValueName(static_cast<PhaseBattleEnum>(v)); }},
  };
  for (const auto& vocabulary : vocabularies) {
    std::set<std::string> names;
    for (int v = 0; v <= vocabulary.last; ++v) {
      const std::string name = vocabulary.name(v);
      EXPECT_FALSE(name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) << vocabulary.what << " " << v;
      names.insert(name);
    }
    EXPECT_EQ(static_cast<int>(names.size()), vocabulary.last + 1) << vocabulary.what;
    EXPECT_EQ(vocabulary.name(vocabulary.last + 1), std::to_string(vocabulary.last + 1)) << vocabulary.what;
  }
}

class TessaryLoggingMatch : public ::testing::Test {
 protected:
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  TessaryLogging logging;
  void SetUp() override { Api::CrashReporter::ClearBreadcrumbs(); }
  void TearDown() override { Api::CrashReporter::ClearBreadcrumbs(); }
  // Each kind of match event once.
  void FireEachKind() {
    play.MapEvents.Fire(MapEventType::ChangeTerrain, std::any());
    play.State.Set(CorePlayState::LoadingScreen);
    play.DayPart.Set(DayPart::Night);
    play.UnitEvents.Fire(UnitsEventType::DestroyUnit, nullptr);
    play.FinishedDrawUIState.Fire(PhaseBattleEnum::Gap);
  }
};

TEST_F(TessaryLoggingMatch, EachEventOfTheMatchLeavesOneBreadcrumbNamingTheNewValue) {
  logging.SetMatch(&play);
  logging.Start();
  // Nothing is written for the values the match holds already.
  EXPECT_EQ(Api::CrashReporter::Breadcrumbs(), Lines{});
  FireEachKind();
  EXPECT_EQ(Api::CrashReporter::Breadcrumbs(),
            (Lines{"OnMapEvents: ChangeTerrain", "OnStateChange: LoadingScreen", "OnDayPartChanged: Night",
                   "OnUnitsEvent: DestroyUnit", "OnFinishedUIStateChange: Gap"}));
}

TEST_F(TessaryLoggingMatch, AMatchIsFollowedFromTheStartUntilItIsLetGo) {
  // A match set before the start is followed from the start; one let go is not.
  logging.SetMatch(&play);
  FireEachKind();
  EXPECT_EQ(Api::CrashReporter::Breadcrumbs(), Lines{});
  logging.Start();
  play.State.Set(CorePlayState::WaitingOtherPlayer);
  EXPECT_EQ(Api::CrashReporter::Breadcrumbs(), Lines{"OnStateChange: WaitingOtherPlayer"});
  logging.SetMatch(nullptr);
  play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(Api::CrashReporter::Breadcrumbs().size(), 1u);
  // A match set after the start is followed at once.
  logging.SetMatch(&play);
  play.DayPart.Set(DayPart::Sunset);
  EXPECT_EQ(Api::CrashReporter::Breadcrumbs().back(), "OnDayPartChanged: Sunset");
}

}  // namespace
}  // namespace Torvane::Core::Adapters
