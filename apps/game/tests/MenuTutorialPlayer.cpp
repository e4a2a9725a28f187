/*
 * Plays the menu tutorial one frame at a time. Each call of Act looks up the running flow, notices
 * when its type or stage changes, waits until the overlay has taken up that same stage, and then
 * taps where the overlay points. The answer tells the caller who owns the frame: true means
 * nothing else may act, false leaves it to the rest of the player. The frame and tap counts belong
 * to one stage and start again with the next. The first failure is reported through the callback,
 * and from then on Act does nothing.
 */
#include "game/tests/MenuTutorialPlayer.h"

#include <array>
#include <optional>

#include "EntryWiring.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game/GameFlow.h"
#include "game/GameMenuTutorial.h"
#include "match_hud/tutorial/TutorialMessageView.h"
#include "match_hud/tutorial/TutorialView.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {

using Core::View::ViewType;

// Null when there are no entry views, when no view of the type is found, or when the view is of
// another class than V; callers need only the one check.
template <class V>
V* ShownView(GameFlow& flow, ViewType type) {
  const EntryViews* entry = CurrentEntryViews();
  if (entry == nullptr) return nullptr;
  auto instance = flow.Views().GetViewManager().Find(type);
  auto* view = instance ? entry->Adapter->ViewOf(instance) : nullptr;
  return dynamic_cast<V*>(view);
}

std::optional<Platform::Vector2> CentreOf(const Platform::SceneObject& object) {
  const auto* rect = object.GetComponent<Platform::UI::RectTransform>();
  std::array<Platform::Vector2, 4> corners;
  if (rect == nullptr || !object.ActiveInHierarchy() || !rect->ScreenCorners(corners)) return std::nullopt;
  // Corners 0 and 2 lie opposite each other, so (100, 40) and (300, 100) give (200, 70).
  return (corners[0] + corners[2]) * 0.5f;
}

std::string Describe(const Platform::Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") size " +
         std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height));
}

// Frames a stage is given to settle (the page slide, the fade, the text) before a tap, and
// between taps; taps a stage is given.
constexpr int kSettle = 45;
constexpr int kTaps = 4;
constexpr int kNothingShown = 600;

}  // namespace

bool MenuTutorialPlayer::Act(GameFlow& flow) {
  auto* game = flow.MenuTutorial();
  if (game == nullptr || failed_) return false;
  auto* running = game->Adapter().GetCurrentFlow();
  // This stands before the return below so that a flow's end is noted even when no other flow
  // follows. Setting the stage to -1 keeps the same flow from being listed again next frame.
  if (stage_ >= 0 && (running == nullptr || running->TutorialType() != type_)) {
    finished_.push_back(type_);
    stage_ = -1;
  }
  // Waiting for a view: the rest of the player opens it.
  if (running == nullptr || running->WaitView) return false;
  if (running->TutorialType() != type_ || running->Stage() != stage_) {
    type_ = running->TutorialType();
    stage_ = running->Stage();
    frames_ = taps_ = 0;
  }
  const std::string where = Common::IO::Serialize::EnumName(type_) + " stage " + std::to_string(stage_ + 1) + " of " +
                            std::to_string(running->StageCount());
  ++frames_;
  auto* overlay = ShownView<Quarn::View::Toast::TutorialView>(flow, ViewType::Tutor_TutorialScreen);
  // The overlay can still hold the stage before; tapping then would hit the old cut-outs.
  const bool laidOut = overlay != nullptr && overlay->property == running->CurrentStage();
  if (!laidOut) {
    if (frames_ > kNothingShown) {
      fail_("the menu tutorial's " + where + " never showed its overlay");
      failed_ = true;
    }
    return true;  // the tint is up or coming: nothing else may be tapped
  }
  // With the overlay up from the start, taps go out on frames 45, 90, 135 and 180, and on frame
  // 225 the stage is given up.
  if (frames_ < kSettle * (taps_ + 1)) return true;
  if (taps_ >= kTaps) {
    std::string seen;
    for (const auto& r : overlay->tutorRects) seen += " cut-out at " + Describe(r);
    // The places of the named elements go beside the cut-outs, so the message shows whether the
    // two had drifted apart.
    for (const auto& name : running->CurrentStage()->TutorialElementsName) {
      const auto* object = Platform::Engine::Current() != nullptr ? Platform::Engine::Current()->Find(name) : nullptr;
      const auto* rect = object != nullptr ? object->GetComponent<Platform::UI::RectTransform>() : nullptr;
      std::array<Platform::Vector2, 4> corners;
      if (rect != nullptr && rect->ScreenCorners(corners)) {
        seen += "; " + name + " on screen at " + Describe({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
      }
    }
    fail_("the menu tutorial's " + where + " did not end after " + std::to_string(kTaps) + " taps where it points:" + seen);
    failed_ = true;
    return true;
  }
  std::optional<Platform::Vector2> at;
  if (!overlay->tutorRects.empty()) {
    const auto& r = overlay->tutorRects.front();
    at = Platform::Vector2{r.x + r.width / 2, r.y + r.height / 2};
  } else if (auto* message = ShownView<Quarn::View::Toast::TutorialMessageView>(flow, ViewType::Tutor_TutorialMessageScreen);
             message != nullptr && message->button != nullptr && message->button->Enabled()) {
    at = CentreOf(message->button->Object());
  }
  if (!at) {
    fail_("the menu tutorial's " + where + " points at nothing: no cut-out and no continue button");
    failed_ = true;
    return true;
  }
  tap_(*at);
  ++taps_;
  return true;
}

}  // namespace Torvane::Apps::Game::Testing
