/*
 * Keeps the match's notification list in step with the player's cities: rewards waiting after a
 * level-up, cities a unit can capture, and cities lost since the last planning phase. Level-up
 * notices follow a listener on each watched city's reward list, while the other two kinds are
 * worked out again when planning starts, and captures also when a unit arrives. Everything goes
 * through Add, which allows one notice per type and city. Running a level-up notice selects its
 * city, and the selection handler in OnBind then opens the reward popup.
 */
#include "match_hud/city/CityNotifications.h"

#include <algorithm>

#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/cities/CityCaptureRules.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::Game::Ui {

using namespace CommonsEntity::CoreGame;
using MatchClient::CorePlayNotificationType;
using Type = CorePlayNotificationType;

bool CitiesLevelUpRewardNotifications::Has(Type type, const Common::Guid& city) const {
  for (const auto& n : Play().Notifications) {
    const auto* c = dynamic_cast<const CityNotification*>(n.get());
    if (c != nullptr && c->Type == type && c->City && c->City->Id() == city) return true;
  }
  return false;
}

void CitiesLevelUpRewardNotifications::Add(Type type, const std::shared_ptr<City>& city) {
  if (!city || Has(type, city->Id())) return;
  CorePlay* play = Model();
  std::weak_ptr<City> weak = city;
  // The action holds the city weakly and looks it up when run, and again when the camera arrives;
  // if the city is gone by then, nothing happens.
  auto action = [play, weak, type] {
    const auto target = weak.lock();
    if (!target) return;
    const auto arrived = [play, weak, type] {
      if (type != Type::CityLevelUp) return;
      if (const auto c = weak.lock()) {
        // Clearing the selection first makes SelectCity start from nothing, even if this city was
        // already selected.
        play->Selection->DeSelectAll();
        play->Selection->SelectCity(c);
      }
    };
    if (auto* camera = play->Services().Camera) {
      camera->MoveToNewVisibleCity(target->Position, arrived);
    } else {
      arrived();
    }
  };
  Play().Notifications.Add(std::make_shared<CityNotification>(type, city, std::move(action)));
}

void CitiesLevelUpRewardNotifications::Remove(Type type, const Common::Guid& city) {
  auto& list = Play().Notifications;
  // Going from the end keeps the indexes still to be visited valid after RemoveAt.
  for (int i = static_cast<int>(list.Count()) - 1; i >= 0; --i) {
    const auto* c = dynamic_cast<const CityNotification*>(list[i].get());
    if (c != nullptr && c->Type == type && c->City && c->City->Id() == city) list.RemoveAt(i);
  }
}

void CitiesLevelUpRewardNotifications::Watch(const std::shared_ptr<City>& city) {
  // Watching a city twice would overwrite the first listener's key and leave that listener
  // attached for good, so an old watch is ended first.
  Unwatch(city->Id());
  auto& rewards = city->UnReceivedRewardOnLevels;
  rewards.Owner = city.get();
  std::weak_ptr<City> weak = city;
  const auto key = rewards.AddListener([this, weak](const Common::DataKeepers::ObsEventType& e, const auto&) {
    const auto c = weak.lock();
    if (!c) return;
    // Several rewards for one city still make one notice, because Add skips duplicates.
    if (e == Common::DataKeepers::ObsEventType::AddAfter) Add(Type::CityLevelUp, c);
    if (e == Common::DataKeepers::ObsEventType::RemoveAfter) Remove(Type::CityLevelUp, c->Id());
  });
  unwatch_[city->Id()] = [weak, key] {
    if (const auto c = weak.lock()) c->UnReceivedRewardOnLevels.RemoveListener(key);
  };
  // A reward already waiting (a resumed match) is announced as well.
  if (rewards.Count() > 0) Add(Type::CityLevelUp, city);
}

void CitiesLevelUpRewardNotifications::Unwatch(const Common::Guid& city) {
  if (const auto it = unwatch_.find(city); it != unwatch_.end()) {
    it->second();
    unwatch_.erase(it);
  }
}

void CitiesLevelUpRewardNotifications::OnBind() {
  if (!Live()) return;
  auto& user = Play().UserPlayer();
  oldCities_.clear();
  // This is the starting point for CheckLostCities: cities owned now can be reported as lost
  // later.
  for (const auto& [id, city] : user.Cities) oldCities_.push_back(city);
  BindDictEvent(
      &user.Cities,
      [this](const Common::DataKeepers::ObsEventType& e, const auto& data) {
        if (!data.Value) return;
        if (e == Common::DataKeepers::ObsEventType::AddAfter) Watch(data.Value);
        if (e == Common::DataKeepers::ObsEventType::RemoveAfter) Unwatch(data.Value->Id());
      },
      true);
  BindHolderEvent(&Play().Selection->SelectedCity, [this](auto&, const std::shared_ptr<City>& city, const auto&) {
    if (!city || city == City::None() || city->PlayerId != Play().PlayerId || city->UnReceivedRewardOnLevels.Count() == 0) return;
    CorePlay* play = Model();
    // The popup opens on the next frame, outside the selection event. The callback holds the match
    // and the city, not this view, so it does not depend on the view still being bound.
    play->RunNextFrame([play, city] {
      play->Services().Views->Show(Core::View::ViewType::Popup_CityLevelUpPopup, city, Core::View::ViewLayer::Popups);
    });
  });
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s != CorePlayState::PlaningPhase) return;
    // Both checks run on each entry into planning, comparing the cities with those of the previous
    // one.
    CheckCapturableCities();
    CheckLostCities();
  });
  BindEnumEvent(Play().UnitEvents, [this](const MatchClient::UnitsEventType& e, const auto&) {
    if (e == MatchClient::UnitsEventType::UnitArrivedToDestination) CheckCapturableCities();
  });
}

void CitiesLevelUpRewardNotifications::OnUnbind() {
  for (auto& [id, off] : unwatch_) off();
  unwatch_.clear();
}

void CitiesLevelUpRewardNotifications::CheckCapturableCities() {
  const auto& state = *Play().GameState;
  auto& list = Play().Notifications;
  for (int i = static_cast<int>(list.Count()) - 1; i >= 0; --i) {
    const auto* c = dynamic_cast<const CityNotification*>(list[i].get());
    if (c == nullptr || c->Type != Type::CityAvailableCapture || !c->City) continue;
    const auto units = GameStateExtention::GetUnitsInTile(state, c->City->Position);
    // A capture notice survives only while exactly one unit stands on the city's tile and that
    // unit may capture; a second unit arriving there removes it.
    const bool still = units.size() == 1 && CoreGameLogic::CoreRules::Cities::CityCaptureRules::IsAllowCapture(state, *units.front());
    if (!still) list.RemoveAt(i);
  }
  for (const auto& [id, unit] : Play().UserPlayer().Units) {
    const auto city = GameStateExtention::GetCityInTile(state, unit->Position);
    if (!city || city == City::None()) continue;
    if (CoreGameLogic::CoreRules::Cities::CityCaptureRules::IsAllowCapture(state, *unit)) Add(Type::CityAvailableCapture, city);
  }
}

void CitiesLevelUpRewardNotifications::CheckLostCities() {
  auto& list = Play().Notifications;
  for (int i = static_cast<int>(list.Count()) - 1; i >= 0; --i) {
    const auto* c = dynamic_cast<const CityNotification*>(list[i].get());
    // Loss notices last until the next planning phase, when they make way for the new comparison.
    if (c != nullptr && c->Type == Type::CityLost) list.RemoveAt(i);
  }
  const auto& cities = Play().UserPlayer().Cities;
  for (const auto& old : oldCities_) {
    // oldCities_ shares ownership, so a city that has left the player's list can still be named
    // here. With A and B before and B and C now, A is reported lost, and B and C become the list
    // for next time.
    if (!cities.ContainsKey(old->Id())) Add(Type::CityLost, old);
  }
  oldCities_.clear();
  for (const auto& [id, city] : cities) oldCities_.push_back(city);
}

}  // namespace Torvane::Quarn::Game::Ui
