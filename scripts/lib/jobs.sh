# Sourced by the build scripts: sets $jobs, one build job per 2 GB of free memory (the sanitizer
# builds of the largest units peak at ~1.9 GB each), at most one per core, at most $BUILD_JOBS.
jobs=$(nproc)
mem_jobs=$(awk '/MemAvailable/ { print int($2 / 2097152) }' /proc/meminfo)
if [ "${mem_jobs:-0}" -lt "$jobs" ]; then jobs=$mem_jobs; fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi
if [ -n "${BUILD_JOBS:-}" ] && [ "$BUILD_JOBS" -lt "$jobs" ]; then jobs=$BUILD_JOBS; fi
