/*
 * Calls each kind's own registration function in turn, so that one call covers the tweens, the
 * scale control, the events and the sound marker.
 */
#include "foundation/widgets/timeline/cTimelineKinds.h"

#include "foundation/sound/cTimelinePlaySeMarker.h"

#include "foundation/widgets/timeline/cTimelineEvent.h"
#include "foundation/widgets/timeline/cTimelineFloatTween.h"
#include "foundation/widgets/timeline/cTimelineScalableComponentCtrl.h"
#include "foundation/widgets/timeline/cTimelineTransformTween.h"

void RegisterTimelineKinds() {
  RegisterTimelineFloatTween();
  RegisterTimelineScalableComponentCtrl();
  RegisterTimelineTransformTween();
  RegisterTimelineEvents();
  RegisterTimelinePlaySeMarker();
}
