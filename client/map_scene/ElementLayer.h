#pragma once
// The base of the map layers that keep one view per game element (units; buildings and cities
// can follow): the views keyed by the element's id, rebuilt on every `Init` map event one player
// a frame inside the match's loading bracket, and the short effect that marks a changed element.
//
// On `Init`: `Clear` (the elements and every child of the layer's object), then the build
// routine: `StartGeneratedRenderer`, `InitPlayerElements` for the first player at once and for
// each later one after a frame end, `EndGeneratedRenderer` after the last. An `Init` during a
// build stops the first (its views are cleared with the rest) and closes its bracket after the
// new one opens, so the loading count stays balanced and never passes through zero. A failure in `InitPlayerElements` ends that routine and closes its bracket (the
// match would otherwise wait for the layer forever); it is written to the engine log and kept in
// `LastError`.
#include <exception>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data_keepers/Guid.h"
#include "map_scene/MapCommonRenderer.h"
#include "match_client/InitCorePlayLogic.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Quaternion.h"

namespace Torvane::Quarn::Game::MapRender {

// Makes the change effect of an element layer under `parent` at a world point.
using EffectMaker = std::function<Platform::SceneObject&(Platform::Transform& parent, Vector3 at, Platform::Quaternion rotation)>;

template <class T>
class BaseElementRenderer : public MapLayer {
 public:
  // Where element views and the change effect go; the layer's own object unless set.
  Platform::Transform* rootObject = nullptr;
  EffectMaker changeEffect;
  std::unordered_map<Common::Guid, T> elements;

  virtual void Clear() {
    elements.clear();
    for (Platform::Transform* child : GetTransform().Children()) {
      if (!child->Object().PendingDestroy()) Host().Destroy(child->Object());
    }
  }
  void InitElements() { StartRoutine(InitPlayersElements()); }

  // The change effect on a tile: at its content height, turned -90 degrees about x.
  void InitAndPlayEffect(int x, int y) {
    if (!changeEffect) return;
    const Vector3 at{Dimension().GetTilePosX(x), Dimension().GetContentTileHeight(x, y), Dimension().GetTilePosY(y)};
    changeEffect(RootObject(), at, Platform::Quaternion::Euler(-90, 0, 0));
  }

  // Open build routines.
  int Building() const { return building_; }
  const std::string& LastError() const { return lastError_; }
  Platform::Transform& RootObject() const { return rootObject != nullptr ? *rootObject : GetTransform(); }

 protected:
  void OnBind() override {
    Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { OnMapEventType(type, payload); });
  }
  void OnUnbind() override {
    // A build for a match that is gone cannot finish; its brackets close so nothing waits.
    StopAllRoutines();
    for (; building_ > 0; --building_) Play().InitLogic->EndGeneratedRenderer();
  }
  virtual void OnMapEventType(MapEventType type, const std::any& /*payload*/) {
    if (type != MapEventType::Init) return;
    Clear();
    // A build still running stops (its views were just cleared); its bracket closes after the
    // new one opens, so the loading count never passes through zero.
    const int stale = building_;
    StopAllRoutines();
    building_ = 0;
    InitElements();
    for (int i = 0; i < stale; ++i) Play().InitLogic->EndGeneratedRenderer();
  }
  virtual void InitPlayerElements(const CommonsEntity::CoreGame::PlayerId& id, CommonsEntity::CoreGame::Player& player) = 0;

 private:
  Platform::Routine InitPlayersElements() {
    CorePlay& play = Play();
    play.InitLogic->StartGeneratedRenderer();
    ++building_;
    // A snapshot of the players: the dictionary may change while the routine waits.
    std::vector<std::pair<CommonsEntity::CoreGame::PlayerId, std::shared_ptr<CommonsEntity::CoreGame::Player>>> players;
    if (play.GameState != nullptr) {
      for (const auto& [id, player] : play.GameState->Players) players.emplace_back(id, player);
    }
    bool first = true;
    for (const auto& [id, player] : players) {
      if (!first) co_await Platform::EndOfFrame{};
      first = false;
      try {
        if (player != nullptr) InitPlayerElements(id, *player);
      } catch (const std::exception& e) {
        lastError_ = e.what();
        Platform::EngineLog::Write(Platform::LogType::Exception, std::string("element layer build failed: ") + e.what());
        break;
      }
    }
    --building_;
    play.InitLogic->EndGeneratedRenderer();
  }

  int building_ = 0;
  std::string lastError_;
};

}  // namespace Torvane::Quarn::Game::MapRender
