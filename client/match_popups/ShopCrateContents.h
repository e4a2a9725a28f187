#pragma once
// What a crate of the shop announces it holds at the player's rank: the guaranteed legendary,
// epic and rare shards, the unit shards in all and the gold, each that the crate's settings
// promise at least one of. The crate card and the crate's purchase popup show them as lines,
// each a copy of a line template whose view shows the content's icon and its amount.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/meta_types/CrateTypeEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform {
class Component;
class Transform;
}  // namespace Torvane::Platform
namespace Torvane::Platform::UI {
class Image;
class Label;
}  // namespace Torvane::Platform::UI
namespace Torvane::Core::Adapters {
class PresetsHolder;
}

namespace Torvane::Quarn::View::Popups {

struct CrateContentLine {
  Shared::RewardType Type = Shared::RewardType::UnitShard;
  Shared::ShardType Shard = Shared::ShardType::None;
  std::int32_t MinValue = 0;
  std::int32_t MaxValue = 0;
  // Written as "min-max" where the two differ (else the least amount alone).
  bool Range = false;
  bool operator==(const CrateContentLine&) const = default;
};

#define TORVANE_SHOP_CRATE_CONTENT_LINE_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)                         \
  L(Platform::UI::Label, amount)
class ShopCrateContentLineView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CrateContentLine>> {
 public:
  ShopCrateContentLineView();
  ~ShopCrateContentLineView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_CRATE_CONTENT_LINE_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// The lines of the crate at the rank of `elo`, in the order legendary, epic, rare shards, all
// shards, gold; none when the settings have no such crate or no row for that rank.
std::vector<CrateContentLine> CrateContentLines(CommonsEntity::RewardContainers::CrateTypeEnum type, std::int32_t elo,
                                                const Core::Adapters::PresetsHolder* presets);
// The lines for the signed-in player (the popups' profile and presets).
std::vector<CrateContentLine> PlayerCrateContentLines(CommonsEntity::RewardContainers::CrateTypeEnum type);
// Empties `container` (last child first) and puts one copy of the line template under it per
// line, bound to the line; `ranges` marks every line a range.
void ShowCrateContentLines(Platform::Component& owner, Platform::Transform* container, const std::string& lineTemplate,
                           const std::vector<CrateContentLine>& lines, bool ranges);

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(ShopCrateContentLineViewData, ShopCrateContentLineView, TORVANE_SHOP_CRATE_CONTENT_LINE_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ShopCrateContentLineViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
