#pragma once
// A navigation facade for headless tests: it records every call as one line ("Show
// Game_CoreGameScreen 0", "HideLoading", ...) and keeps the shown models, and it announces
// opens and closes on Events like the view manager does. Close(type) plays a view closing.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ui_toolkit/IViews.h"

namespace Torvane::Core::View::Testing {

class RecordingViews final : public IViews {
 public:
  struct Shown {
    ViewType Type = ViewType::None;
    std::shared_ptr<void> Model;
    ViewLayer Layer = ViewLayer::Undefined;
    // The model's type, as the view that takes it checks it.
    std::type_index ModelType = typeid(void);
  };
  struct InfoPopup {
    std::string Title, Description;
    bool Closable = false;
    // The buttons' texts and actions, and the close action, for a test to press.
    std::string Button1, Button2;
    Action Action1, Action2, Close;
  };

  std::vector<std::string> Calls;
  std::vector<Shown> ShownViews;
  std::vector<InfoPopup> InfoPopups;
  bool LoadingShown = false;

  void Show(ViewType type, ViewModel model, ViewLayer layer, bool) override {
    Calls.push_back(std::string("Show ") + ViewTypeName(type) + " " + std::to_string(static_cast<int>(layer)));
    ShownViews.push_back({type, model.Pointer(), layer, model.Type()});
    Events.Fire(ViewsEventType::OpenView, type);
  }
  void ShowInfoPopup(const std::string& title, const std::string& description, const std::string& button1, Action action1,
                     const std::string& button2, Action action2, Action close, bool closable) override {
    Calls.push_back("ShowInfoPopup " + title);
    InfoPopups.push_back({title, description, closable, button1, button2, std::move(action1), std::move(action2), std::move(close)});
  }
  void Hide(ViewType type, ViewModel) override { Calls.push_back(std::string("Hide ") + ViewTypeName(type)); }
  void HidePopup() override { Calls.emplace_back("HidePopup"); }
  void RemoveNotMainLayerViews() override { Calls.emplace_back("RemoveNotMainLayerViews"); }
  void ShowLoadingWithTransition(Action done) override {
    Calls.emplace_back("ShowLoadingWithTransition");
    LoadingShown = true;
    if (done) done();
  }
  void HideLoading() override {
    Calls.emplace_back("HideLoading");
    LoadingShown = false;
  }
  void ClearHistory() override { Calls.emplace_back("ClearHistory"); }
  void SwitchMain(ViewType type, ViewModel model, ViewLayer layer) override {
    Calls.push_back(std::string("SwitchMain ") + ViewTypeName(type));
    ShownViews.push_back({type, model.Pointer(), layer, model.Type()});
  }
  void OnBack() override { Calls.emplace_back("OnBack"); }

  // The view `type` closes (a player tapped it away).
  void Close(ViewType type) { Events.Fire(ViewsEventType::CloseView, type); }
  int CountShown(ViewType type) const {
    int n = 0;
    for (const auto& s : ShownViews) n += s.Type == type ? 1 : 0;
    return n;
  }
};

}  // namespace Torvane::Core::View::Testing
