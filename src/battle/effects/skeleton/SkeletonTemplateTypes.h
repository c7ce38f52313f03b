#pragma once

// Registers the skeletal figures' effect, motion-tracking and paused-play components with the
// screen templates, so that a figure's template can carry them.
void RegisterSkeletonTemplateTypes();
