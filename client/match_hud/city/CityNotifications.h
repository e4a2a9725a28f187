#pragma once
// Keeps the match's notification strip up to date for the local player's cities: a level whose
// reward waits, a city one of the player's units may capture now, a city the player has lost.
// A tap flies the camera to the city and, for a level-up, selects it (which opens the reward
// popup).
#include <memory>
#include <unordered_map>
#include <vector>

#include "data_keepers/Guid.h"
#include "match_hud/HudView.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::Quarn::Game::Ui {

// A notification about one city.
class CityNotification final : public MatchClient::CorePlayNotification {
 public:
  CityNotification(MatchClient::CorePlayNotificationType type, std::shared_ptr<CommonsEntity::CoreGame::City> city,
                   std::function<void()> action)
      : CorePlayNotification(type, std::move(action)), City(std::move(city)) {}
  std::shared_ptr<CommonsEntity::CoreGame::City> City;
};

class CitiesLevelUpRewardNotifications final : public HudView {
 public:
  // The checks the planning phase and every finished move run.
  void CheckCapturableCities();
  void CheckLostCities();
  bool Has(MatchClient::CorePlayNotificationType type, const Common::Guid& city) const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Add(MatchClient::CorePlayNotificationType type, const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void Remove(MatchClient::CorePlayNotificationType type, const Common::Guid& city);
  void Watch(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void Unwatch(const Common::Guid& city);

  std::vector<std::shared_ptr<CommonsEntity::CoreGame::City>> oldCities_;
  // The reward-list listener of each watched city.
  std::unordered_map<Common::Guid, std::function<void()>> unwatch_;
};

}  // namespace Torvane::Quarn::Game::Ui
