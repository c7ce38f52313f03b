#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/MessageBus.h"
#include "engine/ui/Button.h"
#include "server/api/log/LogListModel.h"

namespace pav::api {

// The on-screen list of the API client's log events. Rows are copies of logTemplate (an image
// with a text child) under logParent, coloured by kind; their texts are 60 units narrower than
// the canvas and follow its width. The exit button quits the application. The overlay waits for
// its subscriber to be injected and logs each frame that it still waits.
class LogPresenter : public engine::Behaviour {
 public:
  static constexpr float WidthMargin = 60.f;

  std::shared_ptr<engine::di::MessageBus> _logSubscriber;
  int maxLog = LogListModel::DefaultMaxLog;
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::RectTransform> logParent;
  engine::Ref<engine::GameObject> logTemplate;
  engine::Ref<engine::Button> buttonExit;
  LogEventType eventMask = LogEventType::None;
  LogEventType eventInvisible = LogEventType::None;
  // Secrets masked in every row and echo besides the credential keys.
  std::vector<std::shared_ptr<const ISecretString>> secrets;

  // None until the subscriber arrived.
  const LogListModel* Model() const { return m_model ? &*m_model : nullptr; }
  const std::deque<engine::Ref<engine::GameObject>>& Rows() const { return _logQueue; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Show(const LogEvent& e);
  void FitTexts(float canvasWidth);
  float CanvasWidth() const;

  std::optional<LogListModel> m_model;
  std::vector<engine::di::Subscription> _disposable;
  std::optional<engine::UIEvent<>::Id> m_exitListener;
  std::deque<engine::Ref<engine::GameObject>> _logQueue;
  std::optional<float> m_canvasWidth;
};

}  // namespace pav::api
