#pragma once
// The social login and app-event service of a phone, as the client calls it. The desktop has
// none, so `FileSocialService` stands for it: it is ready at once (it never hides the game) and
// keeps each app event it is given as one line of its file, so that what a phone would report
// can be read after a run. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Torvane::Api {

class ISocialService {
 public:
  using Parameters = std::map<std::string, std::string>;
  virtual ~ISocialService() = default;
  virtual bool IsInitialized() const = 0;
  // Starts the service: `completed` once it is ready, `shown` whenever the service hides the game
  // (false) or shows it again (true).
  virtual void Init(std::function<void()> completed, std::function<void(bool shown)> shown) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, double value, const Parameters& parameters) = 0;
  virtual void LogPurchase(double amount, const std::string& currency, const Parameters& parameters) = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions) = 0;
};

class FileSocialService final : public ISocialService {
 public:
  // `file`'s folder is made when the first line is written; a line that cannot be written is
  // dropped (the service's reports are not the game's concern).
  explicit FileSocialService(std::filesystem::path file) : file_(std::move(file)) {}
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> completed, std::function<void(bool shown)> shown) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, double value, const Parameters& parameters) override;
  void LogPurchase(double amount, const std::string& currency, const Parameters& parameters) override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions) override;
  const std::filesystem::path& File() const { return file_; }

 private:
  void Write(const std::string& line);
  std::filesystem::path file_;
  bool initialized_ = false;
};

}  // namespace Torvane::Api
