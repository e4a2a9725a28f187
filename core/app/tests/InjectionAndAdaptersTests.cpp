#include <iostream>
#include <sstream>

#include "TestSupport.h"

namespace Torvane::Core::Testing {
namespace {

class ChainB;
// A service whose fields point back to itself and through another service.
class ChainA : public AppListener {
 public:
  ChainA* self = nullptr;
  ChainB* other = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&ChainA::self);
    v.Field(&ChainA::other);
  }
};
TORVANE_INJECT(ChainA, void);
TORVANE_SERVICE(ChainA, 0);

class ChainB : public IApi {
 public:
  ChainA* back = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&ChainB::back);
  }
};
TORVANE_INJECT(ChainB, void);
TORVANE_SERVICE(ChainB, 0);

// Base and derived views: the derived class's fields come first.
class BaseView {
 public:
  virtual ~BaseView() = default;
  TaskApi* baseTasks = nullptr;
  std::vector<std::string>* order = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&BaseView::baseTasks);
  }
};
TORVANE_INJECT(BaseView, void);

class DerivedView : public BaseView {
 public:
  FakeViews* views = nullptr;
  OnDemandProbe* probe = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&DerivedView::views);
    v.Field(&DerivedView::probe);
  }
};
TORVANE_INJECT(DerivedView, BaseView);

class WrongField {
 public:
  GameAdapter* adapter = nullptr;
  TaskApi* after = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&WrongField::adapter);
    v.Field(&WrongField::after);
  }
};
TORVANE_INJECT(WrongField, void);

// Classes that forgot TORVANE_INJECT: what their registered bases list is still filled.
class InjectedService : public AppListener {
 public:
  TaskApi* tasks = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&InjectedService::tasks);
  }
};
TORVANE_INJECT(InjectedService, void);

class UnregisteredService : public InjectedService {};
TORVANE_SERVICE(UnregisteredService, 0);

class Unrelated {
 public:
  virtual ~Unrelated() = default;
  int padding = 0;  // puts the view part at an offset from the object's start
};
// Two bases, the registered one second: the fields are set through the right offset.
class UnregisteredMixedView : public Unrelated, public DerivedView {};
// A registered base that the object does not expose.
class PrivatelyDerived : private BaseView {
 public:
  ~PrivatelyDerived() override = default;
};

using InjectionTest = AppTest;

TEST_F(InjectionTest, AnUnregisteredRunTimeClassGetsTheFieldsOfItsRegisteredBases) {
  UnregisteredService* service = App::Get<UnregisteredService>();  // injected right after it is made
  EXPECT_EQ(service->tasks, App::Get<TaskApi>());

  UnregisteredMixedView view;
  Unrelated* asOther = &view;
  DependencyInjection::Inject(asOther);  // static class is neither the run-time class nor a registered one
  EXPECT_EQ(view.views, App::Get<AdaptersManager>()->Get<FakeViews>());
  EXPECT_EQ(view.probe, App::Get<OnDemandProbe>());
  EXPECT_EQ(view.baseTasks, App::Get<TaskApi>());
  EXPECT_EQ(view.padding, 0);

  PrivatelyDerived hidden;
  try {
    DependencyInjection::Inject(&hidden);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("PrivatelyDerived"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("BaseView"), std::string::npos) << e.what();
  }
}

TEST_F(InjectionTest, FieldsOfTheRunTimeClassMostDerivedFirst) {
  DerivedView view;
  BaseView* asBase = &view;
  DependencyInjection::Inject(asBase);  // by run-time class, through a base pointer
  EXPECT_NE(view.views, nullptr);
  EXPECT_EQ(view.views, App::Get<AdaptersManager>()->Get<FakeViews>());
  EXPECT_EQ(view.probe, App::Get<OnDemandProbe>());
  EXPECT_EQ(view.baseTasks, App::Get<TaskApi>());
  const auto* slots = DependencyInjection::FieldsOf(typeid(DerivedView));
  ASSERT_NE(slots, nullptr);
  ASSERT_EQ(slots->size(), 3u);
  EXPECT_EQ((*slots)[0].FieldType, std::type_index(typeid(FakeViews)));
  EXPECT_EQ((*slots)[1].FieldType, std::type_index(typeid(OnDemandProbe)));
  EXPECT_EQ((*slots)[2].FieldType, std::type_index(typeid(TaskApi)));
}

TEST_F(InjectionTest, FieldListIsCollectedOncePerClass) {
  DerivedView a, b;
  DependencyInjection::Inject(&a);
  const int collected = DependencyInjection::CollectCount();
  DependencyInjection::Inject(&b);
  EXPECT_EQ(DependencyInjection::CollectCount(), collected);
  EXPECT_EQ(a.views, b.views);
}

TEST_F(InjectionTest, SelfReferencesGetTheSameInstance) {
  ChainA* a = App::Get<ChainA>();
  EXPECT_EQ(a->self, a);
  ASSERT_NE(a->other, nullptr);
  EXPECT_EQ(a->other->back, a);
  EXPECT_EQ(App::Get<ChainB>(), a->other);
}

TEST_F(InjectionTest, BaseAdapterTypeIsNoServiceAndLaterFieldsStayUnset) {
  WrongField target;
  try {
    DependencyInjection::Inject(&target);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Type Torvane.Core.GameAdapter must be IApi");
  }
  EXPECT_EQ(target.after, nullptr);
}

TEST_F(InjectionTest, InjectingBeforeTheRegistryExistsMakesItFirst) {
  EXPECT_EQ(App::Instance().ApiHolder().Find<AdaptersManager>(), nullptr);
  DerivedView view;
  DependencyInjection::Inject(&view);
  EXPECT_NE(App::Instance().ApiHolder().Find<AdaptersManager>(), nullptr);
}

using AdaptersTest = AppTest;

TEST_F(AdaptersTest, CreationOrderBackReferencesNamesAndPersistence) {
  AdaptersManager* manager = App::Get<AdaptersManager>();
  ASSERT_EQ(manager->Adapters.size(), 4u);
  EXPECT_EQ(manager->Adapters[0]->Name(), "ErrorHandler");
  EXPECT_EQ(manager->Adapters[1]->Name(), "FakeViews");
  EXPECT_EQ(manager->Adapters[2]->Name(), "PersistentProbe");
  EXPECT_EQ(manager->Adapters[3]->Name(), "PlainProbe");
  EXPECT_EQ(manager->ErrorHandler, manager->Adapters[0].get());
  EXPECT_EQ(manager->AtPosition(9), manager->Adapters[2].get());
  EXPECT_EQ(manager->AtPosition(20), nullptr);
  for (const auto& adapter : manager->Adapters) EXPECT_EQ(adapter->AdaptersManager, manager);
  EXPECT_EQ(manager->PersistentAdapters(), (std::vector<GameAdapter*>{manager->Adapters[2].get()}));
  const std::string& name = manager->Adapters[0]->Name();
  EXPECT_EQ(&manager->Adapters[0]->Name(), &name);  // cached
}

TEST_F(AdaptersTest, InitializeInjectsThenLoadsInOrderAndStartStartsInOrder) {
  App& app = App::Instance();
  AdaptersManager* manager = App::Get<AdaptersManager>();  // made before Initialize, as by the entry object
  app.Initialize();
  EXPECT_EQ(manager->Get<PersistentProbe>()->tasks, App::Get<TaskApi>());
  EXPECT_EQ(manager->Get<PlainProbe>()->views, manager->Get<FakeViews>());
  std::vector<std::string> loads;
  for (const auto& c : Calls()) {
    if (c.ends_with(".Load")) loads.push_back(c);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"FakeViews.Load", "PersistentProbe.Load", "PlainProbe.Load"}));
  Calls().clear();
  app.Start();
  std::vector<std::string> starts;
  for (const auto& c : Calls()) {
    if (c.ends_with(".Start") && !c.starts_with("Scan")) starts.push_back(c);
  }
  EXPECT_EQ(starts, (std::vector<std::string>{"FakeViews.Start", "PersistentProbe.Start", "PlainProbe.Start"}));
}

TEST_F(AdaptersTest, LoadFailureWritesTwoErrorLinesStopsLaterLoadsAndGoesOn) {
  LoggerApi::Init();
  Faults::LoadFails = true;
  App& app = App::Instance();
  App::Get<AdaptersManager>();
  EXPECT_THROW(app.Initialize(), std::runtime_error);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "PlainProbe.Load"), 0);
  const auto errors = log->Messages(Platform::LogType::Error);
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0], "cannot read the probe's file");
  EXPECT_FALSE(errors[1].empty());
  // The error handler loaded first, so the popup shows the first line.
  auto* views = App::Get<AdaptersManager>()->Get<FakeViews>();
  ASSERT_EQ(views->shown.size(), 1u);
  EXPECT_EQ(views->shown[0].data->Title, "cannot read the probe's file");
}

TEST_F(AdaptersTest, StartFailureGoesToStandardOutputAndStopsLaterStarts) {
  App& app = App::Instance();
  app.Initialize();
  Faults::StartFails = true;
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  EXPECT_THROW(app.Start(), std::runtime_error);
  std::cout.rdbuf(old);
  EXPECT_NE(captured.str().find("probe start failed"), std::string::npos);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "PlainProbe.Start"), 0);
  EXPECT_EQ(App::AppState(), AppState::Starting);
}

}  // namespace
}  // namespace Torvane::Core::Testing
