/*
 * Derives a world rectangle centred on the origin from the bound match's map size and answers tile
 * heights from its cells. Bind has to come before Start, and CalculateWorldRect must run again
 * after Init or a change of map, since the start corner is stored and not worked out per query.
 */
#include "map_scene/MapDimensionAdapter.h"

#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"

namespace Torvane::Core::Adapters {

using CommonsEntity::Map::EnviromentResourceTypeEnum;
using MatchClient::CorePlayState;

namespace {
const CommonsEntity::Map::Cell* CellOf(const MatchClient::CorePlay* play, int i, int j) {
  if (play == nullptr || play->GameState == nullptr || play->MapData() == nullptr) return nullptr;
  return play->MapData()->MapCells.Get(i, j).get();
}
}  // namespace

void MapDimensionAdapter::Init(float size, float step, float hill) {
  prefabSize = size;
  heightStep = step;
  hillHeight = hill;
}

void MapDimensionAdapter::Start() {
  // Without a bound match there is nothing to subscribe to; a later Bind drops the subscription,
  // so it needs its own Start.
  if (corePlay == nullptr) return;
  subs_.Add(corePlay->State, [this](auto&, const CorePlayState& now, const CorePlayState&) { OnStateChange(now); });
}

void MapDimensionAdapter::OnStateChange(CorePlayState state) {
  if (state == CorePlayState::LoadingScreen) CalculateWorldRect();
}

void MapDimensionAdapter::CalculateWorldRect() {
  int width = 0, height = 0;
  if (corePlay != nullptr && corePlay->GameState != nullptr && corePlay->MapData() != nullptr) {
    width = corePlay->MapData()->Width;
    height = corePlay->MapData()->Height;
  }
  // A 10 by 8 map with prefabSize 5 gives startX -25 and startY -20; without map data the
  // rectangle shrinks to the origin.
  startX = prefabSize * static_cast<float>(width) * -0.5f;
  startY = prefabSize * static_cast<float>(height) * -0.5f;
  minWorldPos = {startX, 0, startY};
  maxWorldPos = {-startX, 0, -startY};
}

float MapDimensionAdapter::GetTileHeight(int i, int j) const {
  const auto* cell = CellOf(corePlay, i, j);
  return cell == nullptr ? 0.0f : heightStep * cell->Height;
}

float MapDimensionAdapter::GetContentTileHeight(int i, int j, bool withPayAttentionToResources) const {
  const auto* cell = CellOf(corePlay, i, j);
  if (cell == nullptr) return 0.0f;
  float h = heightStep * cell->Height;
  const auto env = cell->EnviromentResourceType;
  // With heightStep 0.75 and hillHeight 2, a hill at Height 2 gives 1.5 + 2 = 3.5, or 1.5 without
  // the flag.
  if (withPayAttentionToResources && (env == EnviromentResourceTypeEnum::Hill || env == EnviromentResourceTypeEnum::Mountain)) {
    h += hillHeight;
  }
  return h;
}

}  // namespace Torvane::Core::Adapters
