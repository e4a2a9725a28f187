/*
 * Runs the new-turn banner from bind to end: OnBind fills in the turn number and the coins per
 * turn, then one tween sequence brings the parts in, holds them and reaches a callback that ends
 * the banner, with or without coins flying to the top-bar counter. The match waits for the
 * NewTurnHide event, so the two ways out, AfterAnimationEnd and OnUnbind, share the ended_ flag,
 * and whichever comes first sends the event. Flying coins are separate objects under the counter,
 * so they don't depend on the banner staying open.
 */
#include "match_hud/NewTurnPopup.h"

#include "match_hud/TopBar.h"
#include "match_hud/TopBarHelpers.h"
#include "app/LangIds.h"
#include "match_client/PhaseSequencer.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "rules/economy/CoinRules.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationIncomeEventType;
using MatchClient::AnimationsRailsStateEventType;
using TopBarHelpers::TopBarTweens;

void NewTurnPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void NewTurnPopup::OnBind() {
  ended_ = true;  // a banner without a match owes it nothing
  if (!Live()) return;
  ended_ = false;
  coinsValue_ = CoinsPerTurn(Play());
  // With no income the coin and its number are hidden, and the same test later leaves out their
  // tweens and the flight.
  const bool coins = coinsValue_ > 0;
  if (goldImage != nullptr) goldImage->Object().SetActive(coins);
  if (goldValue != nullptr) {
    goldValue->Object().SetActive(coins);
    goldValue->SetText(std::to_string(coinsValue_));
  }
  // The shown number is one above the stored one: TurnNumber 0 reads as turn 1.
  if (turnValue != nullptr) {
    turnValue->SetText(Text(Core::LangIds::TXT_TURN) + " " + std::to_string(Play().GameState->TurnInfo->TurnNumber + 1));
  }
  RunAnimationShowContent();
}

// The sequence is killed first so that its callback can't run on a banner that is already closing.
// After a normal end ended_ is already true and nothing more is sent.
void NewTurnPopup::OnUnbind() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  if (ended_) return;
  // Closed before its end (Escape, the popups hidden): the match waits for the end event all the
  // same, and the coins the banner would have flown are shown at once. On the next frame, out of
  // the hide that unbinds the banner; a match left meanwhile runs nothing.
  ended_ = true;
  CorePlay* play = Model();
  play->RunNextFrame([play] {
    if (!play->AnimationController) return;
    play->AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinsLastAnimationComplete, std::any());
    play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(AnimationsRailsStateEventType::NewTurnHide);
  });
}

// Puts each part in its starting state before the sequence is built, so the banner doesn't appear
// at rest first. With the default times and some income the callback comes after 0.5 + 0.3 + 0.3 +
// 0.7 = 1.8 s; with none the coin step drops out and it comes after 1.5 s.
void NewTurnPopup::RunAnimationShowContent() {
  const float width = static_cast<float>(Host().GetScreen().Width);
  auto* turn = turnValue != nullptr ? &turnValue->GetTransform() : nullptr;
  if (turn != nullptr) {
    auto p = turn->LocalPosition();
    turn->SetLocalPosition({width, p.y, p.z});
  }
  if (goldValue != nullptr) {
    goldValue->GetTransform().SetLocalScale({labelGoldScaleUp, labelGoldScaleUp, 1});
    goldValue->SetAlpha(0);
  }
  if (goldImage != nullptr) {
    goldImage->GetTransform().SetLocalScale({imageGoldScaleUp, imageGoldScaleUp, 1});
    goldImage->SetAlpha(0);
  }
  if (content != nullptr) content->Alpha = 0;
  auto seq = TopBarTweens(*this).NewSequence();
  if (content != nullptr) seq->Append(Tw::Tweens::FadeTo(*content, 1, contentFadeInTime)->SetEase(Tw::Ease::OutQuad).shared_from_this());
  if (turn != nullptr) seq->Append(Tw::Tweens::LocalMoveXTo(*turn, 0, labelTurnMoveInTime)->SetEase(Tw::Ease::OutBack).shared_from_this());
  if (coinsValue_ > 0 && goldValue != nullptr && goldImage != nullptr) {
    seq->Append(Tw::Tweens::ScaleTo(goldValue->GetTransform(), {1, 1, 1}, labelGoldScaleOutTime));
    seq->Join(Tw::Tweens::FadeTo(*goldValue, 1, labelGoldFadeInTime));
    seq->Join(Tw::Tweens::FadeTo(*goldImage, 1, imageGoldFadeInTime));
    seq->Join(Tw::Tweens::ScaleTo(goldImage->GetTransform(), {1, 1, 1}, imageGoldScaleOutTime));
  }
  seq->AppendInterval(delayBeforeHide);
  // The callback looks the banner up again through the ref, and ended_ covers one that was closed
  // but still exists.
  Platform::ObjectRef<NewTurnPopup> self(this);
  seq->AppendCallback([self] {
    auto* v = self.Get();
    if (v == nullptr || v->ended_) return;
    if (v->coinsValue_ > 0) {
      v->ShowCoinsFlyAnimation();
    } else {
      v->AfterAnimationEnd();
    }
  });
  if (turn != nullptr) seq->Append(Tw::Tweens::LocalMoveXTo(*turn, -width, labelTurnMoveOutTime));
  if (content != nullptr) seq->Join(Tw::Tweens::FadeTo(*content, 0, contentFadeOutTime));
  seq->SetLink(Object());
  sequence_ = seq;
}

namespace {

// A copy of a picture made of images and labels (the coin: its disc and the "$" on it), laid out
// as the original and taking no taps: what flies must look like what it leaves.
Platform::SceneObject& CopyPicture(const Platform::SceneObject& source, Platform::Transform& parent, const std::string& name) {
  auto& copy = source.Host().NewObject(name, &parent);
  auto& rect = copy.AddComponent<Platform::UI::RectTransform>();
  if (const auto* from = source.GetComponent<Platform::UI::RectTransform>()) {
    rect.SetAnchors(from->AnchorMin(), from->AnchorMax());
    rect.SetPivot(from->Pivot());
    rect.SetSizeDelta(from->SizeDelta());
    rect.SetAnchoredPosition(from->AnchoredPosition());
  }
  // A disabled image is left out, as is an inactive child below, so the copy shows just what can
  // be seen of the source.
  if (const auto* image = source.GetComponent<Platform::UI::Image>(); image != nullptr && image->IsActiveAndEnabled()) {
    auto& to = copy.AddComponent<Platform::UI::Image>();
    to.SetSprite(image->GetSprite());
    to.SetColor(image->GetColor());
    to.PreserveAspect = image->PreserveAspect;
    to.RaycastTarget = false;
  }
  if (const auto* label = source.GetComponent<Platform::UI::Label>(); label != nullptr && label->IsActiveAndEnabled()) {
    auto& to = copy.AddComponent<Platform::UI::Label>();
    to.FontSize = label->FontSize;
    to.RichTextEnabled = label->RichTextEnabled;
    to.Format = label->Format;
    to.SetText(label->Text());
    to.SetColor(label->GetColor());
    to.RaycastTarget = false;
  }
  for (const Platform::Transform* child : source.GetTransform().Children()) {
    if (child->Object().ActiveSelf()) CopyPicture(child->Object(), copy.GetTransform(), child->Object().Name());
  }
  return copy;
}

}  // namespace

// Starts one copy of the coin for each coin of income, then ends the banner without waiting for
// them to land. If there is no counter anchor or the coin link is unset, nothing flies and the
// banner still ends.
void NewTurnPopup::ShowCoinsFlyAnimation() {
  auto* anchor = CoinIndicatorAnchor::Get(Play());
  if (anchor != nullptr && goldImage != nullptr) {
    const auto target = anchor->GetTransform().Position();
    const auto start = goldImage->GetTransform().Position();
    CorePlay* play = Model();
    for (int i = 0; i < coinsValue_; ++i) {
      // A copy of the coin picture under the top-bar counter, where the banner's coin stands.
      auto& copy = CopyPicture(goldImage->Object(), anchor->GetTransform(), "CoinCopy");
      copy.GetTransform().SetPosition(start);
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveTo(copy.GetTransform(), target, imageGoldFlyTime)->SetEase(Tw::Ease::InQuad).shared_from_this());
      // The wait comes after the flight and sets when each coin is counted: with the default 0.7 s
      // flight, coin 0 completes at 0.7 s, coin 1 at 0.9 s and coin 2 at 1.1 s.
      seq->AppendInterval(0.2f * static_cast<float>(i));
      Platform::ObjectRef<Platform::SceneObject> ref(&copy);
      // The serial is taken at launch: a coin that completes after the match has changed is
      // destroyed but no longer counted.
      const auto serial = play->MatchSerial();
      seq->OnComplete([play, ref, serial] {
        if (play->MatchSerial() == serial && play->AnimationController) {
          play->AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinCompleteAction, std::any());
        }
        if (auto* o = ref.Get()) o->Host().Destroy(*o);
      });
      seq->SetLink(copy);
    }
  }
  // Hidden only after the copies are made, because CopyPicture skips an image that isn't active.
  if (goldImage != nullptr) goldImage->Object().SetActive(false);
  AfterAnimationEnd();
}

void NewTurnPopup::AfterAnimationEnd() {
  if (ended_) return;
  // Set before the hide, which unbinds the banner: OnUnbind then sees a finished banner and
  // doesn't send the end event again.
  ended_ = true;
  CorePlay& play = Play();
  play.AnimationController->AnimationRailsBarPhaseEndEvent.Fire(AnimationsRailsStateEventType::NewTurnHide);
  play.Services().Views->Hide(Core::View::ViewType::Popup_NewTurnPopup);
}
NewTurnPopup::NewTurnPopup() = default;
NewTurnPopup::~NewTurnPopup() = default;

}  // namespace Torvane::Quarn::Game::Ui
