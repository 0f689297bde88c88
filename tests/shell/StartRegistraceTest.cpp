// The start-up's list of registrations: every step fills its own entries and no other's, its
// undoing puts back the entry that was there (a fake put there first), the phases run every
// step once in order, and the test helper nests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "canvas/gl/D3.h"
#include "canvas/PlatnoDat.h"
#include "canvas/textury/VyrobciDat.h"
#include "common/Registrovano.h"
#include "core/ui/PoriditFotku.h"
#include "planview/PohledOkna.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/HlavniOkno.h"
#include "terrain3d/SluzbyTerenu.h"

namespace {

using K = tKrokRegistrace;

// A fake entry of each function type, told apart from the program's by its address.
template <class R, class... A>
R Falesna(A...) {
    if constexpr (!std::is_void_v<R>) return R{};
}
QWidget *FalesnyTvurceFormulare(const QString &) { return nullptr; }
class tFalesneUdaje : public IUdajeRostliny {
public:
    tStitekRostliny DejStitek(const tRostlinaObj *) const override { return {}; }
    void NastavStitek(tRostlinaObj *, const tStitekRostliny &) const override {}
} gFalesneUdaje;

// What a registry slot holds: the fake, an entry of the program, or nothing.
enum class tStav { Podvrh, Program, Nic };

// One entry a step fills. Podvrhni puts the fake there and returns how to put back what was
// there before the test; Stav reads the entry by swapping it out and back.
struct tSlot {
    K krok;
    std::string nazev;
    std::function<std::function<void()>()> Podvrhni;
    std::function<tStav()> Stav;
};

// A slot of a registry of std::function entries; nastav sets one and returns the one replaced.
template <class R, class... A, class Nastav>
tSlot SlotFunkce(K krok, std::string nazev, Nastav nastav) {
    using F = std::function<R(A...)>;
    return {krok, nazev,
            [nastav] {
                F puvodni = nastav(F(&Falesna<R, A...>));
                return std::function<void()>([nastav, puvodni] { nastav(puvodni); });
            },
            [nastav] {
                F f = nastav(F());
                nastav(f);
                if (!f) return tStav::Nic;
                auto *t = f.template target<R (*)(A...)>();
                return t && *t == &Falesna<R, A...> ? tStav::Podvrh : tStav::Program;
            }};
}

// A slot of a registry of plain pointers.
template <class T, class Nastav>
tSlot SlotUkazatele(K krok, std::string nazev, Nastav nastav, T podvrh) {
    return {krok, nazev,
            [nastav, podvrh] {
                T puvodni = nastav(podvrh);
                return std::function<void()>([nastav, puvodni] { nastav(puvodni); });
            },
            [nastav, podvrh] {
                T p = nastav(nullptr);
                nastav(p);
                return !p ? tStav::Nic : p == podvrh ? tStav::Podvrh : tStav::Program;
            }};
}

tSlot Konstruktor(K krok, int16_t kod) {
    return SlotFunkce<tObjektHT *, tProjekt *>(krok, "konstruktor " + std::to_string(kod), [kod](auto f) {
        return KodyPrvku::RegistrujKonstruktor(kod, std::move(f));
    });
}
tSlot Formular(K krok, int16_t kod) {
    return SlotFunkce<QDialog *>(krok, "formulář " + std::to_string(kod), [kod](auto f) { return KodyPrvku::RegistrujFormular(kod, std::move(f)); });
}
tSlot Zaznam(K krok, tDruhZaznamuProjektu druh) {
    return SlotFunkce<std::unique_ptr<tZaznamProjektu>, tProjekt *>(
        krok, "záznam projektu", [druh](auto f) { return SluzbyProjektu::RegistrujZaznam(druh, std::move(f)); });
}

// At least one entry of every step, and every kind of registry a step fills.
std::vector<tSlot> Sloty() {
    using D = tDruhZaznamuProjektu;
    return {
        Konstruktor(K::PrvkyKrajiny, kpCesta),
        Konstruktor(K::Stavby, kpHranice),
        Konstruktor(K::Tisk, kpRozvrzeniTisku),
        Konstruktor(K::Tisk, kpRamecNepravidelny),
        Konstruktor(K::Teren, kpTeren),
        SlotFunkce<const tTerenD3 *, const void *>(K::Teren, "terén pro 3D",
                                                  [](auto f) { return D3::VymenZdrojTerenu(std::move(f)); }),
        Zaznam(K::Projekt, D::VodiciCary),
        SlotFunkce<tNastaveniSilnychCar, const tProjekt *>(
            K::Projekt, "silné čáry", [](auto f) { return VymenZdrojNastaveniSilnychCar(std::move(f)); }),
        Konstruktor(K::PodkladyShp, kpVlozenyPodkladShp),
        Konstruktor(K::Geodezie, kpRuianParcela),
        Konstruktor(K::Geodezie, kpMerickaPrimka),
        Formular(K::FormulareShp, kpVlozenyPodkladShp),
        Formular(K::FormulareGeodezie, kpMerickaPrimka),
        Formular(K::FormularePrvku, kpCesta),
        Formular(K::FormularePrvku, kpSkupina),
        Formular(K::FormularePrvku, kpOblastTiskuVTisku),
        SlotUkazatele(K::InformaceOVyrobcich, "informace o výrobcích",
                      [](VyrobciDat::tTvurceFormulare t) { return VyrobciDat::VymenTvurceFormulare(t); },
                      &FalesnyTvurceFormulare),
        Zaznam(K::PodkladyDxf, D::PripojeneDxf),
        Zaznam(K::PodkladyWms, D::PripojeneWms),
        Konstruktor(K::PodkladyWms, kpPripojenaMapa),
        SlotFunkce<ISluzbyTerenu *, tProjekt *>(K::OknaPlanu, "služby terénu",
                                                [](auto f) { return SluzbyTerenu::Registruj(std::move(f)); }),
        SlotFunkce<IFormularOkna *, tProjekt *, tTypOkna>(
            K::OknaPlanu, "formuláře oken", [](auto f) { return Okna::RegistrujTvurceFormulare(std::move(f)); }),
        SlotFunkce<tObrazovka>(K::Shell, "obrazovka",
                               [](auto f) { return PohledOkna::NastavZdrojObrazovky(std::move(f)); }),
        SlotFunkce<void, tProjekt *>(K::Shell, "přečíslování",
                                     [](auto f) { return Legenda::NastavPrepocetCisel(std::move(f)); }),
        SlotFunkce<QImage, QWidget *>(K::Shell, "fotoaparát", [](auto f) { return NastavPoriditFotku(std::move(f)); }),
        SlotFunkce<void, QWidget *, int>(K::Shell, "kvíz rostlin",
                                         [](auto f) { return THlavniOkno::NastavKvizRostlin(std::move(f)); }),
        Zaznam(K::RostlinyProjektu, D::DrevinyMale),
        Zaznam(K::RostlinyProjektu, D::PrevodDrevin),
        SlotUkazatele(K::RostlinyProjektu, "údaje rostliny",
                      [](IUdajeRostliny *u) { return RozhraniPrvku::NastavUdajeRostliny(u); },
                      static_cast<IUdajeRostliny *>(&gFalesneUdaje)),
        Zaznam(K::Sestavy, D::Legenda),
        SlotFunkce<bool, tLegenda *>(K::NahledySestav, "vlastnosti legendy",
                                     [](auto f) { return Legenda::NastavUpravuVlastnosti(std::move(f)); }),
        SlotFunkce<void, tSestava &, bool, double>(K::NahledySestav, "náhled sestavy",
                                                   [](auto f) { return FastreportUtil::NastavProhlizec(std::move(f)); }),
    };
}

// Puts the fakes in place for a test and what was there before back after it.
struct tPodvrhy {
    std::vector<tSlot> sloty = Sloty();
    std::vector<std::function<void()>> zpet;
    tPodvrhy() {
        for (const tSlot &s : sloty) zpet.push_back(s.Podvrhni());
    }
    ~tPodvrhy() {
        for (auto it = zpet.rbegin(); it != zpet.rend(); ++it) (*it)();
    }
    // Every slot of the steps for which `jeho` is true holds the program's entry, every other
    // one the fake.
    void Over(const std::function<bool(K)> &jeho) const {
        for (const tSlot &s : sloty)
            EXPECT_EQ(s.Stav(), jeho(s.krok) ? tStav::Program : tStav::Podvrh)
                << StartRegistrace::Nazev(s.krok) << ": " << s.nazev;
    }
};

StartRegistrace::tFaze Jen(K k) { return {k, K(int(k) + 1)}; }

} // namespace

TEST(StartRegistrace, EachStepFillsItsOwnEntriesAndItsUndoingPutsBackTheFakes) {
    tPodvrhy podvrhy;
    podvrhy.Over([](K) { return false; });
    for (int i = 0; i < int(K::Pocet); ++i) {
        const K k = K(i);
        SCOPED_TRACE(StartRegistrace::Nazev(k));
        StartRegistrace::Registruj(Jen(k));
        podvrhy.Over([k](K j) { return j == k; });
        StartRegistrace::Odregistruj(Jen(k));
        podvrhy.Over([](K) { return false; });
    }
}

// The phases in their order run every step once, and undone last first they leave nothing.
TEST(StartRegistrace, ThePhasesCoverTheWholeListOnceAndUndoToTheFakes) {
    using namespace StartRegistrace;
    const tFaze faze[] = {kPredDialogy, kPredSlozkami, kPredDaty, kPoDatech};
    EXPECT_EQ(faze[0].Od, K(0));
    for (size_t i = 1; i < std::size(faze); ++i) EXPECT_EQ(faze[i].Od, faze[i - 1].Do) << i;
    EXPECT_EQ(faze[std::size(faze) - 1].Do, K::Pocet);
    for (const tFaze &f : faze) EXPECT_LT(int(f.Od), int(f.Do));

    tPodvrhy podvrhy;
    for (const tFaze &f : faze) Registruj(f);
    podvrhy.Over([](K) { return true; });
    for (auto it = std::rbegin(faze); it != std::rend(faze); ++it) Odregistruj(*it);
    podvrhy.Over([](K) { return false; });
}

// The test helper installs its steps and, nested, an inner one leaves the outer's in place.
TEST(StartRegistrace, TheHelperNestsAndRestoresWhatWasThere) {
    tPodvrhy podvrhy;
    {
        const tRegistrovano<K::PrvkyKrajiny, K::Stavby, K::Sestavy> vnejsi;
        const auto jeho = [](K k) { return k == K::PrvkyKrajiny || k == K::Stavby || k == K::Sestavy; };
        podvrhy.Over(jeho);
        {
            const tRegistrovano<K::PrvkyKrajiny, K::Stavby, K::FormularePrvku> vnitrni;
            podvrhy.Over([&](K k) { return jeho(k) || k == K::FormularePrvku; });
        }
        podvrhy.Over(jeho);
    }
    podvrhy.Over([](K) { return false; });
}
