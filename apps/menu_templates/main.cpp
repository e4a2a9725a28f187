// The menu template writer: writes the menus' view templates below a resources folder.
//
//   torvane-menu-templates RESOURCES_FOLDER
#include <exception>
#include <iostream>

#include "menus/MenuTemplates.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: torvane-menu-templates RESOURCES_FOLDER\n";
    return 2;
  }
  try {
    for (const auto& file : Torvane::Quarn::View::Menus::MenuTemplates::WriteAll(argv[1])) std::cout << file.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
