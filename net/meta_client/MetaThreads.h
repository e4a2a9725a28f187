#pragma once
// The meta client's threads on the application's executors: the Network executor for the
// exchanges, the main-thread queue (drained once per frame) for every callback.
#include "app/ThreadsApi.h"
#include "meta_client/MetaServerApi.h"

namespace Torvane::Api {

class ThreadsApiMetaThreads : public IMetaThreads {
 public:
  explicit ThreadsApiMetaThreads(Core::ThreadsApi& threads) : threads_(threads) {}
  void RunNetwork(std::function<void()> work) override { threads_.Get(Core::ThreadType::Network).Run(std::move(work)); }
  void RunInMain(std::function<void()> work) override { threads_.RunNextTime(std::move(work)); }

 private:
  Core::ThreadsApi& threads_;
};

}  // namespace Torvane::Api
