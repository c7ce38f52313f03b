/*
 * Takes log events from the message bus, passes them to a LogListModel and shows each row it
 * returns as a copy of a template object. Update refits the texts when the canvas width changes
 * and calls Subscribe once the bus is there; a filled m_model marks that step as done. From then
 * on Show runs for each published event and keeps _logQueue within the model's limit. OnDestroy
 * undoes both registrations.
 */
#include "server/api/log/LogPresenter.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pav::api {

float LogPresenter::CanvasWidth() const { return canvasRect ? canvasRect->rect().width : 0.f; }

void LogPresenter::Update() {
  const float width = CanvasWidth();
  // The stored width is empty at first, so the first frame fits the texts too; later frames do so
  // only after a change.
  if (!m_canvasWidth || *m_canvasWidth != width) {
    m_canvasWidth = width;
    FitTexts(width);
  }
  if (m_model) return;
  if (_logSubscriber == nullptr) {
    engine::Debug::Log("wait injection to _logSubscriber.");
    return;
  }
  Subscribe();
}

void LogPresenter::Subscribe() {
  // The model must exist before the subscription, because Show dereferences it. The limit, the
  // mask and the list of secrets are read only here, so they must be set before this frame.
  m_model.emplace(maxLog, eventMask);
  for (const auto& secret : secrets) m_model->AddSecret(secret);
  // One subscription takes every event: the model handles the operator bits and the filter in the
  // order the overlay needs (mask changes first, then the row).
  _disposable.push_back(_logSubscriber->Subscribe<LogEvent>([this](const LogEvent& e) { Show(e); }));
  if (buttonExit) m_exitListener = buttonExit->onClick().AddListener([] { engine::Application::Quit(); });
}

void LogPresenter::Show(const LogEvent& e) {
  const LogListModel::Row* row = m_model->Receive(e);
  // The model has taken the event by now, so mask changes count even when there is no row or no
  // template to copy.
  if (row == nullptr || !logTemplate) return;
  auto go = engine::Instantiate(logTemplate, logParent ? static_cast<engine::Transform*>(logParent.get()) : nullptr);
  if (!go) {
    engine::Debug::LogError("api log: the row template could not be copied");
    return;
  }
  // Without a colour the copy keeps the one from the template.
  if (row->Colour) {
    if (auto image = go->GetComponent<engine::Image>()) image->SetColor(*row->Colour);
  }
  if (auto text = go->GetComponentInChildren<engine::Text>(true)) {
    text->SetText(row->Text);
    if (auto* rt = text->rectTransform()) rt->SetSizeDelta({CanvasWidth() - WidthMargin, rt->sizeDelta().y});
  }
  go->SetActive(true);
  _logQueue.push_back(go);
  // Drops the oldest copies: with a limit of 3, a fourth row destroys the first. A row may already
  // be gone, hence the check before Destroy.
  while (static_cast<int>(_logQueue.size()) > m_model->MaxLog()) {
    if (_logQueue.front()) engine::Destroy(_logQueue.front());
    _logQueue.pop_front();
  }
}

// Changes the width only and keeps each text's height; a 1280 wide canvas gives 1220.
void LogPresenter::FitTexts(float canvasWidth) {
  if (!logParent) return;
  for (const auto& text : logParent->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    if (auto* rt = text->rectTransform()) rt->SetSizeDelta({canvasWidth - WidthMargin, rt->sizeDelta().y});
  }
}

void LogPresenter::OnDestroy() {
  // The subscription's handler holds this presenter, so it has to go before the presenter does.
  _disposable.clear();
  if (m_exitListener && buttonExit) buttonExit->onClick().RemoveListener(*m_exitListener);
  m_exitListener.reset();
}

}  // namespace pav::api
