#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battle/core/ranges/RangeData.h"
#include "battle/core/system/SortLayer.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/managers/CreateElementBaseData.h"
#include "battle/units/missiles/MissileManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LentList.h"
#include "engine/core/ObjectReleases.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Global.h"
#include "foundation/core/WorldSingleton.h"

// The owner of one family of battle objects (T2, made from records T3): creation and naming,
// the field and leaving lists, the two per-tick passes, retirement or comeback, and the lookups
// the rest of the battle makes. T1 is the concrete manager; it names itself with ClassName().
template <class T1, class T2, class T3>
class BattleObjectManager : public WorldSingleton<T1> {
 public:
  static constexpr int CharacterSortLayer = SortLayer::GetDepth(SortLayer::Type::Character);

  BattleObjectManager() : m_objectBaseName(std::string(T1::ClassName()) + "_") {}

  const std::string& ObjectBaseName() const { return m_objectBaseName; }
  const std::vector<engine::Ref<T2>>& GetBattleObjects() const { return m_battleObjects; }
  const std::vector<engine::Ref<T2>>& GetLostObjects() const { return m_lostObjects; }
  const std::vector<std::shared_ptr<T3>>& GetDeathObjects() const { return m_deathObjects; }
  int CreateCount() const { return m_createCount; }

  engine::Ref<T2> AddBattleObject(const std::shared_ptr<T3>& data) {
    engine::Ref<T2> object = CreateBattleObject(data);
    if (object == nullptr) return nullptr;
    object->SetName(m_objectBaseName + std::to_string(m_createCount));
    object->AppIndex = m_createCount;
    ++m_createCount;
    m_battleObjects.push_back(object);
    if (m_objectsCanvas == nullptr) {
      engine::Transform* canvas = Global::CreateLocalCanvas(T1::ClassName(), CharacterSortLayer);
      m_objectsCanvas = engine::Ref<engine::GameObject>(canvas->gameObject());
    }
    object->transform()->SetParent(m_objectsCanvas->transform(), false);
    if (object->Data != nullptr) object->Data->Statistics()->IncrementSortieCount();
    CreateBattleObjectAfter(object, data);
    return object;
  }

  virtual void BeforeAction() {
    if (LeaversMayBeListed()) EraseLeavers();
    // Each object's step first reads fields far into it: the next objects' are asked for while
    // this one runs (three ahead the handle's slot, which the fields' request resolves, two ahead
    // the fields). What the fields point at is left unasked: choosing it would wait on the fields
    // one step ahead, and it is read only on the rare tick a plan is walked.
    const Snapshot list(m_battleObjects);
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (list.end() - it > 3) (it + 3)->PrefetchSlot();
      if (list.end() - it > 2) {
        if (const T2* far = (it + 2)->get()) far->PrefetchBeforeAction();
      }
      if (T2* o = it->get()) T2::BeforeActionOf(*o);
    }
  }

  virtual void Action() {
    LostObjectsAction();
    for (const engine::Ref<T2>& object : Snapshot(m_battleObjects)) {
      if (T2* o = object.get()) o->Action();
    }
  }

  // The leaving objects' step of Action, before the living objects' own.
  void LostObjectsAction() {
    for (size_t i = 0; i < m_lostObjects.size();) {
      const engine::Ref<T2> object = m_lostObjects[i];
      if (object == nullptr) {
        m_lostObjects.erase(m_lostObjects.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (object->IsDelete()) {
        m_lostObjects.erase(m_lostObjects.begin() + static_cast<std::ptrdiff_t>(i));
        ActFinalLostAction(object);
        continue;
      }
      object->LostAction();
      ++i;
    }
  }

  virtual bool IsExcludeAllBattleObject() const { return m_battleObjects.empty() && m_lostObjects.empty(); }

  void ActionAnimInCaseOfInvalidPause() {
    for (const engine::Ref<T2>& object : Snapshot(m_battleObjects)) {
      if (object != nullptr) object->ActionAnimInCaseOfInvalidPause();
    }
  }
  void PauseAnimAllPerformer() {
    for (const engine::Ref<T2>& object : m_battleObjects)
      if (object != nullptr) object->PauseAnim();
  }
  void ResumeAnimAllPerformer() {
    for (const engine::Ref<T2>& object : m_battleObjects)
      if (object != nullptr) object->ResumeAnim();
  }

  // Recorded commands name objects this way, so a name that is not "<Manager>_<index>" of an
  // index already given is refused and logged.
  engine::Ref<T2> GetBattleObjectByName(const std::string& searchName) const {
    if (!IsGivenName(searchName)) {
      engine::Debug::LogError(m_objectBaseName + ": no object was given the name " + searchName);
      return nullptr;
    }
    for (const engine::Ref<T2>& object : m_battleObjects) {
      if (object != nullptr && object->gameObject()->name() == searchName) return object;
    }
    return nullptr;
  }

  engine::Ref<T2> GetBattleObjectByIndex(int index) const {
    return GetBattleObjectByName(m_objectBaseName + std::to_string(index));
  }

  engine::Ref<T2> GetObjectByEntryId(int entryId) const {
    for (const engine::Ref<T2>& object : m_battleObjects) {
      if (object != nullptr && object->EntryId == entryId) return object;
    }
    return nullptr;
  }

  void DestroyObjectByEntryId(int entryId) {
    const engine::Ref<T2> object = GetObjectByEntryId(entryId);
    if (object == nullptr || !Remove(m_battleObjects, object)) return;
    StartLeave(object);
    if (Remove(m_lostObjects, object)) ActFinalLostAction(object);
  }

  // Walked when read: the list and the objects as they stand at that moment.
  class TargetableView {
   public:
    TargetableView(const std::vector<engine::Ref<T2>>* list, bool includeInvincible)
        : m_list(list), m_includeInvincible(includeInvincible) {}
    std::vector<engine::Ref<T2>> ToList() const {
      std::vector<engine::Ref<T2>> out;
      for (const engine::Ref<T2>& o : *m_list)
        if (Accepts(o)) out.push_back(o);
      return out;
    }
    bool Accepts(const engine::Ref<T2>& o) const {
      if (o == nullptr) return false;
      return o->IsTargetable() || (m_includeInvincible && (o->IsActingInvincible || o->IsIndomitable));
    }

   private:
    const std::vector<engine::Ref<T2>>* m_list;
    bool m_includeInvincible;
  };
  TargetableView GetTargetableBattleObjects(bool isIncludeInvincible) const {
    return TargetableView(&m_battleObjects, isIncludeInvincible);
  }

  template <class List>
  List& GetActiveColliderBattleObjects(List& dest) const {
    for (const engine::Ref<T2>& object : m_battleObjects)
      if (object != nullptr && object->IsActiveCollider()) dest.push_back(object.get());
    return dest;
  }

  void VisibleTargetPointer(const RangeData& rangeData) {
    for (const engine::Ref<T2>& object : m_battleObjects) {
      if (object == nullptr) continue;
      object->SetVisibleTargetPointer(rangeData.Range() >= 0 && LiesIn(rangeData, *object));
    }
  }
  void VisibleEnemyTargetPointer(const RangeData* normalRange, const RangeData* skillRange, const BattleObject* owner) {
    for (const engine::Ref<T2>& object : m_battleObjects) {
      if (object == nullptr || object.get() == owner) continue;
      const bool in = (normalRange != nullptr && LiesIn(*normalRange, *object)) ||
                      (skillRange != nullptr && LiesIn(*skillRange, *object));
      object->SetVisibleEnemyTargetPointer(in);
    }
  }
  void ClearTargetPointer() {
    for (const engine::Ref<T2>& object : m_battleObjects)
      if (object != nullptr) object->SetVisibleTargetPointer(false);
  }
  void ClearEnemyTargetPointer() {
    for (const engine::Ref<T2>& object : m_battleObjects)
      if (object != nullptr) object->SetVisibleEnemyTargetPointer(false);
  }

  bool RegistExeTouchTalentData(engine::Vector3 touchPos) {
    TalentExecutor executor;
    TalentOption option;
    for (const engine::Ref<T2>& object : Snapshot(m_battleObjects)) {
      if (object == nullptr) continue;
      SetTouchPos(option, touchPos);
      if (object->RegistExeTalentData(executor, TalentDefine::TriggerTiming::Touch, object.get(), nullptr, &option)) {
        return true;
      }
    }
    return false;
  }
  static void SetTouchPos(TalentOption& option, engine::Vector3 touchPos) {
    option.Clear();
    option.Set(TalentOption::ValueType::TouchPos_X, static_cast<int>(touchPos.x * 100.f));
    option.Set(TalentOption::ValueType::TouchPos_Y, static_cast<int>(touchPos.y * 100.f));
  }
  // Whether a touch there would take up a talent of one of the objects, running nothing: the
  // input answers the click with it and queues the touch for the next tick.
  bool TakesTouchAt(engine::Vector3 touchPos) {
    TalentOption option;
    SetTouchPos(option, touchPos);
    for (const engine::Ref<T2>& object : m_battleObjects)
      if (object != nullptr && object->TakesTouch(option)) return true;
    return false;
  }

 protected:
  void ActClear() override {
    m_battleObjects.clear();
    m_lostObjects.clear();
    if (m_objectsCanvas != nullptr) engine::Destroy(m_objectsCanvas.get());
    m_objectsCanvas = nullptr;
  }
  virtual void ActLost(const engine::Ref<T2>& target) = 0;
  virtual void AddDeathObject(const engine::Ref<T2>& object) = 0;
  virtual engine::Ref<T2> CreateBattleObject(const std::shared_ptr<T3>& data) = 0;
  virtual void CreateBattleObjectAfter(const engine::Ref<T2>& character, const std::shared_ptr<T3>& data) = 0;

  void ActFinalLostAction(const engine::Ref<T2>& object) {
    if (object->IsComeback()) {
      object->StartComeback();
      m_battleObjects.push_back(object);
      return;
    }
    object->FinalLost();
    AddDeathObject(object);
    if (object != nullptr && object->IsDeadDestroyObject()) engine::Destroy(object->gameObject());
  }

  // A pass walks a copy of the list as it stood at the start: objects added during the pass wait
  // for the next one, removed ones are still visited (a destroyed one reads null). The copies'
  // buffers are kept for later passes, also of a pass that runs inside another.
  class Snapshot {
   public:
    explicit Snapshot(const std::vector<engine::Ref<T2>>& list) : m_lent(Pool()) {
      m_lent.Get().assign(list.begin(), list.end());
    }
    template <class It>
    Snapshot(It first, It last) : m_lent(Pool()) {
      m_lent.Get().assign(first, last);
    }
    auto begin() const { return m_lent.Get().cbegin(); }
    auto end() const { return m_lent.Get().cend(); }

   private:
    static engine::SpareLists<engine::Ref<T2>>& Pool() {
      thread_local engine::SpareLists<engine::Ref<T2>> pool;
      return pool;
    }
    engine::LentList<engine::Ref<T2>> m_lent;
  };

  std::string m_objectBaseName;
  int m_createCount = 0;
  engine::Ref<engine::GameObject> m_objectsCanvas;
  std::vector<engine::Ref<T2>> m_battleObjects;
  std::vector<engine::Ref<T2>> m_lostObjects;
  std::vector<std::shared_ptr<T3>> m_deathObjects;

 private:
  // Starts the leave of each listed object marked to leave and takes those and the gone ones
  // (released without leaving) off the list.
  void EraseLeavers() {
    // Until the first leaver nothing runs but reads, so the list itself is walked; from there on
    // a copy of what is left, as leaving may change the list. Without a leaver or a gone object
    // there is nothing to erase.
    bool anyToErase = false;
    for (size_t i = 0; i < m_battleObjects.size(); ++i) {
      const T2* o = m_battleObjects[i].get();
      if (o == nullptr) {
        anyToErase = true;
        continue;
      }
      if (!o->IsDeleteStandby()) continue;
      anyToErase = true;
      const Snapshot rest(m_battleObjects.begin() + static_cast<std::ptrdiff_t>(i), m_battleObjects.end());
      for (const engine::Ref<T2>& object : rest) {
        if (object != nullptr && object->IsDeleteStandby()) StartLeave(object);
      }
      break;
    }
    if (anyToErase) {
      std::erase_if(m_battleObjects, [](const engine::Ref<T2>& o) { return o == nullptr || o->IsDeleteStandby(); });
    }
  }
  // After a scan for leavers the list holds none, and objects join it unmarked: one can be listed
  // again only once an object is marked to leave or released. The counts are those seen when the
  // last scan began, so that what the scan did itself is scanned for by the next.
  bool LeaversMayBeListed() {
    const uint64_t marks = T2::DeleteStandbyMarks();
    const uint64_t releases = engine::ReleasedObjectCount();
    if (marks == m_scannedMarks && releases == m_scannedReleases) return false;
    m_scannedMarks = marks;
    m_scannedReleases = releases;
    return true;
  }
  uint64_t m_scannedMarks = UINT64_MAX;
  uint64_t m_scannedReleases = UINT64_MAX;

  static bool Remove(std::vector<engine::Ref<T2>>& list, const engine::Ref<T2>& object) {
    const auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }

  void StartLeave(const engine::Ref<T2>& object) {
    object->StartLost();
    MissileManager::Instance()->LostMissileTarget(object.get());
    m_lostObjects.push_back(object);
    ActLost(object);
  }

  static bool LiesIn(const RangeData& range, const T2& object) {
    return range.InRange(object.GetPosition(), object.ReceiveRange());
  }

  bool IsGivenName(const std::string& name) const {
    if (name.size() <= m_objectBaseName.size() || name.compare(0, m_objectBaseName.size(), m_objectBaseName) != 0) {
      return false;
    }
    const std::string_view digits = std::string_view(name).substr(m_objectBaseName.size());
    if (digits.size() > 1 && digits.front() == '0') return false;
    for (const char c : digits)
      if (c < '0' || c > '9') return false;
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    return index < m_createCount;
  }
};
