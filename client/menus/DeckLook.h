#pragma once
// What the deck page's views share: the deck adapter the menus were given, the player's stored
// level of a unit, the tier colours, the level caption and the shard figures of a unit.
#include <cstdint>
#include <string>

#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Core::Adapters {
class DeckAdapter;
}

namespace Torvane::Quarn::View::Menu::Deck {

using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// The four tier colours a view keeps; tier 2 to 4 take theirs, any other tier the first.
struct TierColors {
  Platform::Color tierOneColor{0.62f, 0.66f, 0.74f, 1};
  Platform::Color tierTwoColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color tierThreeColor{0.4f, 0.62f, 0.98f, 1};
  Platform::Color tierFourColor{0.85f, 0.6f, 0.15f, 1};
  const Platform::Color& GetTierValueColor(std::int32_t tier) const;
};

// The installed menus' deck adapter, or null (the views then show their template).
Core::Adapters::DeckAdapter* InstalledDeck();
// The player's stored level of the unit (0 without one).
std::int32_t StoredLevel(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit);
// "TXT_LEVEL_STRING_WITH_VALUE" with the stored level + 1, in the colour.
std::string LevelCaption(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit, const Platform::Color& colour);
// The naval icon for a ship, else its class's.
Platform::UI::SpriteRef ClassIcon(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit);

// The player's shards of the unit (the champions' collection for a champion) and the next
// level's price; Progress is 0 without shards, 1 above the price, else the fraction.
struct ShardsFigures {
  std::int32_t Owned = 0;
  std::int32_t Needed = 0;
  float Progress() const;
};
ShardsFigures ShardsOf(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit);

}  // namespace Torvane::Quarn::View::Menu::Deck
