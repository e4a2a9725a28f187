/*
 * Keeps a list of open view types that tests change through Open and Close, which also fire the
 * matching view events. The interface's queries answer from that same list, while its navigation
 * calls do nothing, except that showings of the tutorial overlay are recorded apart.
 */
#pragma once
// The navigation facade as the menu tutorial's adapter sees it, for its tests: open views by
// type (popups by their group), and the overlay's showings counted.
#include <algorithm>
#include <string>
#include <vector>

#include "menu_tutorial/MenuTutorialAdapter.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Tutorial::Testing {

using View::ViewType;
namespace V = View;

class FakeViews final : public V::IViews, public IMenuTutorialScreens {
 public:
  std::vector<ViewType> open;
  std::vector<ViewType> overlays;  // every Tutor_TutorialScreen shown
  void Open(ViewType type) {
    // The list changes before the event fires, so a listener that asks IsShown already sees the
    // view.
    open.push_back(type);
    Events.Fire(V::ViewsEventType::OpenView, type);
  }
  void Close(ViewType type) {
    open.erase(std::remove(open.begin(), open.end(), type), open.end());
    Events.Fire(V::ViewsEventType::CloseView, type);
    // Fires after the closing of any view, a main screen too, when no popup remains in the list.
    if (!IsShownPopup()) Events.Fire(V::ViewsEventType::AllPopupViewClosed, type);
  }
  void Show(ViewType type, V::ViewModel, V::ViewLayer, bool) override {
    // The overlay is not added to the open views, so it does not count as shown.
    if (type == ViewType::Tutor_TutorialScreen) overlays.push_back(type);
  }
  void ShowInfoPopup(const std::string&, const std::string&, const std::string&, Action, const std::string&, Action, Action,
                     bool) override {}
  void Hide(ViewType, V::ViewModel) override {}
  void HidePopup() override {}
  void RemoveNotMainLayerViews() override {}
  void ShowLoadingWithTransition(Action) override {}
  void HideLoading() override {}
  void ClearHistory() override {}
  void SwitchMain(ViewType, V::ViewModel, V::ViewLayer) override {}
  void OnBack() override {}

  bool IsShown(ViewType type) const override { return std::find(open.begin(), open.end(), type) != open.end(); }
  bool IsShownPopup() const override {
    // A popup is known by its type's name, which must begin with "Popup_".
    return std::any_of(open.begin(), open.end(), [](ViewType t) { return std::string(V::ViewTypeName(t)).rfind("Popup_", 0) == 0; });
  }
  ViewType Main() const override { return open.empty() ? ViewType::None : open.front(); }
  std::vector<ViewType> OpenViews() const override { return open; }
};

}  // namespace Torvane::Core::Tutorial::Testing
