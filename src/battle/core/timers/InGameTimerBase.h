#pragma once

// One tick timer of the battle. A terminal time below 1 makes it permanent.
class InGameTimerBase {
 public:
  explicit InGameTimerBase(int terminal);
  virtual ~InGameTimerBase() = default;
  InGameTimerBase(const InGameTimerBase&) = delete;
  InGameTimerBase& operator=(const InGameTimerBase&) = delete;

  // Counts one tick, then runs UpdateAction.
  void Action();
  // Counts one tick only.
  void UpdateTime();
  void Finish() { FinishAction(); }

  bool IsPermanent() const { return m_terminalTime < 1; }
  bool IsTerminal() const { return !IsPermanent() && m_counter >= m_terminalTime; }
  bool IsArrivalTerminal() const { return IsTerminal(); }
  int Counter() const { return m_counter; }

  // Run by the manager, which first counts the tick itself.
  virtual void UpdateAction() {}
  virtual void FinishAction() {}

 protected:
  // The constructor runs the base hook only: a derived class is not built yet.
  virtual void BeginAction() {}

 private:
  int m_terminalTime;
  int m_counter = 0;
};
