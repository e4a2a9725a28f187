#pragma once
// The preparers of journey levels: a challenge level starts from its state file, a tutorial level
// from its scripted map. Both are made on the main thread when the level starts (with a copy of
// what they need of the profile) and run once on the Loader executor.
#include <memory>
#include <string>

#include "offline_host/IGameStatePreparer.h"
#include "offline_host/OfflineGame.h"

namespace Torvane::CommonsEntity::GameSettings::Journey {
class JourneyLevelSettings;
}

namespace Torvane::OfflineHost {

class ISingleGameTutor;

class JourneyGamePreparer final : public IGameStatePreparer {
 public:
  // Reads the level's state file from the bundled resources: a StatePath that names none (or
  // leaves the resources) fails here, with "Path not found: " and the path.
  JourneyGamePreparer(OfflineGame& game, std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyLevelSettings> level,
                      std::string chapterId, std::string levelId);
  std::shared_ptr<ServerGameState> Prepare(const PlayerId& user) override;

  const std::string& ChapterId() const { return chapterId_; }
  const std::string& LevelId() const { return levelId_; }

 private:
  OfflineGame& game_;
  OfflineProfile profile_;
  std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyLevelSettings> journeyLevelSettings;
  std::string fetchedData;
  std::string chapterId_, levelId_;
};

class TutorGameStatePreparer final : public IGameStatePreparer {
 public:
  TutorGameStatePreparer(OfflineGame& game, std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyLevelSettings> level);
  std::shared_ptr<ServerGameState> Prepare(const PlayerId& user) override;

  const std::string& TutorialClassName() const { return tutorialClassName; }
  // The match of a script (Loader thread).
  std::shared_ptr<ServerGameState> CreateTutorGameState(const PlayerId& user, ISingleGameTutor& script);

 private:
  OfflineGame& game_;
  OfflineProfile profile_;
  std::string tutorialClassName;
  std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyLevelSettings> journeyLevelSettings;
};

}  // namespace Torvane::OfflineHost
