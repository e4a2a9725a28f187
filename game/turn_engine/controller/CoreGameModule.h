#pragma once
// The common base of the match controller's modules: a back reference to the controller.

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class CoreGameController;

class CoreGameModule {
 public:
  explicit CoreGameModule(CoreGameController& controller) : coreGameController(controller) {}

 protected:
  CoreGameController& coreGameController;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
