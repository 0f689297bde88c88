#pragma once
// A disk that refuses writes beyond a size, for as long as the object lives: every file this
// process writes stops growing at that many bytes and the write fails (EFBIG), as a full disk
// or a quota would make it. Unlike permission bits this binds root as well. It binds the test's
// own output too when that goes to a file: keep the scope to the writes under test.
#include <csignal>
#include <sys/resource.h>

class tPlnyDisk {
public:
    explicit tPlnyDisk(rlim_t bajtu) {
        getrlimit(RLIMIT_FSIZE, &fPuvodni);
        fSignal = std::signal(SIGXFSZ, SIG_IGN);  // the failed write is reported, not fatal
        rlimit r = fPuvodni;
        r.rlim_cur = bajtu;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~tPlnyDisk() {
        setrlimit(RLIMIT_FSIZE, &fPuvodni);
        std::signal(SIGXFSZ, fSignal);
    }
    tPlnyDisk(const tPlnyDisk &) = delete;
    tPlnyDisk &operator=(const tPlnyDisk &) = delete;

private:
    rlimit fPuvodni{};
    void (*fSignal)(int) = nullptr;
};
