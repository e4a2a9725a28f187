/*
 * Routes each pointer event the component receives to the stored callbacks registered for that
 * kind. The handler overrides only name their kind; Run does the selection.
 */
#pragma once
// Callbacks for pointer events, by event kind, on one element.
#include <functional>
#include <vector>

#include "platform_ui/EventHandlers.h"

namespace Torvane::Platform::UI {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll };

// Implementing these interfaces makes the component a handler of all seven kinds while enabled,
// whether or not an entry exists. The upward search for a handler therefore stops at its object,
// and parents do not get the event.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  struct Entry {
    EventTriggerType Type;
    std::function<void(PointerEventData&)> Callback;
  };
  std::vector<Entry> Triggers;

  void Add(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
    // Entries are appended without a check for duplicates, so a callback added twice runs twice.
    Triggers.push_back({type, std::move(callback)});
  }

  void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
  void OnScroll(PointerEventData& d) override { Run(EventTriggerType::Scroll, d); }

 private:
  void Run(EventTriggerType type, PointerEventData& data) {
    for (std::size_t i = 0; i < Triggers.size(); ++i) {
      // Matching entries run in list order and share one data record, so a later callback sees
      // what an earlier one changed. An empty std::function is skipped, since calling it would
      // throw.
      if (Triggers[i].Type == type && Triggers[i].Callback) Triggers[i].Callback(data);
    }
  }
};

}  // namespace Torvane::Platform::UI
