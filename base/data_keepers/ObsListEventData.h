#pragma once
// The one event record of an observable list, refilled by every notification.
#include <string>

#include "data_keepers/ObsEventType.h"
#include "data_keepers/ToText.h"

namespace Common::DataKeepers {

template <class T>
class ObsList;

template <class T>
class ObsListEventData {
 public:
  ObsEventType Type = ObsEventType::AddBefore;
  ObsList<T>* List = nullptr;  // the list that changes (not owned)
  T Element{};
  int Index = 0;

  // "Type: AddAfter, Element: 5, Index: 0".
  std::string ToString() const {
    return "Type: " + ToText(Type) + ", Element: " + ToText(Element) + ", Index: " + std::to_string(Index);
  }
};

}  // namespace Common::DataKeepers
