// The main window with the real plan windows: a new project's window lives in the frame,
// closing it frees the form, its frame and its project; windows the project makes show up
// and become active; the status panes, the note and the action checks the windows ask for;
// the layout list's hooks and the user-texture manager.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QWheelEvent>
#include <QLabel>
#include <QMdiArea>
#include <QDialog>
#include <QMdiSubWindow>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QAbstractItemView>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QMenuBar>
#include <QStatusBar>
#include <QDockWidget>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <cmath>
#include <QFile>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinter>
#include <functional>
#include <map>

#include "canvas/ui/MaterialVyber.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/landscape/Zavlahy.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/ui/AdresareFotek.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "plantdb/ui/ModelStromuEditor.h"
#include "plantdb/ui/ModelStromuPriprava.h"
#include "printing/reports/PripojeneFotky.h"
#include "elements/landscape/VolnyText.h"
#include "planview/ui/VodiciCaryForm.h"
#include "planview/ui/VyberKategoriiForm.h"
#include "project/Vrstvy.h"
#include "planview/ui/VyberMeritka.h"
#include "planview/ui/ZobrazeniForm.h"
#include "dialogs/features/ui/CestaForm.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "dialogs/features/ui/frZnackaRostliny.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/BoxVrstev.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "shell/ui/DialogyPlanu.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/SpousteniTisku.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/SouborProjektu.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "shell/Akce.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/KategorieFrm.h"
#include "survey/zkouseni/ui/ZkouseniForm.h"
#include "shell/ui/IkonyOken.h"
#include "shell/ui/MizejiciHlaseni.h"
#include "common/Registrovano.h"
#include "common/KontrolaOken.h"
#include "shell/ui/DialogyPlanu.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "project/SrafovaniVPudorysu.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "common/ZaPripadu.h"
#include "shell/NedavneSoubory.h"
#include <QComboBox>
#include <QShortcut>
#include <QSlider>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The program's dialogs behind the project's commands for one case, as the start-up installs
// them; the ones before are put back when the case ends.
struct tDialogyPlanuVPripadu {
    tDialogyPlanu dialogy;
    IDialogyProjektu *predchozi = DialogyProjektu::Dialogy();
    tDialogyPlanuVPripadu() { DialogyProjektu::Nastav(&dialogy); }
    ~tDialogyPlanuVPripadu() { DialogyProjektu::Nastav(predchozi); }
    tDialogyPlanuVPripadu(const tDialogyPlanuVPripadu &) = delete;
    tDialogyPlanuVPripadu &operator=(const tDialogyPlanuVPripadu &) = delete;
};

// The left button selects and drags, as the program starts, for as long as this lives; the
// setting before comes back after.
struct tLeveTlacitkoVybira {
    const int8_t puvodni = ConfigDat::Config().LevePudorys;
    tLeveTlacitkoVybira() { ConfigDat::Config().LevePudorys = 3; }
    ~tLeveTlacitkoVybira() { ConfigDat::Config().LevePudorys = puvodni; }
    tLeveTlacitkoVybira(const tLeveTlacitkoVybira &) = delete;
    tLeveTlacitkoVybira &operator=(const tLeveTlacitkoVybira &) = delete;
};

// The windows switched by tabs (the setting "ZalozkyProPrepinaniOken") for as long as this
// lives; the setting before comes back after.
struct tZalozkyOken {
    const decltype(tConfig::ZalozkyProPrepinaniOken) puvodni = ConfigDat::Config().ZalozkyProPrepinaniOken;
    tZalozkyOken() { ConfigDat::Config().ZalozkyProPrepinaniOken = 1; }
    ~tZalozkyOken() { ConfigDat::Config().ZalozkyProPrepinaniOken = puvodni; }
    tZalozkyOken(const tZalozkyOken &) = delete;
    tZalozkyOken &operator=(const tZalozkyOken &) = delete;
};

class HlavniOknoPlan : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::OknaPlanu> registrace;
    void SetUp() override {
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
        mdi = okno->findChild<QMdiArea *>();
        ASSERT_TRUE(mdi);
    }
    void TearDown() override {
        okno.reset();
        Smaz();
        SouborProjektu::RegistrujTvurceOken({});
        Okna::RegistrujTvurceFormulare({});
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
    }
    // Runs the deferred deletions the closing has posted.
    static void Smaz() {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TZobrazeniForm *Formular(QMdiSubWindow *sw) { return dynamic_cast<TZobrazeniForm *>(sw->widget()); }
    // Two flags in a new project, the left one selected, and a circle placed through its command.
    void UmistiKruzniciVedleVybraneho(uint8_t dalsiOkna);

    // The main window at 1280 × 800, shown and active, with a new project p.
    void NovyProjekt() {
        okno->resize(1280, 800);
        okno->show();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        okno->NovyProjekt();
        p = okno->Projekt(0);
    }
    // The same, with the project's plan window plan and its painted area pb. With zalozky,
    // the windows show as tabs.
    void NovyPlan(bool zalozky = false) {
        okno->resize(1280, 800);
        okno->show();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        if (zalozky) mdi->setViewMode(QMdiArea::TabbedView);
        okno->NovyProjekt();
        p = okno->Projekt(0);
        plan = Formular(mdi->subWindowList().front());
        ASSERT_TRUE(plan);
        pb = plan->PaintBox();
    }
    // Where a point of the plan (metres) shows in its painted area.
    QPoint Px(double x, double y) const {
        double sx, sy;
        plan->Platno().TransMonXyDouble(x, y, sx, sy);
        return QPoint(int(std::lround(sx)), int(std::lround(sy)));
    }
    // A new print layout in a project's list of layouts.
    static void NoveRozvrzeni(tProjekt *projekt, tRozvrzeniTisku *&rt) {
        rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, projekt));
        ASSERT_TRUE(rt);
        rt->SetIdPrvku(projekt->Rozvrzeni.DejVolneIdPrvku());
        ASSERT_GE(projekt->Rozvrzeni.Add(rt), 0);
    }
    // An element put into the plan with the next free id.
    template <typename T> T *Pridej(T *e) {
        e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        EXPECT_GE(p->VsechnyPrvky.Add(e), 0);
        return e;
    }
    // A path two metres wide from one point to another; an end within a junction's or paved
    // area's reach joins it.
    tCesta *Cesta(double x1, double y1, double x2, double y2) {
        auto *e = new tCesta(p);
        e->Sirka = 2;
        Pridej(e);
        const tVrchol v[2] = {{x1, y1, 0}, {x2, y2, 0}};
        e->OdstranCary();
        e->VytvorCaru(2, v, 0xF003);
        e->Changed(chPresunBodu, 0, 0);
        return e;
    }
    // A flag at (x, y).
    tPraporek *Praporek(double x, double y) {
        auto *f = new tPraporek(p);
        f->X = x;
        f->Y = y;
        return Pridej(f);
    }
    // A junction at (x, y); dosah, when given, its reach.
    tKrizovatka *Krizovatka(double x, double y, double dosah = 0) {
        auto *k = new tKrizovatka(p);
        k->X = x;
        k->Y = y;
        if (dosah > 0) k->Dosah = dosah;
        return Pridej(k);
    }
    // A paved area, a square six metres wide about (x, y); dosah, when given, its reach.
    tZpevnenaPlocha *Plocha(double x, double y, double dosah = 0) {
        auto *z = new tZpevnenaPlocha(p);
        z->X = x;
        z->Y = y;
        const tVrchol v[4] = {{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}};
        z->OdstranCary();
        z->VytvorCaru(4, v, 0xF00B);
        if (dosah > 0) z->Dosah = dosah;
        return Pridej(z);
    }
    // A junction at (10, 10) joining paths A from the west, B from the east and C from the
    // south, each ending short of it.
    void KrizovatkaTriCest(tKrizovatka *&k, std::vector<tCesta *> &abc) {
        k = Krizovatka(10, 10);
        abc = {Cesta(0, 10, 8, 10), Cesta(20, 10, 12, 10), Cesta(10, 0, 10, 8)};
        for (tCesta *c : abc) ASSERT_EQ(c->kr[1], k->IdPrvku());
    }
    // The whole plan shown (F3 over everything selected), nothing selected after, and drawn.
    void UkazVse() {
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) p->Select(p->VsechnyPrvky.GetItem(i), plan, true);
        okno->Akce(u"aZobrazitVybrane"_s)->trigger();
        p->Deselect(plan);
        pb->repaint();
        QCoreApplication::processEvents();
    }
    // A click with the left button on a point of the plan, nothing selected before.
    void Klikni(double x, double y) {
        p->Deselect(plan);
        QTest::mouseClick(pb, Qt::LeftButton, {}, Px(x, y));
        QCoreApplication::processEvents();
    }
    // A drag with the left button in four steps.
    void Tahni(QPoint od, QPoint kam) {
        ASSERT_TRUE(pb->rect().contains(od) && pb->rect().contains(kam));
        QTest::mousePress(pb, Qt::LeftButton, {}, od);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(pb, od + (kam - od) * i / 4);
        QTest::mouseRelease(pb, Qt::LeftButton, {}, kam);
        QCoreApplication::processEvents();
    }
    // A field clicked into, emptied with Ctrl+A and typed into key by key.
    static void Napis(QLineEdit *pole, const QString &text) {
        QTest::mouseClick(pole, Qt::LeftButton);
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pole, text);
    }
    // The command's dialog, when it opens, filled by vypln and confirmed by its OK; the answer
    // goes with the case.
    template <typename tForm> void SDialogem(const char *akce, std::function<void(tForm &)> vypln) {
        QTimer::singleShot(0, ZaPripadu::Kontext(), [vypln] {
            auto *d = dynamic_cast<tForm *>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            vypln(*d);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        okno->Akce(QString::fromLatin1(akce))->trigger();
    }
    // The selection moved through "Posun prvků...", turned through "Otočení prvků..." about a
    // point, made another size through "Změna velikosti prvků...".
    void Posun(const QString &dx, const QString &dy) {
        SDialogem<TPosunPrvkuForm>("aPosunPrvku", [dx, dy](TPosunPrvkuForm &d) {
            Napis(d.ePosunX, dx);
            Napis(d.ePosunY, dy);
        });
    }
    void Otoc(const QString &uhel, const QString &x, const QString &y) {
        SDialogem<TOtoceniPrvkuForm>("aOtoceniPrvku", [uhel, x, y](TOtoceniPrvkuForm &d) {
            Napis(d.eUhel, uhel);
            Napis(d.eStredX, x);
            Napis(d.eStredY, y);
        });
    }
    void ZmenVelikost(const QString &koeficient) {
        SDialogem<TZmenaVelikostiPrvkuForm>("aZmenaVelikostiPrvku", [koeficient](TZmenaVelikostiPrvkuForm &d) { Napis(d.eKoeficient, koeficient); });
    }

    tZaznamDialogu dialogy;
    tProjekt *p = nullptr;
    TZobrazeniForm *plan = nullptr;
    QWidget *pb = nullptr;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
    QMdiArea *mdi = nullptr;
};

TEST_F(HlavniOknoPlan, NewProjectOpensItsPlanWindowInTheFrame) {
    EXPECT_TRUE(ZobrazeniForm::HlavniOkno());
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    const auto podokna = mdi->subWindowList();
    ASSERT_EQ(podokna.size(), 1);
    TZobrazeniForm *f = Formular(podokna.front());
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isWindow());
    EXPECT_EQ(f->window(), okno.get());
    EXPECT_FALSE(podokna.front()->isHidden());
    tProjekt *p = okno->Projekt(0);
    ASSERT_EQ(p->Okna().size(), 1u);
    EXPECT_EQ(p->Okna().front(), static_cast<IFormularOkna *>(f));
    EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f));
    // A new plan opens at 1:100; the panes follow the window's scale and grid.
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), u"M 1:100"_s);
    EXPECT_TRUE(okno->TextPanelu(u"Rastr"_s) == u"Rastr"_s || okno->TextPanelu(u"Rastr"_s).startsWith(u"R "_s))
        << qPrintable(okno->TextPanelu(u"Rastr"_s));
    // A shown grid names its step as the user set it: two decimals, more only when needed.
    tProjekt *prj = okno->Projekt(0);
    prj->Rastr.Zobr = 1;
    const QString tecka = QLocale().decimalPoint();
    for (const auto &[krok, text] : {std::pair{1.0, u"R 1.00"_s}, std::pair{0.5, u"R 0.50"_s},
                                     std::pair{0.125, u"R 0.125"_s}, std::pair{2.75, u"R 2.75"_s}}) {
        prj->Rastr.Velikost = krok;
        f->NastavMeritko(20);  // near enough for every line of the grid to be drawn
        f->UKAZ_STAV();
        ASSERT_EQ(f->Platno().RastrKrat, 1);
        EXPECT_EQ(okno->TextPanelu(u"Rastr"_s).toStdString(), QString(text).replace(u'.', tecka).toStdString());
    }
    prj->Rastr.Zobr = 0;
    f->UKAZ_STAV();
    EXPECT_EQ(okno->TextPanelu(u"Rastr"_s), u"Rastr"_s);
    f->NastavMeritko(250);
    f->UKAZ_STAV();
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), u"M 1:250"_s);
    // The window's actions are in line with a plan window.
    EXPECT_TRUE(okno->Akce(u"aUlozit"_s)->isEnabled());
}

TEST_F(HlavniOknoPlan, TitlesFollowTheFileOfTheActiveWindow) {
    okno->NovyProjekt();
    QMdiSubWindow *sw = mdi->subWindowList().front();
    TZobrazeniForm *f = Formular(sw);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->windowTitle().startsWith(u"Projekt 1"_s)) << qPrintable(f->windowTitle());
    EXPECT_EQ(okno->windowTitle(), f->windowTitle() + u" - Hortana"_s);
    // A save under a new name captions the window, its tab and the main window with it.
    tProjekt *p = okno->Projekt(0);
    p->NazevSouboru = u"/zahrady/Zahrada u lesa.prj"_s;
    p->ZadalNazevSouboru = true;
    p->POJMENUJOKNA();
    EXPECT_TRUE(f->windowTitle().startsWith(u"Zahrada u lesa"_s)) << qPrintable(f->windowTitle());
    EXPECT_EQ(sw->windowTitle(), f->windowTitle());
    EXPECT_EQ(okno->windowTitle(), f->windowTitle() + u" - Hortana"_s);
    if (auto *tab = mdi->findChild<QTabBar *>(); tab && mdi->viewMode() == QMdiArea::TabbedView)
        EXPECT_EQ(tab->tabText(0), f->windowTitle());
    // A file name may hold "&": the window menu shows it as it stands, not as an access key.
    p->NazevSouboru = u"/zahrady/Zahrada & sad \"Novák\" <2>.prj"_s;
    p->POJMENUJOKNA();
    QMenu *menu = okno->findChild<QMenu *>(u"mOkno"_s);
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();  // as the menu does when the user opens it
    QStringList polozky;
    for (QAction *a : menu->actions())
        if (a->property("oknoMenu").toBool() && !a->isSeparator()) polozky << a->text();
    EXPECT_EQ(polozky, QStringList{u"&1 "_s + f->windowTitle().replace(u'&', u"&&"_s)});
    EXPECT_TRUE(f->windowTitle().startsWith(u"Zahrada & sad \"Novák\" <2>"_s)) << qPrintable(f->windowTitle());
    p->ZadalNazevSouboru = false;
    p->Zaviram_Neukladat = true;
}

// A project "Zahrada & sad.prj": the windows' tabs and the window menu show the "&" as it
// stands (read as the user's screen reader reads them: what the tab and the item show), for a
// window renamed, a window opened among tabs and tabs set up again from the settings.
TEST_F(HlavniOknoPlan, AnAmpersandOfTheFileNameShowsInTheTabsAndTheWindowMenu) {
    const tZalozkyOken zalozky;
    tConfig &cfg = ConfigDat::Config();
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    okno->NovyProjekt();
    okno->UpravMenu();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    tProjekt *p = okno->Projekt(0);
    p->NazevSouboru = u"/zahrady/Zahrada & sad.prj"_s;
    p->ZadalNazevSouboru = true;
    p->POJMENUJOKNA();
    const auto ukazano = [](QObject *o, int i) {
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(o);
        QAccessibleInterface *c = ai ? ai->child(i) : nullptr;
        return c ? c->text(QAccessible::Name) : u"(nic)"_s;
    };
    const auto zalozky_ = [&] {
        QStringList r;
        if (auto *tab = mdi->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            for (int i = 0; i < tab->count(); ++i) r << ukazano(tab, i);
        return r;
    };
    const auto titulky = [&] {
        QStringList r;
        for (QMdiSubWindow *sw : mdi->subWindowList(QMdiArea::CreationOrder)) r << sw->windowTitle();
        return r;
    };
    ASSERT_TRUE(titulky().value(0).startsWith(u"Zahrada & sad - "_s)) << qPrintable(titulky().join(u" | "_s));
    EXPECT_EQ(zalozky_().join(u" | "_s).toStdString(), titulky().join(u" | "_s).toStdString()) << "renamed";
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    okno->UpravMenu();
    ASSERT_EQ(titulky().size(), 2);
    EXPECT_EQ(zalozky_().join(u" | "_s).toStdString(), titulky().join(u" | "_s).toStdString()) << "a second window";
    cfg.ZalozkyProPrepinaniOken = 0;
    okno->UpravMenu();
    cfg.ZalozkyProPrepinaniOken = 1;
    okno->UpravMenu();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(zalozky_().join(u" | "_s).toStdString(), titulky().join(u" | "_s).toStdString()) << "tabs set up again";
    QMenu *menu = okno->findChild<QMenu *>(u"mOkno"_s);
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();  // as the menu does when the user opens it
    QStringList polozky;
    for (int i = 0; i < menu->actions().size(); ++i)
        if (menu->actions()[i]->property("oknoMenu").toBool() && !menu->actions()[i]->isSeparator()) polozky << ukazano(menu, i);
    EXPECT_EQ(polozky, (QStringList{u"1 "_s + titulky().value(0), u"2 "_s + titulky().value(1)}));
    p->ZadalNazevSouboru = false;
    p->Zaviram_Neukladat = true;
}

TEST_F(HlavniOknoPlan, ClosingASubwindowFreesTheFormAndLeavesNoDanglingWindow) {
    // With one window the project goes with it; with two the project keeps the other one.
    for (int pocet : {1, 2}) {
        SCOPED_TRACE(pocet);
        okno->NovyProjekt();
        tProjekt *p = okno->Projekt(okno->PocetProjektu() - 1);
        if (pocet == 2) okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
        ASSERT_EQ(p->Okna().size(), size_t(pocet));
        ASSERT_EQ(mdi->subWindowList().size(), pocet);
        IFormularOkna *zbyde = pocet == 2 ? p->Okna().front() : nullptr;
        auto *zavirany = dynamic_cast<TZobrazeniForm *>(p->Okna().back());
        ASSERT_TRUE(zavirany);
        QPointer<TZobrazeniForm> f(zavirany);
        QPointer<QMdiSubWindow> sw(qobject_cast<QMdiSubWindow *>(zavirany->parentWidget()));
        ASSERT_TRUE(sw);
        okno->NastavAktivniOkno(zavirany);
        EXPECT_TRUE(sw->close());
        Smaz();
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(sw.isNull());
        EXPECT_EQ(mdi->subWindowList().size(), pocet - 1);
        const auto okna = okno->SeznamOken();
        EXPECT_EQ(std::count(okna.begin(), okna.end(), static_cast<IFormularOkna *>(zavirany)), 0);
        EXPECT_NE(okno->AktivniOkno(), static_cast<IFormularOkna *>(zavirany));
        if (pocet == 1) {
            EXPECT_EQ(okno->PocetProjektu(), 0);
            EXPECT_TRUE(okna.empty());
            EXPECT_FALSE(okno->Akce(u"aUlozit"_s)->isEnabled());
        } else {
            ASSERT_EQ(p->Okna().size(), 1u);
            EXPECT_EQ(p->Okna().front(), zbyde);
            // The remaining window still works through the main window.
            okno->NastavAktivniOkno(zbyde);
            okno->PosliAktivnimu(pkZvetsitZobrazeni);
            okno->UpravMenu();
        }
        // Clean up for the next case.
        while (okno->PocetProjektu() > 0) {
            okno->Projekt(0)->SetZmeneno(false);
            okno->NastavAktivniOkno(okno->Projekt(0)->Okna().front());
            okno->ProvedAkci(u"aZavrit"_s);
        }
        Smaz();
        EXPECT_TRUE(mdi->subWindowList().isEmpty());
    }
}

TEST_F(HlavniOknoPlan, UnsavedWorkKeepsTheLastWindowWhenTheUserCancels) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    p->SetZmeneno(true);
    QPointer<QMdiSubWindow> sw = mdi->subWindowList().front();
    QPointer<TZobrazeniForm> f = Formular(sw);
    dialogy.odpovedi = {-1};  // Cancel in "save first?"
    EXPECT_FALSE(sw->close());
    Smaz();
    ASSERT_FALSE(sw.isNull());
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(okno->PocetProjektu(), 1);
    EXPECT_EQ(p->Okna().size(), 1u);
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().druh, u"AnoNeStorno"_s);
    // "No" lets it go without saving.
    dialogy.odpovedi = {0};
    EXPECT_TRUE(sw->close());
    Smaz();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(okno->PocetProjektu(), 0);
}

TEST_F(HlavniOknoPlan, ClosingTheProjectLeavesNoEmptyFrames) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    p->SetZmeneno(false);
    okno->ProvedAkci(u"aZavrit"_s);
    Smaz();
    EXPECT_EQ(okno->PocetProjektu(), 0);
    EXPECT_TRUE(mdi->subWindowList().isEmpty());
}

TEST_F(HlavniOknoPlan, WindowsTheProjectMakesShowAndBecomeActive) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    // The project calls UpravOvladani on a window it has just made.
    IFormularOkna *druhe = p->VytvorNoveOkno_Pudorys();
    auto *w = dynamic_cast<QWidget *>(druhe);
    ASSERT_TRUE(w);
    auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_TRUE(sw);
    EXPECT_FALSE(sw->isHidden());
    EXPECT_EQ(okno->AktivniOkno(), druhe);
    EXPECT_EQ(mdi->subWindowList().size(), 2);
}

TEST_F(HlavniOknoPlan, MaximizedTabbedWindowsFillTheFrameWhicheverCameFirst) {
    // With tabs, the first window of a start is maximized as the later ones are and must fit
    // the area the tab bar leaves, before anything activates it again: its size is stored in
    // the project, so a recovered copy written again would otherwise differ from the copy.
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    zalozky = true;
    struct tVrat {
        bool &z;
        bool s;
        ~tVrat() { z = s; }
    } vrat{zalozky, stare};
    IkonyOken::Nacti();
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    const auto zkontroluj = [this](QMdiSubWindow *sw) {
        auto *tab = mdi->findChild<QTabBar *>();
        ASSERT_TRUE(tab);
        const int i = mdi->subWindowList().indexOf(sw);
        ASSERT_GE(i, 0);
        EXPECT_FALSE(tab->tabIcon(i).isNull());
        EXPECT_TRUE(sw->isMaximized());
        EXPECT_EQ(sw->geometry(), mdi->viewport()->rect());
        TZobrazeniForm *f = Formular(sw);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->size(), mdi->viewport()->size());
    };
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    QMdiSubWindow *prvni = mdi->subWindowList().front();
    prvni->showMaximized();
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("first window");
        zkontroluj(prvni);
    }
    IFormularOkna *druhe = p->VytvorNoveOkno_Pudorys();
    okno->UkazOkno(druhe);
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("second window");
        zkontroluj(qobject_cast<QMdiSubWindow *>(dynamic_cast<QWidget *>(druhe)->parentWidget()));
    }
    p->Zaviram_Neukladat = true;
}

// With tabs and four windows open on a 1280 × 800 screen, the GPS panel (Ctrl+Shift+G) and the
// plant-numbering panel lie below the windows' tabs: the pointer over each tab finds the tab,
// and a click on it brings its window forward.
TEST_F(HlavniOknoPlan, FloatingPanelsLeaveEveryWindowTabFree) {
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    zalozky = true;
    struct tVrat {
        bool &z;
        bool s;
        ~tVrat() { z = s; }
    } vrat{zalozky, stare};
    okno->resize(1280, 800 - KontrolaOken::kTitulek);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    ASSERT_NE(p, nullptr);
    // Three more plan windows through "Nové okno s půdorysem" (Ctrl+Shift+N).
    for (int i = 0; i < 3; ++i) {
        QWidget *aktivni = dynamic_cast<QWidget *>(okno->AktivniOkno());
        ASSERT_NE(aktivni, nullptr);
        QTest::keyClick(aktivni, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ_EVENTUALLY(int(mdi->subWindowList().size()), i + 2);
    }
    QTest::keyClick(dynamic_cast<QWidget *>(okno->AktivniOkno()), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(okno->PanelGps()->isVisible());
    if (QAction *c = okno->Akce(u"aCislovaniRostlinPanel"_s); c && c->isEnabled() && !c->isChecked()) c->trigger();
    okno->UpravMenu();
    Cekani::Obehni();
    auto *tab = mdi->findChild<QTabBar *>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->count(), 4);
    for (int i = 0; i < tab->count(); ++i) {
        SCOPED_TRACE(i + 1);
        const QPoint stred = tab->tabRect(i).center();
        QWidget *pod = okno->childAt(tab->mapTo(okno.get(), stred));
        EXPECT_TRUE(pod == tab || tab->isAncestorOf(pod))
            << "the tab lies under " << (pod ? pod->objectName().toStdString() : std::string("nothing"));
        for (QWidget *panel : {okno->PanelGps(), okno->PanelCislovani()})
            if (panel->isVisible())
                EXPECT_FALSE(panel->geometry().intersects(QRect(tab->mapTo(okno.get(), QPoint()), tab->size())))
                    << panel->objectName().toStdString();
        QTest::mouseClick(tab, Qt::LeftButton, {}, stred);
        EXPECT_EQ_EVENTUALLY(mdi->activeSubWindow(), mdi->subWindowList().value(i));
    }
    p->Zaviram_Neukladat = true;
}

// The window menu's tiles (Alt+O, then the item's letter) on a 1280 × 800 screen, with the plan
// windows the user opened through "Nové okno s půdorysem" (Ctrl+Shift+N) in tabs: once all the
// program posted is done, every window stands in a place of its own, no window over another
// and no part of the area left an empty gap. Tiles narrower or lower than a new window's
// least size (five columns, three rows) once let the window that was active among the tabs
// float over the others in a cascade's place, its own tile left empty.
TEST_F(HlavniOknoPlan, TilesLeaveNoWindowFloatingAndNoGap) {
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    zalozky = true;
    struct tVrat {
        bool &z;
        bool s;
        ~tVrat() { z = s; }
    } vrat{zalozky, stare};
    okno->resize(1280, 800 - KontrolaOken::kTitulek);
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    struct tPripad {
        const char *nazev;
        Qt::Key pismeno;
        int oken;
    };
    for (const tPripad &c : {tPripad{"Dlaždice svisle, five windows", Qt::Key_S, 5},
                             tPripad{"Dlaždice vodorovně, three windows", Qt::Key_V, 3},
                             tPripad{"Dlaždice svisle, two windows", Qt::Key_S, 2}}) {
        SCOPED_TRACE(c.nazev);
        okno->NovyProjekt();
        tProjekt *p = okno->AktivniProjekt();
        ASSERT_NE(p, nullptr);
        p->Zaviram_Neukladat = true;
        mdi->setViewMode(QMdiArea::TabbedView);
        for (QMdiSubWindow *sw : mdi->subWindowList()) sw->showMaximized();
        while (int(mdi->subWindowList().size()) < c.oken) {
            const int pred = int(mdi->subWindowList().size());
            QWidget *aktivni = dynamic_cast<QWidget *>(okno->AktivniOkno());
            ASSERT_NE(aktivni, nullptr);
            QTest::keyClick(aktivni, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EQ_EVENTUALLY(int(mdi->subWindowList().size()), pred + 1);
        }
        Cekani::Obehni();
        ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
        QMenu *m = okno->menuBar()->findChild<QMenu *>(u"mOkno"_s);
        ASSERT_TRUE(m);
        QTest::keyClick(okno.get(), Qt::Key_O, Qt::AltModifier);
        ASSERT_EVENTUALLY(m->isVisible());
        QTest::keyClick(m, c.pismeno);
        ASSERT_EVENTUALLY(!m->isVisible());
        // Whatever the arrangement left to be done later is done.
        Cekani::Obehni();
        ASSERT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
        const QRect plocha = mdi->viewport()->rect();
        const QList<QMdiSubWindow *> okna = mdi->subWindowList();
        ASSERT_EQ(int(okna.size()), c.oken);
        qint64 pokryto = 0;
        for (int i = 0; i < okna.size(); ++i) {
            const QRect r = okna[i]->geometry();
            EXPECT_TRUE(okna[i]->isVisible() && !okna[i]->isMaximized() && !okna[i]->isMinimized()) << i;
            EXPECT_TRUE(plocha.contains(r)) << "window " << i << " at " << r.x() << "," << r.y() << " " << r.width()
                                            << "×" << r.height() << " leaves the area";
            pokryto += qint64(r.width()) * r.height();
            for (int j = i + 1; j < okna.size(); ++j)
                EXPECT_FALSE(r.intersects(okna[j]->geometry()))
                    << "window " << i << " at " << r.x() << "," << r.y() << " " << r.width() << "×" << r.height()
                    << " stands over window " << j << " at " << okna[j]->x() << "," << okna[j]->y();
        }
        // Side by side, none over another: together they fill the area only when no gap is left.
        EXPECT_EQ(pokryto, qint64(plocha.width()) * plocha.height());
        for (QMdiSubWindow *sw : okna) sw->close();
        ASSERT_EVENTUALLY(mdi->subWindowList().isEmpty());
        Smaz();
    }
}

// The GPS panel (Ctrl+Shift+G) and the plant-numbering panel shown over a plan on a 1280 × 800
// screen, with the windows in tabs and without: the pointer over the plan's vertical scroll
// bar, its up arrow included, finds the scroll bar, and a click on the arrow scrolls the plan.
TEST_F(HlavniOknoPlan, FloatingPanelsLeaveThePlansScrollBarFree) {
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    struct tVrat {
        bool &z;
        bool s;
        ~tVrat() { z = s; }
    } vrat{zalozky, stare};
    okno->resize(1280, 800 - KontrolaOken::kTitulek);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    for (bool tabs : {true, false}) {
        SCOPED_TRACE(tabs ? "tabs" : "windows");
        zalozky = tabs;
        okno->NovyProjekt();
        auto *plan = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
        ASSERT_NE(plan, nullptr);
        if (!tabs) dynamic_cast<QWidget *>(plan)->parentWidget()->showMaximized();
        for (const char *n : {"aGpsPanel", "aCislovaniRostlinPanel"}) {
            QAction *a = okno->Akce(QString::fromLatin1(n));
            ASSERT_TRUE(a && a->isEnabled()) << n;
            if (!a->isChecked()) a->trigger();
        }
        okno->UpravMenu();
        Cekani::Obehni();
        ASSERT_TRUE(okno->PanelGps()->isVisible());
        QScrollBar *sb = plan->VertScroll();
        ASSERT_TRUE(sb && sb->isVisible());
        // Every point of the scroll bar's upper half.
        for (int y = 0; y < sb->height() / 2; y += 2)
            for (int x = 0; x < sb->width(); x += 2) {
                QWidget *pod = okno->childAt(sb->mapTo(okno.get(), QPoint(x, y)));
                ASSERT_EQ(pod, sb) << "at " << x << "," << y << " of the scroll bar lies "
                                   << (pod ? pod->objectName().toStdString() : std::string("nothing"));
            }
        QStyleOptionSlider o;
        o.initFrom(sb);
        o.orientation = Qt::Vertical;
        o.minimum = sb->minimum();
        o.maximum = sb->maximum();
        o.sliderPosition = sb->sliderPosition();
        o.sliderValue = sb->value();
        o.singleStep = sb->singleStep();
        o.pageStep = sb->pageStep();
        o.subControls = QStyle::SC_All;
        const QPoint nahoru = sb->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSubLine, sb).center();
        const int predtim = sb->value();
        ASSERT_GT(predtim, sb->minimum()) << "the plan cannot scroll up";
        QWidget *pod = okno->childAt(sb->mapTo(okno.get(), nahoru));
        ASSERT_EQ(pod, sb);
        QTest::mouseClick(pod, Qt::LeftButton, {}, nahoru);
        EXPECT_EQ_EVENTUALLY(sb->value() < predtim, true);
    }
    for (int i = 0; i < okno->PocetProjektu(); ++i) okno->Projekt(i)->Zaviram_Neukladat = true;
}

// With tabs, "Soubor → Zavřít" of one of two projects leaves the other one's plan filling the
// frame and active; a click on its tab keeps it so. Without tabs its window keeps its place.
// The plan left keeps its own scale, in the plan and in the status bar, whatever scale the
// closed project's plan had.
TEST_F(HlavniOknoPlan, ClosingOneOfTwoProjectsLeavesTheOthersPlanShown) {
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    struct tVrat {
        bool &z;
        bool s;
        ~tVrat() { z = s; }
    } vrat{zalozky, stare};
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    for (const bool sZalozkami : {true, false}) {
        SCOPED_TRACE(sZalozkami ? "tabs" : "windows");
        zalozky = sZalozkami;
        okno->NovyProjekt();
        tProjekt *prvni = okno->Projekt(0);
        okno->NovyProjekt();
        ASSERT_EQ(okno->PocetProjektu(), 2);
        ASSERT_EQ(mdi->viewMode(), sZalozkami ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        QMdiSubWindow *zbyva = mdi->subWindowList(QMdiArea::CreationOrder).front();
        const QRect predtim = zbyva->geometry();
        // Each plan at a scale of its own, the closed one's last.
        Formular(zbyva)->NastavMeritko(75);
        Formular(mdi->subWindowList(QMdiArea::CreationOrder).back())->NastavMeritko(200);
        ASSERT_EQ(Formular(zbyva)->Okno().Meritko, 75);
        okno->Projekt(1)->SetZmeneno(false);
        QMenu *soubor = okno->findChild<QMenu *>(u"mSoubor"_s);
        ASSERT_NE(soubor, nullptr);
        QAction *zavrit = okno->Akce(u"aZavrit"_s);
        ASSERT_TRUE(soubor->actions().contains(zavrit));
        zavrit->trigger();
        Smaz();
        QCoreApplication::processEvents();
        ASSERT_EQ(okno->PocetProjektu(), 1);
        ASSERT_EQ(mdi->subWindowList().size(), 1);
        ASSERT_EQ(mdi->subWindowList().front(), zbyva);
        const auto ukazane = [&] {
            EXPECT_TRUE(zbyva->isVisible());
            EXPECT_FALSE(zbyva->isMinimized());
            EXPECT_EQ(mdi->activeSubWindow(), zbyva);
            EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(Formular(zbyva)));
            if (sZalozkami) EXPECT_EQ(zbyva->geometry(), mdi->viewport()->rect());
            else EXPECT_EQ(zbyva->geometry(), predtim);
            EXPECT_EQ(Formular(zbyva)->Okno().Meritko, 75) << "the first project's plan took another scale";
            EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), u"M 1:75"_s);
        };
        ukazane();
        if (sZalozkami) {
            auto *tab = mdi->findChild<QTabBar *>();
            ASSERT_NE(tab, nullptr);
            ASSERT_EQ(tab->count(), 1);
            QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(0).center());
            QCoreApplication::processEvents();
            ukazane();
        }
        prvni->SetZmeneno(false);
        okno->Akce(u"aZavrit"_s)->trigger();
        Smaz();
        ASSERT_EQ(okno->PocetProjektu(), 0);
    }
}

// A layout made by "Nové rozvržení tisku..." comes last in the layout list, after layouts the
// user has put in order; a name that sorts first does not move it up.
TEST_F(HlavniOknoPlan, NewLayoutComesLastInTheLayoutList) {
    tDialogyPlanu dialogyPlanu;
    IDialogyProjektu *predchozi = DialogyProjektu::Dialogy();
    DialogyProjektu::Nastav(&dialogyPlanu);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    int32_t poradi = 0;
    for (const QString &nazev : {u"Osazení"_s, u"Detail"_s}) {
        auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
        ASSERT_TRUE(rt);
        rt->Nazev = nazev;
        rt->Poradi = poradi++;
        rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
        ASSERT_GE(p->Rozvrzeni.Add(rt), 0);
    }
    okno->show();
    bool dialog = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&dialog] {
        auto *d = dynamic_cast<TRozvrzeniTiskuForm *>(QApplication::activeModalWidget());
        if (!d) {
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        dialog = true;
        QTest::mouseClick(d->eNazev, Qt::LeftButton);
        QTest::keyClick(d->eNazev, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->eNazev, "Alej");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    okno->Akce(u"aRTNove"_s)->trigger();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(p->Rozvrzeni.Count(), 3);
    TRozvrzeniForm seznam;
    seznam.Nastav(p, false);
    QStringList radky;
    for (int r = 0; r < seznam.grRozvrzeni->rowCount(); ++r) radky << seznam.grRozvrzeni->item(r, 1)->text();
    EXPECT_EQ(radky, (QStringList{u"Osazení"_s, u"Detail"_s, u"Alej"_s}));
    DialogyProjektu::Nastav(predchozi);
    p->Zaviram_Neukladat = true;
}

TEST_F(HlavniOknoPlan, LayoutListHooksOpenLayoutWindowsOnce) {
    ASSERT_TRUE(TRozvrzeniForm::OtevritOkno);
    ASSERT_TRUE(TRozvrzeniForm::NoveOkno);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    for (int i = 0; i < 2; ++i) {
        TRozvrzeniForm::OtevritOkno(p, rt);
        ASSERT_EQ(p->Okna().size(), 2u) << "pass " << i;
        IFormularOkna *o = p->Okna().back();
        EXPECT_EQ(o->Okno().Info.fTypOkna, toRozvrzeniTisku);
        EXPECT_EQ(o->Okno().Info.fRozvrzeniTisku_RT, static_cast<tObjektHT *>(rt));
        EXPECT_EQ(okno->AktivniOkno(), o);
        EXPECT_EQ(mdi->subWindowList().size(), 2);
    }
    // The layout window's actions come on.
    EXPECT_TRUE(okno->Akce(u"aNahled"_s)->isEnabled());
    EXPECT_TRUE(okno->Akce(u"aExportPdf"_s)->isEnabled());
    // A new layout needs its settings dialog; without one nothing is made.
    bool vytvoreno = true;
    try {
        vytvoreno = TRozvrzeniForm::NoveOkno(p, nullptr);
    } catch (const ExAbort &) {
        vytvoreno = false;
    }
    EXPECT_FALSE(vytvoreno);
    EXPECT_EQ(p->Okna().size(), 2u);
    // The hooks go with the main window.
    okno.reset();
    EXPECT_FALSE(TRozvrzeniForm::OtevritOkno);
    EXPECT_FALSE(TRozvrzeniForm::NoveOkno);
    EXPECT_EQ(ZobrazeniForm::HlavniOkno(), nullptr);
}

TEST_F(HlavniOknoPlan, TheMainWindowFitsASmallScreenAndThePlanKeepsHalfOfIt) {
    // With no window, a plan and a layout open: the window's minimum fits 1280 x 800, a window
    // manager can make it that small, and the plan's area keeps at least half the width.
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    const auto zkontroluj = [this](const char *stav) {
        SCOPED_TRACE(stav);
        okno->UpravMenu();
        QCoreApplication::processEvents();
        const QSize minimum = okno->minimumSizeHint().expandedTo(okno->minimumSize());
        // What takes the width, for the message of a failure.
        QString sirky;
        for (QToolBar *t : okno->findChildren<QToolBar *>())
            if (t->isVisible() && t->parentWidget() == okno.get())
                sirky += u"%1 (%2): %3; "_s.arg(t->objectName()).arg(int(okno->toolBarArea(t))).arg(t->minimumSizeHint().width());
        for (QDockWidget *d : okno->findChildren<QDockWidget *>())
            if (d->isVisible()) sirky += u"%1: %2; "_s.arg(d->objectName()).arg(d->minimumSizeHint().width());
        sirky += u"mdi %1, status %2, menu %3"_s.arg(mdi->minimumSizeHint().width())
                     .arg(okno->statusBar()->minimumSizeHint().width())
                     .arg(okno->menuBar()->minimumSizeHint().width());
        SCOPED_TRACE(qPrintable(sirky));
        EXPECT_LE(minimum.width(), 1280);
        EXPECT_LE(minimum.height(), 800);
        okno->resize(1280, 800);
        Cekani::Obehni();
        EXPECT_EQ(okno->size(), QSize(1280, 800));
        EXPECT_GE(mdi->width(), 640);
        EXPECT_GE(mdi->height(), 300);
    };
    zkontroluj("no window");
    okno->NovyProjekt();
    zkontroluj("plan");
    tProjekt *p = okno->Projekt(0);
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    ASSERT_EQ(okno->AktivniOkno()->Okno().Info.fTypOkna, toRozvrzeniTisku);
    zkontroluj("layout");
}

// The legend's and the guide lines' records belong to subsystems this suite does not
// register; a record of one number stands in for them so that project files can be written.
struct tZaznamCislo : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

TEST_F(HlavniOknoPlan, ALayoutWindowReadFromAFileShowsItsLayoutAndItsCommandsAct) {
    // A project saved with a layout window open; read back, the window is bound to its
    // layout (not to the plan) and the layout's commands come on for it.
    const tRegistrovano<tKrokRegistrace::RostlinyProjektu> rostliny;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
        stare.push_back({d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCislo>(); })});
    struct tVrat {
        std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> &s;
        ~tVrat() {
            for (auto &[d, t] : s) SluzbyProjektu::RegistrujZaznam(d, t);
        }
    } vrat{stare};
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    ASSERT_EQ(p->Okna().size(), 2u);
    QTemporaryDir dir;
    const QString soubor = dir.path() + u"/rozvrzeni.prj"_s;
    {
        TMemoryStream m;
        p->Put(m);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m.Memory(), m.Size());
    }
    okno->FileOpen0(soubor, false);
    tProjekt *q = nullptr;
    for (int i = 0; i < okno->PocetProjektu(); ++i)
        if (okno->Projekt(i)->NazevSouboru == soubor) q = okno->Projekt(i);
    ASSERT_TRUE(q);
    ASSERT_EQ(q->Rozvrzeni.Count(), 1);
    tObjektHT *nacteny = q->Rozvrzeni.GetItem(0);
    IFormularOkna *rozvrzeni = nullptr;
    for (IFormularOkna *o : q->Okna())
        if (o->Okno().Info.fTypOkna == toRozvrzeniTisku) rozvrzeni = o;
    ASSERT_TRUE(rozvrzeni);
    EXPECT_EQ(rozvrzeni->Okno().Info.fRozvrzeniTisku_RT, nacteny);
    auto *obsah = dynamic_cast<IObsahOkna *>(nacteny);
    ASSERT_TRUE(obsah);
    EXPECT_EQ(rozvrzeni->Okno().Prvky, obsah->DejPrvkyObsahu());
    EXPECT_NE(rozvrzeni->Okno().Prvky, &q->VsechnyPrvky);
    okno->UkazOkno(rozvrzeni);
    for (const char *a : {"aExportPdf", "aNahled", "aRTUpravitParametry"})
        EXPECT_TRUE(okno->Akce(QString::fromLatin1(a))->isEnabled()) << a;
}

// With long names the windows' tabs stay at most a sixth of the main window wide, their
// captions shortened at the end, so that six of them are seen at once.
TEST_F(HlavniOknoPlan, WindowTabsAreAtMostASixthOfTheMainWindowWide) {
    okno->resize(1200, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    p->NazevSouboru = u"/zahrady/Zahrada u lesa a potoka s jezirkem a pergolou.prj"_s;
    p->ZadalNazevSouboru = true;
    for (int i = 0; i < 2; ++i) okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    p->POJMENUJOKNA();
    QCoreApplication::processEvents();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    auto *tab = mdi->findChild<QTabBar *>();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->count(), 3);
    for (int sirka : {1200, 900, 1280}) {
        SCOPED_TRACE(sirka);
        okno->resize(sirka, 800);
        QCoreApplication::processEvents();
        EXPECT_EQ(tab->elideMode(), Qt::ElideRight);
        for (int i = 0; i < tab->count(); ++i) {
            EXPECT_LE(tab->tabRect(i).width(), okno->width() / 6) << i;
            EXPECT_GT(tab->tabRect(i).width(), okno->width() / 12) << i;  // the long caption fills it
        }
    }
    p->ZadalNazevSouboru = false;
    p->Zaviram_Neukladat = true;
}

// A square of 20 mm in a colour of its own, where it stands.
class tCtverec : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    void Zobraz(tPlatno *kde, double ax, double ay, double) override {
        if (!kde || !kde->UniCanvas) return;
        kde->UniCanvas->Brush.SetStyle(bsSolid);
        kde->UniCanvas->Brush.SetColor(0x0000FF);
        kde->UniCanvas->FillRectangle(ax - 10, ay - 10, ax + 10, ay + 10);
    }
};

// A layout window shows the sheet it lays out: the surroundings shaded, the sheet's outline,
// the A4 folds when the layout shows them, the layout's name in the caption, and only the
// layers the layout shows.
TEST_F(HlavniOknoPlan, ALayoutWindowShowsItsSheetItsNameAndOnlyItsLayers) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
    ASSERT_TRUE(rt);
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    rt->Nazev = u"Výkres zahrady"_s;
    rt->Sirka = Currency::ZCelych(420);  // two A4 widths: one fold at the middle
    rt->Vyska = Currency::ZCelych(250);
    ASSERT_GE(p->Rozvrzeni.Add(rt), 0);
    auto *ctverec = new tCtverec(p);
    ctverec->X = 100;
    ctverec->Y = 50;
    ctverec->Vrstva = 0;
    ctverec->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    rt->Prvky.Add(ctverec);
    okno->resize(1280, 800);
    okno->show();
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *f = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(f && f->Okno().Info.fTypOkna == toRozvrzeniTisku);
    ASSERT_TRUE(Cekani::Ukazano(f));
    EXPECT_TRUE(f->windowTitle().contains(u"rozvržení Výkres zahrady"_s)) << qPrintable(f->windowTitle());
    // Renamed in its parameters, the layout's window says so at once.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [] {
        auto *d = dynamic_cast<TRozvrzeniTiskuForm *>(QApplication::activeModalWidget());
        if (!d) {
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        QTest::mouseClick(d->eNazev, Qt::LeftButton);
        QTest::keyClick(d->eNazev, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->eNazev, "Osazeni");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    okno->Akce(u"aRTUpravitParametry"_s)->trigger();
    EXPECT_EQ(rt->Nazev, u"Osazeni"_s);
    EXPECT_TRUE(f->windowTitle().endsWith(u"rozvržení Osazeni"_s)) << qPrintable(f->windowTitle());
    QWidget *pb = f->PaintBox();
    f->NastavMeritko(4);
    const auto obraz = [f, pb] {
        f->Prekresli();
        pb->repaint();
        Cekani::Obehni();
        return pb->grab().toImage();
    };
    const double kx = std::fabs(f->Platno().fKX);  // pixels a millimetre
    ASSERT_GT(kx, 0);
    const auto bod = [f, pb](const QImage &img, double x, double y) {
        double px = 0, py = 0;
        f->Platno().TransMonXyDouble(x, y, px, py);
        const QPoint b(int(std::lround(px)) * img.width() / pb->width(), int(std::lround(py)) * img.height() / pb->height());
        EXPECT_TRUE(img.rect().contains(b)) << x << ", " << y << " at " << px << ", " << py;
        return img.rect().contains(b) ? img.pixel(b) : QRgb(0);
    };
    // The view shows the sheet's left part and what lies beyond its left edge.
    const double d = 4 / kx;  // four pixels, in millimetres
    f->Okno().Platno->PosunX = -210 - 20 / kx + pb->width() / kx / 2;
    f->Okno().Platno->PosunY = 0;
    f->PrepocitejPlatno(false);
    QImage img = obraz();
    const QRgb list = bod(img, -150, -60), okoli = bod(img, -210 - d, -60);
    EXPECT_NE(okoli, list);
    // The outline, a pixel wide, within a pixel of the edge.
    bool okraj = false;
    for (double x : {-210 - 1 / kx, -210.0, -210 + 1 / kx}) {
        const QRgb b = bod(img, x, -60);
        okraj = okraj || (b != list && b != okoli);
    }
    EXPECT_TRUE(okraj);

    struct {
        const char *popis;
        bool svoje;           // the layout uses its own layer visibility, layer 0 not among it
        bool ctverecVidet;
    } pripady[] = {{"the project's layers", false, true}, {"the layout shows layer 1 only", true, false}};
    f->Okno().Platno->PosunX = 0;
    f->Okno().Platno->PosunY = 0;
    f->PrepocitejPlatno(false);
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        rt->ViditelneVrstvyPouzit = c.svoje;
        rt->ViditelneVrstvy.Clear();
        if (c.svoje) rt->ViditelneVrstvy.NastavViditelnost(1, true);
        img = obraz();
        EXPECT_EQ(bod(img, 100, 50) == bod(img, 100, -50), !c.ctverecVidet);
        // The A4 fold at the middle of the 420 mm sheet, dashed: some pixels of its column differ
        // from the sheet beside it.
        int fold = 0;
        for (double y = -100; y <= 100; y += 1 / kx) fold += bod(img, 0, y) != bod(img, 0 + d, y);
        EXPECT_GT(fold, 0);
    }
    rt->ZobrazithraniceA4 = false;
    img = obraz();
    for (double y = -100; y <= 100; y += 1 / kx) ASSERT_EQ(bod(img, 0, y), bod(img, d, y)) << y;
}

// A layout window's guide lines are the layout's own, in the sheet's millimetres: the key
// opens the dialog, OK puts the line on the sheet the window shows, the plan keeps none.
TEST_F(HlavniOknoPlan, GuideLinesOfALayoutWindowBelongToTheLayout) {
    const tRegistrovano<tKrokRegistrace::Projekt> zaznamy;
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    okno->resize(1280, 800);
    okno->show();
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *f = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(f && f->Okno().Info.fTypOkna == toRozvrzeniTisku);
    ASSERT_TRUE(Cekani::Ukazano(f));
    tVodiciCary *listu = rt->DejVodiciCary();
    ASSERT_TRUE(listu);
    const auto obraz = [f] {
        f->PaintBox()->repaint();
        Cekani::Obehni();
        return f->PaintBox()->grab().toImage();
    };
    const auto radek = [f](const QImage &img, double yMm) {
        double px = 0, py = 0;
        f->Platno().TransMonXyDouble(0, yMm, px, py);
        const int r = int(std::lround(py)) * img.height() / f->PaintBox()->height();
        QVector<QRgb> v;
        for (int x = 0; x < img.width(); ++x) v << img.pixel(x, r);
        return v;
    };
    const QImage pred = obraz();
    bool videl = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = dynamic_cast<TVodiciCaraForm *>(QApplication::activeModalWidget());
        if (!d) {
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        videl = d->windowTitle() == u"Vodicí čára - vodorovná přímka"_s;
        QTest::mouseClick(d->eVzdalenost, Qt::LeftButton);
        QTest::keyClick(d->eVzdalenost, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->eVzdalenost, "20");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::keyClick(f, Qt::Key_Y);
    ASSERT_TRUE(videl);
    ASSERT_EQ(listu->Count(), 1);
    EXPECT_EQ(VodiciCary::DejProjektu(p)->Count(), 0);
    const QImage po = obraz();
    EXPECT_NE(radek(pred, 20), radek(po, 20));
    EXPECT_NE(radek(pred, -20), radek(po, -20));
    EXPECT_EQ(radek(pred, 40), radek(po, 40));
    // The status bar's snapping button switches the layout's snapping, not the plan's, and
    // shows the layout's state.
    auto *prichytavat = okno->findChild<QToolButton *>(u"tbVodiciCaryPrichytavat"_s);
    ASSERT_TRUE(prichytavat);
    EXPECT_TRUE(prichytavat->isChecked());
    QTest::mouseClick(prichytavat, Qt::LeftButton);
    EXPECT_EQ(listu->fPrichytavat, 0);
    EXPECT_EQ(VodiciCary::DejProjektu(p)->fPrichytavat, 1);
    EXPECT_FALSE(prichytavat->isChecked());
    QTest::mouseClick(prichytavat, Qt::LeftButton);
    EXPECT_EQ(listu->fPrichytavat, 1);
    EXPECT_TRUE(prichytavat->isChecked());
    // N takes the sheet's lines away again.
    QTest::keyClick(f, Qt::Key_N);
    EXPECT_EQ(listu->Count(), 0);
    EXPECT_EQ(radek(pred, 20), radek(obraz(), 20));
}

// The guide-line keys of a layout window as the saved file sees them: a key whose dialog is
// cancelled, or that finds nothing to change, leaves the file and its modified mark alone; a
// key that changes the layout's lines is one undo step, whose Undo (Ctrl+Z) gives the saved
// project back byte for byte.
TEST_F(HlavniOknoPlan, GuideLineKeysChangeTheFileOnlyWithOneUndoStepInALayoutAndInThePlan) {
    const tRegistrovano<tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy> zaznamy;  // a whole file
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    okno->resize(1280, 800);
    okno->show();
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    auto *f = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(f && f->Okno().Info.fTypOkna == toRozvrzeniTisku);
    ASSERT_TRUE(Cekani::Ukazano(f));
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    tVodiciCary *listu = rt->DejVodiciCary();
    ASSERT_TRUE(listu);
    // The file as saved, without the windows' own records.
    const auto ulozeny = [p] { return UlozenyProjekt::BezOken(*p); };
    // A key pressed in the window; the line's dialog (when one opens) answered by the user:
    // the base point's X typed in, then OK, or Storno.
    const auto klavesa = [&](Qt::Key k, bool ok, const char *stredX) {
        bool dialog = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *d = dynamic_cast<TVodiciCaraForm *>(QApplication::activeModalWidget());
            if (!d) return;
            dialog = true;
            if (stredX) {
                QTest::mouseClick(d->eStredX, Qt::LeftButton);
                QTest::keyClick(d->eStredX, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(d->eStredX, stredX);
            }
            QTest::mouseClick(ok ? d->btnOk : d->btnStorno, Qt::LeftButton);
        });
        QTest::keyClick(f->PaintBox(), k);
        QCoreApplication::processEvents();
        return dialog;
    };
    const auto zpet = [&] {
        // A closed dialog hands the keyboard back to the main window on a desktop; the
        // virtual screen has no window manager to do it.
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(okno.get());
        QTest::keyClick(f->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    // The same in the layout window and then in the plan, whose lines are the project's.
    const auto klavesy = [&] {
        p->SetZmeneno(false);
        const QByteArray prazdny = ulozeny();
        const int kroku = p->UndoZaznamy.AktPozice;
        // Cancelled dialogs, and N and V with no lines: nothing changes, nothing is marked.
        for (Qt::Key k : {Qt::Key_D, Qt::Key_X, Qt::Key_Y, Qt::Key_U}) {
            SCOPED_TRACE(QKeySequence(k).toString().toStdString());
            EXPECT_TRUE(klavesa(k, false, nullptr));
            EXPECT_EQ(ulozeny(), prazdny);
            EXPECT_FALSE(p->Zmeneno());
            EXPECT_EQ(p->UndoZaznamy.AktPozice, kroku);
        }
        for (Qt::Key k : {Qt::Key_N, Qt::Key_V}) {
            SCOPED_TRACE(QKeySequence(k).toString().toStdString());
            EXPECT_FALSE(klavesa(k, true, nullptr));
            EXPECT_EQ(ulozeny(), prazdny);
            EXPECT_FALSE(p->Zmeneno());
            EXPECT_EQ(p->UndoZaznamy.AktPozice, kroku);
        }
        // Each line added with OK: the file changes, one undo step, Undo gives the file back.
        for (Qt::Key k : {Qt::Key_D, Qt::Key_X, Qt::Key_Y, Qt::Key_U}) {
            SCOPED_TRACE(QKeySequence(k).toString().toStdString());
            const QByteArray pred = ulozeny();
            const int kroky = p->UndoZaznamy.AktPozice;
            EXPECT_TRUE(klavesa(k, true, "10"));
            EXPECT_NE(ulozeny(), pred);
            EXPECT_TRUE(p->Zmeneno());
            EXPECT_EQ(p->UndoZaznamy.AktPozice, kroky + 1);
            zpet();
            EXPECT_EQ(ulozeny(), pred) << UlozenyProjekt::Rozdil(*p, pred, ulozeny()).toStdString();
            // Kept for the next keys: the line added once more.
            EXPECT_TRUE(klavesa(k, true, "10"));
        }
        ASSERT_EQ(listu->Count(), 4);
        // V turns the newest oblique line or circle towards the current position (nothing
        // selected: the origin), N takes every line away; each Undo gives the lines back as
        // they were saved.
        for (Qt::Key k : {Qt::Key_V, Qt::Key_N}) {
            SCOPED_TRACE(QKeySequence(k).toString().toStdString());
            const QByteArray pred = ulozeny();
            const int kroky = p->UndoZaznamy.AktPozice;
            p->SetZmeneno(false);
            EXPECT_FALSE(klavesa(k, true, nullptr));
            EXPECT_NE(ulozeny(), pred);
            EXPECT_TRUE(p->Zmeneno());
            EXPECT_EQ(p->UndoZaznamy.AktPozice, kroky + 1);
            zpet();
            EXPECT_EQ(ulozeny(), pred) << UlozenyProjekt::Rozdil(*p, pred, ulozeny()).toStdString();
        }
        EXPECT_EQ(listu->Count(), 4);
    };
    klavesy();
    EXPECT_EQ(VodiciCary::DejProjektu(p)->Count(), 0);
    ASSERT_TRUE(plan && plan != f);
    auto *sw = qobject_cast<QMdiSubWindow *>(plan->parentWidget());
    ASSERT_TRUE(sw && sw->mdiArea());
    sw->mdiArea()->setActiveSubWindow(sw);
    QCoreApplication::processEvents();
    ASSERT_EQ(okno->AktivniOkno(), plan);
    f = plan;
    listu = VodiciCary::DejProjektu(p);
    klavesy();
    EXPECT_EQ(rt->DejVodiciCary()->Count(), 4);

    // V with the newest line's base point at the current position (the origin, nothing
    // selected) changes nothing: the note over the plan names the kind of line it could not
    // turn, a circle of radius 0 among them.
    struct tNeotoceno {
        Qt::Key klavesa;
        const char *druh, *jiny;  // what the note must name, and what it must not
    };
    const tNeotoceno neotocene[] = {
        {Qt::Key_D, "kružnic", "Šikm"},
        {Qt::Key_U, "Šikm", "kružnic"},
    };
    for (const tNeotoceno &c : neotocene) {
        SCOPED_TRACE(QKeySequence(c.klavesa).toString().toStdString());
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *d = dynamic_cast<TVodiciCaraForm *>(QApplication::activeModalWidget());
            if (!d) return;
            for (QLineEdit *e : {d->eStredX, d->eStredY, d->eVzdalenost}) {
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, "0");
            }
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        QTest::keyClick(f->PaintBox(), c.klavesa);
        Cekani::Obehni();
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(okno.get());
        const QByteArray pred = ulozeny();
        const int kroky = p->UndoZaznamy.AktPozice;
        if (TMizejiciHlaseniForm *stara = okno->Poznamka()) stara->close();
        QTest::keyClick(f->PaintBox(), Qt::Key_V);
        QCoreApplication::processEvents();
        EXPECT_EQ(ulozeny(), pred);
        EXPECT_EQ(p->UndoZaznamy.AktPozice, kroky);
        QPointer<TMizejiciHlaseniForm> poznamka = okno->Poznamka();
        ASSERT_TRUE(poznamka) << "no note tells why nothing turned";
        const QString text = poznamka->eText->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.druh))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.jiny))) << text.toStdString();
    }
}

TEST_F(HlavniOknoPlan, APrintAreaAddedToALayoutLandsInsideTheSheet) {
    // Print areas placed at the view's centre by their top-left corner would run off the
    // sheet (200 x 250 mm here, centred on the origin): each lands inside it, centred on the
    // view's centre when it fits, at the sheet's top-left corner when it does not.
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    IFormularOkna *o = okno->AktivniOkno();
    ASSERT_TRUE(o && o->Okno().Info.fTypOkna == toRozvrzeniTisku);
    const double s2 = rt->Sirka.Double() / 2, v2 = rt->Vyska.Double() / 2;
    struct {
        double sirka, vyska, stredX, stredY;
        bool vejde;
    } pripady[] = {
        {150, 120, 0, 0, true},   // the view on the sheet's centre
        {150, 120, 60, -90, true},  // the view near a corner: pushed back inside
        {190, 240, 0, 0, true},   // nearly the sheet
        {300, 100, 0, 0, false},  // wider than the sheet: its left edge on the sheet's
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.sirka << " x " << c.vyska << " at " << c.stredX << ", " << c.stredY);
        o->Okno().Platno->PosunX = c.stredX;
        o->Okno().Platno->PosunY = c.stredY;
        auto *oblast = dynamic_cast<tOblastTiskuVTisku *>(VytvorPrvekPodleKodu(kpOblastTiskuVTisku, p));
        ASSERT_TRUE(oblast);
        oblast->TypMeritka = tmAutomatickyMaximalni;
        oblast->SirkaMm = c.sirka;
        oblast->VyskaMm = c.vyska;
        ASSERT_EQ(ZobrazeniForm::PridejNovyPrvek(o->Okno(), oblast, false, nullptr, true, true), oblast);
        oblast->PripravObalku();
        const tObalka b = oblast->Obalka;
        EXPECT_NEAR(b.x2 - b.x1, c.sirka, 1e-9);
        EXPECT_GE(b.x1, -s2 - 1e-9);
        EXPECT_GE(b.y1, -v2 - 1e-9);
        EXPECT_LE(b.y2, v2 + 1e-9);
        if (c.vejde) {
            EXPECT_LE(b.x2, s2 + 1e-9);
            EXPECT_NEAR((b.x1 + b.x2) / 2, std::clamp(c.stredX, -s2 + c.sirka / 2, s2 - c.sirka / 2), 1e-9);
            EXPECT_NEAR((b.y1 + b.y2) / 2, std::clamp(c.stredY, -v2 + c.vyska / 2, v2 - c.vyska / 2), 1e-9);
        } else {
            EXPECT_NEAR(b.x1, -s2, 1e-9);
        }
        // Each case on an empty sheet: a new area does not cover one already there.
        p->Deselect(o);
        o->Okno().Prvky->Remove(oblast);
        delete oblast;
    }
}

// An element that describes itself as a new deciduous shrub (coarse group 1, line category
// 8) of a given outline area, its first line as given.
class tPopsanyPrvek : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *) const override {
        if (kdo) {
            kdo->Kat = Kat;
            kdo->KKat = KKat;
            kdo->Info1 = Text;
        }
        return 3;
    }
    double SpocitejPlochu() override { return Plocha; }
    uint8_t Kat = 1;
    int16_t KKat = 8;
    QString Text = u"Forsythia ×intermedia, 3 roky"_s;
    double Plocha = -140.36;
};

TEST_F(HlavniOknoPlan, TheInformationPaneNamesTheKindAndStateAndFollowsEdits) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *f = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(f);
    auto *ker = new tPopsanyPrvek(p);
    auto *cesta = new tPopsanyPrvek(p);
    cesta->Kat = 3;  // a path's group, which is no plant category
    cesta->KKat = 18;
    cesta->Text = u"plocha 12,00 m², obvod 14,00 m"_s;
    cesta->Plocha = 12;
    for (tPopsanyPrvek *e : {ker, cesta}) {
        e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        p->VsechnyPrvky.Add(e);
    }
    const auto radky = [this] { return okno->RadkyInformaci(); };
    // Each selection change describes the last selected element; the area is what the
    // selection covers, whatever the sense of the outlines.
    p->Select(ker, f, true);
    EXPECT_EQ(radky().value(0), u"Forsythia ×intermedia, 3 roky"_s);
    EXPECT_EQ(radky().value(3), u"Listnáč, keř, nový"_s);
    EXPECT_EQ(radky().value(5), QLocale::system().toString(140.36, 'f', 2) + u" m²"_s);
    p->Select(cesta, f, true);
    EXPECT_EQ(radky().value(0), u"Plocha 12,00 m², obvod 14,00 m"_s);
    EXPECT_EQ(radky().value(3), u"(2) Cesta"_s);
    EXPECT_EQ(radky().value(5), QLocale::system().toString(152.36, 'f', 2) + u" m²"_s);
    p->Select(cesta, f, false);
    EXPECT_EQ(radky().value(3), u"Listnáč, keř, nový"_s);
    // An edit that ends its operation refreshes the pane: the shrub marked existing.
    ker->KKat = 7;
    ker->Text = u"Forsythia ×intermedia, 4 roky"_s;
    p->EndOp();
    EXPECT_EQ(radky().value(0), u"Forsythia ×intermedia, 4 roky"_s);
    EXPECT_EQ(radky().value(3), u"Listnáč, keř, stávající"_s);
    // An element with no line category names none.
    ker->KKat = -1;
    p->EndOp();
    EXPECT_EQ(radky().value(3), QString());
    p->Deselect(f);
    EXPECT_EQ(radky().value(5), u"-"_s);
}

// Ctrl+Shift+A in the plan selects every element the plan shows, after those already
// selected and in the plan's order; the information pane then names the last one, counts them
// all and adds up their areas, and the layer box shows their common layer (none when they lie
// in several). Esc empties the selection, the pane and the box alike.
TEST_F(HlavniOknoPlan, SelectAllAndEscShowTheWholeSelectionInThePaneAndTheLayerBox) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *f = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(f);
    while (p->Vrstvy.Count() < 2) p->Vrstvy.Add(std::make_unique<tVrstvaObj>());
    p->PracovniVrstva = 0;
    auto skryta = std::make_unique<tVrstvaObj>();
    skryta->Nazev = u"Skrytá"_s;
    skryta->Vis = false;
    const int16_t vrstvaSkryta = int16_t(p->Vrstvy.Count());
    p->Vrstvy.Add(std::move(skryta));
    const auto radky = [this] { return okno->RadkyInformaci(); };
    struct {
        const char *nazev;
        int16_t vrstvy[4];
        int spolecna;  // the layer box's layer, -1 none
    } const pripady[] = {
        {"all in the second layer", {1, 1, 1, 1}, 1},
        {"in two layers", {1, 0, 1, 1}, -1},
    };
    const double plochy[4] = {12.5, -3.25, 40, 0.75};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::vector<tPopsanyPrvek *> e;
        for (int i = 0; i < 4; ++i) {
            auto *x = new tPopsanyPrvek(p);
            x->Text = u"Keř %1"_s.arg(i + 1);
            x->Plocha = plochy[i];
            x->Vrstva = c.vrstvy[i];
            x->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
            p->VsechnyPrvky.Add(x);
            e.push_back(x);
        }
        // In a hidden layer: Ctrl+Shift+A leaves it alone.
        auto *skryty = new tPopsanyPrvek(p);
        skryty->Vrstva = vrstvaSkryta;
        skryty->Plocha = 1000;
        skryty->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        p->VsechnyPrvky.Add(skryty);
        p->Select(e[2], f, true);
        QTest::keyClick(f->PaintBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(p->Vyber.Count(), 4);
        const std::vector<tObjektHT *> poradi{e[2], e[0], e[1], e[3]};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p->Vyber[i], poradi[size_t(i)]) << i;
            EXPECT_TRUE(p->Vyber[i]->Sel);
        }
        EXPECT_FALSE(skryty->Sel);
        EXPECT_EQ(radky().value(0), u"Keř 4"_s);
        EXPECT_EQ(radky().value(3), u"(4) Listnáč, keř, nový"_s);
        EXPECT_EQ(radky().value(5), QLocale::system().toString(12.5 + 3.25 + 40 + 0.75, 'f', 2) + u" m²"_s);
        EXPECT_EQ(okno->VybranaVrstva(), c.spolecna);
        // The menus follow a selection of many: the commands for a selection are enabled.
        EXPECT_TRUE(okno->Akce(u"aOdstranit"_s)->isEnabled());
        QTest::keyClick(f->PaintBox(), Qt::Key_Escape);
        EXPECT_EQ(p->Vyber.Count(), 0);
        for (tPopsanyPrvek *x : e) EXPECT_FALSE(x->Sel);
        EXPECT_EQ(radky().value(5), u"-"_s);
        EXPECT_EQ(okno->VybranaVrstva(), int(p->PracovniVrstva));
        EXPECT_FALSE(okno->Akce(u"aOdstranit"_s)->isEnabled());
        p->VsechnyPrvky.FreeObjectsAndClear();
    }
}

TEST_F(HlavniOknoPlan, NoteActionChecksAndStatusTheWindowsAskFor) {
    okno->NovyProjekt();
    auto *f = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(f);
    // The note over a window: shown with the text at the window's corner, closing by itself
    // when its ten seconds have passed on the note's clock.
    QDateTime ted = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    TMizejiciHlaseniForm::NastavHodiny([&ted] { return ted; });
    ZobrazeniForm::HlavniOkno()->UkazPoznamku(f, u"Prvek nelze vykreslit."_s);
    QPointer<TMizejiciHlaseniForm> poznamka = okno->Poznamka();
    ASSERT_TRUE(poznamka);
    EXPECT_TRUE(poznamka->isVisible());
    EXPECT_EQ(poznamka->eText->text(), u"Prvek nelze vykreslit."_s);
    EXPECT_EQ(poznamka->pos(), f->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(poznamka->DobaZobrazeniMs, 10000);
    EXPECT_EQ(poznamka->ZakladniKryti, 220);
    EXPECT_EQ(poznamka->palette().color(QPalette::Window), QColor(0xF0, 0xC4, 0x99));
    EXPECT_TRUE(poznamka->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(poznamka->windowFlags() & Qt::WindowTransparentForInput);
    ted = ted.addMSecs(9999);
    poznamka->Krok();
    Cekani::Obehni();
    EXPECT_TRUE(poznamka && poznamka->isVisible());
    ted = ted.addMSecs(1);
    poznamka->Krok();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 5 && poznamka; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(poznamka);
    TMizejiciHlaseniForm::NastavHodiny({});

    // Checks by action name and by the layout menu item's name.
    struct {
        const char *nazev, *akce;
    } pripady[] = {
        {"aTerenZobrazitBody", "aTerenZobrazitBody"},
        {"mRTZobrazitPrvkyVykresu", "aRTZobrazitPrvkyPudorysu"},
    };
    for (const auto &c : pripady)
        for (bool stav : {true, false, true}) {
            okno->NastavStavAkce(QString::fromLatin1(c.nazev), stav);
            EXPECT_EQ(okno->Akce(QString::fromLatin1(c.akce))->isChecked(), stav) << c.nazev;
        }
    okno->NastavStavAkce(u"neexistujici"_s, true);  // an unknown name changes nothing

    // Status calls without arguments describe the active window's project.
    tProjekt *p = okno->Projekt(0);
    p->SetZmeneno(true);
    okno->UkazStavOkna(f);
    EXPECT_EQ(okno->TextPanelu(u"Zmeneno"_s), u"Změněn"_s);
    okno->ObnovStatus();
    EXPECT_EQ(okno->RadkyInformaci().value(4), u"Plocha označených:"_s);
    EXPECT_EQ(okno->RadkyInformaci().value(5), u"-"_s);
    okno->UkazVrstvy();
    EXPECT_EQ(okno->VybranaVrstva(), int(p->PracovniVrstva));
}

TEST_F(HlavniOknoPlan, PlantDatabankOpensTheBrowserToBrowse) {
    EXPECT_FALSE(Akce::BezCile().contains(u"aDatabankaRostlin"_s));
    QAction *a = okno->Akce(u"aDatabankaRostlin"_s);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    QString titulek, ok;
    bool stornoVidet = true;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TDbfDrevinyForm *>(QApplication::activeModalWidget());
        if (!d) return;
        titulek = d->windowTitle();
        ok = d->btnOk->text();
        stornoVidet = d->btnStorno->isVisible();
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    a->trigger();
    EXPECT_EQ(titulek, u"Databanka rostlin"_s);
    EXPECT_EQ(ok, u"&Zavřít"_s);
    EXPECT_FALSE(stornoVidet);
    DatabankaRostlin::Zrus();
}

// The two tree model entries of the Data menu open their windows: the editor without a plant,
// the batch over the databank.
TEST_F(HlavniOknoPlan, TreeModelEntriesOpenTheirWindows) {
    struct {
        const char *akce, *text, *titulek;
    } const pripady[] = {
        {"aModelStromu", "&Úpravy 3D modelů dřevin...", "Prostorový model dřeviny"},
        {"aModelStromuPriprava", "Příprava &všech 3D modelů dřevin...", "Příprava prostorových modelů dřevin"},
    };
    for (const auto &c : pripady) {
        const QString nazev = QString::fromLatin1(c.akce);
        EXPECT_FALSE(Akce::BezCile().contains(nazev));
        QAction *a = okno->Akce(nazev);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled()) << c.akce;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.text));
        QString titulek;
        bool bezRostliny = false;
        QObject odpovedKola2;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola2, [&] {
            QWidget *d = QApplication::activeModalWidget();
            if (!d) return;
            titulek = d->windowTitle();
            if (auto *m = qobject_cast<TModelStromuForm *>(d))
                bezRostliny = !m->Drevinap && m->aJinaRostlina->isEnabled();
            else if (auto *b = qobject_cast<TModelStromuPripravaForm *>(d))
                bezRostliny = b->bStart->isEnabled();
            qobject_cast<QDialog *>(d)->reject();
        });
        a->trigger();
        EXPECT_EQ(titulek, QString::fromUtf8(c.titulek));
        EXPECT_TRUE(bezRostliny) << c.akce;
    }
}

TEST_F(HlavniOknoPlan, PlantQuizOpensInTestingMode) {
    EXPECT_FALSE(Akce::BezCile().contains(u"aPoznavaniRostlin"_s));
    QAction *a = okno->Akce(u"aPoznavaniRostlin"_s);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(a->text(), u"&Poznávání rostlin, zkoušení..."_s);
    QString titulek;
    bool zkouseni = false, startMozny = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TZkouseniForm *>(QApplication::activeModalWidget());
        if (!d) return;
        titulek = d->windowTitle();
        zkouseni = d->eZkouseni->isChecked() && d->gZkouseni->isVisible();
        startMozny = d->aStart->isEnabled();
        d->aStorno->trigger();
    });
    a->trigger();
    EXPECT_EQ(titulek, u"Poznávání rostlin"_s);
    EXPECT_TRUE(zkouseni);
    EXPECT_TRUE(startMozny);
}

TEST_F(HlavniOknoPlan, UserTexturesOpenTheManagerMode) {
    EXPECT_FALSE(Akce::BezCile().contains(u"aVlastniTextury"_s));
    QAction *a = okno->Akce(u"aVlastniTextury"_s);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    QString titulek;
    bool jenVlastni = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TMaterialVyberForm *>(QApplication::activeModalWidget());
        if (!d) return;
        titulek = d->windowTitle();
        jenVlastni = d->JenVlastniTextury;
        d->reject();
    });
    a->trigger();
    EXPECT_EQ(titulek, u"Správa vlastních textur"_s);
    EXPECT_TRUE(jenVlastni);
}

TEST_F(HlavniOknoPlan, ConiferAtlasEntryEditsTheAtlasFoldersAndMarksTheAlbum) {
    EXPECT_FALSE(Akce::BezCile().contains(u"aMultimedialniAtlas"_s));
    QAction *a = okno->Akce(u"aMultimedialniAtlas"_s);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    tFotkyJehlicnany atlas(u"Atlas"_s, QString(), u"FJ"_s);
    atlas.Adresare.Add(1, 0, u"D:\\fotky\\"_s);
    tFotkyJehlicnany *predchozi = PripojeneFotky::FotkyJehlicnany;
    PripojeneFotky::FotkyJehlicnany = &atlas;
    for (bool potvrdit : {false, true}) {
        QString titulek;
        int radku = -1;
        QObject odpovedKola3;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola3, [&] {
            auto *d = qobject_cast<TAdresareFotekForm *>(QApplication::activeModalWidget());
            if (!d) return;
            titulek = d->windowTitle();
            radku = d->Mrizka->rowCount();
            QTest::mouseClick(potvrdit ? d->OK : d->Storno, Qt::LeftButton);
        });
        atlas.fUlozit = false;
        a->trigger();
        EXPECT_EQ(titulek, u"Složky s fotografiemi rostlin"_s);
        EXPECT_EQ(radku, 1);
        // OK marks the atlas to be saved with its folder list at the close of the program.
        EXPECT_EQ(atlas.fUlozit, potvrdit);
    }
    PripojeneFotky::FotkyJehlicnany = predchozi;
}

} // namespace

namespace {
// An element that tells when it is freed.
// The flag outlives the case: an element the case leaves in the project is destroyed with the
// main window after the case's locals are gone.
class tHlidanyPrvek : public tTestovaciPrvek {
public:
    tHlidanyPrvek(tProjekt *p, std::shared_ptr<bool> zniceno) : tTestovaciPrvek(p), fZniceno(std::move(zniceno)) {}
    ~tHlidanyPrvek() override { *fZniceno = true; }

private:
    std::shared_ptr<bool> fZniceno;
};

// Brings a subwindow to the front as the user does: its tab, or its frame's title bar.
void KlikniNaOkno(QMdiArea *mdi, QMdiSubWindow *sw) {
    if (auto *tab = mdi->findChild<QTabBar *>(); tab && tab->isVisible()) {
        const int i = int(mdi->subWindowList().indexOf(sw));
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(i).center());
    } else {
        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(sw->width() / 2, 6));
    }
}
} // namespace

// The coordinates pane shows the point under the pointer in the window the pointer moved over;
// turning to another window empties it until the pointer moves there.
TEST_F(HlavniOknoPlan, TheCoordinatesPaneLeavesTheWindowLeftBehind) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    if (mdi->viewMode() == QMdiArea::TabbedView) mdi->setViewMode(QMdiArea::SubWindowView);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    const QList<QMdiSubWindow *> okna = mdi->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(okna.size(), 2);
    okna[0]->setGeometry(0, 0, 500, 400);
    okna[1]->setGeometry(520, 0, 500, 400);
    for (int i : {0, 1, 0}) {
        SCOPED_TRACE(i);
        QMdiSubWindow *sem = okna[i], *odtud = okna[1 - i];
        KlikniNaOkno(mdi, odtud);
        QWidget *plocha = Formular(odtud)->PaintBox();
        QTest::mouseMove(plocha, QPoint(plocha->width() / 3, plocha->height() / 3));
        QCoreApplication::processEvents();
        ASSERT_FALSE(okno->TextPanelu(u"Souradnice"_s).isEmpty());
        KlikniNaOkno(mdi, sem);
        ASSERT_EQ(mdi->activeSubWindow(), sem);
        EXPECT_TRUE(okno->TextPanelu(u"Souradnice"_s).isEmpty()) << qPrintable(okno->TextPanelu(u"Souradnice"_s));
    }
    p->Zaviram_Neukladat = true;
}

// The project has one selection; turning to a window of another kind drops it, so that a
// Delete or Cut there never frees an element of the window left behind (which it would go
// on drawing). Closing a window drops its selection and empties the panes that described it.
// The information pane describes the selection of the project whose window is in front: a
// new project made with Ctrl+N shows an empty pane, and each tab the user clicks shows its own
// project's selection again.
TEST_F(HlavniOknoPlan, TheInformationPaneFollowsTheProjectInFront) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    QMdiSubWindow *swPrvni = mdi->subWindowList().front();
    auto *f = Formular(swPrvni);
    ASSERT_TRUE(f);
    auto *ker = new tPopsanyPrvek(p);
    ker->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    p->VsechnyPrvky.Add(ker);
    p->Select(ker, f, true);
    const QStringList vybrano = okno->RadkyInformaci();
    ASSERT_EQ(vybrano.value(0), u"Forsythia ×intermedia, 3 roky"_s);
    const QStringList prazdne{"", "", "", "", u"Plocha označených:"_s, u"-"_s};
    p->SetZmeneno(true);  // the first project is no untouched one that a new project replaces
    QTest::keyClick(f->PaintBox(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EVENTUALLY(mdi->subWindowList().size() == 2u);
    QMdiSubWindow *swDruhy = mdi->subWindowList().back();
    ASSERT_EQ(mdi->activeSubWindow(), swDruhy);
    EXPECT_EQ(okno->RadkyInformaci(), prazdne);
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        KlikniNaOkno(mdi, swPrvni);
        ASSERT_EQ(mdi->activeSubWindow(), swPrvni);
        EXPECT_EQ(okno->RadkyInformaci(), vybrano);
        KlikniNaOkno(mdi, swDruhy);
        ASSERT_EQ(mdi->activeSubWindow(), swDruhy);
        EXPECT_EQ(okno->RadkyInformaci(), prazdne);
    }
    for (int i = 0; i < okno->PocetProjektu(); ++i) okno->Projekt(i)->Zaviram_Neukladat = true;
}

// Two projects as tabs, a path junction of the first picked with a click, and then dragged to a
// new place: the tab of the other project (its tab clicked, or Ctrl+Tab) shows that project's
// selection, none, and never the junction left behind; the junction's tab shows the junction
// again.
TEST_F(HlavniOknoPlan, TheInformationPaneDropsTheOtherTabsJunction) {
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyPlan(true));
    QMdiSubWindow *swPrvni = mdi->subWindowList().front();
    tKrizovatka *krizovatka = nullptr;
    std::vector<tCesta *> abc;
    ASSERT_NO_FATAL_FAILURE(KrizovatkaTriCest(krizovatka, abc));
    ASSERT_EQ(krizovatka->DejPocetCar(), 3);
    UkazVse();
    ASSERT_GE((Px(0, 0) - Px(1, 0)).manhattanLength(), 8) << "the plan shows too little of a metre";
    const QStringList prazdne{"", "", "", "", u"Plocha označených:"_s, u"-"_s};
    // The junction picked by a point of its outline between two paths.
    const tBod b = krizovatka->DejAbsBodCary(0, 1);
    QTest::mouseClick(pb, Qt::LeftButton, {}, Px(b.xx, b.yy));
    QCoreApplication::processEvents();
    ASSERT_TRUE(krizovatka->Sel);
    const QStringList vybrano = okno->RadkyInformaci();
    ASSERT_EQ(vybrano.value(0), u"Počet připojených cest: 3"_s) << qPrintable(vybrano.join(u" | "_s));
    p->SetZmeneno(true);  // the first project is no untouched one that a new project replaces
    QTest::keyClick(pb, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EVENTUALLY(mdi->subWindowList().size() == 2u);
    QMdiSubWindow *swDruhy = mdi->subWindowList().back();
    ASSERT_EQ(mdi->activeSubWindow(), swDruhy);
    auto *tab = mdi->findChild<QTabBar *>();
    ASSERT_TRUE(tab && tab->isVisible());
    EXPECT_EQ(okno->RadkyInformaci(), prazdne);
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        KlikniNaOkno(mdi, swPrvni);
        ASSERT_EQ(mdi->activeSubWindow(), swPrvni);
        EXPECT_EQ(okno->RadkyInformaci(), vybrano);
        KlikniNaOkno(mdi, swDruhy);
        ASSERT_EQ(mdi->activeSubWindow(), swDruhy);
        EXPECT_EQ(okno->RadkyInformaci(), prazdne);
    }
    // The junction dragged by its outline to a new place (which selects it) in its own tab, then
    // the other tab reached with Ctrl+Tab and with a click on its tab.
    KlikniNaOkno(mdi, swPrvni);
    ASSERT_EQ(mdi->activeSubWindow(), swPrvni);
    p->Deselect(plan);
    QCoreApplication::processEvents();
    ASSERT_FALSE(krizovatka->Sel);
    const double x0 = krizovatka->X;
    const QPoint od = Px(b.xx, b.yy), kam = od + QPoint(3 * (Px(1, 0) - Px(0, 0)).manhattanLength(), 0);
    QTest::mouseClick(pb, Qt::LeftButton, {}, od);
    QCoreApplication::processEvents();
    ASSERT_TRUE(krizovatka->Sel) << "picked again";
    QTest::mousePress(pb, Qt::LeftButton, {}, od);
    QTest::mouseMove(pb, (od + kam) / 2);
    QTest::mouseMove(pb, kam);
    QTest::mouseRelease(pb, Qt::LeftButton, {}, kam);
    QCoreApplication::processEvents();
    ASSERT_TRUE(krizovatka->Sel) << "the drag dropped the junction";
    ASSERT_NE(krizovatka->X, x0) << "the drag did not move the junction";
    const QStringList posunuto = okno->RadkyInformaci();
    ASSERT_TRUE(posunuto.value(0).startsWith(u"Počet připojených cest:"_s)) << qPrintable(posunuto.join(u" | "_s));
    const auto ctrlTab = [&] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pb, Qt::Key_Tab, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    ctrlTab();
    ASSERT_EQ(mdi->activeSubWindow(), swDruhy) << "Ctrl+Tab";
    EXPECT_EQ(okno->RadkyInformaci(), prazdne) << "Ctrl+Tab";
    ctrlTab();
    ASSERT_EQ(mdi->activeSubWindow(), swPrvni) << "Ctrl+Tab back";
    EXPECT_EQ(okno->RadkyInformaci(), posunuto) << "Ctrl+Tab back";
    KlikniNaOkno(mdi, swDruhy);
    ASSERT_EQ(mdi->activeSubWindow(), swDruhy);
    EXPECT_EQ(okno->RadkyInformaci(), prazdne) << "its tab clicked";
    for (int i = 0; i < okno->PocetProjektu(); ++i) okno->Projekt(i)->Zaviram_Neukladat = true;
}

TEST_F(HlavniOknoPlan, TheSelectionStaysWithTheWindowItWasMadeIn) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    QMdiSubWindow *swPlan = mdi->subWindowList().front();
    TRozvrzeniForm::OtevritOkno(p, rt);
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    QMdiSubWindow *swRozvrzeni = mdi->subWindowList().back();
    TZobrazeniForm *plan = Formular(swPlan), *rozvrzeni = Formular(swRozvrzeni);
    ASSERT_TRUE(plan && rozvrzeni);

    const struct {
        const char *nazev;
        bool vRozvrzeni;  // the element lives in the layout (else in the plan)
        Qt::Key klavesa;
        Qt::KeyboardModifiers mod;
    } pripady[] = {
        {"plan element, Delete in the layout", false, Qt::Key_Delete, Qt::NoModifier},
        {"plan element, Cut in the layout", false, Qt::Key_X, Qt::ControlModifier},
        {"layout element, Delete in the plan", true, Qt::Key_Delete, Qt::NoModifier},
        {"layout element, Cut in the plan", true, Qt::Key_X, Qt::ControlModifier},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const auto zniceno = std::make_shared<bool>(false);
        auto *e = new tHlidanyPrvek(p, zniceno);
        tPrvky &seznam = c.vRozvrzeni ? rt->Prvky : p->VsechnyPrvky;
        e->SetIdPrvku(seznam.DejVolneIdPrvku());
        ASSERT_GE(seznam.Add(e), 0);
        TZobrazeniForm *doma = c.vRozvrzeni ? rozvrzeni : plan, *jinde = c.vRozvrzeni ? plan : rozvrzeni;
        KlikniNaOkno(mdi, c.vRozvrzeni ? swRozvrzeni : swPlan);
        ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(doma));
        p->Select(e, doma, true);
        ASSERT_EQ(p->Vyber.Count(), 1);
        KlikniNaOkno(mdi, c.vRozvrzeni ? swPlan : swRozvrzeni);
        ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(jinde));
        EXPECT_EQ(p->Vyber.Count(), 0);
        QTest::keyClick(jinde, c.klavesa, c.mod);
        EXPECT_FALSE(*zniceno);
        if (*zniceno) return;  // the list holds a freed element: nothing more is safe
        EXPECT_GE(seznam.IndexOf(e), 0);
        EXPECT_EQ(e->Sel, 0);
        // Back home, the element is there to select and delete for real.
        KlikniNaOkno(mdi, c.vRozvrzeni ? swRozvrzeni : swPlan);
        p->Select(e, doma, true);
        QTest::keyClick(doma, Qt::Key_Delete);
        EXPECT_TRUE(*zniceno);
        EXPECT_LT(seznam.IndexOf(e), 0);
    }

    // Closing the layout window with its element selected: the selection goes with the window
    // and the information pane no longer describes it.
    const auto zniceno = std::make_shared<bool>(false);
    auto *e = new tHlidanyPrvek(p, zniceno);
    e->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    ASSERT_GE(rt->Prvky.Add(e), 0);
    KlikniNaOkno(mdi, swRozvrzeni);
    p->Select(e, rozvrzeni, true);
    EXPECT_NE(okno->RadkyInformaci().value(5), u"-"_s);
    p->SetZmeneno(false);
    QPointer<QMdiSubWindow> zavreno(swRozvrzeni);
    EXPECT_TRUE(swRozvrzeni->close());
    Smaz();
    EXPECT_TRUE(zavreno.isNull());
    EXPECT_EQ(p->Vyber.Count(), 0);
    EXPECT_EQ(e->Sel, 0);
    EXPECT_EQ(okno->RadkyInformaci().value(5), u"-"_s);
    EXPECT_FALSE(*zniceno);
    p->Zaviram_Neukladat = true;
}

// Ctrl+U opens the line colours on the selected element's own line-style category (a path's is
// 18, its list group 3), and on the first row with nothing selected.
TEST_F(HlavniOknoPlan, CtrlUOpensTheLineStylesOnTheSelectedElementsCategory) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;
    tDialogyPlanu dialogyPlanu;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogyPlanu);
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    const struct {
        int kod;  // 0: nothing selected
    } pripady[] = {{kpCesta}, {kpVolnyText}, {0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kod);
        p->Deselect(plan);
        QString radek;
        int ocekavany = 1;
        if (c.kod) {
            tObjektHT *e = VytvorPrvekPodleKodu(int16_t(c.kod), p);
            ASSERT_TRUE(e);
            e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
            ASSERT_GE(p->VsechnyPrvky.Add(e), 0);
            tWhoAmi kdo;
            e->WhoAmI(&kdo, p);
            ocekavany = kdo.KKat;
            p->Select(e, plan, true);
        }
        // The user is back in the main window after the dialog of the case before.
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        QString titulek;
        QObject odpovedKola4;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola4, [&] {
            QWidget *w = QApplication::activeModalWidget();
            titulek = w ? w->windowTitle() : u"-"_s;
            auto *d = dynamic_cast<TKategorieForm *>(w);
            if (!d) return;
            radek = d->Grid->model()->data(d->Grid->model()->index(d->Grid->currentIndex().row(), 0)).toString();
            d->reject();
        });
        QTest::keyClick(plan, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(titulek, u"Kategorie prvků"_s);
        EXPECT_EQ(radek, QString::number(ocekavany >= 1 && ocekavany <= 83 ? ocekavany : 1));
    }
    p->Deselect(plan);
    p->Zaviram_Neukladat = true;
    DialogyProjektu::Nastav(predchozi);
}

// The element menu's alignment lines up the edges the user sees: "up" is the top of the plan
// (the larger y), "down" its bottom; the first selected element stays, and one undo takes the
// move back.
TEST_F(HlavniOknoPlan, AligningFromTheMenuLinesUpTheEdgesTheUserSees) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;  // undo makes the texts anew by their kind
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    // Two labels of different sizes, far apart.
    const auto text = [&](double x, double y, double w, double h) {
        auto *t = dynamic_cast<tVolnyText *>(VytvorPrvekPodleKodu(kpVolnyText, p));
        EXPECT_TRUE(t);
        t->X = x, t->Y = y, t->MaxSirka = w, t->MaxVyska = h, t->Text = u"Lípa"_s;
        t->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        EXPECT_GE(p->VsechnyPrvky.Add(t), 0);
        return t;
    };
    tVolnyText *a = text(0, 10, 4, 6), *b = text(10, 3, 2, 2);
    ASSERT_TRUE(a && b);
    const auto obalka = [](tObjektHT *e) {
        e->PripravObalku();
        return e->Obalka;
    };
    const tObalka oa = obalka(a), ob = obalka(b);
    ASSERT_GT(oa.y2 - oa.y1, ob.y2 - ob.y1 + 1);  // the sizes differ: top and bottom tell apart
    ASSERT_GT(oa.x2 - oa.x1, ob.x2 - ob.x1 + 1);
    enum { kX1, kX2, kStredX, kY1, kY2, kStredY };
    const auto hrana = [](const tObalka &o, int h) {
        switch (h) {
        case kX1: return o.x1;
        case kX2: return o.x2;
        case kStredX: return (o.x1 + o.x2) / 2;
        case kY1: return o.y1;
        case kY2: return o.y2;
        default: return (o.y1 + o.y2) / 2;
        }
    };
    const struct {
        const char *akce;
        int hrana;  // the edge that comes to agree
    } pripady[] = {
        {"aZarovnatNahoru", kY2},        {"aZarovnatDolu", kY1},    {"aZarovnatSvisleNaStred", kStredY},
        {"aZarovnatDoleva", kX1},        {"aZarovnatDoprava", kX2}, {"aZarovnatVodorovneNaStred", kStredX},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.akce);
        p->Deselect(plan);
        p->Select(a, plan, true);
        p->Select(b, plan, true);
        QAction *akce = okno->Akce(QString::fromLatin1(c.akce));
        ASSERT_TRUE(akce && akce->isEnabled());
        akce->trigger();
        // The reference stays; the other one moves along one axis only.
        const tObalka na = obalka(a);
        EXPECT_EQ(na.x1, oa.x1);
        EXPECT_EQ(na.y2, oa.y2);
        ASSERT_EQ(p->VsechnyPrvky.Count(), 2);
        tObjektHT *bb = p->VsechnyPrvky.GetItem(1);
        const tObalka nb = obalka(bb);
        EXPECT_NEAR(hrana(nb, c.hrana), hrana(oa, c.hrana), 1e-9);
        if (c.hrana >= kY1)
            EXPECT_NEAR(nb.x1, ob.x1, 1e-9);
        else
            EXPECT_NEAR(nb.y1, ob.y1, 1e-9);
        okno->Akce(u"aUndo"_s)->trigger();
        ASSERT_EQ(p->VsechnyPrvky.Count(), 2);
        b = dynamic_cast<tVolnyText *>(p->VsechnyPrvky.GetItem(1));
        a = dynamic_cast<tVolnyText *>(p->VsechnyPrvky.GetItem(0));
        ASSERT_TRUE(a && b);
        const tObalka zpet = obalka(b);
        EXPECT_NEAR(zpet.x1, ob.x1, 1e-9);
        EXPECT_NEAR(zpet.y1, ob.y1, 1e-9);
    }
    // With one element there is nothing to align it to: the menu offers none of the six.
    p->Deselect(plan);
    p->Select(b, plan, true);
    for (const auto &c : pripady) EXPECT_FALSE(okno->Akce(QString::fromLatin1(c.akce))->isEnabled()) << c.akce;
    p->Deselect(plan);
    p->Zaviram_Neukladat = true;
}

// What the left button does is told by the toolbar's tool button (the window's tool, with its
// hint) and, while quick measuring drags, by the information pane's length and area. Another
// tool chosen from the button's menu shows on the button at once.
TEST_F(HlavniOknoPlan, TheToolButtonAndThePaneTellWhatTheLeftButtonDoes) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    okno->NovyProjekt();
    auto *f = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(f);
    ASSERT_EQ(f->NovaObsluha(), 0);  // quick measuring, as shipped
    auto *b = okno->findChild<QToolButton *>(u"tbObsluha"_s);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    const QString uvod = u"Funkce levého tlačítka myši (když není vybraný žádný prvek):\n"_s;
    EXPECT_EQ(b->toolTip(), uvod + u"Rychlé měření vzdáleností"_s);
    EXPECT_TRUE(okno->Akce(u"aObsluhaMereniVzdalenosti"_s)->isChecked());
    // The button shows the picture of the tool at work, each tool a picture of its own.
    const auto obrazek = [](const QIcon &i) { return i.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); };
    const QStringList nastroje = {u"aObsluhaMereniVzdalenosti"_s, u"aObsluhaZvetseni"_s, u"aObsluhaPosunVykresu"_s,
                                  u"aObsluhaObdelnikovyVyber"_s, u"aObsluhaOtaceniAxon"_s, u"aObsluhaPersp"_s};
    for (qsizetype i = 0; i < nastroje.size(); ++i) {
        const QImage a = obrazek(okno->Akce(nastroje.at(i))->icon());
        EXPECT_FALSE(a.isNull()) << qPrintable(nastroje.at(i));
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_NE(a, obrazek(okno->Akce(nastroje.at(j))->icon())) << qPrintable(nastroje.at(i) + u" / "_s + nastroje.at(j));
    }
    EXPECT_EQ(obrazek(b->icon()), obrazek(okno->Akce(u"aObsluhaMereniVzdalenosti"_s)->icon()));

    // A left drag on an empty plan measures; the pane shows it while the button is held.
    QWidget *pb = f->PaintBox();
    const QPoint od(pb->width() / 3, pb->height() / 3), kam = od + QPoint(120, 90);
    QTest::mousePress(pb, Qt::LeftButton, {}, od);
    QTest::mouseMove(pb, od + QPoint(60, 45));
    QTest::mouseMove(pb, kam);
    double x1, y1, x2, y2;
    f->Platno().TransPrjXyDouble(od.x(), od.y(), x1, y1);
    f->Platno().TransPrjXyDouble(kam.x(), kam.y(), x2, y2);
    const QLocale l;
    const QStringList radky = okno->RadkyInformaci();
    EXPECT_EQ(radky.value(0), u"d = %1 m"_s.arg(l.toString(std::hypot(x2 - x1, y2 - y1), 'f', 2)));
    EXPECT_EQ(radky.value(1), u"S = %1 m²"_s.arg(l.toString(std::fabs((x2 - x1) * (y2 - y1)), 'f', 2)));
    EXPECT_GT(std::hypot(x2 - x1, y2 - y1), 0.5);
    QTest::mouseRelease(pb, Qt::LeftButton, {}, kam);
    EXPECT_EQ(okno->RadkyInformaci().value(0), QString());

    // The pan tool picked from the button's menu: the window, the check and the button follow.
    bool vybrano = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m) return;
        QAction *posun = okno->Akce(u"aObsluhaPosunVykresu"_s);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(posun).center());
        vybrano = true;
    });
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
    ASSERT_EVENTUALLY(vybrano);
    EXPECT_EQ(f->NovaObsluha(), 2);
    EXPECT_TRUE(okno->Akce(u"aObsluhaPosunVykresu"_s)->isChecked());
    EXPECT_FALSE(okno->Akce(u"aObsluhaMereniVzdalenosti"_s)->isChecked());
    EXPECT_EQ(b->toolTip(), uvod + u"Posun zobrazení"_s);
    EXPECT_EQ(obrazek(b->icon()), obrazek(okno->Akce(u"aObsluhaPosunVykresu"_s)->icon()));
    EXPECT_NE(obrazek(b->icon()), obrazek(okno->Akce(u"aObsluhaMereniVzdalenosti"_s)->icon()));
    // Without a window the button tells nothing.
    okno->NastavAktivniOkno(nullptr);
    EXPECT_EQ(b->toolTip(), QString());
    EXPECT_FALSE(b->isEnabled());
    okno->Projekt(0)->Zaviram_Neukladat = true;
}

// A window reduced to an icon hands the work to the window used before it: the title, the
// window menu's check and the panes follow that one; with every window reduced, none is active.
TEST_F(HlavniOknoPlan, AMinimizedWindowIsNoLongerTheActiveOne) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    if (mdi->viewMode() == QMdiArea::TabbedView) mdi->setViewMode(QMdiArea::SubWindowView);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    QMdiSubWindow *prvni = mdi->subWindowList().front(), *druhe = mdi->subWindowList().back();
    for (QMdiSubWindow *sw : {prvni, druhe}) sw->showNormal();
    mdi->setActiveSubWindow(prvni);
    mdi->setActiveSubWindow(druhe);
    ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(Formular(druhe)));
    druhe->showMinimized();
    EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(Formular(prvni)));
    EXPECT_EQ(okno->windowTitle(), Formular(prvni)->windowTitle() + u" - Hortana"_s);
    prvni->showMinimized();
    EXPECT_EQ(okno->AktivniOkno(), nullptr);
    EXPECT_EQ(okno->windowTitle(), u"Hortana"_s);
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), QString());
    p->Zaviram_Neukladat = true;
}

// Where the user left each window's frame, whether it was an icon or maximised, and what it
// showed (a plan window or a print layout's, zoomed and scrolled by the keys) is what a project
// saved through the save command brings back when it is opened again.
TEST_F(HlavniOknoPlan, WindowsReopenWhereAndAsTheyWereSaved) {
    const tRegistrovano<tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy> zaznamy;  // a whole file
    tConfig &cfg = ConfigDat::Config();
    const auto zalozky = cfg.ZalozkyProPrepinaniOken;
    cfg.ZalozkyProPrepinaniOken = 0;  // windows side by side, each in its own frame
    struct tVrat {
        tConfig &c;
        decltype(zalozky) z;
        ~tVrat() { c.ZalozkyProPrepinaniOken = z; }
    } vrat{cfg, zalozky};
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    okno->UpravMenu();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
    const auto podokna = mdi->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(podokna.size(), 3);
    // Each window as the user leaves it: the first zoomed out twice (End) and scrolled right
    // three times, the second zoomed in (Home), scrolled up and then reduced to an icon, the
    // layout's zoomed in twice.
    const struct {
        std::vector<int> klavesy;
        tTypOkna typ;
    } uzivatel[] = {
        {{Qt::Key_End, Qt::Key_End, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, toPudorys},
        {{Qt::Key_Home, Qt::Key_Up, Qt::Key_Up}, toPudorys},
        {{Qt::Key_Home, Qt::Key_Home}, toRozvrzeniTisku},
    };
    struct tPohled {
        double meritko, x, y;
    };
    std::vector<tPohled> pohledy;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TZobrazeniForm *f = Formular(podokna[i]);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->Okno().Info.fTypOkna, uzivatel[i].typ);
        podokna[i]->showNormal();
        KlikniNaOkno(mdi, podokna[i]);
        ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f));
        const tPohled pred{f->Okno().Meritko, f->Platno().PosunX, f->Platno().PosunY};
        for (int k : uzivatel[i].klavesy) QTest::keyClick(f->PaintBox(), Qt::Key(k));
        pohledy.push_back({f->Okno().Meritko, f->Platno().PosunX, f->Platno().PosunY});
        // The keys did change the view: else the reopened one could match by chance.
        EXPECT_NE(pohledy.back().meritko, pred.meritko);
        if (i < 2) EXPECT_TRUE(pohledy.back().x != pred.x || pohledy.back().y != pred.y);
    }
    podokna[0]->setGeometry(30, 40, 420, 310);
    podokna[2]->setGeometry(480, 40, 500, 360);
    podokna[1]->showMinimized();
    const QRect meze[] = {podokna[0]->geometry(), QRect(), podokna[2]->geometry()};
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u"okna.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    okno->Akce(u"aUlozit"_s)->trigger();
    ASSERT_TRUE(QFile::exists(soubor));
    ASSERT_FALSE(p->Zmeneno());
    okno->ProvedAkci(u"aZavrit"_s);
    Smaz();
    ASSERT_EQ(okno->PocetProjektu(), 0);
    okno->FileOpen0(soubor, false);
    ASSERT_EQ(okno->PocetProjektu(), 1);
    p = okno->Projekt(0);
    const auto znovu = mdi->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(znovu.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TZobrazeniForm *f = Formular(znovu[i]);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Okno().Info.fTypOkna, uzivatel[i].typ);
        EXPECT_DOUBLE_EQ(f->Okno().Meritko, pohledy[i].meritko);
        EXPECT_DOUBLE_EQ(f->Platno().PosunX, pohledy[i].x);
        EXPECT_DOUBLE_EQ(f->Platno().PosunY, pohledy[i].y);
        EXPECT_EQ(znovu[i]->isMinimized(), i == 1);
        EXPECT_FALSE(znovu[i]->isMaximized());
        if (i != 1) EXPECT_EQ(znovu[i]->geometry(), meze[i]);
    }
    // The layout's window shows the reopened layout's own items.
    ASSERT_EQ(p->Rozvrzeni.Count(), 1);
    auto *rt2 = dynamic_cast<tRozvrzeniTisku *>(p->Rozvrzeni.GetItem(0));
    ASSERT_TRUE(rt2);
    EXPECT_EQ(Formular(znovu[2])->Okno().Prvky, &rt2->Prvky);
    p->Zaviram_Neukladat = true;
}

// The project's last window (kept in its file) and the actions follow the window the user
// turned to among several, and stay with it when the main window comes back from a dialog.
TEST_F(HlavniOknoPlan, TheLastWindowIsTheOneInFrontAlsoAfterADialog) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    for (int i = 0; i < 3; ++i) okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *rozvrzeni = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(rozvrzeni);
    ASSERT_EQ(rozvrzeni->Okno().Info.fTypOkna, toRozvrzeniTisku);
    for (int kolo = 0; kolo < 3; ++kolo) {
        SCOPED_TRACE(kolo);
        QDialog d(okno.get());
        QTimer::singleShot(0, &d, [&d] { d.accept(); });
        d.exec();
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        QCoreApplication::processEvents();
        EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(rozvrzeni));
        EXPECT_EQ(p->MinuleOkno, rozvrzeni->Okno().CisloOkna);
        EXPECT_TRUE(okno->Akce(u"aNahled"_s)->isEnabled());
    }
    p->Zaviram_Neukladat = true;
}

// Reopened through the file menu, a project shows one window in front: its tab is the selected
// one, its toolbars are shown and the toolbar's commands act on it, not on a window behind.
TEST_F(HlavniOknoPlan, AReopenedProjectWorksInTheWindowItShows) {
    const tRegistrovano<tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy> zaznamy;  // a whole file
    const tZalozkyOken zalozky;
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    okno->UpravMenu();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    auto *zalozkyOken = mdi->findChild<QTabBar *>();
    ASSERT_TRUE(zalozkyOken);
    ASSERT_EQ(zalozkyOken->count(), 2);

    // The item of the menu bar's menu, then those of the menus it opens, clicked in turn.
    QMenuBar *mb = okno->menuBar();
    const auto vNabidce = [&](const QString &nabidka, const std::vector<std::function<QAction *(QMenu *)>> &polozky) {
        QMenu *m = okno->findChild<QMenu *>(nabidka);
        ASSERT_TRUE(m);
        QTest::mouseClick(mb, Qt::LeftButton, {}, mb->actionGeometry(m->menuAction()).center());
        QMenu *otevrena = m;
        for (const auto &polozka : polozky) {
            ASSERT_TRUE(Cekani::Dockej([otevrena] { return otevrena->isVisible(); }));
            QAction *a = polozka(otevrena);
            ASSERT_TRUE(a);
            QTest::mouseClick(otevrena, Qt::LeftButton, {}, otevrena->actionGeometry(a).center());
            if (a->menu()) otevrena = a->menu();
        }
        while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    };
    const auto akce = [this](const char *jmeno) { return [a = okno->Akce(QString::fromLatin1(jmeno))](QMenu *) { return a; }; };
    const auto podnabidka = [](QMenu *m) { return m->findChild<QMenu *>(u"mZnovuOtevrit"_s)->menuAction(); };
    const auto prvniSoubor = [](QMenu *m) {
        for (QAction *a : m->actions())
            if (!a->isSeparator() && a->isVisible()) return a;
        return static_cast<QAction *>(nullptr);
    };

    // The plan's tab is clicked, and the project saved under its name and closed.
    const int planovy = zalozkyOken->tabText(0) == mdi->subWindowList(QMdiArea::CreationOrder).front()->windowTitle() ? 0 : 1;
    QTest::mouseClick(zalozkyOken, Qt::LeftButton, {}, zalozkyOken->tabRect(planovy).center());
    ASSERT_EQ(okno->AktivniOkno(), p->Okna().front());
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u"zalozky.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    vNabidce(u"mSoubor"_s, {akce("aUlozit")});
    ASSERT_EQ(okno->NedavneSoubory().Soubory().value(0), soubor);
    ASSERT_TRUE(QFile::exists(p->NazevSouboru));
    ASSERT_FALSE(p->Zmeneno());
    vNabidce(u"mSoubor"_s, {akce("aZavrit")});
    Smaz();
    ASSERT_EQ(okno->PocetProjektu(), 0);

    vNabidce(u"mSoubor"_s, {podnabidka, prvniSoubor});
    ASSERT_EQ(okno->PocetProjektu(), 1);
    p = okno->Projekt(0);
    ASSERT_EQ(p->NazevSouboru, soubor);
    ASSERT_EQ(p->Okna().size(), 2u);
    QCoreApplication::processEvents();
    QMdiSubWindow *vpredu = mdi->activeSubWindow();
    ASSERT_TRUE(vpredu);
    auto *ukazane = dynamic_cast<TZobrazeniForm *>(vpredu->widget());
    ASSERT_TRUE(ukazane);
    // The first window the project keeps comes to the front, with its tab selected.
    EXPECT_EQ(static_cast<IFormularOkna *>(ukazane), p->Okna().front());
    EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(ukazane));
    EXPECT_EQ(zalozkyOken->tabText(zalozkyOken->currentIndex()), vpredu->windowTitle());
    // Its toolbars are shown, those of the other kind are not.
    const bool plan = ukazane->Okno().Info.fTypOkna == toPudorys;
    EXPECT_EQ(okno->findChild<QToolBar *>(u"Ikony1"_s)->isVisible(), plan);
    EXPECT_EQ(okno->findChild<QToolBar *>(u"IkonyRozvrzeniTiskuVlevo"_s)->isVisible(), !plan);
    // The toolbar's zoom button zooms the window shown, and no other.
    std::map<TZobrazeniForm *, double> pred;
    for (IFormularOkna *o : p->Okna())
        if (auto *f = dynamic_cast<TZobrazeniForm *>(o)) pred[f] = f->Platno().Meritko;
    auto *meritka = okno->findChild<QToolBar *>(u"Měřítko a vlastnosti"_s);
    ASSERT_TRUE(meritka);
    QWidget *zvetsit = meritka->widgetForAction(okno->Akce(u"aZobrazeniZvetsit"_s));
    ASSERT_TRUE(zvetsit && zvetsit->isVisible() && zvetsit->isEnabled());
    QTest::mouseClick(zvetsit, Qt::LeftButton);
    for (const auto &[f, m] : pred)
        EXPECT_EQ(f->Platno().Meritko != m, f == ukazane) << f->windowTitle().toStdString();
    p->Zaviram_Neukladat = true;
}

namespace {
// What the print dialog shows in the row captioned so.
QString RadekFormulare(QWidget *formular, const QString &popisek) {
    for (QFormLayout *fl : formular->findChildren<QFormLayout *>())
        for (int r = 0; r < fl->rowCount(); ++r) {
            QLayoutItem *l = fl->itemAt(r, QFormLayout::LabelRole), *h = fl->itemAt(r, QFormLayout::FieldRole);
            auto *lw = l ? qobject_cast<QLabel *>(l->widget()) : nullptr;
            auto *hw = h ? qobject_cast<QLabel *>(h->widget()) : nullptr;
            if (lw && hw && lw->text() == popisek) return hw->text();
        }
    return QString();
}
}  // namespace

// The printer set up in the file menu's "Nastavení tiskárny..." is the one the layouts are
// then printed with: turned to landscape there, the print dialog shows the paper turned.
TEST_F(HlavniOknoPlan, ThePrinterSetUpIsThePrinterTheLayoutsArePrintedWith) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    auto *oblast = dynamic_cast<tOblastTiskuVTisku *>(VytvorPrvekPodleKodu(kpOblastTiskuVTisku, p));
    ASSERT_TRUE(oblast);
    oblast->SirkaMm = 100;
    oblast->VyskaMm = 80;
    oblast->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    rt->Prvky.Add(oblast);
    TRozvrzeniForm::OtevritOkno(p, rt);
    ASSERT_EQ(okno->AktivniOkno()->Okno().Info.fTypOkna, toRozvrzeniTisku);

    // "Soubor" → "Tisk..." clicked; the paper size the print dialog shows is read and it closes.
    auto papirVTisku = [&] {
        QString papir;
        bool zavreno = false;
        QMenu *soubor = okno->findChild<QMenu *>(u"mSoubor"_s);
        QAction *tisk = okno->Akce(u"aTisk"_s);
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!m) return;
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(tisk).center());
        });
        std::function<void()> precti = [&] {
            QWidget *d = QApplication::activeModalWidget();
            if (!d || d->windowTitle() != u"Tisk rozvržení tisku"_s) {
                QTimer::singleShot(20, ZaPripadu::Kontext(), precti);
                return;
            }
            papir = RadekFormulare(d, u"Rozměry papíru:"_s);
            d->close();
            zavreno = true;
        };
        QTimer::singleShot(20, ZaPripadu::Kontext(), precti);
        QMenuBar *mb = okno->menuBar();
        QTest::mouseClick(mb, Qt::LeftButton, {}, mb->actionGeometry(soubor->menuAction()).center());
        EXPECT_EVENTUALLY(zavreno);
        return papir;
    };
    const QStringList pred = papirVTisku().remove(u" mm"_s).split(u" x "_s);
    ASSERT_EQ(pred.size(), 2);
    ASSERT_LT(pred[0].toDouble(), pred[1].toDouble());  // portrait at first

    // The hidden item runs the page set-up; there the paper is turned and the choice confirmed.
    QAction *nastaveni = okno->findChild<QAction *>(u"NastaveniTiskarny"_s);
    ASSERT_TRUE(nastaveni);
    EXPECT_FALSE(nastaveni->isVisible());
    bool potvrzeno = false;
    QTimer::singleShot(50, ZaPripadu::Kontext(), [&] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d) return;
        auto *nasirku = d->findChild<QRadioButton *>(u"landscape"_s);
        auto *tlacitka = d->findChild<QDialogButtonBox *>();
        if (!nasirku || !tlacitka) {
            d->close();
            return;
        }
        QTest::mouseClick(nasirku, Qt::LeftButton, {}, QPoint(6, nasirku->height() / 2));
        QPushButton *ok = tlacitka->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        potvrzeno = true;
    });
    nastaveni->trigger();
    ASSERT_TRUE(potvrzeno);

    EXPECT_EQ(papirVTisku(), u"%1 x %2 mm"_s.arg(pred[1], pred[0]));
    SpousteniTisku::Tiskarna().setPageOrientation(QPageLayout::Portrait);
    p->Zaviram_Neukladat = true;
}

// Copy, paste, duplicate and undo as the user meets them: the element clicked with the pointer,
// Ctrl+C, Ctrl+V and Ctrl+D pressed in the plan, Ctrl+Z to take a step back, and the same data
// pasted into another project whose ids collide with the copied ones.
TEST_F(HlavniOknoPlan, CopyPasteAndDuplicateByKeysGiveFreshIdsAndOneUndoStepEach) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;
    // The left button selects (rectangle selection) in the windows made below.
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    QMdiSubWindow *swPlan = mdi->subWindowList().front();
    TZobrazeniForm *plan = Formular(swPlan);
    ASSERT_TRUE(plan);
    auto *vzor = new tPraporek(p);
    vzor->X = 1;
    vzor->Y = 2;
    vzor->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    ASSERT_GE(p->VsechnyPrvky.Add(vzor), 0);
    // The flag lies in a layer other than the one the user works in: its copies keep its layer.
    while (p->Vrstvy.Count() < 3) p->Vrstvy.Add(std::make_unique<tVrstvaObj>());
    vzor->Vrstva = 2;
    p->PracovniVrstva = 1;
    QWidget *pb = plan->PaintBox();
    pb->repaint();
    QCoreApplication::processEvents();
    auto px = [](TZobrazeniForm *f, double x, double y) {
        double sx, sy;
        f->Platno().TransMonXyDouble(x, y, sx, sy);
        return QPoint(int(std::lround(sx)), int(std::lround(sy)));
    };
    // The elements of a list in their order, with their ids and places.
    struct tStav {
        int32_t id;
        double x, y;
        bool vybrany;
        bool operator==(const tStav &) const = default;
    };
    auto stav = [](tPrvky &l) {
        std::vector<tStav> v;
        for (int i = 0; i < l.Count(); ++i)
            if (tObjektHT *e = l.GetItem(i)) v.push_back({e->IdPrvku(), e->GetX(), e->GetY(), e->Sel != 0});
        return v;
    };

    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, px(plan, 1, 2));
    ASSERT_EQ(p->Vyber.Count(), 1);
    ASSERT_EQ(p->Vyber.GetItem(0), vzor);
    const int32_t idVzoru = vzor->IdPrvku();
    p->SetZmeneno(false);

    // Copying changes nothing in the plan; pasting adds a copy at the same place under a new id,
    // selected in place of the original.
    QTest::keyClick(pb, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(stav(p->VsechnyPrvky), (std::vector<tStav>{{idVzoru, 1, 2, true}}));
    EXPECT_FALSE(p->Zmeneno());
    const int undoPred = p->UndoZaznamy.Count();
    QTest::keyClick(pb, Qt::Key_V, Qt::ControlModifier);
    std::vector<tStav> poVlozeni = stav(p->VsechnyPrvky);
    ASSERT_EQ(poVlozeni.size(), 2u);
    EXPECT_EQ(poVlozeni[0], (tStav{idVzoru, 1, 2, false}));
    EXPECT_NE(poVlozeni[1].id, idVzoru);
    EXPECT_EQ(poVlozeni[1].x, 1);
    EXPECT_EQ(poVlozeni[1].y, 2);
    EXPECT_TRUE(poVlozeni[1].vybrany);
    EXPECT_EQ(p->VsechnyPrvky.GetItem(1)->Vrstva, 2) << "the pasted copy went to the working layer";
    EXPECT_TRUE(p->Zmeneno());
    EXPECT_EQ(p->UndoZaznamy.Count(), undoPred + 1);
    // Pasting again gives a third set with an id of its own.
    QTest::keyClick(pb, Qt::Key_V, Qt::ControlModifier);
    std::vector<tStav> poDruhem = stav(p->VsechnyPrvky);
    ASSERT_EQ(poDruhem.size(), 3u);
    EXPECT_NE(poDruhem[2].id, idVzoru);
    EXPECT_NE(poDruhem[2].id, poDruhem[1].id);
    // One step back takes away the second paste alone, the next one the first.
    QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stav(p->VsechnyPrvky).size(), 2u);
    QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(p->VsechnyPrvky.Count(), 1);
    EXPECT_EQ(p->VsechnyPrvky.GetItem(0)->IdPrvku(), idVzoru);

    // Duplicating: the copy lies 1 m right and 1 m down of the original (the window shows far
    // more than 2 m), the copy is selected; one step back removes it.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, px(plan, 1, 2));
    ASSERT_EQ(p->Vyber.Count(), 1);
    ASSERT_GT(std::min(plan->Platno().LimX2 - plan->Platno().LimX1, plan->Platno().LimY2 - plan->Platno().LimY1), 2.0);
    QTest::keyClick(pb, Qt::Key_D, Qt::ControlModifier);
    std::vector<tStav> poDuplikaci = stav(p->VsechnyPrvky);
    ASSERT_EQ(poDuplikaci.size(), 2u);
    EXPECT_EQ(poDuplikaci[0], (tStav{idVzoru, 1, 2, false}));
    EXPECT_NE(poDuplikaci[1].id, idVzoru);
    EXPECT_DOUBLE_EQ(poDuplikaci[1].x, 2);
    EXPECT_DOUBLE_EQ(poDuplikaci[1].y, 1);
    EXPECT_TRUE(poDuplikaci[1].vybrany);
    EXPECT_EQ(p->VsechnyPrvky.GetItem(1)->Vrstva, 2) << "the duplicate went to the working layer";
    QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stav(p->VsechnyPrvky).size(), 1u);

    // Another project holding an element under the same id: the pasted copy takes a free id.
    okno->NovyProjekt();
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    tProjekt *p2 = okno->Projekt(1);
    QMdiSubWindow *swPlan2 = mdi->subWindowList().back();
    TZobrazeniForm *plan2 = Formular(swPlan2);
    ASSERT_TRUE(plan2 && p2 != p);
    auto *jiny = new tPraporek(p2);
    jiny->X = -3;
    jiny->SetIdPrvku(idVzoru);
    ASSERT_GE(p2->VsechnyPrvky.Add(jiny), 0);
    KlikniNaOkno(mdi, swPlan2);
    ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(plan2));
    QTest::keyClick(plan2->PaintBox(), Qt::Key_V, Qt::ControlModifier);
    std::vector<tStav> vJinem = stav(p2->VsechnyPrvky);
    ASSERT_EQ(vJinem.size(), 2u);
    EXPECT_EQ(vJinem[0], (tStav{idVzoru, -3, 0, false}));
    EXPECT_NE(vJinem[1].id, idVzoru);
    EXPECT_EQ(vJinem[1].x, 1);
    EXPECT_EQ(p->VsechnyPrvky.Count(), 1);  // the first project is left as it was

    p->Zaviram_Neukladat = true;
    p2->Zaviram_Neukladat = true;
    okno.reset();
    Smaz();
}

// What a window of another kind may not hold is left out of a paste there without a word: a
// plan area copied from a print layout together with a flag gives the plan the flag alone, one
// step back takes it away, and the layout itself takes both again.
// Undo as the user meets it: what Ctrl+Z brings back is what the plan shows selected, and the
// next Delete removes exactly that, not an element the plan shows unselected.
TEST_F(HlavniOknoPlan, AfterUndoThePlanShowsSelectedWhatTheNextDeleteRemoves) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    int32_t ids[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto *praporek = new tPraporek(p);
        praporek->X = 1 + 4 * i;
        praporek->Y = 2;
        praporek->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_GE(p->VsechnyPrvky.Add(praporek), 0);
        ids[i] = praporek->IdPrvku();
    }
    QWidget *pb = plan->PaintBox();
    pb->repaint();
    QCoreApplication::processEvents();
    // Each element's id and whether the plan draws it as selected.
    auto stav = [this] {
        std::vector<std::pair<int32_t, bool>> v;
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
            if (tObjektHT *e = p->VsechnyPrvky.GetItem(i)) v.push_back({e->IdPrvku(), e->Sel != 0});
        return v;
    };
    using tStav = std::vector<std::pair<int32_t, bool>>;

    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(1, 2));
    ASSERT_EQ(stav(), (tStav{{ids[0], true}, {ids[1], false}}));
    QTest::keyClick(pb, Qt::Key_Delete);
    ASSERT_EQ(stav(), (tStav{{ids[1], false}}));
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(5, 2));
    ASSERT_EQ(stav(), (tStav{{ids[1], true}}));
    // The deleted flag comes back selected; the other one is no longer marked.
    QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stav(), (tStav{{ids[0], true}, {ids[1], false}}));
    ASSERT_EQ(p->Vyber.Count(), 1);
    EXPECT_EQ(p->Vyber.GetItem(0)->IdPrvku(), ids[0]);
    // Delete takes what the plan shows selected.
    QTest::keyClick(pb, Qt::Key_Delete);
    EXPECT_EQ(stav(), (tStav{{ids[1], false}}));
    // And a click selects the flag left, which shows it selected.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(5, 2));
    EXPECT_EQ(stav(), (tStav{{ids[1], true}}));
    EXPECT_EQ(p->Vyber.Count(), 1);
    p->Zaviram_Neukladat = true;
}

// Just after a new element is placed ("Prvky → Kružnice", OK in its dialog), the plan still
// draws every other element, the one selected until then too: it was drawn over the plan's kept
// picture, which did not hold it. Also where the plan is not drawn anew when it becomes active
// again after the dialog (other 2D windows redrawn after every operation).
TEST_F(HlavniOknoPlan, PlacingANewElementLeavesTheOthersDrawn) {
    okno->resize(1280, 800);
    okno->show();
    for (const uint8_t dalsiOkna : {uint8_t(0), uint8_t(2)}) {
        SCOPED_TRACE(int(dalsiOkna));
        UmistiKruzniciVedleVybraneho(dalsiOkna);
    }
}

void HlavniOknoPlan::UmistiKruzniciVedleVybraneho(uint8_t dalsiOkna) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::FormularePrvku> prvky;
    const int8_t staryNastroj = ConfigDat::Config().LevePudorys;
    const uint8_t stareDalsi = ConfigDat::Config().DalsiOkna2D;
    ConfigDat::Config().LevePudorys = 3;
    ConfigDat::Config().DalsiOkna2D = dalsiOkna;
    struct tVratNastroj {
        int8_t n;
        uint8_t d;
        ~tVratNastroj() {
            ConfigDat::Config().LevePudorys = n;
            ConfigDat::Config().DalsiOkna2D = d;
        }
    } vrat{staryNastroj, stareDalsi};
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    TZobrazeniForm *plan = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(plan);
    QWidget *pb = plan->PaintBox();
    auto px = [plan](double x, double y) {
        double sx, sy;
        plan->Platno().TransMonXyDouble(x, y, sx, sy);
        return QPoint(int(std::lround(sx)), int(std::lround(sy)));
    };
    // Two flags left and right of the view's centre, where the new element will stand.
    const double cx = plan->Platno().PosunX, cy = plan->Platno().PosunY;
    const tBod mista[2] = {{cx - 6, cy + 3}, {cx + 6, cy + 3}};
    for (const tBod &m : mista) {
        auto *praporek = new tPraporek(p);
        praporek->X = m.xx;
        praporek->Y = m.yy;
        praporek->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_GE(p->VsechnyPrvky.Add(praporek), 0);
    }
    pb->repaint();
    QCoreApplication::processEvents();
    // The pixels around each flag.
    const auto okoli = [&](const QImage &obraz, const tBod &m) {
        return obraz.copy(QRect(px(m.xx, m.yy) - QPoint(40, 40), QSize(80, 80)));
    };
    const QImage pred = pb->grab().toImage();
    for (const tBod &m : mista) {
        const QImage o = okoli(pred, m);
        int jinych = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) jinych += o.pixel(x, y) != o.pixel(0, 0);
        ASSERT_GT(jinych, 20);
    }
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, px(mista[0].xx, mista[0].yy));
    ASSERT_EQ(p->Vyber.Count(), 1);
    const int pocet = p->VsechnyPrvky.Count();
    bool dialog = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QWidget *d = QApplication::activeModalWidget();
        auto *ok = d ? d->findChild<QPushButton *>(u"OK"_s) : nullptr;
        if (!ok) {
            if (d) d->close();
            return;
        }
        dialog = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QAction *kruznice = okno->Akce(u"aPrvekKresleniKruznice"_s);
    ASSERT_NE(kruznice, nullptr);
    kruznice->trigger();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(p->VsechnyPrvky.Count(), pocet + 1);
    Cekani::Obehni();
    const QImage po = pb->grab().toImage();
    // Both flags unselected now, drawn as before the click.
    for (const tBod &m : mista) EXPECT_EQ(okoli(po, m), okoli(pred, m));
    p->Zaviram_Neukladat = true;
    okno->Akce(u"aZavrit"_s)->trigger();
    Smaz();
}

// A new element comes at the view centre; the click or the drag that puts it where it belongs
// is part of making it: one Ctrl+Z takes the placed element away, Alt+Backspace brings it back
// where it was put, and a later move of it is a step of its own.
TEST_F(HlavniOknoPlan, ANewElementPlacedByAClickOrADragGoesWithOneUndo) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::FormularePrvku> prvky;
    const tLeveTlacitkoVybira leve;
    okno->resize(1280, 800);
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    TZobrazeniForm *plan = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(plan);
    QWidget *pb = plan->PaintBox();
    const auto px = [plan](double x, double y) {
        double sx, sy;
        plan->Platno().TransMonXyDouble(x, y, sx, sy);
        return QPoint(int(std::lround(sx)), int(std::lround(sy)));
    };
    const auto najdi = [p](int32_t id) -> tObjektHT * {
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
            if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->IdPrvku() == id) return e;
        return nullptr;
    };
    // The toolbar buttons of element kinds; those that stand on an insertion point go to a
    // click away from them at once, the others are dragged.
    enum tGesto { Klik, Tah };
    struct tDruh {
        const char *akce;
        bool klikem;
    };
    const tDruh druhy[] = {{"aDrevina", true},  {"aLavicka", true},
                           {"aLampa", true},    {"aPrvekKresleniKruznice", false},
                           {"aKamen", false},   {"aPrvekVolnyText", false}};
    for (const tDruh &druh : druhy)
        for (const tGesto gesto : {Klik, Tah}) {
            if (gesto == Klik && !druh.klikem) continue;
            const char *nazev = druh.akce;
            SCOPED_TRACE(std::string(nazev) + (gesto == Klik ? " placed by a click" : " placed by a drag"));
            const int pocet = p->VsechnyPrvky.Count();
            bool dialog = false;
            QObject odpovedKola5;  // the answer goes with this turn of the loop, whose locals it captures
            QTimer::singleShot(0, &odpovedKola5, [&] {
                QWidget *d = QApplication::activeModalWidget();
                auto *ok = d ? d->findChild<QPushButton *>(u"OK"_s) : nullptr;
                if (!ok) {
                    if (d) d->close();
                    return;
                }
                dialog = true;
                QTest::mouseClick(ok, Qt::LeftButton);
            });
            QAction *a = okno->Akce(QString::fromLatin1(nazev));
            ASSERT_NE(a, nullptr);
            a->trigger();
            ASSERT_TRUE(dialog);
            ASSERT_EQ(p->VsechnyPrvky.Count(), pocet + 1);
            ASSERT_EQ(p->Vyber.Count(), 1);
            // Back in the main window once the dialog closed.
            okno->activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(okno.get()));
            tObjektHT *novy = p->Vyber.FirstItem();
            const int32_t id = novy->IdPrvku();
            const double x0 = novy->GetX(), y0 = novy->GetY();
            // A quarter of the view away, left and down of the centre.
            const QPoint odkud = px(x0, y0);
            const QPoint kam = odkud + QPoint(-pb->width() / 4, pb->height() / 4);
            ASSERT_TRUE(pb->rect().contains(odkud) && pb->rect().contains(kam));
            // One without an insertion point is taken beside its reference point, which may be
            // a vertex of its own (a circle's centre).
            const QPoint vedle = druh.klikem ? QPoint() : QPoint(15, 0);
            const auto presun = [&](const QPoint &z, const QPoint &na) {
                if (gesto == Klik) {
                    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, na);
                    return;
                }
                QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, z + vedle);
                QTest::mouseMove(pb, (z + na) / 2 + vedle);
                QTest::mouseMove(pb, na + vedle);
                QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, na + vedle);
            };
            presun(odkud, kam);
            QCoreApplication::processEvents();
            ASSERT_EQ(najdi(id), novy);
            const double x1 = novy->GetX(), y1 = novy->GetY();
            ASSERT_EQ(px(x1, y1), kam) << "the element was not put where the pointer put it";

            // One Ctrl+Z: the element is gone, not back at the centre.
            QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(p->VsechnyPrvky.Count(), pocet);
            EXPECT_EQ(najdi(id), nullptr);
            // Alt+Backspace: it comes back where it was put.
            QTest::keyClick(pb, Qt::Key_Backspace, Qt::AltModifier);
            tObjektHT *zpet = najdi(id);
            ASSERT_NE(zpet, nullptr);
            EXPECT_DOUBLE_EQ(zpet->GetX(), x1);
            EXPECT_DOUBLE_EQ(zpet->GetY(), y1);

            // Moved once more, that is a step of its own: Ctrl+Z puts it back where it was placed.
            ASSERT_EQ(p->Vyber.Count(), 1);
            ASSERT_EQ(p->Vyber.FirstItem(), zpet);
            presun(kam, odkud);
            EXPECT_EQ(px(zpet->GetX(), zpet->GetY()), odkud);
            QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
            tObjektHT *poPresunu = najdi(id);
            ASSERT_NE(poPresunu, nullptr);
            EXPECT_DOUBLE_EQ(poPresunu->GetX(), x1);
            EXPECT_DOUBLE_EQ(poPresunu->GetY(), y1);
            // The next Ctrl+Z takes it away, and the plan is as before the row.
            QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(p->VsechnyPrvky.Count(), pocet);
            p->Deselect(plan);
        }
    p->Zaviram_Neukladat = true;
    okno->Akce(u"aZavrit"_s)->trigger();
    Smaz();
}

TEST_F(HlavniOknoPlan, PastingIntoAnotherKindOfWindowLeavesOutWhatItMayNotHold) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    QMdiSubWindow *swPlan = mdi->subWindowList().front();
    TRozvrzeniForm::OtevritOkno(p, rt);
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    QMdiSubWindow *swRozvrzeni = mdi->subWindowList().back();
    TZobrazeniForm *plan = Formular(swPlan), *rozvrzeni = Formular(swRozvrzeni);
    ASSERT_TRUE(plan && rozvrzeni);

    auto *oblast = dynamic_cast<tOblastTiskuVTisku *>(VytvorPrvekPodleKodu(kpOblastTiskuVTisku, p));
    ASSERT_TRUE(oblast);
    auto *praporek = new tPraporek(p);
    for (tObjektHT *e : {static_cast<tObjektHT *>(oblast), static_cast<tObjektHT *>(praporek)}) {
        e->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        ASSERT_GE(rt->Prvky.Add(e), 0);
    }
    KlikniNaOkno(mdi, swRozvrzeni);
    ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(rozvrzeni));
    p->Select(oblast, rozvrzeni, true);
    p->Select(praporek, rozvrzeni, true);
    ASSERT_EQ(p->Vyber.Count(), 2);
    QTest::keyClick(rozvrzeni->PaintBox(), Qt::Key_C, Qt::ControlModifier);

    // The kinds of what a list holds, in order.
    auto druhy = [this](tPrvky &l) {
        std::vector<uint16_t> v;
        for (int i = 0; i < l.Count(); ++i)
            if (tObjektHT *e = l.GetItem(i)) v.push_back(e->WhoAmI(nullptr, p));
        return v;
    };
    const uint16_t kodOblasti = oblast->WhoAmI(nullptr, p), kodPraporku = praporek->WhoAmI(nullptr, p);

    KlikniNaOkno(mdi, swPlan);
    ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(plan));
    const int undoPred = p->UndoZaznamy.Count();
    QTest::keyClick(plan->PaintBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(druhy(p->VsechnyPrvky), std::vector<uint16_t>{kodPraporku});
    EXPECT_EQ(p->Vyber.Count(), 1);
    EXPECT_EQ(p->UndoZaznamy.Count(), undoPred + 1);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    QTest::keyClick(plan->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p->VsechnyPrvky.Count(), 0);

    KlikniNaOkno(mdi, swRozvrzeni);
    QTest::keyClick(rozvrzeni->PaintBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(druhy(rt->Prvky), (std::vector<uint16_t>{kodOblasti, kodPraporku, kodOblasti, kodPraporku}));
    std::vector<int32_t> ids;
    for (int i = 0; i < rt->Prvky.Count(); ++i) ids.push_back(rt->Prvky.GetItem(i)->IdPrvku());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(p->VsechnyPrvky.Count(), 0);

    p->Zaviram_Neukladat = true;
    okno.reset();
    Smaz();
}

// The date and time buttons of the status bar, clicked with the pointer over a real plan
// window: the month and the age turn over at the year's end with real ages, a year ahead
// switches real ages on, the age stops at its bound, and the shadow time wraps past midnight.
TEST_F(HlavniOknoPlan, DateAndTimeButtonsOfTheBarChangeTheProjectAndItsPanes) {
    okno->NovyProjekt();
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    okno->UpravMenu();
    tProjekt *p = okno->Projekt(0);
    ASSERT_TRUE(p);
    auto klikni = [&](const char *jmeno) {
        auto *b = okno->statusBar()->findChild<QToolButton *>(QString::fromLatin1(jmeno));
        ASSERT_TRUE(b) << jmeno;
        QTest::mouseMove(b, b->rect().center());
        Cekani::Obehni();
        ASSERT_TRUE(b->isVisible()) << jmeno;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCoreApplication::processEvents();
    };

    p->Vykres.Realna = true;
    p->Vykres.AktMesic = 1;
    p->Vykres.Stari = 5;
    klikni("tbUbratMesic");
    EXPECT_EQ(p->Vykres.AktMesic, 12);
    EXPECT_EQ(p->Vykres.Stari, 4);
    EXPECT_EQ(okno->TextPanelu(u"Mesic"_s), u"prosinec"_s);
    EXPECT_EQ(okno->TextPanelu(u"Stari"_s), u"4 roky"_s);
    klikni("tbPridatMesic");
    EXPECT_EQ(p->Vykres.AktMesic, 1);
    EXPECT_EQ(okno->TextPanelu(u"Stari"_s), u"5 let"_s);

    // Without real ages only the month turns; a year ahead switches them on.
    p->Vykres.Realna = false;
    klikni("tbUbratMesic");
    EXPECT_EQ(p->Vykres.AktMesic, 12);
    EXPECT_EQ(p->Vykres.Stari, 5);
    klikni("tbPridatRok");
    EXPECT_TRUE(p->Vykres.Realna);
    EXPECT_EQ(okno->TextPanelu(u"Stari"_s), u"6 let"_s);
    p->Vykres.Stari = 500;
    klikni("tbPridatRok");
    EXPECT_EQ(p->Vykres.Stari, 500);

    p->Stiny.Cas.Hodiny = 0;
    p->Stiny.Cas.Minuty = 10;
    klikni("tbUbratCas");
    EXPECT_EQ(okno->TextPanelu(u"Cas"_s), u"23:40"_s);
    p->Stiny.Cas.Hodiny = 23;
    p->Stiny.Cas.Minuty = 45;
    klikni("tbPridatCas");
    EXPECT_EQ(okno->TextPanelu(u"Cas"_s), u"0:15"_s);
}

// The scale pane names the scale of the window the user works in. A window behind it that
// changes its scale (the wheel over it, or new colours re-applying every window's scale)
// leaves the pane alone; turning to it then shows its own scale.
TEST_F(HlavniOknoPlan, OnlyTheActiveWindowWritesItsScaleToTheStatusBar) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    if (mdi->viewMode() == QMdiArea::TabbedView) mdi->setViewMode(QMdiArea::SubWindowView);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    QMdiSubWindow *prvni = mdi->subWindowList().front(), *druhe = mdi->subWindowList().back();
    mdi->tileSubWindows();
    TZobrazeniForm *f1 = Formular(prvni), *f2 = Formular(druhe);
    ASSERT_TRUE(f1 && f2);
    const int stareSchema = ConfigDat::Config().BarevneSchemaPudorys;
    const bool kolecko = ConfigDat::Config().KoleckoMeritko;
    ConfigDat::Config().KoleckoMeritko = false;  // Ctrl and the wheel change the scale

    // The second window zoomed out by its key, then the first brought to the front.
    KlikniNaOkno(mdi, druhe);
    ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f2));
    QTest::keyClick(f2, Qt::Key_End);
    ASSERT_NE(f2->Okno().Meritko, f1->Okno().Meritko);
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), f2->TextMeritka());
    KlikniNaOkno(mdi, prvni);
    ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f1));
    const QString prvniText = f1->TextMeritka();
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), prvniText);

    // The wheel turned over the window behind zooms it, but the pane keeps the first's scale.
    const double predKoleckem = f2->Okno().Meritko;
    const QPointF kde = f2->PaintBox()->mapTo(f2, QPointF(f2->PaintBox()->rect().center()));
    QWheelEvent kolo(kde, f2->mapToGlobal(kde), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(f2, &kolo);
    ASSERT_NE(f2->Okno().Meritko, predKoleckem);
    EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f1));
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), prvniText);

    // New colours re-apply the scale of every plan window; the pane still names the first's.
    for (const char *akce : {"aPozadiSvetle", "aPozadiTmave"}) {
        okno->Akce(QString::fromLatin1(akce))->trigger();
        EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), prvniText) << akce;
    }

    // Turning to the second window shows its own scale.
    KlikniNaOkno(mdi, druhe);
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), f2->TextMeritka());
    EXPECT_NE(f2->TextMeritka(), prvniText);
    ConfigDat::Config().BarevneSchemaPudorys = stareSchema;
    ConfigDat::Config().KoleckoMeritko = kolecko;
    p->Zaviram_Neukladat = true;
}

// F5 in a plan window maximises its frame in the main window, and F5 again gives it back its
// size and place, however it was maximised; a window reduced to an icon comes back normal.
TEST_F(HlavniOknoPlan, F5MaximisesTheWindowAndRestoresIt) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    if (mdi->viewMode() == QMdiArea::TabbedView) mdi->setViewMode(QMdiArea::SubWindowView);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    QMdiSubWindow *sw = mdi->subWindowList().front();
    TZobrazeniForm *f = Formular(sw);
    ASSERT_TRUE(f);
    sw->showNormal();
    sw->setGeometry(10, 10, 400, 300);
    const QRect normalne = sw->geometry();
    QTest::keyClick(f, Qt::Key_F5);
    EXPECT_TRUE(sw->isMaximized());
    EXPECT_EQ(sw->size(), mdi->viewport()->size());
    QTest::keyClick(f, Qt::Key_F5);
    EXPECT_FALSE(sw->isMaximized());
    EXPECT_EQ(sw->geometry(), normalne);
    sw->showMinimized();
    QTest::keyClick(f, Qt::Key_F5);
    EXPECT_FALSE(sw->isMinimized());
    EXPECT_FALSE(sw->isMaximized());
    // Maximised by its frame (as a project saved so reopens it, or the frame's own button),
    // F5 gives the window its size back.
    sw->showMaximized();
    ASSERT_TRUE(sw->isMaximized());
    QTest::keyClick(f, Qt::Key_F5);
    EXPECT_FALSE(sw->isMaximized());
    EXPECT_EQ(sw->geometry(), normalne);
    p->Zaviram_Neukladat = true;
}

// The grid, ornamental values, protection zones and project information dialogs, opened from
// the project menu of a 1280 × 800 main window over a project kept deep in a folder with a long
// name, and the notes shown after opening: each fits the screen with every text whole.
// The notes window outlives the project it came with.
TEST_F(HlavniOknoPlan, ProjectDialogsFitTheScreenWithTheirTextsWhole) {
    // The program's own dialogs, as the start installs them.
    tDialogyPlanu dialogyPlanu;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogyPlanu);
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    p->NazevSouboru = u"/home/zahradnice/Dokumenty/Zakázky 2026/Rodinný dům se zahradou, Horní Počernice, "
                      u"ulice Ve Žlíbku 1234/Varianta B s jezírkem/Zahrada rodiny Novákových - varianta B.prj"_s;
    p->Vykres.Poznamky = u"Klient si přeje zachovat vzrostlé ořešáky u plotu a doplnit záhon trvalek před "
                         u"terasou.\nZávlaha jen pro trávník; jezírko až v druhé etapě."_s;
    p->Vykres.PoznamkyZobrazitPoOtevreni = true;
    struct tPripad {
        const char *titulek;
        std::function<void()> otevri;
    };
    const auto menu = [&](const char *akce) {
        return [this, akce] { okno->Akce(QString::fromLatin1(akce))->trigger(); };
    };
    const tPripad pripady[] = {
        {"Nastavení rastru", menu("aRastr")},
        {"Sadovnické hodnoty", menu("aSadovnickeHodnoty")},
        {"Ochranná pásma sítí technického vybavení", menu("aOchrannaPasma")},
        {"Informace o projektu", menu("aInfoProjektu")},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.titulek);
        QString nazev;
        QStringList chyby;
        bool otevren = false;
        QObject odpovedKola6;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola6, [&] {
            QWidget *d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            otevren = true;
            nazev = d->windowTitle();
            chyby = KontrolaOken::NevejdeSe(d) + KontrolaOken::OrezaneTexty(d);
            // A table shows all its rows and columns at once: no scroll bar hides a cell.
            for (QAbstractItemView *t : d->findChildren<QAbstractItemView *>())
                for (QScrollBar *b : {t->horizontalScrollBar(), t->verticalScrollBar()})
                    if (t->isVisible() && b->isVisible()) chyby << t->objectName() + u" needs a scroll bar"_s;
            // The grid's two colour buttons are buttons of one size, not a bar and a block.
            if (auto *a = d->findChild<QWidget *>(u"xBarvaRastru"_s), *b = d->findChild<QWidget *>(u"xBarvaRastru2"_s);
                a && b && b->height() != a->height())
                chyby << u"xBarvaRastru2 is %1 px tall, xBarvaRastru %2 px"_s.arg(b->height()).arg(a->height());
            // Every grade shows its line colour, the selected one too: the row the user is
            // about to edit must not hide the colour under the selection.
            if (auto *t = d->findChild<QTableWidget *>(u"Grid"_s)) {
                const QImage obraz = t->viewport()->grab().toImage();
                for (int g = 0; g < t->rowCount(); ++g) {
                    const QRect bunka = t->visualRect(t->model()->index(g, 1));
                    const QColor videt = obraz.pixelColor(bunka.center() * obraz.devicePixelRatio());
                    const QColor ma = QColor::fromRgb(p->SadHodnotyObj.BarvyCary[size_t(g)].BarvaBgra | 0xFF000000u);
                    if (videt.rgb() != ma.rgb())
                        chyby << u"grade %1%2 shows %3, its colour is %4"_s.arg(g)
                                     .arg(t->item(g, 0)->isSelected() ? u" (selected)"_s : QString())
                                     .arg(videt.name(), ma.name());
                }
            }
            // HORTANA_OKNA_PNG names a folder for a picture of each dialog, to look at them.
            if (const QString slozka = qEnvironmentVariable("HORTANA_OKNA_PNG"); !slozka.isEmpty())
                d->grab().save(QDir(slozka).filePath(nazev + u".png"_s));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        c.otevri();
        ASSERT_TRUE(otevren);
        EXPECT_EQ(nazev, QString::fromUtf8(c.titulek));
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(p->Zmeneno());

    // The notes come up beside the plan after opening and stay while the user works: the
    // project closed meanwhile, the window shown again (restored from an icon) still holds
    // the notes where the user moved it.
    // A notes window another test's project left open is not this project's.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = dynamic_cast<TPoznamkyKProjektuForm *>(w)) f->hide();
    p->ZkusZobrazitPoznamky();
    TPoznamkyKProjektuForm *poznamky = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = dynamic_cast<TPoznamkyKProjektuForm *>(w); f && f->isVisible()) poznamky = f;
    ASSERT_TRUE(poznamky);
    QPointer<TPoznamkyKProjektuForm> hlidac(poznamky);
    const QStringList chyby = KontrolaOken::NevejdeSe(poznamky) + KontrolaOken::OrezaneTexty(poznamky);
    // Shown and laid out first: a picture taken before shows scroll bars the window has not.
    if (const QString slozka = qEnvironmentVariable("HORTANA_OKNA_PNG");
        !slozka.isEmpty() && Cekani::Ukazano(poznamky))
        poznamky->grab().save(QDir(slozka).filePath(poznamky->windowTitle() + u".png"_s));
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    const QString text = p->Vykres.Poznamky;
    EXPECT_EQ(poznamky->ePoznamky->toPlainText(), text);
    poznamky->move(poznamky->pos() + QPoint(40, 30));
    const QPoint kde = poznamky->pos();
    p->Zaviram_Neukladat = true;
    okno->Akce(u"aZavrit"_s)->trigger();
    Smaz();
    ASSERT_EQ(okno->PocetProjektu(), 0);
    poznamky->hide();
    poznamky->show();
    EXPECT_EQ(poznamky->ePoznamky->toPlainText(), text);
    EXPECT_EQ(poznamky->pos(), kde);
    QTest::keyClick(poznamky, Qt::Key_Escape);
    Smaz();
    EXPECT_TRUE(hlidac.isNull());
    DialogyProjektu::Nastav(predchozi);
}

namespace {
// Answers the scale dialog the way a user does: checks what it opened with, types the
// given keys one by one into whatever has the focus, and clicks OK.
void OdpovezMeritko(QString &otevreno, const QString &klavesy, bool f4) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&otevreno, klavesy, f4] {
        auto *d = dynamic_cast<TVyberMeritkaForm *>(QApplication::activeModalWidget());
        if (!d) {
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        QString zaskrtnute = d->xJine->isChecked() ? u"jiné "_s + d->Jine->text() : QString();
        for (QRadioButton *r : d->Meritka)
            if (r->isChecked()) zaskrtnute = r->text();
        otevreno = d->windowTitle() + u": "_s + zaskrtnute;
        Cekani::Aktivni(d);
        if (f4) QTest::keyClick(d, Qt::Key_F4);
        for (QChar c : klavesy) QTest::keyClicks(d->focusWidget(), QString(c));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
}
} // namespace

// Ctrl+M in a plan window opens the scale choice on the window's scale; a scale typed
// straight away (a digit on the list switches to "jiné") becomes the window's, and one below
// the window's limits is clamped. A layout window offers its magnification the same way.
TEST_F(HlavniOknoPlan, ScaleChosenWithCtrlMIsTheWindowsScale) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    auto *plan = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(plan);
    struct {
        const char *popis;
        QString klavesy;
        bool f4;
        QString otevreno;
        double meritko;
        QString panel;
    } pripady[] = {
        {"typed on the list", u"250"_s, false, u"Výběr měřítka: 1 : 100"_s, 250, u"M 1:250"_s},
        {"typed over F4, below the limit", u"0.05"_s, true, u"Výběr měřítka: 1 : 250"_s, 1, u"M 1:1"_s},
        {"an expression", u"3*1000"_s, true, u"Výběr měřítka: jiné 1"_s, 3000, u"M 1:3000"_s},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        // The user clicks back into the main window after the dialog.
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        plan->PaintBox()->setFocus();
        QString otevreno;
        OdpovezMeritko(otevreno, c.klavesy, c.f4);
        QTest::keyClick(plan->PaintBox(), Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(otevreno, c.otevreno);
        EXPECT_DOUBLE_EQ(plan->Okno().Meritko, c.meritko);
        EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), c.panel);
    }

    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *rozvrzeni = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(rozvrzeni && rozvrzeni != plan);
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    rozvrzeni->PaintBox()->setFocus();
    QString otevreno;
    OdpovezMeritko(otevreno, u"0.05"_s, true);
    QTest::keyClick(rozvrzeni->PaintBox(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(otevreno, u"Výběr měřítka: jiné 1"_s);
    EXPECT_DOUBLE_EQ(rozvrzeni->Okno().Meritko, 0.1);
}

namespace {
// A 20 mm square picked within it, standing for a plant, its id its name.
class tVybiranyCtverec : public tCtverec {
public:
    using tCtverec::tCtverec;
    double HowFar(double x, double y) override { return (x - X) * (x - X) + (y - Y) * (y - Y); }
    // Every square carries the text searched for.
    bool VyhovujeHledani(const tNajitTextData &) const override { return true; }
};
} // namespace

// A layout that shows layers of its own: its window's selection, search and picking take
// what the window shows, not what the project's layers show. Square A stands on a layer the
// project shows and the layout hides, B and C on one the project hides and the layout shows;
// all three are the same plant with the same hatching; a flag F stands on B's layer. D stands
// on the working layer, which the layout hides until the user draws there: what is drawn must
// not vanish. A following Delete takes what was selected and nothing the user cannot see.
TEST_F(HlavniOknoPlan, ALayoutWithItsOwnLayersSelectsFindsAndPicksWhatItShows) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::FormularePrvku> prvky;
    // The program's dialogs behind the commands, as the start-up installs them.
    const tDialogyPlanuVPripadu dialogyPlanu;
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    auto *plan = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(plan && plan->Okno().Prvky);
    while (p->Vrstvy.Count() < 3) p->Vrstvy.Add(std::make_unique<tVrstvaObj>());
    p->Vrstvy[1]->Vis = false;
    p->PracovniVrstva = 2;
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
    ASSERT_TRUE(rt);
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    rt->ViditelneVrstvyPouzit = true;
    rt->ViditelneVrstvy.NastavViditelnost(1, true);
    ASSERT_GE(p->Rozvrzeni.Add(rt), 0);
    const struct {
        const char *nazev;
        double x, y;
        int16_t vrstva;
        int32_t rostlina;
    } ctverce[] = {{"A", 40, 50, 0, 5}, {"B", 100, 50, 1, 5}, {"C", 160, 50, 1, 5}, {"D", 70, 90, 2, 6}};
    std::map<const tObjektHT *, QString> jmena;
    for (const auto &c : ctverce) {
        auto *e = new tVybiranyCtverec(p);
        e->X = c.x;
        e->Y = c.y;
        e->Vrstva = c.vrstva;
        e->Rostlina = c.rostlina;
        if (c.rostlina == 5) e->Srafovani.Typ = tSrafovaniVPudoryseObj::tsPlne;
        e->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        ASSERT_GE(rt->Prvky.Add(e), 0);
        jmena[e] = QString::fromLatin1(c.nazev);
    }
    // A flag F, a kind of the program's own that undo can copy, on the layer only the layout shows.
    auto *vlajka = new tPraporek(p);
    vlajka->X = 130;
    vlajka->Y = 70;
    vlajka->Vrstva = 1;
    vlajka->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    ASSERT_GE(rt->Prvky.Add(vlajka), 0);
    jmena[vlajka] = u"F"_s;
    // A flag P in the plan, on the working layer, which the layout hides until something lands there.
    auto *vlajkaVPlanu = new tPraporek(p);
    vlajkaVPlanu->X = 50;
    vlajkaVPlanu->Y = 50;
    vlajkaVPlanu->Vrstva = 2;
    vlajkaVPlanu->SetIdPrvku(plan->Okno().Prvky->DejVolneIdPrvku());
    ASSERT_GE(plan->Okno().Prvky->Add(vlajkaVPlanu), 0);
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *f = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(f && f->Okno().Info.fTypOkna == toRozvrzeniTisku);
    ASSERT_TRUE(Cekani::Ukazano(f));
    f->NastavMeritko(4);
    f->Okno().Platno->PosunX = 0;
    f->Okno().Platno->PosunY = 0;
    f->PrepocitejPlatno(true);
    QCoreApplication::processEvents();
    const auto vybrane = [&] {
        QStringList v;
        // An element the user drew in the test is "new".
        for (int i = 0; i < p->Vyber.Count(); ++i) v << jmena.emplace(p->Vyber.GetItem(i), u"new"_s).first->second;
        v.sort();
        return v.join(QLatin1Char(' '));
    };
    const auto bod = [&](double x, double y) {
        double px = 0, py = 0;
        f->Platno().TransMonXyDouble(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    };
    // The right button picks the element under the pointer.
    const auto klikni = [&](double x, double y) { QTest::mouseClick(f->PaintBox(), Qt::RightButton, {}, bod(x, y)); };
    const struct {
        const char *prikaz;
        std::function<void()> uzivatel;
        const char *vybrano;
    } pripady[] = {
        {"select all (Ctrl+Shift+A)", [&] { QTest::keyClick(f->PaintBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); }, "B C F"},
        {"select the working layer (Ctrl+Shift+P)",
         [&] { QTest::keyClick(f->PaintBox(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); }, ""},
        {"a click on D", [&] { klikni(70, 90); }, ""},
        {"a rectangle drawn around all four with the selection tool",
         [&] {
             QAction *a = okno->Akce(u"aObsluhaObdelnikovyVyber"_s);
             ASSERT_TRUE(a);
             a->trigger();
             const QPoint od = bod(20, 25), kam = bod(185, 110);
             ASSERT_TRUE(f->PaintBox()->rect().contains(od) && f->PaintBox()->rect().contains(kam));
             QTest::mousePress(f->PaintBox(), Qt::LeftButton, {}, od);
             QTest::mouseMove(f->PaintBox(), (od + kam) / 2);
             QTest::mouseMove(f->PaintBox(), kam);
             QTest::mouseRelease(f->PaintBox(), Qt::LeftButton, {}, kam);
         },
         "B C F"},
        // On what shows as empty space the click clears the selection.
        {"a click on C, then on A, which the layout hides",
         [&] {
             klikni(160, 50);
             klikni(40, 50);
         },
         ""},
        {"a click on B", [&] { klikni(100, 50); }, "B"},
        {"same plants (Ctrl+Shift+R) after a click on B",
         [&] {
             klikni(100, 50);
             QTest::keyClick(f->PaintBox(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "B C"},
        {"by kind (Ctrl+Shift+K), the kind offered taken",
         [&] {
             QString nabidnuto;
             QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                 auto *d = dynamic_cast<TVyberKategoriiPrvkuForm *>(QApplication::activeModalWidget());
                 if (!d) {
                     if (QWidget *w = QApplication::activeModalWidget()) w->close();
                     return;
                 }
                 for (int i = 0; i < d->eSeznam->count(); ++i) nabidnuto += d->eSeznam->item(i)->text();
                 d->eSeznam->selectAll();
                 QTest::mouseClick(d->btnOk, Qt::LeftButton);
             });
             QTest::keyClick(f->PaintBox(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
             EXPECT_TRUE(nabidnuto.contains(u"(2)"_s)) << qPrintable(nabidnuto);
         },
         "B C F"},
        // The search goes on in the window it was made in: a search in the plan leaves the
        // layout's first search to start at the layout's top.
        {"find text (Ctrl+F) in the plan, then in the layout: the layout's first found",
         [&] {
             const auto najdi = [&](TZobrazeniForm *w) {
                 QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                     auto *d = dynamic_cast<TNajitTextForm *>(QApplication::activeModalWidget());
                     if (!d) {
                         ADD_FAILURE() << "no find dialog: "
                                       << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "none");
                         if (QWidget *m = QApplication::activeModalWidget()) m->close();
                         return;
                     }
                     // The text of the last search stands selected: typing replaces it.
                     QTest::keyClicks(d->eNajit, "dub");
                     QTest::mouseClick(d->aNajitDalsi, Qt::LeftButton);
                 });
                 QTest::keyClick(w->PaintBox(), Qt::Key_F, Qt::ControlModifier);
             };
             dialogy.zaznamy.clear();
             // A square in the plan after the flag P, found there.
             auto *ctverec = new tVybiranyCtverec(p);
             ctverec->X = 20;
             ctverec->Y = 20;
             ctverec->Vrstva = 2;
             ctverec->SetIdPrvku(plan->Okno().Prvky->DejVolneIdPrvku());
             ASSERT_GE(plan->Okno().Prvky->Add(ctverec), 0);
             KlikniNaOkno(mdi, qobject_cast<QMdiSubWindow *>(plan->parentWidget()));
             ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(plan));
             najdi(plan);
             EXPECT_EQ(p->Vyber.Count() == 1 ? p->Vyber.GetItem(0) : nullptr, ctverec);
             p->Deselect(plan);
             okno->activateWindow();
             ASSERT_TRUE(Cekani::Aktivni(okno.get()));
             KlikniNaOkno(mdi, qobject_cast<QMdiSubWindow *>(f->parentWidget()));
             ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f));
             najdi(f);
             plan->Okno().Prvky->Remove(ctverec);
             delete ctverec;
             EXPECT_TRUE(dialogy.Texty().isEmpty()) << qPrintable(dialogy.Texty().join(u'|'));
         },
         "B"},
        {"same hatching after a click on C",
         [&] {
             klikni(160, 50);
             QAction *a = okno->Akce(u"aVybratStejneSrafovane"_s);
             ASSERT_TRUE(a);
             // The menu item follows the selection once the main window has looked at it.
             ASSERT_EVENTUALLY(a->isEnabled());
             a->trigger();
         },
         "B C"},
        // Pasted elements keep their layers: the layout shows the layer of what lands there.
        {"Ctrl+C on a flag in the plan, Ctrl+V in the layout, select all, Ctrl+Z",
         [&] {
             ASSERT_FALSE(rt->ViditelneVrstvy.JeViditelna(2));
             KlikniNaOkno(mdi, qobject_cast<QMdiSubWindow *>(plan->parentWidget()));
             ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(plan));
             p->Deselect(plan);
             QTest::keyClick(plan->PaintBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EQ(p->Vyber.Count(), 1);
             QTest::keyClick(plan->PaintBox(), Qt::Key_C, Qt::ControlModifier);
             KlikniNaOkno(mdi, qobject_cast<QMdiSubWindow *>(f->parentWidget()));
             ASSERT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f));
             const int pocet = rt->Prvky.Count();
             QTest::keyClick(f->PaintBox(), Qt::Key_V, Qt::ControlModifier);
             ASSERT_EQ(rt->Prvky.Count(), pocet + 1);
             EXPECT_TRUE(rt->ViditelneVrstvy.JeViditelna(2));
             p->Deselect(f);
             QTest::keyClick(f->PaintBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
             EXPECT_EQ(vybrane(), u"B C D F new"_s);
             QTest::keyClick(f->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(rt->Prvky.Count(), pocet);
             p->Deselect(f);
         },
         ""},
        // A circle placed as the menu places it (OK in its dialog) lands on the working layer,
        // which the layout shows from then on: select all takes it, and D with it.
        {"Prvky → Kružnice, OK, then select all",
         [&] {
             QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                 QWidget *d = QApplication::activeModalWidget();
                 auto *ok = d ? d->findChild<QPushButton *>(u"OK"_s) : nullptr;
                 if (!ok) {
                     ADD_FAILURE() << "no property dialog";
                     if (d) d->close();
                     return;
                 }
                 QTest::mouseClick(ok, Qt::LeftButton);
             });
             QAction *a = okno->Akce(u"aPrvekKresleniKruznice"_s);
             ASSERT_TRUE(a);
             a->trigger();
             ASSERT_EQ(rt->Prvky.Count(), 6);
             EXPECT_EQ(rt->Prvky.LastItem()->Vrstva, p->PracovniVrstva);
             okno->activateWindow();
             ASSERT_TRUE(Cekani::Aktivni(okno.get()));
             p->Deselect(f);
             QTest::keyClick(f->PaintBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "B C D F new"},
        // Undo and redo bring back selected what the layout shows, though the project hides
        // its layer: undo first selects what it brings back, after a redo what was selected.
        {"Delete on the flag F, Ctrl+Z, Alt+Backspace, Ctrl+Z",
         [&] {
             klikni(130, 70);
             const int pocet = rt->Prvky.Count();
             QTest::keyClick(f->PaintBox(), Qt::Key_Delete);
             ASSERT_EQ(rt->Prvky.Count(), pocet - 1);
             QTest::keyClick(f->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EQ(rt->Prvky.Count(), pocet);
             EXPECT_EQ(vybrane(), u"F"_s);
             QTest::keyClick(f->PaintBox(), Qt::Key_Backspace, Qt::AltModifier);
             ASSERT_EQ(rt->Prvky.Count(), pocet - 1);
             QTest::keyClick(f->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EQ(rt->Prvky.Count(), pocet);
         },
         "F"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.prikaz);
        // The keys reach the window once the main window is active again after a dialog (the
        // virtual screen has no window manager to give it back).
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        p->Deselect(f);
        c.uzivatel();
        EXPECT_EQ(vybrane(), QString::fromLatin1(c.vybrano)) << qPrintable(dialogy.Texty().join(u'|'));
    }
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    // The layer box shows the layout's eyes: layer 0 hidden, layer 1 shown, and the working
    // layer 2 since the circle was drawn.
    QComboBox *box = okno->BoxVrstev();
    for (const auto &[vrstva, vidi] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}}) {
        const int i = box->findData(vrstva);
        ASSERT_GE(i, 0);
        EXPECT_EQ(BoxVrstev::Rozloz(box->itemText(i)).Viditelna, vidi) << vrstva;
    }
    // Delete after select all takes what shows and leaves A, which the user does not see here.
    p->Deselect(f);
    QTest::keyClick(f->PaintBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f->PaintBox(), Qt::Key_Delete);
    QStringList zbyva;
    for (int i = 0; i < rt->Prvky.Count(); ++i) zbyva << jmena[rt->Prvky.GetItem(i)];
    EXPECT_EQ(zbyva, QStringList{u"A"_s});

    // Ends join what the layout shows and pass over what it hides, whatever the project shows:
    // a path C and a pipe T on layer 1 with junctions and sprinklers on layer 1 (named ..1)
    // and on layer 0 (..0), and a junction K2 that the user moves up to C's free end.
    const auto pridej = [&](auto *e, double x, double y, int16_t vrstva, const char *nazev) {
        e->X = x;
        e->Y = y;
        e->Vrstva = vrstva;
        e->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        EXPECT_GE(rt->Prvky.Add(e), 0);
        jmena[e] = QString::fromLatin1(nazev);
        return e;
    };
    const auto cara = [](auto *e, double x1, double y1, double x2, double y2) {
        const tVrchol v[2] = {{x1, y1, 0}, {x2, y2, 0}};
        e->OdstranCary();
        e->VytvorCaru(2, v, 0xF003);
        e->Changed(chPresunBodu, 0, 0);
    };
    auto *cesta = pridej(new tCesta(p), 0, 0, 1, "C");
    cesta->Sirka = 4;
    cara(cesta, -300, -60, -240, -60);
    auto *k1 = pridej(new tKrizovatka(p), -175, -60, 1, "K1");
    auto *k0 = pridej(new tKrizovatka(p), -175, -120, 0, "K0");
    auto *k2 = pridej(new tKrizovatka(p), -400, 100, 1, "K2");
    auto *potrubi = pridej(new tZavlahaPotrubi(p), 0, 0, 1, "T");
    cara(potrubi, -100, 100, -60, 100);
    pridej(new tZavlahaPostrikovac(p), 0, 100, 1, "S1");
    pridej(new tZavlahaPostrikovac(p), 60, 40, 0, "S0");
    for (tKrizovatka *k : {k0, k1, k2}) k->Dosah = 40;
    // A paved area Z between a path C1 on layer 1 and a path C0 on layer 0 coming from the
    // other side, and a pond J beside a stream P on layer 1: the areas are moved up to the
    // free ends, which join what the layout shows.
    const auto ctvercova = [](tPlocha0 *e) {
        const tVrchol v[4] = {{-20, -20, 0}, {-20, 20, 0}, {20, 20, 0}, {20, -20, 0}};
        e->OdstranCary();
        e->VytvorCaru(4, v, 0xF00B);
        e->Dosah = 10;
        return e;
    };
    auto *c1 = pridej(new tCesta(p), 0, 0, 1, "C1");
    auto *c0 = pridej(new tCesta(p), 0, 0, 0, "C0");
    auto *potok = pridej(new tPotok(p), 0, 0, 1, "P");
    for (tKomunikace0 *k : {static_cast<tKomunikace0 *>(c1), static_cast<tKomunikace0 *>(c0), static_cast<tKomunikace0 *>(potok)})
        k->Sirka = 4;
    cara(c1, -300, 40, -240, 40);
    cara(c0, -120, 40, -160, 40);
    cara(potok, -300, -10, -250, -10);
    ctvercova(pridej(new tZpevnenaPlocha(p), -200, 40, 1, "Z"));
    ctvercova(pridej(new tJezirko(p), -190, -10, 1, "J"));
    // The view back where the test set it: the searches above scrolled it.
    f->Okno().Platno->PosunX = 0;
    f->Okno().Platno->PosunY = 0;
    f->PrepocitejPlatno(true);
    QCoreApplication::processEvents();
    const auto odkud = [&](tLomenice *e, int konec) {
        const tBod b = e->DejAbsBodCary(0, konec ? e->DejPocetBodu(0) - 1 : 0);
        return bod(b.xx, b.yy);
    };
    // A pointer drag with the left button, over the way in a few steps.
    const auto tahni = [&](QPoint od, QPoint kam) {
        ASSERT_TRUE(f->PaintBox()->rect().contains(od) && f->PaintBox()->rect().contains(kam));
        QTest::mousePress(f->PaintBox(), Qt::LeftButton, {}, od);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(f->PaintBox(), od + (kam - od) * i / 4);
        QTest::mouseRelease(f->PaintBox(), Qt::LeftButton, {}, kam);
    };
    // The end is dropped 25 units short of the junction: nearer than its reach, farther than
    // snapping pulls (which would put the end on the junction's own point).
    ASSERT_GT((bod(-175, -60) - bod(-200, -60)).manhattanLength(),
              2 * std::max(ConfigDat::Config().VodiciCaryVzdalenostPrichyceniPx, 1));
    const auto napojeno = [&](int32_t id) { return id > 0 && rt->Prvky.NajdiPrvek(id) ? jmena[rt->Prvky.NajdiPrvek(id)] : u"-"_s; };
    const struct {
        const char *tah;
        std::function<void()> uzivatel;
        std::function<QString()> vysledek;
        const char *ocekavano;
    } spojeni[] = {
        {"C's end dragged up to the junction K1 the layout shows",
         [&] {
             klikni(-270, -60);
             tahni(odkud(cesta, 1), bod(-200, -60));
         },
         [&] { return napojeno(cesta->kr[1]); }, "K1"},
        {"C's end dragged up to the junction K0 the layout hides",
         [&] {
             klikni(-270, -60);
             tahni(odkud(cesta, 1), bod(-200, -120));
         },
         [&] { return napojeno(cesta->kr[1]); }, "-"},
        {"the junction K2 dragged up to C's free end",
         [&] {
             klikni(-400, 100);
             tahni(bod(-400, 100), bod(-325, -60));
         },
         [&] { return napojeno(cesta->kr[0]); }, "K2"},
        {"T's end dropped on the sprinkler S1 the layout shows",
         [&] {
             klikni(-80, 100);
             tahni(odkud(potrubi, 1), bod(0, 100));
         },
         [&] { return napojeno(potrubi->Propojeni[1]); }, "S1"},
        {"T's end dropped on the sprinkler S0 the layout hides",
         [&] {
             klikni(-80, 100);
             tahni(odkud(potrubi, 1), bod(60, 40));
         },
         [&] { return napojeno(potrubi->Propojeni[1]); }, "-"},
        {"the sprinkler S1 dragged onto T's free end",
         [&] {
             klikni(0, 100);
             tahni(bod(0, 100), odkud(potrubi, 0));
         },
         [&] { return napojeno(potrubi->Propojeni[0]); }, "S1"},
        // An area is taken by its outline: pressed inside, it would get a new vertex.
        {"the paved area Z moved up to the free end of C1, which the layout shows",
         [&] {
             klikni(-200, 60);
             tahni(bod(-200, 60), bod(-212, 60));
         },
         [&] { return napojeno(c1->kr[1]); }, "Z"},
        {"the paved area Z moved on up to the free end of C0, which the layout hides",
         [&] {
             klikni(-212, 60);
             tahni(bod(-212, 60), bod(-188, 60));
         },
         [&] { return napojeno(c0->kr[1]); }, "-"},
        {"the pond J moved up to the free end of the stream P, which the layout shows",
         [&] {
             klikni(-190, -30);
             tahni(bod(-190, -30), bod(-222, -30));
         },
         [&] { return napojeno(potok->kr[1]); }, "J"},
    };
    for (const auto &c : spojeni) {
        SCOPED_TRACE(c.tah);
        p->Deselect(f);
        c.uzivatel();
        EXPECT_EQ(c.vysledek().toStdString(), c.ocekavano);
    }
    p->Deselect(f);
    p->Zaviram_Neukladat = true;
}

// A symbol deleted in the symbol window that a plant dialog opens to pick a symbol: on closing,
// the plan windows draw their whole picture again, so the plants show the symbols as they are now.
TEST_F(HlavniOknoPlan, SymbolsChangedFromAPlantDialogRedrawThePlans) {
    const tRegistrovano<tKrokRegistrace::FormularePrvku> formulare;
    QTemporaryDir data;
    UzivatelskeZnackyDat::NastavSlozkuDat(data.path());
    UzivatelskeZnacky().Polozky.clear();
    for (int i = 0; i < 2; ++i) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = UzivatelskeZnacky().DejNoveID();
        UzivatelskeZnacky().Polozky.push_back(std::move(z));
    }
    okno->NovyProjekt();
    auto *plan = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_NE(plan, nullptr);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    if (auto *sw = qobject_cast<QMdiSubWindow *>(plan->parentWidget())) sw->resize(600, 400);
    ASSERT_GT(plan->height(), 100);
    // The plan's picture drawn whole: from now on only what is asked is drawn again.
    ASSERT_TRUE(Cekani::Dockej([&] { return plan->PrekreslitOdCasti() == coPopredi; }));

    // The plant dialog's symbol button runs the picker registered for it.
    const TZnackaRostlinyFrame::tVyberZnacky vyber = TZnackaRostlinyFrame::NastavVyber({});
    TZnackaRostlinyFrame::NastavVyber(vyber);
    ASSERT_TRUE(vyber);
    dialogy.odpovedi = {1};
    QTimer::singleShot(0, ZaPripadu::Kontext(), [] {
        auto *f = qobject_cast<TZnackyForm *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->bOdstranit->click();
        f->bZavrit->click();
    });
    int16_t znacka = 0;
    EXPECT_FALSE(vyber(okno.get(), znacka));
    EXPECT_EQ(UzivatelskeZnacky().Count(), 1);
    // Asked to draw again from the background up.
    EXPECT_EQ(plan->PrekreslitOdCasti(), coPozadi);
    UzivatelskeZnacky().Polozky.clear();
    UzivatelskeZnacky().Zmenen = false;
    UzivatelskeZnackyDat::NastavSlozkuDat(QString());
}

namespace {
// A databank of three woody plants: the first flowers in one colour, the second in another,
// the third not at all.
struct tKvetouciDatabanka {
    QTemporaryDir slozka;
    std::unique_ptr<tDreviny> db;
    const tDreviny *predchozi = nullptr;
    static constexpr uint8_t kBarvy[3] = {12, 9, 0};  // palette indices of their flowers
    tKvetouciDatabanka() {
        tDreviny::VytvorPrazdnouDatabanku(slozka.filePath(u"Dreviny.dat"_s), htwCestina);
        db = std::make_unique<tDreviny>(slozka.path() + u'/', slozka.path() + u'/');
        const char *nazvy[3] = {"Malus floribunda", "Cercis siliquastrum", "Taxus baccata"};
        for (uint16_t i = 0; i < 3; ++i) {
            tDrevina d = Drevina(uint16_t(i + 1), 0, QString::fromLatin1(nazvy[i]));
            d.Cha.Vyska = 500;
            d.Cha.Sirka = 400;
            DrevinyDat::VychoziRust(d.Cha.Rust);
            DrevinyDat::VychoziTvarKoruny(d.Cha.Koruna);
            if (kBarvy[i]) d.Cha.kKvety[4] = kBarvy[i];  // from May
            db->WStrom(i, d);
        }
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    ~tKvetouciDatabanka() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

// Watches for the modal window the next key or action opens; the script answers it, and
// whatever it leaves open is cancelled.
struct tHlidacDialogu {
    QString titulek;
    QTimer t;
    explicit tHlidacDialogu(std::function<void(QDialog *)> skript = {}) {
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [this, skript] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d) return;
            t.stop();
            titulek = d->windowTitle();
            QApplication::setActiveWindow(d);
            if (skript) skript(d);
            if (d->isVisible()) d->reject();
        });
        t.start();
    }
};

// The colour at the start of a slider's groove, as the user sees it.
// (The groove runs from the colour to white: its most coloured pixel near the start, past the
// frame and clear of the handle.)
QColor BarvaDrahy(QSlider *s) {
    Cekani::Ukazano(s->window());
    const QImage obr = s->grab().toImage();
    QColor nej = obr.pixelColor(0, obr.height() / 2);
    const auto sytost = [](const QColor &c) {
        return std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) + std::abs(c.red() - c.blue());
    };
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < std::max(2, obr.width() / 8); ++x)
            if (sytost(obr.pixelColor(x, y)) > sytost(nej)) nej = obr.pixelColor(x, y);
    return nej;
}

bool BlizkeBarvy(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}
} // namespace

// "Prvek → Šrafování podle barvy květů..." on the planted elements of every kind that flowers:
// the menu offers it, the dialog shows the colour the selection shares in its sample (red when
// the plants flower in different colours), Storno changes nothing, and OK gives each element a
// solid hatching of its own flower colour mixed with the white typed in.
TEST_F(HlavniOknoPlan, HatchingByFlowerColourOnEveryKindThatFlowers) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;
    const tKvetouciDatabanka db;
    tDialogyPlanu sluzba;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&sluzba);
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    const TAlphaColor kvetKvetiny = Barva::PaletaBgra[40], kvetZahonu = Barva::PaletaBgra[100];
    // An element of the kind for plant "rost"; a flower and a bed carry their own colour.
    const auto pridej = [&](int16_t kod, int rost) {
        tObjektHT *e = VytvorPrvekPodleKodu(kod, p);
        EXPECT_TRUE(e);
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        e->DejRostlinu(r, pocet);
        if (r) r->Rost = int16_t(rost);
        if (auto *k = dynamic_cast<tKvetina *>(e)) k->BarvaKvetuBgra = kvetKvetiny;
        if (auto *z = dynamic_cast<tZahon *>(e)) z->BarvyKvetuBgra[0] = kvetZahonu;
        e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        EXPECT_GE(p->VsechnyPrvky.Add(e), 0);
        return e->IdPrvku();
    };
    const TAlphaColor kvet0 = Barva::PaletaBgra[tKvetouciDatabanka::kBarvy[0]];
    const TAlphaColor kvet1 = Barva::PaletaBgra[tKvetouciDatabanka::kBarvy[1]];
    const int32_t strom = pridej(kpRostlina, 0), rada = pridej(kpRadovaVysadba, 0), skupina = pridej(kpSkupina, 1),
                  kvetina = pridej(kpKvetina, -1), zahon = pridej(kpZahon, -1), tis = pridej(kpRostlina, 2);
    const struct {
        const char *popis;
        std::vector<std::pair<int32_t, TAlphaColor>> vyber;  // the elements and their flower colours
        TAlphaColor nabidka;                                 // 0: none shared
    } pripady[] = {
        {"strom", {{strom, kvet0}}, kvet0},
        {"řadová výsadba", {{rada, kvet0}}, kvet0},
        {"skupina", {{skupina, kvet1}}, kvet1},
        {"květina", {{kvetina, kvetKvetiny}}, kvetKvetiny},
        {"záhon", {{zahon, kvetZahonu}}, kvetZahonu},
        {"strom a řada téže barvy, tis bez květů", {{strom, kvet0}, {rada, kvet0}, {tis, 0}}, kvet0},
        {"různé barvy", {{strom, kvet0}, {skupina, kvet1}, {zahon, kvetZahonu}}, 0},
    };
    const auto najdi = [this](int32_t id) {
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
            if (p->VsechnyPrvky.GetItem(i)->IdPrvku() == id) return p->VsechnyPrvky.GetItem(i);
        return static_cast<tObjektHT *>(nullptr);
    };
    const auto seznam = [this] {
        TMemoryStream m;
        p->VsechnyPrvky.Put(m);
        return QByteArray(m.Memory(), int(m.Size()));
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        p->Deselect(plan);
        for (const auto &[id, barva] : c.vyber) p->Select(najdi(id), plan, true);
        okno->UpravMenu();
        QAction *akce = okno->Akce(u"aSrafovaniPodleBarvyKvetu"_s);
        ASSERT_TRUE(akce->isEnabled()) << "the menu does not offer the hatching";
        const QColor vzorek = c.nabidka ? QColor::fromRgb(QRgb(c.nabidka)) : QColor(Qt::red);
        const QByteArray pred = seznam();
        QColor videno;
        {
            tHlidacDialogu storno([&](QDialog *d) {
                auto *f = dynamic_cast<TSrafovaniPodleBarvyKvetuForm *>(d);
                ASSERT_TRUE(f);
                videno = BarvaDrahy(f->frMichaniBarev->eMichaniBarevTrackBar);
                QTest::mouseClick(f->btnStorno, Qt::LeftButton);
            });
            akce->trigger();
        }
        EXPECT_TRUE(BlizkeBarvy(videno, vzorek)) << qPrintable(videno.name()) << " shown, " << qPrintable(vzorek.name())
                                                 << " expected";
        EXPECT_EQ(seznam(), pred) << "Storno changed the elements";
        {
            // No white: each element takes its own flower colour.
            tHlidacDialogu ok([](QDialog *d) {
                auto *f = dynamic_cast<TSrafovaniPodleBarvyKvetuForm *>(d);
                ASSERT_TRUE(f);
                QLineEdit *bila = f->frMichaniBarev->eMichaniBarev->lineEdit();
                QTest::mouseClick(bila, Qt::LeftButton);
                QTest::keyClick(bila, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(bila, u"0"_s);
                QTest::mouseClick(f->btnOk, Qt::LeftButton);
            });
            akce->trigger();
            EXPECT_FALSE(ok.titulek.isEmpty()) << "no dialog opened";
        }
        for (const auto &[id, barva] : c.vyber) {
            tSrafovaniVPudoryseObj *s = najdi(id)->DejSrafovani();
            ASSERT_TRUE(s);
            if (barva == 0) {
                EXPECT_NE(s->Typ, tSrafovaniVPudoryseObj::tsPlne) << "a plant without flowers was hatched";
                continue;
            }
            EXPECT_EQ(s->Typ, tSrafovaniVPudoryseObj::tsPlne) << id;
            EXPECT_EQ(s->BarvaBgra, barva) << id;
        }
        okno->Akce(u"aUndo"_s)->trigger();
        EXPECT_EQ(seznam(), pred) << "undo did not take the hatching back";
    }
    p->Deselect(plan);
    p->Zaviram_Neukladat = true;
    DialogyProjektu::Nastav(predchozi);
}

// No key is bound twice where the user types it: Qt then runs neither action ("Ambiguous
// shortcut overload") and the key does nothing. Looked at in a plan and a layout window, with
// every key of the main window's actions, of the active window's frame and of the window
// itself; then Ctrl+W ("Prvek → Vrstva...", which the frames held as their "Close" too) opens
// the layer chooser for the selected element.
TEST_F(HlavniOknoPlan, NoKeyIsBoundTwiceInAWindowAndCtrlWChoosesTheLayer) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> prvky;
    tDialogyPlanu sluzba;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&sluzba);
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *rozvrzeni = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(rozvrzeni && rozvrzeni != plan);
    for (TZobrazeniForm *f : {plan, rozvrzeni}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        auto *sw = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        ASSERT_TRUE(sw);
        mdi->setActiveSubWindow(sw);
        okno->UpravMenu();
        std::set<QObject *> videne;
        QHash<QString, QStringList> klavesy;
        const auto pridej = [&](QObject *o, const QList<QKeySequence> &k, const QString &jmeno) {
            if (!videne.insert(o).second) return;
            for (const QKeySequence &s : k) klavesy[s.toString(QKeySequence::PortableText)] << jmeno;
        };
        for (QAction *a : okno->actions()) pridej(a, a->shortcuts(), a->objectName());
        for (QAction *a : sw->actions()) pridej(a, a->shortcuts(), u"rám: "_s + a->text());
        if (sw->systemMenu())
            for (QAction *a : sw->systemMenu()->actions()) pridej(a, a->shortcuts(), u"nabídka rámu: "_s + a->text());
        for (QAction *a : f->findChildren<QAction *>())
            if (a->shortcutContext() != Qt::WidgetShortcut) pridej(a, a->shortcuts(), u"okno: "_s + a->objectName());
        for (QShortcut *s : okno->findChildren<QShortcut *>())
            if (s->parentWidget() && s->parentWidget()->window() == okno.get() && s->context() != Qt::WidgetShortcut)
                pridej(s, {s->key()}, u"zkratka: "_s + s->parentWidget()->objectName());
        ASSERT_FALSE(klavesy.isEmpty());
        for (auto it = klavesy.cbegin(); it != klavesy.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << qPrintable(it.key()) << ": " << qPrintable(it.value().join(u", "_s));
    }
    // The user's Ctrl+W in the plan with an element selected.
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(plan->parentWidget()));
    auto *lampa = VytvorPrvekPodleKodu(kpLampa, p);
    ASSERT_TRUE(lampa);
    lampa->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    ASSERT_GE(p->VsechnyPrvky.Add(lampa), 0);
    p->Select(lampa, plan, true);
    okno->UpravMenu();
    plan->PaintBox()->setFocus();
    QString titulek;
    {
        tHlidacDialogu hlidac;
        QTest::keyClick(plan->PaintBox(), Qt::Key_W, Qt::ControlModifier);
        titulek = hlidac.titulek;
    }
    EXPECT_FALSE(titulek.isEmpty()) << "Ctrl+W opened nothing";
    p->Deselect(plan);
    p->Zaviram_Neukladat = true;
    DialogyProjektu::Nastav(predchozi);
}

// A click on the status bar's "Rastr" opens "Nastavení rastru" once: Storno closes it and the
// grid stays as it was; OK closes it too with the grid the user set.
TEST_F(HlavniOknoPlan, TheGridPaneOpensTheGridDialogOnceAndStornoClosesIt) {
    tDialogyPlanu sluzba;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&sluzba);
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    auto *pane = okno->findChild<QLabel *>(u"Rastr"_s);
    ASSERT_TRUE(pane);
    const double krok = p->Rastr.Velikost;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Every grid dialog the click brings is counted and answered as the user answers the first.
        int otevreno = 0;
        QTimer hlidac;
        hlidac.setInterval(0);
        QObject::connect(&hlidac, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || d->property("videno").toBool()) return;
            d->setProperty("videno", true);
            ++otevreno;
            QApplication::setActiveWindow(d);
            if (ok) {
                auto *e = d->findChild<QLineEdit *>(u"Krok"_s);
                ASSERT_TRUE(e);
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, u"5"_s);
            }
            auto *b = d->findChild<QPushButton *>(ok ? u"btnOk"_s : u"btnStorno"_s);
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        hlidac.start();
        QTest::mouseClick(pane, Qt::LeftButton);
        hlidac.stop();
        EXPECT_EQ(otevreno, 1) << "the dialog came again after it was closed";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_DOUBLE_EQ(p->Rastr.Velikost, ok ? 5.0 : krok);
    }
    p->Zaviram_Neukladat = true;
    DialogyProjektu::Nastav(predchozi);
}

// The background buttons tell the active window kind's scheme: one of the two pressed, and
// choosing the other presses it instead.
TEST_F(HlavniOknoPlan, OneOfTheTwoBackgroundsIsPressed) {
    const int staryPudorys = ConfigDat::Config().BarevneSchemaPudorys;
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    okno->NovyProjekt();
    okno->UpravMenu();
    QAction *svetle = okno->Akce(u"aPozadiSvetle"_s), *tmave = okno->Akce(u"aPozadiTmave"_s);
    ASSERT_TRUE(svetle && tmave && svetle->isEnabled());
    for (QAction *a : {tmave, svetle, tmave}) {
        SCOPED_TRACE(a->objectName().toStdString());
        // Clicked on the toolbar as the user clicks it.
        QToolButton *b = nullptr;
        for (QToolButton *t : okno->findChildren<QToolButton *>())
            if (t->defaultAction() == a && t->isVisible()) b = t;
        // The toolbar's button where the toolbar shows, else the view menu's item.
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        else a->trigger();
        okno->UpravMenu();
        EXPECT_TRUE(a->isChecked());
        EXPECT_NE(svetle->isChecked(), tmave->isChecked()) << "both or neither pressed";
        EXPECT_EQ(ConfigDat::Config().BarevneSchemaPudorys, a == svetle ? 1 : 0);
    }
    okno->Projekt(0)->Zaviram_Neukladat = true;
    bool zmeneno = false;
    ConfigDat::Config().NastavBarevneSchema(toPudorys, staryPudorys == 1, zmeneno);
}

// No toolbar button stands twice among the toolbars a window shows (a layout window showed
// "Měřítko" and "Přidat oblast tisku" twice).
TEST_F(HlavniOknoPlan, NoCommandHasTwoButtonsAmongTheShownToolbars) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    TZobrazeniForm *plan = Formular(mdi->subWindowList().front());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *rozvrzeni = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(rozvrzeni && rozvrzeni != plan);
    for (TZobrazeniForm *f : {plan, rozvrzeni}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
        okno->UpravMenu();
        QCoreApplication::processEvents();
        QHash<QAction *, int> tlacitek;
        for (QToolBar *t : okno->findChildren<QToolBar *>()) {
            if (!t->isVisible()) continue;
            for (QToolButton *b : t->findChildren<QToolButton *>())
                if (b->isVisible() && b->defaultAction() && !b->defaultAction()->isSeparator()) ++tlacitek[b->defaultAction()];
        }
        ASSERT_FALSE(tlacitek.isEmpty());
        for (auto it = tlacitek.cbegin(); it != tlacitek.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << qPrintable(it.key()->text().remove(u'&')) << " (" << qPrintable(it.key()->objectName()) << ")";
    }
    p->Zaviram_Neukladat = true;
}

// Whichever way the user turns to a window (it opens, its row of the Window menu is clicked, its
// tab is clicked, Ctrl+Tab, the window in front is closed), the keys typed next go to it: Home
// enlarges that window's view and no other's.
TEST_F(HlavniOknoPlan, EveryWayOfTurningToAWindowTakesTheKeyboardWithIt) {
    ASSERT_NO_FATAL_FAILURE(NovyProjekt());
    tRozvrzeniTisku *rt = nullptr;
    ASSERT_NO_FATAL_FAILURE(NoveRozvrzeni(p, rt));
    const auto formulare = [&] {
        std::vector<TZobrazeniForm *> v;
        for (QMdiSubWindow *sw : mdi->subWindowList(QMdiArea::CreationOrder))
            if (TZobrazeniForm *f = Formular(sw)) v.push_back(f);
        return v;
    };
    // Home typed where the keyboard's focus is: only the window turned to zooms in.
    const auto klavesaDojde = [&](TZobrazeniForm *cil, const char *jak) {
        SCOPED_TRACE(jak);
        QCoreApplication::processEvents();
        ASSERT_TRUE(cil);
        EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(cil));
        std::map<TZobrazeniForm *, double> pred;
        for (TZobrazeniForm *f : formulare()) pred[f] = f->Okno().Meritko;
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus) << "no widget has the keyboard";
        QTest::keyClick(fokus, Qt::Key_Home);
        for (TZobrazeniForm *f : formulare())
            EXPECT_EQ(f->Okno().Meritko != pred[f], f == cil)
                << qPrintable(f->windowTitle()) << ", the keyboard in " << fokus->metaObject()->className();
    };
    klavesaDojde(Formular(mdi->subWindowList().front()), "the new project's plan");
    okno->Akce(u"aNoveOknoPudorys"_s)->trigger();
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    klavesaDojde(Formular(mdi->subWindowList(QMdiArea::CreationOrder).back()), "a second plan window opened");
    TRozvrzeniForm::OtevritOkno(p, rt);
    ASSERT_EQ(mdi->subWindowList().size(), 3);
    const auto podokna = mdi->subWindowList(QMdiArea::CreationOrder);
    klavesaDojde(Formular(podokna[2]), "the layout window opened");

    // A window's row of the Window menu, the menu opened from the menu bar.
    QMenuBar *lista = okno->menuBar();
    auto *m = lista->findChild<QMenu *>(u"mOkno"_s);
    ASSERT_TRUE(m);
    const auto zvolVMenu = [&](int cislo) {
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(Cekani::Dockej([m] { return m->isVisible(); }));
        QAction *radek = nullptr;
        int i = 0;
        for (QAction *a : m->actions())
            if (a->property("oknoMenu").toBool() && !a->isSeparator() && i++ == cislo) radek = a;
        ASSERT_TRUE(radek);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(radek).center());
    };
    zvolVMenu(0);
    klavesaDojde(Formular(podokna[0]), "the Window menu");
    KlikniNaOkno(mdi, podokna[1]);
    klavesaDojde(Formular(podokna[1]), "its tab or frame clicked");

    // Ctrl+Tab (Ctrl held, Tab pressed, both let go) steps to the window used before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_NE(mdi->activeSubWindow(), podokna[1]);
    if (mdi->activeSubWindow()) klavesaDojde(Formular(mdi->activeSubWindow()), "Ctrl+Tab");

    // The window in front closed: the one that comes to the front has the keyboard.
    KlikniNaOkno(mdi, podokna[2]);
    klavesaDojde(Formular(podokna[2]), "the layout's tab or frame clicked");
    p->SetZmeneno(false);
    ASSERT_TRUE(podokna[2]->close());
    Smaz();
    ASSERT_TRUE(mdi->activeSubWindow());
    klavesaDojde(Formular(mdi->activeSubWindow()), "the window in front closed");
    p->Zaviram_Neukladat = true;
}

// Three paths meet at a junction in the plan, and a fourth joins a paved area. The user drags
// with the real pointer an end of a path that stays in the junction's reach, an end out of its
// reach, the junction itself, or a path end at the area; or moves, turns or resizes a joined path
// (at the junction or at the area) through its dialog: Ctrl+Z gives back the project byte for byte as it saves, and Alt+Backspace (redo)
// gives back what the change made, the junction's record of each joined end (its stored
// direction and its place in the list) and its curves with it. The cases run one after the
// other; one whose undo fails leaves the next one another start.
TEST_F(HlavniOknoPlan, DraggingAJoinedPathOrItsJunctionUndoesAndRedoesByteForByte) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        prvky;  // a whole file
    // The program's dialogs behind the commands, as the start-up installs them.
    const tDialogyPlanuVPripadu dialogyPlanu;
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tPrvky &seznam = p->VsechnyPrvky;
    // A from the west, B from the east, C from the south; each ends short of the junction.
    tKrizovatka *krizovatka = nullptr;
    std::vector<tCesta *> c;
    ASSERT_NO_FATAL_FAILURE(KrizovatkaTriCest(krizovatka, c));
    // A paved area Z, a square east of them out of B's reach, and a path D coming to its east side from the east.
    tZpevnenaPlocha *plocha = Plocha(40, 10, 10);
    tCesta *cestaD = Cesta(55, 10, 45, 10);
    ASSERT_EQ(cestaD->kr[1], plocha->IdPrvku());
    ASSERT_EQ(krizovatka->DejPocetCar(), 3);
    // The paths and the junction shown whole (F3 over them selected).
    UkazVse();
    // A metre shows wide enough for the drags below to move more than snapping pulls.
    ASSERT_GE((Px(0, 0) - Px(1, 0)).manhattanLength(), 8) << "the plan shows too little of a metre";
    const auto ulozeny = [this] { return UlozenyProjekt::BezOken(*p); };
    // The junction's records as it keeps them: path, end and stored direction, in list order.
    const auto zaznamy = [&] {
        QStringList z;
        for (int i = 0; i < seznam.Count(); ++i)
            if (auto *k = dynamic_cast<tKrizovatka *>(seznam.GetItem(i)))
            {
                for (const tZaznamKonce &r : k->Cesty)
                    z << u"%1/%2 %3"_s.arg(r.Id).arg(int(r.Konec)).arg(r.Hodnota, 0, 'f', 6);
                // and where its curves start
                for (int l = 0; l < k->DejPocetCar(); ++l) {
                    const tBod b = k->DejAbsBodCary(l, 0);
                    z << u"curve from (%1 %2)"_s.arg(b.xx, 0, 'f', 3).arg(b.yy, 0, 'f', 3);
                }
            }
            else if (auto *a = dynamic_cast<tPlocha0 *>(seznam.GetItem(i)))
                for (const tZaznamKonce &r : a->Cesty)
                    z << u"area %1/%2 %3"_s.arg(r.Id).arg(int(r.Konec)).arg(r.Hodnota, 0, 'f', 6);
        return z.join(u", "_s).toStdString();
    };
    const struct {
        const char *tah;
        std::function<void()> uzivatel;
    } pripady[] = {
        // The junction is taken by a point of its curve between A and C (the plan does not let
        // the user drag such a point alone, so the whole junction moves).
        {"the junction dragged a metre north-east by its curve",
         [&] {
             const tBod b = krizovatka->DejAbsBodCary(0, 1);
             Klikni(b.xx, b.yy);
             ASSERT_TRUE(krizovatka->Sel);
             Tahni(Px(b.xx, b.yy), Px(b.xx + 1, b.yy + 1));
         }},
        {"B's end dragged out of the junction's reach", [&] {
             Klikni(16, 10);
             Tahni(Px(12, 10), Px(17, 10));
         }},
        {"A's end dragged a metre north, still in the junction's reach",
         [&] {
             Klikni(4, 10);
             Tahni(Px(8, 10), Px(8, 11));
         }},
        {"C's end dragged a metre and a half east, still in reach",
         [&] {
             Klikni(10, 4);
             Tahni(Px(10, 8), Px(11.5, 8));
         }},
        {"D's end dragged a metre north, still at the paved area",
         [&] {
             Klikni(50, 10);
             Tahni(Px(45, 10), Px(45, 11));
         }},
        {"A moved half a metre north through \"Posun prvků...\"",
         [&] {
             Klikni(4, 10);
             Posun(u"0"_s, u"0.5"_s);
         }},
        {"A turned by 5 degrees about its far end through \"Otočení prvků...\"",
         [&] {
             Klikni(4, 10);
             Otoc(u"5"_s, u"0"_s, u"10"_s);
         }},
        {"C made 0.9 times its size through \"Změna velikosti prvků...\"",
         [&] {
             Klikni(10, 4);
             ZmenVelikost(u"0.9"_s);
         }},
        {"D, joined to the paved area, moved half a metre south through \"Posun prvků...\"",
         [&] {
             Klikni(50, 10);
             Posun(u"0"_s, u"-0.5"_s);
         }},
    };
    for (const auto &pr : pripady) {
        SCOPED_TRACE(pr.tah);
        const QByteArray pred = ulozeny();
        const int krokuPred = p->UndoZaznamy.AktPozice;
        const std::string zaznamyPred = zaznamy();
        pr.uzivatel();
        // A closed dialog hands the keyboard back to the main window on a desktop; the virtual
        // screen has no window manager to do it.
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        const QByteArray po = ulozeny();
        const std::string zaznamyPo = zaznamy();
        ASSERT_TRUE(po != pred) << "the drag changed nothing";
        ASSERT_EQ(p->UndoZaznamy.AktPozice, krokuPred + 1);
        QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(ulozeny() == pred) << "undo: " << UlozenyProjekt::Rozdil(*p, ulozeny(), pred).toStdString()
                                       << "\n  junction before: " << zaznamyPred << "\n  after undo:      " << zaznamy();
        QTest::keyClick(pb, Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_TRUE(ulozeny() == po) << "redo: " << UlozenyProjekt::Rozdil(*p, ulozeny(), po).toStdString()
                                     << "\n  junction after the drag: " << zaznamyPo << "\n  after redo:             " << zaznamy();
        QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(ulozeny() == pred) << "undo after redo";
    }
    p->Zaviram_Neukladat = true;
}

// Three paths A, B, C meet at a junction and D joins a paved area; a fourth path E ends just
// out of the junction's reach and a fifth F just out of the area's. The user drags the junction,
// raises its reach in its dialog, moves the area through "Posun prvků..." or raises the area's
// reach in its dialog, so that the free end comes in reach and joins. Ctrl+Z gives back the
// project byte for byte as it saves and Alt+Backspace what the change made; after the undo each
// link is held by both its ends, so that deleting a path afterwards leaves the junction or area
// no record of it.
TEST_F(HlavniOknoPlan, AFreePathEndJoinedByAJunctionOrAreaChangeUndoesToLinksHeldOnBothSides) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        prvky;  // a whole file, and the elements' own dialogs
    const tDialogyPlanuVPripadu dialogyPlanu;
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tPrvky &seznam = p->VsechnyPrvky;
    // A from the west, B from the east, C from the south; E from the north ends half a metre beyond the reach.
    tKrizovatka *krizovatka = nullptr;
    std::vector<tCesta *> abc;
    ASSERT_NO_FATAL_FAILURE(KrizovatkaTriCest(krizovatka, abc));
    const double reachJ = krizovatka->Dosah;
    tCesta *a = abc[0];
    tCesta *e = Cesta(10, 10 + reachJ + 10.5, 10, 10 + reachJ + 0.5);
    ASSERT_EQ(e->kr[1], 0);
    // The paved area: a square 6 m wide at (40, 10), D from the east, F from the north a metre beyond the reach.
    tZpevnenaPlocha *plocha = Plocha(40, 10);
    const double reachZ = plocha->Dosah;
    tCesta *d = Cesta(52, 10, 45, 10);
    tCesta *f = Cesta(40, 13 + reachZ + 9, 40, 13 + reachZ + 1);
    ASSERT_EQ(d->kr[1], plocha->IdPrvku());
    ASSERT_EQ(f->kr[1], 0);
    // Undo and redo put copies in the elements' places: each is looked up by its id when needed.
    const int32_t idJ = krizovatka->IdPrvku(), idZ = plocha->IdPrvku(), idA = a->IdPrvku(), idD = d->IdPrvku(),
                  idE = e->IdPrvku(), idF = f->IdPrvku();
    const auto najdi = [&seznam](int32_t id) {
        const int i = seznam.NajdiPoradiPrvku(id);
        return i >= 0 ? seznam.GetItem(i) : nullptr;
    };
    const auto kriz = [&] { return dynamic_cast<tKrizovatka *>(najdi(idJ)); };
    const auto plo = [&] { return dynamic_cast<tPlocha0 *>(najdi(idZ)); };
    UkazVse();
    ASSERT_GE((Px(0, 0) - Px(1, 0)).manhattanLength(), 8) << "the plan shows too little of a metre";
    const auto vyberKrizovatku = [&] {
        ASSERT_TRUE(kriz());
        const tBod v = kriz()->DejAbsBodCary(0, 1);
        Klikni(v.xx, v.yy);
        ASSERT_TRUE(kriz()->Sel);
    };
    const auto vyberPlochu = [&] {  // by the middle of its west side
        ASSERT_TRUE(plo());
        const tBod v = plo()->DejAbsBodCary(0, 0), w = plo()->DejAbsBodCary(0, 1);
        Klikni((v.xx + w.xx) / 2, (v.yy + w.yy) / 2);
        ASSERT_TRUE(plo()->Sel);
    };
    // The element's own dialog (F2), its reach typed anew.
    const auto dosah = [&](const QString &hodnota) {
        QTimer::singleShot(0, ZaPripadu::Kontext(), [hodnota] {
            QWidget *dlg = QApplication::activeModalWidget();
            QLineEdit *pole = nullptr;
            if (auto *k = dynamic_cast<TKrizovatkaForm *>(dlg)) pole = k->eDosah;
            else if (auto *z = dynamic_cast<TZpevnenaPlochaForm *>(dlg)) pole = z->eDosah;
            ASSERT_TRUE(pole) << "no dialog of a junction or a paved area";
            Napis(pole, hodnota);
            QTest::mouseClick(static_cast<TVecForm *>(dlg)->OK, Qt::LeftButton);
        });
        QTest::keyClick(pb, Qt::Key_F2);
    };
    const auto ulozeny = [this] { return UlozenyProjekt::BezOken(*p); };
    // Every link as the file keeps it: a record of a path's end at a junction or area whose path
    // does not name it back, or a path's end naming one that keeps no record of it.
    const auto jednostranne = [&] {
        QStringList z;
        std::map<int32_t, const std::vector<tZaznamKonce> *> zaznamy;
        for (int i = 0; i < seznam.Count(); ++i)
            if (auto *k = dynamic_cast<tKrizovatka *>(seznam.GetItem(i))) zaznamy[k->IdPrvku()] = &k->Cesty;
            else if (auto *s = dynamic_cast<tPlocha0 *>(seznam.GetItem(i))) zaznamy[s->IdPrvku()] = &s->Cesty;
        std::map<int32_t, const tKomunikace0 *> cesty;
        for (int i = 0; i < seznam.Count(); ++i)
            if (auto *k = dynamic_cast<tKomunikace0 *>(seznam.GetItem(i))) cesty[k->IdPrvku()] = k;
        for (const auto &[id, zz] : zaznamy)
            for (const tZaznamKonce &r : *zz) {
                const auto it = cesty.find(r.Id);
                if (it == cesty.end() || r.Konec > 1 || it->second->kr[r.Konec] != id)
                    z << u"%1 keeps %2/%3, which does not name it"_s.arg(id).arg(r.Id).arg(int(r.Konec));
            }
        for (const auto &par : cesty)
            for (int kon = 0; kon < 2; ++kon) {
                const int32_t id = par.first;
                const tKomunikace0 *k = par.second;
                if (k->kr[kon] == 0) continue;
                const auto it = zaznamy.find(k->kr[kon]);
                const bool ma = it != zaznamy.end() &&
                                std::any_of(it->second->begin(), it->second->end(),
                                            [&](const tZaznamKonce &r) { return r.Id == id && r.Konec == kon; });
                if (!ma) z << u"%1/%2 names %3, which keeps no record of it"_s.arg(id).arg(kon).arg(k->kr[kon]);
            }
        return z.join(u"; "_s).toStdString();
    };
    ASSERT_EQ(jednostranne(), "");
    const struct {
        const char *zmena;
        int32_t pripojena;  // the path whose free end joins
        int32_t kam;
        std::function<void()> uzivatel;
    } pripady[] = {
        {"the junction dragged two metres north by its curve", idE, idJ,
         [&] {
             vyberKrizovatku();
             const tBod v = kriz()->DejAbsBodCary(0, 1);
             Tahni(Px(v.xx, v.yy), Px(v.xx, v.yy + 2));
         }},
        {"the junction moved a metre and a half north through \"Posun prvků...\"", idE, idJ,
         [&] {
             vyberKrizovatku();
             Posun(u"0"_s, u"1.5"_s);
         }},
        {"the junction's reach raised by two metres in its dialog", idE, idJ,
         [&] {
             vyberKrizovatku();
             dosah(QString::number(reachJ + 2));
         }},
        {"the paved area moved a metre and a half north through \"Posun prvků...\"", idF, idZ,
         [&] {
             vyberPlochu();
             Posun(u"0"_s, u"1.5"_s);
         }},
        {"the paved area's reach raised by two metres in its dialog", idF, idZ,
         [&] {
             vyberPlochu();
             dosah(QString::number(reachZ + 2));
         }},
    };
    for (const auto &pr : pripady) {
        SCOPED_TRACE(pr.zmena);
        const QByteArray pred = ulozeny();
        const int krokuPred = p->UndoZaznamy.AktPozice;
        pr.uzivatel();
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        const QByteArray po = ulozeny();
        ASSERT_TRUE(po != pred) << "the change changed nothing";
        ASSERT_EQ(p->UndoZaznamy.AktPozice, krokuPred + 1);
        auto *pripojena = dynamic_cast<tKomunikace0 *>(najdi(pr.pripojena));
        ASSERT_TRUE(pripojena);
        ASSERT_EQ(pripojena->kr[1], pr.kam) << "the free end did not join";
        EXPECT_EQ(jednostranne(), "") << "after the change";
        QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(ulozeny() == pred) << "undo: " << UlozenyProjekt::Rozdil(*p, ulozeny(), pred).toStdString();
        EXPECT_EQ(jednostranne(), "") << "after undo";
        QTest::keyClick(pb, Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_TRUE(ulozeny() == po) << "redo: " << UlozenyProjekt::Rozdil(*p, ulozeny(), po).toStdString();
        EXPECT_EQ(jednostranne(), "") << "after redo";
        QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(ulozeny() == pred) << "undo after redo";
        EXPECT_EQ(jednostranne(), "") << "after undo again";
    }
    // A, then D, deleted with the Delete key: neither the junction nor the area keeps a record of it.
    for (auto [x, y] : {std::pair{4.0, 10.0}, std::pair{49.0, 10.0}}) {
        Klikni(x, y);
        ASSERT_EQ(p->Vyber.Count(), 1);
        QTest::keyClick(pb, Qt::Key_Delete);
        QCoreApplication::processEvents();
    }
    ASSERT_LT(seznam.NajdiPoradiPrvku(idA), 0);
    ASSERT_LT(seznam.NajdiPoradiPrvku(idD), 0);
    ASSERT_TRUE(kriz() && plo());
    for (const auto *zaznamy : {&kriz()->Cesty, &plo()->Cesty})
        for (const tZaznamKonce &r : *zaznamy) EXPECT_TRUE(r.Id != idA && r.Id != idD) << "a record of a deleted path";
    EXPECT_EQ(jednostranne(), "") << "after the deletions";
    p->Zaviram_Neukladat = true;
}

// A path joined to a junction and one joined to a paved area, each clicked alone and moved
// through "Posun prvků...": the step takes the junction or area along, yet Ctrl+Z and
// Alt+Backspace leave selected only the path the user picked, so that Delete after the redo
// removes that path alone and the junction or area keeps the other paths joined.
TEST_F(HlavniOknoPlan, UndoAndRedoLeaveTheSelectionTheUserPicked) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        prvky;
    const tDialogyPlanuVPripadu dialogyPlanu;
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tPrvky &seznam = p->VsechnyPrvky;
    tKrizovatka *krizovatka = nullptr;
    std::vector<tCesta *> abc;
    ASSERT_NO_FATAL_FAILURE(KrizovatkaTriCest(krizovatka, abc));
    tZpevnenaPlocha *plocha = Plocha(40, 10);
    tCesta *d = Cesta(52, 10, 45, 10), *g = Cesta(40, -5, 40, 5);
    ASSERT_EQ(d->kr[1], plocha->IdPrvku());
    ASSERT_EQ(g->kr[1], plocha->IdPrvku());
    const int32_t idJ = krizovatka->IdPrvku(), idZ = plocha->IdPrvku();
    const int32_t idA = abc[0]->IdPrvku(), idB = abc[1]->IdPrvku(), idC = abc[2]->IdPrvku(), idD = d->IdPrvku(), idG = g->IdPrvku();
    const auto najdi = [&seznam](int32_t id) {
        const int i = seznam.NajdiPoradiPrvku(id);
        return i >= 0 ? seznam.GetItem(i) : nullptr;
    };
    UkazVse();
    ASSERT_GE((Px(0, 0) - Px(1, 0)).manhattanLength(), 8) << "the plan shows too little of a metre";
    const auto vybrane = [&] {
        std::vector<int32_t> ids;
        for (int i = 0; i < p->Vyber.Count(); ++i) ids.push_back(p->Vyber.GetItem(i)->IdPrvku());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const struct {
        const char *pripad;
        int32_t cesta;
        double x, y;  // a point of the path the user clicks
        int32_t uzel;
        std::vector<int32_t> ostatni;  // the other paths joined to it
    } pripady[] = {
        {"a path joined to a junction", idA, 4, 10, idJ, {idB, idC}},
        {"a path joined to a paved area", idD, 49, 10, idZ, {idG}},
    };
    for (const auto &pr : pripady) {
        SCOPED_TRACE(pr.pripad);
        Klikni(pr.x, pr.y);
        ASSERT_EQ(vybrane(), std::vector<int32_t>{pr.cesta});
        const int krokuPred = p->UndoZaznamy.AktPozice;
        Posun(u"0"_s, u"0.5"_s);
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        ASSERT_EQ(p->UndoZaznamy.AktPozice, krokuPred + 1);
        EXPECT_EQ(vybrane(), std::vector<int32_t>{pr.cesta}) << "after the move";
        QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(vybrane(), std::vector<int32_t>{pr.cesta}) << "after undo";
        QTest::keyClick(pb, Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(vybrane(), std::vector<int32_t>{pr.cesta}) << "after redo";
        QTest::keyClick(pb, Qt::Key_Delete);
        QCoreApplication::processEvents();
        EXPECT_EQ(najdi(pr.cesta), nullptr) << "Delete left the path";
        ASSERT_NE(najdi(pr.uzel), nullptr) << "Delete removed the junction or area with the path";
        for (int32_t id : pr.ostatni) {
            auto *k = dynamic_cast<tKomunikace0 *>(najdi(id));
            ASSERT_TRUE(k);
            EXPECT_EQ(k->kr[1], pr.uzel) << "path " << id << " fell apart";
        }
    }
    p->Zaviram_Neukladat = true;
}

// "Výběr prvků podle kategorie" (Ctrl+Shift+K) takes the keys in its list of kinds at once:
// Down chooses a row, the first letters of a kind choose that kind alone, and Enter selects
// its elements in the plan.
TEST_F(HlavniOknoPlan, SelectByKindTakesTheKeysInItsListOfKinds) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        prvky;
    const tDialogyPlanuVPripadu dialogyPlanu;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tCesta *cesta = Cesta(0, 0, 10, 0);
    for (double x : {20.0, 30.0}) Praporek(x, 5);
    p->Deselect(plan);
    bool otevreno = false, fokusVSeznamu = false, sipkaVybrala = false;
    QString nazev;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = dynamic_cast<TVyberKategoriiPrvkuForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        otevreno = true;
        ASSERT_TRUE(Cekani::Aktivni(d));
        fokusVSeznamu = Cekani::Dockej([&] { return QApplication::focusWidget() == d->eSeznam; });
        if (!fokusVSeznamu) {
            nazev = QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) : u"nothing"_s;
            d->reject();
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        sipkaVybrala = d->eSeznam->selectedItems().size() == 1 && d->btnOk->isEnabled();
        // The path's kind, as the list names it, typed by its first letters.
        nazev.clear();
        for (int i = 0; i < d->eSeznam->count(); ++i)
            if (d->eSeznam->item(i)->text().startsWith(u"Cest"_s)) nazev = d->eSeznam->item(i)->text();
        QTest::keyClicks(QApplication::focusWidget(), u"cest"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (d->isVisible()) d->reject();
    });
    QTest::keyClick(plan->PaintBox(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(otevreno);
    EXPECT_TRUE(fokusVSeznamu) << "the keys do not go to the list of kinds but to " << nazev.toStdString();
    EXPECT_TRUE(sipkaVybrala) << "Down chose no row";
    EXPECT_FALSE(nazev.isEmpty()) << "no kind of paths in the list";
    ASSERT_EQ(p->Vyber.Count(), 1);
    EXPECT_EQ(p->Vyber.GetItem(0), cesta);
    p->Zaviram_Neukladat = true;
}

// Paths A, B, D and E, junctions J1 and J2 and a paved area Z: A joins J1, B runs from J1 to
// J2, D from J1 to Z, E lies free. The user picks a part of them with the right button (Shift
// adds to the selection) or all of them (Ctrl+Shift+A) and moves or turns it through its dialog,
// typed key by key, or drags it with the left button. Each end then holds what it reaches after
// the command: a path moved together with its junction or area keeps the link, an end whose
// partner stayed behind lets go, an end brought within a junction's reach joins it though
// neither moved with the other; every link is held on both sides, and Ctrl+Z gives back the
// project byte for byte as it saves.
TEST_F(HlavniOknoPlan, MovingOrTurningPartOfAPathNetworkRejoinsEachEndToWhatItReaches) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        prvky;
    const tDialogyPlanuVPripadu dialogyPlanu;
    const tLeveTlacitkoVybira leve;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tPrvky &seznam = p->VsechnyPrvky;
    std::map<int32_t, std::string> jmena;
    const auto pojmenuj = [&](tObjektHT *e, const char *jmeno) { jmena[e->IdPrvku()] = jmeno; };
    tKrizovatka *j1 = Krizovatka(10, 10, 3);
    pojmenuj(j1, "J1");
    pojmenuj(Krizovatka(30, 10, 3), "J2");
    pojmenuj(Plocha(10, 30, 10), "Z");
    const struct {
        double x1, y1, x2, y2;
        const char *jmeno;
    } cesty[] = {{0, 10, 8, 10, "A"}, {12, 10, 28, 10, "B"}, {10, 12, 10, 26, "D"}, {50, 10, 40, 10, "E"}};
    for (const auto &c : cesty) pojmenuj(Cesta(c.x1, c.y1, c.x2, c.y2), c.jmeno);
    // Each path's ends by their partners' names, then each junction's and area's records; a
    // link held on one side only is named as such.
    const auto napojeni = [&] {
        QStringList s;
        std::map<int32_t, QStringList> zaznamy;
        for (int i = 0; i < seznam.Count(); ++i) {
            tObjektHT *e = seznam.GetItem(i);
            const std::vector<tZaznamKonce> *c = nullptr;
            if (auto *k = dynamic_cast<tKrizovatka *>(e)) c = &k->Cesty;
            else if (auto *a = dynamic_cast<tPlocha0 *>(e)) c = &a->Cesty;
            for (size_t r = 0; c && r < c->size(); ++r)
                zaznamy[e->IdPrvku()] << QString::fromStdString(jmena[(*c)[r].Id]) + QString::number((*c)[r].Konec);
        }
        for (int i = 0; i < seznam.Count(); ++i) {
            auto *c = dynamic_cast<tCesta *>(seznam.GetItem(i));
            if (!c) continue;
            const std::string jmeno = jmena[c->IdPrvku()];
            QStringList konce;
            for (int kon = 0; kon < 2; ++kon) {
                if (!c->kr[kon]) {
                    konce << u"-"_s;
                    continue;
                }
                QString k = QString::fromStdString(jmena.count(c->kr[kon]) ? jmena[c->kr[kon]] : "?");
                if (!zaznamy[c->kr[kon]].removeOne(QString::fromStdString(jmeno) + QString::number(kon)))
                    k += u" (no record there)"_s;
                konce << k;
            }
            s << QString::fromStdString(jmeno) + u":"_s + konce.join(u","_s);
        }
        for (const auto &[id, zbyle] : zaznamy)
            if (!zbyle.isEmpty())
                s << QString::fromStdString(jmena[id]) + u" keeps records of "_s + zbyle.join(u" "_s);
        return s.join(u" "_s).toStdString();
    };
    const std::string vychozi = "A:-,J1 B:J1,J2 D:J1,Z E:-,-";
    ASSERT_EQ(napojeni(), vychozi);
    QTest::keyClick(pb, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(p->Vyber.Count(), seznam.Count());
    okno->Akce(u"aZobrazitVybrane"_s)->trigger();
    QTest::keyClick(pb, Qt::Key_Escape);
    ASSERT_EQ(p->Vyber.Count(), 0);
    // Where the pointer takes each element alone: a path by its middle, J1 by a point of its
    // curves, J2 (one path) by its centre, Z by its east side.
    const tBod naJ1 = j1->DejAbsBodCary(0, 1);
    const std::map<std::string, tBod> kde = {{"A", {4, 10}},   {"B", {20, 10}}, {"D", {10, 19}}, {"E", {45, 10}},
                                             {"J1", naJ1},     {"J2", {30, 10}}, {"Z", {13, 30}}};
    const auto vyber = [&](const std::vector<std::string> &co) {
        if (co.empty()) {
            QTest::keyClick(pb, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        }
        for (size_t i = 0; i < co.size(); ++i) {
            const tBod b = kde.at(co[i]);
            QTest::mouseClick(pb, Qt::RightButton, i == 0 ? Qt::KeyboardModifiers() : Qt::ShiftModifier, Px(b.xx, b.yy));
        }
    };
    const struct {
        const char *nazev;
        std::vector<std::string> vybrat;  // none: Ctrl+Shift+A
        std::function<void()> prikaz;
        std::string ocekavane;
    } pripady[] = {
        {"everything moved 5 m east and 5 m north", {}, [&] { Posun(u"5"_s, u"5"_s); }, vychozi},
        {"everything turned by 90 degrees about J1", {}, [&] { Otoc(u"90"_s, u"10"_s, u"10"_s); }, vychozi},
        {"A alone moved 20 m east: its end comes to J2, which stayed", {"A"}, [&] { Posun(u"20"_s, u"0"_s); },
         "A:-,J2 B:J1,J2 D:J1,Z E:-,-"},
        {"J2 alone moved 20 m north: B's end stays behind, free", {"J2"}, [&] { Posun(u"0"_s, u"20"_s); },
         "A:-,J1 B:J1,- D:J1,Z E:-,-"},
        {"J1 with A and D moved 20 m south: they keep it, B and Z let go", {"A", "D", "J1"}, [&] { Posun(u"0"_s, u"-20"_s); },
         "A:-,J1 B:-,J2 D:J1,- E:-,-"},
        {"J1 with A and D dragged 20 m south by D with the left button", {"A", "D", "J1"},
         [&] { Tahni(Px(10, 19), Px(10, -1)); },
         "A:-,J1 B:-,J2 D:J1,- E:-,-"},
        {"Z and D moved 3 m west: D keeps Z and leaves J1's reach", {"Z", "D"}, [&] { Posun(u"-3"_s, u"0"_s); },
         "A:-,J1 B:J1,J2 D:-,Z E:-,-"},
        {"Z alone moved 20 m north: D's end stays behind, free", {"Z"}, [&] { Posun(u"0"_s, u"20"_s); },
         "A:-,J1 B:J1,J2 D:J1,- E:-,-"},
        {"B and J2 turned by 180 degrees about J2: B keeps J2 on its other side, J1 lets go", {"B", "J2"},
         [&] { Otoc(u"180"_s, u"30"_s, u"10"_s); }, "A:-,J1 B:-,J2 D:J1,Z E:-,-"},
    };
    for (const auto &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        QTest::keyClick(pb, Qt::Key_Escape);
        const QByteArray pred = UlozenyProjekt::BezOken(*p);
        const int krokuPred = p->UndoZaznamy.AktPozice;
        vyber(pr.vybrat);
        ASSERT_EQ(p->Vyber.Count(), pr.vybrat.empty() ? seznam.Count() : int(pr.vybrat.size()));
        for (const std::string &n : pr.vybrat) {
            bool vybran = false;
            for (int i = 0; i < p->Vyber.Count(); ++i) vybran |= jmena[p->Vyber.GetItem(i)->IdPrvku()] == n;
            ASSERT_TRUE(vybran) << n << " is not selected";
        }
        pr.prikaz();
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        ASSERT_EQ(p->UndoZaznamy.AktPozice, krokuPred + 1) << "the command made no undo step";
        EXPECT_EQ(napojeni(), pr.ocekavane);
        QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(UlozenyProjekt::BezOken(*p) == pred)
            << "undo: " << UlozenyProjekt::Rozdil(*p, UlozenyProjekt::BezOken(*p), pred).toStdString();
        EXPECT_EQ(napojeni(), vychozi) << "after undo";
    }
    p->Zaviram_Neukladat = true;
}

// "Výběr prvků podle kategorie" (Ctrl+Shift+K) opens with the kinds of the selection chosen and
// no other: with nothing selected nothing is chosen, OK is grey and Enter leaves the dialog open
// (the focus in the list chooses no row by itself); Space chooses the row the focus frame is on
// and Enter then selects that kind's elements.
TEST_F(HlavniOknoPlan, SelectByKindOpensWithOnlyTheSelectedKindsChosen) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        prvky;
    const tDialogyPlanuVPripadu dialogyPlanu;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    tPrvky &seznam = p->VsechnyPrvky;
    tCesta *cesta = Cesta(0, 0, 10, 0);
    const std::vector<tObjektHT *> vlajky{Praporek(20, 5), Praporek(30, 5)};
    const auto druh = [&](const tObjektHT *e) { return ElementTypeName(int16_t(e->WhoAmI(nullptr, p))); };
    struct tPripad {
        const char *nazev;
        std::vector<tObjektHT *> vybrane;  // the selection the dialog opens on
    };
    const tPripad pripady[] = {
        {"nothing selected", {}},
        {"one flag selected", {vlajky[0]}},
        {"the path and a flag selected", {cesta, vlajky[1]}},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        p->Deselect(plan);
        for (tObjektHT *e : pr.vybrane) p->Select(e, plan, true);
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        QStringList zvolene, ocekavane;
        for (tObjektHT *e : pr.vybrane) ocekavane << druh(e);
        bool otevreno = false, fokusVSeznamu = false, okPovolen = false, zustal = false, vyberBeze = false;
        QString mezerou;
        QObject radek;
        QTimer::singleShot(0, &radek, [&] {
            auto *d = dynamic_cast<TVyberKategoriiPrvkuForm *>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            otevreno = true;
            ASSERT_TRUE(Cekani::Aktivni(d));
            fokusVSeznamu = Cekani::Dockej([&] { return QApplication::focusWidget() == d->eSeznam; });
            for (QListWidgetItem *i : d->eSeznam->selectedItems()) zvolene << i->text();
            okPovolen = d->btnOk->isEnabled();
            if (!fokusVSeznamu || !zvolene.isEmpty()) {
                // Enter takes the kinds the selection brought.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                Cekani::Dockej([&] { return !d->isVisible(); });
                if (d->isVisible()) d->reject();
                return;
            }
            QTest::keyClick(d->eSeznam, Qt::Key_Return);
            Cekani::Obehni();
            zustal = d->isVisible();
            vyberBeze = p->Vyber.Count() == 0;
            if (!zustal) return;
            // Space chooses the row the focus frame is on.
            QTest::keyClick(d->eSeznam, Qt::Key_Space);
            if (d->eSeznam->currentItem() && d->eSeznam->currentItem()->isSelected()) mezerou = d->eSeznam->currentItem()->text();
            okPovolen = d->btnOk->isEnabled();
            QTest::keyClick(d->eSeznam, Qt::Key_Return);
            Cekani::Dockej([&] { return !d->isVisible(); });
            if (d->isVisible()) d->reject();
        });
        QTest::keyClick(plan->PaintBox(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(otevreno);
        EXPECT_TRUE(fokusVSeznamu) << "the keys do not go to the list of kinds";
        QStringList zvoleneDruhy;
        for (const QString &t : zvolene) zvoleneDruhy << t.section(u" ("_s, 0, 0);
        ocekavane.removeDuplicates();
        ocekavane.sort();
        zvoleneDruhy.sort();
        EXPECT_EQ(zvoleneDruhy, ocekavane) << "chosen at opening: " << zvolene.join(u", "_s).toStdString();
        EXPECT_TRUE(okPovolen) << "OK is grey with a kind chosen";
        if (!pr.vybrane.empty()) {
            // The kinds of the selection: every element of those kinds is selected now.
            size_t cekano = 0;
            for (int i = 0; i < seznam.Count(); ++i)
                if (ocekavane.contains(druh(seznam.GetItem(i)))) ++cekano;
            EXPECT_EQ(size_t(p->Vyber.Count()), cekano);
            continue;
        }
        EXPECT_TRUE(zustal) << "Enter with nothing chosen closed the dialog";
        EXPECT_TRUE(vyberBeze) << "Enter with nothing chosen selected elements";
        ASSERT_FALSE(mezerou.isEmpty()) << "Space chose no row";
        ASSERT_GT(p->Vyber.Count(), 0);
        for (int i = 0; i < p->Vyber.Count(); ++i)
            EXPECT_TRUE(mezerou.startsWith(druh(p->Vyber.GetItem(i)))) << "selected a " << druh(p->Vyber.GetItem(i)).toStdString() << ", chosen " << mezerou.toStdString();
    }
    p->Zaviram_Neukladat = true;
}

// Enter in "Výběr prvků podle kategorie" with no kind chosen (the user took the mark off the
// row the list opened on, or the row Down chose) leaves the dialog open with the focus in the
// list and OK grey; the kind chosen again by Ctrl+Space, Enter selects its elements.
TEST_F(HlavniOknoPlan, SelectByKindEnterWithNothingChosenStaysInTheList) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        prvky;
    const tDialogyPlanuVPripadu dialogyPlanu;
    ASSERT_NO_FATAL_FAILURE(NovyPlan());
    // Two kinds, so that the row the keys leave chosen again decides what is selected.
    tCesta *cesta = Cesta(0, 0, 10, 0);
    tPraporek *vlajka = Praporek(20, 5);
    struct tPripad {
        const char *nazev;
        std::vector<Qt::Key> predtim;  // keys pressed in the list before the mark is taken off
        bool mysi;                     // the mark taken off by a Ctrl+click on the row, not Ctrl+Space
    };
    const tPripad pripady[] = {
        {"the row the list opened on chosen by Space, Ctrl+Space", {Qt::Key_Space}, false},
        {"the row Down chose, Ctrl+Space", {Qt::Key_Down}, false},
        {"the row Down chose, Ctrl+click", {Qt::Key_Down}, true},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        p->Deselect(plan);
        // The main window has the keys again once the dialog of the row before is gone.
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        bool otevreno = false, prazdny = false, okSedy = false, zustal = false, fokusVSeznamu = false, zavrel = false;
        QString kde, zvoleny;
        QObject radek;
        QTimer::singleShot(0, &radek, [&] {
            auto *d = dynamic_cast<TVyberKategoriiPrvkuForm *>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            otevreno = true;
            ASSERT_TRUE(Cekani::Aktivni(d));
            if (!Cekani::Dockej([&] { return QApplication::focusWidget() == d->eSeznam; })) {
                d->reject();
                return;
            }
            for (Qt::Key k : pr.predtim) QTest::keyClick(QApplication::focusWidget(), k);
            if (pr.mysi) {
                QListWidgetItem *r = d->eSeznam->currentItem();
                if (r)
                    QTest::mouseClick(d->eSeznam->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                      d->eSeznam->visualItemRect(r).center());
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
            }
            prazdny = d->eSeznam->selectedItems().isEmpty();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Cekani::Obehni();
            zustal = d->isVisible();
            okSedy = !d->btnOk->isEnabled();
            QWidget *f = QApplication::focusWidget();
            fokusVSeznamu = f == d->eSeznam;
            kde = f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName() : u"nothing"_s;
            if (!zustal || !fokusVSeznamu) {
                if (d->isVisible()) d->reject();
                return;
            }
            // The same row chosen again: Enter now selects its kind.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
            if (d->eSeznam->currentItem()) zvoleny = d->eSeznam->currentItem()->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            zavrel = Cekani::Dockej([&] { return !d->isVisible(); });
            if (d->isVisible()) d->reject();
        });
        QTest::keyClick(plan->PaintBox(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(otevreno);
        ASSERT_TRUE(prazdny) << "the mark was not taken off the chosen row";
        EXPECT_TRUE(zustal) << "Enter with nothing chosen closed the dialog";
        EXPECT_TRUE(okSedy) << "OK is not grey with nothing chosen";
        EXPECT_TRUE(fokusVSeznamu) << "Enter with nothing chosen moved the focus to " << kde.toStdString();
        if (!zustal || !fokusVSeznamu) continue;
        EXPECT_TRUE(zavrel) << "Enter with a kind chosen again left the dialog open";
        ASSERT_FALSE(zvoleny.isEmpty());
        ASSERT_EQ(p->Vyber.Count(), 1);
        tObjektHT *e = p->Vyber.GetItem(0);
        const QString druh = ElementTypeName(int16_t(e->WhoAmI(nullptr, p)));
        EXPECT_TRUE(zvoleny.startsWith(druh)) << "selected a " << druh.toStdString() << ", chosen " << zvoleny.toStdString();
    }
    p->Zaviram_Neukladat = true;
}
