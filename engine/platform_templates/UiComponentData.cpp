// Apply steps of the UI layer's stored components.
#include "platform/SceneObject.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/LayoutGroupData.h"
#include "platform_templates/RectTransformData.h"

namespace Torvane::Platform::Templates {

void RectTransformData::Apply(UI::RectTransform& rect) const {
  // Anchors, pivot, size delta and anchored position are handed over on each call, even when the
  // stored fields hold their defaults.
  rect.SetAnchors(AnchorMin.Get(), AnchorMax.Get());
  rect.SetPivot(Pivot.Get());
  rect.SetSizeDelta(SizeDelta.Get());
  rect.SetAnchoredPosition(AnchoredPosition.Get());
  // Only x and y are stored, so z is set to 1: a Scale of {2, 1} becomes {2, 1, 1}. A stored scale
  // of 1 by 1 leaves the transform's own scale alone.
  if (Scale.x != 1 || Scale.y != 1) rect.GetTransform().SetLocalScale({Scale.x, Scale.y, 1});
}

void ImageData::Apply(UI::Image& image) const {
  if (!Sprite.empty()) {
    // The sprite is built on the first call and kept in the record, so images filled later from
    // the same record share that one object.
    if (sprite_ == nullptr) {
      UI::SpriteBorder border;
      // A list that is not exactly four long leaves the default border. The fourth number is the
      // top: {1, 2, 3, 4} gives Top 4.
      if (SpriteBorder.size() == 4) border = {SpriteBorder[0], SpriteBorder[1], SpriteBorder[2], SpriteBorder[3]};
      sprite_ = std::make_shared<const UI::Sprite>(Sprite, SpriteSize.Get(), border);
    }
    image.SetSprite(sprite_);
  }
  image.SetColor(Color.Get());
  image.Type = Type;
  image.Fill = Fill;
  image.SetFillAmount(FillAmount);
  image.Origin = FillOrigin;
  image.Clockwise = FillClockwise;
  image.PreserveAspect = PreserveAspect;
  image.RaycastTarget = RaycastTarget;
}

void LabelData::Apply(UI::Label& label) const {
  label.TextKey = TextKey;
  label.SetText(Text);
  label.SetColor(Color.Get());
  label.FontSize = FontSize;
  label.RichTextEnabled = RichText;
  label.RaycastTarget = RaycastTarget;
  label.Format.Alignment = Alignment;
  label.Format.Overflow = Overflow;
  label.Format.LineSpacing = LineSpacing;
  label.Format.BestFit = BestFit;
  label.Format.MinFontSize = MinFontSize;
  label.Format.MaxFontSize = MaxFontSize;
}

void LayoutGroupFields::FillGroup(UI::LayoutGroup& group) const {
  // Padding counts only with exactly four entries; with another length the group keeps the Pad it
  // had.
  if (Padding.size() == 4) group.Pad = {Padding[0], Padding[1], Padding[2], Padding[3]};
  group.Spacing = Spacing;
  group.ChildAlignment = ChildAlignment;
  group.ChildControlWidth = ChildControlWidth;
  group.ChildControlHeight = ChildControlHeight;
  group.ChildForceExpandWidth = ChildForceExpandWidth;
  group.ChildForceExpandHeight = ChildForceExpandHeight;
}

}  // namespace Torvane::Platform::Templates
