#pragma once
// The look-ups from a reward item to its icon, its title and the shop event that announces its
// purchase, and two checks on a whole reward. Kinds outside a table give an empty result with
// a warning in the log, not an error. Main thread only.
#include <cstdint>
#include <string>

#include "ui_toolkit/rewards/RewardIconsHolder.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Torvane::CommonsEntity::MetaGame {
class MetaReward;
}

namespace Torvane::Quarn::View::Shared {

class RewardItemViewExtension {
 public:
  // Without a service the helpers' own (ViewsUtils::Locale) is used at each look-up.
  explicit RewardItemViewExtension(const ::Common::Quarn::Api::L10n::LocaleApi* localeApi = nullptr) : localeApi_(localeApi) {}

  // None for a kind without an icon; a tribe other than the four fails as the holder does.
  SpriteRef GetIcon(const IconsHolder& iconsHolder, const ChestIconHolder& chestIconHolder, const RewardItem& item) const;
  std::string GetTitle(const RewardItem& item) const;
  // "<unit's name> <shard or mercenary>" for unit shard and raid unit items.
  std::string GetUnitName(const RewardItem& item) const;
  std::string GetChestName(const RewardItem& item) const;
  std::string GetTribeName(const RewardItem& item) const;
  ShopEventType GetShopEventForReward(const RewardItem& item) const;
  // The text key of a currency's name (gold to scrolls and battle points); 0 for other kinds.
  static std::int32_t CurrencyTextKey(RewardType type);

 private:
  const ::Common::Quarn::Api::L10n::LocaleApi& Locale() const;
  std::string Text(std::int32_t key) const;
  const ::Common::Quarn::Api::L10n::LocaleApi* localeApi_;
};

class MetaRewardViewExtension {
 public:
  MetaRewardViewExtension() = delete;
  // "Reward: Gold Bars 100, Gems 5, ..." in fixed English, for developer texts.
  static std::string GetDescription(const CommonsEntity::MetaGame::MetaReward& reward);
  // Whether the reward grants something a crate can show (fames, scrolls, the rating and
  // counted chests do not count).
  static bool IsRewardContains(const CommonsEntity::MetaGame::MetaReward& reward);
};

}  // namespace Torvane::Quarn::View::Shared
