#pragma once
// What the meta service's sources share: the refusals, the bounded request reader, the reply
// writer, small value helpers and the registration templates. Internal to meta_server.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "app_base/Utf8Text.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_server/MetaService.h"
#include "meta_server/Secrets.h"

namespace Torvane::MetaServer::Detail {

using Utils::Serializable::JsonSerialization;
using Code = CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;
using Wire::PlayerMeta;

constexpr std::int64_t kTicksPerSecond = 10000000LL;
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::int32_t kApiVersion = 284;
// The largest single adjustment of a currency a developer may make.
constexpr std::int32_t kMaxAdjustment = 10000000;
constexpr std::size_t kMaxListItems = 256;

// A refused request: the error reply's status and text.
class Refused : public std::runtime_error {
 public:
  Refused(Code code, const std::string& text) : std::runtime_error(text), code_(code) {}
  Code GetCode() const { return code_; }

 private:
  Code code_;
};

inline std::string ErrorBody(Code code, const std::string& text) {
  // A refusal's text may quote the request (a reader's message): the reply stays UTF-8.
  Wire::MetaApiErrorResponse error(code, Core::Utf8Text::WithReplacements(text));
  return JsonSerialization::Serialization(error);
}

// Replies name their classes ("$type"): the settings and rewards they carry hold members whose
// declared type has kinds, which a reader can only make from the name.
template <class T>
std::string Write(const T& reply) {
  return JsonSerialization::Serialization(reply, false, false, true);
}

template <class Req>
std::shared_ptr<Req> ReadRequest(const std::string& body) {
  // Only a plain JSON object: the reader would unpack any other text first.
  auto first = body.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || body[first] != '{') throw Refused(Code::WrongRequest, "the body is not a JSON object");
  std::shared_ptr<Req> request;
  try {
    request = JsonSerialization::Deserialization<Req>(body);
  } catch (const std::exception& e) {
    throw Refused(Code::WrongRequest, std::string("unreadable request: ") + e.what());
  }
  if (!request) throw Refused(Code::WrongRequest, "empty request");
  return request;
}

inline std::shared_ptr<PlayerMeta> ReadProfile(const std::string& json) {
  auto meta = JsonSerialization::Deserialization<std::shared_ptr<PlayerMeta>>(json);
  if (!meta) throw std::runtime_error("stored profile is empty");
  return meta;
}

inline std::string WriteProfile(const std::shared_ptr<PlayerMeta>& meta) { return JsonSerialization::Serialization(meta); }

inline void Require(bool condition, Code code, const char* text) {
  if (!condition) throw Refused(code, text);
}

inline std::int32_t AddClamped(std::int32_t value, std::int64_t delta) {
  std::int64_t sum = static_cast<std::int64_t>(value) + delta;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Whole seconds from `now` until `end`, rounded up; 0 once it has come.
inline std::int32_t SecondsUntil(Common::DateTime now, Common::DateTime end) {
  std::int64_t ticks = (end - now).Ticks();
  if (ticks <= 0) return 0;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>((ticks + kTicksPerSecond - 1) / kTicksPerSecond, std::numeric_limits<std::int32_t>::max()));
}

inline std::string NewGuidText() {
  std::string hex = Secrets::RandomHex(16);
  hex[12] = '4';  // version 4
  hex[16] = "89ab"[hex[16] % 4];
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

inline std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

inline bool ValidUnit(Wire::UnitTypeEnum unit) {
  auto v = static_cast<std::int32_t>(unit);
  return v > 0 && v < 200;
}

class Unauthorized : public std::runtime_error {
 public:
  Unauthorized() : std::runtime_error("no session") {}
};
}  // namespace Torvane::MetaServer::Detail

namespace Torvane::MetaServer {

template <class Call>
std::optional<MetaService::Session> MetaService::Admit(const std::string& authorization, const std::string& body) {
  using Access = Wire::MetaCallAccess;
  if constexpr (WithSession(Call::Access)) {
    auto session = Authenticate(authorization);
    if (!session) throw Detail::Unauthorized();
    return session;
  } else if constexpr (Call::Access == Access::RoomServer) {
    if (!SignedByRoomServer(Call::Path, authorization, body)) throw Detail::Unauthorized();
    return std::nullopt;
  } else {
    static_assert(Call::Access == Access::Open);
    return std::nullopt;
  }
}

template <class Call>
void MetaService::Serve(Body<Call> body) {
  using Access = Wire::MetaCallAccess;
  using Reply = typename Call::Reply;
  auto [at, added] = handlers_.emplace(Call::Path, Handler{});
  if (!added) throw std::logic_error(std::string("a call served twice: ") + Call::Path);
  at->second = [this, body = std::move(body)](const std::string& authorization, const std::string& text) -> std::string {
    const std::optional<Session> session = Admit<Call>(authorization, text);
    auto request = Detail::ReadRequest<typename Call::Request>(text);
    std::shared_ptr<Reply> reply;
    if constexpr (WithSession(Call::Access)) {
      if constexpr (Call::Access == Access::Developer) {
        if (session->Role != AccountRole::Developer)
          throw Detail::Refused(Detail::Code::MisbehaveError, "developer calls need the developer role");
      }
      reply = body(*session, *request);
      if (!reply) throw std::logic_error("a handler answered no reply");
      // The player's messages ride on every reply it gets until it acknowledges them.
      if constexpr (std::is_base_of_v<Wire::BaseMetaResponse, Reply>)
        reply->PlayerMessages = mailbox_.Pending(session->PlayerId, options_.NowTicks());
    } else {
      reply = body(*request);
      if (!reply) throw std::logic_error("a handler answered no reply");
    }
    return Detail::Write(*reply);
  };
}

}  // namespace Torvane::MetaServer
