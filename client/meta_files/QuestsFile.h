#pragma once
// The stored state of the quests: each quest's parameters as packed JSON with type names (one
// record converter for every quest kind), and the two start-quest flags. Version 2 is written;
// version 1 lacks the second flag, version 0 both.
#include <memory>
#include <vector>

#include "meta_files/RecordConverter.h"
#include "model/meta_types/GameQuests.h"

namespace Torvane::Meta::Files {

struct QuestsFile {
  std::vector<std::shared_ptr<CommonsEntity::GameQuests::GameQuestParameters>> Quests;
  bool IsStartQuestsRewardClaimed = false;
  bool IsStartQuestsCreatedByServer = false;
};

TORVANE_META_FILE_CONVERTER(QuestsFileConverter, QuestsFile, 2, 21);
// A quest text that cannot be unpacked or read as JSON fails with BinaryFormatError.
TORVANE_META_FILE_CONVERTER(GameQuestConverter, CommonsEntity::GameQuests::GameQuestParameters, 0, 26);

}  // namespace Torvane::Meta::Files
