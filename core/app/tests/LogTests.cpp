#include <filesystem>
#include <fstream>
#include <thread>

#include "TestSupport.h"
#include "platform/Resources.h"

namespace Torvane::Core::Testing {
namespace {

class FilteredClass {};

using LogTest = AppTest;

TEST_F(LogTest, WritingWithoutALoggerFails) {
  Log::InitLogger(nullptr);
  try {
    Log::Warn("early");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "You must set logger first!");
  }
  EXPECT_THROW(Log::Debug<FilteredClass>("x"), std::runtime_error);
  EXPECT_TRUE(log->Snapshot().empty());
}

TEST_F(LogTest, ClassFilterAppliesOnlyToTheFilteredForms) {
  LoggerApi::Init();
  Log::Warn<FilteredClass>("hidden 1");
  Log::EnableFor<FilteredClass>(true);
  Log::Warn<FilteredClass>("shown");
  Log::DebugFormat<FilteredClass>("{0}+{1}={2}", 1, 2, 3);
  Log::EnableFor<FilteredClass>(false);
  Log::Warn<FilteredClass>("hidden 2");
  Log::Warn("plain");
  EXPECT_EQ(log->Messages(Platform::LogType::Warning), (std::vector<std::string>{"shown", "plain"}));
  EXPECT_EQ(log->Messages(Platform::LogType::Log), (std::vector<std::string>{"1+2=3"}));
}

TEST_F(LogTest, LoggerApiWritesLevelsAndKeepsLines) {
  LoggerApi::Init();
  LoggerApi* logger = App::Get<LoggerApi>();
  Log::Debug(42);
  Log::Warn(true);
  Log::ErrorFormat("bad {0}", "thing");
  Log::Exception(std::runtime_error("failure text"));
  const auto lines = log->Snapshot();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].type, Platform::LogType::Log);
  EXPECT_EQ(lines[1].message, "True");
  EXPECT_EQ(lines[2].type, Platform::LogType::Error);
  EXPECT_EQ(lines[3].type, Platform::LogType::Exception);
  EXPECT_FALSE(lines[3].stack.empty());
  auto& list = logger->LogList();
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0].Line, "42");
  EXPECT_EQ(list[1].Type, LogElement::LogType::WARN);
  EXPECT_EQ(list[2].Line, "bad thing");
  EXPECT_EQ(list[3].Line, "failure text");  // the message, not the stack trace
  EXPECT_EQ(list[3].Type, LogElement::LogType::ERROR);
}

TEST_F(LogTest, LinesOfOtherThreadsReachTheListOnTheMainThreadInOrder) {
  LoggerApi::Init();
  LoggerApi* logger = App::Get<LoggerApi>();
  int notifiedOffMain = 0;
  logger->LogList().AddListener([&](Common::DataKeepers::ObsEventType, const auto&) {
    if (!QuarnHelper::IsMainThread()) ++notifiedOffMain;
  });
  std::thread([] { Log::Error("from the loader"); }).join();
  Log::Debug("from main");
  EXPECT_EQ(notifiedOffMain, 0);
  auto& list = logger->LogList();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0].Line, "from the loader");
  EXPECT_EQ(list[1].Line, "from main");
}

TEST_F(LogTest, LoggerThatGoesAwayIsUninstalled) {
  LoggerApi::Init();
  DestroyApp();
  EXPECT_EQ(Log::Logger(), nullptr);
  EXPECT_THROW(Log::Warn("after"), std::runtime_error);
}

TEST_F(LogTest, LogConfigSkipsCommentsBlanksAndUnknownClasses) {
  const auto dir = std::filesystem::temp_directory_path() / ("torvane-logcfg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "log.cfg") << "# comment\n\nNo.Such.Class\n torvane.core.taskapi \n"; }
  Platform::Resources::SetRoot(dir);
  LoggerApi::Init();
  const auto classes = App::Get<LoggerApi>()->AvalibleClass();
  Platform::Resources::SetRoot({});
  EXPECT_EQ(classes, (std::vector<std::string>{" torvane.core.taskapi "}));
  const auto warnings = log->Messages(Platform::LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Class type for logging not recognized: No.Such.Class\nex: Could not load type 'No.Such.Class'.");
}

using ErrorHandlerTest = AppTest;

TEST_F(ErrorHandlerTest, ErrorLinesOpenThePopupWarningsDoNot) {
  LoggerApi::Init();
  App::Instance().Initialize();
  auto* views = App::Get<AdaptersManager>()->Get<FakeViews>();
  Log::Warn("just a warning");
  EXPECT_TRUE(views->shown.empty());
  Log::Error("it broke");
  ASSERT_EQ(views->shown.size(), 1u);
  const auto& shown = views->shown[0];
  EXPECT_EQ(shown.viewType, 51);
  EXPECT_EQ(shown.layer, 5);
  EXPECT_TRUE(shown.addToHistory);
  EXPECT_TRUE(shown.data->IsLocalError);
  EXPECT_EQ(shown.data->Title, "it broke");
  EXPECT_FALSE(shown.data->Stacktrace.empty());
}

TEST_F(ErrorHandlerTest, RepeatedErrorsKeepTheFirstTextUntilThePopupCloses) {
  LoggerApi::Init();
  App::Instance().Initialize();
  auto* views = App::Get<AdaptersManager>()->Get<FakeViews>();
  Log::Error("first");
  Log::Error("second");
  EXPECT_EQ(views->requests, 2);
  ASSERT_EQ(views->shown.size(), 1u);
  views->Close();
  Log::Error("third");
  ASSERT_EQ(views->shown.size(), 2u);
  EXPECT_EQ(views->shown[1].data->Title, "third");
}

TEST_F(ErrorHandlerTest, StopsListeningWhenTheApplicationGoesAway) {
  App::Instance().Initialize();
  DestroyApp();
  // Would reach a destroyed handler if it still listened.
  Platform::EngineLog::Write(Platform::LogType::Error, "after shutdown");
  SUCCEED();
}

}  // namespace
}  // namespace Torvane::Core::Testing
