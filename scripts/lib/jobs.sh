# Sourced by the build scripts: sets $jobs, one build job per 3 GB of free memory (the sanitizer
# builds of the larger units take up to ~2.5 GB each), at most one per core, at most $BUILD_JOBS.
jobs=$(nproc)
mem_jobs=$(awk '/MemAvailable/ { print int($2 / 3145728) }' /proc/meminfo)
if [ "${mem_jobs:-0}" -lt "$jobs" ]; then jobs=$mem_jobs; fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi
if [ -n "${BUILD_JOBS:-}" ] && [ "$BUILD_JOBS" -lt "$jobs" ]; then jobs=$BUILD_JOBS; fi
