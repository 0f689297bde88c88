// The windows of the sample garden in the main window's frame as the user meets them: F5 in
// each kind of window, with tabs and without, the window menu's arrangements clicked with the
// pointer, and new windows opened by their keys after an arrangement. No window is ever left a
// bare title bar, and the frame is never left half among tabs. A layout item pasted onto its
// original shows selected. The 3D windows need the OpenGL windows of the X server, which this
// program's platform choice gives.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

#include "common/Cekani.h"
#include "common/TestovaciPrvek.h"
#include "core/ConfigDat.h"
#include "printing/PohledyKamery.h"
#include "shell/VolbaOkna.h"
#include "shell/ZahradaVHlavnimOkne.h"

using namespace Qt::StringLiterals;

namespace {

// Each frame shown (not an icon) large enough to work in, its window shown in it: at least
// 300 × 200 px, or the share of the area that an arrangement side by side gives each of many
// windows. Returns the frames that are not, named.
std::string MaleRamce(QMdiArea *mdi) {
    QList<QMdiSubWindow *> okna;
    for (QMdiSubWindow *sw : mdi->subWindowList())
        if (sw->isVisible() && !sw->isMinimized()) okna << sw;
    const QSize v = mdi->viewport()->size();
    const int n = std::max(1, int(okna.size()));
    const int sirka = std::min(300, v.width() / n), vyska = std::min(200, v.height() / n);
    QStringList r;
    for (QMdiSubWindow *sw : okna) {
        QWidget *obsah = sw->widget();
        if (sw->width() < sirka || sw->height() < vyska || !obsah || !obsah->isVisible() ||
            obsah->height() < vyska / 2 || obsah->width() < sirka / 2)
            r << u"%1 %2×%3"_s.arg(sw->windowTitle()).arg(sw->width()).arg(sw->height());
    }
    return r.join(u", "_s).toStdString();
}

std::string StavRamcu(QMdiArea *mdi) {
    QStringList r;
    for (QMdiSubWindow *sw : mdi->subWindowList())
        if (sw->isVisible())
            r << u"%1%2"_s.arg(sw->windowTitle(), sw->isMaximized() ? u" (max)"_s : sw->isMinimized() ? u" (ikona)"_s : QString());
    return ((mdi->viewMode() == QMdiArea::TabbedView ? u"záložky: "_s : u"okna: "_s) + r.join(u", "_s)).toStdString();
}

// The window menu opened by a click on the menu bar and its item clicked.
bool KlikniVMenuOkno(THlavniOkno &w, const QString &polozka) {
    QMenuBar *lista = w.menuBar();
    auto *m = lista->findChild<QMenu *>(u"mOkno"_s);
    if (!m) return false;
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(m->menuAction()).center());
    if (!Cekani::Dockej([m] { return m->isVisible(); })) return false;
    for (QAction *a : m->actions())
        if (a->objectName() == polozka && a->isEnabled()) {
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            return VolbaOkna::Zavreno(w, m);
        }
    m->close();
    return false;
}

// The window chosen by its row of the window menu, and become the active one.
bool ZvolVMenuOkno(THlavniOkno &w, QWidget *okno) {
    return VolbaOkna::ZvolVMenuOkno(w, okno) && w.AktivniOkno() == dynamic_cast<IFormularOkna *>(okno);
}

} // namespace

TEST(OknaVRamciGl, F5ArrangementsAndNewWindowsLeaveEveryWindowUsableAndPastedLayoutItemsShowSelected) {
    const bool zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    ConfigDat::Config().ZalozkyProPrepinaniOken = true;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    auto *mdi = w.findChild<QMdiArea *>();
    ASSERT_TRUE(mdi);
    ASSERT_TRUE(z.Aktivuj(z.Okna.front().okno));
    w.UpravMenu();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    // The new layout's dialog is answered with OK.
    z.Odpovidej([](QDialog &d) { tZahradaVHlavnimOkne::KlikniOk(d); });

    const auto formular = [&] { return dynamic_cast<QWidget *>(w.AktivniOkno()); };
    // A window opened by its key in the window the user works in.
    const struct {
        const char *okno;
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
    } nova[] = {
        {"axonometrie (Ctrl+A)", Qt::Key_A, Qt::ControlModifier},
        {"perspektiva (Ctrl+P)", Qt::Key_P, Qt::ControlModifier},
        {"půdorys (Ctrl+Shift+N)", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier},
        {"rozvržení (Ctrl+Shift+T)", Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier},
    };
    // Each from the garden's plan, where all four are at hand.
    const auto otevri = [&](const char *okno, Qt::Key k, Qt::KeyboardModifiers m) {
        SCOPED_TRACE(okno);
        const size_t pred = z.Projekt->Okna().size();
        ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(z.Okna.front().okno)));
        QWidget *f = formular();
        ASSERT_TRUE(f);
        QTest::keyClick(f, k, m);
        ASSERT_TRUE(Cekani::Dockej([&] { return z.Projekt->Okna().size() == pred + 1; })) << StavRamcu(mdi);
        auto *nove = dynamic_cast<QWidget *>(z.Projekt->Okna().back());
        ASSERT_TRUE(nove);
        EXPECT_TRUE(Cekani::Dockej([&] { return nove->isVisible(); }));
        EXPECT_EQ(w.AktivniOkno(), z.Projekt->Okna().back());
        EXPECT_EQ(MaleRamce(mdi), "") << StavRamcu(mdi);
    };
    for (const auto &n : nova) otevri(n.okno, n.klavesa, n.modifikatory);

    // F5 twice in one window of each kind asked for (all when none is named): out of the
    // maximised state (out of the tabs, with the others), then maximised again (among the tabs
    // where they are set); or the other way round.
    const auto f5VeVsech = [&](const char *kde, bool sezalozkami, int jenDruh = -1) {
        std::set<int> druhy;
        for (IFormularOkna *o : std::vector<IFormularOkna *>(z.Projekt->Okna())) {
            if (jenDruh >= 0 && int(o->Okno().Info.fTypOkna) != jenDruh) continue;
            if (!druhy.insert(int(o->Okno().Info.fTypOkna)).second) continue;
            SCOPED_TRACE(std::string(kde) + ": " + dynamic_cast<QWidget *>(o)->windowTitle().toStdString());
            ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(o)));
            auto *sw = qobject_cast<QMdiSubWindow *>(dynamic_cast<QWidget *>(o)->parentWidget());
            ASSERT_TRUE(sw);
            const bool bylMaximalni = sw->isMaximized();
            QTest::keyClick(formular(), Qt::Key_F5);
            QCoreApplication::processEvents();
            EXPECT_EQ(sw->isMaximized(), !bylMaximalni) << StavRamcu(mdi);
            EXPECT_EQ(MaleRamce(mdi), "") << StavRamcu(mdi);
            if (bylMaximalni) {
                EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView) << StavRamcu(mdi);
                for (QMdiSubWindow *jine : mdi->subWindowList()) EXPECT_FALSE(jine->isMaximized()) << StavRamcu(mdi);
            }
            QTest::keyClick(formular(), Qt::Key_F5);
            QCoreApplication::processEvents();
            EXPECT_EQ(sw->isMaximized(), bylMaximalni) << StavRamcu(mdi);
            EXPECT_EQ(mdi->viewMode() == QMdiArea::TabbedView, sezalozkami && bylMaximalni) << StavRamcu(mdi);
            EXPECT_EQ(MaleRamce(mdi), "") << StavRamcu(mdi);
        }
        EXPECT_EQ(druhy.size(), jenDruh >= 0 ? 1u : 5u);
    };
    f5VeVsech("záložky", true);

    // Each arrangement of the window menu, then F5 in a window of another kind after each;
    // after a tiling new windows by their keys.
    const struct {
        QString usporadani;
        tTypOkna druh;
    } usporadani[] = {{u"DlazdiceSvisle"_s, toAxonometrie}, {u"DlazdiceVodorovne"_s, toPerspektiva}, {u"Kaskada"_s, toTeren}};
    for (const auto &u : usporadani) {
        SCOPED_TRACE(u.usporadani.toStdString());
        ASSERT_TRUE(KlikniVMenuOkno(w, u.usporadani)) << StavRamcu(mdi);
        EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
        EXPECT_EQ(MaleRamce(mdi), "") << StavRamcu(mdi);
        if (u.usporadani == u"DlazdiceSvisle")
            for (const auto &n : nova)
                if (n.klavesa == Qt::Key_N || n.klavesa == Qt::Key_T) otevri(n.okno, n.klavesa, n.modifikatory);
        f5VeVsech(u.usporadani.toLatin1().constData(), true, u.druh);
    }

    // A window the user made smaller than a cascade place (its frame's corner dragged in) stays
    // so when another window is chosen and it is chosen again: choosing changes the frame's
    // state too, yet gives it no new size.
    {
        std::vector<QMdiSubWindow *> ramce;
        for (QMdiSubWindow *r : mdi->subWindowList())
            if (r->isVisible() && !r->isMaximized() && !r->isMinimized()) ramce.push_back(r);
        ASSERT_GE(ramce.size(), 2u) << StavRamcu(mdi);
        QMdiSubWindow *maly = ramce.front();
        ASSERT_TRUE(ZvolVMenuOkno(w, maly->widget()));
        maly->resize(180, 120);
        Cekani::Obehni();
        const QRect mala = maly->geometry();
        ASSERT_TRUE(ZvolVMenuOkno(w, ramce.back()->widget()));
        QCoreApplication::processEvents();
        ASSERT_TRUE(ZvolVMenuOkno(w, maly->widget()));
        Cekani::Obehni();
        Cekani::Obehni();
        EXPECT_EQ(maly->geometry(), mala) << StavRamcu(mdi);
    }

    // Without tabs, from tabs turned off while the windows are maximised.
    ConfigDat::Config().ZalozkyProPrepinaniOken = false;
    w.UpravMenu();
    EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
    f5VeVsech("bez záložek", false, toRozvrzeniTisku);

    // In the garden's layout its 3D view, picked by a click on its frame, copied and pasted with
    // Ctrl+C, Ctrl+V: the copy lies on the original, as a paste in the plan does, and shows
    // selected (pale) over it as the item alone did when picked.
    const auto obraz = [&](TZobrazeniForm *f, const QRect &r) {
        return f->PaintBox()->grab().toImage().copy(r).convertToFormat(QImage::Format_RGB32);
    };
    const auto rozdil = [](const QImage &a, const QImage &b) {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    const struct {
        const char *polozka;
        std::function<bool(tObjektHT *)> druh;
        std::function<QSizeF(tObjektHT *)> velikost;  // layout millimetres
    } polozky[] = {
        {"3D pohled", [](tObjektHT *e) { return dynamic_cast<tPohledVTisku *>(e) != nullptr; },
         [](tObjektHT *e) { auto *p = static_cast<tPohledVTisku *>(e); return QSizeF(p->Sirka, p->Vyska); }},
    };
    for (const auto &pol : polozky) {
        SCOPED_TRACE(pol.polozka);
        TZobrazeniForm *f = nullptr;
        tObjektHT *prvek = nullptr;
        for (const auto &o : z.Okna)
            if (o.okno->Okno().Info.fTypOkna == toRozvrzeniTisku && o.okno->Okno().Prvky)
                for (int i = 0; i < o.okno->Okno().Prvky->Count() && !prvek; ++i)
                    if (tObjektHT *e = o.okno->Okno().Prvky->GetItem(i); e && pol.druh(e)) {
                        prvek = e;
                        f = dynamic_cast<TZobrazeniForm *>(o.okno);
                    }
        ASSERT_TRUE(prvek && f);
        ASSERT_TRUE(ZvolVMenuOkno(w, f));
        if (!qobject_cast<QMdiSubWindow *>(f->parentWidget())->isMaximized()) QTest::keyClick(f, Qt::Key_F5);
        QCoreApplication::processEvents();
        const auto bod = [&](double x, double y) {
            double px = 0, py = 0;
            f->Platno().TransMonXyDouble(x, y, px, py);
            return QPoint(int(std::lround(px)), int(std::lround(py)));
        };
        f->PaintBox()->grab();
        const QSizeF v = pol.velikost(prvek);
        // The inside of the item's frame, as the window shows it.
        const QRect uvnitr = QRect(bod(prvek->GetX(), prvek->GetY()), bod(prvek->GetX() + v.width(), prvek->GetY() - v.height()))
                                 .normalized()
                                 .adjusted(3, 3, -3, -3)
                                 .intersected(f->PaintBox()->rect());
        ASSERT_GT(uvnitr.width() * uvnitr.height(), 1000);
        const QImage nevybrany = obraz(f, uvnitr);
        QTest::mouseClick(f->PaintBox(), Qt::RightButton, {}, bod(prvek->GetX(), prvek->GetY() - v.height() / 2));
        ASSERT_EQ(z.Projekt->Vyber.Count(), 1);
        ASSERT_EQ(z.Projekt->Vyber.GetItem(0), prvek);
        const QImage vybrany = obraz(f, uvnitr);
        ASSERT_GT(rozdil(vybrany, nevybrany), 100);
        QTest::keyClick(f->PaintBox(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(f->PaintBox(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ASSERT_EQ(z.Projekt->Vyber.Count(), 1);
        tObjektHT *kopie = z.Projekt->Vyber.GetItem(0);
        ASSERT_TRUE(kopie && kopie != prvek && pol.druh(kopie));
        EXPECT_FALSE(prvek->Sel);
        EXPECT_EQ(kopie->GetX(), prvek->GetX());
        EXPECT_EQ(kopie->GetY(), prvek->GetY());
        EXPECT_EQ(rozdil(obraz(f, uvnitr), vybrany), 0);
    }

    z.Projekt->Zaviram_Neukladat = true;
    ConfigDat::Config().ZalozkyProPrepinaniOken = zalozky;
}



namespace {
// A garden element whose 3D drawing fails while Vadny holds: a layout's 3D view that shows the
// garden cannot render its picture.
class tVadnyVe3D : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    void Zobraz_GL(tPlatno *) override {
        if (Vadny) throw std::runtime_error("prvek nelze nakreslit");
    }
    bool Vadny = true;
};
} // namespace

// A 3D view of a layout whose picture could not be rendered shows its frame and is not tried
// again at every repaint; "Aktualizovat 3D pohledy" tries it again, and so does opening the
// layout's window again, and the picture comes back once the garden draws.
TEST(OknaVRamciGl, AViewThatFailedToRenderIsTriedAgainByTheRefreshCommandAndByReopeningTheLayout) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    TZobrazeniForm *f = nullptr;
    tPohledVTisku *pohled = nullptr;
    tRozvrzeniTisku *rt = nullptr;
    for (const auto &o : z.Okna)
        if (o.okno->Okno().Info.fTypOkna == toRozvrzeniTisku && o.okno->Okno().Prvky)
            for (int i = 0; i < o.okno->Okno().Prvky->Count() && !pohled; ++i)
                if ((pohled = dynamic_cast<tPohledVTisku *>(o.okno->Okno().Prvky->GetItem(i)))) {
                    f = dynamic_cast<TZobrazeniForm *>(o.okno);
                    rt = dynamic_cast<tRozvrzeniTisku *>(o.okno->Okno().Info.fRozvrzeniTisku_RT);
                }
    ASSERT_TRUE(pohled && f && rt) << "the sample garden's layout holds no 3D view";
    const auto vpredu = [&] {
        ASSERT_TRUE(ZvolVMenuOkno(w, f));
        if (!qobject_cast<QMdiSubWindow *>(f->parentWidget())->isMaximized()) QTest::keyClick(f, Qt::Key_F5);
        QCoreApplication::processEvents();
    };
    vpredu();
    const auto bod = [&](double x, double y) {
        double px = 0, py = 0;
        f->Platno().TransMonXyDouble(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    };
    // The inside of the item's frame as the window shows it after a paint, brought to one size
    // (a window opened again may show the sheet at another zoom).
    const auto uvnitr = [&] {
        f->PaintBox()->grab();
        const QRect r = QRect(bod(pohled->X, pohled->Y), bod(pohled->X + pohled->Sirka, pohled->Y - pohled->Vyska))
                            .normalized()
                            .adjusted(3, 3, -3, -3)
                            .intersected(f->PaintBox()->rect());
        if (r.width() * r.height() < 1000) return QImage();
        return f->PaintBox()->grab().toImage().copy(r).scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    // The share of the pixels that differ.
    const auto rozdil = [](const QImage &a, const QImage &b) {
        if (a.size() != b.size() || a.isNull()) return 1.0;
        qint64 n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 40;
            }
        return double(n) / (double(a.width()) * a.height());
    };
    const QImage sObrazem = uvnitr();
    ASSERT_FALSE(sObrazem.isNull()) << "the 3D view is not in the window";
    auto *vadny = new tVadnyVe3D(z.Projekt);
    z.Projekt->VsechnyPrvky.Add(vadny);
    // Refreshed with the failing element in the garden: the frame alone.
    z.Spust(QStringLiteral("aRTAktualizovat3DPohledy"));
    const QImage ramecek = uvnitr();
    ASSERT_GT(rozdil(ramecek, sObrazem), 0.3) << "the picture stayed although it could not be rendered";

    const struct {
        const char *jak;
        std::function<void()> znovu;
    } cesty[] = {
        {"Aktualizovat 3D pohledy", [&] { z.Spust(QStringLiteral("aRTAktualizovat3DPohledy")); }},
        {"the layout's window closed and opened again", [&] {
             // Closed through "Close" of its frame's own menu (Ctrl+F4), as the frame's close
             // button does: the main window frees the window, and its previews go with it.
             auto *ramec = qobject_cast<QMdiSubWindow *>(f->parentWidget());
             ASSERT_NE(ramec, nullptr);
             QAction *zavrit = nullptr;
             for (QAction *a : ramec->systemMenu()->actions())
                 if (a->text().remove(u'&') == QStringLiteral("Close")) zavrit = a;
             ASSERT_NE(zavrit, nullptr);
             const IFormularOkna *stare = f;
             zavrit->trigger();
             for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_EVENTUALLY(std::find(z.Projekt->Okna().begin(), z.Projekt->Okna().end(), stare) ==
                               z.Projekt->Okna().end());
             TRozvrzeniForm::OtevritOkno(z.Projekt, rt);
             f = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
             ASSERT_TRUE(f && f->Okno().Info.fRozvrzeniTisku_RT == rt);
             vpredu();
         }},
    };
    for (const auto &c : cesty) {
        SCOPED_TRACE(c.jak);
        vadny->Vadny = true;
        z.Spust(QStringLiteral("aRTAktualizovat3DPohledy"));
        EXPECT_LT(rozdil(uvnitr(), ramecek), 0.01);
        // The garden draws again; a repaint alone does not try the failed picture again.
        vadny->Vadny = false;
        f->Prekresli();
        EXPECT_LT(rozdil(uvnitr(), ramecek), 0.01);
        c.znovu();
        // The picture is back, as it was before the failure.
        const QImage po = uvnitr();
        EXPECT_LT(rozdil(po, sObrazem), 0.02);
        EXPECT_GT(rozdil(po, ramecek), 0.3);
    }
    z.Projekt->VsechnyPrvky.Remove(vadny);
    delete vadny;
    z.Projekt->Zaviram_Neukladat = true;
}

// Turning from window to window of the sample garden (its plan, layouts, terrain and both 3D
// windows, each chosen in the window menu), among tabs and side by side, leaves the frame area,
// its windows and the information pane where they stand on the screen: the left side keeps its
// width whether the window shows an icon panel there or none (a 3D window shows none, its
// panels are hidden). Side by side after "Dlaždice svisle", a second project closed leaves no
// window reaching beyond the frame area, under a toolbar.
TEST(OknaVRamciGl, WindowsStayInPlaceAsTheSidePanelsComeAndGo) {
    const bool zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    ConfigDat::Config().ZalozkyProPrepinaniOken = true;
    tZahradaVHlavnimOkne z(true);
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    auto *mdi = w.findChild<QMdiArea *>();
    ASSERT_TRUE(mdi);
    auto *info = w.findChild<QWidget *>(u"pInformace"_s);
    ASSERT_TRUE(info);
    QToolBar *ikony1 = w.findChild<QToolBar *>(u"Ikony1"_s);
    ASSERT_TRUE(ikony1);
    const auto plocha = [&] { return QRect(mdi->viewport()->mapToGlobal(QPoint(0, 0)), mdi->viewport()->size()); };
    const auto mista = [&] {
        QStringList r;
        for (QMdiSubWindow *sw : mdi->subWindowList(QMdiArea::CreationOrder))
            if (sw->isVisible())
                r << u"%1 %2,%3 %4×%5"_s.arg(sw->windowTitle())
                         .arg(sw->mapToGlobal(QPoint(0, 0)).x())
                         .arg(sw->mapToGlobal(QPoint(0, 0)).y())
                         .arg(sw->width())
                         .arg(sw->height());
        return r.join(u"; "_s).toStdString();
    };
    for (const bool sezalozkami : {true, false}) {
        SCOPED_TRACE(sezalozkami ? "among tabs" : "side by side");
        if (!sezalozkami) ASSERT_TRUE(KlikniVMenuOkno(w, u"DlazdiceSvisle"_s)) << StavRamcu(mdi);
        ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(z.Okna.front().okno)));
        Cekani::Obehni();
        const QRect puvodni = plocha();
        const QPoint puvodniInfo = info->mapToGlobal(QPoint(0, 0));
        const std::string puvodniMista = mista();
        for (const auto &o : z.Okna) {
            SCOPED_TRACE(o.nazev.toStdString());
            ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(o.okno)));
            Cekani::Obehni();
            const bool okno3D = o.okno->Okno().Info.fTypOkna == toAxonometrie || o.okno->Okno().Info.fTypOkna == toPerspektiva;
            EXPECT_EQ(ikony1->isVisible(), o.okno->Okno().Info.fTypOkna == toPudorys);
            if (okno3D) EXPECT_FALSE(ikony1->isVisible()) << "a 3D window shows the plan's icon panel";
            EXPECT_EQ(plocha(), puvodni) << "the frame area moved: " << plocha().x() << "," << plocha().y() << " "
                                         << plocha().width() << "×" << plocha().height();
            EXPECT_EQ(info->mapToGlobal(QPoint(0, 0)), puvodniInfo) << "the information pane moved";
            // Side by side every window keeps its place (among tabs the one in front fills the area).
            if (!sezalozkami) EXPECT_EQ(mista(), puvodniMista);
        }
    }
    // A second project beside the garden, all windows side by side (arranged from the garden's
    // axonometry, which shows no panel on the left), the second project closed from its plan.
    ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(z.Okna.front().okno)));
    QTest::keyClick(dynamic_cast<QWidget *>(z.Okna.front().okno), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Cekani::Dockej([&] { return w.PocetProjektu() == 2; }));
    tProjekt *druhy = w.AktivniProjekt();
    ASSERT_TRUE(druhy && druhy != z.Projekt);
    IFormularOkna *axonometrie = nullptr;
    for (const auto &o : z.Okna)
        if (o.okno->Okno().Info.fTypOkna == toAxonometrie) axonometrie = o.okno;
    ASSERT_TRUE(axonometrie);
    ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(axonometrie)));
    ASSERT_TRUE(KlikniVMenuOkno(w, u"DlazdiceSvisle"_s)) << StavRamcu(mdi);
    ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(druhy->Okna().front())));
    druhy->Zaviram_Neukladat = true;
    QMenu *soubor = w.menuBar()->findChild<QMenu *>(u"mSoubor"_s);
    QAction *zavrit = w.Akce(u"aZavrit"_s);
    ASSERT_TRUE(zavrit);
    if (soubor) {
        QTest::mouseClick(w.menuBar(), Qt::LeftButton, {}, w.menuBar()->actionGeometry(soubor->menuAction()).center());
        ASSERT_TRUE(Cekani::Dockej([soubor] { return soubor->isVisible(); }));
        QTest::mouseClick(soubor, Qt::LeftButton, {}, soubor->actionGeometry(zavrit).center());
    } else {
        zavrit->trigger();
    }
    ASSERT_TRUE(Cekani::Dockej([&] { return w.PocetProjektu() == 1; }));
    Cekani::Obehni();
    // The garden's windows arranged again from the axonometry, then each turned to as the user
    // turns to it: the side panels of its kind come and go, and the windows stay inside.
    ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(axonometrie)));
    ASSERT_TRUE(KlikniVMenuOkno(w, u"DlazdiceSvisle"_s)) << StavRamcu(mdi);
    for (const auto &o : z.Okna) {
        SCOPED_TRACE("after closing, in " + o.nazev.toStdString());
        ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(o.okno)));
        Cekani::Obehni();
        const QRect meze = mdi->viewport()->rect();
        for (QMdiSubWindow *sw : mdi->subWindowList())
            if (sw->isVisible() && !sw->isMinimized())
                EXPECT_TRUE(meze.contains(sw->geometry())) << sw->windowTitle().toStdString() << " reaches beyond the frame area: "
                                                          << mista() << " in " << meze.width() << "×" << meze.height();
    }
    ConfigDat::Config().ZalozkyProPrepinaniOken = zalozky;
}
