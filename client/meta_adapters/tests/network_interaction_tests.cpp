#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "meta_adapters/NetworkInteraction.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace Torvane::Core::Adapters {
namespace {

namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using Api::ErrorApiCodeEnum;
using Api::MetaServerApi;
using Interaction = NetworkInteraction::EventsInteraction;

// An endpoint that keeps each send's request and callbacks, for the test to answer.
struct FakeEndpoint {
  struct Send {
    std::shared_ptr<Wire::LoginRequest> Request;
    MetaServerApi::OnSuccess<Wire::LoginResponse> Ok;
    MetaServerApi::OnFail Fail;
  };
  std::vector<Send> Sends;
  std::function<void(std::shared_ptr<Wire::LoginRequest>, MetaServerApi::OnSuccess<Wire::LoginResponse>, MetaServerApi::OnFail)> Action() {
    return [this](auto request, auto ok, auto fail) { Sends.push_back({std::move(request), std::move(ok), std::move(fail)}); };
  }
};

struct Fixture {
  View::Testing::RecordingViews views;
  FakeEndpoint endpoint;
  std::shared_ptr<NetworkInteraction> call = NetworkInteraction::Create(&views);
  std::vector<Interaction> events;
  std::vector<std::shared_ptr<Wire::LoginResponse>> replies;
  std::shared_ptr<Wire::LoginRequest> request = std::make_shared<Wire::LoginRequest>();

  Fixture() {
    call->Events.AddListener([this](Interaction e) { events.push_back(e); });
  }
  void Start(bool withCallback = true) {
    MetaServerApi::OnSuccess<Wire::LoginResponse> callback;
    if (withCallback) callback = [this](const std::shared_ptr<Wire::LoginResponse>& r) { replies.push_back(r); };
    call->StartConnection<Wire::LoginRequest, Wire::LoginResponse>(endpoint.Action(), request, callback);
  }
};

TEST(NetworkInteraction, ASuccessShowsAndHidesTheOverlayAndRunsTheCallbackOnce) {
  for (const bool withCallback : {true, false}) {
    Fixture f;
    f.Start(withCallback);
    ASSERT_EQ(f.endpoint.Sends.size(), 1u);
    EXPECT_EQ(f.views.Calls, (std::vector<std::string>{"Show Common_NetworkInteraction 5"}));
    ASSERT_EQ(f.views.ShownViews.size(), 1u);
    EXPECT_EQ(f.views.ShownViews[0].Model, f.call);  // the overlay's model is the call itself
    const auto reply = std::make_shared<Wire::LoginResponse>();
    f.endpoint.Sends[0].Ok(reply);
    EXPECT_EQ(f.views.Calls.back(), "Hide Common_NetworkInteraction");
    EXPECT_EQ(f.replies, withCallback ? std::vector<std::shared_ptr<Wire::LoginResponse>>{reply}
                                      : std::vector<std::shared_ptr<Wire::LoginResponse>>{});
    EXPECT_TRUE(f.events.empty());
    EXPECT_FALSE(f.call->ServerError.has_value());
  }
}

// A lost connection, a retry and a success: the same request goes twice, the overlay waits, shows
// the connection error, waits again and closes; the callback runs once, with the second reply.
TEST(NetworkInteraction, ALostConnectionWaitsForARetryThatSendsTheSameRequestAgain) {
  Fixture f;
  f.Start();
  f.endpoint.Sends[0].Fail(Api::ServerError(ErrorApiCodeEnum::ConnectionFailed, "no route"));
  EXPECT_EQ(f.events, (std::vector<Interaction>{Interaction::ConnectFailed}));
  EXPECT_FALSE(f.call->ServerError.has_value());
  EXPECT_TRUE(f.replies.empty());
  EXPECT_EQ(f.views.Calls.back(), "Show Common_NetworkInteraction 5");  // the overlay stays

  f.call->Retry();
  EXPECT_EQ(f.events, (std::vector<Interaction>{Interaction::ConnectFailed, Interaction::Retry}));
  ASSERT_EQ(f.endpoint.Sends.size(), 2u);
  EXPECT_EQ(f.endpoint.Sends[1].Request, f.request);
  const auto reply = std::make_shared<Wire::LoginResponse>();
  f.endpoint.Sends[1].Ok(reply);
  EXPECT_EQ(f.replies, (std::vector<std::shared_ptr<Wire::LoginResponse>>{reply}));
  EXPECT_EQ(f.views.Calls.back(), "Hide Common_NetworkInteraction");
}

// A server error is kept for the overlay; a lost connection on the retry leaves it in place.
TEST(NetworkInteraction, AServerErrorIsKeptAndALaterLostConnectionLeavesIt) {
  Fixture f;
  f.Start();
  f.endpoint.Sends[0].Fail(Api::ServerError(ErrorApiCodeEnum::ServerTechnicalError, "store down", std::string("retry later")));
  EXPECT_EQ(f.events, (std::vector<Interaction>{Interaction::Error}));
  ASSERT_TRUE(f.call->ServerError.has_value());
  EXPECT_EQ(f.call->ServerError->Status, ErrorApiCodeEnum::ServerTechnicalError);
  EXPECT_EQ(f.call->ServerError->Data, "store down");
  f.call->Retry();
  f.endpoint.Sends[1].Fail(Api::ServerError(ErrorApiCodeEnum::ConnectionFailed, "no route"));
  EXPECT_EQ(f.events, (std::vector<Interaction>{Interaction::Error, Interaction::Retry, Interaction::ConnectFailed}));
  ASSERT_TRUE(f.call->ServerError.has_value());
  EXPECT_EQ(f.call->ServerError->Status, ErrorApiCodeEnum::ServerTechnicalError);
  EXPECT_TRUE(f.replies.empty());
}

// Whoever dropped the call, the request in flight holds it, then the overlay while it waits for a
// retry; once the overlay lets go after the success, nothing does (a call never retried goes with
// its overlay).
TEST(NetworkInteraction, TheRequestInFlightAndTheOverlayHoldTheCallAndNothingElse) {
  Fixture f;
  f.Start();
  std::weak_ptr<NetworkInteraction> weak = f.call;
  f.call.reset();
  ASSERT_EQ(f.views.ShownViews.size(), 1u);
  auto overlayModel = std::static_pointer_cast<NetworkInteraction>(f.views.ShownViews[0].Model);
  f.views.ShownViews.clear();  // only the overlay's model and the request in flight are left
  f.endpoint.Sends[0].Fail(Api::ServerError(ErrorApiCodeEnum::ConnectionFailed, "no route"));
  f.endpoint.Sends.clear();
  ASSERT_FALSE(weak.expired());
  overlayModel->Retry();  // the overlay's button
  overlayModel.reset();   // hidden on the success below
  f.endpoint.Sends[0].Ok(std::make_shared<Wire::LoginResponse>());
  EXPECT_EQ(f.replies.size(), 1u);
  EXPECT_FALSE(weak.expired());  // the endpoint still holds the answered send's callbacks
  f.endpoint.Sends.clear();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace Torvane::Core::Adapters
