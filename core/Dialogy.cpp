/*
 * Keeps one process-wide pointer to the current dialogs, which starts at a silent object that
 * answers every question with -1 and is never set to null.
 */
#include "core/Dialogy.h"

#include <cstdio>

namespace {
class tTicheDialogy : public tDialogy {
public:
    void Zprava(const QString &titulek, const QString &text) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titulek), qUtf8Printable(text));
    }
    int AnoNeStorno(const QString &) override { return -1; }
    int AnoNeStornoVse(const QString &) override { return -1; }
    int Opakovat(const QString &) override { return -1; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};

tTicheDialogy gTiche;
tDialogy *gAktualni = &gTiche;
} // namespace

namespace Dialogy {
tDialogy &Aktualni() { return *gAktualni; }

tDialogy *Nastav(tDialogy *dialogy) {
    // The silent default is reported as nullptr, so handing the result back to Nastav restores it.
    tDialogy *old = gAktualni == &gTiche ? nullptr : gAktualni;
    gAktualni = dialogy ? dialogy : &gTiche;
    return old;
}
} // namespace Dialogy
