#pragma once
// The message and dialog popups other parts of the game open with a small record: the error
// popup (a local or a server error with a line of context), the waiting spinner, the warning of
// an empty deck, the choice between continuing a saved single-player match and starting a new
// one, the advertising-identifier notice and the developers' test popup. (The info popup and its
// pool are the toolkit's `InfoPopupView`.)
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewRequests.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class Menu;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// What the continue-or-new dialog offers; both actions are required.
class ContinueSavedGameDialogPopupActions {
 public:
  ContinueSavedGameDialogPopupActions() = default;
  ContinueSavedGameDialogPopupActions(std::string textDescription, std::function<void()> newGameAction,
                                      std::function<void()> continueGameAction)
      : TextDescription(std::move(textDescription)),
        NewGameAction(std::move(newGameAction)),
        ContinueGameAction(std::move(continueGameAction)) {}
  std::string TextDescription;
  std::function<void()> NewGameAction;
  std::function<void()> ContinueGameAction;
};

#define TORVANE_CONTINUE_SAVED_GAME_DIALOG_POPUP_LINKS(L) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Button, newGameButton) \
  L(Platform::UI::Button, continueGameButton) \
  L(Platform::UI::Label, descriptionLabel)
class ContinueSavedGameDialogPopup final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<ContinueSavedGameDialogPopupActions>> {
 public:
  ContinueSavedGameDialogPopup();
  ~ContinueSavedGameDialogPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_CONTINUE_SAVED_GAME_DIALOG_POPUP_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  // A missing action is the opener's fault: std::invalid_argument, nothing wired.
  void OnBind() override;
};

#define TORVANE_ERROR_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Image, errorSourceIcon) \
  L(Platform::Templates::Optional<Platform::UI::Label>, errorSourceGlyph) \
  L(Platform::UI::Label, Title) \
  L(Platform::UI::Label, battleInfo) \
  L(Platform::UI::Label, Description) \
  L(Platform::UI::Button, closeButton)
// A local error or one a server reported, with the time, the player and, in a match, the match's
// type and id. Its texts come from outside the popup's control and are shown literally, but for
// a stack trace, which only the log holds (no player reads frames and addresses). It has
// a close button of its own (it may sit on the toast layer, which nothing else clears).
class ErrorPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::ErrorPopupData>> {
 public:
  ErrorPopupView();
  ~ErrorPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_ERROR_POPUP_VIEW_LINKS)
  Platform::Color local{0.85f, 0.6f, 0.15f, 1};
  Platform::Color server{0.75f, 0.3f, 0.3f, 1};

  // The clock of the context line (the current UTC time by default; tests fix it).
  static inline std::function<std::string()> Clock;
  // The context line: "Time: ...", "Player ID: ..." and, with a match state, its type and id.
  static std::string ContextLine(const std::string& time);

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

#define TORVANE_EMPTY_DECK_WARNING_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, toDeckButton) \
  L(Platform::UI::Button, toBattleButton) \
  L(Platform::UI::Button, closeButton)
// The warning before a battle with an empty deck: fight anyway (the model: the callback that
// starts the battle; none only closes), go to the deck, or close.
class EmptyDeckWarningPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<std::function<void()>>> {
 public:
  EmptyDeckWarningPopupView();
  ~EmptyDeckWarningPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_EMPTY_DECK_WARNING_POPUP_VIEW_LINKS)

  // Moves the main menu to its deck page; the menus install it (without them the deck button
  // only closes the warning).
  static inline std::function<void()> OpenDeck;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

#define TORVANE_IDFA_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, actionButton) \
  L(Platform::UI::Button, closeButton)
// The notice about the advertising identifier: the model is the callback run once it is closed
// (none only closes). Its action button acknowledges the notice and closes it like the cross.
class IdfaPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<std::function<void()>>> {
 public:
  IdfaPopupView();
  ~IdfaPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_IDFA_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { OnCloseCallback = nullptr; }

 private:
  std::shared_ptr<std::function<void()>> OnCloseCallback;
};

#define TORVANE_DEBUG_TEST_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, closeButton)
// The developers' test popup: it shows nothing but its close button (nothing in the game opens it).
// Its model is the menus' adapter, of which it reads nothing.
class DebugTestPopupView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  DebugTestPopupView();
  ~DebugTestPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_TEST_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// The spinner shown while something the player waits for loads; it turns until hidden.
class WaitingPopupData {};
#define TORVANE_WAITING_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Image, loadingIcon)
class WaitingPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<WaitingPopupData>> {
 public:
  WaitingPopupView();
  ~WaitingPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_WAITING_POPUP_VIEW_LINKS)
  float rotationAnimationTime = 0.5f;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  const Platform::Tweening::TweenPtr& Spin() const { return spin_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr spin_;
};

}  // namespace Torvane::Quarn::View::Popups
