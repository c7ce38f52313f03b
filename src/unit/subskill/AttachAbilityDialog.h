#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/filters/ISearchContext.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"

class DeckData;
class UnitBasisData;

// Fills or empties one sub-skill slot of a unit: lists every attachable sub-skill by rarity,
// attaches the chosen one, and takes it from another unit or another slot when no copy is free.
// Works on the owned unit through the server, or on a deck's own slot choices.
class AttachAbilityDialog : public engine::Cloneable<AttachAbilityDialog, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_Detail_AttachAbility.prefab";
  static constexpr const char* kSearchContextId = "AttachSubSkill";
  static constexpr int kUnitDetailListOrder = 1400;
  static constexpr int kListOrderStep = 50;

  using ParentType = WindowPageController::ParentType;
  using UnitCallback = std::function<void(std::shared_ptr<UnitBasisData>)>;

  // One rarity section of the list, set in the template.
  class RaritySerialize : public engine::Cloneable<RaritySerialize, engine::Behaviour> {
   public:
    std::string Name;
    engine::Ref<AttachAbilityContent> OriginalContent;
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> Title;

    void OnCloned(const engine::CloneMap& map) override {
      OriginalContent = map(OriginalContent);
      Parent = map(Parent);
      Title = map(Title);
    }
  };

  void Setup(int invId, int slot, std::optional<cAbilityData> subSkill, std::shared_ptr<DeckData> deckData,
             ParentType parentType);
  void OnRemoveButton();
  void OnCategoryButton(int id);
  bool ActionFilter(ISearchContext* context);

  // A listed, possessed sub-skill was chosen; remaining is its free-copy count.
  void OnSelect(const cAttachAbilityData& subSkill, int64_t remaining);
  void OnNotPossSelect();
  // Opens the list of the other units holding the sub-skill; false (nothing opened) without any.
  bool OpenAttachedUnitList(const cAttachAbilityData& subSkill);
  // Moves the sub-skill from the holder into this unit's slot.
  void RobSubSkill(int holderInvId, const cAttachAbilityData& subSkill, UnitCallback callback);
  void AttachSubSkill(int invId, int subSkillId, int slot, UnitCallback callback);
  void DetachSubSkill(int invId, int slot, UnitCallback callback);
  void UpdateTeam(UnitCallback callback);

  UnitCallback OnSubSkillChange;

  const std::vector<engine::Ref<AttachAbilityContent>>& Contents() const { return m_contents; }
  const std::shared_ptr<ISearchContext>& SearchContext() const { return m_searchContext; }
  const std::string& LastToast() const { return m_lastToast; }

  void OnCloned(const engine::CloneMap& map) override;

  std::vector<engine::Ref<RaritySerialize>> m_raritySerializes;
  engine::Ref<engine::GameObject> m_removeButton;
  engine::Ref<cSortFilterMenu> m_sortFilterObject;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<cToggleButton> m_attackFilter;
  engine::Ref<cToggleButton> m_defenseFilter;
  engine::Ref<cToggleButton> m_supportFilter;

 private:
  using Failure = std::function<void()>;
  // The listed sub-skills: category attack, then defence, then the rest, table order within.
  static std::vector<cAttachAbilityData> ListedSubSkills();
  void CreateRow(const cAttachAbilityData& subSkill);
  void SetupSearchContext();
  // The sub-skill ids of a unit in this dialog's deck context.
  std::vector<int> AttachIdsOf(int invId) const;
  // The last slot of the ids holding the sub-skill; -1 without one.
  static int LastSlotOf(const std::vector<int>& ids, int subSkillId);
  void Attach(int invId, int subSkillId, int slot, UnitCallback callback, Failure onFailure);
  void Detach(int invId, int slot, UnitCallback callback, Failure onFailure);
  void Changed(const std::shared_ptr<UnitBasisData>& unit);
  int OwnSortingOrder() const;
  void PlayToast(eMessage key);

  int m_invId = 0;
  int m_slot = 0;
  std::shared_ptr<DeckData> m_deckData;
  std::optional<cAbilityData> m_data;
  std::vector<engine::Ref<AttachAbilityContent>> m_contents;
  // The section of each row, by position in m_contents.
  std::vector<engine::Ref<RaritySerialize>> m_contentSections;
  ParentType m_parentType = ParentType::None;
  std::unordered_map<std::string, engine::Ref<RaritySerialize>> m_raritySerializeDict;
  std::shared_ptr<ISearchContext> m_searchContext;
  std::shared_ptr<Filter::IFilterItem> m_attackItem;
  std::shared_ptr<Filter::IFilterItem> m_defenseItem;
  std::shared_ptr<Filter::IFilterItem> m_supportItem;
  std::string m_lastToast;
};
