/*
 * Turns a container and a player rating into three lists of reward ranges and shows them. Binding
 * ChestInfoView empties its lists, hooks them to the list views, works out the ranges from the
 * settings and copies them into the lists, whose item views draw an icon, a name and a range text.
 * The items hold raw pointers into the settings rows, so those settings have to stay alive while
 * the items are shown. Absent settings give empty rows, not a failure.
 */
#include "menus/ChestInfoView.h"

#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/ChestRequests.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menus {

using CommonsEntity::GameSettings::TableRangedAttribute;
using CommonsEntity::GameSettings::ContainerRewards::ContainerRewardRankSettings;
using CommonsEntity::GameSettings::ContainerRewards::ContainerRewardSettings;
using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::Crate;
using CommonsEntity::RewardContainers::CrateTypeEnum;
using CommonsEntity::RewardContainers::RewardContainer;
using Shared::RewardItem;
using Shared::RewardType;
using Shared::ShardType;

namespace {

// The row of `rank` in a kind's settings, or none with the log line naming the container kind.
const ContainerRewardRankSettings* RankRow(const std::shared_ptr<ContainerRewardSettings>* kind,
                                           CommonsEntity::RankSystem::RankIdEnum rank, const char* what) {
  // A kind with no entry, or with a null one, returns without a log line; the warning below is for
  // a rank absent from a kind that was found.
  if (kind == nullptr || *kind == nullptr) return nullptr;
  const auto* row = (*kind)->Ranks.Find(rank);
  if (row == nullptr || *row == nullptr) {
    Core::Log::Warn(std::string("No ContainerRewardRankSettings in ") + what + " for " + ::Common::IO::Serialize::EnumName(rank));
    return nullptr;
  }
  // The settings keep ownership of the row; the caller borrows it.
  return row->get();
}

// Adds the item of a range that is there and reaches above 0.
void Add(std::vector<RewardItem>& row, const std::shared_ptr<TableRangedAttribute>& range, RewardType type,
         ShardType shard = ShardType::None) {
  // A range of 0 to 0 can pay nothing and gets no item, while 0 to 3 is kept and later reads "0 -
  // 3".
  if (!range || range->MaxValue == 0) return;
  RewardItem item;
  item.RewardType = type;
  item.ShardType = shard;
  // Borrowed, not copied: this item and the copies made by Refill all point at the same settings
  // range.
  item.TableRangedAttribute = range.get();
  row.push_back(item);
}

// Only appends, so the caller has to clear the list first. Each item gets its own shared copy
// because the vectors it comes from are local to OnBind.
void Refill(RewardItemList& list, const std::vector<RewardItem>& items) {
  for (const auto& item : items) list.Add(std::make_shared<RewardItem>(item));
}

}  // namespace

// The rating picks the rank, the container's class picks the table, and its chest or crate type
// picks the entry. Every early exit returns the three rows still empty.
ChestRewardRanges ChestRewardRanges::Of(const RewardContainer& container, std::int32_t elo,
                                        const CommonsEntity::GameSettings::Meta::MetaGameSettings& meta,
                                        const CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings& rewards) {
  ChestRewardRanges ranges;
  // Without ranks the rating cannot be mapped to a row, and the dereference below would hit a null
  // pointer.
  if (!meta.Ranks) return ranges;
  const auto rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(elo, *meta.Ranks);
  const ContainerRewardRankSettings* row = nullptr;
  // Chests and crates are keyed by different enums in different tables, so the class is tested at
  // run time. A container that is neither leaves the row null.
  if (const auto* chest = dynamic_cast<const Chest*>(&container)) {
    row = RankRow(rewards.ChestSettings.Find(chest->Type), rank, "chest");
  } else if (const auto* crate = dynamic_cast<const Crate*>(&container)) {
    row = RankRow(rewards.CrateSettings.Find(crate->CrateType), rank, "crate");
  }
  if (row == nullptr) return ranges;
  // The order of the calls is the order of the items in each list. With gold 10 to 20, no hammers
  // and gems 0 to 0, Top ends up with one item.
  Add(ranges.Top, row->Gold, RewardType::Gold);
  Add(ranges.Top, row->Hammer, RewardType::Hammers);
  Add(ranges.Top, row->Gems, RewardType::Gems);
  Add(ranges.Middle, row->TotalUnitShards, RewardType::UnitShard, ShardType::Common);
  Add(ranges.Middle, row->Experience, RewardType::Experience);
  Add(ranges.Bottom, row->GuaranteedRare, RewardType::UnitShard, ShardType::Rare);
  Add(ranges.Bottom, row->GuaranteedEpic, RewardType::UnitShard, ShardType::Epic);
  Add(ranges.Bottom, row->GuaranteedLegendary, RewardType::UnitShard, ShardType::Legendary);
  return ranges;
}

std::string ChestRewardRanges::RangeText(const TableRangedAttribute& range) {
  if (range.MinValue == range.MaxValue) return std::to_string(range.MinValue);
  return std::to_string(range.MinValue) + " - " + std::to_string(range.MaxValue);
}

// ---- one range ----

Core::View::ViewModel ChestRewardInfoContainerView::SampleModel() const {
  // Static because the item stores just a pointer to the range, which must outlive this call.
  static const TableRangedAttribute range(2, 7);
  auto item = std::make_shared<RewardItem>();
  item->RewardType = RewardType::Gold;
  item->TableRangedAttribute = &range;
  return Core::View::ViewModel(item);
}

// Serves the plain view and the shard card alike; the virtual Prefix() makes the difference, so 2
// to 7 reads "2 - 7" in one and "x2 - 7" in the other.
void ChestRewardInfoContainerView::OnBind() {
  const RewardItem& item = *Model();
  const auto* icons = Popups::PopupContext::Icons();
  Popups::SetIcon(icon, icons != nullptr ? icons->GetMetaRewardIcon(item) : nullptr);
  Popups::SetText(label, ::Common::Quarn::Utils::ViewsUtils::GetLocalizedRewardValue(item));
  // Without a range the text is empty, so a card does not show a lone "x".
  Popups::SetText(value, item.TableRangedAttribute != nullptr ? Prefix() + ChestRewardRanges::RangeText(*item.TableRangedAttribute)
                                                              : std::string());
}

// ---- the lists and the panel ----

Core::View::ViewModel ChestRewardInfoContainersListView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<RewardItemList>());
}
Core::View::ViewModel ChestCardRewardInfoContainersListView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<RewardItemList>());
}

Core::View::ViewModel ChestInfoView::SampleModel() const {
  auto chest = std::make_shared<Chest>();
  chest->Type = ChestType::BattleChest;
  // The view is declared on the base class pointer, so the chest is converted to that type before
  // it is wrapped.
  return Core::View::ViewModel(std::shared_ptr<RewardContainer>(chest));
}

void ChestInfoView::OnBind() {
  // The list objects are reused from bind to bind, so the previous container's items have to go
  // before Refill appends new ones.
  top_->Clear();
  middle_->Clear();
  bottom_->Clear();
  // The views are attached while the lists are empty and the items are added afterwards. A list
  // view that is not linked is skipped, but its list is still filled and can be read through the
  // accessors.
  if (topListView != nullptr) BindBindable(top_, topListView);
  if (middleListView != nullptr) BindBindable(middle_, middleListView);
  if (bottomListView != nullptr) BindBindable(bottom_, bottomListView);
  const auto* profile = ChestRequests::Profile();
  const auto& meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
  // With no profile or no player meta the rating counts as 0, so the panel shows the ranges of the
  // rank that 0 maps to.
  const auto ranges = ChestRewardRanges::Of(*Model(), meta ? meta->EloRating : 0, ChestRequests::Meta(), ChestRequests::Rewards());
  Refill(*top_, ranges.Top);
  Refill(*middle_, ranges.Middle);
  Refill(*bottom_, ranges.Bottom);
}

// Made and destroyed here, not inline in the header: the menus' record source makes every view.
ChestRewardInfoContainerView::ChestRewardInfoContainerView() = default;
ChestRewardInfoContainerView::~ChestRewardInfoContainerView() = default;
ChestCardRewardInfoContainerView::ChestCardRewardInfoContainerView() = default;
ChestCardRewardInfoContainerView::~ChestCardRewardInfoContainerView() = default;
ChestRewardInfoContainersListView::ChestRewardInfoContainersListView() = default;
ChestRewardInfoContainersListView::~ChestRewardInfoContainersListView() = default;
ChestCardRewardInfoContainersListView::ChestCardRewardInfoContainersListView() = default;
ChestCardRewardInfoContainersListView::~ChestCardRewardInfoContainersListView() = default;
ChestInfoView::ChestInfoView() = default;
ChestInfoView::~ChestInfoView() = default;

}  // namespace Torvane::Quarn::View::Menus
