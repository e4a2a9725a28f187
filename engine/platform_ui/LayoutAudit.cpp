/*
 * Finds layout faults by walking each screen-space root canvas depth first. AuditLayout brings the
 * canvases up to date, then Audit::Walk hands the clip box, the opacity and two flags down by
 * value, so one sibling's state never reaches the next. Text and edge findings are recorded during
 * the walk, while controls are gathered in a list and compared in pairs once their canvas is done.
 */
#include "platform_ui/LayoutAudit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "platform_ui/Selectable.h"
#include "platform_ui/TintGroup.h"

namespace Torvane::Platform::UI {

namespace {

// A box on the screen, origin at the lower left as the screen points are.
struct Box {
  // The defaults span the whole plane, so a clip that nothing has cut yet leaves other boxes as
  // they are.
  float left = -std::numeric_limits<float>::infinity();
  float bottom = -std::numeric_limits<float>::infinity();
  float right = std::numeric_limits<float>::infinity();
  float top = std::numeric_limits<float>::infinity();

  // Cutting two boxes that lie apart gives a right below the left or a top below the bottom, which
  // counts as empty too.
  bool Empty() const { return right <= left || top <= bottom; }
  Box Cut(const Box& o) const { return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)}; }
};

// Gives the smallest upright box around the four corners, so a rotated rectangle is judged by more
// area than it covers. An object with no RectTransform, or whose corners cannot be had, gives
// none.
std::optional<Box> ScreenBox(const Transform& t) {
  const auto* rect = t.Object().GetComponent<RectTransform>();
  std::array<Vector2, 4> c;
  if (rect == nullptr || !rect->ScreenCorners(c)) return std::nullopt;
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vector2& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

std::string Round(float v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.0f", v);
  return s;
}

// Glyphs' ink reaches about this far above the baseline and below it, in pixel sizes: the
// font's capitals and descenders, not its line height (a label as tall as its font is fine).
constexpr float kInkAbove = 0.72f;
// At 50 pixels the ink is taken to reach from 36 above the baseline to 10 below it.
constexpr float kInkBelow = 0.2f;
constexpr float kSlack = 2;  // pixels: rounding and hinting

// Area is what the clips leave of the control, not its full rectangle, so parts scrolled out of a
// viewport cannot overlap anything.
struct Control {
  const SceneObject* Object;
  Box Area;
  bool LiesOver;
};

// Holds the state of one run. Findings adds up over the canvases, while controls_ starts empty for
// each, so controls on different canvases are not compared.
class Audit {
 public:
  Audit(Engine& engine, const std::vector<const SceneObject*>& moving)
      : moving_(moving.begin(), moving.end()), screen_{0, 0, static_cast<float>(engine.GetScreen().Width), static_cast<float>(engine.GetScreen().Height)} {}

  void Canvas(const UI::Canvas& canvas) {
    controls_.clear();
    const Transform& root = canvas.GetTransform();
    Walk(root, Box{}, InheritedAlpha(root), canvas.ScaleFactor(), false, false);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      for (std::size_t j = i + 1; j < controls_.size(); ++j) Overlap(controls_[i], controls_[j]);
    }
  }

  std::vector<LayoutFinding> Findings;

 private:
  static float InheritedAlpha(const Transform& root) {
    // Starts at the parent because Walk applies the root's own groups; taking them here too would
    // count them twice.
    const Transform* parent = root.Parent();
    return parent != nullptr ? CanvasGroup::AlphaAt(parent->Object()) * TintGroup::TintAt(parent->Object()).a : 1.f;
  }

  // The order of the steps matters: the object's opacity is settled before its text and images are
  // judged, and its own mask or viewport is cut in only after that, since it bounds the children.
  void Walk(const Transform& t, Box clip, float alpha, float scale, bool liesOver, bool excused) {
    const SceneObject& object = t.Object();
    if (!object.ActiveInHierarchy() || object.PendingDestroy()) return;
    // Once set, the flag holds for the whole subtree.
    liesOver = liesOver || object.CompareTag(kLiesOverTag);
    bool still = moving_.count(&object) == 0;
    for (const auto& component : object.Components()) {
      const auto* self = dynamic_cast<const MovesItself*>(component.get());
      if (self != nullptr && component->IsActiveAndEnabled() && self->MovingNow()) still = false;
    }
    excused = excused || !still;  // a moving subtree: no edge or overlap findings below it
    bool interactive = false;
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* g = dynamic_cast<const CanvasGroup*>(component.get())) {
        // With 0.5 inherited and 0.8 of its own, a group gives 0.4, or 0.8 when it ignores its
        // parents.
        alpha = g->IgnoreParentGroups ? g->Alpha : alpha * g->Alpha;
      } else if (const auto* tint = dynamic_cast<const TintGroup*>(component.get())) {
        alpha *= tint->Tint.a;
      } else if (const auto* s = dynamic_cast<const Selectable*>(component.get())) {
        interactive = interactive || s->IsInteractable();
      }
    }
    const auto box = ScreenBox(t);
    if (box && alpha > 0.01f) {
      // Past the edge, a panel's elements are past it with it: the outermost one is reported.
      const std::size_t before = Findings.size();
      for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* label = dynamic_cast<const Label*>(component.get())) {
          Text(*label, *box, clip, scale, alpha, !excused);
        } else if (const auto* image = dynamic_cast<const Image*>(component.get())) {
          if (image->Alpha() * alpha > 0.01f && !excused) Edges(object, box->Cut(clip), "image");
        }
      }
      // Looks only at what this object has just added. The raised flag silences edge findings
      // below it, and also keeps the object and its subtree out of the overlap check.
      for (std::size_t i = before; i < Findings.size(); ++i) excused = excused || Findings[i].What == LayoutFinding::Kind::OffScreen;
    }
    if (interactive && box && !excused && CanvasGroup::InteractableAt(object) && CanvasGroup::BlocksRaycastsAt(object)) {
      const Box area = box->Cut(clip);
      if (!area.Empty()) controls_.push_back({&object, area, liesOver});
    }
    // What masks and scroll viewports show of the children.
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* scroll = dynamic_cast<const ScrollRect*>(component.get())) {
        // Without a viewport of its own the scroll view clips to its rectangle; if no box can be
        // had, the clip stays as it was.
        const auto v = scroll->Viewport != nullptr ? ScreenBox(scroll->Viewport->GetTransform()) : box;
        if (v) clip = clip.Cut(*v);
      } else if (dynamic_cast<const RectMask*>(component.get()) != nullptr && box) {
        clip = clip.Cut(*box);
      }
    }
    if (clip.Empty()) return;
    for (const Transform* child : t.Children()) Walk(*child, clip, alpha, scale, liesOver, excused);
  }

  // Compares the ink with the label's own rectangle first, in pixels from its upper-left corner,
  // and only then with the screen. `edges` turns off just the second part, so moving labels are
  // still checked for fit.
  void Text(const Label& label, const Box& box, const Box& clip, float scale, float alpha, bool edges) {
    if (label.GetColor().a * alpha <= 0.01f) return;
    const TextLayout& layout = label.Layout(scale);
    // The glyphs' ink from the rectangle's upper-left corner, y downwards, as the label lays
    // its text out: in its rectangle's own size, whatever a running pop or flip scales it by.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float left = kInf, right = -kInf, top = kInf, bottom = -kInf;
    for (const PlacedGlyph& g : layout.Glyphs) {
      // Blanks leave no ink, so a trailing space that runs past the side is no finding.
      if (g.CodePoint == U' ' || g.CodePoint == U'\n' || g.CodePoint == U'\t') continue;
      const float px = static_cast<float>(g.PixelSize);
      left = std::min(left, g.X);
      right = std::max(right, g.X + g.Advance);
      top = std::min(top, g.Baseline - kInkAbove * px);
      bottom = std::max(bottom, g.Baseline + kInkBelow * px);
    }
    // Still infinite when no glyph with ink was met: empty or blank text has nothing to judge.
    if (left == kInf) return;
    const Vector2 size = label.Rect() != nullptr ? label.Rect()->Size() * scale : Vector2{};
    const SceneObject& object = label.Object();
    std::string sides;
    if (left < -kSlack) sides += " left by " + Round(-left);
    // In a box 100 pixels wide, ink ending at 101.5 passes within the slack; ending at 105 it is
    // reported as "right by 5".
    if (right > size.x + kSlack) sides += " right by " + Round(right - size.x);
    if (top < -kSlack) sides += " top by " + Round(-top);
    if (bottom > size.y + kSlack) sides += " bottom by " + Round(bottom - size.y);
    const std::string text = "\"" + label.ShownText() + "\"";
    if (!sides.empty()) {
      Findings.push_back({LayoutFinding::Kind::TextDoesNotFit, PathOf(object), {},
                          text + " at " + Round(layout.FontSize * scale) + " px runs past its " + Round(size.x) + "x" + Round(size.y) +
                              " box:" + sides});
    } else if (layout.Cut && label.Format.Overflow != TextOverflow::Ellipsis) {
      // Reached only when no side is overrun, so a label gets at most one finding of this kind.
      Findings.push_back({LayoutFinding::Kind::TextDoesNotFit, PathOf(object), {}, text + " is cut with no ellipsis"});
    }
    // On the screen the glyphs start at the drawn rectangle's upper-left corner.
    if (edges) Edges(object, Box{box.left + left, box.top - bottom, box.left + right, box.top - top}.Cut(clip), "text " + text);
  }

  // `shown` arrives already clipped, so an overrun that a mask hides does not count.
  void Edges(const SceneObject& object, const Box& shown, const std::string& what) {
    // Wholly outside, an element is put aside (a panel slid away), not cut off.
    if (shown.Empty() || shown.Cut(screen_).Empty()) return;
    std::string sides;
    if (shown.left < screen_.left - kSlack) sides += " left by " + Round(screen_.left - shown.left);
    if (shown.right > screen_.right + kSlack) sides += " right by " + Round(shown.right - screen_.right);
    if (shown.top > screen_.top + kSlack) sides += " top by " + Round(shown.top - screen_.top);
    if (shown.bottom < screen_.bottom - kSlack) sides += " bottom by " + Round(screen_.bottom - shown.bottom);
    if (!sides.empty()) Findings.push_back({LayoutFinding::Kind::OffScreen, PathOf(object), {}, what + " leaves the screen:" + sides});
  }

  // Climbs from `inner` itself, so an object also counts as within itself.
  static bool Within(const SceneObject& inner, const SceneObject& outer) {
    for (const Transform* t = &inner.GetTransform(); t != nullptr; t = t->Parent()) {
      if (&t->Object() == &outer) return true;
    }
    return false;
  }

  void Overlap(const Control& a, const Control& b) {
    // Only a mixed pair is let pass: two controls that both lie under the tag are still compared
    // with each other.
    if (a.LiesOver != b.LiesOver) return;
    if (Within(*a.Object, *b.Object) || Within(*b.Object, *a.Object)) return;
    const Box both = a.Area.Cut(b.Area);
    // The shared area must exceed the slack both ways: a strip of 300 by 2 pixels passes, one of
    // 300 by 3 is reported. Controls that lie apart give a negative extent and pass as well.
    if (both.right - both.left <= kSlack || both.top - both.bottom <= kSlack) return;
    Findings.push_back({LayoutFinding::Kind::Overlap, PathOf(*a.Object), PathOf(*b.Object),
                        "controls overlap by " + Round(both.right - both.left) + "x" + Round(both.top - both.bottom)});
  }

  std::set<const SceneObject*> moving_;
  Box screen_;
  std::vector<Control> controls_;
};

}  // namespace

// Climbs to the topmost ancestor without stopping at a canvas, so objects above the canvas appear
// in the path too.
std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) path = t->Object().Name() + "/" + path;
  return path;
}

std::vector<LayoutFinding> AuditLayout(Engine& engine, const std::vector<const SceneObject*>& moving) {
  auto& updater = engine.System<CanvasUpdater>();
  // Must come before the walk, which reads rectangles and text layouts as they stand.
  updater.ForceUpdate();
  std::vector<const Canvas*> roots;
  for (const Canvas* c : updater.Canvases()) {
    // Nested canvases are not listed, as Walk reaches them as children of their root; listing them
    // would report their faults twice.
    if (c->IsRootCanvas() && c->Mode != RenderMode::WorldSpace && c->Object().ActiveInHierarchy()) roots.push_back(c);
  }
  // Stable, so canvases of equal order keep the updater's order.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  Audit audit(engine, moving);
  for (const Canvas* c : roots) audit.Canvas(*c);
  // Findings is a member of a local object, so without the move it would be copied.
  return std::move(audit.Findings);
}

std::string Describe(const LayoutFinding& f) {
  switch (f.What) {
    case LayoutFinding::Kind::TextDoesNotFit:
      return "text does not fit: " + f.Path + ": " + f.Detail;
    case LayoutFinding::Kind::OffScreen:
      return "off the screen: " + f.Path + ": " + f.Detail;
    case LayoutFinding::Kind::Overlap:
      return "overlap: " + f.Path + " and " + f.Other + ": " + f.Detail;
  }
  return f.Detail;
}

}  // namespace Torvane::Platform::UI
