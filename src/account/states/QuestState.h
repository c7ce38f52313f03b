#pragma once

// The quest menu keeps the seen-chapter state; the account mirror owns one instance.
#include "quest/state/QuestState.h"
