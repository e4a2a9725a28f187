/*
 * Builds the settings screen as a tree of template objects in code: a backdrop and title, a card
 * of option rows on the left and a card for the player on the right. The helpers at the top add
 * one row or button each, and the builder then places them by fixed offsets from the cards' edges.
 * Once the tree stands, the controller's record goes on the root, and its links find their targets
 * by paths of object names below the root. The references into the tree last only until a sibling
 * is added, so each object is finished before the next one joins the same parent.
 */
#include "menus/SettingsTemplates.h"

#include <array>
#include <string>

#include "match_hud/TemplateKit.h"
#include "menus/MenuTemplates.h"
#include "menus/SettingsController.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

// The cards are 580 wide, so a 540 row leaves 20 free at either side.
constexpr float kRowWidth = 540;
// Shared by the row buttons and the quality list, so that the controls line up in one column at
// the right.
constexpr float kControlWidth = 230;

// A row of a card: its caption at the left; the control is placed at its right end by the caller.
TemplateObject& Row(TemplateObject& card, const std::string& name, const char* caption, float y) {
  // Anchored and pivoted at the card's top centre, so y is the distance of the row's top edge
  // below the card's top, written as a negative number.
  auto& row = Kit::Rect(card, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kRowWidth, 64}, {0, y});
  // The caption gets what the control leaves over, less a gap of 16: 540 - 230 - 16 = 294 units.
  // Longer texts have to shrink into that.
  auto& label = Kit::Rect(row, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kRowWidth - kControlWidth - 16, 56}, {0, 0});
  Kit::Text(label, caption, 24, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(label, 16);
  return row;
}

// A button at the right end of a row, its caption a label the screen may write.
TemplateObject& RowButton(TemplateObject& row, const char* caption, Color fill = Kit::kAmber, Color ink = Kit::kInk) {
  auto& button = Kit::Button(row, "Button", caption, {1, 0.5f}, {1, 0.5f}, {kControlWidth, 52}, {0, 0}, fill, ink, 22);
  // The caption is reached through the button's children, since the kit hands back the button
  // itself. The language button's caption is rewritten by the screen, so its width isn't fixed
  // here.
  for (auto& child : button.Children) Kit::ShrinkToFit(child, 14);
  return button;
}

// A full-width button of the right card.
TemplateObject& WideButton(TemplateObject& card, const std::string& name, const char* caption, float y) {
  // These buttons are 48 tall and the callers step y by 56, which leaves 8 between them: -164,
  // -220, -276.
  auto& button = Kit::Button(card, name, caption, {0.5f, 1}, {0.5f, 1}, {kRowWidth, 48}, {0, y}, Kit::kPanelLight, Kit::kText, 22);
  for (auto& child : button.Children) Kit::ShrinkToFit(child, 14);
  return button;
}

}  // namespace

// Returns the tree by value, and builds it anew at each call.
TemplateObject SettingsScreenTemplate() {
  using View::Settings::Data::SettingsControllerData;
  auto root = Kit::ScreenRoot("SettingsScreen");
  Kit::Fill(root, kMenuBackdrop, true);
  Kit::Label(root, "Title", "Settings", 40, Kit::kAmber, {600, 56}, {0, 244});

  // The options: music, sound, display quality, language, the rooms' notifications.
  auto& options = Kit::Centered(root, "Options", {580, 380}, {-310, 20});
  // Rows are 64 tall and 72 apart, from -14 to -302. The last one ends at 302 + 64 = 366 of the
  // card's 380, so a sixth row would need a taller card or a smaller step.
  Kit::Fill(options, kMenuCard);
  const std::string at = "Options/";
  RowButton(Row(options, "Music", "Music", -14), "On");
  RowButton(Row(options, "Sound", "Sound effects", -86), "On");
  auto& quality = Row(options, "Quality", "Graphics quality", -158);
  // The quality list: a paged scroll of the four names between its arrows.
  auto& scroll = Kit::Rect(quality, "Scroll", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {kControlWidth - 80, 52}, {-40, 0});
  // The 230 of the control column split into arrow 36, gap 4, list 150, gap 4, arrow 36. The
  // list's right edge sits 40 in from the row's end for that reason.
  Kit::Fill(scroll, Kit::kPanelLight, true);
  // The content is four panels wide and the window one, so the mask is what keeps the other three
  // names from showing beside the current one.
  scroll.With<::Common::Quarn::Templates::RectMaskData>();
  // The content hangs from the viewport's top left and the panels' centres sit on its middle
  // line, where the snap scroll measures them from.
  constexpr float kPanelWidth = kControlWidth - 80;
  auto& content = Kit::Rect(scroll, "Content", {0, 1}, {0, 1}, {0, 1}, {kPanelWidth * 4, 52});
  // Each word is at once the panel's object name, its first text and the last part of its link
  // path below. The order has to match QualityKeys in the controller's header, because a quality
  // is picked by its panel's place in the list.
  constexpr std::array<const char*, 4> kQualities = {"Low", "Medium", "High", "Ultra"};
  for (std::size_t i = 0; i < kQualities.size(); ++i) {
    // The pivot is the panel's centre, so the half step puts the centres at 75, 225, 375 and 525
    // for panels 150 wide, and -26 is half the height of 52.
    auto& panel = Kit::Rect(content, kQualities[i], {0, 1}, {0, 1}, {0.5f, 0.5f}, {kPanelWidth, 52},
                            {kPanelWidth * (static_cast<float>(i) + 0.5f), -26});
    Kit::Text(panel, kQualities[i], 22, Kit::kText);
    Kit::ShrinkToFit(panel, 14);
  }
  auto& rect = scroll.With<::Common::Quarn::Templates::ScrollRectData>();
  // Links are paths, not references, so they may name objects that are not built yet, as the
  // arrows' links do below.
  rect.Content = At(at + "Quality/Scroll/Content");
  rect.Viewport = At(at + "Quality/Scroll");
  // The content is as tall as its window, so there is only sideways travel.
  rect.Vertical = false;
  scroll.With<::Common::Quarn::Templates::SnapScrollData>().StartingPanel = 1;
  auto& arrows = scroll.With<::Common::Quarn::Templates::SnapScrollArrowsData>();
  arrows.ButtonUp = At(at + "Quality/Previous");
  arrows.ButtonDown = At(at + "Quality/Next");
  arrows.Scroll = At(at + "Quality/Scroll");
  // The arrows last: adding to the row moves the scroll's object.
  Kit::Button(quality, "Previous", "\u2039", {1, 0.5f}, {1, 0.5f}, {36, 52}, {-kControlWidth + 36, 0}, Kit::kPanel, Kit::kAmber, 30);
  Kit::Button(quality, "Next", "\u203A", {1, 0.5f}, {1, 0.5f}, {36, 52}, {0, 0}, Kit::kPanel, Kit::kAmber, 30);
  RowButton(Row(options, "Language", "Language", -230), "English", Kit::kPanelLight, Kit::kText);
  auto& rooms = Row(options, "Rooms", "Notify me of new rooms", -302);
  auto& toggle = Kit::Rect(rooms, "Toggle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {52, 52}, {0, 0});
  Kit::Fill(toggle, Kit::kPanelLight, true);
  toggle.With<Data::ToggleData>();
  auto& check = Kit::Stretch(toggle, "Check");
  Kit::Text(check, "\u2714", 34, Kit::kAmber);

  // The player: name and id, the new name with its loading mark, the store, help and policy.
  auto& player = Kit::Centered(root, "Player", {580, 380}, {310, 20});
  Kit::Fill(player, kMenuCard);
  auto& caption = Kit::Rect(player, "Caption", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kRowWidth, 36}, {0, -12});
  Kit::Text(caption, "Player name", 22, Kit::kMuted, TextAnchor::MiddleLeft);
  // The id is the account's, its width not known ahead: it shrinks where its digits run wide.
  auto& name = Kit::Rect(player, "Name", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kRowWidth - 240, 40}, {-120, -48});
  Kit::Text(name, "", 28, Kit::kText, TextAnchor::MiddleLeft);
  auto& id = Kit::Rect(player, "Id", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {230, 40}, {kRowWidth / 2 - 115, -48});
  Kit::Text(id, "", 18, Kit::kMuted, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(id, 12);
  // The input spans -270 to 90 and the change button 110 to 270, so a change to one width has to
  // be matched in the other.
  auto& input = Kit::Rect(player, "Input", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kRowWidth - 180, 52}, {-90, -100});
  Kit::Fill(input, Kit::kPanelLight, true);
  auto& field = input.With<View::Settings::Data::InputFieldData>();
  // This is only the upper limit; the lower one is checked by the controller, which wants more
  // than two characters.
  field.CharacterLimit = 40;
  auto& typed = Kit::Stretch(input, "Text", {10, 0});
  Kit::Text(typed, "", 22, Kit::kText, TextAnchor::MiddleLeft);
  Kit::Button(player, "ChangeButton", "Change", {0.5f, 1}, {0.5f, 1}, {160, 52}, {kRowWidth / 2 - 80, -100});
  auto& loading = Kit::Rect(player, "Loading", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {44, 44}, {-kRowWidth / 2 - 6, -104});
  // Starts hidden, and the spinning image is its child, so switching this one object shows or
  // hides the whole mark.
  loading.Active = false;
  auto& spinner = Kit::Stretch(loading, "Image");
  Kit::Text(spinner, "\u21BB", 34, Kit::kAmber);
  WideButton(player, "RestoreButton", "Restore purchases", -164);
  WideButton(player, "FeedbackButton", "Send feedback", -220);
  WideButton(player, "PrivacyButton", "Privacy policy", -276);
  // The bottom pair hangs from the card's lower corners. Its top is at 12 + 40 = 52 from the foot,
  // and the privacy button ends at 380 - 324 = 56, so 4 units are left between them.
  auto& debug = Kit::Button(player, "DebugButton", "Debug", {0, 0}, {0, 0}, {170, 40}, {20, 12}, Kit::kPanel, Kit::kMuted, 20);
  // Hidden in the template, like the back button below; whoever opens the screen sees them only
  // after they are switched on.
  debug.Active = false;
  auto& back = Kit::Button(player, "BackButton", "Back", {1, 0}, {1, 0}, {170, 40}, {-20, 12}, Kit::kAmber, Kit::kInk, 22);
  back.Active = false;

  // Added last, when the whole tree is in place. Each link of the controller's list gets its
  // target or value here. The paths repeat the names given above, so renaming an object means
  // changing its path too.
  auto& v = root.With<SettingsControllerData>();
  v.inMusicButtonText = At(at + "Music/Button/Caption");
  v.inSoundButtonText = At(at + "Sound/Button/Caption");
  v.displayQualitySnapScroll = At(at + "Quality/Scroll");
  // Pushed in panel order, so that an index into this list and a panel number mean the same
  // quality.
  for (const char* q : kQualities) v.displayQuality.push_back(At(at + "Quality/Scroll/Content/" + q));
  v.musicButton = At(at + "Music/Button");
  v.soundFxButton = At(at + "Sound/Button");
  v.languageButton = At(at + "Language/Button");
  v.languageText = At(at + "Language/Button/Caption");
  v.showRoomsNotificationsToggle = At(at + "Rooms/Toggle");
  v.playerName = At("Player/Name");
  v.playerId = At("Player/Id");
  v.userNameInputField = At("Player/Input");
  v.userNameInputText = At("Player/Input/Text");
  v.changePlayerNameButton = At("Player/ChangeButton");
  v.playerNameLoadingIndicationContainer = At("Player/Loading");
  v.playerNameLoadingIndicationImage = At("Player/Loading/Image");
  v.restorePurchaseButton = At("Player/RestoreButton");
  v.leaveFeedbackButton = At("Player/FeedbackButton");
  v.privacyPolicyButton = At("Player/PrivacyButton");
  v.debugButton = At("Player/DebugButton");
  v.backButton = At("Player/BackButton");
  // The on colours equal the default fill and ink of RowButton, so the music and sound buttons,
  // built with the caption "On", already look switched on before the controller first refreshes
  // them.
  v.buttonOnColor = Kit::kAmber;
  v.buttonOffColor = Kit::kPanelLight;
  v.buttonOnTextColor = Kit::kInk;
  v.buttonOffTextColor = Kit::kText;
  v.loadingImageRotateDuration = 1;
  return root;
}

}  // namespace Torvane::Quarn::View::Menus
