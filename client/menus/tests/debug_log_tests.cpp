// The developer log's line views: a log line's local time on the 12-hour clock, its text and its
// level's colour (a table), an unknown level refused at bind, and a battle id's line.
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "ScreenBench.h"
#include "menus/DebugLogViews.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

namespace Debug = Torvane::Quarn::View::Debug;
using Torvane::Core::LogElement;
using Torvane::Platform::Color;

// A line written at that local time of day.
LogElement At(int hour, int minute, int second, LogElement::LogType type, const char* line) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so a month of 4 is May.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 12;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative flag makes mktime work out daylight saving for that date itself; a fixed 0 or 1
  // could move the result by an hour from the hour passed in.
  local.tm_isdst = -1;
  LogElement element(line, type);
  // Set after construction, so the expected text doesn't depend on when the test runs.
  element.DateTime = std::chrono::system_clock::from_time_t(std::mktime(&local));
  return element;
}

// Each bench owns its own engine, and the views Line returns are references to components made
// through it, so use them only while the bench lives.
struct LineBench {
  Torvane::Platform::Engine engine{ScreenBench::Options("torvane-menus-log-")};
  ~LineBench() { engine.Shutdown(); }
  template <class V>
  V& Line() {
    auto& object = engine.NewObject("Line");
    auto& view = object.AddComponent<V>();
    // The label is wired by hand before the view is returned, since the tests bind straight away
    // and read their results from it.
    view.LogText = &object.AddComponent<Torvane::Platform::UI::Label>();
    return view;
  }
};

TEST(DebugLogLines, ALineShowsItsLocalTimeOnTheTwelveHourClockAndItsLevelsColour) {
  struct Case {
    int hour, minute, second;
    LogElement::LogType type;
    const char* text;
    Color colour;
  };
  // The rows cover the clock's edges: hour 0 reads 12, 13 reads 1 and 12 stays 12. The hour has no
  // leading zero, while minutes and seconds keep two digits.
  for (const Case& c : {
           Case{0, 7, 3, LogElement::LogType::DEBUG, "12:07:03    signed in", {0, 1, 0, 1}},
           Case{13, 45, 0, LogElement::LogType::WARN, "1:45:00    signed in", {1, 0.92156863f, 0.015686275f, 1}},
           Case{12, 0, 59, LogElement::LogType::ERROR, "12:00:59    signed in", {1, 0, 0, 1}},
           Case{9, 30, 5, LogElement::LogType::DEBUG, "9:30:05    signed in", {0, 1, 0, 1}},
       }) {
    // Names the failing row by its expected text.
    SCOPED_TRACE(c.text);
    LineBench b;
    auto& view = b.Line<Debug::DebugLogView>();
    view.Bind(At(c.hour, c.minute, c.second, c.type, "signed in"));
    EXPECT_EQ(view.LogText->Text(), c.text);
    EXPECT_EQ(view.LogText->GetColor(), c.colour);
  }
}

TEST(DebugLogLines, AnUnknownLevelIsRefusedAndABattleIdKeepsItsColour) {
  EXPECT_THROW(Debug::DebugLogView::GetElementColor(static_cast<LogElement::LogType>(3)), std::invalid_argument);
  LineBench b;
  auto& view = b.Line<Debug::DebugLogView>();
  // Only the throw is required here, not its type, unlike the direct colour lookup above.
  EXPECT_ANY_THROW(view.Bind(At(1, 2, 3, static_cast<LogElement::LogType>(7), "odd")));

  auto& battle = b.Line<Debug::BattleIdLogView>();
  // Read before Bind, so the last check compares with the label's own starting colour, not a fixed
  // value.
  const Color before = battle.LogText->GetColor();
  auto element = std::make_shared<Debug::BattleIdLogElement>();
  element->battleId = "0f8fad5b-d9cb-469f-a165-70867728950e";
  element->dateTime = Common::DateTime(2026, 5, 12, 23, 4, 9);
  battle.Bind(element);
  // Hour 23 reads 11, with no AM or PM mark.
  EXPECT_EQ(battle.LogText->Text(), "11:04:09    0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(battle.LogText->GetColor(), before);
}

}  // namespace
}  // namespace MenusTests
