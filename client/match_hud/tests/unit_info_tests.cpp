// The unit stats block: its values for units on the map and units made only for display, the
// strikes against the base count (with the rules' charge and fortify bonuses only on the map),
// and the description with the abilities.
#include <gtest/gtest.h>

#include "ActionsTap.h"
#include "HudFixture.h"
#include "match_hud/units/UnitAbilitiesScrollView.h"
#include "match_hud/units/UnitInfo.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::AbilityParameters;
using Torvane::CommonsEntity::CoreGame::Unit;
using Torvane::CommonsEntity::CoreGame::UnitAttribute;
using Common::Quarn::Utils::ViewsUtils;
using Torvane::Quarn::Game::Ui::UnitInfoTexts;
using Torvane::Quarn::Game::Ui::UnitInfoView;
constexpr Torvane::Platform::Color kBuff{0, 1, 0, 1}, kDeBuff{1, 0, 0, 1};

// A unit made only for display: base health 10, two strikes.
std::shared_ptr<Unit> DisplayUnit() {
  auto unit = std::make_shared<Unit>();
  unit->Attribute = std::make_shared<UnitAttribute>();
  unit->Attribute->Health = 10;
  unit->Attribute->StrikeCount = 2;
  unit->Attribute->Tier = 3;
  unit->Attribute->Ability = std::make_shared<AbilityParameters>();
  unit->RealAttribute = std::make_shared<UnitAttribute>(*unit->Attribute);
  unit->RealAttribute->Health = 6;
  unit->RealAttribute->MeleeDamage = 2.5f;
  unit->RealAttribute->Speed = 1;
  return unit;
}

TEST(UnitInfo, TheValuesOfAUnitShownOutsideAMatch) {
  struct Case {
    const char* what;
    void (*change)(Unit&);
    UnitInfoTexts expected;
  };
  const auto buffed = ViewsUtils::GetColoredString("3", kBuff);
  const auto deBuffed = ViewsUtils::GetColoredString("1", kDeBuff);
  const Case cases[] = {
      {"wounded, melee only", [](Unit&) {}, {"6/10", "2.5", "x2", "-", "-", "1", "3"}},
      {"ranged at one to two tiles",
       [](Unit& u) {
         u.RealAttribute->ManualRangedDamage = 3;
         u.RealAttribute->ManualRangedDistance = std::make_shared<Torvane::CommonsEntity::GameSettings::RangeEntity>();
         u.RealAttribute->ManualRangedDistance->Min = 1;
         u.RealAttribute->ManualRangedDistance->Max = 2;
       },
       {"6/10", "2.5", "x2", "3", "2", "1", "3"}},
      {"ranged damage but no distance",
       [](Unit& u) {
         u.RealAttribute->ManualRangedDamage = 1.5f;
         u.RealAttribute->ManualRangedDistance = std::make_shared<Torvane::CommonsEntity::GameSettings::RangeEntity>();
       },
       {"6/10", "2.5", "x2", "1.5", "-", "1", "3"}},
      {"more strikes than its type", [](Unit& u) { u.RealAttribute->StrikeCount = 3; }, {"6/10", "2.5", "x" + buffed, "-", "-", "1", "3"}},
      {"fewer strikes than its type", [](Unit& u) { u.RealAttribute->StrikeCount = 1; }, {"6/10", "2.5", "x" + deBuffed, "-", "-", "1", "3"}},
      // A fortifying unit outside a match: the rules' bonus is not counted.
      {"a fortifying unit", [](Unit& u) { u.RealAttribute->Ability->IsFortify = true; }, {"6/10", "2.5", "x2", "-", "-", "1", "3"}},
      {"no base record",
       [](Unit& u) {
         u.Attribute = nullptr;
       },
       {"6", "2.5", "x2", "-", "-", "1", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto unit = DisplayUnit();
    c.change(*unit);
    EXPECT_EQ(UnitInfoView::Texts(nullptr, *unit, kBuff, kDeBuff), c.expected);
  }
}

TEST(UnitInfo, OnTheMapTheStrikesCountTheRulesBonusesAndTheBlockShowsItsUnit) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  auto& player = client.play.UserPlayer();
  ASSERT_GT(player.Units.Count(), 0);
  const std::shared_ptr<Unit> unit = player.Units.begin()->second;
  ASSERT_FALSE(unit->RoundData->IsAnyMoved());
  const int base = unit->Attribute->StrikeCount;
  // Fortified (it has not moved this turn): one strike more, in the buff colour.
  auto fortified = std::make_shared<UnitAttribute>(*unit->RealAttribute);
  fortified->Ability = std::make_shared<AbilityParameters>(*unit->RealAttribute->Ability);
  fortified->Ability->IsFortify = true;
  const auto kept = unit->RealAttribute;
  unit->RealAttribute = fortified;
  EXPECT_EQ(UnitInfoView::Texts(&client.play, *unit, kBuff, kDeBuff).Strikes,
            "x" + ViewsUtils::GetColoredString(std::to_string(base + 1), kBuff));
  // The same values on a unit that is not the match's: its own count.
  auto copy = std::make_shared<Unit>(*unit);
  copy->Id = Common::Guid::NewGuid();
  EXPECT_EQ(UnitInfoView::Texts(&client.play, *copy, kBuff, kDeBuff).Strikes, "x" + std::to_string(base));
  unit->RealAttribute = kept;

  // Bound, the block fills its labels once; the level is the player's level of the type + 1.
  auto& o = client.engine.NewObject("UnitInfo");
  auto& view = o.AddComponent<UnitInfoView>();
  Torvane::Platform::UI::Label* labels[9];
  for (auto*& l : labels) l = &client.engine.NewObject("Value", &o.GetTransform()).AddComponent<Torvane::Platform::UI::Label>();
  view.healthValue = labels[0];
  view.meleeValue = labels[1];
  view.meleeStrikesValue = labels[2];
  view.rangeValue = labels[3];
  view.distanceValue = labels[4];
  view.speedValue = labels[5];
  view.descriptionNotes = labels[6];
  view.levelValue = labels[7];
  view.corePlay = &client.play;
  view.Bind(unit);
  const auto expected = UnitInfoView::Texts(&client.play, *unit, view.baffedStrikesColor, view.deBaffedStrikesColor);
  EXPECT_EQ(labels[0]->Text(), expected.Health);
  EXPECT_EQ(labels[2]->Text(), expected.Strikes);
  EXPECT_EQ(labels[5]->Text(), expected.Speed);
  const int level = player.PlayerStartData->UnitsLevels->GetLevelUnit(unit->UnitType);
  EXPECT_EQ(labels[7]->Text(), std::to_string(level + 1));
  const std::string description = labels[6]->Text();
  EXPECT_NE(description.find('\n'), std::string::npos);
  view.SetDescriptionNotesText("Waits in the city.");
  EXPECT_EQ(labels[6]->Text(), description + "Waits in the city.");
  view.Unbind();
}

TEST(UnitInfo, TheAbilitiesFollowTheDescriptionInTheirColourOneALine) {
  Torvane::Platform::Engine engine{HudEngineOptions()};
  auto unit = DisplayUnit();
  unit->RealAttribute->Ability->IsCharge = true;
  unit->RealAttribute->Ability->IsFortify = true;
  auto& o = engine.NewObject("UnitInfo");
  auto& view = o.AddComponent<UnitInfoView>();
  auto& text = engine.NewObject("Description", &o.GetTransform()).AddComponent<Torvane::Platform::UI::Label>();
  view.descriptionNotes = &text;
  view.Bind(unit);
  // No match: no texts, the abilities by name, in the rows' order (charge before fortify).
  EXPECT_EQ(text.Text(), "\n" + ViewsUtils::GetColoredString("Charge", view.specialsColor) + "\n" +
                             ViewsUtils::GetColoredString("Fortify", view.specialsColor) + "\n");
  view.Unbind();
}


// The abilities' row of buttons bound to flags: one button per flag, repeated values too; a
// button takes a tap through the window exactly while its flag is set.
TEST(UnitAbilityScreens, EachFlagHasItsButtonAndOnlyASetFlagTakesATap) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 3});
  ASSERT_TRUE(WaitForPlanning(client));
  Pointer pointer{client};
  auto& made = client.pool.ObtainView(client.store.Load("Templates/UI/Game/UnitAbilities"), &client.Hud()->GetTransform(), nullptr,
                                      false, true);
  auto* row = dynamic_cast<Torvane::Quarn::Game::Ui::UnitAbilitiesScrollView*>(&made);
  ASSERT_NE(row, nullptr);
  auto flags = std::make_shared<Common::DataKeepers::ObsList<bool>>();
  for (const bool f : {true, false, true}) flags->Add(f);
  row->Bind(flags);
  made.GetTransform().SetLocalPosition({0, 0, 0});
  client.Frames(3);
  ASSERT_EQ(row->Items().size(), 3u);
  std::vector<int> taps(3, 0);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* item = row->Items()[i];
    EXPECT_EQ(item->price->Text(), flags->Get(static_cast<int>(i)) ? "True" : "False");
    item->button->OnClick.AddListener([&taps, i] { ++taps[i]; });
  }
  client.ExpectMatchesStored("hud_unit_abilities");
  for (auto* item : row->Items()) pointer.Tap(item->button->Object());
  EXPECT_EQ(taps, (std::vector<int>{1, 0, 1}));
  // Taking the middle flag away takes its button, by position.
  flags->RemoveAt(1);
  ASSERT_EQ(row->Items().size(), 2u);
  for (auto* item : row->Items()) EXPECT_EQ(item->price->Text(), "True");
  flags->Clear();
  EXPECT_TRUE(row->Items().empty());
  row->Unbind();
  client.pool.ReleaseView(made);
}

}  // namespace
}  // namespace MatchHudTests
