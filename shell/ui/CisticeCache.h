#pragma once
// The maintenance module's cleaners: the worker threads that trim the disk caches, behind the
// interface the module drives.
#include "shell/Udrzba.h"

namespace CisticeCache {
// The HTTP cache gets its size limit and maximum age; the picture caches their age, the
// tree-model snapshots also in subfolders.
tTvurceCisticu Tvurce();
} // namespace CisticeCache
