/*
 * Tests a favour's stored start and end through ClientTime's range check.
 */
#include "account/states/shop/ShopFavorState.h"

#include "foundation/clock/ClientTime.h"

bool ShopSpecialFavorState::IsInPeriod() const { return ClientTime::IsInRange(StartAt, EndAt); }
