// The scene-object side of the view helpers: the click hub, the click gate, child lists and
// counts, pivot moves.
#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Utils {

using Torvane::Platform::SceneObject;
using Torvane::Platform::Transform;

namespace {

// Nested calls pass true, so includeParent decides only whether the root itself is listed. For a
// root P with children A (holding A1) and B, out receives A1, A, B, P.
void AppendChildren(SceneObject& parent, bool includeParent, std::vector<SceneObject*>& out) {
  for (Transform* child : parent.GetTransform().Children()) AppendChildren(child->Object(), true, out);
  if (includeParent) out.push_back(&parent);
}

}  // namespace

// The object's name only: the text a button shows may be a player's name or other text of the
// player, which has no place in the analytics.
std::string ViewsUtils::ClickLabel(const SceneObject& object) { return object.Name(); }

// The label is taken before the listeners run, so a listener that renames the object does not
// alter what was reported. Both hooks are tested first because calling an empty std::function
// throws.
void ViewsUtils::OnButtonClick(SceneObject& object, bool withDefaultSound) {
  if (OnClickAnalitics) OnClickAnalitics(ClickLabel(object));
  OnClickListeners.Fire(&object);
  if (withDefaultSound && QuarnHelper::OnDefaultClickSound) QuarnHelper::OnDefaultClickSound();
}

std::vector<SceneObject*> ViewsUtils::ChildrenAsList(SceneObject& parent, bool includeParent) {
  std::vector<SceneObject*> out;
  AppendChildren(parent, includeParent, out);
  return out;
}

float QuarnHelper::PixelDensityFromScreenSpan(float screenSpan) {
  // The sign is dropped and the result held at 0.1 or more, so a caller can divide by it: -2 gives
  // 2, 0.03 gives 0.1. A NaN fails the comparison and also gives 0.1.
  const float density = std::abs(screenSpan);
  return density > 0.1f ? density : 0.1f;
}

int QuarnHelper::GetActiveChild(const Transform& parent) {
  // The result is a count, not an index. It covers direct children; grandchildren are not visited.
  return static_cast<int>(std::count_if(parent.Children().begin(), parent.Children().end(),
                                        [](const Transform* child) { return child->Object().ActiveSelf(); }));
}

void QuarnHelper::SetPivot(Torvane::Platform::UI::RectTransform& rect, float x, float y) {
  const auto size = rect.Size();
  const auto old = rect.Pivot();
  auto position = rect.GetTransform().LocalPosition();
  // Moves the position by the pivot's shift so the rectangle stays where it is. With width 200,
  // going from pivot x 0.5 to 0 takes 100 off position.x, which is where the left edge already
  // was. The old pivot has to be read before SetPivot replaces it.
  position.x -= (old.x - x) * size.x;
  position.y -= (old.y - y) * size.y;
  rect.SetPivot({x, y});
  rect.GetTransform().SetLocalPosition(position);
}

}  // namespace Common::Quarn::Utils

namespace Torvane::Quarn::Game::Interaction {

bool PointerOverUiChecker::IsPointerOverUIObject(Torvane::Platform::Engine& engine) {
  // While a click is being handled the flag answers for the UI, and no raycast is made.
  if (IsBlockedUiForClick) return true;
  return engine.System<Torvane::Platform::UI::EventSystem>().RaycastTop(engine.GetInput().PointerPosition()) !=
         nullptr;
}

void PointerOverUiChecker::HandleButtonClick(Torvane::Platform::SceneObject& button, bool withDefaultSound,
                                             const std::function<void()>& action) {
  // A scope guard, so the flag is cleared on the early return and when a listener or the action
  // throws, not just at the normal end.
  struct Block {
    Block() { IsBlockedUiForClick = true; }
    ~Block() { IsBlockedUiForClick = false; }
  } block;
  // A refused click stops here, before the analytics, the listeners, the sound and the action.
  if (IsOverClick()) {
    OnOverClick();
    return;
  }
  Common::Quarn::Utils::ViewsUtils::OnButtonClick(button, withDefaultSound);
  // Runs after the hub, with the flag still set; an empty action is allowed.
  if (action) action();
}

}  // namespace Torvane::Quarn::Game::Interaction
