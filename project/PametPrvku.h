#pragma once
// The memory of plan elements. A project holds up to hundreds of thousands of small elements
// that are made in one go when it opens and freed in one go when it closes. Blocks are cut
// one after another from large pieces, by size classes of 16 bytes, and a freed block waits
// in its class's list for the next element of that size: making an element takes the top
// of a list or moves a pointer on, and the elements of a file lie side by side in memory.
// Each thread keeps its own lists (no lock on the way in or out); a thread that ends hands
// its lists to the others. The pieces stay with the program for the next elements.
//
// Built with HORTANA_PAMET_PRVKU off, or under the address sanitizer, every block comes
// from the ordinary heap, so that the usual tools see each element on its own.
#include <cstddef>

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

namespace PametPrvku {

namespace Detail {
#ifdef HORTANA_PAMET_Z_HALDY
inline constexpr bool kZapnuta = false;
#else
inline constexpr bool kZapnuta = true;
#endif
inline constexpr std::size_t kKrok = 16;
inline constexpr std::size_t kTrid = 64;  // blocks up to 1 KB; larger ones from the heap
inline constexpr std::size_t kNejvetsi = kKrok * kTrid;

struct tVolny {
    tVolny *dalsi;
};
// The thread's lists of freed blocks by class: plain thread-local values without a guard,
// so that the way in and out is a few instructions where an element is made or freed.
extern thread_local constinit tVolny *tVolne[kTrid];

constexpr std::size_t Trida(std::size_t velikost) { return velikost == 0 ? 0 : (velikost - 1) / kKrok; }

// What the lists cannot answer: the heap, the rest of the thread's piece, a new piece.
void *AlokujJinak(std::size_t velikost);
void UvolniDoHaldy(void *blok) noexcept;
} // namespace Detail

// A block of at least velikost bytes, aligned to 16.
inline void *Alokuj(std::size_t velikost) {
    using namespace Detail;
    if (kZapnuta && velikost <= kNejvetsi) {
        const std::size_t t = Trida(velikost);
        if (tVolny *v = tVolne[t]) {
            tVolny *dalsi = v->dalsi;
            tVolne[t] = dalsi;
            // The next block of the class is read only when it is taken, and after a project
            // has been closed it is no longer in the cache: fetching it now hides that wait
            // behind the work done with this one.
            __builtin_prefetch(dalsi, 1);
            return v;
        }
    }
    return AlokujJinak(velikost);
}

// Returns a block that Alokuj gave for the same velikost.
inline void Uvolni(void *blok, std::size_t velikost) noexcept {
    using namespace Detail;
    if (!blok) return;
    if (!kZapnuta || velikost > kNejvetsi) {
        UvolniDoHaldy(blok);
        return;
    }
    const std::size_t t = Trida(velikost);
    auto *v = static_cast<tVolny *>(blok);
    v->dalsi = tVolne[t];
    tVolne[t] = v;
}

// Bytes the pools have taken from the heap in pieces so far (for tests and measurements).
std::size_t BajtuVKusech();
// Whether the pools are in use in this build.
bool Zapnuta();
} // namespace PametPrvku
