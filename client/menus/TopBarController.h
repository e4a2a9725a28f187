#pragma once
// The top bar (Common_TopBarScreen), shown over every menu screen: the player's gems, gold, hammers
// and rating, the connection mark, and the settings, leaderboard, rank and community buttons
// with their notification marks. Its model is the navigation facade (the one it shows with). The bound bar is the
// active instance, where the currency fly-ins aim.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "menus/NetworkStatusView.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Platform::Tweening {
class Sequence;
}  // namespace Torvane::Platform::Tweening

namespace Torvane::Quarn::View::Common {

#define TORVANE_TOP_BAR_CONTROLLER_LINKS(L)           \
  L(Platform::UI::Button, settingsButton)             \
  L(Platform::UI::Label, experienceValue)             \
  L(Platform::UI::Label, rankPlace)                   \
  L(Platform::UI::Image, experienceProgress)          \
  L(Platform::UI::Label, hammersValue)                \
  L(Platform::UI::Label, gemsValue)                   \
  L(Platform::UI::Label, goldsValue)                  \
  L(Platform::UI::Button, experienceButton)           \
  L(Platform::UI::Button, leaderboardsButton)         \
  L(Platform::UI::Button, communityButton)            \
  L(Platform::UI::Button, gemsButton)                 \
  L(Platform::UI::Button, goldsButton)                \
  L(Platform::UI::Button, hammersButton)              \
  L(Platform::SceneObject, communityNotification)     \
  L(Platform::SceneObject, hallOfFameNotification)    \
  L(Platform::Transform, hammerIcon)                  \
  L(Platform::Transform, gemIcon)                     \
  L(Platform::Transform, goldIcon)                    \
  L(Platform::Transform, effectsRoot)                 \
  L(Menus::NetworkStatusView, networkStatusView)
class TopBarController final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::View::Views>> {
 public:
  TopBarController();
  ~TopBarController() override;
  TORVANE_VIEW_LINKS(TORVANE_TOP_BAR_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The bound bar, or null: callers look it up each time.
  static TopBarController* GetActiveInstance() { return activeInstance; }
  Platform::Transform* GetGoldTransform() const { return goldIcon; }
  Platform::Transform* GetHammerTransform() const { return hammerIcon; }
  Platform::Transform* GetGemsTransform() const { return gemIcon; }
  Platform::Transform* GetExperienceTransform() const;
  Platform::Transform* GetEffectsRoot() const { return effectsRoot; }

  // The pulse a fly-in plays when it arrives: grow to `maximum` over `duration`, wait
  // `interval`, shrink to `minimum`, wait, back to full size; `loops` times. Running pulses
  // are completed when the bar is unbound.
  void ShowScaleAnimation(Platform::Transform* target, float minimum, float maximum, float duration, float interval, int loops);
  // The pulse on the gold, hammers, gems or rank button (scaleMinValue, scaleMaxValue,
  // scaleMaxDuration, no interval, once).
  void ShowGoldAnimation();
  void ShowHammerAnimation();
  void ShowGemAnimation();
  void ShowExperienceAnimation();
  float scaleMaxValue = 1.2f;
  float scaleMinValue = 0.8f;
  float scaleMaxDuration = 0.25f;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Pulse(Platform::UI::Button* button);
  // The rank's bar (from its experience to its next rank's, filled to the rating) and the
  // player's place in the rank order; nothing without a rank table.
  void RefreshExperienceProgress();
  static inline TopBarController* activeInstance = nullptr;
  // The rank's information popup is in this build (else the rank's button is not pressed).
  bool rankInfo = true;
  std::vector<std::shared_ptr<Platform::Tweening::Sequence>> animationSequences;
};

}  // namespace Torvane::Quarn::View::Common

namespace Torvane::Quarn::View::Common::Data {

TORVANE_LINK_RECORD(TopBarControllerData, TopBarController, TORVANE_TOP_BAR_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Common.TopBarControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Common::Data
