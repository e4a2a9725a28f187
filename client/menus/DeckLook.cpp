/*
 * Works out the deck page's shared figures and looks from the deck adapter: level, caption, class
 * icon and shards. InstalledDeck is the gate: it gives an adapter only when the profile, the
 * presets and the unit settings exist, and the other functions dereference those without checking
 * again. The stored level, counted from 0, feeds the caption, the class icon and the shard price.
 */
#include "menus/DeckLook.h"

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_popups/UnitUpLevelParameters.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Deck {

// The reference points into this object, so it lasts no longer than the view holding the colours.
const Platform::Color& TierColors::GetTierValueColor(std::int32_t tier) const {
  switch (tier) {
    case 2: return tierTwoColor;
    case 3: return tierThreeColor;
    case 4: return tierFourColor;
    default: return tierOneColor;
  }
}

Core::Adapters::DeckAdapter* InstalledDeck() {
  const auto* services = Menus::MenuContext::Current();
  auto* deck = services != nullptr ? services->Deck : nullptr;
  if (deck == nullptr || deck->profile == nullptr || deck->presets == nullptr || !deck->presets->UnitsGameSettings.Get()) return nullptr;
  return deck;
}

std::int32_t StoredLevel(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit) {
  const auto& meta = deck.profile->PlayerMeta.Get();
  return meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(unit) : 0;
}

std::string LevelCaption(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit, const Platform::Color& colour) {
  // The stored level starts at 0 and the shown one at 1, so a stored 4 reads as 5.
  const std::string text = Core::StringHelper::Format(Menus::MenuText("TXT_LEVEL_STRING_WITH_VALUE"), StoredLevel(deck, unit) + 1);
  return ::Common::Quarn::Utils::ViewsUtils::GetColoredString(text, colour);
}

Platform::UI::SpriteRef ClassIcon(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit) {
  const auto& icons = Game::ActionsBar::HudIcons();
  // Ships are settled first, so no class is looked up for them.
  if (deck.IsUnitNaval(unit)) return icons.GetNavalIcon();
  const auto attribute = deck.presets->UnitsGameSettings.Get()->GetUnitAttribute(unit, StoredLevel(deck, unit));
  return icons.GetUnitClassIcon(attribute->UnitClass);
}

float ShardsFigures::Progress() const { return Popups::DeckUnit::ShardsProgress(Owned, Needed); }

ShardsFigures ShardsOf(const Core::Adapters::DeckAdapter& deck, UnitTypeEnum unit) {
  ShardsFigures f;
  f.Owned = Popups::DeckUnit::PlayerShards(deck, unit);
  const auto* settings = deck.presets->UnitsGameSettings.Get()->Settings.Find(unit);
  // Without a usable settings row Needed stays 0. The empty check comes before the next level's
  // row is asked for.
  if (settings != nullptr && *settings != nullptr && !(*settings)->InitSettings.empty()) {
    const auto& row = (*settings)->GetSettingsForNextLevel(StoredLevel(deck, unit));
    if (row && row->Core) f.Needed = row->Core->ShardsPrice;
  }
  return f;
}

}  // namespace Torvane::Quarn::View::Menu::Deck
