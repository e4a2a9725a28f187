/*
 * Builds the templates of the emoji bubble and the city message bubble, and the two screen layers
 * that name them by key. Both share one body and tail; the root stays at the speaking point while
 * everything visible hangs under "Holder", which can therefore rise on its own.
 */
#include "match_hud/overlays/BubbleTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/overlays/BubblesData.h"

namespace Torvane::Quarn::Game::Ui::BubbleTemplates {

using namespace TemplateKit;

namespace {
constexpr Color kBubble{0.96f, 0.95f, 0.9f, 0.97f};

// A light speech bubble with its tail under it, pivoted at the tail's tip; the holder rises.
TemplateObject& Bubble(TemplateObject& root, V2 size) {
  auto& holder = Stretch(root, "Holder");
  auto& body = Rect(holder, "Body", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, {0, 12});
  Fill(body, kBubble);
  // The tail: two steps narrowing down to the point it speaks from.
  Fill(Rect(holder, "Tail", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {18, 7}, {0, 5}), kBubble);
  // The pieces stack without a gap: the tip fills 0 to 5, the tail 5 to 12, and the body starts at
  // 12. A body of 46 thus ends at 58, inside the emoji root's height of 60.
  Fill(Rect(holder, "TailTip", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {8, 5}, {0, 0}), kBubble);
  return holder;
}
}  // namespace

TemplateObject EmojiBubble() {
  TemplateObject root = Root("EmojiBubble", {0, 0}, {0, 0}, {0.5f, 0}, {190, 60});
  auto& holder = Bubble(root, {190, 46});
  Label(holder, "Message", "", 20, kInk, {180, 40}, {0, 5});
  // Centred at 35, the middle of the body (12 + 46 / 2). At x = 6 with a width of 36, it sticks
  // out 12 past the left edge.
  auto& image = Rect(holder, "Image", {0, 0}, {0, 0}, {0.5f, 0.5f}, {36, 36}, {6, 35});
  Fill(image, {1, 1, 1, 1});
  image.Active = false;
  auto& d = root.With<Data::EmojiViewRecord>();
  d.labelMessage = At("Holder/Message");
  d.labelHolder = At("Holder");
  d.emojiImage = At("Holder/Image");
  d.shiftyY = 24;
  return root;
}

TemplateObject CityMessageBubble() {
  TemplateObject root = Root("CityMessageBubble", {0, 0}, {0, 0}, {0.5f, 0}, {230, 70});
  auto& holder = Bubble(root, {230, 56});
  auto& icon = Rect(holder, "Icon", {0, 0}, {0, 0}, {0, 0.5f}, {40, 40}, {12, 40});
  Fill(icon, {1, 1, 1, 1});
  icon.Active = false;
  Label(holder, "Message", "", 18, kInk, {150, 26}, {10, 17}, TextAnchor::MiddleLeft);
  Label(holder, "Value", "0", 18, {0.55f, 0.38f, 0.05f, 1}, {150, 22}, {10, -3}, TextAnchor::MiddleLeft);
  auto& d = root.With<Data::CityMessageViewRecord>();
  d.labelMessage = At("Holder/Message");
  d.labelValue = At("Holder/Value");
  d.labelHolder = At("Holder");
  d.iconImage = At("Holder/Icon");
  d.shiftyY = 24;
  return root;
}

void HudLayers(TemplateObject& hud) {
  // The key must be the one under which EmojiBubble's template is registered, as with the city
  // message below.
  Stretch(hud, "UnitEmojis").With<Data::UnitEmojiViewsData>().emojiView = "Templates/UI/Game/EmojiBubble";
  Stretch(hud, "CityMessages").With<Data::CityMessagesViewsData>().cityMessageView = "Templates/UI/Game/CityMessageBubble";
}

}  // namespace Torvane::Quarn::Game::Ui::BubbleTemplates
