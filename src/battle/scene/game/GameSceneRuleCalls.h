#pragma once

// The battle scene's side of what the rules tell it or ask of it: talks, help windows, popups and
// tutorial messages, the tutorial's steps and button covers, and the treasure toast. Each call finds
// the running scene (or the current battle's tutorial) itself, as the rules did when they called
// the scene directly.
namespace GameSceneRuleCalls {

// Installs them all for the thread; the battle scene does so as it starts.
void Install();

}  // namespace GameSceneRuleCalls
