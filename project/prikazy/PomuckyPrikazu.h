#pragma once
// Small helpers the project's command files share.
#include <functional>
#include <utility>
#include <vector>

#include "core/UNIZpravy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/SluzbyProjektu.h"

namespace PomuckyPrikazu {

// The main window, when the program has one (tests and tools run without).
inline IHlavniOkno *Hlavni() { return SluzbyProjektu::HlavniOkno(); }

// The elements of a list without its empty places, as a plain vector.
inline std::vector<tObjektHT *> Polozky(const tPrvky &l) {
    std::vector<tObjektHT *> v;
    v.reserve(size_t(l.Count()));
    for (int i = 0; i < l.Count(); ++i)
        if (tObjektHT *e = l.GetItem(i)) v.push_back(e);
    return v;
}

// True, with the user told so, when nothing is selected for a command that needs a selection.
inline bool PrazdnyVyber(const tProjekt &p) {
    if (p.Vyber.Count() > 0) return false;
    UNI::ZobrazUpozorneni(QStringLiteral("Nejsou vybrané žádné prvky."));
    return true;
}

// Runs its action when the block ends, also after an exception.
class tNakonec {
public:
    explicit tNakonec(std::function<void()> f) : fF(std::move(f)) {}
    ~tNakonec() {
        try {
            fF();
        } catch (...) {
        }
    }
    tNakonec(const tNakonec &) = delete;
    tNakonec &operator=(const tNakonec &) = delete;

private:
    std::function<void()> fF;
};

} // namespace PomuckyPrikazu
