#pragma once
// The platform services' own files: whole-file reads and replacements that a crash leaves
// either old or new (a temporary file renamed over the old one), and the escaping of text
// fields into tab-separated lines.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Torvane::Api::ServiceFiles {

// The file's lines (without their newlines); none when the file is missing.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file);
// Replaces the file with `text`; false when it cannot be written (the old file stays).
bool Replace(const std::filesystem::path& file, const std::string& text);
// A field with its backslashes, tabs and newlines escaped, and back.
std::string Escape(const std::string& text);
std::string Unescape(const std::string& text);
// The fields of a line of escaped fields joined by tabs.
std::vector<std::string> SplitFields(const std::string& line);

}  // namespace Torvane::Api::ServiceFiles
