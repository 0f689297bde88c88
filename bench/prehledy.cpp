// The overviews on large projects, each against a plain loop doing the same work without the
// overview's structures:
// - the list of all elements of 100,000 elements of a project placed on the globe, built and
//   sorted, against a loop filling the same 13 values per element and std::sort with the same
//   keys (kind, category, layer compared as plain texts, then the position): within 2x;
// - the flowering overview of 100,000 planted elements of 2,000 plants, against a loop putting
//   (plant, colour) keys into a QHash: within 3x;
// - the list window opening on the same 100,000 elements (list built, grid laid out and the
//   rows in view painted): under a second.
// HORTANA_BENCH_PRVKU sets another element count, to see how a case scales.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QApplication>
#include <QHash>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>

#include "elements/landscape/Kresleni.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyProjektu.h"
#include "plantdb/PrehledKveteniDat.h"
#include "printing/reports/SeznamVsechPrvkuDat.h"
#include "printing/reports/ui/SeznamVsechPrvku.h"
#include "project/KodyPrvku.h"
#include "project/NastaveniProjektu.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/SouradniceProjektu.h"
#include "tests/common/Registrovano.h"

namespace {

const int kPrvku = [] {
    const char *n = std::getenv("HORTANA_BENCH_PRVKU");
    const int v = n ? std::atoi(n) : 0;
    return v > 0 ? v : 100000;
}();
constexpr int kRostlin = 2000;

tPrevodSouradnicProjektu &Prevod() {
    static tPrevodSouradnicProjektu p;
    static const bool nastaveno = (SluzbyProjektu::NastavPrevodSouradnic(&p), true);
    (void)nastaveno;
    return p;
}

// 2,000 plants (every fifth a perennial) written as the program's databank.
struct tDatabankaPrehledu {
    QTemporaryDir slozka;
    tDatabankaPrehledu() {
        QByteArray b(10, '\0');
        const uint16_t verze = 6270, velikost = 305;
        std::memcpy(b.data(), "D1\x1A", 3);
        std::memcpy(b.data() + 5, &verze, 2);
        std::memcpy(b.data() + 7, &velikost, 2);
        for (int i = 0; i < kRostlin; ++i) {
            tDrevina d;
            std::memset(&d, 0, sizeof d);
            d.Cislo = uint16_t(i + 1);
            DrevinyDat::NastavLatinskyNazev(d, QStringLiteral("Planta %1").arg(i, 4, 10, QLatin1Char('0')));
            DrevinyDat::NastavNarodniNazev(d, QStringLiteral("rostlina %1").arg(i));
            d.TypPolozky = i % 5 == 0 ? 10 : 0;
            if (d.TypPolozky == 0) d.Cha.kKvety[i % 12] = uint8_t(1 + i % 200);
            b.append(reinterpret_cast<const char *>(&d), sizeof d);
        }
        QFile f(slozka.filePath(QStringLiteral("Dreviny.dat")));
        if (f.open(QIODevice::WriteOnly)) f.write(b);
        f.close();
        const QString cesta = slozka.path() + QLatin1Char('/');
        DrevinyGlobalne::Otevri(cesta, cesta);
    }
};

// The program always runs with its databank open; both projects plant from this one.
void OtevriDatabanku() { static tDatabankaPrehledu databanka; }

// Benches, circles and trees in eight layers around a plot in Prague.
tProjekt &ProjektSeznamu() {
    static std::unique_ptr<tProjekt> p = [] {
        Prevod();
        OtevriDatabanku();
        auto pr = std::make_unique<tProjekt>();
        pr->Vykres.GpsPoziceSirka = 50.08;
        pr->Vykres.GpsPoziceDelka = 14.42;
        pr->Vrstvy.Clear();
        for (int i = 0; i < 8; ++i) {
            auto v = std::make_unique<tVrstvaObj>();
            v->Nazev = QStringLiteral("Vrstva %1").arg(i);
            pr->Vrstvy.Add(std::move(v));
        }
        for (int i = 0; i < kPrvku; ++i) {
            tObjektHT *e = nullptr;
            switch (i % 3) {
            case 0: e = new tLavicka(pr.get()); break;
            case 1: e = new tKresleniKruznice(pr.get()); break;
            default: {
                auto *s = new tRostlina(pr.get());
                s->r.Rost = int16_t(i % kRostlin);
                e = s;
                break;
            }
            }
            e->Vrstva = int16_t(i % 8);
            e->Move((i * 7919) % 1000 * 0.1, (i * 104729) % 1000 * 0.1);
            pr->VsechnyPrvky.Add(e);
        }
        return pr;
    }();
    return *p;
}

void BM_SeznamVsechPrvku(benchmark::State &state) {
    tProjekt &p = ProjektSeznamu();
    tSeznamPrvku_Nastaveni n;
    for (auto _ : state) {
        tSeznamVsechPrvku s(&p);
        s.SestavPrehled(&n);
        benchmark::DoNotOptimize(s.Count());
    }
    state.counters["elements"] = kPrvku;
}
BENCHMARK(BM_SeznamVsechPrvku)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SeznamVsechPrvku_Smycka(benchmark::State &state) {
    tProjekt &p = ProjektSeznamu();
    struct tRadek {
        tObjektHT *prvek;
        double x, y, jy, jx, vyska, sirka, delka, plocha, delkaPrvku;
        QString druh, vrstva, kategorie, info1, info2;
    };
    for (auto _ : state) {
        std::vector<tRadek> radky;
        radky.reserve(size_t(kPrvku));
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
            tObjektHT *e = p.VsechnyPrvky[i];
            tRadek r{e, e->GetX(), e->GetY(), 0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}};
            SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, nullptr, souJtsk, r.x, r.y, r.jy, r.jx, r.vyska);
            SouradniceProjektu::DejGpsSouradnice(p, r.x, r.y, r.sirka, r.delka);
            r.plocha = e->SpocitejPlochu();
            r.delkaPrvku = e->SpocitejDelku(true);
            r.vrstva = p.Vrstvy.NazevVrstvy(e->Vrstva);
            tWhoAmi kdo;
            r.druh = ElementTypeName(int16_t(e->WhoAmI(&kdo, &p)));
            r.kategorie = PlantCategoryName(kdo.KKat);
            r.info1 = kdo.Info1;
            r.info2 = kdo.Info2;
            radky.push_back(std::move(r));
        }
        std::sort(radky.begin(), radky.end(), [](const tRadek &a, const tRadek &b) {
            if (int c = a.druh.compare(b.druh)) return c < 0;
            if (int c = a.kategorie.compare(b.kategorie)) return c < 0;
            if (int c = a.vrstva.compare(b.vrstva)) return c < 0;
            if (a.sirka != b.sirka) return a.sirka > b.sirka;
            if (a.delka != b.delka) return a.delka < b.delka;
            if (a.y != b.y) return a.y > b.y;
            return a.x < b.x;
        });
        benchmark::DoNotOptimize(radky.data());
    }
    state.counters["elements"] = kPrvku;
}
BENCHMARK(BM_SeznamVsechPrvku_Smycka)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window as the File menu opens it, up to its first picture: the list built and sorted,
// the grid laid out and the rows in view painted.
void BM_OknoSeznamuPrvku(benchmark::State &state) {
    tProjekt &p = ProjektSeznamu();
    for (auto _ : state) {
        TSeznamVsechPrvkuForm f;
        f.Nastav(&p);
        f.show();
        const QPixmap obraz = f.grab();
        benchmark::DoNotOptimize(obraz.width());
        benchmark::DoNotOptimize(f.Prehled()->Count());
    }
    state.counters["elements"] = kPrvku;
}
BENCHMARK(BM_OknoSeznamuPrvku)->Unit(benchmark::kMillisecond)->Iterations(3);

tProjekt &ProjektKveteni() {
    static std::unique_ptr<tProjekt> p = [] {
        OtevriDatabanku();
        auto pr = std::make_unique<tProjekt>();
        for (int i = 0; i < kPrvku; ++i) {
            const int16_t rost = int16_t(i % kRostlin);
            if (rost % 5 == 0) {
                auto *k = new tKvetina(pr.get());
                k->r.Rost = rost;
                k->BarvaKvetuBgra = 0xFF000000u | uint32_t(i % 3) * 0x404040u;
                pr->VsechnyPrvky.Add(k);
            } else {
                auto *s = new tRostlina(pr.get());
                s->r.Rost = rost;
                pr->VsechnyPrvky.Add(s);
            }
        }
        return pr;
    }();
    return *p;
}

void BM_PrehledKveteni(benchmark::State &state) {
    tProjekt &p = ProjektKveteni();
    tPrehledKveteni_Nastaveni n;
    n.ZahrnoutDreviny = true;
    for (auto _ : state) {
        tPrehledKveteni k(&p);
        k.SestavPrehled(&n);
        benchmark::DoNotOptimize(k.Count());
    }
    state.counters["elements"] = kPrvku;
}
BENCHMARK(BM_PrehledKveteni)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PrehledKveteni_QHash(benchmark::State &state) {
    tProjekt &p = ProjektKveteni();
    for (auto _ : state) {
        QHash<QPair<int32_t, uint32_t>, int> klice;
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
            tObjektHT *e = p.VsechnyPrvky[i];
            klice.insert(qMakePair(e->DejRostlinu(), uint32_t(e->DejHlavniBarvuKveteniBgra(&p))), i);
        }
        benchmark::DoNotOptimize(klice.size());
    }
    state.counters["elements"] = kPrvku;
}
BENCHMARK(BM_PrehledKveteni_QHash)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // As in the running program: the databank open, the element kinds and the project's plant
    // records registered, and the databank answering the plant numbering.
    OtevriDatabanku();
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu>
        registrace;
    tDrevinyProjektu dreviny;
    SluzbyProjektu::NastavDreviny(&dreviny);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    SluzbyProjektu::NastavDreviny(nullptr);
    return 0;
}
