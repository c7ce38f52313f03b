/*
 * Binds the template field names to the component's members, so that a template naming
 * BomCharacter gets its four object references and its skip flag filled in when an instance is
 * made.
 */
#include "battle/hud/bom/BomCharacterTemplateTypes.h"

#include "battle/hud/bom/BomCharacter.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterBomCharacterTemplateTypes() {
  using engine::GameObject;
  using engine::Ref;
  using template_registration::Member;
  using T = BomCharacter;
  engine::ComponentRegistry::Register<T>(
      "BomCharacter", {Member<T, Ref<GameObject>>("skeleton", &T::m_Skeleton), Member<T, Ref<GameObject>>("bom", &T::m_Bom),
                       Member<T, Ref<GameObject>>("preEffect", &T::m_PreEffect),
                       Member<T, Ref<GameObject>>("cutIn", &T::m_CutIn), Member<T, bool>("skipInput", &T::m_skipInput)});
}
