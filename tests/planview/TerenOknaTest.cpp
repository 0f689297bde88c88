// The terrain in the drawing windows: entering points and edges with the mouse, the terrain
// window's commands, and the coordinate pane with the terrain height under the pointer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "common/ZaznamDialogu.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Tazeni.h"
#include "project/Vykres.h"
#include "project/KodyPrvku.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/TerenTestPomocne.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"

namespace {

// Keeps the last text of the coordinate pane.
struct tHlavniSouradnice : IHlavniOknoPlanu {
    void PridejOknoVykresu(TZobrazeniForm *) override {}
    void OdeberOknoVykresu(TZobrazeniForm *) override {}
    void UkazSouradnice(const QString &text) override {
        Text = text;
        ++Pocet;
    }
    QString Text;
    int Pocet = 0;
};

class TerenOkna_ : public ::testing::Test {
protected:
    void SetUp() override {
        fObrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
        tConfig &c = ConfigDat::Config();
        fSirka = c.SirkaMonitoru;
        fPrichyceni = c.VodiciCaryVzdalenostPrichyceniPx;
        fDesMist = c.DesMistaSouradnic;
        c.SirkaMonitoru = 480;  // 40 px per metre at 1:100
        c.VodiciCaryVzdalenostPrichyceniPx = 0;
        c.DesMistaSouradnic = 2;
        fPuvodniLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        fStareHlavni = ZobrazeniForm::NastavHlavniOkno(&fHlavni);
        // The program registers the geodata conversions at start-up; the status text of the
        // other systems goes through them.
        fStaryPrevod = SluzbyProjektu::NastavPrevodSouradnic(&fPrevod);
        T.teren->SetIdPrvku(77);
        T.projekt.Teren.Add(T.teren.get(), false);
    }
    void TearDown() override {
        TazeniGlobal().Tahne = taNic;
        fOkno.reset();
        T.projekt.Teren.Remove(T.teren.get());
        ZobrazeniForm::NastavHlavniOkno(fStareHlavni);
        SluzbyProjektu::NastavPrevodSouradnic(fStaryPrevod);
        QLocale::setDefault(fPuvodniLocale);
        tConfig &c = ConfigDat::Config();
        c.SirkaMonitoru = fSirka;
        c.VodiciCaryVzdalenostPrichyceniPx = fPrichyceni;
        c.DesMistaSouradnic = fDesMist;
        PohledOkna::NastavZdrojObrazovky(fObrazovka);
    }
    // A window of the test's project: the terrain's own or the plan.
    void Okno(bool teren) {
        fOkno = std::make_unique<TZobrazeniForm>();
        fOkno->NastavProjekt(&T.projekt, 1);
        if (teren) fOkno->NastavOkno_Teren(T.teren.get(), &T.L(), T.teren->IdPrvku());
        fOkno->resize(420, 320);
        fOkno->NastavMeritko(100);
        fOkno->show();
        ASSERT_TRUE(Cekani::Ukazano(fOkno.get()));
        pb = fOkno->PaintBox();
        pb->repaint();
        QCoreApplication::processEvents();
    }
    QPoint Px(double x, double y) const {
        double px, py;
        fOkno->Platno().TransMonXyDouble(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
    // The plan point of a pixel, as the window computes it for a press there.
    tBod Plan(QPoint p) const {
        double x, y;
        fOkno->Platno().TransPrjXyDouble(p.x(), p.y(), x, y);
        return {x, y};
    }
    void Tahni(QPoint od, QPoint kam) {
        QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
        QTest::mouseMove(pb, od + (kam - od) / 2);
        QTest::mouseMove(pb, kam);
        QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kam);
    }

    int PocetPipnuti() {
        const int n = int(std::count_if(fZpravy.zaznamy.begin(), fZpravy.zaznamy.end(),
                                        [](const tZaznamDialogu::tZaznam &z) { return z.druh == "Pipni"; }));
        fZpravy.zaznamy.clear();
        return n;
    }

    tTestTeren T;
    tZaznamSluzeb fSluzby;
    tSkriptDialogu fDialogy;
    tZaznamDialogu fZpravy;
    tHlavniSouradnice fHlavni;
    IHlavniOknoPlanu *fStareHlavni = nullptr;
    tPrevodSouradnicProjektu fPrevod;
    IPrevodSouradnic *fStaryPrevod = nullptr;
    std::unique_ptr<TZobrazeniForm> fOkno;
    QWidget *pb = nullptr;
    std::function<tObrazovka()> fObrazovka;
    QLocale fPuvodniLocale;
    int32_t fSirka = 0, fPrichyceni = 0;
    uint8_t fDesMist = 0;
};

} // namespace

TEST_F(TerenOkna_, ZadavaniBoduSAutomatickymPropojenim) {
    struct tPripad {
        const char *nazev;
        bool propojit, vyhladit, minulyPomocny;
        int hran;
    } pripady[] = {
        {"bez propojení", false, false, false, 0},
        {"propojení rovnou hranou", true, false, false, 1},
        {"propojení obloukem", true, true, false, 1},
        {"pomocný bod se nepropojí", true, false, true, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        T.L().FreeObjectsAndClear();
        T.projekt.UndoZaznamy.Vymaz();
        Okno(true);
        fZpravy.zaznamy.clear();
        tTeren &t = *T.teren;
        t.Zadavani = ztBod;
        t.PtatNaVysku = false;
        t.AutoPropojit = c.propojit;
        t.AutoPropojitVyhladit = c.vyhladit;
        t.LastZ = 3.5;
        t.MinulyBod = 0;
        const int32_t operace = T.projekt.CisloPosledniOperace;
        const QPoint p1 = Px(-2, 1), p2 = Px(2, -1);
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, p1);
        ASSERT_EQ(T.Vsechny<tBodTerenu>().size(), 1u);
        T.Vsechny<tBodTerenu>()[0]->Pomocny = c.minulyPomocny;
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, p2);
        const auto body = T.Vsechny<tBodTerenu>();
        ASSERT_EQ(body.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const tBod kde = Plan(i == 0 ? p1 : p2);
            EXPECT_DOUBLE_EQ(body[size_t(i)]->X, kde.xx);
            EXPECT_DOUBLE_EQ(body[size_t(i)]->Y, kde.yy);
            EXPECT_DOUBLE_EQ(body[size_t(i)]->Z, 3.5);
        }
        // Nothing gets selected, the last point is remembered, each click is an operation.
        EXPECT_EQ(T.projekt.Vyber.Count(), 0);
        EXPECT_EQ(t.MinulyBod, body[1]->IdPrvku());
        EXPECT_EQ(T.projekt.CisloPosledniOperace, operace + 2);
        const auto hrany = T.Vsechny<tUseckaTerenu>();
        ASSERT_EQ(int(hrany.size()), c.hran);
        // Each click is one undo step, the edge that joined its point included.
        EXPECT_EQ(T.projekt.UndoZaznamy.Count(), 2);
        // A connection that cannot be made is announced by a beep.
        EXPECT_EQ(PocetPipnuti(), c.propojit && !c.hran ? 1 : 0);
        if (c.hran) {
            const tUseckaTerenu *u = hrany[0];
            EXPECT_TRUE(u->JsemToJa(body[0]->IdPrvku(), body[1]->IdPrvku()));
            EXPECT_EQ(u->Vyhladit, c.vyhladit);
            EXPECT_EQ(u->Bod1, body[0]);
            for (const tBodTerenu *b : body) {
                EXPECT_EQ(b->SeznamHran.Count(), 1);
                EXPECT_GE(b->DEJINDEXUSECKY(u->IdPrvku()), 0);
            }
        }
    }
}

TEST_F(TerenOkna_, TazenimHranyVzniknouTrojuhelniky) {
    tBodTerenu *a = T.Bod(-3, -2, 1), *b = T.Bod(3, -2, 2), *c = T.Bod(0, 2, 3);
    T.Usecka(a, b);
    T.Usecka(b, c);
    Okno(true);
    T.teren->Zadavani = ztUseckaHrana;
    // A click on a point starts an edge that waits for its second point; a click near the same
    // point again would join it with itself: refused with a beep, nothing made.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(0.2, 1.9));
    EXPECT_EQ(T.PocetHran(), 2);
    EXPECT_EQ(PocetPipnuti(), 0);
    EXPECT_EQ(TazeniGlobal().Tahne, taTvoriUseckuHrana);
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(0.1, 1.8));
    EXPECT_EQ(T.PocetHran(), 2);
    EXPECT_EQ(PocetPipnuti(), 1);
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    // From near C to near A: the closing edge and the triangle it completes.
    const int32_t operace = T.projekt.CisloPosledniOperace;
    Tahni(Px(0.2, 1.8), Px(-2.8, -1.9));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    ASSERT_EQ(T.PocetHran(), 3);
    const tUseckaTerenu *nova = T.Vsechny<tUseckaTerenu>().back();
    EXPECT_TRUE(nova->JsemToJa(c->IdPrvku(), a->IdPrvku()));
    EXPECT_FALSE(nova->Vyhladit);
    EXPECT_NE(T.Troj(a, b, c), nullptr);
    EXPECT_EQ(T.projekt.CisloPosledniOperace, operace + 1);
    // Drawn again: the edge exists, so no second one.
    Tahni(Px(0.2, 1.8), Px(-2.8, -1.9));
    EXPECT_EQ(T.PocetHran(), 3);
    EXPECT_EQ(T.PocetTroj(), 1);
}

// The edge tool as a new user tries it: a click on one point and a click on another make the
// edge, also while a point is selected (the one just entered, or one picked to look at); the
// right button lets a started edge go.
TEST_F(TerenOkna_, HranaKlepnutimNaDvaBodyIPriVyberu) {
    tBodTerenu *a = T.Bod(-3, -2, 1), *b = T.Bod(3, -2, 2), *c = T.Bod(0, 2, 3);
    T.Usecka(a, b);
    T.Usecka(b, c);
    Okno(true);
    T.teren->Zadavani = ztUseckaOblouk;
    T.projekt.Select(b, fOkno.get(), true);
    ASSERT_EQ(T.projekt.Vyber.Count(), 1);
    const double bx = b->X, by = b->Y;
    // Started on C, the pointer wanders without a button, the right button lets it go.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(0.1, 2.1));
    QTest::mouseMove(pb, Px(-1, 0));
    EXPECT_EQ(TazeniGlobal().Tahne, taTvoriUseckuOblouk);
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, Px(-1, 0));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_EQ(T.PocetHran(), 2);
    // C, then A: the curved closing edge and its triangle; the selected point did not move.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(0.1, 2.1));
    QTest::mouseMove(pb, Px(-1.5, 0));
    QTest::mouseMove(pb, Px(-2.9, -1.9));
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(-2.9, -1.9));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    ASSERT_EQ(T.PocetHran(), 3);
    const tUseckaTerenu *nova = T.Vsechny<tUseckaTerenu>().back();
    EXPECT_TRUE(nova->JsemToJa(c->IdPrvku(), a->IdPrvku()));
    EXPECT_TRUE(nova->Vyhladit);
    EXPECT_NE(T.Troj(a, b, c), nullptr);
    EXPECT_EQ(b->X, bx);
    EXPECT_EQ(b->Y, by);
    EXPECT_EQ(PocetPipnuti(), 0);
    // The tool switched off while an edge waits: the next click only lets the edge go.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(3.1, -2.1));
    ASSERT_EQ(TazeniGlobal().Tahne, taTvoriUseckuOblouk);
    T.teren->Zadavani = ztNic;
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(0.1, 2.1));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_EQ(T.PocetHran(), 3);
}

TEST_F(TerenOkna_, TazeniHranyBezBoduNezacne) {
    Okno(true);
    T.teren->Zadavani = ztUseckaOblouk;
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, Px(0, 0));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_EQ(PocetPipnuti(), 1);
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, Px(0, 0));
    EXPECT_EQ(T.L().Count(), 0);
}

TEST_F(TerenOkna_, PrikazyTerenuJenVOkneTerenu) {
    struct tPripad {
        tKodPrikazu kod;
        std::function<void(tSkriptDialogu &)> dialog;
        // The check after the command: true when the terrain changed as the command does.
        std::function<bool(tTestTeren &)> zmeneno;
    } pripady[] = {
        {pkPosunoutTeren, [](tSkriptDialogu &d) { d.posunX = 2, d.posunY = -1; },
         [](tTestTeren &t) { return t.Vsechny<tBodTerenu>()[0]->X == 2 && t.Vsechny<tBodTerenu>()[0]->Y == -1; }},
        {pkOtocitTeren, [](tSkriptDialogu &d) { d.uhelStupne = 90, d.stredX = 0, d.stredY = 0; },
         [](tTestTeren &t) { return std::fabs(std::fabs(t.Vsechny<tBodTerenu>()[1]->Y) - 4) < 1e-9; }},
        {pkHromadnaZmenaVysky, [](tSkriptDialogu &d) { d.vsechnyBody = true, d.zmenaVysky = 1.5; },
         [](tTestTeren &t) { return t.Vsechny<tBodTerenu>()[0]->Z == 1.5; }},
        {pkPomocneBodyNaPlatne, [](tSkriptDialogu &) {},
         [](tTestTeren &t) { return !t.Vsechny<tBodTerenu>()[3]->Pomocny; }},
        {pkPropojitBodyTerenu, [](tSkriptDialogu &) {}, [](tTestTeren &t) { return t.PocetTroj() > 0; }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.kod);
        for (const bool oknoTerenu : {false, true}) {
            T.L().FreeObjectsAndClear();
            T.Bod(0, 0, 0);
            T.Bod(4, 0, 0);
            T.Bod(0, 4, 0);
            T.Bod(3, 3, 0, true);
            T.Usecka(T.Vsechny<tBodTerenu>()[0], T.Vsechny<tBodTerenu>()[1], false);
            fDialogy.otevreno = 0;
            fZpravy.odpovedi = {1};
            c.dialog(fDialogy);
            Okno(oknoTerenu);
            const int32_t operace = T.projekt.CisloPosledniOperace;
            fOkno->ProvedPrikaz(c.kod, 0);
            EXPECT_EQ(c.zmeneno(T), oknoTerenu) << (oknoTerenu ? "okno terénu" : "půdorys");
            EXPECT_EQ(fDialogy.otevreno > 0, oknoTerenu && c.kod != pkPomocneBodyNaPlatne);
            EXPECT_EQ(T.projekt.CisloPosledniOperace, operace + 1);
        }
    }
}

// Duplicating everything selected in a terrain window copies the points only: edges and
// triangles belong to the terrain's network, so the copies stand free, shifted off the
// originals, and the original network keeps all its edges and its triangle.
TEST_F(TerenOkna_, DuplikovaniKopirujeJenBody) {
    // A small triangle, so that no copy (shifted by 1 m) lands in it and removes it.
    tBodTerenu *a = T.Bod(0, 0, 1), *b = T.Bod(0.5, 0, 2), *c = T.Bod(0, 0.5, 3);
    T.Usecka(a, b);
    T.Usecka(b, c);
    T.Usecka(c, a);
    ASSERT_EQ(T.PocetTroj(), 1);
    Okno(true);
    fOkno->ProvedPrikaz(pkVybratVse, 0);
    ASSERT_EQ(T.projekt.Vyber.Count(), 7);
    fOkno->ProvedPrikaz(pkDuplikovat, 0);
    const auto body = T.Vsechny<tBodTerenu>();
    ASSERT_EQ(body.size(), 6u);
    EXPECT_EQ(T.PocetHran(), 3);
    EXPECT_EQ(T.PocetTroj(), 1);
    EXPECT_EQ(T.projekt.Vyber.Count(), 3);  // the copies are selected
    for (tBodTerenu *o : {a, b, c}) EXPECT_EQ(o->SeznamHran.Count(), 2);
    int kopie = 0;
    for (tBodTerenu *k : body) {
        if (k == a || k == b || k == c) continue;
        ++kopie;
        EXPECT_TRUE(T.projekt.Vyber.IndexOf(k) >= 0);
        EXPECT_EQ(k->SeznamHran.Count(), 0);
        EXPECT_FALSE(k->X == a->X && k->Y == a->Y);
        EXPECT_FALSE(k->X == b->X && k->Y == b->Y);
        EXPECT_FALSE(k->X == c->X && k->Y == c->Y);
    }
    EXPECT_EQ(kopie, 3);
}

TEST_F(TerenOkna_, SouradniceAVyskaVeStavu) {
    // A plane z = 1 + x / 2 over the triangle (0, 0), (8, 0), (0, 8).
    tBodTerenu *a = T.Bod(0, 0, 1), *b = T.Bod(8, 0, 5), *c = T.Bod(0, 8, 1);
    T.Usecka(a, b);
    T.Usecka(b, c);
    T.Usecka(c, a);
    ASSERT_EQ(T.PocetTroj(), 1);
    struct tPripad {
        const char *nazev;
        bool oknoTerenu;
        int16_t aktTeren;
        double x, y;
        bool vyska;
    } pripady[] = {
        {"půdorys nad aktuálním terénem", false, 0, 2, 1, true},
        {"mimo terén bez výšky", false, 0, -2, 1, false},
        {"bez aktuálního terénu", false, 1, 2, 1, false},
        {"okno terénu má svůj", true, 1, 3, 2, true},
    };
    const QLocale cs;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        T.projekt.Vykres.AktTerenIndex = c.aktTeren;
        Okno(c.oknoTerenu);
        const QPoint p = Px(c.x, c.y);
        const tBod kde = Plan(p);
        ASSERT_LT(std::hypot(kde.xx - c.x, kde.yy - c.y), 0.02);
        QString cekano = QStringLiteral("X=%1 Y=%2").arg(cs.toString(kde.xx, 'f', 2), cs.toString(kde.yy, 'f', 2));
        if (c.vyska) cekano += QStringLiteral(" Z=") + cs.toString(1 + kde.xx / 2, 'f', 2);
        QTest::mouseMove(pb, p + QPoint(5, 5));
        QTest::mouseMove(pb, p);
        EXPECT_EQ(fHlavni.Text, cekano);
    }
}

TEST_F(TerenOkna_, SouradniceVeZvolenemSystemu) {
    Okno(false);
    tVykres &v = T.projekt.Vykres;
    struct tPripad {
        bool poloha;
        tFormatSouradnic format;
        const char *zacatek;
    } pripady[] = {
        {false, souWgs84, "X="},  // without the plot's position the plan's own coordinates
        {true, souLokalni, "X="},
        {true, souWgs84, "N 50°"},
        {true, souJtsk, "Y="},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.zacatek);
        v.GpsPoziceSirka = c.poloha ? 50.0875 : 0;
        v.GpsPoziceDelka = c.poloha ? 14.4214 : 0;
        v.FormatSouradnic = c.format;
        QTest::mouseMove(pb, Px(1, 1));
        QTest::mouseMove(pb, Px(0, 0));
        EXPECT_TRUE(fHlavni.Text.startsWith(QString::fromUtf8(c.zacatek))) << fHlavni.Text.toStdString();
    }
    // Prague's reference position itself, in degrees, minutes and seconds and in the grid.
    v.FormatSouradnic = souWgs84;
    QTest::mouseMove(pb, Px(1, 1));
    QTest::mouseMove(pb, Px(0, 0));
    const tBod nula = Plan(Px(0, 0));
    ASSERT_LT(std::hypot(nula.xx, nula.yy), 0.02);
    EXPECT_TRUE(fHlavni.Text.startsWith(QString::fromUtf8("N 50°5'1"))) << fHlavni.Text.toStdString();
    EXPECT_TRUE(fHlavni.Text.contains(QString::fromUtf8(" E 14°25'1"))) << fHlavni.Text.toStdString();
    v.FormatSouradnic = souJtsk;
    QTest::mouseMove(pb, Px(1, 1));
    QTest::mouseMove(pb, Px(0, 0));
    // Central Prague lies near Y = -743,000 and X = -1,043,000 in the national grid, written
    // with the signs the settings dialog, the dimensions and the shapefiles use.
    const QStringList casti = fHlavni.Text.split(u' ');
    ASSERT_EQ(casti.size(), 2) << fHlavni.Text.toStdString();
    const double y = QLocale().toDouble(casti[0].mid(2)), x = QLocale().toDouble(casti[1].mid(2));
    EXPECT_NEAR(y, -743000, 3000);
    EXPECT_NEAR(x, -1043000, 3000);
    // UTM, easting first, against reference points of an independent projection library
    // (zone 33 north); a failed conversion shows "?".
    v.FormatSouradnic = souUtm;
    struct tUtm {
        double sirka, delka, vychod, sever;
    } const utm[] = {{50.0, 14.01, 429050.2046, 5539100.2806}, {50.0, 12.05, 288598.2803, 5542801.3927}};
    for (const tUtm &u : utm) {
        v.GpsPoziceSirka = u.sirka;
        v.GpsPoziceDelka = u.delka;
        QTest::mouseMove(pb, Px(1, 1));
        QTest::mouseMove(pb, Px(0, 0));
        const QStringList c = fHlavni.Text.split(u' ');
        ASSERT_EQ(c.size(), 2) << fHlavni.Text.toStdString();
        ASSERT_TRUE(c[0].startsWith(u"X=") && c[1].startsWith(u"Y=")) << fHlavni.Text.toStdString();
        bool ok1 = false, ok2 = false;
        // The pointer's pixel lies within 2 cm of the origin (as far off in UTM), and the
        // series agrees with the reference to a few centimetres.
        const double odchylka = std::hypot(nula.xx, nula.yy) * 1.001 + 0.05;
        EXPECT_NEAR(QLocale().toDouble(c[0].mid(2), &ok1), u.vychod, odchylka);
        EXPECT_NEAR(QLocale().toDouble(c[1].mid(2), &ok2), u.sever, odchylka);
        EXPECT_TRUE(ok1 && ok2) << fHlavni.Text.toStdString();
    }
    // Near the pole UTM does not reach.
    v.GpsPoziceSirka = 85;
    v.GpsPoziceDelka = 14;
    QTest::mouseMove(pb, Px(1, 1));
    QTest::mouseMove(pb, Px(0, 0));
    EXPECT_EQ(fHlavni.Text, QStringLiteral("?"));
}

TEST_F(TerenOkna_, PrepinaceZobrazeniTerenu) {
    struct tPripad {
        tKodPrikazu vypnout;
        bool tTerenZobrazit::*priznak;
    } pripady[] = {
        {pkTerenPrvkyVykresuVypnout, &tTerenZobrazit::ZobrazitPrvkyVykresu},
        {pkTerenBodyVypnout, &tTerenZobrazit::ZobrazitBody},
        {pkTerenUseckyVypnout, &tTerenZobrazit::ZobrazitUsecky},
        {pkTerenPrickyVypnout, &tTerenZobrazit::ZobrazitPricky},
        {pkTerenPrechodyVypnout, &tTerenZobrazit::ZobrazitPrechody},
        {pkTerenMrizkaVypnout, &tTerenZobrazit::ZobrazitMrizku},
        {pkTerenVrstevniceVypnout, &tTerenZobrazit::ZobrazitVrstevnice},
        {pkTerenVykopyVypnout, &tTerenZobrazit::ZobrazitVykopy},
        {pkTerenVyskaBoduVypnout, &tTerenZobrazit::ZobrazitVyskuBodu},
        {pkTerenPoznamkaBoduVypnout, &tTerenZobrazit::ZobrazitPoznamkuBodu},
    };
    Okno(true);
    tTeren &t = *T.teren;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.vypnout);
        const tTerenZobrazit pred3D = t.Zobrazit3D;
        fOkno->ProvedPrikaz(tKodPrikazu(c.vypnout + 1), 0);
        EXPECT_TRUE(t.Zobrazit2D.*c.priznak);
        fOkno->ProvedPrikaz(c.vypnout, 0);
        EXPECT_FALSE(t.Zobrazit2D.*c.priznak);
        // The terrain window's switches leave the 3D display alone.
        EXPECT_EQ(t.Zobrazit3D, pred3D);
    }
    // Transitions and cut and fill colour the same triangles: switching one on drops the other.
    fOkno->ProvedPrikaz(pkTerenPrechodyZapnout, 0);
    fOkno->ProvedPrikaz(pkTerenVykopyZapnout, 0);
    EXPECT_TRUE(t.Zobrazit2D.ZobrazitVykopy);
    EXPECT_FALSE(t.Zobrazit2D.ZobrazitPrechody);
    fOkno->ProvedPrikaz(pkTerenPrechodyZapnout, 0);
    EXPECT_TRUE(t.Zobrazit2D.ZobrazitPrechody);
    EXPECT_FALSE(t.Zobrazit2D.ZobrazitVykopy);
    // Switching one off again gives the other back as the user had it: a toggle pair leaves
    // the display, which the project saves, as it was.
    for (const bool prechody : {true, false}) {
        SCOPED_TRACE(prechody);
        fOkno->ProvedPrikaz(prechody ? pkTerenPrechodyZapnout : pkTerenPrechodyVypnout, 0);
        fOkno->ProvedPrikaz(pkTerenVykopyZapnout, 0);
        EXPECT_FALSE(t.Zobrazit2D.ZobrazitPrechody);
        fOkno->ProvedPrikaz(pkTerenVykopyVypnout, 0);
        EXPECT_EQ(t.Zobrazit2D.ZobrazitPrechody, prechody);
        EXPECT_FALSE(t.Zobrazit2D.ZobrazitVykopy);
    }
    fOkno->ProvedPrikaz(pkTerenVykopyZapnout, 0);
    fOkno->ProvedPrikaz(pkTerenPrechodyZapnout, 0);
    fOkno->ProvedPrikaz(pkTerenPrechodyVypnout, 0);
    EXPECT_TRUE(t.Zobrazit2D.ZobrazitVykopy);
    EXPECT_FALSE(t.Zobrazit2D.ZobrazitPrechody);
    // What the user switched in between stays: transitions put off by cut and fill, then
    // switched on and off again by hand, stay off when cut and fill goes.
    fOkno->ProvedPrikaz(pkTerenPrechodyZapnout, 0);
    fOkno->ProvedPrikaz(pkTerenVykopyZapnout, 0);
    fOkno->ProvedPrikaz(pkTerenPrechodyZapnout, 0);
    fOkno->ProvedPrikaz(pkTerenPrechodyVypnout, 0);
    EXPECT_TRUE(t.Zobrazit2D.ZobrazitVykopy);
    fOkno->ProvedPrikaz(pkTerenVykopyVypnout, 0);
    EXPECT_FALSE(t.Zobrazit2D.ZobrazitPrechody);
    fOkno->ProvedPrikaz(pkTerenPrechodyZapnout, 0);
    // A plan window has no terrain of its own: nothing changes.
    const tTerenZobrazit pred2D = t.Zobrazit2D, pred3D = t.Zobrazit3D;
    Okno(false);
    for (const tPripad &c : pripady) fOkno->ProvedPrikaz(tKodPrikazu(c.vypnout + (t.Zobrazit2D.*c.priznak ? 0 : 1)), 0);
    EXPECT_EQ(t.Zobrazit2D, pred2D);
    EXPECT_EQ(t.Zobrazit3D, pred3D);
}

TEST_F(TerenOkna_, RezimZadavaniASeznamUsecek) {
    tBodTerenu *a = T.Bod(0, 0), *b = T.Bod(4, 0), *c = T.Bod(0, 4);
    tUseckaTerenu *ab = T.Usecka(a, b, false), *bc = T.Usecka(b, c, false);
    Okno(true);
    tTeren &t = *T.teren;
    // The mode: a change clears the selection, the same mode again keeps it.
    T.projekt.Select(a, fOkno.get(), true);
    fOkno->ProvedPrikaz(pkZadavaniTerenuKonec, 0);
    EXPECT_EQ(T.projekt.Vyber.Count(), 1);
    for (const auto &[kod, rezim] : {std::pair{pkZadavaniBodu, ztBod}, {pkZadavaniHran, ztUseckaHrana},
                                     {pkZadavaniOblychUsecek, ztUseckaOblouk}, {pkZadavaniTerenuKonec, ztNic}}) {
        T.projekt.Select(a, fOkno.get(), true);
        fOkno->ProvedPrikaz(kod, 0);
        EXPECT_EQ(t.Zadavani, rezim);
        EXPECT_EQ(T.projekt.Vyber.Count(), 0);
    }
    // Smooth and straight segments: only the selected segments change, as one undo step.
    T.projekt.Select(ab, fOkno.get(), true);
    T.projekt.Select(a, fOkno.get(), true);
    const int kroky = T.projekt.UndoZaznamy.Count();
    fOkno->ProvedPrikaz(pkUseckyTerenuOble, 0);
    EXPECT_TRUE(ab->Vyhladit);
    EXPECT_FALSE(bc->Vyhladit);
    EXPECT_EQ(T.projekt.UndoZaznamy.Count(), kroky + 1);
    fOkno->ProvedPrikaz(pkUseckyTerenuHrany, 0);
    EXPECT_FALSE(ab->Vyhladit);
    // Nothing selected: no step at all.
    T.projekt.Deselect(fOkno.get());
    fOkno->ProvedPrikaz(pkUseckyTerenuOble, 0);
    EXPECT_EQ(T.projekt.UndoZaznamy.Count(), kroky + 2);
    EXPECT_FALSE(ab->Vyhladit);
}

TEST_F(TerenOkna_, FormatSouradnicPotrebujePoziciPozemku) {
    Okno(false);
    tVykres &v = T.projekt.Vykres;
    v.FormatSouradnic = souLokalni;
    fOkno->ProvedPrikaz(pkSouradniceWgs84, 0);
    EXPECT_EQ(v.FormatSouradnic, souLokalni);
    ASSERT_EQ(fZpravy.zaznamy.size(), 1u);
    EXPECT_EQ(fZpravy.zaznamy[0].text, QStringLiteral("Před tím, než přepnete do tohoto souřadného systému, musíte v "
                                                      "nastavení zadat pozici pozemku."));
    v.GpsPoziceSirka = 50;
    v.GpsPoziceDelka = 14;
    for (const auto &[kod, format] : {std::pair{pkSouradniceJtsk, souJtsk}, {pkSouradniceWgs84, souWgs84},
                                      {pkSouradniceUtm, souUtm}, {pkSouradniceLokalni, souLokalni}}) {
        fOkno->ProvedPrikaz(kod, 0);
        EXPECT_EQ(v.FormatSouradnic, format);
    }
    EXPECT_EQ(fZpravy.zaznamy.size(), 1u);
}

// The services the drawing windows install at start-up: each terrain command of a terrain
// window is one undo step of the project, which undo (pkZpet) takes back and redo (pkOpakovat) does
// again; the triangulation's confirmed settings stay with the project.
TEST_F(TerenOkna_, PrikazyTerenuSeSluzbamiProjektuLzeOdvolat) {
    const SluzbyTerenu::tPoskytovatel zaznam = SluzbyTerenu::Registruj({});
    struct tZpet {
        SluzbyTerenu::tPoskytovatel p;
        ~tZpet() { SluzbyTerenu::Registruj(p); }
    } zpet{zaznam};
    ASSERT_EQ(SluzbyTerenu::Dej(&T.projekt), nullptr);
    const tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    ISluzbyTerenu *s = SluzbyTerenu::Dej(&T.projekt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SluzbyTerenu::Dej(&T.projekt), s);  // one per project
    // The state a command changes: the whole terrain list (points, edges, triangles, in their
    // order) as its element-list stream. Undo swaps the changed points for their copies, and
    // the edges and triangles that name them must stay as they were.
    const auto stav = [this] {
        TMemoryStream m;
        T.L().Put(m, true);
        return m.Data();
    };
    struct tPripad {
        tKodPrikazu kod;
        std::function<void(tSkriptDialogu &)> dialog;
    } const pripady[] = {
        {pkHromadnaZmenaVysky, [](tSkriptDialogu &d) { d.vsechnyBody = true, d.zmenaVysky = 1.5; }},
        {pkPosunoutTeren, [](tSkriptDialogu &d) { d.posunX = 2, d.posunY = -1; }},
        {pkOtocitTeren, [](tSkriptDialogu &d) { d.uhelStupne = 90, d.stredX = 1, d.stredY = 0; }},
        {pkPomocneBodyNaPlatne, [](tSkriptDialogu &) {}},
        {pkPropojitBodyTerenu, [](tSkriptDialogu &d) { d.propojeni.MinUhel = 12, d.propojeni.DruhUsecek = 1; }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.kod);
        T.L().FreeObjectsAndClear();
        T.projekt.UndoZaznamy.Vymaz();
        T.projekt.SetZmeneno(false);
        T.Bod(0, 0, 0);
        T.Bod(4, 0, 1);
        T.Bod(0, 4, 2);
        T.Bod(3, 3, 0, true);
        T.Bod(5, 5, 1);
        const std::vector<tBodTerenu *> b = T.Vsechny<tBodTerenu>();
        T.Usecka(b[0], b[1], false);
        if (c.kod != pkPropojitBodyTerenu) {
            // A closed triangle and an edge to the auxiliary point's neighbour: what the
            // point commands must not lose on undo.
            T.Usecka(b[1], b[2]);
            T.Usecka(b[2], b[0]);
            T.Usecka(b[1], b[4], false);
            ASSERT_EQ(T.PocetTroj(), 1);
        }
        c.dialog(fDialogy);
        fZpravy.odpovedi = {1};
        Okno(true);
        const QByteArray pred = stav();
        const int hranPred = T.PocetHran(), trojPred = T.PocetTroj();
        fOkno->ProvedPrikaz(c.kod, 0);
        const QByteArray po = stav();
        const int hranPo = T.PocetHran(), trojPo = T.PocetTroj();
        ASSERT_NE(po, pred);
        EXPECT_EQ(T.projekt.UndoZaznamy.Count(), 1);
        EXPECT_TRUE(T.projekt.Zmeneno());
        fOkno->ProvedPrikaz(pkZpet, 0);
        EXPECT_EQ(T.PocetHran(), hranPred);
        EXPECT_EQ(T.PocetTroj(), trojPred);
        // The whole terrain list comes back byte for byte, the triangulation's starting edges
        // (whose neighbour counts it changes) included.
        EXPECT_EQ(stav(), pred);
        fOkno->ProvedPrikaz(pkOpakovat, 0);
        EXPECT_EQ(T.PocetHran(), hranPo);
        EXPECT_EQ(T.PocetTroj(), trojPo);
        EXPECT_EQ(stav(), po);
    }
    EXPECT_EQ(T.projekt.LastTerenMinUhel, 12);
    EXPECT_TRUE(T.projekt.LastTerenVyhladit);
    EXPECT_FALSE(T.projekt.LastTerenVrstevnice);
}

// A terrain window made without its list (as one read from a file is) takes the terrain's own
// list at initialisation: a click picks the terrain point, and the picture shows the terrain's
// triangle in its height colours.
TEST_F(TerenOkna_, OknoVazaneNaSeznamTerenu) {
    tBodTerenu *a = T.Bod(-2, -2, 0), *b = T.Bod(3, -2, 1), *c = T.Bod(0, 2.5, 2);
    T.Usecka(a, b);
    T.Usecka(b, c);
    T.Usecka(c, a);
    ASSERT_EQ(T.PocetTroj(), 1);
    T.teren->ZjistiMeze();
    T.teren->Zobrazit2D.ZobrazitPrvkyVykresu = false;
    fOkno = std::make_unique<TZobrazeniForm>();
    fOkno->NastavProjekt(&T.projekt, 1);
    fOkno->NastavOkno_Teren(nullptr, nullptr, T.teren->IdPrvku());
    EXPECT_EQ(fOkno->Okno().Prvky, &T.projekt.VsechnyPrvky);
    EXPECT_FALSE(fOkno->xxINICIALIZACE());
    EXPECT_EQ(fOkno->Okno().Prvky, &T.L());
    EXPECT_EQ(fOkno->Okno().Info.fTer, T.teren.get());
    fOkno->resize(420, 320);
    fOkno->NastavMeritko(100);
    fOkno->show();
    ASSERT_TRUE(Cekani::Ukazano(fOkno.get()));
    pb = fOkno->PaintBox();
    pb->repaint();
    Cekani::Obehni();
    // The centroid's colour is the height colour of its mean height.
    const QImage obraz = pb->grab().toImage();
    std::array<TColor, 256> paleta{}, textura{};
    T.teren->PripravPaletuTerenu(T.teren->BarvyListy, &paleta, nullptr, nullptr, textura);
    const TColor cekana = paleta[size_t(std::lround(T.teren->Vyska2Textura(1.0) * 254))];
    const QPoint tez = Px(1.0 / 3, -0.5);
    const QRgb px = obraz.pixel(tez * obraz.devicePixelRatio());
    EXPECT_NEAR(qRed(px), Barva::Cervena(cekana), 8);
    EXPECT_NEAR(qGreen(px), Barva::Zelena(cekana), 8);
    EXPECT_NEAR(qBlue(px), Barva::Modra(cekana), 8);
    // The selection's hit search over the window's list finds the terrain point.
    int i = -1;
    double d2 = 0;
    ASSERT_TRUE(T.projekt.NajdiNejblizsi(3, -2, fOkno->Limity().LimitVyberu, 0, true, nullptr, true, i,
                                         fOkno->Okno().Prvky, d2, nullptr));
    EXPECT_EQ(fOkno->Okno().Prvky->GetItem(i), b);
    // And a click with the selection tool selects it, as a click in a plan window selects
    // the element under the pointer; a click on nothing keeps the selection empty.
    const int8_t levePudorys = ConfigDat::Config().LevePudorys;
    ConfigDat::Config().LevePudorys = 3;
    fOkno->NastavNovouObsluhu(3);
    struct tKlik {
        const char *nazev;
        tBod kde;
        tObjektHT *vybrany;
    };
    for (const tKlik &k : {tKlik{"empty plan", {-3.5, 2}, nullptr}, tKlik{"the point", {3, -2}, b},
                           tKlik{"another point", {-2, -2}, a}}) {
        SCOPED_TRACE(k.nazev);
        T.projekt.Deselect(nullptr);
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(k.kde.xx, k.kde.yy));
        QCoreApplication::processEvents();
        if (k.vybrany) {
            ASSERT_EQ(T.projekt.Vyber.Count(), 1);
            EXPECT_EQ(T.projekt.Vyber.FirstItem(), k.vybrany);
            EXPECT_NE(k.vybrany->Sel, 0);
        } else {
            EXPECT_EQ(T.projekt.Vyber.Count(), 0);
        }
    }
    ConfigDat::Config().LevePudorys = levePudorys;
}

// Terrain points and edges open their own dialogs from the windows, and only while the plan
// windows are registered.
TEST_F(TerenOkna_, DialogyBoduAUseckyTerenu) {
    {
        const tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
        std::unique_ptr<QDialog> bod(VytvorFormularPrvku(kpBodTerenu));
        std::unique_ptr<QDialog> usecka(VytvorFormularPrvku(kpUseckaTerenu));
        EXPECT_NE(dynamic_cast<TBodTerenuForm *>(bod.get()), nullptr);
        EXPECT_NE(dynamic_cast<TUseckaTerenuForm *>(usecka.get()), nullptr);
    }
    std::unique_ptr<QDialog> potom(VytvorFormularPrvku(kpBodTerenu));
    EXPECT_EQ(dynamic_cast<TBodTerenuForm *>(potom.get()), nullptr);
}
