/*
 * Builds display texts with colour and sprite tags from game data: unit abilities, prices and
 * buildings. Each creator looks up its texts through the locale held by ViewsUtils, which must be
 * set before any of them is called. Names and plain texts that are missing mostly become empty
 * strings, while a missing text that has to take a number raises std::invalid_argument, except in
 * the unit ability list at the end. Amounts of 0 or less are left out.
 */
#include "ui_toolkit/text_builders/DescriptionCreators.h"

#include <stdexcept>

#include "app_base/CompositeFormat.h"
#include "app/LangIds.h"
#include "app_base/TextForm.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Utils {

namespace {

using Common::Quarn::Utils::ViewsUtils;
using Torvane::Core::LangIds;

// The text of a format key; a missing format is a fault of the tables.
const std::string& FormatText(std::int32_t key) {
  const std::string* text = ViewsUtils::Locale().Get(key);
  if (text == nullptr) throw std::invalid_argument("No text for the format key " + std::to_string(key));
  return *text;
}

// For texts that may be absent: null becomes the empty string, where FormatText would throw.
std::string Text(const std::string* text) { return text ? *text : std::string(); }

// A price part: the number and its icon, a space before it unless it is the first.
void AppendPricePart(std::string& out, std::int32_t value, std::string_view icon) {
  // The separator depends on whether out is empty, so a skipped part leaves no stray space:
  // amounts of 3, 0 and 5 give two parts with one space between them.
  if (value <= 0) return;
  if (!out.empty()) out += ' ';
  out += std::to_string(value);
  out += icon;
}

// Changes only the letters a to z, so the result doesn't depend on the system locale and other
// characters pass through unchanged.
std::string Upper(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Joins the localized names with commas. A list just one short of the whole enumeration is
// replaced by the single text of allButOneKey: with 6 entries, 5 values give that text and 4 are
// listed by name. Only the number of values is compared, not which one is absent.
template <class E>
std::string NamesOf(const std::vector<E>& values, std::int32_t allButOneKey) {
  if (values.size() + 1 == Common::IO::Serialize::EnumTypeOf<E>().Entries.size()) {
    return Text(ViewsUtils::Locale().Get(allButOneKey));
  }
  std::string out;
  for (const E value : values) {
    const std::string* text = ViewsUtils::GetLocalizedValue(Common::IO::Serialize::EnumName(value));
    // Skipped before the comma is added, so a value without a name leaves no gap in the list.
    if (text == nullptr || text->empty()) continue;
    if (!out.empty()) out += ", ";
    out += *text;
  }
  return out;
}

}  // namespace

std::string UnitAbilityDescriptionCreator::CreateDescription(const Core::Utils::UnitAbilityInfo& info,
                                                             const Color& headerColor, const Color& valueTextColor,
                                                             const Color& plainTextColor) const {
  using Core::Utils::UnitAbilityType;
  const std::string name = Common::IO::Serialize::EnumName(info.AbilityType);
  std::string out = ViewsUtils::GetColoredString(Text(ViewsUtils::GetLocalizedValue(name)), headerColor);
  out += '\n';
  // The key is formed from the enumerator's name, so WildSwing leads to
  // TXT_ISWILDSWING_DESCRIPTION. Renaming an enumerator therefore also changes the text that is
  // looked up.
  const std::string* text = ViewsUtils::Locale().Get("TXT_IS" + Upper(name) + "_DESCRIPTION");
  switch (info.AbilityType) {
    // Leaves just the header and its line break.
    case UnitAbilityType::None:
      break;
    case UnitAbilityType::WildSwing:
    case UnitAbilityType::StealCoinsPerKill:
    case UnitAbilityType::Siege:
    case UnitAbilityType::UrbanAssault:
    case UnitAbilityType::Dodge: {
      // These abilities need a format to put their value in, so a missing text is an error here;
      // the default branch shows an empty description instead.
      if (text == nullptr) throw std::invalid_argument("No text for the ability " + name);
      // Dodge is stored as a share and shown as a percentage: 0.25 becomes 25. The other values
      // are shown as they are.
      const float value = info.AbilityType == UnitAbilityType::Dodge ? info.Value * 100.0f : info.Value;
      // The value gets its colour before it goes into the format and the whole is coloured
      // afterwards, so the inner colour holds for the number and the plain one for the rest.
      out += ViewsUtils::GetColoredString(
          Torvane::Core::Format(*text, ViewsUtils::GetColoredString(Torvane::Core::FloatToText(value), valueTextColor)),
          plainTextColor);
      break;
    }
    default:
      out += ViewsUtils::GetColoredString(Text(text), plainTextColor);
      break;
  }
  return out;
}

std::string PriceAsStringCreator::GetPrice(const CommonsEntity::MetaGame::Price& price) const {
  std::string out;
  auto part = [&](std::int32_t value, std::string_view icon) { AppendPricePart(out, value, icon); };
  part(price.Gems, gemsIcon);
  part(price.Gold, goldBarsIcon);
  part(price.Hammers, hammersIcon);
  // An empty result means that no amount was above 0. With 0 gems, 5 gold and 20 hammers it is 5
  // with the gold bar icon, a space, and 20 with the hammer icon.
  return out.empty() ? Text(ViewsUtils::Locale().Get(LangIds::TXT_FREE)) : out;
}

std::string PriceAsStringCreator::GetPriceFromHammersAndGoldBars(std::int32_t costInHammers,
                                                                 std::int32_t costInGold) const {
  std::string out;
  auto part = [&](std::int32_t value, std::string_view icon) { AppendPricePart(out, value, icon); };
  part(costInHammers, hammersIcon);
  part(costInGold, goldBarsIcon);
  return out;
}

// Keeps only a pointer to the settings, so they must outlive this object. The opening colour tag
// is prepared once here, and coloringTextPostfix closes it.
BuildingDescriptionCreator::BuildingDescriptionCreator(const CommonsEntity::GameSettings::Core::CoreGameSettings& settings,
                                                       CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum buildingToDescript,
                                                       const Color& specialsTextColor)
    : settings(&settings),
      building(buildingToDescript),
      coloringTextPrefix(ViewsUtils::GetColoredPrefixString(specialsTextColor)) {}

std::string BuildingDescriptionCreator::GetBuildingDescription() const {
  // A missing table is reported with the same exception type as a missing building.
  // GetSpecailsText reads the table without a check of its own and relies on this one having run
  // first.
  if (!settings->BuildingAttributes) throw std::out_of_range("The given key was not present in the dictionary.");
  const auto& a = *settings->BuildingAttributes->At(building);
  std::string out = Text(ViewsUtils::GetLocalizedValueDescription(Common::IO::Serialize::EnumName(building)));
  // Tracks the incomes separately, because out already holds the description and can't tell
  // whether a comma is due.
  bool first = true;
  auto income = [&](std::int32_t key, std::int32_t value) {
    if (value <= 0) return;
    if (!first) out += ", ";
    first = false;
    // The format is looked up only for an income above 0, so a missing text for an unused income
    // raises nothing.
    out += Torvane::Core::Format(FormatText(key), value);
  };
  income(LangIds::TXT_COINS_PER_CREATE, a.CoinForCreate);
  income(LangIds::TXT_FOOD_PER_CREATE, a.FoodForCreate);
  income(LangIds::TXT_COINS_PER_TURN, a.CoinForTurn);
  income(LangIds::TXT_FOOD_PER_TURN, a.FoodForTurn);
  if (!out.empty()) out += "\n\n";
  const std::string specials = GetSpecailsText();
  // The colour tags are added only around a block that has content, so a building without bonuses
  // gets no empty pair.
  if (!specials.empty()) out += coloringTextPrefix + specials + coloringTextPostfix + "\r\n";
  return out;
}

// Both name lists are built once and repeated after each bonus, since the settings keep one set of
// neighbours for all four amounts. A bonus of 2 with two named buildings and no resources gives
// the formatted 2, a space, the two names and a line break.
std::string BuildingDescriptionCreator::GetSpecailsText() const {
  const auto& a = *settings->BuildingAttributes->At(building);
  const std::string buildings = NamesOf(a.BonusAroundTypeBuilding, LangIds::TXT_BUILDING);
  const std::string resources = NamesOf(a.BonusAroundResource, LangIds::TXT_ANY_RESOURCE);
  std::string out;
  auto bonus = [&](std::int32_t key, std::int32_t value) {
    if (value <= 0) return;
    out += Torvane::Core::Format(FormatText(key), value);
    if (!buildings.empty()) out += " " + buildings + "\n";
    if (!resources.empty()) out += " " + resources + "\n";
  };
  bonus(LangIds::TXT_FOOD_PER_CREATE_ADJ, a.BonusAroundCellFoodPerCreate);
  bonus(LangIds::TXT_COINS_PER_CREATE_ADJ, a.BonusAroundCellCoinPerCreate);
  bonus(LangIds::TXT_FOOD_PER_TURN_ADJ, a.BonusAroundCellFoodPerTurn);
  bonus(LangIds::TXT_COINS_PER_TURN_ADJ, a.BonusAroundCellCoinPerTurn);
  return out;
}

}  // namespace Torvane::Quarn::View::Utils

namespace Common::Utils {

std::string LocalizedUnitAbilitiesDescriptionBuilder::GetDescription() const {
  using Quarn::Utils::ViewsUtils;
  using Torvane::Core::LangIds;
  std::string out;
  // A set flag always produces a line: if its text is missing, the line is empty but keeps its
  // break, and nothing is thrown. With a value the text is used as a format, without one it is
  // shown as it stands.
  auto line = [&](bool has, std::int32_t key, const std::string* value = nullptr) {
    if (!has) return;
    const std::string* text = ViewsUtils::Locale().Get(key);
    const std::string shown = text ? (value ? Torvane::Core::Format(*text, *value) : *text) : std::string();
    out += ViewsUtils::GetColoredString(shown, color);
    out += '\n';
  };
  // The dodge share is shown as a percentage, as in the ability rows.
  const std::string dodge = Torvane::Core::FloatToText(ability.DodgeVal * 100.0f);
  // The values are turned into named strings first because line takes a pointer to them, with null
  // meaning that the ability has no value.
  const std::string coins = std::to_string(ability.CountStealCoinsPerKill);
  const std::string swing = std::to_string(ability.WildSwingAdjacentDamage);
  // The order of these calls is the order of the lines in the result.
  line(ability.IsMoveOrFire, LangIds::TXT_ISMOVEORFIRE_DESCRIPTION);
  line(ability.IsExplosive, LangIds::TXT_ISEXPLOSIVE_DESCRIPTION);
  line(ability.IsDodge, LangIds::TXT_ISDODGE_DESCRIPTION, &dodge);
  line(ability.IsFortify, LangIds::TXT_ISFORTIFY_DESCRIPTION);
  line(ability.IsStealCoinsPerKill, LangIds::TXT_ISSTEALCOINSPERKILL_DESCRIPTION, &coins);
  line(ability.IsCharge, LangIds::TXT_ISCHARGE_DESCRIPTION);
  line(ability.IsVolley, LangIds::TXT_ISVOLLEY_DESCRIPTION);
  line(ability.IsWildSwing, LangIds::TXT_ISWILDSWING_DESCRIPTION, &swing);
  line(ability.IsRapidFire, LangIds::TXT_ISRAPIDFIRE_DESCRIPTION);
  line(ability.IsBarrage, LangIds::TXT_ISBARRAGE_DESCRIPTION);
  line(ability.IsPirateB, LangIds::TXT_ISPIRATEB_DESCRIPTION);
  line(ability.IsPirateA, LangIds::TXT_ISPIRATEA_DESCRIPTION);
  line(ability.IsThrust, LangIds::TXT_ISTHRUST_DESCRIPTION);
  return out;
}

}  // namespace Common::Utils
