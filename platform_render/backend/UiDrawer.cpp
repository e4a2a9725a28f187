/*
 * Draws screen-space canvases and world texts as 2D images and rectangles through the Irrlicht
 * driver. Draw stores the window height, picks and sorts the root canvases, and DrawTree descends
 * each hierarchy, drawing an object's own components before its children and handing down a clip
 * rectangle that scroll areas narrow. Layout coordinates have y running up and the driver's run
 * down, so ScreenBox flips them with the stored height, which has to be set before a box is
 * computed. World texts take a separate path that reads the height from the driver.
 */
#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/backend/Drawing.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/WorldText.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"

namespace Torvane::Platform::Render {

using namespace irr;

namespace {

// Rounds to the nearest pixel, so two boxes that share an edge value also share the pixel edge,
// with no gap between them.
s32 Px(float v) { return static_cast<s32>(std::lround(v)); }

core::rect<s32> Intersect(core::rect<s32> a, const core::rect<s32>& b) {
  a.clipAgainst(b);
  return a;
}

video::SColor Shade(const UI::Graphic& g, const Color& base) {
  // Dividing by the graphic's own alpha keeps it from counting twice when the base colour already
  // holds it: base 0.5, own 0.5 and effective 0.25 give 0.25. A base alpha of 1 on the same
  // graphic gives 0.5. The floor of 1e-6 prevents a division by zero.
  return Render::ToIrr(base.WithAlpha(base.a * g.EffectiveAlpha() / std::max(g.Alpha(), 1e-6f)));
}

}  // namespace

// Returns the upright bounds of the element's corners, so a rotated element yields the box around
// it. With a window height of 600, corners from y 100 to 150 become top 450 and bottom 500. An
// object without a RectTransform gets an empty box, which DrawImage skips.
UiDrawer::Box UiDrawer::ScreenBox(const Transform& t) const {
  const auto* rt = t.Object().GetComponent<UI::RectTransform>();
  if (rt == nullptr) return {0, 0, 0, 0};
  const auto c = rt->WorldCorners();
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const auto& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, screenHeight_ - maxY, maxX, screenHeight_ - minY};
}

void UiDrawer::Draw(Engine& engine) {
  screenHeight_ = static_cast<float>(engine.GetScreen().Height);
  std::vector<const UI::Canvas*> roots;
  for (const UI::Canvas* c : engine.System<UI::CanvasUpdater>().Canvases()) {
    // Only root canvases are collected: DrawTree walks all children, so a nested canvas listed
    // here as well would be drawn twice.
    if (c->IsRootCanvas() && c->Mode != UI::RenderMode::WorldSpace && c->Object().ActiveInHierarchy()) {
      roots.push_back(c);
    }
  }
  // The stable sort keeps canvases of equal order in the updater's order, so their overlap does
  // not change between frames.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const UI::Canvas* a, const UI::Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  const core::dimension2d<u32> size = driver_->getScreenSize();
  const core::rect<s32> screen(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height));
  for (const UI::Canvas* c : roots) DrawTree(c->GetTransform(), screen, c->ScaleFactor());
}

void UiDrawer::DrawTree(const Transform& t, const core::rect<s32>& clip, float scale) {
  const SceneObject& object = t.Object();
  // Returning here leaves out the whole subtree, not just this object.
  if (!object.ActiveInHierarchy() || object.PendingDestroy()) return;
  // Only the children are drawn with the narrowed rectangle; the object's own image and label keep
  // the clip it was given. Nested scroll areas intersect, so an inner one cannot show content
  // outside an outer one.
  core::rect<s32> inner = clip;
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const UI::Image*>(component.get())) {
      DrawImage(*image, ScreenBox(t), clip);
    } else if (const auto* label = dynamic_cast<const UI::Label*>(component.get())) {
      DrawLabel(*label, ScreenBox(t), clip, scale);
    } else if (const auto* scroll = dynamic_cast<const UI::ScrollRect*>(component.get())) {
      // A scroll area shows its content only inside its viewport.
      const Transform& viewport = scroll->Viewport != nullptr ? scroll->Viewport->GetTransform() : t;
      const Box v = ScreenBox(viewport);
      inner = Intersect(inner, core::rect<s32>(Px(v.left), Px(v.top), Px(v.right), Px(v.bottom)));
    }
  }
  for (const Transform* child : t.Children()) DrawTree(*child, inner, scale);
}

void UiDrawer::DrawImage(const UI::Image& image, const Box& box, const core::rect<s32>& clip) {
  Box b = box;
  const UI::SpriteRef& sprite = image.GetSprite();
  video::ITexture* texture = sprite != nullptr ? textures_->Get(sprite->Name) : nullptr;
  core::rect<f32> uv(0, 0, 1, 1);  // the part of the texture shown
  if (image.Type == UI::ImageType::Filled) {
    // Radial fills are shown as horizontal ones.
    const float f = image.FillAmount();
    // Vertical fills keep the bottom part. With top 100, bottom 200 and an amount of 0.25, the top
    // moves to 175 and v starts at 0.75, so the picture is cut off rather than squeezed.
    if (image.Fill == UI::FillMethod::Vertical) {
      b.top = b.bottom - (b.bottom - b.top) * f;
      uv.UpperLeftCorner.Y = 1 - f;
    } else {
      b.right = b.left + (b.right - b.left) * f;
      uv.LowerRightCorner.X = f;
    }
  }
  const video::SColor colour = Shade(image, image.GetColor());
  if (colour.getAlpha() == 0 || b.right <= b.left || b.bottom <= b.top) return;
  if (texture == nullptr) {
    driver_->draw2DRectangle(colour, core::rect<s32>(Px(b.left), Px(b.top), Px(b.right), Px(b.bottom)), &clip);
    return;
  }
  const core::dimension2d<u32> ts = texture->getSize();  // as stored: may be scaled to a power of two
  const float tw = static_cast<float>(ts.Width), th = static_cast<float>(ts.Height);
  const video::SColor colours[4] = {colour, colour, colour, colour};
  // Clipped here: the software driver ignores the clip rectangle of stretched images.
  const float cl = static_cast<float>(clip.UpperLeftCorner.X), ct = static_cast<float>(clip.UpperLeftCorner.Y);
  const float cr = static_cast<float>(clip.LowerRightCorner.X), cb = static_cast<float>(clip.LowerRightCorner.Y);
  auto blit = [&](float l, float t, float r, float btm, float u0, float v0, float u1, float v1) {
    // Empty pieces leave before the divisions below, which need a width and height above zero.
    if (r <= l || btm <= t) return;
    const float du = (u1 - u0) / (r - l), dv = (v1 - v0) / (btm - t);
    // The texture coordinate has to move before the edge is overwritten, since it depends on the
    // distance cut off. A piece from 0 to 100 showing u 0 to 1, clipped at 20, has du 0.01 and
    // starts at u 0.2.
    if (l < cl) u0 += (cl - l) * du, l = cl;
    if (r > cr) u1 -= (r - cr) * du, r = cr;
    if (t < ct) v0 += (ct - t) * dv, t = ct;
    if (btm > cb) v1 -= (btm - cb) * dv, btm = cb;
    if (r <= l || btm <= t) return;
    driver_->draw2DImage(texture, core::rect<s32>(Px(l), Px(t), Px(r), Px(btm)),
                         core::rect<s32>(Px(u0 * tw), Px(v0 * th), Px(u1 * tw), Px(v1 * th)), &clip, colours, true);
  };
  const UI::SpriteBorder& border = sprite->Border;
  const bool sliced = image.Type == UI::ImageType::Sliced &&
                      (border.Left > 0 || border.Right > 0 || border.Top > 0 || border.Bottom > 0);
  if (!sliced) {
    blit(b.left, b.top, b.right, b.bottom, uv.UpperLeftCorner.X, uv.UpperLeftCorner.Y, uv.LowerRightCorner.X,
         uv.LowerRightCorner.Y);
    return;
  }
  // Nine slices: the corners keep their size, the edges stretch along one axis, the centre both.
  const float xs[4] = {b.left, b.left + border.Left, b.right - border.Right, b.right};
  const float ys[4] = {b.top, b.top + border.Top, b.bottom - border.Bottom, b.bottom};
  // Borders are measured against the original size, and as fractions they also fit a rescaled
  // texture: 10 of 100 pixels is u 0.1, which blit turns into pixel 13 of a stored width of 128.
  const core::dimension2d<u32> os = texture->getOriginalSize();
  const float ow = static_cast<float>(os.Width), oh = static_cast<float>(os.Height);
  const float us[4] = {0, border.Left / ow, 1 - border.Right / ow, 1};
  const float vs[4] = {0, border.Top / oh, 1 - border.Bottom / oh, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) blit(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]);
  }
}

void UiDrawer::DrawLabel(const UI::Label& label, const Box& box, const core::rect<s32>& clip, float scale) {
  // The layout's positions are the ones the label measured with: the window's font measures.
  const UI::TextLayout& layout = label.Layout(scale);
  // No run has index -1, so the first glyph sets the colour; after that it is worked out again
  // only when the run changes.
  int shadedRun = -1;
  video::SColor colour(0, 0, 0, 0);
  for (const UI::PlacedGlyph& placed : layout.Glyphs) {
    const UI::TextRun& run = layout.Text.Runs[static_cast<std::size_t>(placed.Run)];
    if (placed.Run != shadedRun) {
      colour = Shade(label, run.Colour.value_or(label.GetColor()));
      shadedRun = placed.Run;
    }
    const float penX = box.left + placed.X;
    const float baseline = box.top + placed.Baseline;
    const int px = placed.PixelSize;
    // Code point 0 marks an inline sprite. It is drawn as a square standing on the baseline: at
    // baseline 100 and size 20 it covers y 80 to 100. Its tint is white, so it takes only the
    // alpha of the text colour.
    if (placed.CodePoint == 0) {
      if (video::ITexture* texture = textures_->Get(run.Sprite)) {
        const core::dimension2d<u32> ts = texture->getSize();
        const video::SColor white[4] = {video::SColor(colour.getAlpha(), 255, 255, 255),
                                        video::SColor(colour.getAlpha(), 255, 255, 255),
                                        video::SColor(colour.getAlpha(), 255, 255, 255),
                                        video::SColor(colour.getAlpha(), 255, 255, 255)};
        driver_->draw2DImage(texture, core::rect<s32>(Px(penX), Px(baseline) - px, Px(penX) + px, Px(baseline)),
                             core::rect<s32>(0, 0, static_cast<s32>(ts.Width), static_cast<s32>(ts.Height)), &clip,
                             white, true);
      }
      continue;
    }
    const GlyphCache::Glyph& g = glyphs_->Get(placed.CodePoint, px);
    if (g.Texture != nullptr) {
      driver_->draw2DImage(g.Texture, core::position2d<s32>(Px(penX) + g.Left, Px(baseline) - g.Top),
                           core::rect<s32>(0, 0, g.Width, g.Height), &clip, colour, true);
    }
  }
}

void UiDrawer::DrawLine(const std::string& text, float left, float top, int px, video::SColor colour,
                        const core::rect<s32>& clip) {
  float penX = left;
  const float baseline = top + glyphs_->Ascender(px);
  // NextCodePoint moves i forward, so the loop has no step of its own. The pen position is rounded
  // only where a glyph is placed, which keeps rounding errors from adding up along the line.
  for (std::size_t i = 0; i < text.size();) {
    const GlyphCache::Glyph& g = glyphs_->Get(NextCodePoint(text, i), px);
    if (g.Texture != nullptr) {
      driver_->draw2DImage(g.Texture, core::position2d<s32>(Px(penX) + g.Left, Px(baseline) - g.Top),
                           core::rect<s32>(0, 0, g.Width, g.Height), &clip, colour, true);
    }
    penX += g.Advance;
  }
}

void UiDrawer::DrawWorldTexts(const SceneRegistry& registry, const Camera& camera) {
  const core::dimension2d<u32> size = driver_->getScreenSize();
  const core::rect<s32> screen(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height));
  const float height = static_cast<float>(size.Height);
  for (const WorldText* t : registry.Texts()) {
    if (t->Text.empty() || t->Object().PendingDestroy()) continue;
    const Vector3 at = t->GetTransform().Position();
    const Vector3 s = camera.WorldToScreenPoint(at);
    if (!camera.Orthographic && s.z <= 0) continue;  // behind the camera
    // The line height in pixels: the projected distance between the point and one unit above it.
    const Vector3 above = camera.WorldToScreenPoint(at + camera.Rotation * Vector3{0, t->CharacterSize, 0});
    const int px = Px(std::hypot(above.x - s.x, above.y - s.y));
    // Texts that round to less than one pixel or to more than 512 are not drawn, which also bounds
    // the glyph sizes requested from the cache.
    if (px < 1 || px > 512) continue;
    float width = 0;
    // Measured with the same glyphs and size that DrawLine advances by, so the line ends up
    // centred on the projected point.
    for (std::size_t i = 0; i < t->Text.size();) width += glyphs_->Get(NextCodePoint(t->Text, i), px).Advance;
    DrawLine(t->Text, s.x - width / 2, height - s.y - glyphs_->LineHeight(px) / 2, px, Render::ToIrr(t->Colour), screen);
  }
}

}  // namespace Torvane::Platform::Render
