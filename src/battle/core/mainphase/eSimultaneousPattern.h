#pragma once

// How a main-phase function run schedules a function against the others of the run.
enum class eSimultaneousPattern : int {
  Single = 0,
  SingleAllWait = 1,
  Concurrent = 2,
  Separation = 3,
};
