#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/quest/QuestData.h"
#include "masterdata/quest/eQuestCategory.h"
#include "ui/icons/cells/cIconBase.h"

// The object a compact detail block shows for one quest category.
struct cQuestCategoryObject {
  eQuestCategory m_category = eQuestCategory::None;
  engine::Ref<engine::GameObject> m_object;

  eQuestCategory Category() const { return m_category; }
  const engine::Ref<engine::GameObject>& Object() const { return m_object; }
};

// The compact detail of one quest on the map select page: name, text, level, stars, the mark of
// its category and its first drop rewards.
class cQuestDetail : public engine::Cloneable<cQuestDetail> {
 public:
  void Setup(const QuestData& questData);
  void OnLongIconClick(const std::shared_ptr<cIconKeysData>& iconData);

  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_detail;
  engine::Ref<engine::Text> m_baseLevel;
  std::vector<engine::Ref<engine::Image>> m_stars;
  std::vector<cQuestCategoryObject> m_categoryObjects;
  std::vector<engine::Ref<cIconBase>> m_icons;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
