#pragma once
// The phase line: a strip of four phase marks (plan, move, range, combat) on the match screen.
// Whenever the match enters a phase the mark of the one before sinks and fades and the mark of
// the new one rises, grows and lights up; a switch that comes while one plays finishes the ones
// before it at once, in order, so that the lit mark is always the phase the wheel names.
// Nothing in the match waits for it.
#include <deque>
#include <string>
#include <vector>

#include "match_hud/HudView.h"
#include "match_hud/PhaseLineItem.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"

namespace Torvane::Quarn::Game::Ui {

// phaseList: the marks of plan (0), move (1), range (2) and combat (3).
#define TORVANE_PHASE_LINE_TRANSITION_VIEW_LINKS(L)        \
  L(Platform::Templates::ListOf<PhaseLineItem>, phaseList)
class PhaseLineTransitionView final : public HudView {
 public:
  PhaseLineTransitionView();
  ~PhaseLineTransitionView() override;
  static constexpr const char* SWICH_TO_PLAN = "SwichToPlan";
  static constexpr const char* SWICH_TO_MOVE = "SwichToMove";
  static constexpr const char* SWICH_TO_RANGE = "SwichToRange";
  static constexpr const char* SWICH_TO_COMBAT = "SwichToCombat";

  TORVANE_VIEW_LINKS(TORVANE_PHASE_LINE_TRANSITION_VIEW_LINKS)
  Platform::Color colorActive{0.98f, 0.8f, 0.3f, 1};
  Platform::Color colorInactive{0.55f, 0.6f, 0.7f, 1};
  float scaleUp = 1.2f, scaleDown = 1;
  float timeColorUp = 0.9f, timeColorDown = 0.9f, timeScaleUp = 0.9f, timeScaleDown = 0.9f;
  float timeFadeUp = 0.9f, timeFadeDown = 0.9f, timeMoveUp = 0.9f, timeMoveDown = 0.9f;
  float positionUpIcon = 23, positionDownIcon = 0;
  float fadeUpBackgroundAlpha = 1, fadeOutBackgroundAlpha = 0;

  void SwichToPlan() { Enqueue(SWICH_TO_PLAN); }
  void SwichToMove() { Enqueue(SWICH_TO_MOVE); }
  void SwichToRange() { Enqueue(SWICH_TO_RANGE); }
  void SwichToCombat() { Enqueue(SWICH_TO_COMBAT); }
  void SwichAll();
  void Clear() { queueAnimations_.clear(); }
  // Puts the mark into its resting look at once.
  void Reset(PhaseLineItem& item) const;
  // The animations still to play; the head is the one playing.
  const std::deque<std::string>& Queue() const { return queueAnimations_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnStateChanged(CorePlayState state);
  void Enqueue(const std::string& name);
  void PlayHead();
  void EndHead();

  std::deque<std::string> queueAnimations_;
  Platform::Tweening::TweenPtr down_, up_;
};

}  // namespace Torvane::Quarn::Game::Ui
