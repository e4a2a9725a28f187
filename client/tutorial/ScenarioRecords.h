#pragma once
// The records of a scripted battle tutorial: a scenario is an ordered list of tasks, a task an
// ordered list of steps, and a step says what the player is shown (messages, tips, action tips,
// a highlight with a pointing finger, hidden HUD parts, a popup, a camera move) and when it may
// start. The records carry no behaviour beyond a few accessors; the runner only reads them.
// Text fields named Title, Description and DescriptionKey are localisation keys.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

// The record types, named where a member of the same name would hide them.
namespace Records = ::Project::Scripts::Torvane::Core::CorePlay::Scenario;

enum class StepStatus : std::int32_t { Non = 0, Started = 1, Completed = 2, Wait = 3 };

// An engine integer vector.
struct IntPair {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const IntPair&) const = default;
};

struct ScenarioTargetTile {
  bool Show = false;
  IntPair Position;  // map tile x, y
  IntPair Offset;    // canvas units added where a tip or an action tip is placed
};

struct ScenarioTargetUI {
  bool Show = false;
  std::string TargetUIObject;  // the name of an interface object
  IntPair Offset;
};

struct HintFinger {
  bool Show = false;
  IntPair Offset;
};

struct Highlight {
  ScenarioTargetTile Tile;
  ScenarioTargetUI UI;
  Records::HintFinger HintFinger;
  std::int32_t Cooldown = 0;
  bool BlockOtherActions = false;
};

struct Message {
  std::string Title;  // empty: no title line
  std::string Description;
};

struct Tip {
  enum class TipAnchor : std::int32_t { Top = 0, Bottom = 1 };
  std::string Description;
  ScenarioTargetTile TargetTile;
  ScenarioTargetUI TargetUI;
  TipAnchor Anchor = TipAnchor::Top;
};
using TipAnchor = Tip::TipAnchor;

struct ActionTip {
  std::string Description;
  ScenarioTargetTile TargetTile;
  ScenarioTargetUI TargetUI;
};

// Each set flag hides that HUD part while the step is shown.
struct GameUIVisibilityHidden {
  bool TechButton = false;
  bool NextUnitButton = false;
  bool CoinsBar = false;
  bool SummonBar = false;
  bool UnitCreateContainer = false;
  bool EndTurnButton = false;
  bool HarvestQuickButton = false;
  bool SkipButton = false;
};

// One step. The start conditions and the completion and deviant triggers belong to the trigger
// registry and are not held here yet: a step without them starts as soon as it is reached and
// ends by its task's next-step event or by CompleteStep.
class ScenarioTaskStepSettings {
 public:
  bool IsEnable = true;
  std::string DevDescription;
  std::string DescriptionKey;
  std::string NameKey;
  bool ShowInPopup = false;
  bool IsWaitPlanning = false;
  bool IsCameraFocus = false;
  ScenarioTargetTile TileCameraFocus;
  bool IsGameUIVisibility = false;
  GameUIVisibilityHidden GameUIVisibility;
  bool ShowMessage = false;
  std::vector<Records::Message> Message;
  bool ShowTip = false;
  std::vector<Records::Tip> Tip;
  bool ShowActionTip = false;
  std::vector<Records::ActionTip> ActionTip;
  bool IsHighlight = false;
  Records::Highlight Highlight;
  bool IsShowPopup = false;
  std::int32_t PopupViewId = 0;
  IntPair PopupParameter;
};

class ScenarioTaskSettings {
 public:
  std::string DevDescription;
  bool IsEnable = true;
  std::string DescriptionKey;
  std::string NameKey;
  bool ShowInPopup = false;
  bool IgnoreSequence = false;
  bool IsDependedTask = false;
  std::string DependedTaskNameKey;
  std::vector<std::shared_ptr<ScenarioTaskStepSettings>> Steps;
};

struct BelongingParameters {
  std::string ChapterId;
  std::string LevelId;
};

class ScenarioSettings {
 public:
  Records::BelongingParameters BelongingParameters;
  bool IsHideNotificationView = false;
  std::vector<std::shared_ptr<ScenarioTaskSettings>> Tasks;
};

// The payload of TaskCompleted: the task's and the completed step's records.
struct TaskInfoParams {
  std::shared_ptr<ScenarioTaskSettings> TaskSettings;
  std::shared_ptr<ScenarioTaskStepSettings> StepSettings;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
