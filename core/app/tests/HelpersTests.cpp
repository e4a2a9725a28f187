#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/LangIds.h"
#include "app/Pool.h"
#include "app/PoolsApi.h"
#include "app/StringHelper.h"
#include "app/StringUtils.h"
#include "app/TorvaneConfig.h"
#include "data_keepers/OrderedDictionary.h"

namespace Torvane::Core {
namespace {

// ---- string, key-hash and list helpers ----

TEST(StringHelper, KeyHash) {
  EXPECT_EQ(StringHelper::Hash("TYPE"), 2590522);
  EXPECT_EQ(StringHelper::Hash("TXT_OFF"), -159252768);
  EXPECT_EQ(StringHelper::Hash(""), 0);
  EXPECT_EQ(StringHelper::Hash(std::string_view{}, u'.', 77), 77);  // absent key: h unchanged
  EXPECT_EQ(StringHelper::Hash(u'.', "A", "B"), StringHelper::Hash("A.B"));
  int nullIndex = 9;
  EXPECT_EQ(StringHelper::Hash(nullIndex, u'.', "X", "Y", "Z"), StringHelper::Hash("X.Y.Z"));
  EXPECT_EQ(nullIndex, 3);
  EXPECT_EQ(StringHelper::Hash(nullIndex, u'.', std::string_view{}), 0);
  EXPECT_EQ(nullIndex, 0);
  EXPECT_EQ(StringHelper::Hash(nullIndex, u'.', "a", "b", "c", "d", "e"), StringHelper::Hash("a.b.c.d.e"));
  EXPECT_EQ(nullIndex, -1);
  // UTF-16 code units: "é" is one unit (233), "😀" two (a surrogate pair).
  EXPECT_EQ(StringHelper::Hash("\xC3\xA9"), 233);
  EXPECT_EQ(StringHelper::Hash("\xF0\x9F\x98\x80"), static_cast<std::int32_t>(31u * 0xD83Du + 0xDE00u));
}

TEST(StringHelper, TextHelpersTable) {
  EXPECT_EQ(StringHelper::NotificationString(1, "!"), "!");
  EXPECT_EQ(StringHelper::NotificationString(5, "!"), "5");
  EXPECT_EQ(StringHelper::NotificationString(10, "!"), "9+");
  EXPECT_EQ(StringHelper::StringWithPrefix("7", '0', 3), "007");
  EXPECT_EQ(StringHelper::StringWithPrefix("1234", '0', 3), "1234");
  EXPECT_EQ(StringHelper::IntToStringWithSeparator(1234567, 3, ','), "1,234,567");
  EXPECT_EQ(StringHelper::IntToStringWithSeparator(123456, 3, ','), "123,456");
  EXPECT_EQ(StringHelper::IntToStringWithSeparator(123456, 0, ','), "123456");
  EXPECT_EQ(StringHelper::IntToString(255), "255");
  EXPECT_EQ(StringHelper::IntToString(-3), "-3");
  EXPECT_EQ(StringHelper::ToString(0.1), "0.1");
  EXPECT_EQ(StringHelper::ToString(1e20), "1E+20");
  EXPECT_EQ(StringHelper::ToString(0.00001), "1E-05");
  EXPECT_EQ(StringHelper::Format("{0}-{1,3}-{2,-3}|", "a", 7, true), "a-  7-True|");
  EXPECT_THROW(StringHelper::Format("{1}", "only one"), std::invalid_argument);
  EXPECT_TRUE(StringHelper::IsDigitsOnly(""));
  EXPECT_FALSE(StringHelper::IsDigitsOnly("12a"));
  EXPECT_EQ(StringHelper::HexToInt('f'), 15);
  EXPECT_FALSE(StringHelper::HexToInt('g').has_value());
  const std::string hello = "Hello", shout = "hELLO";
  EXPECT_TRUE(StringHelper::EqualsIgnoreCase(nullptr, nullptr));
  EXPECT_TRUE(StringHelper::EqualsIgnoreCase(&hello, &shout));
  EXPECT_FALSE(StringHelper::EqualsIgnoreCase(&hello, nullptr));
  EXPECT_EQ(StringHelper::IndexOf(nullptr, "x"), -1);
  EXPECT_FALSE(StringHelper::StartsWith(nullptr, ""));
  std::string found;
  const std::vector<std::string> texts{"", "abc", "xbc"};
  EXPECT_TRUE(StringHelper::EndsWith(&texts, "bc", found));
  EXPECT_EQ(found, "abc");
  EXPECT_TRUE(StringHelper::ContainsPart(&texts, "xb"));
  EXPECT_FALSE(StringHelper::ContainsPart(nullptr, "x"));
  std::string b;
  StringHelper::AppendProperties(b, {"a", "1", "b", "2"});
  EXPECT_EQ(b, "[a=1, b=2]");
  auto stream = StringHelper::GetStream("tä");
  EXPECT_EQ(StringHelper::GetString(stream.get()), "tä");
  EXPECT_EQ(StringHelper::GetStream(""), nullptr);
}

TEST(StringHelper, FloatTextsRoundHalfAwayFromZero) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  for (const Case& c : {Case{2.5f, 0, "3"}, Case{-2.5f, 0, "-3"}, Case{0.5f, 0, "1"}, Case{1.25f, 1, "1.3"},
                        Case{0.125f, 2, "0.13"}, Case{1.005f, 2, "1.01"}, Case{3.14159f, 3, "3.142"},
                        Case{0.0005f, 3, "0.001"}, Case{9.9996f, 3, "10.000"}, Case{99.5f, 0, "100"},
                        Case{0.04f, 0, "0"}, Case{-0.001f, 2, "0.00"}, Case{-0.0f, 0, "0"}, Case{7.0f, 2, "7.00"},
                        Case{123456.7f, 0, "123457"}, Case{3.4028235e38f, 0, "340282300000000000000000000000000000000"},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1, "NaN"},
                        Case{-std::numeric_limits<float>::infinity(), 1, "-Infinity"}}) {
    EXPECT_EQ(StringHelper::FloatToString(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
  EXPECT_THROW(StringHelper::FloatToString(1.0f, 4), std::out_of_range);
  std::string b;
  StringHelper::AppendFloat(b, 0.125f, 2);
  EXPECT_EQ(b, "0.13");
}

TEST(StringHelper, CaseAndLengthsCountCharacters) {
  struct Same {
    const char* a;
    const char* b;
    bool equal;
  };
  // é/É, ß has no one-letter upper case, ı (dotless) upper-cases to I, Cyrillic д/Д.
  for (const Same& c : {Same{"caf\xC3\xA9", "CAF\xC3\x89", true}, Same{"\xC3\x9F", "SS", false},
                        Same{"\xC4\xB1", "I", true}, Same{"\xD0\xB4" "a", "\xD0\x94" "A", true}, Same{"ab", "abc", false},
                        Same{"\xC3\xA9", "e", false}}) {
    const std::string a = c.a, b = c.b;
    EXPECT_EQ(StringHelper::EqualsIgnoreCase(&a, &b), c.equal) << c.a << " " << c.b;
  }
  EXPECT_EQ(StringHelper::StringWithPrefix("\xC3\xA9", '-', 3), "--\xC3\xA9");             // é is one character
  EXPECT_EQ(StringHelper::StringWithPrefix("\xF0\x9F\x98\x80", '-', 3), "-\xF0\x9F\x98\x80");  // two UTF-16 units
  EXPECT_EQ(StringHelper::Format("[{0,3}][{0,-3}]", "\xC3\xA9"), "[  \xC3\xA9][\xC3\xA9  ]");  // widths too
  const std::string source = "\xC3\xA9t\xC3\xA9";
  EXPECT_EQ(StringHelper::IndexOf(&source, "t"), 1);
  EXPECT_EQ(StringHelper::IndexOf(&source, "x"), -1);
}

TEST(StringUtils, LinesAndJoins) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(StringUtils::SplitToLines("a\r\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(StringUtils::SplitToLines("a\n\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(StringUtils::SplitToLines("a\rb"), (V{"a", "b"}));
  EXPECT_TRUE(StringUtils::SplitToLines("").empty());
  EXPECT_EQ(StringUtils::Join(std::vector<std::string>{"x", "", "y"}, ','), "x,,y");
  EXPECT_EQ(StringUtils::Join(std::vector<std::string>{"", "y"}, ','), "y");
  EXPECT_EQ(StringUtils::Join<int>(nullptr, ','), "");
  EXPECT_EQ(StringUtils::ArrayToString(std::vector<int>{1, 2}), "[1, 2]");
}

TEST(LangIds, EveryIdentifierIsTheKeyHashOfItsNameAndAllAreDistinct) {
  EXPECT_EQ(LangIds::TYPE, 2590522);
  EXPECT_EQ(LangIds::TXT_OFF, -159252768);
  EXPECT_EQ(LangIds::NO_NETWORK_CONNECTION, 1567711469);
  ASSERT_EQ(LangIds::Names.size(), 1273u);
  std::map<std::int32_t, std::string_view> table;
  for (std::size_t i = 0; i < LangIds::Names.size(); ++i) {
    EXPECT_EQ(LangIds::Values[i], StringHelper::Hash(LangIds::Names[i])) << LangIds::Names[i];
    table.emplace(LangIds::Values[i], LangIds::Names[i]);
  }
  EXPECT_EQ(table.size(), 1273u);
  EXPECT_EQ(table.at(LangIds::TXT_DELETE_ACC), "TXT_DELETE_ACC");
}

// ---- pools ----

struct Clearable : Common::IClearable {
  int value = 0;
  void Clear() override { value = 0; }
};

TEST(Pool, ReuseClearingAndDoubleRelease) {
  int made = 0;
  Pool<Clearable> pool([&] {
    ++made;
    return std::make_shared<Clearable>();
  });
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(made, 2);
  a->value = 5;
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);  // last released first
  auto again = pool.Get();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->value, 0);
  pool.Release(a);
  try {
    pool.Release(a);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Internal error. Trying to destroy object that is already released to pool.");
  }
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_THROW(pool.Release(nullptr), std::runtime_error);  // nothing to clear; no null kept for Get
  EXPECT_EQ(pool.Count(), 1);
  Pool<int> plain;  // neither clearable nor a list: a null would be kept without the check
  EXPECT_THROW(plain.Release(nullptr), std::runtime_error);
  EXPECT_EQ(plain.Count(), 0);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);

  Pool<std::vector<int>> lists;  // no factory: default objects; lists come back empty
  auto list = lists.Get();
  list->push_back(1);
  lists.Release(list);
  EXPECT_TRUE(lists.Get()->empty());

  Pool<Clearable> many;
  std::vector<std::shared_ptr<Clearable>> batch{std::make_shared<Clearable>(), std::make_shared<Clearable>()};
  many.ReleaseAll(batch, false);
  EXPECT_EQ(batch.size(), 2u);
  EXPECT_EQ(many.Count(), 2);
  EXPECT_EQ(many.ToString(), "Type: Torvane.Core.(anonymous namespace).Clearable");
}

TEST(Pool, PoolsApiKeepsOnePoolPerClass) {
  PoolsApi pools;
  auto obj = pools.Get<Clearable>();
  pools.Release(obj);
  EXPECT_EQ(&pools.GetPool<Clearable>(), &pools.GetPool<Clearable>());
  EXPECT_EQ(pools.GetPool<Clearable>().Count(), 1);
  try {
    pools.Release(std::shared_ptr<Clearable>());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Something went wrong");
  }
  pools.GetPool<std::vector<int>>();
  EXPECT_EQ(pools.ToString(), "Type: Torvane.Core.(anonymous namespace).Clearable\nType: std.vector<int, std::allocator<int> >\n");
}

// ---- server environments ----

TEST(TorvaneConfig, QaAddressesAndHttpsByDefault) {
  TorvaneConfig::ResetToDefaults();
  EXPECT_EQ(TorvaneConfig::GetActualServer(), TypeServerEnum::QA);
  EXPECT_EQ(TorvaneConfig::GetTorvaneServerUrl(), TorvaneConfig::QAUrl() + ":4530");
  EXPECT_EQ(TorvaneConfig::GetTorvaneWebServerUrl(), TorvaneConfig::QAUrl() + ":80");
  EXPECT_EQ(TorvaneConfig::GetTorvaneMetaUrl(), TorvaneConfig::QaMetaUrl());
  EXPECT_EQ(TorvaneConfig::OstrelAppName, "OstrelServer");
  EXPECT_EQ(TorvaneConfig::LocalMetaUrl(), "https://127.0.0.1:5001/");
  for (const auto& [name, value] : TorvaneConfig::Settings()) {
    if (name.ends_with("MetaUrl")) {
      EXPECT_TRUE(value.starts_with("https://")) << name;
      EXPECT_TRUE(value.ends_with("/")) << name;
    }
  }
}

TEST(TorvaneConfig, AddressSettingsAreValidated) {
  TorvaneConfig::ResetToDefaults();
  TorvaneConfig::Set("QAUrl", "qa.example.org");
  TorvaneConfig::Set("QaMetaUrl", "https://meta.example.org:8443/api/");
  TorvaneConfig::Set("LocalMetaUrl", "http://localhost:5000/");
  EXPECT_EQ(TorvaneConfig::GetTorvaneServerUrl(), "qa.example.org:4530");
  EXPECT_EQ(TorvaneConfig::GetTorvaneMetaUrl(), "https://meta.example.org:8443/api/");
  struct Bad {
    const char* name;
    const char* value;
  };
  for (const Bad& bad : {Bad{"QaMetaUrl", "http://meta.example.org/"}, Bad{"QaMetaUrl", "https://meta.example.org"},
                         Bad{"QaMetaUrl", "https://user@meta.example.org/"}, Bad{"QAUrl", "http://qa.example.org"},
                         Bad{"QAUrl", "qa/x"}, Bad{"NoSuchUrl", "x"}}) {
    EXPECT_THROW(TorvaneConfig::Set(bad.name, bad.value), std::invalid_argument) << bad.name << " " << bad.value;
  }
  EXPECT_THROW(TorvaneConfig::ApplySettings({{"DevUrl", "ok.example"}, {"LiveMetaUrl", "http://x.example/"}}),
               std::invalid_argument);
  EXPECT_NE(TorvaneConfig::DevUrl(), "ok.example");  // nothing applied when one is bad
  TorvaneConfig::ResetToDefaults();
}

}  // namespace
}  // namespace Torvane::Core
