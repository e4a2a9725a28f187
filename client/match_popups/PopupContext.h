#pragma once
// What the match popups are given when they are made: the running match (its state, its
// player's actions, its navigation, toasts and texts), the icon registry and the player's
// profile. The host installs them once (they live as long as the process); tools and checks
// run without, and the popups then show their template as it stands.
#include <cstdint>
#include <string>
#include <string_view>

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Quarn::Game::Ui {
class IconsHolder;
}
namespace Torvane::Core::Adapters {
class DeckAdapter;
class JourneyAdapter;
class PresetsHolder;
class Profile;
}

namespace Torvane::Quarn::View::Popups {

class PopupContext {
 public:
  static MatchClient::CorePlay* Play() { return play_; }
  static const Game::Ui::IconsHolder* Icons() { return icons_; }
  // The player's profile (null until the host installs one).
  static Core::Adapters::Profile* Profile() { return profile_; }
  static void InstallProfile(Core::Adapters::Profile* profile) { profile_ = profile; }
  // The deck adapter the deck's unit popups read the unit's level, shards and prices through and
  // upgrade with (its profile and presets set); null: they show their template.
  static Core::Adapters::DeckAdapter* Deck() { return deck_; }
  static void InstallDeck(Core::Adapters::DeckAdapter* deck) { deck_ = deck; }
  // The journey (its current level and leaderboards) and the presets the meta popups read
  // (null until the host installs them: the popups then show what their model alone gives).
  static Core::Adapters::JourneyAdapter* Journey() { return journey_; }
  static Core::Adapters::PresetsHolder* Presets() { return presets_; }
  static void InstallMeta(Core::Adapters::JourneyAdapter* journey, Core::Adapters::PresetsHolder* presets) {
    journey_ = journey;
    presets_ = presets;
  }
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
  static inline Core::Adapters::Profile* profile_ = nullptr;
  static inline Core::Adapters::DeckAdapter* deck_ = nullptr;
  static inline Core::Adapters::JourneyAdapter* journey_ = nullptr;
  static inline Core::Adapters::PresetsHolder* presets_ = nullptr;
};

// The text of a key through the match's texts ("TXT_DEPLOY"); the key itself when there is no
// match or no text, so a missing entry shows rather than vanishes.
std::string PopupText(std::string_view key);
// "TXT_" + the name in upper case ("TXT_FARM" for Farm), optionally with a suffix.
std::string EnumKey(std::string_view name, std::string_view suffix = {});

}  // namespace Torvane::Quarn::View::Popups
