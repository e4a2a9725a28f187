/*
 * Builds a binary serializer over the given adapters, executor, task service and folder, then
 * initializes and loads it, in that order, before handing it to the caller.
 */
#pragma once
// The persistence service over a test's adapters in a test's folder, opened and read.
#include <filesystem>
#include <memory>
#include <vector>

#include "PersistenceTestSupport.h"
#include "app/TaskApi.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"

namespace Torvane::Core::Adapters::Testing {

inline std::unique_ptr<Serialize::TorvaneBinarySerializer> OpenStore(std::vector<GameAdapter*> adapters,
                                                                     Persistence::Testing::ManualExecutor& executor,
                                                                     TaskApi& tasks, const std::filesystem::path& folder) {
  Serialize::TorvaneBinarySerializer::Options o;
  o.Adapters = std::move(adapters);
  // The executor and the task service go in by address, so the test must keep both alive for as
  // long as the returned service.
  o.Executor = &executor;
  o.Tasks = &tasks;
  o.DataFolder = folder;
  auto service = std::make_unique<Serialize::TorvaneBinarySerializer>(std::move(o));
  service->Initialize();
  service->Load();
  return service;
}

}  // namespace Torvane::Core::Adapters::Testing
