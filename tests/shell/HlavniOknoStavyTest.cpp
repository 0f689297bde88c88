// Action states over no window, the five window kinds and selections of 0, 1 and 2
// elements; the layer box; the information pane; the status panes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include "FormularOknaZaznam.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "elements/structures/Oploceni.h"
#include "printing/RozvrzeniTisku.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/webcache/WmsPodklady.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/PodkladyDxf.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/Vrstvy.h"
#include "terrain3d/Teren.h"
#include "core/UNIZpravy.h"
#include "common/Registrovano.h"

#include <cmath>
#include "planview/ui/Prikazy.h"
#include "shell/Akce.h"
#include "shell/StavAkci.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

class HlavniOknoStavy : public ::testing::Test {
protected:
    void SetUp() override {
        // Paste is enabled by what the clipboard holds: an earlier test's copy must not decide it.
        QGuiApplication::clipboard()->clear();
        okno = std::make_unique<THlavniOkno>();
    }
    tZaznamovyFormular *Okno(int typ, int vybrano, tProjekt *p = nullptr) {
        if (!p) p = okno->PridejProjekt(std::make_unique<tProjekt>());
        for (int i = 0; i < vybrano; ++i) {
            prvky.push_back(std::make_unique<tTestovaciPrvek>(p));
            p->Vyber.Add(prvky.back().get(), false);
        }
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, tTypOkna(typ)));
        okno->NastavAktivniOkno(formulare.back().get());
        return formulare.back().get();
    }
    bool Povolena(const char *n) { return okno->Akce(QString::fromLatin1(n))->isEnabled(); }

    tZaznamDialogu dialogy;
    std::vector<std::unique_ptr<tTestovaciPrvek>> prvky;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    std::unique_ptr<THlavniOkno> okno;
};

TEST_F(HlavniOknoStavy, EnabledStatesByKindAndSelection) {
    // typ -1: no window.
    struct {
        int typ, vybrano;
        const char *akce;
        bool povolena;
    } pripady[] = {
        {-1, 0, "aUlozit", false},          {0, 0, "aUlozit", true},
        {-1, 0, "aNovyProjekt", true},      {-1, 0, "aCislovaniRostlinPanel", true},
        {-1, 0, "aGpsMojePozice", false},   {1, 0, "aCislovaniRostlinPanel", false},
        {0, 0, "aNahled", false},           {1, 0, "aNahled", true},
        {0, 0, "aOdstranit", false},        {0, 1, "aOdstranit", true},
        {2, 1, "aOdstranit", true},         {3, 1, "aOdstranit", false},
        {0, 1, "aBarvaCara", true},         {0, 1, "aUpravitVlastnosti", true},
        {0, 1, "aZarovnatDoleva", false},   {0, 2, "aZarovnatDoleva", true},
        {4, 2, "aZarovnatSvisleNaStred", true},
        // The photos are a plant's: a plain element offers none.
        {0, 1, "aFotoNeboPohled", false},   {1, 1, "aFotoNeboPohled", false},
        {2, 1, "aPrvekZmenaVelikosti", false}, {1, 1, "aPrvekZmenaVelikosti", true},
        // Without an active vertex, a shape or a second element the shape commands have
        // nothing to change.
        {1, 1, "aPrvekNuzky", false},       {0, 1, "aPrvekVrcholy", false},
        {0, 1, "aPrvekPreklopitSvisle", false}, {0, 2, "aPrvekPreklopitSvisle", true},
        {0, 1, "aPrvekSrafovaniOtocit", true},  // the test element has a hatching
        {4, 0, "aZobrazeniZvetsit", false}, {3, 0, "aZobrazeniZvetsit", true},
        {3, 0, "aObsluhaOtaceniAxon", true}, {4, 0, "aObsluhaOtaceniAxon", false},
        {4, 0, "aObsluhaPersp", true},      {3, 0, "aPozadiTmave", false},
        {2, 0, "aPozadiTmave", true},       {3, 0, "aObsluhaMereniVzdalenosti", false},
        {2, 0, "aRastrPosunPocatku", true}, {1, 0, "aRastrPosunPocatku", false},
        {0, 0, "aVlozit", false},           {2, 1, "aKopirovatSouradnicePrvku", true},
        {1, 1, "aKopirovatSouradnicePrvku", false},
        {1, 1, "aZarovnatPrvek", false},  // a layout window without its layout
        // Terrain: decided in terrain windows; in 3D only the display toggles need the 3D terrain.
        {2, 0, "aTerenBod", true},          {3, 0, "aTerenBod", false},
        {3, 0, "aTerenZobrazitUsecky", false},
        // Only where the window can act on them: new elements by the window kind, the terrain's
        // commands where there is a terrain, undo where there is a step, the label options
        // with a plant selected.
        {0, 0, "aDrevina", true},           {1, 0, "aDrevina", false},
        {2, 0, "aDrevina", false},          {4, 0, "aDrevina", false},
        {0, 0, "aPrvekVolnyText", true},    {1, 0, "aPrvekVolnyText", true},
        {3, 0, "aPrvekVolnyText", false},   {0, 0, "aVlozitOblastDoRozvrzeni", false},
        {1, 0, "aVlozitOblastDoRozvrzeni", true},
        {0, 0, "aTerenPosunoutCely", false}, {2, 0, "aTerenPosunoutCely", false},  // no terrain model
        {0, 0, "aTerenZobrazitVyskuBodu", false},
        {0, 0, "aUndo", false},             {0, 0, "aRedo", false},
        {0, 0, "aCislovaniRostlinPresKmen0", false}, {0, 1, "aCislovaniRostlinZarovnaniVlevo", false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.akce << " typ " << c.typ << " vybrano " << c.vybrano);
        if (c.typ < 0) okno->NastavAktivniOkno(nullptr);
        else Okno(c.typ, c.vybrano);
        EXPECT_EQ(Povolena(c.akce), c.povolena);
    }
}

namespace {
// A selected element as the two plant commands see it: a plant or not, a blossom colour or none.
class tPrvekSRostlinou : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    using tTestovaciPrvek::DejRostlinu;
    int32_t DejRostlinu() override { return Rostlina; }
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *) const override { return Kveteni; }
    int32_t Rostlina = -1;
    TAlphaColor Kveteni = 0;
};
} // namespace

// "Ručně zadat číslo rostliny" needs a plant as the last selected element, "Šrafování podle
// barvy květů" a selected element that blossoms; a text selected alone enables neither.
TEST_F(HlavniOknoStavy, PlantCommandsNeedAnElementTheyActOn) {
    struct {
        const char *popis;
        int typ;
        std::vector<std::pair<int32_t, TAlphaColor>> vyber;  // plant, blossom colour; the last is the last selected
        bool cislo, srafovani;
    } pripady[] = {
        {"text", 0, {{-1, 0}}, false, false},
        {"plant without blossom", 0, {{4, 0}}, true, false},
        {"blossoming bed", 0, {{-1, 0xFFFF0000u}}, false, true},
        {"bed, then a text", 0, {{-1, 0xFFFF0000u}, {-1, 0}}, false, true},
        {"text, then a plant", 0, {{-1, 0}, {7, 0xFF00FF00u}}, true, true},
        {"plant in a layout", 1, {{4, 0xFFFF0000u}}, false, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
        for (const auto &[rostlina, kveteni] : c.vyber) {
            auto e = std::make_unique<tPrvekSRostlinou>(p);
            e->Rostlina = rostlina;
            e->Kveteni = kveteni;
            p->Vyber.Add(e.get(), false);
            prvky.push_back(std::move(e));
        }
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, tTypOkna(c.typ)));
        okno->NastavAktivniOkno(formulare.back().get());
        EXPECT_EQ(Povolena("aRucneZadatCislo"), c.cislo);
        EXPECT_EQ(Povolena("aSrafovaniPodleBarvyKvetu"), c.srafovani);
    }
}

TEST_F(HlavniOknoStavy, WithoutAWindowOnlyTheUnnamedActionsStayEnabled) {
    okno->NastavAktivniOkno(nullptr);
    const QStringList rizene = StavAkci::RizeneAkce();
    for (QAction *a : okno->VsechnyAkce()) {
        const QString n = a->objectName();
        SCOPED_TRACE(qPrintable(n));
        // An action whose code acts only in some window kinds acts in none without a window.
        bool vsude = true;
        if (const tPopisAkce *pa = Akce::Najdi(n); pa && pa->Kod != pkZadny && pa->Druh != tPopisAkce::kNabidka &&
                                                     pa->Druh != tPopisAkce::kVlastni)
            for (int t = 0; t <= 4; ++t)
                for (const bool teren : {false, true}) vsude = vsude && Prikazy::PusobiVOkne(pa->Kod, tTypOkna(t), teren);
        bool ocekavano = (!rizene.contains(n) || n == u"aCislovaniRostlinPanel"_s) && Akce::MaCil(n) && vsude;
        // A drop-down button is enabled when its menu offers something enabled.
        if (const tPopisAkce *pa = Akce::Najdi(n); pa && pa->Druh == tPopisAkce::kNabidka)
            if (QMenu *q = okno->Nabidka(QString::fromLatin1(pa->Nabidka)); q && !q->isEmpty()) {
                bool neco = false;
                for (QAction *x : q->actions()) neco = neco || (!x->isSeparator() && x->isVisible() && x->isEnabled());
                ocekavano = ocekavano && neco;
            }
        // The terrain actions keep the state they were made with outside terrain windows.
        if (n.startsWith(u"aTeren"_s)) continue;
        // A hidden action counts as disabled whatever its rule.
        if (!a->isVisible()) continue;
        EXPECT_EQ(a->isEnabled(), ocekavano);
    }
}

TEST_F(HlavniOknoStavy, TerrainAndThreeDRules) {
    // A terrain window without its terrain model: the toolbar hides, entry stays enabled.
    Okno(2, 0);
    tStavOkna s;
    s.Okno = true;
    s.Typ = 2;
    EXPECT_FALSE(StavAkci::Spocitej(s).Panely.value(u"Ikony4"_s));
    EXPECT_TRUE(Povolena("aTerenBod"));
    // A 3D window showing the terrain enables its display toggles; without a terrain to draw
    // they would do nothing.
    tZaznamovyFormular *f = Okno(3, 0);
    f->Okno().Projekt->Vykres.Teren3D = true;
    okno->UpravMenu();
    EXPECT_FALSE(Povolena("aTerenZobrazitUsecky"));
    ASSERT_GE(f->Okno().Projekt->Teren.Add(new tTeren(f->Okno().Projekt)), 0);
    f->Okno().Projekt->Vykres.AktTerenIndex = 0;
    okno->UpravMenu();
    EXPECT_TRUE(Povolena("aTerenZobrazitUsecky"));
    EXPECT_TRUE(okno->Akce(u"aTerenUkazTeren"_s)->isChecked());
    EXPECT_TRUE(okno->Akce(u"a3DOff"_s)->isVisible());
    EXPECT_FALSE(okno->Akce(u"a3DOn"_s)->isVisible());
    // Kind-dependent buttons.
    struct {
        int typ;
        const char *pohledy, *oblast, *koty;
    } tlacitka[] = {
        {0, "aPohledyPudorys", "aVlozitOblastDoPudorysu", "aVlozitKoty"},
        {1, "aPohledyRozvrzeni", "aVlozitOblastDoRozvrzeni", "aVlozitMeritkoVRozvrzeni"},
        {2, "aPohledyTeren", "aVlozitOblastDoRozvrzeni", "aVlozitMeritkoVRozvrzeni"},
        {4, "aPohledy3D", "aVlozitOblastDoRozvrzeni", "aVlozitMeritkoVRozvrzeni"},
    };
    for (const auto &t : tlacitka) {
        s.Typ = t.typ;
        const tStavAkci v = StavAkci::Spocitej(s);
        EXPECT_EQ(v.TlacitkoPohledy, QString::fromLatin1(t.pohledy));
        EXPECT_EQ(v.TlacitkoOblast, QString::fromLatin1(t.oblast));
        EXPECT_EQ(v.TlacitkoKoty, QString::fromLatin1(t.koty));
    }
    s.Okno = false;
    EXPECT_TRUE(StavAkci::Spocitej(s).TlacitkoPohledy.isEmpty());
}

// A switch sends its code from its check as it stood before the click, so the check must show
// the window's own setting: a terrain window's 2D display, a 3D window's 3D display, the
// terrain's entry mode, the layout's "show the drawing". Otherwise a click switches on what is
// already on and nothing ever switches off.
TEST_F(HlavniOknoStavy, SwitchesSendTheCodeTheWindowsOwnSettingCalls) {
    tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
    p->Vykres.Teren3D = true;
    // The project's current terrain: a terrain window shows it, a 3D window draws it.
    auto *novy = new tTeren(p);
    ASSERT_GE(p->Teren.Add(novy), 0);
    p->Vykres.AktTerenIndex = 0;
    tTeren &teren = *novy;
    const struct {
        const char *akce;
        bool tTerenZobrazit::*priznak;
        tKodPrikazu vypnout, zapnout;
    } prepinace[] = {
        {"aTerenZobrazitVrstevnice", &tTerenZobrazit::ZobrazitVrstevnice, pkTerenVrstevniceVypnout, pkTerenVrstevniceZapnout},
        {"aTerenZobrazitUsecky", &tTerenZobrazit::ZobrazitUsecky, pkTerenUseckyVypnout, pkTerenUseckyZapnout},
        {"aTerenZobrazitVykopy", &tTerenZobrazit::ZobrazitVykopy, pkTerenVykopyVypnout, pkTerenVykopyZapnout},
    };
    for (int typ : {2, 4}) {
        tZaznamovyFormular *f = Okno(typ, 0, p);
        // A 3D window is given no terrain: it takes the project's current one itself.
        if (typ == 2) f->Okno().Info.fTer = &teren;
        tTerenZobrazit &z = typ == 2 ? teren.Zobrazit2D : teren.Zobrazit3D;
        for (const auto &c : prepinace)
            for (bool zapnuto : {true, false, true}) {
                z.*c.priznak = zapnuto;
                // The other display of the terrain says the opposite: the check must not follow it.
                (typ == 2 ? teren.Zobrazit3D : teren.Zobrazit2D).*c.priznak = !zapnuto;
                okno->UpravMenu();
                f->prikazy.clear();
                okno->ProvedAkci(QString::fromLatin1(c.akce));
                ASSERT_EQ(f->prikazy.size(), 1u) << c.akce;
                EXPECT_EQ(f->prikazy[0].first, zapnuto ? c.vypnout : c.zapnout) << c.akce << " typ " << typ << " zapnuto " << zapnuto;
            }
    }
    // The entry mode in use ends; another one begins.
    tZaznamovyFormular *f = Okno(2, 0, p);
    f->Okno().Info.fTer = &teren;
    for (auto [zadavani, kod] : {std::pair{ztBod, pkZadavaniTerenuKonec}, std::pair{ztUseckaHrana, pkZadavaniBodu}}) {
        teren.Zadavani = zadavani;
        okno->UpravMenu();
        f->prikazy.clear();
        okno->ProvedAkci(u"aTerenBod"_s);
        ASSERT_EQ(f->prikazy.size(), 1u);
        EXPECT_EQ(f->prikazy[0].first, kod) << int(zadavani);
    }
    // The layout's switch toggles its check first and sends the code of the new check.
    tRozvrzeniTisku rt(p);
    tZaznamovyFormular *l = Okno(1, 0, p);
    l->Okno().Info.fRozvrzeniTisku_RT = &rt;
    for (bool zobrazeno : {true, false}) {
        rt.ZobrazitPrvkyVykresu = zobrazeno;
        okno->UpravMenu();
        l->prikazy.clear();
        okno->ProvedAkci(u"aRTZobrazitPrvkyPudorysu"_s);
        ASSERT_EQ(l->prikazy.size(), 1u);
        EXPECT_EQ(l->prikazy[0].first, zobrazeno ? pkRozvrzeniPrvkyVykresuVypnout : pkRozvrzeniPrvkyVykresuZapnout);
    }
    okno->NastavAktivniOkno(nullptr);
}

TEST_F(HlavniOknoStavy, DisplaySwitchesShowTheActiveProjectsOwnSettings) {
    // Two projects that say the opposite of each other: switching between their windows
    // must turn every display switch with them, and with no window they are all cleared.
    const char *kSwitches[] = {"aZobrazeniSrafovani", "aZobrazeniBezpecnostnichZon", "aZobrazeniDxf",
                               "aZobrazeniWms", "aZobrazeniCiselRostlin"};
    auto nastav = [](tProjekt *p, bool zapnuto) {
        p->Vykres.ZobrazeneSrafovaniXXX = zapnuto ? 0 : -1;
        p->Vykres.ZobrazitBezpecnostniZony = zapnuto;
        // The records the program's start gives every new project (this test registers none).
        p->PripojeneDXF = std::make_unique<tDxfList>();
        p->PripojeneWms = std::make_unique<tWmsPodklady>();
        p->Cislovani = std::make_unique<tCislovaniRostlinProjektu>();
        auto *dxf = dynamic_cast<tPodkladyDxf *>(p->PripojeneDXF.get());
        auto *wms = dynamic_cast<IPodkladyWms *>(p->PripojeneWms.get());
        tCislovaniRostlinZaklad *cisla = p->DejCislovani();
        ASSERT_NE(dxf, nullptr);
        ASSERT_NE(wms, nullptr);
        ASSERT_NE(cisla, nullptr);
        dxf->SetPovolitZobrazeni(zapnuto);
        wms->SetZobrazitPodklady(zapnuto);
        tNastaveniCislovani n = cisla->Nastaveni();
        n.PovolitZobrazeni = zapnuto;
        cisla->NastavNastaveni(n);
        ASSERT_EQ(cisla->Nastaveni().PovolitZobrazeni, zapnuto);
    };
    tProjekt *a = okno->PridejProjekt(std::make_unique<tProjekt>());
    tProjekt *b = okno->PridejProjekt(std::make_unique<tProjekt>());
    nastav(a, true);
    nastav(b, false);
    tZaznamovyFormular *oknoA = Okno(0, 0, a);
    tZaznamovyFormular *oknoB = Okno(0, 0, b);
    const struct {
        tZaznamovyFormular *f;
        bool zaskrtnuto;
    } kroky[] = {{oknoA, true}, {oknoB, false}, {oknoA, true}, {nullptr, false}};
    for (const auto &k : kroky) {
        okno->NastavAktivniOkno(k.f);
        for (const char *n : kSwitches) {
            QAction *akce = okno->Akce(QString::fromLatin1(n));
            ASSERT_NE(akce, nullptr) << n;
            EXPECT_TRUE(akce->isCheckable()) << n;
            EXPECT_EQ(akce->isChecked(), k.zaskrtnuto) << n << (k.f == oknoA ? " A" : k.f ? " B" : " none");
        }
    }
}

TEST_F(HlavniOknoStavy, PanelsFollowTheirChecksAndTheKind) {
    Okno(0, 1);
    okno->show();
    okno->Akce(u"aCislovaniRostlinPanel"_s)->trigger();
    EXPECT_TRUE(okno->PanelCislovani()->isVisible());
    EXPECT_TRUE(Povolena("aCislovaniRostlinPanelZavrit"));
    Okno(1, 0);  // a layout window hides the numbering panel
    EXPECT_FALSE(okno->PanelCislovani()->isVisible());
    Okno(0, 0);
    EXPECT_TRUE(okno->PanelCislovani()->isVisible());
    okno->Akce(u"aCislovaniRostlinPanelZavrit"_s)->trigger();
    EXPECT_FALSE(okno->PanelCislovani()->isVisible());
    EXPECT_FALSE(okno->Akce(u"aCislovaniRostlinPanel"_s)->isChecked());
}

TEST_F(HlavniOknoStavy, LayerBoxItemsAndColours) {
    tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
    p->Vrstvy.Clear();
    struct {
        const char *nazev;
        bool vis, zamcena, uspana;
        int barva;
    } vrstvy[] = {{"Zahrada", true, false, false, 255}, {"Cesty", false, true, false, 3}, {"Spící", true, false, true, 255}};
    for (const auto &v : vrstvy) {
        auto x = std::make_unique<tVrstvaObj>();
        x->Nazev = QString::fromUtf8(v.nazev);
        x->Vis = v.vis;
        x->Zamcena = v.zamcena;
        x->Uspana = v.uspana;
        x->BarevneOdliseni = uint8_t(v.barva);
        p->Vrstvy.Add(std::move(x));
    }
    p->PracovniVrstva = 2;
    Okno(0, 0, p);
    QComboBox *box = okno->BoxVrstev();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), u"Zahrada\x01\x01\x02\x02" "FF"_s);
    EXPECT_EQ(box->itemText(1), u"Cesty\x01\x02\x01\x02" "03"_s);
    EXPECT_EQ(box->itemData(2).toInt(), 2);
    EXPECT_EQ(box->property("tag").toInt(), 1);
    EXPECT_TRUE(box->isEnabled());
    // No selection: the working layer on light red.
    EXPECT_EQ(okno->VybranaVrstva(), 2);
    EXPECT_EQ(box->property("barva").toString(), u"#FFDFE0"_s);
    // A selection spread over two layers: no item, light green.
    auto a = std::make_unique<tTestovaciPrvek>(p), b = std::make_unique<tTestovaciPrvek>(p);
    a->Vrstva = 0;
    b->Vrstva = 1;
    p->Vyber.Add(a.get(), false);
    p->Vyber.Add(b.get(), false);
    okno->UpravMenu();
    EXPECT_EQ(okno->VybranaVrstva(), -1);
    EXPECT_EQ(box->property("barva").toString(), u"#E0FFE0"_s);
    // One layer in common: its item.
    b->Vrstva = 0;
    okno->UpravMenu();
    EXPECT_EQ(okno->VybranaVrstva(), 0);
    p->Vyber.Clear();
    // A print layout window enables the box, a terrain window does not.
    Okno(2, 0, p);
    EXPECT_FALSE(box->isEnabled());
    Okno(1, 0, p);
    EXPECT_TRUE(box->isEnabled());
    okno->NastavAktivniOkno(nullptr);
    EXPECT_EQ(box->count(), 0);
}

TEST_F(HlavniOknoStavy, LayerBoxSendsItsCodesOnlyForTheUser) {
    tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
    for (int i = p->Vrstvy.Count(); i < 2; ++i) p->Vrstvy.Add(std::make_unique<tVrstvaObj>());
    tZaznamovyFormular *f = Okno(0, 0, p);
    okno->UpravMenu();  // filling the box sends nothing
    EXPECT_TRUE(f->prikazy.empty());
    okno->BoxVrstev()->setCurrentIndex(1);
    EXPECT_EQ(f->prikazy, (std::vector<std::pair<int32_t, intptr_t>>{{pkVrstvaZBoxu, 0}}));
}

TEST_F(HlavniOknoStavy, InformationPaneAndStatusPanes) {
    EXPECT_EQ(okno->RadkyInformaci(), (QStringList{"", "", "", "", "Plocha označených:", "-"}));
    tZaznamovyFormular *f = Okno(0, 0);
    tProjekt *p = f->Okno().Projekt;
    p->Vykres.Realna = true;
    p->Vykres.Stari = 5;
    okno->UkazStari(p);
    EXPECT_EQ(okno->TextPanelu(u"Stari"_s), u"5 let"_s);
    p->Vykres.Realna = false;
    p->Vykres.PomVelikost = 67;
    okno->UkazStari(p);
    EXPECT_EQ(okno->TextPanelu(u"Stari"_s), u"67 %"_s);
    p->Stiny.Cas = {9, 5};
    okno->UkazCas(p);
    EXPECT_EQ(okno->TextPanelu(u"Cas"_s), u"9:05"_s);
    p->AnimaceStinuAktivni = true;
    okno->UkazCas(p);
    EXPECT_EQ(okno->TextPanelu(u"Cas"_s), u"*9:05*"_s);
    okno->UkazZmeneno(true);
    EXPECT_EQ(okno->TextPanelu(u"Zmeneno"_s), u"Změněn"_s);
    // The month in Czech whatever the system's language.
    p->Vykres.AktMesic = 7;
    okno->UkazMesic(p);
    EXPECT_EQ(okno->TextPanelu(u"Mesic"_s), u"červenec"_s);
    okno->NeukazujNic();
    for (const char *n : {"Souradnice", "Meritko", "Stari", "Mesic", "Cas", "Rastr", "Zmeneno"})
        EXPECT_TRUE(okno->TextPanelu(QString::fromLatin1(n)).isEmpty()) << n;
}

// "Plocha označených" adds the areas that the selected lines close round: a fence closed
// round a plot (by its closed line or by coming back to its first post) reports the plot, an
// open L-shaped fence or a straight one adds nothing; the figure is written without grouping,
// as the element lines above it write theirs.
TEST_F(HlavniOknoStavy, SelectedAreaCountsOnlyLinesThatClose) {
    tZaznamovyFormular *f = Okno(0, 0);
    tProjekt *p = f->Okno().Projekt;
    std::vector<std::unique_ptr<tPlot>> ploty;
    const auto plot = [&](std::vector<tVrchol> v, bool uzavrena) -> tObjektHT * {
        auto pl = std::make_unique<tPlot>(p);
        pl->OdstranCary();
        pl->VytvorCaru(int32_t(v.size()), v.data(), 0xF001 | (uzavrena ? tcUzavrena : 0));
        ploty.push_back(std::move(pl));
        return ploty.back().get();
    };
    tObjektHT *ctverec = plot({{0, 0, 0}, {150, 0, 0}, {150, -75, 0}, {0, -75, 0}}, true);
    tObjektHT *kolem = plot({{0, 0, 0}, {10, 0, 0}, {10, -10, 0}, {0, -10, 0}, {0, 0, 0}}, false);
    tObjektHT *elko = plot({{0, 0, 0}, {40, 0, 0}, {40, -30, 0}}, false);
    tObjektHT *rovny = plot({{0, 0, 0}, {40, 0, 0}}, false);
    // Star-shaped plots, clockwise: ten points at 10 m and 10 m * cos 72° / cos 36° going
    // round once enclose the star; five points at 10 m taken every second one (a pentagram)
    // go round twice, and the pentagon in the middle, covered twice, is no part of the plot.
    const double R = 10, r = R * std::cos(0.4 * M_PI) / std::cos(0.2 * M_PI);
    std::vector<tVrchol> cipy, pentagram;
    for (int i = 0; i < 10; ++i) {
        const double a = -i * M_PI / 5, d = i % 2 ? r : R;
        cipy.push_back({200 + d * std::sin(a), -50 + d * std::cos(a), 0});
    }
    for (int i = 0; i < 5; ++i) {
        const double a = -i * 4 * M_PI / 5;
        pentagram.push_back({-100 + R * std::sin(a), 30 + R * std::cos(a), 0});
    }
    tObjektHT *hvezda = plot(cipy, true);
    tObjektHT *petcip = plot(pentagram, true);
    const double plochaHvezdy = 5 * R * r * std::sin(0.2 * M_PI);
    const double plochaPetiuhelniku = 2.5 * r * r * std::sin(0.4 * M_PI);
    const QString hvezdy = QString::number(plochaHvezdy, 'f', 2) + u" m²"_s;
    const QString pentagramu = QString::number(plochaHvezdy - plochaPetiuhelniku, 'f', 2) + u" m²"_s;
    const struct {
        const char *nazev;
        std::vector<tObjektHT *> vyber;
        const char16_t *plocha;
    } pripady[] = {
        {"open L-shaped fence", {elko}, u"0.00 m²"},
        {"straight fence", {rovny}, u"0.00 m²"},
        {"fence closed by its line", {ctverec}, u"11250.00 m²"},
        {"fence back at its first post", {kolem}, u"100.00 m²"},
        {"all four", {ctverec, kolem, elko, rovny}, u"11350.00 m²"},
        {"ten-point star", {hvezda}, nullptr},
        {"pentagram", {petcip}, nullptr},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p->Vyber.Clear();
        for (tObjektHT *o : c.vyber) p->Vyber.Add(o, false);
        okno->ObnovStatus();
        const QString cekane = c.plocha               ? QString::fromUtf16(c.plocha)
                               : c.vyber[0] == hvezda ? hvezdy
                                                      : pentagramu;
        EXPECT_EQ(okno->RadkyInformaci().value(5), cekane);
    }
    p->Vyber.Clear();
}

// With nothing selected, a terrain window's entry tool says in the information pane what to
// click, and each line shows whole in the pane of the window at 1280 x 800.
TEST_F(HlavniOknoStavy, TerrainEntryToolSaysWhatToClick) {
    okno->resize(1280, 800);
    okno->show();
    tZaznamovyFormular *f = Okno(toTeren, 0);
    tProjekt *p = f->Okno().Projekt;
    tTeren teren(p);
    f->Okno().Info.fTer = &teren;
    const struct {
        tZadavaniTerenu zadavani;
        QString radek1, radek2;
    } pripady[] = {
        {ztNic, {}, {}},
        {ztBod, u"Klepnutím zadáte bod terénu."_s, {}},
        {ztUseckaHrana, u"Úsečka: táhněte od bodu k bodu"_s, u"nebo klepněte na oba body."_s},
        {ztUseckaOblouk, u"Úsečka: táhněte od bodu k bodu"_s, u"nebo klepněte na oba body."_s},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(int(c.zadavani));
        teren.Zadavani = c.zadavani;
        okno->ObnovStatus();
        const QStringList radky = okno->RadkyInformaci();
        EXPECT_EQ(radky.value(0), c.radek1);
        EXPECT_EQ(radky.value(1), c.radek2);
        for (const char *jmeno : {"lInfo1", "lInfo2"}) {
            auto *l = okno->findChild<QLabel *>(QString::fromLatin1(jmeno));
            ASSERT_NE(l, nullptr);
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << jmeno;
        }
    }
    // A selection takes the pane over.
    teren.Zadavani = ztUseckaHrana;
    prvky.push_back(std::make_unique<tTestovaciPrvek>(p));
    p->Vyber.Add(prvky.back().get(), false);
    okno->ObnovStatus();
    EXPECT_NE(okno->RadkyInformaci().value(1), u"nebo klepněte na oba body."_s);
    p->Vyber.Clear();
    f->Okno().Info.fTer = nullptr;
}

// A selected terrain point, edge or triangle describes itself in the information pane: the
// height with the altitude above sea level, the point's number and note, the edge's length,
// rise, slope and angle; each line whole in the pane at 1280 x 800.
TEST_F(HlavniOknoStavy, SelectedTerrainElementsDescribeThemselves) {
    // The program's plan windows lend the terrain the project's zero altitude.
    const tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    okno->resize(1280, 800);
    okno->show();
    tZaznamovyFormular *f = Okno(toTeren, 0);
    tProjekt *p = f->Okno().Projekt;
    p->Vykres.NadmorskaVyskaNuly = 245.5;
    tTeren teren(p);
    f->Okno().Info.fTer = &teren;
    auto bod = [&](double x, double y, double z) {
        auto *b = new tBodTerenu(p);
        b->X = x, b->Y = y, b->Z = z;
        b->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
        teren.Prvky.Add(b);
        return b;
    };
    auto usecka = [&](tBodTerenu *a, tBodTerenu *b) {
        auto *u = new tUseckaTerenu(p);
        u->b1 = a->IdPrvku(), u->b2 = b->IdPrvku();
        u->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
        teren.Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        u->DoplnTrojuhelniky();
        return u;
    };
    tBodTerenu *a = bod(0, 0, 1.5), *b = bod(3, 4, 2.5), *c = bod(3, 0, 2);
    a->CisloBodu = 12;
    a->Poznamka = u"studna u plotu"_s;
    c->Poznamka = u"roh"_s;
    tUseckaTerenu *ab = usecka(a, b);
    usecka(b, c);
    usecka(c, a);
    tTrojuhelnikTerenu *t = nullptr;
    for (int i = 0; i < teren.Prvky.Count() && !t; ++i) t = dynamic_cast<tTrojuhelnikTerenu *>(teren.Prvky.GetItem(i));
    ASSERT_NE(t, nullptr);

    const struct {
        const char *nazev;
        tObjektHT *prvek;
        QString radek1, radek2;
    } pripady[] = {
        {"numbered point with a note", a, UNI::FormatCisla(u"Výška %f  (%f m n. m.)"_s, {1.5, 247.0}),
         u"Číslo bodu: 12, studna u plotu"_s},
        {"point with a note only", c, UNI::FormatCisla(u"Výška %f  (%f m n. m.)"_s, {2.0, 247.5}), u"Roh"_s},
        {"edge", ab, UNI::FormatCisla(u"1. bod = %f; 2. bod = %f"_s, {1.5, 2.5}),
         UNI::FormatCisla(u"Vzdálenost = %.2f m, rozdíl výšek = %.2f m, sklon = %.2f %%, úhel = %.2f°"_s,
                          {5, 1, 20, std::atan2(1.0, 5.0) * 180 / M_PI})},
        {"triangle", t, u"Trojúhelník terénu."_s, {}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p->Vyber.Clear();
        p->Vyber.Add(c.prvek, false);
        okno->ObnovStatus();
        const QStringList radky = okno->RadkyInformaci();
        EXPECT_EQ(radky.value(0), c.radek1);
        EXPECT_EQ(radky.value(1), c.radek2);
        // No layer row: a terrain element has no layer the row's click could change.
        EXPECT_EQ(radky.value(2).toStdString(), "");
        for (const char *jmeno : {"lInfo1", "lInfo2"}) {
            auto *l = okno->findChild<QLabel *>(QString::fromLatin1(jmeno));
            ASSERT_NE(l, nullptr);
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << jmeno;
        }
    }
    // Without a zero altitude the height stands alone.
    p->Vykres.NadmorskaVyskaNuly = 0;
    p->Vyber.Clear();
    p->Vyber.Add(b, false);
    okno->ObnovStatus();
    EXPECT_EQ(okno->RadkyInformaci().value(0), UNI::FormatCisla(u"Výška %f"_s, {2.5}));
    EXPECT_EQ(okno->RadkyInformaci().value(1), u""_s);
    p->Vyber.Clear();
    f->Okno().Info.fTer = nullptr;
}

// Layout requests that reach the main window or its status line.
class tPocitadloRozvrzeni : public QObject {
public:
    explicit tPocitadloRozvrzeni(THlavniOkno *okno) {
        okno->installEventFilter(this);
        okno->statusBar()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::LayoutRequest) ++Pocet;
        return false;
    }
    int Pocet = 0;
};

// The coordinates panel takes the texts of every mouse move and every 3D frame. One that fits
// lays out neither the status line nor the main window (that layout cost a 3D window a second
// composition of the whole window after each frame); a wider one grows the panel and is shown
// whole, and the panel does not shrink after it.
TEST_F(HlavniOknoStavy, CoordinatesPanelTakesTextsThatFitWithoutALayout) {
    okno->resize(1200, 800);
    okno->show();
    QLabel *l = okno->findChild<QLabel *>(u"Souradnice"_s);
    ASSERT_NE(l, nullptr);
    okno->UkazSouradnice(u"0.888 s (přerušeno), tex: 100 %, 88@88"_s);
    // The layouts of the first show and of that first text are done.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    tPocitadloRozvrzeni rozvrzeni(okno.get());
    const int sirka = l->width();
    for (const QString &t : {u"0.045 s (hotovo), tex: 100 %, 5@0"_s, u"1 234.56; 7 890.12 m"_s, QString(),
                             u"Chyba - okno zavřete"_s}) {
        okno->UkazSouradnice(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(rozvrzeni.Pocet, 0) << t.toStdString();
        EXPECT_EQ(okno->TextPanelu(u"Souradnice"_s), t);
        EXPECT_EQ(l->width(), sirka) << t.toStdString();
    }
    const QString dlouhy = u"X: 123 456.789 m, Y: 987 654.321 m, Z: 12.345 m, úhel 123.4°, vzdálenost 1 234.56 m"_s;
    okno->UkazSouradnice(dlouhy);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(okno->TextPanelu(u"Souradnice"_s), dlouhy);
    EXPECT_GT(l->width(), sirka);
    EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(dlouhy));
    const int siroky = l->width();
    rozvrzeni.Pocet = 0;
    okno->UkazSouradnice(u"0.045 s (hotovo)"_s);
    Cekani::Obehni();
    EXPECT_EQ(rozvrzeni.Pocet, 0);
    EXPECT_EQ(l->width(), siroky);
}

} // namespace
