#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "gacha/rate/GachaRateViews.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "ui/pages/WindowCreatePage.h"

// The provision rates of one gacha: each rarity's chance and each prize's chance, units and
// other prizes apart, highest rarity first; a tab per prize table and a tab for the detail text.
// It shows the server's rate texts unchanged.
class cGachaRate : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Gacha/Gacha_ProvisionRate.prefab";

  // Rarity id → (rarity rate text, prizes in table order); rarities in the order they came.
  using RarityRateMap = tsl::ordered_map<int, std::pair<std::string, std::vector<GachaRatePrize>>>;
  struct GachaRateData {
    RarityRateMap unitRariryRate;
    RarityRateMap itemRariryRate;
  };

  // adv may be null: the gacha has no alternative prize table.
  void Setup(std::shared_ptr<const GachaRateData> nrm, std::shared_ptr<const GachaRateData> adv,
             const cGachaDetailData* detailData);
  void ShowCategoryContent(int id);
  void ShowGachaRatio(int id);
  void SetupRareView(const RarityRateMap& map, std::vector<engine::Ref<RareRateView>>& rows,
                     const engine::Ref<RareRateView>& origin);
  void SetupCharaView(const RarityRateMap& map, std::vector<engine::Ref<CharaRateViewList>>& lists,
                      const engine::Ref<CharaRateViewList>& origin);
  void SetGachaCategoryScrollPosition(int id);

  // The map's rarity ids, highest order value first; equal order values keep the map's order.
  static std::vector<int> OrderedRarityIds(const RarityRateMap& map);

  const std::vector<engine::Ref<RareRateView>>& UnitRareViews() const { return m_unitRareView; }
  const std::vector<engine::Ref<RareRateView>>& OtherRareViews() const { return m_otherRareView; }
  const std::vector<engine::Ref<CharaRateViewList>>& UnitContentViews() const { return m_unitContentView; }
  const std::vector<engine::Ref<CharaRateViewList>>& ItemContentViews() const { return m_itemContentView; }
  std::size_t TableCount() const { return m_response.size(); }

  // Set on the screen template.
  engine::Ref<cToggleButtonGroup> m_categoryToggle;
  engine::Ref<cToggleButtonGroup> m_gachaCategoryToggle;
  std::vector<engine::Ref<engine::GameObject>> m_categoryContentView;
  engine::Ref<engine::ScrollRect> m_categoryContentScrollRect;
  engine::Ref<RareRateView> m_rateOrigin;
  engine::Ref<engine::Transform> m_rarityView;
  engine::Ref<CharaRateViewList> m_charaOrigin;
  engine::Ref<engine::Transform> m_contentRarityView;
  engine::Ref<engine::Text> m_detailText;

 protected:
  void Awake() override;

 private:
  void SetGachaTabsShown(bool shown);

  std::vector<std::shared_ptr<const GachaRateData>> m_response;
  const cGachaDetailData* m_detailData = nullptr;
  std::vector<engine::Ref<RareRateView>> m_unitRareView;
  std::vector<engine::Ref<RareRateView>> m_otherRareView;
  std::vector<engine::Ref<CharaRateViewList>> m_unitContentView;
  std::vector<engine::Ref<CharaRateViewList>> m_itemContentView;
  std::array<float, 2> m_gachaCategoryScrollPosition{1.f, 1.f};
};
