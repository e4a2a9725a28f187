/*
 * Keeps building models on the map in step with the game state, using the tile as the key. The
 * Init event rebuilds the whole set from players, cities and buildings, and later events add,
 * tint, smoke or remove single models. Animations run on the model itself, while byTile_ holds
 * what currently stands on a tile. A model that starts to sink therefore leaves the table at once
 * and is destroyed by its own tween.
 */
#include "map_scene/BuildingsRender.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "map_scene/MapElementsShared.h"
#include "map_scene/MapKit.h"
#include "map_scene/TileLayersShared.h"
#include "match_client/Selection.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/map/MapData.h"
#include "platform/Engine.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace {
// A tint between white and the owner's colour: the model keeps its own colours and takes on
// the owner's hue.
Platform::Color OwnerTint(const Player* owner) {
  // The blend goes 35 percent of the way from white: a pure blue owner (0, 0, 1) gives (0.65,
  // 0.65, 1). A missing owner uses the colour for index -1.
  const Platform::Color c = owner != nullptr ? MapKit::PlayerColour(ColourSetOf(*owner)) : MapKit::PlayerColour(-1);
  return Platform::Color::Lerp(Platform::Color::White(), c, 0.35f);
}
}  // namespace

// No model is placed here; that waits for the Init event or a direct call of Build.
void BuildingsRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { HandleMapEvent(type, payload); });
  if (Play().Selection != nullptr) {
    Subs().Add(Play().Selection->SelectedBuilding,
               [this](Common::DataKeepers::Holder<std::shared_ptr<Building>>&, const std::shared_ptr<Building>& now,
                      const std::shared_ptr<Building>&) {
                 // Clearing the selection also arrives here, as null or as the None building, and
                 // there is nothing to pulse then.
                 if (now == nullptr || now == Building::None()) return;
                 if (SceneObject* model = ModelAt(now->Position)) Pulse(*model);
               });
  }
}

void BuildingsRender::Clear() {
  for (auto& [tile, model] : byTile_) DestroyNow(model);
  byTile_.clear();
}

bool BuildingsRender::Known(const Tile& tile) const { return UserKnows(Play(), tile); }

void BuildingsRender::Build() {
  // Clearing comes before the state check, so a missing game state leaves an empty layer rather
  // than old models.
  Clear();
  if (Play().GameState == nullptr) return;
  for (const auto& [id, player] : Play().GameState->Players) {
    for (const auto& [cityId, city] : player->Cities) {
      for (const auto& [buildingId, building] : city->Buildings) {
        if (Known(building->Position)) InitPlayerBuilding(*player, *building);
      }
    }
  }
}

void BuildingsRender::InitPlayerBuilding(const Player& owner, const Building& building) {
  const Tile tile = building.Position;
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  // A tile holds one model: seeing a building again replaces the earlier model, which also brings
  // back the owner's tint after a blackout.
  if (auto it = byTile_.find(tile); it != byTile_.end()) DestroyNow(it->second);
  // The check compares numeric enum values, so it relies on the supported types lying between Farm
  // and Armory. A type outside that range throws.
  if (static_cast<int>(building.TypeBuilding) < static_cast<int>(BuildingTypeEnum::Farm) ||
      static_cast<int>(building.TypeBuilding) > static_cast<int>(BuildingTypeEnum::Armory)) {
    throw std::runtime_error("Unsupported building type: " + Common::IO::Serialize::EnumName(building.TypeBuilding));
  }
  const auto env = Dimension().CellAt(tile.X, tile.Y).EnviromentResourceType;
  std::string model = MapKit::Building(building.TypeBuilding);
  // Two types depend on the ground: a cabin on a great tree has its own model, and a mine uses the
  // mountain model on anything but a hill.
  if (building.TypeBuilding == BuildingTypeEnum::Cabin && env == EnviromentResourceTypeEnum::GreatTree) model = MapKit::CabinOnTree();
  if (building.TypeBuilding == BuildingTypeEnum::Mine && env != EnviromentResourceTypeEnum::Hill) model = MapKit::MineOnMountain();
  SceneObject& object = Place(model, TileName("Building_", tile.X, tile.Y), Dimension().GetTilePosition(tile.X, tile.Y), 0,
                              nullptr, true);
  SetTint(object, OwnerTint(&owner));
  byTile_[tile] = object;
}

void BuildingsRender::Remove(const Building& building, bool immediate) {
  // The burst plays even when no model stands on the tile; an immediate removal has neither burst
  // nor sinking.
  if (!immediate) InitAndPlayEffect(building.Position.X, building.Position.Y);
  auto it = byTile_.find(building.Position);
  if (it == byTile_.end()) return;
  if (SceneObject* model = it->second.Get(); model != nullptr && !immediate) {
    // From here the tween's callback is responsible for destroying the model. It checks the
    // reference again at the end because the object may have been destroyed while sinking.
    Platform::ObjectRef<SceneObject> sinking(*model);
    Tweens::MoveYTo(model->GetTransform(), finalYOnDestroy, moveDuraction)->OnComplete([sinking] {
      if (SceneObject* o = sinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
    });
    // The table lets go of the sinking model now, so a new building can take the tile before the
    // 0.6 seconds are over.
    it->second.Reset();
  } else {
    DestroyNow(it->second);
  }
  byTile_.erase(it);
}

void BuildingsRender::HandleMapEvent(MapEventType type, const std::any& payload) {
  // The pointer form of any_cast yields null for another payload type instead of throwing, so this
  // lookup can run ahead of the switch for each event.
  const auto* building = std::any_cast<std::shared_ptr<Building>>(&payload);
  const Player* owner = nullptr;
  if (building != nullptr && *building != nullptr && Play().GameState->Players.ContainsKey((*building)->PlayerId)) {
    owner = Play().GameState->Players.At((*building)->PlayerId).get();
  }
  switch (type) {
    case MapEventType::Init: Build(); break;
    case MapEventType::CreateBuilding:
    case MapEventType::SeenBuilding:
      // Covers a payload without a building as well as a building whose player is not in the game
      // state.
      if (owner == nullptr) break;
      if (type == MapEventType::CreateBuilding) InitAndPlayEffect((*building)->Position.X, (*building)->Position.Y);
      InitPlayerBuilding(*owner, **building);
      if (type == MapEventType::CreateBuilding) {
        // There may be no model even now, since InitPlayerBuilding skips tiles off the map.
        if (SceneObject* model = ModelAt((*building)->Position)) {
          auto& t = model->GetTransform();
          // The resting height is read before the shift. With the default of -2, a model resting
          // at 0 starts at -2 and rises back to 0.
          const float y = t.Position().y;
          t.SetPosition(t.Position() + Vector3{0, startYShift, 0});
          Tweens::MoveYTo(t, y, moveDuraction);
        }
      }
      break;
    case MapEventType::DestroyBuilding:
      if (building != nullptr && *building != nullptr) Remove(**building, false);
      break;
    case MapEventType::BlackOutTiles:
      for (const Tile& t : TilesOf(payload)) {
        if (SceneObject* model = ModelAt(t)) SetTint(*model, kOutOfSightTint);
      }
      break;
    case MapEventType::StartedDestroyingBuilding:
      if (building != nullptr && *building != nullptr) Smoke(**building);
      break;
    case MapEventType::FinishedCaptureCity:
      if (const auto* city = std::any_cast<std::shared_ptr<City>>(&payload); city != nullptr && *city != nullptr) {
        Recapture(**city);
      }
      break;
    default: break;
  }
}

// The number passed to MakeSmoke comes from the tile alone, so a tile gives the same one each
// time: (2, 3) gives 2 * 977 + 3 * 31 = 2047.
void BuildingsRender::Smoke(const Building& building) {
  SceneObject* model = ModelAt(building.Position);
  if (model == nullptr) return;
  const Tile tile = building.Position;
  // It lives as long as the model it hangs under.
  MakeSmoke(TileEffect(tile.X, tile.Y, &model->GetTransform()), tile.X * 977 + tile.Y * 31);
}

void BuildingsRender::Recapture(const City& city) {
  const Player* owner = Play().GameState->Players.ContainsKey(city.PlayerId) ? Play().GameState->Players.At(city.PlayerId).get() : nullptr;
  const Player* user = UserOf(Play());
  // Sight is judged once, by the city's own tile, and applies to all its buildings, wherever they
  // stand.
  const bool seen = FogDisabled(Play()) || (user != nullptr && user->VisibleTerritory.Contains(city.Position));
  for (const auto& [id, building] : city.Buildings) {
    SceneObject* model = ModelAt(building->Position);
    if (model == nullptr) continue;
    // Out of sight the user does not know the new owner yet: the model goes, and comes back in
    // the owner's colour when the building is seen again.
    if (seen) {
      SetTint(*model, OwnerTint(owner));
    } else {
      // Removal is immediate because a burst or a sinking model would show the user something out
      // of sight. Remove erases from byTile_, not from the city's list being walked here.
      Remove(*building, true);
    }
  }
}

SceneObject* BuildingsRender::ModelAt(const Tile& tile) const {
  auto it = byTile_.find(tile);
  SceneObject* o = it == byTile_.end() ? nullptr : it->second.Get();
  // A model already waiting for destruction counts as absent, so callers do not tint or animate
  // it.
  return o != nullptr && !o->PendingDestroy() ? o : nullptr;
}

int BuildingsRender::Count() const {
  return static_cast<int>(std::count_if(byTile_.begin(), byTile_.end(), [](const auto& e) { return e.second.Get() != nullptr; }));
}

}  // namespace Torvane::Quarn::Game::MapRender
