#include "match_popups/TutorialPopupTemplates.h"

#include "game_icons/IconsHolder.h"
#include "match_hud/TemplateKit.h"
#include "match_popups/MetaPopupTemplates.h"
#include "match_popups/TutorialPopups.h"

namespace Torvane::Quarn::View::Popups {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using Platform::UI::TextOverflow;
using T::TemplateObject;

constexpr Color kBubble{0.94f, 0.93f, 0.89f, 1};
constexpr Color kStill{0.05f, 0.06f, 0.09f, 1};

// A label of the text tables: its English text kept for the tools, its key for the player's language.
TemplateObject& KeyedLabel(TemplateObject& parent, const std::string& name, const char* key, const char* english, float size,
                           Color colour, T::StoredVector2 box, T::StoredVector2 at = {}, bool wrap = false) {
  auto& o = Kit::Centered(parent, name, box, at);
  auto& label = Kit::Text(o, english, size, colour);
  label.TextKey = key;
  if (wrap) label.Overflow = TextOverflow::Wrap;
  Kit::ShrinkToFit(o, size * 0.6f);
  return o;
}
// A button whose caption is a key of the text tables.
TemplateObject& KeyedButton(TemplateObject& parent, const std::string& name, const char* key, const char* english, T::StoredVector2 anchor,
                            T::StoredVector2 pivot, T::StoredVector2 size, T::StoredVector2 at, Color fill = Kit::kAmber,
                            Color ink = Kit::kInk) {
  auto& b = Kit::Button(parent, name, english, anchor, pivot, size, at, fill, ink, 24);
  for (auto& component : b.Children.back().Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
  }
  Kit::ShrinkToFit(b.Children.back(), 14);
  return b;
}

// The amber band with its title, a key of the text tables.
void KeyedHeader(TemplateObject& card, const char* key, const char* english) {
  auto& header = MetaPopupTemplates::Header(card, english);
  for (auto& component : header.Children.back().Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
  }
}

// The tip: title band, the picture (or the clip playing on the surface in its container), the
// text, the button.
TemplateObject Tip() {
  auto root = MetaPopupTemplates::PopupRoot("TutorialTipPopup");
  auto& card = MetaPopupTemplates::Card(root, {640, 540});
  KeyedHeader(card, "TXT_TUTORIAL", "Tutorial");
  auto& picture = Kit::Centered(card, "DescriptionImage", {300, 220}, {0, 70});
  // The tips' pictures are drawn in about this box's shape (their sprites carry no size).
  Kit::Picture(picture).PreserveAspect = false;
  auto& video = Kit::Centered(card, "VideoContainer", {300, 220}, {0, 70});
  Kit::Fill(video, kStill);
  Kit::Picture(Kit::Stretch(video, "Surface", {6, 6}));
  video.Active = false;
  auto& description = Kit::Centered(card, "Description", {580, 110}, {0, -120});
  Kit::Text(description, "", 22, Kit::kText).Overflow = TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 14);
  KeyedButton(card, "BottomButton", "TXT_OK", "OK", {0.5f, 0}, {0.5f, 0}, {220, 60}, {0, 20});
  auto& v = root.With<Data::TutorialTipPopupViewData>();
  v.mainContainer = At("Card");
  v.titleValue = At("Card/Header/Title");
  v.descriptionValue = At("Card/Description");
  v.descriptionImage = At("Card/DescriptionImage");
  v.videoContainer = At("Card/VideoContainer");
  v.videoSurface = At("Card/VideoContainer/Surface");
  v.bottomButton = At("Card/BottomButton");
  v.bottomButtonText = At("Card/BottomButton/Caption");
  return root;
}

// The note: a band across the lower screen, the mask at its left, the typed text, the button on.
// The whole band is the content button; the next button stands on it.
TemplateObject Note() {
  auto root = Kit::ScreenRoot("TutorialNotePopup");
  auto& card = Kit::Rect(root, "Card", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {900, 220}, {0, 30});
  Kit::Fill(card, Kit::kPanel, true);
  card.With<T::ButtonData>();
  auto& mask = Kit::Rect(card, "Mask", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {170, 170}, {24, 0});
  Kit::Fill(mask, Kit::kPanelLight);
  Kit::Picture(Kit::Stretch(mask, "Picture", {10, 10}));
  auto& description = Kit::Rect(card, "Description", {0, 0}, {1, 1}, {0, 0.5f}, {-470, -40}, {214, 0});
  Kit::Text(description, "", 24, Kit::kText, TextAnchor::MiddleLeft).Overflow = TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 15);
  KeyedButton(card, "NextButton", "TXT_CONTINUE", "Continue", {1, 0.5f}, {1, 0.5f}, {210, 60}, {-24, 0});
  auto& v = root.With<Data::TutorialNotePopupViewData>();
  v.mainContainer = At("Card");
  v.descriptionValue = At("Card/Description");
  v.contentButton = At("Card");
  v.nextButton = At("Card/NextButton");
  v.maskImage = At("Card/Mask/Picture");
  // The mask flickers through three faces of the tribes' icons.
  v.maskSprites = {Game::Ui::IconSpriteName("tribal"), Game::Ui::IconSpriteName("europeans"), Game::Ui::IconSpriteName("persians")};
  return root;
}

// The bubble: a light body with its title, text and button, and the pointer on its tile's side.
TemplateObject QuestInfo() {
  auto root = Kit::ScreenRoot("TutorialTipQuestInfoPopup");
  // The point the bubble hangs from: the body stands on one side of it, the pointer on the other.
  auto& bubble = Kit::Centered(root, "Bubble", {0, 0});
  auto& body = Kit::Centered(bubble, "Body", {420, 180});
  Kit::Fill(body, kBubble, true);
  auto& title = Kit::Rect(body, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-32, 40}, {0, -10});
  Kit::Text(title, "", 26, Kit::kInk);
  Kit::ShrinkToFit(title, 16);
  auto& description = Kit::Rect(body, "Description", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-32, -110}, {0, 4});
  Kit::Text(description, "", 20, Kit::kInk).Overflow = TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 13);
  KeyedButton(body, "ActionButton", "TXT_OK", "OK", {0.5f, 0}, {0.5f, 0}, {140, 44}, {0, 10});
  auto& triangle = Kit::Centered(bubble, "Triangle", {36, 22});
  Kit::Fill(triangle, kBubble);
  auto& v = root.With<Data::TutorialTipQuestInfoPopupViewData>();
  v.titleValue = At("Bubble/Body/Title");
  v.descriptionValue = At("Bubble/Body/Description");
  v.actionButton = At("Bubble/Body/ActionButton");
  v.bubbleBodyImage = At("Bubble/Body");
  v.bubbleTriangleImage = At("Bubble/Triangle");
  v.bubbleBodyRect = At("Bubble/Body");
  v.bubbleTriangleRect = At("Bubble/Triangle");
  return root;
}

// The welcome: the step pictures over the typed greeting, the rate and site buttons, the cross.
TemplateObject Welcome() {
  auto root = MetaPopupTemplates::PopupRoot("TutorialWelcomePopup");
  auto& card = MetaPopupTemplates::Card(root, {620, 460});
  // The view leaves the cross unwired: it stays hidden, so that no control on the card does nothing.
  MetaPopupTemplates::CloseButton(card);
  card.Children.back().Active = false;
  const char* pictures[] = {"tribal", "europeans", "persians"};
  for (int i = 0; i < 3; ++i) {
    auto& step = Kit::Centered(card, "Step" + std::to_string(i), {170, 170}, {0, 100});
    Kit::Picture(step, Game::Ui::IconSpriteName(pictures[i]));
    step.Active = i == 0;
  }
  auto& description = Kit::Centered(card, "Description", {560, 100}, {0, -50});
  Kit::Text(description, "", 26, Kit::kText).Overflow = TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 16);
  KeyedButton(card, "SiteButton", "TXT_VIEW_OUR_SITE", "Our site", {0.5f, 0}, {0.5f, 0}, {240, 60}, {-135, 24}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ActionButton", "TXT_RATEUS", "Rate us", {0.5f, 0}, {0.5f, 0}, {240, 60}, {135, 24});
  auto& v = root.With<Data::TutorialWelcomePopupViewData>();
  v.descriptionValue = At("Card/Description");
  v.siteButton = At("Card/SiteButton");
  v.actionButton = At("Card/ActionButton");
  v.closeButton = At("Card/CloseButton");
  v.step0Image = At("Card/Step0");
  v.step1Image = At("Card/Step1");
  v.step2Image = At("Card/Step2");
  return root;
}

// The losing advantage: the question and its three answers in a column.
TemplateObject LosingAdvantage() {
  auto root = MetaPopupTemplates::PopupRoot("TutorialLosingAdvantagePopup");
  auto& card = MetaPopupTemplates::Card(root, {600, 470});
  KeyedHeader(card, "TXT_TUTORIAL", "Tutorial");
  KeyedLabel(card, "Message", "TXT_TUTORIAL_LOSING_ADVANTAGE", "The enemy is gaining the upper hand. Skip the tutorial, start it again or play on?",
             24, Kit::kText, {540, 110}, {0, 100}, true);
  KeyedButton(card, "SkipButton", "TXT_SKIP_TUTORIAL", "Skip the tutorial", {0.5f, 0}, {0.5f, 0}, {340, 60}, {0, 180}, Kit::kPanelLight,
              Kit::kText);
  KeyedButton(card, "RestartButton", "TXT_RESTART", "Restart", {0.5f, 0}, {0.5f, 0}, {340, 60}, {0, 104}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ContinueButton", "TXT_CONTINUE", "Continue", {0.5f, 0}, {0.5f, 0}, {340, 60}, {0, 28});
  auto& v = root.With<Data::TutorialLosingAdvantagePopupViewData>();
  v.skipButton = At("Card/SkipButton");
  v.restartButton = At("Card/RestartButton");
  v.continueButton = At("Card/ContinueButton");
  return root;
}

}  // namespace

void TutorialPopupTemplates::Add(std::vector<std::pair<std::string, TemplateObject>>& all) {
  const std::string at = "Templates/UI/Popup/";
  all.emplace_back(at + "TutorialTipPopup", Tip());
  all.emplace_back(at + "TutorialNotePopup", Note());
  all.emplace_back(at + "TutorialTipQuestInfoPopup", QuestInfo());
  all.emplace_back(at + "TutorialWelcomePopup", Welcome());
  all.emplace_back(at + "TutorialLosingAdvantagePopup", LosingAdvantage());
}

}  // namespace Torvane::Quarn::View::Popups
