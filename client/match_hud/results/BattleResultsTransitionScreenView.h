#pragma once
#include "match_hud/results/BattleResults.h"

namespace Torvane::Quarn::Game::Ui {

class BattleResultsTransitionScreenView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<PlayerEndGame>> {
 public:
  Platform::UI::Label* battleResultValue = nullptr;
  Platform::UI::Label* defeatReason = nullptr;
  Platform::SceneObject* winIcon = nullptr;
  Platform::SceneObject* defeatIcon = nullptr;
  Platform::SceneObject* endStepIcon = nullptr;
  Platform::UI::Button* continueButton = nullptr;
  Platform::UI::Button* doneButton = nullptr;
  Platform::SceneObject* waitingForResponseLocker = nullptr;
  Platform::Color resultValuesColor{0.98f, 0.78f, 0.2f, 1};
  float responseWaitingLockTime = 5;
  Platform::UI::Label* difficultyModifierValue = nullptr;
  Platform::UI::Label* summaryScoresValue = nullptr;
  // Per score row (kills of units, of champions, buildings, technologies, exploration, cities,
  // monuments, temples, eliminations, early finish): its count and its score.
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
