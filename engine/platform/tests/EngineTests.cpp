/*
 * Exercises a whole Engine together with its log, preferences and text resources. The tests
 * advance frames by hand with a fixed step, which makes frame numbers and game time predictable.
 * Probe components append their callbacks to gCalls and CapturedLog takes over the log sink, and
 * the expectations then inspect what was gathered. The call list, the sink and the resource root
 * belong to the whole process, so a test that relies on one of them clears or restores it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"

namespace Torvane::Platform {
namespace {

// The process id keeps simultaneous runs apart. A leftover folder is deleted but no new one is
// created, so a test that writes files itself must create it first.
std::filesystem::path TempFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("torvane-platform-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// Captures every engine log line while alive.
struct CapturedLog {
  struct Line {
    LogType type;
    std::string message;
    std::string stack;
  };
  CapturedLog() {
    // The sink holds a pointer to this object, so the destructor has to put the previous sink back
    // before the members go.
    previous = EngineLog::SetSink([this](LogType t, const std::string& m, const std::string& s) {
      // Lines may arrive from another thread, as in the listener test below, so appending and
      // reading share the mutex.
      std::lock_guard lock(mutex);
      lines.push_back({t, m, s});
    });
  }
  ~CapturedLog() { EngineLog::SetSink(previous); }
  std::vector<Line> Snapshot() {
    std::lock_guard lock(mutex);
    return lines;
  }
  std::mutex mutex;
  std::vector<Line> lines;
  EngineLog::Sink previous;
};

std::vector<std::string> gCalls;

class Probe : public Component {
 public:
  explicit Probe(std::string name, bool throwInUpdate = false) : name_(std::move(name)), throw_(throwInUpdate) {}
  void Awake() override { gCalls.push_back(name_ + ".Awake"); }
  void Start() override { gCalls.push_back(name_ + ".Start@" + std::to_string(Host().FrameCount())); }
  void Update() override {
    gCalls.push_back(name_ + ".Update@" + std::to_string(Host().FrameCount()));
    // The call is recorded before the throw, so a failing probe still shows that it ran.
    if (throw_) throw std::runtime_error("boom in " + name_);
  }
  void OnApplicationPause(bool p) override { gCalls.push_back(name_ + (p ? ".Pause" : ".Resume")); }
  void OnDestroy() override { gCalls.push_back(name_ + ".OnDestroy"); }

 private:
  std::string name_;
  bool throw_;
};

TEST(Engine, ComponentCallbacksFollowTheEngineOrder) {
  gCalls.clear();
  CapturedLog log;
  {
    Engine engine({TempFolder("order"), 0.5f});
    engine.CreateObject<Probe>("a", "a");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake"}));
    engine.Frame();
    engine.CreateObject<Probe>("b", "b");  // made between frames: starts at the next frame
    engine.Frame();
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.Shutdown();
    engine.Frame();  // after shutdown: nothing
  }
  // b is made between frames 1 and 2: its Awake runs at once, while its Start waits for frame 2
  // and comes before the updates of that frame. Pause and resume go in creation order, OnDestroy
  // in reverse. Nothing may follow, neither from the Frame after Shutdown nor from the engine's
  // destructor at the end of the block.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.Start@1", "a.Update@1", "b.Awake", "b.Start@2", "a.Update@2",
                                               "b.Update@2", "a.Pause", "b.Pause", "a.Resume", "b.Resume", "b.OnDestroy",
                                               "a.OnDestroy"}));
}

TEST(Engine, FixedStepAdvancesGameTimeExactlyAndHoldsItWithinAFrame) {
  Engine engine({TempFolder("time"), 0.25f});
  engine.Frame();
  // The first frame stands at time 0, so three frames make two steps: 2 * 0.25 = 0.5.
  EXPECT_FLOAT_EQ(engine.Time(), 0.0f);
  engine.Frame();
  engine.Frame();
  EXPECT_FLOAT_EQ(engine.Time(), 0.5f);
  EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.25f);
  EXPECT_EQ(engine.FrameCount(), 3);
  EXPECT_EQ(Engine::Current(), &engine);
}

TEST(Engine, ThrowingCallbackIsLoggedAsExceptionAndTheFrameGoesOn) {
  gCalls.clear();
  CapturedLog log;
  Engine engine({TempFolder("throw"), 0.1f});
  engine.CreateObject<Probe>("bad", "bad", true);
  engine.CreateObject<Probe>("good", "good");
  engine.Frame();
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "good.Update@1"), gCalls.end());
  const auto lines = log.Snapshot();
  // One frame means one throw, so there is exactly one line; the working probe adds none.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, LogType::Exception);
  EXPECT_EQ(lines[0].message, "boom in bad");
}

TEST(Engine, SceneReloadKeepsOnlyObjectsMarkedToSurvive) {
  gCalls.clear();
  Engine engine({TempFolder("reload"), 0.1f});
  engine.CreateObject<Probe>("keep", "keep").Object().DontDestroyOnLoad();
  engine.CreateObject<Probe>("drop", "drop");
  engine.ReloadScene();
  ASSERT_EQ(engine.Objects().size(), 1u);
  EXPECT_EQ(engine.Objects()[0]->Name(), "keep");
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "drop.OnDestroy"), gCalls.end());
}

TEST(Engine, PlatformFlagsSleepTimeoutAndSingleEngine) {
  Engine engine({TempFolder("flags"), 0.1f, RuntimePlatform::Android});
  EXPECT_TRUE(engine.IsMobilePlatform());
  EXPECT_EQ(engine.Platform(), RuntimePlatform::Android);
  EXPECT_EQ(engine.SleepTimeoutSec(), SleepTimeout::SystemSetting);
  engine.SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(engine.SleepTimeoutSec(), -1);
  // The first engine is still alive here, and a second one beside it is refused.
  EXPECT_THROW(Engine({TempFolder("second")}), std::logic_error);
  EXPECT_THROW(engine.Instantiate("Missing"), std::runtime_error);
}

TEST(Preferences, ValuesSurviveTheEngineAndKeepTheirKind) {
  const auto dir = TempFolder("prefs");
  {
    Engine engine({dir, 0.1f});
    engine.Prefs().SetInt("volume", 7);
    engine.Prefs().SetFloat("scale", 0.5f);
    engine.Prefs().SetString("name", "Älva \"x\"");
  }  // shutdown saves
  // A new object reads the file after the engine is gone, so the values cannot come from memory.
  Preferences prefs(dir / "prefs.json");
  EXPECT_EQ(prefs.GetInt("volume"), 7);
  EXPECT_FLOAT_EQ(prefs.GetFloat("scale"), 0.5f);
  EXPECT_EQ(prefs.GetString("name"), "Älva \"x\"");
  EXPECT_EQ(prefs.GetInt("name", -3), -3);  // another kind: fallback
  EXPECT_FALSE(prefs.HasKey("missing"));
  prefs.DeleteKey("volume");
  prefs.Save();
  EXPECT_FALSE(Preferences(dir / "prefs.json").HasKey("volume"));
}

TEST(Preferences, UnreadableFileIsKeptAsideNotOverwritten) {
  CapturedLog log;
  const auto dir = TempFolder("corrupt");
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "prefs.json") << "{not json"; }
  Preferences prefs(dir / "prefs.json");
  // A broken file counts as empty preferences: lookups find nothing, the file is kept under the
  // .corrupt name and a single warning tells of it.
  EXPECT_FALSE(prefs.HasKey("x"));
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.corrupt"));
  ASSERT_EQ(log.Snapshot().size(), 1u);
  EXPECT_EQ(log.Snapshot()[0].type, LogType::Warning);
}

TEST(EngineLog, ListenersHearOnlyMainThreadLinesAndErrorsCarryAStack) {
  CapturedLog log;
  MainThread::Record();
  std::vector<std::pair<std::string, LogType>> heard;
  const auto id = EngineLog::AddListener(
      [&](const std::string& m, const std::string&, LogType t) { heard.emplace_back(m, t); });
  EngineLog::Write(LogType::Warning, "main warning");
  // Joining before the next write fixes the order, which makes this line index 1 in the capture.
  std::thread([] { EngineLog::Write(LogType::Error, "background error"); }).join();
  EngineLog::Write(LogType::Error, "main error");
  EngineLog::RemoveListener(id);
  EngineLog::Write(LogType::Error, "after removal");

  EXPECT_EQ(heard, (std::vector<std::pair<std::string, LogType>>{{"main warning", LogType::Warning},
                                                                 {"main error", LogType::Error}}));
  const auto lines = log.Snapshot();
  // The sink gets all four lines; the listener missed the background one and the one after its
  // removal.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].message, "background error");
  EXPECT_TRUE(lines[0].stack.empty());
  EXPECT_FALSE(lines[2].stack.empty());
}

TEST(Resources, TextsByRelativePathOnly) {
  const auto dir = TempFolder("res");
  std::filesystem::create_directories(dir / "BadWords");
  { std::ofstream(dir / "BadWords" / "badwords.txt") << "a\nb"; }
  { std::ofstream(dir / "log.cfg") << "# none"; }
  Resources::SetRoot(dir);
  // A name without an extension finds the .txt file, while log.cfg below is taken as it is.
  EXPECT_EQ(Resources::LoadText("BadWords/badwords"), "a\nb");
  EXPECT_EQ(Resources::LoadText("log.cfg"), "# none");
  EXPECT_FALSE(Resources::LoadText("missing").has_value());
  EXPECT_FALSE(Resources::LoadText("../res/log.cfg").has_value());
  EXPECT_FALSE(Resources::LoadText((dir / "log.cfg").string()).has_value());
  // The root is shared by the process and would otherwise still be set for later tests.
  Resources::SetRoot({});
}

}  // namespace
}  // namespace Torvane::Platform
