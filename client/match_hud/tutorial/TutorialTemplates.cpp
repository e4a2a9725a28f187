#include "match_hud/tutorial/TutorialTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/tutorial/TutorialData.h"
#include "match_hud/tutorial/TutorialMenuData.h"

namespace Torvane::Quarn::Game::Ui::TutorialTemplates {

using namespace TemplateKit;

namespace {

constexpr Color kBubble{0.97f, 0.95f, 0.88f, 1};
constexpr Color kDeviant{0.86f, 0.33f, 0.27f, 1};
// The dialogues hide the map and the HUD under them.
constexpr Color kDialogue{0.12f, 0.14f, 0.2f, 1};

// The root of a dialogue: a screen canvas with the scaled container the dialogue grows from.
TemplateObject& DialogueRoot(TemplateObject& root) { return Stretch(root, "Container"); }

TemplateObject BattleScreen() {
  TemplateObject root = ScreenRoot("TutorialBattleScreen");
  // The current task under the top bar, with the task list and show-the-highlight-again buttons.
  auto& panel = Rect(root, "Notification", {0, 1}, {0, 1}, {0, 1}, {420, 56}, {16, -132});
  Fill(panel, kPanel, true);
  Fill(Rect(panel, "Accent", {0, 0}, {0, 1}, {0, 0.5f}, {4, 0}), kAmber);
  auto& title = Rect(panel, "Title", {0, 0}, {1, 1}, {0, 0.5f}, {-132, -8}, {14, 0});
  Text(title, "", 19, kText, TextAnchor::MiddleLeft);
  Button(panel, "ShowInfo", "\u2630", {1, 0.5f}, {1, 0.5f}, {48, 44}, {-60, 0}, kPanelLight, kText, 24);
  Button(panel, "ShowHighlight", "\u25CE", {1, 0.5f}, {1, 0.5f}, {48, 44}, {-6, 0}, kAmber, kInk, 24);
  Button(panel, "NextQuest", "\u25B6", {1, 0.5f}, {1, 0.5f}, {48, 44}, {-114, 0}, kPanelLight, kText, 20).Active = false;
  auto& quest = Rect(panel, "CurrentQuest", {0, 0}, {1, 0}, {0, 1}, {0, 24}, {14, -2});
  Text(quest, "", 16, kMuted, TextAnchor::MiddleLeft);
  quest.Active = false;
  auto& n = panel.With<Data::TutorialBattleNotificationViewData>();
  n.buttonShowInfo = At("Notification/ShowInfo");
  n.buttonShowHighlight = At("Notification/ShowHighlight");
  n.buttonNextQuest = At("Notification/NextQuest");
  n.title = At("Notification/Title");
  n.currentQuest = At("Notification/CurrentQuest");
  // The finger: a pointer standing on the point, its tip down.
  auto& finger = Stretch(root, "Finger");
  finger.Active = false;
  auto& hand = Rect(finger, "Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {64, 64});
  Text(Rect(hand, "Shadow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {2, -3}), "\u25BC", 58, kInk);
  Text(Stretch(hand, "Tip"), "\u25BC", 54, kAmber);
  finger.With<Data::TutorialBattleFingerViewData>().tutorialFinger = At("Finger/Hand");
  auto& d = root.With<Data::TutorialBattleViewData>();
  d.tutorialBattleNotification = At("Notification");
  d.tutorialFinger = At("Finger");
  return root;
}

TemplateObject MessageView() {
  TemplateObject root = ScreenRoot("TutorialBattleMessageView");
  auto& container = DialogueRoot(root);
  auto& box = Rect(container, "Box", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {760, 196}, {0, 36});
  Fill(box, kDialogue, true);
  Fill(Rect(box, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4}), kAmber);
  auto& title = Rect(box, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-48, 40}, {0, -14});
  Text(title, "", 24, kAmber, TextAnchor::MiddleLeft);
  auto& description = Rect(box, "Description", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-48, -110}, {0, -6});
  Text(description, "", 20, kText, TextAnchor::UpperLeft);
  Button(box, "Next", "\u25B6", {1, 0}, {1, 0}, {64, 44}, {-16, 14});
  auto& d = root.With<Data::TutorialBattleMessageViewData>();
  d.mainContainer = At("Container");
  d.titleValue = At("Container/Box/Title");
  d.descriptionValue = At("Container/Box/Description");
  d.actionButton = At("Container/Box/Next");
  d.textTweenDuration = 2;
  return root;
}

TemplateObject TipView() {
  TemplateObject root = ScreenRoot("TutorialBattleTipView");
  auto& container = DialogueRoot(root);
  // The pointer first, so that the body covers its inner half.
  auto& triangle = Rect(container, "Triangle", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {22, 22});
  Fill(triangle, kBubble);
  // The body may stand over what it points at (a popup's button, a unit bar's slot): it takes
  // no touch, so a tap on it reaches what is under it; only its button is the tip's own.
  auto& body = Rect(container, "Body", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {380, 112});
  Fill(body, kBubble);
  // The text wraps inside the space the button leaves it (a tip is a sentence or two).
  auto& text = Rect(body, "Description", {0, 0}, {1, 1}, {0, 0.5f}, {-132, -20}, {16, 0});
  Text(text, "", 19, kInk, TextAnchor::MiddleLeft).Overflow = Platform::UI::TextOverflow::Wrap;
  Button(body, "Ok", "OK", {1, 0.5f}, {1, 0.5f}, {96, 44}, {-14, 0});
  auto& d = root.With<Data::TutorialBattleTipViewData>();
  d.mainContainer = At("Container");
  d.descriptionValue = At("Container/Body/Description");
  d.actionButton = At("Container/Body/Ok");
  d.bubbleBody = At("Container/Body");
  d.bubbleTriangle = At("Container/Triangle");
  return root;
}

TemplateObject ActionTipView() {
  TemplateObject root = ScreenRoot("TutorialBattleActionTipView");
  auto& container = DialogueRoot(root);
  auto& body = Rect(container, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {300, 64});
  // The bubble stands on the tile it asks the player to tap: its body takes no touch, so a tap
  // on it reaches the map under it; only its button is the bubble's own.
  Fill(body, kAmber);
  auto& text = Rect(body, "Description", {0, 0}, {1, 1}, {0, 0.5f}, {-76, -12}, {12, 0});
  Text(text, "", 18, kInk, TextAnchor::MiddleLeft);
  Button(body, "Ok", "\u2714", {1, 0.5f}, {1, 0.5f}, {48, 44}, {-8, 0}, kPanel, kText, 22);
  auto& d = root.With<Data::TutorialBattleActionTipViewData>();
  d.mainContainer = At("Container");
  d.descriptionValue = At("Container/Body/Description");
  d.actionButton = At("Container/Body/Ok");
  d.bubbleBodyImage = At("Container/Body");
  return root;
}

TemplateObject DeviantMessageView() {
  TemplateObject root = ScreenRoot("TutorialBattleDeviantMessageView");
  auto& container = DialogueRoot(root);
  auto& box = Centered(container, "Box", {560, 220});
  Fill(box, kDialogue, true);
  Fill(Rect(box, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4}), kDeviant);
  auto& title = Rect(box, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-48, 40}, {0, -14});
  Text(title, "", 24, kDeviant);
  auto& description = Rect(box, "Description", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-48, -130}, {0, 4});
  Text(description, "", 20, kText);
  Button(box, "Ok", "OK", {0.5f, 0}, {0.5f, 0}, {120, 44}, {0, 16});
  auto& d = root.With<Data::TutorialBattleDeviantMessageViewData>();
  d.mainContainer = At("Container");
  d.titleValue = At("Container/Box/Title");
  d.descriptionValue = At("Container/Box/Description");
  d.actionButton = At("Container/Box/Ok");
  return root;
}

Common::Quarn::Templates::FastAxisLayoutGroupData& Column(TemplateObject& o, float spacing) {
  auto& g = o.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  g.Axis = 1;
  g.Spacing = spacing;
  g.ChildAlignment = 0;  // upper left
  g.VerticalFit = 2;     // as tall as what it holds
  return g;
}

// A check mark: a green square with the tick, shown for what is done.
void Check(TemplateObject& parent) {
  auto& icon = Rect(parent, "Check", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {26, 26}, {-6, 0});
  Fill(icon, kGreen);
  Text(Stretch(icon, "Tick"), "\u2714", 18, kInk);
}

TemplateObject StepItem() {
  TemplateObject root = Root("ScenarioStepItem", {0, 1}, {0, 1}, {0, 1}, {460, 32});
  auto& title = Rect(root, "Title", {0, 0}, {1, 1}, {0, 0.5f}, {-64, 0}, {28, 0});
  Text(title, "", 17, kMuted, TextAnchor::MiddleLeft);
  Check(root);
  auto& d = root.With<Data::ScenarioStepItemViewData>();
  d.title = At("Title");
  d.icon = At("Check");
  return root;
}

TemplateObject TaskItem() {
  TemplateObject root = Root("ScenarioTaskItem", {0, 1}, {0, 1}, {0, 1}, {460, 40});
  Column(root, 2);
  auto& header = Rect(root, "Header", {0, 1}, {0, 1}, {0, 1}, {460, 40});
  auto& title = Rect(header, "Title", {0, 0}, {1, 1}, {0, 0.5f}, {-48, 0}, {8, 0});
  Text(title, "", 20, kText, TextAnchor::MiddleLeft);
  Check(header);
  auto& steps = Rect(root, "Steps", {0, 1}, {0, 1}, {0, 1}, {460, 0});
  Column(steps, 0);
  auto& list = steps.With<Data::ScenarioStepListViewData>();
  list.Holder = At("Steps");
  list.ViewPrefab = "Templates/UI/Tutor/ScenarioStepItem";
  auto& d = root.With<Data::ScenarioTaskItemViewData>();
  d.title = At("Header/Title");
  d.icon = At("Header/Check");
  d.scenarioStepListView = At("Steps");
  return root;
}

TemplateObject InfoView() {
  TemplateObject root = ScreenRoot("TutorialScenarioInfoView");
  auto& shade = Stretch(root, "Shade");
  Fill(shade, {0, 0, 0, 0.55f}, true);
  auto& panel = Centered(root, "Panel", {520, 540});
  Fill(panel, kDialogue, true);
  Fill(Rect(panel, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4}), kAmber);
  auto& title = Rect(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 48}, {0, -12});
  Text(title, "Tasks", 26, kAmber).TextKey = "TXT_TUTORIAL_TASKS";
  Button(panel, "Back", "\u2715", {1, 1}, {1, 1}, {44, 44}, {-12, -12}, kPanelLight, kText, 22);
  auto& tasks = Rect(panel, "Tasks", {0, 1}, {0, 1}, {0, 1}, {460, 0}, {30, -76});
  Column(tasks, 10);
  auto& list = tasks.With<Data::ScenarioTaskListViewData>();
  list.Holder = At("Panel/Tasks");
  list.ViewPrefab = "Templates/UI/Tutor/ScenarioTaskItem";
  auto& d = root.With<Data::TutorialScenarioInfoViewData>();
  d.title = At("Panel/Title");
  d.backBtn = At("Panel/Back");
  d.scenarioTaskListView = At("Panel/Tasks");
  return root;
}

// ---- the menu tutorial's overlay ----

// The tint over the whole screen, the cut-outs' holder over it and the finger; the tint and the
// holder share the window's lower-left corner as their origin, the finger the window's centre.
TemplateObject MenuScreen() {
  TemplateObject root = ScreenRoot("TutorialScreen");
  auto& tint = Rect(root, "Tint", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Fill(tint, {0.02f, 0.03f, 0.06f, 0.68f}, true);
  tint.With<Data::TintTouchViewData>();
  Rect(root, "Masks", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& finger = Centered(root, "Finger", {64, 64});
  finger.Active = false;
  auto& hand = Rect(finger, "Hand", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  Text(Rect(hand, "Shadow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {2, -3}), "\u25BC", 58, kInk);
  Text(Stretch(hand, "Tip"), "\u25BC", 54, kAmber);
  auto& d = root.With<Data::TutorialViewData>();
  d.tutorialFinger = At("Finger");
  d.tintTouchView = At("Tint");
  d.masksHolder = At("Masks");
  d.tint = At("Tint");
  d.maskPrefab = "Templates/UI/Tutor/TutorialMask";
  return root;
}

// One cut-out: an amber frame around the element, open in the middle.
TemplateObject MenuMask() {
  TemplateObject root = Root("TutorialMask", {0, 0}, {0, 0}, {0, 0}, {100, 100});
  root.With<Data::TutorialMaskViewData>();
  Fill(Rect(root, "Left", {0, 0}, {0, 1}, {0, 0.5f}, {4, 0}), kAmber);
  Fill(Rect(root, "Right", {1, 0}, {1, 1}, {1, 0.5f}, {4, 0}), kAmber);
  Fill(Rect(root, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}), kAmber);
  Fill(Rect(root, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4}), kAmber);
  return root;
}

// The message frame, placed from the window's centre and sized by the stage.
TemplateObject MenuMessageScreen() {
  TemplateObject root = ScreenRoot("TutorialMessageScreen");
  auto& frame = Centered(root, "Frame", {500, 300});
  Fill(frame, kDialogue, true);
  Fill(Rect(frame, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4}), kAmber);
  // The stage sizes the frame; its text wraps to the frame's width.
  auto& text = Rect(frame, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -96}, {0, 18});
  Text(text, "", 20, kText, TextAnchor::UpperLeft).Overflow = Platform::UI::TextOverflow::Wrap;
  auto& buttonFrame = Rect(frame, "ButtonFrame", {1, 0}, {1, 0}, {1, 0}, {72, 52}, {-12, 10});
  Fill(buttonFrame, kInk);
  Button(buttonFrame, "TutorialMessageButton", "\u25B6", {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 44}, {0, 0});
  auto& hint = Rect(frame, "TapToContinue", {0, 0}, {1, 0}, {0, 0}, {-100, 40}, {20, 16});
  Text(hint, "Tap to continue", 16, kMuted, TextAnchor::MiddleLeft);
  auto& d = root.With<Data::TutorialMessageViewData>();
  d.text = At("Frame/Text");
  d.tapToContinue = At("Frame/TapToContinue");
  d.frame = At("Frame");
  d.buttonFrame = At("Frame/ButtonFrame");
  d.button = At("Frame/ButtonFrame/TutorialMessageButton");
  d.textTweenDuration = 2;
  return root;
}

}  // namespace

std::vector<std::pair<std::string, TemplateObject>> All() {
  std::vector<std::pair<std::string, TemplateObject>> all;
  all.emplace_back("Templates/UI/Tutor/TutorialBattleScreen", BattleScreen());
  all.emplace_back("Templates/UI/Tutor/TutorialBattleMessageView", MessageView());
  all.emplace_back("Templates/UI/Tutor/TutorialBattleTipView", TipView());
  all.emplace_back("Templates/UI/Tutor/TutorialBattleActionTipView", ActionTipView());
  all.emplace_back("Templates/UI/Tutor/TutorialBattleDeviantMessageView", DeviantMessageView());
  all.emplace_back("Templates/UI/Tutor/TutorialScenarioInfoView", InfoView());
  all.emplace_back("Templates/UI/Tutor/ScenarioTaskItem", TaskItem());
  all.emplace_back("Templates/UI/Tutor/ScenarioStepItem", StepItem());
  all.emplace_back("Templates/UI/Tutor/TutorialScreen", MenuScreen());
  all.emplace_back("Templates/UI/Tutor/TutorialMask", MenuMask());
  all.emplace_back("Templates/UI/Tutor/TutorialMessageScreen", MenuMessageScreen());
  return all;
}

}  // namespace Torvane::Quarn::Game::Ui::TutorialTemplates
