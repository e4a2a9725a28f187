#pragma once
// The card through which the player deploys a unit from a city or a city's building in the
// planning phase: the unit as it would be made (name, portrait, level, frame, class, health,
// melee and ranged damage, distance, speed and sight pips, abilities and description), its cost
// in coins and population coloured by what the player has, and one action button whose effect
// follows the rules' block reason: deploy, open the tech tree at the missing technology, or say
// that coins or summon tokens are missing. A reason outside those leaves the button unclickable.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Sprite.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"
#include "match_popups/UnitCard.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform {
class SceneObject;
class Transform;
}  // namespace Torvane::Platform
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_UNIT_DEPLOY_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, backButton) \
  L(Platform::UI::Button, actionButton) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Label, actionButtonText) \
  L(Platform::UI::Label, costLabel)
// The stored form lists the card's own links, then the unit picture's.
#define TORVANE_UNIT_DEPLOY_POPUP_RECORD_LINKS(L) TORVANE_UNIT_DEPLOY_POPUP_VIEW_LINKS(L) TORVANE_UNIT_CARD_LINKS(L)
class UnitDeployPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CoreGameLogic::CoreRules::CreateUnitAction>>,
      public UnitCard {
 public:
  UnitDeployPopupView();
  ~UnitDeployPopupView() override;
  using BlockReason = CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit;

  TORVANE_VIEW_LINKS(TORVANE_UNIT_DEPLOY_POPUP_VIEW_LINKS)
  Platform::UI::Image* actionButtonImage = nullptr;
  Platform::Color enoughValueColor{0.55f, 0.9f, 0.5f, 1};
  Platform::Color notEnoughValueColor{0.95f, 0.35f, 0.3f, 1};
  Platform::Color actionButtonNormalColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color actionButtonResentColor{0.3f, 0.62f, 0.85f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

  // What this showing worked out.
  BlockReason GetBlockReason() const { return blockReason; }
  bool IsActionAvailable() const { return isActionAvailable; }

 protected:
  void OnBind() override;

 private:
  void OnAction();
  void OnClose();

  BlockReason blockReason = BlockReason::None;
  bool isActionAvailable = false;
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology{};
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

// The deploy card's links, then the unit picture's; the action button's image is the button's own.
class UnitDeployPopupViewData : public T::ComponentRecord<UnitDeployPopupViewData, UnitDeployPopupView> {
 public:
  TORVANE_RECORD_LINKS(UnitDeployPopupViewData, TORVANE_UNIT_DEPLOY_POPUP_RECORD_LINKS)
  void Connect(UnitDeployPopupView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    c.actionButtonImage = Linked<UI::Image>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
TORVANE_RECORD(UnitDeployPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.UnitDeployPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
