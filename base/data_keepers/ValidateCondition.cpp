/*
 * Raises the guards' exception, copying the message so it outlives the caller's view.
 */
#include "data_keepers/ValidateCondition.h"

#include <stdexcept>
#include <string>

namespace Common::Utils {

void ValidateCondition::Throw(std::string_view errorString) { throw std::runtime_error(std::string(errorString)); }

}  // namespace Common::Utils
