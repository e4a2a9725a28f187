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
#include "platform/Rect.h"

namespace Torvane::Core::Tutorial {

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
  // The interface elements the stage is about; a click on a button whose label contains one of
  // them is the stage's action.
  std::vector<std::string> TutorialElementsName;
  Tutorial::TutorialFade TutorialFade;
  TutorialPointerProperty TutorialPointer;
  TutorialMessageDialog MessageDialog;
};

struct TutorialFlowProperty {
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
