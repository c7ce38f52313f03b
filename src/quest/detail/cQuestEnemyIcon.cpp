/*
 * Shows one enemy of a quest map. Setup fills what is known at once, namely the count, the
 * attribute and whether the button can be pressed, and starts loading the figure; OnFigureArrived
 * finishes the look when the figure comes. The fade timeline needs that figure as its target, so
 * it is bound on arrival, and Fade later plays it with the colours it is given. A press passes the
 * enemy data made in Setup to OnSelectAction.
 */
#include "quest/detail/cQuestEnemyIcon.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "foundation/core/Global.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "masterdata/unit/AttributeDataTable.h"

void cQuestEnemyIcon::Setup(const MapCreateElement::MapInformationData& info, int orderInLayer) {
  m_enemyData = GameDataBuilders::CreateEnemyData(info.enemyIndex, 100);
  if (m_button != nullptr) m_button->SetInteractable(!info.unknownFlag);
  if (m_unitView != nullptr) {
    // Earlier figures are removed from the last index down, so the indexes still to be visited
    // stay valid even if a child leaves its parent at once.
    for (int i = m_unitView->childCount(); i > 0; --i) {
      if (engine::Transform* child = m_unitView->GetChild(i - 1)) engine::Destroy(child->gameObject());
    }
    engine::Ref<cQuestEnemyIcon> self(this);
    engine::Ref<engine::Transform> view = m_unitView;
    // Copied out because info is a reference that need not last until the figure has loaded.
    const bool unknown = info.unknownFlag;
    GameDataDrawCharacter::LoadEnemyUnitSDAsyncToUI(info.enemyIndex, m_unitView, orderInLayer,
                                                    [self, view, unknown](engine::Ref<engine::GameObject> figure) {
                                                      // The icon may have gone, or been set up again, while the figure
                                                      // loaded.
                                                      if (self == nullptr || view == nullptr || figure == nullptr) return;
                                                      self->OnFigureArrived(figure, unknown);
                                                    });
  }
  if (m_count != nullptr) m_count->SetText("×" + std::to_string(info.appCount));
  if (m_attribute != nullptr && m_enemyData != nullptr && m_enemyData->Attribute() != nullptr) {
    m_attribute->SetSprite(m_enemyData->Attribute()->GetTypeIconPath());
  }
}

// A hidden enemy is drawn as a silhouette and keeps the scale it was loaded with; a known one is
// scaled to the icon size.
void cQuestEnemyIcon::OnFigureArrived(const engine::Ref<engine::GameObject>& figure, bool unknown) {
  if (unknown) {
    if (engine::Ref<GeneralDrawObject> draw = figure->GetComponent<GeneralDrawObject>()) {
      draw->CreateSilhouette(Global::MenuGray, false);
    }
    if (m_unknownObje != nullptr) m_unknownObje->SetActive(true);
  } else {
    figure->transform()->SetLocalScale({EnemyIconScale.x, EnemyIconScale.y, 0.f});
  }
  if (m_fadeAnimation == nullptr) return;
  m_fadeAnimation->Stop();
  // The figure is a new object after each load, so the timeline track has to be pointed at it
  // again.
  if (m_sdFadeColorSetter != nullptr) m_fadeAnimation->SetGenericBinding(m_sdFadeColorSetter->m_trackName, figure);
}

void cQuestEnemyIcon::OnSelctButton() {
  if (OnSelectAction) OnSelectAction(m_enemyData);
}

void cQuestEnemyIcon::Fade(engine::Color start, engine::Color end) {
  if (m_fadeAnimation == nullptr) return;
  m_fadeAnimation->Stop();
  // The colours are set while the timeline is stopped, so that playback starts with the new pair.
  if (m_sdFadeColorSetter != nullptr) m_sdFadeColorSetter->SetFadeColor(start, end);
  m_fadeAnimation->Play();
}

void cQuestEnemyIcon::OnCloned(const engine::CloneMap& map) {
  m_unitView = map(m_unitView);
  m_unknownObje = map(m_unknownObje);
  m_count = map(m_count);
  m_attribute = map(m_attribute);
  m_button = map(m_button);
  m_fadeAnimation = map(m_fadeAnimation);
  m_sdFadeColorSetter = map(m_sdFadeColorSetter);
  // The handler was set for the source icon; a copy does nothing when pressed until its owner
  // gives it one.
  OnSelectAction = nullptr;
}
