// A member held as a SharedValue has exactly the forms of the same member held plainly, copies
// of it share the value, and a write to one holder stays with that holder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/SharedValue.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/CompressString.h"
#include "data_keepers/serialize/JsonSerialization.h"

namespace Sample::SharedForms {

// The values start at 1, so a zero-initialised Colour matches none of the names.
enum class Colour { Red = 1, Green = 2, Blue = 3 };
TORVANE_ENUM(Colour, "Sample.SharedForms.Colour", "Sample", {Colour::Red, "Red"}, {Colour::Green, "Green"},
             {Colour::Blue, "Blue"});

// The two records differ only in how they hold their members; their registered names have the
// same length, so their forms differ only in that name.
struct PlainHeld {
  std::optional<std::string> Text;
  std::vector<Colour> Colours;
  std::optional<std::string> Other;
  template <class V>
  static void Reflect(V& v) {
    // Names and order must stay the same as in ShareHeld, since the tests compare the two records'
    // forms character by character.
    v.Field("Text", &PlainHeld::Text);
    v.Field("Colours", &PlainHeld::Colours);
    v.Field("Other", &PlainHeld::Other);
  }
};
TORVANE_RECORD(PlainHeld, void, "Sample.SharedForms.PlainHeld", "Sample");

struct ShareHeld {
  // Each member wraps the very type that PlainHeld holds directly, which leaves the wrapper as the
  // only difference under test.
  Common::DataKeepers::SharedValue<std::optional<std::string>> Text;
  Common::DataKeepers::SharedValue<std::vector<Colour>> Colours;
  Common::DataKeepers::SharedValue<std::optional<std::string>> Other;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Text", &ShareHeld::Text);
    v.Field("Colours", &ShareHeld::Colours);
    v.Field("Other", &ShareHeld::Other);
  }
};
TORVANE_RECORD(ShareHeld, void, "Sample.SharedForms.ShareHeld", "Sample");

}  // namespace Sample::SharedForms

namespace Torvane::Utils::Serializable {
namespace {

using Sample::SharedForms::Colour;
using Sample::SharedForms::PlainHeld;
using Sample::SharedForms::ShareHeld;

// Swaps each registered name of ShareHeld for that of PlainHeld. Both strings have 21 characters,
// so nothing after a name shifts, and a replaced name no longer matches, so the search moves on
// and ends. A form without the name comes back unchanged.
std::string AsPlainName(std::string form) {
  const std::string shared = "SharedForms.ShareHeld", plain = "SharedForms.PlainHeld";
  for (auto at = form.find(shared); at != std::string::npos; at = form.find(shared, at)) form.replace(at, shared.size(), plain);
  return form;
}

// Takes off the base64 layer, because AsPlainName could not find the type name in the encoded
// text.
std::string StreamBytes(const auto& record) {
  return CompressString::FromBase64(BinarySerialization::Serialization(record, false));
}

TEST(SharedValue, AMemberHasThePlainMembersFormsAndReadsBack) {
  struct Case {
    const char* Name;
    std::optional<std::string> Text;
    std::vector<Colour> Colours;
  };
  // The cases keep a missing text apart from an empty one, and an empty list from filled ones. The
  // long text needs heap storage, where a short one may fit inside the string object.
  const Case cases[] = {
      {"null text, empty list", std::nullopt, {}},
      {"empty text", std::string(), {Colour::Green}},
      {"long text", std::string("a text far too long for the string's own buffer"), {Colour::Red, Colour::Blue}},
  };
  for (const Case& c : cases) {
    auto plain = std::make_shared<PlainHeld>();
    plain->Text = c.Text;
    plain->Colours = c.Colours;
    // The same in each case and listed after the two varying members, so a reader that took too
    // much or too little for those would show up here.
    plain->Other = "other";
    auto shared = std::make_shared<ShareHeld>();
    shared->Text = c.Text;
    shared->Colours = c.Colours;
    shared->Other = "other";
    // Both JSON styles are compared, with type names and without.
    for (bool typeNames : {false, true}) {
      EXPECT_EQ(AsPlainName(JsonSerialization::Serialization(shared, false, false, typeNames)),
                JsonSerialization::Serialization(plain, false, false, typeNames))
          << c.Name;
    }
    const std::string stream = StreamBytes(shared);
    EXPECT_EQ(AsPlainName(stream), StreamBytes(plain)) << c.Name;

    // The record comes back by three routes, the binary stream, JSON with type names and the
    // direct copy, and the loop below holds all three to the same checks.
    const auto fromStream = BinarySerialization::Deserialization<std::shared_ptr<ShareHeld>>(BinarySerialization::Serialization(shared, false), false);
    const auto fromJson = JsonSerialization::Deserialization<std::shared_ptr<ShareHeld>>(JsonSerialization::Serialization(shared, false, false, true));
    const auto copy = BinarySerialization::GetCopy(shared);
    for (const auto* read : {&fromStream, &fromJson, &copy}) {
      const auto& back = *read;
      // A null result would be dereferenced by the next lines, so this check leaves the whole
      // test, later cases included.
      ASSERT_TRUE(back) << c.Name;
      EXPECT_EQ(back->Text, c.Text) << c.Name;
      EXPECT_EQ(back->Colours.Get(), c.Colours) << c.Name;
      EXPECT_EQ(back->Other, "other") << c.Name;
      // Writing the record again must give the same bytes, which also covers differences that the
      // member checks above might not show.
      EXPECT_EQ(StreamBytes(back), stream) << c.Name;
    }
  }
}

TEST(SharedValue, ACopySharesTheValueAndAWriteStaysWithItsHolder) {
  auto source = std::make_shared<ShareHeld>();
  source->Text = std::string("a text far too long for the string's own buffer");
  source->Colours = std::vector<Colour>{Colour::Red, Colour::Blue};
  const auto copy = BinarySerialization::GetCopy(source);
  // Compares addresses, not contents: equal addresses mean one stored value, where a deep copy
  // would give equal contents at two places.
  EXPECT_EQ(&copy->Text.Get(), &source->Text.Get());
  EXPECT_EQ(&copy->Colours.Get(), &source->Colours.Get());

  // Taken before the writes, so that the comparison after them shows any change that reached the
  // source through the shared values.
  const std::string before = StreamBytes(source);
  copy->Text = std::string("written through the copy");
  copy->Colours = std::vector<Colour>{};
  EXPECT_EQ(StreamBytes(source), before);
  EXPECT_EQ(copy->Text, "written through the copy");
  EXPECT_TRUE(copy->Colours.Get().empty());

  // The source's value outlives its holder in the copies that share it.
  auto second = BinarySerialization::GetCopy(source);
  // source is the only pointer to its record, so this destroys it. The first copy has been given
  // other values by now, which leaves second as the remaining holder of the original ones.
  source.reset();
  EXPECT_EQ(second->Text, "a text far too long for the string's own buffer");
  EXPECT_EQ(second->Colours.Get(), (std::vector<Colour>{Colour::Red, Colour::Blue}));
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
