/*
 * Draws four layers over the map: clouds on unexplored tiles, border pieces around owned land,
 * buildings and towns. Each layer subscribes to the match in OnBind, makes its models anew on the
 * Init event and patches them as further events arrive. What the local player has explored decides
 * whether clouds, buildings and towns are made, while present sight decides the borders and how a
 * captured city is shown. Models are reached through handles, and the lookups by tile return null
 * once an object is gone or going, so callers test the result before they touch a model.
 */
#include "map_scene/MapElements.h"

#include "map_scene/TileLayers.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/TileSet.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TileSet;
using CommonsEntity::CoreGame::TypePlayerEnum;
using CommonsEntity::CoreGame::Unit;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::Map::Cell;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace {
// Missing game state or game info counts as fog being on, so the territory checks of the callers
// still apply.
bool FogDisabled(const CorePlay& play) {
  return play.GameState != nullptr && play.GameState->GameInfo != nullptr && play.GameState->GameInfo->DisabledFog;
}

// Null when the match has no state yet or PlayerId is not among its players. Callers then treat
// the user as knowing and seeing nothing, unless the fog is disabled.
const Player* UserOf(const CorePlay& play) {
  if (play.GameState == nullptr || !play.GameState->Players.ContainsKey(play.PlayerId)) return nullptr;
  return play.GameState->Players.At(play.PlayerId).get();
}

// The city a map event names: the city itself, or its id (a GUID) among the players' cities.
const City* CityOf(const CorePlay& play, const std::any& payload) {
  // The cast matches the exact type held, so a payload with a null city pointer ends here with
  // null and is not tried as an id. The result is a plain pointer into the match's or the
  // payload's city: use it within the event and do not store it.
  if (const auto* shared = std::any_cast<std::shared_ptr<City>>(&payload)) return shared->get();
  const auto* id = std::any_cast<Common::Guid>(&payload);
  if (id == nullptr || play.GameState == nullptr) return nullptr;
  for (const auto& [playerId, player] : play.GameState->Players) {
    for (const auto& [cityId, city] : player->Cities) {
      if (city->Id() == *id) return city.get();
    }
  }
  return nullptr;
}

// A tint between white and the owner's colour: the model keeps its own colours and takes on
// the owner's hue.
Platform::Color OwnerTint(const Player* owner) {
  // The blend goes 35% of the way to the owner's colour: a channel of 0.2 becomes 1 - 0.8 * 0.35 =
  // 0.72. A null owner takes the colour for index -1.
  const Platform::Color c = owner != nullptr ? MapKit::PlayerColour(ColourSetOf(*owner)) : MapKit::PlayerColour(-1);
  return Platform::Color::Lerp(Platform::Color::White(), c, 0.35f);
}
}  // namespace

// Asks for explored territory, not present sight: a tile seen once stays known. Without a local
// player nothing is known while the fog is on.
bool UserKnows(const CorePlay& play, const Tile& tile) {
  if (FogDisabled(play)) return true;
  const Player* user = UserOf(play);
  return user != nullptr && user->ExploredTerritory.Contains(tile);
}

// A city bot gets the neutral set even when its Index would fit the table, and so does a player
// whose Index falls outside it.
int ColourSetOf(const Player& player) {
  if (player.TypePlayer == TypePlayerEnum::CityBot) return MapKit::NeutralBorders;
  return player.Index >= 0 && player.Index < MapKit::PlayerColours ? player.Index : MapKit::NeutralBorders;
}

// ---- fog clouds

void FogOfUnknownManager::OnBind() {
  Host().System<Platform::Tweening::TweenManager>().SetCapacity(200, 400);
  // The base subscription is what clears and refills the clouds on Init; an override that left
  // this call out would never build them.
  MapCommonRenderer::OnBind();
  // The player is looked up once, while binding. If there is none at this moment, the two
  // territory subscriptions are not made and clouds go only through the SeenTiles event below.
  if (Player* user = const_cast<Player*>(UserOf(Play()))) {
    Subs().Add(user->ExploredTerritory, [this](const Common::DataKeepers::ObsEventType& type, const TileSet::EventData& data) {
      if (type == Common::DataKeepers::ObsEventType::AddAfter) ExploreFog(data.Element);
    });
    Subs().Add(user->OneTimeVisibleTerritory,
               [this](const Common::DataKeepers::ObsEventType& type, const TileSet::EventData& data) {
                 // One effect per tile at most: a tile added twice keeps its first effect. Tiles
                 // off the map are refused here, before an object is made for them.
                 if (type == Common::DataKeepers::ObsEventType::AddAfter && !willShow_.contains(data.Element) &&
                     Dimension().OnMap(data.Element.X, data.Element.Y)) {
                   willShow_[data.Element] = Effect(data.Element, {0.6f, 0.9f, 1, 1});
                 } else if (type == Common::DataKeepers::ObsEventType::ClearAfter) {
                   // Dropping the handles alone would leave the effect objects in the scene, so
                   // they are destroyed before the map is emptied.
                   for (auto& [tile, effect] : willShow_) DestroyNow(effect);
                   willShow_.clear();
                 }
               });
  }
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) {
    // A tile may be reported here and by the explored set as well. The second report does nothing,
    // because ExploreFog empties the tile's slot the first time.
    if (type == MapEventType::SeenTiles) {
      for (const Tile& t : TilesOf(payload)) ExploreFog(t);
    }
  });
}

// The effects hang under Root, so the base's batched clearing already destroys them with the
// clouds; just the handles have to be dropped here.
void FogOfUnknownManager::Clear() {
  MapCommonRenderer::Clear();
  willShow_.clear();
}

// Returning null leaves the tile's slot empty, and ExploreFog later takes that as nothing to
// remove. The tests run before any number is drawn, so explored tiles use up none of the random
// stream.
SceneObject* FogOfUnknownManager::InitMesh(const Cell& /*cell*/, int column, int row, float x, float z, float /*height*/) {
  if (FogDisabled(Play())) return nullptr;
  const Player* user = UserOf(Play());
  if (user == nullptr || user->ExploredTerritory.Contains(Tile(column, row))) return nullptr;
  // A tile is also left clear when its neighbour one column and one row further on is explored:
  // with (4, 4) explored, (3, 3) gets no cloud either.
  if (Dimension().OnMap(column + 1, row + 1) && user->ExploredTerritory.Contains(Tile(column + 1, row + 1))) return nullptr;
  SceneRandom fallback;
  SceneRandom& random = Random != nullptr ? *Random : fallback;
  const int r = random.GetRandom(100);
  // The setting is a threshold that the draw, 0 to 99, must exceed, so a larger value means fewer
  // clouds: at 30 the draws 31 to 99 pass, which is 69 in 100.
  if (!(CreateFogInTileProbability < static_cast<float>(r))) return nullptr;
  // The height falls on one of 100 steps and stays just below the maximum: between 2 and 4, a draw
  // of 50 gives 3 and the highest draw, 99, gives 3.98.
  const float y = MinCloudPosY + (MaxCloudPosY - MinCloudPosY) * static_cast<float>(random.GetRandom(100)) / 100.0f;
  SceneObject& cloud = Place(MapKit::Cloud(), TileName("Cloud_", column, row), {x, y, z});
  auto& t = cloud.GetTransform();
  // The shift is given in the cloud's own axes, so it is turned into world axes before it is added
  // to the world position.
  t.SetPosition(t.Position() + t.TransformDirection(fogShift));
  return &cloud;
}

// The effect sits above the highest cloud by willShowEffectShift, whatever the ground height. It
// fades to the same colour at alpha 0, and its seed comes from the tile, so a tile's effect looks
// the same each time.
SceneObject& FogOfUnknownManager::Effect(const Tile& tile, Platform::Color colour) {
  SceneObject& object = Host().NewObject(TileName("Effect_", tile.X, tile.Y), &Root());
  object.GetTransform().SetPosition(
      {Dimension().GetTilePosX(tile.X), MaxCloudPosY + willShowEffectShift, Dimension().GetTilePosY(tile.Y)});
  auto& effect = object.AddComponent<Platform::Render::ParticleEffect>();
  effect.Duration = 0.6f;
  effect.Size = 0.5f;
  effect.StartColour = colour;
  effect.EndColour = colour.WithAlpha(0);
  effect.Seed = static_cast<std::uint32_t>(tile.X * 977 + tile.Y + 3);
  return object;
}

// Takes a tile's cloud away: the cloud shrinks to nothing and is destroyed at the end, while a
// burst marks the tile. Tiles that never had a cloud, or lost it already, return at once and show
// no burst.
void FogOfUnknownManager::ExploreFog(const Tile& tile) {
  SceneObject* cloud = MeshAt(tile.X, tile.Y);
  if (cloud == nullptr) return;
  // The slot is emptied before the tween starts, so a repeated report during the shrinking finds
  // no cloud and cannot start a second tween on it.
  SetMesh(tile.X, tile.Y, nullptr);
  if (auto it = willShow_.find(tile); it != willShow_.end()) {
    DestroyNow(it->second);
    willShow_.erase(it);
  }
  // The callback holds a handle and not the pointer, since a Clear can destroy the cloud before
  // the shrinking ends.
  Platform::ObjectRef<SceneObject> shrinking(*cloud);
  Tweens::ScaleTo(cloud->GetTransform(), 0.0f, FogScallDownDuraction)->OnComplete([shrinking] {
    if (SceneObject* o = shrinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  // The entry in explored_ keeps a tile from getting a second burst.
  if (!explored_.contains(tile)) explored_[tile] = Effect(tile, {1, 1, 1, 0.9f});
}

// ---- borders

TileBorder CitiesBordersRender::GetTileBorder(const Tile& tile, const TileSet& territory, int width, int height) {
  // A side needs a border when the neighbour there is off the map or not in the territory, so land
  // at the map's edge is closed off too. The four results are for x - 1, x + 1, y - 1 and y + 1,
  // in that order.
  auto outside = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height || !territory.Contains(Tile(x, y)); };
  return {outside(tile.X - 1, tile.Y), outside(tile.X + 1, tile.Y), outside(tile.X, tile.Y - 1), outside(tile.X, tile.Y + 1)};
}

// Picks the fewest pieces that close the tile's open sides. In a strip one tile wide and three
// long, each end has three open sides and gets one ThreeLine, and the middle tile has two opposite
// ones and gets two Lines; a lone tile gets four Lines.
std::vector<CellBorderData> CitiesBordersRender::CalculateBorderData(const Tile& tile, const TileSet& territory, int width,
                                                                     int height) {
  const TileBorder b = GetTileBorder(tile, territory, width, height);
  const int n = b.Count();
  std::vector<CellBorderData> out;
  // Angles are degrees about the vertical axis and go to Place unchanged, so a line at -270 is
  // turned the same way as one at 90.
  auto line = [&](int angle) { out.push_back({BorderType::Line, angle}); };
  if (n == 1) {
    // Each side has one fixed line angle, left -270, bottom -180, right -90 and top 0, which the
    // opposite pairs and the lone tile below use as well.
    line(b.HasLeft ? -270 : b.HasBottom ? -180 : b.HasRight ? -90 : 0);
  } else if (n == 2) {
    // Opposite sides do not meet, so they take two separate lines; two sides that do meet share a
    // single Corner piece.
    if (b.HasLeft && b.HasRight) {
      line(-270);
      line(-90);
    } else if (b.HasTop && b.HasBottom) {
      line(0);
      line(-180);
    } else {
      const int angle = b.HasTop && b.HasRight ? 0 : b.HasBottom && b.HasRight ? 270 : b.HasTop && b.HasLeft ? 90 : 180;
      out.push_back({BorderType::Corner, angle});
    }
  } else if (n == 3) {
    // With three open sides the closed one settles the turn: 0 for the bottom, 180 for the top, 90
    // for the right and 270 for the left.
    const int angle = !b.HasBottom ? 0 : !b.HasTop ? 180 : !b.HasRight ? 90 : 270;
    out.push_back({BorderType::ThreeLine, angle});
  } else if (n == 4) {
    for (int angle : {0, -90, -180, -270}) line(angle);
  } else {
    // No side is open here, so the four direct neighbours are on the map and in the territory.
    // Foreign land can still touch the tile at a diagonal, and it shows when both neighbours
    // beside that diagonal have a border facing it. Each such diagonal adds its own inner corner,
    // so one tile can get several.
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    auto sides = [&](int x, int y) { return GetTileBorder(Tile(x, y), territory, width, height); };
    const int x = tile.X, y = tile.Y;
    if (on(x, y - 1)) {
      if (on(x - 1, y) && sides(x - 1, y).HasTop && sides(x, y - 1).HasLeft) out.push_back({BorderType::InnerCorner, 90});
      if (on(x + 1, y) && sides(x + 1, y).HasTop && sides(x, y - 1).HasRight) out.push_back({BorderType::InnerCorner, 0});
    }
    if (on(x, y + 1)) {
      if (on(x - 1, y) && sides(x - 1, y).HasBottom && sides(x, y + 1).HasLeft) out.push_back({BorderType::InnerCorner, 180});
      if (on(x + 1, y) && sides(x + 1, y).HasBottom && sides(x, y + 1).HasRight) out.push_back({BorderType::InnerCorner, 270});
    }
  }
  return out;
}

void CitiesBordersRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any&) {
    // These events can change who owns a tile or what the user sees. The payload is ignored, as a
    // change on one tile also alters the pieces of its neighbours.
    if (type == MapEventType::Init || type == MapEventType::FinishedCaptureCity || type == MapEventType::UpdateCityTerritory ||
        type == MapEventType::SeenTiles) {
      UpdateBorders();
    }
  });
  // Removes what an earlier binding left under this object; borders appear with the first of the
  // events above.
  Clear();
}

void CitiesBordersRender::Clear() {
  // Goes by the children and not by borders_, so pieces without a handle go too. Destroyed objects
  // leave at the end of the frame, which is why the list can be walked while they are marked.
  for (Platform::Transform* child : Root().Children()) {
    if (!child->Object().PendingDestroy()) Host().Destroy(child->Object());
  }
  borders_.clear();
}

// Rebuilds the borders of the whole map and patches nothing. Without a game state it returns
// before touching the old pieces.
void CitiesBordersRender::UpdateBorders() {
  if (Play().GameState == nullptr) return;
  const Player* user = UserOf(Play());
  const bool all = FogDisabled(Play());
  const int width = Dimension().Width(), height = Dimension().Height();
  for (auto& [id, pieces] : borders_) {
    for (auto& piece : pieces) DestroyNow(piece);
  }
  borders_.clear();
  for (const auto& [id, player] : Play().GameState->Players) {
    // The reference holds until the next emplace_back, which may move the entries; it is used
    // within this turn of the loop and must not be kept longer.
    auto& pieces = borders_.emplace_back(id, std::vector<Platform::ObjectRef<SceneObject>>{}).second;
    const int colourSet = ColourSetOf(*player);
    for (const Tile& tile : player->OwnedTerritory) {
      // Borders follow present sight, not exploration: a tile that was explored but is out of
      // sight shows none.
      if (!all && (user == nullptr || !user->VisibleTerritory.Contains(tile))) continue;
      // The whole territory is passed in, hidden tiles included. Otherwise a false border would
      // run along the limit of the user's sight.
      for (const CellBorderData& d : CalculateBorderData(tile, player->OwnedTerritory, width, height)) {
        // Either one level for the whole map or the tile's ground height. The ground height leaves
        // out the extra rise of hills and mountains, so borders there lie at the foot.
        const float y = useSameY ? borderShiftY : Dimension().GetTileHeight(tile.X, tile.Y) + borderShiftY;
        SceneObject& piece = Place(MapKit::Border(static_cast<BorderPiece>(d.Type), colourSet), TileName("Border_", tile.X, tile.Y),
                                   {Dimension().GetTilePosX(tile.X), y, Dimension().GetTilePosY(tile.Y)}, static_cast<float>(d.angle));
        // Straight lines alone are rescaled, along their own x axis; corners and three-sided
        // pieces keep the size of their model.
        if (d.Type == BorderType::Line) piece.GetTransform().SetLocalScale({singleLBorderLineScaleValue, 1, 1});
        pieces.emplace_back(piece);
      }
    }
  }
}

// Acts on the pieces that exist now. The flag is not stored, so pieces made by a later
// UpdateBorders do not take it over.
void CitiesBordersRender::SetActiveStateForBorders(bool active) {
  for (auto& [id, pieces] : borders_) {
    for (auto& piece : pieces) {
      if (SceneObject* o = piece.Get()) o->SetActive(active);
    }
  }
}

int CitiesBordersRender::PieceCount() const {
  int n = 0;
  for (const auto& [id, pieces] : borders_) n += static_cast<int>(pieces.size());
  return n;
}

// ---- buildings

void BuildingsRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { HandleMapEvent(type, payload); });
  if (Play().Selection != nullptr) {
    Subs().Add(Play().Selection->SelectedBuilding,
               [this](Common::DataKeepers::Holder<std::shared_ptr<Building>>&, const std::shared_ptr<Building>& now,
                      const std::shared_ptr<Building>&) {
                 // Deselecting arrives as null or as the shared empty building, and neither has a
                 // model to pulse.
                 if (now == nullptr || now == Building::None()) return;
                 if (SceneObject* model = ModelAt(now->Position)) Pulse(*model);
               });
  }
}

// Destroys the models held by tile. One that is sinking after Remove is no longer in the map and
// goes when its own tween ends.
void BuildingsRender::Clear() {
  for (auto& [tile, model] : byTile_) DestroyNow(model);
  byTile_.clear();
}

bool BuildingsRender::Known(const Tile& tile) const { return UserKnows(Play(), tile); }

// Starts from an empty layer and makes the buildings on explored tiles. The others come later, one
// at a time, through SeenBuilding.
void BuildingsRender::Build() {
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
  // A tile holds one building model, so a new one replaces the old. SeenBuilding relies on this to
  // refresh a model that was darkened or has another owner's tint.
  if (auto it = byTile_.find(tile); it != byTile_.end()) DestroyNow(it->second);
  // The check compares the enum's numeric order: a building type placed before Farm or after
  // Armory ends in the exception until this range covers it.
  if (static_cast<int>(building.TypeBuilding) < static_cast<int>(BuildingTypeEnum::Farm) ||
      static_cast<int>(building.TypeBuilding) > static_cast<int>(BuildingTypeEnum::Armory)) {
    throw std::runtime_error("Unsupported building type: " + Common::IO::Serialize::EnumName(building.TypeBuilding));
  }
  const auto env = Dimension().CellAt(tile.X, tile.Y).EnviromentResourceType;
  std::string model = MapKit::Building(building.TypeBuilding);
  // Two types change their model with the ground: a cabin on a great tree, and a mine on anything
  // other than a hill, which takes the mountain model.
  if (building.TypeBuilding == BuildingTypeEnum::Cabin && env == EnviromentResourceTypeEnum::GreatTree) model = MapKit::CabinOnTree();
  if (building.TypeBuilding == BuildingTypeEnum::Mine && env != EnviromentResourceTypeEnum::Hill) model = MapKit::MineOnMountain();
  SceneObject& object = Place(model, TileName("Building_", tile.X, tile.Y), Dimension().GetTilePosition(tile.X, tile.Y), 0,
                              nullptr, true);
  SetTint(object, OwnerTint(&owner));
  byTile_[tile] = object;
}

// Takes a building off the map, with a burst and a sinking model, or silently at once when
// `immediate` is set. The burst plays even if the tile has no model.
void BuildingsRender::Remove(const Building& building, bool immediate) {
  if (!immediate) InitAndPlayEffect(building.Position.X, building.Position.Y);
  auto it = byTile_.find(building.Position);
  if (it == byTile_.end()) return;
  if (SceneObject* model = it->second.Get(); model != nullptr && !immediate) {
    // The handle passes to the tween's callback and the tile is freed right away. ModelAt no
    // longer returns the sinking model, and a new building can take the tile before the old one
    // has gone.
    Platform::ObjectRef<SceneObject> sinking(*model);
    // finalYOnDestroy is a world height and not a distance, so models from high and low ground end
    // at the same level.
    Tweens::MoveYTo(model->GetTransform(), finalYOnDestroy, moveDuraction)->OnComplete([sinking] {
      if (SceneObject* o = sinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
    });
    it->second.Reset();
  } else {
    DestroyNow(it->second);
  }
  byTile_.erase(it);
}

void BuildingsRender::HandleMapEvent(MapEventType type, const std::any& payload) {
  const auto* building = std::any_cast<std::shared_ptr<Building>>(&payload);
  const Player* owner = nullptr;
  // The owner is found by the building's PlayerId and stays null for another payload or an unknown
  // player. A building payload needs a game state, as it is not tested here.
  if (building != nullptr && *building != nullptr && Play().GameState->Players.ContainsKey((*building)->PlayerId)) {
    owner = Play().GameState->Players.At((*building)->PlayerId).get();
  }
  switch (type) {
    case MapEventType::Init: Build(); break;
    case MapEventType::CreateBuilding:
    case MapEventType::SeenBuilding:
      // A non-null owner also proves that the payload holds a building, which the dereferences
      // below depend on.
      if (owner == nullptr) break;
      if (type == MapEventType::CreateBuilding) InitAndPlayEffect((*building)->Position.X, (*building)->Position.Y);
      InitPlayerBuilding(*owner, **building);
      if (type == MapEventType::CreateBuilding) {
        if (SceneObject* model = ModelAt((*building)->Position)) {
          auto& t = model->GetTransform();
          // The resting height is read before the model is shifted. With a rest of 1.5 and a
          // startYShift of 5 the model starts at 6.5 and moves back to 1.5.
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
        // The model stays, since the user remembers the building; the next SeenBuilding makes a
        // new model in the owner's tint.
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

void BuildingsRender::Smoke(const Building& building) {
  SceneObject* model = ModelAt(building.Position);
  if (model == nullptr) return;
  const Tile tile = building.Position;
  // It lives as long as the model it hangs under.
  MakeSmoke(TileEffect(tile.X, tile.Y, &model->GetTransform()), tile.X * 977 + tile.Y * 31);
}

// The caller's seed is multiplied in 32 bits, where wrapping is well defined. The factor is odd,
// so different seeds stay different and neighbouring tiles do not smoke in step.
void MakeSmoke(Platform::Render::ParticleEffect& effect, int seed) {
  // Until the object it hangs under goes.
  static constexpr EffectLook kSmoke{1e6f, 10, 1.4f, 1.2f, 0.5f, {0.35f, 0.35f, 0.37f, 0.9f}, {0.75f, 0.75f, 0.78f, 0}};
  kSmoke.ApplyTo(effect, static_cast<std::uint32_t>(seed) * 2654435761u + 5);
}

// Emits for as long as the smoke does, so the flames end with their object. Its own factor and
// offset give it another particle pattern than smoke on the same tile.
void MakeFlames(Platform::Render::ParticleEffect& effect, int seed) {
  static constexpr EffectLook kFlames{1e6f, 24, 0.7f, 1.8f, 0.35f, {1, 0.75f, 0.2f, 1}, {0.8f, 0.15f, 0.05f, 0}};
  kFlames.ApplyTo(effect, static_cast<std::uint32_t>(seed) * 2246822519u + 11);
}

void BuildingsRender::Recapture(const City& city) {
  const Player* owner = Play().GameState->Players.ContainsKey(city.PlayerId) ? Play().GameState->Players.At(city.PlayerId).get() : nullptr;
  const Player* user = UserOf(Play());
  // Present sight decides here, because having explored the tile once does not tell the user who
  // has just taken the city.
  const bool seen = FogDisabled(Play()) || (user != nullptr && user->VisibleTerritory.Contains(city.Position));
  for (const auto& [id, building] : city.Buildings) {
    SceneObject* model = ModelAt(building->Position);
    if (model == nullptr) continue;
    // Out of sight the user does not know the new owner yet: the model goes, and comes back in
    // the owner's colour when the building is seen again.
    if (seen) {
      SetTint(*model, OwnerTint(owner));
    } else {
      // Removed at once, as a burst or a sinking model would give away a capture the user cannot
      // see.
      Remove(*building, true);
    }
  }
}

SceneObject* BuildingsRender::ModelAt(const Tile& tile) const {
  auto it = byTile_.find(tile);
  SceneObject* o = it == byTile_.end() ? nullptr : it->second.Get();
  return o != nullptr && !o->PendingDestroy() ? o : nullptr;
}

int BuildingsRender::Count() const {
  return static_cast<int>(std::count_if(byTile_.begin(), byTile_.end(), [](const auto& e) { return e.second.Get() != nullptr; }));
}

// ---- cities

void CitiesRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { HandleMapEvent(type, payload); });
  // Units matter to this layer because a unit standing in a city hides the quarter of the town it
  // occupies.
  Subs().Add(Play().UnitEvents, [this](const MatchClient::UnitsEventType& type, const std::shared_ptr<Unit>& unit) {
    if (unit != nullptr) HandleUnitsEvent(type, *unit);
  });
}

// Destroying a town's model also takes the banner, smoke and flames, which hang under it.
void CitiesRender::Clear() {
  for (auto& [tile, view] : byTile_) DestroyNow(view.model);
  byTile_.clear();
}

void CitiesRender::Build() {
  Clear();
  if (Play().GameState == nullptr) return;
  for (const auto& [id, player] : Play().GameState->Players) {
    for (const auto& [cityId, city] : player->Cities) {
      if (UserKnows(Play(), city->Position)) MakeCity(city);
    }
  }
}

// Sets who the town is drawn for, which changes nothing on screen by itself. MakeCity calls it
// before Bind and ShowCity before Generate, so the town is built with the right colour and tribe.
void CitiesRender::SetOwner(CityRender::CityRender& render, const City& city) const {
  const auto& players = Play().GameState->Players;
  const Player* owner = players.ContainsKey(city.PlayerId) ? players.At(city.PlayerId).get() : nullptr;
  // A city bot's city (and one without an owner) is a village.
  const bool village = owner == nullptr || owner->TypePlayer == TypePlayerEnum::CityBot;
  render.playerIndex = village ? -1 : ColourSetOf(*owner);
  render.tribe = village ? CommonsEntity::CoreGame::TribesEnum::Non : owner->Tribe;
}

void CitiesRender::MakeCity(const std::shared_ptr<City>& city) {
  const Tile tile = city->Position;
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  // Build, ShowCity and FinishCapture make sure that no live town is left on the tile before they
  // call this. Should one be there, it is kept and the new city is not drawn.
  if (ViewOf(tile) != nullptr) {
    Platform::EngineLog::Write(Platform::LogType::Warning, "Rare case! Check what all is ok");
    return;
  }
  SceneObject& object = Host().NewObject(TileName("City_", tile.X, tile.Y), &Root());
  object.GetTransform().SetPosition(Dimension().GetTilePosition(tile.X, tile.Y));
  auto& render = object.AddComponent<CityRender::CityRender>();
  render.materials.clear();
  // Entry i holds the colour of player index i, the same numbering SetOwner uses for playerIndex.
  for (int i = 0; i < MapKit::PlayerColours; ++i) render.materials.emplace_back(MapKit::PlayerColour(i));
  SetOwner(render, *city);
  render.Bind(city);
  if (!render.LastError.empty()) Platform::EngineLog::Write(Platform::LogType::Error, render.LastError);
  // The view keeps a plain pointer to the CityRender component, valid as long as the model lives.
  // ViewOf therefore tests the model before it hands out a view.
  byTile_[tile] = CityView{Platform::ObjectRef<SceneObject>(object), {}, {}, {}, &render, false};
  // Must follow the line above: it finds the town through byTile_ and would do nothing before the
  // entry exists.
  UpdateQuarters(tile);
}

// Brings a known town up to date when it is seen again: new owner, rebuilt meshes, darkening off.
// The quarters come last, so that they are applied to the rebuilt town.
void CitiesRender::ShowCity(const std::shared_ptr<City>& city) {
  CityView* view = ViewOf(city->Position);
  if (view == nullptr) {
    MakeCity(city);
    return;
  }
  SetOwner(*view->render, *city);
  view->render->Generate();
  view->render->SetBlackout(false);
  UpdateQuarters(city->Position);
}

void CitiesRender::UpdateQuarters(const Tile& tile) {
  CityView* view = ViewOf(tile);
  if (view == nullptr || Play().GameState == nullptr) return;
  CityRender::CityRender& render = *view->render;
  // Starts from a fully visible town and hides quarters by the units now on the tile, so it needs
  // no record of earlier units. With units at Center and Top, the bottom left and top right
  // quarters go.
  render.SetAllQuartersVisibility(true);
  using CommonsEntity::CoreGame::TileUnitPosition;
  for (const auto& unit : CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*Play().GameState, tile)) {
    switch (unit->TileUnitPosition.Get()) {
      case TileUnitPosition::Center:
      case TileUnitPosition::Bottom: render.SetBottomLeftQuarterVisibility(false); break;
      case TileUnitPosition::Left: render.SetTopLeftQuarterVisibility(false); break;
      case TileUnitPosition::Right: render.SetBottomRightQuarterVisibility(false); break;
      case TileUnitPosition::Top: render.SetTopRightQuarterVisibility(false); break;
    }
  }
}

void CitiesRender::HandleUnitsEvent(MatchClient::UnitsEventType type, const Unit& unit) {
  using MatchClient::UnitsEventType;
  switch (type) {
    case UnitsEventType::SeenUnit:
    case UnitsEventType::CreateUnit:
    case UnitsEventType::UnitArrivedToTile: UpdateQuarters(unit.Position); break;
    case UnitsEventType::UnitLeaveTile:
      // The tile to refresh is the one the unit set out from, which is its start position of the
      // round and not its present Position.
      if (unit.RoundData != nullptr) UpdateQuarters(unit.RoundData->StartRoundPosition);
      break;
    case UnitsEventType::DestroyUnit:
      // If the unit that was capturing the city is destroyed, the capture's banner and smoke have
      // to go with it.
      if (unit.RoundData != nullptr && unit.RoundData->IsCaptureCity && Play().GameState != nullptr) {
        if (auto city = CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*Play().GameState, unit.Position)) {
          CancelEffects(*city);
        }
      }
      UpdateQuarters(unit.Position);
      break;
    default: break;
  }
}

// Returns null for an entry whose model is gone or going. Callers that get a view may therefore
// use its model and render pointer without another test.
CitiesRender::CityView* CitiesRender::ViewOf(const Tile& tile) {
  auto it = byTile_.find(tile);
  return it == byTile_.end() || it->second.model.Get() == nullptr || it->second.model.Get()->PendingDestroy() ? nullptr
                                                                                                             : &it->second;
}

const CitiesRender::CityView* CitiesRender::ViewOf(const Tile& tile) const {
  auto it = byTile_.find(tile);
  return it == byTile_.end() || it->second.model.Get() == nullptr || it->second.model.Get()->PendingDestroy() ? nullptr
                                                                                                             : &it->second;
}

void CitiesRender::StartCapture(const City* city) {
  // Unlike the other city events, this one treats a missing city or town as an error:
  // HandleMapEvent passes null on when the payload is no city, and the exception leaves through
  // the event's caller.
  if (city == nullptr) throw std::runtime_error("started captured city is null");
  CityView* view = ViewOf(city->Position);
  if (view == nullptr) throw std::runtime_error("cityViewElements for city ID " + city->Id().ToString() + " not found");
  const Tile t = city->Position;
  SceneObject& model = *view->model.Get();
  // The tests on the banner and the smoke keep a repeated event from adding a second one.
  if (view->warBanner.Get() == nullptr) {
    // Place takes a world point, so the offset from the tile's centre is added first; the banner
    // hangs under the town's model and goes with it.
    view->warBanner = Place(MapKit::WarBanner(), TileName("WarBanner_", t.X, t.Y), Dimension().GetTilePosition(t.X, t.Y) + Vector3{-0.9f, 0, 0.6f},
                            0, &model.GetTransform(), true);
  }
  if (view->smoke.Get() == nullptr) {
    auto& smoke = TileEffect(t.X, t.Y, &model.GetTransform());
    MakeSmoke(smoke, t.X * 31 + t.Y);
    view->smoke = smoke.Object();
  }
}

void CitiesRender::FinishCapture(const std::shared_ptr<City>& city) {
  // The old town is destroyed with its capture effects, and its entry goes before MakeCity, which
  // refuses a tile that still has a live town.
  if (auto it = byTile_.find(city->Position); it != byTile_.end()) {
    DestroyNow(it->second.model);
    byTile_.erase(it);
  }
  // Out of the user's sight the city has no model until it is seen again, with its new owner.
  const Player* user = UserOf(Play());
  if (FogDisabled(Play()) || (user != nullptr && user->VisibleTerritory.Contains(city->Position))) MakeCity(city);
}

// Clears the effects of both capturing and destroying a city. The handles are reset too, so a
// later capture can make its effects again.
void CitiesRender::CancelEffects(const City& city) {
  CityView* view = ViewOf(city.Position);
  if (view == nullptr) return;
  DestroyNow(view->warBanner);
  DestroyNow(view->smoke);
  DestroyNow(view->pillaged);
}

void CitiesRender::FinishDestroy(const City& city) {
  CityView* view = ViewOf(city.Position);
  if (view == nullptr) return;
  const Tile t = city.Position;
  SceneObject& model = *view->model.Get();
  if (view->pillaged.Get() == nullptr) {
    auto& flames = TileEffect(t.X, t.Y, &model.GetTransform());
    // TileEffect would give the flames the same name as the smoke on this tile; the new name tells
    // the two objects apart.
    flames.Object().SetName(TileName("CityPillagedEffect_", t.X, t.Y));
    MakeFlames(flames, t.X * 17 + t.Y);
    view->pillaged = flames.Object();
  }
  // The smoke may still be there from StartCapture, in which case it is kept.
  if (view->smoke.Get() == nullptr) {
    auto& smoke = TileEffect(t.X, t.Y, &model.GetTransform());
    MakeSmoke(smoke, t.X * 31 + t.Y);
    view->smoke = smoke.Object();
  }
  // The town goes; the ground it stood on burns.
  view->render->DeleteCityObjects();
  view->destroyed = true;
}

void CitiesRender::ChangedCityLevel(const City& city) {
  CityView* view = ViewOf(city.Position);
  if (view == nullptr) return;
  // The town dips and rises rebuilt while the user can still take the level's rewards (the
  // planning phase); otherwise it is rebuilt at once, so it never shows a level it has left.
  if (Play().State.Get() == MatchClient::CorePlayState::PlaningPhase && city.UnReceivedRewardOnLevels.Count() > 0) {
    LevelUp(*view, city.Position);
    InitAndPlayEffect(city.Position.X, city.Position.Y);
  } else {
    view->render->Generate();
    UpdateQuarters(city.Position);
  }
}

void CitiesRender::LevelUp(CityView& view, const Tile& tile) {
  Platform::Transform& root = view.render->GetCityMeshes();
  // The resting position is read first, because the second move has to bring the meshes back to
  // exactly this point.
  const Vector3 rest = root.LocalPosition();
  auto sequence = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  sequence->SetLink(*view.model.Get());
  sequence->Append(Tweens::LocalMoveTo(root, rest - Vector3{0, 3, 0}, cityDownTime));
  sequence->Append(Tweens::LocalMoveTo(root, rest, cityUpTime));
  // The callback gets a handle and a copy of the tile, since the view's map entry can be erased
  // before the sequence ends. OnLevelUp then runs after both moves, with the town back at rest.
  Platform::ObjectRef<SceneObject> model = view.model;
  // Bound to the town's life (`SetLink`): a town remade or gone before the end is not touched.
  sequence->AppendCallback([this, model, tile = tile] {
    SceneObject* o = model.Get();
    if (o == nullptr || o->PendingDestroy()) return;
    if (auto* render = o->GetComponent<CityRender::CityRender>()) {
      render->OnLevelUp();
      UpdateQuarters(tile);
    }
  });
  // Holds the latest sequence alone, so IsLevelUpRunning speaks for the town that levelled up
  // last.
  cityLevelUpSequence_ = sequence;
}

bool CitiesRender::IsLevelUpRunning() const {
  return cityLevelUpSequence_ != nullptr && cityLevelUpSequence_->IsActive();
}

// Selecting a tile in one of the user's own territories makes that city's town swell by 12% and
// shrink back. Other players' cities do not react.
void CitiesRender::OnSelectTile(const Tile& tile) {
  // A second run during the animation would take the swollen scale for the normal one: 1.12 * 1.12
  // = 1.2544, and the town would settle too large. The flag is shared by the towns, so one moves
  // at a time.
  if (*isCityAnimate_ || Play().GameState == nullptr) return;
  const Player* user = UserOf(Play());
  if (user == nullptr) return;
  for (const auto& [id, city] : user->Cities) {
    if (!city->Territory.Contains(tile)) continue;
    CityView* view = ViewOf(city->Position);
    if (view == nullptr) return;
    auto& t = view->model.Get()->GetTransform();
    const Vector3 scale = t.LocalScale();
    t.SetLocalScale(scale * 1.12f);
    *isCityAnimate_ = true;
    // The flag is lowered on kill and not on completion, so a tween cut short frees it as well.
    Tweens::ScaleTo(t, scale, 0.25f)->OnKill([running = isCityAnimate_] { *running = false; });
    return;
  }
}

void CitiesRender::HandleMapEvent(MapEventType type, const std::any& payload) {
  // `city` is set just for a payload that holds the city itself. The cases that also accept a
  // city's id go through CityOf.
  const auto* shared = std::any_cast<std::shared_ptr<City>>(&payload);
  const City* city = shared != nullptr ? shared->get() : nullptr;
  switch (type) {
    case MapEventType::Init: Build(); break;
    case MapEventType::SeenCity:
      if (city != nullptr) ShowCity(*shared);
      break;
    case MapEventType::ChangedCityLevel:
      if (const City* changed = CityOf(Play(), payload)) ChangedCityLevel(*changed);
      break;
    case MapEventType::FinishedCaptureCity:
      if (city != nullptr) FinishCapture(*shared);
      break;
    case MapEventType::StartedCapturingCity: StartCapture(city); break;
    case MapEventType::CanceledCaptureCity:
    case MapEventType::CanceledDestroyCity:
      if (city != nullptr) CancelEffects(*city);
      break;
    case MapEventType::FinishedDestroyCity:
      if (city != nullptr) FinishDestroy(*city);
      break;
    case MapEventType::SelectTile:
      for (const Tile& t : TilesOf(payload)) OnSelectTile(t);
      break;
    case MapEventType::CityBonusAction:
      // Outside the planning phase a bonus is not shown, and it is not kept for later either.
      if (const City* bonus = CityOf(Play(), payload); bonus != nullptr && Play().State.Get() == MatchClient::CorePlayState::PlaningPhase) {
        if (CityView* view = ViewOf(bonus->Position)) view->render->OnCityBonus();
      }
      break;
    case MapEventType::HideCity:
      // Out of sight the town stays, darkened.
      if (city != nullptr) {
        if (CityView* view = ViewOf(city->Position)) view->render->SetBlackout(true);
      }
      break;
    default: break;
  }
}

// The pointer belongs to the town's object; it is void once the town is remade, as FinishCapture
// does, so ask again after such events.
CityRender::CityRender* CitiesRender::RenderAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : view->render;
}

SceneObject* CitiesRender::CityAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  SceneObject* o = view == nullptr ? nullptr : view->model.Get();
  return o != nullptr && !o->PendingDestroy() ? o : nullptr;
}


// Null both when there is no town and when its banner has been cancelled. The smoke and flames
// lookups below follow the same rule.
SceneObject* CitiesRender::WarBannerAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : LiveObject(view->warBanner);
}
SceneObject* CitiesRender::SmokeAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : LiveObject(view->smoke);
}
SceneObject* CitiesRender::PillageAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : LiveObject(view->pillaged);
}

// Counts towns that are still alive, as an entry can outlast its model until it is replaced or
// cleared.
int CitiesRender::Count() const {
  return static_cast<int>(std::count_if(byTile_.begin(), byTile_.end(), [](const auto& e) { return LiveObject(e.second.model) != nullptr; }));
}

}  // namespace Torvane::Quarn::Game::MapRender
