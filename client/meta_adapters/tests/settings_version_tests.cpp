// The settings parts a client reads from its own files against the versions the real server
// gives at login: the same files agree; a server whose map or meta part is another version is
// found out and named, in the log too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MetaServerHarness.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"

namespace Torvane::Core::Adapters {
namespace {

namespace fs = std::filesystem;
namespace W = Api::Wire;

// The shipped settings files, with the first version text of `changed` (if any) set to "2".
fs::path ServerSettings(const fs::path& dir, const std::string& changed) {
  // The folder lies below the case's own directory, so one part can be rewritten here while the
  // files in TORVANE_CONFIG_DIR stay as shipped.
  const fs::path folder = dir / "settings";
  fs::create_directories(folder);
  // copy_file throws when its target already exists, so `dir` must not hold a settings folder from
  // an earlier run.
  for (const auto& file : fs::directory_iterator(TORVANE_CONFIG_DIR)) fs::copy_file(file.path(), folder / file.path().filename());
  if (!changed.empty()) {
    std::stringstream text;
    // The whole file is read into memory first, because the same path is opened with trunc below
    // and would be empty by then.
    text << std::ifstream(folder / changed).rdbuf();
    std::string json = text.str();
    // The match is on exact text, including the space after the colon. A file laid out differently
    // yields npos, which the check below reports with the file's name.
    const std::string from = "\"VersionPage\": \"1\"";
    const auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << changed;
    if (at != std::string::npos) json.replace(at, from.size(), "\"VersionPage\": \"2\"");
    // The temporary stream is flushed and closed at the end of this statement, so a server started
    // on the returned folder reads the complete file.
    std::ofstream(folder / changed, std::ios::trunc) << json;
  }
  return folder;
}

TEST(SettingsVersions, AClientWhoseFilesDifferFromTheServersFindsOutAndSaysSo) {
  PresetsHolder presets;
  {
    // The resource root is shared by the whole process; it is put back after the load so that
    // later tests find their own files.
    const fs::path previous = Platform::Resources::Root();
    Platform::Resources::SetRoot("resources");
    presets.Load();
    Platform::Resources::SetRoot(previous);
  }
  struct Case {
    const char* name;
    std::string changedFile;
    std::vector<std::string> expectedParts;
  };
  const std::vector<Case> cases = {
      {"same files", "", {}},
      {"map part", "MapSettings.json", {"Map"}},
      {"meta part", "MetaSettings.json", {"Meta"}},
  };
  for (const Case& c : cases) {
    const fs::path dir = MetaTests::TempFolder(std::string("settings-version-") + (c.changedFile.empty() ? "same" : c.changedFile));
    MetaTests::ServerProcess server(dir / "data", {"--settings", ServerSettings(dir, c.changedFile).string()});
    MetaTests::TestClient client(server.Url());
    auto request = std::make_shared<W::RegisterUserRequest>();
    request->ClientData = Api::LoginMechanic::GetClientData("1.0");
    const auto registered = client.Call<W::RegisterUserResponse>("RegisterUser", request);
    // These are ASSERTs because the reply and both versions are needed below; going on without
    // them would dereference null.
    ASSERT_TRUE(registered.reply && registered.reply->ServerConfigs) << c.name;
    const auto& configs = *registered.reply->ServerConfigs;
    ASSERT_TRUE(configs.MapConfigVersion && configs.MetaConfigVersion) << c.name;

    std::vector<std::string> logged;
    // The sink captures `logged` by reference, so the previous sink must return before this round
    // of the loop ends. No ASSERT stands between the two SetSink calls, as its early return would
    // leave the dangling sink installed.
    const auto previous = Platform::EngineLog::SetSink([&](Platform::LogType type, const std::string& message, const std::string&) {
      if (type == Platform::LogType::Warning) logged.push_back(message);
    });
    const std::vector<std::string> differences = presets.CheckServerSettingsVersions(configs);
    Platform::EngineLog::SetSink(previous);

    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(differences.size(), c.expectedParts.size()) << c.name;
    EXPECT_EQ(logged, differences) << c.name;
    for (std::size_t i = 0; i < differences.size(); ++i) {
      // rfind with position 0 tests for a prefix. For the changed map part the text starts with
      // "Map settings differ from the server's: here ", then holds "-1 DateUpd" and "on the server
      // Map-2 DateUpd".
      EXPECT_EQ(differences[i].rfind(c.expectedParts[i] + " settings differ from the server's: here ", 0), 0u) << differences[i];
      EXPECT_NE(differences[i].find("-1 DateUpd"), std::string::npos) << differences[i];
      EXPECT_NE(differences[i].find("on the server " + c.expectedParts[i] + "-2 DateUpd"), std::string::npos) << differences[i];
    }
    fs::remove_all(dir);
  }
  // A server that sends no versions is not compared.
  EXPECT_TRUE(presets.CheckServerSettingsVersions(CommonsEntity::Server::ServerConfigsData()).empty());
}

}  // namespace
}  // namespace Torvane::Core::Adapters
