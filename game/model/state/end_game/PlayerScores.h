#pragma once
// A player's scores at the end of a match: ten counted things and the points they earned.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::CoreGame::EndGame {

// How many of a thing were counted and the points they earned.
class ScorePair {
 public:
  std::int32_t Count = 0;
  std::int32_t Score = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Count", &ScorePair::Count);
    v.Field("Score", &ScorePair::Score);
  }
};

TORVANE_RECORD(ScorePair, void, "Torvane.CommonsEntity.CoreGame.EndGame.ScorePair", "Torvane.CommonsEntity");

class PlayerScores {
 public:
  PlayerScores();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<ScorePair> KillUnits = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> KillChampion = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> Buildings = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> Technologies = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> ExploredTerritory = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> Cities = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> Monuments = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> Temples = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> Elimination = Common::IO::Serialize::MakeRecord<ScorePair>();
  std::shared_ptr<ScorePair> EarlyFinish = Common::IO::Serialize::MakeRecord<ScorePair>();

  // The sum of the ten scores in 32-bit arithmetic (wrapping); an absent pair counts 0.
  std::int32_t TotalScores() const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("KillUnits", &PlayerScores::KillUnits);
    v.Field("KillChampion", &PlayerScores::KillChampion);
    v.Field("Buildings", &PlayerScores::Buildings);
    v.Field("Technologies", &PlayerScores::Technologies);
    v.Field("ExploredTerritory", &PlayerScores::ExploredTerritory);
    v.Field("Cities", &PlayerScores::Cities);
    v.Field("Monuments", &PlayerScores::Monuments);
    v.Field("Temples", &PlayerScores::Temples);
    v.Field("Elimination", &PlayerScores::Elimination);
    v.Field("EarlyFinish", &PlayerScores::EarlyFinish);
  }
};

TORVANE_RECORD(PlayerScores, void, "Torvane.CommonsEntity.CoreGame.EndGame.PlayerScores", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame::EndGame
