/*
 * Turns changes in the player's profile into popups queued for the lobby. It remembers the units,
 * technologies, rank and building levels last seen; each listener compares the present state with
 * that memory, updates it and announces the difference. Start fills the memory before it
 * subscribes, so what the player already has at that point raises no popup. Units, technologies
 * and rating have listeners of their own, while building levels are compared when a profile sync
 * completes.
 */
#include "meta_adapters/RecentlyUnlockedStuffNotification.h"

#include <algorithm>

#include "app/DependencyInjection.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/UnlockStuff.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(RecentlyUnlockedStuffNotification, void);

namespace {

using CommonsEntity::MetaGame::MetaBuildings::MetaBuilding;
using Common::DataKeepers::ObsEventType;

struct Levels {
  std::int32_t Fortress = 0, Harbour = 0, Ship = 0;
};

Levels LevelsOf(const Profile& profile) {
  Levels out;
  const auto& meta = profile.PlayerMeta.Get();
  if (!meta || !meta->MetaBuildings) return out;
  // A missing building reads as level 0, the same as when the whole player record is absent.
  const auto level = [](const std::shared_ptr<MetaBuilding>& building) { return building ? building->Level : 0; };
  out.Fortress = level(meta->MetaBuildings->Fortress);
  out.Harbour = level(meta->MetaBuildings->Harbor);
  out.Ship = level(meta->MetaBuildings->Ship);
  return out;
}

// Appends to `seen` each element of `now` it lacks, in `now`'s order, and answers those.
template <class T>
std::vector<T> TakeNew(const std::vector<T>& now, std::vector<T>& seen) {
  std::vector<T> added;
  for (const T& item : now) {
    // With `seen` A, B and `now` B, C, A, D the answer is C, D. Recording each find at once also
    // stops a duplicate within `now`, and since nothing leaves `seen`, an element removed and
    // added again is not announced twice.
    if (std::find(seen.begin(), seen.end(), item) != seen.end()) continue;
    seen.push_back(item);
    added.push_back(item);
  }
  return added;
}

}  // namespace

void RecentlyUnlockedStuffNotification::Start() {
  if (profile == nullptr) return;
  lastOpenedUnits_ = profile->OpenedUnits.List();
  lastOpenedTechnologies_ = profile->OpenedTechnologies.List();
  lastRank_ = RankFor(profile->EloRating.Get());
  const Levels levels = LevelsOf(*profile);
  lastFortressLevel_ = levels.Fortress;
  lastHarbourLevel_ = levels.Harbour;
  lastShipLevel_ = levels.Ship;

  profile->OpenedUnits.AddListener([this](const ObsEventType& type, const auto&) {
    // The event's own data is ignored: the whole list is compared, so several additions behind one
    // event are each announced once.
    if (type == ObsEventType::AddAfter) OnUnitsAdded();
  });
  profile->OpenedTechnologies.AddListener([this](const ObsEventType& type, const auto&) {
    if (type == ObsEventType::AddAfter) OnTechnologiesAdded();
  });
  profile->EloRating.AddListener([this](auto&, const std::int32_t& now, const std::int32_t&) { OnEloChanged(now); });
  profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) OnSyncCompleted();
  });
}

RecentlyUnlockedStuffNotification::RankIdEnum RecentlyUnlockedStuffNotification::RankFor(std::int32_t elo) const {
  const auto& meta = presetsHolder != nullptr ? presetsHolder->MetaGameSettings.Get() : nullptr;
  // Without the rank table the answer is None, so two such calls compare as equal.
  if (!meta || !meta->Ranks) return RankIdEnum::None;
  return MetaGame::RankCalculatorRules::GetRankLevelForELO(elo, *meta->Ranks);
}

void RecentlyUnlockedStuffNotification::OnUnitsAdded() {
  // TakeNew has recorded the units before the first popup is queued, and the loop runs over its
  // own result, not the profile's list.
  for (const UnitTypeEnum unit : TakeNew(profile->OpenedUnits.List(), lastOpenedUnits_)) {
    UnlockStuff stuff;
    stuff.Champion = unit;
    Announce(stuff);
  }
}

void RecentlyUnlockedStuffNotification::OnTechnologiesAdded() {
  for (const TechnologyEnum technology : TakeNew(profile->OpenedTechnologies.List(), lastOpenedTechnologies_)) {
    UnlockStuff stuff;
    stuff.Technology = technology;
    Announce(stuff);
  }
}

void RecentlyUnlockedStuffNotification::OnEloChanged(std::int32_t elo) {
  const RankIdEnum rank = RankFor(elo);
  // A rating change within the same rank ends here.
  if (rank == lastRank_) return;
  lastRank_ = rank;
  UnlockStuff stuff;
  stuff.Rank = rank;
  Announce(stuff);
}

void RecentlyUnlockedStuffNotification::OnSyncCompleted() {
  const Levels levels = LevelsOf(*profile);
  // Each row ties a present level to a reference to its remembered one and to the popup field it
  // fills. With levels 3, 2, 1 against remembered 2, 2, 1, only the fortress row acts: it stores 3
  // and announces NewFortressLevel 3.
  const struct {
    std::int32_t now;
    std::int32_t& last;
    std::int32_t UnlockStuff::*field;
  } buildings[] = {{levels.Fortress, lastFortressLevel_, &UnlockStuff::NewFortressLevel},
                   {levels.Harbour, lastHarbourLevel_, &UnlockStuff::NewHarbourLevel},
                   {levels.Ship, lastShipLevel_, &UnlockStuff::NewShipLevel}};
  for (const auto& building : buildings) {
    if (building.now == building.last) continue;
    building.last = building.now;
    UnlockStuff stuff;
    stuff.*building.field = building.now;
    Announce(stuff);
  }
}

void RecentlyUnlockedStuffNotification::Announce(const UnlockStuff& stuff) {
  // Without a queue the news is dropped for good, as the callers have already updated what they
  // remember.
  if (lobbyPopupsQueue == nullptr) return;
  // The popup may open later, so it gets its own shared copy; the caller's object ends with the
  // call.
  lobbyPopupsQueue->OpenPopupWhenItWillBePossible(View::ViewType::Popup_UnlockedStuffPopup, std::make_shared<UnlockStuff>(stuff),
                                                  true);
}

}  // namespace Torvane::Core::Adapters
