#pragma once
// The menu tutorial as its overlay sees it: the stage records the designers author, the running
// flow (its settings, the current stage, the stage's preparation and the screen rectangles of
// the elements it is about) and the adapter that drives the flows (its event channel and the
// report that the player has done the stage's action). The flows and the adapter themselves
// implement these interfaces elsewhere; the overlay only reads and reports through them.
#include <cstdint>
#include <string>
#include <vector>

#include "data_keepers/Events.h"
#include "model/meta_types/TutorialType.h"
#include "platform/Rect.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Core::Adapters {
// The main menu's pages (meta_adapters/Menu.h).
enum class MenuScreen : std::int32_t;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Core::Tutorial {

using CommonsEntity::MetaGame::Tutorial::TutorialType;

// How a stage ends: a tap on one of its elements (or on the message when it names none), the
// main menu reaching a page, a timer, or the flow's own action.
enum class TutorAction : std::int32_t { Action = 0, ChangeMenuScreenOrSkip = 1, Timer = 2, CustomAction = 3 };

struct TutorialActionProperty {
  Tutorial::TutorAction TutorAction = Tutorial::TutorAction::Action;
  Adapters::MenuScreen MenuScreen{};  // the page a ChangeMenuScreenOrSkip stage waits for
  float Timeout = 0;                  // seconds, for Timer
  // When this stage begins (not the first), the flow's tutorial counts as completed at once.
  bool CompleteTutorial = false;
};

// The dimming of the screen during a stage.
struct TutorialFade {
  bool disabled = false;  // the stage runs without the overlay
  float maxAlpha = 0.68f;
  float fadeTime = 1;  // seconds
};

// The pointing finger: offsets in units of the first element's width and height.
struct TutorialPointerProperty {
  bool Active = false;
  float OffsetX = 0, OffsetY = 0;
  float Angle = 0;  // degrees about the axis facing the viewer
};

struct TutorialMessageDialog {
  bool HasMessage = false;
  std::string HeaderLocalizationKey;  // not displayed
  std::string MessageLocalizationKey;
  bool ContinueButtonAvailable = false;
  Platform::Rect MessageSize{0, 0, 500, 300};  // the frame's position and size
};

struct TutorialStageProperty {
  std::string DevelopmentDescription;
  // The view that must be shown for the stage to run.
  View::ViewType ViewType = View::ViewType::None;
  // The interface elements the stage is about; a click on a button whose label contains one of
  // them is the stage's action.
  std::vector<std::string> TutorialElementsName;
  // Due while its view is not shown: the stage ends at once.
  bool IsSkipIfNotAvailableView = false;
  // Waits while a popup is open or the lands editor holds an unsaved base.
  bool AllowedOnlyWithoutCacheLand = false;
  Tutorial::TutorialFade TutorialFade;
  TutorialActionProperty TutorialAction;
  TutorialPointerProperty TutorialPointer;
  TutorialMessageDialog MessageDialog;
};

struct TutorialFlowProperty {
  std::string DevelopmentDescription;
  Tutorial::TutorialType TutorialType = Tutorial::TutorialType::None;
  std::int32_t RequiredRank = 0;  // 0: none
  std::vector<Tutorial::TutorialType> RequiredCompletedTutorial;
  // The views whose opening may start the flow; an empty list admits none.
  std::vector<View::ViewType> StartViews;
  // Starts only with no popup open and no unsaved lands base; also tried when the last popup
  // closes.
  bool AllowedOnlyWithoutPopup = false;
  std::vector<TutorialStageProperty> Stages;
};

class ITutorialFlow {
 public:
  virtual ~ITutorialFlow() = default;
  virtual const TutorialFlowProperty& Property() const = 0;
  virtual int Stage() const = 0;
  virtual bool IsCanRunStage() = 0;
  virtual void PrepareStage() = 0;
  // The current stage's element rectangles, in the overlay's coordinates.
  virtual std::vector<Platform::Rect> GetActiveTutorRects() = 0;

  // The current stage; none when the index lies outside the stages.
  const TutorialStageProperty* CurrentStage() const {
    const auto& stages = Property().Stages;
    const int i = Stage();
    return i >= 0 && i < static_cast<int>(stages.size()) ? &stages[static_cast<std::size_t>(i)] : nullptr;
  }
};

class TutorialAdapter {
 public:
  enum class TutorialEventType : std::int32_t {
    StartTutorial = 0,
    CompleteTutorial = 1,
    CompleteTutorialStageTutorial = 2,
    ContinueTutorial = 3,
  };

  virtual ~TutorialAdapter() = default;
  // The current stage's action has been done: the flow moves on.
  virtual void OnStageAction() = 0;

  // Every event with the stage it concerns.
  Common::DataKeepers::Events<TutorialEventType, TutorialStageProperty> Events;
};

}  // namespace Torvane::Core::Tutorial
