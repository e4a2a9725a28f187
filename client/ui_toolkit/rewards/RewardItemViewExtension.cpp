/*
 * Turns reward items into sprites, titles and shop events, and whole rewards into a developer text
 * or a yes or no. Each item look-up switches on the item's kind and then reads the payload field
 * for that kind; sprites come from the two holders passed in, texts from the locale service by
 * key. Titles try the currency keys first and go on to the unit, tribe and chest names after that.
 * The look-ups change no state of their own, so they can be called in any order.
 */
#include "ui_toolkit/rewards/RewardItemViewExtension.h"

#include <cctype>
#include <stdexcept>

#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/meta_types/MetaReward.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Shared {

using Core::LangIds;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::CrateTypeEnum;

namespace {
// Uses find because the maps are const and a missing key must not add an entry; a miss gives an
// empty sprite reference without a log line.
template <class Map, class Key>
SpriteRef Lookup(const Map& map, const Key& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}
}  // namespace

SpriteRef IconsHolder::GetUnitPortraitIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const {
  return Lookup(portraits, type);
}
SpriteRef IconsHolder::GetUnitArmyIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const {
  return Lookup(armyIcons, type);
}
SpriteRef IconsHolder::GetUnitClassIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum unitClass) const {
  const auto it = classIcons.find(unitClass);
  return it == classIcons.end() ? TemporaryIcon : it->second;
}
SpriteRef IconsHolder::GetTribeIcon(TribesEnum tribe) const {
  // The switch checks the tribe itself, not the table: one of the four without an entry in
  // tribeIcons gives an empty sprite, while another value, such as Non, throws.
  switch (tribe) {
    case TribesEnum::Persians:
    case TribesEnum::Europeans:
    case TribesEnum::Japanese:
    case TribesEnum::Tribal: return Lookup(tribeIcons, tribe);
    default: throw std::invalid_argument("Unknown tribe model");
  }
}

ContainerSprites ChestIconHolder::GetChestSprites(ChestType type) const {
  if (const auto it = chests.find(type); it != chests.end()) return it->second;
  Core::Log::Warn("No container sprites for chest type " + ::Common::IO::Serialize::EnumName(type));
  // The fallback is looked up with find as well, so a table without a battle chest gives a pair of
  // empty sprites instead of failing.
  const auto fallback = chests.find(ChestType::BattleChest);
  return fallback == chests.end() ? ContainerSprites{} : fallback->second;
}

ContainerSprites ChestIconHolder::GetCrateSprites(CrateTypeEnum type) const {
  if (const auto it = crates.find(type); it != crates.end()) return it->second;
  Core::Log::Warn("No container sprites for chest type " + ::Common::IO::Serialize::EnumName(type));
  // Same two steps as for chests, with the super trove as the stand-by; if that is unlisted too,
  // both sprites are empty.
  const auto fallback = crates.find(CrateTypeEnum::SuperTrove);
  return fallback == crates.end() ? ContainerSprites{} : fallback->second;
}

// The service passed to the constructor is held as a plain pointer and not owned, so it must
// outlive this object.
const ::Common::Quarn::Api::L10n::LocaleApi& RewardItemViewExtension::Locale() const {
  return localeApi_ ? *localeApi_ : ::Common::Quarn::Utils::ViewsUtils::Locale();
}

std::string RewardItemViewExtension::Text(std::int32_t key) const { return std::string(Locale().GetOrEmpty(key)); }

SpriteRef RewardItemViewExtension::GetIcon(const IconsHolder& icons, const ChestIconHolder& chestIcons,
                                           const RewardItem& item) const {
  switch (item.RewardType) {
    case RewardType::Gold: return icons.golds;
    case RewardType::Gems: return icons.gems;
    case RewardType::Experience: return icons.exp;
    case RewardType::Hammers: return icons.hammer;
    case RewardType::TribalCoins: return icons.tribalCoins;
    case RewardType::Fame: return icons.fames;
    case RewardType::Scroll: return icons.scrolls;
    case RewardType::UnitShard: return icons.GetUnitPortraitIcon(item.UnitType);
    case RewardType::RaidUnits: return icons.GetUnitArmyIcon(item.UnitType);
    case RewardType::Tribe: return icons.GetTribeIcon(item.TribesEnum);
    // Takes the first of the pair, the closed sprite; an item is never shown with its open one
    // here.
    case RewardType::Chest: return chestIcons.GetChestSprites(item.ChestType).first;
    case RewardType::BattlePoints: return icons.battlePoints;
    case RewardType::Crate: return chestIcons.GetCrateSprites(item.CrateType).first;
    case RewardType::EloRating: return icons.eloRating;
    default: break;
  }
  // Reached by kinds without a case, such as champion shards. A unit that merely lacks a sprite
  // returns earlier with an empty reference and no warning.
  Core::Log::Warn(std::string("No icon found for reward item"));
  return nullptr;
}

// The result 0 doubles as "not a currency", and GetTitle relies on it to go on to the other kinds.
// A new currency needs a case here to get a title.
std::int32_t RewardItemViewExtension::CurrencyTextKey(RewardType type) {
  switch (type) {
    case RewardType::Gold: return LangIds::TXT_GOLD_BARS;
    case RewardType::Gems: return LangIds::TXT_GEMS;
    case RewardType::Experience: return LangIds::TXT_EXPERIENCE;
    case RewardType::Hammers: return LangIds::TXT_HAMMERS;
    case RewardType::TribalCoins: return LangIds::TXT_TRIBAL_COINS;
    case RewardType::Fame: return LangIds::TXT_FAME;
    case RewardType::Scroll: return LangIds::TXT_SCROLLS;
    case RewardType::BattlePoints: return LangIds::TXT_BATTLE_POINTS;
    default: return 0;
  }
}

std::string RewardItemViewExtension::GetTitle(const RewardItem& item) const {
  // Currencies are settled by their key alone. For a chest the key is 0, so control goes on to the
  // switch and GetChestName.
  if (const std::int32_t key = CurrencyTextKey(item.RewardType); key != 0) return Text(key);
  switch (item.RewardType) {
    case RewardType::UnitShard:
    case RewardType::RaidUnits: return GetUnitName(item);
    case RewardType::Tribe: return GetTribeName(item);
    case RewardType::Chest: return GetChestName(item);
    default: break;
  }
  // Crates, champion shards and the rating have neither a currency key nor a case above, so they
  // end here with an empty title.
  Core::Log::Warn(std::string("No localized reward name found for reward item"));
  return {};
}

// Builds the name from two texts: the unit's own, found by a key made from its enum name, and a
// suffix chosen by the item's kind. The suffix is settled first so that another kind returns
// before any text is looked up.
std::string RewardItemViewExtension::GetUnitName(const RewardItem& item) const {
  std::int32_t suffix = 0;
  if (item.RewardType == RewardType::UnitShard) {
    suffix = LangIds::TXT_SHARD;
  } else if (item.RewardType == RewardType::RaidUnits) {
    suffix = LangIds::TXT_MERCENARY;
  } else {
    Core::Log::Warn(std::string("No localized reward name for unit found"));
    return {};
  }
  std::string key(::Common::Quarn::Utils::ViewsUtils::LOCALIZING_PREFIX);
  // The text keys are upper case, so a type named "Archer" would be looked up as the prefix
  // followed by "ARCHER". The cast to unsigned char is needed because toupper is undefined for
  // negative char values. Renaming a unit's enum name therefore also changes the key of its text.
  for (char c : ::Common::IO::Serialize::EnumName(item.UnitType)) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string* name = Locale().Get(key);
  // Get answers a pointer that may be null; the name is then left empty and the result is a space
  // and the suffix.
  return (name ? *name : std::string()) + " " + Text(suffix);
}

std::string RewardItemViewExtension::GetChestName(const RewardItem& item) const {
  switch (item.ChestType) {
    case ChestType::EmptyChest: return Text(LangIds::TXT_EMPTY_CHEST);
    case ChestType::BattleChest: return Text(LangIds::TXT_BATTLE_CHEST);
    case ChestType::GreatChest: return Text(LangIds::TXT_GREAT_CHEST);
    case ChestType::ArcaneChest: return Text(LangIds::TXT_ARCANE_CHEST);
    default: break;
  }
  // Chest types beyond the four above get an empty name and a warning, although GetChestSprites
  // still finds them a picture when it can.
  Core::Log::Warn(std::string("No localized reward name for chest found"));
  return {};
}

// Unlike GetTribeIcon, an unknown tribe does not throw here: it gives an empty name and a warning.
std::string RewardItemViewExtension::GetTribeName(const RewardItem& item) const {
  switch (item.TribesEnum) {
    case TribesEnum::Persians: return Text(LangIds::TXT_PERSIANS);
    case TribesEnum::Europeans: return Text(LangIds::TXT_EUROPEANS);
    case TribesEnum::Japanese: return Text(LangIds::TXT_JAPANESE);
    case TribesEnum::Tribal: return Text(LangIds::TXT_TRIBAL);
    default: break;
  }
  Core::Log::Warn(std::string("No localized reward name for tribe found"));
  return {};
}

ShopEventType RewardItemViewExtension::GetShopEventForReward(const RewardItem& item) const {
  switch (item.RewardType) {
    case RewardType::Gold: return ShopEventType::GoldBarsPurchased;
    case RewardType::Gems: return ShopEventType::IAPPurchased;
    case RewardType::Experience: return ShopEventType::ExperiencePurchased;
    case RewardType::Hammers: return ShopEventType::HammersPurchased;
    case RewardType::TribalCoins: return ShopEventType::TribalCoinsPurchased;
    case RewardType::UnitShard: return ShopEventType::UnitShardsPurchased;
    case RewardType::RaidUnits: return ShopEventType::RaidUnitsPurchased;
    case RewardType::Tribe: return ShopEventType::TribePurchased;
    case RewardType::Chest: return ShopEventType::ChestPurchased;
    case RewardType::BattlePoints: return ShopEventType::BattlePointsPurchased;
    case RewardType::Crate: return ShopEventType::CratePurchased;
    default: break;
  }
  // Fame, scrolls, champion shards and the rating have no purchase event and answer None, so a
  // caller must be ready for that value.
  Core::Log::Warn(std::string("No shop event type defined for rewardItem"));
  return ShopEventType::None;
}

// Lists the non-zero parts in the order of the calls below. With Gold 100, Gems 0 and two chests
// the text is "Reward: Gold Bars 100, Chests 2"; with nothing to list it is just "Reward: ".
std::string MetaRewardViewExtension::GetDescription(const CommonsEntity::MetaGame::MetaReward& reward) {
  std::string parts;
  auto part = [&parts](const char* label, std::size_t value) {
    if (value > 0) Core::StringHelper::AppendWithSeparator(parts, std::string(label) + std::to_string(value), ", ");
  };
  // Negative amounts become 0 before the conversion to an unsigned size; otherwise -1 would turn
  // into a huge number and be printed.
  auto positive = [](std::int32_t v) { return v > 0 ? static_cast<std::size_t>(v) : 0u; };
  part("Gold Bars ", positive(reward.Gold));
  part("Gems ", positive(reward.Gems));
  part("Experience ", positive(reward.Experience));
  part("Hammers ", positive(reward.Hammers));
  part("Battle points ", positive(reward.BattlePoints));
  // For the collections the number is that of their entries, not the sum of the amounts inside
  // them.
  part("Unit Shards ", reward.UnitShards.size());
  part("Champion Shards ", reward.ChampionShards.size());
  part("Raid Units ", reward.RaidUnits.size());
  part("Chests ", reward.Chests.size());
  part("Crates ", reward.Crates.size());
  part("TribalCoins ", positive(reward.TribalCoins));
  return "Reward: " + parts;
}

bool MetaRewardViewExtension::IsRewardContains(const CommonsEntity::MetaGame::MetaReward& reward) {
  using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // One part is enough. The champion, tribe, technology and fixed crate count here but are not
  // listed by GetDescription, so a reward holding just a tribe answers true and is still described
  // as "Reward: ". The zero unit type stands for no champion.
  return reward.Champion != UnitTypeEnum{} || reward.Tribe != TribesEnum::Non || reward.Technology != TechnologyEnum::None ||
         reward.Gold > 0 || reward.Gems > 0 || reward.Experience > 0 || reward.Hammers > 0 || reward.BattlePoints > 0 ||
         !reward.UnitShards.empty() || !reward.ChampionShards.empty() || !reward.RaidUnits.empty() || !reward.Chests.empty() ||
         !reward.Crates.empty() || reward.TribalCoins > 0 || !reward.FixedCrate.empty();
}

}  // namespace Torvane::Quarn::View::Shared
