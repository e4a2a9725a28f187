/*
 * Keeps one process-wide maker that Install replaces and Create calls.
 */
#include "turn_engine/CalculateAIFactory.h"

#include <utility>

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
// The static is built on first use, so Install works even during another file's static
// initialisation.
CalculateAIFactory::Maker& Installed() {
  static CalculateAIFactory::Maker maker;
  return maker;
}
}  // namespace

void CalculateAIFactory::Install(Maker maker) { Installed() = std::move(maker); }

std::shared_ptr<ICalculateAI> CalculateAIFactory::Create() {
  const Maker& maker = Installed();
  return maker ? maker() : nullptr;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
