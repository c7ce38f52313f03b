/*
 * Keeps the home button in step with one stage row: Setup picks it, then repeated UpdateAppearance
 * calls check its end, swap in a successor when it is over, and redraw the playing mark and the
 * time left. The row pointer is shared by these steps, and a null row hides the whole button.
 */
#include "boardgame/core/SugorokuPeriodButton.h"

#include "account/mirror/UserData.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace {

// A stage without an end date never ends, and one is still running at the exact end second,
// because the comparison is strict.
bool SugorokuPeriodEnded(const cSugorokuData& data) {
  const auto end = data.EndDateTime();
  return end.has_value() && ClientTime::Now() > *end;
}

}  // namespace

const cSugorokuData* SugorokuPeriodButton::GetSugorokuData() {
  const int playId = UserData::Instance()->SugorokuState.PlayId();
  if (playId != 0) {
    const cSugorokuData* playing = SugorokuDataBase::Instance()->GetData(playId);
    // A suspended game whose row is missing, is not for the home button or has ended falls through
    // to the session lookup.
    if (playing != nullptr && playing->my_page_btn && !SugorokuPeriodEnded(*playing)) return playing;
  }
  return SugorokuDataBase::Instance()->GetSessionSugorokuData(true);
}

void SugorokuPeriodButton::Setup() {
  m_data = GetSugorokuData();
  // Until this is set, UpdateAppearance hides the button.
  m_unlock = true;
  UpdateAppearance();
}

void SugorokuPeriodButton::UpdateAppearance() {
  // With no row nothing is looked up again, so a hidden button stays hidden until Setup runs once
  // more.
  if (!m_unlock || m_data == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // The stage ended while the home screen was open: the next current one takes its place.
  if (SugorokuPeriodEnded(*m_data)) {
    m_data = GetSugorokuData();
    if (m_data == nullptr) {
      gameObject()->SetActive(false);
      return;
    }
  }
  gameObject()->SetActive(true);
  UpdatePlaying();
  UpdatePeriod();
}

void SugorokuPeriodButton::UpdatePlaying() {
  if (m_playingUI == nullptr) return;
  const int playId = UserData::Instance()->SugorokuState.PlayId();
  m_playingUI->SetActive(m_data != nullptr && playId != 0 && playId == m_data->stage_id);
}

void SugorokuPeriodButton::UpdatePeriod() {
  if (m_periodText == nullptr) return;
  const auto end = m_data != nullptr ? m_data->EndDateTime() : std::nullopt;
  const engine::TimeSpan left = end.has_value() ? ClientTime::CalcTimeSpanFronNow(end) : engine::TimeSpan{};
  // Without an end date, or with no time left, the text is hidden but the button itself stays.
  if (!end.has_value() || left.Ticks() <= 0) {
    m_periodText->gameObject()->SetActive(false);
    return;
  }
  // Whole days drop the rest: 27 hours show as 1 day, while 5 hours 7 minutes show as 05 and 07.
  if (left.Days() >= 1) {
    m_periodText->SetText(engine::text::Format(m_periodDayFormat, left.Days()));
  } else {
    m_periodText->SetText(engine::text::Format(m_periodTimeFormat, left.Hours(), left.Minutes()));
  }
  m_periodText->gameObject()->SetActive(true);
}

// Points the references at the clone's own children; a new reference field needs a line here too.
void SugorokuPeriodButton::OnCloned(const engine::CloneMap& map) {
  m_periodText = map(m_periodText);
  m_playingUI = map(m_playingUI);
}
