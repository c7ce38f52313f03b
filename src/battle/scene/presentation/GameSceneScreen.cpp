/*
 * Registers the battle screen's component types by name, each with the named fields a template can
 * fill, and adapts an animator to the state source that WaitForAnimation reads. Each registration
 * first looks for its name in the registry, so calling RegisterTemplateTypes again, or after
 * another place has registered a type, leaves the earlier entry in force. Fields are mostly
 * described by member pointers; the exceptions need a setter of their own.
 */
#include "battle/scene/presentation/GameSceneScreen.h"

#include "battle/scene/presentation/GameKillCounter.h"
#include "battle/scene/utils/GameStatusPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"

namespace {

// Builds a field from a name and a member pointer, deducing the value type: &T::m_RewardNumber
// gives a field of engine::Ref<engine::Text>. The lambda copies the member pointer, so the field
// can outlive this call. The string is the registered name, so renaming a member does not rename
// the field.
template <class T, class V>
engine::FieldSpec Field(const char* name, V T::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

}  // namespace

void GameSceneScreen::RegisterTemplateTypes() {
  if (engine::ComponentRegistry::Find("GameKillCounter") == nullptr) {
    using T = GameKillCounter;
    engine::ComponentRegistry::Register<T>("GameKillCounter", {Field("m_currentKillCountText", &T::m_currentKillCountText),
                                                               Field("m_maxKillCountText", &T::m_maxKillCountText)});
  }
  if (engine::ComponentRegistry::Find("GameStatusPanel") == nullptr) {
    using T = GameStatusPanel;
    engine::ComponentRegistry::Register<T>(
        "GameStatusPanel",
        {Field("m_oneColumnText", &T::m_oneColumnText), Field("m_twoColumnLeftText", &T::m_twoColumnLeftText),
         Field("m_twoColumnRightText", &T::m_twoColumnRightText), Field("m_limitLine", &T::m_limitLine)});
  }
  // The button goes through SetButton instead of straight into a member, and its field is called
  // "button" without the m_ prefix.
  if (engine::ComponentRegistry::Find("cToggleButtonBase") == nullptr) {
    using T = cToggleButtonBase;
    engine::ComponentRegistry::Register<T>("cToggleButtonBase",
                                           {engine::FieldsOf<T>::Value<engine::Ref<engine::Button>>(
                                               "button", [](T& c, engine::Ref<engine::Button> b) { c.SetButton(b); })});
  }
  // The speed buttons are a vector, which takes the List form, while Field describes a single
  // value. Their order in the list is the order of the speeds.
  if (engine::ComponentRegistry::Find("GameSceneScreen") == nullptr) {
    using T = GameSceneScreen;
    engine::ComponentRegistry::Register<T>(
        "GameSceneScreen",
        {Field("m_HeaderAnimasion", &T::m_HeaderAnimasion), Field("m_FooterAnimasion", &T::m_FooterAnimasion),
         Field("m_StartEffect", &T::m_StartEffect), Field("m_DefeatEffect", &T::m_DefeatEffect),
         Field("m_CoreLifeNumber", &T::m_CoreLifeNumber), Field("m_RewardNumber", &T::m_RewardNumber),
         Field("m_EnemyCount", &T::m_EnemyCount), Field("m_EnemyCountNumber", &T::m_EnemyCountNumber),
         Field("m_KillCounter", &T::m_KillCounter), Field("m_StatusPanel", &T::m_StatusPanel),
         Field("m_HeaderReplayBlocker", &T::m_HeaderReplayBlocker),
         Field("m_FooterReplayBlocker", &T::m_FooterReplayBlocker), Field("m_AutoSkillButton", &T::m_AutoSkillButton),
         Field("m_AutoSkillToggle", &T::m_AutoSkillToggle),
         Field("m_SwitchBattleMemberButton", &T::m_SwitchBattleMemberButton),
         engine::FieldsOf<T>::List<engine::Ref<engine::GameObject>>(
             "m_GameSpeedButtons",
             [](T& c, std::vector<engine::Ref<engine::GameObject>> v) { c.m_GameSpeedButtons = std::move(v); }),
         Field("m_KillNumber", &T::m_KillNumber)});
  }
}

// Without an animator the hash is a constant 0, so a wait sees no change of state.
int AnimatorStateOf::CurrentStateHash(int layerNo) const {
  return m_animator != nullptr ? m_animator->GetCurrentAnimatorStateInfo(layerNo).shortNameHash : 0;
}

// A missing animator reports 1, the value of a state played to its end. With 0, a wait on an
// absent bar would look like an animation that never moves on.
float AnimatorStateOf::CurrentNormalizedTime(int layerNo) const {
  return m_animator != nullptr ? m_animator->GetCurrentAnimatorStateInfo(layerNo).normalizedTime : 1.f;
}
