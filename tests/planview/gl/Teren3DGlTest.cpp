// The terrain in the 3D windows as a user reaches it in the real main window on a screen of
// 1280 x 800: an axonometric window opened before the terrain was made shows the terrain's
// toolbar once the terrain exists, its switch stands whole on the screen, and a click on it
// brings the terrain into that window's pixels; a second click takes it out again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "common/CtyriBodyTerenu.h"
#include "common/Registrovano.h"
#include "common/VlastniAutoSave.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "shell/ui/HlavniOkno.h"
#include "terrain3d/Teren.h"
#include "project/KodyPrvku.h"
#include "elements/landscape/Komunikace.h"
#include "elements/structures/Zidky.h"
#include "terrain3d/SluzbyTerenu.h"
#include "planview/ui/PohledyExport.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// The windows' OpenGL surfaces need a platform with OpenGL windows: the X server the test runs
// under (as for the other window tests of this program).
const bool kPlatformaXTerenu = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// A terrain as the terrain manager leaves it: four points around the plan's origin, rising to
// the north-east, joined into triangles; it becomes the project's current terrain.
tTeren *PridejTeren(tProjekt *p) {
    auto ter = std::make_unique<tTeren>(p);
    ter->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    ter->Nazev = u"Modelace terénu"_s;
    const double xyz[4][3] = {{-6, -4.5, 0}, {6, -4.5, 1}, {6, 4.5, 3}, {-6, 4.5, 2}};
    SpojCtyriBodyTerenu(p, *ter, xyz);
    tTeren *t = ter.get();
    EXPECT_GE(p->Teren.Add(ter.release()), 0);
    p->Vykres.AktTerenIndex = 0;
    return t;
}

// The visible tool button that shows the action, or none.
QToolButton *Tlacitko(THlavniOkno &w, const QString &akce) {
    QAction *a = w.Akce(akce);
    if (!a) return nullptr;
    for (QObject *o : a->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(o); b && b->isVisible()) return b;
    return nullptr;
}

QImage Snimek(TZobrazeniAxonForm *f) {
    QOpenGLWidget *gl = ZobrazeniAxonForm::Plocha(f);
    gl->update();
    // The layout and the sizes the window posted are in; the grab draws the frame itself.
    Cekani::Obehni();
    return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

int Rozdilnych(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(Teren3DGl, TheSwitchOfA3DWindowBringsTheTerrainIntoItsPixels) {
    QTemporaryDir nastaveni;
    // The window ends without asking, which keeps a changed project's copy.
    const tVlastniAutoSave autosave;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    tZaznamDialogu dialogy;
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren, tKrokRegistrace::OknaPlanu> registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        const size_t oken = p->Okna().size();
        w.ProvedAkci(u"aNoveOknoAxonometrie"_s);
        ASSERT_EQ(p->Okna().size(), oken + 1);
        auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
        ASSERT_NE(ax, nullptr);
        w.NastavAktivniOkno(ax);
        Cekani::Obehni();
        // No terrain yet: nothing to switch on.
        EXPECT_EQ(Tlacitko(w, u"aTerenUkazTeren"_s), nullptr);
        // The terrain made afterwards (as in the terrain manager, while the window is open).
        PridejTeren(p);
        w.UpravMenu();
        Cekani::Dockej([&] { return Tlacitko(w, u"aTerenUkazTeren"_s) != nullptr; });
        QToolButton *b = Tlacitko(w, u"aTerenUkazTeren"_s);
        ASSERT_NE(b, nullptr) << "no visible button switches the terrain on in a 3D window at 1280 x 800";
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
        // Whole on the screen: within the main window, not cut by the window's edge.
        const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QImage bez = Snimek(ax);
        ASSERT_FALSE(bez.isNull());
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EVENTUALLY(p->Vykres.Teren3D);
        EXPECT_TRUE(w.Akce(u"aTerenUkazTeren"_s)->isChecked());
        const QImage s = Snimek(ax);
        // The terrain, 12 x 9 m around the view's centre, covers a good part of the picture.
        const int zmena = Rozdilnych(bez, s);
        EXPECT_GT(zmena, bez.width() * bez.height() / 50) << zmena << " pixels changed";
        // The display switches of the 3D terrain are now at hand.
        EXPECT_TRUE(w.Akce(u"aTerenZobrazitVrstevnice"_s)->isEnabled());
        // Off again: the picture of the garden alone.
        b = Tlacitko(w, u"aTerenUkazTeren"_s);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EVENTUALLY(!p->Vykres.Teren3D);
        EXPECT_EQ(Rozdilnych(bez, Snimek(ax)), 0);
        w.UkonciBezDotazu();
    }
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// With tabs, "Zavřít 3D" on the toolbar closes the 3D window and leaves the plan filling the
// frame and active; the next Ctrl+P opens a perspective that fills the frame too.
TEST(Teren3DGl, ClosingA3DWindowAmongTabsLeavesThePlanFillingTheFrame) {
    QTemporaryDir nastaveni;
    // The window ends without asking, which keeps a changed project's copy.
    const tVlastniAutoSave autosave;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    zalozky = true;
    tZaznamDialogu dialogy;
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren, tKrokRegistrace::OknaPlanu> registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        auto *mdi = w.findChild<QMdiArea *>();
        ASSERT_NE(mdi, nullptr);
        ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
        QMdiSubWindow *plan = mdi->subWindowList().front();
        const auto vyplnuje = [mdi](QMdiSubWindow *sw) {
            return sw && sw->isVisible() && !sw->isMinimized() && sw->geometry() == mdi->viewport()->rect();
        };
        for (int kolo = 0; kolo < 2; ++kolo) {
            SCOPED_TRACE(kolo);
            const int oken = int(mdi->subWindowList().size());
            // "Nové okno s perspektivou" (Ctrl+P) of the view menu.
            QAction *perspektiva = w.Akce(u"aNoveOknoPerspektiva"_s);
            ASSERT_EQ(perspektiva->shortcut(), QKeySequence(u"Ctrl+P"_s));
            perspektiva->trigger();
            ASSERT_EQ_EVENTUALLY(int(mdi->subWindowList().size()), oken + 1);
            Cekani::Obehni();
            QMdiSubWindow *persp = mdi->activeSubWindow();
            ASSERT_NE(persp, nullptr);
            ASSERT_NE(persp, plan);
            EXPECT_TRUE(vyplnuje(persp));
            QToolButton *b = Tlacitko(w, u"a3DOff"_s);
            ASSERT_NE(b, nullptr) << "no visible button closes the 3D window";
            QTest::mouseClick(b, Qt::LeftButton);
            for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ_EVENTUALLY(int(mdi->subWindowList().size()), oken);
            Cekani::Obehni();
            EXPECT_EQ(mdi->activeSubWindow(), plan);
            EXPECT_TRUE(vyplnuje(plan));
        }
        p->Zaviram_Neukladat = true;
        w.UkonciBezDotazu();
    }
    zalozky = stare;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}


// Elements drawn before the terrain stand on it once it is made: a path, a paved area (flat and
// raised), a pond, a flower bed and a fence, each in its new shape, in a garden over which a
// terrain 5 to 6.5 m high is made afterwards from surveyed points joined by the terrain's own
// joining, show above it in the axonometric window and in its exported picture (taking one
// out changes the picture). A low wall's top stands at its own heights in the terrain's height
// system ("Výška zídky s terénními modelacemi", 1 m for a new wall): inside that terrain it
// shows nowhere until its top heights are set above the terrain.
TEST(Teren3DGl, ElementsDrawnBeforeTheTerrainStandOnItInTheWindowAndTheExport) {
    QTemporaryDir nastaveni;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    tZaznamDialogu dialogy;
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren,
                            tKrokRegistrace::OknaPlanu>
            registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        struct tPrvek {
            int16_t kod;
            double vyska;  // a path's or paved area's thickness
            double x, y;
            tObjektHT *e = nullptr;
        };
        std::vector<tPrvek> prvky{{7, 0, -8, 0},  {29, 0, -4, 0},  {9, 0, 0, 0},   {33, 0, 4, 0},
                                  {20, 0, 8, 0},  {7, 0.1, -8, 5}, {29, 0.1, -4, 5}, {21, 0, 0, 5}};
        for (tPrvek &c : prvky) {
            c.e = VytvorPrvekPodleKodu(c.kod, p);
            ASSERT_NE(c.e, nullptr) << c.kod;
            if (auto *k = dynamic_cast<tCesta *>(c.e)) k->Vyska = c.vyska;
            if (auto *k = dynamic_cast<tZpevnenaPlocha *>(c.e)) k->Vyska = c.vyska;
            c.e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
            c.e->Move(c.x, c.y);
            p->VsechnyPrvky.Add(c.e);
        }
        w.ProvedAkci(u"aNoveOknoAxonometrie"_s);
        auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
        ASSERT_NE(ax, nullptr);
        w.NastavAktivniOkno(ax);
        Cekani::Obehni();
        Snimek(ax);
        // The terrain afterwards: surveyed points 2 m apart over the garden, one edge, and the
        // rest joined as "Propojit body" joins them.
        auto ter = std::make_unique<tTeren>(p);
        ter->SetIdPrvku(p->Teren.DejVolneIdPrvku());
        std::vector<tBodTerenu *> body;
        for (int i = -6; i <= 6; ++i)
            for (int j = -4; j <= 5; ++j) {
                auto *b = new tBodTerenu(p);
                b->X = 2 * i + 0.3 * (j % 2);
                b->Y = 2 * j;
                b->Z = 5 + 0.1 * i + 0.05 * j * j;
                b->SetIdPrvku(ter->Prvky.DejVolneIdPrvku());
                ter->Prvky.Add(b);
                body.push_back(b);
            }
        auto *u = new tUseckaTerenu(p);
        u->b1 = body[0]->IdPrvku();
        u->b2 = body[1]->IdPrvku();
        u->SetIdPrvku(ter->Prvky.DejVolneIdPrvku());
        ter->Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        tTeren *teren = ter.get();
        ASSERT_GE(p->Teren.Add(ter.release()), 0);
        p->Vykres.AktTerenIndex = 0;
        teren->PropojBody(tNastaveniPropojeni{}, nullptr);
        ASSERT_GT(int(teren->Prvky.Count()), int(body.size()) * 3) << "the points were not joined";
        p->Vykres.Teren3D = true;
        w.UpravMenu();
        ax->UkazCelouZahradu();
        Cekani::Obehni();
        const auto export3D = [&] {
            QImage o(800, 600, QImage::Format_RGB888);
            o.fill(Qt::white);
            PohledyExport::KresliOkno3D(*ax, o, {});
            return o.convertToFormat(QImage::Format_RGB32);
        };
        // The pixels of the window and of the export that change when the element is taken out.
        const auto ukazuje = [&](tObjektHT *e) {
            const QImage okno = Snimek(ax), obraz = export3D();
            p->VsechnyPrvky.Remove(e);
            const QImage oknoBez = Snimek(ax), obrazBez = export3D();
            p->VsechnyPrvky.Add(e);
            return std::pair{Rozdilnych(okno, oknoBez), Rozdilnych(obraz, obrazBez)};
        };
        for (const tPrvek &c : prvky) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kod << ", thickness " << c.vyska);
            const auto [okno, obraz] = ukazuje(c.e);
            if (c.kod == 33) {
                EXPECT_EQ(okno, 0) << "the wall's top at 1 m shows above a terrain of 5 m";
                EXPECT_EQ(obraz, 0);
                auto *z = dynamic_cast<tZidka *>(c.e);
                ASSERT_NE(z, nullptr);
                z->Base = z->BaseNaKonci = 6.5;
                const auto [oknoNad, obrazNad] = ukazuje(c.e);
                EXPECT_GT(oknoNad, 200) << "a wall whose top is set above the terrain does not show";
                EXPECT_GT(obrazNad, 200);
                continue;
            }
            EXPECT_GT(okno, 200) << "hidden under the terrain in the window";
            EXPECT_GT(obraz, 200) << "hidden under the terrain in the export";
        }
        p->Zaviram_Neukladat = true;
        w.UkonciBezDotazu();
    }
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

namespace {

// What the 3D windows show of one garden: a terrain -0.3 to 0.8 m high under two paths and
// two paved areas, every point shifted by (dx, dy) in the plan. The
// axonometric window fitted to the garden, its exported picture, and a new perspective window
// (which looks at the garden it opens on).
struct tObrazyZahrady {
    QImage Axonometrie, Export, Perspektiva;
};

tObrazyZahrady ObrazyZahrady(double dx, double dy) {
    tObrazyZahrady o;
    THlavniOkno w;
    w.resize(1280, 800);
    w.show();
    EXPECT_TRUE(Cekani::Ukazano(&w));
    w.NovyProjekt();
    tProjekt *p = w.AktivniProjekt();
    if (!p) return o;
    const struct {
        int16_t kod;
        double x, y;
    } prvky[] = {{7, -8, 0}, {29, -4, 0}, {7, 0, 4}, {29, 4, 5}};
    for (const auto &c : prvky) {
        tObjektHT *e = VytvorPrvekPodleKodu(c.kod, p);
        EXPECT_NE(e, nullptr) << c.kod;
        if (!e) continue;
        e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        e->Move(c.x + dx, c.y + dy);
        p->VsechnyPrvky.Add(e);
    }
    auto ter = std::make_unique<tTeren>(p);
    ter->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    std::vector<tBodTerenu *> body;
    for (int i = -6; i <= 6; ++i)
        for (int j = -4; j <= 5; ++j) {
            auto *b = new tBodTerenu(p);
            b->X = dx + 2 * i + 0.3 * (j % 2);
            b->Y = dy + 2 * j;
            b->Z = 0.05 * i + 0.02 * j * j;
            b->SetIdPrvku(ter->Prvky.DejVolneIdPrvku());
            ter->Prvky.Add(b);
            body.push_back(b);
        }
    auto *u = new tUseckaTerenu(p);
    u->b1 = body[0]->IdPrvku();
    u->b2 = body[1]->IdPrvku();
    u->SetIdPrvku(ter->Prvky.DejVolneIdPrvku());
    ter->Prvky.Add(u);
    u->Changed(chVlozil, 0, 0);
    tTeren *teren = ter.get();
    EXPECT_GE(p->Teren.Add(ter.release()), 0);
    p->Vykres.AktTerenIndex = 0;
    teren->PropojBody(tNastaveniPropojeni{}, nullptr);
    EXPECT_GT(int(teren->Prvky.Count()), 13 * 10 * 3) << "the points were not joined";
    p->Vykres.Teren3D = true;
    w.ProvedAkci(u"aNoveOknoAxonometrie"_s);
    auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
    EXPECT_NE(ax, nullptr);
    if (!ax) return o;
    w.NastavAktivniOkno(ax);
    w.UpravMenu();
    ax->UkazCelouZahradu();
    Cekani::Obehni();
    o.Axonometrie = Snimek(ax);
    o.Export = QImage(800, 600, QImage::Format_RGB888);
    o.Export.fill(Qt::white);
    PohledyExport::KresliOkno3D(*ax, o.Export, {});
    o.Export = o.Export.convertToFormat(QImage::Format_RGB32);
    w.ProvedAkci(u"aNoveOknoPerspektiva"_s);
    auto *persp = dynamic_cast<TZobrazeniPerspForm *>(p->Okna().back());
    EXPECT_NE(persp, nullptr);
    if (persp) {
        w.NastavAktivniOkno(persp);
        Cekani::Obehni();
        QOpenGLWidget *gl = ZobrazeniPerspForm::Plocha(persp);
        gl->update();
        Cekani::Obehni();
        o.Perspektiva = gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
    p->Zaviram_Neukladat = true;
    w.UkonciBezDotazu();
    return o;
}

// Pixels of a whose colour (within a rounding step in each channel) b shows nowhere within
// `okoli` pixels of them: a line moved by a pixel counts once the move is larger.
int ZretelneRozdilnych(const QImage &a, const QImage &b, int okoli = 0) {
    if (a.size() != b.size()) return -1;
    const auto blizka = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= 24 && std::abs(qGreen(p) - qGreen(q)) <= 24 &&
               std::abs(qBlue(p) - qBlue(q)) <= 24;
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            bool najde = false;
            for (int v = std::max(0, y - okoli); v <= std::min(a.height() - 1, y + okoli) && !najde; ++v)
                for (int u = std::max(0, x - okoli); u <= std::min(a.width() - 1, x + okoli) && !najde; ++u)
                    najde = blizka(p, b.pixel(u, v));
            n += !najde;
        }
    return n;
}

} // namespace

// A garden drawn on a surveyor's plan in the national grid lies some 740 km west and 1,040 km
// south of the plan's origin. Its 3D windows and their exports show it as they show the same
// garden at the origin: its terrain and elements, not an empty ground.
TEST(Teren3DGl, AGardenFarFromThePlansOriginLooksAsOneAtTheOrigin) {
    QTemporaryDir nastaveni;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    tZaznamDialogu dialogy;
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren,
                            tKrokRegistrace::OknaPlanu>
            registrace;
        const tObrazyZahrady u = ObrazyZahrady(0, 0);
        const tObrazyZahrady daleko = ObrazyZahrady(-740000, -1040000);
        // Off the whole metre the terrain's grid falls elsewhere on it: the pictures differ,
        // but the terrain is joined whole (checked as it is made) and shows.
        const tObrazyZahrady mimo = ObrazyZahrady(-740000.37, -1040000.61);
        const std::pair<const char *, const QImage tObrazyZahrady::*> obrazy[] = {
            {"axonometric window", &tObrazyZahrady::Axonometrie},
            {"its export", &tObrazyZahrady::Export},
            {"perspective window", &tObrazyZahrady::Perspektiva}};
        for (const auto &[co, obraz] : obrazy) {
            SCOPED_TRACE(co);
            const QImage &a = u.*obraz, &b = daleko.*obraz;
            ASSERT_FALSE(a.isNull());
            ASSERT_EQ(a.size(), b.size());
            // The garden at the origin fills a good part of the picture with more than the
            // ground's colour.
            const QImage prazdny = [&] {
                QImage i = a;
                i.fill(a.pixel(0, 0));
                return i;
            }();
            const int zahrada = ZretelneRozdilnych(a, prazdny);
            EXPECT_GT(zahrada, a.width() * a.height() / 20);
            EXPECT_GT(ZretelneRozdilnych(mimo.*obraz, prazdny), zahrada * 9 / 10);
            if (qEnvironmentVariableIsSet("HORTANA_ULOZ_OBRAZY")) {
                a.save(QString::fromUtf8(co).replace(u' ', u'_') + u"_u.png"_s);
                b.save(QString::fromUtf8(co).replace(u' ', u'_') + u"_daleko.png"_s);
            }
            // Far from the origin a point is kept to some 6 cm (a pixel or two here), so a
            // line may move by that much.
            const int rozdil = ZretelneRozdilnych(a, b, 2);
            EXPECT_LT(rozdil, a.width() * a.height() / 200)
                << rozdil << " of " << a.width() * a.height() << " pixels differ";
        }
    }
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
