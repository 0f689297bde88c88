// The plan window's command codes reaching the project: every editing code is one undo step
// that undo (pkZpet) takes back to the element-list stream from before byte for byte and
// redo (pkOpakovat) forward to the one after; the selection codes, the toggles, the print codes
// and the codes that only some kinds of window accept; the dispatcher's table of codes.
#include <gtest/gtest.h>

#include "core/Slozky.h"

#include <functional>
#include <map>
#include <set>
#include <numbers>

#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <algorithm>
#include <cmath>

#include "../project/PrikazyPomocne.h"
#include "core/ConfigDat.h"
#include "planview/PohledOkna.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "project/VodiciCary.h"
#include "project/Vrstvy.h"
#include "common/Registrovano.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "project/KodyPrvku.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "elements/landscape/VolnyText.h"
#include "elements/landscape/Zavlahy.h"
#include "common/Cekani.h"
#include "common/CtyriBodyTerenu.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "terrain3d/Teren.h"
#include "../exchange/shapefile/ShpBajty.h"

namespace {
constexpr int32_t kPlnaCara = tcBodObycejny | tcBodKrivky | tcEditovatelna;

// The guide-line record and the screen the window measures its scale by, for the fixture's
// lifetime; made before the project, undone after it.
class tProstrediOkna {
public:
    tProstrediOkna() {
        fStary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                 [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
        fObrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
        fSirka = ConfigDat::Config().SirkaMonitoru;
        ConfigDat::Config().SirkaMonitoru = 480;
    }
    ~tProstrediOkna() {
        ConfigDat::Config().SirkaMonitoru = fSirka;
        PohledOkna::NastavZdrojObrazovky(fObrazovka);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, fStary);
    }

private:
    tTvurceZaznamu fStary;
    std::function<tObrazovka()> fObrazovka;
    int32_t fSirka = 0;
};

// Three polylines (a refers to b, both hatched) and a point, in one plan window.
class tOknoSPrvky {
public:
    tOknoSPrvky() {
        a = PridejLomenici(p, Rada(5), kPlnaCara, 10, 20);
        b = PridejLomenici(p, Rada(4), kPlnaCara, -5, 3);
        c = PridejLomenici(p, Rada(3), kPlnaCara, 7, -2);
        bod = PridejBod(p, 1, 1);
        a->Odkaz = b->IdPrvku();
        a->Srafy.UhelSrafDeg = 350;
        b->Srafy.UhelSrafDeg = 10;
        okno = NoveOkno(toPudorys);
    }
    ~tOknoSPrvky() {
        okna.clear();
        p.Vyber.Clear();
        p.BodPrvek = nullptr;
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    TZobrazeniForm *NoveOkno(tTypOkna typ, tObjektHT *rozvrzeni = nullptr, tPrvky *prvky = nullptr) {
        auto f = std::make_unique<TZobrazeniForm>();
        f->NastavProjekt(&p, int32_t(okna.size()) + 1);
        if (typ == toRozvrzeniTisku) f->NastavOkno_RT(rozvrzeni, prvky, 1);
        else f->Okno().Info.fTypOkna = typ;
        p.PridejOkno(f.get());
        f->resize(420, 320);
        f->NastavMeritko(100);
        okna.push_back(std::move(f));
        return okna.back().get();
    }
    void VyberAB() {
        p.Select(a, okno, true);
        p.Select(b, okno, true);
    }
    QByteArray Proud() const { return ProudSeznamu(p.VsechnyPrvky); }

    tProstrediOkna prostredi;
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDialogyZaznam dialogy;
    tProjekt p;
    tTestOdkaz *a = nullptr, *b = nullptr, *c = nullptr;
    tTestBod *bod = nullptr;
    std::vector<std::unique_ptr<TZobrazeniForm>> okna;
    TZobrazeniForm *okno = nullptr;
};

class PrikazyOkna : public ::testing::Test, public tOknoSPrvky {};

// The label records of the plants, held here instead of in a plant databank.
using tStitkyTest = tStitkyRostlinTest;

// A planted element pointing at its label record.
class tSazenice : public tTestBod {
public:
    using tTestBod::tTestBod;
    int32_t DejRostlinu(tRostlinaObj *&r, int32_t &pocet) override {
        r = zaznam;
        pocet = 1;
        return 5;
    }
    tRostlinaObj *zaznam = nullptr;
};

struct tPripad {
    const char *nazev;
    std::function<void(tOknoSPrvky &)> priprava;
    tKodPrikazu kod;
};
} // namespace

TEST(PrikazyOknaTabulka, EveryEditingCodeIsOneUndoStepThatUndoAndRedoReplayExactly) {
    const auto vyberAB = [](tOknoSPrvky &t) { t.VyberAB(); };
    const tPripad pripady[] = {
        {"select all, delete", [](tOknoSPrvky &t) { PosliPrikaz(t.okno, pkVybratVse); }, pkOdstranit},
        {"cut", vyberAB, pkVyjmout},
        {"paste what was copied", [](tOknoSPrvky &t) {
             t.VyberAB();
             PosliPrikaz(t.okno, pkKopirovat);
         }, pkVlozit},
        {"duplicate", vyberAB, pkDuplikovat},
        {"to the front", [](tOknoSPrvky &t) { t.p.Select(t.a, t.okno, true); }, pkDoPopredi},
        {"to the back", [](tOknoSPrvky &t) { t.p.Select(t.c, t.okno, true); }, pkDoPozadi},
        {"move dialog",
         [&](tOknoSPrvky &t) {
             vyberAB(t);
             t.dialogy.posun = [](tPosunPrvkuData &d) { return d.PosunX = 2.5, d.PosunY = -1, true; };
         },
         pkPosunPrvku},
        {"resize dialog",
         [&](tOknoSPrvky &t) {
             vyberAB(t);
             t.dialogy.velikost = [](tZmenaVelikostiPrvkuData &d) { return d.Koeficient = 2, true; };
         },
         pkZmenaVelikostiPrvku},
        {"rotate dialog",
         [&](tOknoSPrvky &t) {
             vyberAB(t);
             t.dialogy.otoceni = [](tOtoceniPrvkuData &d) { return d.UhelStupnu = 30, d.StredX = 1, true; };
         },
         pkOtoceniPrvku},
        {"align left", vyberAB, pkZarovnatDoleva},
        {"align right", vyberAB, pkZarovnatDoprava},
        {"align to the horizontal centre", vyberAB, pkZarovnatVodorovneNaStred},
        {"align top", vyberAB, pkZarovnatNahoru},
        {"align bottom", vyberAB, pkZarovnatDolu},
        {"align to the vertical centre", vyberAB, pkZarovnatSvisleNaStred},
        {"hatching turned by 15 degrees", vyberAB, pkOtocitSrafovani},
        {"delete the active vertex", [](tOknoSPrvky &t) { t.a->AktivujBod(0, 1, &t.okno->Okno(), true); },
         pkVymazatBod},
        {"active vertex becomes a curve point", [](tOknoSPrvky &t) { t.a->AktivujBod(0, 2, &t.okno->Okno(), true); },
         pkBodOblouk},
        {"all vertices become curve points", vyberAB, pkOblouky},
        {"resize by percent",
         [&](tOknoSPrvky &t) {
             vyberAB(t);
             t.dialogy.procent = [](double &d) { return d = 150, true; };
         },
         pkZmenaVelikostiProcent},
        {"regular shape",
         [&](tOknoSPrvky &t) {
             vyberAB(t);
             t.dialogy.mnohoUhelnik = [](tMnohoUhelnikData &d) {
                 d.OtevrenyNoveVrcholy = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
                 d.Otoceni = 45;
                 return true;
             };
         },
         pkPravidelnyTvar},
        {"split at the active vertex", [](tOknoSPrvky &t) { t.a->AktivujBod(0, 2, &t.okno->Okno(), true); },
         pkRozdelitPrvek},
        {"reverse", vyberAB, pkObratitCaru},
        {"mirror left-right", vyberAB, pkPreklopitVodorovne},
        {"mirror top-bottom", vyberAB, pkPreklopitSvisle},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tOknoSPrvky t;
        c.priprava(t);
        const QByteArray pred = t.Proud();
        const int kroky = t.p.UndoZaznamy.Count();
        const int32_t operace = t.p.CisloPosledniOperace;
        t.p.SetZmeneno(false);
        PosliPrikaz(t.okno, c.kod);
        const QByteArray po = t.Proud();
        EXPECT_NE(po, pred);
        EXPECT_EQ(t.p.UndoZaznamy.Count(), kroky + 1);
        EXPECT_EQ(t.p.CisloPosledniOperace, operace + 1);
        EXPECT_TRUE(t.p.Zmeneno());
        PosliPrikaz(t.okno, pkZpet);
        EXPECT_EQ(t.Proud(), pred);
        PosliPrikaz(t.okno, pkOpakovat);
        EXPECT_EQ(t.Proud(), po);
        EXPECT_TRUE(t.zpravy.zaznamy.empty()) << t.zpravy.zaznamy.front().text.toStdString();
    }
}

// Deleting one element of a connected network and taking it back: the links between pipes and
// their nodes, and between paths and their junctions, are stored in both partners' records, so
// undo must bring back both sides as they were, and redo the state after the deletion.
TEST(PrikazyOknaTabulka, DeletedNetworkPartsComeBackConnected) {
    struct tSit {
        tObjektHT *smazat = nullptr;
        std::function<bool()> propojeno;
    };
    struct tPripadSite {
        const char *nazev;
        std::function<tSit(tProjekt &)> postav;
    };
    const auto pridej = [](tProjekt &p, auto *e) {
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
        return e;
    };
    const auto zavlaha = [pridej](tProjekt &p, int kterySmazat) {
        auto *a = pridej(p, new tZavlahaPostrikovac(&p));
        a->Y = -2.5;
        a->Dosah = 1.5;
        auto *b = pridej(p, new tZavlahaSpojka(&p));
        b->Y = 2.5;
        b->Dosah = 1.5;
        auto *t = pridej(p, new tZavlahaPotrubi(&p));
        t->OdstranCary();
        const tVrchol v[] = {{0, -1.5, 0}, {0, 1.5, 0}};
        t->VytvorCaru(2, v, 0xF003);
        t->Changed(chPresunBodu, 0, 0);
        tSit s;
        tObjektHT *const prvky[] = {a, t, b};
        s.smazat = prvky[kterySmazat];
        const int32_t ida = a->IdPrvku(), idb = b->IdPrvku(), idt = t->IdPrvku();
        s.propojeno = [&p, ida, idb, idt] {
            auto *aa = dynamic_cast<tZavlahaPostrikovac *>(p.VsechnyPrvky.NajdiPrvek(ida));
            auto *bb = dynamic_cast<tZavlahaSpojka *>(p.VsechnyPrvky.NajdiPrvek(idb));
            auto *tt = dynamic_cast<tZavlahaPotrubi *>(p.VsechnyPrvky.NajdiPrvek(idt));
            return aa && bb && tt && tt->Propojeni[0] == ida && tt->Propojeni[1] == idb &&
                   aa->Potrubi.size() == 1 && bb->Potrubi.size() == 1;
        };
        return s;
    };
    const auto cesty = [pridej](tProjekt &p, bool smazatKrizovatku) {
        auto *k = pridej(p, new tKrizovatka(&p));
        k->Y = 3;
        auto *c = pridej(p, new tCesta(&p));
        c->OdstranCary();
        const tVrchol v[] = {{0, -8, 0}, {0, 0, 0}};
        c->VytvorCaru(2, v, 0xF003);
        c->Sirka = 1;
        c->Changed(chPresunBodu, 0, 0);
        tSit s;
        s.smazat = smazatKrizovatku ? static_cast<tObjektHT *>(k) : c;
        const int32_t idk = k->IdPrvku(), idc = c->IdPrvku();
        s.propojeno = [&p, idk, idc] {
            auto *kk = dynamic_cast<tKrizovatka *>(p.VsechnyPrvky.NajdiPrvek(idk));
            auto *cc = dynamic_cast<tCesta *>(p.VsechnyPrvky.NajdiPrvek(idc));
            return kk && cc && cc->kr[1] == idk && kk->Cesty.size() == 1;
        };
        return s;
    };
    const tPripadSite pripady[] = {
        {"sprinkler at a pipe's end", [zavlaha](tProjekt &p) { return zavlaha(p, 0); }},
        {"pipe between two nodes", [zavlaha](tProjekt &p) { return zavlaha(p, 1); }},
        {"coupling at a pipe's end", [zavlaha](tProjekt &p) { return zavlaha(p, 2); }},
        {"junction at a path's end", [cesty](tProjekt &p) { return cesty(p, true); }},
        {"path ending at a junction", [cesty](tProjekt &p) { return cesty(p, false); }},
    };
    // Undo reads the deleted element back from its record by its kind code.
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> prvky;
    for (const tPripadSite &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tOknoSPrvky t;
        const tSit sit = c.postav(t.p);
        ASSERT_TRUE(sit.propojeno());
        const QByteArray pred = t.Proud();
        t.p.Select(sit.smazat, t.okno, true);
        PosliPrikaz(t.okno, pkOdstranit);
        const QByteArray po = t.Proud();
        ASSERT_NE(po, pred);
        EXPECT_FALSE(sit.propojeno());
        PosliPrikaz(t.okno, pkZpet);
        EXPECT_TRUE(sit.propojeno());
        EXPECT_EQ(t.Proud(), pred);
        PosliPrikaz(t.okno, pkOpakovat);
        EXPECT_EQ(t.Proud(), po);
        PosliPrikaz(t.okno, pkZpet);
        EXPECT_TRUE(sit.propojeno());
        EXPECT_EQ(t.Proud(), pred);
        EXPECT_TRUE(t.zpravy.zaznamy.empty()) << t.zpravy.zaznamy.front().text.toStdString();
    }
}

TEST_F(PrikazyOkna, CancelledDialogsAndEmptySelectionsLeaveNoStep) {
    // Each dialog answers Cancel (no hook); the delete finds nothing selected.
    const tKodPrikazu kody[] = {pkOdstranit,    pkPosunPrvku,            pkZmenaVelikostiPrvku,
                                pkOtoceniPrvku, pkZmenaVelikostiProcent, pkPravidelnyTvar};
    const QByteArray pred = Proud();
    for (tKodPrikazu kod : kody) {
        if (kod != pkOdstranit) VyberAB();
        PosliPrikaz(okno, kod);
        EXPECT_EQ(Proud(), pred) << kod;
        EXPECT_EQ(p.UndoZaznamy.Count(), 0) << kod;
        p.Deselect(okno);
    }
    EXPECT_EQ(dialogy.otevrene, QStringList({"PosunPrvku", "ZmenaVelikostiPrvku", "OtoceniPrvku",
                                             "ZmenaVelikostiProcent", "MnohoUhelnik"}));
}

TEST_F(PrikazyOkna, SelectionCodes) {
    bod->Vrstva = 1;
    p.PracovniVrstva = 0;
    const auto vybrane = [&] {
        std::vector<tObjektHT *> v;
        for (int i = 0; i < p.Vyber.Count(); ++i) v.push_back(p.Vyber.GetItem(i));
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto serazene = [](std::vector<tObjektHT *> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    PosliPrikaz(okno, pkVybratVse);
    EXPECT_EQ(vybrane(), serazene({a, b, c, bod}));
    PosliPrikaz(okno, pkZrusitVyber);
    EXPECT_TRUE(vybrane().empty());
    EXPECT_EQ(a->Sel, 0);
    PosliPrikaz(okno, pkVybratPracovniVrstvu);  // the working layer only
    EXPECT_EQ(vybrane(), serazene({a, b, c}));
    PosliPrikaz(okno, pkZrusitVyber);
    dialogy.kategorie = [](tVyberKategoriiData &d) {
        d.VybraneDruhy = {kpKresleniUsecka};
        return true;
    };
    PosliPrikaz(okno, pkVybratPodleKategorie);  // by kind: the point's kind only
    EXPECT_EQ(vybrane(), serazene({bod}));
    // Selecting is no edit.
    EXPECT_EQ(p.UndoZaznamy.Count(), 0);
}

TEST_F(PrikazyOkna, TogglesSwitchAndSwitchBack) {
    struct {
        tKodPrikazu kod;
        std::function<int(tProjekt &)> stav;
    } pripady[] = {
        {pkVynutitPresun, [](tProjekt &p) { return int(p.VynutitTypAkce); }},
        {pkVynutitPresunBodu, [](tProjekt &p) { return int(p.VynutitTypAkce); }},
        {pkVynutitPridaniBodu, [](tProjekt &p) { return int(p.VynutitTypAkce); }},
        {pkPrichytavatVrchol, [](tProjekt &p) { return int(p.Prichytavani.PrichytavatVrcholy()); }},
        {pkPrichytavatOblouk, [](tProjekt &p) { return int(p.Prichytavani.PrichytavatOblouky()); }},
        {pkPrichytavatBodVlozeni, [](tProjekt &p) { return int(p.Prichytavani.PrichytavatBodyVlozeni()); }},
        {pkPrichytavatCaru, [](tProjekt &p) { return int(p.Prichytavani.PrichytavatCaru()); }},
        {pkZobrazeniSrafovani, [](tProjekt &p) { return p.Vykres.ZobrazeneSrafovaniXXX; }},
        {pkZobrazeniBezpecnostnichZon, [](tProjekt &p) { return int(p.Vykres.ZobrazitBezpecnostniZony); }},
    };
    p.Vykres.ZobrazeneSrafovaniXXX = -1;
    for (const auto &c : pripady) {
        const int pred = c.stav(p);
        PosliPrikaz(okno, c.kod);
        EXPECT_NE(c.stav(p), pred) << c.kod;
        PosliPrikaz(okno, c.kod);
        EXPECT_EQ(c.stav(p), pred) << c.kod;
    }
    // The forced action is one: another one replaces it.
    PosliPrikaz(okno, pkVynutitPresun);
    PosliPrikaz(okno, pkVynutitPridaniBodu);
    EXPECT_EQ(p.VynutitTypAkce, aBodNovy);
}

TEST_F(PrikazyOkna, PrintCodesByKindOfWindow) {
    const QString tiskNelze = QStringLiteral(
        "Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit prvek "
        "\"Oblast pro tisk\", potom např. příkazem Rozvržení tisku, Nové rozvržení tisku vytvořit rozvržení "
        "tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat oblast tisku.\r\r"
        "Podrobnější vysvětlení naleznete v nápovědě.");
    const QString prazdne = QStringLiteral(
        "Rozvržení tisku je prázdné - není co tisknout.\r\rPřidejte prosím nejprve jednotlivé oblasti tisku "
        "příkazem Rozvržení tisku, Přidat oblast tisku.");
    tRozvrzeniTisku rt(&p);
    TZobrazeniForm *teren = NoveOkno(toTeren);
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    struct {
        TZobrazeniForm *okno;
        tKodPrikazu kod;
        QString zprava;  // empty: nothing shown
    } pripady[] = {
        {okno, pkTisk, tiskNelze},   {teren, pkTisk, tiskNelze},  {rozvrzeni, pkTisk, prazdne},
        {rozvrzeni, pkTiskRozvrzeni, prazdne}, {rozvrzeni, pkNahled, prazdne}, {rozvrzeni, pkNahledRozvrzeni, prazdne},
        {okno, pkTiskRozvrzeni, {}},           {okno, pkNahledRozvrzeni, {}},          {teren, pkNahled, {}},
        {okno, pkExportPdf, {}},
    };
    for (const auto &c : pripady) {
        zpravy.zaznamy.clear();
        const int32_t operace = p.CisloPosledniOperace;
        PosliPrikaz(c.okno, c.kod);
        EXPECT_GT(p.CisloPosledniOperace, operace) << c.kod;
        if (c.zprava.isEmpty()) {
            EXPECT_TRUE(zpravy.zaznamy.empty()) << c.kod;
        } else {
            ASSERT_EQ(zpravy.zaznamy.size(), 1u) << c.kod;
            EXPECT_EQ(zpravy.zaznamy[0].titulek, QStringLiteral("Upozornění")) << c.kod;
            EXPECT_EQ(zpravy.zaznamy[0].text, c.zprava) << c.kod;
        }
    }
    okna.clear();
}

// "Align top" and "Align bottom" as the user sees them: after the command the chosen edges of
// the two elements stand on one line of the screen, the top edges above the bottom ones.
TEST_F(PrikazyOkna, AlignTopAndBottomLineUpTheEdgesTheScreenShows) {
    // A polyline and a point: envelopes of different heights.
    p.Select(a, okno, true);
    p.Select(bod, okno, true);
    const auto okraje = [&](tObjektHT *e) {
        e->PripravObalku();
        double x, horni, dolni;
        okno->Platno().TransMonXyDouble(e->Obalka.x1, e->Obalka.y2, x, horni);
        okno->Platno().TransMonXyDouble(e->Obalka.x1, e->Obalka.y1, x, dolni);
        return std::pair{std::min(horni, dolni), std::max(horni, dolni)};  // top and bottom pixel rows
    };
    ASSERT_NE(okraje(a).second - okraje(a).first, okraje(bod).second - okraje(bod).first);  // of different heights
    PosliPrikaz(okno, pkZarovnatNahoru);
    EXPECT_NEAR(okraje(bod).first, okraje(a).first, 1e-6);
    PosliPrikaz(okno, pkZarovnatDolu);
    EXPECT_NEAR(okraje(bod).second, okraje(a).second, 1e-6);
    // On screen the top edge is the one of the larger plan y.
    double x, y1, y2;
    okno->Platno().TransMonXyDouble(0, 0, x, y1);
    okno->Platno().TransMonXyDouble(0, 10, x, y2);
    EXPECT_LT(y2, y1);
}

// Printing, the preview and the PDF export of a layout clear the selection of its window
// before the dialog opens, so the dialog's preview shows the page as it will be.
TEST_F(PrikazyOkna, PrintPreviewAndPdfOfALayoutClearItsWindowsSelection) {
    tRozvrzeniTisku rt(&p);
    auto *text = new tVolnyText(&p);
    text->SetIdPrvku(rt.Prvky.DejVolneIdPrvku());
    rt.Prvky.Add(text);
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    for (tKodPrikazu kod : {pkTiskRozvrzeni, pkNahledRozvrzeni, pkExportPdf}) {
        p.Select(text, rozvrzeni, true);
        ASSERT_NE(text->Sel, 0) << kod;
        // The dialog (and the preview it opens) is closed as the user closes it.
        int otevreno = 0;
        uint8_t selVDialogu = 0xFF;
        QTimer zavri;
        QObject::connect(&zavri, &QTimer::timeout, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                if (otevreno++ == 0) selVDialogu = text->Sel;
                w->close();
            }
        });
        zavri.start(5);
        PosliPrikaz(rozvrzeni, kod);
        zavri.stop();
        EXPECT_GE(otevreno, 1) << kod;
        EXPECT_EQ(selVDialogu, 0) << kod;
        EXPECT_EQ(text->Sel, 0) << kod;
        EXPECT_EQ(p.Vyber.Count(), 0) << kod;
    }
    okna.clear();
}

TEST_F(PrikazyOkna, ClipboardCodesAreRefusedIn3DWindows) {
    for (tTypOkna typ : {toAxonometrie, toPerspektiva}) {
        TZobrazeniForm *f = NoveOkno(typ);
        VyberAB();
        const QByteArray pred = Proud();
        for (tKodPrikazu kod : {pkVyjmout, pkDuplikovat, pkVlozit}) PosliPrikaz(f, kod);
        EXPECT_EQ(Proud(), pred) << typ;
        EXPECT_EQ(p.UndoZaznamy.Count(), 0) << typ;
        p.Deselect(okno);
    }
    // The same cut in the plan window takes the two elements out.
    VyberAB();
    PosliPrikaz(okno, pkVyjmout);
    EXPECT_EQ(p.VsechnyPrvky.Count(), 2);
}

TEST_F(PrikazyOkna, NewWindowCodes) {
    const tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    struct {
        tKodPrikazu kod;
        bool posledniPerspektiva;
        tTypOkna typ;
    } pripady[] = {
        {pkNoveOknoPudorys, false, toPudorys},
        {pkNoveOknoAxonometrie, true, toAxonometrie},
        {pkNoveOknoPerspektiva, false, toPerspektiva},
        // The 3D view without a view element: the kind of the project's last 3D view.
        {pkZapnout3D, false, toAxonometrie},
        {pkZapnout3D, true, toPerspektiva},
    };
    for (const auto &c : pripady) {
        p.LastPerspektiva = c.posledniPerspektiva;
        p.Select(a, okno, true);
        const size_t pred = p.Okna().size();
        PosliPrikaz(okno, c.kod);
        ASSERT_EQ(p.Okna().size(), pred + 1) << c.kod;
        auto *nove = dynamic_cast<TZobrazeniForm *>(p.Okna().back());
        ASSERT_NE(nove, nullptr) << c.kod;
        EXPECT_EQ(nove->Okno().Info.fTypOkna, c.typ) << c.kod;
        EXPECT_EQ(nove->Okno().Projekt, &p) << c.kod;
        // A new plan window keeps the selection; the 3D windows start without one.
        EXPECT_EQ(p.Vyber.Count(), c.typ == toPudorys ? 1 : 0) << c.kod;
        delete nove;
        p.Deselect(okno);
    }
    // A 3D window is refused in a layout window.
    tRozvrzeniTisku rt(&p);
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    const size_t pred = p.Okna().size();
    PosliPrikaz(rozvrzeni, pkZapnout3D);
    EXPECT_EQ(p.Okna().size(), pred);
    okna.clear();
}

// A new layout item whose dialog is cancelled goes, and only it: its id, counted in the
// layout's own list, may be a plan element's id too, and that plan element stays.
TEST_F(PrikazyOkna, CancelledNewLayoutItemLeavesThePlanAsItWas) {
    class tZrusenyDialog : public TVecForm {
    public:
        int exec() override { return ModalniVysledek::mrCancel; }
    };
    const auto stary = KodyPrvku::RegistrujFormular(kpOblastTiskuVTisku, [] { return new tZrusenyDialog; });
    tRozvrzeniTisku rt(&p);
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    const QByteArray plan = Proud();
    const int kroky = p.UndoZaznamy.Count();
    for (int i = 0; i < 3; ++i) {
        auto *novy = new tTestBod(&p);
        novy->kod = kpOblastTiskuVTisku;
        EXPECT_EQ(ZobrazeniForm::PridejNovyPrvek(rozvrzeni->Okno(), novy, true, nullptr, true, true), nullptr);
        EXPECT_EQ(rt.Prvky.Count(), 0);
        EXPECT_EQ(Proud(), plan) << "cancel " << i;
    }
    EXPECT_EQ(p.UndoZaznamy.Count(), kroky);
    KodyPrvku::RegistrujFormular(kpOblastTiskuVTisku, stary);
    okna.clear();
}

TEST_F(PrikazyOkna, PlantLabelCodesTakeTheirAngleFromTheArgument) {
    tStitkyTest udaje;
    int zaznam = 0;
    auto *const r = reinterpret_cast<tRostlinaObj *>(&zaznam);
    auto *e = new tSazenice(&p);
    e->zaznam = r;
    e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(e);
    tStitekRostliny s;
    s.Par = 0x40;  // a label with its own leader line
    s.x1 = 1;
    s.x2 = 1.3;
    udaje.stitky[r] = s;
    p.Select(e, okno, true);

    PosliPrikaz(okno, pkUhelVynaseciCary, 90);  // leader turned to 90 degrees, its length kept
    const tStitekRostliny &t = udaje.stitky[r];
    EXPECT_NEAR(t.x1, 0, 1e-12);
    EXPECT_NEAR(t.y1, 1, 1e-12);
    EXPECT_NEAR(t.x2, 0, 1e-12);
    EXPECT_NEAR(t.y2, 1.3, 1e-12);
    PosliPrikaz(okno, pkOtocitTextKoty, 30);
    PosliPrikaz(okno, pkOtocitTextKoty, 30);
    EXPECT_NEAR(udaje.stitky[r].KotaUhel, std::numbers::pi / 3, 1e-12);
    PosliPrikaz(okno, pkKotaZarovnaniNaStred);
    EXPECT_EQ(udaje.stitky[r].Zarovnani, 2);
    // Each change is a step of its own.
    EXPECT_EQ(p.UndoZaznamy.Count(), 4);
}

TEST_F(PrikazyOkna, ToolCodesChooseWhatTheNextLeftPressStarts) {
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno));
    QWidget *pb = okno->PaintBox();
    const QPoint stred(pb->width() / 2, pb->height() / 2);
    const auto nastroj = [&](tKodPrikazu kod) {
        PosliPrikaz(okno, kod);
        QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, stred);
        const tObsluha *o = okno->Obsluha();
        QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, stred);
        return o;
    };
    EXPECT_NE(dynamic_cast<const tZmenaMeritka *>(nastroj(pkNastrojZvetseni)), nullptr);
    EXPECT_NE(dynamic_cast<const tPosunVykresu *>(nastroj(pkNastrojPosun)), nullptr);
    EXPECT_NE(dynamic_cast<const tMereniVzdalenosti *>(nastroj(pkNastrojMereni)), nullptr);
    // "Výběr prvků" brings the rectangle selection back after another tool.
    EXPECT_NE(dynamic_cast<const tObsluhaObdelnikovyVyber *>(nastroj(pkNastrojVyber)), nullptr);
    EXPECT_EQ(okno->NovaObsluha(), 3);
}

TEST_F(PrikazyOkna, NewElementCodesByKindOfWindow) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    tRozvrzeniTisku rt(&p);
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    okno->Platno().PosunX = 7;
    okno->Platno().PosunY = -3;
    struct {
        TZobrazeniForm *okno;
        tPrvky *seznam;
        tKodPrikazu kod;
        int16_t druh;  // 0: nothing is created
    } pripady[] = {
        {okno, &p.VsechnyPrvky, pkPrvekVolnyText, kpVolnyText},
        {okno, &p.VsechnyPrvky, pkPrvekKresleniUsecka, kpKresleniUsecka},
        {okno, &p.VsechnyPrvky, pkPrvekStavba, kpStavba},
        {okno, &p.VsechnyPrvky, pkPrvekAltan, kpAltan},
        {okno, &p.VsechnyPrvky, pkPrvekPergola, kpPergola},
        {okno, &p.VsechnyPrvky, pkPrvekJinaStavba, kpJinaStavba},
        {okno, &p.VsechnyPrvky, pkPrvekKasna, kpKasna},
        {okno, &p.VsechnyPrvky, pkPrvekBazen, kpBazen},
        {okno, &p.VsechnyPrvky, pkPrvekPiskoviste, kpPiskoviste},
        {rozvrzeni, &rt.Prvky, pkPrvekVolnyText, kpVolnyText},
        {rozvrzeni, &rt.Prvky, pkPrvekKresleniKruznice, kpKresleniKruznice},
        {rozvrzeni, &rt.Prvky, pkPrvekPopisovePole, kpPopisovePole},
        {rozvrzeni, &rt.Prvky, pkPrvekObrazekVProjektu, kpObrazekVProjektu},
        {rozvrzeni, &rt.Prvky, pkPrvekKresleniKruhovyOblouk, kpKresleniKruhovyOblouk},
        {okno, &p.VsechnyPrvky, pkPrvekSrafovaniSvahu, kpSrafovaniSvahu},
        {rozvrzeni, &rt.Prvky, pkPrvekSrafovaniSvahu, 0},  // slope hatching belongs to the plan
        // No PDF page reader supplies a picture: neither window gets an element or a step.
        {okno, &p.VsechnyPrvky, pkPrvekObrazekZPdf, 0},
        {rozvrzeni, &rt.Prvky, pkPrvekObrazekZPdf, 0},
        {rozvrzeni, &rt.Prvky, pkPrvekRostlina, 0},   // plants belong to the plan
        {okno, &p.VsechnyPrvky, pkPrvekOblastTiskuVTisku, 0},  // a print area belongs to a layout
        {okno, &p.VsechnyPrvky, pkPrvniNovyPrvek, 0},  // codes without an element
        {okno, &p.VsechnyPrvky, tKodPrikazu(pkPosledniNovyPrvek + 1), 0},
    };
    for (const auto &c : pripady) {
        const int pocet = c.seznam->Count();
        const int jinde = (c.seznam == &rt.Prvky ? p.VsechnyPrvky : rt.Prvky).Count();
        const QByteArray pred = ProudSeznamu(*c.seznam);
        const int kroky = p.UndoZaznamy.Count();
        PosliPrikaz(c.okno, c.kod);
        EXPECT_TRUE(zpravy.zaznamy.empty()) << c.kod;
        EXPECT_EQ((c.seznam == &rt.Prvky ? p.VsechnyPrvky : rt.Prvky).Count(), jinde) << c.kod;
        if (c.druh == 0) {
            EXPECT_EQ(c.seznam->Count(), pocet) << c.kod;
            EXPECT_EQ(p.UndoZaznamy.Count(), kroky) << c.kod;
            continue;
        }
        ASSERT_EQ(c.seznam->Count(), pocet + 1) << c.kod;
        tObjektHT *novy = c.seznam->GetItem(pocet);
        EXPECT_EQ(novy->WhoAmI(nullptr, &p), c.druh) << c.kod;
        ASSERT_EQ(p.Vyber.Count(), 1) << c.kod;
        EXPECT_EQ(p.Vyber.GetItem(0), novy) << c.kod;
        if (c.okno == okno) {
            auto *pp = dynamic_cast<tPrvekPudorysu *>(novy);
            ASSERT_NE(pp, nullptr);
            EXPECT_DOUBLE_EQ(pp->X, 7) << c.kod;  // at the view centre
            EXPECT_DOUBLE_EQ(pp->Y, -3) << c.kod;
            // One undo step takes the new element out again.
            PosliPrikaz(okno, pkZpet);
            EXPECT_EQ(ProudSeznamu(*c.seznam), pred) << c.kod;
        }
        p.Deselect(c.okno);
    }
    p.Vyber.Clear();
    okna.clear();
    rt.Prvky.FreeObjectsAndClear();
}

// "Text se seznamem vybraných rostlin": the new text lists the plants the user had selected,
// one line per taxon with the count, and stands beside the first of them, not at the view's
// centre where other new elements go. Undo takes it out again.
TEST_F(PrikazyOkna, PlantListTextListsTheSelectedPlantsBesideTheFirst) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> registrace;
    QTemporaryDir slozka;
    const QString cesta = slozka.path() + QLatin1Char('/');
    tDreviny::VytvorPrazdnouDatabanku(cesta + QStringLiteral("Dreviny.dat"), htwCestina);
    tDreviny db(cesta, cesta);
    const auto drevina = [](uint16_t cislo, const QString &nazev) {
        tDrevina d;
        std::memset(&d, 0, sizeof d);
        d.Cislo = cislo;
        DrevinyDat::NastavLatinskyNazev(d, nazev);
        return d;
    };
    db.WStrom(0, drevina(1, QStringLiteral("Tilia cordata")));
    db.WStrom(1, drevina(2, QStringLiteral("Picea abies")));
    tRostlinyVProjektu &rp = RostlinyVProjektu::Vychozi();
    const tDreviny *puvodniDb = rp.Databanka;
    rp.Databanka = &db;
    VolnyText::ZrusMinulyText();
    const auto strom = [&](int16_t rost, double x, double y) {
        auto *s = new tRostlina(&p);
        s->r.Rost = rost;
        s->X = x;
        s->Y = y;
        p.VsechnyPrvky.Add(s);
        return s;
    };
    tRostlina *lipa1 = strom(0, 4, 6), *smrk = strom(1, 9, 9), *lipa2 = strom(0, -3, 2);
    strom(0, 20, 20);  // not selected
    okno->Platno().PosunX = 50;
    okno->Platno().PosunY = 50;
    for (tObjektHT *e : {static_cast<tObjektHT *>(a), static_cast<tObjektHT *>(lipa1), static_cast<tObjektHT *>(smrk),
                         static_cast<tObjektHT *>(lipa2)})
        p.Select(e, okno, true);
    const int pocet = p.VsechnyPrvky.Count();
    const QByteArray pred = Proud();
    PosliPrikaz(okno, pkPrvekTextSeznamRostlin);
    EXPECT_TRUE(zpravy.zaznamy.empty());
    ASSERT_EQ(p.VsechnyPrvky.Count(), pocet + 1);
    auto *text = dynamic_cast<tVolnyText *>(p.VsechnyPrvky.GetItem(pocet));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, QStringLiteral("Picea abies\r\nTilia cordata / 2\r\n"));
    // Beside the first selected plant, a metre right and down.
    EXPECT_DOUBLE_EQ(text->X, 5);
    EXPECT_DOUBLE_EQ(text->Y, 5);
    ASSERT_EQ(p.Vyber.Count(), 1);
    EXPECT_EQ(p.Vyber.GetItem(0), text);
    PosliPrikaz(okno, pkZpet);
    EXPECT_EQ(Proud(), pred);

    // Nothing with a plant selected: an empty text at the view's centre, as any new text.
    p.Deselect(okno);
    p.Select(a, okno, true);
    PosliPrikaz(okno, pkPrvekTextSeznamRostlin);
    ASSERT_EQ(p.VsechnyPrvky.Count(), pocet + 1);
    text = dynamic_cast<tVolnyText *>(p.VsechnyPrvky.GetItem(pocet));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Text.isEmpty());
    EXPECT_DOUBLE_EQ(text->X, 50);
    EXPECT_DOUBLE_EQ(text->Y, 50);
    p.Deselect(okno);
    rp.Databanka = puvodniDb;
}

TEST_F(PrikazyOkna, ColourSchemeCodesSetTheSchemeOfTheWindowsKind) {
    tConfig &cfg = ConfigDat::Config();
    const int32_t puvodni[] = {cfg.BarevneSchemaPudorys, cfg.BarevneSchemaRozvrzeni, cfg.BarevneSchemaTeren};
    cfg.BarevneSchemaPudorys = cfg.BarevneSchemaRozvrzeni = cfg.BarevneSchemaTeren = 0;
    TZobrazeniForm *druhy = NoveOkno(toPudorys);
    TZobrazeniForm *teren = NoveOkno(toTeren);
    for (TZobrazeniForm *f : {okno, druhy, teren}) {
        f->Prekresli();
        f->PaintBox()->grab();  // painted: the next request decides where repainting starts
    }
    ASSERT_NE(druhy->PrekreslitOdCasti(), coPozadi);
    PosliPrikaz(okno, pkPozadiSvetle);
    EXPECT_EQ(cfg.BarevneSchemaPudorys, 1);
    EXPECT_EQ(cfg.BarevneSchemaTeren, 0);
    EXPECT_EQ(cfg.BarevneSchemaRozvrzeni, 0);
    EXPECT_EQ(druhy->PrekreslitOdCasti(), coPozadi);  // the other plan window too
    PosliPrikaz(teren, pkPozadiSvetle);
    EXPECT_EQ(cfg.BarevneSchemaTeren, 1);
    // A plan window of another project takes the scheme too, and with the settings saving
    // themselves the scheme is in "Config.dat" for the next start.
    tProjekt jiny;
    TZobrazeniForm cizi;
    cizi.NastavProjekt(&jiny, 1);
    jiny.PridejOkno(&cizi);
    cizi.resize(420, 320);
    cizi.NastavMeritko(100);
    cizi.Prekresli();
    cizi.PaintBox()->grab();
    ASSERT_NE(cizi.PrekreslitOdCasti(), coPozadi);
    QTemporaryDir slozka;
    const QString staraSlozka = SlozkaKonfigurace;
    const bool staraAuto = cfg.AutoSaveCfg;
    SlozkaKonfigurace = slozka.path() + QStringLiteral("/");
    cfg.AutoSaveCfg = true;
    PosliPrikaz(okno, pkPozadiTmave);
    EXPECT_EQ(cfg.BarevneSchemaPudorys, 0);
    EXPECT_EQ(cfg.BarevneSchemaTeren, 1);
    EXPECT_EQ(cizi.PrekreslitOdCasti(), coPozadi);
    tConfig precteno;
    ASSERT_TRUE(QFile::exists(slozka.filePath(QStringLiteral("Config.dat"))));
    precteno.BarevneSchemaPudorys = 1;
    ASSERT_TRUE(precteno.NactiZeSouboru(QStringLiteral("Config.dat"), false));
    EXPECT_EQ(precteno.BarevneSchemaPudorys, 0);
    EXPECT_EQ(precteno.BarevneSchemaTeren, 1);
    SlozkaKonfigurace = staraSlozka;
    cfg.AutoSaveCfg = staraAuto;
    jiny.OdeberOkno(&cizi);
    cfg.BarevneSchemaPudorys = puvodni[0];
    cfg.BarevneSchemaRozvrzeni = puvodni[1];
    cfg.BarevneSchemaTeren = puvodni[2];
}

TEST_F(PrikazyOkna, LayerBoxChoiceSetsTheWorkingLayerOrMovesTheSelection) {
    struct tHlavni : IHlavniOknoPlanu {
        void PridejOknoVykresu(TZobrazeniForm *) override {}
        void OdeberOknoVykresu(TZobrazeniForm *) override {}
        int16_t VybranaVrstva() const override { return vrstva; }
        int16_t vrstva = -1;
    } hlavniPlanu;
    IHlavniOknoPlanu *stare = ZobrazeniForm::NastavHlavniOkno(&hlavniPlanu);
    p.PracovniVrstva = 0;
    PosliPrikaz(okno, pkVrstvaZBoxu);  // nothing chosen in the box
    EXPECT_EQ(p.PracovniVrstva, 0);
    while (p.Vrstvy.Count() < 3) p.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    const int16_t posledni = int16_t(p.Vrstvy.Count() - 1);
    hlavniPlanu.vrstva = posledni;
    PosliPrikaz(okno, pkVrstvaZBoxu);  // no selection: the working layer
    EXPECT_EQ(p.PracovniVrstva, posledni);
    EXPECT_EQ(a->Vrstva, 0);
    p.PracovniVrstva = 0;
    p.Select(a, okno, true);
    PosliPrikaz(okno, pkVrstvaZBoxu);  // a selection moves to the layer
    EXPECT_EQ(a->Vrstva, posledni);
    EXPECT_EQ(b->Vrstva, 0);
    EXPECT_EQ(p.PracovniVrstva, 0);
    ZobrazeniForm::NastavHlavniOkno(stare);
}

// pkGpsMojePozice centres the view on where the computer is, measured from the plot's position:
// about 111.4 km per degree of latitude there, and that times the cosine of the latitude
// per degree of longitude.
TEST_F(PrikazyOkna, GpsCodeCentresTheViewOnTheComputersPosition) {
    TZobrazeniForm *teren = NoveOkno(toTeren);
    struct {
        const char *nazev;
        TZobrazeniForm *okno;
        bool poloha, pozemek;
        double sirka, delka;
        bool posune;
        double x, y;
    } const pripady[] = {
        {"no position known", okno, false, true, 50.01, 14.0, false, 0, 0},
        {"the plot has no position", okno, true, false, 50.01, 14.0, false, 0, 0},
        {"north of the plot", okno, true, true, 50.01, 14.0, true, 0, 1113.8},
        {"south-west of the plot", okno, true, true, 49.995, 13.99, true, -715.9, -556.9},
        {"in a terrain window too", teren, true, true, 50.0, 14.01, true, 715.9, 0},
        {"a position that is no number", okno, true, true, std::nan(""), 14.0, false, 0, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tPlatno &k = c.okno->Platno();
        k.PosunX = 3;
        k.PosunY = 4;
        hlavni.maPolohu = c.poloha;
        hlavni.sirka = c.sirka;
        hlavni.delka = c.delka;
        p.Vykres.GpsPoziceSirka = c.pozemek ? 50 : 0;
        p.Vykres.GpsPoziceDelka = c.pozemek ? 14 : 0;
        const int32_t operace = p.CisloPosledniOperace;
        PosliPrikaz(c.okno, pkGpsMojePozice);
        EXPECT_EQ(p.CisloPosledniOperace, operace + 1);
        if (!c.posune) {
            EXPECT_EQ(k.PosunX, 3);
            EXPECT_EQ(k.PosunY, 4);
            continue;
        }
        EXPECT_NEAR(k.PosunX, c.x, 2);
        EXPECT_NEAR(k.PosunY, c.y, 2);
        // The scroll bars follow the view (hundredths of a metre, within their range).
        EXPECT_EQ(c.okno->HorizScroll()->value(),
                  PohledOkna::PoziceZPosunu(k.PosunX, c.okno->HorizScroll()->minimum(),
                                            c.okno->HorizScroll()->maximum()));
    }
}

// The dispatcher's table: each code has one row in one theme, every row names its function,
// the new-element range stays with the new-element table (a row there would skip the
// working-layer check), and a code listed as inactive has no row anywhere.
TEST(PrikazyOknaTabulka, EveryCodeHasOneRowAndInactiveCodesNone) {
    std::map<int32_t, int> radky;
    for (const auto tema : {Prikazy::Projektu, Prikazy::Zobrazeni, Prikazy::Tisku, Prikazy::Terenu}) {
        ASSERT_FALSE(tema().empty());
        for (const tRadekPrikazu &r : tema()) {
            SCOPED_TRACE(r.Kod);
            EXPECT_NE(r.Obsluha, nullptr);
            EXPECT_NE(r.Kod, pkZadny);
            EXPECT_FALSE(JeKodNovehoPrvku(r.Kod));
            EXPECT_EQ(Prikazy::Najdi(r.Kod), &r);
            ++radky[r.Kod];
        }
    }
    for (const auto &[kod, pocet] : radky) EXPECT_EQ(pocet, 1) << kod;
    std::set<int32_t> neaktivni;
    for (const tKodPrikazu kod : Prikazy::Neaktivni()) {
        EXPECT_TRUE(neaktivni.insert(kod).second) << kod;
        EXPECT_EQ(Prikazy::Najdi(kod), nullptr) << kod;
        EXPECT_FALSE(JeKodNovehoPrvku(kod)) << kod;
    }
    // Unknown codes and the new-element range have no row.
    const int32_t bezRadku[] = {0, 1010, pkPrvniNovyPrvek, pkPrvekRostlina, pkPosledniNovyPrvek + 1};
    for (const int32_t kod : bezRadku)
        EXPECT_EQ(Prikazy::Najdi(tKodPrikazu(kod)), nullptr) << kod;
}

// The layout's 3D views keep their screen pictures until 1104 in that layout's window or the
// window's closing drops them; elsewhere 1104 leaves them.
TEST_F(PrikazyOkna, LayoutViewPreviewsAreDroppedByRefreshAndClosing) {
    tRozvrzeniTisku rt(&p), jine(&p);
    std::vector<tPohledVTisku *> pohledy;
    for (tRozvrzeniTisku *r : {&rt, &rt, &jine}) {
        auto *v = new tPohledVTisku(&p);
        r->Prvky.Add(v);
        pohledy.push_back(v);
    }
    auto nahledy = [&] {
        std::vector<bool> ma;
        for (tPohledVTisku *v : pohledy) ma.push_back(!v->Nahled.isNull());
        return ma;
    };
    auto nastavNahledy = [&] {
        for (tPohledVTisku *v : pohledy) v->Nahled = QImage(8, 6, QImage::Format_RGB32);
    };
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    nastavNahledy();
    const QByteArray pred = ProudSeznamu(rt.Prvky);
    p.SetZmeneno(false);
    PosliPrikaz(okno, pkAktualizovat3DPohledy);
    EXPECT_EQ(nahledy(), (std::vector<bool>{true, true, true}));
    PosliPrikaz(rozvrzeni, pkAktualizovat3DPohledy);
    EXPECT_EQ(nahledy(), (std::vector<bool>{false, false, true})) << "only the window's own layout";
    EXPECT_EQ(ProudSeznamu(rt.Prvky), pred);
    EXPECT_FALSE(p.Zmeneno());
    nastavNahledy();
    rozvrzeni->close();
    EXPECT_EQ(nahledy(), (std::vector<bool>{false, false, true}));
    okna.clear();
}

// An inactive code does nothing in any kind of window, yet ends an operation as every
// command does.
TEST_F(PrikazyOkna, InactiveCodesChangeNothingButEndAnOperation) {
    tRozvrzeniTisku rt(&p);
    TZobrazeniForm *teren = NoveOkno(toTeren);
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku, &rt, &rt.Prvky);
    TZobrazeniForm *axonometrie = NoveOkno(toAxonometrie);
    VyberAB();
    if (Prikazy::Neaktivni().empty()) GTEST_SKIP() << "every code the actions send has its row";
    for (const tKodPrikazu kod : Prikazy::Neaktivni())
        for (TZobrazeniForm *f : {okno, teren, rozvrzeni, axonometrie}) {
            SCOPED_TRACE(::testing::Message() << kod << " in a window of kind " << f->Okno().Info.fTypOkna);
            const QByteArray pred = Proud(), predRozvrzeni = ProudSeznamu(rt.Prvky);
            const int32_t operace = p.CisloPosledniOperace;
            const size_t oken = p.Okna().size();
            p.SetZmeneno(false);
            PosliPrikaz(f, kod);
            EXPECT_EQ(Proud(), pred);
            EXPECT_EQ(ProudSeznamu(rt.Prvky), predRozvrzeni);
            EXPECT_EQ(p.Vyber.Count(), 2);
            EXPECT_EQ(p.UndoZaznamy.Count(), 0);
            EXPECT_FALSE(p.Zmeneno());
            EXPECT_EQ(p.Okna().size(), oken);
            EXPECT_EQ(p.CisloPosledniOperace, operace + 1);
            EXPECT_TRUE(zpravy.zaznamy.empty());
            EXPECT_TRUE(dialogy.otevrene.isEmpty());
        }
    p.Vyber.Clear();
    okna.clear();
}

// A window without a project: the rows that need one are skipped, and the others (and the
// new-element range) must not reach for a project that is not there.
TEST_F(PrikazyOkna, CommandsInAWindowWithoutAProjectDoNotReachForOne) {
    tConfig &cfg = ConfigDat::Config();
    const int32_t schemata[] = {cfg.BarevneSchemaPudorys, cfg.BarevneSchemaRozvrzeni, cfg.BarevneSchemaTeren};
    std::vector<tKodPrikazu> kody;
    for (const auto tema : {Prikazy::Projektu, Prikazy::Zobrazeni, Prikazy::Tisku, Prikazy::Terenu})
        for (const tRadekPrikazu &r : tema())
            // The scale dialog is modal.
            if (r.Kod != pkZadatMeritko) kody.push_back(r.Kod);
    for (const tKodPrikazu kod : {pkPrvniNovyPrvek, pkPrvekRostlina, pkPrvekVolnyText}) kody.push_back(kod);
    for (const tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren, toPerspektiva}) {
        TZobrazeniForm f;
        f.Okno().Info.fTypOkna = typ;
        f.resize(320, 240);
        for (const tKodPrikazu kod : kody) {
            SCOPED_TRACE(::testing::Message() << kod << " in a window of kind " << typ);
            PosliPrikaz(&f, kod);
            EXPECT_EQ(f.Okno().Projekt, nullptr);
            EXPECT_TRUE(zpravy.zaznamy.empty());
        }
    }
    cfg.BarevneSchemaPudorys = schemata[0];
    cfg.BarevneSchemaRozvrzeni = schemata[1];
    cfg.BarevneSchemaTeren = schemata[2];
}

// The selected elements' coordinates go to the clipboard as text: the boundary vertices of
// each element with a blank line between elements, or one line per element.
TEST_F(PrikazyOkna, SelectedCoordinatesGoToTheClipboard) {
    const uint8_t desMist = ConfigDat::Config().DesMistaSouradnic;
    ConfigDat::Config().DesMistaSouradnic = 3;
    QGuiApplication::clipboard()->setText(QStringLiteral("před"));
    // Nothing selected: the clipboard keeps what it had, and nothing is said.
    for (tKodPrikazu kod : {pkKopirovatSouradniceHranic, pkKopirovatSouradnicePrvku}) {
        PosliPrikaz(okno, kod);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("před")) << kod;
    }
    EXPECT_TRUE(zpravy.zaznamy.empty());
    p.Select(c, okno, true);
    p.Select(bod, okno, true);
    PosliPrikaz(okno, pkKopirovatSouradniceHranic);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("7\t-2\t0\r\n8\t-1\t0\r\n9\t-2\t0\r\n\r\n1\t1\t0\r\n"));
    PosliPrikaz(okno, pkKopirovatSouradnicePrvku);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7\t-2\t0\r\n1\t1\t0\r\n"));
    // Under Czech settings, with coordinates of national-grid size: the decimal comma, and no
    // thousand separators that would keep a spreadsheet from reading the numbers.
    const QLocale puvodni;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    p.Deselect(okno);
    bod->Move(742345.125, -1043210.5);
    p.Select(bod, okno, true);
    PosliPrikaz(okno, pkKopirovatSouradnicePrvku);
    QLocale::setDefault(puvodni);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("742345,125\t-1043210,5\t0\r\n"));
    p.Deselect(okno);

    // Elements that lie elsewhere than their position copy where the window shows them, each
    // selected by a click on a line of its own in the window that shows it: a shapefile
    // underlay, placed by its shift and turn, the middle of what it draws; a terrain edge, in
    // its terrain window, its middle at the terrain's height there.
    QTemporaryDir slozka;
    const auto zapisShp = [&](const QString &nazev, const std::vector<ShpBajty::tXY> &body) {
        double x1 = body[0].x, y1 = body[0].y, x2 = x1, y2 = y1;
        for (const ShpBajty::tXY &b : body)
            x1 = std::min(x1, b.x), y1 = std::min(y1, b.y), x2 = std::max(x2, b.x), y2 = std::max(y2, b.y);
        const QByteArray zaznam = ShpBajty::Zaznam(1, ShpBajty::Casti(3, {0}, body, {x1, y1, x2, y2}));
        QFile f(slozka.filePath(nazev));
        f.open(QIODevice::WriteOnly);
        f.write(ShpBajty::Hlavicka(3, {x1, y1, x2, y2}, int32_t((100 + zaznam.size()) / 2)) + zaznam);
        return f.fileName();
    };
    const auto podklad = [&](const QString &soubor, double posunX, double posunY, double rotace) {
        auto *u = new tVlozenyPodkladShp(&p);
        u->Soubor = soubor;
        u->PosunX = posunX;
        u->PosunY = posunY;
        u->Rotace = rotace;
        u->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(u);
        return u;
    };
    // The file's points lie far off, as a national grid gives them; the shift brings them into
    // a free part of the plan (-3..-1, -3..-2).
    const QString cary = zapisShp(QStringLiteral("cary.shp"), {{742997, 1043997}, {742999, 1043997}, {742999, 1043998}});
    tVlozenyPodkladShp *posunuty = podklad(cary, 743000, 1044000, 0);
    // Turned, elsewhere in the plan: where it lies is read from the points it draws.
    const QString dalsi = zapisShp(QStringLiteral("dalsi.shp"), {{100, 200}, {102, 200}, {102, 201}});
    tVlozenyPodkladShp *otoceny = podklad(dalsi, 100 - 1, 200 - 1, 30);
    const auto stredCar = [](tObjektHT *e) {
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        for (int16_t c = 0; c < e->DejPocetCar(); ++c)
            for (int32_t b = 0; b < e->DejPocetBodu(c); ++b) {
                const tBod v = e->DejAbsBodCary(c, b);
                x1 = std::min(x1, v.xx), y1 = std::min(y1, v.yy), x2 = std::max(x2, v.xx), y2 = std::max(y2, v.yy);
            }
        return tBod{(x1 + x2) / 2, (y1 + y2) / 2};
    };
    // A terrain of four points at heights 2 and 3, with its own window.
    auto teren = std::make_unique<tTeren>(&p);
    teren->SetIdPrvku(p.Teren.DejVolneIdPrvku());
    const double xyz[4][3] = {{2, -3, 2}, {4, -3, 2}, {4, -1, 3}, {2, -1, 3}};
    SpojCtyriBodyTerenu(&p, *teren, xyz);
    tTeren *ter = teren.get();
    ASSERT_GE(p.Teren.Add(teren.release()), 0);
    TZobrazeniForm *terenOkno = NoveOkno(toPudorys);
    terenOkno->NastavOkno_Teren(ter, &ter->Prvky, ter->IdPrvku());
    tObjektHT *hrana = nullptr;
    for (int i = 0; i < ter->Prvky.Count() && !hrana; ++i)
        if (auto *u = dynamic_cast<tUseckaTerenu *>(ter->Prvky.GetItem(i))) {
            u->DohledejBody();
            if (u->Bod1 && u->Bod2 && u->Bod1->X == 2 && u->Bod2->X == 4 && u->Bod2->Y == -3) hrana = u;
        }
    ASSERT_NE(hrana, nullptr);
    const struct {
        const char *nazev;
        TZobrazeniForm *okno;
        tObjektHT *prvek;
        tBod klik;  // a point on one of its lines
        tBod kde;   // where it lies
        double z;
        const char *hranice;  // the boundary's text, where it is not the element's lines
    } pripady[] = {
        {"a shifted shapefile underlay", okno, posunuty, {-2, -3}, {-2, -2.5}, 0, nullptr},
        {"a shifted and turned shapefile underlay", okno, otoceny, otoceny->DejAbsBodCary(0, 1), stredCar(otoceny), 0,
         nullptr},
        // Its boundary is its two points.
        {"a terrain edge in its terrain window", terenOkno, hrana, {3, -3}, {3, -3}, 2, "2\t-3\t2\r\n4\t-3\t2\r\n"},
    };
    // The selection tool, within the pick distances of the program's settings.
    tConfig &cfg = ConfigDat::Config();
    const int32_t tazeni = std::exchange(cfg.TazeniLimit, 3);
    const double vzdalenost = std::exchange(cfg.VzdalenostProVyberPrvkuPx, 8.0);
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        c.okno->NastavMeritko(100);
        PosliPrikaz(c.okno, pkNastrojVyber);
        c.okno->show();
        ASSERT_TRUE(Cekani::Ukazano(c.okno));
        // The first paint settles the view the pixels are computed from.
        QWidget *pb = c.okno->PaintBox();
        pb->repaint();
        QCoreApplication::processEvents();
        double px, py;
        c.okno->Platno().TransMonXyDouble(c.klik.xx, c.klik.yy, px, py);
        const QPoint bod(int(std::lround(px)), int(std::lround(py)));
        ASSERT_TRUE(pb->rect().contains(bod)) << px << ", " << py;
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, bod);
        ASSERT_EQ(p.Vyber.Count(), 1);
        ASSERT_EQ(p.Vyber.GetItem(0), c.prvek);
        QGuiApplication::clipboard()->setText(QStringLiteral("před"));
        PosliPrikaz(c.okno, pkKopirovatSouradnicePrvku);
        const QStringList cisla = QGuiApplication::clipboard()->text().trimmed().split(QLatin1Char('\t'));
        ASSERT_EQ(cisla.size(), 3) << QGuiApplication::clipboard()->text().toStdString();
        EXPECT_NEAR(cisla[0].toDouble(), c.kde.xx, 1e-3);
        EXPECT_NEAR(cisla[1].toDouble(), c.kde.yy, 1e-3);
        EXPECT_NEAR(cisla[2].toDouble(), c.z, 1e-3);
        if (c.hranice) {
            PosliPrikaz(c.okno, pkKopirovatSouradniceHranic);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.hranice);
        }
        p.Deselect(c.okno);
        c.okno->hide();
    }
    cfg.TazeniLimit = tazeni;
    cfg.VzdalenostProVyberPrvkuPx = vzdalenost;
    // A terrain triangle (no click picks one; it comes with a selection of the whole terrain)
    // copies as its centroid at the terrain's height there, its boundary as its three corners.
    for (int i = 0; i < ter->Prvky.Count(); ++i)
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(ter->Prvky.GetItem(i));
            t && t->ObsahujeVrchol(ter->Prvky.GetItem(0)->IdPrvku()) && t->ObsahujeVrchol(ter->Prvky.GetItem(1)->IdPrvku())) {
            p.Select(t, terenOkno, true);
            break;
        }
    ASSERT_EQ(p.Vyber.Count(), 1);
    PosliPrikaz(terenOkno, pkKopirovatSouradnicePrvku);
    const QStringList cisla = QGuiApplication::clipboard()->text().trimmed().split(QLatin1Char('\t'));
    ASSERT_EQ(cisla.size(), 3) << QGuiApplication::clipboard()->text().toStdString();
    // The corners (2, -3, 2), (4, -3, 2), (4, -1, 3).
    EXPECT_NEAR(cisla[0].toDouble(), 10.0 / 3, 1e-3);
    EXPECT_NEAR(cisla[1].toDouble(), -7.0 / 3, 1e-3);
    EXPECT_NEAR(cisla[2].toDouble(), 7.0 / 3, 1e-3);
    PosliPrikaz(terenOkno, pkKopirovatSouradniceHranic);
    QStringList rohy = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    rohy.sort();
    EXPECT_EQ(rohy.join(QLatin1Char('|')).toStdString(), "2\t-3\t2|4\t-1\t3|4\t-3\t2");
    p.Deselect(terenOkno);
    ConfigDat::Config().DesMistaSouradnic = desMist;
}

// The shown coordinates switch between local, S-JTSK, WGS 84 and UTM. The three that are
// measured on the globe need the plot's position: without it the user is told what to set and
// the format stays; the local one needs nothing.
TEST_F(PrikazyOkna, CoordinateSystemsNeedThePlotsPosition) {
    const struct {
        tKodPrikazu kod;
        tFormatSouradnic format;
    } pripady[] = {{pkSouradniceJtsk, souJtsk}, {pkSouradniceWgs84, souWgs84}, {pkSouradniceUtm, souUtm},
                   {pkSouradniceLokalni, souLokalni}};
    for (bool poloha : {false, true}) {
        if (poloha) {
            p.Vykres.GpsPoziceSirka = 50.08;
            p.Vykres.GpsPoziceDelka = 14.42;
        }
        for (const auto &c : pripady) {
            SCOPED_TRACE(::testing::Message() << c.kod << (poloha ? " with" : " without") << " the position");
            p.Vykres.FormatSouradnic = souLokalni;
            p.SetZmeneno(false);
            zpravy.zaznamy.clear();
            PosliPrikaz(okno, c.kod);
            const bool odmitnuto = !poloha && c.format != souLokalni;
            EXPECT_EQ(p.Vykres.FormatSouradnic, odmitnuto ? souLokalni : c.format);
            // A new format is kept by the next save; a refused or unchanged one changes nothing.
            EXPECT_EQ(p.Zmeneno(), !odmitnuto && c.format != souLokalni);
            ASSERT_EQ(zpravy.zaznamy.size(), odmitnuto ? 1u : 0u);
            if (odmitnuto)
                EXPECT_EQ(zpravy.zaznamy[0].text, QStringLiteral("Před tím, než přepnete do tohoto souřadného systému, "
                                                                 "musíte v nastavení zadat pozici pozemku."));
        }
    }
}
