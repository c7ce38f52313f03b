#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

// One prize of a provision-rate table: its icon, the server's rate text and the pick-up mark.
struct GachaRatePrize {
  cIconKeysDataPtr icon;
  std::string rate;
  bool isPickup = false;
};

// One rarity's rate row.
class RareRateView : public engine::Cloneable<RareRateView> {
 public:
  // Each element is set only where the template has it.
  void SetData(const std::string& iconPath, const std::string& rate);
  void OnCloned(const engine::CloneMap& map) override {
    m_icon = map(m_icon);
    m_text = map(m_text);
  }

  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_text;
};

// One prize row of a rarity's list.
class CharaRateView : public engine::Cloneable<CharaRateView> {
 public:
  void SetData(const cIconKeysDataPtr& item, const std::string& rate, bool isPickup);
  void OnCloned(const engine::CloneMap& map) override {
    m_name = map(m_name);
    m_rate = map(m_rate);
    m_pickup = map(m_pickup);
  }

  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_rate;
  engine::Ref<engine::GameObject> m_pickup;
};

// One rarity's prize list: its logo and name over one row per prize, pick-up prizes first.
class CharaRateViewList : public engine::Cloneable<CharaRateViewList> {
 public:
  void SetData(const Rarity& rarity, const std::vector<GachaRatePrize>& list);
  // Rows are reused in order and surplus rows hidden, never destroyed.
  void SetupCharaView(const std::vector<GachaRatePrize>& list, std::vector<engine::Ref<CharaRateView>>& rows,
                      const engine::Ref<CharaRateView>& origin);
  void OnCloned(const engine::CloneMap& map) override {
    m_icon = map(m_icon);
    m_text = map(m_text);
    m_origin = map(m_origin);
    m_content = map(m_content);
    for (auto& view : m_views) view = map(view);
  }

  const std::vector<engine::Ref<CharaRateView>>& Views() const { return m_views; }

  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_text;
  engine::Ref<CharaRateView> m_origin;
  engine::Ref<engine::Transform> m_content;

 private:
  std::vector<engine::Ref<CharaRateView>> m_views;
};
