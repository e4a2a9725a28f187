#pragma once
// The pieces of the one-line texts that intents and phase events print in logs: a GUID in its
// 36-character lower-case form, a tile as "Tile {X},{Y}", a player id as its text, an
// enumeration value by its name (its number when it has none), a bool as "True" or "False".
#include <string>
#include <type_traits>
#include <typeinfo>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::RecordText {

inline std::string Of(const Common::Guid& value) { return value.ToString(); }
inline std::string Of(const CoreGame::Tile& value) { return value.ToString(); }
inline std::string Of(const CoreGame::PlayerId& value) { return value.ToString(); }
inline std::string Of(const std::string& value) { return value; }
template <class B>
requires std::is_same_v<B, bool> std::string Of(B value) { return value ? "True" : "False"; }
template <class E>
requires std::is_enum_v<E> std::string Of(E value) { return Common::IO::Serialize::EnumName(value); }

// The full class name of the record's run-time type ("Namespace.Class"): the text of records
// that have no line of their own.
template <class T>
std::string ClassNameOf(const T& record) {
  const auto* type = Common::IO::Serialize::RuntimeTypeOf(record);
  return type != nullptr ? std::string(type->ClassName) : std::string(typeid(record).name());
}

}  // namespace Torvane::CommonsEntity::RecordText
