#pragma once
// The 3D look of one city: the building plan (CityBuildingPlan.h) turned into parts under a
// root, in the style of the owner's tribe and tinted by the owner's colour; the wall ring and the
// monument when the city has them; the four quarters that can be hidden (so a unit standing in
// one stays visible); the fog look while the city is out of sight; a single village model for a
// city without an owner. The same seed, level and flags give the same town on every rebuild.
//
// Parts are generated meshes of one colour each (no texture): a part's colour is its mesh's own
// colour moved towards the material's colour by the mesh's owner weight, so roofs carry the
// owner's colour and walls only a trace of it.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "map_scene/city/CityBuildingPlan.h"
#include "match_client/Subscriptions.h"
#include "model/enums/TribesEnum.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform_render/Material.h"
#include "platform_render/MeshRenderer.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::Quarn::Game::MapRender::CityRender {

// One mesh template: the model file, its own colour and how far the owner's colour moves it.
struct CityMesh {
  std::string Mesh;
  Platform::Color Base{1, 1, 1, 1};
  float OwnerWeight = 0;
};

struct CityBlocksGroup {
  std::vector<CityMesh> tilesS2, tilesS4, floorsS2, floorsS4, roomsS2, roomsS4, roofsS2, roofsS4;
};

class CitiesBlocksHolder {
 public:
  CitiesBlocksHolder();
  CityMesh startCity, village;
  CityBlocksGroup europeans, persians, japanese, tiki;
  // Throws "Unknown tribe city block request" for any tribe but the four.
  const CityBlocksGroup& GetCityBlocksGroupByTribe(CommonsEntity::CoreGame::TribesEnum tribe) const;
  // The shared library of the city meshes.
  static const CitiesBlocksHolder& Default();
  // Writes every city mesh below `meshFolder` ("cities/..."); answers how many.
  static int Write(const std::filesystem::path& meshFolder);
  static std::vector<std::string> AllMeshes();
};

class CityRender : public Platform::Component {
 public:
  const CitiesBlocksHolder* citiesBlocksHolder = &CitiesBlocksHolder::Default();
  CityMesh cityWall;
  CityMesh cityMonument;
  CityMesh villageMesh;
  Platform::Transform* root = nullptr;
  std::vector<Platform::Render::Material> materials;
  Platform::Render::Material fogOfWarMaterial{Platform::Color{0.5f, 0.52f, 0.58f, 1}};
  Platform::Render::Material villageMaterial{Platform::Color{0.78f, 0.72f, 0.62f, 1}};
  float basementHeight = 0.12f;
  float blockHeight = 0.5f;
  std::string changeEffect = "Units/Effects/Change";
  std::string lightingEffect = "Units/Effects/Heal";
  int bigHousesRoomsNumberForLevelup = 1;
  int smallHousesNumberMultiplierForLevelup = 1;
  CityBuildingPlan cityBuildingPlan;
  int playerIndex = -1;
  CommonsEntity::CoreGame::TribesEnum tribe = CommonsEntity::CoreGame::TribesEnum::Non;
  bool isVillage = false;
  bool onFog = false;
  // The last generation's failure ("" when it went through).
  std::string LastError;

  CityRender();
  void Awake() override;
  void OnDestroy() override { Unbind(); }

  void Bind(std::shared_ptr<CommonsEntity::CoreGame::City> city);
  void Unbind();
  void Generate();
  void OnLevelUp();
  void OnCityBonus();
  void DeleteCityObjects();
  void SetTopLeftQuarterVisibility(bool isShow) { SetQuarter(TileQuaterName::TopLeft, isShow); }
  void SetTopRightQuarterVisibility(bool isShow) { SetQuarter(TileQuaterName::TopRight, isShow); }
  void SetBottomLeftQuarterVisibility(bool isShow) { SetQuarter(TileQuaterName::BottomLeft, isShow); }
  void SetBottomRightQuarterVisibility(bool isShow) { SetQuarter(TileQuaterName::BottomRight, isShow); }
  void SetAllQuartersVisibility(bool isShow);
  void SetBlackout(bool value);
  Platform::Transform& GetCityMeshes() const { return *root; }

  int PartCount() const { return static_cast<int>(allElements_.size()); }
  // Parts of a quarter (storeys, roofs, the monument).
  int QuarterCount(TileQuaterName q) const { return static_cast<int>(quarters_[static_cast<std::size_t>(q)].size()); }
  bool QuarterShown(TileQuaterName q) const { return shows_[static_cast<std::size_t>(q)]; }
  // The generated parts in making order.
  std::vector<Platform::Render::MeshRenderer*> Parts() const;

 private:
  using Part = Platform::ObjectRef<Platform::Render::MeshRenderer>;
  Platform::Render::MeshRenderer& GeneratePart(const CityMesh& mesh, Platform::Vector3 at);
  const CityMesh& Draw(const std::vector<CityMesh>& set);
  void Render(const CityBlocksGroup& group);
  void ApplyQuarter(TileQuaterName q);
  void ApplyMaterials();
  const Platform::Render::Material& OwnerMaterial() const;
  void SetQuarter(TileQuaterName q, bool isShow);

  std::shared_ptr<CommonsEntity::CoreGame::City> city_;
  std::unique_ptr<CityRandom> random_;
  std::array<std::vector<Part>, 4> quarters_;
  std::array<bool, 4> shows_{true, true, true, true};
  std::vector<Part> allElements_;
  std::vector<const CityMesh*> meshOf_;  // by allElements_ index
  MatchClient::Subscriptions subs_;
};

}  // namespace Torvane::Quarn::Game::MapRender::CityRender
