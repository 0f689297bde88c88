// The program's dialogs and windows as a user on a 1280 × 800 screen meets them: every
// element dialog of the kind-code factory, the project's dialogs, the print dialogs, the
// settings and the plant list fit the screen with their buttons, no text shows the "&" of a
// mnemonic as a character, no two controls of a page share a mnemonic, every button and menu
// item has one, and a number outside
// what a field can hold is refused with the field focused and nothing written.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QStackedWidget>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/Lokalizace.h"
#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/UkazkovaZahrada.h"
#include "dialogs/features/ui/InventarizaceZasahDet.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "printing/reports/ui/InventarizaceZobraz.h"
#include "printing/reports/ui/rZavlahy.h"
#include "shell/ui/nastaveni/NastaveniForm.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"
#include "core/Stream.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "printing/reports/Legenda.h"
#include "printing/RozvrzeniSerazene.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/RozvrzeniForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/OProgramuForm.h"
#include "core/Slozky.h"
#include "shell/ui/nastaveni/ConfigForm.h"
#include "terrain3d/ui/StinyForm.h"
#include "common/Cekani.h"
#include "elements/landscape/PrvekRostlina.h"
#include "planview/ui/PohledyForm.h"
#include "planview/ui/VrstvyForm.h"
#include "printing/PohledyKamery.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "printing/ui/TiskPudorysuForm.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "terrain3d/ui/TerenForm.h"

namespace {

using Registrace = tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                                 tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                                 tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie,
                                 tKrokRegistrace::FormularePrvku, tKrokRegistrace::InformaceOVyrobcich,
                                 tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                                 tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// Both checks of one window on every page of its tabs and stacked pages, as the user turns
// them, its failures named by the window (and the page).
void Zkontroluj(QWidget *okno, const QString &jmeno, QStringList &chyby) {
    const QSize s = KontrolaOken::VelikostPriZobrazeni(okno, {1280, 800});
    std::printf("%s: %d x %d\n", qPrintable(jmeno), s.width(), s.height());
    // HORTANA_OKNA_PNG names a folder for a picture of each window, to look at them.
    if (const QString slozka = qEnvironmentVariable("HORTANA_OKNA_PNG"); !slozka.isEmpty()) {
        okno->resize(s);
        okno->grab().save(QDir(slozka).filePath(jmeno + QStringLiteral(".png")));
    }
    for (const QString &c : KontrolaOken::ViditelneAmpersandy(okno)) chyby << jmeno + QStringLiteral(": ") + c;
    QStringList naStrankach;
    KontrolaOken::KazdaStranka(okno, [&](const QString &strana) {
        const QString kde = strana.isEmpty() ? jmeno : jmeno + QStringLiteral(" / ") + strana;
        // The window's size is that of its largest page: it is told once; a page's own buttons
        // are looked at on it.
        QStringList nevejde = KontrolaOken::NevejdeSe(okno);
        if (!strana.isEmpty()) nevejde = nevejde.filter(QStringLiteral("lies outside"));
        for (const QString &c : nevejde + KontrolaOken::OrezaneTexty(okno)) naStrankach << kde + QStringLiteral(": ") + c;
        // Alt with a letter reaches one control of what the user sees, and every button.
        for (const QString &c : KontrolaOken::KolizeMnemonik(okno) + KontrolaOken::TlacitkaBezPismene(okno))
            naStrankach << kde + QStringLiteral(": ") + c;
    });
    for (const QString &c : KontrolaOken::PolozkyBezPismene(okno) + KontrolaOken::NabidkyAkciBezPismen(okno)) naStrankach << jmeno + QStringLiteral(": ") + c;
    naStrankach.removeDuplicates();
    chyby << naStrankach;
    // A smallest size set below what the controls need lets the user cut them.
    if (okno->minimumWidth() > 0 && okno->minimumSizeHint().isValid() && okno->minimumWidth() < okno->minimumSizeHint().width())
        chyby << jmeno + QStringLiteral(": can be narrowed to %1 px, its controls need %2 px")
                             .arg(okno->minimumWidth()).arg(okno->minimumSizeHint().width());
}

// Every modal window that opens while it lives is checked and then cancelled, as a user
// looks at it and presses Esc. A window a command leaves open beside the plan (the project's
// notes) is closed when it goes, as the user closes it: left on the screen it would lie over
// the windows of the cases that follow.
struct tHlidacOken {
    QStringList chyby;
    QStringList videno;
    QTimer casovac;
    QList<QWidget *> predtim = QApplication::topLevelWidgets();
    ~tHlidacOken() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !predtim.contains(w)) w->close();
    }
    tHlidacOken() {
        casovac.setInterval(5);
        QObject::connect(&casovac, &QTimer::timeout, [this] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m->property("zkontrolovano").toBool()) return;
            m->setProperty("zkontrolovano", true);
            videno << m->windowTitle();
            Zkontroluj(m, m->windowTitle(), chyby);
            if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
            else m->close();
        });
        casovac.start();
    }
};


// The kinds whose element has a dialog in the factory.
std::vector<std::pair<int16_t, QString>> DruhySDialogem() {
    std::vector<std::pair<int16_t, QString>> druhy;
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    for (int i = 0; i < pocet; ++i) {
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(tabulka[i].Kod));
        if (d) druhy.push_back({tabulka[i].Kod, QString::fromUtf8(tabulka[i].Trida)});
    }
    return druhy;
}

} // namespace

TEST(OknaNaObrazovce, EveryElementDialogFitsWithItsButtonsAndShowsNoMnemonic) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tHlidacOken hlidac;
    const auto druhy = DruhySDialogem();
    // The factory holds the dialogs of every kind the program edits.
    ASSERT_GE(druhy.size(), 60u);
    QStringList chyby;
    for (const auto &[kod, trida] : druhy) {
        tPrvekSDialogem p(kod);
        if (!p.prvek || !p.dialog) {
            chyby << trida + QStringLiteral(": no element or dialog");
            continue;
        }
        p.dialog->show();
        // The caption names the kind as the factory's table does, also where it differs from
        // the kind's name in lists (a pond's dialog is "Jezírko", its kind "Vodní plocha").
        const QString titulek = QString::fromUtf8(KodyPrvku::NajdiDruh(kod)->TitulekDialogu);
        if (p.dialog->windowTitle() != titulek)
            chyby << QStringLiteral("%1 (%2): caption \"%3\", not \"%4\"")
                         .arg(trida)
                         .arg(kod)
                         .arg(p.dialog->windowTitle(), titulek);
        Zkontroluj(p.dialog.get(), QStringLiteral("%1 (%2)").arg(trida).arg(kod), chyby);
        p.dialog->reject();
    }
    chyby << hlidac.chyby;
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

TEST(OknaNaObrazovce, ProjectAndPrintDialogsFitWithTheirButtonsAndShowNoMnemonic) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tProjekt p;
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, &p));
    ASSERT_TRUE(rt);
    rt->SetIdPrvku(p.Rozvrzeni.DejVolneIdPrvku());
    p.Rozvrzeni.Add(rt);
    QStringList chyby;
    {
        tHlidacOken hlidac;
        tDialogyPlanu dialogy;
        // Every dialog the project's settings commands open, with what each needs.
        for (int d = int(tDialogNastaveni::Vrstvy); d <= int(tDialogNastaveni::SpravceTerenu); ++d) {
            tNastaveniDialogu data;
            data.Objekt = rt;
            dialogy.Nastaveni(tDialogNastaveni(d), &p, data);
        }
        tMnohoUhelnikData mnohoUhelnik;
        dialogy.MnohoUhelnik(&p, mnohoUhelnik);
        tPosunPrvkuData posun;
        dialogy.PosunPrvku(&p, p.Vyber, posun);
        tOtoceniPrvkuData otoceni;
        dialogy.OtoceniPrvku(&p, p.Vyber, otoceni);
        tZmenaVelikostiPrvkuData velikost;
        dialogy.ZmenaVelikostiPrvku(&p, p.Vyber, velikost);
        tZarovnaniVRozvrzeniData zarovnani;
        dialogy.ZarovnaniPrvkuVRozvrzeni(&p, zarovnani);
        tTextKPrvkumData text;
        dialogy.TextKPrvkum(text);
        // The print layout's parameters, the project's parameters and the grid are among them,
        // as the user meets them from the menus.
        for (const char *titulek : {"Rozvržení tisku", "Nastavení parametrů projektu", "Nastavení rastru"})
            EXPECT_TRUE(hlidac.videno.contains(QString::fromUtf8(titulek)))
                << titulek << " did not open; seen: " << hlidac.videno.join(QStringLiteral(", ")).toStdString();
        chyby << hlidac.chyby;
    }
    {
        tRozvrzeniTiskuSeznamSerazeny seznam;
        seznam.push_back(rt);
        TExportPdfForm f;
        f.Nastav(seznam, &p, false);
        f.show();
        Zkontroluj(&f, QStringLiteral("Export do PDF"), chyby);
    }
    {
        TRozvrzeniTiskuForm f;
        f.Nastav2(rt, &p, false);
        f.show();
        Zkontroluj(&f, QStringLiteral("Rozvržení tisku (parametry)"), chyby);
    }
    {
        TRozvrzeniForm f;
        f.Nastav(&p, false);
        f.show();
        Zkontroluj(&f, QStringLiteral("Rozvržení tisku (seznam)"), chyby);
    }
    {
        TStinyForm f;
        f.Nastav(&p);
        f.show();
        Zkontroluj(&f, QStringLiteral("Nastavení stínů"), chyby);
    }
    {
        TConfigForm f;
        f.show();
        Zkontroluj(&f, QStringLiteral("Možnosti"), chyby);
    }
    {
        TLegendaZobrazForm f;
        f.Nastav(&p, Legenda::DejLegendu(&p), true);
        f.show();
        Zkontroluj(&f, QStringLiteral("Seznam rostlin"), chyby);
    }
    p.Rozvrzeni.FreeObjectsAndClear();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The windows of the plant list, the databank, irrigation and survey opened on the sample garden
// as the user opens them: each fits 1280 × 800 and shows every caption, heading, tab and cell
// whole.
TEST(OknaNaObrazovce, WindowsOnTheSampleGardenFitAndShowTheirTextsWhole) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "the built sample garden could not be read";
    tProjekt *p = zahrada.Projekt.get();
    struct tRadek {
        const char *nazev;
        std::function<std::unique_ptr<QWidget>()> otevri;
    };
    const tRadek radky[] = {
        {"Seznam rostlin - Vlastnosti",
         [p] {
             auto f = std::make_unique<TLegendaForm>();
             f->Nastav2(Legenda::DejLegendu(p), false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Databanka rostlin", [] { return std::unique_ptr<QWidget>(std::make_unique<TDbfDrevinyForm>()); }},
        {"Databanka rostlin s fotografiemi",
         [] {
             auto f = std::make_unique<TDbfDrevinyForm>();
             if (!f->eFoto->isChecked()) f->eFoto->click();
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Označení závlah",
         [p] {
             auto f = std::make_unique<TZavlahyOznaceniForm>();
             f->Nastav(p);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Seznam prvků závlah",
         [p] {
             auto f = std::make_unique<TrZavlahyRep>();
             f->Nastav(p);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Inventarizace",
         [p] {
             auto f = std::make_unique<TInventarizaceZobrazForm>();
             f->Nastav(p);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Zásah - podrobnosti",
         [] {
             auto f = std::make_unique<TInventarizaceZasahDetForm>();
             f->Nastav(0, 0, QString());
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Nastavení parametrů projektu",
         [p] {
             auto f = std::make_unique<TNastaveniForm>();
             f->Nastav(p, 0, toPudorys);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Nastavení programu", [] { return std::unique_ptr<QWidget>(std::make_unique<TConfigForm>()); }},
    };
    QStringList chyby;
    for (const tRadek &r : radky) {
        std::unique_ptr<QWidget> okno = r.otevri();
        okno->show();
        Zkontroluj(okno.get(), QString::fromUtf8(r.nazev), chyby);
        okno->hide();
    }
    chyby.removeDuplicates();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The user's own names are long where the work needs them: a layout, a layer, a terrain, a
// plant and the project's file named at length. Every window and dialog that shows them,
// opened on the sample garden, still fits 1280 × 800 and shows them whole on every page.
TEST(OknaNaObrazovce, WindowsShowingLongNamesTheUserGaveFitAndShowThemWhole) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "the built sample garden could not be read";
    tProjekt *p = zahrada.Projekt.get();
    const QString dlouhy = QStringLiteral("Osazovací plán předzahrádky u severní fasády domu - varianta B (schváleno investorem 12. 3.)");
    // The layout shown first.
    tRozvrzeniTiskuSeznamSerazeny rozvrzeni;
    rozvrzeni.NaplnZ(p->Rozvrzeni);
    ASSERT_FALSE(rozvrzeni.empty());
    tRozvrzeniTisku *rt = rozvrzeni.front();
    rt->Nazev = dlouhy;
    // The working layer.
    ASSERT_GT(p->Vrstvy.Count(), p->PracovniVrstva);
    p->Vrstvy[p->PracovniVrstva]->Nazev = dlouhy;
    // A terrain (the garden's own, or one the user made).
    if (p->Teren.Count() == 0) {
        auto *t = new tTeren(p);
        t->SetIdPrvku(p->Teren.DejVolneIdPrvku());
        p->Teren.Add(t);
    }
    auto *teren = dynamic_cast<tTeren *>(p->Teren[0]);
    ASSERT_TRUE(teren);
    teren->Nazev = dlouhy;
    // A plant of the garden under the longest names its record holds, and a planted one of it.
    tRostlina *rostlina = nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count() && !rostlina; ++i) rostlina = dynamic_cast<tRostlina *>(p->VsechnyPrvky[i]);
    ASSERT_TRUE(rostlina);
    const auto *vlastni = dynamic_cast<const tRostlinyProjektu *>(p->DrevinyMale.get());
    auto *zaznam = const_cast<tDrevina *>(DrevinyGlobalne::Databanka()->RStrom_P(rostlina->r.Rost, vlastni));
    ASSERT_TRUE(zaznam);
    const int delkaNazvu = int(sizeof(zaznam->Lat_Win1250)) - 1;
    DrevinyDat::NastavLatinskyNazev(*zaznam, dlouhy.left(delkaNazvu));
    DrevinyDat::NastavNarodniNazev(*zaznam, dlouhy.right(delkaNazvu));
    ASSERT_EQ(DrevinyDat::DejLatinskyNazev(*zaznam), dlouhy.left(delkaNazvu));
    // A view.
    tPohled *pohled = nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count() && !pohled; ++i) pohled = dynamic_cast<tPohled *>(p->VsechnyPrvky[i]);
    ASSERT_TRUE(pohled);
    pohled->Jmeno = dlouhy;
    // The project's file.
    const QString soubor = p->NazevSouboru;
    p->NazevSouboru = QFileInfo(soubor).absolutePath() + QLatin1Char('/') + dlouhy + QStringLiteral(".prj");

    QStringList chyby;
    {
        tHlidacOken hlidac;
        tDialogyPlanu dialogy;
        for (int d = int(tDialogNastaveni::Vrstvy); d <= int(tDialogNastaveni::SpravceTerenu); ++d) {
            tNastaveniDialogu data;
            data.Objekt = rt;
            dialogy.Nastaveni(tDialogNastaveni(d), p, data);
        }
        chyby << hlidac.chyby;
    }
    struct tRadek {
        const char *nazev;
        std::function<std::unique_ptr<QWidget>()> otevri;
    };
    const tRadek radky[] = {
        {"Export do PDF",
         [&] {
             auto f = std::make_unique<TExportPdfForm>();
             f->Nastav(rozvrzeni, p, false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Tisk rozvržení tisku",
         [&] {
             auto f = std::make_unique<TTiskPudorysuForm>();
             f->Nastav(rt, p, false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Rozvržení tisku (seznam)",
         [&] {
             auto f = std::make_unique<TRozvrzeniForm>();
             f->Nastav(p, false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Rozvržení tisku (parametry)",
         [&] {
             auto f = std::make_unique<TRozvrzeniTiskuForm>();
             f->Nastav2(rt, p, false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Vrstva",
         [&] {
             auto f = std::make_unique<TVrstvaForm>();
             f->Nastav(p->Vrstvy[p->PracovniVrstva]);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Odstranění vrstvy",
         [&] {
             auto f = std::make_unique<TVrstvyAkcePriMazaniForm>();
             f->Nastav(p, p->PracovniVrstva);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Správce modelací terénu",
         [&] {
             auto f = std::make_unique<TTerenCfgForm>();
             f->NASTAV(p, nullptr);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Vlastnosti modelace terénu",
         [&] {
             auto f = std::make_unique<TTerenForm>();
             f->Nastav2(teren, false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Pohledy",
         [&] {
             auto f = std::make_unique<TPohledyForm>();
             f->Nastav(p, nullptr, false);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Seznam rostlin",
         [&] {
             auto f = std::make_unique<TLegendaZobrazForm>();
             f->Nastav(p, Legenda::DejLegendu(p), true);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"Databanka rostlin", [] { return std::unique_ptr<QWidget>(std::make_unique<TDbfDrevinyForm>()); }},
    };
    for (const tRadek &r : radky) {
        std::unique_ptr<QWidget> okno = r.otevri();
        okno->show();
        Zkontroluj(okno.get(), QString::fromUtf8(r.nazev), chyby);
        okno->hide();
    }
    {
        // The planted one's own dialog.
        tVyber vyber{p};
        vyber.Add(rostlina, false);
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(kpRostlina));
        auto *f = dynamic_cast<TVecForm *>(d.get());
        ASSERT_TRUE(f);
        f->Nastav(&vyber, nullptr, false);
        f->show();
        Zkontroluj(f, f->windowTitle(), chyby);
        f->reject();
        d.reset();
        vyber.Clear();
    }
    p->NazevSouboru = soubor;
    chyby.removeDuplicates();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The checks themselves catch what they are for: a label whose "&" leads nowhere, a window
// taller than the screen, a button pushed out of its window.
TEST(OknaNaObrazovce, TheChecksFindWhatAUserWouldSee) {
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *sirotek = new QLabel(QStringLiteral("&Den:"), &d);
    auto *sBuddy = new QLabel(QStringLiteral("&Měsíc:"), &d);
    auto *pole = new QLineEdit(&d);
    sBuddy->setBuddy(pole);
    auto *text = new QLabel(QStringLiteral("Stromy && keře, A & B"), &d);
    for (QWidget *w : {static_cast<QWidget *>(sirotek), static_cast<QWidget *>(sBuddy), static_cast<QWidget *>(pole),
                       static_cast<QWidget *>(text)})
        l->addWidget(w);
    const QStringList amp = KontrolaOken::ViditelneAmpersandy(&d);
    ASSERT_EQ(amp.size(), 1) << amp.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(amp[0].endsWith(QStringLiteral("&Den:")));
    EXPECT_TRUE(KontrolaOken::NevejdeSe(&d).isEmpty());
    auto *vysoky = new QWidget(&d);
    vysoky->setMinimumHeight(780);
    l->addWidget(vysoky);
    EXPECT_EQ(KontrolaOken::NevejdeSe(&d).size(), 1);
    // A button placed by hand below the window's bottom.
    QDialog e;
    e.setFixedSize(300, 200);
    auto *ok = new QPushButton(QStringLiteral("OK"), &e);
    ok->move(10, 190);
    e.show();
    const QStringList venku = KontrolaOken::NevejdeSe(&e);
    ASSERT_EQ(venku.size(), 1);
    EXPECT_TRUE(venku[0].contains(QStringLiteral("outside")));
}

// The text check finds a label, a button, a wrapped note and list and table cells that do not
// show their text whole, and passes the same controls given room.
TEST(OknaNaObrazovce, TheTextCheckFindsCutLabelsButtonsAndCells) {
    const QString dlouhy = QStringLiteral("Zahradní architektura a krajinářské úpravy veřejných prostranství");
    for (const bool mistoMa : {true, false}) {
        SCOPED_TRACE(mistoMa);
        QDialog d;
        d.setObjectName(QStringLiteral("d"));
        auto *l = new QVBoxLayout(&d);
        auto *popisek = new QLabel(dlouhy, &d);
        popisek->setObjectName(QStringLiteral("popisek"));
        auto *tlacitko = new QPushButton(QStringLiteral("Nastavit propojení na atlas..."), &d);
        tlacitko->setObjectName(QStringLiteral("tlacitko"));
        auto *poznamka = new QLabel(dlouhy + QLatin1Char(' ') + dlouhy + QLatin1Char(' ') + dlouhy, &d);
        poznamka->setObjectName(QStringLiteral("poznamka"));
        poznamka->setWordWrap(true);
        auto *seznam = new QListWidget(&d);
        seznam->setObjectName(QStringLiteral("seznam"));
        seznam->addItem(dlouhy);
        auto *tabulka = new QTableWidget(1, 1, &d);
        tabulka->setObjectName(QStringLiteral("tabulka"));
        tabulka->setItem(0, 0, new QTableWidgetItem(dlouhy));
        for (QWidget *w : std::initializer_list<QWidget *>{popisek, tlacitko, poznamka, seznam, tabulka}) l->addWidget(w);
        if (mistoMa) {
            tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            d.resize(1000, 700);
        } else {
            // Laid out by hand in too little room, as a fixed-size window does.
            delete l;
            popisek->setGeometry(5, 5, 120, 20);
            tlacitko->setGeometry(5, 30, 90, 26);
            poznamka->setGeometry(5, 60, 300, 20);
            seznam->setGeometry(5, 90, 200, 80);
            tabulka->setGeometry(5, 180, 200, 80);
            tabulka->setColumnWidth(0, 100);
            d.resize(320, 300);
        }
        d.show();
        const QStringList chyby = KontrolaOken::OrezaneTexty(&d);
        if (mistoMa) {
            EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        QStringList kde;
        for (const QString &c : chyby) kde << c.section(QLatin1Char(' '), 0, 0);
        kde.removeDuplicates();
        kde.sort();
        EXPECT_EQ(kde, (QStringList{"popisek", "poznamka", "seznam", "tabulka", "tlacitko"})) << chyby.join(QLatin1Char('\n')).toStdString();
    }
}

// The text check finds a heading cut in its section, tabs behind the tab bar's arrows, commands
// behind a toolbar's "»", columns behind a scroll bar, a short list that scrolls, a button of
// a hidden command, a group's title, the choice of a drop-down list and a read-only field cut
// by a fixed width, a cut cell in a tree's branch and one far down a long table; the same
// controls given room (or shown as they should be) pass.
TEST(OknaNaObrazovce, TheTextCheckFindsCutHeadingsTabsToolbarsColumnsAndHiddenCommands) {
    const QString dlouhy = QStringLiteral("Průtok sekce [m³/hod.]");
    struct tPripad {
        const char *jmeno;
        std::function<QWidget *(QWidget *rodic, bool mistoMa)> udelej;
    };
    const tPripad pripady[] = {
        {"zahlavi",
         [&](QWidget *r, bool mistoMa) {
             auto *t = new QTableWidget(1, 2, r);
             t->setHorizontalHeaderLabels({dlouhy, QStringLiteral("Sekce")});
             t->setColumnWidth(0, mistoMa ? 220 : 40);
             t->horizontalHeader()->setObjectName(QStringLiteral("zahlavi"));
             return t;
         }},
        {"karty",
         [&](QWidget *r, bool mistoMa) {
             auto *t = new QTabWidget(r);
             t->setUsesScrollButtons(!mistoMa);
             for (const char *k : {"Zobrazení", "Barvy", "Písma", "Úpravy", "Vodicí čáry", "Různé", "Jazyky", "Web"})
                 t->addTab(new QWidget(t), QString::fromUtf8(k));
             t->tabBar()->setObjectName(QStringLiteral("karty"));
             return t;
         }},
        {"lista",
         [&](QWidget *r, bool mistoMa) {
             auto *l = new QToolBar(r);
             l->setObjectName(QStringLiteral("lista"));
             l->setToolButtonStyle(Qt::ToolButtonTextOnly);
             const int pocet = mistoMa ? 2 : 8;
             for (int i = 0; i < pocet; ++i) l->addAction(QStringLiteral("Zobrazit celou stránku %1").arg(i));
             return l;
         }},
        {"sloupce",
         [&](QWidget *r, bool mistoMa) {
             auto *t = new QTableWidget(2, 6, r);
             t->setObjectName(QStringLiteral("sloupce"));
             if (mistoMa) t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
             return t;
         }},
        {"kratky",
         [&](QWidget *r, bool mistoMa) {
             auto *l = new QListWidget(r);
             l->setObjectName(QStringLiteral("kratky"));
             for (int i = 0; i < 6; ++i) l->addItem(QStringLiteral("Sloupec %1").arg(i + 1));
             l->setFixedHeight(mistoMa ? l->sizeHintForRow(0) * 6 + 2 * l->frameWidth() + 4 : l->sizeHintForRow(0) * 3);
             return l;
         }},
        {"skryty",
         [&](QWidget *r, bool mistoMa) {
             auto *a = new QAction(QStringLiteral("Zobrazení podle projektu"), r);
             a->setVisible(mistoMa);
             auto *b = new QToolButton(r);
             b->setObjectName(QStringLiteral("skryty"));
             b->setDefaultAction(a);
             b->setToolButtonStyle(Qt::ToolButtonTextOnly);
             return b;
         }},
        {"skupina",
         [&](QWidget *r, bool mistoMa) {
             auto *g = new QGroupBox(dlouhy, r);
             g->setObjectName(QStringLiteral("skupina"));
             new QVBoxLayout(g);
             if (!mistoMa) g->setFixedWidth(60);
             return g;
         }},
        {"vyber",
         [&](QWidget *r, bool mistoMa) {
             auto *c = new QComboBox(r);
             c->setObjectName(QStringLiteral("vyber"));
             c->addItems({QStringLiteral("A"), dlouhy});
             c->setCurrentIndex(1);
             if (!mistoMa) c->setFixedWidth(90);
             return c;
         }},
        {"pole",
         [&](QWidget *r, bool mistoMa) {
             auto *e = new QLineEdit(dlouhy, r);
             e->setObjectName(QStringLiteral("pole"));
             e->setReadOnly(true);
             if (!mistoMa) e->setFixedWidth(90);
             return e;
         }},
        {"vetev",
         [&](QWidget *r, bool mistoMa) {
             auto *t = new QTreeWidget(r);
             t->setObjectName(QStringLiteral("vetev"));
             t->setHeaderHidden(true);
             auto *koren = new QTreeWidgetItem(t, {QStringLiteral("Sekce")});
             new QTreeWidgetItem(koren, {dlouhy + QLatin1Char(' ') + dlouhy + QLatin1Char(' ') + dlouhy});
             t->expandAll();
             return t;
         }},
        {"dlouha",
         [&](QWidget *r, bool mistoMa) {
             auto *t = new QTableWidget(250, 1, r);
             t->setObjectName(QStringLiteral("dlouha"));
             for (int i = 0; i < 250; ++i) t->setItem(i, 0, new QTableWidgetItem(QStringLiteral("%1").arg(i)));
             t->setItem(240, 0, new QTableWidgetItem(dlouhy));
             t->setColumnWidth(0, 60);
             if (mistoMa) t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
             return t;
         }},
    };
    for (const tPripad &p : pripady)
        for (const bool mistoMa : {true, false}) {
            SCOPED_TRACE(std::string(p.jmeno) + (mistoMa ? " with room" : " cut"));
            QDialog d;
            auto *l = new QVBoxLayout(&d);
            l->addWidget(p.udelej(&d, mistoMa));
            d.resize(mistoMa ? 900 : 300, 300);
            d.show();
            ASSERT_TRUE(Cekani::Ukazano(&d));
            const QStringList chyby = KontrolaOken::OrezaneTexty(&d);
            if (mistoMa) {
                EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
            } else {
                // Every case is tried, also after one that fails.
                EXPECT_FALSE(chyby.isEmpty());
                if (!chyby.isEmpty())
                    EXPECT_TRUE(chyby.front().startsWith(QString::fromLatin1(p.jmeno) + QLatin1Char(' ')))
                        << chyby.join(QLatin1Char('\n')).toStdString();
            }
        }
}

// The checks turn every page the user can turn to: a label cut on the second tab, on a page of
// a stack inside a tab's page and on a stacked page turned by a choice is found, named by its
// page, while the window is left on the pages it had; a disabled tab is not turned to.
TEST(OknaNaObrazovce, TheChecksTurnEveryTabAndStackedPage) {
    const QString dlouhy = QStringLiteral("Zahradní architektura a krajinářské úpravy veřejných prostranství");
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *karty = new QTabWidget(&d);
    l->addWidget(karty);
    const auto uzky = [&](QWidget *rodic, const char *jmeno) {
        auto *s = new QWidget(rodic);
        auto *popisek = new QLabel(dlouhy, s);
        popisek->setObjectName(QString::fromLatin1(jmeno));
        popisek->setGeometry(0, 0, 80, 20);
        return s;
    };
    karty->addTab(new QWidget(karty), QStringLiteral("První"));
    karty->addTab(uzky(karty, "naDruhe"), QStringLiteral("Druhá"));
    auto *stos = new QStackedWidget(karty);
    stos->addWidget(new QWidget(stos));
    stos->addWidget(uzky(stos, "veStosu"));
    karty->addTab(stos, QStringLiteral("Třetí"));
    karty->addTab(uzky(karty, "zakazana"), QStringLiteral("Zakázaná"));
    karty->setTabEnabled(3, false);
    auto *volba = new QStackedWidget(&d);
    volba->addWidget(new QWidget(volba));
    volba->addWidget(uzky(volba, "volbou"));
    l->addWidget(volba);
    d.resize(600, 400);
    d.show();
    ASSERT_TRUE(Cekani::Ukazano(&d));
    EXPECT_TRUE(KontrolaOken::OrezaneTexty(&d).isEmpty());
    QStringList kde;
    for (const QString &c : KontrolaOken::OrezaneTextyNaStrankach(&d)) kde << c.section(QStringLiteral(" ("), 0, 0);
    kde.sort();
    EXPECT_EQ(kde, (QStringList{QStringLiteral("Druhá / naDruhe"), QStringLiteral("QStackedWidget 2 / veStosu"),
                                QStringLiteral("QStackedWidget 2 / volbou")}))
        << kde.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(karty->currentIndex(), 0);
    EXPECT_EQ(stos->currentIndex(), 0);
    EXPECT_EQ(volba->currentIndex(), 0);
}

// The about box shows a long configuration folder whole, broken after its slashes, within a
// 1280 px screen.
TEST(OknaNaObrazovce, AboutBoxShowsALongConfigurationPathWhole) {
    const QString puvodni = SlozkaKonfigurace;
    SlozkaKonfigurace = QStringLiteral("/home/uzivatel/Dokumenty/Zahradní projekty/Realizace 2026/Rodinné domy a "
                                       "zahrady/Velmi dlouhý název složky s nastavením programu/konfigurace/");
    {
        TOProgramuForm f(nullptr, QDate(2026, 12, 1));
        f.show();
        QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::OrezaneTexty(&f);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
        QTextDocument d;
        d.setHtml(f.lKonfigurace->text());
        EXPECT_EQ(d.toPlainText().remove(QChar(0x200B)), SlozkaKonfigurace);
    }
    SlozkaKonfigurace = puvodni;
}

// The about box names the libraries the program is linked with, and none that only a
// benchmark uses.
TEST(OknaNaObrazovce, AboutBoxNamesTheLinkedLibraries) {
    TOProgramuForm f(nullptr, QDate(2026, 12, 1));
    f.show();
    const QString text = f.mKnihovny->toPlainText();
    const struct {
        const char *knihovna;
        bool uvedena;
    } pripady[] = {{"minizip", true}, {"libxlsxwriter", true}, {"Shapelib", true}, {"libemf2svg", true},
                   {"muParser", true}, {"libwebp", true},      {"PROJ", false},    {"CGAL", false}};
    for (const auto &p : pripady)
        EXPECT_EQ(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(p.knihovna)))), p.uvedena) << p.knihovna;
    const QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::OrezaneTexty(&f);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The text check finds a number box too narrow for the number it holds: an edit and an
// editable list with a number cut, a spin box whose range's widest value would be cut, an edit
// too narrow for a length to the millimetre; the same boxes given room pass, and an edit of
// a name (a text the user types) scrolls as every editor does.
TEST(OknaNaObrazovce, TheTextCheckFindsNumberBoxesTooNarrowForTheirValues) {
    tLokalizace cesky{tLokalizace::Cesky()};
    struct tPripad {
        const char *jmeno;
        std::function<QWidget *(QWidget *)> vytvor;
        bool cislo;
    };
    const std::vector<tPripad> pripady{
        {"edit", [](QWidget *d) { return new QLineEdit(QStringLiteral("0,333"), d); }, true},
        {"zaporne", [](QWidget *d) { return new QLineEdit(QLocale().negativeSign() + QStringLiteral("10,117"), d); }, true},
        {"mala", [](QWidget *d) { return new QLineEdit(QStringLiteral("2"), d); }, true},
        {"seznam",
         [](QWidget *d) {
             auto *c = new QComboBox(d);
             c->setEditable(true);
             c->addItems({QStringLiteral("1"), QStringLiteral("2")});
             c->setEditText(QStringLiteral("0,333"));
             return c;
         },
         true},
        {"cele",
         [](QWidget *d) {
             auto *b = new QSpinBox(d);
             b->setRange(0, 1000000);
             b->setValue(5);
             return b;
         },
         true},
        {"desetinne",
         [](QWidget *d) {
             auto *b = new QDoubleSpinBox(d);
             b->setRange(-1000, 1000);
             b->setDecimals(3);
             b->setSuffix(QStringLiteral(" m"));
             return b;
         },
         true},
        {"nazev", [](QWidget *d) { return new QLineEdit(QStringLiteral("Zahradní architektura a krajinářské úpravy"), d); }, false},
    };
    for (const bool mistoMa : {true, false}) {
        SCOPED_TRACE(mistoMa);
        QDialog d;
        auto *l = new QVBoxLayout(&d);
        std::vector<QWidget *> pole;
        for (const tPripad &c : pripady) {
            QWidget *w = c.vytvor(&d);
            w->setObjectName(QString::fromLatin1(c.jmeno));
            l->addWidget(w);
            pole.push_back(w);
        }
        if (!mistoMa) {
            // Squeezed by hand to a width a two-digit number just fills, as a fixed row does.
            delete l;
            const int sirka = pole.front()->fontMetrics().horizontalAdvance(QStringLiteral("99")) + 12;
            for (size_t i = 0; i < pole.size(); ++i) {
                const bool spin = qobject_cast<QAbstractSpinBox *>(pole[i]) || qobject_cast<QComboBox *>(pole[i]);
                pole[i]->setGeometry(5, 5 + int(i) * 30, sirka + (spin ? 30 : 0), 26);
            }
            d.resize(200, 240);
        }
        d.show();
        ASSERT_TRUE(Cekani::Ukazano(&d));
        const QStringList chyby = KontrolaOken::OrezaneTexty(&d);
        if (mistoMa) {
            EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        for (const tPripad &c : pripady) {
            const bool nalezeno =
                !chyby.filter(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(c.jmeno) + QStringLiteral("\\b"))).isEmpty();
            EXPECT_EQ(nalezeno, c.cislo) << c.jmeno << "\n" << chyby.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The row and the group planting show the count per metre (or square metre) their spacing
// gives, and the spacing a count gives, whole: typed by the user key by key, the other box
// fills with a plain number that is cut nowhere.
TEST(OknaNaObrazovce, PlantingsShowTheCountAndSpacingTheUserTypesWhole) {
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    Registrace registrace;
    struct tPripad {
        const char *popis;
        int16_t kod;
        const char *pole;
        QString napsano;
        const char *vysledek;
    };
    const tPripad pripady[] = {
        {"row planting, spacing 3 m", kpRadovaVysadba, "eSpon", QStringLiteral("3"), "eSpon2"},
        {"row planting, spacing 7 cm", kpRadovaVysadba, "eSpon", QStringLiteral("0,07"), "eSpon2"},
        {"row planting, 0.07 a metre", kpRadovaVysadba, "eSpon2", QStringLiteral("0,07"), "eSpon"},
        {"row planting, 7 a metre", kpRadovaVysadba, "eSpon2", QStringLiteral("7"), "eSpon"},
        {"group planting, spacing 3 m", kpSkupina, "eSpon", QStringLiteral("3"), "eSpon2"},
        {"group planting, spacing 3 cm", kpSkupina, "eSpon", QStringLiteral("0,03"), "eSpon2"},
        {"group planting, 0.15 a square metre", kpSkupina, "eSpon2", QStringLiteral("0,15"), "eSpon"},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tPrvekSDialogem p(c.kod);
        ASSERT_TRUE(p.prvek && p.f);
        p.f->show();
        ASSERT_TRUE(Cekani::Aktivni(p.f));
        QWidget *pole = p.f->findChild<QWidget *>(QString::fromLatin1(c.pole));
        ASSERT_NE(pole, nullptr);
        QLineEdit *e = qobject_cast<QComboBox *>(pole) ? qobject_cast<QComboBox *>(pole)->lineEdit() : qobject_cast<QLineEdit *>(pole);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, c.napsano);
        EXPECT_EQ(e->text(), c.napsano);
        if (c.vysledek) {
            QWidget *v = p.f->findChild<QWidget *>(QString::fromLatin1(c.vysledek));
            ASSERT_NE(v, nullptr);
            const QString t = qobject_cast<QComboBox *>(v) ? qobject_cast<QComboBox *>(v)->currentText()
                                                          : qobject_cast<QLineEdit *>(v)->text();
            // A plain number the user can read and type back, never an exponent form.
            EXPECT_TRUE(KontrolaOken::JeCislo(t)) << t.toStdString();
        }
        const QStringList chyby = KontrolaOken::OrezaneTexty(p.f);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
        p.f->reject();
    }
}
