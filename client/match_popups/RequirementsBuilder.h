#pragma once
// The rows of the meta buildings' upgrade popups: a requirement row (its text and whether the
// player meets it) and an unlock row (what the level opens; one kind set, the others 0), and the
// builder that turns one upgrade level's settings into requirement rows in a fixed order:
// technologies, ship, harbour and fortress levels, unlocked contents, then gold and hammers.
// Technology and content rows are listed met or not; level and currency rows only while unmet.
// Made for one showing and dropped with it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "data_keepers/ObsList.h"
#include "model/enums/TechnologyEnum.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "model/settings/MetaBuildingsSettings.h"

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}
namespace Torvane::Core::Adapters {
class Profile;
class PresetsHolder;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View::Popups {

class RequirementItem {
 public:
  RequirementItem() = default;  // the list's event record holds one
  RequirementItem(bool isRequirementAccepted, std::string label) : isRequirementAccepted(isRequirementAccepted), label(std::move(label)) {}
  bool IsRequirementAccepted() const { return isRequirementAccepted; }
  const std::string& GetLabel() const { return label; }
  friend bool operator==(const RequirementItem&, const RequirementItem&) = default;

 private:
  bool isRequirementAccepted = false;
  std::string label;
};

struct UnlockItem {
  std::int32_t UnlockTerritorySlots = 0;
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum Technology{};
  std::int32_t UnlockMaxLevelUnit = 0;
  std::int32_t UnlockMaxLevelChampion = 0;
  std::int32_t UnlockChampDeckSlots = 0;
  std::int32_t UnlockHarbourLevel = 0;
  friend bool operator==(const UnlockItem&, const UnlockItem&) = default;
};

class RequirementsBuilder {
 public:
  using UpgradeSettings = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings;

  RequirementsBuilder(const Common::Quarn::Api::L10n::LocaleApi& localeApi, const Core::Adapters::Profile& profile,
                      const Core::Adapters::PresetsHolder& presets, std::shared_ptr<const UpgradeSettings> settings);

  // Appends the settings' rows to the items and answers them: each call appends again.
  Common::DataKeepers::ObsList<RequirementItem>& GetRequirementItems();

 private:
  std::string Text(std::string_view key) const;
  std::string TechnologyName(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) const;
  std::string ContentName(CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum content) const;

  const Common::Quarn::Api::L10n::LocaleApi& localeApi;
  const Core::Adapters::Profile& profile;
  const Core::Adapters::PresetsHolder& presets;
  std::shared_ptr<const UpgradeSettings> settings;
  Common::DataKeepers::ObsList<RequirementItem> items;
};

}  // namespace Torvane::Quarn::View::Popups
