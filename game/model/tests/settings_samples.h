#pragma once
// A settings root with two core sets ("Default" and "Hard"), one unit kind, a conquest level and
// a rank, for the tests of the settings root, its JSON form and the loader; made in one source.
#include <memory>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/TorvaneGameSettings.h"

namespace SettingsSamples {

// A core set named `name` whose roads cost `roadCost`.
std::shared_ptr<Torvane::CommonsEntity::GameSettings::Core::CoreGameSettings> MakeCoreSet(const std::string& name,
                                                                                          int roadCost);
// The root described above.
std::shared_ptr<Torvane::CommonsEntity::GameSettings::TorvaneGameSettings> MakeRoot();

// A part or the root as indented JSON with type names.
template <class T>
std::string Json(const T& value) {
  return Torvane::Utils::Serializable::JsonSerialization::Serialization(value, true, false, true);
}

}  // namespace SettingsSamples
