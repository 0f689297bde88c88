#pragma once
// The watchdog of a test program: a limit on progress, not on time. The program reports its
// progress (a case began or ended, a wait of tests/common/Cekani.h got its event, a sweep's
// command ran) and says what runs; when nothing has been reported for the limit, the program
// prints what ran last and aborts, so that a hang ends with its place named (under gdb with
// the stacks of its threads). A busy machine only makes the steps slower, never absent, so
// it does not reach the limit; the whole run may take as long as the machine needs.
//
// The limit is HORTANA_HLIDAC seconds (0 switches the watchdog off), else the one the program
// gives; it is longer than a wait's own limit (Cekani::kMez), so that a wait that never gets
// its event fails with its condition first.
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace Hlidac {

namespace detail {
inline std::atomic<int64_t> gPosledni{0};  // steady-clock milliseconds of the last progress
inline std::atomic<bool> gBezi{false};
inline std::mutex gZamek;
inline std::string gPopis;  // what runs now
inline std::string gSoubor; // a file that gets the message too (the sweep's log folder)
inline int64_t Ted() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace detail

// Progress made; popis, when given, names what runs from now on.
inline void Pokrok(const QString &popis = {}) {
    detail::gPosledni.store(detail::Ted(), std::memory_order_relaxed);
    if (popis.isEmpty() || !detail::gBezi.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> z(detail::gZamek);
    detail::gPopis = popis.toStdString();
}

// The limit in seconds the environment gives (HORTANA_HLIDAC), else vychozi.
inline int Mez(int vychozi) {
    const char *v = std::getenv("HORTANA_HLIDAC");
    if (!v || !*v) return vychozi;
    return std::atoi(v);
}

// Starts the watchdog (once a process); soubor: a file the message is appended to as well.
inline void Spust(int sekund, const QString &soubor = {}) {
    if (sekund <= 0 || detail::gBezi.exchange(true)) return;
    {
        const std::lock_guard<std::mutex> z(detail::gZamek);
        detail::gSoubor = soubor.toStdString();
    }
    Pokrok();
    std::thread([sekund] {
        for (;;) {
            // The watchdog's own tick: it measures the silence, it waits for nothing.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const int64_t ticho = detail::Ted() - detail::gPosledni.load(std::memory_order_relaxed);
            if (ticho < int64_t(sekund) * 1000) continue;
            std::string popis, soubor;
            {
                const std::lock_guard<std::mutex> z(detail::gZamek);
                popis = detail::gPopis;
                soubor = detail::gSoubor;
            }
            const std::string zprava = "WATCHDOG: no progress for " + std::to_string(ticho / 1000) +
                                       " s (a hang); running: " + (popis.empty() ? std::string("-") : popis) + "\n";
            std::fputs(zprava.c_str(), stderr);
            std::fflush(stderr);
            if (!soubor.empty())
                if (std::FILE *f = std::fopen(soubor.c_str(), "a")) {
                    std::fputs(zprava.c_str(), f);
                    std::fclose(f);
                }
            std::abort();
        }
    }).detach();
}

}  // namespace Hlidac
