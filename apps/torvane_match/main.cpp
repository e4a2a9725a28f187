// torvane-match: plays headless matches of bots on generated maps through the turn engine and
// prints each turn, the result, or with --matches a summary table.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "match_runner/MatchRunner.h"
#include "match_runner/MatchTable.h"
#include "ProgramResources.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"

namespace {

using namespace Torvane::Apps::MatchRunner;
using Torvane::CommonsEntity::CoreGame::TribesEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
using Common::IO::Serialize::ParseEnum;

// Plays one match or a batch of them and turns the outcome into text and an exit status. Parse
// fills an Options, Options::Plan derives the plan of match i from it, and Play runs a plan and
// hands back a MatchResult even when the run throws. A single match prints its turns as they
// happen; PlayBatch shares the match numbers out among threads and prints a table once all of them
// are done. A plan depends only on the options and its number, so the thread that plays it has no
// influence on it.
constexpr std::string_view kUsage =
    "usage: torvane-match [--seed N] [--bots N] [--difficulty D,...] [--tribe T,...] [--size S|M|L|XL|SIDE]\n"
    "                     [--preset NAME] [--turns N] [--log DIR] [--matches K] [--layouts LIST] [--jobs N]\n"
    "                     [--settings FOLDER]\n"
    "Plays a match of 2 to 8 bots on a generated map through the turn engine, on a clock that jumps to\n"
    "each phase's deadline, until the engine's end rules end it (a winner, or the turn limit). Prints\n"
    "one line per turn (per player P<seat>: cities c, units u, coins $, score s; the phase events of the\n"
    "turn; a hash of the match state, so a desync shows at the turn where it starts), then the result:\n"
    "places, results, defeat reasons, scores, and the failures of computations or bots.\n"
    "  --seed N           the match's seed (default 1); the same seed and settings replay the same match\n"
    "  --bots N           bots in the match, 2 to 8 (default 4)\n"
    "  --difficulty LIST  bot difficulties by seat, cycled: Trainer, Easy, Medium, Harder, Hard, VeryHard\n"
    "                     (default Hard)\n"
    "  --tribe LIST       bot tribes by seat, cycled: Persians, Europeans, Japanese, Tribal, or Non for a\n"
    "                     drawn one (default Non)\n"
    "  --size S|M|L|XL    the map size row of the settings (default M), or a side length (e.g. 100)\n"
    "  --preset NAME      the map preset (default Default)\n"
    "  --turns N          the turn limit (default: the game rules' turn count)\n"
    "  --log DIR          writes DIR/match-<seed>.log (the calculation log) and DIR/match-<seed>.results\n"
    "                     (the packed result of every step, one per line)\n"
    "  --matches K        plays K matches with seeds N, N+1, ... on all cores and prints a summary table;\n"
    "                     --bots, --size and --preset then take comma lists, and the matches walk every\n"
    "                     combination in turn (sizes fastest, then bots, then presets); each match's\n"
    "                     seats take the difficulty and tribe lists from a start and at a stride drawn\n"
    "                     from its seed, so --matches 1 with that seed, layout and preset replays it\n"
    "  --layouts LIST     for --matches: SIZE:BOTS pairs (e.g. S:2,M:3,40:6) walked instead of every\n"
    "                     combination of --size and --bots\n"
    "  --jobs N           threads for --matches (default: the core count)\n"
    "  --settings FOLDER  the settings files (default: the resources' ConfigFiles folder)\n"
    "Exit status: 0 when every match ended, 1 when one could not be made or did not end, 2 on bad usage.\n";

int Fail(const std::string& message) {
  std::cerr << "torvane-match: " << message << "\n" << kUsage;
  return 2;
}

// Accepts a text only if all of it is a number that fits 32 bits. ParseMap and the list options
// also use it to tell numbers from names.
std::optional<std::int32_t> ToInt(std::string_view s) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Always answers at least one part: an empty text gives one empty part, and "a,,b" gives a, an
// empty part and b. Parse relies on this, since it clears a default list before refilling it, and
// an empty list would make Plan and SeatPick divide by zero.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto comma = s.find(',');
    parts.push_back(s.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    s.remove_prefix(comma + 1);
  }
}

// Side 0 means that no side length was given; a side length always comes with the XL size.
struct MapChoice {
  MapSizeEnum Size = MapSizeEnum::M;
  std::int32_t Side = 0;
};

// SplitMix64's finaliser: a well-spread number from a seed.
std::uint64_t SeatDraw(std::uint64_t x) {
  // The addition comes first because the shifts and multiplications below would leave 0 as 0. The
  // arithmetic is unsigned, so overflow simply wraps.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The seat's entry of a list walked from a start at a stride, both taken from the draw (0: from
// the first entry, one by one). Any two entries sit side by side at some draw, so a batch pairs
// every difficulty and tribe with every other, and the seed alone gives a match its seats.
template <class T>
T SeatPick(const std::vector<T>& list, std::uint64_t draw, std::int32_t seat) {
  // The list must not be empty. With three entries and a draw of 10, the start is 10 % 3 = 1 and
  // the stride 1 + (10 / 3) % 2 = 2, so seats 0 to 3 take entries 1, 0, 2 and 1.
  const std::uint64_t n = list.size();
  const std::uint64_t start = draw % n;
  // The stride lies between 1 and n - 1, so neighbouring seats never get the same entry of a
  // longer list. A list of one needs the special case, as n - 1 would be a division by zero.
  const std::uint64_t stride = n > 1 ? 1 + (draw / n) % (n - 1) : 0;
  return list[(start + static_cast<std::uint64_t>(seat) * stride) % n];
}

// One map choice with its number of bots, the unit that a batch steps through.
struct Layout {
  MapChoice Map;
  std::int32_t Bots = 4;
};

// The defaults describe one match that can be played as it is. A 0 in Turns, Matches or Jobs means
// that the option was not given, which works because Parse accepts only 1 and up for them.
struct Options {
  std::int32_t Seed = 1, Turns = 0, Matches = 0, Jobs = 0;
  std::vector<std::int32_t> Bots{4};
  std::vector<Layout> Layouts;  // when empty, every size with every bot count
  std::vector<SingleGameDifficultyEnum> Difficulties{SingleGameDifficultyEnum::Hard};
  std::vector<TribesEnum> Tribes{TribesEnum::Non};
  std::vector<MapChoice> Maps{MapChoice{}};
  std::vector<std::string> Presets{"Default"};
  std::optional<std::string> Log, Settings;

  // Explicit layouts replace the combinations of sizes and bot counts entirely. Otherwise the
  // inner loop makes sizes change fastest: sizes S,M with bots 2,3 give S:2, M:2, S:3, M:3.
  std::vector<Layout> Walk() const {
    if (!Layouts.empty()) return Layouts;
    std::vector<Layout> walk;
    for (const std::int32_t bots : Bots) {
      for (const MapChoice& map : Maps) walk.push_back({map, bots});
    }
    return walk;
  }

  // Match i of a batch: the seed goes up by one and the layouts and presets are walked as
  // mixed-radix digits. A single match cycles the difficulty and tribe lists over its seats; in a
  // batch, SeatPick spreads them instead.
  MatchPlan Plan(std::int32_t i) const {
    MatchPlan plan;
    // This can't overflow: Parse keeps the seed at least 1000000 below the 32-bit maximum, and i
    // stays below the match count, which is at most 1000000.
    plan.Seed = Seed + i;
    const auto n = static_cast<std::size_t>(i);
    // Kept in a local because layout refers into it until the end of the method.
    const std::vector<Layout> walk = Walk();
    const Layout& layout = walk[n % walk.size()];
    plan.Size = layout.Map.Size;
    plan.Side = layout.Map.Side;
    // The preset moves on only after a full walk of the layouts. With four layouts and presets
    // A,B, match 5 takes layout 5 % 4 = 1 and preset 5 / 4 = 1, which is B; the pattern repeats
    // after eight matches.
    plan.Preset = Presets[(n / walk.size()) % Presets.size()];
    // A draw of 0 makes SeatPick start at the first entry and go one by one, the plain cycling of
    // a single match. The draw hangs on the match's own seed, not on i, so a batch of one started
    // at that seed seats the same bots.
    const std::uint64_t draw = Matches > 0 ? SeatDraw(static_cast<std::uint64_t>(plan.Seed)) : 0;
    // Drawn again from the first draw, so that tribes and difficulties don't walk their lists in
    // step.
    const std::uint64_t tribeDraw = Matches > 0 ? SeatDraw(draw) : 0;
    for (std::int32_t seat = 0; seat < layout.Bots; ++seat) {
      plan.Bots.push_back({SeatPick(Difficulties, draw, seat), SeatPick(Tribes, tribeDraw, seat)});
    }
    plan.TurnLimit = Turns;
    return plan;
  }
};

// "S".."XL" or a side length; answers an error text or nothing.
std::optional<std::string> ParseMap(std::string_view part, MapChoice& map) {
  // Numbers are caught here and never reach ParseEnum, so a digit is always a side length and
  // never the value of an enum entry.
  if (const auto side = ToInt(part)) {
    if (*side < 8 || *side > 200) return std::string("a side length is 8 to 200");
    map.Size = MapSizeEnum::XL;
    map.Side = *side;
  } else if (const auto size = ParseEnum<MapSizeEnum>(part)) {
    // Side is left alone, so callers must pass a fresh MapChoice.
    map.Size = *size;
  } else {
    return "unknown size " + std::string(part);
  }
  return std::nullopt;
}

// Parses "--name value" pairs; answers an error text or nothing.
std::optional<std::string> Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Every option takes a value here. Help, the one exception, has been dealt with by main before
    // this runs.
    if (i + 1 >= argc) return "missing value after " + std::string(arg);
    const std::string_view value = argv[++i];
    // Answers nothing both for text that is no number and for one outside the range, so the caller
    // has a single case to report.
    const auto number = [&](std::int32_t min, std::int32_t max) -> std::optional<std::int32_t> {
      const auto v = ToInt(value);
      return v && *v >= min && *v <= max ? v : std::nullopt;
    };
    if (arg == "--seed" || arg == "--turns" || arg == "--matches" || arg == "--jobs") {
      const bool seed = arg == "--seed";
      // The seed may be negative, but its upper end is lowered to leave room for the numbers that
      // a batch adds to it.
      const auto v = number(seed ? INT32_MIN : 1, seed ? INT32_MAX - 1000000 : 1000000);
      if (!v) return std::string(arg) + " takes " + (seed ? "an integer" : "a positive integer");
      (seed ? o.Seed : arg == "--turns" ? o.Turns : arg == "--matches" ? o.Matches : o.Jobs) = *v;
    } else if (arg == "--bots") {
      o.Bots.clear();
      for (const auto part : Split(value)) {
        const auto v = ToInt(part);
        if (!v || *v < MatchPlan::MinBots || *v > MatchPlan::MaxBots) return std::string("--bots takes 2 to 8");
        o.Bots.push_back(*v);
      }
    } else if (arg == "--difficulty") {
      o.Difficulties.clear();
      for (const auto part : Split(value)) {
        const auto v = ParseEnum<SingleGameDifficultyEnum>(part);
        // The ToInt test refuses plain numbers, so a difficulty can be given by name only. None is
        // a valid enum name but no playable difficulty.
        if (!v || *v == SingleGameDifficultyEnum::None || ToInt(part)) return "unknown difficulty " + std::string(part);
        o.Difficulties.push_back(*v);
      }
    } else if (arg == "--tribe") {
      o.Tribes.clear();
      for (const auto part : Split(value)) {
        const auto v = ParseEnum<TribesEnum>(part);
        // Numbers are refused as above, but Non is let through, as it asks for a drawn tribe.
        if (!v || ToInt(part)) return "unknown tribe " + std::string(part);
        o.Tribes.push_back(*v);
      }
    } else if (arg == "--size") {
      o.Maps.clear();
      for (const auto part : Split(value)) {
        // A new MapChoice for each part, so that the side of "40" doesn't carry over to the S in
        // "40,S".
        MapChoice map;
        if (auto error = ParseMap(part, map)) return error;
        o.Maps.push_back(map);
      }
    } else if (arg == "--layouts") {
      o.Layouts.clear();
      for (const auto part : Split(value)) {
        const auto colon = part.find(':');
        Layout layout;
        if (colon == std::string_view::npos) return "a layout is SIZE:BOTS, not " + std::string(part);
        if (auto error = ParseMap(part.substr(0, colon), layout.Map)) return error;
        const auto bots = ToInt(part.substr(colon + 1));
        if (!bots || *bots < MatchPlan::MinBots || *bots > MatchPlan::MaxBots) return std::string("--bots takes 2 to 8");
        layout.Bots = *bots;
        o.Layouts.push_back(layout);
      }
    } else if (arg == "--preset") {
      o.Presets.clear();
      // Names are taken as they are, since the settings that define the presets are not loaded
      // yet.
      for (const auto part : Split(value)) o.Presets.emplace_back(part);
    } else if (arg == "--log") {
      o.Log = std::string(value);
    } else if (arg == "--settings") {
      o.Settings = std::string(value);
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  return std::nullopt;
}

// A match that throws becomes a result with Failure set, so the rest of a batch goes on and the
// table can count it. This also matters for the worker threads, where an escaping exception would
// end the whole program.
MatchResult Play(const Torvane::CommonsEntity::GameSettings::TorvaneGameSettings& settings, const MatchPlan& plan,
                 const Options& o, bool printTurns) {
  try {
    MatchRunner runner(settings, plan);
    // The log folder and the turn callback must be set before Run, which plays the match to its
    // end.
    if (o.Log) runner.LogFolder = *o.Log;
    if (printTurns) {
      std::cout << "match " << plan.Describe() << "\n";
      runner.OnTurn = [](const TurnSummary& s) { std::cout << s.Line() << "\n"; };
    }
    return runner.Run();
  } catch (const std::exception& e) {
    MatchResult failed;
    failed.Seed = plan.Seed;
    failed.Plan = plan.Describe();
    failed.Map = plan.MapName();
    failed.Failure = e.what();
    return failed;
  }
}

int PlayBatch(const Torvane::CommonsEntity::GameSettings::TorvaneGameSettings& settings, const Options& o) {
  // Sized up front so that each worker writes to its own slot without a lock. The vector must not
  // grow while the workers run.
  std::vector<MatchResult> results(static_cast<std::size_t>(o.Matches));
  std::atomic<std::int32_t> next{0}, done{0};
  std::mutex progress;
  const bool terminal = isatty(STDERR_FILENO) == 1;
  // hardware_concurrency may answer 0 when the count is unknown, hence the floor of 1.
  const auto cores = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  // More threads than matches would find nothing to do, so 3 matches on 8 cores start 3 threads.
  const std::int32_t jobs = std::min(o.Jobs > 0 ? o.Jobs : cores, o.Matches);
  {
    // The jthreads join when this block ends. The results are read only after it, when every slot
    // has been filled.
    std::vector<std::jthread> workers;
    for (std::int32_t w = 0; w < jobs; ++w) {
      workers.emplace_back([&] {
        // Taking the number and raising the counter is one atomic step, so no two workers play the
        // same match, and a worker that finishes early simply takes the next.
        for (std::int32_t i = next++; i < o.Matches; i = next++) {
          results[static_cast<std::size_t>(i)] = Play(settings, o.Plan(i), o, false);
          const std::int32_t n = ++done;
          if (!terminal) continue;
          // Keeps the progress lines of different threads from mixing. The carriage return makes
          // each overwrite the one before.
          const std::lock_guard lock(progress);
          std::cerr << "\rplayed " << n << " of " << o.Matches << " matches" << std::flush;
        }
      });
    }
  }
  // Clears the progress line before the table is printed.
  if (terminal) std::cerr << "\r\033[K";
  MatchTable table(MatchCatalogue::Of(settings));
  // Goes by match number, not by the order of finishing, so the output doesn't depend on the
  // thread count.
  for (const MatchResult& r : results) table.Add(r);
  std::cout << table.Text();
  for (const MatchResult& r : results) {
    // Only matches with something to report are printed in full; the others appear in the table
    // alone.
    if (!r.Failure.empty() || !r.Errors.empty()) std::cout << r.Text();
  }
  return table.Failed() > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Looks through all arguments before parsing, so help is shown even if another option on the
  // line is wrong.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  Options o;
  if (const auto error = Parse(argc, argv, o)) return Fail(*error);
  // A single match plays only plan 0 and would ignore the further entries of these lists.
  // Difficulty and tribe lists are allowed, since one match deals them out over its seats.
  if (o.Matches == 0 && (o.Bots.size() > 1 || o.Maps.size() > 1 || o.Presets.size() > 1 || !o.Layouts.empty())) {
    return Fail("lists of bots, sizes or presets and layouts need --matches");
  }
  try {
    const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(
        o.Settings ? std::filesystem::path(*o.Settings) : Torvane::Apps::ProgramResources(argv[0]) / "ConfigFiles");
    if (o.Matches > 0) return PlayBatch(*settings, o);
    const MatchResult result = Play(*settings, o.Plan(0), o, true);
    std::cout << result.Text();
    return result.Failure.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "torvane-match: " << e.what() << "\n";
    return 1;
  }
}
