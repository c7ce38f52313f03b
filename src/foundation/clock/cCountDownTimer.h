#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/clock/cStaminaAccount.h"
#include "foundation/routines/CoroutineRunner.h"

// A recovery countdown (the account's stamina): ticks on a real-time interval, counts points
// regained locally between server syncs and produces the countdown text.
class cCountDownTimer {
 public:
  class CountDownData {
   public:
    // Answers the next recovery moment after `time`; calls the count-up action once for every
    // recovery moment that already lies in the past.
    using NextTimeFn = std::function<engine::DateTime(engine::DateTime time, const std::function<void()>& countUp)>;

    CountDownData(int originNum, int maxNum, float intervel, engine::DateTime lastUpdataTime, NextTimeFn getNextTime,
                  std::function<void(const std::string&)> countDownCallBack,
                  std::function<void(int)> currNumCallBack = nullptr, std::function<void(int)> maxNumCallBack = nullptr)
        : OriginNum(originNum),
          MaxNum(maxNum),
          Intervel(intervel),
          LastUpdataTime(lastUpdataTime),
          GetNextTime(std::move(getNextTime)),
          CountDownCallBack(std::move(countDownCallBack)),
          CurrNumCallBack(std::move(currNumCallBack)),
          MaxNumCallBack(std::move(maxNumCallBack)) {}

    int OriginNum;
    int MaxNum;
    float Intervel;
    engine::DateTime LastUpdataTime;
    NextTimeFn GetNextTime;
    std::function<void(const std::string&)> CountDownCallBack;
    std::function<void(int)> CurrNumCallBack;
    std::function<void(int)> MaxNumCallBack;
  };

  explicit cCountDownTimer(std::shared_ptr<const cStaminaAccount> account);
  ~cCountDownTimer();
  cCountDownTimer(const cCountDownTimer&) = delete;
  cCountDownTimer& operator=(const cCountDownTimer&) = delete;

  // Sets up the counts; starts the interval timer when none runs (a later Init keeps it).
  // maxFlag: the text shows the time until the count is full instead of until the next point.
  void Init(CountDownData countDownData, bool maxFlag);
  void Stop();
  int GetNum() const;
  int GetMax() const;

  // One tick, towards the recovery moment `future`.
  void StartCountDown(engine::DateTime future);
  // The count-up action handed to GetNextTime.
  void CntLocalTicket();
  // "H:MM:SS" with the total hours unpadded; "--:--:--" when full or without data.
  std::string MakeLimitText(engine::TimeSpan span) const;
  bool IsMax() const;
  void SetTicketNum();

  bool IsTimerRunning() const { return m_disposable != nullptr && m_disposable->IsRunning(); }

 private:
  static engine::Routine Interval(cCountDownTimer* self, float seconds);
  void CountUp();

  std::shared_ptr<const cStaminaAccount> m_account;
  std::shared_ptr<CoroutineRunner> m_disposable;
  std::optional<CountDownData> m_countDownData;
  bool m_maxFlag = false;
  int m_localNum = 0;
  engine::DateTime m_nextTime = engine::DateTime::MinValue;
  engine::DateTime m_lastUpdateTime = engine::DateTime::MinValue;
};
