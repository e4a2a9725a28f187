/*
 * Compiles PlayerMeta's constructor, which makes its owned records, and the deck dictionary that
 * the header declares extern.
 */
#include "model/meta_types/PlayerMeta.h"

namespace Torvane::CommonsEntity::MetaGame {
PlayerMeta::PlayerMeta() = default;
}  // namespace Torvane::CommonsEntity::MetaGame

template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::MetaGame::Enums::DeckCellType, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>;
