/*
 * Runs the bottom menu. A press goes to OnSelectMenu, which asks the tutorial first and then calls
 * the function given to Setup; the highlight moves separately, through LightUp. A show or hide
 * request goes to the animator at once if that is active in the scene, and otherwise waits in
 * m_isWaitShow for OnEnable. The badges are worked out anew from the user data at each call.
 */
#include "home/cFooter.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace {

// Both colours are white and differ in alpha alone, so a fade changes just the opacity of the
// highlight.
const engine::Color kLit{1.f, 1.f, 1.f, 1.f};
const engine::Color kDim{1.f, 1.f, 1.f, 0.f};

}  // namespace

// Wires the buttons known at this moment, so the footer objects must be added before. Each call
// adds another listener to each button, so a second call would make one press select twice.
void cFooter::Setup(std::function<void(eHomeStateData)> selectMenuCallBack) {
  m_selectMenuCallBack = std::move(selectMenuCallBack);
  // The closures below keep this reference and test it, so a press or a mission update after the
  // footer is gone does nothing.
  engine::Ref<cFooter> self(this);
  for (const cFooterObject& object : m_footerObjects) {
    if (object.DrawObject() != nullptr) object.DrawObject()->StartFadeOnce(kDim, kDim, 1);
    if (object.Button() != nullptr) {
      const eHomeStateData category = object.Category();
      object.Button()->onClick().AddListener([self, category] {
        if (self != nullptr) self->OnSelectMenu(category);
      });
    }
  }
  if (const auto& user = UserData::Instance()) {
    user->UpdateMissionHook = [self](MissionState&) {
      if (self != nullptr) self->SetMissionAttention();
    };
  }
}

void cFooter::LightUp(eHomeStateData category) {
  m_litCategory = category;
  for (const cFooterObject& object : m_footerObjects) {
    if (object.DrawObject() == nullptr) continue;
    // Fades from the current colour, so a change in the middle of a fade goes on without a jump.
    object.DrawObject()->StartFadeOnce(object.DrawObject()->CurrentColor(), object.Category() == category ? kLit : kDim,
                                       LightUpSteps);
  }
}

bool cFooter::IsLightSettled() const {
  for (const cFooterObject& object : m_footerObjects) {
    // A highlight that does not update (hidden or switched off) does not fade; it is where
    // LightUp left it.
    if (object.DrawObject() != nullptr && object.DrawObject()->IsFading() && object.DrawObject()->isActiveAndEnabled()) {
      return false;
    }
  }
  return true;
}

void cFooter::OnSelectMenu(eHomeStateData key) {
  if (TutorialManager::Instance()->TutorialFooterBlock(key)) return;
  if (m_selectMenuCallBack) m_selectMenuCallBack(key);
}

void cFooter::PlayShowAnimation(bool isShow) {
  if (isShow == m_isShow) return;
  if (m_animation != nullptr && m_animation->gameObject()->activeInHierarchy()) {
    m_triggers.Send(m_animation, isShow);
    m_isShow = isShow;
  }
  m_isWaitShow = isShow;
}

// OnDisable sets m_isShow to false, so a footer that is meant to be shown sends "Show" again when
// it comes back. At the first enabling both flags are true and nothing is sent.
void cFooter::OnEnable() {
  if (m_isWaitShow == m_isShow) return;
  m_triggers.Send(m_animation, m_isWaitShow);
  m_isShow = m_isWaitShow;
}

void cFooter::OnDisable() { m_isShow = false; }

// The returned function puts back the active state found here. A footer that was already hidden is
// therefore hidden again, not shown.
std::function<void()> cFooter::HideUI() {
  engine::Ref<engine::GameObject> obj(gameObject());
  const bool wasActive = obj->activeSelf();
  if (wasActive) obj->SetActive(false);
  return [obj, wasActive] {
    if (obj != nullptr && obj->activeSelf() != wasActive) obj->SetActive(wasActive);
  };
}

engine::Ref<engine::Button> cFooter::FindCategoryButton(eHomeStateData category) const {
  for (const cFooterObject& object : m_footerObjects)
    if (object.Category() == category) return object.Button();
  return nullptr;
}

void cFooter::SetMissionAttention() {
  bool any = false;
  if (const auto& user = UserData::Instance()) {
    for (const auto& state : user->MissionState.MissionStates()) {
      if (state == nullptr || state->MissionData == nullptr) continue;
      // Start-dash panel missions do not count for this badge; one achieved mission of another
      // category is enough.
      if (state->MissionData->category != eMissionType::StartDashPanel && state->IsAchieved()) {
        any = true;
        break;
      }
    }
  }
  if (m_missionAtention != nullptr) m_missionAtention->SetActive(any);
}

void cFooter::SetShopAttention() {
  if (m_shopAttention == nullptr) return;
  const auto& user = UserData::Instance();
  m_shopAttention->gameObject()->SetActive(user != nullptr && user->ShopState.ExistsNotViewShopData());
}
