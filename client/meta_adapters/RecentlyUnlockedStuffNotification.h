#pragma once
// Announces what the profile newly reaches: each opened unit and technology, each change of the
// rank (up or down) and each new level of the fortress, harbour and ship. Each announcement
// queues the unlocked-stuff popup (may show over a tutorial flow) in the lobby popup queue. What
// was announced is taken from the profile at Start and follows every announcement; it is not
// stored, so after a restart only later changes are announced. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/GameAdapter.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Core::Adapters {

class LobbyPopupsQueue;
class PresetsHolder;
class Profile;
struct UnlockStuff;

class RecentlyUnlockedStuffNotification final : public GameAdapter {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using RankIdEnum = CommonsEntity::RankSystem::RankIdEnum;

  // Injected.
  Adapters::Profile* profile = nullptr;
  LobbyPopupsQueue* lobbyPopupsQueue = nullptr;
  PresetsHolder* presetsHolder = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&RecentlyUnlockedStuffNotification::profile);
    v.Field(&RecentlyUnlockedStuffNotification::lobbyPopupsQueue);
    v.Field(&RecentlyUnlockedStuffNotification::presetsHolder);
  }

  // Records the profile's current state and follows its units, technologies, rating and syncs.
  void Start() override;

 private:
  // The rank of the Elo by the meta settings' ranks; None without them.
  RankIdEnum RankFor(std::int32_t elo) const;
  void OnUnitsAdded();
  void OnTechnologiesAdded();
  void OnEloChanged(std::int32_t elo);
  void OnSyncCompleted();
  void Announce(const UnlockStuff& stuff);

  std::vector<UnitTypeEnum> lastOpenedUnits_;
  std::vector<TechnologyEnum> lastOpenedTechnologies_;
  RankIdEnum lastRank_ = RankIdEnum::None;
  std::int32_t lastFortressLevel_ = 0;
  std::int32_t lastHarbourLevel_ = 0;
  std::int32_t lastShipLevel_ = 0;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(RecentlyUnlockedStuffNotification, 39);
}  // namespace Torvane::Core::Adapters
