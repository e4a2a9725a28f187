#pragma once
// Where the AI library installs the maker of a match's AI. A controller built without an AI of
// its own asks this factory for a new instance; with nothing installed its bots queue nothing.
#include <functional>
#include <memory>

#include "turn_engine/ICalculateAI.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateAIFactory {
 public:
  using Maker = std::function<std::shared_ptr<ICalculateAI>()>;

  CalculateAIFactory() = delete;

  // Installs the maker (replacing an earlier one); called once at start-up by the AI library.
  static void Install(Maker maker);
  // A new AI for one match; null when no maker is installed.
  static std::shared_ptr<ICalculateAI> Create();
};

}  // namespace Torvane::CoreGameLogic::CoreRules
