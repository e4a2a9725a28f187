// A program that runs matches must have a handler for every intent a player can send and a rule
// for every step of the calculators; a missing registration would only show as intents refused
// as unsupported in a live match.
#include <gtest/gtest.h>

#include "turn_engine/StandardRules.h"
#include "turn_engine/calculators/PhaseSteps.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace {
using Torvane::CommonsEntity::Intents::IntentEnum;
using namespace Torvane::CoreGameLogic::CoreRules;

TEST(StandardRules, EveryIntentKindAndEveryStepHasItsRule) {
  LinkStandardRules();
  const auto& handlers = IntentHandlerTable::Registered();
  for (int kind = 1; kind <= static_cast<int>(IntentEnum::SelectFirstUnit); ++kind) {
    const auto* entry = handlers.Find(static_cast<IntentEnum>(kind));
    // Nothing builds a change-of-kind intent; units change kind through their moves.
    if (static_cast<IntentEnum>(kind) == IntentEnum::ChangeType) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr) << "no handler for intent kind " << kind;
    EXPECT_FALSE(entry->Name.empty());
  }
  const auto& steps = PhaseSteps::Registered();
  for (int slot = 0; slot < static_cast<int>(PhaseStep::Count); ++slot) {
    EXPECT_TRUE(steps.Has(static_cast<PhaseStep>(slot))) << "empty rule step " << slot;
  }
}

}  // namespace
