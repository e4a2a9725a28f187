#pragma once
// The client of the meta server. Every call posts its request record as JSON (no type names)
// to a path below the base address and delivers, on the main thread, either the typed reply to
// the caller's success callback or a ServerError to its failure callback. Calls run one at a
// time, in call order, on the network executor; the bearer token of the last login goes with
// every call but RegisterUser and Login; a 401 logs in again once and repeats the call.
//
// Each exchange carries a request id of its own (X-Request-Id) that the reply must echo, so a
// reply can never settle another call.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_client/MetaTransport.h"
#include "meta_wire/Endpoints.h"

namespace Torvane::Api {

namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;

// What every failure callback receives.
class ServerError : public Wire::BaseResponse {
 public:
  ServerError(ErrorApiCodeEnum status, std::string data, std::optional<std::string> additionalData = {})
      : Status(status), Data(std::move(data)), AdditionalData(std::move(additionalData)) {}
  const ErrorApiCodeEnum Status;
  const std::string Data;
  const std::optional<std::string> AdditionalData;
  // The caption, the status name, the text and, after two blanks, the additional data.
  std::string ToString(const std::string& caption = "Failed to connect") const;
};

// Where the client runs its work: the network executor (one thread, queue order) and the
// main thread.
class IMetaThreads {
 public:
  virtual ~IMetaThreads() = default;
  virtual void RunNetwork(std::function<void()> work) = 0;
  virtual void RunInMain(std::function<void()> work) = 0;
};

// Device clock readings of the exchange whose reply is being delivered: when the request left
// and when its answer arrived (ticks since 0001-01-01, UTC).
struct ExchangeTiming {
  std::int64_t SentTicks = 0;
  std::int64_t ReceivedTicks = 0;
};

class MetaServerApi {
 public:
  template <class R>
  using OnSuccess = std::function<void(const std::shared_ptr<R>&)>;
  using OnFail = std::function<void(const ServerError&)>;
  using Clock = std::function<std::int64_t()>;

  MetaServerApi(std::shared_ptr<IMetaTransport> transport, IMetaThreads& threads);

  std::string Token() const;
  void SetToken(std::string token);
  // What the re-login after a 401 sends (the stored user id and password); none: no re-login.
  void SetReloginRequest(std::function<std::shared_ptr<Wire::LoginRequest>()> source) { relogin_ = std::move(source); }
  // Receives each successful reply's player messages, after its success callback.
  void SetPlayerMessageHandler(std::function<void(const Wire::PlayerMessageDictionary&)> handler) { messages_ = std::move(handler); }
  void SetErrorLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // Valid inside a success callback: the timing of the exchange being delivered.
  const ExchangeTiming& CurrentTiming() const { return timing_; }

  template <class Reply, class Request>
  void SendRequest(const std::string& path, std::shared_ptr<Request> request, OnSuccess<Reply> onSuccess,
                   OnFail onFail, bool auth) {
    auto call = std::make_shared<Call>();
    call->Path = path;
    call->Auth = auth;
    call->Fail = std::move(onFail);
    call->Write = [request] { return Utils::Serializable::JsonSerialization::Serialization(*request); };
    call->Read = [onSuccess](const ::Common::IO::Serialize::Json& root) {
      using Utils::Serializable::JsonSerialization;
      auto reply = JsonSerialization::Deserialization<Reply>(root);
      if (!reply) throw std::runtime_error("empty reply");
      Delivery delivery;
      if constexpr (std::is_base_of_v<Wire::BaseMetaResponse, Reply>) {
        delivery.Messages = reply->PlayerMessages;
      } else if (auto common = JsonSerialization::Deserialization<Wire::BaseMetaResponse>(root)) {
        delivery.Messages = common->PlayerMessages;
      }
      delivery.Deliver = [onSuccess, reply] {
        if (onSuccess) onSuccess(reply);
      };
      return delivery;
    };
    Send(std::move(call));
  }

  // The calls are defined in MetaServerCalls1.cpp .. MetaServerCalls4.cpp: an inline body here
  // would instantiate the JSON writer and reader of every request and reply in each source that
  // includes this header, whether it makes the call or not.
#define TORVANE_META_CALL_DECLARE(OP, PATH, REQ, RES, ACCESS) \
  void OP(std::shared_ptr<Wire::REQ> request, OnSuccess<Wire::RES> onSuccess = {}, OnFail onFail = {});
  TORVANE_META_ENDPOINTS(TORVANE_META_CALL_DECLARE)
#undef TORVANE_META_CALL_DECLARE

 private:
  struct Delivery {
    std::function<void()> Deliver;
    Wire::PlayerMessageDictionary Messages;
  };
  struct Call {
    std::string Path;
    bool Auth = true;
    int Relogins = 0;
    std::function<std::string()> Write;
    // Reads the parsed body as the reply type (throws when it cannot): its delivery and the
    // player messages it carries.
    std::function<Delivery(const ::Common::IO::Serialize::Json&)> Read;
    OnFail Fail;
  };
  void Send(std::shared_ptr<Call> call);
  void RunOnNetwork(const std::shared_ptr<Call>& call);
  void FailInMain(const std::shared_ptr<Call>& call, ErrorApiCodeEnum status, std::string data,
                  std::optional<std::string> additional = {});
  void Relogin(const std::shared_ptr<Call>& call);

  std::shared_ptr<IMetaTransport> transport_;
  IMetaThreads& threads_;
  mutable std::mutex tokenMutex_;
  std::string token_;
  std::atomic<std::uint64_t> nextRequestId_{1};
  std::function<std::shared_ptr<Wire::LoginRequest>()> relogin_;
  std::function<void(const Wire::PlayerMessageDictionary&)> messages_;
  std::function<void(const std::string&)> log_;
  Clock clock_;
  ExchangeTiming timing_;
};

// The device's UTC clock in ticks since 0001-01-01.
std::int64_t UtcNowTicks();

}  // namespace Torvane::Api
