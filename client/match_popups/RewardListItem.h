#pragma once
// A row of a reward list (a chest's contents, a battle's rewards, a shop offer): one reward item,
// a currency or chest with its count, or a unit's shard card; the signs that a chest of the row's
// kind already waits for a free slot, kept up to date while the row is shown; and the flight of a
// copy of the reward to the place its currency is counted.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "model/meta_types/Chest.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::UI {
class Image;
class Label;
}  // namespace Torvane::Platform::UI
namespace Torvane::CommonsEntity::CoreGame {
class UnitAttribute;
}

namespace Torvane::Quarn::View::Popups {

using Shared::RewardItem;
using Shared::RewardType;

// What the reward rows are given by the meta game: the icon sets, the profile's chests waiting
// for a slot, a unit's attributes at the player's level of it (its tier and class), and where
// the shown top bar and navigation bar count a kind (none when that bar is not shown).
struct RewardRowContext {
  using UnitAttributePtr = std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute>;
  static inline const Shared::IconsHolder* Icons = nullptr;
  static inline const Shared::ChestIconHolder* ChestIcons = nullptr;
  // The installed chest icons, or an empty holder.
  static const Shared::ChestIconHolder& ChestIconsOrNone();
  static inline Common::DataKeepers::ObsList<CommonsEntity::MetaGame::ChestPool::ChestPtr>* PendingChests = nullptr;
  static inline std::function<UnitAttributePtr(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum)> UnitAttributeOf;
  static inline std::function<std::optional<Platform::Vector3>(RewardType)> CounterPosition;
};

#define TORVANE_REWARD_LIST_ITEM_LINKS(L)                                \
  L(Platform::SceneObject, parentObject) /* where a flight starts */     \
  L(Platform::Templates::Stored<std::string>, flyingObject) /* the template a flight copies */ \
  L(Platform::SceneObject, nonUnitGroup)                                 \
  L(Platform::Templates::Optional<Platform::UI::Image>, frame)           \
  L(Platform::UI::Image, icon)                                           \
  L(Platform::UI::Label, countLabel)                                     \
  L(Platform::SceneObject, unitGroup)                                    \
  L(Platform::UI::Image, unitIcon)                                       \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitCardFrame)   \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitClassIcon)   \
  L(Platform::UI::Label, shardCountLabel)                                \
  L(Platform::UI::Image, backgroundGlow)                                 \
  L(Platform::Templates::Optional<Platform::UI::Label>, noSlotsLabel)    \
  L(Platform::Templates::Optional<Platform::UI::Image>, warningSign)
class RewardListItem final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RewardItem>> {
 public:
  RewardListItem();
  ~RewardListItem() override;
  TORVANE_VIEW_LINKS(TORVANE_REWARD_LIST_ITEM_LINKS)
  float flyTime = 1;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

  void ActiveBackgroundGlow(bool isEnable);
  // Full alpha for the frame, icon and count when active, half when not; colours kept.
  void ShowState(bool isActive);
  // Flies a copy of the reward to where its kind is counted, then calls back.
  void ShowFlyToIndicatorAnimation(std::function<void()> onAnimationEnd);
  // Where a flight of the kind ends: the top bar's counter of the four currencies, else the
  // navigation bar's default target; the zero vector when that bar is not shown.
  static Platform::Vector3 FlyTarget(RewardType type);

 protected:
  void OnBind() override;

 private:
  void DrawPendingChestSigns();
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

class RewardListItemData : public T::ComponentRecord<RewardListItemData, RewardListItem> {
 public:
  TORVANE_RECORD_LINKS(RewardListItemData, TORVANE_REWARD_LIST_ITEM_LINKS)
  float flyTime = 1;
  void Connect(RewardListItem& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    c.flyTime = flyTime;
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("flyTime", &RewardListItemData::flyTime);
  }
};
TORVANE_RECORD(RewardListItemData, T::ComponentData, "Torvane.Quarn.View.Popups.RewardListItemData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
