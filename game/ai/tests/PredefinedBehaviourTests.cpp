/*
 * Checks that one call of PredefinedBehaviour's Action takes a single scripted action off a unit's
 * queue and puts the matching intents in the caller's list. Each case builds a fresh scene, queues
 * the action under test, plans moves of other players in the state, then reads back the intents,
 * the queue and the unit's position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "ai/utils/PredefinedBehaviour.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/unit/UnitAction.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::Utils::PredefinedBehaviour;
using Kinds = std::vector<Intents::IntentEnum>;
using K = Intents::IntentEnum;

TEST(PredefinedBehaviour, EachTurnConsumesOneActionAndPlaysIt) {
  struct Case {
    UnitAction action;
    int foreignMovesOntoUnit;
    Kinds kinds;
    // Where the second intent points. It is compared only when two intents come out, so Tile::None
    // marks rows that expect a single one.
    Tile target;
  };
  const Tile at(4, 4), to(6, 6);
  // MoveToOnAttacked is listed twice because its result depends on foreign moves: with none
  // planned onto (4, 4) only the marker intent comes out, with two the move to (6, 6) follows.
  // Capture expects the unit's own tile, not the action's argument.
  for (const Case& c : {Case{UnitAction::IdleTurn(), 0, {K::PreDefinedBehaviour}, Tile::None},
                        Case{UnitAction::MoveTo(to), 0, {K::PreDefinedBehaviour, K::MoveIntent}, to},
                        Case{UnitAction::TeleportTo(to), 0, {K::PreDefinedBehaviour, K::Teleport}, to},
                        Case{UnitAction::MoveToOnAttacked(to), 0, {K::PreDefinedBehaviour}, Tile::None},
                        Case{UnitAction::MoveToOnAttacked(to), 2, {K::PreDefinedBehaviour, K::MoveIntent}, to},
                        Case{UnitAction::Capture(to), 0, {K::PreDefinedBehaviour, K::Capture}, at}}) {
    AiScene s;
    auto unit = s.Add(*s.bot, UnitTypeEnum::Warrior, at);
    unit->DefinedBehaviour->AddPlaningPhaseBehaviour(c.action);
    // A second action makes consumption countable: two are queued and one must be left.
    unit->DefinedBehaviour->AddPlaningPhaseBehaviour(UnitAction::IdleTurn());
    // The bot's own move onto its unit never counts; each rival here plans one.
    auto own = std::make_shared<Intents::Items::MoveIntent>();
    own->Target = at;
    s.State().StepIntents->Items.TryAdd(s.bot->Id, {own});
    for (int i = 0; i < c.foreignMovesOntoUnit; ++i) {
      auto rival = s.AddPlayer(i == 0 ? "A" : "B");
      s.State().StepIntents->Items.TryAdd(rival->Id, {s.MoveOnto(*rival, Tile(0, i), at)});
    }
    AiPlayer memory;
    memory.Player = s.bot;
    IntentList intents;
    PredefinedBehaviour(s.State(), memory, intents).Action({unit});

    Kinds kinds;
    for (const auto& i : intents) {
      kinds.push_back(i->GetType());
      EXPECT_EQ(i->PlayerId, s.bot->Id);
    }
    const int kind = int(c.action.actionType);
    EXPECT_EQ(kinds, c.kinds) << kind;
    if (intents.size() == 2) {
      const auto* move = dynamic_cast<const Intents::Items::MoveIntent*>(intents[1].get());
      const auto* capture = dynamic_cast<const Intents::Items::CaptureIntent*>(intents[1].get());
      // Anything that is not a MoveIntent is read as a CaptureIntent here, so a row with another
      // kind of second intent needs its own branch.
      EXPECT_EQ(move ? move->Target : capture->TileCity, c.target) << kind;
    }
    EXPECT_EQ(unit->DefinedBehaviour->GetList().size(), 1u) << kind;  // one action consumed
    // Planning only records intents, so even a move or teleport leaves the unit in place.
    EXPECT_EQ(unit->Position, at);
  }
}

}  // namespace
}  // namespace AiTests
