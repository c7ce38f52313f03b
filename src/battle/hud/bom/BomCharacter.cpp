/*
 * Plays a bom's cut-in while the battle is suspended, then shows the bom itself. Start raises a
 * cover, suspends the battle and starts CutinTask, which plays the skeleton's animation or goes
 * straight on when there is nothing to play. Animation end, a skip and a missing figure all meet
 * in EndCutin, which activates m_Bom and sets m_bomShown. From then on Update follows the bom's
 * animation, resuming the battle at one point and running the end action at another.
 */
#include "battle/hud/bom/BomCharacter.h"

#include <cmath>

#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "foundation/draw/art/BattleArt.h"
#include "foundation/draw/art/FigureSounds.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "server/access/ServerAccessManager.h"

namespace {

// The calling thread's sender (a test puts its own in and back).
struct BomPrefsSenderSlot {
  // A failed save only means the cut-in shows once more: it never stops the battle.
  BomCharacter::PrefsSender sender = [](const BomCutinPrefs& prefs) {
    if (const engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance())
      access->UpdatePrefs(prefs, nullptr, nullptr, true, false);
  };
};

}  // namespace

// Returned by reference, so assigning to it replaces the calling thread's sender; with an empty
// one CutinTask sends nothing.
BomCharacter::PrefsSender& BomCharacter::SendPrefs() { return engine::ThreadStatic<BomPrefsSenderSlot>().sender; }

void BomCharacter::Start() {
  const float r = m_orthographicRate;
  if (m_PreEffect != nullptr) m_PreEffect->transform()->SetLocalScale({3.f * r, 3.f * r, r});
  StartCutin();
  m_iscallEndCutin = false;
  // These run while the battle is suspended, so they must not follow the scaled game time.
  for (const auto& animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  }
  for (const auto& particle : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particle->main.useUnscaledTime = true;
  }
  StartRoutine(CutinTask());
}

void BomCharacter::StartCutin() {
  if (const auto covers = CanvasCoverManager::Instance())
    m_cover = covers->CreateCoverScope(CanvasCoverManager::Type::CanvasCover);
  GameSystem::Instance()->Suspend();
}

// 0 means that no bom owns this object; CutinTask then leaves the seen record alone and plays the
// cut-in.
int BomCharacter::OwnerBomId() const {
  const engine::Ref<BattleObject> owner = gameObject()->GetComponentInParent<BattleObject>(true);
  const auto* bom = owner != nullptr ? dynamic_cast<const BomData*>(owner->Data.get()) : nullptr;
  return bom != nullptr ? bom->Id() : 0;
}

engine::Routine BomCharacter::CutinTask() {
  // Waits in real time, as the battle has been suspended since Start.
  co_yield engine::WaitForSecondsRealtime{StartWaitSeconds};
  engine::Vector3 scale = transform()->localScale();
  transform()->SetLocalScale({scale.x, scale.y, 1.f});
  const int id = OwnerBomId();
  if (id != 0) {
    // A reference to the account's own record, so marking the bom as seen changes it in place
    // before it is sent.
    BomCutinPrefs& prefs = UserData::Instance()->BomCutinPrefs;
    if (!prefs.EnableCutin(id)) {
      Skip();
      co_return;
    }
    // A replay shows the cut-in as recorded but never marks it seen.
    if (!GameRecorder::Instance()->IsReplay() && prefs.UpdateDisplayed(id, true) && SendPrefs()) SendPrefs()(prefs);
  }
  m_skipClickAdded = m_skipInput;
  // Leaving without EndCutin would keep m_bomShown unset, and Update would never resume the
  // battle.
  if (m_Skeleton == nullptr) {
    EndCutin();
    co_return;
  }
  m_Skeleton->SetActive(true);
  m_cutinDraw = BattleArtFactory::DressFigure(m_Skeleton, "the bom's cut-in");
  if (m_cutinDraw == nullptr) {
    EndCutin();
    co_return;
  }
  engine::Transform* parent = m_Skeleton->transform()->parent();
  if (parent != nullptr) {
    parent->SetPosition(GetCenterPosition());
    FitToScreen(engine::Ref<engine::GameObject>(parent->gameObject()));
  }
  // The skeleton's sounds are kept so that the end of the cut-in can silence them.
  if (const FigureSounds* sounds = FigureSounds::Current()) m_figureSounds = sounds->Keep(*m_Skeleton);
  engine::Ref<BomCharacter> self(this);
  m_cutinDraw->ChangeAnimation(CutinAnimName, false, true);
  m_cutinDraw->AddAnimationEndCall([self] {
    if (self != nullptr) self->EndCutin();
  });
}

// Divides the rate by the world scale: a rate of 2 and a world scale of 4 give a local scale of
// 0.5. An axis of 0 takes the rate itself, which avoids the division.
void BomCharacter::FitToScreen(const engine::Ref<engine::GameObject>& target) const {
  if (target == nullptr) return;
  const float r = m_orthographicRate;
  const engine::Vector3 world = target->transform()->lossyScale();
  const float sx = world.x != 0.f ? r / world.x : r;
  const float sy = world.y != 0.f ? r / world.y : r;
  target->transform()->SetLocalScale({sx, sy, r});
}

void BomCharacter::Update() {
  // With game time practically stopped, the skeleton is stepped by hand in unscaled time. Above
  // the threshold this is left out, so it is not advanced twice.
  if (engine::Time::timeScale() <= 0.0001f && m_Skeleton != nullptr && !m_endCutinDone) {
    if (const auto skeleton = m_Skeleton->GetComponent<engine::SkeletonAnimation>()) {
      skeleton->Update(engine::Time::unscaledDeltaTime());
    }
  }
  if (!m_bomShown) return;
  const float t = BomNormalizedTime();
  // The flag makes the release of the cover and the resume happen once, although later frames also
  // pass the mark.
  if (!m_isRestart && t >= RestartNormalizedTime) {
    m_cover.reset();
    GameSystem::Instance()->Resume();
    m_isRestart = true;
  }
  if (t >= EndNormalizedTime && m_EndAction) {
    // Moved out and cleared before the call, so the action runs once and may set a new one itself.
    auto action = std::move(m_EndAction);
    m_EndAction = nullptr;
    action();
  }
}

// A missing bom or animator counts as finished, so the end action still runs.
float BomCharacter::BomNormalizedTime() const {
  if (m_Bom == nullptr) return EndNormalizedTime;
  const engine::Ref<engine::Animator> animator = m_Bom->GetComponent<engine::Animator>();
  if (animator == nullptr) return EndNormalizedTime;
  return animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
}

void BomCharacter::OnCoverClick() {
  if (m_skipClickAdded) Skip();
}

void BomCharacter::EndCutin() {
  // A skip and the animation's end can both arrive; only the first has an effect.
  if (m_endCutinDone) return;
  m_endCutinDone = true;
  m_skipClickAdded = false;
  if (const FigureSounds* sounds = FigureSounds::Current(); sounds != nullptr && sounds->HasKept(m_figureSounds)) {
    sounds->Silence(m_figureSounds);
    StopCutinSounds();
  }
  if (m_Bom != nullptr) {
    if (m_isCenterBom) {
      m_Bom->transform()->SetPosition(GetCenterPosition());
      FitToScreen(m_Bom);
    }
    m_Bom->SetActive(true);
  }
  // Set even without a bom object, because Update waits for it before resuming the battle.
  m_bomShown = true;
  for (const auto& hidden : {m_Skeleton, m_PreEffect, m_CutIn})
    if (hidden != nullptr) hidden->SetActive(false);
  m_iscallEndCutin = true;
}

void BomCharacter::Skip() {
  StopCutinSounds();
  EndCutin();
}

void BomCharacter::StopCutinSounds() {
  if (const FigureSounds* sounds = FigureSounds::Current()) sounds->StopKept(m_figureSounds);
}

// Takes x and y from the camera but keeps this object's own depth; without a camera the result is
// the origin.
engine::Vector3 BomCharacter::GetCenterPosition() const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return {};
  const engine::Vector3 p = camera->transform()->position();
  return {p.x, p.y, transform()->position().z};
}

// Here the depth is the camera's plus the offset, not this object's.
engine::Vector3 BomCharacter::GetCenterPositionZoffset(float offset) const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return {0.f, 0.f, offset};
  const engine::Vector3 p = camera->transform()->position();
  return {p.x, p.y, p.z + offset};
}
