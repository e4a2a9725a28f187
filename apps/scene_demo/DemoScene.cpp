/*
 * Builds the demo's board, HUD and unit indicators out of engine objects. The small helpers at the
 * top create one mesh, one UI rectangle or one label, and the three Build functions place them in
 * loops. The board and the indicators turn a cell number into a position with the same formula, so
 * both must be given the same layout to line up. Objects are created in the engine that is passed
 * in, and a caller gets back just the HUD's button and its caption.
 */
#include "DemoScene.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/SceneRegistry.h"
#include "platform_ui/Button.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/TintGroup.h"
#include "platform_ui/WorldCanvas.h"

namespace Torvane::SceneDemo {

using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Render::MeshRenderer;
using Platform::Render::MeshShape;

namespace {

// Returns the renderer so that the caller can still change it; BuildBoard uses this to switch off
// shadow casting for the tiles.
MeshRenderer& Mesh(Platform::Engine& engine, MeshShape shape, Vector3 at, Vector3 scale, Color colour) {
  auto& r = engine.CreateObject<MeshRenderer>("mesh");
  r.Shape = shape;
  r.Material.SetColor(Platform::Render::Material::MainColor, colour);
  r.GetTransform().SetPosition(at);
  r.GetTransform().SetLocalScale(scale);
  return r;
}

// One anchor serves as both anchor corners and as the pivot, so `at` runs from a point of the
// parent to the same point of the new rectangle. With {1, 0} and {-16, 16} the lower right corner
// sits 16 left of and 16 above the parent's.
Platform::UI::RectTransform& Rect(Platform::Engine& engine, Platform::Transform& parent, const char* name,
                                  Vector2 anchor, Vector2 size, Vector2 at) {
  auto& rt = engine.NewObject(name, &parent).AddComponent<Platform::UI::RectTransform>();
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return rt;
}

Platform::UI::Label& Text(Platform::Engine& engine, Platform::Transform& parent, Vector2 anchor, Vector2 size,
                          Vector2 at, const std::string& text, float fontSize) {
  auto& label = Rect(engine, parent, "label", anchor, size, at).Object().AddComponent<Platform::UI::Label>();
  label.SetText(text);
  label.FontSize = fontSize;
  // A label is never a pointer target, so a caption lying on a button does not take its clicks.
  label.RaycastTarget = false;
  return label;
}

}  // namespace

void BuildBoard(Platform::Engine& engine, const BoardLayout& layout) {
  // Centres the board on the origin: with 8 tiles a side, half is 4 and the tile centres run from
  // -3.5 to 3.5.
  const float half = static_cast<float>(layout.Side) / 2;
  for (int x = 0; x < layout.Side; ++x) {
    for (int z = 0; z < layout.Side; ++z) {
      const bool dark = (x + z) % 2 == 0;
      // Tiles stand 1 apart but are 0.96 wide, which leaves a thin gap between neighbours.
      Mesh(engine, MeshShape::Cube, {static_cast<float>(x) - half + 0.5f, 0, static_cast<float>(z) - half + 0.5f},
           {0.96f, 0.2f, 0.96f}, dark ? Color{0.25f, 0.5f, 0.22f} : Color{0.55f, 0.75f, 0.35f})
        .CastShadows = false;
    }
  }
  // On a side of 8, unit 1 gets cell 37, which is column 5 and row 4, so x = 1.5 and z = 0.5. As
  // 37 and 64 share no factor, the first 64 units get different tiles. Side must not be 0 when
  // there are units, since it is a divisor here.
  for (int i = 0; i < layout.Units; ++i) {
    // Spread over the board on a fixed stride so the layout repeats.
    const int cell = (i * 37) % (layout.Side * layout.Side);
    const float x = static_cast<float>(cell % layout.Side) - half + 0.5f;
    const float z = static_cast<float>(cell / layout.Side) - half + 0.5f;
    const Color team = i % 2 == 0 ? Color{0.85f, 0.2f, 0.2f} : Color{0.2f, 0.35f, 0.9f};
    Mesh(engine, MeshShape::Sphere, {x, 0.45f, z}, {0.5f, 0.5f, 0.5f}, team);
  }
  auto& sun = engine.CreateObject<Platform::Render::Light>("sun");
  sun.GetTransform().SetEulerAngles({50, 30, 0});
  sun.Colour = {1, 0.96f, 0.88f};
  if (layout.Shadows) {
    sun.Shadows = Platform::Render::LightShadows::Soft;
    engine.System<Platform::Render::SceneRegistry>().ShadowPlane = 0.1f;  // the tiles' tops
  }
  for (int i = 0; i < layout.DarkLights; ++i) {
    auto& light = engine.CreateObject<Platform::Render::Light>("lamp");
    light.SetEnabled(false);
  }
  Platform::Camera& camera = *engine.MainCamera();
  camera.Orthographic = false;
  camera.FieldOfView = 50;
  // Height and setback are equal (7.6 for a side of 8), so a pitch of 45 degrees aims the camera
  // at the board's centre. The main camera must exist before this function runs.
  const float distance = static_cast<float>(layout.Side) * 0.95f;
  camera.Position = {0, distance, -distance};
  camera.Rotation = Platform::Quaternion::Euler(45, 0, 0);
}

Hud BuildHud(Platform::Engine& engine, int panels, int labels, const std::string& title) {
  namespace UI = Platform::UI;
  auto& canvas = engine.CreateObject<UI::Canvas>("hud");
  Platform::Transform& root = canvas.GetTransform();
  auto& bar = Rect(engine, root, "top bar", {0, 1}, {0, 44}, {});
  // Pulls the right anchor over to the parent's right edge, so the bar spans the full width; its
  // size of {0, 44} then adds no width and sets the height.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.Object().AddComponent<UI::Image>().SetColor({0.08f, 0.1f, 0.16f, 0.85f});
  Text(engine, bar.GetTransform(), {0, 1}, {600, 40}, {12, -8}, title, 22).SetColor(Color::White());
  for (int i = 0; i < panels; ++i) {
    // 20 per row from the lower-left corner upwards.
    auto& rt = Rect(engine, root, "panel", {0, 0}, {18, 18}, {8.0f + 22.0f * static_cast<float>(i % 20),
                                                                8.0f + 22.0f * static_cast<float>(i / 20)});
    auto& image = rt.Object().AddComponent<UI::Image>();
    image.SetColor({0.3f + 0.035f * static_cast<float>(i % 20), 0.4f, 0.8f - 0.07f * static_cast<float>(i / 20), 0.9f});
    image.RaycastTarget = false;
  }
  // Columns of 25 run downwards, and each further column stands 170 more to the left. Label 26 is
  // in column 1, row 1, at {-340, -70}. The first row starts at -52, below the 44 high top bar.
  for (int i = 0; i < labels; ++i) {
    Text(engine, root, {1, 1}, {160, 18}, {-170.0f - 170.0f * static_cast<float>(i / 25), -52.0f - 18.0f * static_cast<float>(i % 25)},
         "Unidad " + std::to_string(i + 1) + " <color=#FFD040>lista</color>", 14)
        .SetColor(Color::White());
  }
  auto& buttonRect = Rect(engine, root, "button", {1, 0}, {180, 56}, {-16, 16});
  auto& image = buttonRect.Object().AddComponent<UI::Image>();
  // Unlike the panels, this image keeps its default RaycastTarget.
  image.SetColor({0.9f, 0.55f, 0.15f});
  Hud hud;
  hud.Button = &buttonRect.Object().AddComponent<UI::Button>();
  hud.Status = &Text(engine, buttonRect.GetTransform(), {0, 1}, {170, 40}, {14, -14}, "Click me", 22);
  hud.Status->SetColor(Color::Black());
  return hud;
}

void BuildIndicators(Platform::Engine& engine, const BoardLayout& layout, int count, const std::string& icon) {
  namespace UI = Platform::UI;
  const float half = static_cast<float>(layout.Side) / 2;
  // One sprite object is shared by all the indicators.
  const auto sprite = std::make_shared<const UI::Sprite>(UI::Sprite{icon, {16, 16}, {}});
  for (int i = 0; i < count; ++i) {
    // The stride differs from that of the units, so an indicator marks a tile and not a particular
    // unit: number 1 is over cell 53, while unit 1 stands on cell 37.
    const int cell = (i * 53) % (layout.Side * layout.Side);
    auto& canvas = engine.CreateObject<UI::Canvas>("indicator");
    canvas.Mode = UI::RenderMode::WorldSpace;
    canvas.Refresh();
    canvas.GetTransform().SetPosition({static_cast<float>(cell % layout.Side) - half + 0.5f, 1.0f,
                                       static_cast<float>(cell / layout.Side) - half + 0.5f});
    canvas.Object().GetComponent<UI::RectTransform>()->SetSizeDelta({80, 40});
    // At this scale the 80 x 40 canvas comes to 2 x 1 in the world.
    canvas.Object().AddComponent<UI::WorldCanvas>().Scale = 0.025f;
    canvas.Object().AddComponent<UI::TintGroup>().Tint = i % 2 == 0 ? Color{1, 0.45f, 0.4f} : Color{0.45f, 0.6f, 1};
    Platform::Transform& root = canvas.GetTransform();
    auto& back = Rect(engine, root, "back", {0.5f, 0.5f}, {80, 12}, {0, -12}).Object().AddComponent<UI::Image>();
    back.SetColor({0.1f, 0.1f, 0.1f, 0.8f});
    back.RaycastTarget = false;
    auto& bar = Rect(engine, root, "bar", {0.5f, 0.5f}, {76, 8}, {0, -12}).Object().AddComponent<UI::Image>();
    bar.Type = UI::ImageType::Filled;
    // Fills run from 0.1 to 1 and repeat every ten indicators, so no bar is empty.
    bar.SetFillAmount(static_cast<float>(1 + i % 10) / 10);
    bar.RaycastTarget = false;
    auto& image = Rect(engine, root, "icon", {0.5f, 0.5f}, {16, 16}, {-30, 8}).Object().AddComponent<UI::Image>();
    image.SetSprite(sprite);
    image.RaycastTarget = false;
    Text(engine, root, {0.5f, 0.5f}, {56, 18}, {12, 8}, "Unit " + std::to_string(i + 1), 14).SetColor(Color::White());
  }
}

}  // namespace Torvane::SceneDemo
