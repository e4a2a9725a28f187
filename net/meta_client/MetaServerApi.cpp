#include "meta_client/MetaServerApi.h"

#include <chrono>
#include <cstdio>

namespace Torvane::Api {

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
// Re-logins one call may cause; the next 401 is reported like any refused status.
constexpr int kMaxRelogins = 1;
}  // namespace

std::int64_t UtcNowTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::string ServerError::ToString(const std::string& caption) const {
  std::string text = caption + " " + CommonsEntity::NetworkCommunication::ErrorApiCodeName(Status) + " " + Data;
  text += "  ";
  if (AdditionalData) text += *AdditionalData;
  return text;
}

MetaServerApi::MetaServerApi(std::shared_ptr<IMetaTransport> transport, IMetaThreads& threads)
    : transport_(std::move(transport)), threads_(threads), clock_(UtcNowTicks) {
  log_ = [](const std::string& line) { std::fprintf(stderr, "meta client: %s\n", line.c_str()); };
}

std::string MetaServerApi::Token() const {
  std::lock_guard lock(tokenMutex_);
  return token_;
}

void MetaServerApi::SetToken(std::string token) {
  std::lock_guard lock(tokenMutex_);
  token_ = std::move(token);
}

void MetaServerApi::Send(std::shared_ptr<Call> call) {
  if (call->Auth && Token().empty()) {
    if (call->Fail) call->Fail(ServerError(ErrorApiCodeEnum::NotLogin, "start request before login"));
    return;
  }
  threads_.RunNetwork([this, call] { RunOnNetwork(call); });
}

void MetaServerApi::FailInMain(const std::shared_ptr<Call>& call, ErrorApiCodeEnum status, std::string data,
                               std::optional<std::string> additional) {
  threads_.RunInMain([this, call, status, data = std::move(data), additional = std::move(additional)] {
    if (!call->Fail) return;
    try {
      call->Fail(ServerError(status, data, additional));
    } catch (const std::exception& e) {
      log_(std::string("failure callback of ") + call->Path + " failed: " + e.what());
    }
  });
}

void MetaServerApi::RunOnNetwork(const std::shared_ptr<Call>& call) {
  std::string body;
  try {
    body = call->Write();
  } catch (const std::exception& e) {
    FailInMain(call, ErrorApiCodeEnum::Unknown, e.what(), "writing the request of " + call->Path);
    return;
  }
  std::string token = call->Auth ? Token() : std::string();
  std::string requestId = std::to_string(nextRequestId_.fetch_add(1));
  ExchangeTiming timing;
  timing.SentTicks = clock_();
  HttpAnswer answer;
  try {
    answer = transport_->Post(call->Path, body, token, requestId);
  } catch (const HttpExchangeError& e) {
    auto status = e.GetKind() == HttpExchangeError::Kind::Connection ? ErrorApiCodeEnum::ConnectionFailed
                                                                     : ErrorApiCodeEnum::ServerTechnicalError;
    FailInMain(call, status, e.what(), "exchange of " + call->Path);
    return;
  } catch (const std::exception& e) {
    FailInMain(call, ErrorApiCodeEnum::ServerTechnicalError, e.what(), "exchange of " + call->Path);
    return;
  }
  timing.ReceivedTicks = clock_();
  if (answer.Status == 401 && call->Relogins < kMaxRelogins && relogin_) {
    threads_.RunInMain([this, call] { Relogin(call); });
    return;
  }
  if (answer.Status < 200 || answer.Status > 299) {
    FailInMain(call, ErrorApiCodeEnum::ServerTechnicalError, "HTTP status " + std::to_string(answer.Status),
               "exchange of " + call->Path);
    return;
  }
  if (answer.RequestId != requestId) {
    FailInMain(call, ErrorApiCodeEnum::Unknown, "the reply does not answer this request", "reply of " + call->Path);
    return;
  }
  try {
    // The body is parsed once; its common part, then the error or the reply, read from that.
    using Utils::Serializable::JsonSerialization;
    const auto doc = JsonSerialization::Parse(answer.Body);
    const auto root = doc.Root();
    auto base = JsonSerialization::Deserialization<Wire::BaseResponse>(root);
    if (!base) throw std::runtime_error("empty reply");
    if (base->Error) {
      auto error = JsonSerialization::Deserialization<Wire::MetaApiErrorResponse>(root);
      FailInMain(call, error->Code, error->Data.value_or(""), error->AdditionalData);
      return;
    }
    auto [deliver, messages] = call->Read(root);
    threads_.RunInMain([this, call, deliver = std::move(deliver), messages = std::move(messages), timing] {
      timing_ = timing;
      try {
        deliver();
      } catch (const std::exception& e) {
        log_(std::string("success callback of ") + call->Path + " failed: " + e.what());
      }
      timing_ = {};
      if (messages_ && !messages.empty()) {
        try {
          messages_(messages);
        } catch (const std::exception& e) {
          log_(std::string("player messages of ") + call->Path + " failed: " + e.what());
        }
      }
    });
  } catch (const std::exception& e) {
    FailInMain(call, ErrorApiCodeEnum::Unknown, e.what(), "reading the reply of " + call->Path);
  }
}

void MetaServerApi::Relogin(const std::shared_ptr<Call>& call) {
  auto request = relogin_ ? relogin_() : nullptr;
  if (!request) {
    if (call->Fail) call->Fail(ServerError(ErrorApiCodeEnum::ServerTechnicalError, "HTTP status 401"));
    return;
  }
  call->Relogins += 1;
  Login(
      request,
      [this, call](const std::shared_ptr<Wire::LoginResponse>& reply) {
        SetToken(reply->Token);
        Send(call);
      },
      call->Fail);
}

}  // namespace Torvane::Api
