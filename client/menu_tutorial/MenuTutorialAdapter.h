#pragma once
// The menu tutorial's engine: it keeps one flow per tutorial kind (the authored flows of
// resources/Tutorial/Menu/), starts a flow when a view opens (or the last popup closes) and the
// flow's start rule holds, drives the running flow stage by stage, shows the tutorial overlay
// with the flow as its model, and records each finished tutorial in the profile's completed
// list and on the meta server. Only that list survives a restart: a flow cut short by quitting
// starts again from its first stage. At most one flow runs at a time. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Callback.h"
#include "menu_tutorial/TutorialFlow.h"
#include "meta_adapters/LobbyPopupsQueue.h"

namespace Torvane::Core::View {
class IViews;
}
namespace Torvane::Core::Adapters {
class FTUE;
class PresetsHolder;
class Profile;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Api {
class MetaServerApi;
}

namespace Torvane::Core::Tutorial {

// What the adapter asks about the views on screen (the navigation facade answers in the game).
class IMenuTutorialScreens {
 public:
  virtual ~IMenuTutorialScreens() = default;
  virtual bool IsShown(View::ViewType type) const = 0;
  virtual bool IsShownPopup() const = 0;
  virtual View::ViewType Main() const = 0;
  // The open views, in the view manager's order.
  virtual std::vector<View::ViewType> OpenViews() const = 0;
};

struct MenuTutorialServices {
  View::IViews* views = nullptr;  // its events start and continue flows; it shows the overlay
  const IMenuTutorialScreens* screens = nullptr;
  Adapters::Profile* profile = nullptr;
  Adapters::FTUE* ftue = nullptr;  // none: the first fight never completes Journey01
  // The failure toast of a completion the server refused; none: nothing is shown.
  std::function<void(const std::string&)> toast;
  // The next frame's queue; none: at once.
  std::function<void(std::function<void()>)> runNextTime;
  // Whether the lands editor holds an unsaved base; none: never.
  std::function<bool()> landCached;
  // The player's rank level; none: 0.
  std::function<std::int32_t()> rank;
};

// The player's rank level (the rank ladder's number) by the profile's rating on the presets' rank
// table: 0 without either, without a table, or for a rating below the ladder. The rank source the
// game gives the adapter.
std::int32_t PlayerRankLevel(const Adapters::Profile* profile, const Adapters::PresetsHolder* presets);

class MenuTutorialAdapter final : public TutorialAdapter, public Adapters::ITutorFlow {
 public:
  MenuTutorialAdapter(MenuTutorialServices services, TutorialFlowServices flowServices);
  ~MenuTutorialAdapter() override;
  MenuTutorialAdapter(const MenuTutorialAdapter&) = delete;
  MenuTutorialAdapter& operator=(const MenuTutorialAdapter&) = delete;

  // One flow per kind, in the order given (a later flow of a kind replaces the earlier one;
  // kind None is ignored); then follows the facade's events.
  void Load(std::vector<TutorialFlowProperty> flows);
  // After the profile has been read: marks the kinds that older profiles lack, follows the
  // first fight, completes the champion kinds of champions already owned.
  void Start();
  // The meta server the completions go to; none: they are kept in the profile only.
  void SetMetaServer(Api::MetaServerApi* api) { metaServerApi_ = api; }

  bool IsRunTutorFlow() const override { return currentFlow_ != nullptr; }
  TutorialFlow* GetCurrentFlow() const { return currentFlow_.get(); }
  bool IsTutorCompleted(TutorialType type) const;
  // The flow of a kind, or none.
  TutorialFlow* Flow(TutorialType type) const;

  void OnStageAction() override;
  // Ends the running flow as completed.
  void OnTutorCompleted();
  // Abandons the running flow; nothing is recorded.
  void BreakTutorial();
  // Developer action: every kind counts as completed (locally), the running flow is abandoned.
  void ForceCompleteTutorials();

  // The start rule of a flow for a view.
  bool IsFitToStartTutorialFlow(TutorialFlow& flow, View::ViewType viewType) const;

 private:
  void SendCompleteRequest(TutorialType type);
  void OnViewEvent(View::ViewsEventType type, View::ViewType view);
  bool StartFitFlowIsPossible(View::ViewType viewType);
  bool StartFitFlowIsPossible();
  void StartFitFlowIsPossibleAfterPopupClosed();
  void StartFlow(const std::shared_ptr<TutorialFlow>& flow);
  void PerformAction();
  void ShowTutorialView();
  void OnTutorCompleted(TutorialType type);
  void OnTutorStageCompleted(int endedStage);
  bool ContinueTutorialIfPossible();
  void ContinueTutorial();
  bool LandCached() const { return services_.landCached && services_.landCached(); }
  bool PopupShown() const { return services_.screens != nullptr && services_.screens->IsShownPopup(); }
  void Later(std::function<void()> action);

  MenuTutorialServices services_;
  TutorialFlowServices flowServices_;
  Api::MetaServerApi* metaServerApi_ = nullptr;
  std::vector<std::shared_ptr<TutorialFlow>> tutorialFlows_;  // in order of first insertion
  std::shared_ptr<TutorialFlow> currentFlow_;
  Common::DataKeepers::ListenerKey viewListener_{};
  Common::DataKeepers::ListenerKey fightListener_{};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Tutorial
