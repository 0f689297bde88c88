#include "project/PametPrvku.h"

#include <cstdlib>
#include <mutex>
#include <new>

namespace PametPrvku::Detail {
thread_local constinit tVolny *tVolne[kTrid] = {};
} // namespace PametPrvku::Detail

namespace {

using namespace PametPrvku::Detail;
// A little under 256 KB, so that with the heap's own header a piece fills whole pages.
constexpr std::size_t kVelikostKusu = 256 * 1024 - 64;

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

// The rest of the thread's current piece: plain thread-local values, set up without a guard.
thread_local constinit char *tKus = nullptr;
thread_local constinit char *tKonecKusu = nullptr;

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

namespace Detail {

void *AlokujJinak(std::size_t velikost) {
    if (!kZapnuta || velikost > kNejvetsi) return ::operator new(velikost);
    const std::size_t t = Trida(velikost);
    const std::size_t zaokrouhleno = (t + 1) * kKrok;
    if (std::size_t(tKonecKusu - tKus) >= zaokrouhleno) {
        void *blok = tKus;
        tKus += zaokrouhleno;
        return blok;
    }
    return Dopln(t);
}

void UvolniDoHaldy(void *blok) noexcept { ::operator delete(blok); }

} // namespace Detail

std::size_t BajtuVKusech() {
    tSpolecne &s = Spolecne();
    std::lock_guard<std::mutex> z(s.zamek);
    return s.bajtu;
}

bool Zapnuta() { return kZapnuta; }

} // namespace PametPrvku
