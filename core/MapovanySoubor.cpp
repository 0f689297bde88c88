#include "core/MapovanySoubor.h"

#include <QFile>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Chyby.h"

namespace {
// The live mappings of this thread: the SIGBUS handler runs on the thread that faulted.
thread_local tMapovanySoubor *tMapyVlakna = nullptr;

std::mutex gZamekObsluhy;
int gPocetMap = 0;
struct sigaction gPredchozi {};
} // namespace

struct tObsluhaZkraceni {
    static void Obsluha(int sig, siginfo_t *info, void *kontext) {
        const auto adresa = reinterpret_cast<uintptr_t>(info->si_addr);
        for (tMapovanySoubor *m = tMapyVlakna; m; m = m->fDalsi) {
            const auto zacatek = reinterpret_cast<uintptr_t>(m->fMapa);
            if (adresa < zacatek || adresa >= zacatek + m->fDelkaMapy) continue;
            // The rest of the mapping from the faulting page on becomes zeros; the faulting
            // read is then repeated over them.
            const auto stranka = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
            const uintptr_t od = adresa & ~(stranka - 1);
            void *p = mmap(reinterpret_cast<void *>(od), zacatek + m->fDelkaMapy - od, PROT_READ,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
            if (p != MAP_FAILED) {
                m->fZkracenPriCteni = 1;
                return;
            }
            break;
        }
        // Not a page of ours: what would have happened without us.
        if (gPredchozi.sa_flags & SA_SIGINFO) {
            if (gPredchozi.sa_sigaction) gPredchozi.sa_sigaction(sig, info, kontext);
            return;
        }
        if (gPredchozi.sa_handler == SIG_DFL || gPredchozi.sa_handler == SIG_IGN) {
            // The faulting instruction runs again and meets the default action.
            signal(sig, SIG_DFL);
            return;
        }
        gPredchozi.sa_handler(sig);
    }

    static void Prihlas(tMapovanySoubor *m) {
        {
            std::lock_guard<std::mutex> z(gZamekObsluhy);
            if (gPocetMap++ == 0) {
                struct sigaction sa {};
                sa.sa_sigaction = &Obsluha;
                sa.sa_flags = SA_SIGINFO | SA_NODEFER;
                sigemptyset(&sa.sa_mask);
                sigaction(SIGBUS, &sa, &gPredchozi);
            }
        }
        m->fDalsi = tMapyVlakna;
        tMapyVlakna = m;
    }

    static void Odhlas(tMapovanySoubor *m) {
        for (tMapovanySoubor **u = &tMapyVlakna; *u; u = &(*u)->fDalsi)
            if (*u == m) {
                *u = m->fDalsi;
                break;
            }
        std::lock_guard<std::mutex> z(gZamekObsluhy);
        if (--gPocetMap == 0) sigaction(SIGBUS, &gPredchozi, nullptr);
    }
};

tMapovanySoubor::tMapovanySoubor(const QString &aSoubor) {
    const QByteArray jmeno = QFile::encodeName(aSoubor);
    fFd = ::open(jmeno.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fFd < 0 || fstat(fFd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fFd >= 0) ::close(fFd);
        fFd = -1;
        // Not a plain file (a pipe, a device): read as a stream, if at all.
        QFile f(aSoubor);
        if (!f.open(QIODevice::ReadOnly)) throw ExStream(QStringLiteral("Nelze otevřít soubor \"%1\".").arg(aSoubor));
        fKopie = f.readAll();
        fData = reinterpret_cast<const unsigned char *>(fKopie.constData());
        fSize = fKopie.size();
        return;
    }
    if (st.st_size <= 0) return;
    fDelkaMapy = static_cast<size_t>(st.st_size);
    void *p = mmap(nullptr, fDelkaMapy, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fFd, 0);
    if (p == MAP_FAILED) {
        fDelkaMapy = 0;
        QFile f;
        if (f.open(fFd, QIODevice::ReadOnly)) fKopie = f.readAll();
        fData = reinterpret_cast<const unsigned char *>(fKopie.constData());
        fSize = fKopie.size();
        return;
    }
    // Read front to back, once.
    madvise(p, fDelkaMapy, MADV_SEQUENTIAL);
    fMapa = p;
    fData = static_cast<const unsigned char *>(p);
    fSize = st.st_size;
    tObsluhaZkraceni::Prihlas(this);
}

tMapovanySoubor::~tMapovanySoubor() {
    if (fMapa) {
        tObsluhaZkraceni::Odhlas(this);
        munmap(fMapa, fDelkaMapy);
    }
    if (fFd >= 0) ::close(fFd);
}

bool tMapovanySoubor::Zkracen() const {
    if (fZkracenPriCteni) return true;
    if (!fMapa) return false;
    // Shortened within the last page: no fault, the bytes past the new end read as zeros.
    struct stat st {};
    return fstat(fFd, &st) != 0 || st.st_size < fSize;
}
