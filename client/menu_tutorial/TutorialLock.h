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
#include "platform_templates/ComponentData.h"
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

namespace Torvane::Core::Tutorial::Data {

// A lock as a menu template carries it: the settings by their names, the controls as references
// into the template (each may be empty). A template's lock is the one its screen finds on the
// control; the screen makes none of its own.
class TutorialLockData : public Platform::Templates::ComponentRecord<TutorialLockData, TutorialLock> {
 public:
  Tutorial::TutorialType tutorialType = Tutorial::TutorialType::None;
  Adapters::MenuScreen menuScreen{};
  Platform::Templates::TemplateReference button;
  Platform::Templates::TemplateReference buttonLabel;
  Platform::Templates::TemplateReference toggle;
  Platform::Templates::TemplateReference transform;
  Platform::Templates::TemplateReference lockIcon;
  float timeBeforeUnlock = 1;
  float scaleUpValue = 2;
  float scaleUpTime = 0.5f;
  float scaleDownTime = 0.5f;
  std::string lockMessage;

  void Apply(TutorialLock& lock) const;
  void Connect(TutorialLock& lock, const Platform::Templates::TemplateLinks& links) const;
  template <class V>
  static void Reflect(V& v) {
    v.Field("tutorialType", &TutorialLockData::tutorialType);
    v.Field("menuScreen", &TutorialLockData::menuScreen);
    v.Field("button", &TutorialLockData::button);
    v.Field("buttonLabel", &TutorialLockData::buttonLabel);
    v.Field("toggle", &TutorialLockData::toggle);
    v.Field("transform", &TutorialLockData::transform);
    v.Field("lockIcon", &TutorialLockData::lockIcon);
    v.Field("timeBeforeUnlock", &TutorialLockData::timeBeforeUnlock);
    v.Field("scaleUpValue", &TutorialLockData::scaleUpValue);
    v.Field("scaleUpTime", &TutorialLockData::scaleUpTime);
    v.Field("scaleDownTime", &TutorialLockData::scaleDownTime);
    v.Field("lockMessage", &TutorialLockData::lockMessage);
  }
};
TORVANE_RECORD(TutorialLockData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Core.Tutorial.TutorialLockData",
               "Torvane.Client");

}  // namespace Torvane::Core::Tutorial::Data
