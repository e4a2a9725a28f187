#pragma once
// Offered by the tribe screen when the player lacks tribal coins for a tribe: the coins the tribe
// costs, those owned, and the gems that pay the rest. Buying asks the meta server, which spends
// the owned coins and the gems for the missing ones; the popup shows its answer (the profile takes
// the server's, the unlock is announced) or, refused, the failure toast. Too few gems: the toast
// and nothing is sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/enums/TribesEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_TRIBAL_TOKENS_FLAW_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, requiredText)                  \
  L(Platform::UI::Label, ownedText)                     \
  L(Platform::UI::Label, gemCostText)                   \
  L(Platform::UI::Button, closeButton)                  \
  L(Platform::UI::Button, buyForGemsButton)
class TribalTokensFlawPopupView final : public Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::TribesEnum> {
 public:
  TribalTokensFlawPopupView();
  ~TribalTokensFlawPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TRIBAL_TOKENS_FLAW_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The tribe's price in tribal coins (0 without its settings).
  static std::int32_t TribePrice(CommonsEntity::CoreGame::TribesEnum tribe);
  // The gems that pay the coins the player lacks for the tribe (at least 1).
  static std::int32_t GemCost(CommonsEntity::CoreGame::TribesEnum tribe);

 protected:
  void OnBind() override;

 private:
  void Purchase();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(TribalTokensFlawPopupViewData, TribalTokensFlawPopupView, TORVANE_TRIBAL_TOKENS_FLAW_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TribalTokensFlawPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
