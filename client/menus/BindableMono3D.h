#pragma once
// The base of the menu screens that show a small board of square tiles in the 3D scene instead
// of a flat panel (the lands board, the raid deck's board). It adds to a binding view the board:
// `width` x `height` tiles of edge `item3dSize` on a ground plane, centred on the view's local
// origin; the mapping between tiles and scene or screen positions; a selection marker that
// follows the finger; and tap detection (a press and a release close together on the screen).
// A screen learns of taps and restricts them through the virtual hooks.
//
// The board's half is a plain class (`Board3D`, its code in BindableMono3D.cpp, testable on a
// headless engine); `BindableMono3D<T>` joins it to the binding view and drives it from the
// view's steps. A screen that overrides OnBind, Awake or Update calls this class's first.
//
// The screen's record links the marker and the ground plane's transform: put
// TORVANE_BINDABLE_MONO_3D_LINKS(L) in the list its TORVANE_LINK_RECORD names, and report
// MissingBoardLinks beside its own. The board renders with the engine's main camera unless a
// camera is given.
#include <string>
#include <vector>

#include "model/state/Tile.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Plane.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform_render/MeshRenderer.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::View {
class Views;
}

namespace Torvane::Quarn::View::Menu::Lands {

using CommonsEntity::CoreGame::Tile;

#define TORVANE_BINDABLE_MONO_3D_LINKS(L) \
  L(Platform::SceneObject, tileSelection) \
  L(Platform::Transform, planeTransform)

// A plain shape of one colour under `parent` (the boards draw their slabs, marks and decors
// with them), casting no shadow.
Platform::SceneObject& BoardShape(Platform::Engine& engine, Platform::Transform* parent, const char* name,
                                  Platform::Render::MeshShape shape, Platform::Color colour, Platform::Vector3 at,
                                  Platform::Vector3 scale);

class Board3D {
 public:
  Board3D();
  virtual ~Board3D();
  Board3D(const Board3D&) = delete;
  Board3D& operator=(const Board3D&) = delete;

  // Set on the template or by the screen's constructor.
  float item3dSize = 5;
  int width = 3;
  int height = 3;
  // Tap tolerance in inches of screen.
  float touchThresholdDpx = 0.09f;
  Platform::SceneObject* tileSelection = nullptr;
  // Any point of the ground plane; null: the view's own position.
  Platform::Transform* planeTransform = nullptr;
  // The camera that renders the board; null until Awake takes the engine's main camera.
  Platform::Camera* camera = nullptr;
  // The navigation asked whether a popup or the loading screen is shown; null: the one that lives.
  Core::View::Views* views = nullptr;

  Platform::Vector3 maxWorldPos{};
  Platform::Vector3 minWorldPos{};
  // Local X and Z of the centre of tile (0, 0).
  float startX = 0;
  float startY = 0;
  Platform::Vector2 startTouchPos{};
  bool isBeginTouch = false;
  // Tap tolerance in pixels.
  float touchThreshold = 0;
  Platform::Plane plane;
  // When not none, the only tile that may be tapped; kept across binds.
  Tile currentActiveTouchTile = Tile::None;

  // Height above a tile's surface at which the marker sits.
  virtual float GetContentTileHeight(int x, int y) const;
  // Height of a tile's surface.
  virtual float GetTileHeight(int x, int y) const;
  // True suspends all tap handling.
  virtual bool IsNotAllowedTouch() const;
  // A tap was completed; the tile may be none.
  virtual void OnTouchTile(const Tile& tile);
  // A press began on the tile (none off the board).
  virtual void ShowSelectionAnimation(const Tile& tile);
  // Whether a tile may be selected: only the active touch tile while one is set.
  virtual bool IsAllowedTile(int x, int y) const;

  // The local position of a tile's centre.
  Platform::Vector3 GetTilePosition(int x, int y) const;
  // The screen point of GetTilePosition taken as a scene position, through the main camera;
  // zero without one. For flat interface placed over a tile.
  Platform::Vector3 GetTileWorldPosition(int x, int y);
  // The board's corners and the centre of tile (0, 0): centred on the local origin.
  void CalculateWorldRect();
  // The ground plane's point under the pointer in the marker's local coordinates (and the
  // marker shown there); zero, the marker untouched, off screen or without a camera.
  Platform::Vector3 GetTouchWorldPosition();
  // The tile under the pointer (the marker placed on it), or none (the marker hidden).
  Tile CalculateSelectedPoint();
  void SetCurrentActiveTouchTile(const Tile& tile) { currentActiveTouchTile = tile; }
  void ResetCurrentActiveTouchTile() { currentActiveTouchTile = Tile::None; }
  // Destroys every child of `parent`.
  void ClearLayer(Platform::Transform* parent);
  // An instance of the template `name` on tile (x, y) under `parent`, at its local position;
  // the component C on it (null when it has none).
  template <class C>
  C* InstantiateOnTile(const std::string& name, int x, int y, Platform::Transform* parent) {
    Platform::SceneObject& made = BoardHost().Instantiate(name, GetTilePosition(x, y), Platform::Quaternion::Identity(), parent);
    made.GetTransform().SetLocalPosition(GetTilePosition(x, y));
    return made.GetComponent<C>();
  }

  void MissingBoardLinks(std::vector<std::string>& out) const;

 protected:
  virtual Platform::Engine& BoardHost() const = 0;
  // The steps the view drives: at bind, when the view object is made, and every frame.
  void BindBoard();
  void AwakeBoard(Platform::Transform& self);
  void UpdateBoard();

 private:
  Core::View::Views* ShownViews() const;
  void ShowMarker(bool shown);
  Platform::Transform* self_ = nullptr;
};

template <class T>
class BindableMono3D : public ::Common::Quarn::Bind::BindableMono<T>, public Board3D {
 public:
  void Awake() override { AwakeBoard(this->Object().GetTransform()); }
  void Update() override { UpdateBoard(); }

 protected:
  void OnBind() override { BindBoard(); }
  Platform::Engine& BoardHost() const override { return this->Host(); }
};

}  // namespace Torvane::Quarn::View::Menu::Lands
