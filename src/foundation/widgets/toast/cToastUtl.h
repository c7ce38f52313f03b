#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/toast/ToastObject.h"

enum class eToastType : int {
  Center = 0,
  Bottom = 1,
  Fast = 2,
  LevelUp = 3,
  ClassChange = 4,
  GetOmake = 5,
  ChallengeBuff = 6,
  Fast_Unscaled = 7,
  Sugoroku_StageBoss = 8,
  Sugoroku_EventEnd = 9,
  Sugoroku_BonusStart = 10,
  UniqueWeaponReinforce_Success = 11,
  UniqueWeaponReinforce_Failure = 12,
};

class cToastTypeExpand {
 public:
  // The kind's template path; empty for a value outside the table.
  static std::string GetPrefabName(eToastType param);
  // Loads the kind's template and places a copy over the pages with the text; complete gets the
  // placed toast. A kind without a template or a failed load places nothing and calls nothing.
  static engine::RoutineHandle MakeToast(eToastType param, const std::string& text,
                                         std::function<void(engine::Ref<ToastObject>)> complete = nullptr);
};

class cToastUtl {
 public:
  // Hides the fast toast, and again whenever its timeline stops.
  static void Setup(ToastFastObject& fastToast);
  // Shows the message and restarts the animation; a message while another shows replaces it.
  static void Play(ToastFastObject& fastToast, const std::string& message);
  // A one-shot toast while the plain screen cover blocks all touches, until the toast has gone or
  // the token is cancelled (the toast then finishes by itself).
  static std::shared_ptr<CoroutineRunner> PlayToastWithCover(eToastType toastType, const std::string& message = "",
                                                             engine::CancellationToken cancellationToken = {});
};
