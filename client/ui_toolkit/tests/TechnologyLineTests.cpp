/*
 * Tests how TechnologyLine stretches and turns an image between the points of two technologies,
 * and how its sprite changes when it is opened. The fixture holds a core and a meta table of
 * points and a playing flag, which the line reaches through callbacks; the flag decides which
 * table is read. A test fills the tables, calls MakeLine and then reads the size, rotation and
 * corners of the object it made.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/common_elements/TechnologyLine.h"

namespace Torvane::Quarn::View::CommonElements {
namespace {

using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::UI::RectTransform;

class TechTree : public ::testing::Test {
 protected:
  void Core(TechnologyEnum t, float x, float y) {
    auto s = std::make_shared<CommonsEntity::GameSettings::Core::TechnologySettings>();
    s->X = x;
    s->Y = y;
    core.Add(t, s);
  }
  void Meta(TechnologyEnum t, float x, float y) {
    auto s = std::make_shared<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>();
    s->X = x;
    s->Y = y;
    meta.Add(t, s);
  }
  // The callbacks capture the fixture and hand out pointers to its own tables, so a line must not
  // outlive the test that made it.
  TechnologyLine Line() {
    return TechnologyLine({[this] { return playing; }, [this] { return &core; }, [this] { return &meta; }});
  }
  // The middle of the line's far edge, where it meets the child.
  static Vector3 FarEnd(const TechnologyLine& line) {
    // Corners 2 and 3 bound the far edge, so half their sum is its middle, with the rotation
    // already applied.
    const auto corners = line.lineObject->GetComponent<RectTransform>()->WorldCorners();
    return (corners[2] + corners[3]) * 0.5f;
  }

  // Must stay above tree: members are initialised in the order of declaration, and tree refers to
  // an object this engine creates.
  Platform::Engine engine{Common::Quarn::Testing::EngineOptionsFor("techlines")};
  SceneObject& tree = engine.NewObject("Tree");
  bool playing = false;
  TechTreePoints::CoreTable core;
  TechTreePoints::MetaTable meta;
  Platform::UI::SpriteRef open = std::make_shared<Platform::UI::Sprite>("open", Platform::Vector2{4, 4});
  Platform::UI::SpriteRef locked = std::make_shared<Platform::UI::Sprite>("locked", Platform::Vector2{4, 4});
};

TEST_F(TechTree, ALineRunsFromTheParentsPointToTheChildsAndOpensOnce) {
  struct Case {
    Vector3 parent, child;
    float length, degrees;
  };
  // Length and angle come from child minus parent. The second case has the offset (-6, 8), so the
  // length is 10 and the angle 180 - 53.1301 = 126.8699. The third has (0, -5), whose angle of -90
  // degrees is read back as 270.
  const Case cases[] = {
      {{0, 0, 0}, {3, 4, 0}, 5, 53.1301f},
      {{10, 5, 0}, {4, 13, 0}, 10, 126.8699f},  // to the left of its parent
      {{2, 2, 0}, {2, -3, 0}, 5, 270},          // straight down
  };
  for (const Case& c : cases) {
    // Both tables are emptied because each round adds the same two technologies again with new
    // points.
    core.Clear();
    meta.Clear();
    // playing is still false here, so the points belong in the meta table.
    Meta(TechnologyEnum::Fishing, c.parent.x, c.parent.y);
    Meta(TechnologyEnum::Sailing, c.child.x, c.child.y);
    TechnologyLine line = Line();
    line.MakeLine(TechnologyEnum::Fishing, TechnologyEnum::Sailing, tree, 6, open, locked);
    ASSERT_NE(line.lineObject, nullptr);
    EXPECT_EQ(line.lineObject->Name(), "Fishing_Sailing_Line");
    EXPECT_EQ(&line.lineObject->GetTransform().Parent()->Object(), &tree);
    EXPECT_FLOAT_EQ(line.lineLenght, c.length);
    const auto* rect = line.lineObject->GetComponent<RectTransform>();
    // With the pivot in the middle of the near edge, the line grows away from the parent's point
    // and turns about it. Another pivot would shift its start.
    EXPECT_EQ(rect->Pivot().x, 0);
    EXPECT_EQ(rect->Pivot().y, 0.5f);
    EXPECT_FLOAT_EQ(rect->Size().x, c.length);
    EXPECT_FLOAT_EQ(rect->Size().y, 6);
    const Vector3 at = line.lineObject->GetTransform().LocalPosition();
    EXPECT_EQ(at, c.parent);
    EXPECT_NEAR(line.lineObject->GetTransform().EulerAngles().z, c.degrees, 1e-3);
    const Vector3 end = FarEnd(line);
    EXPECT_NEAR(end.x, c.child.x, 1e-4);
    EXPECT_NEAR(end.y, c.child.y, 1e-4);
    EXPECT_EQ(line.lineImage->GetSprite(), locked);
    line.MakeLineOpened();
    // A second call must leave the open sprite in place.
    line.MakeLineOpened();
    EXPECT_EQ(line.lineImage->GetSprite(), open);
    EXPECT_EQ(line.GetParentTechnology(), TechnologyEnum::Fishing);
    EXPECT_EQ(line.GetChildTechnology(), TechnologyEnum::Sailing);
  }
}

TEST_F(TechTree, AMatchTakesItsOwnPointsAndAMissingPointCreatesNothing) {
  Meta(TechnologyEnum::Fishing, 0, 0);
  Meta(TechnologyEnum::Sailing, 30, 40);
  Core(TechnologyEnum::Fishing, 0, 0);
  Core(TechnologyEnum::Sailing, 6, 8);
  playing = true;
  TechnologyLine line = Line();
  line.MakeLine(TechnologyEnum::Fishing, TechnologyEnum::Sailing, tree, 2, open, locked);
  // The core offset (6, 8) gives 10, while the meta offset (30, 40) would give 50, so the length
  // tells which table was read.
  EXPECT_FLOAT_EQ(line.lineLenght, 10);

  // Counted after the good line, so an object left behind by a failed call below would show.
  const std::size_t objects = engine.Objects().size();
  struct Case {
    bool playing;
    TechnologyEnum parent, child;
    const char* error;
  };
  // Neither table has a point for Farms or Bombard. In the third case both ends are missing and
  // the message names the parent, so the parent is looked up first.
  const Case cases[] = {
      {true, TechnologyEnum::Farms, TechnologyEnum::Sailing, "Can not find point for core parent Farms"},
      {true, TechnologyEnum::Fishing, TechnologyEnum::Farms, "Can not find point for core child Farms"},
      {false, TechnologyEnum::Farms, TechnologyEnum::Bombard, "Can not find point for meta parent Farms"},
      {false, TechnologyEnum::Sailing, TechnologyEnum::Bombard, "Can not find point for meta child Bombard"},
  };
  for (const Case& c : cases) {
    playing = c.playing;
    try {
      Line().MakeLine(c.parent, c.child, tree, 2, open, locked);
      // Reached when MakeLine does not throw; the text names the case.
      ADD_FAILURE() << c.error;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  EXPECT_EQ(engine.Objects().size(), objects);
}

}  // namespace
}  // namespace Torvane::Quarn::View::CommonElements
