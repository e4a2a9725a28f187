/*
 * Checks how LocaleApi finds, layers and refuses language tables. The fixture writes small EN and
 * ES tables into a temporary folder, a test then starts the App, and SetLanguage loads English
 * followed by the chosen language into one set of texts. Tables have to be in place before
 * SetLanguage is called, and without a started App it stores the code but loads nothing. The
 * remaining tests cover damaged or absent tables and the mapping from device settings to language
 * codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocaleTestSupport.h"
#include "app/StringHelper.h"
#include "persistence/binary/BinaryFormatError.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/l10n/SystemLanguageExt.h"

namespace Common::Quarn::Api::L10n {
namespace {

using Testing::LocaleFolder;
using Torvane::Core::StringHelper;

// Turns a null lookup into a visible marker, so that a failed comparison tells an absent key from
// an empty text.
std::string TextOf(const LocaleApi& locale, std::string_view key) {
  const std::string* text = locale.Get(key);
  return text ? *text : std::string("<null>");
}

// The two tables overlap on purpose: TXT_HELLO is in both, and ES supplies the TXT_TIP.3 that EN
// lacks. Starting the App is left to the tests, because one of them needs the state before it.
class LocaleApiTest : public LocaleFolder {
 protected:
  void SetUp() override {
    // The base fixture creates the L10n folder, so it has to run before the tables are written.
    LocaleFolder::SetUp();
    WriteTable("EN", {{"TXT_HELLO", "Hello"}, {"TXT_ONLY_EN", "Only English"}, {"TXT_TIP.1", "First"},
                      {"TXT_TIP.2", "Second"}, {"TXT_TIP.4", "Fourth"}, {"A.B.C.D.1", "deep"}});
    WriteTable("ES", {{"TXT_HELLO", "Hola"}, {"TXT_EMPTY", ""}, {"TXT_TIP.3", "Tercero"}});
  }
};

TEST_F(LocaleApiTest, TheChosenLanguageLoadsOverEnglishAndASwitchReloadsEnglishFirst) {
  StartApp();
  LocaleApi locale;
  locale.SetLanguage("ES");
  EXPECT_EQ(locale.LangSupported(), "ES");
  EXPECT_EQ(TextOf(locale, "TXT_HELLO"), "Hola");
  EXPECT_EQ(TextOf(locale, "TXT_ONLY_EN"), "Only English");
  EXPECT_EQ(TextOf(locale, "TXT_EMPTY"), "");  // an empty text is a text, not null
  EXPECT_EQ(locale.Get("TXT_MISSING"), nullptr);
  EXPECT_EQ(locale.GetVariationCount("TXT_TIP"), 4);  // 1, 2 and 4 from English, 3 from Spanish

  // An unsupported device language keeps its code but loads English alone, over what is there.
  locale.SetLanguage("FR");
  EXPECT_EQ(locale.LangCurrent, "FR");
  EXPECT_EQ(locale.LangSupported(), "EN");
  EXPECT_EQ(TextOf(locale, "TXT_HELLO"), "Hello");
  EXPECT_EQ(TextOf(locale, "TXT_EMPTY"), "");  // nothing is unloaded
}

// SetLanguage before StartApp changes LangCurrent alone. Initialize then replaces the stored "ES"
// with the device language, which the base fixture pins through LC_ALL.
TEST_F(LocaleApiTest, BeforeTheRegistryInitialisesTheCodeIsStoredAndNothingLoads) {
  LocaleApi locale;
  EXPECT_EQ(locale.LangCurrent, "EN");
  locale.SetLanguage("ES");
  EXPECT_EQ(locale.LangCurrent, "ES");
  EXPECT_EQ(locale.Count(), 0u);
  StartApp();
  locale.Initialize();  // the device language (C locale: English)
  EXPECT_EQ(locale.LangCurrent, "EN");
  EXPECT_EQ(TextOf(locale, "TXT_HELLO"), "Hello");
}

TEST_F(LocaleApiTest, KeyPartsStopAtTheFirstAbsentPartAndVariantsFillTheNextFreePart) {
  StartApp();
  LocaleApi locale;
  locale.SetLanguage("EN");
  // Both lookups must return the same pointer: the empty second part ends the key, so the third is
  // never joined to it.
  EXPECT_EQ(locale.Get("TXT_HELLO", {}, "IGNORED"), locale.Get("TXT_HELLO"));
  EXPECT_EQ(locale.Get("TXT_TIP", "1"), locale.Get(StringHelper::Hash("TXT_TIP.1")));
  // Counting runs from 1 and stops at the first gap. With four parts given, as in the next check,
  // the number becomes the fifth part: A.B.C.D.1 exists and A.B.C.D.2 does not, giving 1.
  EXPECT_EQ(locale.GetVariationCount("TXT_TIP"), 2);  // .4 without .3 does not count
  EXPECT_EQ(locale.GetVariationCount("A", "B", "C", "D"), 1);
  EXPECT_EQ(locale.GetVariationCount("TXT_NONE"), 0);
}

TEST_F(LocaleApiTest, ALaterEntryOfTheSameKeyWins) {
  WriteTable("EN", {});
  std::string twice = WriteLangTable({{"TXT_A", "first"}, {"TXT_B", "other"}});
  // Dropping the first four bytes removes the second table's own count and leaves its bare entry
  // to append. The count in front is little-endian, so changing its first byte from 2 to 3 covers
  // the added entry.
  twice += WriteLangTable({{"TXT_A", "second"}}).substr(4);
  twice[0] = 3;  // three entries
  WriteBytes("EN", twice);
  StartApp();
  LocaleApi locale;
  locale.SetLanguage("EN");
  EXPECT_EQ(TextOf(locale, "TXT_A"), "second");
  EXPECT_EQ(TextOf(locale, "TXT_B"), "other");
}

TEST_F(LocaleApiTest, DamagedTablesAreRefusedWithTheTableNamedAndKeepWhatCameBefore) {
  // The layout is count 4, key hash 4, length 1, "Hola" 4, key hash 4, length 2 and text 200, so
  // 219 bytes. The cuts below are sums of these sizes: 4 + 4 + 1 + 4 + 4 = 17 is where the second
  // length starts.
  const std::string good = WriteLangTable({{"TXT_HELLO", "Hola"}, {"TXT_LONG", std::string(200, 'x')}});
  struct Case {
    const char* name;
    std::string bytes;
    bool firstEntryKept;
  };
  std::string hugeCount = good;
  hugeCount[3] = 0x10;  // 268 million entries announced in 30 bytes
  // Byte 3 is the top byte of the count, so 0x80 sets the sign bit.
  std::string negative = good;
  negative[3] = static_cast<char>(0x80);
  // The second entry's key, then a length whose bytes never end.
  const std::string longLength = good.substr(0, 4 + 4 + 1 + 4 + 4) + std::string(5, static_cast<char>(0xFF));
  // The flag says whether TXT_HELLO was complete before the damage. A bad count fails before the
  // first entry is stored, while damage in the second entry leaves the first one loaded.
  const Case cases[] = {
      {"count cut", good.substr(0, 3), false},
      {"key cut", good.substr(0, 6), false},
      {"text cut", good.substr(0, good.size() - 1), true},
      {"length past the end", good.substr(0, 4 + 4 + 1 + 4 + 4 + 2 + 10), true},
      {"unending varint", longLength, true},
      {"count beyond the bytes", hugeCount, false},
      {"negative count", negative, false},
  };
  StartApp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // English is empty here, so its load succeeds and a TXT_HELLO found afterwards can have come
    // from the damaged ES table alone. A new LocaleApi per case keeps texts of an earlier case
    // out.
    WriteTable("EN", {});
    WriteBytes("ES", c.bytes);
    LocaleApi locale;
    try {
      locale.SetLanguage("ES");
      ADD_FAILURE() << "the damaged table loaded";
    } catch (const Torvane::Persistence::BinaryFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("Damaged text table L10n/ES: "), std::string::npos) << e.what();
    }
    EXPECT_EQ(locale.Get("TXT_HELLO") != nullptr, c.firstEntryKept);
    EXPECT_EQ(locale.Get("TXT_LONG"), nullptr);
  }
}

TEST_F(LocaleApiTest, AMissingTableRaisesTheResourceError) {
  // SetUp wrote this table, so it has to be removed before the language is requested.
  std::filesystem::remove(dir_ / "L10n" / "ES.bytes");
  StartApp();
  LocaleApi locale;
  try {
    locale.SetLanguage("ES");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "asset not found: L10n/ES");
  }
  EXPECT_EQ(TextOf(locale, "TXT_HELLO"), "Hello");  // English was loaded first
}

TEST(SystemLanguageExt, CodesKeepThePlatformsFormsAndUnknownNumbersAreEnglish) {
  // Numbers just outside the listed range, 40 and -1, fall back to EN instead of failing.
  const std::pair<int, std::string_view> cases[] = {{0, "AF"}, {3, "BY"},  {10, "EN"}, {17, "IW"}, {20, "IN"},
                                                    {31, "SH"}, {34, "ES"}, {39, "VI"}, {40, "EN"}, {-1, "EN"}};
  for (const auto& [number, code] : cases) EXPECT_EQ(SystemLanguageExt::Get2LetterISO(number), code) << number;
}

TEST_F(LocaleApiTest, TheDeviceLanguageIsTheLocalesLanguagePartUpperCased) {
  // The part before the underscore is upper-cased. C and POSIX name no language and count as
  // English, while a value without a two-letter language part gives the literal "Error".
  const std::pair<const char*, const char*> cases[] = {
      {"es_ES.UTF-8", "ES"}, {"fr", "FR"}, {"C", "EN"}, {"POSIX", "EN"}, {"x", "Error"}, {"1234", "Error"}};
  for (const auto& [locale, code] : cases) {
    ::setenv("LC_ALL", locale, 1);
    EXPECT_EQ(LocaleApi::GetLanguage(), code) << locale;
  }
}

}  // namespace
}  // namespace Common::Quarn::Api::L10n
