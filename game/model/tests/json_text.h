#pragma once
// The JSON library's parser and writer for the tests, compiled once in json_text.cpp: every test
// source that called them compiled their whole machinery again (the parser, its DOM builders
// and the writer are the largest part of the library's code), and gtest's printer walked a JSON
// value as a container of values, instantiated for each source too.
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace JsonText {

using Json = nlohmann::ordered_json;

// Parses text as Json::parse(text) does: throws on a malformed text.
Json Parse(std::string_view text);
// Parses text as Json::parse(text, nullptr, false) does: a discarded value on a malformed text.
Json ParseOrDiscarded(std::string_view text);
// The value as text, as j.dump(indent) writes it.
std::string Dump(const Json& j, int indent = -1);

}  // namespace JsonText

NLOHMANN_JSON_NAMESPACE_BEGIN
// gtest prints a value in a failed check as its compact text.
void PrintTo(const ordered_json& j, std::ostream* os);
NLOHMANN_JSON_NAMESPACE_END
