#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Plays a touch script one step at a time, a step per line: "stage NAME" announces a stage,
// "press PATH" taps the active button of that name or path once it can be pressed, and any other
// verb is an operation the caller registered (a page operation where a screen has no button yet,
// the scripted battle, a summary). A step waits, frame after frame, until it can be done; a step
// that waits too long or fails ends the road with the reason.
class RoadDriver {
 public:
  struct Step {
    int line = 0;
    std::string verb;
    std::string argument;
  };
  enum class Outcome { Wait, Done, Fail };
  // An operation answers Done, Wait (tried again next frame) or Fail with the reason in *why.
  using Operation = std::function<Outcome(const std::string& argument, std::string* why)>;

  // Lines of "verb [argument]"; blank lines and those starting with '#' are skipped. None, with
  // the line and reason in *error, for a line without a verb the driver knows.
  static std::optional<std::vector<Step>> Parse(std::istream& in, const std::vector<std::string>& verbs, std::string* error);
  // The whole road a player walks, in the script's own form.
  static const char* DefaultScript();

  void AddOperation(const std::string& verb, Operation operation) { m_operations[verb] = std::move(operation); }
  std::vector<std::string> Verbs() const;
  void SetSteps(std::vector<Step> steps) {
    m_steps = std::move(steps);
    m_next = 0;
  }
  // Told as each stage begins.
  void SetStageListener(std::function<void(const std::string&)> listener) { m_onStage = std::move(listener); }
  // Told as each step is done, with the step.
  void SetStepListener(std::function<void(const Step&)> listener) { m_onStep = std::move(listener); }
  // Asked before each step; true holds the road there (the caller stops it).
  void SetHold(std::function<bool(const Step&)> hold) { m_hold = std::move(hold); }
  bool Held() const { return m_held; }
  // Asked before each step; true ends this frame's steps, as a player waits until the screen takes
  // taps again. Not counted as waiting.
  void SetPause(std::function<bool()> pause) { m_pause = std::move(pause); }
  // Wall-clock seconds a step may wait before the road gives up (the server answers in real time).
  void SetPatience(double seconds) { m_patience = seconds > 0 ? seconds : 1; }

  // Tries the steps due this frame: every step done at once runs on, a waiting one stops the frame.
  void Frame();
  bool Finished() const { return m_next >= m_steps.size(); }
  bool Failed() const { return !m_failure.empty(); }
  const std::string& Failure() const { return m_failure; }
  const std::string& Stage() const { return m_stage; }
  const std::vector<std::string>& Stages() const { return m_stages; }
  // The step waited for now; null once finished.
  // Why the current step waits, when it said.
  const std::string& Waiting() const { return m_waiting; }
  const Step* Current() const { return Finished() ? nullptr : &m_steps[m_next]; }

 private:
  Outcome Run(const Step& step, std::string* why);

  std::map<std::string, Operation> m_operations;
  std::vector<Step> m_steps;
  std::size_t m_next = 0;
  std::optional<std::chrono::steady_clock::time_point> m_waitingSince;
  double m_patience = 60;
  std::string m_failure;
  std::string m_waiting;
  std::string m_stage;
  std::vector<std::string> m_stages;
  std::function<void(const std::string&)> m_onStage;
  std::function<void(const Step&)> m_onStep;
  std::function<bool(const Step&)> m_hold;
  std::function<bool()> m_pause;
  bool m_held = false;
};
