// The text table writer: reads a language's text source and writes its binary table.
//
//   torvane-l10n-tables SOURCE OUTPUT
//
// A source that cannot be read (a malformed line, a key twice, two keys of one hash) writes
// nothing and fails with the source's name and line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ui_toolkit/l10n/LangTableSource.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: torvane-l10n-tables SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string table;
  try {
    table = Common::Quarn::Api::L10n::WriteLangTable(Common::Quarn::Api::L10n::ParseLangSource(source));
  } catch (const Common::Quarn::Api::L10n::LangSourceError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  const std::filesystem::path output(argv[2]);
  std::filesystem::create_directories(output.parent_path());
  const std::filesystem::path partial = output.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(table.data(), static_cast<std::streamsize>(table.size()));
    if (!out) {
      std::cerr << argv[2] << ": cannot be written\n";
      return 1;
    }
  }
  std::filesystem::rename(partial, output);
  return 0;
}
