#pragma once

// Test helpers of the request services: a service whose answer reading the test can call, and
// an answer record read from JSON.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace services_test {

template <class Service>
struct Probe : Service {
  using Service::Service;
  using Service::CreateResponseData;
  auto& Holder() { return *this->ResponseData; }
};

template <class Record>
Record Answer(const std::string& json) {
  std::vector<std::string> errors;
  auto record = engine::json::FromText<Record>(json, &errors);
  EXPECT_TRUE(record.has_value()) << json;
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  return record.value_or(Record{});
}

// A 200 answer around the given data object.
inline std::string Ok(const std::string& data) { return R"({"status":{"code":0},"data":)" + data + "}"; }

}  // namespace services_test
