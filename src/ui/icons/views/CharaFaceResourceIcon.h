#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "ui/icons/parts/cIcon.h"

// A character face built straight on the four images: frame by rarity text, picture by resource
// id, class and attribute marks, a selection frame and a tap that reports its tag.
class CharaFaceResourceIcon : public engine::Cloneable<CharaFaceResourceIcon, cIcon> {
 public:
  std::string m_tag;
  engine::Ref<engine::Image> m_jobIcon;
  engine::Ref<engine::Image> m_attributre;
  engine::Ref<engine::GameObject> m_selectedFrame;
  std::function<void(const std::string&)> m_onSelect;

  const std::string& IconTag() const { return m_tag; }
  void Setup(int resId, const std::string& rarity, int job, int attr, const std::string& tag,
             std::function<void(const std::string&)> onSelect);
  void SelectFrame(bool flag);
  void OnSelect(bool flag);
};

// A skin on the story page's unit list, greyed when not available.
class StoryPageUnitSkinIcon : public engine::Cloneable<StoryPageUnitSkinIcon, CharaFaceResourceIcon> {
 public:
  engine::Ref<engine::Image> notAvailable;
  engine::Ref<engine::Image> m_attributeIcon;
  bool IsAvailable = false;

  void Setup(int resourceId, int rarity, int classId, int attributeId, bool isAvailable, std::function<void()> onClick);
};
