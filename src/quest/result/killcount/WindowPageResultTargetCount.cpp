/*
 * Shows the kill count of a finished quest and leads the player on. Setup stores the numbers,
 * fills the texts and starts PlaySequence, a coroutine that plays the page animation, then the
 * new-record effect if due, shows the next button, waits for the click, shows an optional message
 * and runs the callback. The coroutines are static and hold the page through a reference, which
 * they test again after each wait because the page may be gone by then.
 */
#include "quest/result/killcount/WindowPageResultTargetCount.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/routines/CoroutineRunner.h"
#include "quest/result/victory/ResultCanvas.h"

ResultDialogs& WindowPageResultTargetCount::Dialogs() {
  if (m_dialogs == nullptr) m_dialogs = ResultDialogs::Default();
  return *m_dialogs;
}

void WindowPageResultTargetCount::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_killCountText = map(m_killCountText);
  m_killCountFormulaText = map(m_killCountFormulaText);
  m_animation = map(m_animation);
  m_newRecordAnimation = map(m_newRecordAnimation);
  m_nextButtonRoot = map(m_nextButtonRoot);
  for (auto& image : m_resultLogoImages) image = map(image);
}

void WindowPageResultTargetCount::Setup(int questMode, int killCount, int maxKillCount, PopupMessage popupMessage,
                                        std::function<void()> callback) {
  ResultCanvas::Place(*gameObject(), DelegateCanvasName);
  // The pattern is read from the text just once, because Setup later overwrites that text; a
  // second Setup would otherwise take a finished "12x3" for the pattern.
  if (!m_killCountFormulaFormat && m_killCountFormulaText != nullptr)
    m_killCountFormulaFormat = m_killCountFormulaText->text();
  m_callback = std::move(callback);
  m_killCount = killCount;
  m_maxKillCount = maxKillCount;
  m_popupMessage = popupMessage;
  if (m_nextButtonRoot != nullptr) m_nextButtonRoot->SetActive(false);
  if (m_killCountText != nullptr) m_killCountText->SetText(engine::text::Format("{0}", killCount));
  if (questMode == ThreeTimesQuestMode) {
    // The product is 64 bits wide since 1,000,000,000 kills give 3,000,000,000, too much for a
    // 32-bit int. With 12 kills the count shows 36, and the fallback pattern gives "12x3".
    const int64_t shown = int64_t{killCount} * ThreeTimesRate;
    if (m_killCountText != nullptr) m_killCountText->SetText(engine::text::Format("{0}", shown));
    if (m_killCountFormulaText != nullptr) {
      // The template's own text is the pattern: a stray brace in it shows the text as it stands.
      const std::string format = m_killCountFormulaFormat.value_or("{0}x{1}");
      const auto formula = engine::text::TryFormat(format, killCount, ThreeTimesRate);
      if (!formula) engine::Debug::LogError("result: the kill-count formula \"" + format + "\" is not a pattern");
      m_killCountFormulaText->SetText(formula.value_or(format));
      m_killCountFormulaText->gameObject()->SetActive(true);
    }
  }
  CoroutineRunner::Run(PlaySequence(engine::Ref<WindowPageResultTargetCount>(this), m_animation),
                       engine::Ref<engine::Behaviour>(this));
}

void WindowPageResultTargetCount::SetBattleEndResult() {
  for (const auto& image : m_resultLogoImages) {
    if (image != nullptr) image->SetSprite(m_battleEndSprite);
  }
}

engine::Routine WindowPageResultTargetCount::PlaySequence(engine::Ref<WindowPageResultTargetCount> self,
                                                          engine::Ref<engine::PlayableDirector> timeline) {
  if (self == nullptr) co_return;
  if (timeline != nullptr) {
    // Wrap mode None lets the director stop at its end; the loop below waits for that.
    timeline->SetWrapMode(engine::DirectorWrapMode::None);
    timeline->Play();
    while (self != nullptr && timeline != nullptr && timeline->isPlaying()) co_yield nullptr;
  }
  if (self == nullptr) co_return;
  // The raw count is compared, not the tripled one.
  if (self->IsNewRecord()) {
    // An equal count is no record: 51 against a maximum of 50 gets here, 50 against 50 does not.
    self->Dialogs().PlaySe(NewRecordSe);
    if (engine::Ref<engine::PlayableDirector> record = self->m_newRecordAnimation) {
      record->SetWrapMode(engine::DirectorWrapMode::None);
      record->Play();
      while (self != nullptr && record != nullptr && record->isPlaying()) co_yield nullptr;
    }
  }
  if (self == nullptr) co_return;
  if (self->m_nextButtonRoot != nullptr) self->m_nextButtonRoot->SetActive(true);
  while (self != nullptr && !self->m_nextClicked) co_yield nullptr;
  if (self == nullptr) co_return;
  if (self->m_popupMessage) co_yield ShowMessagePopup(self, *self->m_popupMessage);
  if (self == nullptr) co_return;
  // The callback is moved out of the page before it runs, so it may destroy the page without
  // destroying the function that is running.
  std::function<void()> callback = std::move(self->m_callback);
  self->m_callback = nullptr;
  if (callback) callback();
}

engine::Routine WindowPageResultTargetCount::ShowMessagePopup(engine::Ref<WindowPageResultTargetCount> self,
                                                              eMessage message) {
  if (self == nullptr) co_return;
  // The flag is shared because the dialog's function can outlive this coroutine, which also ends
  // when the page goes away before the message is closed.
  auto closed = std::make_shared<bool>(false);
  self->Dialogs().OpenMessage(message, MessagePopupOrder, [closed] { *closed = true; });
  while (!*closed && self != nullptr) co_yield nullptr;
}
