#pragma once
// A view for the scene tests of the view manager: it writes down its binds, unbinds and back
// actions, and can ask for another view from inside its bind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ComponentData.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Common::Quarn::Testing {

class ProbeView : public Bind::BindableMono<std::shared_ptr<std::string>> {
 public:
  static inline std::vector<std::string> Log;
  // Runs inside OnBind when set (a request made while the manager is mutating).
  static inline std::function<void(ProbeView&)> OnBound;
  bool Back = false;

  bool HandleBack() override {
    Log.push_back("back " + Object().Name());
    return Back;
  }

 protected:
  void OnBind() override {
    Log.push_back("bind " + *Model());
    if (OnBound) OnBound(*this);
  }
  void OnUnbind() override { Log.push_back("unbind " + *Model()); }
};

class ProbeViewData : public Torvane::Platform::Templates::ComponentRecord<ProbeViewData, ProbeView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(ProbeViewData, Torvane::Platform::Templates::ComponentData, "Common.Quarn.Testing.ProbeViewData",
               "Torvane.Client");

}  // namespace Common::Quarn::Testing
