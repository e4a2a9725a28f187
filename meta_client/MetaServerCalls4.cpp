// The calls of part 4 of the meta server's table.
#include "meta_client/MetaServerCalls.h"

namespace Torvane::Api {

TORVANE_META_ENDPOINTS_4(TORVANE_META_CALL_DEFINE)

}  // namespace Torvane::Api
