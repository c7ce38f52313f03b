#pragma once

#include "battle/talents/actions/TalentActionNotBuiltYet.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/talents/definitions/TalentNamedActions.h"

// NOT BUILT YET: the named actions (type ids 1001..1129) listed in
// PAV_TALENT_NAMED_ACTIONS_NOT_BUILT, each generated as its own class with its place in the class
// tree, so the factory makes the right object and its effect only logs that it is missing. The
// list is empty: every named action has a class of its own.
template <int Id>
struct TalentActionBaseOf {
  using type = TalentAction;
};

#define PAV_TALENT_NAMED_CLASS(id, name, cls)                                \
  class cls : public TalentActionNotBuiltYet<TalentActionBaseOf<id>::type> { \
   public:                                                                   \
    const char* ClassName() const override { return #cls; }                  \
  };
PAV_TALENT_NAMED_ACTIONS_NOT_BUILT(PAV_TALENT_NAMED_CLASS)
#undef PAV_TALENT_NAMED_CLASS
