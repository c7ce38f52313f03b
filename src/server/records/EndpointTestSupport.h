/*
 * A test lists rows built with PAV_TEST_ENDPOINT and passes them to ExpectEndpoints, which makes
 * each request and compares its getters with the row; nothing is sent.
 */
#pragma once

// Checks the wire description of endpoint records against a table: path, method, protocol,
// token flag and the statuses that have answer records.

#include "server/records/IRequestPva.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pav::api::testing {

struct Endpoint {
  const char* family;
  std::function<std::unique_ptr<IRequestPva>()> make;
  const char* path;
  const char* method;
  std::int32_t protocol;
  bool token;
  std::vector<std::int32_t> statuses;
};

// Name serves both as the family text and inside Pav<Name>Request, which must be
// default-constructible; the remaining arguments fill Endpoint from path onwards, in field order.
#define PAV_TEST_ENDPOINT(Name, ...)                                                                                    \
  ::pav::api::testing::Endpoint {                                                                                       \
#Name, [] { return std::unique_ptr<::pav::api::IRequestPva>(std::make_unique<Pav##Name##Request>()); }, __VA_ARGS__ \
  }

inline void ExpectEndpoints(const std::vector<Endpoint>& endpoints) {
  for (const auto& e : endpoints) {
    SCOPED_TRACE(e.family);
    auto request = e.make();
    EXPECT_EQ(request->API(), e.path);
    EXPECT_EQ(request->Method(), e.method);
    EXPECT_EQ(request->CryptoProtocol(), e.protocol);
    EXPECT_EQ(request->IsRequiredAuthToken(), e.token);
    // Compared as a sequence, so a row must list its statuses in the order in which the response
    // table iterates.
    std::vector<std::int32_t> statuses;
    for (const auto& [status, type] : request->ResponseTypes()) {
      statuses.push_back(status);
      EXPECT_TRUE(type.decode) << status;
    }
    EXPECT_EQ(statuses, e.statuses);
  }
}

}  // namespace pav::api::testing
