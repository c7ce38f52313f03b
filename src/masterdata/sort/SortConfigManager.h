#pragma once

// The sort criteria belong to the battle's target-ordering service, which the table names.
#include "battle/talents/ordering/SortConfigManager.h"
