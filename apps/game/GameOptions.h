#pragma once
// What a single-player match is started with: the opponents (count and difficulty), the
// player's tribe, the map (size and preset), the seed, and the match's turn limit; and the meta
// server its rewards come from, if any.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums/MapSizeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::Apps::Game {

struct GameOptions {
  std::int32_t Bots = 2;
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum Difficulty =
      CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Medium;
  CommonsEntity::CoreGame::TribesEnum Tribe = CommonsEntity::CoreGame::TribesEnum::Persians;
  // The map's size row; unset: the row the player count gives (S for two players, M for three
  // or four, M again for more).
  std::optional<CommonsEntity::GameSettings::Map::MapSizeEnum> Size;
  std::string Preset = "Varied";
  // Unset: a new seed for every match.
  std::optional<std::int32_t> Seed;
  // 0: the rules' turn limit.
  std::int32_t Turns = 0;
  // The meta server's address ("https://host:port/"); empty: the game's own server on loopback
  // (LocalMetaServer.h).
  std::string MetaServer;
  // No meta server at all: the matches bring no rewards.
  bool Offline = false;
};

// Reads one option of the match (`--bots`, `--difficulty`, `--tribe`, `--size`, `--preset`,
// `--seed`, `--turns`, `--server`) with its value into `o`. Answers nothing when `name` is not one of them,
// else an empty text when the value was taken or the reason it was refused.
std::optional<std::string> ReadGameOption(std::string_view name, std::string_view value, GameOptions& o);

// Reads a match option without a value (`--offline`) into `o`; false when `name` is none.
bool ReadGameFlag(std::string_view name, GameOptions& o);

// The usage lines of those options.
const char* GameOptionsUsage();

}  // namespace Torvane::Apps::Game
