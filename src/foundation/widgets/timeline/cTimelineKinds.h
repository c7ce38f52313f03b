#pragma once

// Registers the client's timeline tracks, clips and clip kinds with the engine's timeline. The
// timeline's registrations are cleared by a world reset, so start-up (and tests) call this.
void RegisterTimelineKinds();
