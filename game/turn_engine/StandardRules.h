#pragma once
// Every rule family's intent handlers and rule steps, as one unit of the turn engine.
//
// Handlers and steps register from their own headers. A static library only brings into a
// program the objects that the program refers to, so a registration whose header no linked
// source includes would silently be missing and its intents refused as unsupported. The match
// controller calls LinkStandardRules(), which pulls in the one source that includes them all.
namespace Torvane::CoreGameLogic::CoreRules {

void LinkStandardRules() noexcept;

}  // namespace Torvane::CoreGameLogic::CoreRules
