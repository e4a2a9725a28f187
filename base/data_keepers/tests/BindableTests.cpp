/*
 * Checks the life of a Bindable through a View that, while binding, registers two listeners and a
 * child, each undone by Unbind. View and its child write to one shared log, so a test can compare
 * the order of steps as text: a full bind gives "child+ bind " and the unbind gives "child- unbind
 * ". The failure tests then check that a refused, throwing or repeated bind leaves no listener on
 * a model.
 */
#include "data_keepers/Bindable.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data_keepers/Events.h"

namespace Common::Bind {
namespace {

using Common::DataKeepers::Events;

struct TestModel {
  Events<int> Changed;
  Events<int, std::string> Kinds;
};

struct Child : Bindable<std::shared_ptr<TestModel>> {
  // Must point to a string before the first Bind, because both overrides write through it without
  // a check.
  std::string* Log = nullptr;
  void OnBind() override { *Log += "child+ "; }
  void OnUnbind() override { *Log += "child- "; }
};

struct View : Bindable<std::shared_ptr<TestModel>> {
  std::string Log;
  Child ChildView;
  std::shared_ptr<TestModel> ChildModel = std::make_shared<TestModel>();
  std::function<void(View&)> Extra;
  // The child writes into this View's own Log, so a copied View would still have its child writing
  // to the log of the first.
  View() { ChildView.Log = &Log; }
  void OnBind() override {
    BindEvents<int>(Model->Changed, [this](const int& v) { Log += "changed" + std::to_string(v) + " "; });
    BindEnumEvents<int, std::string>(Model->Kinds, [this](const int&, const std::string& p) { Log += p + " "; });
    BindBindable<std::shared_ptr<TestModel>>(ChildModel, ChildView);
    // Runs after the listeners and the child are in place and before "bind " is logged, so a
    // throwing Extra leaves something to roll back.
    if (Extra) Extra(*this);
    Log += "bind ";
  }
  void OnUnbind() override {
    EXPECT_NE(Model, nullptr);  // still set while unbinding
    Log += "unbind ";
  }
};

TEST(BindableTest, UnbindOfNewBindableDoesNothing) {
  View v;
  EXPECT_NO_THROW(v.Unbind());
  EXPECT_EQ(v.BindableState, BindableState::Unbound);
  EXPECT_EQ(v.Log, "");
}

TEST(BindableTest, UnbindRemovesListenersAndChildInOrder) {
  auto m = std::make_shared<TestModel>();
  View v;
  v.Bind(m);
  EXPECT_TRUE(v.IsBound());
  EXPECT_EQ(m->Changed.Size(), 1);
  EXPECT_TRUE(v.ChildView.IsBound());
  m->Changed.Fire(1);
  // Drops "child+ bind changed1 " so that the next check sees the unbind steps alone.
  v.Log.clear();
  v.Unbind();
  // The child goes first because the unbind actions run before OnUnbind.
  EXPECT_EQ(v.Log, "child- unbind ");
  EXPECT_EQ(m->Changed.Size(), 0);
  EXPECT_EQ(m->Kinds.Size(), 0);
  EXPECT_FALSE(v.ChildView.IsBound());
  EXPECT_TRUE(v.UnbindActions.empty());
  EXPECT_EQ(v.Model, nullptr);
  EXPECT_EQ(v.BindableState, BindableState::Unbound);
}

TEST(BindableTest, RebindRemovesOldListenersBeforeBinding) {
  auto a = std::make_shared<TestModel>();
  auto b = std::make_shared<TestModel>();
  View v;
  v.Bind(a);
  // Set after the first Bind, so it runs only on rebinding and sees the old model from inside
  // OnBind, when its listeners must already be gone.
  v.Extra = [&](View&) { EXPECT_EQ(a->Changed.Size(), 0); };
  v.Bind(b);
  EXPECT_EQ(a->Changed.Size(), 0);
  EXPECT_EQ(b->Changed.Size(), 1);
  v.Bind(b);  // the same model: unbound and bound again
  // Still 1, not 2: binding the same model again must not register its listener twice.
  EXPECT_EQ(b->Changed.Size(), 1);
}

TEST(BindableTest, NullModelAndReentryFail) {
  View v;
  try {
    v.Bind(nullptr);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Something went wrong");
  }
  std::string inner;
  // Binds again from inside OnBind. The error is caught here, so the outer Bind goes on, and the
  // refused call must not disturb the Binding state.
  v.Extra = [&](View& self) {
    try {
      self.Bind(std::make_shared<TestModel>());
    } catch (const std::runtime_error& e) {
      inner = e.what();
    }
    EXPECT_TRUE(self.IsBinding());
  };
  v.Bind(std::make_shared<TestModel>());
  EXPECT_EQ(inner, "Something went wrong");
  EXPECT_TRUE(v.IsBound());
}

TEST(BindableTest, NullChildModelUnbindsTheChild) {
  View parent;
  Child child;
  std::string log;
  child.Log = &log;
  child.Bind(std::make_shared<TestModel>());
  // The parent itself is not bound. A null child model unbinds the child and leaves no unbind
  // action behind, as there is nothing to undo later.
  parent.BindBindable<std::shared_ptr<TestModel>>(nullptr, child);
  EXPECT_FALSE(child.IsBound());
  EXPECT_TRUE(parent.UnbindActions.empty());
}

TEST(BindableTest, ActionsAddedByUnbindActionsAreDropped) {
  View v;
  v.Extra = [](View& self) {
    // The outer action runs during Unbind and adds another to the list being worked through. That
    // one must neither run, which would log "late ", nor wait for the next Unbind.
    self.UnbindActions.push_back([&self] { self.UnbindActions.push_back([&self] { self.Log += "late "; }); });
  };
  v.Bind(std::make_shared<TestModel>());
  v.Log.clear();
  v.Unbind();
  EXPECT_EQ(v.Log, "child- unbind ");
  EXPECT_TRUE(v.UnbindActions.empty());
}

TEST(BindableTest, FailingOnBindLeavesNoListenersAndAUsableBindable) {
  auto m = std::make_shared<TestModel>();
  View v;
  v.Extra = [](View&) { throw std::runtime_error("bind failed"); };
  EXPECT_THROW(v.Bind(m), std::runtime_error);
  EXPECT_EQ(v.BindableState, BindableState::Unbound);
  EXPECT_EQ(m->Changed.Size(), 0);
  EXPECT_FALSE(v.ChildView.IsBound());
  // Without the throwing step the same View and model must bind normally, so the failed attempt
  // left no state that blocks it.
  v.Extra = nullptr;
  v.Bind(m);
  EXPECT_TRUE(v.IsBound());
}

// Unbind actions that throw (here the first and the last): the other actions and OnUnbind still
// run, the first failure reaches the caller, and the bindable ends unbound.
TEST(BindableTest, AThrowingUnbindActionKeepsTheOthersRunning) {
  auto m = std::make_shared<TestModel>();
  View v;
  v.Extra = [](View& self) {
    self.UnbindActions.insert(self.UnbindActions.begin(), [] { throw std::runtime_error("first"); });
    // A different exception type from the first: if this one reached the caller, the catch for
    // runtime_error below would not take it and the test would fail.
    self.UnbindActions.push_back([] { throw std::logic_error("last"); });
  };
  v.Bind(m);
  v.Log.clear();
  try {
    v.Unbind();
    ADD_FAILURE() << "the action's failure did not reach the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first");
  }
  EXPECT_EQ(m->Changed.Size(), 0);
  EXPECT_EQ(m->Kinds.Size(), 0);
  EXPECT_FALSE(v.ChildView.IsBound());
  EXPECT_EQ(v.Log, "child- unbind ");
  EXPECT_EQ(v.BindableState, BindableState::Unbound);
  EXPECT_TRUE(v.UnbindActions.empty());
}

TEST(BindableTest, StatesAndTemporal) {
  EXPECT_FALSE(Extensions::IsTemporal(BindableState::Unbound));
  // Only the two states in the middle of a change count as temporal.
  EXPECT_TRUE(Extensions::IsTemporal(BindableState::Binding));
  EXPECT_FALSE(Extensions::IsTemporal(BindableState::Bound));
  EXPECT_TRUE(Extensions::IsTemporal(BindableState::Unbinding));
}

}  // namespace
}  // namespace Common::Bind
