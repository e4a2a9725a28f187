#pragma once
// One level's button on a chapter panel of the journey page; its model is the chapter's id, the
// level's id and number come with the template. It shows the level's state from the journey
// adapter and the profile's result: open (active background and number), won (finished
// background), locked (blocked background and lock); the three stars won, and the reward chest
// while a star reward is unclaimed (glowing when one can be claimed now). A tap on the level
// opens its information popup (JourneyAdapter::OpenLevelInfoPopup: play, resume and the
// leaderboard, or what a locked level needs); a tap on the chest opens the star rewards.
// Its focus animator, when it has one, is focused exactly while a reward can be claimed: set at
// each refresh while the animator is active, and once more at the view's first active frame
// after each bind (a page bound while hidden focuses when it shows).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match_popups/JourneyLevelIds.h"
#include "menus/JourneyFocusAnimator.h"
#include "menus/MenuRecord.h"
#include "model/meta_types/Journey.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Journey {

#define TORVANE_JOURNEY_LEVEL_VIEW_LINKS(L)                                    \
  L(Platform::UI::Button, button)                                              \
  L(Platform::UI::Label, label)                                                \
  L(Platform::Templates::ListOf<Platform::UI::Image>, stars)                   \
  L(Platform::UI::Button, chest)                                               \
  L(Platform::UI::Image, activeBackground)                                     \
  L(Platform::UI::Image, finishedBackground)                                   \
  L(Platform::UI::Image, blockedBackground)                                    \
  L(Platform::UI::Image, iconActive)                                           \
  L(Platform::UI::Image, iconBlocked)                                          \
  L(Platform::UI::Image, chestGlow)                                            \
  L(Platform::UI::Image, chestImage)                                           \
  L(Platform::Templates::StoredSprite, starOn)                                 \
  L(Platform::Templates::StoredSprite, starOff)                                \
  L(Platform::Templates::StoredSprite, chestClosed)                            \
  L(Platform::Templates::StoredSprite, chestOpen)                              \
  L(Platform::Templates::Stored<std::string>, levelId)                         \
  L(Platform::Templates::Stored<std::string>, levelDescriptionKey)             \
  L(Platform::Templates::Stored<std::int32_t>, index)                          \
  L(JourneyFocusAnimator, animator)
class JourneyLevelView final : public ::Common::Quarn::Bind::BindableMono<std::string> {
 public:
  JourneyLevelView();
  ~JourneyLevelView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_LEVEL_VIEW_LINKS)

  // The level's result as last shown, and whether a star reward can be claimed now.
  std::shared_ptr<CommonsEntity::MetaGame::JourneyLevelResult> result;
  bool availableToClaim = false;
  bool available = false;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Shows the level's state again (the journey's events call it).
  void Refresh();
  // What the level's popups are given.
  Popups::JourneyLevelIds Ids() const;
  void Update() override;

 protected:
  void OnBind() override;

 private:
  void Focus();
  bool focusPending_ = false;
};

}  // namespace Torvane::Quarn::View::Menu::Journey

namespace Torvane::Quarn::View::Menu::Journey::Data {

TORVANE_LINK_RECORD(JourneyLevelViewData, JourneyLevelView, TORVANE_JOURNEY_LEVEL_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Journey.JourneyLevelViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Journey::Data
