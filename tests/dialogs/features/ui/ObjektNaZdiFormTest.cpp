// The wall-object editor: sides wrap and curved sides take nothing, new objects are numbered
// by kind, paste keeps name and position, aligning and stretching stop at neighbours and the
// side's ends, the list counts its side's objects, and the building dialog hands the edited
// list to its one element only on its own OK.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <cstring>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <gtest/gtest.h>

#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "common/ZaznamDialogu.h"
#include "common/Uzivatel.h"
#include "canvas/PlatnoDat.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "core/ui/QtDialogy.h"
#include "dialogs/zaklad/ui/frNahled.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "elements/structures/Stavby.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "project/Prvky.h"
#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/ZaPripadu.h"

namespace {

// A 5 x 5 m building walked clockwise: every side is 5 m long.
std::unique_ptr<tStavba> StavbaPetKrat(tProjekt *p) {
    auto s = std::make_unique<tStavba>(p);
    const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
    s->OdstranCary();
    s->VytvorCaru(4, v, 0xF00B);
    return s;
}

// The editor on side 1 of a 3 x 8 m building (sides 1 and 3 are 8 m long, sides 2 and 4 are
// 3 m), shown at a size that fits the screen.
struct tEditorObdelniku {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    std::unique_ptr<tStavba> s = std::make_unique<tStavba>(&projekt);
    tObjektyNaZdi l;
    TObjektNaZdiForm f;
    tEditorObdelniku() {
        const tVrchol v[4] = {{-1.5, -4, 0}, {-1.5, 4, 0}, {1.5, 4, 0}, {1.5, -4, 0}};
        s->OdstranCary();
        s->VytvorCaru(4, v, 0xF00B);
        f.resize(1200, 760);
        f.Nastav2(s.get(), 1.0, 0, 2.5, &l);
        f.show();
    }
};

QByteArray ZaznamSeznamu(const tObjektyNaZdi &l) {
    TMemoryStream s;
    l.Put(s);
    return s.Data();
}

} // namespace

TEST(WallObjectEditor, SidesWrapAndCurvedSidesTakeNothing) {
    auto s = StavbaPetKrat(nullptr);
    auto vrcholy = s->Cara(0).Vrcholy;
    vrcholy[2].zp = 1;
    s->OdstranCary();
    s->VytvorCaru(4, vrcholy.data(), 0xF00B);
    tObjektyNaZdi prazdny;
    tEditorObjektuNaZdi e;
    e.Nastav(s.get(), 2.5, prazdny);
    EXPECT_EQ(e.VybranyBod, 0);
    EXPECT_TRUE(e.VybranyBodLze);
    EXPECT_DOUBLE_EQ(e.DelkaStrany, 5.0);
    e.VyberStranu(-1);
    EXPECT_EQ(e.VybranyBod, 3);
    e.VyberStranu(4);
    EXPECT_EQ(e.VybranyBod, 0);
    // Sides 1 and 2 touch the curve point.
    for (const int strana : {1, 2}) {
        e.VyberStranu(strana);
        EXPECT_FALSE(e.VybranyBodLze);
        try {
            e.PridejNovy(0);
            ADD_FAILURE() << "added to a curved side";
        } catch (const ExHortana &x) {
            EXPECT_EQ(x.Zprava(), QStringLiteral("K této straně není možné objekty připojit (kvůli zaoblení)."));
        }
        EXPECT_THROW(e.Vloz(tEditorObjektuNaZdi::Zaznam(tObjektNaZdi())), ExHortana);
    }
    EXPECT_EQ(e.Prac.Count(), 0);
}

TEST(WallObjectEditor, NewObjectsAreNumberedByKindAndPasteKeepsNameAndPosition) {
    auto s = StavbaPetKrat(nullptr);
    tObjektyNaZdi prazdny;
    tEditorObjektuNaZdi e;
    e.Nastav(s.get(), 2.5, prazdny);
    tObjektNaZdi *prvni = &e.PridejNovy(0);
    EXPECT_EQ(prvni->Nazev, QStringLiteral("Okno 1"));
    EXPECT_EQ(e.PridejNovy(0).Nazev, QStringLiteral("Okno 2"));
    e.Odstran(prvni);
    EXPECT_EQ(e.PridejNovy(0).Nazev, QStringLiteral("Okno 3"));
    const tObjektNaZdi &dvere = e.PridejNovy(1);
    EXPECT_EQ(dvere.Nazev, QStringLiteral("Dveře 1"));
    EXPECT_DOUBLE_EQ(dvere.LevyDolniY, 0);
    EXPECT_DOUBLE_EQ(dvere.Vyska, 2.0);
    // A copy from side 1 of another element pasted on side 3.
    tObjektNaZdi jiny;
    jiny.Bod = 1;
    jiny.Nazev = QStringLiteral("okno 7");
    jiny.LevyDolniX = 2.25;
    jiny.LevyDolniY = 1.5;
    e.VyberStranu(3);
    const tObjektNaZdi &vlozeny = e.Vloz(tEditorObjektuNaZdi::Zaznam(jiny));
    EXPECT_EQ(vlozeny.Bod, 3);
    EXPECT_EQ(vlozeny.Nazev, QStringLiteral("okno 7"));
    EXPECT_DOUBLE_EQ(vlozeny.LevyDolniX, 2.25);
    EXPECT_DOUBLE_EQ(vlozeny.LevyDolniY, 1.5);
    // The next new window counts past the pasted one, whatever its case.
    EXPECT_EQ(e.PridejNovy(0).Nazev, QStringLiteral("Okno 8"));
    // A damaged record adds nothing.
    const int pred = e.Prac.Count();
    {
        tZaznamDialogu zpravy;
        EXPECT_THROW(e.Vloz(tEditorObjektuNaZdi::Zaznam(jiny).left(20)), ExHortana);
        EXPECT_EQ(zpravy.zaznamy.size(), 1u);
    }
    EXPECT_EQ(e.Prac.Count(), pred);
}

TEST(WallObjectEditor, ListsTheSideAndCountsAll) {
    auto s = StavbaPetKrat(nullptr);
    tObjektyNaZdi l;
    for (const int32_t strana : {0, 2, 0, 3, 0}) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Bod = strana;
        l.Pridej(std::move(o), 0);
    }
    tEditorObjektuNaZdi e;
    e.Nastav(s.get(), 2.5, l);
    EXPECT_EQ(e.Seznam(true).size(), 3u);
    EXPECT_EQ(e.TextPoctu(true), QStringLiteral("3/5"));
    EXPECT_EQ(e.TextPoctu(false), QStringLiteral("5/5"));
    EXPECT_TRUE(e.TextPolozky(e.Seznam(true)[0]).startsWith(QStringLiteral("1: Okno ")));
}

TEST(WallObjectEditor, AlignAndStretchStopAtNeighboursAndEnds) {
    struct tPripad {
        const char *nazev;
        tEditorObjektuNaZdi::tSmer smer;
        bool roztahnout;
        int32_t pocetX;
        double krokX;
        bool prekazka;       // a window at x 4.0 in the same rows
        bool dotykSeShora;   // a window whose bottom equals the current one's top
        double x, sirka;     // expected
    };
    const auto L = tEditorObjektuNaZdi::smVlevo, P = tEditorObjektuNaZdi::smVpravo;
    const tPripad pripady[] = {
        {"align right to the end", P, false, 1, 2.0, false, false, 5.0 - 1.4, 1.2},
        {"stretch right to the end", P, true, 1, 2.0, false, false, 1.0, 5.0 - 1.0 - 0.2},
        {"align right to a neighbour", P, false, 1, 2.0, true, false, 4.0 - 1.4, 1.2},
        {"a neighbour touching from above does not stop it", P, false, 1, 2.0, false, true, 5.0 - 1.4, 1.2},
        {"align left to the start", L, false, 1, 2.0, false, false, 0, 1.2},
        {"repeated three times a metre apart: never wider than the step", P, true, 3, 1.0, false, false, 1.0,
         1.0 - 0.2},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        auto s = StavbaPetKrat(nullptr);
        tObjektyNaZdi l;
        tEditorObjektuNaZdi e;
        e.Nastav(s.get(), 2.5, l);
        tObjektNaZdi &o = e.PridejNovy(0);
        o.RamSirkaVlevo = o.RamSirkaVpravo = 0.1;
        o.PocetX = c.pocetX;
        o.KrokX = c.krokX;
        if (c.prekazka) e.PridejNovy(0).LevyDolniX = 4.0;
        if (c.dotykSeShora) {
            tObjektNaZdi &h = e.PridejNovy(0);
            h.LevyDolniX = 4.0;
            h.LevyDolniY = o.LevyDolniY + o.VyskaObjektuCelkem();
        }
        e.Aktualni = &o;
        EXPECT_EQ(e.Zarovnej(c.smer, c.roztahnout), QString());
        EXPECT_NEAR(o.LevyDolniX, c.x, 1e-9);
        EXPECT_NEAR(o.Sirka, c.sirka, 1e-9);
        EXPECT_LE(o.SirkaObjektuCelkem(), c.pocetX > 1 ? c.krokX + 1e-9 : 5.0 + 1e-9);
    }
}

TEST(WallObjectEditor, NoRoomWarnsAndAbsurdValuesStayFinite) {
    auto s = StavbaPetKrat(nullptr);
    tObjektyNaZdi l;
    tEditorObjektuNaZdi e;
    e.Nastav(s.get(), 2.5, l);
    tObjektNaZdi &o = e.PridejNovy(0);
    o.LevyDolniX = 4.5;  // 1.2 wide: no room to its right edge at 5.0
    EXPECT_EQ(e.Zarovnej(tEditorObjektuNaZdi::smVpravo, false), QStringLiteral("Pro posun objektu není volné místo."));
    EXPECT_DOUBLE_EQ(o.LevyDolniX, 4.5);
    o.LevyDolniX = 4.95;
    o.RamSirkaVlevo = o.RamSirkaVpravo = 0.1;
    EXPECT_EQ(e.Zarovnej(tEditorObjektuNaZdi::smVpravo, true),
              QStringLiteral("Objekt není možné roztáhnout - šířka by vyšla menší než 0."));
    // Centring something wider than the side puts it at the start.
    o.Sirka = 7;
    e.Vystred(true);
    EXPECT_DOUBLE_EQ(o.LevyDolniX, 0);
    // Stored nonsense: huge steps and counts, positions far away.
    for (const double v : {1e300, -1e300}) {
        o.LevyDolniX = v;
        o.KrokX = v;
        o.Sirka = std::abs(v);
        o.PocetX = 2000000000;
        for (int smer = 0; smer < 4; ++smer)
            for (const bool r : {false, true}) e.Zarovnej(tEditorObjektuNaZdi::tSmer(smer), r);
        e.Vystred(true);
        e.Vystred(false);
        EXPECT_TRUE(std::isfinite(o.LevyDolniX));
        EXPECT_TRUE(std::isfinite(o.LevyDolniY));
    }
}

// A click that finds the object already where it would go answers with a warning and leaves
// it alone: neither the move nor the stretch nor the centring is silent.
TEST(WallObjectEditor, AnObjectAlreadyThereGetsAWarning) {
    const auto L = tEditorObjektuNaZdi::smVlevo, P = tEditorObjektuNaZdi::smVpravo, D = tEditorObjektuNaZdi::smDolu;
    const QString zarovnan = QStringLiteral("Objekt už je zarovnán k dalšímu objektu nebo ke kraji strany."),
                  sahá = QStringLiteral("Objekt už sahá až k dalšímu objektu nebo ke kraji strany."),
                  nemisto = QStringLiteral("Pro posun objektu není volné místo.");
    struct tPripad {
        const char *nazev;
        double x, y;  // where the object stands first (x -1: at the side's end, -2: centred on it)
        std::function<QString(tEditorObjektuNaZdi &)> klik;
        QString varovani;
    };
    const tPripad pripady[] = {
        {"aligned left at the side's start", 0, 0.8, [L](tEditorObjektuNaZdi &e) { return e.Zarovnej(L, false); }, zarovnan},
        {"aligned right at the side's end", -1, 0.8, [P](tEditorObjektuNaZdi &e) { return e.Zarovnej(P, false); }, zarovnan},
        {"stretched down standing on the ground", 1, 0, [D](tEditorObjektuNaZdi &e) { return e.Zarovnej(D, true); }, sahá},
        {"beyond the side's end", 6, 0.8, [P](tEditorObjektuNaZdi &e) { return e.Zarovnej(P, false); }, nemisto},
        {"centred across already", -2, 0.8, [](tEditorObjektuNaZdi &e) { return e.Vystred(true); },
         QStringLiteral("Objekt už je vodorovně na středu strany.")},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        auto s = StavbaPetKrat(nullptr);
        tObjektyNaZdi l;
        tEditorObjektuNaZdi e;
        e.Nastav(s.get(), 2.5, l);
        tObjektNaZdi &o = e.PridejNovy(0);
        const double x = c.x == -1 ? 5.0 - o.SirkaObjektuCelkem() : c.x == -2 ? (5.0 - o.SirkaObjektuCelkem()) / 2 : c.x;
        o.LevyDolniX = x;
        o.LevyDolniY = c.y;
        const double sirka = o.Sirka, vyska = o.Vyska;
        e.Aktualni = &o;
        EXPECT_EQ(c.klik(e), c.varovani);
        EXPECT_DOUBLE_EQ(o.LevyDolniX, x);
        EXPECT_DOUBLE_EQ(o.LevyDolniY, c.y);
        EXPECT_DOUBLE_EQ(o.Sirka, sirka);
        EXPECT_DOUBLE_EQ(o.Vyska, vyska);
    }
    // Stretched to the end once, the second stretch finds it there.
    auto s = StavbaPetKrat(nullptr);
    tObjektyNaZdi l;
    tEditorObjektuNaZdi e;
    e.Nastav(s.get(), 2.5, l);
    e.Aktualni = &e.PridejNovy(0);
    EXPECT_EQ(e.Zarovnej(P, true), QString());
    EXPECT_EQ(e.Zarovnej(P, true), sahá);
}

TEST(WallObjectEditor, CancelLeavesTheCallersListAsItWas) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    auto s = StavbaPetKrat(&projekt);
    tObjektyNaZdi l;
    for (const int32_t strana : {0, 1}) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Bod = strana;
        l.Pridej(std::move(o), 1);
    }
    const QByteArray pred = ZaznamSeznamu(l);
    TObjektNaZdiForm f;
    f.Nastav2(s.get(), 0, 0, 2.5, &l);
    f.aNoveOkno->click();
    f.eLevyDolniX->setText(QStringLiteral("3"));
    f.aZarovnat[1]->click();
    f.aDalsiStrana->click();
    f.reject();
    EXPECT_EQ(ZaznamSeznamu(l), pred);
}

TEST(WallObjectEditor, F8OfTheBuildingDialogAddsAWindowWrittenOnOk) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    auto s = StavbaPetKrat(&projekt);
    tVyber v(&projekt);
    v.Add(s.get(), false);
    TStavbaForm f;
    f.Nastav(&v, nullptr, false);
    ASSERT_TRUE(f.aOkna->isEnabled());
    QString titulek, polozka, info;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TObjektNaZdiForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        titulek = d->windowTitle();
        d->aNoveOkno->click();
        polozka = d->eObjekty->count() == 1 ? d->eObjekty->item(0)->text() : QString();
        info = d->eObjektyInfo->text();
        d->btnOk->click();
    });
    QShortcut *f8 = nullptr;
    for (QShortcut *k : f.findChildren<QShortcut *>())
        if (k->key() == QKeySequence(Qt::Key_F8)) f8 = k;
    ASSERT_NE(f8, nullptr);
    emit f8->activated();
    EXPECT_EQ(titulek, QStringLiteral("Objekty spojené s prvkem (okna, dveře apod.)"));
    EXPECT_EQ(polozka, QStringLiteral("1: Okno 1"));
    EXPECT_EQ(info, QStringLiteral("1/1"));
    // Nothing reaches the building before the dialog's own OK.
    EXPECT_EQ(s->ObjektyNaZdi.Count(), 0);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    ASSERT_EQ(s->ObjektyNaZdi.Count(), 1);
    EXPECT_EQ(s->ObjektyNaZdi[0].Nazev, QStringLiteral("Okno 1"));
    EXPECT_EQ(s->ObjektyNaZdi[0].Bod, 0);
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// The elevation of a building's side reaches down to the lowest terrain of the project (at
// most 3 m), so that a cellar window below the ground can be placed and seen.
TEST(WallObjectEditor, TheElevationReachesTheLowestTerrain) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    auto s = StavbaPetKrat(&projekt);
    tVyber v(&projekt);
    v.Add(s.get(), false);
    const auto dolniOkraj = [&] {
        TStavbaForm f;
        f.Nastav(&v, nullptr, false);
        double y1 = NAN;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *d = qobject_cast<TObjektNaZdiForm *>(QApplication::activeModalWidget());
            if (!d) return;
            y1 = d->frNahledStrana->Obalka.y1;
            d->reject();
        });
        QTest::mouseClick(f.aOkna, Qt::LeftButton);
        return y1;
    };
    const double bezTerenu = dolniOkraj();
    ASSERT_TRUE(std::isfinite(bezTerenu));
    const struct {
        double nejnizsi, hloubeji;
    } pripady[] = {{-2.5, 2.5}, {-7, 3}, {0.5, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nejnizsi);
        auto *t = new tTeren(&projekt);
        t->ChceMinZ = 0;
        t->ChceMaxZ = 1;
        auto *b = new tBodTerenu(&projekt);
        b->Z = c.nejnizsi;
        b->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
        t->Prvky.Add(b);
        t->SetIdPrvku(projekt.Teren.DejVolneIdPrvku());
        projekt.Teren.Add(t);
        EXPECT_NEAR(dolniOkraj(), bezTerenu - c.hloubeji, 1e-9);
        projekt.Teren.FreeObjectsAndClear();
    }
}

TEST(WallObjectEditor, TwoBuildingsDisableTheEditorAndKeepTheirObjects) {
    tProjekt projekt;
    auto a = StavbaPetKrat(&projekt), b = StavbaPetKrat(&projekt);
    a->ObjektyNaZdi.Pridej(std::make_unique<tObjektNaZdi>(), 0);
    tVyber v(&projekt);
    v.Add(a.get(), false);
    v.Add(b.get(), false);
    TStavbaForm f;
    f.Nastav(&v, nullptr, false);
    EXPECT_FALSE(f.aOkna->isEnabled());
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(a->ObjektyNaZdi.Count(), 1);
    EXPECT_EQ(b->ObjektyNaZdi.Count(), 0);
}

TEST(WallObjectEditor, ArchiveWindowPlacesACopyOfTheChosenItem) {
    tZaznamDialogu zaznam;
    tObjektyNaZdiArchiv &archiv = ArchivObjektuNaZdi();
    const std::vector<tObjektyNaZdiArchiv::tPolozka> puvodni = archiv.Polozky;
    archiv.Polozky.clear();
    for (const char *nazev : {"Okénko", "Vrata"}) {
        tObjektyNaZdiArchiv::tPolozka p;
        p.Objekt.Nazev = QString::fromUtf8(nazev);
        p.Objekt.LevyDolniX = 3.3;
        p.Objekt.Bod = 9;
        archiv.Polozky.push_back(p);
    }
    auto s = StavbaPetKrat(nullptr);
    tObjektyNaZdi l;
    TObjektNaZdiForm f;
    f.Nastav2(s.get(), 0, 0, 2.5, &l);
    f.aDalsiStrana->click();
    int polozek = -1;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *a = qobject_cast<TObjektyNaZdiArchivFrmForm *>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        polozek = a->Grid->count();
        a->Grid->setCurrentRow(1);
        a->aPouzit->click();
    });
    f.aZArchivu->click();
    EXPECT_EQ(polozek, 2);
    ASSERT_EQ(f.Editor.Prac.Count(), 1);
    const tObjektNaZdi &o = f.Editor.Prac[0];
    EXPECT_EQ(o.Nazev, QStringLiteral("Vrata"));
    EXPECT_EQ(o.Bod, 1);
    EXPECT_DOUBLE_EQ(o.LevyDolniX, 1.0);
    EXPECT_DOUBLE_EQ(o.LevyDolniY, 0.8);
    EXPECT_DOUBLE_EQ(archiv.Polozky[1].Objekt.LevyDolniX, 3.3);  // the archived one untouched
    // An empty archive offers nothing to use; closing it adds nothing.
    archiv.Polozky.clear();
    bool povoleno = true;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *a = qobject_cast<TObjektyNaZdiArchivFrmForm *>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        povoleno = a->aPouzit->isEnabled();
        a->aPouzit->click();
        a->aZavrit->click();
    });
    f.aZArchivu->click();
    EXPECT_FALSE(povoleno);
    EXPECT_EQ(f.Editor.Prac.Count(), 1);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    archiv.Polozky = puvodni;
}

namespace {
// The editor on the 5 x 5 m building with one new window on side 1, shown at a fixed size.
struct tOknoEditoru {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    std::unique_ptr<tStavba> s = StavbaPetKrat(&projekt);
    tObjektyNaZdi l;
    TObjektNaZdiForm f;
    tObjektNaZdi *o = nullptr;
    tOknoEditoru() {
        f.resize(1400, 800);
        f.Nastav2(s.get(), 1.0, 0, 2.5, &l);
        f.show();
        QApplication::processEvents();
        f.aNoveOkno->click();
        o = f.Editor.Aktualni;
    }
    void Zadej(const char *jmeno, const QString &text) {
        auto *e = f.findChild<QLineEdit *>(QLatin1String(jmeno));
        ASSERT_NE(e, nullptr) << jmeno;
        e->setText(text);
        emit e->editingFinished();
    }
    // Makes the object current through the list, as a click on its item does.
    void Vyber(const tObjektNaZdi *x) {
        const std::vector<int> seznam = f.Editor.Seznam(f.eObjektyJenTato->isChecked());
        for (size_t i = 0; i < seznam.size(); ++i)
            if (&f.Editor.Prac[seznam[i]] == x) f.eObjekty->setCurrentRow(int(i));
        ASSERT_EQ(f.Editor.Aktualni, x);
    }
    // The pixel of an elevation point in the side preview.
    QPoint Pixel(double x, double y) const {
        double px = 0, py = 0;
        f.frNahledStrana->Platno->TransMonXyDouble(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
};
} // namespace

TEST(WallObjectEditor, EveryPageStoresItsFieldsAndShowsThemBack) {
    tOknoEditoru t;
    ASSERT_NE(t.o, nullptr);
    EXPECT_TRUE(t.f.Pages->isEnabled());
    struct {
        const char *edit;
        const char *text;
        double tObjektNaZdi::*pole;
        double ocekavano;
    } const delky[] = {
        {"eRamSirkaVlevo", "0.05", &tObjektNaZdi::RamSirkaVlevo, 0.05},
        {"eRamSirkaNahore", "2*0.04", &tObjektNaZdi::RamSirkaNahore, 0.08},
        {"eRamSirkaVpravo", "-0.3", &tObjektNaZdi::RamSirkaVpravo, 0},  // widths are never negative
        {"eRamSirkaDole", "0.02", &tObjektNaZdi::RamSirkaDole, 0.02},
        {"eRamTloustka", "0.03", &tObjektNaZdi::RamTloustka, 0.03},
        {"eVnitrekHloubka", "-0.1", &tObjektNaZdi::VnitrekHloubka, -0.1},  // a reveal may stand out
        {"ePrickyTloustkaVlevo", "0.06", &tObjektNaZdi::PrickyTloustkaVlevo, 0.06},
        {"ePrickyTloustkaVpravo", "0.07", &tObjektNaZdi::PrickyTloustkaVpravo, 0.07},
        {"ePrickyTloustkaNahore", "0.09", &tObjektNaZdi::PrickyTloustkaNahore, 0.09},
        {"ePrickyTloustkaDole", "0.1", &tObjektNaZdi::PrickyTloustkaDole, 0.1},
        {"ePrickyTloustkaSvisle", "0.04", &tObjektNaZdi::PrickyTloustkaSvisle, 0.04},
        {"ePrickyTloustkaVodorovne", "-1", &tObjektNaZdi::PrickyTloustkaVodorovne, 0},
        {"eSirka", "0.9", &tObjektNaZdi::Sirka, 0.9},
    };
    for (const auto &c : delky) {
        SCOPED_TRACE(c.edit);
        t.Zadej(c.edit, QString::fromLatin1(c.text));
        EXPECT_NEAR(t.o->*c.pole, c.ocekavano, 1e-12);
    }
    t.f.ePrickyPocetSvislych->setValue(3);
    t.f.ePrickyPocetVodorovnych->setValue(2);
    const QString pozice = QStringLiteral("25%1 50").arg(tObjektNaZdi::OddelovacSeznamu());
    t.Zadej("ePrickyPoziceSvislych", pozice);
    t.f.eVnitrekDleStavbyNahore->setChecked(true);
    t.f.ePudorysZpusobOteviraniDveri->button(zodPosuvneDoleva)->click();
    t.f.ePudorysSmerOteviraniDveri->button(sodVen)->click();
    t.f.ePudorysZnazornit->button(zopZobrazit)->click();
    EXPECT_EQ(t.o->PrickyPocetSvislych, 3);
    EXPECT_EQ(t.o->PrickyPocetVodorovnych, 2);
    EXPECT_EQ(t.o->PrickyPoziceSvisle, (std::vector<double>{25, 50}));
    EXPECT_TRUE(t.o->PrickyPoziceVodorovne.empty());
    EXPECT_EQ(t.o->VnitrekDleStavbyNahore, 1);
    EXPECT_EQ(t.o->VnitrekDleStavbyVlevo, 0);
    EXPECT_EQ(t.o->PudorysZpusobOteviraniDveri, zodPosuvneDoleva);
    EXPECT_EQ(t.o->PudorysSmerOteviraniDveri, sodVen);
    EXPECT_EQ(t.o->PudorysZnazornit, zopZobrazit);
    // The reveal taking the wall's material has no material of its own to pick.
    ASSERT_EQ(t.f.frMaterialy.size(), 11u);
    EXPECT_FALSE(t.f.frMaterialy[7]->isEnabledTo(t.f.Pages));
    EXPECT_TRUE(t.f.frMaterialy[6]->isEnabledTo(t.f.Pages));
    // The materials shown are the current object's; a change there reaches only it.
    tMaterial m44, m15;
    m44.SetBarva(44, 0, 0);
    m15.SetBarva(15, 0, 0);
    t.f.Pom.RamMaterialDole.SetBarva(44, 0, 0);
    emit t.f.frMaterialy[4]->PoZmene();
    EXPECT_EQ(t.o->RamMaterialDole.Barva1Bgra, m44.Barva1Bgra);
    EXPECT_NE(t.o->RamMaterialVlevo.Barva1Bgra, m44.Barva1Bgra);

    // Another object made current and this one again: every control shows the stored value.
    t.f.Pages->setCurrentIndex(3);
    t.f.aNoveDvere->click();
    tObjektNaZdi *druhy = t.f.Editor.Aktualni;
    ASSERT_NE(druhy, t.o);
    // A new object comes up on the first page with its name selected to type over.
    EXPECT_EQ(t.f.Pages->currentIndex(), 0);
    EXPECT_EQ(t.f.eNazev->selectedText(), QStringLiteral("Dveře 1"));
    EXPECT_EQ(t.f.Pom.RamMaterialDole.Barva1Bgra, druhy->RamMaterialDole.Barva1Bgra);
    EXPECT_EQ(t.f.ePudorysZpusobOteviraniDveri->checkedId(), zodZadne);
    t.Vyber(t.o);
    EXPECT_DOUBLE_EQ(UNI::VyrazNaDouble(t.f.eRamSirkaNahore->text()), 0.08);
    EXPECT_DOUBLE_EQ(UNI::VyrazNaDouble(t.f.eVnitrekHloubka->text()), -0.1);
    EXPECT_EQ(t.f.ePrickyPocetSvislych->value(), 3);
    EXPECT_EQ(t.f.ePrickyPoziceSvislych->text(), tObjektNaZdi::PoziceNaText({25, 50}));
    EXPECT_TRUE(t.f.eVnitrekDleStavbyNahore->isChecked());
    EXPECT_EQ(t.f.ePudorysZpusobOteviraniDveri->checkedId(), zodPosuvneDoleva);
    EXPECT_EQ(t.f.Pom.RamMaterialDole.Barva1Bgra, m44.Barva1Bgra);
    EXPECT_TRUE(t.zaznam.zaznamy.empty()) << t.zaznam.Texty().join(u'|').toStdString();

    // A number that does not parse: the message, and the fields stored before it stay.
    t.Zadej("eRamSirkaVlevo", QStringLiteral("velká"));
    ASSERT_EQ(t.zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(t.zaznam.zaznamy[0].text, QStringLiteral("Šířka rámu vlevo: hodnota „velká“ (desetinné číslo) je chybně zadána."));
    EXPECT_DOUBLE_EQ(t.o->RamSirkaVlevo, 0.05);
    // The wrong field's page comes forward with the field focused; the edit that lost the focus
    // to it does not report the same value a second time (checked by the single message above).
    EXPECT_EQ(t.f.Pages->currentWidget()->isAncestorOf(t.f.eRamSirkaVlevo), true);
    EXPECT_EQ(t.f.focusWidget(), t.f.eRamSirkaVlevo);

    // No current object: the pages are disabled and empty, the counts back at 1, 1, 0, 0.
    t.f.aDalsiStrana->click();
    EXPECT_EQ(t.f.Editor.Aktualni, nullptr);
    EXPECT_FALSE(t.f.Pages->isEnabled());
    EXPECT_TRUE(t.f.eRamSirkaVlevo->text().isEmpty());
    EXPECT_EQ(t.f.ePocetX->value(), 1);
    EXPECT_EQ(t.f.ePrickyPocetSvislych->value(), 0);
    EXPECT_EQ(t.f.ePudorysZnazornit->checkedId(), -1);
    EXPECT_EQ(t.f.Pom.VyplnMaterial.Barva1Bgra, m15.Barva1Bgra);
}

TEST(WallObjectEditor, PresetsAskFirstAndRenameByKind) {
    tOknoEditoru t;
    t.Zadej("eSirka", QStringLiteral("3"));
    t.Zadej("eRamSirkaVlevo", QStringLiteral("0.1"));
    t.zaznam.odpovedi = {0};  // No: nothing changes
    t.f.aDvere->click();
    EXPECT_EQ(t.o->Nazev, QStringLiteral("Okno 1"));
    t.zaznam.odpovedi = {1};
    t.f.aDvere->click();
    ASSERT_EQ(t.zaznam.zaznamy.size(), 2u);
    EXPECT_EQ(t.zaznam.zaznamy[1].text, QStringLiteral("Opravdu chcete nastavit standardní parametry pro dveře?"));
    EXPECT_EQ(t.o->Nazev, QStringLiteral("Dveře 1"));
    EXPECT_DOUBLE_EQ(t.o->Sirka, 1.0);
    EXPECT_DOUBLE_EQ(t.o->LevyDolniY, 0);
    EXPECT_DOUBLE_EQ(t.o->RamSirkaVlevo, 0.1);  // the door preset keeps the frame
    EXPECT_EQ(t.f.eNazev->text(), QStringLiteral("Dveře 1"));
    t.zaznam.odpovedi = {1};
    t.f.aPruh->click();
    EXPECT_EQ(t.o->Nazev, QStringLiteral("Pruh 1"));
    EXPECT_DOUBLE_EQ(t.o->RamSirkaVlevo, 0);
    EXPECT_EQ(t.o->PudorysZnazornit, zopNezobrazit);
    EXPECT_EQ(t.f.ePudorysZnazornit->checkedId(), zopNezobrazit);
}

// The list's popup menu offers the editor's commands in the state of their buttons, and an
// item does what its button does.
TEST(WallObjectEditor, TheListsPopupMenuMirrorsTheButtons) {
    tOknoEditoru t;
    std::unique_ptr<QMenu> m(t.f.NabidkaSeznamu());
    std::vector<QAction *> polozky;
    std::function<void(QMenu *)> projdi = [&](QMenu *n) {
        for (QAction *a : n->actions()) {
            if (a->menu()) projdi(a->menu());
            else if (!a->isSeparator()) polozky.push_back(a);
        }
    };
    projdi(m.get());
    // Each item, in the menu and in its submenus, with a letter no other item of its menu takes.
    for (const QString &c : KontrolaOken::PismenaNabidky(m.get())) ADD_FAILURE() << c.toStdString();
    std::vector<QPushButton *> tlacitka{t.f.aNoveOkno, t.f.aNoveDvere, t.f.aNovyPruh, t.f.aZArchivu, t.f.aVyjmout,
                                        t.f.aKopirovat, t.f.aVlozit, t.f.aOdstranitObj, t.f.aOkno, t.f.aDvere, t.f.aPruh};
    tlacitka.insert(tlacitka.end(), t.f.aZarovnat.begin(), t.f.aZarovnat.end());
    tlacitka.push_back(t.f.aZarovnatVodorovneStred);
    tlacitka.push_back(t.f.aZarovnatSvisleStred);
    tlacitka.insert(tlacitka.end(), t.f.aRoztahnout.begin(), t.f.aRoztahnout.end());
    tlacitka.push_back(t.f.aPredchoziStrana);
    tlacitka.push_back(t.f.aDalsiStrana);
    ASSERT_EQ(polozky.size(), tlacitka.size());
    int zakazanych = 0;
    for (size_t i = 0; i < tlacitka.size(); ++i) {
        EXPECT_EQ(polozky[i]->isEnabled(), tlacitka[i]->isEnabled()) << i;
        EXPECT_EQ(polozky[i]->toolTip(), tlacitka[i]->toolTip()) << i;
        zakazanych += !tlacitka[i]->isEnabled();
    }
    // "Dveře" of "Nový" adds a door, as its button does; "Odstranit" asks, and takes it away
    // again on Yes.
    const int pred = t.f.Editor.Prac.Count();
    // An item's command runs from the event loop, once the menu has finished its trigger.
    polozky[1]->trigger();
    ASSERT_EQ_EVENTUALLY(t.f.Editor.Prac.Count(), pred + 1);
    EXPECT_EQ(t.f.Editor.Aktualni->Nazev, QStringLiteral("Dveře 1"));
    std::unique_ptr<QMenu> znovu(t.f.NabidkaSeznamu());
    polozky.clear();
    projdi(znovu.get());
    t.zaznam.odpovedi = {1};
    const size_t predDotazem = t.zaznam.zaznamy.size();
    polozky[7]->trigger();
    ASSERT_EVENTUALLY(t.zaznam.zaznamy.size() > predDotazem);
    EXPECT_EQ(t.zaznam.zaznamy.back().text, QStringLiteral("Opravdu chcete odstranit označený objekt?"));
    EXPECT_EQ(t.f.Editor.Prac.Count(), pred);
    // With no current object the commands that need one are off in the menu too.
    std::unique_ptr<QMenu> bez(t.f.NabidkaSeznamu());
    polozky.clear();
    projdi(bez.get());
    for (size_t i = 0; i < tlacitka.size(); ++i) EXPECT_EQ(polozky[i]->isEnabled(), tlacitka[i]->isEnabled()) << i;
    EXPECT_GT(zakazanych, 0);
}

// The move and stretch buttons leave the window's letters to its fields: the keyboard reaches
// them through the list's menu, opened by the menu key on the list, where each has a letter.
// "l" of "Zarovnat do&leva" moves the object to the side's left edge, as the button does.
TEST(WallObjectEditor, TheMenuKeyOnTheListReachesTheMoveButtonsByTheirLetters) {
    tOknoEditoru t;
    t.Zadej("eLevyDolniX", QStringLiteral("2"));
    ASSERT_DOUBLE_EQ(t.o->LevyDolniX, 2);
    t.f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&t.f));
    QListWidget *l = t.f.eObjekty;
    ASSERT_GT(l->count(), 0);
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Menu);
    // The desktop turns the menu key into the keyboard's menu event where Qt itself does not.
    if (!QApplication::activePopupWidget()) {
        const QPoint bod = l->visualItemRect(l->currentItem() ? l->currentItem() : l->item(0)).center();
        QContextMenuEvent udalost(QContextMenuEvent::Keyboard, bod, l->viewport()->mapToGlobal(bod));
        QApplication::sendEvent(l->viewport(), &udalost);
    }
    auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(m, nullptr) << "the menu key opened no menu";
    ASSERT_TRUE(Cekani::Ukazano(m));
    QTest::keyClick(m, Qt::Key_L);
    ASSERT_TRUE(Cekani::Dockej([&] { return t.o->LevyDolniX < 2; }));
    EXPECT_DOUBLE_EQ(t.o->LevyDolniX, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Opened from a building's dialog by its windows button, the list's menu on the right button
// changes the current object with "Změnit aktuální objekt na" → "Okno", which asks first. The
// menu deletes itself on close: the question is asked only once the menu has finished its own
// trigger and is gone, so that nothing that closes menus or delivers deleted objects while the
// question waits (another popup closed, a deferred delete) pulls the menu's activation from
// under it. Each round answers Yes and the door becomes a window.
TEST(WallObjectEditor, TheListsMenuAsksOnlyOnceTheMenuIsGone) {
    tQtDialogy skutecne;
    tDialogy *predchozi = Dialogy::Nastav(&skutecne);
    tProjekt projekt;
    auto s = StavbaPetKrat(&projekt);
    tVyber v(&projekt);
    v.Add(s.get(), false);
    TStavbaForm f;
    f.Nastav(&v, nullptr, false);
    constexpr int kKol = 6;
    QPointer<QMenu> nabidka;
    QPointer<QAction> polozka;
    struct tDotaz {
        QString text;
        bool nabidkaZije = false, polozkaZije = false;
    };
    std::vector<tDotaz> dotazy;
    QStringList nazvy;
    // The question is looked at and answered from its own loop, the pointer on "Ano"; a menu
    // still up is closed and whatever waits for deletion is delivered first, as anything
    // running while a question waits may do.
    QTimer odpovidac;
    odpovidac.setInterval(0);
    QObject::connect(&odpovidac, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("odpovezeno").toBool()) return;
        box->setProperty("odpovezeno", true);
        dotazy.push_back({box->text(), !nabidka.isNull(), !polozka.isNull()});
        if (QWidget *p = QApplication::activePopupWidget()) p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("&Ano")) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    });
    odpovidac.start();
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TObjektNaZdiForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(Cekani::Ukazano(d));
        const auto akce = [](QMenu *m, const QString &text) -> QAction * {
            for (QAction *a : m->actions())
                if (QString(a->text()).remove(QLatin1Char('&')) == text) return a;
            return nullptr;
        };
        const auto klikni = [](QMenu *m, QAction *a) {
            QTest::mouseClick(m->windowHandle(), Qt::LeftButton, {}, m->actionGeometry(a).center());
        };
        for (int kolo = 0; kolo < kKol; ++kolo) {
            SCOPED_TRACE(kolo);
            // A door each round, made a window through the menu.
            QTest::mouseClick(d->aNoveDvere, Qt::LeftButton, {}, d->aNoveDvere->rect().center());
            QListWidget *l = d->eObjekty;
            ASSERT_GT(l->count(), 0);
            QListWidgetItem *radek = l->item(l->count() - 1);
            ASSERT_TRUE(radek->text().contains(QStringLiteral("Dveře")));
            const QPoint bod = l->viewport()->mapTo(d, l->visualItemRect(radek).center());
            QTest::mouseClick(d->windowHandle(), Qt::RightButton, {}, bod);
            nabidka = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_FALSE(nabidka.isNull()) << "the right button opened no menu";
            QAction *zmenit = akce(nabidka, QStringLiteral("Změnit aktuální objekt na"));
            ASSERT_NE(zmenit, nullptr);
            QMenu *pod = zmenit->menu();
            ASSERT_NE(pod, nullptr);
            klikni(nabidka, zmenit);
            ASSERT_TRUE(Cekani::Dockej([pod] { return pod->isVisible(); }));
            polozka = akce(pod, QStringLiteral("Okno"));
            ASSERT_FALSE(polozka.isNull());
            ASSERT_TRUE(polozka->isEnabled());
            klikni(pod, polozka);
            ASSERT_TRUE(Cekani::Dockej([&] { return int(dotazy.size()) == kolo + 1; }));
            Cekani::Obehni();
            nazvy << d->Editor.Aktualni->Nazev;
        }
        QTest::mouseClick(d->btnOk, Qt::LeftButton, {}, d->btnOk->rect().center());
    });
    QTest::mouseClick(f.aOkna, Qt::LeftButton, {}, f.aOkna->rect().center());
    odpovidac.stop();
    Dialogy::Nastav(predchozi);
    ASSERT_EQ(dotazy.size(), size_t(kKol));
    for (const tDotaz &q : dotazy) {
        EXPECT_EQ(q.text, QStringLiteral("Opravdu chcete nastavit standardní parametry pro okno?"));
        EXPECT_FALSE(q.nabidkaZije) << "the menu was still there under its item's question";
        EXPECT_FALSE(q.polozkaZije) << "the item was still being triggered under its question";
    }
    // Each door renamed to a window by its kind, and all of them reach the building on OK.
    ASSERT_EQ(nazvy.size(), kKol);
    for (const QString &n : nazvy) EXPECT_TRUE(n.startsWith(QStringLiteral("Okno "))) << n.toStdString();
    f.OK->click();
    ASSERT_EQ(s->ObjektyNaZdi.Count(), kKol);
    for (int i = 0; i < kKol; ++i) EXPECT_TRUE(s->ObjektyNaZdi[i].Nazev.startsWith(QStringLiteral("Okno "))) << i;
}

TEST(WallObjectEditor, UpDownStepsInWholeTenThousandths) {
    struct {
        const char *text;
        double krok;
        int smer;
        double ocekavano;
    } const kroky[] = {
        {"0.2", 0.1, 1, 0.3},     // no 0.30000000000000004
        {"1.25", 0.01, -1, 1.24},
        {"2*0.5", 0.1, 1, 1.1},   // an expression is evaluated
        {"x", 0.1, 1, 0.1},       // what does not parse counts as 0
        {"0", 0.01, -1, -0.01},
        {"1e300", 0.1, 1, 1e9},   // held within the range the arithmetic stays exact in
    };
    for (const auto &c : kroky) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tEditorObjektuNaZdi::Krok(QString::fromLatin1(c.text), c.krok, c.smer),
                  UNI::KratkyTvarCisla(c.ocekavano));
    }
    // The buttons and the wheel beside an edit step it and store the object.
    tOknoEditoru t;
    auto *nahoru = t.f.findChild<QToolButton *>(QStringLiteral("eSirkaNahoru"));
    ASSERT_NE(nahoru, nullptr);
    nahoru->click();
    EXPECT_DOUBLE_EQ(t.o->Sirka, 1.3);
    auto *dolu = t.f.findChild<QToolButton *>(QStringLiteral("eRamTloustkaDolu"));
    ASSERT_NE(dolu, nullptr);
    dolu->click();
    EXPECT_DOUBLE_EQ(t.o->RamTloustka, 0);
    QWheelEvent kolo(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(t.f.eLevyDolniY, &kolo);
    EXPECT_DOUBLE_EQ(t.o->LevyDolniY, 0.6);
    EXPECT_TRUE(t.zaznam.zaznamy.empty());
}

TEST(WallObjectEditor, HitTestsFindTheObjectAndTheSide) {
    auto s = StavbaPetKrat(nullptr);
    tObjektyNaZdi l;
    tEditorObjektuNaZdi e;
    e.Nastav(s.get(), 2.5, l);
    // Two columns 1.5 m apart of a 1.2 x 1.4 window at 1.0, 0.8; a door on side 2.
    tObjektNaZdi &okno = e.PridejNovy(0);
    okno.PocetX = 2;
    okno.KrokX = 1.5;
    e.VyberStranu(1);
    e.PridejNovy(1).LevyDolniX = 1.0;
    e.VyberStranu(0);
    struct {
        const char *nazev;
        double x, y;
        bool nalezeno;
    } const body[] = {
        {"inside the first copy", 1.5, 1.0, true},
        {"inside the second copy", 3.0, 2.0, true},
        {"on the lower left corner", 1.0, 0.8, true},
        {"on the top right corner of the second copy", 3.7, 2.2, true},
        {"between the copies", 2.35, 1.0, false},
        {"above them", 1.5, 2.21, false},
        {"where the door of side 2 stands", 1.2, 0.5, false},
    };
    for (const auto &c : body) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(e.NajdiObjektNaPozici(c.x, c.y), c.nalezeno ? &okno : nullptr);
    }
    // Sides by a plan point: sides run -2.5,-2.5 → -2.5,2.5 → 2.5,2.5 → 2.5,-2.5 → back.
    struct {
        const char *nazev;
        tBod bod;
        double tolerance;
        int strana;
    } const strany[] = {
        {"beside side 1", {-2.6, 0}, 0.2, 0},
        {"beside side 3", {2.45, 1}, 0.2, 2},
        {"too far from every side", {0, 0}, 0.2, -1},
        {"a corner is as near to two sides: the first wins", {-2.5, 2.5}, 0.2, 0},
        {"beyond the end of a side counts to its end", {-2.7, -2.7}, 0.3, 0},
    };
    for (const auto &c : strany) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(e.NajdiStranu(c.bod, c.tolerance), c.strana);
    }
}

TEST(WallObjectEditor, ObjectsAreDraggedOnATenthGridAndPickedWithTheRightButton) {
    tOknoEditoru t;
    QWidget *pb = t.f.frNahledStrana->PaintBox;
    ASSERT_TRUE(pb->isVisible());
    const QPoint stisk = t.Pixel(1.6, 1.5);
    // A move of a few pixels is no drag yet.
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, stisk);
    QMouseEvent malo(QEvent::MouseMove, QPointF(stisk + QPoint(3, -3)), pb->mapToGlobal(QPointF(stisk)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pb, &malo);
    EXPECT_DOUBLE_EQ(t.o->LevyDolniX, 1.0);
    EXPECT_DOUBLE_EQ(t.o->LevyDolniY, 0.8);
    // Then 1.23 m right and 0.31 m up: the position moves by the pointer, on a 0.1 m grid.
    const QPoint cil = t.Pixel(1.6 + 1.23, 1.5 + 0.31);
    QMouseEvent tah(QEvent::MouseMove, QPointF(cil), pb->mapToGlobal(QPointF(cil)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(pb, &tah);
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, cil);
    EXPECT_NEAR(t.o->LevyDolniX, 2.2, 1e-12);
    EXPECT_NEAR(t.o->LevyDolniY, 1.1, 1e-12);
    EXPECT_NEAR(t.o->LevyDolniX * 10, std::round(t.o->LevyDolniX * 10), 1e-9);
    // After the release a move drags nothing.
    QMouseEvent volne(QEvent::MouseMove, QPointF(stisk), pb->mapToGlobal(QPointF(stisk)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pb, &volne);
    EXPECT_NEAR(t.o->LevyDolniX, 2.2, 1e-12);
    // The right button on empty wall clears the selection, on the object picks it again. Each
    // press is released, so that no later test starts with the button held.
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, t.Pixel(0.5, 2.4));
    EXPECT_EQ(t.f.Editor.Aktualni, nullptr);
    EXPECT_FALSE(t.f.Pages->isEnabled());
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, t.Pixel(2.8, 1.8));
    EXPECT_EQ(t.f.Editor.Aktualni, t.o);
    EXPECT_EQ(t.f.eNazev->text(), QStringLiteral("Okno 1"));
    // Without a current object the left button moves nothing.
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, t.Pixel(0.5, 2.4));
    const QByteArray pred = tEditorObjektuNaZdi::Zaznam(*t.o);
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, t.Pixel(2.8, 1.8));
    QTest::mouseMove(pb, t.Pixel(4, 2));
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, t.Pixel(4, 2));
    EXPECT_EQ(tEditorObjektuNaZdi::Zaznam(*t.o), pred);
    EXPECT_TRUE(t.zaznam.zaznamy.empty());
}

TEST(WallObjectEditor, PreviewsShowTheSideItsObjectsAndPickASideByClick) {
    tOknoEditoru t;
    t.f.aNoveOkno->click();
    t.Zadej("eLevyDolniX", QStringLiteral("3.3"));
    t.Vyber(t.o);
    const auto barva = [](QWidget *w, QPoint p) {
        const QImage img = w->grab().toImage();
        const QRect okoli(p - QPoint(2, 2), QSize(5, 5));
        // The strongest colour near the point, else the darkest (lines are thin and may be
        // smoothed; the grid's light grey lies under them).
        QColor nalezena = Qt::white;
        for (int y = okoli.top(); y <= okoli.bottom(); ++y)
            for (int x = okoli.left(); x <= okoli.right(); ++x) {
                if (!img.rect().contains(x, y)) continue;
                const QColor c = img.pixelColor(x, y);
                const auto skore = [](const QColor &b) { return b.hsvSaturation() * 1000 + 255 - b.value(); };
                if (skore(c) > skore(nalezena)) nalezena = c;
            }
        return nalezena;
    };
    QWidget *strana = t.f.frNahledStrana->PaintBox;
    // The current window's left edge in red, the other window's in grey, the ground in green.
    const QColor cervena = barva(strana, t.Pixel(1.0, 1.5));
    EXPECT_GT(cervena.red(), 150);
    EXPECT_LT(cervena.green(), 100);
    const QColor seda = barva(strana, t.Pixel(3.3, 1.5));
    EXPECT_EQ(seda.red(), seda.blue());
    EXPECT_LT(seda.red(), 200);
    const QColor zelena = barva(strana, t.Pixel(2.5, 0));
    EXPECT_GT(zelena.green(), zelena.red() + 50);
    // The object preview shows the current object alone: its outline's corner is drawn.
    QWidget *objekt = t.f.frNahledObjekt->PaintBox;
    double ox = 0, oy = 0;
    t.f.frNahledObjekt->Platno->TransMonXyDouble(0, t.o->VyskaObjektuCelkem() / 2, ox, oy);
    EXPECT_NE(barva(objekt, QPoint(int(ox), int(oy))), QColor(Qt::white));

    // A click beside side 3 in the plan preview selects it.
    QWidget *pudorys = t.f.frNahledRodic->PaintBox;
    double px = 0, py = 0;
    t.f.frNahledRodic->Platno->TransMonXyDouble(2.5, 0, px, py);
    QTest::mouseClick(pudorys, Qt::LeftButton, Qt::NoModifier, QPoint(int(px) + 2, int(py)));
    EXPECT_EQ(t.f.Editor.VybranyBod, 2);
    EXPECT_EQ(t.f.eVybranyBod->text(), QStringLiteral("3"));
    // A click far from every side keeps it.
    t.f.frNahledRodic->Platno->TransMonXyDouble(0, 0, px, py);
    QTest::mouseClick(pudorys, Qt::LeftButton, Qt::NoModifier, QPoint(int(px), int(py)));
    EXPECT_EQ(t.f.Editor.VybranyBod, 2);
    EXPECT_TRUE(t.zaznam.zaznamy.empty());
}

TEST(WallObjectEditor, ThePlanPreviewLiesOnThePlansWorkingAreaColour) {
    tConfigBarvy &schema = ConfigDat::Config().DejBarevneSchemaOdkaz(toPudorys);
    const TAlphaColor puvodni = schema.BarvaPlochyBgra;
    schema.BarvaPlochyBgra = 0xFF204060u;
    {
        tOknoEditoru t;
        QWidget *pudorys = t.f.frNahledRodic->PaintBox;
        const QImage img = pudorys->grab().toImage();
        // A corner far from the building, and the building's outline still drawn on it.
        EXPECT_EQ(img.pixelColor(2, 2), QColor(0x20, 0x40, 0x60));
        double px = 0, py = 0;
        t.f.frNahledRodic->Platno->TransMonXyDouble(-2.5, 0, px, py);
        bool obrys = false;
        for (int dx = -2; dx <= 2; ++dx) obrys = obrys || img.pixelColor(int(px) + dx, int(py)) != QColor(0x20, 0x40, 0x60);
        EXPECT_TRUE(obrys);
        // The side and object previews stay white.
        EXPECT_EQ(t.f.frNahledObjekt->PaintBox->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    }
    // On a black area the selected side shows in the colour of selected elements; the other
    // sides do not take it.
    const TAlphaColor vybranePuvodne = schema.BarvaVybranychBgra;
    schema.BarvaPlochyBgra = 0xFF000000u;
    schema.BarvaVybranychBgra = 0xFF30C0F0u;
    {
        tOknoEditoru t;
        const QImage img = t.f.frNahledRodic->PaintBox->grab().toImage();
        const auto barvaVybranych = [&](double x, double y) {
            double px = 0, py = 0;
            t.f.frNahledRodic->Platno->TransMonXyDouble(x, y, px, py);
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    const QColor c = img.pixelColor(int(px) + dx, int(py) + dy);
                    if (std::abs(c.red() - 0x30) + std::abs(c.green() - 0xC0) + std::abs(c.blue() - 0xF0) < 30) return true;
                }
            return false;
        };
        EXPECT_TRUE(barvaVybranych(-2.5, 0));  // side 1 from (-2.5, -2.5) to (-2.5, 2.5)
        EXPECT_FALSE(barvaVybranych(2.5, 0));
    }
    schema.BarvaVybranychBgra = vybranePuvodne;
    schema.BarvaPlochyBgra = puvodni;
}

TEST(WallObjectEditor, TheElevationFollowsTheOutlineTheElementGivesForTheSide) {
    tProjekt projekt;
    tJinaStavba j(&projekt);
    j.Typ = 1;  // gable: the ridge over the middle of sides 1 and 3
    j.Sirka = 4;
    j.Delka = 6;
    j.Vyska1 = 2;
    j.Vyska2 = 3;
    const auto popis = [&j](int32_t strana, bool sPatou) {
        TMemoryStream s;
        j.DejPopisStrany(0, strana, s, 0.5, 0.1, sPatou);
        std::vector<double> d(size_t(s.Data().size()) / sizeof(double));
        if (!d.empty()) std::memcpy(d.data(), s.Data().constData(), d.size() * sizeof(double));
        return d;
    };
    // x, height, -y per point: both ends at the base, then the end, the ridge and the start.
    EXPECT_EQ(popis(0, true), (std::vector<double>{-2, 0.1, -3, 2, 0.1, -3, 2, 2.5, -3, 0, 3.5, -3, -2, 2.5, -3}));
    EXPECT_EQ(popis(0, false), (std::vector<double>{2, 2.5, -3, 0, 3.5, -3, -2, 2.5, -3}));
    EXPECT_EQ(popis(1, true).size(), 4u * 3);  // a long side has no ridge
    EXPECT_TRUE(popis(4, true).empty());
    EXPECT_TRUE(popis(-1, true).empty());

    tZaznamDialogu zaznam;
    tObjektyNaZdi l;
    TObjektNaZdiForm f;
    f.resize(1400, 800);
    f.Nastav2(&j, 0, 0, 3, &l);
    f.show();
    Cekani::Obehni();
    ASSERT_DOUBLE_EQ(f.Editor.DelkaStrany, 4);
    const QImage img = f.frNahledStrana->PaintBox->grab().toImage();
    const auto tmava = [&](double x, double y) {
        double px = 0, py = 0;
        f.frNahledStrana->Platno->TransMonXyDouble(x, y, px, py);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(int(std::lround(px)) + dx, int(std::lround(py)) + dy);
                if (img.rect().contains(p) && img.pixelColor(p).value() < 100) return true;
            }
        return false;
    };
    // The gable's slopes are drawn, not the box a side without an outline gets.
    EXPECT_TRUE(tmava(1, 2.5));
    EXPECT_TRUE(tmava(3, 2.5));
    EXPECT_FALSE(tmava(1, 3));
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// The dialog opens with the focus in a field, not on a button of its content: Enter, pressed
// where the keyboard's focus is, turned to the previous side when "<" came first.
TEST(WallObjectEditor, OpensWithTheFocusInAFieldSoEnterTurnsNoSide) {
    tEditorObdelniku e;
    TObjektNaZdiForm &f = e.f;
    ASSERT_TRUE(Cekani::Aktivni(&f));
    QWidget *fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus && f.isAncestorOf(fokus)) << "nothing in the dialog has the focus";
    EXPECT_EQ(qobject_cast<QPushButton *>(fokus), nullptr)
        << "the dialog opens with the focus on the button " << qobject_cast<QPushButton *>(fokus)->text().toStdString();
    const QString strana = f.eVybranyBod->text();
    QTest::keyClick(fokus, Qt::Key_Return);
    EXPECT_EQ(f.eVybranyBod->text(), strana) << "Enter turned to another side";
    f.close();
}

// Picking an object of another side in the full list brings that side into the elevation with
// its own length: the elevation kept the previous side's extent, so a short side was drawn in
// the frame of a long one.
TEST(WallObjectEditor, AnObjectPickedFromAnotherSideBringsThatSidesElevation) {
    tEditorObdelniku e;
    TObjektNaZdiForm &f = e.f;
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const auto konecStrany = [&f] {
        double px = 0, py = 0;
        f.frNahledStrana->Platno->TransMonXyDouble(f.Editor.DelkaStrany, 0, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    };
    const QPoint konecDlouhe = konecStrany();
    Uzivatel::Klikni(f.aNoveOkno);
    Uzivatel::Klikni(f.aDalsiStrana);
    ASSERT_EQ(f.eVybranyBod->text(), QStringLiteral("2"));
    const QPoint konecKratke = konecStrany();
    ASSERT_NE(konecKratke, konecDlouhe);
    Uzivatel::Klikni(f.aNoveDvere);
    Uzivatel::Klikni(f.eObjektyJenTato);
    ASSERT_EQ(f.eObjekty->count(), 2);
    ASSERT_EQ(f.eObjektyInfo->text(), QStringLiteral("2/2"));

    // The window of side 1 by a click on its item: side 1 comes back whole.
    const auto klikniPolozku = [&f](const QString &zacatek) {
        for (int i = 0; i < f.eObjekty->count(); ++i)
            if (f.eObjekty->item(i)->text().startsWith(zacatek)) {
                QTest::mouseClick(f.eObjekty->viewport(), Qt::LeftButton, {},
                                  f.eObjekty->visualItemRect(f.eObjekty->item(i)).center());
                return;
            }
        ADD_FAILURE() << "no item " << zacatek.toStdString();
    };
    klikniPolozku(QStringLiteral("1: Okno"));
    EXPECT_EQ(f.eVybranyBod->text(), QStringLiteral("1"));
    EXPECT_EQ(f.eBod->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f.Editor.DelkaStrany, 8.0);
    EXPECT_EQ(konecStrany(), konecDlouhe);
    EXPECT_EQ(f.eObjekty->currentItem()->text(), QStringLiteral("1: Okno 1"));
    // And the door of side 2 brings the short side back.
    klikniPolozku(QStringLiteral("2: Dveře"));
    EXPECT_EQ(f.eVybranyBod->text(), QStringLiteral("2"));
    EXPECT_EQ(konecStrany(), konecKratke);
    EXPECT_TRUE(e.zaznam.zaznamy.empty());
}

// An object with a user texture (and its own scale, turn and colour shifts) on every one of its
// eleven surfaces, copied and pasted, or cut and pasted, with the dialog's buttons: the pasted
// object has each surface as the original had it, none back at a default colour.
TEST(WallObjectEditor, CopiedAndCutObjectsKeepTheirUserTextures) {
    tOknoEditoru t;
    ASSERT_NE(t.o, nullptr);
    ASSERT_EQ(t.f.frMaterialy.size(), 11u);
    const auto material = [](tObjektNaZdi &o) {
        return std::vector<tMaterial *>{&o.VyplnMaterial,         &o.RamMaterialVlevo,      &o.RamMaterialVpravo,
                                        &o.RamMaterialNahore,     &o.RamMaterialDole,       &o.VnitrekMaterialVlevo,
                                        &o.VnitrekMaterialVpravo, &o.VnitrekMaterialNahore, &o.VnitrekMaterialDole,
                                        &o.PrickyMaterialVnejsi,  &o.PrickyMaterialVnitrni};
    };
    const std::vector<tMaterial *> pom = material(t.f.Pom);
    for (size_t i = 0; i < pom.size(); ++i) {
        pom[i]->SetTextExt(QByteArray("vlastni-textura-") + QByteArray::number(qulonglong(i)));
        pom[i]->SetUpravyTextury(int8_t(i + 1), int16_t(15 * i + 5), int16_t(-20 + int(i)), int8_t(3 - int(i)),
                                 int8_t(i % 4));
        emit t.f.frMaterialy[i]->PoZmene();
    }
    const std::vector<tMaterial *> puvodni = material(*t.o);
    for (size_t i = 0; i < puvodni.size(); ++i) ASSERT_EQ(puvodni[i]->Typ, tmTextExt) << i;
    std::vector<tMaterial> ocekavane;
    for (const tMaterial *m : puvodni) ocekavane.push_back(*m);
    const QString nazev = t.o->Nazev;
    for (QPushButton *kopie : {t.f.aKopirovat, t.f.aVyjmout}) {
        SCOPED_TRACE(kopie->text().toStdString());
        t.Vyber(&t.f.Editor.Prac[0]);
        const int pred = t.f.Editor.Prac.Count();
        QTest::mouseClick(kopie, Qt::LeftButton);
        QTest::mouseClick(t.f.aVlozit, Qt::LeftButton);
        EXPECT_EQ(t.f.Editor.Prac.Count(), kopie == t.f.aKopirovat ? pred + 1 : pred);
        tObjektNaZdi *vlozeny = t.f.Editor.Aktualni;
        ASSERT_NE(vlozeny, nullptr);
        EXPECT_EQ(vlozeny->Nazev, nazev);
        const std::vector<tMaterial *> m = material(*vlozeny);
        for (size_t i = 0; i < m.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m[i]->Typ, tmTextExt);
            EXPECT_EQ(m[i]->TextExt, ocekavane[i].TextExt);
            EXPECT_FALSE(m[i]->JeOdlisny(&ocekavane[i]));
            EXPECT_EQ(m[i]->Meritko, ocekavane[i].Meritko);
            EXPECT_EQ(m[i]->Natoceni, ocekavane[i].Natoceni);
            EXPECT_EQ(m[i]->Odstin, ocekavane[i].Odstin);
            EXPECT_EQ(m[i]->Sytost, ocekavane[i].Sytost);
            EXPECT_EQ(m[i]->Jas, ocekavane[i].Jas);
            // And the dialog shows the pasted object's surfaces.
            EXPECT_FALSE(pom[i]->JeOdlisny(&ocekavane[i]));
        }
    }
    EXPECT_TRUE(t.zaznam.zaznamy.empty()) << t.zaznam.Texty().join(u'|').toStdString();
}

#include <QBuffer>
#include <QImage>

#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"

namespace {
// The editor on the wall of a 5 x 5 m building in a project's plan, as the dialog finds it
// there; the project's own texture, where one is given, is in the project before the dialog
// opens.
struct tEditorVProjektu {
    tProjekt projekt;
    tObjektyNaZdi l;
    TObjektNaZdiForm f;
    explicit tEditorVProjektu(std::unique_ptr<tDefiniceVlastniTextury> textura = nullptr) {
        if (textura) {
            projekt.VlastniTextury->Pridej(std::move(textura));
            projekt.VlastniTextury->DoplnDoTextur();
        }
        tStavba *s = StavbaPetKrat(&projekt).release();
        projekt.VsechnyPrvky.Add(s);
        f.Nastav2(s, 0, 0, 2.5, &l);
        f.show();
    }
};

// A new window whose fill shows a texture only its project keeps (a picture of one colour),
// copied with "Kopírovat"; the project is then closed, so that the texture is known nowhere
// but on the clipboard. uid gets the texture's.
void ZkopirujOknoSTexturouProjektu(const QString &nazev, Qt::GlobalColor barva, QByteArray &uid) {
    QByteArray png;
    {
        QImage obrazek(4, 4, QImage::Format_RGB32);
        obrazek.fill(barva);
        QBuffer b(&png);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        ASSERT_TRUE(obrazek.save(&b, "PNG"));
    }
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    d->Nazev = nazev;
    d->SirkaM = d->VyskaM = 1;
    TMemoryStream m(png);
    d->NahrajObrazek(&m, png.size());
    uid = d->Uid();
    ASSERT_FALSE(uid.isEmpty());
    tEditorVProjektu a(std::move(d));
    QTest::mouseClick(a.f.aNoveOkno, Qt::LeftButton);
    ASSERT_NE(a.f.Editor.Aktualni, nullptr);
    a.f.Pom.VyplnMaterial.SetTextExt(uid);
    emit a.f.frMaterialy[0]->PoZmene();
    ASSERT_NE(a.f.Editor.Aktualni->VyplnMaterial.DejTexturu(), nullptr);
    QTest::mouseClick(a.f.aKopirovat, Qt::LeftButton);
}
} // namespace

// A window copied in one project and pasted in another: a texture that only the first project
// keeps comes along with its picture, so the pasted window's fill shows it in the second
// project instead of falling back to a plain colour.
TEST(WallObjectEditor, AWindowPastedIntoAnotherProjectBringsItsProjectTexture) {
    tZaznamDialogu zaznam;
    QByteArray uid;
    ASSERT_NO_FATAL_FAILURE(ZkopirujOknoSTexturouProjektu(QStringLiteral("Omítka"), Qt::darkYellow, uid));
    // The first project is closed: its texture has left the library.
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr);
    tEditorVProjektu e;
    TObjektNaZdiForm &f = e.f;
    ASSERT_TRUE(f.aVlozit->isEnabled());
    QTest::mouseClick(f.aVlozit, Qt::LeftButton);
    ASSERT_NE(f.Editor.Aktualni, nullptr);
    const tMaterial &vypln = f.Editor.Aktualni->VyplnMaterial;
    EXPECT_EQ(vypln.Typ, tmTextExt);
    EXPECT_EQ(vypln.TextExt, uid);
    EXPECT_NE(vypln.DejTexturu(), nullptr);
    EXPECT_NE(e.projekt.VlastniTextury->NajdiPodleUid(uid), nullptr);
    EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();
}

#include <QClipboard>
#include <QMimeData>

#include "core/FormatySchranky.h"

// "Vložit" with damaged wall-object data on the clipboard (the object, or the user textures
// that came with it): the reason goes to the program's error handler (which shows it and
// writes it to the event log), as one box; no object is added, and neither the project nor the
// program's texture list takes the textures that came along.
TEST(WallObjectEditor, DamagedClipboardDataAreReportedAsAnErrorAndAddNothing) {
    tZaznamDialogu zaznam;
    QStringList ohlaseno;
    auto predchozi = UNI::NastavObsluhuChyb([&](const QString &t) {
        ohlaseno << t;
        Dialogy::Aktualni().Zprava(QStringLiteral("Chyba"), t);
    });
    // A window whose fill shows a texture only its project keeps, copied there; the project is
    // then closed, so that the texture is known nowhere else.
    QByteArray uid;
    ASSERT_NO_FATAL_FAILURE(ZkopirujOknoSTexturouProjektu(QStringLiteral("Obklad"), Qt::darkCyan, uid));
    const QMimeData *zkopirovano = QGuiApplication::clipboard()->mimeData();
    const QByteArray objekt = zkopirovano->data(QString::fromLatin1(kFormatSchrankyOkna));
    const QByteArray textury = zkopirovano->data(QString::fromLatin1(kFormatSchrankyTextury));
    ASSERT_GT(objekt.size(), 20);
    ASSERT_FALSE(textury.isEmpty());
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr);
    tEditorVProjektu e;
    TObjektNaZdiForm &f = e.f;
    const struct {
        const char *proc;
        QByteArray objekt, textury;
    } pripady[] = {
        {"the object cut short", objekt.left(20), textury},
        {"the textures cut short", objekt, textury.left(textury.size() / 2)},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.proc);
        auto *md = new QMimeData;
        md->setData(QString::fromLatin1(kFormatSchrankyOkna), c.objekt);
        md->setData(QString::fromLatin1(kFormatSchrankyTextury), c.textury);
        QGuiApplication::clipboard()->setMimeData(md);
        const int pred = f.Editor.Prac.Count();
        zaznam.zaznamy.clear();
        ohlaseno.clear();
        ASSERT_TRUE(f.aVlozit->isEnabled());
        QTest::mouseClick(f.aVlozit, Qt::LeftButton);
        EXPECT_EQ(f.Editor.Prac.Count(), pred);
        ASSERT_EQ(ohlaseno.size(), 1);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u) << zaznam.Texty().join(u'|').toStdString();
        EXPECT_EQ(zaznam.zaznamy[0].titulek, QStringLiteral("Chyba"));
        EXPECT_EQ(zaznam.zaznamy[0].text, ohlaseno[0]);
        EXPECT_EQ(e.projekt.VlastniTextury->Count(), 0) << "the project took the textures of a paste that failed";
        EXPECT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr) << "the program's list took them";
    }
    UNI::NastavObsluhuChyb(std::move(predchozi));
}
