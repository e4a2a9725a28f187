#include "settings_sheets/JourneySettingsParser.h"

#include <charconv>
#include <future>

#include "settings_sheets/ParseMetaReward.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Journey;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using CommonsEntity::GameSettings::Core::AiStartSettings;
using CommonsEntity::Lands::Army::UnitTypeWithLevel;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace {

std::int32_t Decimal(const std::string& text) {
  const std::string t = Utils::Trim(text);
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) {
    throw std::runtime_error("Input string '" + text + "' was not in a correct format.");
  }
  return value;
}

// A blank cell is 0.
std::int32_t LevelInt(const SheetTab& tab, std::size_t row, std::size_t column) {
  const std::string& cell = tab.Cell(row, column);
  return Utils::Trim(cell).empty() ? 0 : Decimal(cell);
}

// The ids between commas; a blank cell or item names no level.
std::vector<std::string> TextList(const std::string& cell) {
  std::vector<std::string> items;
  for (const auto& item : Utils::SplitAt(cell, ',')) {
    std::string t = Utils::Trim(item);
    if (!t.empty()) items.push_back(std::move(t));
  }
  return items;
}

std::vector<TechnologyEnum> TechnologyList(const std::string& cell) {
  try {
    std::vector<TechnologyEnum> techs;
    for (const auto& item : Utils::SplitAt(cell, ',')) techs.push_back(Utils::EnumByName<TechnologyEnum>(item));
    return techs;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Can't parse TechnologyList \n") + e.what());
  }
}

std::vector<std::shared_ptr<UnitTypeWithLevel>> UnitList(const std::string& cell) {
  try {
    std::vector<std::shared_ptr<UnitTypeWithLevel>> units;
    for (const auto& item : Utils::SplitAt(cell, ',')) {
      std::string t = Utils::Trim(item);
      while (!t.empty() && (t.front() == '{' || std::isspace(static_cast<unsigned char>(t.front())))) t.erase(0, 1);
      while (!t.empty() && (t.back() == '}' || std::isspace(static_cast<unsigned char>(t.back())))) t.pop_back();
      const auto parts = Utils::SplitAt(t, ':');
      if (parts.size() < 2) throw std::out_of_range("a unit is written Name:Level, not '" + t + "'");
      units.push_back(std::make_shared<UnitTypeWithLevel>(Utils::EnumByName<UnitTypeEnum>(parts[0]), Decimal(parts[1])));
    }
    return units;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Can't parse Unit Type List \n") + e.what());
  }
}

std::shared_ptr<JourneyLevelSettings> ParseLevelSettings(const SheetTab& tab, std::size_t r) {
  auto level = MakeRecord<JourneyLevelSettings>();
  level->Id = tab.Cell(r, 0);
  level->ExpRequirement = LevelInt(tab, r, 1);
  level->LevelCompletedRequirement = TextList(tab.Cell(r, 2));
  level->FortressRequirement = LevelInt(tab, r, 3);
  level->StatePath = tab.Cell(r, 4);
  level->LevelType = Utils::EnumByName<CommonsEntity::MetaGame::JourneyLevelType>(tab.Cell(r, 5));
  if (Utils::Trim(tab.Cell(r, 5)) != tab.Cell(r, 5)) throw std::runtime_error("a level type is its exact name");
  level->Score1 = LevelInt(tab, r, 6);
  level->Score2 = LevelInt(tab, r, 7);
  level->Score3 = LevelInt(tab, r, 8);
  level->Reward1 = ParseMetaReward::Parse(tab.Cell(r, 9));
  level->Reward2 = ParseMetaReward::Parse(tab.Cell(r, 10));
  level->Reward3 = ParseMetaReward::Parse(tab.Cell(r, 11));
  try {
    auto ai = MakeRecord<AiStartSettings>();
    ai->AiStartGold = LevelInt(tab, r, 12);
    ai->AiGPT = LevelInt(tab, r, 13);
    ai->AiTechStack = TechnologyList(tab.Cell(r, 14));
    ai->AiUnitsList = UnitList(tab.Cell(r, 15));
    ai->AiStartMove = LevelInt(tab, r, 16);
    ai->AiDelayUnitSkip = LevelInt(tab, r, 17);
    level->AiStartSettings = std::move(ai);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Can't parse AiStartSettings level \n") + e.what());
  }
  level->TurnsLimit = LevelInt(tab, r, 18);
  level->MaxUnitLevel = LevelInt(tab, r, 20);
  level->MaxChamptionLevel = LevelInt(tab, r, 21);
  return level;
}

}  // namespace

std::shared_ptr<JourneyChapterSettings> JourneySettingsParser::ParseChapter(const SheetTab& tab) {
  return tab.Located([&] {
    auto chapter = MakeRecord<JourneyChapterSettings>();
    chapter->Id = tab.Cell(0, 1);
    chapter->ExpRequirement = Decimal(tab.Cell(1, 1));
    chapter->FortressRequirement = Decimal(tab.Cell(2, 1));
    chapter->ReqiurementUnlockContent =
        Utils::StrToEnum<CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum>(tab.Cell(3, 1));
    chapter->UnlockContent = Utils::StrToEnum<CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum>(tab.Cell(4, 1));
    for (std::size_t r = LevelsRowStart; r < tab.RowCount(); ++r) {
      try {
        auto level = ParseLevelSettings(tab, r);
        chapter->Levels[*level->Id] = std::move(level);
      } catch (const std::exception& e) {
        throw std::runtime_error("Can't parse chapter with Id:" + chapter->Id.value_or("") + "  journay level in row " +
                                 std::to_string(r + 1) + "  \n" + e.what());
      }
    }
    return chapter;
  });
}

std::shared_ptr<BaseGameSettings> JourneySettingsParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  const std::string document = set->JournayGDoc();
  auto journey = MakeRecord<JourneyGameSettings>();
  const SheetTab main = ReadTab(document, StartPageId);
  // The chapters' tabs of this run only, in the main tab's order (a later row of a key wins).
  Common::DataKeepers::OrderedDictionary<std::string, std::string> charapterPagesIds;
  main.Located([&] {
    journey->Version->Set(TypeGameSettingsEnum::Journey, main.Cell(0, 1));
    for (std::size_t r = CharapterIdsRowStart; r < main.RowCount(); ++r) {
      const std::string& key = main.Cell(r, 0);
      if (!Utils::Trim(key).empty()) charapterPagesIds[key] = main.Cell(r, PageIdColumn);
    }
  });
  // Every chapter at once; stored in the main tab's order once all have ended.
  std::vector<std::shared_ptr<JourneyChapterSettings>> chapters(charapterPagesIds.size());
  std::vector<std::future<void>> parserTasks;
  std::size_t i = 0;
  for (const auto& [key, tab] : charapterPagesIds) {
    parserTasks.push_back(std::async(std::launch::async, [this, &chapters, document, i = i++, tab = tab] {
      chapters[i] = ParseChapter(ReadTab(document, tab));
    }));
  }
  AwaitAll(parserTasks);
  for (auto& chapter : chapters) journey->Chapters[*chapter->Id] = std::move(chapter);
  journayGameSettings = journey;
  return journayGameSettings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
