/*
 * Builds the 3D lands board behind the menu's Land page and keeps it in step with the lands
 * adapter. Awake creates the scene, then OnBind subscribes to the adapter, profile and menu, and
 * BuildLands fills landsGrid, the map from tile to land item that later updates reuse. Touches go
 * out through SelectedLandEvent and come back to OnSelectedLand. A finished match arrives through
 * CachedGameState and is either saved into an empty position or offered as a replacement. Each
 * Update pans the camera with the pager before it places the fortress indicator and switches the
 * backdrop.
 */
#include "menus/LandsScreenController.h"

#include <cmath>

#include "menu_tutorial/TutorialLock.h"
#include "menus/FortressIndicator.h"
#include "menus/LandItemView.h"
#include "menus/LandModelFacts.h"
#include "menus/MenuTexts.h"
#include "menus/PostProcessingMetaLight.h"
#include "menus/ScreenSwipe.h"
#include "menus/TopBarController.h"
#include "meta/rules/LocalReward.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/SynchronizedTime.h"
#include "platform/Quaternion.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_ui/Button.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Lands {

using Core::Adapters::LandEventType;
using Core::Adapters::LandsHelper;
using Core::Adapters::MenuScreen;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Render::MeshShape;
using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

namespace {

// Both ends are inclusive, and BuildLands casts the numbers between them straight to Position. The
// city's tile is handled apart from them, through cityLand.
constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 8;
// These names serve both as template keys in RegisterTemplates and as the list given to each
// LandItemView, so a new decor needs an entry here and a registration there.
const char* const kDecors[] = {"Lands/Decor/Grove", "Lands/Decor/Farm", "Lands/Decor/Hut"};

// The board's look: earth and grass in the map's warm colours, stone for the city, amber for
// the selection.
constexpr Color kGround{0.13f, 0.2f, 0.16f, 1};
constexpr Color kSlab{0.42f, 0.33f, 0.22f, 1};
constexpr Color kBlocked{0.3f, 0.31f, 0.34f, 1};
constexpr Color kEmpty{0.76f, 0.66f, 0.42f, 1};
constexpr Color kGrass{0.36f, 0.62f, 0.3f, 1};
constexpr Color kStone{0.7f, 0.7f, 0.74f, 1};
constexpr Color kRoof{0.7f, 0.28f, 0.2f, 1};
constexpr Color kAttack{0.9f, 0.2f, 0.16f, 1};
constexpr Color kBubble{0.95f, 0.95f, 1, 1};
constexpr Color kEffect{1, 0.85f, 0.35f, 1};
constexpr Color kMarker{0.85f, 0.6f, 0.15f, 1};
constexpr Color kTrunk{0.4f, 0.27f, 0.15f, 1};
constexpr Color kLeaves{0.2f, 0.45f, 0.22f, 1};


// One land item: the blocked, empty and producing slabs, the decor's place, the attack mark, the
// reward bubble and the arrival's glow.
void BuildLandItem(SceneObject& root) {
  Platform::Engine& engine = root.Host();
  Platform::Transform* at = &root.GetTransform();
  auto& view = root.AddComponent<LandItemView>();
  view.blockedLand = &BoardShape(engine, at, "BlockedLand", MeshShape::Cube, kBlocked, {0, 0.3f, 0}, {4.4f, 0.6f, 4.4f});
  view.emptyLand = &BoardShape(engine, at, "EmptyLand", MeshShape::Cube, kEmpty, {0, 0.3f, 0}, {4.4f, 0.6f, 4.4f});
  // An empty parent holds the grass and the decor, so that switching normalLand shows or hides
  // them together.
  auto& normal = engine.NewObject("NormalLand", at);
  BoardShape(engine, &normal.GetTransform(), "Grass", MeshShape::Cube, kGrass, {0, 0.3f, 0}, {4.4f, 0.6f, 4.4f});
  view.normalLand = &normal;
  view.decorContainer = &engine.NewObject("Decor", &normal.GetTransform()).GetTransform();
  // The grass slab is centred at 0.3 and is 0.6 high, so 0.6 puts the decor on its top face.
  view.decorContainer->SetLocalPosition({0, 0.6f, 0});
  view.attackedIcon = &BoardShape(engine, at, "AttackedIcon", MeshShape::Sphere, kAttack, {1.5f, 2.2f, 1.5f}, {0.9f, 0.9f, 0.9f});
  auto& bubble = BoardShape(engine, at, "Bubble", MeshShape::Sphere, kBubble, {0, 3.2f, 0}, {1, 1, 1});
  // The resources hang under the bubble and so appear and disappear with it; the bubble starts
  // hidden.
  auto& resources = engine.NewObject("Resources", &bubble.GetTransform());
  resources.GetTransform().SetLocalPosition({-0.5f, 0.9f, 0});
  view.resourceParent = &resources.GetTransform();
  bubble.SetActive(false);
  view.showingEffect = &BoardShape(engine, at, "ShowingEffect", MeshShape::Cylinder, kEffect, {0, 0.65f, 0}, {5, 0.05f, 5});
  view.showingEffect->SetActive(false);
  view.decorTemplates.assign(std::begin(kDecors), std::end(kDecors));
}

void RegisterTemplates(Platform::Engine& engine) {
  // The land item's template stands for the whole set: once it is registered, the decors are taken
  // as registered too, and a second board on the same engine adds nothing.
  if (engine.HasTemplate(LandsScreenController::LandItemTemplate)) return;
  engine.RegisterTemplate(LandsScreenController::LandItemTemplate, BuildLandItem);
  engine.RegisterTemplate(kDecors[0], [](SceneObject& root) {
    Platform::Engine& engine = root.Host();
    // Each vector is the foot of one tree. The trunk is 0.8 high and centred 0.4 above it, so it
    // starts at the decor's own ground level.
    for (const Vector3 at : {Vector3{-1, 0, -0.8f}, Vector3{0.9f, 0, -1}, Vector3{0, 0, 1}}) {
      BoardShape(engine, &root.GetTransform(), "Trunk", MeshShape::Cylinder, kTrunk, at + Vector3{0, 0.4f, 0}, {0.3f, 0.8f, 0.3f});
      BoardShape(engine, &root.GetTransform(), "Leaves", MeshShape::Sphere, kLeaves, at + Vector3{0, 1.2f, 0}, {1.1f, 1.1f, 1.1f});
    }
  });
  engine.RegisterTemplate(kDecors[1], [](SceneObject& root) {
    Platform::Engine& engine = root.Host();
    BoardShape(engine, &root.GetTransform(), "Field", MeshShape::Cube, {0.85f, 0.72f, 0.3f, 1}, {-0.8f, 0.1f, 0}, {1.8f, 0.2f, 3});
    BoardShape(engine, &root.GetTransform(), "Barn", MeshShape::Cube, kRoof, {1, 0.6f, 0}, {1.2f, 1.2f, 1.6f});
  });
  engine.RegisterTemplate(kDecors[2], [](SceneObject& root) {
    Platform::Engine& engine = root.Host();
    BoardShape(engine, &root.GetTransform(), "Hut", MeshShape::Cube, {0.8f, 0.7f, 0.55f, 1}, {0, 0.6f, 0}, {1.6f, 1.2f, 1.6f});
    BoardShape(engine, &root.GetTransform(), "Roof", MeshShape::Cube, kRoof, {0, 1.35f, 0}, {1.9f, 0.3f, 1.9f});
  });
}

}  // namespace

LandsScreenController::LandsScreenController() = default;
LandsScreenController::~LandsScreenController() = default;

ViewModel LandsScreenController::SampleModel() const {
  // Static, because the returned model holds a pointer to the sample and is used after this call
  // returns.
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

// Uses find rather than operator[], which would add a null entry for an unknown tile; BuildLands
// relies on landsGrid being empty until real items are added.
LandItemView* LandsScreenController::ItemAt(const Tile& tile) const {
  const auto it = landsGrid.find(tile);
  return it != landsGrid.end() ? it->second : nullptr;
}

void LandsScreenController::Awake() {
  // The scene comes first, so that tileSelection, planeTransform and the layer parents are set by
  // the time the base's Awake runs.
  MakeScene();
  BindableMono3D::Awake();
}

// The ground, the nine slabs, the city in the centre, the selection marker and the layers the
// items stand in.
void LandsScreenController::MakeScene() {
  Platform::Engine& engine = Host();
  RegisterTemplates(engine);
  Platform::Transform* self = &GetTransform();
  // The sun from behind the camera's left shoulder: the sides the camera sees stay apart.
  auto& sun = engine.NewObject("Sun", self);
  sun.GetTransform().SetLocalEulerAngles({50, 200, 0});
  sun.AddComponent<Platform::Render::Light>().Intensity = 0.75f;
  BoardShape(engine, self, "Ground", MeshShape::Cube, kGround, {0, -0.6f, 0}, {240, 0.2f, 240});
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Slabs are spaced by item3dSize around the origin: index 0 lies at -item3dSize, 1 at 0 and
      // 2 at +item3dSize, which puts the middle slab under the city.
      BoardShape(engine, self, "Slab", MeshShape::Cube, kSlab, {-item3dSize + item3dSize * x, -0.3f, -item3dSize + item3dSize * y},
            {4.8f, 0.4f, 4.8f});
    }
  }
  auto& city = engine.NewObject("City", self);
  BoardShape(engine, &city.GetTransform(), "Keep", MeshShape::Cube, kStone, {0, 1, 0}, {2.2f, 2, 2.2f});
  BoardShape(engine, &city.GetTransform(), "Tower", MeshShape::Cylinder, kStone, {1.4f, 1.5f, 1.4f}, {0.9f, 3, 0.9f});
  BoardShape(engine, &city.GetTransform(), "Roof", MeshShape::Cube, kRoof, {0, 2.2f, 0}, {2.5f, 0.4f, 2.5f});
  tileSelection = &BoardShape(engine, self, "TileSelection", MeshShape::Cube, kMarker, {0, 0, 0}, {4.9f, 0.08f, 4.9f});
  planeTransform = self;
  // The board's grade by the graphics quality, a little warmer the higher it is; none at Low.
  auto& post = engine.NewObject("PostProcessing", self);
  // The object is off while its component is added and filled, and goes on last, so that
  // activation finds the root object and the grades already set.
  post.SetActive(false);
  auto& volumes = post.AddComponent<Game::Light::PostProcessingMetaLight>();
  volumes.rootObject = &post.GetTransform();
  const Platform::Color warm{1.0f, 0.9f, 0.72f, 1};
  volumes.Medium = Platform::Render::ColourGrade{warm, 0.06f};
  volumes.High = Platform::Render::ColourGrade{warm, 0.09f};
  volumes.Ultra = Platform::Render::ColourGrade{warm, 0.12f};
  post.SetActive(true);
  // The items, decors and effects get parents of their own, because BuildLands clears these layers
  // whole; the slabs and the city hang directly under the board and are not touched by that.
  landsParent = &engine.NewObject("Lands", self).GetTransform();
  decorsParent = &engine.NewObject("Decors", self).GetTransform();
  effectsParent = &engine.NewObject("Effects", self).GetTransform();
}

// Everything outside the board is optional here: without an adapter, profile, menu, indicator or
// camera, the part that needs it is skipped and the rest still binds.
void LandsScreenController::OnBind() {
  BindableMono3D::OnBind();
  Core::Adapters::Menu* menu = Model();
  if (auto* services = Menus::MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    BindHolderEvent(&services->Profile->Logined, [this](auto&, const bool& logged, const bool&) {
      if (logged) {
        BuildLands();
        return;
      }
      // After a logout the items stay on the board and just lose their reward bubbles; the next
      // login runs BuildLands again.
      for (auto& [tile, item] : landsGrid) item->HideBubble();
    });
  }
  BindClick(raidButton, [this] { OnRaidButton(); });
  if (landsAdapter != nullptr) {
    BindEvent(landsAdapter->SelectedLandEvent, [this](const Tile& tile) { OnSelectedLand(tile); });
    BindEnumEvent(landsAdapter->ChangeLandEvent,
                  [this](const LandEventType& type, const std::shared_ptr<LandModel>& model) { OnChangeLand(type, model); });
    BindEvent(landsAdapter->UpdateLandByPositionEvent, [this](const Position& position) { OnUpdateByPosition(position); });
    BindHolderEvent(&landsAdapter->CachedGameState, [this](auto&, const auto& state, const auto&) { SaveWonMatch(state); });
  }
  BuildLands();
  // The match may have ended before this board was bound, so the state already in the holder is
  // handled here, and later ones by the subscription above.
  if (landsAdapter != nullptr) SaveWonMatch(landsAdapter->CachedGameState.Get());
  if (fortressIndicator != nullptr) {
    // Without the buildings adapter there is nothing to bind the indicator to, so it is switched
    // off.
    fortressIndicator->Object().SetActive(metaBuildingsAdapter != nullptr);
    if (metaBuildingsAdapter != nullptr) BindBindable(metaBuildingsAdapter, fortressIndicator);
  }
  if (menu != nullptr) {
    BindHolderEvent(&menu->CurrentMenuScreen, [this](auto&, const MenuScreen& screen, const MenuScreen&) {
      // Coming back to the Land page asks for the lands again; the existing items are updated in
      // place.
      if (screen == MenuScreen::Land) BuildLands();
    });
  }
  if (camera != nullptr) {
    // Looking down on the board from the corner between its first row and its last column.
    camera->Orthographic = true;
    camera->PixelsPerUnit = cameraPixelsPerUnit;
    // The rotation must be set before the position, because CameraShift turns its offset by the
    // camera's current rotation.
    camera->Rotation = Platform::Quaternion::Euler({45, 225, 0});
    camera->Position = Vector3{cameraLimitPositionHorizontal / 2, cameraHeight, cameraLimitPositionHorizontal / 2} + CameraShift();
  }
  // Makes PanCamera look up the page and measure its borders again after every bind.
  currentSwipeScreen = nullptr;
}

// Gives the backdrop its own colour back, since no Update follows to do it once the board is
// unbound.
void LandsScreenController::OnUnbind() { ShowBackdrop(false); }

void LandsScreenController::Update() {
  BindableMono3D::Update();
  PanCamera();
  PlaceFortressIndicator();
  // Called each frame, but ShowBackdrop returns at once unless the shown state has changed.
  ShowBackdrop(screenSwipe != nullptr && screenSwipe->CurrentMenuScreen() == MenuScreen::Land);
}

// True means the board must ignore the touch. That holds on other pages and without a pager, and
// for a press or release over a button.
bool LandsScreenController::IsNotAllowedTouch() const {
  if (screenSwipe == nullptr || screenSwipe->CurrentMenuScreen() != MenuScreen::Land) return true;
  // A press the page's own buttons take is theirs, not the land's under them.
  auto& input = Host().GetInput();
  // The raycast is needed just in the frames where the pointer goes down or up; in between, the
  // touch is left to the board.
  if (!input.GetButtonDown(0) && !input.GetButtonUp(0)) return false;
  auto* events = &Host().System<Platform::UI::EventSystem>();
  SceneObject* top = events != nullptr ? events->RaycastTop(input.PointerPosition()) : nullptr;
  // The topmost hit may be a button's icon or caption, so the button is searched for among its
  // parents too.
  return top != nullptr && top->GetComponentInParent<Platform::UI::Button>() != nullptr;
}

// With an adapter the event comes back to OnSelectedLand through the subscription made in OnBind,
// so calling it here as well would handle the touch twice. The direct call is for a board without
// an adapter.
void LandsScreenController::OnTouchTile(const Tile& tile) {
  if (landsAdapter != nullptr) {
    landsAdapter->SelectedLandEvent.Fire(tile);
  } else {
    OnSelectedLand(tile);
  }
}

// Narrows the base's rule: while blockAllExceptCity is set, cityLand is the one tile left.
bool LandsScreenController::IsAllowedTile(int x, int y) const {
  if (!BindableMono3D::IsAllowedTile(x, y)) return false;
  return !blockAllExceptCity || Tile(x, y) == cityLand;
}

// Works in two steps. The first call fills the board at once, with empty lands and then the
// adapter's cached ones over them; every call then asks the adapter for the current lands and
// updates the items when the answer comes.
void LandsScreenController::BuildLands() {
  // The layers are cleared only while the grid is empty, because landsGrid keeps plain pointers to
  // the items standing in them.
  if (landsGrid.empty()) {
    ClearLayer(landsParent);
    ClearLayer(decorsParent);
    ClearLayer(effectsParent);
    for (int p = kFirstPosition; p <= kLastPosition; ++p) ShowEmpty(static_cast<Position>(p));
    if (landsAdapter != nullptr) {
      for (const auto& model : landsAdapter->LandsList) {
        if (!model) continue;
        // Marks the model as shown from the cache, before the answer to the request below.
        model->IsCacheLand = true;
        ShowModel(model);
      }
    }
  }
  if (landsAdapter == nullptr) return;
  Platform::ObjectRef<LandsScreenController> self(this);
  landsAdapter->GetLandModelData([self](bool ok, const ::Common::DataKeepers::ObsList<std::shared_ptr<LandModel>>* list) {
    auto* board = self.Get();
    // A failed request leaves the board as it is, with the cached or earlier lands still showing.
    if (board == nullptr || !ok || list == nullptr) return;
    // Only positions missing from the list are emptied, so that held lands are not shown empty in
    // between. With lands at 2 and 5, positions 1, 3, 4, 6, 7 and 8 become empty, and then 2 and 5
    // get their models.
    for (int p = kFirstPosition; p <= kLastPosition; ++p) {
      bool held = false;
      for (const auto& model : *list) held = held || (model && static_cast<int>(model->LandPositionEnum) == p);
      if (!held) board->ShowEmpty(static_cast<Position>(p));
    }
    for (const auto& model : *list) {
      if (model) board->ShowModel(model);
    }
  });
}

void LandsScreenController::ShowEmpty(Position position) { ShowModel(LandsHelper::GetModelLand(position, nullptr)); }

// Keeps one item per tile: an existing item takes the new model through Init, and a new one is
// created only for a tile not yet in landsGrid. The model is read at once, so it must not be null.
void LandsScreenController::ShowModel(const std::shared_ptr<LandModel>& model) {
  const Tile tile = model->LandPosition;
  if (tile.IsNone()) return;
  if (LandItemView* item = ItemAt(tile)) {
    item->Init(model);
    return;
  }
  auto* item = InstantiateOnTile<LandItemView>(LandItemTemplate, tile.X, tile.Y, landsParent);
  if (item == nullptr) return;
  item->Object().SetName("Land_" + std::to_string(tile.X) + "_" + std::to_string(tile.Y));
  // The item's adapter, navigation and menu are set before Bind, so that they are there when its
  // binding runs.
  item->landsAdapter = landsAdapter;
  item->views = Navigation();
  item->menu = Model();
  item->Bind(model);
  // Stored last, after Bind, so a failed instantiation leaves no entry and a later ShowModel can
  // try again.
  landsGrid[tile] = item;
}

// The city needs no item in the grid: its tile opens the fortress screen, while a land's tile
// passes the touch to its item.
void LandsScreenController::OnSelectedLand(const Tile& tile) {
  if (tile.IsNone()) return;
  if (LandItemView* item = ItemAt(tile)) item->TouchLand();
  if (tile == cityLand) {
    // Clears the raid target before the screen opens, so that a land chosen earlier does not carry
    // over; OnRaidButton does the same.
    if (landsAdapter != nullptr) landsAdapter->CurrentRaidLand.Set(nullptr);
    if (auto* navigation = Navigation()) navigation->Show(ViewType::Menu_FortressScreen, ViewModel::Value(Model()), ViewLayer::Main, true);
  }
}

// New and replaced lands share the arrival animation, found by the model's tile; a tile without an
// item shows nothing.
void LandsScreenController::OnChangeLand(LandEventType type, const std::shared_ptr<LandModel>& model) {
  if (!model) return;
  switch (type) {
    case LandEventType::New:
    case LandEventType::Replace:
      if (LandItemView* item = ItemAt(model->LandPosition)) item->ShowAnimationAdded();
      break;
    case LandEventType::Collect: ShowCollectedReward(*model); break;
    case LandEventType::None: break;
  }
}

void LandsScreenController::OnUpdateByPosition(Position position) {
  if (landsAdapter == nullptr) return;
  const auto held = landsAdapter->GetLandDataByPosition(position);
  // The model is made anew from the data the adapter holds for the position. When it holds none,
  // the tile keeps what it shows.
  if (held) ShowModel(LandsHelper::GetModelLand(position, held->LandData));
}

// Runs whenever CachedGameState changes. A null state, such as the one the replacing popup's Back
// button sets, is ignored. With an empty position the base is saved there straight away; otherwise
// the player is offered the replacing popup.
void LandsScreenController::SaveWonMatch(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& state) {
  if (!state || landsAdapter == nullptr) return;
  const Position target = landsAdapter->GetEmptyLandPosition();
  auto* lobby = Menus::MenuContext::Current() != nullptr ? Menus::MenuContext::Current()->LobbyPopups : nullptr;
  if (target != Position::None) {
    // The callback captures the adapter, the position and the popup queue but not this, because
    // the board may be gone when the answer comes.
    Core::Adapters::LandGameAdapter* lands = landsAdapter;
    lands->SaveBaseState(*state, target, [lands, target, lobby](bool saved) {
      if (!saved) return;
      const auto model = lands->GetLandDataByPosition(target);
      if (!model) return;
      // The flag goes on the adapter's model before the popup is queued, so that the popup opens
      // with a land already marked as new.
      model->IsNewLand = true;
      if (lobby != nullptr) lobby->OpenPopupWhenItWillBePossible(ViewType::Popup_LandNormalStatePopup, ViewModel(model), true);
    });
    return;
  }
  // Replacing needs a land to give up, so an empty list offers no popup, nor does a board without
  // an unblocked position.
  if (landsAdapter->LandsList.Count() != 0 && landsAdapter->IsExistNotBlockLandPosition() && lobby != nullptr) {
    auto* services = Menus::MenuContext::Current();
    lobby->OpenPopupWhenItWillBePossible(ViewType::Popup_LandReplacingPopup,
                                         services != nullptr && services->Play != nullptr ? ViewModel::Value(services->Play) : nullptr,
                                         true);
  }
}

void LandsScreenController::ShowCollectedReward(const LandModel& model) {
  auto* bar = View::Common::TopBarController::GetActiveInstance();
  if (bar == nullptr || landsAdapter == nullptr || landsAdapter->presets == nullptr) return;
  const auto* settings = landsAdapter->presets->LandGameSettings.Get().get();
  if (settings == nullptr) return;
  // The reward depends on the time, so the synchronized clock is preferred; the device's UTC time
  // stands in when there is none.
  const auto now = landsAdapter->synchronizedTime != nullptr ? landsAdapter->synchronizedTime->GetSynchronizedTime()
                                                              : ::Common::DateTime::UtcNow();
  const auto reward = LandsHelper::GetReward(model, *settings, now);
  // The counters the reward goes to pulse; the profile takes the reward at once.
  if (reward->Hammers != 0) bar->ShowHammerAnimation();
  if (reward->Gems != 0) bar->ShowGemAnimation();
  if (reward->Gold != 0) bar->ShowGoldAnimation();
  if (auto* services = Menus::MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    Meta::Rules::SetReward(*services->Profile, *reward);
  }
}

void LandsScreenController::OnRaidButton() {
  if (raidButtonTutorialLock != nullptr && raidButtonTutorialLock->GetIsLocked()) {
    Menus::MenuToast(raidButtonTutorialLock->GetLockedMessage());
    return;
  }
  if (landsAdapter != nullptr) landsAdapter->CurrentRaidLand.Set(nullptr);
  if (auto* navigation = Navigation()) navigation->Show(ViewType::Menu_RaidDeckScreen, ViewModel::Value(Model()), ViewLayer::Main, true);
}

void LandsScreenController::PanCamera() {
  if (screenSwipe == nullptr || camera == nullptr || screenSwipe->content == nullptr) return;
  // The first pass after a bind measures the page and leaves the camera alone; panning starts with
  // the next frame. A page not found yet is looked for again then.
  if (currentSwipeScreen == nullptr) {
    currentSwipeScreen = screenSwipe->GetScreen(MenuScreen::Land);
    if (currentSwipeScreen == nullptr) return;
    // In the pager's own units: the page's index among its siblings times its width, and the
    // strip's anchored position (0 on the first page).
    const float pageWidth = currentSwipeScreen->Size().x;
    const auto& siblings = currentSwipeScreen->GetTransform().Parent()->Children();
    float index = 0;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == &currentSwipeScreen->GetTransform()) index = static_cast<float>(i);
    }
    // With pages 1000 wide, a page at index 2 gets the borders 2000 and 3000.
    leftBorderRectScreen = index * pageWidth;
    rightBorderRectScreen = (index + 1) * pageWidth;
    return;
  }
  const float span = (rightBorderRectScreen - leftBorderRectScreen) * speedParallax;
  // A page without width or a zero speedParallax would make the next line divide by zero.
  if (span == 0) return;
  // With the borders 2000 and 3000 and speedParallax 2, span is 2000. The strip at -2000 has the
  // page centred and gives t = 0.5, the position OnBind starts from; at -1000 t is 1, and at -3000
  // it is 0.
  const float t = (leftBorderRectScreen + screenSwipe->content->AnchoredPosition().x + span / 2) / span;
  const float x = cameraLimitPositionHorizontal * t;
  const Vector3 shift = CameraShift();
  // X and Z always add up to the horizontal limit before the shift, so the camera slides along the
  // board's diagonal. The shift's height is taken off the current Y before the whole shift is
  // added back; otherwise the camera would climb or sink a little every frame.
  const Vector3 to = Vector3{x, camera->Position.y - shift.y, cameraLimitPositionHorizontal - x} + shift;
  // The compared length is squared, so moves shorter than 0.00001 units are skipped and a resting
  // pager does not rewrite the position.
  if ((camera->Position - to).SqrMagnitude() >= 1e-10f) camera->Position = to;
}

// Over the city while the board shows; hidden on the other pages.
void LandsScreenController::PlaceFortressIndicator() {
  if (fortressIndicator == nullptr || !fortressIndicator->IsBound()) return;
  // Without a pager the board counts as shown here, so the indicator stays visible.
  const bool shown = screenSwipe == nullptr || screenSwipe->CurrentMenuScreen() == MenuScreen::Land;
  if (fortressIndicator->Object().ActiveSelf() != shown) fortressIndicator->Object().SetActive(shown);
  if (!shown) return;
  const Vector3 at = GetTileWorldPosition(cityLand.X, cityLand.Y);
  fortressIndicator->GetTransform().SetPosition({at.x + fortressIndicatorOffset.x, at.y + fortressIndicatorOffset.y, 0});
}

// Turns boardScreenOffset from pixels into world units along the camera's own axes. The sign is
// reversed because the board moves right on screen when the camera moves left: an offset of 60 at
// 40 pixels per unit moves the camera 1.5 units to its left.
Vector3 LandsScreenController::CameraShift() const {
  if (camera == nullptr || cameraPixelsPerUnit <= 0) return Vector3::Zero();
  return camera->Rotation * Vector3{-boardScreenOffset.x / cameraPixelsPerUnit, -boardScreenOffset.y / cameraPixelsPerUnit, 0};
}

void LandsScreenController::ShowBackdrop(bool boardShown) {
  // Returning when nothing changes also protects the saved colour: clearing twice would store the
  // transparent colour, and the backdrop could not be restored.
  if (backdrop == nullptr || boardShown == backdropCleared_) return;
  if (boardShown) {
    backdropColour_ = backdrop->GetColor();
    backdrop->SetColor({backdropColour_.r, backdropColour_.g, backdropColour_.b, 0});
  } else {
    backdrop->SetColor(backdropColour_);
  }
  backdropCleared_ = boardShown;
}

// The board's own navigation wins, then the menu's, then the current global one. The last may be
// null, so callers check the result.
Core::View::IViews* LandsScreenController::Navigation() const {
  if (navigation != nullptr) return navigation;
  if (Model() != nullptr && Model()->views != nullptr) return Model()->views;
  return Core::View::Views::Current();
}

}  // namespace Torvane::Quarn::View::Menu::Lands
