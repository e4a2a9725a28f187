/*
 * Fills five popups from their models on binding and turns button presses into hides, completions
 * or the end of the match. The tip, the note and the bubble share one order: the completion is
 * taken out of the model, the popup is hidden, and then the completion runs, so it may open
 * another popup or show the same tip again. The tip's video takes two stages, since binding only
 * loads the clip and resets the player, while a later Update starts the routine that plays it.
 * Unbinding stops what could still call back into a view: the play routine, the tweens and the
 * bubble's delayed placement.
 */
#include "match_popups/TutorialPopups.h"

#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "map_scene/MapCommonRenderer.h"
#include "match_client/CorePlay.h"
#include "match_hud/HudView.h"
#include "match_popups/HelpPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/RateUs.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_audio/AudioSource.h"
#include "platform_video/VideoClip.h"
#include "platform_video/VideoPlayer.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "app/App.h"
#include "ui_toolkit/resources/ResourceApi.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewLayer;
using Core::View::ViewType;
using Game::Interaction::PointerOverUiChecker;

namespace {

// A picture by its texture name, at the icons' size (the image lays it out in its own box).
Platform::UI::SpriteRef PictureSprite(const std::string& name) {
  return std::make_shared<Platform::UI::Sprite>(name, Platform::Vector2{Game::Ui::IconsHolder::IconSize, Game::Ui::IconsHolder::IconSize});
}

// Takes the callback out of the tip, so that it runs once whatever the callback itself does.
std::function<void()> Take(std::function<void()>& action) {
  auto taken = std::move(action);
  // A moved-from std::function is left in an unspecified state, so it is emptied by hand; a second
  // Take on the same field then gives an empty function and the callers skip it.
  action = nullptr;
  return taken;
}

// The clip at a resource path (the app's resources, with its asset provider), or null when there
// is none or it is no clip.
std::shared_ptr<const Platform::Video::VideoClip> LoadClip(const std::string& path) {
  try {
    // Get and Parse both stand inside the try: a std::runtime_error from either one becomes null,
    // while any exception of another kind passes on to the binding.
    return Platform::Video::VideoClip::Parse(Core::App::Get<::Common::Quarn::Api::ResourceApi::ResourceApi>()->Get(path));
  } catch (const std::runtime_error&) {
    return nullptr;  // not found
  }
}

std::string LocalText(const char* key) {
  // A key without a text gives an empty string, so callers can hand the result straight to a label
  // or a tween.
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr ? *text : std::string();
}

void Kill(Platform::Tweening::TweenPtr& tween) {
  if (!tween) return;
  // The caller's pointer is emptied before the tween is killed, so code run by the kill finds no
  // tween there and cannot kill it a second time.
  auto running = std::move(tween);
  tween.reset();
  running->Kill(false);
}

std::shared_ptr<TutorialTip> SampleTip() {
  auto tip = std::make_shared<TutorialTip>();
  tip->Title = LocalText("TXT_TUTORIAL");
  tip->Description = LocalText("TXT_TUTORIAL_INTRO1");
  tip->ImageName = "Sample";
  return tip;
}

}  // namespace

// ---- the tip ----

Core::View::ViewModel TutorialTipPopupView::SampleModel() const { return Core::View::ViewModel(SampleTip()); }

// Picks picture or clip by ImageName alone, then resets the player in both cases, since the view
// may have played a clip in an earlier showing. A null tip throws before anything on the popup is
// changed.
void TutorialTipPopupView::OnStartBind() {
  const auto& tip = Model();
  if (tip == nullptr) throw std::invalid_argument("The tip popup needs a tip");
  // Without a title the label keeps what it showed.
  if (!tip->Title.empty()) SetText(titleValue, tip->Title);
  SetText(descriptionValue, tip->Description);
  isVideo_ = tip->ImageName.empty();
  if (isVideo_) {
    currentClip_ = LoadClip(VideosFolder + tip->ClipName);
    descriptionImage->Object().SetActive(false);
    // A tip with neither picture nor clip shows its text alone, not an empty panel above it.
    videoContainer->SetActive(!tip->ClipName.empty());
  } else {
    // Drops the clip of an earlier showing, so that CurrentClip() is null while a picture is
    // shown.
    currentClip_.reset();
    descriptionImage->SetSprite(PictureSprite(ImagesFolder + tip->ImageName));
    descriptionImage->Object().SetActive(true);
    videoContainer->SetActive(false);
  }
  ResetPlayer();
  BindClick(bottomButton, [this] {
    // Taken before the hide, because the model may no longer be bound afterwards; from there on
    // the handler uses only its local copy.
    auto done = Model() != nullptr ? Take(Model()->ActionComplete) : nullptr;
    HideView(ViewType::Popup_TutorialTipPopup);
    if (done) done();
  });
  // Must follow ResetPlayer, which clears this flag: set any earlier, it would be lost and Update
  // would never start the clip.
  isBind_ = true;
}

// Brings the player back to an empty state for both binding and unbinding. The routine is stopped
// first, because it may be waiting inside PlayVideo and would otherwise go on to play after the
// reset. The player component is added to the container once and reused by later showings;
// currentClip_ is left alone, as OnStartBind has already set it by then.
void TutorialTipPopupView::ResetPlayer() {
  if (playRoutine_ != 0) StopRoutine(playRoutine_);
  playRoutine_ = 0;
  if (videoPlayer_ == nullptr) {
    videoPlayer_ = &videoContainer->AddComponent<Platform::Video::VideoPlayer>();
    videoPlayer_->targetImage = videoSurface;
  }
  videoPlayer_->Stop();
  isBind_ = false;
  isPrepared_ = false;
  videoPlayer_->SetClip(nullptr);
  videoPlayer_->ReleaseTexture();
}

void TutorialTipPopupView::Update() {
  AnimationPopupBase::Update();
  // Waits until the container is active in the hierarchy. A tip with neither picture nor clip
  // keeps its container inactive, so it never gets past this line.
  if (!isVideo_ || !isBind_ || isPrepared_ || videoPlayer_ == nullptr || !videoPlayer_->Object().ActiveInHierarchy()) return;
  // Marks that the routine was started, not that the player is ready. Set before the start, it
  // keeps the next frames from starting a second routine, also when the clip is null.
  isPrepared_ = true;
  playRoutine_ = StartRoutine(PlayVideo(currentClip_));
}

// The clip comes by value so that the routine's own frame keeps it alive, whatever happens to
// currentClip_ in the meantime.
Platform::Routine TutorialTipPopupView::PlayVideo(std::shared_ptr<const Platform::Video::VideoClip> clip) {
  using Platform::Video::VideoAudioOutputMode;
  using Platform::Video::VideoSource;
  Platform::Video::VideoPlayer& player = *videoPlayer_;
  // The sound source plays only when told, so it has nothing to turn off at waking.
  player.playOnAwake = false;
  player.isLooping = true;
  if (audioSource != nullptr) audioSource->Pause();
  player.source = VideoSource::VideoClip;
  player.SetClip(std::move(clip));
  player.audioOutputMode = VideoAudioOutputMode::AudioSource;
  player.EnableAudioTrack(0, true);
  player.SetTargetAudioSource(0, audioSource);
  player.Prepare();
  // The tips ask nothing of the loop point or the start: the handlers only stand in their place.
  player.loopPointReached = [](Platform::Video::VideoPlayer&) {};
  // One wait of 0.3 seconds, not a loop: Play is called afterwards whether or not the player has
  // become ready.
  if (!player.IsPrepared()) co_await Platform::WaitSeconds(PrepareWaitSeconds);
  player.started = [](Platform::Video::VideoPlayer&) {};
  player.Play();
  if (audioSource != nullptr) audioSource->Unpause();
}

void TutorialTipPopupView::OnUnbind() {
  // The player is reset before the base class unbinds, so no play routine outlives the binding.
  ResetPlayer();
  AnimationPopupBase::OnUnbind();
}

// ---- the note ----

Core::View::ViewModel TutorialNotePopupView::SampleModel() const { return Core::View::ViewModel(SampleTip()); }

void TutorialNotePopupView::OnStartBind() {
  if (Model() == nullptr) throw std::invalid_argument("The note popup needs a tip");
  // Map taps count as taps on the interface until the next button click clears the flag.
  PointerOverUiChecker::IsBlockedUiForClick = true;
  ShowDescription();
  BindClick(contentButton, [this] { Next(); });
  BindClick(nextButton, [this] { Next(); });
}

void TutorialNotePopupView::Next() {
  // A copy of the shared pointer, not a reference: it keeps the tip alive while the before-close
  // action and the hide run, even if they replace or release the model.
  const auto tip = Model();
  if (tip == nullptr) return;
  if (auto before = Take(tip->ActionCompleteBeforeClose)) before();
  // Read only after the before-close action has run, so a completion which that action sets or
  // clears is the one that counts.
  auto done = Take(tip->ActionComplete);
  HideView(ViewType::Popup_TutorialNotePopup);
  if (done) done();
}

// Starts the mask's flicker and the typing as two separate tweens, after ending those of an
// earlier showing. Without mask sprites the mask keeps its picture and only the text is typed.
void TutorialNotePopupView::ShowDescription() {
  KillMask();
  if (!maskSprites.empty()) {
    maskImage->SetSprite(PictureSprite(maskSprites.front()));
    auto sequence = Host().System<Platform::Tweening::TweenManager>().NewSequence();
    sequence->AppendInterval(timeSlideAnimation).AppendCallback([this] { NextMask(); });
    // Two rounds of the pictures and one more: three sprites give 7 loops, at 0.2 seconds each
    // about 1.4 seconds. From index 0 the callbacks show 0, 1, 2, 0, 1, 2, 0 and leave the index
    // at 1, where the next showing goes on.
    sequence->SetLoops(static_cast<int>(maskSprites.size()) * 2 + 1);
    sequence->SetLink(Object());
    sequencesMask_ = sequence;
  }
  Kill(tweenText_);
  SetText(descriptionValue, "");
  tweenText_ = Platform::Tweening::Tweens::TypeText(*descriptionValue, Model()->Description, timeTextAnimation);
  tweenText_->SetLink(Object());
}

void TutorialNotePopupView::NextMask() {
  if (maskSprites.empty()) return;
  // The wrap is checked before use, not after the increment, so the index may equal the size
  // between calls and a shorter sprite list is also covered.
  if (currentIndexMask_ >= maskSprites.size()) currentIndexMask_ = 0;
  maskImage->SetSprite(PictureSprite(maskSprites[currentIndexMask_]));
  ++currentIndexMask_;
}

void TutorialNotePopupView::KillMask() { Kill(sequencesMask_); }

void TutorialNotePopupView::OnUnbind() {
  KillMask();
  Kill(tweenText_);
  AnimationPopupBase::OnUnbind();
}

// ---- the quest-info bubble ----

Core::View::ViewModel TutorialTipQuestInfoPopupView::SampleModel() const {
  auto tip = std::make_shared<MatchClient::TipInfoPopup>();
  tip->Title = LocalText("TXT_TUTORIAL_TASKS");
  tip->Description = LocalText("TXT_QUEST_ENDTUTORIALBATTLE_DESCRIPTION");
  tip->TipSettings = std::make_shared<MatchClient::TipSettings>();
  tip->TipSettings->Anchor = MatchClient::TipAnchor::Bottom;
  return Core::View::ViewModel(tip);
}

// Empty texts leave the labels as they were. Without TipSettings the bubble stays where its
// template put it, but its button is still wired.
void TutorialTipQuestInfoPopupView::OnBind() {
  const auto& tip = Model();
  if (tip == nullptr) throw std::invalid_argument("The quest-info popup needs a tip");
  if (!tip->Title.empty()) SetText(titleValue, tip->Title);
  if (!tip->Description.empty()) SetText(descriptionValue, tip->Description);
  if (tip->TipSettings != nullptr) {
    const bool bottom = tip->TipSettings->Anchor == MatchClient::TipAnchor::Bottom;
    // Drives all the anchors and pivots below. Bottom gives 1: both anchors at y 1, the triangle's
    // pivot at 1 and the body's at 0. Any other anchor gives 0, 0 and 1, so the two pivots are
    // always opposite.
    const float value = bottom ? 1.0f : 0.0f;
    bubbleTriangleImage->SetSprite(PictureSprite(bottom ? triangleBottomImage : triangleTopImage));
    bubbleTriangleRect->SetAnchors({0.5f, value}, {0.5f, value});
    bubbleBodyRect->SetAnchors({0.5f, value}, {0.5f, value});
    bubbleTriangleRect->SetPivot({0.5f, value});
    bubbleBodyRect->SetPivot({0.5f, 1 - value});
    // The delayed placement holds a bare pointer to the view, so it checks this flag first. It
    // shares ownership of the flag and can read it even after the view has dropped its own share.
    alive_ = std::make_shared<bool>(true);
    auto place = [this, alive = alive_] {
      if (*alive) SetPositionToTile();
    };
    if (auto* timing = IPopupTiming::Current()) {
      timing->RunNextTime(place);
    } else {
      // With no timing service at hand the bubble is placed at once.
      place();
    }
  }
  BindClick(actionButton, [this] {
    auto done = Model() != nullptr ? Take(Model()->ActionComplete) : nullptr;
    HideView(ViewType::Popup_TutorialTipQuestInfoPopup);
    if (done) done();
  });
}

void TutorialTipQuestInfoPopupView::SetPositionToTile() {
  const auto& tip = Model();
  if (tip == nullptr || tip->TipSettings == nullptr || tip->TipSettings->MapDimension == nullptr) return;
  const Platform::Camera* camera = Host().MainCamera();
  if (camera == nullptr) return;
  const auto& settings = *tip->TipSettings;
  const auto& map = *settings.MapDimension;
  const auto tile = settings.TilePosition;
  // The map's tile Y runs along the world's z axis; the world's y is the height of the tile's
  // content.
  const Platform::Vector3 world{map.GetTilePosX(tile.X), map.GetContentTileHeight(tile.X, tile.Y), map.GetTilePosY(tile.Y)};
  const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
  const Platform::Vector3 margin = settings.MarginVector;
  auto& body = bubbleBodyImage->GetTransform();
  // The body's pivot x is 0.5, set in OnBind, so this is the middle of the body and the limits lie
  // half a width to either side.
  const float bx = body.Position().x;
  const float wb = bubbleBodyRect->GetRect().width;
  const float wt = bubbleTriangleRect->GetRect().width;
  // The triangle stays one triangle width inside the body's edges.
  const float want = screen.x + margin.x;
  // With the body at 500, 420 wide, and a triangle 36 wide, x stays between 326 and 674: a wanted
  // 700 becomes 674, a wanted 300 becomes 326.
  const float x = want > bx + wb / 2 - wt ? bx + wb / 2 - wt : std::max(want, bx - wb / 2 + wt);
  bubbleTriangleImage->GetTransform().SetPosition({x, screen.y + margin.y, screen.z + margin.z});
  const Platform::Vector3 at = body.Position();
  // The body moves only in y, 70 less than the triangle's y for Bottom and 70 more otherwise: a
  // triangle at 400 puts it at 330 or 470. Its x stays, which is why the triangle is clamped to
  // the body and not the body moved to the tile.
  const float y = settings.Anchor == MatchClient::TipAnchor::Bottom ? screen.y + margin.y - 70 : screen.y + margin.y + 70;
  body.SetPosition({at.x, y, at.z});
}

void TutorialTipQuestInfoPopupView::OnUnbind() {
  if (alive_) *alive_ = false;
  alive_.reset();
}

// ---- the welcome ----

Core::View::ViewModel TutorialWelcomePopupView::SampleModel() const {
  // Static, because the model is given the object's address and must not outlive it.
  static Core::Adapters::RateUs sample;
  return Core::View::ViewModel::Value(&sample);
}

void TutorialWelcomePopupView::OnBind() {
  currentStep_ = 0;
  step0Image->Object().SetActive(true);
  step1Image->Object().SetActive(false);
  step2Image->Object().SetActive(false);
  ShowStep();
  BindClick(actionButton, [this] {
    // Without a rating model the button still closes the popup.
    if (auto* rate = Model()) rate->RateAndReview();
    Close();
  });
  BindClick(siteButton, [] { SystemBrowser::Open(HelpPopupView::SiteUrl); });
}

// Needs currentStep_ from 0 to 2 on entry, as it indexes the three text keys. OnBind sets it to 0
// just before the call, so the first greeting is typed and CurrentStep() reads 1 afterwards.
void TutorialWelcomePopupView::ShowStep() {
  for (auto* step : steps_) step->SetActive(false);
  if (currentStep_ < static_cast<int>(steps_.size())) steps_[static_cast<std::size_t>(currentStep_)]->SetActive(true);
  Kill(tweenText_);
  SetText(descriptionValue, "");
  tweenText_ = Platform::Tweening::Tweens::TypeText(*descriptionValue, LocalText(StepsInfoTag[currentStep_]), timeTextAnimation);
  tweenText_->SetLink(Object());
  ++currentStep_;
}

void TutorialWelcomePopupView::Close() { HideView(ViewType::Popup_TutorialWelcomePopup); }

void TutorialWelcomePopupView::OnUnbind() { Kill(tweenText_); }

// ---- the losing advantage ----

Core::View::ViewModel TutorialLosingAdvantagePopupView::SampleModel() const {
  // Prefers the running match and falls back to the idle one, so the sample always has a match to
  // bind.
  auto* play = PopupContext::Play();
  return Core::View::ViewModel::Value(play != nullptr ? play : &Game::Ui::HudView::IdleMatch());
}

void TutorialLosingAdvantagePopupView::OnBind() {
  BindClick(skipButton, [this] { Quit(true); });
  BindClick(restartButton, [this] { Quit(false); });
  BindClick(continueButton, [] { HideView(ViewType::Popup_TutorialLosingAdvantagePopup); });
}

void TutorialLosingAdvantagePopupView::Quit(bool toMainMenu) {
  // Read before the hide, which may unbind the model; the rest works on this local pointer.
  auto* play = Model();
  HideView(ViewType::Popup_TutorialLosingAdvantagePopup);
  // Also closes the popup that is on top once this one is hidden.
  HideTopPopup();
  // A match that is absent or no longer playing is not quit again, but the view history below is
  // still cleared.
  if (play != nullptr && play->Playing.Get()) play->QuitGame();
  auto* views = Core::View::Views::Current();
  if (views == nullptr) return;
  views->ClearHistory();
  // The menu state is the main menu's model by the view-type rule.
  if (toMainMenu) views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TutorialTipPopupView::TutorialTipPopupView() = default;
TutorialTipPopupView::~TutorialTipPopupView() = default;
TutorialNotePopupView::TutorialNotePopupView() = default;
TutorialNotePopupView::~TutorialNotePopupView() = default;
TutorialTipQuestInfoPopupView::TutorialTipQuestInfoPopupView() = default;
TutorialTipQuestInfoPopupView::~TutorialTipQuestInfoPopupView() = default;
TutorialWelcomePopupView::TutorialWelcomePopupView() = default;
TutorialWelcomePopupView::~TutorialWelcomePopupView() = default;
TutorialLosingAdvantagePopupView::TutorialLosingAdvantagePopupView() = default;
TutorialLosingAdvantagePopupView::~TutorialLosingAdvantagePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
