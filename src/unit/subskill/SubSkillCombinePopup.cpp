/*
 * Runs the combination of one recipe, from filling its material slots to showing the result. Setup
 * builds one slot per material; each later choice marks slots as set, after which
 * UpdateMaterialInfo works out what can still be filled and RefreshUi draws it, in that order. The
 * slots sit in a shared list that the child popups also receive, so it is changed in place and not
 * replaced. Once the confirm popup reports success, a timeline plays, the result is shown, and the
 * popup either closes or resets for another round.
 */
#include "unit/subskill/SubSkillCombinePopup.h"

#include <algorithm>
#include <utility>

#include "account/possessions/cWalletManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/subskill/SubSkillCombineConfirmPopup.h"
#include "unit/subskill/SubSkillCombineGetSubSkillPopup.h"
#include "unit/subskill/SubSkillCombineSetMaterialPopup.h"
#include "unit/subskill/SubSkillCombineUtil.h"
#include "unit/subskill/SubSkillRecipeDataBase.h"

namespace {

using State = SubSkillCombineMaterialInfo::StateType;

// Free copies and copies on units are counted apart, because taking one from a unit needs the
// player to pick that unit. A sub-skill's total is the sum of both.
int64_t Stock(int id) { return AbilityDataBase::Instance()->GetPossessCount(id); }
int64_t Attached(int id) { return AbilityDataBase::Instance()->GetUseCount(id); }

template <class Key>
std::string BackPath(const Key& rarity) {
  return AttachAbilityContent::BackPathOf(rarity);
}

int64_t Count(const std::vector<int>& ids, int id) { return std::count(ids.begin(), ids.end(), id); }

void Open(engine::Ref<WindowPage> page) {
  if (auto pages = WindowPageManager::Instance()) {
    pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  }
}

}  // namespace

// The order matters: the slots are built first, then UpdateMaterialInfo derives the fillable lists
// from them, and RefreshUi reads both.
void SubSkillCombinePopup::Setup(std::shared_ptr<cIconKeysDataSubSkillRecipe> iconData) {
  m_iconKeysDataRecipe = std::move(iconData);
  const auto& recipes = SubSkillRecipeDataBase::Instance();
  const cSubSkillRecipeData* recipe = m_iconKeysDataRecipe != nullptr && recipes->m_DataTable
                                          ? recipes->m_DataTable->GetData(m_iconKeysDataRecipe->RecipeId())
                                          : nullptr;
  // Without a recipe the stored row is cleared, so the combined id becomes 0 and SetupMaterialIcon
  // leaves the slot list empty.
  if (recipe == nullptr) {
    engine::Debug::LogError("SubSkillCombinePopup: no recipe row for the recipe item");
    m_recipeData.reset();
  } else {
    m_recipeData = *recipe;
  }
  m_combineId = m_recipeData ? m_recipeData->combinedsubskill_id : 0;
  const cAttachAbilityData* combined = AbilityDataBase::Instance()->GetAttachAbilityData(m_combineId);
  SetupMaterialIcon();
  SetupCombineIcon(combined);
  UpdateMaterialInfo();
  RefreshUi();
  const std::size_t count = m_materialInfoData->size();
  // The timeline is chosen by the number of slots: three materials use m_playables[2]. With no
  // slots, or more slots than timelines, there is none.
  m_usePlayable = count >= 1 && count <= m_playables.size() ? m_playables[count - 1] : nullptr;
  if (m_combineText != nullptr) {
    m_combineText->SetText(cMessageExpand::GetMessage(eMessage::SUB_SKILL_COMBINE_CONFIRM,
                                                      {combined != nullptr ? combined->name : std::string()})
                               .message());
  }
  if (m_recipeImage != nullptr && m_iconKeysDataRecipe != nullptr) {
    cImageUtl::LoadStockOfImageSprite(m_recipeImage, m_iconKeysDataRecipe->IconPath(), nullptr, false);
  }
}

// A recipe may have more materials than the template has icons; the result is then null, and
// callers go on without drawing that slot.
engine::Ref<AttachAbilityCombineContent> SubSkillCombinePopup::MaterialIcon(std::size_t index) const {
  return index < m_materialIconList.size() ? m_materialIconList[index] : nullptr;
}

void SubSkillCombinePopup::SetupRaritySpecifyIcon(std::size_t index, const SubSkillCombineMaterialInfo& slot) {
  engine::Ref<AttachAbilityCombineContent> icon = MaterialIcon(index);
  if (icon == nullptr || !m_recipeData) return;
  const auto& candidates = slot.SpecifyTargetDataList;
  icon->ShowCanSetImage(!candidates.empty());
  icon->gameObject()->SetActive(true);
  icon->SetGrayout(true);
  // Nothing is chosen yet, so the first candidate stands in as the picture, while the counts cover
  // all candidates. The background uses the recipe's rarity because there may be no candidate to
  // ask.
  icon->SetupRaritySpecifyMaterial(candidates.empty() ? nullptr : &candidates.front(), slot.PossNum, slot.UseNum, nullptr,
                                   BackPath(m_recipeData->materials[index].rarity), nullptr);
}

void SubSkillCombinePopup::SetupRaritySpecifyMaterialIcon(int index) {
  if (!IsValidIndex(index)) return;
  const auto& slot = (*m_materialInfoData)[static_cast<std::size_t>(index)];
  engine::Ref<AttachAbilityCombineContent> icon = MaterialIcon(static_cast<std::size_t>(index));
  if (icon == nullptr) return;
  // Draws the chosen sub-skill in place of the general rarity picture. The slot's Id must already
  // be set; an id outside the candidates leaves the icon as it was.
  const auto found = std::find_if(slot.SpecifyTargetDataList.begin(), slot.SpecifyTargetDataList.end(),
                                  [&](const cAttachAbilityData& c) { return c.id == slot.Id; });
  if (found == slot.SpecifyTargetDataList.end()) return;
  icon->Setup(*found, slot.PossNum, slot.UseNum, nullptr, BackPath(found->rarity), -1, "", nullptr);
}

void SubSkillCombinePopup::RefreshMaterialIcon() {
  const Slots& slots = *m_materialInfoData;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    engine::Ref<AttachAbilityCombineContent> icon = MaterialIcon(i);
    if (icon == nullptr) continue;
    const SubSkillCombineMaterialInfo& slot = slots[i];
    if (slot.Id != 0) {
      // Shows what is left after the slots already set. With 1 copy in stock, 1 on a unit and one
      // slot set, 1 + 1 - 1 = 1 is shown on each slot that needs this sub-skill.
      icon->SetPossNum(slot.PossNum + slot.UseNum - SubSkillCombineUtil::GetAlreadySetCount(slots, slot.Id));
    } else {
      const auto& candidates = slot.SpecifyTargetDataList;
      icon->SetupRaritySpecifyMaterial(candidates.empty() ? nullptr : &candidates.front(), slot.PossNum, slot.UseNum,
                                       nullptr, m_recipeData ? BackPath(m_recipeData->materials[i].rarity) : std::string(),
                                       nullptr);
      int64_t set = 0;
      // An open rarity slot could use any of its candidates, so copies of each candidate taken by
      // other slots reduce its number.
      for (const auto& c : candidates) set += SubSkillCombineUtil::GetAlreadySetCount(slots, c.id);
      icon->SetPossNum(slot.PossNum + slot.UseNum - set);
    }
    icon->SetNowNum(slot.PossNum);
    // A slot stays grey until it is set; the mark for a possible choice appears just while it is
    // still open and can be filled.
    icon->SetGrayout(slot.Type != State::Already);
    icon->ShowCanSetImage(slot.Type == State::Can);
  }
}

void SubSkillCombinePopup::SetupMaterialIcon() {
  // Cleared in place, because the same list object is handed on to the child popups.
  m_materialInfoData->clear();
  if (!m_recipeData) return;
  for (std::size_t index = 0; index < m_recipeData->materials.size(); ++index) {
    const auto& material = m_recipeData->materials[index];
    engine::Ref<AttachAbilityCombineContent> icon = MaterialIcon(index);
    // Hidden first and shown again below, so an icon whose material turns out to have neither a
    // sub-skill nor a rarity stays hidden.
    if (icon != nullptr) icon->gameObject()->SetActive(false);
    const cAttachAbilityData* row = AbilityDataBase::Instance()->GetAttachAbilityData(material.id);
    if (row != nullptr) {
      const int64_t p = Stock(material.id);
      const int64_t u = Attached(material.id);
      if (icon != nullptr) {
        icon->gameObject()->SetActive(true);
        icon->Setup(*row, p, u, nullptr, BackPath(row->rarity), -1, "", nullptr);
        icon->SetGrayout(true);
        icon->ShowCanSetImage(p + u > 0);
      }
      // One copy anywhere is enough for Can, even if it sits on a unit; competition between slots
      // for the same copy is settled later in UpdateMaterialInfo.
      m_materialInfoData->emplace_back(material.id, p + u < 1 ? State::Shortage : State::Can, p, u, false,
                                       std::vector<cAttachAbilityData>{});
    } else if (!material.rarity.empty()) {
      m_materialInfoData->push_back(SetupRaritySpecifyMaterialInfo(static_cast<int>(index)));
      SetupRaritySpecifyIcon(index, m_materialInfoData->back());
    } else {
      // Slot positions would no longer match the recipe's; the data must not hold such rows.
      engine::Debug::LogError("SubSkillCombinePopup: recipe " + std::to_string(m_recipeData->recipe_id) +
                              " has a material without a sub-skill or a rarity");
    }
  }
}

std::vector<cAttachAbilityData> SubSkillCombinePopup::Candidates(const std::string& rarity) const {
  std::vector<cAttachAbilityData> candidates = AbilityDataBase::Instance()->GetPossessAttachAbilityRarityData(rarity);
  // Purchased sub-skills are dropped unless the recipe accepts them, so they are missing from the
  // candidate list and from the counts built on it.
  if (m_recipeData && !m_recipeData->include_purchase) {
    std::erase_if(candidates, [](const cAttachAbilityData& c) { return c.purchase; });
  }
  return candidates;
}

// Builds an unset rarity slot. It needs a loaded recipe and a valid material index, since it
// checks neither. The counts are sums over the candidates: 2 free of one and 1 attached of another
// give p = 2 and u = 1.
SubSkillCombineMaterialInfo SubSkillCombinePopup::SetupRaritySpecifyMaterialInfo(int index) const {
  std::vector<cAttachAbilityData> candidates = Candidates(m_recipeData->materials[static_cast<std::size_t>(index)].rarity);
  int64_t p = 0;
  int64_t u = 0;
  for (const auto& c : candidates) {
    p += Stock(c.id);
    u += Attached(c.id);
  }
  const State state = candidates.empty() ? State::Shortage : State::Can;
  return SubSkillCombineMaterialInfo(0, state, p, u, true, std::move(candidates));
}

void SubSkillCombinePopup::SetupCombineIcon(const cAttachAbilityData* row) {
  // Both values are reset first, so an unknown sub-skill does not keep those of an earlier one.
  m_combineIconKeysData = nullptr;
  m_possCombineAbilityNum = 0;
  if (m_combineIcon != nullptr) m_combineIcon->ShowSubSkill(row, 0, 0);
  if (row == nullptr) return;
  if (const auto wallet = cWalletManager::Instance())
    m_combineIconKeysData = WalletIcons::CreateIconData(*wallet, AbilityDataBase::GetRid(row->id));
  // Copies on units count too when the total is compared with the possession limit.
  m_possCombineAbilityNum = Stock(row->id) + Attached(row->id);
}

// Works out which open slots could be filled from stock and which need a copy from a unit. The
// tentative list remembers the ids planned for earlier slots, so one copy is not planned twice.
// Slots already set are skipped but count as taken.
void SubSkillCombinePopup::UpdateMaterialInfo() {
  m_enableSetPossMaterial.clear();
  m_enableSetEquipMaterial.clear();
  std::vector<int> tentative;
  Slots& slots = *m_materialInfoData;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SubSkillCombineMaterialInfo& slot = slots[i];
    if (slot.Type != State::Can || slot.Id == 0) continue;
    const int64_t set = SubSkillCombineUtil::GetAlreadySetCount(slots, slot.Id);
    const int64_t total = slot.PossNum + slot.UseNum;
    // The type only moves from Can to Shortage here; a slot does not recover by itself, which is
    // why ResetCombineView sets Can before calling this.
    if (total - set < 1) slot.Type = State::Shortage;
    const int64_t pending = Count(tentative, slot.Id);
    // Stock is used up before units. For two slots needing the same sub-skill with 1 in stock and
    // 1 attached, the first sees 0 < 1 and takes stock; the second sees 1 < 1 fail, then 1 < 2,
    // and needs a unit.
    if (set + pending < slot.PossNum) {
      m_enableSetPossMaterial.push_back(static_cast<int>(i));
      tentative.push_back(slot.Id);
    } else if (set + pending < total) {
      m_enableSetEquipMaterial.push_back(static_cast<int>(i));
      tentative.push_back(slot.Id);
    }
  }
  // Rarity slots come second, because they can switch to another candidate while a fixed slot
  // cannot; the other way round they might plan away the copy a fixed slot needs.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SubSkillCombineMaterialInfo& slot = slots[i];
    if (slot.Type != State::Can || slot.Id != 0) continue;
    int64_t set = 0;
    for (const auto& c : slot.SpecifyTargetDataList) set += SubSkillCombineUtil::GetAlreadySetCount(slots, c.id);
    if (slot.PossNum + slot.UseNum - set < 1 || slot.SpecifyTargetDataList.empty()) {
      slot.Type = State::Shortage;
      continue;
    }
    // Stock is tried across all candidates before a copy on a unit is considered; 0 means that no
    // candidate fits.
    if (const int id = GetAllSetPossessSpecifyMaterialId(slot, tentative); id != 0) {
      m_enableSetPossMaterial.push_back(static_cast<int>(i));
      tentative.push_back(id);
    } else if (const int used = GetUseSpecifyMaterialId(slot, tentative); used != 0) {
      m_enableSetEquipMaterial.push_back(static_cast<int>(i));
      tentative.push_back(used);
    }
  }
}

// Returns the first candidate with a free copy left after set slots and planned ones, or 0. With
// stock 2, one set and one planned, 2 - 2 leaves nothing and the next candidate is tried.
int SubSkillCombinePopup::GetAllSetPossessSpecifyMaterialId(const SubSkillCombineMaterialInfo& slot,
                                                            const std::vector<int>& tentative) const {
  if (!slot.IsRaritySpecify() || slot.Id != 0) return 0;
  for (const auto& c : slot.SpecifyTargetDataList) {
    const int64_t stock = Stock(c.id);
    const int64_t taken = SubSkillCombineUtil::GetAlreadySetCount(*m_materialInfoData, c.id) + Count(tentative, c.id);
    if (stock >= 1 && stock - taken > 0) return c.id;
  }
  return 0;
}

// Like the stock search, but copies on units count as well. It is asked after that search has
// failed, so a hit means a unit has to give up its copy.
int SubSkillCombinePopup::GetUseSpecifyMaterialId(const SubSkillCombineMaterialInfo& slot,
                                                  const std::vector<int>& tentative) const {
  if (!slot.IsRaritySpecify() || slot.Id != 0) return 0;
  for (const auto& c : slot.SpecifyTargetDataList) {
    const int64_t taken = SubSkillCombineUtil::GetAlreadySetCount(*m_materialInfoData, c.id) + Count(tentative, c.id);
    if (Stock(c.id) + Attached(c.id) - taken >= 1) return c.id;
  }
  return 0;
}

// Draws from the slots and the fillable lists, so UpdateMaterialInfo has to run first after any
// change to the slots.
void SubSkillCombinePopup::RefreshUi() {
  RefreshMaterialIcon();
  RefreshAllSetButton();
  RefreshCombineButton();
}

void SubSkillCombinePopup::RefreshAllSetButton() {
  // Works only when every fillable slot can be filled from stock.
  if (m_allSetButton != nullptr) {
    m_allSetButton->SetGrayout(m_enableSetPossMaterial.empty() || !m_enableSetEquipMaterial.empty());
  }
}

void SubSkillCombinePopup::RefreshCombineButton() {
  if (m_combineButton == nullptr) return;
  // The limit comes from the combined sub-skill's icon data; without that data the general
  // sub-skill limit is used.
  const int64_t max = m_combineIconKeysData != nullptr ? m_combineIconKeysData->GetMaxPossNum() : SubSkillMaxPossession;
  const bool allSet = std::all_of(m_materialInfoData->begin(), m_materialInfoData->end(),
                                  [](const SubSkillCombineMaterialInfo& s) { return s.Type == State::Already; });
  // Complete materials are not enough: at the limit, for example 10 owned with a limit of 10, the
  // button stays grey because 10 < 10 fails.
  m_combineButton->SetGrayout(!(m_possCombineAbilityNum < max && allSet));
}

void SubSkillCombinePopup::PlayToast(const std::string& message) {
  // Stored before the widget is checked, so the message can be read even when no toast widget is
  // set.
  m_lastToast = message;
  if (m_toast != nullptr) m_toast->PlayToast(message);
}

void SubSkillCombinePopup::PlayToast(eMessage key) {
  MessageData message = cMessageExpand::GetMessage(key);
  // A key without a usable message falls back to a general error text.
  if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  PlayToast(message.message());
}

// Decides by the slot's state how it gets filled: a shortage ends in a toast, a rarity slot opens
// the selection popup, and a fixed slot uses stock first and a unit second.
void SubSkillCombinePopup::OnMaterialButton(int index) {
  if (!IsValidIndex(index)) return;
  SubSkillCombineMaterialInfo& slot = (*m_materialInfoData)[static_cast<std::size_t>(index)];
  if (slot.Type == State::Shortage) {
    PlayToast(eMessage::SHORTAGE_COMBINE_MATERIAL);
    return;
  }
  if (slot.IsRaritySpecify()) {
    // A rarity slot that is already set may be opened again to change the choice; a fixed slot
    // that is already set ignores the press further down.
    if (slot.Type != State::Can && slot.Type != State::Already) return;
    WindowPageManager::CreateWindowAsync<SubSkillCombineSelectSubSkillPopup>(
        kSelectSubSkillPrefabPath,
        [self = engine::Ref<SubSkillCombinePopup>(this), index](engine::Ref<SubSkillCombineSelectSubSkillPopup> page) {
          if (page == nullptr || self == nullptr) return;
          page->Setup(index, self->m_materialInfoData, [self](const SubSkillCombineSelectSubSkillPopup::ResultData& r) {
            if (self != nullptr) self->OnCompleteSetRaritySpecifyMaterialAction(r);
          });
          Open(page);
        });
    return;
  }
  if (slot.Type != State::Can) return;
  // Compares the copies already taken with the stock alone. With 1 in stock and two slots for the
  // same sub-skill, the first slot uses the stock and the second goes on to the unit list.
  if (SubSkillCombineUtil::GetAlreadySetCount(*m_materialInfoData, slot.Id) < slot.PossNum) {
    WindowPageManager::CreateWindowAsync<SubSkillCombineSetMaterialPopup>(
        kSetMaterialPrefabPath,
        [self = engine::Ref<SubSkillCombinePopup>(this), index](engine::Ref<SubSkillCombineSetMaterialPopup> page) {
          if (page == nullptr || self == nullptr) return;
          page->Setup(index, self->m_materialInfoData, [self](const std::map<int, int>& set) {
            if (self != nullptr) self->OnCompleteSetAction(set);
          });
          Open(page);
        });
    return;
  }
  // No free copy is left, so the player picks a carrier; its id then becomes the slot's
  // RemoveEquipUnitId.
  SubSkillCombineUtil::OpenEquipMaterialUnitList(slot.Id, m_materialInfoData,
                                                 [self = engine::Ref<SubSkillCombinePopup>(this), index](int unitInvId) {
                                                   if (self != nullptr) self->OnCompleteSetAction(index, unitInvId);
                                                 });
}

void SubSkillCombinePopup::OnAllSetButton() {
  if (m_allSetButton != nullptr && m_allSetButton->IsGrayOut()) {
    PlayNotAllSetToast();
    return;
  }
  // Copied, because the window is created asynchronously and UpdateMaterialInfo may rebuild the
  // member list before it arrives.
  const std::vector<int> indices = m_enableSetPossMaterial;
  WindowPageManager::CreateWindowAsync<SubSkillCombineSetMaterialPopup>(
      kSetMaterialPrefabPath,
      [self = engine::Ref<SubSkillCombinePopup>(this), indices](engine::Ref<SubSkillCombineSetMaterialPopup> page) {
        if (page == nullptr || self == nullptr) return;
        // The two callbacks receive maps of the same type with different meaning: the first gives
        // a unit id per slot index, the second a chosen sub-skill id per rarity slot index.
        // Swapping them would compile and store wrong values.
        page->SetupAll(
            indices, self->m_materialInfoData,
            [self](const std::map<int, int>& set) {
              if (self != nullptr) self->OnCompleteSetAction(set);
            },
            [self](const std::map<int, int>& chosen) {
              if (self != nullptr) self->OnCompleteSetRaritySpecifyMaterialAction(chosen);
            });
        Open(page);
      });
}

// Explains the grey button by its cause: an active combine button means the materials are
// complete, an empty unit list means nothing can be filled, and otherwise some slot needs a copy
// from a unit.
void SubSkillCombinePopup::PlayNotAllSetToast() {
  if (m_combineButton != nullptr && !m_combineButton->IsGrayOut()) {
    PlayToast(eMessage::SET_COMPLETE_ALL_COMBINE_MATERIAL);
  } else if (m_enableSetEquipMaterial.empty()) {
    PlayToast(eMessage::NOTHING_COMBINE_MATERIAL);
  } else {
    PlayToast(eMessage::NEED_SUB_SKILL_EQUIP_UNIT);
  }
}

// Marks a fixed slot as set; a removeUnitId of 0 means that the copy comes from stock. Callers
// must run UpdateMaterialInfo and RefreshUi afterwards, as the complete actions do.
void SubSkillCombinePopup::SetMaterialInfo(int index, int removeUnitId) {
  if (!IsValidIndex(index)) return;
  auto& slot = (*m_materialInfoData)[static_cast<std::size_t>(index)];
  slot.Type = State::Already;
  slot.RemoveEquipUnitId = removeUnitId;
}

void SubSkillCombinePopup::SetRaritySpecifyMaterialInfo(int index, int id, int removeUnitId) {
  if (!IsValidIndex(index)) return;
  auto& slot = (*m_materialInfoData)[static_cast<std::size_t>(index)];
  slot.Type = State::Already;
  slot.RemoveEquipUnitId = removeUnitId;
  slot.Id = id;
  // Until now the counts were sums over the candidates; from here on they belong to the chosen
  // sub-skill alone.
  slot.PossNum = Stock(id);
  slot.UseNum = Attached(id);
  // Comes last because it looks up the candidate by the Id and draws the counts set above.
  SetupRaritySpecifyMaterialIcon(index);
}

void SubSkillCombinePopup::OnCompleteSetAction(int index, int removeUnitId) {
  SetMaterialInfo(index, removeUnitId);
  UpdateMaterialInfo();
  RefreshUi();
}

void SubSkillCombinePopup::OnCompleteSetAction(const std::map<int, int>& setData) {
  // All slots are marked before the single update, so the fillable lists are worked out from the
  // final state.
  for (const auto& [index, removeUnitId] : setData) SetMaterialInfo(index, removeUnitId);
  UpdateMaterialInfo();
  RefreshUi();
}

void SubSkillCombinePopup::OnCompleteSetRaritySpecifyMaterialAction(
    const SubSkillCombineSelectSubSkillPopup::ResultData& result) {
  SetRaritySpecifyMaterialInfo(result.Index, result.Id, result.RemoveUnitInvId);
  UpdateMaterialInfo();
  RefreshUi();
}

void SubSkillCombinePopup::OnCompleteSetRaritySpecifyMaterialAction(const std::map<int, int>& resultData) {
  // The 0 marks these copies as coming from stock: the set-all popup is opened for slots that can
  // be filled that way.
  for (const auto& [index, id] : resultData) SetRaritySpecifyMaterialInfo(index, id, 0);
  UpdateMaterialInfo();
  RefreshUi();
}

void SubSkillCombinePopup::OnCombineButton() {
  if (m_combineButton != nullptr && m_combineButton->IsGrayOut()) {
    PlayNotCombineToast();
    return;
  }
  WindowPageManager::CreateWindowAsync<SubSkillCombineConfirmPopup>(
      kConfirmPrefabPath, [self = engine::Ref<SubSkillCombinePopup>(this)](engine::Ref<SubSkillCombineConfirmPopup> page) {
        if (page == nullptr || self == nullptr) return;
        // The confirm popup shares the slot list and calls back once the server has accepted the
        // combination.
        page->Setup(self->m_materialInfoData, self->m_combineId, self->m_iconKeysDataRecipe, [self] {
          if (self != nullptr) self->OnCompleteCombineAction();
        });
        Open(page);
      });
}

void SubSkillCombinePopup::PlayNotCombineToast() {
  const int64_t max = m_combineIconKeysData != nullptr ? m_combineIconKeysData->GetMaxPossNum() : SubSkillMaxPossession;
  // The limit is named before missing materials, since filling the slots would not help at the
  // limit.
  PlayToast(m_possCombineAbilityNum >= max ? eMessage::SUB_SKILL_POSSESS_MAX : eMessage::NOT_SET_ALL_COMBINE_MATERIAL);
}

void SubSkillCombinePopup::OnCompleteCombineAction() { StartRoutine(PlayCombineAction()); }

engine::Routine SubSkillCombinePopup::PlayCombineAction() {
  const auto covers = CanvasCoverManager::Instance();
  // The cover stays on while the timeline plays and comes off before the result popup is
  // requested.
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
  if (m_usePlayable != nullptr) m_usePlayable->Play();
  while (cTimelineUtl::IsPlaying(m_usePlayable) && m_usePlayable->time() < m_usePlayable->duration()) co_yield nullptr;
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
  WindowPageManager::CreateWindowAsync<SubSkillCombineGetSubSkillPopup>(
      kGetSubSkillPrefabPath,
      [self = engine::Ref<SubSkillCombinePopup>(this)](engine::Ref<SubSkillCombineGetSubSkillPopup> page) {
        if (page == nullptr || self == nullptr) return;
        // Registered before the page opens, so that closing the result decides what follows:
        // without a recipe item left this popup closes too, otherwise it is made ready for another
        // combination.
        page->AddStartCloseFunction([self] {
          if (self == nullptr) return;
          if (self->m_iconKeysDataRecipe == nullptr || self->m_iconKeysDataRecipe->GetPossNum() < 1) {
            self->Close();
          } else {
            self->ResetCombineView();
          }
        });
        page->Setup(self->m_combineId);
        Open(page);
      });
}

void SubSkillCombinePopup::ResetCombineView() {
  for (std::size_t i = 0; i < m_materialInfoData->size(); ++i) {
    auto& slot = (*m_materialInfoData)[i];
    if (slot.IsRaritySpecify()) {
      // Rebuilt from scratch, which puts Id back to 0 and refreshes the candidates, as the last
      // combination may have used one up.
      slot = SetupRaritySpecifyMaterialInfo(static_cast<int>(i));
    } else {
      slot.PossNum = Stock(slot.Id);
      slot.UseNum = Attached(slot.Id);
    }
    // Set to Can without looking at the counts, because UpdateMaterialInfo examines just Can slots
    // and lowers those without copies to Shortage.
    slot.Type = State::Can;
    slot.RemoveEquipUnitId = 0;
  }
  // Runs after the loop, when no slot is marked as set any more; a slot still marked would count
  // as having taken a copy.
  UpdateMaterialInfo();
  RefreshUi();
}
