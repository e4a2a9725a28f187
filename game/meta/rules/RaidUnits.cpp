/*
 * Turns raid units and whole pools into storage text and back, and compares units by kind and
 * level. The pool functions join and split on the item separator and leave each item to the unit
 * functions, which use colons inside it, so no field may contain either sign. Readers return a
 * fresh, untouched record for absent or blank text; malformed text leaves by exception, so the
 * caller gets no half-filled record.
 */
#include "meta/rules/RaidUnits.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::Meta::Rules {

namespace {
bool IsBlank(std::string_view s) {
  for (char c : s) {
    // std::isspace is undefined for a negative char, hence the cast.
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}
}  // namespace

bool SameUnit(const UnitTypeWithLevel* a, const UnitTypeWithLevel* b) {
  if (a == nullptr || b == nullptr) return false;
  return typeid(*a) == typeid(*b) && a->TypeUnit == b->TypeUnit && a->Level == b->Level;
}

std::string UnitToStringStorage(const UnitInstance& unit) {
  return unit.Id.ToString() + ":" + Common::IO::Serialize::EnumName(unit.TypeUnit) + ":" + std::to_string(unit.Level);
}

std::shared_ptr<UnitInstance> UnitFromStringStorage(const std::optional<std::string>& text) {
  auto unit = Common::IO::Serialize::MakeRecord<UnitInstance>();
  if (!text || IsBlank(*text)) return unit;
  std::vector<std::string_view> parts;
  std::string_view rest(*text);
  // Ends at the third part or the last piece: "a:b" gives two parts and fails below, while
  // "a:b:3:x" gives a, b and 3.
  for (std::size_t at = rest.find(':'); parts.size() < 3; at = rest.find(':')) {
    parts.push_back(rest.substr(0, at));
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + 1);
  }
  if (parts.size() < 3) throw std::invalid_argument("A raid unit needs an id, a kind and a level: " + *text);
  unit->Id = Common::Guid::Parse(parts[0]);
  const auto type = Common::IO::Serialize::ParseEnum<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>(parts[1]);
  if (!type) throw std::invalid_argument("Not a unit kind: " + std::string(parts[1]));
  unit->TypeUnit = *type;
  std::int32_t level = 0;
  const auto [end, ec] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), level);
  // from_chars stops at the first character it cannot use, so the end is checked too: "3x" is
  // refused, as is a number beyond 32 bits.
  if (ec != std::errc() || end != parts[2].data() + parts[2].size()) {
    throw std::invalid_argument("Not a level: " + std::string(parts[2]));
  }
  unit->Level = level;
  return unit;
}

std::string RaidUnitsToStringStorage(const CommonsEntity::MetaGame::RaidUnitsPool& pool) {
  std::string text;
  for (int i = 0; i < pool.Units.Count(); ++i) {
    if (i > 0) text += CommonsEntity::MetaGame::RaidUnitsPool::ItemSeparator;
    // A null unit writes nothing but keeps its separator, so between two others it reads back as
    // an empty unit.
    if (const auto& unit = pool.Units.Get(i)) text += UnitToStringStorage(*unit);
  }
  return text;
}

std::shared_ptr<CommonsEntity::MetaGame::RaidUnitsPool> RaidUnitsFromStringStorage(const std::optional<std::string>& text) {
  auto pool = Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::RaidUnitsPool>();
  if (!text || IsBlank(*text)) return pool;
  std::string_view rest(*text);
  while (true) {
    const std::size_t at = rest.find(CommonsEntity::MetaGame::RaidUnitsPool::ItemSeparator);
    pool->Units.Add(UnitFromStringStorage(std::string(rest.substr(0, at))));
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + 1);
  }
  return pool;
}

}  // namespace Torvane::Meta::Rules
