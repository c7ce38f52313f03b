#pragma once

// For the tests that walk the road in process: a fresh data folder of their own, and the
// repository root as the current folder (the settings and sample assets are found from there,
// as scripts/run runs).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/testing/SourceRoot.h"

class RoadRunFixture : public ::testing::Test {
 protected:
  explicit RoadRunFixture(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / (name_ + "-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    std::filesystem::create_directories(dir_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(engine::testing::SourceRoot());
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::filesystem::path previous_;

 private:
  std::string name_;
};
