/*
 * Turns pointer presses into tiles of the board and reports taps through the virtual hooks.
 * AwakeBoard fixes the camera and the ground plane, BindBoard the tap tolerance and the corners;
 * UpdateBoard relies on both. A press, and a release close enough to it, goes through
 * CalculateSelectedPoint, which takes the ground point from GetTouchWorldPosition and finds its
 * tile. The marker serves both steps: it converts the point to local coordinates, then is snapped
 * to the tile or hidden.
 */
#include "menus/BindableMono3D.h"

#include <cmath>
#include <limits>

#include "platform/Input.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Lands {

using Game::Interaction::PointerOverUiChecker;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// The tolerance of a platform that reports no density.
constexpr float kFallbackDpi = 225;

}  // namespace

Platform::SceneObject& BoardShape(Platform::Engine& engine, Platform::Transform* parent, const char* name,
                                  Platform::Render::MeshShape shape, Platform::Color colour, Vector3 at, Vector3 scale) {
  auto& o = engine.NewObject(name, parent);
  o.GetTransform().SetLocalPosition(at);
  o.GetTransform().SetLocalScale(scale);
  auto& r = o.AddComponent<Platform::Render::MeshRenderer>();
  r.Shape = shape;
  r.CastShadows = false;
  r.Material = Platform::Render::Material(colour);
  return o;
}

Board3D::Board3D() = default;
Board3D::~Board3D() = default;

float Board3D::GetContentTileHeight(int /*x*/, int /*y*/) const { return 0.1f; }
float Board3D::GetTileHeight(int /*x*/, int /*y*/) const { return 0; }
bool Board3D::IsNotAllowedTouch() const { return false; }
void Board3D::OnTouchTile(const Tile& /*tile*/) {}
void Board3D::ShowSelectionAnimation(const Tile& /*tile*/) {}

bool Board3D::IsAllowedTile(int x, int y) const {
  return currentActiveTouchTile == Tile::None || currentActiveTouchTile == Tile(x, y);
}

// Needs CalculateWorldRect to have run. With an edge of 5 both starts are -5, so tile (2, 0) has x
// = -5 + 5 * 2 = 5 and z = -5.
Vector3 Board3D::GetTilePosition(int x, int y) const {
  return {startX + item3dSize * static_cast<float>(x), GetTileHeight(x, y), startY + item3dSize * static_cast<float>(y)};
}

Vector3 Board3D::GetTileWorldPosition(int x, int y) {
  const Platform::Camera* main = BoardHost().MainCamera();
  return main != nullptr ? main->WorldToScreenPoint(GetTilePosition(x, y)) : Vector3::Zero();
}

void Board3D::CalculateWorldRect() {
  // The corners are those of the 3 x 3 board whatever the width and height.
  maxWorldPos = {item3dSize, 0, item3dSize};
  // These are the centres of the corner tiles, not their outer edges, which is why
  // CalculateSelectedPoint adds half an edge.
  minWorldPos = {-item3dSize, 0, -item3dSize};
  startX = -item3dSize;
  startY = -item3dSize;
}

Vector3 Board3D::GetTouchWorldPosition() {
  Platform::Engine& engine = BoardHost();
  const Vector2 pointer = engine.GetInput().PointerPosition();
  const auto& screen = engine.GetScreen();
  if (pointer.x < 0 || pointer.y < 0 || pointer.x >= static_cast<float>(screen.Width) ||
      pointer.y >= static_cast<float>(screen.Height) || camera == nullptr)
    return Vector3::Zero();
  const Platform::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
  // The distance solves dot(origin + t * direction, normal) + plane.distance = 0 for t. A ray
  // almost parallel to the plane would divide by nearly zero, so it takes t = 0 and yields its own
  // origin.
  const float d = Vector3::Dot(ray.direction, plane.normal);
  // A point behind the camera is taken too: the board is always in front of it.
  const float distance = std::fabs(d) < 8 * std::numeric_limits<float>::min()
                             ? 0.0f
                             : (-Vector3::Dot(ray.origin, plane.normal) - plane.distance) / d;
  const Vector3 hit = ray.GetPoint(distance);
  if (tileSelection == nullptr) return self_ != nullptr ? self_->InverseTransformPoint(hit) : hit;
  ShowMarker(true);
  // Setting the scene position and reading back the local one lets the marker's parent do the
  // conversion, so that parent must be the one whose coordinates the tiles use.
  tileSelection->GetTransform().SetPosition(hit);
  return tileSelection->GetTransform().LocalPosition();
}

Tile Board3D::CalculateSelectedPoint() {
  // With an edge of 5 a local x of 3 gives (3 + 5 + 2.5) / 5 = 2.1, so column 2.
  const Vector3 p = GetTouchWorldPosition();
  // Truncation toward zero: up to one tile edge beyond column 0 and row 0 still maps to them.
  const int column = static_cast<int>((p.x - minWorldPos.x + item3dSize / 2) / item3dSize);
  const int row = static_cast<int>((p.z - minWorldPos.z + item3dSize / 2) / item3dSize);
  if (column >= 0 && row >= 0 && column < width && row < height && IsAllowedTile(column, row)) {
    if (tileSelection != nullptr) {
      Vector3 at = GetTilePosition(column, row);
      at.y += GetContentTileHeight(column, row);
      tileSelection->GetTransform().SetLocalPosition(at);
    }
    return Tile(column, row);
  }
  ShowMarker(false);
  return Tile::None;
}

void Board3D::ClearLayer(Platform::Transform* parent) {
  if (parent == nullptr) return;
  // The loop walks a local list, so a child leaving its parent cannot upset the iteration.
  const std::vector<Platform::Transform*> children = parent->Children();
  for (Platform::Transform* child : children) BoardHost().Destroy(child->Object());
}

void Board3D::MissingBoardLinks(std::vector<std::string>& out) const {
  if (tileSelection == nullptr) out.emplace_back("tileSelection");
  if (planeTransform == nullptr) out.emplace_back("planeTransform");
}

void Board3D::BindBoard() {
  const float dpi = BoardHost().GetScreen().Dpi;
  // Without a reported density the tolerance is 0.09 * 225 = 20.25 pixels.
  touchThreshold = touchThresholdDpx * (dpi > 0 ? dpi : kFallbackDpi);
  CalculateWorldRect();
}

void Board3D::AwakeBoard(Platform::Transform& self) {
  self_ = &self;
  if (camera == nullptr) camera = BoardHost().MainCamera();
  const Vector3 up = self.Up();
  const float length = up.Magnitude();
  plane.normal = length > 1e-5f ? up * (1.0f / length) : Vector3::Zero();
  const Vector3 point = planeTransform != nullptr ? planeTransform->Position() : self.Position();
  // For an up of (0, 1, 0) and a point at height 2 this is -2. UpdateBoard does not reckon the
  // plane again.
  plane.distance = -Vector3::Dot(plane.normal, point);
  ShowMarker(false);
}

void Board3D::UpdateBoard() {
  Platform::Engine& engine = BoardHost();
  if (const Core::View::Views* shown = ShownViews(); shown != nullptr && (shown->IsShownLoading() || shown->IsShownPopup()))
    return;
  if (IsNotAllowedTouch() || PointerOverUiChecker::IsBlockedUiForClick) return;
  const Platform::Input& input = engine.GetInput();
  // The press is handled before the release, so both in one frame still make a tap.
  if (input.GetButtonDown(0) && !PointerOverUiChecker::IsOverTutorial(engine)) {
    startTouchPos = input.PointerPosition();
    ShowSelectionAnimation(CalculateSelectedPoint());
    isBeginTouch = true;
  }
  // A release counts only after a press accepted here, not after one that began over the tutorial.
  if (input.GetButtonUp(0) && isBeginTouch && !PointerOverUiChecker::IsOverTutorial(engine)) {
    const Vector2 d = input.PointerPosition() - startTouchPos;
    // At a tolerance of 20.25 pixels a move of (12, 16) is 20 long and taps; (15, 15) is about
    // 21.2 and does not. The tile is looked up again at the release point.
    if (std::sqrt(d.x * d.x + d.y * d.y) < touchThreshold) OnTouchTile(CalculateSelectedPoint());
    isBeginTouch = false;
  }
}

Core::View::Views* Board3D::ShownViews() const { return views != nullptr ? views : Core::View::Views::Current(); }

void Board3D::ShowMarker(bool shown) {
  if (tileSelection != nullptr) tileSelection->SetActive(shown);
}

}  // namespace Torvane::Quarn::View::Menu::Lands
