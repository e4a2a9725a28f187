/*
 * Replaces, tints and pulses the models of tile content as map events arrive. RebuildTiles swaps a
 * model at once, while ChangeTile lets the old one sink as the tile is built again. Both empty the
 * mesh slot and call ForgetTile before FillTile, so that a subclass can drop what it kept about
 * the tile first.
 */
#include "map_scene/TileContentView.h"

#include "map_scene/TileLayersShared.h"
#include "platform/Engine.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

void TileContentView::RebuildTiles(const std::vector<Tile>& tiles) {
  for (const Tile& t : tiles) {
    if (!Dimension().OnMap(t.X, t.Y)) continue;
    if (SceneObject* model = MeshAt(t.X, t.Y)) {
      Host().Destroy(*model);
      SetMesh(t.X, t.Y, nullptr);
    }
    ForgetTile(t.X, t.Y);
    FillTile(t.X, t.Y);
  }
}

void TileContentView::HandleMapEvent(MapEventType type, const std::any& payload) {
  switch (type) {
    case MapEventType::ChangeTerrain: RebuildTiles(TilesOf(payload)); break;
    case MapEventType::BlackOutTiles:
      for (const Tile& t : TilesOf(payload)) {
        if (SceneObject* model = MeshAt(t.X, t.Y)) SetTint(*model, kOutOfSightTint);
      }
      break;
    case MapEventType::SelectTile:
      for (const Tile& t : TilesOf(payload)) {
        if (SceneObject* model = MeshAt(t.X, t.Y)) Pulse(*model);
      }
      break;
    default: break;
  }
}

void TileContentView::ChangeTile(const Tile& tile) {
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  InitAndPlayEffect(tile.X, tile.Y);
  if (SceneObject* model = MeshAt(tile.X, tile.Y)) {
    auto move = Tweens::MoveYTo(model->GetTransform(), moveFinalY, moveDuraction);
    // The callback holds a reference it can test, not a raw pointer, because the model may be
    // destroyed before the move ends.
    Platform::ObjectRef<SceneObject> sinking(*model);
    move->OnComplete([sinking] {
      if (SceneObject* o = sinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
    });
    // The old model is still sinking when its slot is emptied, so the callback above is what
    // destroys it.
    SetMesh(tile.X, tile.Y, nullptr);
  }
  ForgetTile(tile.X, tile.Y);
  FillTile(tile.X, tile.Y);
}

}  // namespace Torvane::Quarn::Game::MapRender
