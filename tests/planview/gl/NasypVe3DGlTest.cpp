// A mound modelled as a designer models it, seen in the axonometric window: a terrain of twelve
// points typed in the point dialog in a new project's terrain window and joined, a copy of it
// made in the terrain manager ("Vytvořit kopii") as the designed terrain, five points of a
// mound typed into the copy and joined again (the information pane gives the fill), two trees
// planted beside the mound, then Ctrl+A in the plan and the terrain switched on there.
// The middle of the mound lies on an edge of the typed grid: the edge is split there, so the
// designed terrain's triangles cover the garden whole (the fill the pane gives is theirs), no
// wall of its outline stands inside the garden in the 3D window, and the trees planted on the
// mound show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "common/Cekani.h"
#include "common/Uzivatel.h"
#include "elements/landscape/PrvekRostlina.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "shell/ZahradaVHlavnimOkne.h"
#include "terrain3d/SluzbyTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "terrain3d/ui/TerenDialogy.h"

using namespace Qt::StringLiterals;

namespace {

// The 3D windows draw through the X server's OpenGL windows.
const bool kPlatformaXNasypu = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

QImage SnimekNasypu(TZobrazeniAxonForm *f) {
    QOpenGLWidget *gl = ZobrazeniAxonForm::Plocha(f);
    gl->update();
    Cekani::Obehni();
    return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

TZobrazeniForm *OknoTerenuNasypu(tProjekt *p, const tTeren *t) {
    for (IFormularOkna *o : p->Okna())
        if (auto *f = dynamic_cast<TZobrazeniForm *>(o); f && f->TerenOkna() == t) return f;
    return nullptr;
}

void MaximalizujNasyp(QWidget *w) {
    while (w && !qobject_cast<QMdiSubWindow *>(w)) w = w->parentWidget();
    if (w) w->showMaximized();
    Cekani::Obehni();
}

QToolButton *TlacitkoNasypu(THlavniOkno &w, const QString &akce) {
    QAction *a = w.Akce(akce);
    for (QToolButton *b : w.findChildren<QToolButton *>())
        if (a && b->defaultAction() == a && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

void PisNasyp(QLineEdit *e, const QString &text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    // Key by key; Czech letters as the keyboard sends them, with their text.
    for (QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(e, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

int StromPodleNazvu(const QString &nazev) {
    const tDreviny *db = DrevinyGlobalne::Databanka();
    for (int i = 0; db && i < db->PocetPolozekCelkem(); ++i)
        if (const tDrevina *d = db->RStrom_P(i); d && DrevinyDat::DejLatinskyNazev(*d) == nazev) return i;
    return -1;
}

} // namespace

TEST(NasypVe3DGl, AMoundOnTheDesignedTerrainStandsWhereItsPointsAre) {
    // The terrain's own dialogs, as the program installs them at its start.
    tQtTerenDialogy terenDialogy;
    struct tVratTerenDialogy {
        ITerenDialogy *stare;
        ~tVratTerenDialogy() { TerenDialogy::Nastav(stare); }
    } vrat{TerenDialogy::Nastav(&terenDialogy)};
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    w.NovyProjekt();
    tProjekt *p = w.AktivniProjekt();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p, z.Projekt);
    p->Stiny.Akt = false;
    auto *plan = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
    ASSERT_NE(plan, nullptr);

    // F7 and "Nový model terénu": the existing ground, made the active terrain.
    const auto novyTeren = [&](const QString &nazev, bool kopie) {
        bool novy = false;
        std::function<void(QDialog &)> odpoved = [&](QDialog &d) {
            if (auto *m = qobject_cast<TTerenCfgForm *>(&d)) {
                if (kopie) {
                    QListWidget *l = m->eSeznam;
                    ASSERT_GE(l->count(), 1);
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
                    if (!m->eKopie->isChecked()) Uzivatel::Klikni(m->eKopie);
                }
                QTest::mouseClick(m->aPridat, Qt::LeftButton);
                if (m->isVisible()) m->reject();
            } else if (auto *n = qobject_cast<TTerenNovyForm *>(&d)) {
                novy = true;
                PisNasyp(n->eNazev, nazev);
                if (!n->eNastavitAktivni->isChecked()) Uzivatel::Klikni(n->eNastavitAktivni);
                if (n->eNadmorskaVyskaNuly->text().trimmed().isEmpty()) PisNasyp(n->eNadmorskaVyskaNuly, u"250"_s);
                QTest::mouseClick(n->aOk, Qt::LeftButton);
                if (n->isVisible()) n->reject();
            } else {
                d.reject();
            }
        };
        // The manager's own dialog ("Nový model terénu") is answered alike.
        z.Vnorene = [&](QDialog &d) {
            odpoved(d);
            return true;
        };
        z.Proved([&] { w.Akce(u"aTeren"_s)->trigger(); }, odpoved);
        z.Vnorene = {};
        EXPECT_TRUE(novy);
    };
    // Points typed in the point dialog, each opened by a click of the point tool in the
    // terrain's window well away from the garden.
    const auto pridejBody = [&](TZobrazeniForm *tw, const std::vector<std::array<double, 3>> &body, bool spojovat,
                                bool propojit = true) {
        QWidget *pb = tw->PaintBox();
        QToolButton *bod = TlacitkoNasypu(w, u"aTerenBod"_s);
        ASSERT_NE(bod, nullptr);
        if (!w.Akce(u"aTerenBod"_s)->isChecked()) QTest::mouseClick(bod, Qt::LeftButton);
        int k = 0;
        for (const auto &b : body) {
            // A place of the window far from every point typed.
            QPoint kde;
            for (int y = 10; y < pb->height() - 10 && kde.isNull(); y += 7) {
                double px = 0, py = 0;
                tw->Platno().TransPrjXyDouble(10 + (k % 5) * 5, y, px, py);
                if (px < -5) kde = QPoint(10 + (k % 5) * 5, y + (k / 5) * 3);
            }
            ASSERT_FALSE(kde.isNull()) << "no free place in the terrain's window";
            bool otevren = false;
            z.Proved([&] { QTest::mouseClick(pb, Qt::LeftButton, {}, kde); }, [&](QDialog &d) {
                auto *f = qobject_cast<TBodTerenuForm *>(&d);
                if (!f) return d.reject();
                otevren = true;
                PisNasyp(f->eX, QLocale().toString(b[0]));
                PisNasyp(f->eY, QLocale().toString(b[1]));
                PisNasyp(f->eVyska, QLocale().toString(b[2]));
                if (f->eAutoPropojit->isChecked() != (spojovat && k > 0)) Uzivatel::Klikni(f->eAutoPropojit);
                QTest::mouseClick(f->OK, Qt::LeftButton);
                if (f->isVisible()) f->reject();
            });
            ASSERT_TRUE(otevren) << "the point tool's click opened no point dialog";
            ++k;
        }
        QTest::mouseClick(bod, Qt::LeftButton);
        if (!propojit) return;
        // "Automatické propojení bodů terénu".
        bool propojeno = false;
        z.Proved([&] { QTest::mouseClick(TlacitkoNasypu(w, u"aTerenPropojitBody"_s), Qt::LeftButton); },
                 [&](QDialog &d) {
                     if (auto *f = qobject_cast<TPropojeniTerenuForm *>(&d)) {
                         propojeno = true;
                         QTest::mouseClick(f->aOk, Qt::LeftButton);
                     }
                     if (d.isVisible()) d.reject();
                 });
        EXPECT_TRUE(propojeno);
    };

    novyTeren(u"Stávající terén"_s, false);
    if (HasFatalFailure()) return;
    ASSERT_EQ(p->Teren.Count(), 1);
    auto *stavajici = dynamic_cast<tTeren *>(p->Teren.GetItem(0));
    TZobrazeniForm *tw = OknoTerenuNasypu(p, stavajici);
    ASSERT_NE(tw, nullptr);
    MaximalizujNasyp(tw);
    // A garden of 30 x 20 m on a gentle slope, the points typed row by row as a survey gives
    // them, each joined to the one before.
    const auto svah = [](double x, double y) { return std::round((0.05 * x + 0.03 * y) * 100) / 100; };
    std::vector<std::array<double, 3>> zamereni;
    for (double x : {0.0, 10.0, 20.0, 30.0})
        for (double y : {0.0, 10.0, 20.0}) {
            const double yy = int(x / 10) % 2 ? 20 - y : y;
            zamereni.push_back({x, yy, svah(x, yy)});
        }
    pridejBody(tw, zamereni, true);
    if (HasFatalFailure()) return;

    novyTeren(u"Navržený terén"_s, true);
    if (HasFatalFailure()) return;
    ASSERT_EQ(p->Teren.Count(), 2);
    auto *navrzeny = dynamic_cast<tTeren *>(p->Teren.GetItem(1));
    ASSERT_EQ(p->Vykres.AktTerenIndex, 1);
    TZobrazeniForm *nw = OknoTerenuNasypu(p, navrzeny);
    ASSERT_NE(nw, nullptr);
    MaximalizujNasyp(nw);
    w.NastavAktivniOkno(nw);
    Cekani::Obehni();
    // The mound: four points 1.5 m and its middle 2 m above the ground.
    const std::vector<std::array<double, 3>> nasyp = {{8, 5, svah(8, 5) + 1.5},
                                                      {22, 5, svah(22, 5) + 1.5},
                                                      {22, 15, svah(22, 15) + 1.5},
                                                      {8, 15, svah(8, 15) + 1.5}};
    const std::vector<std::array<double, 3>> vrchol = {{15, 10, svah(15, 10) + 2}};
    const auto plochaTrojuhelniku = [&] {
        double s = 0;
        for (int i = 0; i < navrzeny->Prvky.Count(); ++i)
            if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(navrzeny->Prvky.GetItem(i))) {
                std::array<tBod3, 3> r;
                if (t->DejRohy(r))
                    s += std::fabs((r[1].xx - r[0].xx) * (r[2].yy - r[0].yy) - (r[2].xx - r[0].xx) * (r[1].yy - r[0].yy)) / 2;
            }
        return s;
    };
    pridejBody(nw, nasyp, false, false);
    if (HasFatalFailure()) return;
    // The middle typed and taken back with the undo button: the ground is as it was before.
    const double predVrcholem = plochaTrojuhelniku();
    pridejBody(nw, vrchol, false, false);
    if (HasFatalFailure()) return;
    QToolButton *zpet = TlacitkoNasypu(w, u"aUndo"_s);
    ASSERT_NE(zpet, nullptr);
    QTest::mouseClick(zpet, Qt::LeftButton);
    Cekani::Obehni();
    EXPECT_NEAR(plochaTrojuhelniku(), predVrcholem, 1e-6) << "undo of the middle point left a hole";
    pridejBody(nw, vrchol, false);
    if (HasFatalFailure()) return;
    // Cut and fill on the terrain toolbar: the information pane gives the fill.
    QToolButton *vykopy = TlacitkoNasypu(w, u"aTerenZobrazitVykopy"_s);
    ASSERT_NE(vykopy, nullptr);
    QTest::mouseClick(vykopy, Qt::LeftButton);
    Cekani::Obehni();
    const QStringList radky = w.RadkyInformaci();
    double naspano = -1;
    for (const QString &r : radky)
        if (r.startsWith(u"Násyp: "_s) && r.endsWith(u" m3"_s)) naspano = QLocale().toDouble(r.mid(7, r.size() - 10));
    // The existing ground is one plane, so the height added at a corner of a designed
    // triangle grows linearly across it: the fill is each triangle's area times the mean of
    // its corners' added heights, and the triangles cover the garden whole.
    double plocha = 0, objem = 0;
    for (int i = 0; i < navrzeny->Prvky.Count(); ++i)
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(navrzeny->Prvky.GetItem(i))) {
            std::array<tBod3, 3> r;
            ASSERT_TRUE(t->DejRohy(r));
            const double a =
                std::fabs((r[1].xx - r[0].xx) * (r[2].yy - r[0].yy) - (r[2].xx - r[0].xx) * (r[1].yy - r[0].yy)) / 2;
            double pridano = 0;
            for (const tBod3 &b : r) pridano += b.zz - (0.05 * b.xx + 0.03 * b.yy);
            plocha += a;
            objem += a * pridano / 3;
        }
    EXPECT_NEAR(plocha, 30.0 * 20.0, 1e-6) << "the designed terrain's triangles leave a hole";
    EXPECT_NEAR(naspano, objem, 1e-3) << radky.join(u'|').toStdString();

    // Ctrl+A in the plan, the plan showing the garden, and the terrain switched on in the
    // axonometric window with its toolbar button.
    z.Aktivuj(plan);
    MaximalizujNasyp(plan);
    w.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&w));
    const size_t oken = p->Okna().size();
    QTest::keyClick(plan->PaintBox(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(p->Okna().size() == oken + 1);
    auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
    ASSERT_NE(ax, nullptr);
    ASSERT_TRUE(Cekani::Ukazano(ZobrazeniAxonForm::Plocha(ax)));
    if (!p->Vykres.Teren3D) {
        z.Aktivuj(ax);
        QToolButton *t3 = TlacitkoNasypu(w, u"aTerenUkazTeren"_s);
        ASSERT_NE(t3, nullptr);
        QTest::mouseClick(t3, Qt::LeftButton);
    }
    ASSERT_TRUE(p->Vykres.Teren3D);
    const QImage navrh = SnimekNasypu(ax);

    // The existing terrain made the active one in the manager ("Nastavit jako aktivní"), and
    // the designed one again.
    const auto aktivni = [&](int index) {
        std::function<void(QDialog &)> odpoved = [&](QDialog &d) {
            if (auto *m = qobject_cast<TTerenCfgForm *>(&d)) {
                QListWidget *l = m->eSeznam;
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(index)).center());
                if (m->aAktivni->isEnabled()) QTest::mouseClick(m->aAktivni, Qt::LeftButton);
                QTest::mouseClick(m->aZavrit, Qt::LeftButton);
            }
            if (d.isVisible()) d.reject();
        };
        z.Proved([&] { w.Akce(u"aTeren"_s)->trigger(); }, odpoved);
        EXPECT_EQ(p->Vykres.AktTerenIndex, index);
        z.Aktivuj(ax);
    };
    aktivni(0);
    const QImage puvodni = SnimekNasypu(ax);
    aktivni(1);
    if (HasFatalFailure()) return;
    // The walls of a terrain's outline (olive) stand along its edge alone: both terrains have
    // the same outline, so the designed one shows no more of them. A hole in its triangles
    // would show its walls standing in the middle of the garden.
    const auto zdi = [](const QImage &o) {
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) {
                const QColor c = o.pixelColor(x, y);
                n += c.red() > 60 && std::abs(c.red() - c.green()) < 30 && c.blue() * 2 < c.red();
            }
        return n;
    };
    const int zdiPuvodni = zdi(puvodni), zdiNavrhu = zdi(navrh);
    ASSERT_GT(zdiPuvodni, 500) << "the terrain's walls do not show";
    EXPECT_LE(zdiNavrhu, zdiPuvodni + zdiPuvodni / 50) << "walls of the designed terrain inside the garden";
    EXPECT_NE(navrh, puvodni) << "the mound does not show";

    // Two trees planted beside the middle of the mound show in the window.
    const int lipa = StromPodleNazvu(u"Tilia cordata"_s);
    ASSERT_GE(lipa, 0);
    for (const auto &[x, y] : {std::pair{12.0, 11.0}, std::pair{18.0, 9.0}}) {
        auto *strom = new tRostlina(p);
        strom->r.Rost = int16_t(lipa);
        strom->X = x;
        strom->Y = y;
        p->VsechnyPrvky.Add(strom);
        strom->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    }
    const QImage sStromy = SnimekNasypu(ax);
    int stromu = 0;
    for (int y = 0; y < navrh.height(); ++y)
        for (int x = 0; x < navrh.width(); ++x) stromu += navrh.pixel(x, y) != sStromy.pixel(x, y);
    EXPECT_GT(stromu, 2000) << "the trees beside the mound do not show";
    p->Zaviram_Neukladat = true;
}
