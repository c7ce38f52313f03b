/*
 * Tests the client time against the range from StartAt to EndAt.
 */
#include "account/states/ShopFavorState.h"

#include "foundation/ClientTime.h"

bool ShopSpecialFavorState::IsInPeriod() const { return ClientTime::IsInRange(StartAt, EndAt); }
