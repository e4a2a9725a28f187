// The shipped text tables: every key the game asks for has an English and a Spanish text, the two
// languages agree in their keys and placeholders, and the built tables hold exactly the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/LangIds.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "persistence/binary/PrimitiveReader.h"
#include "persistence/files/MemoryStreamEx.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "LocaleTestSupport.h"

namespace Common::Quarn::Api::L10n {
namespace {

namespace Enums = Torvane::CommonsEntity::CoreGame::CoreGameEnums;
namespace MapEnums = Torvane::CommonsEntity::Map;
// Both folders come from compile-time macros: texts are parsed from the source tree, and the
// binary tables are read from the build's resource folder.
const std::filesystem::path kSources = std::filesystem::path(TORVANE_SOURCE_RESOURCES_DIR) / "LocalizedTexts";
const std::filesystem::path kBuilt = std::filesystem::path(TORVANE_BUILT_RESOURCES_DIR) / "L10n";

// Binary mode keeps line ends and table bytes as they are on disk. A file that cannot be opened
// gives an empty string instead of an error, so a caller that needs the file has to test for that.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parses a language's source once and returns a reference into the static cache. std::map does not
// move its nodes, so the reference for EN stays valid when ES is added, which matters to a test
// that holds both. If a key occurs twice in a source, emplace keeps the first text.
const std::map<std::string, std::string>& Texts(const std::string& lang) {
  static std::map<std::string, std::map<std::string, std::string>> cache;
  auto& texts = cache[lang];
  if (texts.empty()) {
    for (auto& e : ParseLangSource(ReadFile(kSources / (lang + ".l10n")))) texts.emplace(e.Key, e.Text);
  }
  return texts;
}

std::string Upper(std::string_view name) {
  std::string s(name);
  // toupper is undefined for negative values, hence the unsigned char. The conversion goes byte by
  // byte, so in the default C locale the bytes of an accented UTF-8 letter stay unchanged.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::shared_ptr<Torvane::CommonsEntity::GameSettings::GameStateSettings> DefaultSettings() {
  using namespace Torvane::CommonsEntity::GameSettings;
  // Loaded on the first call and shared by later ones, so a test that changed the settings would
  // affect tests run after it in the same process.
  static const auto settings =
      SettingsLoader::LoadFromFolder(std::filesystem::path(TORVANE_SOURCE_RESOURCES_DIR) / "ConfigFiles")->GetDefaultGameSettings();
  return settings;
}

// "TXT_" + the member's name upper-cased for every member but the empty one, and with
// "_DESCRIPTION" where the views describe the member.
template <class E>
void AddEnumKeys(std::set<std::string>& keys, bool descriptions, std::string_view prefix = "TXT_") {
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<E>().Entries) {
    if (entry.Name == "None" || entry.Name == "Non") continue;
    // A member named Forest gives TXT_FOREST and, with descriptions set, TXT_FOREST_DESCRIPTION.
    // Word boundaries are not split: IceField would give TXT_ICEFIELD.
    const std::string key = std::string(prefix) + Upper(entry.Name);
    keys.insert(key);
    if (descriptions) keys.insert(key + "_DESCRIPTION");
  }
}

// The keys the views build at run time from the enumerations and the default settings.
std::set<std::string> BuiltKeys() {
  std::set<std::string> keys;
  AddEnumKeys<Enums::UnitTypeEnum>(keys, true);
  AddEnumKeys<Enums::BuildingTypeEnum>(keys, true);
  AddEnumKeys<Enums::TerraformingTypeEnum>(keys, true);
  AddEnumKeys<Enums::ResourceGatheringTypeEnum>(keys, true);
  AddEnumKeys<MapEnums::TerrainTypeEnum>(keys, true);
  AddEnumKeys<MapEnums::ResourceTypeEnum>(keys, false);
  AddEnumKeys<MapEnums::EnviromentResourceTypeEnum>(keys, false);
  AddEnumKeys<Torvane::CommonsEntity::CoreGame::TribesEnum>(keys, false);
  AddEnumKeys<Torvane::CommonsEntity::RewardContainers::CrateTypeEnum>(keys, false);
  AddEnumKeys<Enums::TechnologyEnum>(keys, false);
  AddEnumKeys<Torvane::CommonsEntity::RankSystem::RankIdEnum>(keys, false, "TXT_RANK_");
  // The call above leaves descriptions off because these description keys carry an extra TECH_: a
  // member named Fishing has the name key TXT_FISHING but the description key
  // TXT_TECH_FISHING_DESCRIPTION.
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<Enums::TechnologyEnum>().Entries) {
    if (entry.Name != "None") keys.insert("TXT_TECH_" + Upper(entry.Name) + "_DESCRIPTION");
  }
  // The technology names of the research screens are the name keys of the default settings.
  const auto settings = DefaultSettings();
  // ASSERT returns without a value and so does not compile in a function that returns a set.
  // EXPECT carries on, which is why the condition is tested again before the settings are
  // dereferenced.
  EXPECT_TRUE(settings && settings->Core && settings->Core->TechnologySettingsList);
  if (settings && settings->Core && settings->Core->TechnologySettingsList) {
    for (const auto& [tech, entry] : *settings->Core->TechnologySettingsList) {
      if (entry && entry->Name) keys.insert(*entry->Name);
    }
  }
  // Every text key the shipped settings files name (technology, unit, rank, shop and offer texts).
  static const std::regex kKey(R"re("(TXT_[A-Za-z0-9_.]+)")re");
  // The files are scanned as raw text, so a key is found whatever field holds it. The whole quoted
  // string has to match, and capture group 1 is the key without its quotes.
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TORVANE_SOURCE_RESOURCES_DIR) / "ConfigFiles")) {
    const std::string text = ReadFile(file.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kKey); it != std::sregex_iterator(); ++it) {
      keys.insert((*it)[1].str());
    }
  }
  return keys;
}

// The result is a set, so order and repeats do not count: "{0} of {1}" and "{1} de {0}" agree. The
// format part belongs to the match, so "{0:00}" and "{0}" differ.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[0-9]+(:[^}]*)?\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

// The key's own words ("TXT_CITY_LEVEL" as "City level"): in Spanish an untranslated key.
bool Humanised(const std::string& key, const std::string& text) {
  std::string words = key.rfind("TXT_", 0) == 0 ? key.substr(4) : key;
  std::replace(words.begin(), words.end(), '_', ' ');
  // TXT_CITY_LEVEL becomes "CITY LEVEL", which equals the upper-cased "City level". The test for a
  // space lets single words through, since "Hotel" for TXT_HOTEL can be right in both languages.
  return Upper(text) == Upper(words) && words.find(' ') != std::string::npos;
}

TEST(ShippedTables, EveryCatalogueAndBuiltKeyHasAnEnglishAndASpanishText) {
  std::set<std::string> wanted(Torvane::Core::LangIds::Names.begin(), Torvane::Core::LangIds::Names.end());
  const std::set<std::string> built = BuiltKeys();
  wanted.insert(built.begin(), built.end());
  for (const char* lang : {"EN", "ES"}) {
    const auto& texts = Texts(lang);
    int missing = 0;
    for (const std::string& key : wanted) {
      const auto it = texts.find(key);
      if (it == texts.end()) {
        // After 20 missing keys the details stop, but the count goes on and is reported by the
        // check after the loop.
        if (++missing <= 20) ADD_FAILURE() << lang << " has no text for " << key;
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << lang << " " << key;
      EXPECT_EQ(it->second.find("TXT_"), std::string::npos) << lang << " " << key << " = " << it->second;
      if (std::string(lang) == "ES") EXPECT_FALSE(Humanised(key, it->second)) << key << " = " << it->second;
    }
    EXPECT_EQ(missing, 0) << lang;
  }
}

TEST(ShippedTables, SpanishHasTheEnglishKeysWithTheSamePlaceholders) {
  const auto& en = Texts("EN");
  const auto& es = Texts("ES");
  for (const auto& [key, text] : en) {
    const auto it = es.find(key);
    if (it == es.end()) {
      ADD_FAILURE() << "ES has no " << key;
      continue;
    }
    EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << key;
  }
  // The loop above goes from English to Spanish. This one finds the opposite case, so together
  // they require equal key sets.
  for (const auto& [key, text] : es) EXPECT_TRUE(en.count(key)) << "ES has a key English lacks: " << key;
}

TEST(ShippedTables, TheBuiltTablesReadBackToTheirSources) {
  for (const char* lang : {"EN", "ES"}) {
    SCOPED_TRACE(lang);
    const std::string bytes = ReadFile(kBuilt / (std::string(lang) + ".bytes"));
    // ReadFile gives an empty string for a missing file, so this stops the test before it parses a
    // table that was not built.
    ASSERT_FALSE(bytes.empty());
    auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
    stream->Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    stream->SetPosition(0);
    Torvane::Persistence::PrimitiveReader reader(stream);
    LocaleApi locale;
    locale.ReadLangTable(reader);
    // Nothing may remain after the table. Together with the equal count and the lookup of every
    // source key below, this leaves no room for extra entries.
    EXPECT_EQ(stream->Remaining(), 0);
    const auto& texts = Texts(lang);
    EXPECT_EQ(locale.Count(), texts.size());
    for (const auto& [key, text] : texts) {
      // The table is queried by the hash of the key, not by the key itself. ASSERT guards the
      // dereference that follows.
      const std::string* read = locale.Get(Torvane::Core::StringHelper::Hash(key));
      ASSERT_NE(read, nullptr) << key;
      EXPECT_EQ(*read, text) << key;
    }
  }
}

TEST(ShippedTables, TheBuildersFillEveryFormatTheyUseInBothLanguages) {
  using namespace Torvane::Quarn::View::Utils;
  using Torvane::Core::Utils::UnitAbilityType;
  const auto settings = DefaultSettings();
  ASSERT_TRUE(settings && settings->Core && settings->Core->BuildingAttributes);
  for (const char* lang : {"EN", "ES"}) {
    SCOPED_TRACE(lang);
    LocaleApi locale;
    std::vector<LangSourceEntry> entries;
    for (const auto& [key, text] : Texts(lang)) entries.push_back({key, text});
    Testing::LoadEntries(locale, entries);
    Common::Quarn::Utils::ViewsUtils::SetLocale(&locale);
    const Color white{1, 1, 1, 1};
    for (const auto& [type, attribute] : *settings->Core->BuildingAttributes) {
      const std::string text = BuildingDescriptionCreator(*settings->Core, type, white).GetBuildingDescription();
      EXPECT_FALSE(text.empty()) << Common::IO::Serialize::EnumName(type);
      // An open brace left in the result is taken as a placeholder that got no value.
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
    }
    for (const auto& entry : Common::IO::Serialize::EnumTypeOf<UnitAbilityType>().Entries) {
      if (entry.Value == UnitAbilityType::None) continue;
      const std::string text = UnitAbilityDescriptionCreator().CreateDescription({entry.Value, 2}, white, white, white);
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      EXPECT_GT(text.size(), 60u) << text;  // a header and a description
    }
    for (int kind = 1; kind <= 16; ++kind) {
      QuestTextParameters quest;
      quest.TypeGameQuest = kind;
      quest.TargetValue = 2;
      quest.NeedTribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Japanese;
      const QuestDescriptionCreator creator(quest);
      EXPECT_FALSE(creator.GetTitle().empty()) << kind;
      const std::string text = creator.GetDescription();
      EXPECT_EQ(text.find('{'), std::string::npos) << kind << ": " << text;
    }
    // 93784 s is 1 day (86400), 2 hours (7200), 3 minutes and 4 seconds. The expected text keeps
    // the two largest units and is the same in both languages.
    EXPECT_EQ(Common::Quarn::Utils::ViewsUtils::GetFormattedTimeFromSeconds(93784),
              "1d 2h");
    // The locale lives for one pass of the loop, so its pointer is withdrawn before it is
    // destroyed. The loop body uses EXPECT throughout; an ASSERT added there could return early
    // and skip this line.
    Common::Quarn::Utils::ViewsUtils::SetLocale(nullptr);
  }
}

}  // namespace
}  // namespace Common::Quarn::Api::L10n
