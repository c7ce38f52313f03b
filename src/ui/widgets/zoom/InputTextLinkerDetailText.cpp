#include "ui/widgets/zoom/InputTextLinkerDetailText.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/RectTransform.h"
#include "ui/widgets/views/DetailTextView.h"

bool InputTextLinkerDetailText::IsCreateWindow() const {
  // A creation the page manager dropped (window state changed, template missing) never calls
  // back; once its load has ended it no longer holds further links back.
  return m_isCreateWindow && m_createRunner != nullptr && m_createRunner->IsRunning();
}

void InputTextLinkerDetailText::TextLinkAction(engine::Vector2 mousePosition, const std::string& linkString,
                                               int sortingOrder) {
  if (GameDataFactory::Instance()->GetDetailTextData(linkString) == nullptr) return;
  m_detailTextViewSetting = DetailTextViewSetting(linkString, mousePosition, sortingOrder);
  // The window on its way takes the newest setting.
  if (IsCreateWindow()) return;
  engine::Ref<InputTextLinkerDetailText> self(this);
  auto rect = engine::RefCast<engine::RectTransform>(engine::Ref<engine::Transform>(transform()));
  m_isCreateWindow = true;
  m_createRunner = DetailTextView::CreateDetailTextView(rect, [self](engine::Ref<DetailTextView> view) {
    if (self == nullptr) return;
    if (view != nullptr) {
      const DetailTextViewSetting& s = self->m_detailTextViewSetting;
      view->Setup(s.detailTextId, s.mousePosition, s.sortingOrder, self->m_viewPivot);
    }
    self->m_isCreateWindow = false;
  });
  if (m_createRunner == nullptr) m_isCreateWindow = false;
}
