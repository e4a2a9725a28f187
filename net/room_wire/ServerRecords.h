#pragma once
// Records of the servers' own that no client builds or reads: the payload a room-server plugin
// is handed to create a room from, and the servers' settings. The project's servers make rooms
// from CreateRoomRequest and take their settings from their command lines and key files; these
// records keep the shapes for servers that exchange them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "meta_wire/LobbyRecords.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/map/MapGeneratorParameters.h"

namespace Torvane::ServerOstrel::RoomParts {

class CreateRoomProperties {
 public:
  virtual ~CreateRoomProperties() = default;
  std::shared_ptr<CommonsEntity::Map::MapGeneratorParameters> mapParameters;
  std::shared_ptr<CommonsEntity::CoreGame::GameInfoEntity> gameInfo;
  std::shared_ptr<CommonsEntity::NetworkCommunication::RoomEntities::RoomProperty> roomProperty;
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> gameSettings;
  std::int32_t OwnerElo = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("mapParameters", &CreateRoomProperties::mapParameters);
    v.Field("gameInfo", &CreateRoomProperties::gameInfo);
    v.Field("roomProperty", &CreateRoomProperties::roomProperty);
    v.Field("gameSettings", &CreateRoomProperties::gameSettings);
    v.Field("OwnerElo", &CreateRoomProperties::OwnerElo);
  }
};
TORVANE_RECORD(CreateRoomProperties, void, "TorvaneServerOstrel.RoomParts.CreateRoomProperties", "TorvaneServerOstrel");

}  // namespace Torvane::ServerOstrel::RoomParts

namespace Torvane::CommonsEntity {

// The servers' settings. The signing key has no built-in value: a deployment supplies it.
class ServerSettingsEntity {
 public:
  virtual ~ServerSettingsEntity() = default;
  std::optional<std::string> MinimalSupportAndroidVersion = std::string("0.0.1");
  std::optional<std::string> MinimalSupportIosVersion = std::string("0.0.1");
  std::optional<std::string> MinimalSupportWindowsVersion = std::string("0.0.1");
  std::optional<std::string> DBTablesPrefix = std::string();
  std::optional<std::string> AwsAccessKeyId = std::string();
  std::optional<std::string> AwsSecretAccessKey = std::string();
  std::optional<std::string> AwsRegionEndpoint = std::string();
  bool UsedAWSCloudWatch = true;
  bool UsedConsoleLog = true;
  std::optional<std::string> TokenSecretKey;
  std::optional<std::string> AwsAppConfigApplicationId = std::string();
  std::optional<std::string> AwsAppConfigConfigurationId = std::string();
  std::optional<std::string> AwsAppConfigEnvironmentId = std::string();
  template <class V>
  static void Reflect(V& v) {
    v.Field("MinimalSupportAndroidVersion", &ServerSettingsEntity::MinimalSupportAndroidVersion);
    v.Field("MinimalSupportIosVersion", &ServerSettingsEntity::MinimalSupportIosVersion);
    v.Field("MinimalSupportWindowsVersion", &ServerSettingsEntity::MinimalSupportWindowsVersion);
    v.Field("DBTablesPrefix", &ServerSettingsEntity::DBTablesPrefix);
    v.Field("AwsAccessKeyId", &ServerSettingsEntity::AwsAccessKeyId);
    v.Field("AwsSecretAccessKey", &ServerSettingsEntity::AwsSecretAccessKey);
    v.Field("AwsRegionEndpoint", &ServerSettingsEntity::AwsRegionEndpoint);
    v.Field("UsedAWSCloudWatch", &ServerSettingsEntity::UsedAWSCloudWatch);
    v.Field("UsedConsoleLog", &ServerSettingsEntity::UsedConsoleLog);
    v.Field("TokenSecretKey", &ServerSettingsEntity::TokenSecretKey);
    v.Field("AwsAppConfigApplicationId", &ServerSettingsEntity::AwsAppConfigApplicationId);
    v.Field("AwsAppConfigConfigurationId", &ServerSettingsEntity::AwsAppConfigConfigurationId);
    v.Field("AwsAppConfigEnvironmentId", &ServerSettingsEntity::AwsAppConfigEnvironmentId);
  }
};
TORVANE_RECORD(ServerSettingsEntity, void, "Torvane.CommonsEntity.ServerSettingsEntity", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity
