#pragma once
// The definition of one call of the meta server's client, for the sources that define the calls
// (MetaServerCalls1.cpp .. MetaServerCalls4.cpp, one part of the table each: a call compiles the
// JSON writer of its request and the reader of its reply, and all of them in one source took
// more than 20 s and 1 GiB to compile).
#include "meta_client/MetaServerApi.h"

// The bearer token goes with every call but the open ones.
#define TORVANE_META_CALL_DEFINE(OP, PATH, REQ, RES, ACCESS)                                               \
  void MetaServerApi::OP(std::shared_ptr<Wire::REQ> request, OnSuccess<Wire::RES> onSuccess, OnFail onFail) { \
    SendRequest<Wire::RES>(PATH, std::move(request), std::move(onSuccess), std::move(onFail),               \
                           Wire::MetaCallAccess::ACCESS != Wire::MetaCallAccess::Open);                       \
  }
