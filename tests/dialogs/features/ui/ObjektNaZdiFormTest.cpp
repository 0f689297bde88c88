// The wall-object editor: sides wrap and curved sides take nothing, new objects are numbered
// by kind, paste keeps name and position, aligning and stretching stop at neighbours and the
// side's ends, the list counts its side's objects, and the building dialog hands the edited
// list to its one element only on its own OK.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "elements/landscape/Stavby.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// A 5 x 5 m building walked clockwise: every side is 5 m long.
std::unique_ptr<tStavba> StavbaPetKrat(tProjekt *p) {
    auto s = std::make_unique<tStavba>(p);
    const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
    s->OdstranCary();
    s->VytvorCaru(4, v, 0xF00B);
    return s;
}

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
    EXPECT_THROW(e.Vloz(tEditorObjektuNaZdi::Zaznam(jiny).left(20)), ExHortana);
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
    QTimer::singleShot(0, [&] {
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
    QTimer::singleShot(0, [&] {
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
    QTimer::singleShot(0, [&] {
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
