// The scene-object helpers of ViewsUtils, the value helpers of QuarnHelper, the tutorial test of
// the pointer gate, and MonoHelper.
#include <algorithm>

#include "app/App.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "app_base/TextForm.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/utils/ClickManager.h"
#include "ui_toolkit/utils/MonoHelper.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Utils {

using Torvane::Platform::Transform;
using Torvane::Platform::UI::RectTransform;

void ViewsUtils::SetActive(Torvane::Platform::Component& component, bool active) { component.Object().SetActive(active); }

// An absent component counts as inactive, so callers need no null check of their own.
bool ViewsUtils::IsActiveSelf(const Torvane::Platform::Component* component) {
  return component != nullptr && component->Object().ActiveSelf();
}

RectTransform* ViewsUtils::GetRect(const Torvane::Platform::Component& component) {
  return component.Object().GetComponent<RectTransform>();
}

RectTransform* ViewsUtils::GetRect(const Transform& transform) { return transform.Object().GetComponent<RectTransform>(); }

// Counting down keeps the indices still to be visited valid, whether or not a destroyed child
// leaves the list at once.
void ViewsUtils::DestroyChildren(Transform& parent) {
  for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.Object().Host().Destroy(parent.GetChild(i).Object());
}

// Same walk as DestroyChildren, through the engine's DestroyImmediate; here the backward order
// matters if each child drops out of the list during the loop.
void ViewsUtils::DestroyChildrenImmediate(Transform& parent) {
  for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.Object().Host().DestroyImmediate(parent.GetChild(i).Object());
}

Torvane::Platform::Color QuarnHelper::RgbaToColor(std::uint32_t rgba) {
  // Each channel is shifted down to the low byte, masked and scaled to 0..1: 0xFF800040 gives red
  // 1, green 128/255 (about 0.5), blue 0 and alpha 64/255 (about 0.25).
  const auto byte = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
  return {byte(24), byte(16), byte(8), byte(0)};
}

std::string QuarnHelper::ToStringPrecise(const Torvane::Platform::Vector2& v) {
  return "x: " + Torvane::Core::FloatToText(v.x) + ", y: " + Torvane::Core::FloatToText(v.y);
}

std::string QuarnHelper::ToStringPrecise(const Torvane::Platform::Vector3& v) {
  return "x: " + Torvane::Core::FloatToText(v.x) + ", y: " + Torvane::Core::FloatToText(v.y) +
         ", z: " + Torvane::Core::FloatToText(v.z);
}

Torvane::Platform::Vector2 QuarnHelper::Avg(const Torvane::Platform::Vector2& a, const Torvane::Platform::Vector2& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

Torvane::Platform::Vector3 QuarnHelper::Avg(const Torvane::Platform::Vector3& a, const Torvane::Platform::Vector3& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

void QuarnHelper::SetXY(Transform& transform, float x, float y) {
  const auto p = transform.Position();
  transform.SetPosition({x, y, p.z});
}

void QuarnHelper::SetSize(RectTransform& rect, float x, float y) {
  const auto parent = rect.ParentSize();
  const auto min = rect.AnchorMin(), max = rect.AnchorMax();
  // A rectangle's size is its size delta plus the part of the parent its anchors span, so that
  // part is subtracted first. In a parent 800 wide with anchors 0 and 1, a width of 300 needs a
  // delta of -500; with equal anchors the delta is the width itself.
  rect.SetSizeDelta({x - parent.x * (max.x - min.x), y - parent.y * (max.y - min.y)});
}

std::optional<std::string> QuarnHelper::ResourceLoadTextAsset(std::string_view path, bool safe) {
  auto text = Torvane::Platform::Resources::LoadText(path);
  if (!text && !safe) Common::Utils::ValidateCondition::Throw("Path not found: $" + std::string(path));
  return text;
}

// The order is fixed: listeners first, then the analytics hook with the click's label, then the
// sound. An unset hook is skipped, and the label is not computed when there is no analytics hook.
void ClickManager::OnButtonClick(Torvane::Platform::SceneObject& object, bool withDefaultSound) {
  OnClickListeners.Fire(&object);
  if (OnClickAnalitics) OnClickAnalitics(ViewsUtils::ClickLabel(object));
  if (withDefaultSound && OnDefaultClickSound) OnDefaultClickSound();
}

void ViewsUtils::CancelTask(const std::shared_ptr<Torvane::Core::Task>& task) {
  // Checked here as well as in the other overload, so that an absent task never needs the threads
  // service.
  if (!task) return;
  CancelTask(task, [](std::function<void()> action) {
    Torvane::Core::App::Get<Torvane::Core::ThreadsApi>()->RunNextTime(std::move(action));
  });
}

void ViewsUtils::CancelTask(const std::shared_ptr<Torvane::Core::Task>& task,
                            const std::function<void(std::function<void()>)>& runNextTime) {
  if (!task) return;
  // The task is held weakly: one dropped by its owner meanwhile is not kept alive for the cancel,
  // and one that has run to its end is no longer scheduled, so its manager leaves it alone.
  runNextTime([weak = std::weak_ptr<Torvane::Core::Task>(task)] {
    // The lock keeps the task alive through the Cancel call. The state is read now and not when
    // the cancel was requested, since the task may have finished in between.
    const auto held = weak.lock();
    if (held && held->Scheduled() && held->Manager != nullptr) held->Manager->Cancel(held);
  });
}

// Looks at the host and not at the object: the answer is true when the host has no root objects,
// so it is the same for each object of that host.
bool ViewsUtils::IsTemplate(const Torvane::Platform::SceneObject& object) { return object.Host().Roots().empty(); }

bool ViewsUtils::IsTemplate(const Torvane::Platform::Component& component) { return IsTemplate(component.Object()); }

std::filesystem::path QuarnHelper::GetAssetsDir() {
  // With an error code, a failed lookup does not throw; the root is then returned as configured,
  // possibly relative. Normalising is purely textual and does not resolve symbolic links.
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(Torvane::Platform::Resources::Root(), ec);
  return (ec ? Torvane::Platform::Resources::Root() : absolute).lexically_normal();
}

// For "/game/res/" the first step gives "/game/res" and the second "/game"; without the separator
// only the second is taken.
std::filesystem::path QuarnHelper::GetProjectDir() {
  auto assets = GetAssetsDir();
  // A trailing separator leaves an empty last part; the parent is that of the folder itself.
  if (!assets.has_filename()) assets = assets.parent_path();
  return assets.parent_path();
}

// World Y grows upwards, so a top alignment moves the centre down and a bottom one moves it up. A
// box of 4 x 2 with its TopLeft at (10, 10) has its centre at (12, 9). Custom is treated as
// Center.
Torvane::Platform::Vector2 QuarnHelper::AlignedCentre(float x, float y, float w, float h, SpriteAlignment alignment) {
  const float hw = w / 2, hh = h / 2;
  switch (alignment) {
    case SpriteAlignment::Center:
    case SpriteAlignment::Custom: return {x, y};
    case SpriteAlignment::TopLeft: return {x + hw, y - hh};
    case SpriteAlignment::TopCenter: return {x, y - hh};
    case SpriteAlignment::TopRight: return {x - hw, y - hh};
    case SpriteAlignment::LeftCenter: return {x + hw, y};
    case SpriteAlignment::RightCenter: return {x - hw, y};
    case SpriteAlignment::BottomLeft: return {x + hw, y + hh};
    case SpriteAlignment::BottomCenter: return {x, y + hh};
    case SpriteAlignment::BottomRight: return {x - hw, y + hh};
  }
  return {x, y};
}

// Setting the transform to the computed centre assumes that the renderer's bounds are centred on
// its position.
void QuarnHelper::SetXY(Transform& transform, Torvane::Platform::Vector2 boundsSize, float x, float y,
                        SpriteAlignment alignment) {
  const auto at = AlignedCentre(x, y, boundsSize.x, boundsSize.y, alignment);
  SetXY(transform, at.x, at.y);
}

// Reuses the first entry of this kind or adds one, so repeated calls with the same kind share an
// entry and their listeners run in the order they were added. An empty listener leaves an existing
// callback as it was.
Torvane::Platform::UI::EventTrigger::Entry& MonoHelper::GetOrCreateEntry(
    Torvane::Platform::UI::EventTrigger& trigger, Torvane::Platform::UI::EventTriggerType kind,
    std::function<void(Torvane::Platform::UI::PointerEventData&)> listener) {
  using Torvane::Platform::UI::PointerEventData;
  for (auto& entry : trigger.Triggers) {
    if (entry.Type != kind) continue;
    // An entry holds one callback: the listener is chained after what it already calls.
    if (!entry.Callback) {
      entry.Callback = std::move(listener);
    } else if (listener) {
      // The old callback is moved into the new one before the assignment replaces it, so nothing
      // already registered is lost.
      entry.Callback = [before = std::move(entry.Callback), added = std::move(listener)](PointerEventData& data) {
        before(data);
        added(data);
      };
    }
    return entry;
  }
  trigger.Add(kind, std::move(listener));
  // Relies on Add putting the new entry last.
  return trigger.Triggers.back();
}

// Switches the canvas components only; the active state of their objects is not touched.
void MonoHelper::EnableCanvas(Bind::BindableMono<>& view, bool enable) {
  for (auto* canvas : view.GetCanvases()) canvas->SetEnabled(enable);
}

void MonoHelper::CenterOnChild(Torvane::Platform::UI::ScrollRect& scroll, const RectTransform& child) {
  RectTransform* content = scroll.Content;
  // Without a viewport of its own, the scroll object's rectangle serves as the window.
  RectTransform* view = scroll.Viewport != nullptr ? scroll.Viewport : scroll.Object().GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return;
  // The child's centre and the viewport's centre in world units, then the content moved by their
  // difference along the scroll axis, clamped so that the content keeps covering the viewport.
  const auto c = child.WorldCorners(), v = view->WorldCorners(), k = content->WorldCorners();
  // Only one axis is centred, and horizontal wins when both are enabled; with neither there is
  // nothing to move.
  const int axis = scroll.Horizontal ? 0 : (scroll.Vertical ? 1 : -1);
  if (axis < 0) return;
  const auto along = [axis](const Torvane::Platform::Vector3& p) { return axis == 0 ? p.x : p.y; };
  const float childCentre = (along(c[0]) + along(c[2])) / 2, viewCentre = (along(v[0]) + along(v[2])) / 2;
  float shift = viewCentre - childCentre;
  // Covering: the content's low edge stays at or below the view's, its high edge at or above.
  shift = std::min(shift, along(v[0]) - along(k[0]));
  // With a view of 0..100, content of -50..250 and a child centred at 240, the wanted shift is
  // -190, but it is held at 100 - 250 = -150, where the high edges meet. This limit is applied
  // last, so it wins when the content is shorter than the view.
  shift = std::max(shift, along(v[2]) - along(k[2]));
  auto at = content->AnchoredPosition();
  const float scale = axis == 0 ? content->GetTransform().LossyScale().x : content->GetTransform().LossyScale().y;
  // The shift is in world units and the anchored position in local ones, hence the division; a
  // zero scale would make it divide by zero, so the shift is then used unchanged.
  const float local = scale != 0 ? shift / scale : shift;
  if (axis == 0) at.x += local; else at.y += local;
  content->SetAnchoredPosition(at);
}

}  // namespace Common::Quarn::Utils

namespace Torvane::Quarn::Game::Interaction {

bool PointerOverUiChecker::IsOverTutorial(Torvane::Platform::Engine& engine) {
  // Kept between calls to reuse its memory, which ties the method to a single thread. It is
  // cleared first, so object pointers left from an earlier call are not read.
  static std::vector<Torvane::Platform::UI::RaycastResult> hits;
  hits.clear();
  engine.System<Torvane::Platform::UI::EventSystem>().RaycastAll(engine.GetInput().PointerPosition(), hits);
  return std::any_of(hits.begin(), hits.end(), [](const Torvane::Platform::UI::RaycastResult& hit) {
    return hit.Object != nullptr && (hit.Object->Name() == "TintTutorial" || hit.Object->GetComponent<TutorialLock>() != nullptr);
  });
}

}  // namespace Torvane::Quarn::Game::Interaction
