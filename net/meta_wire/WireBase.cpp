/*
 * Turns a status number into its text by position in a table; a number outside the table comes
 * back as its digits, so 12 gives "12" and -1 gives "-1".
 */
#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication {

std::string ErrorApiCodeName(ErrorApiCodeEnum code) {
  // The position is the enum's value, so the order here has to follow ErrorApiCodeEnum.
  static constexpr const char* kNames[] = {"Unknown",       "Exception",          "NotImplemented", "NotLogin",
                                           "NoRoom",        "ErrorParams",        "ResponseParseError",
                                           "WrongRequest",  "MisbehaveError",     "ServiceDontInited",
                                           "ServerTechnicalError", "ConnectionFailed"};
  auto index = static_cast<std::int32_t>(code);
  if (index >= 0 && index < static_cast<std::int32_t>(std::size(kNames))) return kNames[index];
  return std::to_string(index);
}

}  // namespace Torvane::CommonsEntity::NetworkCommunication
