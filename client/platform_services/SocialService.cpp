#include "platform_services/SocialService.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Torvane::Api {

namespace {
// Tabs and line ends would split a record; names and values are the game's own, but a
// parameter may carry an item's name.
std::string Clean(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string WithParameters(std::string line, const ISocialService::Parameters& parameters) {
  for (const auto& [key, value] : parameters) line += "\t" + Clean(key) + "=" + Clean(value);
  return line;
}
}  // namespace

void FileSocialService::Init(std::function<void()> completed, std::function<void(bool)> /*shown*/) {
  // Nothing on the desktop hides the game for the service, so `shown` is never called.
  initialized_ = true;
  if (completed) completed();
}

void FileSocialService::ActivateApp() { Write("activate"); }

void FileSocialService::LogAppEvent(const std::string& name, double value, const Parameters& parameters) {
  Write(WithParameters("event\t" + Clean(name) + "\t" + Number(value), parameters));
}

void FileSocialService::LogPurchase(double amount, const std::string& currency, const Parameters& parameters) {
  Write(WithParameters("purchase\t" + Number(amount) + "\t" + Clean(currency), parameters));
}

void FileSocialService::LogInWithReadPermissions(const std::vector<std::string>& permissions) {
  // The desktop has no account of this service to sign in with: the request is recorded only.
  std::string line = "login";
  for (const auto& permission : permissions) line += "\t" + Clean(permission);
  Write(line);
}

void FileSocialService::Write(const std::string& line) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app);
  if (out) out << line << '\n';
}

}  // namespace Torvane::Api
