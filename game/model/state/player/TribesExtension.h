#pragma once
// Tribe choice for a match.
#include "model/enums/TribesEnum.h"

namespace Torvane::CommonsEntity::CoreGame::Tribes {

struct TribesExtension {
  // One of Persians, Europeans, Japanese, Tribal with equal chance, from the shared random
  // source; Non is never drawn.
  static TribesEnum GetRandomTribe();
  // The tribe itself, or GetRandomTribe() for Non.
  static TribesEnum GetTribe(TribesEnum tribe) { return tribe == TribesEnum::Non ? GetRandomTribe() : tribe; }
};

}  // namespace Torvane::CommonsEntity::CoreGame::Tribes
