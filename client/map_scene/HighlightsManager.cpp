/*
 * Marks tiles for the user in two ways: markers on tiles where a resource can be gathered, and a
 * single guidance marker that animation events move around. The resource markers go from
 * HighlightAllPlayerTerritory or a map event to HighlightResources, which asks
 * CalculateResourcesAvaliable which tiles qualify and records one marker per tile. They are
 * rebuilt when planning starts or when cities, technologies or coins change, and removed when the
 * move phase starts. The guidance marker is separate and is hidden rather than destroyed. An
 * inspiration event also plays a short effect on the user's cities.
 */
#include "map_scene/HighlightsManager.h"

#include <algorithm>

#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/map/Cell.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::Quarn::Game::MapRender {

using Common::DataKeepers::ObsEventType;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGameLogic::CoreRules::ActionBlockReason;
using CoreGameLogic::CoreRules::TileActionAvailableChecker;
using CoreGameLogic::CoreRules::TileActionFactory;
using CoreGameLogic::CoreRules::TileResourceGatheringAction;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

// Made on first use and made again if the object is gone. Resource markers get a parent of their
// own, so their visibility can be read from one object without touching the guidance marker.
Platform::Transform& HighlightsManager::ResourceRoot() {
  if (resourceRoot_.Get() == nullptr) resourceRoot_ = Host().NewObject("ResourceHighlights", &Root());
  return resourceRoot_.Get()->GetTransform();
}

void HighlightsManager::OnBind() {
  ResourceRoot();
  Subs().Add(Play().State, [this](Common::DataKeepers::Holder<MatchClient::CorePlayState>&, const MatchClient::CorePlayState& now,
                                  const MatchClient::CorePlayState&) {
    if (now == MatchClient::CorePlayState::MovePhase) CleanUpHighlights();
    if (now == MatchClient::CorePlayState::PlaningPhase) HighlightAllPlayerTerritory();
  });
  // Covers a bind made when planning is already under way, where no change of state would trigger
  // the first build.
  if (Play().State.Get() == MatchClient::CorePlayState::PlaningPhase) HighlightAllPlayerTerritory();
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) {
    switch (type) {
      case MapEventType::UpdateCityTerritory:
      case MapEventType::PlayerCaptureCity:
      case MapEventType::PlayerLostCity: HighlightAllPlayerTerritory(); break;
      case MapEventType::ChangeResource:
      case MapEventType::ChangeEnvResource:
      case MapEventType::ChangeTerrain: {
        const auto tiles = TilesOf(payload);
        // The old markers go first because HighlightResources touches only tiles that qualify now.
        // A tile whose resource was just used up would otherwise keep its marker.
        for (const Tile& t : tiles) Destroy(t);
        HighlightResources(tiles);
        break;
      }
      default: break;
    }
  });
  // The user's player is looked up only when the match state has one; without it the other
  // subscriptions still work.
  if (Play().GameState != nullptr && Play().GameState->Players.ContainsKey(Play().PlayerId)) {
    Player& user = Play().UserPlayer();
    Subs().Add(user.Technologies, [this](const ObsEventType&, const Common::DataKeepers::ObsList<TechnologyEnum>::EventData&) {
      HighlightAllPlayerTerritory();
    });
    Subs().Add(user.Coins, [this](Common::DataKeepers::SecretIntHolder&, int, int) { HighlightAllPlayerTerritory(); });
  }
  Subs().Add(Play().ActionPhaseEvent, [this](const MatchClient::ActionPhaseEventType& type) {
    if (type == MatchClient::ActionPhaseEventType::InspirationAvaliable) ShowInspirationAnimation();
  });
  // Starts with no sticky highlight, and the Hide at the end puts away a guidance marker left from
  // an earlier bind.
  isNotDetectHide_ = false;
  if (Play().AnimationController != nullptr) {
    Subs().Add(Play().AnimationController->AnimationEvent, [this](const MatchClient::AnimationsEventType& type, const std::any& payload) {
      OnAnimationEvent(type, payload);
    });
  }
  Hide();
}

// The flag makes a highlight sticky. After HighlightTileNotDetectHide a plain HideHighlight is
// ignored, until HideHighlightAnyway or another highlight event clears the flag. The payload must
// hold exactly the type cast to, a Tile or a shared pointer to a non-const Unit; anything else
// throws std::bad_any_cast.
void HighlightsManager::OnAnimationEvent(MatchClient::AnimationsEventType type, const std::any& payload) {
  using Type = MatchClient::AnimationsEventType;
  switch (type) {
    case Type::HighlightTileNotDetectHide:
      isNotDetectHide_ = true;
      Show(std::any_cast<Tile>(payload), false);
      break;
    case Type::HighlightTile:
      isNotDetectHide_ = false;
      Show(std::any_cast<Tile>(payload), false);
      break;
    case Type::HighlightUnit: {
      isNotDetectHide_ = false;
      const auto& unit = std::any_cast<const std::shared_ptr<CommonsEntity::CoreGame::Unit>&>(payload);
      // A null unit is passed on as Tile::None, so it is never dereferenced.
      Show(unit != nullptr ? Tile(unit->Position) : Tile::None, true);
      break;
    }
    case Type::HideHighlight:
      if (!isNotDetectHide_) Hide();
      break;
    case Type::HideHighlightAnyway:
      isNotDetectHide_ = false;
      Hide();
      break;
    default: break;
  }
}

void HighlightsManager::OnUnbind() {
  CleanUpHighlights();
  Hide();
}

bool HighlightsManager::ResourceHighlightsVisible() const {
  // True only while the parent and everything above it are active; it says nothing about whether
  // there are markers under it.
  return resourceRoot_.Get() != nullptr && resourceRoot_.Get()->ActiveInHierarchy();
}

namespace {
// A technology counts as open when one of its parents is held (or it is the root of the tree),
// when all its extra unlock conditions are held, or when the player holds it.
bool IsParentsOfMetaTechOpenedAtCore(const CorePlay& play, const Player& user, TechnologyEnum tech) {
  if (user.Technologies.Contains(tech)) return true;
  const auto& list = play.Settings().Core->TechnologySettingsList;
  // A technology without settings has no parents to test, so only the root counts as open.
  if (!list || !list->ContainsKey(tech)) return tech == TechnologyEnum::Default;
  const auto& settings = *list->At(tech);
  bool parents = false;
  // A list that is empty or starts with None means no parents; only the first entry is tested for
  // that.
  if (!settings.Parents.empty() && settings.Parents.front() != TechnologyEnum::None) {
    parents = std::any_of(settings.Parents.begin(), settings.Parents.end(), [&](TechnologyEnum p) { return user.Technologies.Contains(p); });
  } else {
    parents = tech == TechnologyEnum::Default;
  }
  // Starts false so that an absent list opens nothing; std::all_of on an empty range would answer
  // true. With extras C and D, holding only C is not enough, while a single held parent is.
  bool conditions = false;
  const auto& extra = settings.AdditionalUnlockConditions;
  if (!extra.empty() && extra.front() != TechnologyEnum::None) {
    conditions = std::all_of(extra.begin(), extra.end(), [&](TechnologyEnum c) { return user.Technologies.Contains(c); });
  }
  return parents || conditions;
}
}  // namespace

// Returns the given tiles, in their order, on which the user has at least one gathering action
// that passes all the filters below.
std::vector<Tile> HighlightsManager::CalculateResourcesAvaliable(const std::vector<Tile>& tiles) const {
  std::vector<Tile> kept;
  // The rules need the match's settings; a state without them offers nothing.
  if (Play().GameState == nullptr || Play().GameState->GameSettings == nullptr ||
      !Play().GameState->Players.ContainsKey(Play().PlayerId)) {
    return kept;
  }
  const auto& state = *Play().GameState;
  const Player& user = Play().UserPlayer();
  for (const Tile& tile : tiles) {
    if (tile.IsNone() || !Dimension().OnMap(tile.X, tile.Y)) continue;
    // Gathering takes a resource or an environment resource: a bare tile offers none, and the
    // rules need not be asked about it.
    const auto& cell = Dimension().CellAt(tile.X, tile.Y);
    if (cell.ResourceType == CommonsEntity::Map::ResourceTypeEnum::None &&
        cell.EnviromentResourceType == CommonsEntity::Map::EnviromentResourceTypeEnum::None) {
      continue;
    }
    for (const auto& action : TileActionFactory::GetPossibleActionsOnTile(state, Play().PlayerId, tile)) {
      const auto* gathering = action->As<TileResourceGatheringAction>();
      if (gathering == nullptr) continue;
      const auto type = gathering->ResourceGatheringType;
      // Demolishing a hill, mountain or spring does not earn a tile a marker, though other actions
      // on the same tile still can.
      if (type == ResourceGatheringTypeEnum::None || type == ResourceGatheringTypeEnum::DemolishHill ||
          type == ResourceGatheringTypeEnum::DemolishMountain || type == ResourceGatheringTypeEnum::DemolishSpring) {
        continue;
      }
      const TechnologyEnum tech = TileActionAvailableChecker::GetResourceGatheringTechnology(type);
      // Either the technology itself or a researched meta technology for this gathering type lets
      // the action through.
      if (!user.Technologies.Contains(tech) && !TileActionAvailableChecker::IsResourceGatheringMetaTechnologyResearched(user, type)) continue;
      // A technology the user holds passes this at once, so the test matters only for actions let
      // through by a meta technology: these also need the technology to be open in the tree.
      if (!IsParentsOfMetaTechOpenedAtCore(Play(), user, tech)) continue;
      ActionBlockReason reason = ActionBlockReason::None;
      const bool available = TileActionAvailableChecker::IsAvailableAction(*action, state, Play().PlayerId, reason, true);
      // A missing technology reported as the reason rejects the action even if the call returned
      // true. The reason is reset for each action, so one action's answer cannot affect the next.
      if (reason == ActionBlockReason::HaveNotTechnology || !available) continue;
      kept.push_back(tile);
      // One qualifying action is enough; going on could list the tile twice.
      break;
    }
  }
  return kept;
}

void HighlightsManager::HighlightResources(const std::vector<Tile>& tiles) {
  for (const Tile& tile : CalculateResourcesAvaliable(tiles)) {
    // Removes a marker the tile may already have, since the assignment below would drop its
    // reference and leave the object in the scene.
    Destroy(tile);
    highlights_[tile] = Place(MapKit::Marker(MarkerKind::ResourceHighlight), "HighLight_" + std::to_string(tile.X) + "_" + std::to_string(tile.Y),
                              Dimension().GetTilePosition(tile.X, tile.Y) + Vector3{0, 0.05f, 0}, 0, &ResourceRoot());
  }
}

void HighlightsManager::HighlightAllPlayerTerritory() {
  // Comes before the check of the match state, so old markers disappear even when there is no
  // player to build new ones for.
  CleanUpHighlights();
  if (Play().GameState == nullptr || !Play().GameState->Players.ContainsKey(Play().PlayerId)) return;
  HighlightResources(Play().UserPlayer().OwnedTerritory.RawList());
}

void HighlightsManager::CleanUpHighlights() {
  for (auto& [tile, h] : highlights_) DestroyNow(h);
  highlights_.clear();
}

// Does nothing for a tile without a marker, so callers can pass whole lists of changed tiles.
void HighlightsManager::Destroy(const Tile& tile) {
  if (auto it = highlights_.find(tile); it != highlights_.end()) {
    DestroyNow(it->second);
    highlights_.erase(it);
  }
}

void HighlightsManager::Show(const Tile& tile, bool unit) {
  // Hiding first means a tile off the map ends with no guidance shown, not with the marker left on
  // the previous tile.
  Hide();
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  // One object serves both uses: it is placed once, then renamed, moved and rescaled on each call.
  // A unit highlight is 0.6 of the tile highlight's width and depth at the same height.
  if (guidance_.Get() == nullptr) guidance_ = Place(MapKit::Marker(MarkerKind::Highlight), "Guidance", {});
  SceneObject& g = *guidance_.Get();
  g.SetName(unit ? "UnitHighlight" : "TileHighlight");
  g.GetTransform().SetPosition(Dimension().GetTilePosition(tile.X, tile.Y));
  g.GetTransform().SetLocalScale(unit ? Vector3{0.6f, 1, 0.6f} : Vector3{1, 1, 1});
  // Needed on each call, because the Hide above has switched a reused marker off.
  g.SetActive(true);
}

void HighlightsManager::Hide() {
  if (SceneObject* g = guidance_.Get()) g->SetActive(false);
}

void HighlightsManager::ShowInspirationAnimation() {
  if (Play().GameState == nullptr || !Play().GameState->Players.ContainsKey(Play().PlayerId)) return;
  for (const auto& [id, city] : Play().UserPlayer().Cities) {
    const Tile t = city->Position;
    if (!Dimension().OnMap(t.X, t.Y)) continue;
    SceneObject& o = Host().NewObject("Inspiration_" + t.ToString(), &Root());
    o.GetTransform().SetPosition(Dimension().GetTilePosition(t.X, t.Y));
    o.GetTransform().SetRotation(Platform::Quaternion::Euler(-90, 0, 0));
    auto& effect = o.AddComponent<Platform::Render::ParticleEffect>();
    effect.Duration = 1.0f;
    effect.StartColour = {1, 0.9f, 0.3f, 1};
    // No reference to these objects is kept, so each effect has to remove its own object when its
    // second is over.
    effect.DestroyWhenDone = true;
  }
}

SceneObject* HighlightsManager::HighlightAt(const Tile& tile) const {
  auto it = highlights_.find(tile);
  // The reference can also give null for a recorded tile, when its marker object is already gone.
  return it == highlights_.end() ? nullptr : it->second.Get();
}

}  // namespace Torvane::Quarn::Game::MapRender
