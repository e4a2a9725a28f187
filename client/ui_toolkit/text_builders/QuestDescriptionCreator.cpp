/*
 * Turns a quest's parameters into its localized title and description. Both methods first test for
 * the one special quest identity, which has fixed texts whatever its kind, and otherwise choose a
 * text key by kind. The description fills its text with up to two arguments, usually a count and a
 * target, then appends the tribe and unit requirements. The object holds no changing state, so the
 * two methods can be called in any order, and the texts are looked up again on each call.
 */
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"

#include <stdexcept>

#include "app/LangIds.h"
#include "app/Log.h"
#include "app_base/CompositeFormat.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Utils {

namespace {

using Common::Quarn::Utils::ViewsUtils;
using Torvane::Core::LangIds;

std::string Text(std::int32_t key) { return std::string(ViewsUtils::Locale().GetOrEmpty(key)); }

// The quest's name of an enumeration member: the text of "TXT_" + NAME, which must exist.
template <class E>
std::string NameOf(E value) {
  const std::string name = Common::IO::Serialize::EnumName(value);
  const std::string* text = ViewsUtils::GetLocalizedValue(name);
  // An empty text counts as missing, so a blank name never reaches a description.
  if (text == nullptr || text->empty()) {
    const std::string message = "No localized value for: " + name;
    // The log is written only when a logger exists; the exception is raised either way.
    if (Torvane::Core::Log::Logger()) Torvane::Core::Log::Error(message);
    throw std::runtime_error(message);
  }
  return *text;
}

// The name of a target, or the "none" text of its kind when the target is the None member.
template <class E>
std::string TargetOf(E value, std::int32_t noneKey) {
  // The None member is recognised by its localized text, not its value, which lets one template
  // serve every target enumeration. None must therefore have a text of its own, or NameOf throws
  // before the comparison.
  const std::string name = NameOf(value);
  return name == Text(LangIds::TXT_NONE) ? Text(noneKey) : name;
}

// A count of 1 or less becomes an empty argument, so 3 gives "3" while 1 gives nothing.
std::string CountedOrEmpty(std::int32_t n) { return n > 1 ? std::to_string(n) : std::string(); }
// The threshold decides which counts are shown as numbers: a value of 1 gives "1" with atLeast 1,
// but the "any" text with atLeast 2.
std::string CountOrAny(std::int32_t n, std::int32_t atLeast) {
  return n >= atLeast ? std::to_string(n) : Text(LangIds::TXT_ANY);
}

// Folds only the ASCII letters a to z, independently of the locale, which is enough for
// hexadecimal identities.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool QuestDescriptionCreator::IsSpecial() const { return EqualsIgnoringCase(quest.IdQuest, MM_UNIQ_SINGLEPLAYER_QUEST_ID); }

std::string QuestDescriptionCreator::GetTitle() const {
  // Tested before the kind, so the special quest gets its title even when its kind is outside 1 to
  // 16.
  if (IsSpecial()) return Text(LangIds::TXT_MM_WIN_SP_QUEST_TITLE);
  // Ordered by kind, starting at 1: kind 9 reads index 8, the terraform title. A new kind must be
  // added at the matching position and the range check below widened.
  static constexpr std::int32_t kTitles[16] = {
      LangIds::TXT_QUEST_CAPTURECITY_TITLE,        LangIds::TXT_QUEST_CREATEBUILDING_TITLE,
      LangIds::TXT_QUEST_CREATEUNIT_TITLE,         LangIds::TXT_QUEST_DESTROYBUILDING_TITLE,
      LangIds::TXT_QUEST_KILLUNIT_TITLE,           LangIds::TXT_QUEST_LEVELUPCITY_TITLE,
      LangIds::TXT_QUEST_RESOURCEGATHERING_TITLE,  LangIds::TXT_QUEST_SPENDCOINS_TITLE,
      LangIds::TXT_QUEST_TERRAFORM_TITLE,          LangIds::TXT_QUEST_UNLOCK_TITLE,
      LangIds::TXT_QUEST_WINSINGLEPLAYERGAME_TITLE, LangIds::TXT_QUEST_SURVIVESINGLEPLAYERGAME_TITLE,
      LangIds::TXT_MM_WIN_SP_QUEST_TITLE,          LangIds::TXT_MM_SUR_SP_QUEST_TITLE,
      LangIds::TXT_QUEST_LOGINDAYS_TITLE,          LangIds::TXT_QUEST_ENDTUTORIALBATTLE_TITLE};
  if (quest.TypeGameQuest < 1 || quest.TypeGameQuest > 16) throw std::out_of_range("No title for quest");
  return Text(kTitles[quest.TypeGameQuest - 1]);
}

std::string QuestDescriptionCreator::GetDescription() const {
  if (IsSpecial()) return Text(LangIds::TXT_MM_WIN_SP_QUEST_DESCRIPTION);
  const std::int32_t n = quest.TargetValue;
  const std::string any = Text(LangIds::TXT_ANY);
  std::int32_t key = 0;
  std::string a0, a1;
  switch (quest.TypeGameQuest) {
    case 1:
      key = LangIds::TXT_QUEST_CAPTURECITY_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      // The noun agrees with the count: 2 with the village flag gives the plural village text, 1
      // without it the singular city text.
      a1 = Text(n > 1 ? (quest.CaptureCityIsTargetVillage ? LangIds::TXT_BARBARIAN_VILLAGES : LangIds::TXT_CITIES)
                      : (quest.CaptureCityIsTargetVillage ? LangIds::TXT_BARBARIAN_VILLAGE : LangIds::TXT_CITY));
      break;
    case 2:
      key = LangIds::TXT_QUEST_CREATEBUILDING_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      a1 = TargetOf(quest.CreateBuildingTargetBuilding, LangIds::TXT_QUESTS_DESCRIPTION_NONE_FOR_CREATE_BUILDINGS);
      break;
    case 3:
      key = LangIds::TXT_QUEST_CREATEUNIT_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      a1 = TargetOf(quest.CreateUnitTargetType, LangIds::TXT_QUEST_DESCRIPTION_NONE_FOR_CREATE_UNITS);
      break;
    case 4:
      key = LangIds::TXT_QUEST_DESTROYBUILDING_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      a1 = TargetOf(quest.DestroyBuildingTargetBuilding, LangIds::TXT_QUESTS_DESCRIPTION_NONE_FOR_DESTROY_BUILDINGS);
      break;
    case 5:
      key = LangIds::TXT_QUEST_KILLUNIT_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      a1 = TargetOf(quest.KillUnitTargetType, LangIds::TXT_QUEST_DESCRIPTION_NONE_FOR_KILL_UNITS);
      break;
    case 6:
      key = LangIds::TXT_QUEST_LEVELUPCITY_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      // Here the second argument is a level rather than a name; levels below 1 read as "any".
      a1 = CountOrAny(quest.LevelUpCityTargetLevel, 1);
      break;
    case 7:
      key = LangIds::TXT_QUEST_RESOURCEGATHERING_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      // With no positive count the target is not looked up at all, so a resource without a text
      // cannot throw here.
      a1 = n <= 0 ? any
                  : TargetOf(quest.ResourceGatheringTargetType, LangIds::TXT_QUEST_DESCRIPTION_NONE_FOR_GATHERING_RESOURCES);
      break;
    case 8:
      key = LangIds::TXT_QUEST_SPENDCOINS_DESCRIPTION;
      // Written out even for 0 or 1, unlike the counts that go through CountedOrEmpty.
      a0 = std::to_string(n);
      break;
    case 9:
      key = LangIds::TXT_QUEST_TERRAFORM_DESCRIPTION;
      a0 = CountedOrEmpty(n);
      if (n <= 0) {
        a1 = any;
      } else if (quest.TerraformTargetType != CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum::None) {
        a1 = NameOf(quest.TerraformTargetType);
      }
      break;
    case 10:
      key = LangIds::TXT_QUEST_UNLOCK_DESCRIPTION;
      a0 = n > 1 ? std::to_string(n) : any;
      a1 = TargetOf(quest.UnlockTargetType, LangIds::TXT_QUEST_DESCRIPTION_NONE_FOR_UNLOCK);
      break;
    case 11:
    case 12:
    case 13:
    case 14: {
      static constexpr std::int32_t kKeys[4] = {
          LangIds::TXT_QUEST_WINSINGLEPLAYERGAME_DESCRIPTION, LangIds::TXT_QUEST_SURVIVESINGLEPLAYERGAME_DESCRIPTION,
          LangIds::TXT_MM_WIN_SP_QUEST_DESCRIPTION, LangIds::TXT_MM_SUR_SP_QUEST_TITLE_DESCRIPTION};
      // Must keep the same order as kKeys, since both are indexed by kind minus 11. Kind 13 reads
      // index 2 in each: the multiplayer win description and its opponent count.
      const std::int32_t opponents[4] = {
          quest.WinSingleplayerGameTargetCountOpponents, quest.SurviveSingleplayerGameTargetCountOpponents,
          quest.WinMultiplayerGameTargetCountOpponents, quest.SurviveMultiplayerGameTargetCountOpponents};
      key = kKeys[quest.TypeGameQuest - 11];
      // One game reads as "any", whereas one opponent on the next line is still shown as "1".
      a0 = CountOrAny(n, 2);
      a1 = CountOrAny(opponents[quest.TypeGameQuest - 11], 1);
      break;
    }
    case 15:
      key = LangIds::TXT_QUEST_LOGINDAYS_DESCRIPTION;
      a0 = std::to_string(n);
      break;
    case 16:
      // Returns at once, so this kind never gets the tribe or unit requirement appended.
      return Text(LangIds::TXT_QUEST_ENDTUTORIALBATTLE_DESCRIPTION);
    default:
      throw std::out_of_range("No description for quest");
  }
  // Both arguments are passed for every kind that gets here; kinds with a single value leave the
  // second empty.
  std::string out = Torvane::Core::Format(Text(key), a0, a1);
  // The requirements are joined on directly, tribe before unit, so any space or line break between
  // the parts has to come from the localized texts.
  if (quest.NeedTribe != CommonsEntity::CoreGame::TribesEnum::Non) {
    out += Torvane::Core::Format(Text(LangIds::TXT_QUEST_REQUIREMENT_TRIBE), NameOf(quest.NeedTribe));
  }
  if (quest.NeedUnitType != CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None) {
    out += Torvane::Core::Format(Text(LangIds::TXT_QUEST_REQUIREMENT_UNIT), NameOf(quest.NeedUnitType));
  }
  return out;
}

}  // namespace Torvane::Quarn::View::Utils
