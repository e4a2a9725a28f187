/*
 * Runs an animator inside a real engine, one frame at a time, and checks the states it reaches,
 * the calls it makes and the warnings it logs; a separate test feeds broken controller data to the
 * parser. Recorder and UnitView both append to gCalls, so the order of its entries shows how state
 * changes and marks interleave. Marks are logged with the engine's frame number, counted from the
 * one frame run in SetUp. Adding or removing a frame anywhere in a test therefore shifts the
 * numbers expected after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_anim/Animator.h"
#include "platform_anim/MarkReceiver.h"

namespace Torvane::Platform::Animation {
namespace {

// A unit's controller: idle and walk loop, attack plays once and returns by exit time,
// death can be reached from anywhere.
constexpr const char* kUnit = R"({
  "parameters": [
    { "name": "Moving", "type": "Bool" },
    { "name": "Select", "type": "Trigger" },
    { "name": "DeathTrigger", "type": "Trigger" },
    { "name": "Jumping", "type": "Int", "default": 0 },
    { "name": "Input Z", "type": "Float", "default": 0 }
  ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
    "states": [
      { "name": "Idle", "length": 1.0, "loop": true },
      { "name": "Walk", "length": 0.4, "loop": true,
        "marks": [ { "time": 0.25, "method": "FootL" }, { "time": 0.75, "method": "FootR" } ] },
      { "name": "Selected", "length": 0.5 },
      { "name": "Jump", "length": 1.0 },
      { "name": "Attack1", "length": 0.6, "marks": [ { "time": 0.5, "method": "Hit" } ],
        "behaviours": [ "Recorder" ] },
      { "name": "Death", "length": 1.0 }
    ],
    "transitions": [
      { "from": "Any", "to": "Death", "conditions": [ { "parameter": "DeathTrigger", "mode": "If" } ] },
      { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Moving", "mode": "If" } ] },
      { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "Moving", "mode": "IfNot" } ] },
      { "from": "Idle", "to": "Selected", "conditions": [ { "parameter": "Select", "mode": "If" } ] },
      { "from": "Selected", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
      { "from": "Idle", "to": "Jump", "conditions": [ { "parameter": "Jumping", "mode": "Greater", "threshold": 0 },
                                                      { "parameter": "Input Z", "mode": "Less", "threshold": 0.5 } ] },
      { "from": "Attack1", "to": "Idle", "hasExitTime": true, "exitTime": 1 }
    ] } ]
})";

// Global because the factory makes Recorder objects without any link to the fixture. SetUp empties
// it, so entries of one test cannot leak into the next.
std::vector<std::string> gCalls;

// Made for Attack1 alone, the one state in kUnit that lists this behaviour, so entering or leaving
// other states logs nothing. The exit entry adds the object's name, which shows that the animator
// passed in belongs to the unit.
struct Recorder : StateBehaviour {
  void OnStateEnter(Animator&, const StateInfo& s) override { gCalls.push_back("enter " + s.Name); }
  void OnStateExit(Animator& a, const StateInfo& s) override {
    gCalls.push_back("exit " + s.Name + " of " + a.Object().Name());
  }
};

// Accepts just the three mark names used in kUnit. Returning false for another name is what leads
// to the "No receiver" warning when Shoot is fired.
struct UnitView : Component, MarkReceiver {
  bool OnMark(std::string_view method) override {
    if (method != "FootL" && method != "FootR" && method != "Hit") return false;
    gCalls.push_back(std::string(method) + "@" + std::to_string(Host().FrameCount()));
    return true;
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's data folder.
  // With a step of 0.1 s, state times can be counted in frames: one loop of Walk, 0.4 s, takes
  // four.
  static EngineOptions Options() {
    EngineOptions o;
    o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-anim-" + std::to_string(::getpid()));
    o.FixedDeltaTime = 0.1f;
    return o;
  }
  // The factory is registered before the controller is set, so the name Recorder in the data can
  // be resolved when the behaviours are made. The frame run here is number 1, which is why a
  // transition caused by a test's first Frames(1) happens in frame 2.
  void SetUp() override {
    gCalls.clear();
    StateBehaviour::Register("Recorder", [] { return std::make_unique<Recorder>(); });
    animator.SetController(AnimatorController::FromJson(kUnit));
    engine.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // Declaration order matters: the references below are initialised from the engine and then from
  // the unit, so each must follow what it is taken from.
  Engine engine{Options()};
  SceneObject& unit = engine.NewObject("Unit_1");
  Animator& animator = unit.AddComponent<Animator>();
  UnitView& view = unit.AddComponent<UnitView>();
};

TEST_F(AnimatorTest, ParametersDriveTheTransitionsOfTheData) {
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.SetBool("Moving", true);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Walk");
  animator.SetBool("Moving", false);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  // A trigger fires one transition and is used up by it.
  animator.SetTrigger("Select");
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Selected");
  EXPECT_FALSE(animator.GetBool("Select"));
  Frames(4);  // 0.4 of 0.5 s
  EXPECT_EQ(animator.CurrentState(), "Selected");
  Frames(1);  // the exit time is reached
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // A trigger reset before the step fires nothing.
  animator.SetTrigger("Select");
  animator.ResetTrigger("Select");
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  // Both conditions must hold.
  animator.SetInteger("Jumping", 1);
  // Jumping at 1 passes "Greater 0", but 0.7 fails "Less 0.5", so Idle stays. Lowering the value
  // to 0.2 makes both hold on the next step.
  animator.SetFloat("Input Z", 0.7f);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.SetFloat("Input Z", 0.2f);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Jump");

  // From any state; a speed of 0 holds the state's time still.
  animator.Speed = 0;
  // Jump has no outgoing transition of its own, so only the "Any" entry can lead to Death. Speed 0
  // stops time, not the checking of transitions.
  animator.SetTrigger("DeathTrigger");
  Frames(3);
  EXPECT_EQ(animator.CurrentState(), "Death");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, MarksCallNamedMethodsEachLoopAndBehavioursSeeStatesComeAndGo) {
  animator.SetBool("Moving", true);
  Frames(1);  // into Walk (0.4 s a loop)
  Frames(8);  // 0.8 s: two loops, two marks each
  // Walk is entered in frame 2 at time 0. The marks lie at 0.25 * 0.4 = 0.1 s and 0.75 * 0.4 = 0.3
  // s, so they fall in frames 3 and 5, and one loop of four frames later in 7 and 9.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"FootL@3", "FootR@5", "FootL@7", "FootR@9"}));

  gCalls.clear();
  // The state may be given with its layer's name in front, or alone as further down. Play enters
  // it at once, without waiting for a frame. Walk has no behaviours, so leaving it logs nothing.
  animator.Play("Base Layer.Attack1");
  EXPECT_EQ(animator.CurrentState(), "Attack1");
  Frames(6);  // the hit at 0.3 s, back to idle at 0.6 s
  EXPECT_EQ(gCalls, (std::vector<std::string>{"enter Attack1", "Hit@13", "exit Attack1 of Unit_1"}));
  // Moving is still true, yet the step that ends the attack stops at Idle: a step takes one
  // transition, and Walk would come with the next.
  EXPECT_EQ(animator.CurrentState(), "Idle");

  gCalls.clear();
  // 0.9 is a fraction of the length: 0.54 of 0.6 s. The mark at 0.3 s is already behind, and one
  // step to 0.64 s passes the exit time.
  animator.Play("Attack1", 0, 0.9f);  // started past its mark
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"enter Attack1", "exit Attack1 of Unit_1"}));
  animator.FireMark("Hit");
  // The mark is delivered during the call, so it carries the number of the last frame run: 1 + 1 +
  // 8 + 6 + 1 = 17.
  EXPECT_EQ(gCalls.back(), "Hit@17");
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndChangeNothing) {
  std::vector<std::string> warnings;
  auto previous = EngineLog::SetSink([&warnings](LogType t, const std::string& m, const std::string&) {
    if (t == LogType::Warning) warnings.push_back(m);
  });
  animator.SetBool("Flying", true);
  animator.Play("Swim");
  animator.FireMark("Shoot");
  // The sink holds a reference to the local list, so the previous one must be back before this
  // function returns.
  EngineLog::SetSink(previous);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(warnings, (std::vector<std::string>{"Animator of Unit_1 has no parameter Flying",
                                                "Animator of Unit_1 has no state Swim",
                                                "No receiver of the animation mark Shoot on Unit_1"}));
}

TEST(AnimatorControllerData, BadDataIsRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each entry is meant to fail for its own reason alone. The transition to B, for example, has an
  // exit time so that the rule asking for a condition or an exit time cannot be what rejects it.
  const Case cases[] = {
      {R"({"layers": [ {"states": []} ]})", "has no states"},
      {R"({"layers": [ {"default": "X", "states": [ {"name": "A"} ]} ]})", "unknown default state X"},
      {R"({"layers": [ {"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "B", "hasExitTime": true} ]} ]})",
       "transition to unknown state B"},
      {R"({"layers": [ {"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "A",
          "conditions": [ {"parameter": "P", "mode": "If"} ]} ]} ]})",
       "unknown parameter P"},
      {R"({"parameters": [ {"name": "N", "type": "Int"} ], "layers": [ {"states": [ {"name": "A"} ], "transitions": [
          {"from": "A", "to": "A", "conditions": [ {"parameter": "N", "mode": "If"} ]} ]} ]})",
       "does not fit parameter N"},
      {R"({"layers": [ {"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "A"} ]} ]})",
       "needs a condition or an exit time"},
      {R"({"layers": [ {"states": [ {"name": "A", "length": 0} ]} ]})", "length above 0"},
      {R"({"layers": [ )", "parse error"},
  };
  for (const auto& c : cases) {
    try {
      AnimatorController::FromJson(c.json);
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::runtime_error& e) {
      // Only a part of the message is compared, so its wording around the reason may change.
      // Another exception type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Torvane::Platform::Animation
