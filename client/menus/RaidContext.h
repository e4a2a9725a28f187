#pragma once
// What the raid screens are given by the game: the raid deck and lands adapters (the deck, the
// searches and the start of a raid on the meta server), the profile (the player's rating, tribe
// and raid units), and the start of the raid match on the defender's land. The host
// installs it once (RaidContext::Scope); the player's rank is read on the popups' presets
// (PopupContext::InstallMeta). Without it the screens show their empty state and their
// buttons do nothing more than that. Main thread only.
#include <functional>
#include <memory>

#include "data_keepers/Guid.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::Core::Adapters {
class LandGameAdapter;
class Profile;
class RaidGameAdapter;
}  // namespace Torvane::Core::Adapters
namespace Torvane::CommonsEntity::Lands {
class RaidLandCoreData;
namespace Army {
class AttackRaidArmyData;
}
}  // namespace Torvane::CommonsEntity::Lands

namespace Torvane::Quarn::View::Menus {

struct RaidServices {
  using Position = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
  using StartMatch = std::function<void(const CommonsEntity::CoreGame::PlayerId& owner, Position position,
                                        const ::Common::Guid& battle,
                                        std::shared_ptr<CommonsEntity::Lands::RaidLandCoreData> land,
                                        std::shared_ptr<CommonsEntity::Lands::Army::AttackRaidArmyData> army)>;
  Core::Adapters::RaidGameAdapter* Raid = nullptr;
  Core::Adapters::LandGameAdapter* Lands = nullptr;
  Core::Adapters::Profile* Profile = nullptr;
  // The raid match on the land the server opened for the battle (OfflineGame::StartAttackLandGame).
  StartMatch StartAttackLandGame;
};

class RaidContext {
 public:
  RaidContext() = delete;
  static RaidServices* Current();

  class Scope {
   public:
    explicit Scope(RaidServices* services);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RaidServices* previous_;
  };
};

}  // namespace Torvane::Quarn::View::Menus
