#pragma once
// The game preferences screen (Menu_GamePreferencesScreen): the set-up page before a match of one
// game mode. Single-player: opponent count and difficulty, and the load button of the stored
// match; sandbox: map type, balance, size and bot count; PvP: the quick game and the room
// creation. Each selector is a snap scroll over a list view whose page index is the value.
//
// The screen stores nothing: the buttons read the selectors and hand the values to the offline
// match host or the PvP lobby (MenuServices), which own what follows. The pooled screen keeps its
// lists and its selectors' pages between binds; each bind refills and resets what its mode shows.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/SelectorListViews.h"
#include "platform/Screen.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Sprite.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/scroll/SnapScroll.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View {

#define TORVANE_GAME_PREFERENCES_SCREEN_LINKS(L)                                 \
  L(Platform::UI::Label, gameModeValue)                                          \
  L(Platform::UI::Label, twoPlayersText)                                         \
  L(Platform::UI::Label, threePlayersText)                                       \
  L(Platform::UI::Label, fourPlayersText)                                        \
  L(Platform::UI::Label, loadButtonLabel)                                        \
  L(Platform::UI::Label, settingsHeader)                                         \
  L(Platform::UI::Button, bottomButton)                                          \
  L(Platform::UI::Label, bottomButtonText)                                       \
  L(Platform::UI::Button, playButton)                                            \
  L(Platform::UI::Button, loadGameButton)                                        \
  L(Platform::UI::Label, playButtonText)                                         \
  L(Platform::UI::Button, gameModeInfoButton)                                    \
  L(Platform::UI::Button, tribeButton)                                           \
  L(Platform::SceneObject, preferencesContainer)                                 \
  L(Platform::SceneObject, balanceContainer)                                     \
  L(Platform::SceneObject, typeContainer)                                        \
  L(Platform::SceneObject, sizeContainer)                                        \
  L(Platform::SceneObject, playersContainer)                                     \
  L(Platform::SceneObject, difficultyContainer)                                  \
  L(Platform::SceneObject, opponentsContainer)                                   \
  L(TextsListScrollView, balanceTextsScrollView)                                 \
  L(::Common::Quarn::View::Scroll::SnapScroll, balanceSnapScroll)                \
  L(TextsListScrollView, typeTextsScrollView)                                    \
  L(::Common::Quarn::View::Scroll::SnapScroll, typeSnapScroll)                   \
  L(TextsListScrollView, sizeTextsScrollView)                                    \
  L(::Common::Quarn::View::Scroll::SnapScroll, sizeSnapScroll)                   \
  L(TextsListScrollView, playersNumbersScrollView)                               \
  L(::Common::Quarn::View::Scroll::SnapScroll, playersNumbersSnapScroll)         \
  L(BigTextsListScrollView, difficultyScrollView)                                \
  L(::Common::Quarn::View::Scroll::SnapScroll, difficultySnapScroll)             \
  L(NumbersListScrollView, opponentsNumbersScrollView)                           \
  L(::Common::Quarn::View::Scroll::SnapScroll, opponentsNumbersSnapScroll)       \
  L(Platform::UI::Button, opponentsLeftButton)                                   \
  L(Platform::UI::Button, opponentsRightButton)                                  \
  L(Platform::UI::Image, background)

class GamePreferencesScreenController final : public ::Common::Quarn::Bind::BindableMono<GameModeEnum> {
 public:
  using ScreenOrientation = Platform::ScreenOrientation;
  static constexpr int NUMBER_OF_OPPONENTS_FOR_L_SIZE_MAP = 3;

  GamePreferencesScreenController();
  ~GamePreferencesScreenController() override;
  TORVANE_VIEW_LINKS(TORVANE_GAME_PREFERENCES_SCREEN_LINKS)

  // The modes' background pictures (set from the template).
  Platform::UI::SpriteRef backgroundPvPSpriteHorizontal, backgroundPvPSpriteVertical;
  Platform::UI::SpriteRef backgroundSandboxSpriteHorizontal, backgroundSandboxSpriteVertical;
  Platform::UI::SpriteRef backgroundSingleplayerSpriteHorizontal, backgroundSingleplayerSpriteVertical;

  // The selectors' pages (the page index is the value).
  const std::shared_ptr<::Common::DataKeepers::ObsList<int>> opponentsNumbers;
  const std::shared_ptr<::Common::DataKeepers::ObsList<std::string>> playersNumbers, balanceVariants, sizeVariants,
      difficultyVariants;
  Platform::UI::SpriteRef currentModeBackgroundVertical, currentModeBackgroundHorizontal;
  ScreenOrientation prevousScreenOrientation = ScreenOrientation::Unknown;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The buttons' actions.
  void StartSingleplayerGame();
  void LoadSingleplayerGame();
  void StartSandboxGame();
  void StartQuickGame();
  void ShowCreateRoom();
  void ShowGameModeInfo();
  // The background for the orientation when it differs from the last one handled.
  void UpdateBackground();

  void Update() override;

 protected:
  void OnBind() override;

 private:
  void ResetModeElements();
  void SetupSingleplayer();
  void SetupSandbox();
  void SetupPvP();
  void SetupTournament();
  // Refills a selector's list, binds it to its list view and goes to the first page.
  template <class List, class ListView>
  void FillSelector(List& list, ListView* view, ::Common::Quarn::View::Scroll::SnapScroll* scroll);
  void BindPresets();
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

// The screen's parts and its six background pictures (sprite names of the icon atlas).
class GamePreferencesScreenControllerData
    : public ::Torvane::Platform::Templates::ComponentRecord<GamePreferencesScreenControllerData, GamePreferencesScreenController> {
 public:
  using Self = GamePreferencesScreenControllerData;
  TORVANE_RECORD_LINKS(GamePreferencesScreenControllerData, TORVANE_GAME_PREFERENCES_SCREEN_LINKS)
  std::string backgroundPvPSpriteHorizontal, backgroundPvPSpriteVertical, backgroundSandboxSpriteHorizontal,
      backgroundSandboxSpriteVertical, backgroundSingleplayerSpriteHorizontal, backgroundSingleplayerSpriteVertical;

  void Apply(GamePreferencesScreenController& c) const;
  void Connect(GamePreferencesScreenController& c, const ::Torvane::Platform::Templates::TemplateLinks& l) const {
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("backgroundPvPSpriteHorizontal", &Self::backgroundPvPSpriteHorizontal);
    v.Field("backgroundPvPSpriteVertical", &Self::backgroundPvPSpriteVertical);
    v.Field("backgroundSandboxSpriteHorizontal", &Self::backgroundSandboxSpriteHorizontal);
    v.Field("backgroundSandboxSpriteVertical", &Self::backgroundSandboxSpriteVertical);
    v.Field("backgroundSingleplayerSpriteHorizontal", &Self::backgroundSingleplayerSpriteHorizontal);
    v.Field("backgroundSingleplayerSpriteVertical", &Self::backgroundSingleplayerSpriteVertical);
  }
};
TORVANE_RECORD(GamePreferencesScreenControllerData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.GamePreferencesScreenControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
