/*
 * Asks ClientTime whether now lies within StartAt and EndAt.
 */
#include "account/states/ShopSpecialFavorState.h"

#include "foundation/ClientTime.h"

bool ShopSpecialFavorState::IsInPeriod() const { return ClientTime::IsInRange(StartAt, EndAt); }
