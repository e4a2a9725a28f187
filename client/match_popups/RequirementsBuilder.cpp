/*
 * Turns one upgrade level's settings into requirement rows by comparing them with the player's
 * profile. GetRequirementItems walks the settings in a fixed order and appends to the builder's
 * own list; the private helpers only produce the wording, which they look up through Text.
 */
#include "match_popups/RequirementsBuilder.h"

#include <algorithm>
#include <cctype>

#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Torvane::Quarn::View::Popups {

namespace {
using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Content = CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;

std::int32_t LevelOf(const std::shared_ptr<CommonsEntity::MetaGame::MetaBuildings::MetaBuilding>& building) {
  // A building the player doesn't have counts as level 0.
  return building ? building->Level : 0;
}
}  // namespace

// Locale, profile and presets are kept as references and must outlive the builder; the settings
// are shared.
RequirementsBuilder::RequirementsBuilder(const Common::Quarn::Api::L10n::LocaleApi& l, const Core::Adapters::Profile& p,
                                         const Core::Adapters::PresetsHolder& s, std::shared_ptr<const UpgradeSettings> upgrade)
    : localeApi(l), profile(p), presets(s), settings(std::move(upgrade)) {}

// The text of the key; the key itself when the table has none, so a missing entry shows.
std::string RequirementsBuilder::Text(std::string_view key) const {
  const std::string* text = localeApi.Get(key);
  return text != nullptr && !text->empty() ? *text : std::string(key);
}

std::string RequirementsBuilder::TechnologyName(TechnologyEnum technology) const {
  if (!presets.GameSettingsList.empty()) {
    const auto& core = presets.GetCoreGameSettings();
    if (core && core->TechnologySettingsList) {
      if (const auto* found = core->TechnologySettingsList->Find(technology); found && *found && (*found)->Name) {
        return Text(*(*found)->Name);
      }
    }
  }
  // With no name in the settings, the key is made from the enumerator's own name: one called
  // Sailing would give TXT_SAILING.
  std::string key = "TXT_" + std::string(Common::IO::Serialize::EnumName(technology));
  // toupper is undefined for most negative values, hence the unsigned char parameter.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Text(key);
}

std::string RequirementsBuilder::ContentName(Content content) const {
  const auto value = static_cast<std::int32_t>(content);
  if (value >= static_cast<std::int32_t>(Content::CampaignRank1) && value <= static_cast<std::int32_t>(Content::CampaignRank15)) {
    // The number shown is the enumerator's own value, not its distance from CampaignRank1.
    return Core::StringHelper::Format(Text("TXT_REACH_CAMPAIGN_RANK_WITH_VALUE"), std::to_string(value));
  }
  if (content == Content::Raids) return Text("TXT_RAIDS");
  Core::Log::Warn(content == Content::None ? "None UnlockContentTypeEnum for localize" : "UnlockContentTypeEnum for localize is not in enum");
  // GetRequirementItems still adds a row for such a content, with an empty label.
  return {};
}

Common::DataKeepers::ObsList<RequirementItem>& RequirementsBuilder::GetRequirementItems() {
  // The player's meta must be loaded before this call, since the level, content and currency
  // checks below read from it.
  const auto& meta = *profile.PlayerMeta.Get();
  for (const TechnologyEnum technology : settings->RequirementTechnologies) {
    if (technology == TechnologyEnum::None) continue;
    items.Add(RequirementItem(profile.OpenedTechnologies.Contains(technology), TechnologyName(technology)));
  }
  const auto level = [&](std::int32_t required, std::int32_t own, std::string_view format) {
    // The text shows required + 1, while the comparison uses the raw numbers. With required 2 and
    // own 1 the row says 3; with own 2 there is no row, and a required level of 0 never gives one.
    if (required >= 1 && own < required) items.Add(RequirementItem(false, Core::StringHelper::Format(Text(format), required + 1)));
  };
  level(settings->RequirementShipLevel, LevelOf(meta.MetaBuildings->Ship), "TXT_SHIP_LEVEL_WITH_VALUE");
  level(settings->RequirementHarborLevel, LevelOf(meta.MetaBuildings->Harbor), "TXT_HARBOUR_LEVEL_WITH_VALUE");
  level(settings->RequirementFortressLevel, LevelOf(meta.MetaBuildings->Fortress), "TXT_FORTRESS_LEVEL_WITH_VALUE");
  for (const Content content : settings->RequirementUnlockedContents) {
    if (content == Content::None) continue;
    items.Add(RequirementItem(meta.UnlockContents.Contains(content), ContentName(content)));
  }
  if (settings->GoldPrice > 0 && meta.Gold < settings->GoldPrice) items.Add(RequirementItem(false, Text("TXT_GOLD_BARS")));
  if (settings->HammersPrice >= 1 && meta.Hammers < settings->HammersPrice) items.Add(RequirementItem(false, Text("TXT_HAMMERS")));
  // Refers to the builder's own list, so it is valid only as long as the builder.
  return items;
}

}  // namespace Torvane::Quarn::View::Popups
