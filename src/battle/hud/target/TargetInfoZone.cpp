/*
 * Shows details of one selected enemy or deploy point and, for an enemy, its ranges and the
 * pointers on units inside them. A tap comes in through the input manager to ActOnClick, which
 * selects the enemy; Update then refreshes numbers and ranges until the selection is lost. Enemy
 * and deploy point exclude each other, because selecting either first cancels what was there.
 * Setup must run before an enemy is selected, since the range code uses both range objects without
 * testing them.
 */
#include "battle/hud/target/TargetInfoZone.h"

#include <string>

#include "account/battle/EnemyData.h"
#include "battle/core/ranges/cRangeStypeExpand.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/units/barrier/DownData.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/targeting/AttackData.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/input/InputManager.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// These two helpers skip unset references, so a template may leave out labels or parts.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

engine::Routine TargetInfoZone::Create(Callback callback, bool isReplay) {
  std::shared_ptr<const engine::Template> loaded;
  co_yield cPageTemplateLoader::Load(PrefabPath,
                                     [&loaded](std::shared_ptr<const engine::Template> t) { loaded = std::move(t); });
  engine::Ref<TargetInfoZone> zone;
  if (loaded != nullptr) {
    engine::Ref<engine::GameObject> object = loaded->Instantiate();
    zone = object != nullptr ? object->GetComponent<TargetInfoZone>() : nullptr;
    if (zone == nullptr) {
      engine::Debug::LogError(std::string("TargetInfoZone: the template has no zone: ") + PrefabPath);
      if (object != nullptr) engine::Destroy(object.get());
    } else {
      zone->m_IsReplay = isReplay;
      zone->Setup();
    }
  }
  if (callback) callback(zone);
}

// Can be run again: the click handler and the range objects are made only if they do not exist
// yet.
void TargetInfoZone::Setup() {
  if (!m_clickCallId && InputManager::Instance() != nullptr) {
    // The handler holds a checked reference instead of a bare this, so a click after the zone is
    // destroyed does nothing.
    engine::Ref<TargetInfoZone> self(this);
    m_clickCallId = InputManager::Instance()->AddCall(InputManager::Func::Click, [self](const std::string& sender) {
      return self != nullptr && self->ActOnClick(sender);
    });
  }
  SetShown(m_Control, false);
  if (m_RangeObjects == nullptr) {
    m_RangeObjects = engine::GameObject::Create("InfoZoneRangeObject");
    m_NormalRangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::EnemyNormal);
    m_SpecialRangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::EnemySpecial);
    m_SpecialRangeData->AdjustPosZ(-1.f, false);
    for (const auto& range : {m_NormalRangeData, m_SpecialRangeData}) {
      range->SetParent(m_RangeObjects->transform());
      range->SetActive(false);
    }
  }
  m_RangeObjects->SetActive(false);
}

void TargetInfoZone::Delete() { engine::Destroy(gameObject()); }

// The selection is cancelled first, which takes this zone's callback off the enemy. The range root
// was created without a parent, so it would outlive the zone if it were not destroyed here.
void TargetInfoZone::OnDestroy() {
  CancelSelect();
  if (m_clickCallId && InputManager::Instance() != nullptr) {
    InputManager::Instance()->RemoveCall(InputManager::Func::Click, *m_clickCallId);
  }
  m_clickCallId.reset();
  if (m_RangeObjects) engine::Destroy(m_RangeObjects.get());
}

bool TargetInfoZone::ActOnClick(const std::string& senderName) {
  if (m_IsReplay || engine::Input::touchCount() > 1) return false;
  EnemyManager& enemies = *EnemyManager::Instance();
  if (senderName.find(enemies.ObjectBaseName()) == std::string::npos) return false;
  engine::Ref<Enemy> enemy = enemies.GetBattleObjectByName(senderName);
  if (enemy == nullptr) return false;
  const auto data = std::dynamic_pointer_cast<EnemyData>(enemy->Data);
  // Data that is not EnemyData passes this test, and the enemy can still be selected.
  if (data != nullptr && data->IsUninvolved()) return false;
  SetSelectEnemy(enemy.get());
  return false;
}

void TargetInfoZone::SetSelectEnemy(Enemy* enemy) {
  // A second tap on the selected enemy changes nothing, which avoids rebuilding the icon.
  if (enemy == nullptr || enemy == m_SelectEnemy.get()) return;
  CancelSelect();
  m_SelectEnemy = engine::Ref<Enemy>(enemy);
  ShowPanel(true);
  // Uses ClearSelect, not CancelSelect, so the callback is not removed from the enemy while the
  // enemy is calling it. The panel itself is hidden by the next Update, which finds no selection.
  m_lostCallId = enemy->AddLostCall([this](Character&) { ClearSelect(); });
  SetText(m_NameText, enemy->Data != nullptr ? enemy->Data->FullName() : enemy->Name());
  CreateEnemyIcon(*enemy);
  UpdateSelect();
}

void TargetInfoZone::CreateEnemyIcon(Enemy& enemy) {
  if (enemy.Data == nullptr) return;
  auto keys = std::make_shared<cIconKeysDataEnemy>(eIconType::EnemyPicture, enemy.Data->Id(), 0, eEnemyIconType::Default);
  engine::Ref<SummonIcon> icon = cIconTypeExpand::CreateIconFromCache(eIconType::Enemy, keys, nullptr);
  m_EnemyIcon = icon != nullptr ? icon->gameObject()->GetComponent<EnemyIcon>() : nullptr;
  if (m_EnemyIcon == nullptr) {
    // An icon of the wrong kind would otherwise stay in the scene with no owner.
    if (icon != nullptr) engine::Destroy(icon->gameObject());
    return;
  }
  if (m_EnemyIconBaseObject) m_EnemyIcon->transform()->SetParent(m_EnemyIconBaseObject->transform());
  const auto data = std::dynamic_pointer_cast<EnemyData>(enemy.Data);
  if (data != nullptr) m_EnemyIcon->SetHelpWindowId(data->HelpWindowId());
  // Set after the parent change, because a local scale is relative to the parent.
  m_EnemyIcon->transform()->SetLocalScale(m_EnemyIconScale);
}

void TargetInfoZone::SetSelectSummonPoint(const std::shared_ptr<SummonPoint>& summonPoint) {
  if (summonPoint == nullptr || summonPoint == m_SelectSummonPoint) return;
  CancelSelect();
  m_SelectSummonPoint = summonPoint;
  ShowPanel(false);
  SetText(m_NameText, summonPoint->GetName());
  SetText(m_InfoText, summonPoint->GetInfo());
}

void TargetInfoZone::ShowPanel(bool enemyPart) {
  SetShown(m_Control, true);
  SetShown(m_EnemyZoneObject, enemyPart);
  SetShown(m_SummonPointZoneObject, !enemyPart);
  SetShown(m_RangeObjects, true);
  // Also sent when the selection moves from one target to another, although the panel was already
  // open.
  NotifyActiveChange();
}

void TargetInfoZone::NotifyActiveChange() {
  if (m_activeChangeCallBack) m_activeChangeCallBack(*this);
}

void TargetInfoZone::Update() {
  // A deploy point that becomes hidden counts as no selection, and its panel closes here.
  if (m_SelectEnemy != nullptr || (m_SelectSummonPoint != nullptr && !m_SelectSummonPoint->IsHide())) {
    if (m_SelectEnemy != nullptr) UpdateSelect();
    return;
  }
  // Runs on each update without a selection, so the listener is told repeatedly that the panel is
  // closed, not just once.
  CancelSelect();
  SetShown(m_Control, false);
  NotifyActiveChange();
}

void TargetInfoZone::CancelSelect() {
  // The call must be removed before ClearSelect, which forgets both the enemy and the id. An id of
  // -1 means that nothing is registered.
  if (m_SelectEnemy != nullptr && m_lostCallId >= 0) m_SelectEnemy->RemoveLostCall(m_lostCallId);
  ClearSelect();
}

// Drops the selection without unregistering the lost callback. It hides the ranges but leaves
// their last values in place, so readers must test the selection first.
void TargetInfoZone::ClearSelect() {
  m_lostCallId = -1;
  m_SelectEnemy = nullptr;
  m_SelectSummonPoint = nullptr;
  SetShown(m_RangeObjects, false);
  if (m_NormalRangeData) m_NormalRangeData->SetActive(false);
  if (m_SpecialRangeData) m_SpecialRangeData->SetActive(false);
  PlayerManager::Instance()->ClearEnemyTargetPointer();
  EnemyManager::Instance()->ClearEnemyTargetPointer();
  TokenManager::Instance()->ClearEnemyTargetPointer();
  if (m_EnemyIcon) engine::Destroy(m_EnemyIcon->gameObject());
  m_EnemyIcon = nullptr;
}

// Needs a selected enemy, as the reference is taken without a test.
void TargetInfoZone::UpdateSelect() {
  Enemy& enemy = *m_SelectEnemy;
  SetText(m_LifeText, std::to_string(enemy.Life()));
  SetText(m_PowerText, std::to_string(enemy.Power()));
  SetText(m_DefenseText, std::to_string(enemy.Defense()));
  SetText(m_MagicResistText, std::to_string(enemy.MagicDefense()));
  if (m_LifeBarImage) {
    // 300 life of 1200 fills 0.25 of the bar; a maximum of 0 gives an empty bar instead of a
    // division by zero.
    m_LifeBarImage->SetFillAmount(
        enemy.MaxLife() > 0 ? static_cast<float>(enemy.Life()) / static_cast<float>(enemy.MaxLife()) : 0.f);
  }
  const auto& down = enemy.GetDownData();
  SetShown(m_DownZone, down != nullptr);
  if (m_DownImage) m_DownImage->gameObject()->SetActive(down != nullptr && enemy.Status.IsValid(CharaStatus::Type::Down));
  // The percentage becomes a fraction for the slider: 40 gives 0.4.
  if (down != nullptr && m_DownBarSlider) m_DownBarSlider->SetValue(static_cast<float>(down->GetDownPercent()) / 100.f);
  UpdateUnitRangeStatus();
}

void TargetInfoZone::UpdateUnitRangeStatus() {
  Enemy& enemy = *m_SelectEnemy;
  const auto& attack = enemy.AttackDataPtr();
  // An enemy that engages by blocking, or has no attack data, gets no normal range.
  m_IsHideNormalRange = attack == nullptr || attack->TargetType() == eEngageType::Block;
  const auto& special = enemy.GetSpecialRangeData();
  m_IsHideSpecialRange = special == nullptr;
  const engine::Vector3 center = enemy.transform()->position();
  if (m_IsHideNormalRange || enemy.IsWarpWait) {
    m_NormalRangeData->SetActive(false);
    // The range of -1 marks it as absent. The pointer calls below and IsInTargetRange test this
    // number, not the active flag, so hiding the object alone would not be enough.
    m_NormalRangeData->SetRange(-1);
  } else {
    m_NormalRangeData->SetActive(true);
    m_NormalRangeData->SetShape(enemy.RangeShape());
    m_NormalRangeData->SetAngle(enemy.GetRangeData()->Angle());
    // Breadth is passed on only for shapes that use it.
    if (cRangeStypeExpand::IsNeedBreadth(enemy.RangeShape())) m_NormalRangeData->SetBreadth(enemy.GetRangeData()->Breadth());
    m_NormalRangeData->SetRange(enemy.AttackRange());
  }
  if (m_IsHideSpecialRange || enemy.IsWarpWait) {
    m_SpecialRangeData->SetActive(false);
    m_SpecialRangeData->SetRange(-1);
  } else {
    m_SpecialRangeData->SetActive(true);
    m_SpecialRangeData->SetShape(special->Shape());
    m_SpecialRangeData->SetAngle(special->Angle());
    if (cRangeStypeExpand::IsNeedBreadth(special->Shape())) m_SpecialRangeData->SetBreadth(special->Breadth());
    m_SpecialRangeData->SetRange(special->Range());
  }
  // Centres follow the enemy on each refresh, so the ranges move along with it.
  m_NormalRangeData->SetCenterPosition(center.x, center.y);
  m_SpecialRangeData->SetCenterPosition(center.x, center.y);
  // An absent range is handed over as null. With a normal range of 2 and no special one, the
  // managers receive the normal range and null.
  const RangeData* normal = m_NormalRangeData->Range() >= 0 ? m_NormalRangeData.get() : nullptr;
  const RangeData* sp = m_SpecialRangeData->Range() >= 0 ? m_SpecialRangeData.get() : nullptr;
  PlayerManager::Instance()->VisibleEnemyTargetPointer(normal, sp, &enemy);
  EnemyManager::Instance()->VisibleEnemyTargetPointer(normal, sp, &enemy);
  TokenManager::Instance()->VisibleEnemyTargetPointer(normal, sp, &enemy);
}

// Being inside either range is enough. The selection test comes first because old range values
// survive ClearSelect, and they would still match after the enemy is gone or while a deploy point
// is shown.
bool TargetInfoZone::IsInTargetRange(engine::Vector3 pos, int receiveRange) const {
  if (m_SelectEnemy == nullptr) return false;
  if (m_NormalRangeData->Range() >= 0 && m_NormalRangeData->InRange(pos, receiveRange)) return true;
  return m_SpecialRangeData->Range() >= 0 && m_SpecialRangeData->InRange(pos, receiveRange);
}
