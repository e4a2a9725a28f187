#pragma once
// Where map tiles stand in the world: tile (X, Y) has its centre at world x = startX + prefabSize
// * X and world z = startY + prefabSize * Y, the map centred on the origin; world y is height.
// The world rectangle is recomputed whenever the match enters its loading screen, so every
// layer built after that sees the new map's size. Queries are a few multiplications and one cell
// lookup; a tile outside the map is the caller's error (the grid access fails).
//
//   MapDimensionAdapter geometry;
//   geometry.Bind(corePlay);  // listens to CorePlay.State from now on
//   geometry.Start();
//   Vector3 at = geometry.GetTilePosition(3, 4, true);
#include "match_client/CorePlay.h"
#include "platform/Vector3.h"

namespace Torvane::Core::Adapters {

class MapDimensionAdapter {
 public:
  MapDimensionAdapter() = default;
  MapDimensionAdapter(const MapDimensionAdapter&) = delete;
  MapDimensionAdapter& operator=(const MapDimensionAdapter&) = delete;
  ~MapDimensionAdapter() { subs_.Clear(); }

  void Bind(MatchClient::CorePlay& play) {
    subs_.Clear();
    corePlay = &play;
  }
  // Stops listening to the match (before the match goes); the geometry stays as it was.
  void Unbind() {
    subs_.Clear();
    corePlay = nullptr;
  }
  // The three settings of the scene's geometry component.
  void Init(float prefabSize, float heightStep, float hillHeight);
  // Listens to CorePlay.State for as long as the adapter lives (or until the next Bind).
  void Start();
  void OnStateChange(MatchClient::CorePlayState state);
  void CalculateWorldRect();

  Platform::Vector3 GetMinBounds() const { return minWorldPos; }
  Platform::Vector3 GetMaxBounds() const { return maxWorldPos; }
  float GetTilePosX(int i) const { return startX + prefabSize * static_cast<float>(i); }
  float GetTilePosY(int i) const { return startY + prefabSize * static_cast<float>(i); }
  // 0 without a match or without map data.
  float GetTileHeight(int i, int j) const;
  // The ground height, raised by hillHeight on hills and mountains when asked to.
  float GetContentTileHeight(int i, int j, bool withPayAttentionToResources) const;
  Platform::Vector3 GetTilePosition(int x, int y, bool withPayAttentionToResources) const {
    return {GetTilePosX(x), GetContentTileHeight(x, y, withPayAttentionToResources), GetTilePosY(y)};
  }
  Platform::Vector3 GetTilePositionWithShiftY(int x, int y, float shiftY, bool withPayAttentionToResources) const {
    Platform::Vector3 p = GetTilePosition(x, y, withPayAttentionToResources);
    p.y += shiftY;
    return p;
  }

  MatchClient::CorePlay* corePlay = nullptr;
  float prefabSize = 5;
  float heightStep = 0.75f;
  float hillHeight = 2;
  Platform::Vector3 maxWorldPos{0, 0, 0};
  Platform::Vector3 minWorldPos{0, 0, 0};
  float startX = 0;
  float startY = 0;

 private:
  MatchClient::Subscriptions subs_;
};

}  // namespace Torvane::Core::Adapters
