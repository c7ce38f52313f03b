#pragma once

#include "battle/talents/actions/TalentActionNotBuiltYet.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/talents/definitions/TalentNamedActions.h"

// NOT BUILT YET: the named actions (type ids 1001..1129). Each is its own class with its place in
// the class tree, so the factory already makes the right object; their effects come with the
// action families of later steps, which replace an entry here by a class of their own.
template <int Id>
struct TalentActionBaseOf {
  using type = TalentAction;
};
template <> struct TalentActionBaseOf<1008> { using type = TalentActionAddBuff; };        // AddTalent
template <> struct TalentActionBaseOf<1063> { using type = TalentActionAddBuff; };        // FinishedParalyze
template <> struct TalentActionBaseOf<1111> { using type = TalentActionAddBuff; };        // PlayAuraEffect
template <> struct TalentActionBaseOf<1123> { using type = TalentActionAddBuff; };        // DamageTakeOver
template <> struct TalentActionBaseOf<1126> { using type = TalentActionAddStatusBuff; };  // FixedDamage

template <class Base>
struct TalentActionNotBuiltBase : TalentActionNotBuiltYet<Base> {};
// Classes of the buff family already carry the not-built effect.
template <>
struct TalentActionNotBuiltBase<TalentActionAddStatusBuff> : TalentActionAddStatusBuff {};

#define PAV_TALENT_NAMED_CLASS(id, name, cls)                                            \
  class cls : public TalentActionNotBuiltBase<TalentActionBaseOf<id>::type> {           \
   public:                                                                               \
    const char* ClassName() const override { return #cls; }                              \
  };
PAV_TALENT_NAMED_ACTIONS(PAV_TALENT_NAMED_CLASS)
#undef PAV_TALENT_NAMED_CLASS
