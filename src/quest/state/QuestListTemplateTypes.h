#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "quest/state/cQuestStatePageBase.h"
#include "ui/pages/TemplateRegistration.h"

// Registers the quest list's row kinds, stars and badge, and the list itself, that templates may
// name.
void RegisterQuestListTemplateTypes();

// The fields every quest page takes from its template: its quest list and its animator.
template <class T>
std::vector<engine::FieldSpec> QuestPageBaseFields() {
  using template_registration::Member;
  return {Member<T>("scrollView", &cQuestStatePageBase::m_scrollView),
          Member<T>("animation", &cQuestStatePageBase::m_animation)};
}
