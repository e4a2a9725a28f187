#pragma once
// The check that a game played in another language than English shows no English: every text
// label on the screen (active, of a visible colour, in no hidden group) is compared, whole, line
// by line and without its numbers, with the English table's texts that the language's table
// gives otherwise. Digits, signs and texts both tables share (names, "OK" where it is the same)
// never count.
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace Torvane::Platform {
class Engine;
class Transform;
}  // namespace Torvane::Platform

namespace Torvane::Apps::Game::Testing {

class TextLanguageCheck {
 public:
  // `language` is the table shown ("EN": nothing to check).
  explicit TextLanguageCheck(std::string language) : language_(std::move(language)) {}

  bool Active() const { return language_ != "EN"; }
  // Walks the engine's scene; every English text met is kept (once, with where it was seen).
  void Look(const Platform::Engine& engine);
  int Looks() const { return looks_; }
  // "text" at object path, in the order first met.
  const std::vector<std::string>& Found() const { return found_; }

 private:
  void LoadTables();
  void Walk(const Platform::Transform& at, const std::string& path, float alpha);
  bool IsEnglish(const std::string& text) const;

  std::string language_;
  bool loaded_ = false;
  std::unordered_set<std::string> english_;
  std::set<std::string> seen_;
  std::vector<std::string> found_;
  int looks_ = 0;
};

}  // namespace Torvane::Apps::Game::Testing
