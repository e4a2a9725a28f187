#pragma once
// The menu tutorial's flows: one object per authored flow, driven stage by stage by the
// adapter (MenuTutorialAdapter.h). The base flow arms each stage's ending (a tap on one of its
// elements, the main menu reaching a page, a timer or the flow's own action) and gives the
// overlay the rectangles of the stage's elements; a few tutorial kinds get a flow of their own.
// Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/Listeners.h"
#include "tutorial/MenuTutorial.h"

namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Core::Adapters {
class Menu;
}

namespace Torvane::Core::Tutorial {

class MenuTutorialAdapter;

// What the flows reach besides their adapter, given by whoever runs the tutorial.
struct TutorialFlowServices {
  // The main menu's current page; none: a page stage waits for ever.
  Adapters::Menu* menu = nullptr;
  // Runs `action` after that many seconds of the game clock; none: at the next frame.
  std::function<void(float seconds, std::function<void()> action)> after;
  // The next frame's queue; none: at once.
  std::function<void(std::function<void()>)> runNextTime;
  // The active scene object of that name; none: the running engine's.
  std::function<Platform::SceneObject*(const std::string&)> find;
};

class TutorialFlow : public ITutorialFlow {
 public:
  explicit TutorialFlow(TutorialFlowProperty property) : property_(std::move(property)) {}
  ~TutorialFlow() override;

  const TutorialFlowProperty& Property() const override { return property_; }
  void SetProperty(TutorialFlowProperty property) { property_ = std::move(property); }
  int Stage() const override { return stage_; }
  void SetStage(int stage) { stage_ = stage; }
  int StageCount() const { return static_cast<int>(property_.Stages.size()); }
  Tutorial::TutorialType TutorialType() const { return property_.TutorialType; }
  bool WaitView = false;

  // Set by the adapter when it takes the flow.
  MenuTutorialAdapter* tutorialAdapter = nullptr;
  const TutorialFlowServices* services = nullptr;

  // The flow's own start condition.
  virtual bool IsCanRun() { return true; }
  bool IsCanRunStage() override { return true; }
  void PrepareStage() override;
  virtual void CleanupStage();
  // Arms the ending of a stage that begins.
  virtual void PerformAction(const TutorialActionProperty& action);
  // The current stage's elements where they are drawn on the screen; an element that is not on
  // screen (or has no rectangle) fails with std::logic_error naming it.
  std::vector<Platform::Rect> GetActiveTutorRects() override;

 protected:
  // During a CustomAction stage, what a tap on any bound button does instead of its own click.
  virtual void OnPerformCustomAction();
  void EndStage();

 private:
  // Withdraws what the current stage armed (its page listener, its timer), so that a stage
  // that ended one way does not end the next one when the other fires later.
  void Disarm();

  TutorialFlowProperty property_;
  int stage_ = 0;
  Common::DataKeepers::ListenerKey pageListener_{};
  bool listening_ = false;
  std::shared_ptr<bool> armed_;
};

// Shows no highlight on its third, fifth and sixth stages and arms no custom action.
class DeckFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
  void PrepareStage() override {}
  std::vector<Platform::Rect> GetActiveTutorRects() override;
};

// The flow object of an authored flow (its kind decides the class).
std::shared_ptr<TutorialFlow> GetTutorialFlow(TutorialFlowProperty property);

// One authored flow from its JSON text (members by name, enumerations by their names); an
// unknown member, a wrong kind of value or a flow without stages fails with
// std::invalid_argument.
TutorialFlowProperty ReadTutorialFlow(std::string_view text);
// Every ".json" flow of a folder, in file-name order; a missing folder gives none. A file that
// cannot be read fails with std::invalid_argument naming it.
std::vector<TutorialFlowProperty> LoadTutorialFlows(const std::filesystem::path& folder);

}  // namespace Torvane::Core::Tutorial
