#pragma once
// For the library's sources only: the core rules live in nested namespaces by family, and the
// match names each rule without its family.
namespace Torvane::CoreGameLogic::CoreRules::Cities {}
namespace Torvane::CoreGameLogic::CoreRules::Buildings {}
namespace Torvane::CoreGameLogic::CoreRules::BuildingRules {}
namespace Torvane::CoreGameLogic::CoreRules::Terraforming {}
namespace Torvane::CoreGameLogic::CoreRules::Inspiration {}
namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {}
namespace Torvane::CoreGameLogic::CoreRules::Abilities {}
namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {}

namespace Torvane::MatchClient {
using namespace CoreGameLogic::CoreRules;
using namespace CoreGameLogic::CoreRules::Cities;
using namespace CoreGameLogic::CoreRules::Buildings;
using namespace CoreGameLogic::CoreRules::BuildingRules;
using namespace CoreGameLogic::CoreRules::Terraforming;
using namespace CoreGameLogic::CoreRules::Inspiration;
using namespace CoreGameLogic::CoreRules::RangeAttack;
using namespace CoreGameLogic::CoreRules::Abilities;
using namespace CoreGameLogic::CoreRules::EconomicRules;
}  // namespace Torvane::MatchClient
