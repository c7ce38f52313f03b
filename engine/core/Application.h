#pragma once

#include <string>

#include "engine/core/Action.h"

namespace engine {

class Application {
 public:
  static int targetFrameRate();  // -1: the platform default (60 on the real clock)
  static void SetTargetFrameRate(int fps);

  // Records the request; the real-clock loop stops at the end of the frame.
  static void Quit(int exitCode = 0);
  static bool isQuitRequested();
  static int exitCode();
  static Action<>& quitting();

  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // When off, Debug writes and captures nothing.
  static bool logEnabled();
  static void SetLogEnabled(bool on);

  static const std::string& version();
  static void SetVersion(std::string v);
  static const std::string& productName();
  static void SetProductName(std::string n);

  static bool isPlaying();
  static void SetIsPlaying(bool playing);
};

}  // namespace engine
