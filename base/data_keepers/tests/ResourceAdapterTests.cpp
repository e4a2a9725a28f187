/*
 * Checks an integer amount kept between zero and a maximum, with separate listeners for the model
 * and for the view. The fixture records what each kind hears, along with reported shortages, and
 * the tests compare those logs after a change. Preparatory Set calls notify too, so the tests
 * clear the logs they go on to compare.
 */
#include "data_keepers/ResourceAdapter.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <vector>

namespace Common::DataKeepers {
namespace {

enum class Res { Gold = 1 };
enum class Why { None = 0, Shop = 3 };

struct Model {
  int New, Old;
  Why Reason;
  int Context;
  bool operator==(const Model&) const = default;
};
struct View {
  int New, Old;
  bool operator==(const View&) const = default;
};

// Built anew for each test, with a maximum of 100 and an amount that starts at 0.
struct ResourceFixture : ::testing::Test {
  ResourceAdapter<Res, Why> res{Res::Gold, 100};
  std::vector<Model> model;
  std::vector<View> view;
  std::vector<int> missing;
  void SetUp() override {
    res.AddListener([this](const Res& k, int n, int o, const Why& r, const std::any& c) {
      EXPECT_EQ(k, Res::Gold);
      EXPECT_TRUE(res.Updating);
      // A change without context is logged as -1. The cast throws for a context of another type,
      // so tests pass an int or nothing.
      model.push_back({n, o, r, c.has_value() ? std::any_cast<int>(c) : -1});
    });
    res.AddViewListener([this](const Res&, int n, int o) { view.push_back({n, o}); });
    res.OnNotEnoughAction.AddListener([this](const Res&, const int& m, const Why&, const std::any&) { missing.push_back(m); });
  }
};

TEST_F(ResourceFixture, AddIsCutToTheMaximum) {
  res.Set(90, Why::None);
  model.clear();
  view.clear();
  // 90 + 20 is cut to 100 and still counts as a change, so Add returns true and listeners hear
  // 100, not 110.
  EXPECT_TRUE(res.Add(20, Why::Shop, false, std::any(7)));
  EXPECT_EQ(res.Get(), 100);
  EXPECT_EQ(model, (std::vector<Model>{{100, 90, Why::Shop, 7}}));
  EXPECT_EQ(view, (std::vector<View>{{100, 90}}));
  EXPECT_FALSE(res.Set(100, Why::Shop));  // unchanged: nobody told
  EXPECT_EQ(model.size(), 1u);
  EXPECT_FALSE(res.Updating);
}

TEST_F(ResourceFixture, GoingBelowZeroIsRefusedAndReported) {
  res.Set(10, Why::None);
  model.clear();
  EXPECT_FALSE(res.Add(-15, Why::Shop));
  EXPECT_EQ(res.Get(), 10);
  // 10 - 15 falls 5 short, and it is this shortage that is reported, not the amount asked for.
  EXPECT_EQ(missing, std::vector<int>{5});
  EXPECT_FALSE(res.Set(std::numeric_limits<int>::min(), Why::Shop));  // no 32-bit negation: saturates
  EXPECT_EQ(missing, (std::vector<int>{5, std::numeric_limits<int>::max()}));
  EXPECT_EQ(res.Get(), 10);
  EXPECT_TRUE(model.empty());
  // Landing exactly on 0 is allowed. Passing the maximum is no reason to refuse, as the excess is
  // cut.
  EXPECT_TRUE(res.CanChange(-10));
  EXPECT_FALSE(res.CanChange(-11));
  EXPECT_TRUE(res.CanChange(1000));
}

TEST_F(ResourceFixture, StashHoldsTheViewBack) {
  res.Set(10, Why::None);
  model.clear();
  view.clear();
  // With the stash flag set, model listeners hear of the change at once, while the view stays at
  // 10 until the flush.
  res.Add(5, Why::Shop, true);
  EXPECT_EQ(model, (std::vector<Model>{{15, 10, Why::Shop, -1}}));
  EXPECT_TRUE(view.empty());
  EXPECT_EQ(res.GetView(), 10);
  res.FlushViewStash();
  EXPECT_EQ(view, (std::vector<View>{{15, 10}}));
  EXPECT_EQ(res.GetView(), 15);
  // Nothing is held back any more, so a second flush tells nobody.
  res.FlushViewStash();
  EXPECT_EQ(view.size(), 1u);
}

TEST_F(ResourceFixture, ChangeFromModelNotificationFailsAndNotifyForms) {
  std::string error;
  // Catches its own failure, so the outer Add finishes and the amount ends at 1, not 2.
  res.AddListener([&](const Res&, int, int, const Why&, const std::any&) {
    try {
      res.Add(1, Why::None);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  });
  res.Add(1, Why::None);
  EXPECT_EQ(error, "Mutate in notification prohibited!");
  EXPECT_EQ(res.Get(), 1);
  std::vector<Model> notified;
  // Calls the new listener right away with the current amount as both new and old value, the
  // default reason and an empty context.
  res.AddListenerNotify([&](const Res&, int n, int o, const Why& r, const std::any& c) {
    notified.push_back({n, o, r, c.has_value() ? 1 : -1});
  });
  EXPECT_EQ(notified, (std::vector<Model>{{1, 1, Why::None, -1}}));
  std::vector<View> shown;
  res.AddViewListenerNotify([&](const Res&, int n, int o) { shown.push_back({n, o}); });
  EXPECT_EQ(shown, (std::vector<View>{{1, 1}}));
  EXPECT_EQ(res.ToString(), "1");
  EXPECT_EQ(ResourceHolder<int>(2, 30).ToString(), "Type: 2, Value: 30");
}

// Without a given maximum, adding 5 leaves the amount at 0, and Add returns false because nothing
// changed.
TEST(ResourceAdapterTest, DefaultAdapterHoldsOnlyZero) {
  ResourceAdapter<Res, Why> res;
  EXPECT_FALSE(res.Add(5, Why::None));
  EXPECT_EQ(res.Get(), 0);
}

}  // namespace
}  // namespace Common::DataKeepers
