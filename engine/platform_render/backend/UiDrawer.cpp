#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/backend/Drawing.h"
#include "platform_render/RenderTexture.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/WorldText.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/ScrollRect.h"
#include "platform_ui/TintGroup.h"

namespace Torvane::Platform::Render {

using namespace irr;

namespace {

s32 Px(float v) { return static_cast<s32>(std::lround(v)); }

// Below this many screen pixels per canvas unit a text is not drawn.
constexpr float kSmallestTextScale = 0.05F;

core::rect<s32> Intersect(core::rect<s32> a, const core::rect<s32>& b) {
  a.clipAgainst(b);
  return a;
}

// The element's colour under its fading groups (their product `groupAlpha`) and tints.
video::SColor Shade(const UI::Graphic& g, const Color& base, float groupAlpha, const Color& tint) {
  const float alpha = base.a * (g.Alpha() * groupAlpha) / std::max(g.Alpha(), 1e-6f) * tint.a;
  return Render::ToIrr(Color{base.r * tint.r, base.g * tint.g, base.b * tint.b, alpha});
}

// Unlit, both sides, no depth, the texture unfiltered: triangles in window pixels.
video::SMaterial FlatMaterial(video::ITexture* texture) {
  video::SMaterial m;
  m.Lighting = false;
  m.BackfaceCulling = false;
  m.ZBuffer = video::ECFN_NEVER;
  m.ZWriteEnable = false;
  m.setTexture(0, texture);
  m.TextureLayer[0].BilinearFilter = false;
  return m;
}

}  // namespace

bool UiDrawer::ScreenQuad(const Transform& t, Quad& q) const {
  const auto* rt = t.Object().GetComponent<UI::RectTransform>();
  std::array<Vector2, 4> c;
  if (rt == nullptr || !rt->ScreenCorners(c, camera_)) return false;
  for (std::size_t i = 0; i < 4; ++i) q.c[i] = {c[i].x, screenHeight_ - c[i].y};
  // Upright and unmirrored: corners in the order lower-left, upper-left, upper-right, lower-right.
  constexpr float e = 0.01f;
  q.aligned = std::fabs(q.c[0].x - q.c[1].x) < e && std::fabs(q.c[2].x - q.c[3].x) < e &&
              std::fabs(q.c[1].y - q.c[2].y) < e && std::fabs(q.c[0].y - q.c[3].y) < e && q.c[0].x <= q.c[3].x &&
              q.c[1].y <= q.c[0].y;
  return true;
}

UiDrawer::Box UiDrawer::Bounds(const Quad& q) {
  Box b{q.c[0].x, q.c[0].y, q.c[0].x, q.c[0].y};
  for (const Vector2& p : q.c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

void UiDrawer::BeginPixelSpace() {
  // Triangles in window pixels (y down) for what 2D blits cannot draw: rotated and projected
  // quads and radial fills. Both drivers draw these the same way.
  const core::dimension2d<u32> size = driver_->getScreenSize();
  core::matrix4 projection;
  projection.makeIdentity();
  projection[0] = 2.0f / static_cast<f32>(size.Width);
  projection[5] = -2.0f / static_cast<f32>(size.Height);
  projection[12] = -1;
  projection[13] = 1;
  driver_->setTransform(video::ETS_PROJECTION, projection);
  driver_->setTransform(video::ETS_VIEW, core::matrix4());
  driver_->setTransform(video::ETS_WORLD, core::matrix4());
}

void UiDrawer::Draw(Engine& engine) {
  screenHeight_ = static_cast<float>(engine.GetScreen().Height);
  BeginPixelSpace();
  std::vector<const UI::Canvas*> roots;
  for (const UI::Canvas* c : engine.System<UI::CanvasUpdater>().Canvases()) {
    if (c->IsRootCanvas() && c->Mode != UI::RenderMode::WorldSpace && c->Object().ActiveInHierarchy()) {
      roots.push_back(c);
    }
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const UI::Canvas* a, const UI::Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  const core::dimension2d<u32> size = driver_->getScreenSize();
  const core::rect<s32> screen(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height));
  for (const UI::Canvas* c : roots) {
    camera_ = c->EventCamera();  // every element of the tree is placed through its root's camera
    DrawTree(c->GetTransform(), screen, c->ScaleFactor(), Above(c->GetTransform()));
  }
  EndRun();
}

void UiDrawer::DrawWorldCanvases(Engine& engine, const Camera& camera) {
  screenHeight_ = static_cast<float>(engine.GetScreen().Height);
  BeginPixelSpace();
  using Placed = PlacedCanvas;
  std::vector<Placed>& placed = worldCanvases_;
  placed.clear();
  for (const UI::Canvas* c : engine.System<UI::CanvasUpdater>().Canvases()) {
    if (c->Mode != UI::RenderMode::WorldSpace || !c->IsRootCanvas() || !c->Object().ActiveInHierarchy()) continue;
    const Camera* eye = c->EventCamera();
    if (eye != &camera) continue;  // drawn by the main camera only
    const float depth = camera.WorldToScreenPoint(c->GetTransform().Position()).z;
    if (!camera.Orthographic && depth <= NearPlane) continue;  // behind the camera
    placed.push_back({c, depth});
  }
  // Lower sorting orders first; within one, the farthest first, so nearer canvases cover it.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.canvas->SortingOrder != b.canvas->SortingOrder) return a.canvas->SortingOrder < b.canvas->SortingOrder;
    return a.depth > b.depth;
  });
  const core::dimension2d<u32> size = driver_->getScreenSize();
  const core::rect<s32> screen(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height));
  for (const Placed& p : placed) {
    // Text sizes follow the canvas: screen pixels per canvas unit, from its projected width.
    camera_ = p.canvas->EventCamera();
    Quad q;
    if (!ScreenQuad(p.canvas->GetTransform(), q)) continue;
    const float width = p.canvas->Size().x;
    const float pixels = width > 0 ? std::hypot(q.c[3].x - q.c[0].x, q.c[3].y - q.c[0].y) / width : 0;
    if (pixels <= 0) continue;
    DrawTree(p.canvas->GetTransform(), screen, pixels, Above(p.canvas->GetTransform()));
  }
  EndRun();
}

UiDrawer::Kind UiDrawer::KindOf(const Component& component) {
  const std::type_info& type = typeid(component);
  for (const auto& [known, kind] : kinds_) {
    if (*known == type) return kind;
  }
  // The first time a type is seen it is sorted once; the dynamic type decides, so the answer
  // holds for every component of that type.
  Kind kind = Kind::Other;
  if (dynamic_cast<const UI::Image*>(&component) != nullptr) {
    kind = Kind::Image;
  } else if (dynamic_cast<const UI::Label*>(&component) != nullptr) {
    kind = Kind::Label;
  } else if (dynamic_cast<const UI::ScrollRect*>(&component) != nullptr) {
    kind = Kind::Scroll;
  } else if (dynamic_cast<const UI::RectMask*>(&component) != nullptr) {
    kind = Kind::Mask;
  } else if (dynamic_cast<const UI::CanvasGroup*>(&component) != nullptr) {
    kind = Kind::Group;
  } else if (dynamic_cast<const UI::TintGroup*>(&component) != nullptr) {
    kind = Kind::Tint;
  }
  kinds_.emplace_back(&type, kind);
  return kind;
}

UiDrawer::Inherited UiDrawer::Above(const Transform& root) {
  // What the groups above a canvas's root give it (a canvas placed under other objects).
  Inherited in;
  if (const Transform* parent = root.Parent()) {
    in.alpha = UI::CanvasGroup::AlphaAt(parent->Object());
    in.tint = UI::TintGroup::TintAt(parent->Object());
  }
  return in;
}

void UiDrawer::DrawTree(const Transform& t, const core::rect<s32>& clip, float scale, Inherited in) {
  const SceneObject& object = t.Object();
  if (!object.ActiveInHierarchy() || object.PendingDestroy()) return;
  // The fading group and the tint of this object (the first of each kind, when enabled), as
  // the groups' own look-ups take them, carried down instead of looked up per element.
  bool group = false, tint = false, draws = false;
  for (const auto& component : object.Components()) {
    const Kind kind = KindOf(*component);
    if (kind == Kind::Group && !group) {
      group = true;
      const auto& g = static_cast<const UI::CanvasGroup&>(*component);
      if (g.IsActiveAndEnabled()) in.alpha = g.IgnoreParentGroups ? g.Alpha : in.alpha * g.Alpha;
    } else if (kind == Kind::Tint && !tint) {
      tint = true;
      const auto& g = static_cast<const UI::TintGroup&>(*component);
      if (g.IsActiveAndEnabled()) in.tint = {in.tint.r * g.Tint.r, in.tint.g * g.Tint.g, in.tint.b * g.Tint.b, in.tint.a * g.Tint.a};
    } else if (kind != Kind::Other) {
      draws = true;
    }
  }
  core::rect<s32> inner = clip;
  Quad q;
  const bool placed = draws && ScreenQuad(t, q);
  // Under a group faded out entirely nothing of this object shows; its children still may
  // (a group below that ignores the groups above it).
  const bool visible = in.alpha > 0 && in.tint.a > 0;
  for (const auto& component : object.Components()) {
    const Kind kind = KindOf(*component);
    if (kind == Kind::Other || kind == Kind::Group || kind == Kind::Tint || !component->IsActiveAndEnabled()) continue;
    if (kind == Kind::Image) {
      if (placed && visible) DrawImage(static_cast<const UI::Image&>(*component), q, clip, in);
    } else if (kind == Kind::Label) {
      if (placed && visible) DrawLabel(static_cast<const UI::Label&>(*component), Bounds(q), clip, scale, in);
    } else if (kind == Kind::Scroll) {
      // A scroll area shows its content only inside its viewport.
      const auto& scroll = static_cast<const UI::ScrollRect&>(*component);
      Quad v = q;
      if (scroll.Viewport != nullptr && !ScreenQuad(scroll.Viewport->GetTransform(), v)) continue;
      const Box b = Bounds(v);
      inner = Intersect(inner, core::rect<s32>(Px(b.left), Px(b.top), Px(b.right), Px(b.bottom)));
    } else if (kind == Kind::Mask && placed) {
      const Box b = Bounds(q);
      inner = Intersect(inner, core::rect<s32>(Px(b.left), Px(b.top), Px(b.right), Px(b.bottom)));
    }
  }
  if (inner.getWidth() <= 0 || inner.getHeight() <= 0) return;  // masked away entirely
  // A child's own scale (a zoomed content, a button's pulse) sizes its texts as it sizes its
  // pictures: text pixels follow the product of the scales below the canvas.
  for (const Transform* child : t.Children()) {
    const Vector3& own = child->LocalScale();
    DrawTree(*child, inner, scale * std::min(std::fabs(own.x), std::fabs(own.y)), in);
  }
}

void UiDrawer::DrawPolygon(std::vector<Corner>& poly, video::ITexture* texture, video::SColor colour,
                           const core::rect<s32>& clip) {
  // Cut to the clip rectangle edge by edge (Sutherland-Hodgman), interpolating the texture
  // coordinates, then drawn as a fan: the polygons here are convex or star-shaped around their
  // first corner, and cutting a star-shaped polygon by half-planes keeps that for this use.
  std::vector<Corner>& next = scratch_;
  const float edges[4] = {static_cast<float>(clip.UpperLeftCorner.X), static_cast<float>(clip.UpperLeftCorner.Y),
                          static_cast<float>(clip.LowerRightCorner.X), static_cast<float>(clip.LowerRightCorner.Y)};
  for (int e = 0; e < 4 && !poly.empty(); ++e) {
    auto inside = [&](const Corner& c) {
      switch (e) {
        case 0:
          return c.x >= edges[0];
        case 1:
          return c.y >= edges[1];
        case 2:
          return c.x <= edges[2];
        default:
          return c.y <= edges[3];
      }
    };
    auto cross = [&](const Corner& a, const Corner& b) {
      const float t = e % 2 == 0 ? (edges[e] - a.x) / (b.x - a.x) : (edges[e] - a.y) / (b.y - a.y);
      return Corner{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    };
    next.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Corner& a = poly[i];
      const Corner& b = poly[(i + 1) % poly.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) next.push_back(a);
      if (ia != ib) next.push_back(cross(a, b));
    }
    poly.swap(next);
  }
  if (poly.size() < 3 || poly.size() > 60000) return;
  if (batched_) {
    RunFan(texture, poly, colour);
    return;
  }
  vertices_.clear();
  indices_.clear();
  for (const Corner& c : poly) {
    vertices_.emplace_back(core::vector3df(c.x, c.y, 0), core::vector3df(0, 0, -1), colour, core::vector2df(c.u, c.v));
  }
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
    for (std::size_t k : {std::size_t{0}, i, i + 1}) indices_.push_back(static_cast<u16>(k));
  }
  // Plain colours as a texture of that colour: the software driver blends triangles by their
  // texture's alpha only.
  if (texture == nullptr) {
    texture = textures_->Plain(colour);
    for (auto& v : vertices_) v.Color = video::SColor(255, 255, 255, 255);
  }
  video::SMaterial m = FlatMaterial(texture);
  m.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
  driver_->setMaterial(m);
  ++stats_.Draws;
  driver_->drawIndexedTriangleList(vertices_.data(), static_cast<u32>(vertices_.size()), indices_.data(),
                                   static_cast<u32>(indices_.size() / 3));
}

void UiDrawer::DrawImage(const UI::Image& image, const Quad& q, const core::rect<s32>& clip, const Inherited& in) {
  const UI::SpriteRef& sprite = image.GetSprite();
  video::ITexture* texture = sprite != nullptr ? textures_->Get(sprite->Name) : nullptr;
  video::SColor colour = Shade(image, image.GetColor(), in.alpha, in.tint);
  if (colour.getAlpha() == 0) return;
  // The software driver's blits take no colour, and its triangles take the tint but blend by
  // the texture's alpha only: an opaque tinted sprite is drawn as triangles, and a fading one
  // from a copy of its texture shaded by the colour, drawn white.
  // With OpenGL a small sprite is drawn from its copy in a glyph page.
  if (texture != nullptr && driver_->getDriverType() == video::EDT_BURNINGSVIDEO && colour.getAlpha() < 255) {
    if (video::ITexture* shaded = textures_->Shaded(sprite->Name, colour)) {
      texture = shaded;
      colour = video::SColor(255, 255, 255, 255);
    }
  }
  const Spot spot = batched_ && texture != nullptr ? SpotOf(sprite->Name, texture) : Spot{texture};
  const bool tinted = texture != nullptr && driver_->getDriverType() == video::EDT_BURNINGSVIDEO &&
                      colour.getAlpha() == 255 &&
                      (colour.getRed() != 255 || colour.getGreen() != 255 || colour.getBlue() != 255);
  // A point of the element's unit square ((0, 0) lower-left) on the screen.
  auto at = [&q](float s, float t) {
    return q.c[0] + (q.c[3] - q.c[0]) * s + (q.c[1] - q.c[0]) * t;
  };
  const float cl = static_cast<float>(clip.UpperLeftCorner.X), ct = static_cast<float>(clip.UpperLeftCorner.Y);
  const float cr = static_cast<float>(clip.LowerRightCorner.X), cb = static_cast<float>(clip.LowerRightCorner.Y);
  // One rectangle of the unit square [s0, s1] x [t0, t1] showing the texture's [u0, u1] x [v0, v1]
  // (v down).
  auto piece = [&](float s0, float t0, float s1, float t1, float u0, float v0, float u1, float v1) {
    if (s1 <= s0 || t1 <= t0) return;
    // Turned and projected quads are triangles; so are tinted sprites with the software driver.
    if (!q.aligned || tinted) {
      std::vector<Corner>& poly = polygon_;
      poly.clear();
      for (const auto [s, t, u, v] : {std::array{s0, t0, u0, v1}, std::array{s0, t1, u0, v0},
                                      std::array{s1, t1, u1, v0}, std::array{s1, t0, u1, v1}}) {
        const Vector2 p = at(s, t);
        poly.push_back({p.x, p.y, spot.U(u), spot.V(v)});
      }
      DrawPolygon(poly, spot.texture, colour, clip);
      return;
    }
    float l = at(s0, 0).x, r = at(s1, 0).x, top = at(0, t1).y, btm = at(0, t0).y;
    if (r <= l || btm <= top) return;
    if (batched_) {
      if (texture == nullptr) {
        RunPlain(static_cast<float>(Px(l)), static_cast<float>(Px(top)), static_cast<float>(Px(r)),
                 static_cast<float>(Px(btm)), colour, clip);
      } else {
        RunQuad(spot.texture, static_cast<float>(Px(l)), static_cast<float>(Px(top)), static_cast<float>(Px(r)),
                static_cast<float>(Px(btm)), spot.U(u0), spot.V(v0), spot.U(u1), spot.V(v1), colour, clip);
      }
      return;
    }
    if (texture == nullptr) {
      driver_->draw2DRectangle(colour, core::rect<s32>(Px(l), Px(top), Px(r), Px(btm)), &clip);
      ++stats_.Draws;
      return;
    }
    // Clipped here: the software driver ignores the clip rectangle of stretched images.
    // As stored (it may be scaled to a power of two), at full size.
    const core::dimension2d<u32> ts = textures_->FullSize(*texture);
    const float tw = static_cast<float>(ts.Width), th = static_cast<float>(ts.Height);
    const float du = (u1 - u0) / (r - l), dv = (v1 - v0) / (btm - top);
    if (l < cl) u0 += (cl - l) * du, l = cl;
    if (r > cr) u1 -= (r - cr) * du, r = cr;
    if (top < ct) v0 += (ct - top) * dv, top = ct;
    if (btm > cb) v1 -= (btm - cb) * dv, btm = cb;
    if (r <= l || btm <= top) return;
    const video::SColor colours[4] = {colour, colour, colour, colour};
    ++stats_.Draws;
    driver_->draw2DImage(texture, core::rect<s32>(Px(l), Px(top), Px(r), Px(btm)),
                         core::rect<s32>(Px(u0 * tw), Px(v0 * th), Px(u1 * tw), Px(v1 * th)), &clip, colours, true);
  };

  if (image.Type == UI::ImageType::Filled) {
    std::vector<Vector2>& fill = fill_;
    image.FillPolygon(fill);
    if (fill.empty()) return;
    const bool rectangle = image.Fill == UI::FillMethod::Horizontal || image.Fill == UI::FillMethod::Vertical ||
                           image.FillAmount() >= 1;
    if (rectangle) {
      const float s0 = fill[0].x, t0 = fill[0].y, s1 = fill[2].x, t1 = fill[2].y;
      piece(s0, t0, s1, t1, s0, 1 - t1, s1, 1 - t0);
      return;
    }
    std::vector<Corner>& poly = polygon_;
    poly.clear();
    for (const Vector2 f : fill) {
      const Vector2 p = at(f.x, f.y);
      poly.push_back({p.x, p.y, spot.U(f.x), spot.V(1 - f.y)});
    }
    DrawPolygon(poly, spot.texture, colour, clip);
    return;
  }
  const bool sliced = texture != nullptr && image.Type == UI::ImageType::Sliced &&
                      (sprite->Border.Left > 0 || sprite->Border.Right > 0 || sprite->Border.Top > 0 ||
                       sprite->Border.Bottom > 0);
  if (!sliced) {
    piece(0, 0, 1, 1, 0, 0, 1, 1);
    return;
  }
  // Nine slices: the corners keep their size in pixels, the edges stretch along one axis, the
  // centre both.
  const UI::SpriteBorder& border = sprite->Border;
  const float w = std::hypot(q.c[3].x - q.c[0].x, q.c[3].y - q.c[0].y);
  const float h = std::hypot(q.c[1].x - q.c[0].x, q.c[1].y - q.c[0].y);
  if (w <= 0 || h <= 0) return;
  const float ss[4] = {0, border.Left / w, 1 - border.Right / w, 1};
  const float ts[4] = {0, border.Bottom / h, 1 - border.Top / h, 1};
  const core::dimension2d<u32> os = texture->getOriginalSize();
  const float ow = static_cast<float>(os.Width), oh = static_cast<float>(os.Height);
  const float us[4] = {0, border.Left / ow, 1 - border.Right / ow, 1};
  const float vs[4] = {1, 1 - border.Bottom / oh, border.Top / oh, 0};  // by t: bottom row first
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      piece(ss[col], ts[row], ss[col + 1], ts[row + 1], us[col], vs[row + 1], us[col + 1], vs[row]);
    }
  }
}

void UiDrawer::Flush(const core::rect<s32>& clip) {
  if (batchTexture_ == nullptr || batchPositions_.empty()) return;
  // One call for a run of glyphs of one page and one colour.
  driver_->draw2DImageBatch(batchTexture_, batchPositions_, batchSources_, &clip, batchColour_, true);
  ++stats_.Draws;
  batchPositions_.set_used(0);
  batchSources_.set_used(0);
  batchTexture_ = nullptr;
}

void UiDrawer::AddGlyph(const GlyphCache::Glyph& g, s32 x, s32 y, video::SColor colour, const core::rect<s32>& clip) {
  if (g.Texture == nullptr) return;
  if (batched_) {
    const core::dimension2d<u32> size = g.Texture->getOriginalSize();
    const float w = static_cast<float>(size.Width), h = static_cast<float>(size.Height);
    const core::rect<s32>& src = g.Source;
    RunQuad(g.Texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + src.getWidth()),
            static_cast<float>(y + src.getHeight()), static_cast<float>(src.UpperLeftCorner.X) / w,
            static_cast<float>(src.UpperLeftCorner.Y) / h, static_cast<float>(src.LowerRightCorner.X) / w,
            static_cast<float>(src.LowerRightCorner.Y) / h, colour, clip);
    ++stats_.Glyphs;
    return;
  }
  if (g.Texture != batchTexture_ || colour != batchColour_) {
    Flush(clip);
    batchTexture_ = g.Texture;
    batchColour_ = colour;
  }
  batchPositions_.push_back(core::position2d<s32>(x, y));
  batchSources_.push_back(g.Source);
  ++stats_.Glyphs;
}

void UiDrawer::DrawLabel(const UI::Label& label, const Box& box, const core::rect<s32>& clip, float scale,
                         const Inherited& in) {
  // Shrunk to almost nothing, a text shows nothing (and no glyph size is made for it).
  if (scale < kSmallestTextScale) return;
  // The layout's positions are the ones the label measured with: the window's font measures.
  const UI::TextLayout& layout = label.Layout(scale);
  int shadedRun = -1;
  video::SColor colour(0, 0, 0, 0);
  for (const UI::PlacedGlyph& placed : layout.Glyphs) {
    const UI::TextRun& run = layout.Text.Runs[static_cast<std::size_t>(placed.Run)];
    if (placed.Run != shadedRun) {
      colour = Shade(label, run.Colour.value_or(label.GetColor()), in.alpha, in.tint);
      shadedRun = placed.Run;
    }
    if (colour.getAlpha() == 0) continue;  // a run faded out blends nothing
    const float penX = box.left + placed.X;
    const float baseline = box.top + placed.Baseline;
    const int px = placed.PixelSize;
    if (placed.CodePoint == 0) {
      Flush(clip);  // an inline sprite sits between the glyphs before and after it
      if (video::ITexture* texture = textures_->Get(run.Sprite); texture != nullptr && batched_) {
        const Spot at = SpotOf(run.Sprite, texture);
        RunQuad(at.texture, static_cast<float>(Px(penX)), static_cast<float>(Px(baseline) - px),
                static_cast<float>(Px(penX) + px), static_cast<float>(Px(baseline)), at.u0, at.v0, at.u1, at.v1,
                video::SColor(colour.getAlpha(), 255, 255, 255), clip);
      } else if (texture != nullptr) {
        const core::dimension2d<u32> ts = textures_->FullSize(*texture);
        const video::SColor white[4] = {video::SColor(colour.getAlpha(), 255, 255, 255),
                                        video::SColor(colour.getAlpha(), 255, 255, 255),
                                        video::SColor(colour.getAlpha(), 255, 255, 255),
                                        video::SColor(colour.getAlpha(), 255, 255, 255)};
        driver_->draw2DImage(texture, core::rect<s32>(Px(penX), Px(baseline) - px, Px(penX) + px, Px(baseline)),
                             core::rect<s32>(0, 0, static_cast<s32>(ts.Width), static_cast<s32>(ts.Height)), &clip,
                             white, true);
        ++stats_.Draws;
      }
      continue;
    }
    const GlyphCache::Glyph& g = glyphs_->Get(placed.CodePoint, px);
    AddGlyph(g, Px(penX) + g.Left, Px(baseline) - g.Top, colour, clip);
  }
  Flush(clip);
}

void UiDrawer::DrawLine(const std::string& text, float left, float top, int px, video::SColor colour,
                        const core::rect<s32>& clip) {
  float penX = left;
  const float baseline = top + glyphs_->Ascender(px);
  for (std::size_t i = 0; i < text.size();) {
    const GlyphCache::Glyph& g = glyphs_->Get(NextCodePoint(text, i), px);
    AddGlyph(g, Px(penX) + g.Left, Px(baseline) - g.Top, colour, clip);
    penX += g.Advance;
  }
  Flush(clip);
}

namespace {

// A world text's runs: plain text, or an inline sprite (<sprite name="coin">) by its name.
struct WorldPiece {
  std::string text, sprite;
};

std::vector<WorldPiece> WorldPieces(const std::string& text) {
  static const std::string open = "<sprite name=\"";
  std::vector<WorldPiece> pieces;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t tag = text.find(open, i);
    const std::size_t end = tag == std::string::npos ? tag : text.find("\">", tag + open.size());
    if (end == std::string::npos) break;
    if (tag > i) pieces.push_back({text.substr(i, tag - i), {}});
    pieces.push_back({{}, text.substr(tag + open.size(), end - tag - open.size())});
    i = end + 2;
  }
  if (i < text.size()) pieces.push_back({text.substr(i), {}});
  return pieces;
}

}  // namespace

void UiDrawer::DrawWorldTexts(const SceneRegistry& registry, const Camera& camera) {
  pixelSpace_ = false;  // the 3D scene's transforms are set till a line needs triangles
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
    if (px < 1 || px > 512) continue;
    const std::vector<WorldPiece> pieces = WorldPieces(t->Text);
    float width = 0;
    for (const WorldPiece& piece : pieces) {
      if (!piece.sprite.empty()) width += static_cast<float>(px);  // a sprite is a square of the line's height
      for (std::size_t i = 0; i < piece.text.size();) width += glyphs_->Get(NextCodePoint(piece.text, i), px).Advance;
    }
    // The text faces the screen, so of its object's rotation only the turn about the view axis
    // shows: the z angle, counterclockwise on the screen. A yaw or pitch (a unit facing
    // another way) leaves it upright.
    float turn = Mathf::DeltaAngle(0, t->GetTransform().EulerAngles().z) * Mathf::Deg2Rad;
    if (std::fabs(turn) < 0.5f * Mathf::Deg2Rad) turn = 0;
    const float left = s.x - width / 2, top = height - s.y - glyphs_->LineHeight(px) / 2;
    float penX = left;
    for (const WorldPiece& piece : pieces) {
      penX = DrawWorldPiece(piece.text, piece.sprite, penX, top, px, {s.x, height - s.y}, turn,
                            Render::ToIrr(t->Colour), screen);
    }
  }
  EndRun();
}

float UiDrawer::DrawWorldPiece(const std::string& text, const std::string& sprite, float left, float top, int px,
                               Vector2 centre, float turn, video::SColor colour, const core::rect<s32>& clip) {
  const float baseline = top + glyphs_->Ascender(px);
  if (turn == 0 && sprite.empty()) {
    DrawLine(text, left, top, px, colour, clip);
    float width = 0;
    for (std::size_t i = 0; i < text.size();) width += glyphs_->Get(NextCodePoint(text, i), px).Advance;
    return left + width;
  }
  // Triangles from here: turned glyphs and the sprites, in window pixels.
  EndRun();
  if (!pixelSpace_) BeginPixelSpace();
  pixelSpace_ = true;
  // Window pixels are y down, so a turn counterclockwise on the screen is a negative angle here.
  const float c = std::cos(turn), sn = -std::sin(turn);
  auto turned = [&](float x, float y, float u, float v) {
    const float dx = x - centre.x, dy = y - centre.y;
    return Corner{centre.x + dx * c - dy * sn, centre.y + dx * sn + dy * c, u, v};
  };
  std::vector<Corner> poly;
  auto quad = [&](video::ITexture* texture, float l, float t, float r, float b, float u0, float v0, float u1, float v1,
                  video::SColor shade) {
    poly = {turned(l, t, u0, v0), turned(r, t, u1, v0), turned(r, b, u1, v1), turned(l, b, u0, v1)};
    DrawPolygon(poly, texture, shade, clip);
  };
  if (!sprite.empty()) {
    // Tinted by the text's colour: a white sign takes it, a coloured picture under white keeps its own.
    if (video::ITexture* texture = textures_->Get(sprite)) {
      const Spot at = SpotOf(sprite, texture);
      quad(at.texture, left, baseline - static_cast<float>(px), left + static_cast<float>(px), baseline, at.u0, at.v0,
           at.u1, at.v1, colour);
    }
    EndRun();
    return left + static_cast<float>(px);
  }
  float penX = left;
  for (std::size_t i = 0; i < text.size();) {
    const GlyphCache::Glyph& g = glyphs_->Get(NextCodePoint(text, i), px);
    if (g.Texture != nullptr && g.Width > 0 && g.Height > 0) {
      const core::dimension2d<u32> ts = g.Texture->getSize();
      const float w = static_cast<float>(ts.Width), h = static_cast<float>(ts.Height);
      const float l = penX + static_cast<float>(g.Left), t = baseline - static_cast<float>(g.Top);
      quad(g.Texture, l, t, l + static_cast<float>(g.Width), t + static_cast<float>(g.Height),
           static_cast<float>(g.Source.UpperLeftCorner.X) / w, static_cast<float>(g.Source.UpperLeftCorner.Y) / h,
           static_cast<float>(g.Source.LowerRightCorner.X) / w, static_cast<float>(g.Source.LowerRightCorner.Y) / h, colour);
      ++stats_.Glyphs;
    }
    penX += g.Advance;
  }
  EndRun();
  return penX;
}

void UiDrawer::RunTexture(video::ITexture* texture, std::size_t vertices) {
  if (texture != runTexture_ || runVertices_.size() + vertices > 0xFFFF) EndRun();
  runTexture_ = texture;
}

void UiDrawer::RunQuad(video::ITexture* texture, float l, float t, float r, float b, float u0, float v0, float u1,
                       float v1, video::SColor colour, const core::rect<s32>& clip) {
  if (texture == nullptr || r <= l || b <= t) return;
  const float du = (u1 - u0) / (r - l), dv = (v1 - v0) / (b - t);
  const float cl = static_cast<float>(clip.UpperLeftCorner.X), ct = static_cast<float>(clip.UpperLeftCorner.Y);
  const float cr = static_cast<float>(clip.LowerRightCorner.X), cb = static_cast<float>(clip.LowerRightCorner.Y);
  if (l < cl) u0 += (cl - l) * du, l = cl;
  if (r > cr) u1 -= (r - cr) * du, r = cr;
  if (t < ct) v0 += (ct - t) * dv, t = ct;
  if (b > cb) v1 -= (b - cb) * dv, b = cb;
  if (r <= l || b <= t) return;
  RunTexture(texture, 4);
  const auto first = static_cast<u16>(runVertices_.size());
  const core::vector3df normal(0, 0, -1);
  runVertices_.emplace_back(core::vector3df(l, t, 0), normal, colour, core::vector2df(u0, v0));
  runVertices_.emplace_back(core::vector3df(r, t, 0), normal, colour, core::vector2df(u1, v0));
  runVertices_.emplace_back(core::vector3df(r, b, 0), normal, colour, core::vector2df(u1, v1));
  runVertices_.emplace_back(core::vector3df(l, b, 0), normal, colour, core::vector2df(u0, v1));
  for (const u16 k : {0, 1, 2, 0, 2, 3}) runIndices_.push_back(static_cast<u16>(first + k));
}

GlyphCache::WhiteSpot UiDrawer::White() {
  const GlyphCache::WhiteSpot white = glyphs_->White(runTexture_);
  if (white.Texture != nullptr) return white;
  return {textures_->Plain(video::SColor(255, 255, 255, 255)), 0.5f, 0.5f};  // no glyph page to be had
}

void UiDrawer::RunPlain(float l, float t, float r, float b, video::SColor colour, const core::rect<s32>& clip) {
  const GlyphCache::WhiteSpot white = White();
  RunQuad(white.Texture, l, t, r, b, white.U, white.V, white.U, white.V, colour, clip);
}

void UiDrawer::RunFan(video::ITexture* texture, const std::vector<Corner>& poly, video::SColor colour) {
  if (poly.size() < 3) return;
  const GlyphCache::WhiteSpot white = texture != nullptr ? GlyphCache::WhiteSpot{texture, 0, 0} : White();
  RunTexture(white.Texture, poly.size());
  const auto first = static_cast<u16>(runVertices_.size());
  for (const Corner& c : poly) {
    const core::vector2df uv = texture == nullptr ? core::vector2df(white.U, white.V) : core::vector2df(c.u, c.v);
    runVertices_.emplace_back(core::vector3df(c.x, c.y, 0), core::vector3df(0, 0, -1), colour, uv);
  }
  // Every triangle wound as the quads are (clockwise on the screen): this driver's 2D mode culls
  // the other side, and a fill running the other way round is wound that way.
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
    const Corner &a = poly[0], &b = poly[i], &c = poly[i + 1];
    const bool clockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= 0;
    runIndices_.push_back(first);
    runIndices_.push_back(static_cast<u16>(first + (clockwise ? i : i + 1)));
    runIndices_.push_back(static_cast<u16>(first + (clockwise ? i + 1 : i)));
  }
}

UiDrawer::Spot UiDrawer::SpotOf(const std::string& name, video::ITexture* texture) {
  // A render texture's pixels change: it is drawn from its own texture, never from a copy.
  if (RenderTexture::IsRenderTextureName(name)) return Spot{texture};
  if (auto it = spots_.find(name); it != spots_.end()) return it->second;
  Spot spot{texture};
  if (video::IImage* image = textures_->Image(name)) {
    if (const GlyphCache::Placed placed = glyphs_->PackImage(*image); placed.Texture != nullptr) {
      const auto side = static_cast<float>(GlyphCache::PageSide);
      const core::rect<s32>& r = placed.Source;
      spot = {placed.Texture, static_cast<float>(r.UpperLeftCorner.X) / side, static_cast<float>(r.UpperLeftCorner.Y) / side,
              static_cast<float>(r.LowerRightCorner.X) / side, static_cast<float>(r.LowerRightCorner.Y) / side};
    }
  }
  spots_.emplace(name, spot);
  return spot;
}

void UiDrawer::EndRun() {
  if (runIndices_.empty()) {
    runVertices_.clear();
    return;
  }
  // Texture colour times vertex colour, blended by the product of their alphas: what the 2D
  // blits of this driver do with a coloured image.
  video::SMaterial m = FlatMaterial(runTexture_);
  m.MaterialType = video::EMT_ONETEXTURE_BLEND;
  m.MaterialTypeParam = video::pack_textureBlendFunc(video::EBF_SRC_ALPHA, video::EBF_ONE_MINUS_SRC_ALPHA,
                                                     video::EMFN_MODULATE_1X,
                                                     video::EAS_TEXTURE | video::EAS_VERTEX_COLOR);
  driver_->setMaterial(m);
  driver_->draw2DVertexPrimitiveList(runVertices_.data(), static_cast<u32>(runVertices_.size()), runIndices_.data(),
                                     static_cast<u32>(runIndices_.size() / 3), video::EVT_STANDARD,
                                     scene::EPT_TRIANGLES, video::EIT_16BIT);
  ++stats_.Draws;
  runVertices_.clear();
  runIndices_.clear();
}

}  // namespace Torvane::Platform::Render
