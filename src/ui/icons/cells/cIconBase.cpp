/*
 * Shows the icon of one key in a cell and reports taps on it. Setup stores the key, then reuses or
 * creates the view for the key's type, hides the other views, applies the colours and finally
 * calls DoSetup for derived cells. The colours recorded when a view is created are the base for
 * greying out.
 */
#include "ui/icons/cells/cIconBase.h"

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/views/SummonIcon.h"

bool cIconBase::Setup(std::shared_ptr<cIconKeysData> data, cTimelineIconPartsFadeController* partsFadeController,
                      const std::function<void(engine::Ref<SummonIcon>)>& onSetup, bool resizeSelectedFrame) {
  if (data == nullptr) {
    engine::Debug::LogError("icon cell set up without a key");
    return false;
  }
  // Stored first because the selected frame, the colours and DoSetup all read m_data.
  m_data = data;
  m_resizeSelectedFrame = resizeSelectedFrame;
  ViewChangeSelectedFrame();
  const eIconType type = data->IconType();
  bool created = false;
  const auto found = m_iconObject.find(type);
  // A null entry counts as no view, so it is created again and replaced.
  if (found != m_iconObject.end() && found->second != nullptr) {
    if (onSetup) onSetup(found->second);
    found->second->Setup(data);
  } else {
    engine::Ref<SummonIcon> view = cIconTypeExpand::CreateIconFromCache(type, data, onSetup);
    if (view == nullptr) return false;
    if (m_baseObject != nullptr) {
      const auto holder = engine::GameObject::Create("IconHolder", m_baseObject->transform());
      view->transform()->SetParent(holder->transform(), false);
    }
    if (partsFadeController != nullptr) view->RegistFadeObject(partsFadeController);
    m_iconObject[type] = view;
    for (const auto& graphic : view->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
      // Recorded before SetEffectiveness below can halve them; otherwise a greyed colour would
      // become the base.
      m_graphicList.emplace_back(graphic, graphic->color());
    }
    created = true;
  }
  for (const auto& [t, view] : m_iconObject) {
    if (view == nullptr) continue;
    const bool active = t == type;
    if (view->gameObject()->activeSelf() != active) view->gameObject()->SetActive(active);
  }
  SetEffectiveness(data->Selectble);
  DoSetup();
  return created;
}

engine::Ref<SummonIcon> cIconBase::GetIcon() const {
  if (m_data == nullptr) return nullptr;
  const auto found = m_iconObject.find(m_data->IconType());
  return found != m_iconObject.end() ? found->second : nullptr;
}

void cIconBase::SetEffectiveness(bool set) {
  SetColorEffectiveness(set);
  // The key is shared, so its other holders see this change too.
  if (m_data != nullptr) m_data->Selectble = set;
}

void cIconBase::SetColorEffectiveness(bool set) {
  // Already in the wanted state, so the graphics are left alone.
  if (m_isGrayout == !set) return;
  for (const auto& [graphic, recorded] : m_graphicList) {
    if (graphic == nullptr) continue;
    const float scale = set ? 1.f : 0.5f;
    // Scaling the recorded colour keeps repeated changes exact: 0.8 becomes 0.4 and later 0.8
    // again. Alpha comes from the current colour, so a fade in progress is not undone.
    graphic->SetColor(engine::Color{recorded.r * scale, recorded.g * scale, recorded.b * scale, graphic->color().a});
  }
  m_isGrayout = !set;
}

void cIconBase::ViewChangeSelectedFrame() {
  if (m_selectedFrame == nullptr || m_data == nullptr) return;
  if (m_selectedFrame->activeSelf() != m_data->Selected) m_selectedFrame->SetActive(m_data->Selected);
  engine::Transform* t = m_selectedFrame->transform();
  t->SetLocalScale(engine::Vector3::one());
  if (m_resizeSelectedFrame) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetSizeDelta(m_data->IconSize);
  }
  t->SetAsLastSibling();
}

void cIconBase::OnIconClick() {
  // An unselectable key swallows the tap, as does a cell with no action assigned.
  if (OnIconSelectAction && m_data != nullptr && m_data->Selectble) OnIconSelectAction(m_data);
}

void cIconBase::OnLongIconClick() {
  if (OnIconLongSelectAction && m_data != nullptr && m_data->Selectble) OnIconLongSelectAction(m_data);
}
