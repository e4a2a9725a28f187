#pragma once
// In a raid on a land, one entry of the match's notification strip for each city the user has
// destroyed and whose pillage reward is still to be chosen; invoking it opens the pillage reward
// popup for that city. The entries follow the user's list of such cities; a quit drops them, so a
// later raid that pillages a city with the same id gets its notice again. Main thread only.
#include <map>
#include <memory>

#include "data_keepers/Guid.h"
#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class CityPillageController final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;

  void OnStartGame() override;
  void OnQuitGame() override;

  // The notice of each city, by city id.
  const std::map<Common::Guid, std::shared_ptr<CorePlayNotification>>& Notices() const { return notifications_; }

 private:
  void Create(const Common::Guid& cityId);
  void Remove(const Common::Guid& cityId);
  void RemoveAll();

  std::map<Common::Guid, std::shared_ptr<CorePlayNotification>> notifications_;
};

}  // namespace Torvane::MatchClient
