#pragma once
// One development step of a city: of every tile action its territory offers now (gathering,
// building, terraforming), the cheapest, applied to the working copy and sent as its intent.
#include <cstdint>
#include <memory>
#include <optional>

#include "ai/cities/CityActions.h"
#include "model/queries/TileLookupScope.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
}

namespace Torvane::CoreGameLogic::AILogic::CityActions {

class CityDevelopmentActions : public CityActions {
 public:
  using CityActions::CityActions;

  // False when the territory offers no action the bot can take now.
  bool DoAction(CommonsEntity::CoreGame::City& city) override;

  // While one is alive, the sweeps of every city share one index of the state's buildings and
  // cities, made again only after the bot builds: gatherings and terraforming change neither.
  // Whoever makes one promises that nothing else adds, removes, moves, destroys or hands over a
  // building or a city meanwhile (Forget ends the index before such a change). The index is
  // a TileLookupScope, so nothing else may open one on the thread while it is kept.
  class KeptLookups {
   public:
    explicit KeptLookups(CityDevelopmentActions& development) : development_(development) { development_.keep = true; }
    ~KeptLookups() {
      development_.keep = false;
      Forget();
    }
    KeptLookups(const KeptLookups&) = delete;
    KeptLookups& operator=(const KeptLookups&) = delete;
    void Forget() const { development_.lookups.reset(); }

   private:
    CityDevelopmentActions& development_;
  };
  // The cost of a gathering, building or terraforming action; any other kind fails with
  // "not supported tileAction".
  static std::int32_t GetTileActionCost(const CoreRules::TileAction& action);

 private:
  void AddIntent(const CoreRules::TileAction& action);

  bool keep = false;
  std::optional<CommonsEntity::CoreGame::TileLookupScope> lookups;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
