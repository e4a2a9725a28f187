#include "model/meta_types/PlayerMeta.h"

namespace Torvane::CommonsEntity::MetaGame {
PlayerMeta::PlayerMeta() = default;
}  // namespace Torvane::CommonsEntity::MetaGame
