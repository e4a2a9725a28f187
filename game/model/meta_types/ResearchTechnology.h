#pragma once
// One meta technology under research and the moment it began.
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::MetaGame {

class ResearchTechnology {
 public:
  CoreGame::CoreGameEnums::TechnologyEnum Technology = CoreGame::CoreGameEnums::TechnologyEnum::None;
  Common::DateTime StartDate;

  // No technology, the zero date-time.
  void Clear() {
    Technology = CoreGame::CoreGameEnums::TechnologyEnum::None;
    StartDate = Common::DateTime();
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Technology", &ResearchTechnology::Technology);
    v.Field("StartDate", &ResearchTechnology::StartDate);
  }
};
TORVANE_RECORD(ResearchTechnology, void, "Torvane.CommonsEntity.MetaGame.ResearchTechnology",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
