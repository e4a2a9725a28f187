#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "meta_client/MetaTransport.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace Torvane::Api {

namespace {

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const MetaBaseUrl& base, const HttpOptions& options) {
  std::unique_ptr<httplib::ClientImpl> client;
  if (base.Tls) {
    auto ssl = std::make_unique<httplib::SSLClient>(base.Host, base.Port);
    ssl->enable_server_certificate_verification(true);
    if (options.CaFile) ssl->set_ca_cert_path(options.CaFile->c_str());
    client = std::move(ssl);
  } else {
    client = std::make_unique<httplib::ClientImpl>(base.Host, base.Port);
  }
  auto seconds = [](std::chrono::milliseconds ms) { return std::pair<time_t, time_t>(ms.count() / 1000, (ms.count() % 1000) * 1000); };
  auto [cs, cus] = seconds(options.ConnectTimeout);
  auto [rs, rus] = seconds(options.ReadTimeout);
  auto [ws, wus] = seconds(options.WriteTimeout);
  client->set_connection_timeout(cs, cus);
  client->set_read_timeout(rs, rus);
  client->set_write_timeout(ws, wus);
  client->set_keep_alive(false);
  client->set_follow_location(false);
  return client;
}

[[noreturn]] void ThrowFor(httplib::Error error, std::chrono::steady_clock::duration elapsed,
                           const HttpOptions& options) {
  using K = HttpExchangeError::Kind;
  std::string text = httplib::to_string(error);
  switch (error) {
    case httplib::Error::ConnectionTimeout:
      throw HttpExchangeError(K::Timeout, "connection time-out");
    case httplib::Error::Read:
    case httplib::Error::Write:
      // A read that lasted the whole time-out is the server's slowness, not a broken line.
      if (elapsed >= options.ReadTimeout) throw HttpExchangeError(K::Timeout, "time-out: " + text);
      throw HttpExchangeError(K::Connection, text);
    case httplib::Error::Connection:
    case httplib::Error::BindIPAddress:
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
      throw HttpExchangeError(K::Connection, text);
    default:
      throw HttpExchangeError(K::Other, text);
  }
}

}  // namespace

MetaBaseUrl MetaBaseUrl::Parse(const std::string& url) {
  MetaBaseUrl out;
  std::string rest;
  if (url.rfind("https://", 0) == 0) {
    out.Tls = true;
    out.Port = 443;
    rest = url.substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    out.Tls = false;
    out.Port = 80;
    rest = url.substr(7);
  } else {
    throw std::invalid_argument("meta address must start with https:// (or http:// to loopback)");
  }
  if (url.empty() || url.back() != '/') throw std::invalid_argument("meta address must end in \"/\"");
  auto slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  out.PathPrefix = rest.substr(slash);
  if (authority.find('@') != std::string::npos) throw std::invalid_argument("meta address must not carry user information");
  std::string host = authority;
  std::string port;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string::npos) throw std::invalid_argument("meta address has a bad host");
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') throw std::invalid_argument("meta address has a bad host");
      port = authority.substr(close + 2);
      if (port.empty()) throw std::invalid_argument("meta address has a bad port");
    }
  } else if (auto colon = authority.find(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    if (port.empty()) throw std::invalid_argument("meta address has a bad port");
  }
  if (!port.empty()) {
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      throw std::invalid_argument("meta address has a bad port");
    out.Port = std::stoi(port);
    if (out.Port <= 0 || out.Port > 65535) throw std::invalid_argument("meta address has a bad port");
  }
  if (host.empty()) throw std::invalid_argument("meta address has no host");
  out.Host = host;
  if (!out.Tls && !IsLoopbackHost(host)) throw std::invalid_argument("plain http:// is allowed to a loopback host only");
  return out;
}

HttpMetaTransport::HttpMetaTransport(const std::string& baseUrl, HttpOptions options)
    : base_(MetaBaseUrl::Parse(baseUrl)), options_(std::move(options)) {}

HttpAnswer HttpMetaTransport::Post(const std::string& path, const std::string& body, const std::string& token,
                                   const std::string& requestId) {
  auto client = MakeClient(base_, options_);
  httplib::Headers headers{{"X-Request-Id", requestId}};
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  std::string received;
  bool tooLarge = false;
  auto started = std::chrono::steady_clock::now();
  httplib::Request request;
  request.method = "POST";
  request.path = base_.PathPrefix + path;
  request.headers = headers;
  request.body = body;
  request.set_header("Content-Type", "application/json; charset=utf-8");
  request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
    if (received.size() + length > options_.MaxBodyBytes) {
      tooLarge = true;
      return false;
    }
    received.append(data, length);
    return true;
  };
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  bool ok = client->send(request, response, error);
  if (tooLarge) throw HttpExchangeError(HttpExchangeError::Kind::Other, "reply body too large");
  if (!ok) ThrowFor(error, std::chrono::steady_clock::now() - started, options_);
  HttpAnswer answer;
  answer.Status = response.status;
  answer.Body = std::move(received);
  answer.RequestId = response.get_header_value("X-Request-Id");
  return answer;
}

std::optional<bool> ParseBooleanBody(const std::string& body) {
  auto first = body.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  auto last = body.find_last_not_of(" \t\r\n");
  std::string word = body.substr(first, last - first + 1);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

bool IsMaintenanceServer(const std::string& webBaseUrl, HttpOptions options) {
  try {
    MetaBaseUrl base = MetaBaseUrl::Parse(webBaseUrl);
    auto client = MakeClient(base, options);
    auto result = client->Get((base.PathPrefix + "TorvaneApi/IsMaintenanceServer").c_str());
    if (!result || result->status < 200 || result->status > 299) return true;
    if (result->body.size() > 64) return true;
    return ParseBooleanBody(result->body).value_or(true);
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace Torvane::Api
