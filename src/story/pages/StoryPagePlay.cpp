/*
 * Hands out the shared play hooks from a resettable static.
 */
#include "story/pages/StoryPagePlay.h"

#include "engine/core/StaticReset.h"

StoryPagePlay& StoryPagePlay::Current() { return engine::ResettableStatic<StoryPagePlay>(); }
