// The technology tree: its layout of the settings' points, the elements' status, label and icon,
// the focus pulse, the connector lines, the turn label, the pooled elements on a second open,
// the HUD button's slide, and the tree as the player sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ActionsTap.h"
#include "HudFixture.h"
#include "ScriptedController.h"
#include "match_client/InspirationController.h"
#include "match_client/PhaseSequencer.h"
#include "game_icons/IconsHolder.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/tech/ButtonTechInfoView.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeButtonView.h"
#include "match_hud/tech/TechTreeElementView.h"
#include "match_hud/tech/TechTreeView.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Resources.h"
#include "platform_ui/Label.h"
#include "match_hud/Rails.h"

namespace MatchHudTests {
namespace {

using Torvane::Core::View::ViewModel;
using Torvane::Quarn::Game::Ui::TechTreeButtonView;
using Torvane::Quarn::Game::Ui::TechTreeElementView;
using Torvane::Quarn::Game::Ui::TechTreeLayout;
using Torvane::Quarn::Game::Ui::TechTreeView;
using Torvane::Quarn::Game::Ui::TechnologyStatus;
using Tech = Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::GameSettings::Core::TechnologySettings;

std::shared_ptr<TechnologySettings> Node(Tech id, float tier, float line, Tech parent = Tech::None) {
  auto s = std::make_shared<TechnologySettings>();
  s->Id = id;
  s->X = tier;
  s->Y = line;
  s->Parents = {parent};
  return s;
}
Torvane::Platform::Vector2 At(const TechTreeLayout& layout, Tech id) {
  const auto& s = *layout.points->At(id);
  return {s.X, s.Y};
}

TEST(TechTreeLayout, SiblingsThatShareTheSettingsPointAreSpreadAndParentsCentredOverTheirChildren) {
  // Two lines: Fishing with two children at one settings point (one of them with a child), and
  // Hunting; plus a technology whose parent is not in the table.
  TechTreeLayout::Table t;
  t.Add(Tech::Hunting, Node(Tech::Hunting, 1, 2));
  t.Add(Tech::Fishing, Node(Tech::Fishing, 1, 1));
  t.Add(Tech::Sailing, Node(Tech::Sailing, 2, 1, Tech::Fishing));
  t.Add(Tech::Trawlers, Node(Tech::Trawlers, 2, 1, Tech::Fishing));
  t.Add(Tech::Juggernaut, Node(Tech::Juggernaut, 3, 1, Tech::Sailing));
  t.Add(Tech::Banks, Node(Tech::Banks, 4, 3, Tech::Markets));
  const auto layout = TechTreeLayout::Of(t, {10, 20});
  // The first line (by its line number, not the table's order) starts at the origin.
  EXPECT_EQ(At(layout, Tech::Fishing).y, 20);
  EXPECT_LT(At(layout, Tech::Fishing).x, At(layout, Tech::Hunting).x);
  EXPECT_NE(At(layout, Tech::Sailing).x, At(layout, Tech::Trawlers).x);
  EXPECT_EQ(At(layout, Tech::Sailing).y, At(layout, Tech::Trawlers).y);
  EXPECT_FLOAT_EQ(At(layout, Tech::Fishing).x, (At(layout, Tech::Sailing).x + At(layout, Tech::Trawlers).x) / 2);
  EXPECT_FLOAT_EQ(At(layout, Tech::Juggernaut).y, 20 - 2 * TechTreeLayout::kRow);
  // A parent outside the table: a root of its own, placed after the others.
  EXPECT_GT(At(layout, Tech::Banks).x, At(layout, Tech::Hunting).x);
  // The settings' other fields stay as they were.
  EXPECT_EQ(layout.points->At(Tech::Sailing)->Parents, std::vector<Tech>{Tech::Fishing});
}

// The tree popup over the bound screen.
struct Tree : BoundScreen {
  TechTreeView* tree = nullptr;
  ~Tree() {
    if (tree != nullptr) Close();
  }
  TechTreeView& Open(Tech focus = Tech::Default) {
    tree = &Make<TechTreeView>("Templates/UI/Popup/TechTreeView", ViewModel::Value(focus));
    return *tree;
  }
  void Close() {
    pool.ReleaseView(*tree);
    tree = nullptr;
  }
  Torvane::CommonsEntity::CoreGame::Player& User() { return play.UserPlayer(); }
  std::size_t Technologies() const { return play.Settings().Core->TechnologySettingsList->size(); }
};

TEST(TechTree, EveryTechnologyOfTheSettingsHasItsElementNamedForTheTutorialAndEveryChildItsLine) {
  Tree t;
  auto& tree = t.Open();
  ASSERT_EQ(tree.Elements().size(), t.Technologies());
  std::set<std::pair<float, float>> points;
  std::size_t children = 0;
  for (const auto& [id, settings] : *t.play.Settings().Core->TechnologySettingsList) {
    auto* element = tree.ElementOf(id);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Object().Name(), Common::IO::Serialize::EnumName(id));
    const auto at = element->GetTransform().LocalPosition();
    EXPECT_TRUE(points.emplace(at.x, at.y).second) << "two technologies at one point: " << element->Object().Name();
    children += settings->Parents != std::vector<Tech>{Tech::None} ? 1 : 0;
  }
  EXPECT_EQ(tree.Lines().size(), children);
  for (const auto& [child, line] : tree.Lines()) {
    // The line runs from the parent's element to the child's.
    const auto from = tree.ElementOf(line.GetParentTechnology())->GetTransform().LocalPosition();
    EXPECT_EQ(line.parentPoint.x, from.x);
    EXPECT_EQ(line.parentPoint.y, from.y);
  }
  // Opening it plays the laboratory sound.
  EXPECT_EQ(t.services.Sounds.Played.back(), Torvane::Core::Audio::SoundType::LaboratoryOpen);
}

TEST(TechTree, EachStatusShowsItsLabelAndIconAndAPriceBeyondTheCoinsIsInTheBlockColour) {
  Tree t;
  auto& user = t.User();
  user.Technologies.Add(Tech::Fishing);
  user.Coins.SetValue(0);
  auto& tree = t.Open();
  auto* researched = tree.ElementOf(Tech::Fishing);
  auto* open = tree.ElementOf(Tech::Sailing);
  auto* locked = tree.ElementOf(Tech::Juggernaut);
  ASSERT_EQ(researched->Status(), TechnologyStatus::Researched);
  EXPECT_EQ(researched->labelValue->Text(), "Fishing");
  EXPECT_TRUE(researched->labelFrame->Object().ActiveSelf());
  ASSERT_EQ(open->Status(), TechnologyStatus::Available);
  const std::string price = open->labelValue->Text();
  EXPECT_EQ(price.rfind("<color=#FF0000FF>", 0), 0u) << price;
  EXPECT_NE(price.find(TechTreeElementView::kCoinIcon), std::string::npos) << price;
  EXPECT_TRUE(price.ends_with("</color>")) << price;
  ASSERT_EQ(locked->Status(), TechnologyStatus::LockedByParent);
  EXPECT_FALSE(locked->labelFrame->Object().ActiveSelf());
  EXPECT_TRUE(locked->icon->Object().ActiveSelf());
  EXPECT_NE(open->icon->GetColor(), locked->icon->GetColor());
  EXPECT_EQ(open->icon->GetSprite()->Name, "icons/IconTechSailing");
  // Locked by the meta game: neither label nor icon, and a tap does nothing.
  auto* meta = tree.ElementOf(Tech::WaterMastery);
  ASSERT_EQ(meta->Status(), TechnologyStatus::LockedByMeta);
  EXPECT_FALSE(meta->labelFrame->Object().ActiveSelf());
  EXPECT_FALSE(meta->icon->Object().ActiveSelf());
  // Its padlock stands in for the picture; no other element shows one.
  ASSERT_NE(meta->metaLockMark, nullptr);
  EXPECT_TRUE(meta->metaLockMark->ActiveSelf());
  EXPECT_FALSE(locked->metaLockMark->ActiveSelf());
  const auto shown = t.services.Views.ShownViews.size();
  meta->techInfoButton->OnClick.Invoke();
  EXPECT_EQ(t.services.Views.ShownViews.size(), shown);

  // With the coins to pay, the price stands in the plain colour.
  t.Close();
  user.Coins.SetValue(500);
  auto& again = t.Open();
  EXPECT_EQ(again.ElementOf(Tech::Sailing)->labelValue->Text().find("<color"), std::string::npos);
}

TEST(TechTree, AGainedTechnologyUpdatesEveryBackgroundButOnlyItsOwnLabel) {
  Tree t;
  t.User().Coins.SetValue(500);
  auto& tree = t.Open();
  auto* fishing = tree.ElementOf(Tech::Fishing);
  auto* sailing = tree.ElementOf(Tech::Sailing);
  const auto lockedBackground = sailing->background->GetColor();
  const std::string fishingPrice = fishing->labelValue->Text();
  t.User().Technologies.Add(Tech::Fishing);
  EXPECT_EQ(fishing->Status(), TechnologyStatus::Researched);
  EXPECT_EQ(fishing->labelValue->Text(), "Fishing");
  // Sailing opened: its background follows, its label waits for the next open.
  EXPECT_EQ(sailing->Status(), TechnologyStatus::Available);
  EXPECT_NE(sailing->background->GetColor(), lockedBackground);
  EXPECT_FALSE(sailing->labelFrame->Object().ActiveSelf());
  EXPECT_NE(fishingPrice, "Fishing");
}

TEST(TechTree, AFocusMovesTheRootToTheTechnologyAndPulsesItUntilTappedWhileDefaultMovesNothing) {
  Tree t;
  {
    auto& tree = t.Open(Tech::Default);
    EXPECT_EQ(tree.root->AnchoredPosition().x, 0);
    EXPECT_EQ(tree.root->AnchoredPosition().y, 0);
    for (auto* e : tree.Elements()) EXPECT_FALSE(e->Pulsing());
    t.Close();
  }
  auto& tree = t.Open(Tech::Fishing);
  const auto& fishing = *tree.Layout().points->At(Tech::Fishing);
  EXPECT_EQ(tree.root->AnchoredPosition().x, -fishing.X) << tree.root->AnchoredPosition().y;
  EXPECT_EQ(tree.root->AnchoredPosition().y, -fishing.Y);
  auto* element = tree.ElementOf(Tech::Fishing);
  ASSERT_TRUE(element->Pulsing());
  for (int i = 0; i < 4; ++i) t.engine.Frame();
  EXPECT_GT(element->techInfoButton->Object().GetTransform().LocalScale().x, 1.0f);
  element->techInfoButton->OnClick.Invoke();
  EXPECT_FALSE(element->Pulsing());
  EXPECT_EQ(element->techInfoButton->Object().GetTransform().LocalScale().x, 1.0f);
  ASSERT_FALSE(t.services.Views.ShownViews.empty());
  EXPECT_EQ(t.services.Views.ShownViews.back().Type, Torvane::Core::View::ViewType::Popup_TechnologyInfoPopup);
  // A pulse that is still running stops when the tree closes.
  t.Close();
  auto& third = t.Open(Tech::Sailing);
  auto* sailing = third.ElementOf(Tech::Sailing);
  ASSERT_TRUE(sailing->Pulsing());
  t.Close();
  EXPECT_FALSE(sailing->Pulsing());
}

TEST(TechTree, TheTurnLabelCountsFromOneAgainstTheTurnLimit) {
  Tree t;
  t.play.GameState->GameInfo->MaxCountStep = 30;
  auto& tree = t.Open();
  for (const auto& [turn, shown] : {std::pair{-1, "1 / 30"}, {0, "1 / 30"}, {4, "5 / 30"}}) {
    t.play.TurnNumber.Set(turn);
    EXPECT_EQ(tree.turnValue->Text(), shown);
  }
}

TEST(TechTree, LinesFromAResearchedParentOpenOnlyWhileInspirationIsAvailable) {
  for (const bool inspiration : {false, true}) {
    SCOPED_TRACE(inspiration);
    Tree t;
    t.User().Technologies.Add(Tech::Fishing);
    t.play.InspirationController->IsInspirationAvaliableAtGameMode.Set(inspiration);
    auto& tree = t.Open();
    const auto& sailing = tree.Lines().at(Tech::Sailing);
    const auto& farms = tree.Lines().at(Tech::Farms);
    EXPECT_EQ(sailing.lineImage->GetColor() == tree.openLineColor, inspiration);
    EXPECT_EQ(farms.lineImage->GetColor(), tree.lockedLineColor);
    // A technology gained while the tree is open opens its lines too.
    t.User().Technologies.Add(Tech::Foraging);
    EXPECT_EQ(farms.lineImage->GetColor() == tree.openLineColor, inspiration);
  }
}

TEST(TechTree, ASecondOpenBindsThePooledElementsInsteadOfMakingNewOnes) {
  Tree t;
  t.Open();
  t.Close();
  const int made = t.pool.MadeCount("Templates/UI/Game/TechTreeElement");
  EXPECT_EQ(made, static_cast<int>(t.Technologies()));
  auto& again = t.Open();
  EXPECT_EQ(t.pool.MadeCount("Templates/UI/Game/TechTreeElement"), made);
  EXPECT_EQ(again.Elements().size(), t.Technologies());
  // The lines are made anew: one set, not two.
  EXPECT_EQ(again.root->Object().GetTransform().ChildCount(), static_cast<int>(t.Technologies() + again.Lines().size()));
}

TEST(TechTree, TheHudButtonSlidesAwayOutsideThePlanningPhaseAndOpensTheTree) {
  Tree t;
  auto* button = dynamic_cast<TechTreeButtonView*>(t.screen->gameUiView->techTreeButton);
  ASSERT_NE(button, nullptr);
  using State = Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  t.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(button->slide.currentState.Get(), State::Shown);
  button->mainButton->OnClick.Invoke();
  ASSERT_FALSE(t.services.Views.ShownViews.empty());
  EXPECT_EQ(t.services.Views.ShownViews.back().Type, Torvane::Core::View::ViewType::Popup_TechTreeView);
  const float rest = button->animationTarget->Position().x;
  t.play.State.Set(CorePlayState::MovePhase);
  EXPECT_EQ(button->slide.currentState.Get(), State::MovingForHide);
  for (int i = 0; i < 15; ++i) t.engine.Frame();
  EXPECT_EQ(button->slide.currentState.Get(), State::Hided);
  EXPECT_LT(button->animationTarget->Position().x, rest);
  EXPECT_FALSE(button->mainButton->Interactable);
  t.play.State.Set(CorePlayState::PlaningPhase);
  for (int i = 0; i < 15; ++i) t.engine.Frame();
  EXPECT_EQ(button->slide.currentState.Get(), State::Shown);
  EXPECT_NEAR(button->animationTarget->Position().x, rest, 0.01f);
  EXPECT_TRUE(button->mainButton->Interactable);
}

// What a technology unlocks, one button per entry: its icon and name, a unit's tribe badge
// only when the unit belongs to exactly one tribe, and the information popup of its kind.
TEST(TechInfoButtons, ShowTheEntrysIconNameAndSingleTribeAndOpenItsPopup) {
  BoundScreen s;
  const auto icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  using Torvane::Quarn::Game::Ui::ButtonTechInfoView;
  using Torvane::Quarn::Game::Ui::TechDependentEntity;
  namespace E = Torvane::CommonsEntity::CoreGame::CoreGameEnums;
  auto make = [&](TechDependentEntity entry) -> ButtonTechInfoView& {
    auto& view = *Common::Quarn::Generic::ItemTemplates().Instantiate("Templates/UI/Game/ButtonTechInfo", &s.popups).GetComponent<ButtonTechInfoView>();
    view.iconsHolder = icons.get();
    view.corePlay = &s.play;
    view.Bind(std::make_shared<TechDependentEntity>(entry));
    return view;
  };
  auto& farm = make(TechDependentEntity(E::BuildingTypeEnum::Farm));
  EXPECT_EQ(farm.elementName->Text(), "Farm");
  ASSERT_NE(farm.icon->GetSprite(), nullptr);
  EXPECT_EQ(farm.icon->GetSprite()->Name, icons->GetBuildingIcon(E::BuildingTypeEnum::Farm)->Name);
  EXPECT_FALSE(farm.tribeBelongingArea->ActiveSelf());
  farm.elementButton->OnClick.Invoke();
  ASSERT_FALSE(s.services.Views.ShownViews.empty());
  EXPECT_EQ(s.services.Views.ShownViews.back().Type, Torvane::Core::View::ViewType::Popup_TechBaseInfoPopup);
  EXPECT_EQ(s.services.Views.ShownViews.back().Layer, Torvane::Core::View::ViewLayer::Popups);

  // Units of one tribe and of several, as the settings have them at the player's levels.
  const auto& units = *s.play.Settings().Units;
  const auto& levels = *s.play.UserPlayer().PlayerStartData->UnitsLevels;
  std::optional<E::UnitTypeEnum> single, shared;
  for (int t = 1; t < 200 && !(single && shared); ++t) {
    const auto type = static_cast<E::UnitTypeEnum>(t);
    std::shared_ptr<Torvane::CommonsEntity::CoreGame::UnitAttribute> a;
    try {
      a = units.GetUnitAttribute(type, levels);
    } catch (const std::exception&) {
      continue;
    }
    if (!a) continue;
    const auto n = a->Tribes.Get().size();
    if (n == 1 && !single) single = type;
    if (n > 1 && !shared) shared = type;
  }
  ASSERT_TRUE(single && shared);
  auto& one = make(TechDependentEntity(*single));
  EXPECT_TRUE(one.tribeBelongingArea->ActiveSelf());
  ASSERT_NE(one.tribeIcon->GetSprite(), nullptr);
  EXPECT_EQ(one.icon->GetSprite()->Name, icons->GetUnitIcon(*single)->Name);
  one.elementButton->OnClick.Invoke();
  EXPECT_EQ(s.services.Views.ShownViews.back().Type, Torvane::Core::View::ViewType::Popup_TechUnitInfoPopup);
  EXPECT_FALSE(make(TechDependentEntity(*shared)).tribeBelongingArea->ActiveSelf());
}

// The tree shown over the client's match, a few frames on (none when it did not come).
TechTreeView* OpenOnScreen(HudProcess& client) {
  client.views.Show(Torvane::Core::View::ViewType::Popup_TechTreeView, ViewModel::Value(Tech::Default),
                    Torvane::Core::View::ViewLayer::Popups);
  client.Frames(3);
  auto instance = client.views.GetViewManager().Find(Torvane::Core::View::ViewType::Popup_TechTreeView);
  return instance ? dynamic_cast<TechTreeView*>(client.adapter.ViewOf(instance)) : nullptr;
}

// The tree over a running match as the player sees it: a few technologies researched, the next
// ones open with their prices.
TEST(HudScreens, TheTechnologyTreeOfAMatchInItsPlanningPhase) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  client.Frames(3);
  auto& user = client.play.UserPlayer();
  OpenMetaTechnologies(client.play);
  for (const Tech t : {Tech::Fishing, Tech::Sailing, Tech::Hunting}) user.Technologies.Add(t);
  user.Coins.SetValue(9);
  client.play.GameState->GameInfo->MaxCountStep = 30;
  auto* tree = OpenOnScreen(client);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Elements().size(), client.play.Settings().Core->TechnologySettingsList->size());
  client.ExpectMatchesStored("tech_tree");
}

// The tree's leave button, tapped through the window in a running match: the match is left and
// the tree (which leaving unbinds) is gone, without touching the match it let go of.
TEST(TechTree, TheLeaveButtonTappedOnTheWindowLeavesTheMatch) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  auto* tree = OpenOnScreen(client);
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->settingsButton, nullptr);
  Pointer{client}.Tap(tree->settingsButton->Object());
  client.Frames(3);
  EXPECT_FALSE(client.play.Playing.Get());
  EXPECT_FALSE(client.views.IsShown(Torvane::Core::View::ViewType::Popup_TechTreeView));
}

// What Sailing unlocks in the seeded match, one button each, on the window; a tap through the
// window opens the entry's information popup.
TEST(TechInfoButtons, TheUnlocksOfATechnologyOnTheWindowAndATapOpensTheEntrysPopup) {
  using Torvane::Quarn::Game::Ui::ButtonTechInfoView;
  using Torvane::Quarn::Game::Ui::TechDependentEntity;
  using Torvane::Quarn::Game::Ui::TechDependentEntityFactory;
  namespace E = Torvane::CommonsEntity::CoreGame::CoreGameEnums;
  struct Deck final : Torvane::Quarn::Game::Ui::ITechDeck {
    bool IsUnitPresentInAnyCell(E::UnitTypeEnum) const override { return true; }
    bool IsUnitOpened(E::UnitTypeEnum) const override { return true; }
  } deck;
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  auto& play = client.play;
  const auto icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  const TechDependentEntityFactory factory(play.Settings(), *play.UserPlayer().PlayerStartData->UnitsLevels, deck);
  const auto entries = factory.GetElementsForCore(E::TechnologyEnum::Sailing);
  ASSERT_GE(entries->Count(), 2);
  // A row of the buttons in the middle of the HUD, on a panel of its own.
  auto& row = client.engine.NewObject("Unlocks", &client.Hud()->GetTransform());
  auto& rect = row.AddComponent<Torvane::Platform::UI::RectTransform>();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetSizeDelta({0, 0});
  std::vector<ButtonTechInfoView*> buttons;
  for (int i = 0; i < entries->Count(); ++i) {
    auto& view = *Common::Quarn::Generic::ItemTemplates().Instantiate("Templates/UI/Game/ButtonTechInfo", &row.GetTransform()).GetComponent<ButtonTechInfoView>();
    view.iconsHolder = icons.get();
    view.corePlay = &play;
    view.Bind(std::make_shared<TechDependentEntity>((*entries)[i]));
    auto* r = view.Object().GetComponent<Torvane::Platform::UI::RectTransform>();
    const float w = r->SizeDelta().x + 12;
    r->SetAnchoredPosition({(static_cast<float>(i) - (static_cast<float>(entries->Count()) - 1) / 2) * w, 0});
    buttons.push_back(&view);
  }
  client.Frames(3);
  client.ExpectMatchesStored("tech_unlocks");

  std::vector<Torvane::Core::View::ViewType> opened;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const Torvane::Core::View::ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
  });
  Pointer pointer{client};
  pointer.Tap(buttons.front()->elementButton->Object());
  pointer.Tap(buttons.back()->elementButton->Object());
  const auto kind = [](const TechDependentEntity& e) {
    return e.IsElementAreUnit() ? Torvane::Core::View::ViewType::Popup_TechUnitInfoPopup : Torvane::Core::View::ViewType::Popup_TechBaseInfoPopup;
  };
  EXPECT_EQ(opened, (std::vector<Torvane::Core::View::ViewType>{kind((*entries)[0]), kind((*entries)[entries->Count() - 1])}));
}

}  // namespace
}  // namespace MatchHudTests
