#include "project/PametPrvku.h"

#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HORTANA_PAMET_Z_HALDY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HORTANA_PAMET_Z_HALDY 1
#endif
#endif
#if defined(HORTANA_BEZ_PAMETI_PRVKU)
#define HORTANA_PAMET_Z_HALDY 1
#endif

namespace {

#ifdef HORTANA_PAMET_Z_HALDY
constexpr bool kZapnuta = false;
#else
constexpr bool kZapnuta = true;
#endif

constexpr std::size_t kKrok = 16;
constexpr std::size_t kTrid = 64;                      // blocks up to 1 KB; larger ones from the heap
constexpr std::size_t kNejvetsi = kKrok * kTrid;
// A little under 256 KB, so that with the heap's own header a piece fills whole pages.
constexpr std::size_t kVelikostKusu = 256 * 1024 - 64;

struct tVolny {
    tVolny *dalsi;
};

// The lists of the threads that have ended, and what was taken from the heap. Never
// destroyed: elements may still be freed while the program ends.
struct tSpolecne {
    std::mutex zamek;
    tVolny *volne[kTrid] = {};
    std::size_t bajtu = 0;
};
tSpolecne &Spolecne() {
    static tSpolecne *s = new tSpolecne;
    return *s;
}

// Plain thread-local values, set up without a guard: the fast paths only read and write them.
thread_local tVolny *tVolne[kTrid];
thread_local char *tKus = nullptr;
thread_local char *tKonecKusu = nullptr;

// Made on a thread's first refill; when the thread ends, its lists go to the shared ones.
struct tUklidVlakna {
    bool zapsano = false;
    ~tUklidVlakna() {
        tSpolecne &s = Spolecne();
        std::lock_guard<std::mutex> z(s.zamek);
        for (std::size_t t = 0; t < kTrid; ++t) {
            tVolny *prvni = tVolne[t];
            if (!prvni) continue;
            tVolny *posledni = prvni;
            while (posledni->dalsi) posledni = posledni->dalsi;
            posledni->dalsi = s.volne[t];
            s.volne[t] = prvni;
            tVolne[t] = nullptr;
        }
        // The rest of the thread's piece is given up (it is less than one piece).
        tKus = tKonecKusu = nullptr;
    }
};
thread_local tUklidVlakna tUklid;

constexpr std::size_t Trida(std::size_t velikost) { return velikost == 0 ? 0 : (velikost - 1) / kKrok; }

// The slow way: the shared list of the class taken whole, or a new piece.
[[gnu::noinline]] void *Dopln(std::size_t t) {
    tUklid.zapsano = true;  // makes sure the thread hands its lists on when it ends
    const std::size_t velikost = (t + 1) * kKrok;
    tSpolecne &s = Spolecne();
    {
        std::lock_guard<std::mutex> z(s.zamek);
        if (tVolny *v = s.volne[t]) {
            s.volne[t] = nullptr;
            tVolne[t] = v->dalsi;
            return v;
        }
    }
    // The remainder of the old piece (less than one block of this class) is left unused.
    char *kus = static_cast<char *>(std::malloc(kVelikostKusu));
    if (!kus) throw std::bad_alloc();
    {
        std::lock_guard<std::mutex> z(s.zamek);
        s.bajtu += kVelikostKusu;
    }
    tKus = kus + velikost;
    tKonecKusu = kus + kVelikostKusu;
    return kus;
}

} // namespace

namespace PametPrvku {

void *Alokuj(std::size_t velikost) {
    if (!kZapnuta || velikost > kNejvetsi) return ::operator new(velikost);
    const std::size_t t = Trida(velikost);
    if (tVolny *v = tVolne[t]) {
        tVolny *dalsi = v->dalsi;
        tVolne[t] = dalsi;
        // The next block of the class is read only when it is taken, and after a project has
        // been closed it is no longer in the cache: fetching it now hides that wait behind
        // the work done with this one.
        __builtin_prefetch(dalsi, 1);
        return v;
    }
    const std::size_t zaokrouhleno = (t + 1) * kKrok;
    if (std::size_t(tKonecKusu - tKus) >= zaokrouhleno) {
        void *blok = tKus;
        tKus += zaokrouhleno;
        return blok;
    }
    return Dopln(t);
}

void Uvolni(void *blok, std::size_t velikost) noexcept {
    if (!blok) return;
    if (!kZapnuta || velikost > kNejvetsi) {
        ::operator delete(blok);
        return;
    }
    const std::size_t t = Trida(velikost);
    auto *v = static_cast<tVolny *>(blok);
    v->dalsi = tVolne[t];
    tVolne[t] = v;
}

std::size_t BajtuVKusech() {
    tSpolecne &s = Spolecne();
    std::lock_guard<std::mutex> z(s.zamek);
    return s.bajtu;
}

bool Zapnuta() { return kZapnuta; }

} // namespace PametPrvku
