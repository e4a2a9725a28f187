#pragma once
// What the match popups are given when they are made: the running match (its state, its
// player's actions, its navigation, toasts and texts) and the icon registry. The match host
// installs both once (the match object lives as long as the process); tools and checks run
// with neither, and the popups then show their template as it stands.
#include <cstdint>
#include <string>
#include <string_view>

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Quarn::Game::Ui {
class IconsHolder;
}

namespace Torvane::Quarn::View::Popups {

class PopupContext {
 public:
  static MatchClient::CorePlay* Play() { return play_; }
  static const Game::Ui::IconsHolder* Icons() { return icons_; }
  static void Install(MatchClient::CorePlay* play, const Game::Ui::IconsHolder* icons) {
    play_ = play;
    icons_ = icons;
  }

  // Installs a match and icons for a scope (tests, tools), putting back what was there.
  class Scope {
   public:
    Scope(MatchClient::CorePlay* play, const Game::Ui::IconsHolder* icons) : play_(Play()), icons_(Icons()) {
      Install(play, icons);
    }
    ~Scope() { Install(play_, icons_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    MatchClient::CorePlay* play_;
    const Game::Ui::IconsHolder* icons_;
  };

 private:
  static inline MatchClient::CorePlay* play_ = nullptr;
  static inline const Game::Ui::IconsHolder* icons_ = nullptr;
};

// The text of a key through the match's texts ("TXT_DEPLOY"); the key itself when there is no
// match or no text, so a missing entry shows rather than vanishes.
std::string PopupText(std::string_view key);
// "TXT_" + the name in upper case ("TXT_FARM" for Farm), optionally with a suffix.
std::string EnumKey(std::string_view name, std::string_view suffix = {});

}  // namespace Torvane::Quarn::View::Popups
