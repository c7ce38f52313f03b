/*
 * Tells the component registry how to build a TutorialAttractCover from a template and how to wire
 * its parts. It has to run before a template that uses the cover is read.
 */
#include "home/tutorial/TutorialTemplateTypes.h"

#include "battle/scene/tutorial/TutorialAttractCover.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterTutorialTemplateTypes() {
  using F = engine::FieldsOf<TutorialAttractCover>;
  // Each string is the field name looked for in the template, and its setter stores the value in
  // the matching member. The string must stay equal to the template's spelling, even when the
  // member is renamed.
  engine::ComponentRegistry::Register<TutorialAttractCover>(
      "TutorialAttractCover",
      {F::Value<engine::Ref<TutorialButtonCover>>(
           "tutorialButtonCover",
           [](TutorialAttractCover& c, engine::Ref<TutorialButtonCover> v) { c.m_tutorialButtonCover = v; }),
       F::Value<engine::Ref<engine::GameObject>>(
           "characterRoot", [](TutorialAttractCover& c, engine::Ref<engine::GameObject> v) { c.m_characterRoot = v; }),
       F::Value<engine::Ref<StandingPicture>>(
           "standingPicture", [](TutorialAttractCover& c, engine::Ref<StandingPicture> v) { c.m_standingPicture = v; }),
       F::Value<engine::Ref<engine::Animator>>(
           "speechFrameAnimation",
           [](TutorialAttractCover& c, engine::Ref<engine::Animator> v) { c.m_speechFrameAnimation = v; }),
       F::Value<engine::Ref<engine::Text>>(
           "speechText", [](TutorialAttractCover& c, engine::Ref<engine::Text> v) { c.m_speechText = v; })});
}
