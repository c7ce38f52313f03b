/*
 * Counts regained stamina points between server syncs and turns the time left into text. Init
 * takes the server's numbers, catches up on recoveries already missed and starts a routine that
 * calls StartCountDown on a real-time interval. A tick reports the text and, once the moment has
 * come, counts up and asks GetNextTime for the following one. The count is OriginNum plus
 * m_localNum, while the full-time text and the full check read the account.
 */
#include "foundation/clock/cCountDownTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "foundation/clock/ClientTime.h"

using engine::DateTime;
using engine::TimeSpan;

cCountDownTimer::cCountDownTimer(std::shared_ptr<const cStaminaAccount> account) : m_account(std::move(account)) {}

cCountDownTimer::~cCountDownTimer() { Stop(); }

void cCountDownTimer::Init(CountDownData countDownData, bool maxFlag) {
  m_countDownData = std::move(countDownData);
  m_maxFlag = maxFlag;
  // Zeroed before GetNextTime, which may count up missed moments right away; SetTicketNum comes
  // after it so the callbacks report the caught-up number.
  m_localNum = 0;
  m_lastUpdateTime = m_countDownData->LastUpdataTime;
  m_nextTime = m_countDownData->GetNextTime(m_countDownData->LastUpdataTime, [this] { CntLocalTicket(); });
  SetTicketNum();
  if (!IsTimerRunning()) m_disposable = CoroutineRunner::Run(Interval(this, m_countDownData->Intervel));
}

engine::Routine cCountDownTimer::Interval(cCountDownTimer* self, float seconds) {
  // Stop() ends this routine before the timer goes away, so `self` is never left dangling.
  for (;;) {
    co_yield engine::WaitForSecondsRealtime{seconds};
    self->StartCountDown(self->m_nextTime);
  }
}

// Ends the ticks only: data and count stay, so GetNum still answers, and a later Init can start a
// new routine.
void cCountDownTimer::Stop() {
  if (m_disposable != nullptr) m_disposable->Dispose();
  m_disposable = nullptr;
}

int cCountDownTimer::GetNum() const {
  if (!m_countDownData) return m_localNum;
  return static_cast<int>(std::clamp<int64_t>(int64_t{m_countDownData->OriginNum} + m_localNum, INT32_MIN, INT32_MAX));
}

int cCountDownTimer::GetMax() const { return m_countDownData ? m_countDownData->MaxNum : 0; }

void cCountDownTimer::StartCountDown(DateTime future) {
  if (!m_countDownData) return;
  const TimeSpan span = future - ClientTime::Now();
  TimeSpan textSpan = span;
  if (m_maxFlag && m_account != nullptr) {
    const int64_t missing = int64_t{m_account->MaxStamina()} - m_account->Stamina();
    if (missing > 0) {
      // Seconds within a range TimeSpan holds with room to spare, whatever the account says.
      constexpr int64_t kLimit = INT64_MAX / TimeSpan::TicksPerSecond / 4;
      const int64_t interval = std::clamp<int64_t>(m_account->StaminaRecoverInterval(), -kLimit, kLimit);
      const int64_t full = std::clamp<int64_t>(missing * interval, -kLimit, kLimit);
      // All missing points take `full` seconds, less the part of the current interval already
      // gone: 3 missing at 300 s with 100 s to the next gives 900 - (300 - 100) = 700 s.
      textSpan = TimeSpan(full * TimeSpan::TicksPerSecond) - (TimeSpan(interval * TimeSpan::TicksPerSecond) - span);
    }
  }
  if (m_countDownData->CountDownCallBack) m_countDownData->CountDownCallBack(MakeLimitText(textSpan));
  // Less than a whole second left counts as reached, so 0.9 s already regains the point.
  if (std::floor(span.TotalSeconds()) > 0) return;
  // The moment `future` itself is counted here; GetNextTime starts from it and adds only later
  // ones.
  CountUp();
  m_lastUpdateTime = ClientTime::Now();
  m_nextTime = m_countDownData->GetNextTime(future, [this] { CntLocalTicket(); });
  SetTicketNum();
}

void cCountDownTimer::CntLocalTicket() {
  if (m_countDownData) CountUp();
}

void cCountDownTimer::CountUp() {
  // OriginNum + m_localNum stays at or below MaxNum, and m_localNum never goes below 0 (a count
  // already above the maximum stays where the server put it).
  const int64_t room = int64_t{m_countDownData->MaxNum} - m_countDownData->OriginNum;
  // 10 of 12 leaves room for 2, so a third point changes nothing; 15 of 12 gives room -3 and
  // m_localNum stays 0.
  m_localNum = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(int64_t{m_localNum} + 1, room)));
}

void cCountDownTimer::SetTicketNum() {
  if (!m_countDownData) return;
  if (m_countDownData->CurrNumCallBack) m_countDownData->CurrNumCallBack(GetNum());
  if (m_countDownData->MaxNumCallBack) m_countDownData->MaxNumCallBack(m_countDownData->MaxNum);
}

std::string cCountDownTimer::MakeLimitText(TimeSpan span) const {
  if (IsMax()) return "--:--:--";
  // An overdue moment (a late tick) shows as zero rather than as negative fields.
  const TimeSpan shown = span < TimeSpan::Zero ? TimeSpan::Zero : span;
  const int64_t hours = int64_t{shown.Days()} * 24 + shown.Hours();
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(hours), shown.Minutes(), shown.Seconds());
  return text;
}

bool cCountDownTimer::IsMax() const {
  // Nothing to count towards reads as full, which makes MakeLimitText show dashes.
  if (!m_countDownData || m_account == nullptr) return true;
  return m_account->Stamina() >= m_account->MaxStamina();
}
