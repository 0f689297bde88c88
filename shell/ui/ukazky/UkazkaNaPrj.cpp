// Writes a sample project from its readable source, through the program's own project writer,
// with one plan window as a project opened from the welcome screen shows it:
//   hortana_ukazka <source> <project.prj>
// The source holds one element a line: a kind, then numbers; "#" starts a comment.
//   cesta <width> <x y>...    a path through the points (metres)
//   plocha <x y>...           a paved area with these corners
//   jezirko <x y>...          a pond with these corners
//   prvek <kind code> <x y>... an element of any kind with its factory settings at the first
//                             point; a kind drawn along a line gets the points as its vertices,
//                             closed when the last point repeats the first
// Exit code 0 on success, 1 on a bad source (the line is named), 2 when the file cannot be written.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/Chyby.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "shell/ui/StartRegistrace.h"

namespace {

// Every vertex straight and relative to the first; the element stands at the first point.
template <class T>
T *Prvek(tProjekt *p, const std::vector<double> &c, int32_t druh) {
    auto *e = new T(p);
    e->X = c[0];
    e->Y = c[1];
    std::vector<tVrchol> v;
    for (size_t i = 0; i + 1 < c.size(); i += 2) v.push_back({c[i] - c[0], c[i + 1] - c[1], 0});
    e->OdstranCary();
    e->VytvorCaru(int32_t(v.size()), v.data(), druh);
    e->SetIdPrvku(p->VsechnyPrvky.Count() + 1);
    p->VsechnyPrvky.Add(e);
    return e;
}

} // namespace

int main(int argc, char **argv) {
    // A plan window needs a widgets platform; the build has no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 3) {
        std::fputs("usage: hortana_ukazka <source> <project.prj>\n", stderr);
        return 64;
    }
    using namespace StartRegistrace;
    for (const tFaze &f : {kPredDialogy, kPredSlozkami, kPredDaty, kPoDatech}) Registruj(f);
    QFile zdroj(a[1]);
    if (!zdroj.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(a[1]), qPrintable(zdroj.errorString()));
        return 1;
    }
    auto p = std::make_unique<tProjekt>();
    QTextStream t(&zdroj);
    int cislo = 0;
    while (!t.atEnd()) {
        ++cislo;
        const QString radek = t.readLine().section(QLatin1Char('#'), 0, 0).simplified();
        if (radek.isEmpty()) continue;
        QStringList slova = radek.split(QLatin1Char(' '));
        const QString druh = slova.takeFirst();
        std::vector<double> c;
        bool ok = true;
        for (const QString &s : slova) {
            bool jedno = false;
            c.push_back(s.toDouble(&jedno));
            ok = ok && jedno;
        }
        double sirka = 0;
        const bool sKodem = druh == QLatin1String("cesta") || druh == QLatin1String("prvek");
        if (ok && sKodem && !c.empty()) {
            sirka = c.front();
            c.erase(c.begin());
        }
        const size_t min = druh == QLatin1String("prvek") ? 2 : druh == QLatin1String("cesta") ? 4 : 6;
        if (!ok || c.size() < min || c.size() % 2) {
            std::fprintf(stderr, "%s:%d: bad line\n", qPrintable(a[1]), cislo);
            return 1;
        }
        if (druh == QLatin1String("prvek")) {
            if (!KodyPrvku::NajdiKonstruktor(int16_t(sirka))) {
                std::fprintf(stderr, "%s:%d: no element of kind %g\n", qPrintable(a[1]), cislo, sirka);
                return 1;
            }
            std::unique_ptr<tObjektHT> e(VytvorPrvekPodleKodu(int16_t(sirka), p.get()));
            auto *pp = dynamic_cast<tPrvekPudorysu *>(e.get());
            if (!pp) {
                std::fprintf(stderr, "%s:%d: kind %g is no plan element\n", qPrintable(a[1]), cislo, sirka);
                return 1;
            }
            pp->X = c[0];
            pp->Y = c[1];
            if (auto *l = dynamic_cast<tLomenice *>(pp); l && c.size() >= 4) {
                std::vector<tVrchol> v;
                for (size_t i = 0; i + 1 < c.size(); i += 2) v.push_back({c[i] - c[0], c[i + 1] - c[1], 0});
                const bool uzavrena = v.size() > 3 && v.back().xx == 0 && v.back().yy == 0;
                if (uzavrena) v.pop_back();
                l->OdstranCary();
                l->VytvorCaru(int32_t(v.size()), v.data(), uzavrena ? 0xF00B : 0xF003);
            }
            e->SetIdPrvku(p->VsechnyPrvky.Count() + 1);
            p->VsechnyPrvky.Add(e.release());
        } else if (druh == QLatin1String("cesta")) Prvek<tCesta>(p.get(), c, 0xF003)->Sirka = sirka;
        else if (druh == QLatin1String("plocha")) Prvek<tZpevnenaPlocha>(p.get(), c, 0xF00B);
        else if (druh == QLatin1String("jezirko")) Prvek<tJezirko>(p.get(), c, 0xF00B);
        else {
            std::fprintf(stderr, "%s:%d: unknown kind %s\n", qPrintable(a[1]), cislo, qPrintable(druh));
            return 1;
        }
    }
    try {
        p->NazevSouboru = QFileInfo(a[2]).absoluteFilePath();
        p->ZadalNazevSouboru = true;
        if (!p->VytvorNoveOkno_Pudorys()) return 2;
        p->Uloz(false);
        p->Zavri();
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Zprava()));
        return 2;
    }
    return 0;
}
