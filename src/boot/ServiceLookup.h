#pragma once

#include "foundation/core/ServiceLocator.h"

// The bound service, else one that does nothing and reports failure (the locator has logged that
// nothing is bound). The stand-by ones hold no state, so one serves every thread.
template <class I, class Unbound>
I& LookupOrUnbound() {
  if (I* bound = ServiceLocator::Find<I>().get()) return *bound;
  static Unbound unbound;
  return unbound;
}
