#pragma once
// The one event record of an observable dictionary, refilled by every notification and replay.
#include "data_keepers/ObsEventType.h"

namespace Common::DataKeepers {

template <class TKey, class TValue>
class ObsDictionary;

template <class TKey, class TValue>
class ObsDictionaryData {
 public:
  ObsEventType Type = ObsEventType::AddBefore;
  ObsDictionary<TKey, TValue>* Dict = nullptr;  // the dictionary that owns the record (not owned)
  TKey Key{};
  TValue Value{};
};

}  // namespace Common::DataKeepers
