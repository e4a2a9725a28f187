#pragma once
// The record of a scheduled task (version 0): the due moment as int64 Unix milliseconds (UTC),
// RepeatCount as int32, IntervalSec as float32. A task is read only into an existing task whose
// action is set; its RunTime then becomes the scheduler clock plus the seconds left until the
// stored moment. Reading does not schedule the task.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/TaskApi.h"
#include "persistence/binary/ClassConverter.h"

namespace Torvane::Persistence {

class TaskConverter final : public ClassConverter<std::shared_ptr<Core::Task>> {
 public:
  using Handle = std::shared_ptr<Core::Task>;
  // The device's UTC clock in Unix milliseconds and the scheduler clock in seconds; tests replace
  // them (null restores the defaults).
  static void SetClocks(std::function<std::int64_t()> utcNowMilliseconds, std::function<float()> schedulerNow);

  void WriteObj(BinaryDataWriter& writer, const Handle& value) override;
  Handle ReadObj(BinaryDataReader& reader, Handle populate) override;
};

}  // namespace Torvane::Persistence
