/*
 * Defines ComponentData's destructor out of line, once for all records.
 */
#include "platform_templates/ComponentData.h"

namespace Torvane::Platform::Templates {

ComponentData::~ComponentData() = default;

}  // namespace Torvane::Platform::Templates
