#pragma once
// The card of one unit type of the player's collection, opened from the deck page: the unit at
// the player's level (name, level, portrait, class, values, pips, abilities), what the next
// level adds (shown only while the upgrade is open to the player), the deploy cost, the shard
// progress, and the level-up for gold bars and hammers, which the meta server decides through
// the deck adapter. A granted level-up closes the card and opens the unit upgrade popup; a
// refused one leaves the card as it is (the adapter's toast tells why).
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "match_popups/UnitCard.h"
#include "match_popups/UnitUpLevelParameters.h"
#include "meta_adapters/DeckAdapter.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

#define TORVANE_DECK_UNIT_POPUP_LINKS(L)         \
  L(Platform::UI::Button, upgradeButton)         \
  L(Platform::UI::Label, upgradePriceText)       \
  L(Platform::UI::Button, backButton)            \
  L(Platform::UI::Button, closeButton)           \
  L(Platform::UI::Label, healthChangeText)       \
  L(Platform::UI::Label, meleeChangeText)        \
  L(Platform::UI::Label, rangeChangeText)        \
  L(Platform::UI::Label, distanceChangeText)     \
  L(Platform::UI::Label, speedChangeText)        \
  L(Platform::UI::Label, exploreChangeText)      \
  L(Platform::UI::Label, deployCostText)         \
  L(Platform::UI::Label, shardsText)             \
  L(Platform::UI::Image, shardsProgressFill)
#define TORVANE_DECK_UNIT_POPUP_RECORD_LINKS(L) TORVANE_DECK_UNIT_POPUP_LINKS(L) TORVANE_UNIT_CARD_LINKS(L)
// The shard bar is a filled image; its two looks (normal, ready for the upgrade) are colours.
class DeckUnitPopupView final : public Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>,
                                public UnitCard {
 public:
  DeckUnitPopupView();
  ~DeckUnitPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_DECK_UNIT_POPUP_LINKS)

  Platform::Color normalShardsFillColor{0.4f, 0.62f, 0.98f, 1};
  Platform::Color upgradeShardsFillColor{0.45f, 0.85f, 0.45f, 1};

  const DeckUnit::UnitUpLevelParameters& Parameters() const { return *parameters; }
  Core::Adapters::UnitUpgradeBlockReason BlockReason() const { return blockReason; }

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void ShowChanges();
  void ShowShards(const Core::Adapters::DeckAdapter& deck);
  void ShowPrice(const Core::Adapters::DeckAdapter& deck);
  void LevelUp();

  std::shared_ptr<DeckUnit::UnitUpLevelParameters> parameters = std::make_shared<DeckUnit::UnitUpLevelParameters>();
  Core::Adapters::UnitUpgradeBlockReason blockReason = Core::Adapters::UnitUpgradeBlockReason::None;
};

// The deck popups' texts: the menus' (the toolkit's locale), the key when the table has none.
std::string DeckPopupText(std::string_view key);

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(DeckUnitPopupViewData, DeckUnitPopupView, TORVANE_DECK_UNIT_POPUP_RECORD_LINKS,
                    "Torvane.Quarn.View.Popups.DeckUnitPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
