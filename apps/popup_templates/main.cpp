// The popup template writer: writes the match popups' view templates below a resources folder.
//
//   torvane-popup-templates RESOURCES_FOLDER
#include <exception>
#include <iostream>

#include "match_popups/PopupTemplates.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: torvane-popup-templates RESOURCES_FOLDER\n";
    return 2;
  }
  try {
    for (const auto& file : Torvane::Quarn::View::Popups::PopupTemplates::WriteAll(argv[1])) std::cout << file.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
