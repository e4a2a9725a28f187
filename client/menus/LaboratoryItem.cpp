/*
 * Answers the laboratory's questions about a technology: whether it can be started, how long it
 * still runs and what finishing at once costs. Whatever depends on the menu context is read afresh
 * on each call and nothing is kept in between, so an answer holds only for the moment it was
 * asked. Where services, presets or the profile are absent, the caller gets a null pointer, Error,
 * no value or zero.
 */
#include "menus/LaboratoryItem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "menus/MenuContext.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/SynchronizedTime.h"

namespace Torvane::Quarn::View::Laboratory {

namespace {
using Rules = Meta::Rules::MetaTechnologyRules;
using LocalResult = Meta::Rules::StartResearchMetaTechnologyResultEnum;

const Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }
}  // namespace

const CommonsEntity::GameSettings::Meta::MetaGameSettings* MetaSettings() {
  const auto* services = Services();
  if (services == nullptr || services->Presets == nullptr) return nullptr;
  // The pointer does not own the settings; the functions below use it within one call and do not
  // store it.
  return services->Presets->MetaGameSettings.Get().get();
}

ResearchResult Check(TechnologyEnum technology) {
  const auto* services = Services();
  const auto* meta = MetaSettings();
  // A non-null meta already proves that services and its presets exist, so neither is tested again
  // here.
  if (meta == nullptr || services->Profile == nullptr || services->Profile->PlayerMeta.Get() == nullptr) return ResearchResult::Error;
  const auto& buildings = services->Presets->MetaBuildingsSettings.Get();
  if (buildings == nullptr) return ResearchResult::Error;
  LocalResult result = LocalResult::Ok;
  Rules::ValidateStartResearchMetaTechnology(*services->Profile->PlayerMeta.Get(), *meta, *buildings, technology, result);
  // The result crosses between the two enumerations by number, so both must keep equal values.
  return static_cast<ResearchResult>(static_cast<std::int32_t>(result));
}

std::optional<float> SecondsLeft(TechnologyEnum technology) {
  const auto* services = Services();
  const auto* meta = MetaSettings();
  const auto* research = services != nullptr ? services->MetaTechnologies : nullptr;
  if (meta == nullptr || research == nullptr || research->synchronizedTime == nullptr || services->Profile == nullptr) return std::nullopt;
  const auto& player = services->Profile->PlayerMeta.Get();
  if (player == nullptr) return std::nullopt;
  for (const auto& running : player->ResearchingTechnology) {
    if (running == nullptr || running->Technology != technology) continue;
    return Rules::TimeToEndResearch(research->synchronizedTime->GetSynchronizedTime(), *running, *meta).SecondsToEnd;
  }
  return std::nullopt;
}

std::string ResultName(ResearchResult result) {
  // Indexed by the enumeration's value, so the order matters: 4 gives "NoGold", while 9 lies past
  // the nine names and comes back as "9".
  static constexpr const char* kNames[] = {"Ok",     "Error", "NetworkError", "ExistTechnology", "NoGold", "ThisTechnologyResearchingInProgress",
                                           "NoParentTechnology", "MaxCountResearchTechnology", "LowFortressLevel"};
  const auto value = static_cast<std::int32_t>(result);
  return value >= 0 && value < static_cast<std::int32_t>(std::size(kNames)) ? kNames[value] : std::to_string(value);
}

int GemsFor(float seconds) {
  const auto* meta = MetaSettings();
  if (meta == nullptr) return 0;
  // Negative time counts as zero and the rest is rounded to the nearest second: 89.5 becomes 90,
  // 0.4 becomes 0.
  return Meta::Rules::ConvertRules::SecondToGems(static_cast<std::int32_t>(std::lround(std::max(seconds, 0.0f))), *meta);
}

}  // namespace Torvane::Quarn::View::Laboratory
