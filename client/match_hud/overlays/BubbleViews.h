#pragma once
// The speech bubbles on screen: an emoji bubble over a unit for the match's emoji events
// (UnitEmojiViews makes one EmojiView per bubble) and a message bubble over a city for a
// development picked there (CityMessagesViews, one CityMessageView per bubble). Each unit and
// city has its queue (BubbleQueue): one bubble at a time, the next a delay later. A bubble
// grows, its text rises, and it goes after its time; it follows its unit (city) every frame, or
// its tile once the unit's view is gone. The two layers are the HUD's, bound with the map.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_hud/HudView.h"
#include "match_hud/overlays/Bubbles.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CitiesRender;
namespace Units {
class UnitsRender;
}
}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

// What an emoji bubble shows and where: the event, its row of the emoji table, the map and the
// unit layer (the unit's view is looked up there each frame, so a view that goes is noticed).
struct EmojiViewData {
  std::shared_ptr<MatchClient::EmojiActionData> EmojiActionData;
  EmojiTriggerData Row;
  const MapRender::MapDimension* MapDimension = nullptr;
  const MapRender::Units::UnitsRender* Units = nullptr;
};

struct CityMessageViewData {
  std::shared_ptr<MatchClient::CityMessageActionData> CityMessageActionData;
  const MapRender::MapDimension* MapDimension = nullptr;
  const MapRender::CitiesRender* Cities = nullptr;
};

// What the two bubbles share: the grow, rise, stay and shrink, the timer that ends them, and
// the placement every frame.
template <class M>
class BubbleView : public Common::Quarn::Bind::BindableMono<std::shared_ptr<M>> {
 public:
  Platform::UI::Label* labelMessage = nullptr;
  Platform::SceneObject* labelHolder = nullptr;
  float durationShow = 1;
  float shiftyY = 1;
  float durationScale = 0.3f;
  float durationMove = 1;

  void Update() override;
  // The bubble's screen point now; none without a camera.
  virtual std::optional<Platform::Vector2> Where() const = 0;

 protected:
  void StartBubble();
  void StopBubble();

 private:
  void End();
  Platform::Tweening::TweenPtr sequence_, timer_;
};

class EmojiView final : public BubbleView<EmojiViewData> {
 public:
  Platform::UI::Image* emojiImage = nullptr;
  std::optional<Platform::Vector2> Where() const override;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<EmojiViewData>()); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { StopBubble(); }
};

class CityMessageView final : public BubbleView<CityMessageViewData> {
 public:
  Platform::UI::Label* labelValue = nullptr;
  Platform::UI::Image* iconImage = nullptr;
  std::optional<Platform::Vector2> Where() const override;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<CityMessageViewData>()); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { StopBubble(); }
};

class UnitEmojiViews final : public HudView {
 public:
  std::string emojiView;
  EmojesHolder emojesHolder = EmojesHolder::Default();
  float delayBetweenEmojiOnNextUnit = 1;
  // Set by the screen before it binds the layer.
  const MapRender::MapDimension* mapDimension = nullptr;
  const MapRender::Units::UnitsRender* unitsRender = nullptr;

  std::size_t Queued(const Common::Guid& unit) const { return queue_ ? queue_->Pending(unit) : 0; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool Show(const MatchClient::EmojiActionData& data);
  std::unique_ptr<BubbleQueue<std::shared_ptr<MatchClient::EmojiActionData>>> queue_;
};

class CityMessagesViews final : public HudView {
 public:
  std::string cityMessageView;
  float delayBetweenMessageOnNextCity = 1;
  const MapRender::MapDimension* mapDimension = nullptr;
  const MapRender::CitiesRender* citiesRender = nullptr;

  std::size_t Queued(const Common::Guid& city) const { return queue_ ? queue_->Pending(city) : 0; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool Show(const std::shared_ptr<MatchClient::CityMessageActionData>& data);
  std::unique_ptr<BubbleQueue<std::shared_ptr<MatchClient::CityMessageActionData>>> queue_;
};

}  // namespace Torvane::Quarn::Game::Ui
