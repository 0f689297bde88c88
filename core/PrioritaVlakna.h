#pragma once
// The priority of background threads. QThread's priorities do nothing on Linux (its default
// scheduler has a single static priority), so a background thread lowers itself from inside.

// The calling thread gets the processor and the disk only when nothing else wants them
// (SCHED_IDLE and the idle I/O class): for housekeeping nobody waits for. Returns whether
// both took effect.
bool NastavNecinnouPrioritu();
