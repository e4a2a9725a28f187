#pragma once
// The developer's land popup (Popup_LandDebugGamePopup), opened from the Lands page's
// developer button: drives the raid-land calls of the meta server by hand. It attacks the
// predefined test land or a land found by rank or by player, stages a test attack and a
// retribution (developer calls the server refuses to anyone else), shows the player's eight
// lands on a grid and unlocks, restores, removes or collects one of them. Its model is a bool
// it ignores. Lands and searches go through the lands adapter (MenuServices::Lands); the attack
// takes the raid deck's army and starts the land match (RaidContext); the staged calls go to
// MenuServices::MetaServer. Each one absent leaves its buttons doing nothing.
//
// The two choosers (position, rank) are a caption between two arrows over the member names of
// their enumeration, as the developer screen's preset chooser.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "platform/Color.h"
#include "model/meta_types/PlayerLand.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class InputField;
class Label;
}  // namespace Torvane::Platform::UI
namespace Torvane::Platform {
class Transform;
}

namespace Torvane::Quarn::View::Popup::LandDebug {

// One cell of the lands grid: the land's status, complexity and the start of its earnings.
#define TORVANE_UI_DEBUG_LAND_ITEM_LINKS(L) \
  L(Platform::UI::Label, LabelStatus)       \
  L(Platform::UI::Label, LabelComplexity)   \
  L(Platform::UI::Label, LabelDateStart)
class UIDebugLandItem final : public Platform::Component {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UI_DEBUG_LAND_ITEM_LINKS)
  void Set(const CommonsEntity::MetaGame::PlayerLand& land);
};

// The eight lands around the city, each cell named after its grid place.
#define TORVANE_UI_DEBUG_LANDS_LINKS(X) \
  X(UIDebugLandItem, LT)                \
  X(UIDebugLandItem, T)                 \
  X(UIDebugLandItem, RT)                \
  X(UIDebugLandItem, L)                 \
  X(UIDebugLandItem, R)                 \
  X(UIDebugLandItem, LB)                \
  X(UIDebugLandItem, B)                 \
  X(UIDebugLandItem, RB)
class UIDebugLands final : public Platform::Component {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UI_DEBUG_LANDS_LINKS)
  // Each cell shows the land at its position (an empty land where the player has none).
  void SetData(const CommonsEntity::MetaGame::PlayerLands& lands);
};

// One found land of the search list, with its attack button.
#define TORVANE_UI_LAND_DEBUG_FIND_GAME_ITEM_LINKS(L) \
  L(Platform::UI::Label, PlayerIdLabel)              \
  L(Platform::UI::Label, ComplexityLabel)            \
  L(Platform::UI::Label, PositionLabel)              \
  L(Platform::UI::Button, AttackButton)
class UILandDebugFindGameItem final : public Platform::Component {
 public:
  using Item = CommonsEntity::Lands::FindLandsForAttackResultItem;
  // The colour of the captions before the values.
  static constexpr Platform::Color kCaption{0.96f, 0.72f, 0.26f, 1};
  TORVANE_VIEW_LINKS(TORVANE_UI_LAND_DEBUG_FIND_GAME_ITEM_LINKS)

  std::shared_ptr<Item> Data;
  std::function<void(const std::shared_ptr<Item>&)> ClickAttackEvent;

  void Set(std::shared_ptr<Item> item);
  void ButtonAttackClick();
};

}  // namespace Torvane::Quarn::View::Popup::LandDebug

namespace Torvane::Quarn::View::Popup {

#define TORVANE_LAND_DEBUG_GAME_POPUP_LINKS(L)          \
  L(Platform::UI::Button, closeButton)                  \
  L(Platform::UI::Button, attackPredefinedLandButton)   \
  L(Platform::UI::Button, setTestAttackButton)          \
  L(Platform::UI::Button, retributionButton)            \
  L(Platform::UI::Button, getLandDataButton)            \
  L(Platform::UI::Button, unlockButton)                 \
  L(Platform::UI::Button, restoreButton)                \
  L(Platform::UI::Button, removeLandButton)             \
  L(Platform::UI::Button, collectProfitButton)          \
  L(Platform::UI::Button, findGameButton)               \
  L(Platform::UI::Button, pasteButton)                  \
  L(Platform::UI::Button, findForCurrentPlayerButton)   \
  L(Platform::UI::Label, positionDropdown)              \
  L(Platform::UI::Button, positionPrevious)             \
  L(Platform::UI::Button, positionNext)                 \
  L(Platform::UI::Label, rankLandDropdown)              \
  L(Platform::UI::Button, rankPrevious)                 \
  L(Platform::UI::Button, rankNext)                     \
  L(Platform::UI::InputField, playerIdField)            \
  L(Platform::UI::Label, playerIdFieldText)             \
  L(Platform::UI::InputField, textboxForCurrentPlayer)  \
  L(Platform::UI::Label, textboxForCurrentPlayerText)   \
  L(LandDebug::UIDebugLands, DebugLands)                \
  L(Platform::Transform, parentFindGameItems)           \
  L(Platform::Templates::Stored<std::string>, itemTemplate) \
  L(Platform::Templates::Stored<float>, itemHeight)
class LandDebugGamePopup final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  using Item = CommonsEntity::Lands::FindLandsForAttackResultItem;
  using Position = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;

  // The test accounts of the meta server's raid tests: the owner of the predefined land, the
  // land player of the staged attack, and its attacker (the retribution's target).
  static constexpr const char* kTestPlayer1 = "6f1c2a10-3d4b-4e5f-8a9b-0c1d2e3f4a51";
  static constexpr const char* kTestPlayer2 = "6f1c2a10-3d4b-4e5f-8a9b-0c1d2e3f4a52";
  static constexpr const char* kTestPlayer3 = "6f1c2a10-3d4b-4e5f-8a9b-0c1d2e3f4a53";

  LandDebugGamePopup();
  ~LandDebugGamePopup() override;
  TORVANE_VIEW_LINKS(TORVANE_LAND_DEBUG_GAME_POPUP_LINKS)

  std::vector<std::shared_ptr<Item>> FindLands;
  std::vector<LandDebug::UILandDebugFindGameItem*> Items;

  void SetListFindGames(const CommonsEntity::Lands::FindRaidLandsForAttackResult& result);
  void ShowItems();
  void SetLand(const std::shared_ptr<CommonsEntity::MetaGame::PlayerLands>& lands);
  // The chosen position and rank (None while nothing is offered).
  Position SelectedPosition() const;
  CommonsEntity::RankSystem::RankIdEnum SelectedRank() const;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Attack(const CommonsEntity::CoreGame::PlayerId& owner, Position position);
  void StageTestAttack();
  void Retribution();
  void FindByPlayer();
  void Step(std::size_t& index, const std::vector<std::string>& names, Platform::UI::Label* caption, int by);
  void ClearItems();
  void Mirror(Platform::UI::InputField* field, Platform::UI::Label* shown, std::function<void()> also);

  std::vector<std::string> positions_;
  std::vector<std::string> ranks_;
  std::size_t position_ = 0;
  std::size_t rank_ = 0;
  // Shared with the calls in flight: an answer after the popup closed finds it false.
  std::shared_ptr<bool> bound_;
};

}  // namespace Torvane::Quarn::View::Popup

namespace Torvane::Quarn::View::Popup::LandDebug::Data {
TORVANE_LINK_RECORD(UIDebugLandItemData, UIDebugLandItem, TORVANE_UI_DEBUG_LAND_ITEM_LINKS,
                    "Torvane.Quarn.View.Popup.LandDebug.UIDebugLandItemData", "Torvane.Client");
TORVANE_LINK_RECORD(UIDebugLandsData, UIDebugLands, TORVANE_UI_DEBUG_LANDS_LINKS,
                    "Torvane.Quarn.View.Popup.LandDebug.UIDebugLandsData", "Torvane.Client");
TORVANE_LINK_RECORD(UILandDebugFindGameItemData, UILandDebugFindGameItem, TORVANE_UI_LAND_DEBUG_FIND_GAME_ITEM_LINKS,
                    "Torvane.Quarn.View.Popup.LandDebug.UILandDebugFindGameItemData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popup::LandDebug::Data

namespace Torvane::Quarn::View::Popup::Data {
TORVANE_LINK_RECORD(LandDebugGamePopupData, LandDebugGamePopup, TORVANE_LAND_DEBUG_GAME_POPUP_LINKS,
                    "Torvane.Quarn.View.Popup.LandDebugGamePopupData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popup::Data
