#include "model/state/unit/Unit.h"

#include "data_keepers/serialize/CopyBlock.h"

namespace Torvane::CommonsEntity::CoreGame {
Unit::Unit() = default;

Unit::Unit(Common::IO::Serialize::PrivateCopyTag) : RoundData(nullptr), DefinedBehaviour(nullptr) {}

namespace {
// Room for a unit, its three attributes with their abilities and ranges, its round data and its
// behaviour, with their control blocks.
constexpr std::size_t kUnitCopyPieceBytes =
    sizeof(Unit) + 3 * (sizeof(UnitAttribute) + sizeof(AbilityParameters) + sizeof(GameSettings::RangeEntity)) +
    sizeof(UnitRoundData) + sizeof(PreDefinedBehaviour) + 12 * 48;
}  // namespace

std::shared_ptr<Unit> Unit::PrivateCopy(const Unit& from, Common::IO::Serialize::CopyContext& c) {
  return Common::IO::Serialize::CopyInBlock<Unit, UnitAttribute, AbilityParameters, GameSettings::RangeEntity,
                                            UnitRoundData, PreDefinedBehaviour>(from, c, kUnitCopyPieceBytes);
}

// Out of line: making the sentinel walks every member record, compiled here once.
const std::shared_ptr<Unit>& Unit::None() {
  static const std::shared_ptr<Unit> none = Sentinel::Make<Unit>([](Unit&) {});
  return none;
}
}  // namespace Torvane::CommonsEntity::CoreGame

template class Common::DataKeepers::Holder<Torvane::CommonsEntity::CoreGame::TileUnitPosition>;
