// The main window's status bar with its buttons beside the panes, the coordinate-system menu
// its first button opens, the window menu's arrangements and list, and the commands that
// only the file and project menus reach.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QDockWidget>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QScreen>
#include <QAbstractButton>
#include <QToolButton>
#include <algorithm>

#include "FormularOknaZaznam.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "project/KodyPrikazu.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

class HlavniOknoStavovyRadek : public ::testing::Test {
protected:
    void SetUp() override { okno = std::make_unique<THlavniOkno>(); }
    void TearDown() override { okno.reset(); }
    tZaznamovyFormular *Okno(tTypOkna typ) {
        tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, typ));
        okno->NastavAktivniOkno(formulare.back().get());
        return formulare.back().get();
    }
    // The status bar's widgets from left to right as the user sees them.
    std::vector<QWidget *> ZlevaDoprava() {
        okno->resize(1280, 800);
        okno->show();
        EXPECT_TRUE(Cekani::Ukazano(okno.get()));
        std::vector<QWidget *> v;
        for (QWidget *w : okno->statusBar()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && (qobject_cast<QLabel *>(w) || qobject_cast<QToolButton *>(w))) v.push_back(w);
        std::sort(v.begin(), v.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        return v;
    }
    QAction *VMenu(const char *menu, const QString &nazev) {
        QMenu *m = okno->menuBar()->findChild<QMenu *>(QString::fromLatin1(menu));
        if (!m) return nullptr;
        for (QAction *a : m->actions())
            if (a->objectName() == nazev) return a;
        return nullptr;
    }

    tZaznamDialogu dialogy;
    std::vector<std::unique_ptr<tTestovaciPrvek>> prvky;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    std::unique_ptr<THlavniOkno> okno;
};

using tPrikazy = std::vector<std::pair<int32_t, intptr_t>>;

} // namespace

// Each pane has its buttons beside it, the guide lines and the snapping kinds follow, every
// button is its action (with a picture) and sends the action's code; all of it fits a window
// 1280 pixels wide.
TEST_F(HlavniOknoStavovyRadek, ButtonsStandBesideTheirPanesAndSendTheirCodes) {
    tZaznamovyFormular *f = Okno(toPudorys);
    okno->UpravMenu();
    const std::vector<QWidget *> v = ZlevaDoprava();
    QStringList jmena;
    for (QWidget *w : v) jmena << w->objectName();
    const QStringList ocekavane{
        u"tbVyberSouradnehoSystemu"_s, u"Souradnice"_s, u"Meritko"_s, u"tbUbratRok"_s, u"Stari"_s, u"tbPridatRok"_s,
        u"tbUbratMesic"_s, u"Mesic"_s, u"tbPridatMesic"_s, u"tbUbratCas"_s, u"Cas"_s, u"tbPridatCas"_s, u"Rastr"_s,
        u"tbRastrPosunPocatku"_s, u"tbRastrZmenaUhlu"_s, u"Zmeneno"_s, u"tbVodiciCaryD"_s, u"tbVodiciCaryX"_s,
        u"tbVodiciCaryY"_s, u"tbVodiciCaryU"_s, u"tbVodiciCaryV"_s, u"tbVodiciCaryNic"_s,
        u"tbVodiciCaryPrichytavat"_s, u"tbPrichytavaniVrchol"_s, u"tbPrichytavaniOblouk"_s,
        u"tbPrichytavaniBodVlozeni"_s, u"tbPrichytavaniCara"_s};
    EXPECT_EQ(jmena, ocekavane);
    // Nothing runs off the right edge of the window.
    ASSERT_FALSE(v.empty());
    EXPECT_LE(v.back()->geometry().right(), okno->statusBar()->width());

    // The codes as the plan window knows them.
    const struct {
        const char *tlacitko;
        int32_t kod;
    } pripady[] = {
        {"tbPridatRok", 1044}, {"tbUbratRok", 1045}, {"tbPridatMesic", 1046}, {"tbUbratMesic", 1047},
        {"tbPridatCas", 1077}, {"tbUbratCas", 1078}, {"tbRastrPosunPocatku", 1128}, {"tbRastrZmenaUhlu", 1129},
        {"tbVodiciCaryY", 1135}, {"tbVodiciCaryX", 1136}, {"tbVodiciCaryU", 1137}, {"tbVodiciCaryD", 1138},
        {"tbVodiciCaryNic", 1139}, {"tbVodiciCaryPrichytavat", 1140}, {"tbVodiciCaryV", 1153},
        {"tbPrichytavaniVrchol", 1154}, {"tbPrichytavaniOblouk", 1155}, {"tbPrichytavaniBodVlozeni", 1156},
        {"tbPrichytavaniCara", 1157},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.tlacitko);
        auto *b = okno->statusBar()->findChild<QToolButton *>(QString::fromLatin1(c.tlacitko));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->defaultAction());
        EXPECT_EQ(b->defaultAction(), okno->Akce(u"a"_s + b->objectName().mid(2)));
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_TRUE(b->isEnabled());
        f->prikazy.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(f->prikazy, (tPrikazy{{c.kod, 0}}));
    }
    // Without a window the buttons that need one are disabled.
    okno->NastavAktivniOkno(nullptr);
    for (const char *n : {"tbPridatRok", "tbRastrPosunPocatku", "tbVodiciCaryD", "tbPrichytavaniCara"})
        EXPECT_FALSE(okno->statusBar()->findChild<QToolButton *>(QString::fromLatin1(n))->isEnabled()) << n;
}

// The snapping buttons show whether each kind of snapping is on in the window's project, the
// guide-line button that of the plan's guide lines.
TEST_F(HlavniOknoStavovyRadek, SnappingButtonsAreCheckedAsTheProjectSnaps) {
    const auto stary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                       [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
    tZaznamovyFormular *f = Okno(toPudorys);
    tProjekt *p = f->Okno().Projekt;
    auto stisknuto = [&](const char *n) {
        auto *b = okno->statusBar()->findChild<QToolButton *>(QString::fromLatin1(n));
        return b && b->isCheckable() && b->isChecked();
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        p->Prichytavani.SetPrichytavatVrcholy(i == 0);
        p->Prichytavani.SetPrichytavatOblouky(i == 1);
        p->Prichytavani.SetPrichytavatBodyVlozeni(i == 2);
        p->Prichytavani.SetPrichytavatCaru(i == 3);
        tVodiciCary *cary = VodiciCary::DejProjektu(p);
        ASSERT_TRUE(cary);
        cary->fPrichytavat = i == 4;
        okno->UpravMenu();
        EXPECT_EQ(stisknuto("tbPrichytavaniVrchol"), i == 0);
        EXPECT_EQ(stisknuto("tbPrichytavaniOblouk"), i == 1);
        EXPECT_EQ(stisknuto("tbPrichytavaniBodVlozeni"), i == 2);
        EXPECT_EQ(stisknuto("tbPrichytavaniCara"), i == 3);
        EXPECT_EQ(stisknuto("tbVodiciCaryPrichytavat"), i == 4);
    }
    okno->NastavAktivniOkno(nullptr);
    EXPECT_FALSE(stisknuto("tbPrichytavaniVrchol"));
    EXPECT_FALSE(stisknuto("tbVodiciCaryPrichytavat"));
    okno.reset();
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, stary);
}

// The coordinate-system button opens its menu at its right edge: the four systems, the
// project settings and the three copies, each sending its code.
TEST_F(HlavniOknoStavovyRadek, TheCoordinateButtonOpensTheCoordinateMenu) {
    tZaznamovyFormular *f = Okno(toPudorys);
    prvky.push_back(std::make_unique<tTestovaciPrvek>(f->Okno().Projekt));
    f->Okno().Projekt->Vyber.Add(prvky.back().get(), false);
    ZlevaDoprava();
    auto *b = okno->statusBar()->findChild<QToolButton *>(u"tbVyberSouradnehoSystemu"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->toolTip(), u"Nastavení souřadnicového systému"_s);
    QMenu *m = okno->Nabidka(u"mVyberSouradnehoSystemu"_s);
    ASSERT_TRUE(m);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(m->isVisible());
    // At the button's right edge (the screen may push it up to fit).
    EXPECT_EQ(m->pos().x(), b->mapToGlobal(QPoint(b->width(), 0)).x());
    m->hide();
    const struct {
        const char *akce;
        int32_t kod;
    } pripady[] = {
        {"aSouradnySystemLokalni", 1125}, {"aSouradnySystemJtsk", 1126}, {"aSouradnySystemWgs84", 1127},
        {"aSouradnySystemUtm", 1130},     {"aNastaveniProjektu", 1012},  {"aKopirovatSouradniceHranicPrvku", 1161},
        {"aKopirovatSouradnicePrvku", 1162},
    };
    okno->UpravMenu();
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.akce);
        QAction *a = okno->Akce(QString::fromLatin1(c.akce));
        ASSERT_TRUE(a);
        EXPECT_TRUE(m->actions().contains(a));
        ASSERT_TRUE(a->isEnabled());
        f->prikazy.clear();
        a->trigger();
        EXPECT_EQ(f->prikazy, (tPrikazy{{c.kod, 0}}));
    }
    // The copy of the pane's text is there too.
    QAction *kopie = okno->Akce(u"aSouradniceKopirovat"_s);
    EXPECT_TRUE(m->actions().contains(kopie));
    okno->UkazSouradnice(u"X=1,50 Y=-2,25"_s);
    kopie->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"X=1,50 Y=-2,25"_s);
    // The check shows the drawing's format.
    f->Okno().Projekt->Vykres.FormatSouradnic = souUtm;
    okno->UpravMenu();
    EXPECT_TRUE(okno->Akce(u"aSouradnySystemUtm"_s)->isChecked());
    EXPECT_FALSE(okno->Akce(u"aSouradnySystemLokalni"_s)->isChecked());
}

// Each arrangement of the window menu places the windows as its name says.
TEST_F(HlavniOknoStavovyRadek, ArrangementsPlaceTheWindowsAsTheirNamesSay) {
    using U = THlavniOkno::tUsporadaniOken;
    const QRect plocha(0, 0, 900, 600);
    const auto svisle = THlavniOkno::RozlozeniOken(U::DlazdiceSvisle, plocha, 3, 20);
    const auto vodorovne = THlavniOkno::RozlozeniOken(U::DlazdiceVodorovne, plocha, 3, 20);
    const auto kaskada = THlavniOkno::RozlozeniOken(U::Kaskada, plocha, 3, 20);
    const auto ikony = THlavniOkno::RozlozeniOken(U::Ikony, plocha, 3, 20);
    ASSERT_EQ(svisle.size(), 3);
    ASSERT_EQ(vodorovne.size(), 3);
    ASSERT_EQ(kaskada.size(), 3);
    ASSERT_EQ(ikony.size(), 3);
    int sirka = 0, vyska = 0;
    for (int i = 0; i < 3; ++i) {
        // Side by side: full height, one after the other without a gap.
        EXPECT_EQ(svisle[i].height(), 600);
        EXPECT_EQ(svisle[i].left(), i == 0 ? 0 : svisle[i - 1].right() + 1);
        sirka += svisle[i].width();
        // One above the other: full width.
        EXPECT_EQ(vodorovne[i].width(), 900);
        EXPECT_EQ(vodorovne[i].top(), i == 0 ? 0 : vodorovne[i - 1].bottom() + 1);
        vyska += vodorovne[i].height();
        // A cascade steps by a title bar and stays inside.
        EXPECT_EQ(kaskada[i].topLeft(), QPoint(20 * i, 20 * i));
        EXPECT_TRUE(plocha.contains(kaskada[i]));
        // Icons lie along the bottom edge.
        EXPECT_EQ(ikony[i].bottom(), plocha.bottom());
        EXPECT_EQ(ikony[i].left(), i * ikony[0].width());
    }
    EXPECT_EQ(sirka, 900);
    EXPECT_EQ(vyska, 600);
    EXPECT_TRUE(THlavniOkno::RozlozeniOken(U::Kaskada, plocha, 0, 20).isEmpty());
    // A long cascade starts again at the corner rather than leave the area.
    for (const QRect &r : THlavniOkno::RozlozeniOken(U::Kaskada, plocha, 40, 20)) EXPECT_TRUE(plocha.contains(r));
}

// The window menu's entries act on the real frame: tiling side by side and one above the
// other differ, the list names the open windows with a check at the active one, and
// choosing one activates it; the printer setup sits hidden in the file menu.
TEST_F(HlavniOknoStavovyRadek, TheWindowMenuArrangesAndListsTheWindows) {
    okno->resize(1200, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    QMdiArea *mdi = okno->findChild<QMdiArea *>();
    ASSERT_TRUE(mdi);
    std::vector<QMdiSubWindow *> okna;
    for (const char *t : {"Zahrada - Půdorys", "Zahrada - Terén", "Dvůr - Půdorys"}) {
        auto *w = new QWidget;
        w->setWindowTitle(QString::fromUtf8(t));
        QMdiSubWindow *sw = mdi->addSubWindow(w);
        sw->show();
        okna.push_back(sw);
    }
    mdi->setActiveSubWindow(okna[1]);
    QMenu *m = okno->menuBar()->findChild<QMenu *>(u"mOkno"_s);
    ASSERT_TRUE(m);
    auto polozka = [&](const QString &n) -> QAction * {
        for (QAction *a : m->actions())
            if (a->objectName() == n) return a;
        return nullptr;
    };
    ASSERT_TRUE(polozka(u"DlazdiceSvisle"_s));
    // Each item as the user reaches it: the menu opens first, which decides what is enabled.
    const auto zvol = [&](const QString &n) {
        emit m->aboutToShow();
        QAction *a = polozka(n);
        EXPECT_TRUE(a->isEnabled()) << qPrintable(n);
        a->trigger();
        // Done, the same arrangement again would leave every window where it is.
        emit m->aboutToShow();
        EXPECT_FALSE(a->isEnabled()) << qPrintable(n);
    };
    // No window is minimised: no icons to arrange.
    emit m->aboutToShow();
    EXPECT_FALSE(polozka(u"UsporadatIkony"_s)->isEnabled());
    zvol(u"DlazdiceSvisle"_s);
    // The windows left the tabs (if they were shown), which gave the area the tab bar's room.
    EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
    const QRect v = mdi->viewport()->rect();
    for (QMdiSubWindow *sw : okna) {
        EXPECT_EQ(sw->height(), v.height());
        EXPECT_LT(sw->width(), v.width() / 2);
    }
    zvol(u"DlazdiceVodorovne"_s);
    for (QMdiSubWindow *sw : okna) {
        EXPECT_EQ(sw->width(), v.width());
        EXPECT_LT(sw->height(), v.height() / 2);
    }
    zvol(u"Kaskada"_s);
    EXPECT_LT(okna[0]->pos().x(), okna[1]->pos().x());
    EXPECT_LT(okna[1]->pos().y(), okna[2]->pos().y());
    okna[0]->showMinimized();
    okna[2]->showMinimized();
    // The frame lays minimised windows along the bottom itself; one dragged away is
    // something to arrange.
    okna[0]->move(300, 200);
    zvol(u"UsporadatIkony"_s);
    EXPECT_EQ(okna[0]->geometry().bottom(), v.bottom());
    EXPECT_EQ(okna[2]->geometry().bottom(), v.bottom());
    EXPECT_NE(okna[0]->x(), okna[2]->x());
    okna[0]->showNormal();
    okna[2]->showNormal();

    // The list, made anew each time the menu opens.
    for (int kolo = 0; kolo < 2; ++kolo) {
        mdi->setActiveSubWindow(okna[1]);
        emit m->aboutToShow();
        QStringList texty;
        QAction *zaskrtnuta = nullptr;
        int zaskrtnutych = 0;
        for (QAction *a : m->actions())
            if (a->property("oknoMenu").toBool() && !a->isSeparator()) {
                texty << a->text();
                if (a->isChecked()) {
                    zaskrtnuta = a;
                    ++zaskrtnutych;
                }
            }
        EXPECT_EQ(texty, (QStringList{u"&1 Zahrada - Půdorys"_s, u"&2 Zahrada - Terén"_s, u"&3 Dvůr - Půdorys"_s}));
        EXPECT_EQ(zaskrtnutych, 1);
        ASSERT_TRUE(zaskrtnuta);
        EXPECT_EQ(zaskrtnuta->text(), u"&2 Zahrada - Terén"_s);
        // Choosing the third makes it active.
        for (QAction *a : m->actions())
            if (a->text() == u"&3 Dvůr - Půdorys"_s) a->trigger();
        EXPECT_EQ(mdi->currentSubWindow(), okna[2]);
    }

    QAction *tiskarna = VMenu("mSoubor", u"NastaveniTiskarny"_s);
    ASSERT_TRUE(tiskarna);
    EXPECT_EQ(tiskarna->text(), u"Nastavení tiskárny..."_s);
    EXPECT_FALSE(tiskarna->isVisible());
}

// The plant list as a text file (1037) and the shapefile underlay (2059) have their menu
// entries: the first wherever a project is open, the second in the plan only.
TEST_F(HlavniOknoStavovyRadek, TextPlantListAndShapefileUnderlayHaveTheirEntries) {
    QAction *txt = okno->Akce(u"aSeznamRostlinTxt"_s);
    QAction *shp = okno->Akce(u"aPripojitPodkladShp"_s);
    ASSERT_TRUE(txt && shp);
    EXPECT_EQ(VMenu("mSoubor", u"aSeznamRostlinTxt"_s), txt);
    // Beside the DXF underlay, where underlays are attached.
    EXPECT_EQ(VMenu("mZobrazeni", u"aPripojitPodkladShp"_s), shp);
    EXPECT_EQ(shp->text(), u"Připojit podklad S&HP..."_s);
    for (tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie}) {
        SCOPED_TRACE(int(typ));
        tZaznamovyFormular *f = Okno(typ);
        okno->UpravMenu();
        EXPECT_TRUE(txt->isEnabled());
        EXPECT_EQ(shp->isEnabled(), typ == toPudorys);
        f->prikazy.clear();
        txt->trigger();
        shp->trigger();
        tPrikazy ocekavane{{1037, 0}};
        if (typ == toPudorys) ocekavane.push_back({2059, 0});
        EXPECT_EQ(f->prikazy, ocekavane);
    }
    okno->NastavAktivniOkno(nullptr);
    EXPECT_FALSE(txt->isEnabled());
    EXPECT_FALSE(shp->isEnabled());
}

// The pointer moved over a button of the bar, as the user does before clicking it: the bar
// keeps every pane and button in sight (no hint covers them), the click sends the button's
// code, and nothing is left hidden once the pointer goes on. The coordinate-system button
// reached this way opens its menu.
TEST_F(HlavniOknoStavovyRadek, ButtonsOfTheBarWorkUnderARealPointer) {
    tZaznamovyFormular *f = Okno(toPudorys);
    okno->UpravMenu();
    const std::vector<QWidget *> v = ZlevaDoprava();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    ASSERT_FALSE(v.empty());
    auto vseVidet = [&] {
        QStringList skryte;
        for (QWidget *w : v)
            if (!w->isVisible()) skryte << w->objectName();
        return skryte.join(u' ').toStdString();
    };
    QWidget *mimo = okno->centralWidget();
    const struct {
        const char *tlacitko;
        int32_t kod;
    } pripady[] = {
        {"tbUbratRok", 1045}, {"tbPridatMesic", 1046}, {"tbUbratCas", 1078},
        {"tbPridatCas", 1077}, {"tbPrichytavaniVrchol", 1154}, {"tbVodiciCaryX", 1136},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.tlacitko);
        auto *b = okno->statusBar()->findChild<QToolButton *>(QString::fromLatin1(c.tlacitko));
        ASSERT_TRUE(b);
        QTest::mouseMove(b, b->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(vseVidet(), "");
        EXPECT_EQ(okno->statusBar()->currentMessage().toStdString(), "");
        f->prikazy.clear();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        EXPECT_EQ(f->prikazy, (tPrikazy{{c.kod, 0}}));
        QTest::mouseMove(mimo, mimo->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(vseVidet(), "");
    }
    auto *b = okno->statusBar()->findChild<QToolButton *>(u"tbVyberSouradnehoSystemu"_s);
    QMenu *m = okno->Nabidka(u"mVyberSouradnehoSystemu"_s);
    ASSERT_TRUE(b && m);
    QTest::mouseMove(b, b->rect().center());
    Cekani::Obehni();
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    ASSERT_TRUE(m->isVisible());
    EXPECT_TRUE(m->actions().contains(okno->Akce(u"aSouradnySystemJtsk"_s)));
    // A menu item's hint shows in the bar while the menu is open and goes with the menu.
    QAction *jtsk = okno->Akce(u"aSouradnySystemJtsk"_s);
    QTest::mouseMove(m, m->actionGeometry(jtsk).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->statusBar()->currentMessage(), jtsk->statusTip());
    QTest::keyClick(m, Qt::Key_Escape);
    Cekani::Obehni();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(okno->statusBar()->currentMessage().toStdString(), "");
    EXPECT_EQ(vseVidet(), "");
}

// "Panel ikon" in the view menu hides and shows the top row of icons, and a window change
// does not bring the row back while the item is unchecked.
TEST_F(HlavniOknoStavovyRadek, PanelIkonHidesAndShowsTheTopIcons) {
    Okno(toPudorys);
    okno->UpravMenu();
    ZlevaDoprava();
    QAction *polozka = nullptr;
    for (QAction *a : okno->menuBar()->findChild<QMenu *>(u"mZobrazeni"_s)->actions())
        if (a->text() == u"Panel i&kon"_s) polozka = a;
    ASSERT_TRUE(polozka);
    ASSERT_TRUE(polozka->isChecked());
    const QStringList horni{u"Projekt"_s, u"Úpravy"_s, u"Měřítko a vlastnosti"_s, u"UpravyPrvku"_s};
    auto viditelne = [&] {
        QStringList v;
        for (const QString &n : horni)
            if (auto *t = okno->findChild<QToolBar *>(n); t && t->isVisible()) v << n;
        return v.join(u' ').toStdString();
    };
    EXPECT_EQ(viditelne(), horni.join(u' ').toStdString());
    polozka->trigger();
    EXPECT_FALSE(polozka->isChecked());
    EXPECT_EQ(viditelne(), "");
    Okno(toRozvrzeniTisku);
    okno->UpravMenu();
    EXPECT_EQ(viditelne(), "");
    polozka->trigger();
    EXPECT_EQ(viditelne(), horni.join(u' ').toStdString());
    // The other toolbars keep to their own items.
    EXPECT_TRUE(okno->findChild<QToolBar *>(u"Vrstvy"_s)->isVisible());
}

// A toolbar button whose action opens a menu opens it beside the button (a side toolbar) or
// under it (a top one), where the user clicked, not wherever the pointer is later.
TEST_F(HlavniOknoStavovyRadek, ToolbarMenusOpenAtTheirButton) {
    Okno(toPudorys);
    okno->UpravMenu();
    ZlevaDoprava();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    for (const char *akce : {"aKresleni", "aVlozitKoty"}) {
        SCOPED_TRACE(akce);
        QAction *a = okno->Akce(QString::fromLatin1(akce));
        ASSERT_TRUE(a);
        QWidget *b = nullptr;
        QToolBar *panel = nullptr;
        for (QToolButton *w : okno->findChildren<QToolButton *>())
            if (w->defaultAction() == a && w->isVisible() && qobject_cast<QToolBar *>(w->parentWidget()))
                b = w, panel = qobject_cast<QToolBar *>(w->parentWidget());
        ASSERT_TRUE(b) << "no visible button";
        const QString nabidka = QString::fromLatin1(akce) == u"aKresleni"_s ? u"qKresleni"_s : u"qMereni"_s;
        QMenu *m = okno->Nabidka(nabidka);
        ASSERT_TRUE(m);
        QTest::mouseMove(b, b->rect().center());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        ASSERT_TRUE(m->isVisible());
        const QPoint roh = b->mapToGlobal(QPoint());
        if (panel->orientation() == Qt::Vertical) {
            const bool vpravo = okno->toolBarArea(panel) == Qt::RightToolBarArea;
            if (vpravo) EXPECT_LE(m->geometry().right(), roh.x() + 1);
            else EXPECT_EQ(m->pos().x(), roh.x() + b->width());
            EXPECT_EQ(m->pos().y(), roh.y());
        } else {
            EXPECT_EQ(m->pos(), roh + QPoint(0, b->height()));
        }
        m->hide();
    }
}

// The coordinates change at every pointer move; the panes and buttons right of them stay
// where they are for texts of every usual length (local metres, the national grid, degrees).
TEST_F(HlavniOknoStavovyRadek, ButtonsStayInPlaceAsTheCoordinatesChange) {
    Okno(toPudorys);
    okno->UpravMenu();
    const std::vector<QWidget *> v = ZlevaDoprava();
    ASSERT_GT(v.size(), 3u);
    auto polohy = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<int> x;
        for (QWidget *w : v) x.push_back(w->x());
        return x;
    };
    okno->UkazSouradnice(u"X=1,50 Y=-2,25"_s);
    const std::vector<int> prvni = polohy();
    for (const QString &t : {u"X=-12 345,67 Y=-1 234,56 Z=312,50"_s, u"Y=-743 210,55 X=-1 043 210,55 Z=312,55"_s,
                             u"N 49°30'0,00000\" E 18°15'0,00000\""_s, u"X=0,00 Y=0,00"_s}) {
        SCOPED_TRACE(t.toStdString());
        okno->UkazSouradnice(t);
        EXPECT_EQ(polohy(), prvni);
        EXPECT_EQ(okno->TextPanelu(u"Souradnice"_s), t);
    }
    // Everything still fits the window at 1280 pixels.
    EXPECT_LE(v.back()->geometry().right(), okno->statusBar()->width());
}

// A pane or toolbar the user closes by its own means (the pane's close button, the toolbar's
// item in the main window's context menu) clears its item in the view menu, so that one click
// of the item brings it back.
TEST_F(HlavniOknoStavovyRadek, PanesClosedByTheirOwnButtonClearTheirViewMenuItem) {
    Okno(toPudorys);
    QMenu *zobrazeni = okno->menuBar()->findChild<QMenu *>(u"mZobrazeni"_s);
    ASSERT_TRUE(zobrazeni);
    const auto polozka = [&](const QString &text) -> QAction * {
        for (QAction *a : zobrazeni->actions())
            if (a->text() == text) return a;
        return nullptr;
    };
    auto *dok = okno->findChild<QDockWidget *>(u"pInformace"_s);
    auto *vrstvy = okno->findChild<QToolBar *>(u"Vrstvy"_s);
    QAction *info = polozka(u"&Informace o prvku"_s), *panelVrstvy = polozka(u"Panel &Vrstvy"_s);
    ASSERT_TRUE(dok && vrstvy && info && panelVrstvy);
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    ASSERT_TRUE(info->isChecked());
    ASSERT_TRUE(dok->isVisible());
    ASSERT_TRUE(vrstvy->isVisible() && panelVrstvy->isChecked());

    auto *zavrit = dok->findChild<QAbstractButton *>(u"qt_dockwidget_closebutton"_s);
    ASSERT_TRUE(zavrit && zavrit->isVisible());
    QTest::mouseClick(zavrit, Qt::LeftButton, {}, zavrit->rect().center());
    EXPECT_FALSE(dok->isVisible());
    EXPECT_FALSE(info->isChecked());
    info->trigger();
    EXPECT_TRUE(dok->isVisible());
    EXPECT_TRUE(info->isChecked());

    vrstvy->toggleViewAction()->trigger();
    EXPECT_FALSE(vrstvy->isVisible());
    EXPECT_FALSE(panelVrstvy->isChecked());
    panelVrstvy->trigger();
    EXPECT_TRUE(vrstvy->isVisible());
    EXPECT_TRUE(panelVrstvy->isChecked());
}

// The top toolbars wrap into rows on a screen too narrow for one: in a main window as wide as
// the screen, no toolbar hides its buttons behind an overflow arrow and the layer box shows.
TEST_F(HlavniOknoStavovyRadek, TopToolbarsWrapSoNothingHidesBehindAnOverflowArrow) {
    Okno(toPudorys);
    okno->UpravMenu();
    const QRect plocha = okno->screen()->availableGeometry();
    okno->resize(std::min(plocha.width(), 1280), std::min(plocha.height(), 800));
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    QCoreApplication::processEvents();
    QStringList skryte;
    for (QToolBar *t : okno->findChildren<QToolBar *>()) {
        if (!t->isVisible() || okno->toolBarArea(t) != Qt::TopToolBarArea) continue;
        for (QWidget *w : t->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->objectName() == u"qt_toolbar_ext_button"_s && w->isVisible()) skryte << t->objectName();
    }
    EXPECT_TRUE(skryte.isEmpty()) << skryte.join(u", "_s).toStdString() << " at " << okno->width();
    auto *vrstvy = okno->findChild<QComboBox *>(u"eVrstvy"_s);
    ASSERT_TRUE(vrstvy);
    EXPECT_TRUE(vrstvy->isVisible());
    EXPECT_TRUE(okno->rect().contains(QRect(vrstvy->mapTo(okno.get(), QPoint(0, 0)), vrstvy->size())));
    // With nothing selected the box shows the working layer on light red, as the screen shows it.
    ASSERT_GE(vrstvy->currentIndex(), 0);
    QStyleOptionComboBox o;
    o.initFrom(vrstvy);
    const QRect pole = vrstvy->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, vrstvy);
    const QImage obraz = vrstvy->grab().toImage();
    const QColor barva = obraz.pixelColor(QPoint(pole.right() - 2, pole.center().y()) * obraz.devicePixelRatio());
    EXPECT_EQ(barva.name(), u"#ffdfe0"_s);
}
