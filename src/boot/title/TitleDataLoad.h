#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"

// The title's middle: the login, the master-data load and the user-data load, each one
// main-loop routine the title scene waits for.
class TitleDataLoad {
 public:
  // How often one request of the user-data load is sent before the load gives up.
  static constexpr int MaxUserDataTries = 3;
  static constexpr int PageSize = 100;
  static constexpr int FollowFriendsPageSize = 25;

  // Platform login, then the player initialisation (sent even when the first failed).
  static engine::Routine Login(std::function<void(bool success)> callback);
  static engine::Routine LoginProcess(std::function<void(bool success)> callback);

  // The master-data steps in their fixed order.
  static const std::vector<std::string>& InitSteps();
  static engine::Routine LoadInitData(std::function<void()> callback);

  // Fills the account mirror, one request at a time; done(false) when a request found no answer
  // after MaxUserDataTries tries (the load stops there).
  static engine::Routine LoadUserData(std::function<void(bool complete)> done);
  // Starts the store's purchasing (and its recovery) once a user-data load is complete; the
  // composition root sets it (the store lies above boot). Unset, there is no store to start.
  static std::function<void()>& SetupStorePurchasing();
  static void UpdateHomePrefs();
};
