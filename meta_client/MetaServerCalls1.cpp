// The calls of part 1 of the meta server's table.
#include "meta_client/MetaServerCalls.h"

namespace Torvane::Api {

TORVANE_META_ENDPOINTS_1(TORVANE_META_CALL_DEFINE)

}  // namespace Torvane::Api
