/*
 * Ties screen templates to the HUD view classes by name. Every view gets a type name and a list of
 * field names, each bound to a setter for one member; views with buttons also get handler names
 * under the "BattleHud." prefix. No view instance is touched while this runs: setters receive
 * their object later, and handlers look their view up from the event's root on each call. The
 * strings are the contract with the templates, so changing one cuts off whatever template still
 * uses the old name.
 */
#include "battle/hud/info/HudInfoTemplateTypes.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/actionview/PlayerActionView.h"
#include "battle/hud/info/PlayerInfoSkillMeter.h"
#include "battle/hud/info/PlayerInfoZone.h"
#include "battle/hud/info/SkillInfo.h"
#include "battle/hud/info/SkillMeter.h"
#include "battle/hud/info/TextBox.h"
#include "battle/hud/target/MapZoomButtonsView.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/scene/tutorial/TutorialInstructPlayer.h"
#include "battle/scene/tutorial/TutorialMessageWindow.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"

namespace {

// A serialised field that sets a member as it stands.
template <class T, class V>
engine::FieldSpec Member(const char* name, V T::*member) {
  // V has to be exactly the declared type of the member, since a pointer to a Ref<Text> member
  // does not convert to a pointer to a Ref<Image> member; a wrong pairing fails to compile. The
  // value is taken by copy and moved in, so strings and references are not copied a second time.
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& t, V v) { t.*member = std::move(v); });
}

// The view of a handler's template copy.
template <class T>
engine::Ref<T> ViewOf(const engine::EventCall& call) {
  // An event without a root has no template copy to search; the null result makes the callers
  // below drop it.
  if (call.root == nullptr) return nullptr;
  // A view on the root itself wins. The children are searched only when the root has none, so a
  // template may keep its view at a lower level, and null comes back when neither place has one.
  auto view = call.root->GetComponent<T>();
  if (view == nullptr) view = call.root->GetComponentInChildren<T>(true);
  return view;
}

// Binds a handler name to a method without arguments. The view is found by type under the event's
// own root, so one registration serves every copy of a template. The class name is not part of the
// key: "OnMoveButton" becomes "BattleHud.OnMoveButton", so two views must not share a handler
// name.
template <class T>
void AllowButton(const std::string& name, void (T::*fn)()) {
  // Only the method pointer is captured, by value, so the handler depends on no local of this
  // call.
  engine::TemplateHandlers::Allow("BattleHud." + name, [fn](const engine::EventCall& call) {
    // With no view under the root the event ends here without effect.
    if (auto view = ViewOf<T>(call)) ((*view).*fn)();
  });
}

// Zoom factors and steps come from the template as the binding's argument.
void AllowZoomButton(const std::string& name, void (MapZoomButtonsView::*fn)(float)) {
  // Shares the prefix, and so the name space, with the plain buttons above.
  engine::TemplateHandlers::Allow("BattleHud." + name, [fn](const engine::EventCall& call) {
    // The argument arrives as text: "1.5" calls the method with 1.5f. Text that does not start
    // with a number turns into 0, which is passed on like any other value, so limits on the factor
    // belong in the view's method.
    if (auto view = ViewOf<MapZoomButtonsView>(call)) ((*view).*fn)(std::strtof(call.argument.c_str(), nullptr));
  });
}

}  // namespace

// Each block has its own T, which lets the same Member form be repeated for every class. Members
// are reached by pointer from outside, so each one listed has to be accessible here; run-time
// state that no template sets, such as m_rangeStyle of PlayerInfoSkillMeter, is left out.
void RegisterHudInfoTemplateTypes() {
  using engine::ComponentRegistry;
  using engine::GameObject;
  using engine::Image;
  using engine::Ref;
  using engine::Text;
  {
    using T = SkillMeter;
    // The two colours are plain values stored with the template, while the other fields refer to
    // objects and components.
    ComponentRegistry::Register<T>("SkillMeter",
                                   {Member<T, Ref<GameObject>>("ratioObject", &T::m_ratioObject),
                                    Member<T, Ref<Text>>("skillCountNumber", &T::m_skillCountNumber),
                                    Member<T, Ref<Text>>("skillRatioNumber", &T::m_skillRatioNumber),
                                    Member<T, Ref<Image>>("skillMeter", &T::m_skillMeter),
                                    Member<T, Ref<Image>>("skillReverseMeter", &T::m_skillReverseMeter),
                                    Member<T, engine::Color>("useReverseMeterColor", &T::m_useReverseMeterColor),
                                    Member<T, engine::Color>("unuseReverseMeterColor", &T::m_unuseReverseMeterColor),
                                    Member<T, Ref<Image>>("overChargeMeter", &T::m_overChargeMeter)});
  }
  {
    using T = PlayerInfoSkillMeter;
    using P = Ref<engine::ParticleSystem>;
    // One SkillMeter type fills three slots, and only the field name tells them apart. The same
    // goes for the six effects: they all have type P, so swapping two members still compiles but
    // would play the wrong effect.
    ComponentRegistry::Register<T>(
        "PlayerInfoSkillMeter",
        {Member<T, Ref<SkillMeter>>("skillMeter", &T::m_skillMeter),
         Member<T, Ref<SkillMeter>>("specialSkillMeter", &T::m_specialSkillMeter),
         Member<T, Ref<SkillMeter>>("classActionMeter", &T::m_classActionMeter),
         Member<T, P>("skillEffect", &T::m_skillEffect), Member<T, P>("skillEffectLoopMain", &T::m_skillEffectLoopMain),
         Member<T, P>("skillEffectLoopSub", &T::m_skillEffectLoopSub),
         Member<T, P>("classActionEffect", &T::m_classActionEffect),
         Member<T, P>("classActionEffectLoopMain", &T::m_classActionEffectLoopMain),
         Member<T, P>("classActionEffectLoopSub", &T::m_classActionEffectLoopSub)});
  }
  {
    using T = PlayerActionView;
    using B = Ref<engine::Button>;
    // Keys drop the m_ prefix and start in lower case, as in m_SkillButton and "skillButton".
    // Nothing derives one from the other, so a member can be renamed without touching the
    // templates as long as its string stays.
    ComponentRegistry::Register<T>(
        "PlayerActionView",
        {Member<T, B>("skillButton", &T::m_SkillButton),
         Member<T, Ref<GameObject>>("skillDisableObject", &T::m_SkillDisableObject),
         Member<T, Ref<GameObject>>("skillMeterObject", &T::m_SkillMeterObject),
         Member<T, B>("evacuateButton", &T::m_EvacuateButton), Member<T, B>("moveButton", &T::m_MoveButton),
         Member<T, B>("classActionButton", &T::m_ClassActionButton),
         Member<T, Ref<GameObject>>("classActionDisableObject", &T::m_ClassActionDisableObject),
         Member<T, Ref<GameObject>>("classActionMeterObject", &T::m_ClassActionMeterObject)});
    // Button, down and exit are separate events with a method each; the template's binding picks
    // one by name.
    AllowButton<T>("OnSkillButton", &T::OnSkillButton);
    AllowButton<T>("OnSkillButtonDown", &T::OnSkillButtonDown);
    AllowButton<T>("OnSkillButtonExit", &T::OnSkillButtonExit);
    // The class action repeats the same trio under its own names.
    AllowButton<T>("OnClassActionButton", &T::OnClassActionButton);
    AllowButton<T>("OnClassActionButtonDown", &T::OnClassActionButtonDown);
    AllowButton<T>("OnClassActionButtonExit", &T::OnClassActionButtonExit);
    // Move and evacuate have a single handler each, with no down or exit counterpart.
    AllowButton<T>("OnMoveButton", &T::OnMoveButton);
    AllowButton<T>("OnEvacuateButton", &T::OnEvacuateButton);
  }
  {
    using T = SkillInfo;
    // Registered as a type of its own because PlayerInfoZone refers to two of them, as
    // leftSkillInfo and rightSkillInfo.
    ComponentRegistry::Register<T>("SkillInfo", {Member<T, Ref<Text>>("skillNameText", &T::m_SkillNameText),
                                                 Member<T, Ref<Text>>("skillText", &T::m_SkillText)});
  }
  {
    using T = TextBox;
    ComponentRegistry::Register<T>("TextBox",
                                   {Member<T, Ref<Text>>("title", &T::m_title), Member<T, Ref<Text>>("text", &T::m_text)});
  }
  {
    using T = PlayerInfoZone;
    // Player and token have separate life bars, each given as an object plus an image, so both
    // pairs have to be bound. The skill info members are spelled without the underscore, which the
    // template keys do not show.
    ComponentRegistry::Register<T>("PlayerInfoZone",
                                   {Member<T, Ref<GameObject>>("baseRightObject", &T::m_BaseRightObject),
                                    Member<T, Ref<GameObject>>("leftZoneObject", &T::m_LeftZoneObject),
                                    Member<T, Ref<UnitIcon>>("icon", &T::m_Icon),
                                    Member<T, Ref<Text>>("nameText", &T::m_NameText),
                                    Member<T, Ref<Text>>("levelNumber", &T::m_LevelNumber),
                                    Member<T, Ref<Text>>("blockNumber", &T::m_BlockNumber),
                                    Member<T, Ref<Text>>("attackTargetNumber", &T::m_AttackTargetNumber),
                                    Member<T, Ref<Text>>("rangeNumber", &T::m_RangeNumber),
                                    Member<T, Ref<Text>>("lifeNumber", &T::m_LifeNumber),
                                    Member<T, Ref<Text>>("powerNumber", &T::m_PowerNumber),
                                    Member<T, Ref<Text>>("defenseNumber", &T::m_DefenseNumber),
                                    Member<T, Ref<Text>>("magicResistNumber", &T::m_MagicResistNumber),
                                    Member<T, Ref<Text>>("moveSppedNumber", &T::m_MoveSppedNumber),
                                    Member<T, Ref<Text>>("tokenTimeLimitNumber", &T::m_TokenTimeLimitNumber),
                                    Member<T, Ref<GameObject>>("playerLifeBarObject", &T::m_PlayerLifeBarObject),
                                    Member<T, Ref<Image>>("playerLifeBarImage", &T::m_PlayerLifeBarImage),
                                    Member<T, Ref<GameObject>>("tokenLifeBarObject", &T::m_TokenLifeBarObject),
                                    Member<T, Ref<Image>>("tokenLifeBarImage", &T::m_TokenLifeBarImage),
                                    Member<T, Ref<GameObject>>("tokenTimeLimitObject", &T::m_TokenTimeLimitObject),
                                    Member<T, Ref<Image>>("changeBase", &T::m_ChangeBase),
                                    Member<T, Ref<Image>>("changeThumbnail", &T::m_ChangeThumbnail),
                                    Member<T, Ref<Image>>("changeEffect", &T::m_ChangeEffect),
                                    Member<T, Ref<Image>>("changeFrame", &T::m_ChangeFrame),
                                    Member<T, Ref<SkillInfo>>("leftSkillInfo", &T::mLeftSkillInfo),
                                    Member<T, Ref<SkillInfo>>("rightSkillInfo", &T::mRightSkillInfo)});
    // Looked up like the action buttons, so the button's event must have a root that holds a
    // PlayerInfoZone on itself or below.
    AllowButton<T>("OnChangeButton", &T::OnChangeButton);
  }
  {
    using T = TargetInfoZone;
    // Enemy and summon point have separate zone objects in the same view. The icon scale is a
    // Vector3 value, not a reference to an object.
    ComponentRegistry::Register<T>(
        "TargetInfoZone",
        {Member<T, Ref<GameObject>>("control", &T::m_Control), Member<T, Ref<Text>>("nameText", &T::m_NameText),
         Member<T, Ref<Text>>("infoText", &T::m_InfoText), Member<T, Ref<Text>>("lifeText", &T::m_LifeText),
         Member<T, Ref<Text>>("powerText", &T::m_PowerText), Member<T, Ref<Text>>("defenseText", &T::m_DefenseText),
         Member<T, Ref<Text>>("magicResistText", &T::m_MagicResistText),
         Member<T, Ref<Image>>("lifeBarImage", &T::m_LifeBarImage), Member<T, Ref<GameObject>>("downZone", &T::m_DownZone),
         Member<T, Ref<engine::Slider>>("downBarSlider", &T::m_DownBarSlider),
         Member<T, Ref<Text>>("downImage", &T::m_DownImage),
         Member<T, Ref<GameObject>>("enemyZoneObject", &T::m_EnemyZoneObject),
         Member<T, Ref<GameObject>>("summonPointZoneObject", &T::m_SummonPointZoneObject),
         Member<T, Ref<GameObject>>("enemyIconBaseObject", &T::m_EnemyIconBaseObject),
         Member<T, engine::Vector3>("enemyIconScale", &T::m_EnemyIconScale)});
  }
  {
    using T = SortieDataView;
    ComponentRegistry::Register<T>("SortieDataView", {Member<T, Ref<Text>>("sortieCostText", &T::m_SortieCostText),
                                                      Member<T, Ref<Text>>("sortieRemainText", &T::m_SortieRemainText),
                                                      Member<T, Ref<Text>>("sortieMaxText", &T::m_SortieMaxText)});
  }
  {
    using T = MapZoomButtonsView;
    // The two receivers are separate objects for in and out; the depth is a plain integer taken
    // from the template.
    ComponentRegistry::Register<T>("MapZoomButtonsView",
                                   {Member<T, Ref<GameObject>>("inRaycastReceiver", &T::m_inRaycastReceiver),
                                    Member<T, Ref<GameObject>>("outRaycastReceiver", &T::m_outRaycastReceiver),
                                    Member<T, int>("buttonDepth", &T::m_buttonDepth)});
    // Both methods take the number from the binding, so several buttons can share one handler and
    // differ only in their argument: "0.5" arrives as OnZoomMul(0.5f).
    AllowZoomButton("OnZoomMul", &T::OnZoomMul);
    AllowZoomButton("OnZoomPlus", &T::OnZoomPlus);
  }
  {
    using T = TutorialMessageWindow;
    using F = engine::FieldsOf<T>;
    // The face names come as a whole list, which Member's single-value form does not cover. The
    // setter replaces the previous list instead of adding to it.
    ComponentRegistry::Register<T>(
        "TutorialMessageWindow",
        {Member<T, Ref<engine::Animator>>("animator", &T::m_animator),
         Member<T, Ref<GameObject>>("panelBack", &T::m_panelBack),
         Member<T, Ref<engine::RectTransform>>("speechRect", &T::m_speechRect),
         Member<T, Ref<Image>>("faceImage", &T::m_faceImage), Member<T, Ref<Text>>("messageText", &T::m_messageText),
         F::List<std::string>("characterFaces",
                              [](T& t, std::vector<std::string> faces) { t.m_characterFaces = std::move(faces); })});
    // The speech and the panel behind it report clicks under different names, so the window can
    // tell them apart.
    AllowButton<T>("OnSpeechClick", &T::OnSpeechClick);
    AllowButton<T>("OnPanelBackClick", &T::OnPanelBackClick);
  }
  {
    using T = TutorialInstructPlayer;
    // Takes only an animator and allows no handler, so no button event reaches it from here.
    ComponentRegistry::Register<T>("TutorialInstructPlayer", {Member<T, Ref<engine::Animator>>("animator", &T::m_animator)});
  }
}
