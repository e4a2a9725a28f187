/*
 * Picks a tribe's mask template and returns a reference into the holder, so a change made through
 * it is seen by the next call and it must not outlive the holder.
 */
#include "map_scene/units/MasksHolder.h"

#include <stdexcept>

namespace Torvane::Quarn::Game::MapRender::Units {

MaskTemplate& MasksHolder::GetMask(CommonsEntity::CoreGame::TribesEnum tribe) {
  using CommonsEntity::CoreGame::TribesEnum;
  switch (tribe) {
    case TribesEnum::Persians: return persian;
    case TribesEnum::Europeans: return europeans;
    case TribesEnum::Japanese: return japanese;
    case TribesEnum::Tribal: return tiki;
    default: throw std::invalid_argument("unsupported tribe mask");
  }
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
