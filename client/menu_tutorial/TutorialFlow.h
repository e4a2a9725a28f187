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
class Profile;
class QuestsAdapter;
}  // namespace Torvane::Core::Adapters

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
  // The chests' slots (the chest flows' start rules and endings); none: no chest flow starts.
  Adapters::Profile* profile = nullptr;
  // The quests (the quests flow's start rule); none: that flow never starts.
  Adapters::QuestsAdapter* quests = nullptr;
  // Holds (true) or frees (false) the deck screen's scrolling; none: nothing is held.
  std::function<void(bool)> blockDeckScroll;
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
  // What the base cleanup withdraws of the stage's armed ending, for flows that replace it.
  void DisarmStage();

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

// The chest flows (BaseUnlock; Chest1stOpen, Chest2ndOpen): they start only while the first
// slot holds a chest and no chest is being opened.
class BaseUnlockFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
  bool IsCanRun() override;
};
class ChestFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
  bool IsCanRun() override;
};

// The speed-up of the first slot's chest (Chest1stSpeedUp, Chest2ndSpeedUp): it starts while the
// first slot holds a chest; its first stage ends once that chest is being opened (at once when it
// already is), arming no custom action; at its fourth stage a chest already opened completes the
// whole flow, and otherwise that stage ends as it begins.
class ChestSpeedUpOpenFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
  ~ChestSpeedUpOpenFlow() override;
  bool IsCanRun() override;
  bool IsCanRunStage() override;
  void PrepareStage() override;
  void CleanupStage() override;

 private:
  void StopWatching();
  Common::DataKeepers::ListenerKey openingListener_{};
  bool watching_ = false;
};

// The unit upgrade (UnitUpgrade): the deck screen's scrolling is held on its second and fourth
// stages and freed when its second, fourth or seventh stage ends; it arms no custom action.
class UpgradeUnitFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
  void PrepareStage() override;
  void CleanupStage() override;
};

// The second champion (Champion2Unlock): the base flow's behaviour under a kind of its own.
class ChampionUnlockFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
};

// The quests (Quests): it starts only while the tutorial battle's quest waits to be completed;
// its stages arm no custom action.
class QuestFlow final : public TutorialFlow {
 public:
  using TutorialFlow::TutorialFlow;
  bool IsCanRun() override;
  void PrepareStage() override {}
  void CleanupStage() override;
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
