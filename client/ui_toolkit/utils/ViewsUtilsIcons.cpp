// The reward, shard and unit look-ups of the shared view helpers.
#include <stdexcept>
#include <string>

#include "app/LangIds.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/unit/Unit.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"
#include "ui_toolkit/rewards/RewardItemViewExtension.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Utils {

using Torvane::Core::LangIds;
using Torvane::Quarn::View::Shared::RewardItem;
using Torvane::Quarn::View::Shared::RewardType;
using Torvane::Quarn::View::Shared::ShardType;

namespace {
// Built on the first call and then shared by the title, icon and shop event look-ups; the language
// guarantees that the initialisation happens once.
const Torvane::Quarn::View::Shared::RewardItemViewExtension& Rewards() {
  static const Torvane::Quarn::View::Shared::RewardItemViewExtension extension;  // reads ViewsUtils::Locale()
  return extension;
}
// Asks for the locale at each call, so texts follow a later SetLocale. The returned string is the
// caller's own and does not depend on the service's storage.
std::string Text(std::int32_t key) { return std::string(ViewsUtils::Locale().GetOrEmpty(key)); }
}  // namespace

std::string ViewsUtils::GetLocalizedRewardValue(const RewardItem& item) {
  using Torvane::Quarn::View::Shared::RewardItemViewExtension;
  // Currencies are settled first through their text key. A key of 0 means the kind has no currency
  // text, and the switch below decides.
  if (const std::int32_t key = RewardItemViewExtension::CurrencyTextKey(item.RewardType); key != 0) return Text(key);
  switch (item.RewardType) {
    // An item with a shard type outside the rarities makes this call throw too, since the
    // exception is not caught here.
    case RewardType::UnitShard: return GetLocalizedShardValue(item.ShardType);
    case RewardType::RaidUnits: return Text(LangIds::TXT_ARMY_UNITS);
    case RewardType::Tribe: return Text(LangIds::TXT_TRIBE);
    case RewardType::ChampionShard: return Text(LangIds::TXT_CHAMPION_SHARDS);
    default: return {};
  }
}

std::string ViewsUtils::GetLocalizedShardValue(ShardType shard) {
  // There is no default label, so a compiler that checks enum coverage can point out a newly added
  // rarity. A value cast from outside the enumerators matches no case and reaches the throw.
  switch (shard) {
    case ShardType::None: return {};
    case ShardType::Common: return Text(LangIds::TXT_COMMONS);
    case ShardType::Rare: return Text(LangIds::TXT_RARES);
    case ShardType::Epic: return Text(LangIds::TXT_EPICS);
    case ShardType::Legendary: return Text(LangIds::TXT_LEGENDARYS);
  }
  throw std::out_of_range("No shard text for the shard type " + std::to_string(static_cast<int>(shard)));
}

std::string ViewsUtils::GetRewardTitle(const RewardItem& item) { return Rewards().GetTitle(item); }

Torvane::Platform::UI::SpriteRef ViewsUtils::GetRewardIcon(const Torvane::Quarn::View::Shared::IconsHolder& iconsHolder,
                                                           const Torvane::Quarn::View::Shared::ChestIconHolder& chestIconHolder,
                                                           const RewardItem& item) {
  return Rewards().GetIcon(iconsHolder, chestIconHolder, item);
}

Torvane::Quarn::View::Shared::ShopEventType ViewsUtils::GetShopEventForReward(const RewardItem& item) {
  return Rewards().GetShopEventForReward(item);
}

// The boat is only read: its OriginType, not its UnitType, names the kind to show, and that same
// kind selects the attributes at the player's level. Each call makes a new Unit, and fields not
// assigned here keep their defaults.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> ViewsUtils::GetUnitInBoat(
    const Torvane::CommonsEntity::CoreGame::Unit& boat, const Torvane::CommonsEntity::GameSettings::Units::UnitsGameSettings& units,
    const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity& levels, const Torvane::CommonsEntity::CoreGame::PlayerId& user) {
  auto unit = std::make_shared<Torvane::CommonsEntity::CoreGame::Unit>();
  unit->UnitType = boat.OriginType;
  unit->Attribute = units.GetUnitAttribute(boat.OriginType, levels);
  // Both attribute fields come from the one look-up, so they agree on a fresh display unit.
  unit->RealAttribute = unit->Attribute;
  unit->PlayerId = user;
  return unit;
}

int ViewsUtils::GetDisplayingUnitLevel(Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                       const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity& levels) {
  // Stored levels count from 0 and shown levels from 1: a stored 4 is displayed as 5, and a kind
  // without a stored level as 1.
  return levels.GetLevelUnit(type) + 1;
}

Torvane::Platform::UI::SpriteRef ViewsUtils::GetUnitClassIcon(const Torvane::Quarn::View::Shared::IconsHolder& iconsHolder,
                                                              const Torvane::CommonsEntity::CoreGame::UnitAttribute& attribute) {
  // The ship test comes first, so a ship gets the naval icon whatever its UnitClass holds.
  return attribute.IsShip() ? iconsHolder.naval : iconsHolder.GetUnitClassIcon(attribute.UnitClass);
}

Torvane::Platform::UI::SpriteRef ViewsUtils::GetUnitClassIcon(const Torvane::Quarn::View::Shared::IconsHolder& iconsHolder,
                                                              Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                                              const Torvane::CommonsEntity::GameSettings::Units::UnitsGameSettings& units,
                                                              const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity& levels) {
  // Finds the attribute at the player's level and leaves the choice to the overload above, which
  // keeps the ship rule in one place. The look-up must yield an attribute for the type, because
  // its result is dereferenced without a test. That result lives until the end of the full
  // expression, and so for the whole call.
  return GetUnitClassIcon(iconsHolder, *units.GetUnitAttribute(type, levels));
}

}  // namespace Common::Quarn::Utils
