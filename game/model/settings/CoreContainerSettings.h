#pragma once
// The core container part: named core sets; the set "Default" is the default one.
#include <memory>
#include <string>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings {

class CoreContainerSettings : public BaseGameSettings {
 public:
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<Core::CoreGameSettings>> Settings;

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    v.Field("Settings", &CoreContainerSettings::Settings);
  }
};
TORVANE_RECORD(CoreContainerSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.CoreContainerSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
