#include "model/meta_types/UnitsLevelEntity.h"

// The table of UnitsLevelEntity's member, compiled once (see the end of the header).
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, std::int32_t>;
