#pragma once

#include <functional>
#include <vector>

#include "boot/title/ImageDrawObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "home/ShowHideTriggers.h"
#include "ui/pages/eHomeStateData.h"

// The row of menu buttons at the bottom of the home scene: one button per home state, lit for
// the state shown, blocked by the tutorial, with the mission and shop badges; slides in and out.
class cFooter : public engine::Behaviour {
 public:
  class cFooterObject {
   public:
    cFooterObject(eHomeStateData category, engine::Ref<engine::Button> button, engine::Ref<ImageDrawObject> selectedEffect)
        : m_category(category), m_button(button), m_selectedEffect(selectedEffect) {}
    eHomeStateData Category() const { return m_category; }
    const engine::Ref<engine::Button>& Button() const { return m_button; }
    const engine::Ref<ImageDrawObject>& DrawObject() const { return m_selectedEffect; }

   private:
    eHomeStateData m_category;
    engine::Ref<engine::Button> m_button;
    engine::Ref<ImageDrawObject> m_selectedEffect;
  };
  static constexpr int LightUpSteps = 5;

  void Setup(std::function<void(eHomeStateData)> selectMenuCallBack);
  void LightUp(eHomeStateData category);
  // The state whose button the light is on (None before the first LightUp), and whether a
  // highlight is still fading there.
  eHomeStateData LitCategory() const { return m_litCategory; }
  bool IsLightSettled() const;
  void OnSelectMenu(eHomeStateData key);
  void PlayShowAnimation(bool isShow);
  std::function<void()> HideUI();
  engine::Ref<engine::Button> FindCategoryButton(eHomeStateData category) const;
  void SetMissionAttention();
  void SetShopAttention();

  // Screen set-up.
  void SetAnimation(engine::Ref<engine::Animator> animator) { m_animation = animator; }
  void AddFooterObject(cFooterObject object) { m_footerObjects.push_back(std::move(object)); }
  void SetMissionAttentionObject(engine::Ref<engine::GameObject> obj) { m_missionAtention = obj; }
  void SetShopAttentionObject(engine::Ref<engine::Transform> t) { m_shopAttention = t; }
  const std::vector<cFooterObject>& FooterObjects() const { return m_footerObjects; }
  bool IsShow() const { return m_isShow; }
  bool IsWaitShow() const { return m_isWaitShow; }
  const std::vector<std::string>& SentTriggers() const { return m_triggers.Sent(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Animator> m_animation;
  std::vector<cFooterObject> m_footerObjects;
  engine::Ref<engine::GameObject> m_missionAtention;
  engine::Ref<engine::Transform> m_shopAttention;
  std::function<void(eHomeStateData)> m_selectMenuCallBack;
  eHomeStateData m_litCategory = eHomeStateData::None;
  bool m_isWaitShow = true;
  bool m_isShow = true;
  ShowHideTriggers m_triggers;
};
