#pragma once
// Full class names of C++ types as the system prints them: "Torvane.Core.TaskApi" for
// Torvane::Core::TaskApi (namespaces joined by "."), and the short name without namespace.
#include <string>
#include <typeindex>

namespace Torvane::Core {

std::string FullTypeName(std::type_index type);
std::string ShortTypeName(std::type_index type);

}  // namespace Torvane::Core
