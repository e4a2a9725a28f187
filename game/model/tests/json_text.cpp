/*
 * Keeps the JSON parser and writer in one compiled source; the functions here only pass their
 * arguments on to the library.
 */
#include "json_text.h"

#include <ostream>

namespace JsonText {

Json Parse(std::string_view text) { return Json::parse(text); }

Json ParseOrDiscarded(std::string_view text) { return Json::parse(text, nullptr, false); }

std::string Dump(const Json& j, int indent) { return j.dump(indent); }

}  // namespace JsonText

// gtest finds PrintTo through the argument's namespace, so it has to sit inside the library's own,
// which these macros open and close.
NLOHMANN_JSON_NAMESPACE_BEGIN
void PrintTo(const ordered_json& j, std::ostream* os) { *os << j.dump(); }
NLOHMANN_JSON_NAMESPACE_END
