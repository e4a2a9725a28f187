#pragma once
// The label of each developer cheat and of its parameter, for the cheat panel.
#include <optional>
#include <string>
#include <string_view>

#include "model/enums/CheatTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

// The parameter types a cheat may take.
enum class CheatParameterType { None, UnitTypeEnum, TribesEnum, TechnologyEnum };

struct CheatItemAttribute {
  std::string Name;
  // The empty text when the cheat takes no parameter.
  std::string NameParameter;
  CheatParameterType TypeParameter = CheatParameterType::None;

  explicit CheatItemAttribute(std::string name) : Name(std::move(name)) {}
  CheatItemAttribute(std::string name, std::string nameParameter, CheatParameterType typeParameter)
      : Name(std::move(name)), NameParameter(std::move(nameParameter)), TypeParameter(typeParameter) {}

  // The marker of a cheat value; none for None and values without one.
  static std::optional<CheatItemAttribute> Of(CheatTypeEnum cheat);
};

inline std::optional<CheatItemAttribute> CheatItemAttribute::Of(CheatTypeEnum cheat) {
  using P = CheatParameterType;
  switch (cheat) {
    case CheatTypeEnum::AddMetaChampion: return CheatItemAttribute("AddMetaChampion", "Type unit", P::UnitTypeEnum);
    case CheatTypeEnum::AddMetaTribe: return CheatItemAttribute("AddMetaTribe", "Type tribe", P::TribesEnum);
    case CheatTypeEnum::RemoveMetaChampion:
      return CheatItemAttribute("RemoveMetaChampion", "Type unit", P::UnitTypeEnum);
    case CheatTypeEnum::RemoveMetaTribe: return CheatItemAttribute("RemoveMetaTribe", "Type tribe", P::TribesEnum);
    case CheatTypeEnum::AddMetaTechnology:
      return CheatItemAttribute("AddMetaTechnology", "Technology", P::TechnologyEnum);
    case CheatTypeEnum::RemoveMetaTechnology:
      return CheatItemAttribute("RemoveMetaTechnology", "Technology", P::TechnologyEnum);
    case CheatTypeEnum::RemoveMetaResearchingTechnology:
      return CheatItemAttribute("RemoveMetaResearchingTechnology", "Technology", P::TechnologyEnum);
    case CheatTypeEnum::AddAllMetaTechnology: return CheatItemAttribute("AddAllMetaTechnology");
    default: return std::nullopt;
  }
}

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
