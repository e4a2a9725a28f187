// The calls of the second of the four runs of the meta server's call table.
#include "meta_client/MetaServerCalls.h"

namespace Torvane::Api {

TORVANE_META_ENDPOINTS_2(TORVANE_META_CALL_DEFINE)

}  // namespace Torvane::Api
