/*
 * Makes the mesh files that cities are built from and assembles a city's town out of them. A
 * catalogue of shape makers writes the files, and the block groups refer to them by the same
 * names, one group per tribe. The city component seeds a generator from its city, has the town
 * planned, then goes on with the same generator to choose a mesh variant for each part. Parts are
 * kept in one list for deletion and tinting and, for rooms, roofs and the monument, also by
 * quarter for hiding. Any change to the town is a full rebuild, which repeats the same draws from
 * the seed.
 */
#include "map_scene/city/CityRender.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "map_scene/units/PartMesh.h"
#include "model/state/city/City.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Quaternion.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender::CityRender {

using CommonsEntity::CoreGame::TribesEnum;
using Platform::Color;
using Platform::Vector3;
using Units::PartMesh;

namespace {

constexpr float kSquare = 0.7853982f;  // four corners on the diagonals: faces on the axes

using Maker = std::function<void(PartMesh&)>;

// Footprints before the 0.7 part scale: one cell is 0.5, a 2 x 2 block 1.0; a storey is 0.5 high.
void Floor(PartMesh& m, float side) { m.Box({0, 0.07f, 0}, {side * 0.94f, 0.14f, side * 0.94f}); }
// A room stands on y = 0 and is 0.5 high, so storeys stack without gaps; the ledge of variant 1
// reaches from 0.46 to 0.5, flush with the top. Round rooms take only their width from the
// variant.
void Room(PartMesh& m, float side, bool round, int variant) {
  const float w = side * (variant == 0 ? 0.84f : 0.76f);
  if (round) {
    m.Prism({0, 0, 0}, w * 0.55f, w * 0.52f, 0.5f, 8);
  } else {
    m.Box({0, 0.25f, 0}, {w, 0.5f, w});
    // A door or window band on the front and a ledge.
    m.Box({0, 0.2f, w * 0.5f + 0.01f}, {w * 0.3f, 0.26f, 0.03f});
    if (variant == 1) m.Box({0, 0.48f, 0}, {w * 1.06f, 0.04f, w * 1.06f});
  }
}
// Roofs also start at y = 0, because Render places them at the top of the last storey. Tribal uses
// the default branch, a plain eight-sided cone.
void Roof(PartMesh& m, float side, TribesEnum tribe, int variant) {
  const float h = side * 0.5f;
  switch (tribe) {
    case TribesEnum::Europeans:
      if (variant == 0) {
        m.Prism({0, 0, 0}, side * 0.62f, 0.0f, h * 1.2f, 4, kSquare);
      } else {
        // A gable, ridge along x.
        const float x0 = -side * 0.46f, x1 = side * 0.46f, z0 = -side * 0.46f, z1 = side * 0.46f, top = h * 1.1f;
        // Two slopes, two end triangles and an underside close the gable. The corners are ordered
        // so that each face's right-hand normal points outward, the first slope's up and towards
        // -z; keep that order when changing a face.
        m.Quad({x0, 0, z0}, {x0, top, 0}, {x1, top, 0}, {x1, 0, z0});
        m.Quad({x1, 0, z1}, {x1, top, 0}, {x0, top, 0}, {x0, 0, z1});
        m.Tri({x0, 0, z1}, {x0, top, 0}, {x0, 0, z0});
        m.Tri({x1, 0, z0}, {x1, top, 0}, {x1, 0, z1});
        m.Quad({x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {x0, 0, z0});
      }
      break;
    case TribesEnum::Persians:
      m.Prism({0, 0, 0}, side * 0.4f, side * 0.34f, h * 0.4f, 8);
      // Starts at the height and radius where the part below ends, so the two join into one dome.
      m.Prism({0, h * 0.4f, 0}, side * 0.34f, 0.0f, h * (variant == 0 ? 0.7f : 1.1f), 8);
      break;
    case TribesEnum::Japanese:
      m.Prism({0, 0, 0}, side * 0.72f, side * 0.3f, h * 0.35f, 4, kSquare);
      if (variant == 1) m.Prism({0, h * 0.35f, 0}, side * 0.32f, 0.0f, h * 0.4f, 4, kSquare);
      break;
    default:
      m.Prism({0, 0, 0}, side * 0.5f, 0.0f, h * (variant == 0 ? 1.1f : 1.5f), 8);
      break;
  }
}
void Paving(PartMesh& m, float side) { m.Box({0, 0.02f, 0}, {side, 0.04f, side}); }

// `name` becomes the prefix of the tribe's mesh files, and `roofWeight` is the share of the
// owner's colour in its roofs.
struct Style {
  TribesEnum tribe;
  const char* name;
  Color rooms;
  Color roofs;
  float roofWeight;
};
// The order is fixed: CitiesBlocksHolder's constructor takes the styles by index, 0 to 3.
constexpr Style kStyles[] = {
    {TribesEnum::Europeans, "Europeans", {0.95f, 0.9f, 0.8f, 1}, {0.55f, 0.25f, 0.2f, 1}, 0.8f},
    {TribesEnum::Persians, "Persians", {0.93f, 0.83f, 0.62f, 1}, {0.92f, 0.86f, 0.7f, 1}, 0.6f},
    {TribesEnum::Japanese, "Japanese", {0.84f, 0.7f, 0.52f, 1}, {0.3f, 0.3f, 0.33f, 1}, 0.7f},
    {TribesEnum::Tribal, "Tribal", {0.72f, 0.56f, 0.36f, 1}, {0.86f, 0.73f, 0.42f, 1}, 0.45f},
};
constexpr Color kFloor{0.62f, 0.6f, 0.56f, 1};
constexpr Color kPaving{0.6f, 0.56f, 0.5f, 1};

std::string File(const std::string& name) { return "cities/" + name + ".obj"; }

// Maps each mesh name to its maker: 4 styles x 2 variants x 4 parts, plus 7 shared meshes, 39 in
// all. S2 parts have a side of 0.5 for one cell, S4 parts a side of 1.0 for a 2 x 2 block.
std::map<std::string, Maker> Catalogue() {
  std::map<std::string, Maker> c;
  for (const Style& s : kStyles) {
    const std::string t = s.name;
    const bool round = s.tribe == TribesEnum::Tribal;
    for (int v = 0; v < 2; ++v) {
      const std::string n = std::to_string(v);
      // The makers run after the loop has ended, so they capture their values by copy.
      c[t + "_roomS2_" + n] = [round, v](PartMesh& m) { Room(m, 0.5f, round, v); };
      c[t + "_roomS4_" + n] = [round, v](PartMesh& m) { Room(m, 1.0f, round, v); };
      c[t + "_roofS2_" + n] = [tribe = s.tribe, v](PartMesh& m) { Roof(m, 0.5f, tribe, v); };
      c[t + "_roofS4_" + n] = [tribe = s.tribe, v](PartMesh& m) { Roof(m, 1.0f, tribe, v); };
    }
  }
  c["floorS2"] = [](PartMesh& m) { Floor(m, 0.5f); };
  c["floorS4"] = [](PartMesh& m) { Floor(m, 1.0f); };
  c["tileS2"] = [](PartMesh& m) { Paving(m, 0.5f); };
  c["tileS4"] = [](PartMesh& m) { Paving(m, 1.0f); };
  c["wall"] = [](PartMesh& m) {
    // Given in final size, since Render sets the wall's scale back to 1.
    constexpr float r = 1.98f, h = 0.34f, t = 0.12f;
    m.Box({0, h / 2, -r}, {2 * r, h, t});
    m.Box({0, h / 2, r}, {2 * r, h, t});
    m.Box({-r, h / 2, 0}, {t, h, 2 * r});
    m.Box({r, h / 2, 0}, {t, h, 2 * r});
    for (float x : {-r, r}) {
      for (float z : {-r, r}) m.Prism({x, 0, z}, 0.16f, 0.14f, h * 1.6f, 6);
    }
  };
  c["monument"] = [](PartMesh& m) {
    m.Box({0, 0.08f, 0}, {0.46f, 0.16f, 0.46f});
    // The shaft runs from the base's top at 0.16 up to 1.26, where the tip begins.
    m.Prism({0, 0.16f, 0}, 0.14f, 0.09f, 1.1f, 4, kSquare);
    m.Prism({0, 1.26f, 0}, 0.09f, 0.0f, 0.2f, 4, kSquare);
  };
  c["village"] = [](PartMesh& m) {
    const Vector3 huts[] = {{-0.6f, 0, -0.3f}, {0.55f, 0, -0.45f}, {0.05f, 0, 0.55f}};
    for (const Vector3& at : huts) {
      m.Prism(at, 0.32f, 0.3f, 0.32f, 8);
      m.Prism({at.x, 0.32f, at.z}, 0.42f, 0.0f, 0.42f, 8);
    }
    for (int i = 0; i < 10; ++i) {
      // A tenth of a full turn per post, which spaces the ten evenly on a circle of radius 1.25.
      const float a = static_cast<float>(i) * 0.6283185f;
      m.Box({1.25f * std::cos(a), 0.14f, 1.25f * std::sin(a)}, {0.07f, 0.28f, 0.07f});
    }
  };
  return c;
}

// The names built here must match the keys in Catalogue, or the group would point at files that
// Write doesn't make. The last number of each entry is the weight of the owner's colour.
CityBlocksGroup GroupOf(const Style& s) {
  CityBlocksGroup g;
  const std::string t = s.name;
  for (int v = 0; v < 2; ++v) {
    const std::string n = std::to_string(v);
    g.roomsS2.push_back({File(t + "_roomS2_" + n), s.rooms, 0.15f});
    g.roomsS4.push_back({File(t + "_roomS4_" + n), s.rooms, 0.15f});
    g.roofsS2.push_back({File(t + "_roofS2_" + n), s.roofs, s.roofWeight});
    g.roofsS4.push_back({File(t + "_roofS4_" + n), s.roofs, s.roofWeight});
  }
  g.floorsS2 = {{File("floorS2"), kFloor, 0.1f}};
  g.floorsS4 = {{File("floorS4"), kFloor, 0.1f}};
  g.tilesS2 = {{File("tileS2"), kPaving, 0.08f}};
  g.tilesS4 = {{File("tileS4"), kPaving, 0.08f}};
  return g;
}

}  // namespace

CitiesBlocksHolder::CitiesBlocksHolder()
    : startCity{File("village"), {0.75f, 0.6f, 0.42f, 1}, 1},
      village{File("village"), {0.75f, 0.6f, 0.42f, 1}, 1},
      europeans(GroupOf(kStyles[0])),
      persians(GroupOf(kStyles[1])),
      japanese(GroupOf(kStyles[2])),
      tiki(GroupOf(kStyles[3])) {}

const CityBlocksGroup& CitiesBlocksHolder::GetCityBlocksGroupByTribe(TribesEnum tribe) const {
  switch (tribe) {
    case TribesEnum::Europeans: return europeans;
    case TribesEnum::Persians: return persians;
    case TribesEnum::Japanese: return japanese;
    case TribesEnum::Tribal: return tiki;
    // During a rebuild this ends up in Generate's handler, which logs it and stores it in
    // LastError.
    default: throw std::invalid_argument("Unknown tribe city block request");
  }
}

const CitiesBlocksHolder& CitiesBlocksHolder::Default() {
  static const CitiesBlocksHolder holder;
  return holder;
}

int CitiesBlocksHolder::Write(const std::filesystem::path& meshFolder) {
  int n = 0;
  for (const auto& [name, make] : Catalogue()) {
    PartMesh m;
    make(m);
    Units::WritePartIfChanged(meshFolder / File(name), m.Obj());
    ++n;
  }
  // Counts every mesh in the catalogue, including those whose file needed no change.
  return n;
}

std::vector<std::string> CitiesBlocksHolder::AllMeshes() {
  std::vector<std::string> names;
  for (const auto& entry : Catalogue()) names.push_back(File(entry.first));
  return names;
}

// ---- CityRender

CityRender::CityRender()
    : cityWall{File("wall"), {0.7f, 0.68f, 0.64f, 1}, 0.2f},
      cityMonument{File("monument"), {0.95f, 0.85f, 0.5f, 1}, 0.25f},
      villageMesh{File("village"), {0.75f, 0.6f, 0.42f, 1}, 1} {}

void CityRender::Awake() {
  if (root == nullptr) root = &Host().NewObject("CityMeshes", &GetTransform()).GetTransform();
}

// `city` must not be null, as its monument and wall values are subscribed to here. Level has no
// subscription: a new level shows only once OnLevelUp or another rebuild runs.
void CityRender::Bind(std::shared_ptr<CommonsEntity::CoreGame::City> city) {
  Unbind();
  city_ = std::move(city);
  Generate();
  subs_.Add(city_->HasMonument, [this](auto&, const bool&, const bool&) { Generate(); });
  subs_.Add(city_->HasWalls, [this](auto&, const bool&, const bool&) { Generate(); });
}

// Ends the updates but leaves the drawn parts in place.
void CityRender::Unbind() {
  subs_.Clear();
  city_ = nullptr;
}

void CityRender::DeleteCityObjects() {
  for (auto& part : allElements_) {
    if (auto* r = part.Get(); r != nullptr && !r->Object().PendingDestroy()) Host().DestroyImmediate(r->Object());
  }
  cityBuildingPlan.ListHouses.clear();
  cityBuildingPlan.RoadTiles.clear();
  for (auto& q : quarters_) q.clear();
  // allElements_ and meshOf_ are matched by index, so they must be emptied together, just as
  // GeneratePart and the village branch fill them together.
  allElements_.clear();
  meshOf_.clear();
}

// Index -1 means a village without an owner; any other index needs an entry in `materials`, or
// this throws.
const Platform::Render::Material& CityRender::OwnerMaterial() const {
  if (playerIndex == -1) return villageMaterial;
  if (playerIndex < 0 || playerIndex >= static_cast<int>(materials.size())) {
    throw std::out_of_range("unsupported player count. Add materials");
  }
  return materials[static_cast<std::size_t>(playerIndex)];
}

Platform::Render::MeshRenderer& CityRender::GeneratePart(const CityMesh& mesh, Vector3 at) {
  auto& o = Host().NewObject("CityPart", root);
  o.GetTransform().SetLocalPosition(at);
  // Brings the models to the grid: a 0.5 footprint becomes 0.35, one cell, and a 1.0 footprint
  // 0.7, two cells.
  o.GetTransform().SetLocalScale({VisualCityConstants::TWO_CELLS_SIZE, VisualCityConstants::TWO_CELLS_SIZE,
                                  VisualCityConstants::TWO_CELLS_SIZE});
  auto& r = o.AddComponent<Platform::Render::MeshRenderer>();
  r.MeshFile = mesh.Mesh;
  r.CastShadows = false;
  r.Static = true;  // merged with the map around it while it stands still
  r.Material = Platform::Render::Material(Color::Lerp(mesh.Base, OwnerMaterial().Tint(), mesh.OwnerWeight));
  allElements_.emplace_back(&r);
  // Only the address is kept, so the mesh description must outlive the part; ApplyMaterials reads
  // it again.
  meshOf_.push_back(&mesh);
  return r;
}

const CityMesh& CityRender::Draw(const std::vector<CityMesh>& set) {
  if (set.empty()) throw std::invalid_argument("empty city mesh set");
  // Takes a draw even from a set of one, so giving the floors a second variant wouldn't shift the
  // draws that follow.
  return set[static_cast<std::size_t>(random_->Next(static_cast<int>(set.size())))];
}

// Rebuilds everything from scratch. An exception stops the build, is logged and kept in LastError,
// and the parts placed until then remain; LastError is empty after a clean run.
void CityRender::Generate() {
  LastError.clear();
  try {
    DeleteCityObjects();
    isVillage = playerIndex == -1;
    if (isVillage) {
      // A village is one ready-made mesh at full scale, without plan, draws or quarters.
      auto& o = Host().NewObject("Village", root);
      auto& r = o.AddComponent<Platform::Render::MeshRenderer>();
      r.MeshFile = villageMesh.Mesh;
      r.Material = Platform::Render::Material(villageMesh.Base);
      r.CastShadows = false;
      allElements_.emplace_back(&r);
      meshOf_.push_back(&villageMesh);
      return;
    }
    // The old parts are already deleted here, so a destroyed city ends up with nothing drawn.
    if (city_ == nullptr || city_->IsDestroy.Get()) return;
    // Seeded anew on each rebuild; going on with the old generator would give a different town
    // every time.
    random_ = std::make_unique<CityRandom>(city_->RandomStartIndex);
    cityBuildingPlan = PlanCity(*random_, city_->Level.Get(), city_->HasMonument.Get(), smallHousesNumberMultiplierForLevelup,
                                bigHousesRoomsNumberForLevelup);
    if (cityBuildingPlan.Failed) {
      Platform::EngineLog::Write(Platform::LogType::Warning, "city plan cut short: " + cityBuildingPlan.Error);
    }
    Render(citiesBlocksHolder->GetCityBlocksGroupByTribe(tribe));
    // The renderers are new, so the stored visibility must be applied again, or a hidden quarter
    // would reappear after a rebuild.
    for (auto q : {TileQuaterName::TopLeft, TileQuaterName::TopRight, TileQuaterName::BottomLeft, TileQuaterName::BottomRight}) {
      ApplyQuarter(q);
    }
  } catch (const std::exception& e) {
    LastError = e.what();
    Platform::EngineLog::Write(Platform::LogType::Exception, LastError);
  }
}

// Each Draw call moves the shared generator, so the order of parts here decides which variants a
// city shows.
void CityRender::Render(const CityBlocksGroup& group) {
  for (auto& q : quarters_) q.clear();
  const float storey = blockHeight * VisualCityConstants::TWO_CELLS_SIZE;
  for (const House& house : cityBuildingPlan.ListHouses) {
    const bool big = house.AreaSize == AreaSize::FourSquares;
    // House coordinates are the centre of the lowest cell, and a 2 x 2 block's centre lies half a
    // cell further: cells 5 and 6 sit at 0.125 and 0.475, their middle at 0.125 + 0.175 = 0.3.
    const Vector3 shift = big ? Vector3{0.175f, 0, 0.175f} : Vector3{0, 0, 0};
    auto& quarter = quarters_[static_cast<std::size_t>(house.TileQuaterName)];
    // The floor isn't added to the quarter, so it stays visible when the quarter is hidden, as do
    // walls and roads.
    GeneratePart(Draw(big ? group.floorsS4 : group.floorsS2), house.Coordinates + shift);
    float y = house.Coordinates.y + basementHeight;
    for (int i = 0; i < house.Level; ++i) {
      auto& room = GeneratePart(Draw(big ? group.roomsS4 : group.roomsS2), Vector3{house.Coordinates.x, y, house.Coordinates.z} + shift);
      quarter.emplace_back(&room);
      y += storey;
    }
    // After the loop y is the top of the last storey, where the roof belongs.
    if (house.HaveRoof) {
      auto& roof = GeneratePart(Draw(big ? group.roofsS4 : group.roofsS2), Vector3{house.Coordinates.x, y, house.Coordinates.z} + shift);
      quarter.emplace_back(&roof);
    }
  }
  if (city_->HasWalls.Get()) {
    auto& wall = GeneratePart(cityWall, {0, 0, 0});
    // Undoes the 0.7 scale from GeneratePart, as the wall mesh is modelled in final size around
    // the whole tile.
    wall.GetTransform().SetLocalScale({1, 1, 1});
  }
  if (cityBuildingPlan.HaveMonument) {
    auto& monument = GeneratePart(cityMonument, cityBuildingPlan.MonumentPos.GetWorldPos());
    quarters_[static_cast<std::size_t>(cityBuildingPlan.MonumentPos.GetTileCellPosQuater())].emplace_back(&monument);
  }
  for (const RoadTile& road : cityBuildingPlan.RoadTiles) {
    GeneratePart(Draw(road.AreaSize == AreaSize::FourSquares ? group.tilesS4 : group.tilesS2), road.Coordinates);
  }
}

std::vector<Platform::Render::MeshRenderer*> CityRender::Parts() const {
  std::vector<Platform::Render::MeshRenderer*> out;
  for (const auto& p : allElements_) {
    if (auto* r = p.Get()) out.push_back(r);
  }
  return out;
}

void CityRender::ApplyQuarter(TileQuaterName q) {
  // Villages put nothing into the quarters, so their single mesh isn't hidden this way.
  if (isVillage) return;
  const bool show = shows_[static_cast<std::size_t>(q)];
  for (auto& part : quarters_[static_cast<std::size_t>(q)]) {
    if (auto* r = part.Get()) r->SetEnabled(show);
  }
}

void CityRender::SetQuarter(TileQuaterName q, bool isShow) {
  // Remembered as well as applied, so that the next rebuild keeps it.
  shows_[static_cast<std::size_t>(q)] = isShow;
  ApplyQuarter(q);
}

void CityRender::SetAllQuartersVisibility(bool isShow) {
  shows_ = {isShow, isShow, isShow, isShow};
  for (auto q : {TileQuaterName::BottomLeft, TileQuaterName::BottomRight, TileQuaterName::TopLeft, TileQuaterName::TopRight}) {
    ApplyQuarter(q);
  }
}

void CityRender::SetBlackout(bool value) {
  onFog = value;
  ApplyMaterials();
}

void CityRender::ApplyMaterials() {
  // In the fog the owner's material isn't looked up at all, so the owner's colour plays no part.
  const Color to = onFog ? fogOfWarMaterial.Tint() : OwnerMaterial().Tint();
  for (std::size_t i = 0; i < allElements_.size(); ++i) {
    auto* r = allElements_[i].Get();
    if (r == nullptr) continue;
    const CityMesh& mesh = *meshOf_[i];
    // In the fog every part goes most of the way to the fog's grey.
    const float weight = onFog ? 0.75f : mesh.OwnerWeight;
    // Mixed from the mesh's base colour, not from the current one, so switching the fog on and off
    // repeatedly doesn't build up a tint. At 0.75 a quarter of the base colour remains.
    r->Material = Platform::Render::Material(Color::Lerp(mesh.Base, to, weight));
  }
}

void CityRender::OnLevelUp() {
  // Rebuilt first, so the effect and the pulse play on the town of the new level.
  Generate();
  if (Host().HasTemplate(changeEffect)) {
    auto& effect = Host().Instantiate(changeEffect, &GetTransform());
    effect.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90, 0, 0));
    effect.GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* p = effect.GetComponent<Platform::Render::ParticleEffect>()) p->DestroyWhenDone = true;
  }
  // Only the root of the parts pulses; the effect hangs on the city's own transform and keeps its
  // size. `root` must already be set, which Awake sees to.
  auto& t = *root;
  auto pulse = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  pulse->SetLink(Object());
  pulse->Append(Platform::Tweening::Tweens::ScaleTo(t, Vector3{1.1f, 1.1f, 1.1f}, 0.12f));
  // Ends at scale 1, so the town is back at its normal size after 0.24 in all.
  pulse->Append(Platform::Tweening::Tweens::ScaleTo(t, Vector3{1, 1, 1}, 0.12f));
}

void CityRender::OnCityBonus() {
  // Without the template the bonus simply shows no effect.
  if (!Host().HasTemplate(lightingEffect)) return;
  auto& effect = Host().Instantiate(lightingEffect, &GetTransform());
  effect.GetTransform().SetLocalPosition({0, 0, 0});
  if (auto* p = effect.GetComponent<Platform::Render::ParticleEffect>()) p->DestroyWhenDone = true;
}

}  // namespace Torvane::Quarn::Game::MapRender::CityRender
