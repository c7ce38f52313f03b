#pragma once

#include <optional>
#include <string>

#include "RoadDriver.h"
#include "ui/pages/DialogMonitor.h"

// Ends a step of the road that cannot go on. A step is stuck once it has waited kLimitSeconds of
// game time in frames where the client waited on nothing from the server (a server that does not
// answer is the driver's own wall-clock patience); a battle whose ticks advance is going on. The
// reason names the step, why it waits and every dialog open on the screen with its text.
class RoadStuck {
 public:
  static constexpr double kLimitSeconds = 60;

  explicit RoadStuck(double limitSeconds = kLimitSeconds) : m_limit(limitSeconds) {}

  // After each frame: the step waited on (null once none is left), why it waits, the frame's game
  // seconds and whether a server call was open. The reason once the step is stuck.
  std::optional<std::string> Frame(const RoadDriver::Step* step, const std::string& waiting, double frameSeconds,
                                   bool serverBusy);

  // What the title screens show now (their last stage line): named while the title is up, as its
  // own dialogs are not pages.
  void TitleShows(const std::string& stage) { m_titleStage = stage; }

  // One output line of a dialog: `dialog "Title": message [Button]...`.
  static std::string Describe(const DialogMonitor::Dialog& dialog);
  // The dialogs shown now, "; " between them; "no dialog is open" when there is none.
  static std::string OpenDialogs();

 private:
  double m_limit;
  const RoadDriver::Step* m_step = nullptr;
  int m_battleTick = -1;
  double m_waited = 0;
  std::string m_titleStage;
};
