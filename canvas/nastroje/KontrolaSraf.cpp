// Checks the hatch library at build time: every file the program loads at start-up is there
// and reads without a warning into patterns of its category, so a pattern file left out or
// damaged stops the build instead of reaching a user as a warning at every start.
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "canvas/patterns/SrafovaniDat.h"
#include "core/Dialogy.h"

namespace {
// Every message the reader would show goes to the build's output instead.
class tZpravyNaVystup : public tDialogy {
public:
    QStringList Zpravy;
    void Zprava(const QString &, const QString &text) override { Zpravy << text; }
    int AnoNeStorno(const QString &) override { return -1; }
    int AnoNeStornoVse(const QString &) override { return -1; }
    int Opakovat(const QString &) override { return -1; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};
} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of the pattern files>\n", argv[0]);
        return 2;
    }
    const QString slozka = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    tZpravyNaVystup zpravy;
    Dialogy::Nastav(&zpravy);
    tSrafovaniSeznam seznam;
    int chyb = 0;
    for (const auto &f : SrafovaniDat::SouboryPriStartu()) {
        const QString cesta = slozka + QString::fromLatin1(f.Soubor);
        if (!QFileInfo(cesta).isFile()) {
            std::fprintf(stderr, "%s: missing\n", qPrintable(cesta));
            ++chyb;
            continue;
        }
        const int pred = seznam.Count();
        zpravy.Zpravy.clear();
        seznam.NactiDefiniceZCesty(cesta, QString::fromUtf8(f.Kategorie), f.Vychozi, f.Koeficient);
        for (const QString &z : zpravy.Zpravy) std::fprintf(stderr, "%s\n", qPrintable(z));
        if (!zpravy.Zpravy.isEmpty() || seznam.Count() == pred) {
            if (seznam.Count() == pred) std::fprintf(stderr, "%s: no pattern\n", qPrintable(cesta));
            ++chyb;
        }
    }
    Dialogy::Nastav(nullptr);
    if (chyb > 0) return 1;
    std::printf("%d hatch patterns in %d files, %d categories\n", seznam.Count(), int(SrafovaniDat::SouboryPriStartu().size()),
                seznam.DejPocetKategorii());
    return 0;
}
