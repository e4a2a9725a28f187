/*
 * Builds the object trees of the HUD bubble and the map mark in code, then attaches the data
 * record that ties each tree to its view. The links are paths of child names, so renaming or
 * moving a child means changing its At path too.
 */
#include "match_hud/tips/TipTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/tips/TipData.h"
#include "match_hud/units/UnitIndicatorData.h"

namespace Torvane::Quarn::Game::Ui::TipTemplates {

using namespace TemplateKit;

TemplateObject Bubble() {
  // Over the whole canvas: the bubble's container is placed in it, the message above it.
  TemplateObject root = Root("TipBubble", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  Stretch(root, "Blocker");
  // The show and second-step animations scale this container, so what is drawn for the mark hangs
  // under it. The message is its sibling and keeps its size meanwhile.
  auto& container = Centered(root, "Container", {84, 84});
  auto& button = Centered(container, "Button", {84, 84});
  Fill(button, kAmber, true);
  button.With<T::ButtonData>();
  auto& rim = Stretch(button, "Rim", {6, 6});
  Fill(rim, kPanel);
  Label(container, "Mark", "?", 52, kCoin, {84, 84});
  Label(container, "Finger", "\u261E", 56, kText, {84, 84}, {-70, 0});
  auto& question = Centered(container, "Question", {32, 32}, {38, 38});
  Fill(question, kPanelLight, true);
  question.With<T::ButtonData>();
  Label(question, "Sign", "?", 20, kText, {32, 32});
  // Its place here is provisional, as ShowBubbleMessage moves it to 70 above the container. Half
  // its height is 28, so its lower edge then lies 42 up, level with the top of the 84-high
  // container.
  auto& message = Centered(root, "Message", {320, 56});
  Fill(message, kPanel);
  Label(message, "Text", "", 20, kText, {300, 52});
  auto& d = root.With<Data::TipUIViewData>();
  d.blockerTouch = At("Blocker");
  d.btnTip = At("Container/Button");
  d.containerPosition = At("Container");
  d.tipSpriteRenderer = At("Container/Mark");
  d.fingerSpriteRenderer = At("Container/Finger");
  d.questionButton = At("Container/Question");
  d.bubbleMessageContainer = At("Message");
  d.bubbleMessageText = At("Message/Text");
  return root;
}

TemplateObject Marker() {
  // A world-space mark over its point, facing the camera: an amber disc with the sign.
  TemplateObject root = Root("TipMarker", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70});
  root.With<Common::Quarn::Templates::CanvasData>();
  auto& world = root.With<Data::WorldCanvasData>();
  world.Scale = 0.018f;
  world.DistanceFactor = 0.7f;
  auto& sprite = Centered(root, "Sprite", {70, 70});
  Fill(sprite, kAmber);
  auto& rim = Stretch(sprite, "Rim", {5, 5});
  Fill(rim, kPanel);
  Label(sprite, "Sign", "?", 46, kCoin, {70, 70});
  auto& d = root.With<Data::TipViewData>();
  // Links the root itself, whose position is the centre of the touch test.
  d.collider = At(".");
  // The view scales this child between 0 and 1 and leaves the root's scale alone. The sign sits
  // inside it and shrinks along.
  d.spriteRenderer = At("Sprite");
  d.spriteLabel = At("Sprite/Sign");
  return root;
}

}  // namespace Torvane::Quarn::Game::Ui::TipTemplates
