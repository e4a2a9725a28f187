#pragma once
// What the game uses of an ad service with rewarded videos: load a placement, show a loaded one,
// and the listeners it reports to (on the main thread).
#include <cstdint>
#include <string>

namespace Torvane::Api {

enum class AdsShowCompletionState : std::int32_t { Skipped = 0, Completed = 1, Unknown = 2 };

class IAdsInitializationListener {
 public:
  virtual ~IAdsInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(std::int32_t error, const std::string& message) = 0;
};

class IAdsLoadListener {
 public:
  virtual ~IAdsLoadListener() = default;
  virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdsFailedToLoad(const std::string& placementId, std::int32_t error, const std::string& message) = 0;
};

class IAdsShowListener {
 public:
  virtual ~IAdsShowListener() = default;
  virtual void OnAdsShowFailure(const std::string& placementId, std::int32_t error, const std::string& message) = 0;
  virtual void OnAdsShowStart(const std::string& placementId) = 0;
  virtual void OnAdsShowClick(const std::string& placementId) = 0;
  virtual void OnAdsShowComplete(const std::string& placementId, AdsShowCompletionState state) = 0;
};

class IAdsService {
 public:
  virtual ~IAdsService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, IAdsInitializationListener* listener) = 0;
  virtual void Load(const std::string& placementId, IAdsLoadListener* listener) = 0;
  virtual void Show(const std::string& placementId, IAdsShowListener* listener) = 0;
  // The network's proof of the last view of the placement that completed, which the game's
  // server checks before it pays (empty: none).
  virtual std::string CompletedViewProof(const std::string& placementId) const = 0;
};

// Error numbers of the listeners' failures.
enum class AdsError : std::int32_t { NoFill = 1, NotLoaded = 2, Network = 3, NotInitialized = 4 };

}  // namespace Torvane::Api
