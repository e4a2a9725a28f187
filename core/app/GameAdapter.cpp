#include "app/GameAdapter.h"

#include <algorithm>
#include <cctype>
#include <typeindex>

#include "app/TypeName.h"
#include "data_keepers/ValidateCondition.h"

namespace Torvane::Core {

namespace {
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

const std::string& GameAdapter::Name() {
  if (IsBlank(_name)) {
    _name = ShortTypeName(typeid(*this));
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(IsBlank(_name), "name is empty ");
  }
  return _name;
}

}  // namespace Torvane::Core
