// The 3D board's tile mapping and tap detection on a headless engine: an orthographic camera
// looks straight down on the board, and presses are fed through the engine's input.
#include <gtest/gtest.h>

#include <vector>

#include "menus/BindableMono3D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"

namespace MenusTests {
namespace {

using Torvane::Platform::Engine;
using Torvane::Platform::Quaternion;
using Torvane::Platform::Vector2;
using Torvane::Platform::Vector3;
using Torvane::Quarn::View::Menu::Lands::BindableMono3D;
using Torvane::Quarn::View::Menu::Lands::Tile;

class ProbeBoard final : public BindableMono3D<int> {
 public:
  std::vector<Tile> taps;
  std::vector<Tile> presses;
  bool blocked = false;
  void OnTouchTile(const Tile& tile) override { taps.push_back(tile); }
  void ShowSelectionAnimation(const Tile& tile) override { presses.push_back(tile); }
  bool IsNotAllowedTouch() const override { return blocked; }
};

struct BoardBench {
  explicit BoardBench(float dpi = 400) {
    Torvane::Platform::Screen screen;
    screen.Width = 1280;
    screen.Height = 720;
    screen.Dpi = dpi;
    engine.SetScreen(screen);
    auto* cam = engine.MainCamera();
    cam->ScreenWidth = 1280;
    cam->ScreenHeight = 720;
    cam->Orthographic = true;
    cam->PixelsPerUnit = 20;
    cam->Position = {0, 50, 0};
    cam->Rotation = Quaternion::Euler({90, 0, 0});
    board = &engine.CreateObject<ProbeBoard>("board");
    marker = &engine.NewObject("marker", &board->GetTransform());
    board->tileSelection = marker;
    board->views = nullptr;
    engine.Frame();
    board->Bind(0);
  }
  // The screen point over a point of the board.
  Vector2 Over(Vector3 world) {
    const Vector3 s = engine.MainCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vector2 OverTile(int x, int y) { return Over(board->GetTilePosition(x, y)); }
  void Press(Vector2 at) {
    engine.GetInput().SetPointerPosition(at);
    engine.GetInput().SetButton(0, true);
    engine.Frame();
  }
  void Release(Vector2 at) {
    engine.GetInput().SetPointerPosition(at);
    engine.GetInput().SetButton(0, false);
    engine.Frame();
  }
  Tile SelectedAt(Vector2 at) {
    engine.GetInput().SetPointerPosition(at);
    engine.Frame();
    return board->CalculateSelectedPoint();
  }
  Engine engine;
  ProbeBoard* board = nullptr;
  Torvane::Platform::SceneObject* marker = nullptr;
};

TEST(LandsBoard, TilesSitAroundTheLocalOriginAndProjectToTheScreen) {
  BoardBench b;
  EXPECT_EQ(b.board->GetTilePosition(0, 0), Vector3(-5, 0, -5));
  EXPECT_EQ(b.board->GetTilePosition(2, 2), Vector3(5, 0, 5));
  EXPECT_EQ(b.board->GetTilePosition(1, 1), Vector3(0, 0, 0));
  // The corners are the 3 x 3 board's whatever the size.
  b.board->width = 5;
  b.board->CalculateWorldRect();
  EXPECT_EQ(b.board->maxWorldPos, Vector3(5, 0, 5));
  const Vector3 centre = b.board->GetTileWorldPosition(1, 1);
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  b.engine.SetMainCameraPresent(false);
  EXPECT_EQ(b.board->GetTileWorldPosition(1, 1), Vector3::Zero());
}

TEST(LandsBoard, PointsMapToTilesWithTruncationTowardZero) {
  BoardBench b;
  struct Case {
    Vector3 at;
    Tile tile;
  };
  const Case cases[] = {
      {{-5, 0, -5}, Tile(0, 0)},     {{5, 0, 5}, Tile(2, 2)},       {{4.9f, 0, -5}, Tile(2, 0)},
      // Up to one and a half tile edges left of column 0's centre (and the same for row 0) still
      // map to them.
      {{-12.4f, 0, 0}, Tile(0, 1)},  {{0, 0, -12.4f}, Tile(1, 0)},  {{-12.6f, 0, 0}, Tile::None},
      // The high side refuses column `width` and row `height`.
      {{7.6f, 0, 0}, Tile::None},    {{0, 0, 7.6f}, Tile::None},    {{7.4f, 0, 0}, Tile(2, 1)},
  };
  for (const Case& c : cases) {
    const Tile got = b.SelectedAt(b.Over(c.at));
    EXPECT_EQ(got, c.tile) << c.at.x << "," << c.at.z;
    EXPECT_EQ(b.marker->ActiveSelf(), !c.tile.IsNone()) << c.at.x << "," << c.at.z;
    if (!c.tile.IsNone()) {
      // The marker stands on the tile, raised by the content height.
      const Vector3 on = b.board->GetTilePosition(c.tile.X, c.tile.Y);
      EXPECT_EQ(b.marker->GetTransform().LocalPosition(), Vector3(on.x, on.y + 0.1f, on.z));
    }
  }
  // Off the screen the point is zero, the centre tile.
  EXPECT_EQ(b.SelectedAt({-1, 10}), Tile(1, 1));
  EXPECT_EQ(b.SelectedAt({1280, 10}), Tile(1, 1));
}

TEST(LandsBoard, APressAndAReleaseCloseTogetherAreATapAndADragIsNot) {
  struct Case {
    float dpi;
    float moved;
    bool tap;
  };
  // 400 dots per inch: 36 pixels; no density reported: 225, 20.25 pixels.
  const Case cases[] = {{400, 20, true}, {400, 35, true}, {400, 40, false}, {0, 20, true}, {0, 21, false}};
  for (const Case& c : cases) {
    BoardBench b(c.dpi);
    const Vector2 at = b.OverTile(0, 2);
    b.Press(at);
    ASSERT_EQ(b.board->presses, std::vector<Tile>{Tile(0, 2)});
    EXPECT_TRUE(b.board->isBeginTouch);
    b.Release({at.x + c.moved, at.y});
    EXPECT_FALSE(b.board->isBeginTouch);
    EXPECT_EQ(b.board->taps.size(), c.tap ? 1u : 0u) << c.dpi << " " << c.moved;
    if (c.tap) EXPECT_EQ(b.board->taps[0], Tile(0, 2));
  }
}

TEST(LandsBoard, ATapOffTheBoardIsNoTileAndBlockedTapsCallNothing) {
  BoardBench b;
  const Vector2 off = b.Over({20, 0, 0});
  b.Press(off);
  b.Release(off);
  EXPECT_EQ(b.board->taps, std::vector<Tile>{Tile::None});
  EXPECT_FALSE(b.marker->ActiveSelf());

  // Neither the press nor the release of a blocked board is seen.
  b.board->taps.clear();
  b.board->presses.clear();
  b.board->blocked = true;
  b.Press(b.OverTile(1, 1));
  b.board->blocked = false;
  b.Release(b.OverTile(1, 1));
  EXPECT_TRUE(b.board->presses.empty());
  EXPECT_TRUE(b.board->taps.empty());
  Torvane::Quarn::Game::Interaction::PointerOverUiChecker::IsBlockedUiForClick = true;
  b.Press(b.OverTile(1, 1));
  b.Release(b.OverTile(1, 1));
  Torvane::Quarn::Game::Interaction::PointerOverUiChecker::IsBlockedUiForClick = false;
  EXPECT_TRUE(b.board->taps.empty());
}

TEST(LandsBoard, AnActiveTouchTileIsTheOnlyOneAllowedUntilReset) {
  BoardBench b;
  b.board->SetCurrentActiveTouchTile(Tile(1, 2));
  EXPECT_EQ(b.SelectedAt(b.OverTile(0, 2)), Tile::None);
  EXPECT_FALSE(b.marker->ActiveSelf());
  EXPECT_EQ(b.SelectedAt(b.OverTile(1, 2)), Tile(1, 2));
  // Kept across binds.
  b.board->Unbind();
  b.board->Bind(0);
  EXPECT_EQ(b.SelectedAt(b.OverTile(0, 2)), Tile::None);
  b.board->ResetCurrentActiveTouchTile();
  EXPECT_EQ(b.SelectedAt(b.OverTile(0, 2)), Tile(0, 2));
}

}  // namespace
}  // namespace MenusTests
