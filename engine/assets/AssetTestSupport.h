/*
 * Provides a fixture that resets the engine statics around each test, collects asset errors and
 * warnings in vectors, and gives the test its own temporary folder.
 */
#pragma once

// Test helpers for the asset facility: a fresh engine state and a captured log per test.

#include "engine/assets/AssetLog.h"
#include "engine/core/StaticReset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace engine::testing_assets {

class AssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the sink is installed, because the sink is itself one of these statics and
    // would be cleared.
    ResetAllStatics();
    SetAssetLogSink([this](AssetLogLevel level, const std::string& message) {
      if (level == AssetLogLevel::Error) errors.push_back(message);
      if (level == AssetLogLevel::Warning) warnings.push_back(message);
    });
    std::random_device rd;
    temp = std::filesystem::temp_directory_path() / ("assets_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(temp);
  }
  void TearDown() override {
    // Removes the sink, which captures this fixture, before the fixture is destroyed.
    ResetAllStatics();
    std::error_code ec;
    // With an error_code a failed cleanup does not throw, so it cannot fail the test.
    std::filesystem::remove_all(temp, ec);
  }
  bool ErrorMentions(const std::string& part) const {
    for (const auto& e : errors) {
      if (e.find(part) != std::string::npos) return true;
    }
    return false;
  }
  static void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::filesystem::path temp;
};

}  // namespace engine::testing_assets
