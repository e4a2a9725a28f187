/*
 * Exercises the view manager alone, without an engine: which shows it accepts, which instance a
 * hide picks, and when a waiting instance gets its turn. Recorded listens to the manager's state
 * event and writes one string per change, so a test can compare the whole sequence and not just
 * the end state. An exclusive show on an occupied layer goes to Pending and becomes Shown once
 * that layer empties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewManager.h"

namespace Common::View::Testing {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Manager = ViewManager<ViewType, ViewLayer>;

// The listener captures this, so a Recorded must stay where it was built; a copied listener would
// still write to the old object. The tests keep it as a local.
struct Recorded {
  Manager manager;
  std::vector<std::string> changes;  // "Popup_InfoPopupView Shown"
  Recorded() {
    manager.OnViewStateChange.AddListener([this](const Manager::InstancePtr& i) {
      // Indexed by the state's numeric value, so the order has to follow ViewState: 0 Hidden, 1
      // Pending, 2 Shown.
      static const char* names[] = {"Hidden", "Pending", "Shown"};
      changes.push_back(std::string(ViewTypeName(i->ViewId)) + " " + names[static_cast<int>(i->State)]);
    });
  }
  // Reads the manager's shown list in its own order; waiting instances are kept in Pending and do
  // not appear.
  std::vector<ViewType> Shown() const {
    std::vector<ViewType> out;
    for (const auto& i : manager.List) out.push_back(i->ViewId);
    return out;
  }
};

TEST(ViewManager, AnEqualModelShowsOnceAndAnotherModelShowsASecondInstance) {
  Recorded r;
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(1);  // equal value, another record
  ASSERT_NE(r.manager.Show(ViewType::Popup_UnitInfoPopup, a, ViewLayer::Popups, false), nullptr);
  // A null result tells the caller that this type is already shown with the same model and nothing
  // was added.
  EXPECT_EQ(r.manager.Show(ViewType::Popup_UnitInfoPopup, a, ViewLayer::Popups, false), nullptr);
  // Records compare by identity, so b counts as another model although both hold 1.
  const auto second = r.manager.Show(ViewType::Popup_UnitInfoPopup, b, ViewLayer::Popups, false);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(r.manager.List.Count(), 2);
  // With two instances of one type, Find returns the one shown last.
  EXPECT_EQ(r.manager.Find(ViewType::Popup_UnitInfoPopup), second);
  EXPECT_EQ(second->ToString(), "ViewId: Popup_UnitInfoPopup, Model: int, Layer: Popups, Exclusive: False, State: Shown");

  // Boxed values compare by value; two nulls are equal.
  EXPECT_NE(r.manager.Show(ViewType::Popup_TechTreeView, ViewModel::Value(3), ViewLayer::Popups, false), nullptr);
  EXPECT_EQ(r.manager.Show(ViewType::Popup_TechTreeView, ViewModel::Value(3), ViewLayer::Popups, false), nullptr);
  // 4 differs from the boxed 3 already shown, so a second instance is accepted.
  EXPECT_NE(r.manager.Show(ViewType::Popup_TechTreeView, ViewModel::Value(4), ViewLayer::Popups, false), nullptr);
  EXPECT_NE(r.manager.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups, false), nullptr);
  EXPECT_EQ(r.manager.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups, false), nullptr);
}

TEST(ViewManager, HideByModelTakesOnlyTheInstanceHoldingThatObject) {
  Recorded r;
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(2);
  r.manager.Show(ViewType::Popup_UnitInfoPopup, a, ViewLayer::Popups, false);
  r.manager.Show(ViewType::Popup_UnitInfoPopup, b, ViewLayer::Popups, false);
  try {
    // This new int equals the value in a but is a different object, so the hide throws and both
    // instances stay.
    r.manager.Hide(ViewType::Popup_UnitInfoPopup, std::make_shared<int>(1));
    FAIL() << "hid a view with a model it does not hold";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "View not shown: Popup_UnitInfoPopup");
  }
  r.manager.Hide(ViewType::Popup_UnitInfoPopup, a);  // the lower one, by identity
  ASSERT_EQ(r.manager.List.Count(), 1);
  EXPECT_EQ(r.manager.List[0]->Model.Pointer(), b);
  r.manager.Hide(ViewType::Popup_UnitInfoPopup, nullptr);  // null: the topmost
  EXPECT_EQ(r.manager.List.Count(), 0);
  // Hiding with a null model throws as well once no instance of the type is left.
  EXPECT_THROW(r.manager.Hide(ViewType::Popup_UnitInfoPopup, nullptr), std::runtime_error);
}

TEST(ViewManager, AnEmptiedLayerShowsItsMostRecentPendingInstanceOnePerEmptying) {
  Recorded r;
  const auto first = r.manager.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups, true);
  // The exclusive flag makes this one wait because first occupies Popups; first had the flag too,
  // but found the layer empty.
  const auto older = r.manager.Show(ViewType::Popup_MenuPopup, nullptr, ViewLayer::Popups, true);
  const auto newer = r.manager.Show(ViewType::Popup_TechTreeView, nullptr, ViewLayer::Popups, true);
  const auto other = r.manager.Show(ViewType::Tutor_TutorialScreen, nullptr, ViewLayer::Tutorial, true);
  EXPECT_EQ(first->State, ViewState::Shown);
  EXPECT_EQ(older->State, ViewState::Pending);
  EXPECT_EQ(other->State, ViewState::Shown);  // its own layer was empty
  EXPECT_EQ(r.manager.Pending.Count(), 2);

  r.manager.Hide(first);
  EXPECT_EQ(newer->State, ViewState::Shown);
  // Promoting newer fills the layer again, so older has to wait for the next emptying.
  EXPECT_EQ(older->State, ViewState::Pending);
  r.manager.Hide(ViewType::Popup_TechTreeView, nullptr);
  EXPECT_EQ(older->State, ViewState::Shown);
  EXPECT_EQ(r.manager.Pending.Count(), 0);
  // A hide is reported before the show it makes room for, as in HelpPopup Hidden followed by
  // TechTreeView Shown.
  EXPECT_EQ(r.changes, (std::vector<std::string>{"Popup_HelpPopup Shown", "Popup_MenuPopup Pending",
                                                 "Popup_TechTreeView Pending", "Tutor_TutorialScreen Shown",
                                                 "Popup_HelpPopup Hidden", "Popup_TechTreeView Shown",
                                                 "Popup_TechTreeView Hidden", "Popup_MenuPopup Shown"}));
}

// HideAll hides every instance (state and event) and lets each emptied layer show its most
// recent waiting instance, as hiding them one by one would.
TEST(ViewManager, HideAllMarksEveryInstanceHiddenAndPromotesWaitingOnes) {
  Recorded r;
  const auto main = r.manager.Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, false);
  r.manager.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups, false);
  const auto waiting = r.manager.Show(ViewType::Popup_MenuPopup, nullptr, ViewLayer::Popups, true);
  int clears = 0;
  // Counts the list's announcements of a clear; exactly one means the list was emptied in one go.
  r.manager.List.AddListener([&clears](const DataKeepers::ObsEventType& t, const auto&) {
    clears += t == DataKeepers::ObsEventType::ClearBefore ? 1 : 0;
  });
  // Drops the changes made by the setup, so the comparison below holds only what HideAll caused.
  r.changes.clear();
  r.manager.HideAll();
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(main->State, ViewState::Hidden);
  EXPECT_EQ(waiting->State, ViewState::Shown);
  // The list need not be empty after HideAll: MenuPopup was waiting on Popups and takes the
  // emptied layer, while Main had nothing waiting.
  EXPECT_EQ(r.Shown(), (std::vector<ViewType>{ViewType::Popup_MenuPopup}));
  // Both hides are reported before the promotion, in the order the views were shown.
  EXPECT_EQ(r.changes, (std::vector<std::string>{"Menu_MainMenuScreen Hidden", "Popup_HelpPopup Hidden",
                                                 "Popup_MenuPopup Shown"}));
}

TEST(ViewManager, MutatingWhileTheShownListNotifies) {
  Recorded r;
  bool seen = false;
  // Each notification overwrites seen, so the check below reflects the last one of the show: the
  // flag must still be set then.
  r.manager.List.AddListener([&](const DataKeepers::ObsEventType&, const auto&) { seen = r.manager.Mutating(); });
  EXPECT_FALSE(r.manager.Mutating());
  r.manager.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups, false);
  EXPECT_TRUE(seen);
  EXPECT_EQ(r.manager.GetViewsOnLevel(ViewLayer::Popups), (std::vector<ViewType>{ViewType::Popup_HelpPopup}));
  EXPECT_TRUE(r.manager.GetViewsOnLevel(ViewLayer::Main).empty());
}

}  // namespace
}  // namespace Common::View::Testing
