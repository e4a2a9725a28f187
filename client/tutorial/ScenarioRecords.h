#pragma once
// The records of a scripted battle tutorial: a scenario is an ordered list of tasks, a task an
// ordered list of steps, and a step says what the player is shown (messages, tips, action tips,
// a highlight with a pointing finger, hidden HUD parts, a popup, a camera move) and when it may
// start. The records carry no behaviour beyond a few accessors; the runner only reads them. Stored
// as JSON by field name (resources/Tutorial/Battle/).
// Text fields named Title, Description and DescriptionKey are localisation keys.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "tutorial/TriggerRecords.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

// The record types, named where a member of the same name would hide them.
namespace Records = ::Project::Scripts::Torvane::Core::CorePlay::Scenario;
namespace Tr = ::Project::Scripts::Torvane::Core::CorePlay::Triggers;
using Tr::IntPair;
using Tr::TriggerSettings;
using Tr::DeviantTriggerSettings;
using Message = Tr::TriggerMessage;

enum class StepStatus : std::int32_t { Non = 0, Started = 1, Completed = 2, Wait = 3 };

#define TORVANE_SCENARIO_FIELD(Name) v.Field(#Name, &Self::Name)

struct ScenarioTargetTile {
  using Self = ScenarioTargetTile;
  bool Show = false;
  IntPair Position;  // map tile x, y
  IntPair Offset;    // canvas units added where a tip or an action tip is placed
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(Show);
    TORVANE_SCENARIO_FIELD(Position);
    TORVANE_SCENARIO_FIELD(Offset);
  }
};
TORVANE_RECORD(ScenarioTargetTile, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ScenarioTargetTile", "Torvane.Client");

struct ScenarioTargetUI {
  using Self = ScenarioTargetUI;
  bool Show = false;
  std::string TargetUIObject;  // the name of an interface object
  IntPair Offset;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(Show);
    TORVANE_SCENARIO_FIELD(TargetUIObject);
    TORVANE_SCENARIO_FIELD(Offset);
  }
};
TORVANE_RECORD(ScenarioTargetUI, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ScenarioTargetUI", "Torvane.Client");

struct HintFinger {
  using Self = HintFinger;
  bool Show = false;
  IntPair Offset;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(Show);
    TORVANE_SCENARIO_FIELD(Offset);
  }
};
TORVANE_RECORD(HintFinger, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.HintFinger", "Torvane.Client");

struct Highlight {
  using Self = Highlight;
  ScenarioTargetTile Tile;
  ScenarioTargetUI UI;
  Records::HintFinger HintFinger;
  std::int32_t Cooldown = 0;  // kept with the asset; nothing reads it
  bool BlockOtherActions = false;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(Tile);
    TORVANE_SCENARIO_FIELD(UI);
    TORVANE_SCENARIO_FIELD(HintFinger);
    TORVANE_SCENARIO_FIELD(Cooldown);
    TORVANE_SCENARIO_FIELD(BlockOtherActions);
  }
};
TORVANE_RECORD(Highlight, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.Highlight", "Torvane.Client");

struct Tip {
  using Self = Tip;
  enum class TipAnchor : std::int32_t { Top = 0, Bottom = 1 };
  std::string Description;
  ScenarioTargetTile TargetTile;
  ScenarioTargetUI TargetUI;
  TipAnchor Anchor = TipAnchor::Top;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(Description);
    TORVANE_SCENARIO_FIELD(TargetTile);
    TORVANE_SCENARIO_FIELD(TargetUI);
    TORVANE_SCENARIO_FIELD(Anchor);
  }
};
TORVANE_RECORD(Tip, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.Tip", "Torvane.Client");
using TipAnchor = Tip::TipAnchor;

struct ActionTip {
  using Self = ActionTip;
  std::string Description;
  ScenarioTargetTile TargetTile;
  ScenarioTargetUI TargetUI;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(Description);
    TORVANE_SCENARIO_FIELD(TargetTile);
    TORVANE_SCENARIO_FIELD(TargetUI);
  }
};
TORVANE_RECORD(ActionTip, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ActionTip", "Torvane.Client");

// Each set flag hides that HUD part while the step is shown.
struct GameUIVisibilityHidden {
  using Self = GameUIVisibilityHidden;
  bool TechButton = false;
  bool NextUnitButton = false;
  bool CoinsBar = false;
  bool SummonBar = false;
  bool UnitCreateContainer = false;
  bool EndTurnButton = false;
  bool HarvestQuickButton = false;
  bool SkipButton = false;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(TechButton);
    TORVANE_SCENARIO_FIELD(NextUnitButton);
    TORVANE_SCENARIO_FIELD(CoinsBar);
    TORVANE_SCENARIO_FIELD(SummonBar);
    TORVANE_SCENARIO_FIELD(UnitCreateContainer);
    TORVANE_SCENARIO_FIELD(EndTurnButton);
    TORVANE_SCENARIO_FIELD(HarvestQuickButton);
    TORVANE_SCENARIO_FIELD(SkipButton);
  }
};
TORVANE_RECORD(GameUIVisibilityHidden, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.GameUIVisibilityHidden", "Torvane.Client");

// What must hold for a step to start, and what happens when it does not: the step completes at
// once (IsSkipStep) or the whole task does (IsCompleteTask, which wins).
struct ScenarioStepStartConditions {
  using Self = ScenarioStepStartConditions;
  bool IsSkipStep = false;
  bool IsCompleteTask = false;
  bool IsCoinsCondition = false;
  Tr::FloatPair HasCoins;  // inclusive
  std::vector<Tr::Enums::TechnologyEnum> HasTechnology;
  std::vector<Tr::UnitTileCondition> HasUnitInTile;
  std::vector<Tr::BuildingTileCondition> HasBuildingInTile;
  std::vector<Tr::ResourceTileCondition> HasResourceInTile;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(IsSkipStep);
    TORVANE_SCENARIO_FIELD(IsCompleteTask);
    TORVANE_SCENARIO_FIELD(IsCoinsCondition);
    TORVANE_SCENARIO_FIELD(HasCoins);
    TORVANE_SCENARIO_FIELD(HasTechnology);
    TORVANE_SCENARIO_FIELD(HasUnitInTile);
    TORVANE_SCENARIO_FIELD(HasBuildingInTile);
    TORVANE_SCENARIO_FIELD(HasResourceInTile);
  }
};
TORVANE_RECORD(ScenarioStepStartConditions, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ScenarioStepStartConditions", "Torvane.Client");

// One step: what it shows, when it may start, the trigger that ends it and the deviant ones
// that send the player back.
class ScenarioTaskStepSettings {
 public:
  using Self = ScenarioTaskStepSettings;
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
  bool IsStartConditionEnable = false;
  ScenarioStepStartConditions StartConditions;
  std::shared_ptr<TriggerSettings> CompleteTriggers = ::Common::IO::Serialize::MakeRecord<TriggerSettings>();
  bool EnableDeviantTriggers = false;
  DeviantTriggerSettings DeviantSettings;

  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(IsEnable);
    TORVANE_SCENARIO_FIELD(DevDescription);
    TORVANE_SCENARIO_FIELD(DescriptionKey);
    TORVANE_SCENARIO_FIELD(NameKey);
    TORVANE_SCENARIO_FIELD(ShowInPopup);
    TORVANE_SCENARIO_FIELD(IsWaitPlanning);
    TORVANE_SCENARIO_FIELD(IsCameraFocus);
    TORVANE_SCENARIO_FIELD(TileCameraFocus);
    TORVANE_SCENARIO_FIELD(IsGameUIVisibility);
    TORVANE_SCENARIO_FIELD(GameUIVisibility);
    TORVANE_SCENARIO_FIELD(ShowMessage);
    TORVANE_SCENARIO_FIELD(Message);
    TORVANE_SCENARIO_FIELD(ShowTip);
    TORVANE_SCENARIO_FIELD(Tip);
    TORVANE_SCENARIO_FIELD(ShowActionTip);
    TORVANE_SCENARIO_FIELD(ActionTip);
    TORVANE_SCENARIO_FIELD(IsHighlight);
    TORVANE_SCENARIO_FIELD(Highlight);
    TORVANE_SCENARIO_FIELD(IsShowPopup);
    TORVANE_SCENARIO_FIELD(PopupViewId);
    TORVANE_SCENARIO_FIELD(PopupParameter);
    TORVANE_SCENARIO_FIELD(IsStartConditionEnable);
    TORVANE_SCENARIO_FIELD(StartConditions);
    TORVANE_SCENARIO_FIELD(CompleteTriggers);
    TORVANE_SCENARIO_FIELD(EnableDeviantTriggers);
    TORVANE_SCENARIO_FIELD(DeviantSettings);
  }
};
TORVANE_RECORD(ScenarioTaskStepSettings, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ScenarioTaskStepSettings", "Torvane.Client");

class ScenarioTaskSettings {
 public:
  using Self = ScenarioTaskSettings;
  std::string DevDescription;
  bool IsEnable = true;
  std::string DescriptionKey;
  std::string NameKey;
  bool ShowInPopup = false;
  bool IgnoreSequence = false;
  bool IsDependedTask = false;
  std::string DependedTaskNameKey;
  std::vector<std::shared_ptr<ScenarioTaskStepSettings>> Steps;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(DevDescription);
    TORVANE_SCENARIO_FIELD(IsEnable);
    TORVANE_SCENARIO_FIELD(DescriptionKey);
    TORVANE_SCENARIO_FIELD(NameKey);
    TORVANE_SCENARIO_FIELD(ShowInPopup);
    TORVANE_SCENARIO_FIELD(IgnoreSequence);
    TORVANE_SCENARIO_FIELD(IsDependedTask);
    TORVANE_SCENARIO_FIELD(DependedTaskNameKey);
    TORVANE_SCENARIO_FIELD(Steps);
  }
};
TORVANE_RECORD(ScenarioTaskSettings, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ScenarioTaskSettings", "Torvane.Client");

struct BelongingParameters {
  using Self = BelongingParameters;
  std::string ChapterId;
  std::string LevelId;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(ChapterId);
    TORVANE_SCENARIO_FIELD(LevelId);
  }
};
TORVANE_RECORD(BelongingParameters, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.BelongingParameters", "Torvane.Client");

class ScenarioSettings {
 public:
  using Self = ScenarioSettings;
  Records::BelongingParameters BelongingParameters;
  bool IsHideNotificationView = false;
  std::vector<std::shared_ptr<ScenarioTaskSettings>> Tasks;
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SCENARIO_FIELD(BelongingParameters);
    TORVANE_SCENARIO_FIELD(IsHideNotificationView);
    TORVANE_SCENARIO_FIELD(Tasks);
  }
};
TORVANE_RECORD(ScenarioSettings, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.ScenarioSettings", "Torvane.Client");

#undef TORVANE_SCENARIO_FIELD

// The payload of TaskCompleted: the task's and the completed step's records.
struct TaskInfoParams {
  std::shared_ptr<ScenarioTaskSettings> TaskSettings;
  std::shared_ptr<ScenarioTaskStepSettings> StepSettings;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
