/*
 * Checks what an annotation stores for each way of constructing it, and what its converters
 * return. Upper stands in for a converter that sees just the name, while the layered material
 * converter also takes an array index. The run-time tests cover index bounds and stored defaults;
 * the compile-time checks at the end cover argument types.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "ui_toolkit/utils/ElementName.h"

namespace Common::Quarn::Utils::ElementName {
namespace {

struct Upper : IElementNameConverter {
  std::string Convert(const std::string& name) const override {
    std::string out = name;
    // toupper is undefined for negative values other than EOF, so each char becomes unsigned
    // first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
  }
};

TEST(ElementName, LayeredMaterialNamesItsFiveLayers) {
  LayeredMaterialElementNameConverter layers;
  const std::vector<std::string> expected{"Base", "Dirty1", "Dirty2", "Slice", "Painting"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layers.Convert("Layer", i), expected[static_cast<std::size_t>(i)]);
  // Indexes just past either end, 5 and -1, give the name back unchanged.
  EXPECT_EQ(layers.Convert("Layer", 5), "Layer");
  EXPECT_EQ(layers.Convert("Layer", -1), "Layer");
}

TEST(ElementName, ConstructorsStoreNamesConvertersAndTheIndexFlag) {
  using Names = std::vector<std::string>;
  ElementNameAttribute plain("Slot");
  ElementNameAttribute converted("Slot", Type<Upper>{});
  ElementNameAttribute list(Names{"a", "b"});
  ElementNameAttribute listConverted(Names{"a"}, Type<Upper>{});
  ElementNameAttribute both(Names{"a"}, Type<Upper>{}, Type<LayeredMaterialElementNameConverter>{});
  ElementNameAttribute single("Slot", Type<Upper>{}, Type<LayeredMaterialElementNameConverter>{}, true);

  EXPECT_FALSE(plain.ShowArrayIndex);
  EXPECT_TRUE(converted.ShowArrayIndex);  // the one form that shows the index by default
  EXPECT_FALSE(list.ShowArrayIndex);
  EXPECT_FALSE(listConverted.ShowArrayIndex);
  EXPECT_FALSE(both.ShowArrayIndex);
  EXPECT_TRUE(single.ShowArrayIndex);

  EXPECT_EQ(plain.Varnames, Names{"Slot"});
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(list.Varnames, (Names{"a", "b"}));
  // Without a converter type both pointers are still set, to converters that return their input.
  EXPECT_EQ(plain.NameConverter->Convert("x"), "x");
  EXPECT_EQ(plain.GlobalNameConverter->Convert("x", 2), "x");
  EXPECT_EQ(converted.NameConverter->Convert("x"), "X");
  EXPECT_EQ(both.GlobalNameConverter->Convert("x", 3), "Slice");
  EXPECT_EQ(single.NameConverter->Convert("y"), "Y");
}

// A type of the wrong kind is refused when the annotation is compiled.
static_assert(!std::is_constructible_v<ElementNameAttribute, std::string, Type<LayeredMaterialElementNameConverter>>);
// Two per-name converters are refused too: the second place takes the indexed kind.
static_assert(!std::is_constructible_v<ElementNameAttribute, std::string, Type<Upper>, Type<Upper>>);

}  // namespace
}  // namespace Common::Quarn::Utils::ElementName
