#pragma once
// The speech bubbles over units (emoji of notable events) and cities (the development picked):
// one queue per unit or city, a bubble for an idle one at once and the next ones a delay apart,
// never two at a time for one unit or city. A bubble that cannot be shown (no enabled row of the
// emoji table for its event, no view of its unit or city) is dropped and the queue moves on, so
// later bubbles are not held behind it. Where a bubble sits: over its unit's (city's) view, or
// over its tile when the view is gone, 130 screen units up. Main thread.
//
// The match controller's emoji and city events reach the queues through `IBubbleSource`; the
// bubbles' look and rise are the views' (BubbleView).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "match_client/MatchServices.h"
#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Torvane::Quarn::Game::Ui {

// The order of queue keys: their own, or a tile's (X, Y).
struct BubbleKeyLess {
  template <class K>
  bool operator()(const K& a, const K& b) const {
    if constexpr (requires { a < b; }) {
      return a < b;
    } else {
      return a.X != b.X ? a.X < b.X : a.Y < b.Y;
    }
  }
};

// The queues of one kind of bubble, keyed by unit or city (or tile: the toasts over tiles).
template <class D, class K = Common::Guid>
class BubbleQueue {
 public:
  // Shows `data` for `key`; false when it cannot be shown.
  using Show = std::function<bool(const K& key, const D& data)>;

  BubbleQueue(MatchClient::IScheduler& scheduler, Show show, float delay) : scheduler_(scheduler), show_(std::move(show)), delay_(delay) {}
  ~BubbleQueue() { Clear(); }
  BubbleQueue(const BubbleQueue&) = delete;
  BubbleQueue& operator=(const BubbleQueue&) = delete;

  void Push(const K& key, D data) {
    auto& queue = queues_[key];
    const bool idle = queue.empty();
    queue.push_back(std::move(data));
    if (idle) ShowHead(key);
  }
  // Empties every queue and cancels the pending steps (a new binding).
  void Clear() {
    for (auto& t : tasks_) scheduler_.Cancel(t);
    tasks_.clear();
    queues_.clear();
  }
  std::size_t Pending(const K& key) const {
    const auto it = queues_.find(key);
    return it == queues_.end() ? 0 : it->second.size();
  }

 private:
  void ShowHead(const K& key) {
    // Heads that cannot be shown go, so the ones behind them are not held up.
    for (;;) {
      auto it = queues_.find(key);
      if (it == queues_.end() || it->second.empty()) return;
      if (show_(key, it->second.front())) break;
      it->second.erase(it->second.begin());
    }
    tasks_.push_back(scheduler_.ScheduleAfterSec([this, key] { Next(key); }, delay_));
  }
  void Next(const K& key) {
    auto it = queues_.find(key);
    if (it == queues_.end() || it->second.empty()) return;
    it->second.erase(it->second.begin());
    ShowHead(key);
  }

  MatchClient::IScheduler& scheduler_;
  Show show_;
  float delay_;
  std::map<K, std::vector<D>, BubbleKeyLess> queues_;
  std::vector<MatchClient::IScheduler::Handle> tasks_;
};

// The events of the emoji table (`Non` shows nothing).
enum class EmojiTriggerEnum : std::int32_t {
  Non = 0,
  DeployUnit = 1,
  StandingLastUnitAfterMelee = 2,
  KillInGap = 3,
  CaptureCity = 4,
  CaptureRuin = 5,
  CaptureBuilding = 6,
  GetShotUnit = 7,
};

// One row of the emoji table: the icon (a sprite name) and the text shown as it stands.
struct EmojiTriggerData {
  std::string Icon;
  std::string Message;
  std::int32_t ChancePercent = 100;
  EmojiTriggerEnum TypeTrigger = EmojiTriggerEnum::Non;
  bool IsEnable = true;
};

struct EmojesHolder {
  std::vector<EmojiTriggerData> triggers;
  // The first enabled row of the trigger, in table order.
  const EmojiTriggerData* GetEmojiTriggerInfo(EmojiTriggerEnum trigger) const;
  // This project's table: a glyph and a word for each event.
  static EmojesHolder Default();
};

// The value line of a game-action toast over a tile: the value in the gain's or the loss's
// colour ("<color=#RRGGBB>", 0 counting as a loss), "+" before a value of 1 or more, "%" after
// a percentage, then a space and the postfix.
std::string GameActionValueText(std::int32_t value, bool percent, const std::string& postfix, const Platform::Color& positive,
                                const Platform::Color& negative);

// Where a bubble goes on the screen: over the view when there is one, else over the tile
// (raised by the tile's height), in both cases 130 screen units higher. `project` maps a world
// point to the screen; without it (no camera) there is no place.
struct BubblePlacement {
  static constexpr float kRaise = 130;
  static std::optional<Platform::Vector2> Of(const std::function<std::optional<Platform::Vector2>(const Platform::Vector3&)>& project,
                                             const std::optional<Platform::Vector3>& view, const Platform::Vector3& tile,
                                             float tileHeight);
};

}  // namespace Torvane::Quarn::Game::Ui
