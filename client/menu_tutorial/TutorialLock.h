#pragma once
// A control (button, toggle) that stays locked until a tutorial is completed: while locked the
// button is not interactable (unless the lock has a message, which its screen shows on a tap
// instead), the label is hidden, the toggle is off and not interactable, and the lock icon is
// shown. The lock reads the profile's completed list; when the tutorial is completed while the
// lock's main-menu page is current (or on the next change of view or page that finds it so),
// the control becomes usable and, after a pause, the icon goes and the control pops. A lock
// never locks again. The pointer test counts a touch on it as a touch on the tutorial.
// Set the fields, then let the engine start it. Main thread only.
#include <string>

#include "data_keepers/Callback.h"
#include "platform_tween/Tween.h"
#include "tutorial/MenuTutorial.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"

namespace Torvane::Platform {
class SceneObject;
class Transform;
}  // namespace Torvane::Platform
namespace Torvane::Platform::UI {
class Button;
class Toggle;
}  // namespace Torvane::Platform::UI
namespace Torvane::Core::View {
class IViews;
}
namespace Torvane::Core::Adapters {
class Menu;
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Core::Tutorial {

class TutorialLock final : public Quarn::Game::Interaction::TutorialLock {
 public:
  // Whom the locks ask, set by the game; without a profile every lock is open.
  struct Context {
    Adapters::Profile* profile = nullptr;
    Adapters::Menu* menu = nullptr;
    View::IViews* views = nullptr;
    static Context& Current();
  };

  Tutorial::TutorialType tutorialType = Tutorial::TutorialType::None;
  Adapters::MenuScreen menuScreen{};  // Non: any page
  Platform::UI::Button* button = nullptr;
  Platform::SceneObject* buttonLabel = nullptr;
  Platform::UI::Toggle* toggle = nullptr;
  Platform::Transform* transform = nullptr;  // what pops; none: the lock's own object
  Platform::SceneObject* lockIcon = nullptr;
  float timeBeforeUnlock = 1;
  float scaleUpValue = 2;
  float scaleUpTime = 0.5f;
  float scaleDownTime = 0.5f;
  std::string lockMessage;  // text key

  bool GetIsLocked() const { return locked_; }
  const std::string& GetLockedMessage() const { return lockMessage; }
  bool WaitsUnlockAnimation() const { return waitUnlockAnimation_; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool IsLocked() const;
  void UpdateButtonState();
  void CheckIsNeedToUnlock();
  void Unsubscribe();

  Context context_;
  bool started_ = false;
  bool locked_ = false;
  bool waitUnlockAnimation_ = false;
  bool subscribed_ = false;
  Common::DataKeepers::ListenerKey viewsKey_{}, pageKey_{}, listKey_{};
  Platform::Tweening::TweenPtr animation_;
};

}  // namespace Torvane::Core::Tutorial
