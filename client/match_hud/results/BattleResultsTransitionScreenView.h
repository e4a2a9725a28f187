#pragma once
#include "match_hud/results/BattleResults.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// rows: the score rows' objects, each holding a "Value" and a "Score" label.
#define TORVANE_BATTLE_RESULTS_TRANSITION_SCREEN_VIEW_LINKS(L)                   \
  L(Platform::UI::Label, battleResultValue)                                      \
  L(Platform::UI::Label, defeatReason)                                           \
  L(Platform::Templates::Optional<Platform::SceneObject>, winIcon)               \
  L(Platform::Templates::Optional<Platform::SceneObject>, defeatIcon)            \
  L(Platform::Templates::Optional<Platform::SceneObject>, endStepIcon)           \
  L(Platform::Templates::Optional<Platform::UI::Button>, continueButton)         \
  L(Platform::UI::Button, doneButton)                                            \
  L(Platform::SceneObject, waitingForResponseLocker)                             \
  L(Platform::Templates::Optional<Platform::UI::Label>, difficultyModifierValue) \
  L(Platform::UI::Label, summaryScoresValue)                                     \
  L(Platform::Templates::ListOf<Platform::SceneObject>, rows)
class BattleResultsTransitionScreenView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<PlayerEndGame>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_BATTLE_RESULTS_TRANSITION_SCREEN_VIEW_LINKS)
  Platform::Color resultValuesColor{0.98f, 0.78f, 0.2f, 1};
  float responseWaitingLockTime = 5;
  // Per score row (kills of units, of champions, buildings, technologies, exploration, cities,
  // monuments, temples, eliminations, early finish): its count and its score, found in `rows`
  // when connected.
  std::array<Platform::UI::Label*, 10> rowValues{};
  std::array<Platform::UI::Label*, 10> rowScores{};

  bool Locked() const { return lockTask_ != nullptr; }
  void OnDone();
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Lock();
  void Unlock();
  void Report();
  // Leaves the match and shows what follows its end (the done button's way).
  static void LeadOn(CorePlay& play, const std::shared_ptr<PlayerEndGame>& result);

  CorePlay* play_ = nullptr;
  Common::Guid idBattle_;
  std::shared_ptr<bool> alive_;
  MatchClient::IScheduler::Handle lockTask_;
};

}  // namespace Torvane::Quarn::Game::Ui
