#include "core/PrioritaVlakna.h"

#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The I/O priority calls have no wrapper in glibc.
constexpr int kIoprioWhoProcess = 1; // with id 0: the calling thread
constexpr int kIoprioClassShift = 13;
constexpr int kIoprioClassIdle = 3;

bool NastavIoPrioritu(int trida, int uroven) {
    return syscall(SYS_ioprio_set, kIoprioWhoProcess, 0, (trida << kIoprioClassShift) | uroven) == 0;
}
} // namespace

bool NastavNecinnouPrioritu() {
    sched_param p{};
    p.sched_priority = 0;
    const bool cpu = pthread_setschedparam(pthread_self(), SCHED_IDLE, &p) == 0;
    const bool disk = NastavIoPrioritu(kIoprioClassIdle, 0);
    return cpu && disk;
}
