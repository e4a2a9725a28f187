#pragma once
// One chest slot of the Lands page's row: locked, empty, or a chest that waits, may start
// opening, counts down, or waits to be claimed (ChestSlotRules). A press opens the chest
// operations popup, or claims an opened chest through the meta server; the slot shows the
// server's answer. The chest's picture and the slot's background by state are sprites the
// template names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Holder.h"
#include "menus/ChestSlotRules.h"
#include "menus/MenuRecord.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Menus {

using ChestStatusHolder = ::Common::DataKeepers::Holder<ChestViewStatus>;

// A slot of the row and its chest (the empty chest for an empty slot); the pool it is in.
struct ChestContainerModel {
  std::int32_t Index = 0;
  std::shared_ptr<CommonsEntity::RewardContainers::Chest> Chest;
  CommonsEntity::MetaGame::ChestPool* Pool = nullptr;
  bool operator==(const ChestContainerModel&) const = default;
};

#define TORVANE_CHEST_CONTAINER_VIEW_LINKS(L)                                          \
  L(Platform::SceneObject, lockedContainer)                                            \
  L(Platform::SceneObject, baseContainer)                                              \
  L(Platform::SceneObject, openMarkContainer)                                          \
  L(Platform::SceneObject, timerContainer)                                             \
  L(Platform::SceneObject, openNowContainer)                                           \
  L(Platform::UI::Image, background)                                                   \
  L(Platform::UI::Image, icon)                                                         \
  L(Platform::UI::Image, timeIcon)                                                     \
  L(Platform::UI::Label, timeLabel)                                                    \
  L(Platform::UI::Label, emptyLabel)                                                   \
  L(Platform::UI::Label, openLabel)                                                    \
  L(Platform::UI::Label, fullOpenTimeLabel)                                            \
  L(Platform::UI::Label, chestNameLabel)                                               \
  L(Platform::UI::Label, openNowCostLabel)                                             \
  L(Platform::UI::Button, actionButton)                                                \
  L(Platform::SceneObject, badge)                                                      \
  L(Platform::Templates::StoredSprite, openingSprite)                                  \
  L(Platform::Templates::StoredSprite, waitingSprite)                                  \
  L(Platform::Templates::StoredSprite, claimSprite)                                    \
  L(Platform::Templates::StoredSprite, arcaneSprite)                                   \
  L(Platform::Templates::StoredSprite, greatSprite)                                    \
  L(Platform::Templates::StoredSprite, battleSprite)
class ChestContainerView final : public ::Common::Quarn::Bind::BindableMono<ChestContainerModel> {
 public:
  ChestContainerView();
  ~ChestContainerView() override;
  TORVANE_VIEW_LINKS(TORVANE_CHEST_CONTAINER_VIEW_LINKS)

  // The slot's state; the operations popup shares it.
  std::shared_ptr<ChestStatusHolder> status = std::make_shared<ChestStatusHolder>(ChestViewStatus::Locked);

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  // Reckons the state from the pool, the chest and the server clock, then what shows.
  void UpdateState();
  void UpdateView();
  void Update() override;

 protected:
  void OnBind() override;

 private:
  void OnAction();
  void Claim();
  bool LoggedIn() const;
  std::int32_t shownSeconds_ = -1;
  std::int32_t shownCost_ = -1;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(ChestContainerViewData, ChestContainerView, TORVANE_CHEST_CONTAINER_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.ChestContainerViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
