#pragma once
// One scripted planning-phase action of a unit: its kind and, for every kind but Idle, the
// target tile.
#include <optional>
#include <stdexcept>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitActionType.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class UnitAction {
 public:
  UnitActionType actionType = UnitActionType::Idle;
  // The target; empty for Idle.
  std::optional<Tile> actionParamter;

  static UnitAction IdleTurn() { return UnitAction{UnitActionType::Idle, std::nullopt}; }
  static UnitAction MoveTo(const Tile& t) { return UnitAction{UnitActionType::Move, t}; }
  static UnitAction TeleportTo(const Tile& t) { return UnitAction{UnitActionType::Teleport, t}; }
  static UnitAction MoveToOnAttacked(const Tile& t) { return UnitAction{UnitActionType::MoveOnWasAttacked, t}; }
  static UnitAction Capture(const Tile& t) { return UnitAction{UnitActionType::Capture, t}; }

  friend bool operator==(const UnitAction&, const UnitAction&) = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("actionType", &UnitAction::actionType);
    v.Field("actionParamter", &UnitAction::actionParamter);
  }
};

TORVANE_RECORD(UnitAction, void, "Torvane.CommonsEntity.CoreGame.UnitAction", "Torvane.CommonsEntity");

// The scripted planning-phase actions of a unit, in order.
class PreDefinedBehaviour {
 public:
  std::vector<UnitAction>& GetList() { return list_; }
  const std::vector<UnitAction>& GetList() const { return list_; }
  void AddPlaningPhaseBehaviour(UnitAction action) { list_.push_back(std::move(action)); }
  bool IsSetBehaviour() const { return !list_.empty(); }
  // Removes and answers the first action; an empty list fails with std::out_of_range.
  UnitAction Pop();

  template <class V>
  static void Reflect(V& v) {
    v.Field("list", &PreDefinedBehaviour::list_, Common::IO::Serialize::Member::JsonIgnore);
  }

 private:
  std::vector<UnitAction> list_;
};

TORVANE_RECORD(PreDefinedBehaviour, void, "Torvane.CommonsEntity.CoreGame.PreDefinedBehaviour",
               "Torvane.CommonsEntity");

inline UnitAction PreDefinedBehaviour::Pop() {
  if (list_.empty()) throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
  UnitAction first = std::move(list_.front());
  list_.erase(list_.begin());
  return first;
}

}  // namespace Torvane::CommonsEntity::CoreGame
