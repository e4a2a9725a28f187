#pragma once
// The entries of the deck screen's context menu: which deck operations fit a collection unit or
// a deck cell in the deck's present state. Each call makes a new list; an entry's action holds
// the unit or cell of that call and runs the deck adapter's operation for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "data_keepers/ObsList.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"

namespace Torvane::Core::Adapters {

class DeckAdapter;

// The template's entry views carry these values.
enum class DeckItemMenuType : std::int32_t {
  None = 0,
  Info = 1,
  SetInClassCell = 2,
  SetInFreeTypeCell = 3,
  SetInLeaderCell = 4,
  Upgrade = 5,
  ReplaceInClassCell = 6,
  ReplaceInFreeTypeCell = 7,
  ReplaceInLeaderCell = 8,
  Remove = 9,
};

// One entry of the menu: its kind and what a tap on it does.
class DeckMenuItem {
 public:
  DeckMenuItem() = default;
  DeckMenuItem(DeckItemMenuType type, std::function<void()> action) : menuItemType(type), action(std::move(action)) {}
  DeckItemMenuType GetDeckItemMenuType() const { return menuItemType; }
  const std::function<void()>& GetAction() const { return action; }

 private:
  DeckItemMenuType menuItemType = DeckItemMenuType::None;
  std::function<void()> action;
};

class DeckItemMenuBuilder {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;
  using Entries = Common::DataKeepers::ObsList<std::shared_ptr<DeckMenuItem>>;

  explicit DeckItemMenuBuilder(DeckAdapter* deckAdapter) : deckAdapter(deckAdapter) {}

  // A unit not opened: Info alone. A unit in a cell: Remove. Otherwise its class cell's set or
  // replace entry and, unless it is a ship, the free cell's; then Upgrade when the unit can be
  // upgraded or lacks only gold or hammers, else Info.
  std::shared_ptr<Entries> GetUnitsListMenuElements(UnitTypeEnum unit) const;
  // An empty cell: no entry; a filled one: Remove, then Info for its unit.
  std::shared_ptr<Entries> GetDeckCellMenuElements(DeckCellType cell) const;

 private:
  DeckAdapter* deckAdapter;
};

}  // namespace Torvane::Core::Adapters
