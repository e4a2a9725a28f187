/*
 * Works out what a crate announces at a player's rank and puts it on screen. A rating becomes a
 * rank, the rank picks a row of the crate's settings, and the row's ranges become content lines.
 * Those lines are then bound to copies of a template, where the line view writes the icon and
 * amount. Absent settings lead to an empty list instead of an error.
 */
#include "match_popups/ShopCrateContents.h"

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::RewardContainers::CrateTypeEnum;
using Shared::RewardType;
using Shared::ShardType;

std::vector<CrateContentLine> CrateContentLines(CrateTypeEnum type, std::int32_t elo, const Core::Adapters::PresetsHolder* presets) {
  if (presets == nullptr) return {};
  const auto& rewards = presets->ContainerRewardsSettings.Get();
  const auto& meta = presets->MetaGameSettings.Get();
  // Find gives a pointer to a stored pointer, so both levels are checked before use, here and for
  // the rank's row.
  const auto* crate = rewards ? rewards->CrateSettings.Find(type) : nullptr;
  if (crate == nullptr || !*crate || !meta || !meta->Ranks) return {};
  const auto rank = ::Torvane::MetaGame::RankCalculatorRules::GetRankLevelForELO(elo, *meta->Ranks);
  const auto* row = (*crate)->Ranks.Find(rank);
  if (row == nullptr || !*row) return {};
  const auto& r = **row;
  // Holds a reference to the row's range pointer, so a Source must not outlive the row.
  struct Source {
    const std::shared_ptr<CommonsEntity::GameSettings::TableRangedAttribute>& range;
    RewardType type;
    ShardType shard;
  };
  std::vector<CrateContentLine> lines;
  for (const Source& s : {Source{r.GuaranteedLegendary, RewardType::UnitShard, ShardType::Legendary},
                          Source{r.GuaranteedEpic, RewardType::UnitShard, ShardType::Epic},
                          Source{r.GuaranteedRare, RewardType::UnitShard, ShardType::Rare},
                          Source{r.TotalUnitShards, RewardType::UnitShard, ShardType::Common},
                          Source{r.Gold, RewardType::Gold, ShardType::None}}) {
    // The minimum decides: a range of 0 to 5 gives no line, while 2 to 5 gives one. An absent
    // range is skipped too.
    if (s.range && s.range->MinValue > 0) lines.push_back({s.type, s.shard, s.range->MinValue, s.range->MaxValue});
  }
  return lines;
}

std::vector<CrateContentLine> PlayerCrateContentLines(CrateTypeEnum type) {
  const auto* profile = PopupContext::Profile();
  // Without a profile the rating counts as 0, so the lines are those of the rank that 0 falls in.
  return CrateContentLines(type, profile != nullptr ? profile->EloRating.Get() : 0, PopupContext::Presets());
}

void ShowCrateContentLines(Platform::Component& owner, Platform::Transform* container, const std::string& lineTemplate,
                           const std::vector<CrateContentLine>& lines, bool ranges) {
  if (container == nullptr) return;
  // The loop below ends because DestroyImmediate removes the child at once and ChildCount drops; a
  // deferred destroy would keep meeting the same child.
  auto& engine = owner.Host();
  while (container->ChildCount() > 0) engine.DestroyImmediate(container->GetChild(container->ChildCount() - 1).Object());
  // The old lines are already gone here, so an empty template name or a failed load leaves the
  // container empty.
  if (lineTemplate.empty()) return;
  const auto line = ::Common::Quarn::Generic::ItemTemplates().Load(lineTemplate);
  if (!line) return;
  for (const auto& content : lines) {
    auto& copy = line->Instantiate(engine, container);
    // Each view gets its own model, so setting Range leaves the caller's lines unchanged.
    auto model = std::make_shared<CrateContentLine>(content);
    model->Range = ranges;
    if (auto* view = copy.GetComponent<ShopCrateContentLineView>()) view->Bind(model);
  }
}

Core::View::ViewModel ShopCrateContentLineView::SampleModel() const {
  return std::make_shared<CrateContentLine>(CrateContentLine{RewardType::Gold, ShardType::None, 24, 48, true});
}

void ShopCrateContentLineView::OnBind() {
  // Without icons the template's picture stays, but the amount is still written.
  const auto& content = *Model();
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && icon != nullptr)
    icon->SetSprite(icons->GetMetaRewardIcon(content.Type, content.Shard));
  std::string text = std::to_string(content.MinValue);
  // With Range set, 24 and 48 give "24-48", and 24 and 24 give "24"; without it, 24 and 48 give
  // "24".
  if (content.Range && content.MaxValue > content.MinValue) text += "-" + std::to_string(content.MaxValue);
  SetText(amount, text);
}

ShopCrateContentLineView::ShopCrateContentLineView() = default;
ShopCrateContentLineView::~ShopCrateContentLineView() = default;

}  // namespace Torvane::Quarn::View::Popups
