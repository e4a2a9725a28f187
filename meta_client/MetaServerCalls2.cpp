// The calls of part 2 of the meta server's table.
#include "meta_client/MetaServerCalls.h"

namespace Torvane::Api {

TORVANE_META_ENDPOINTS_2(TORVANE_META_CALL_DEFINE)

}  // namespace Torvane::Api
