// Seeded matches on the in-process engine in which the local player's choices are made through
// the client's own offers (the selection, the reachable tiles, the unit menu's actions, the city
// menu's validated actions, the rails bar's skip and the gap targeting), never by building
// intents: every intent the client sends is then one it offered, and the engine must take it.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "ChooserProcess.h"
#include "model/intents/IntentEnum.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::Intents::IntentEnum;

TEST(ClientAgreesWithTheEngine, SeededMatchesPlayedThroughTheClientsOffersHaveNoIntentRefused) {
  std::map<IntentEnum, int> sent;
  for (const std::int32_t seed : {3, 9, 21, 40, 57, 77}) {
    ChooserProcess client(static_cast<std::uint32_t>(seed));
    client.Start({.Seed = seed, .Turns = 30});
    ASSERT_TRUE(client.PlayToTheEnd()) << seed;
    // No race is listed: in these matches no bot's simultaneous order made the engine refuse one
    // of the client's.
    for (const auto& r : client.refused) ADD_FAILURE() << "seed " << seed << ": intent kind " << r.Type << " refused: " << r.Reason;
    for (const auto& [kind, n] : client.offered) sent[kind] += n;
    client.Quit();
  }
  for (const auto& [kind, n] : sent) std::cout << "intent kind " << static_cast<int>(kind) << " sent " << n << "\n";
  // The walks, rests, recruits, buildings, harvests, level-up rewards, research and inspiration
  // take part in every run; jumps, captures and shots as the matches go (at least some kinds
  // beyond the core).
  for (const IntentEnum kind : {IntentEnum::MoveIntent, IntentEnum::HealUnit, IntentEnum::CreateUnit, IntentEnum::Build,
                                IntentEnum::ResourceGathering, IntentEnum::RewardPerUpCity,
                                IntentEnum::ResearchTechnology, IntentEnum::Inspiration}) {
    EXPECT_GT(sent[kind], 0) << static_cast<int>(kind);
  }
  EXPECT_GE(sent.size(), 10u);
}

// The city menu's deploy, summon and develop lists and the actions bar's items: every entry they
// offer without a reason is one the engine takes.
TEST(ClientAgreesWithTheEngine, WhatTheCityMenuAndTheActionsBarOfferIsNeverRefused) {
  std::map<std::string, int> offered;
  for (const std::int32_t seed : {4, 12, 33, 61}) {
    ChooserProcess client(static_cast<std::uint32_t>(seed));
    client.ThroughMenus = true;
    client.Start({.Seed = seed, .Turns = 30});
    ASSERT_TRUE(client.PlayToTheEnd()) << seed;
    for (const auto& r : client.refused) ADD_FAILURE() << "seed " << seed << ": intent kind " << r.Type << " refused: " << r.Reason;
    for (const auto& [list, n] : client.menuOffers) offered[list] += n;
    client.Quit();
  }
  for (const auto& [list, n] : offered) std::cout << list << " offered " << n << "\n";
  for (const char* list : {"deploy", "develop", "bar city", "bar tile"}) EXPECT_GT(offered[list], 0) << list;
}

TEST(ClientAgreesWithTheEngine, AnOrderTheClientDidNotOfferIsRefusedAndCounted) {
  ChooserProcess client(5);
  client.Sabotage = true;
  client.Start({.Seed = 5, .Turns = 2});
  ASSERT_TRUE(client.PlayToTheEnd());
  ASSERT_EQ(client.refused.size(), 1u);
  EXPECT_EQ(client.refused[0].Type, static_cast<std::int32_t>(IntentEnum::MoveIntent));
  client.Quit();
}

}  // namespace
}  // namespace MatchClientTests
