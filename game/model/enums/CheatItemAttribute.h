#pragma once
// How the developers' cheat panel lists each cheat of the meta game: the member's name and its
// parameter's label and type. A cheat with no entry here is not listed.
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/enums/CheatTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

// What a cheat takes: nothing, a member of one of the game's enumerations, or a number typed in.
enum class CheatParameterType : std::int32_t { None = 0, UnitType, Tribe, Technology, Int32 };

// How the cheat panel lists a cheat: its member's name, and its parameter's label and type.
struct CheatItemAttribute {
  std::string_view Name;
  std::string_view NameParameter;
  CheatParameterType TypeParameter = CheatParameterType::None;
};

// The panel's entry of a cheat; none for `None` (no cheat) and for values outside the list.
constexpr std::optional<CheatItemAttribute> CheatItemOf(CheatTypeEnum cheat) {
  using T = CheatParameterType;
  switch (cheat) {
    case CheatTypeEnum::AddMetaChampion: return CheatItemAttribute{"AddMetaChampion", "Type unit", T::UnitType};
    case CheatTypeEnum::AddMetaTribe: return CheatItemAttribute{"AddMetaTribe", "Type tribe", T::Tribe};
    case CheatTypeEnum::RemoveMetaChampion: return CheatItemAttribute{"RemoveMetaChampion", "Type unit", T::UnitType};
    case CheatTypeEnum::RemoveMetaTribe: return CheatItemAttribute{"RemoveMetaTribe", "Type tribe", T::Tribe};
    case CheatTypeEnum::AddMetaTechnology: return CheatItemAttribute{"AddMetaTechnology", "Technology", T::Technology};
    case CheatTypeEnum::RemoveMetaTechnology: return CheatItemAttribute{"RemoveMetaTechnology", "Technology", T::Technology};
    case CheatTypeEnum::RemoveMetaResearchingTechnology:
      return CheatItemAttribute{"RemoveMetaResearchingTechnology", "Technology", T::Technology};
    case CheatTypeEnum::AddAllMetaTechnology: return CheatItemAttribute{"AddAllMetaTechnology", "", T::None};
    default: return std::nullopt;
  }
}

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
