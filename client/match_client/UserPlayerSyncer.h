#pragma once
// Repairs the client's copy of the local player's own record from the authoritative copy a round
// result carries: coins, summon tokens, owned territory, cities and units. The authority always
// wins; each repair writes one line, and the map and unit channels are told so the map shows the
// repaired records. In single-player matches the lines, with the player as it was before the
// repairs, go to the transport's desync log. Made for one Sync. Main thread only.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::MatchClient {

class CorePlay;

// What a transport offers when it keeps a log of the differences the client repaired (the
// offline host's match logger).
class IDesyncLog {
 public:
  virtual ~IDesyncLog() = default;
  virtual void AddDesyncData(std::int32_t turn, const CommonsEntity::CoreGame::Player& before,
                             const CommonsEntity::CoreGame::Player& server, const std::vector<std::string>& lines) = 0;
};

class UserPlayerSyncer {
 public:
  using Player = CommonsEntity::CoreGame::Player;
  using City = CommonsEntity::CoreGame::City;
  using Unit = CommonsEntity::CoreGame::Unit;

  explicit UserPlayerSyncer(CorePlay& corePlay) : corePlay_(corePlay) {}

  void Sync(const Player& server);
  // The repairs of the last Sync, in the order made.
  const std::vector<std::string>& DesyncLines() const { return desyncLost_; }

  // Membership only: removes the elements of `list` that `actual` lacks (the first occurrence
  // of each, once) and appends those of `actual` it lacks; true when it changed `list`.
  template <class T>
  static bool SyncList(Common::DataKeepers::ObsList<T>& list, const Common::DataKeepers::ObsList<T>& actual);
  // Keys only: values under keys present on both sides are not compared.
  template <class K, class V>
  static bool SyncDict(Common::DataKeepers::ObsDictionary<K, V>& dict, const Common::DataKeepers::ObsDictionary<K, V>& actual);

 private:
  void SyncCities(const Player& server);
  void SyncCity(City& city, const City& server);
  void SyncUnits(const Player& server);
  void SyncUnit(const std::shared_ptr<Unit>& unit, const Unit& server);
  bool CheckIsUnitPushedBack(const Unit& unit) const;

  std::vector<std::string> desyncLost_;
  CorePlay& corePlay_;
};

template <class T>
bool UserPlayerSyncer::SyncList(Common::DataKeepers::ObsList<T>& list, const Common::DataKeepers::ObsList<T>& actual) {
  std::vector<T> gone;
  for (const T& e : list) {
    if (!actual.Contains(e) && std::find(gone.begin(), gone.end(), e) == gone.end()) gone.push_back(e);
  }
  bool changed = !gone.empty();
  for (const T& e : gone) list.Remove(e);
  for (const T& e : actual) {
    if (!list.Contains(e)) {
      list.Add(e);
      changed = true;
    }
  }
  return changed;
}

template <class K, class V>
bool UserPlayerSyncer::SyncDict(Common::DataKeepers::ObsDictionary<K, V>& dict,
                                const Common::DataKeepers::ObsDictionary<K, V>& actual) {
  std::vector<K> gone;
  for (const auto& [key, value] : dict) {
    if (!actual.ContainsKey(key)) gone.push_back(key);
  }
  bool changed = !gone.empty();
  for (const K& key : gone) dict.Remove(key);
  for (const auto& [key, value] : actual) {
    if (!dict.ContainsKey(key)) {
      dict.Add(key, value);
      changed = true;
    }
  }
  return changed;
}

}  // namespace Torvane::MatchClient
