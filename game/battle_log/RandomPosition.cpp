/*
 * Turns a random stream position into one line of numbers and back; both functions walk the same
 * fields in the same order.
 */
#include "battle_log/RandomPosition.h"

#include <sstream>
#include <stdexcept>

namespace Torvane::GameLogServerApi {

std::string WriteRandomPosition(const Core::RandomExtension::Position& position) {
  std::ostringstream out;
  out << position.Inext << ' ' << position.Inextp << ' ' << position.Ids;
  for (const auto value : position.SeedArray) out << ' ' << value;
  out << '\n';
  return out.str();
}

Core::RandomExtension::Position ReadRandomPosition(std::string_view text) {
  std::istringstream in{std::string(text)};
  Core::RandomExtension::Position position;
  in >> position.Inext >> position.Inextp >> position.Ids;
  for (auto& value : position.SeedArray) in >> value;
  // This check has to come before the whitespace is skipped: when the last number ends the text,
  // std::ws may itself set failbit on a valid position.
  if (in.fail()) throw std::invalid_argument("not a random stream position");
  in >> std::ws;
  if (!in.eof()) throw std::invalid_argument("text after the random stream position");
  return position;
}

}  // namespace Torvane::GameLogServerApi
