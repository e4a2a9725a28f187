/*
 * Turns command-line text into the fields of a GameOptions. Numbers pass through ToInt and
 * enumeration names through ByName; both give nothing for malformed text, and each branch then
 * adds its own range check or excluded member. A field is written only after its value has passed,
 * so a refused value leaves the options as they were. The usage text repeats names, ranges and
 * defaults by hand and has to change together with them.
 */
#include "game/GameOptions.h"

#include <cctype>
#include <charconv>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::Apps::Game {
namespace {

using Common::IO::Serialize::ParseEnum;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CommonsEntity::GameSettings::Map::MapSizeEnum;

// Takes a whole decimal number that fits 32 bits. A minus sign is accepted, so ranges are left to
// the callers; a plus sign or a leading space is refused.
std::optional<std::int32_t> ToInt(std::string_view text) {
  std::int32_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first foreign character without an error: "12x" reads as 12 with the
  // end at the x, so only the end check refuses it. 2147483648 fails by the error code.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// An enumeration value by its name only (the parser also takes numbers, which are no names).
template <class E>
std::optional<E> ByName(std::string_view text) {
  // "3" and "-1" do not start with a letter and stop here. The cast matters because isalpha is
  // undefined for negative char values.
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return std::nullopt;
  return ParseEnum<E>(text);
}

}  // namespace

std::optional<std::string> ReadGameOption(std::string_view name, std::string_view value, GameOptions& o) {
  const std::string v(value);
  if (name == "--bots") {
    const auto n = ToInt(value);
    if (!n || *n < 1 || *n > 7) return "--bots is 1 to 7";
    o.Bots = *n;
  } else if (name == "--difficulty") {
    const auto d = ByName<SingleGameDifficultyEnum>(value);
    // None is a name the parser can find, so it needs its own refusal.
    if (!d || *d == SingleGameDifficultyEnum::None) return "unknown difficulty " + v + " (Trainer, Easy, Medium, Harder, Hard, VeryHard)";
    o.Difficulty = *d;
  } else if (name == "--tribe") {
    const auto t = ByName<TribesEnum>(value);
    if (!t || *t == TribesEnum::Non) return "unknown tribe " + v + " (Persians, Europeans, Japanese, Tribal)";
    o.Tribe = *t;
  } else if (name == "--size") {
    const auto s = ByName<MapSizeEnum>(value);
    if (!s) return "unknown size " + v + " (S, M, L, XL)";
    o.Size = *s;
  } else if (name == "--preset") {
    if (value.empty()) return std::string("--preset needs a name");
    o.Preset = v;
  } else if (name == "--seed") {
    const auto n = ToInt(value);
    // Zero and negative seeds are taken as well.
    if (!n) return "bad seed " + v;
    o.Seed = *n;
  } else if (name == "--turns") {
    const auto n = ToInt(value);
    // An explicit 0 is refused; the rules' limit is had by leaving the option out.
    if (!n || *n < 1) return "--turns is at least 1";
    o.Turns = *n;
  } else if (name == "--server") {
    if (!value.starts_with("http://") && !value.starts_with("https://")) return "--server is an http:// or https:// address";
    o.MetaServer = v;
  } else {
    // Unlike the empty text below, this leaves the name for the caller to handle.
    return std::nullopt;
  }
  return std::string();
}

bool ReadGameFlag(std::string_view name, GameOptions& o) {
  if (name != "--offline") return false;
  o.Offline = true;
  return true;
}

const char* GameOptionsUsage() {
  return "  --bots N          opponents, 1 to 7 (default 2)\n"
         "  --difficulty D    the opponents' difficulty: Trainer, Easy, Medium, Harder, Hard, VeryHard (default Medium)\n"
         "  --tribe T         your tribe: Persians, Europeans, Japanese, Tribal (default Persians)\n"
         "  --size S|M|L|XL   the map size (default: S for two players, M for three or four)\n"
         "  --preset NAME     the map preset: Default, Continents, Pangaea, Archipelago, Varied (default Varied)\n"
         "  --seed N          the match's seed (default: a new one for every match)\n"
         "  --turns N         the match's turn limit (default: the rules')\n"
         "  --server URL      the meta server the matches' rewards come from (default: the game's own, on loopback)\n"
         "  --offline         no meta server: the matches bring no rewards\n";
}

}  // namespace Torvane::Apps::Game
