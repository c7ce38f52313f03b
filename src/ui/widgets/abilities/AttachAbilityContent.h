#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/EffectiveComponent.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/filters/IAttachAbilitySortData.h"
#include "ui/filters/ISortData.h"

class DeckData;

// One sub-skill row of a sub-skill list: its name and text, how many copies the player has in
// all and how many are free, and a decide button that hands the row's sub-skill on.
class AttachAbilityContent : public engine::Cloneable<AttachAbilityContent, engine::Behaviour>,
                             public ISortData,
                             public IAttachAbilitySortData {
 public:
  using DecideAction = std::function<void(const cAttachAbilityData&, int64_t)>;

  SortKey GetComparison(eSortType sortType, const ISearchContext* searchContext) const override;
  virtual void Setup(const cAttachAbilityData& data, int64_t poss, int64_t use, DecideAction onDecideAction,
                     const std::string& backImagePath, int acquirableCount, const std::string& probability,
                     std::shared_ptr<DeckData> deckData);

  // Shows the sub-skill with these counts, no decide action and its rarity's back image; hides
  // the row for none.
  void ShowSubSkill(const cAttachAbilityData* data, int64_t poss, int64_t use);
  // The sub-skill back image of a gear rarity, by id or by id name; empty without the table.
  static std::string BackPathOf(int gearRarityId);
  static std::string BackPathOf(const std::string& gearRarityName);

  void OnDecideButton();
  void SetPossNum(int64_t num);
  void SetNowNum(int64_t num);
  void SetGrayout(bool isGrayout);
  void SetPlaySe(bool playSe);
  void ActiveNpcDetailButton(bool active);
  void UpdateTextMaterial();
  void OpenNpcDetail();

  const std::optional<cAttachAbilityData>& Data() const { return m_data; }
  int64_t TotalPoss() const { return m_totalPoss; }
  // The sub-skill filters' view: the row's sub-skill and, while it has one, its total count.
  const cAttachAbilityData* AttachAbilityRow() const override { return m_data ? &*m_data : nullptr; }
  std::optional<std::int64_t> TotalPossessed() const override {
    return m_data ? std::optional<std::int64_t>(m_totalPoss) : std::nullopt;
  }
  int64_t RemainNum() const { return m_remainNum; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_poss;
  engine::Ref<engine::Text> m_now;
  engine::Ref<engine::Image> m_backimage;
  engine::Ref<engine::GameObject> m_acquirableCountImage;
  engine::Ref<engine::Text> m_acquirableCountText;
  engine::Ref<engine::Text> m_probabilityText;
  engine::Ref<EffectiveComponent> m_effectiveComponent;
  engine::Ref<engine::GameObject> m_npcDetailButton;

 protected:
  // Priority of the row's sub-skill for the unit the context lists sub-skills for.
  int Availability(const ISearchContext* searchContext) const;
  void InitEffective();
  void LoadBackImage(const std::string& backImagePath);
  static void Show(engine::Text* label, int64_t num);

  std::optional<cAttachAbilityData> m_data;
  DecideAction m_onDecideAction;
  int64_t m_remainNum = 0;
  std::shared_ptr<DeckData> m_deckData;
  int64_t m_possDiffOfDeck = 0;
  int64_t m_totalPoss = 0;
};

// The row of the sub-skill combining lists: the row with a "can be set" mark, and a form for a
// material slot that takes any sub-skill of one rarity.
class AttachAbilityCombineContent : public engine::Cloneable<AttachAbilityCombineContent, AttachAbilityContent> {
 public:
  void Setup(const cAttachAbilityData& data, int64_t poss, int64_t use, DecideAction onDecideAction,
             const std::string& backImagePath, int acquirableCount, const std::string& probability,
             std::shared_ptr<DeckData> deckData) override;
  // data: the sub-skill now chosen for the slot, or none.
  void SetupRaritySpecifyMaterial(const cAttachAbilityData* data, int64_t poss, int64_t use, DecideAction onDecideAction,
                                  const std::string& backImagePath, std::shared_ptr<DeckData> deckData);
  void ShowCanSetImage(bool show);

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::GameObject> m_canSetImage;
  engine::Ref<engine::Text> m_materialText;
  engine::Ref<engine::GameObject> m_materialPossObj;

 private:
  std::optional<std::string> m_materialDefaultText;
};
