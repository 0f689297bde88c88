// The quiz window over a small databank with photos and a seeded generator: the settings page,
// a run in each mode through its phases (what is enabled and shown), answering, the time-out,
// the closing questions, the zoom of the large photo and the message when no plant fits.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <map>
#include <set>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QPixmap>
#include <gtest/gtest.h>

#include "MalaDatabankaZkouseni.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/ui/FotografieRostliny.h"
#include "printing/reports/PripojeneFotky.h"
#include "survey/zkouseni/ui/ZkouseniForm.h"
#include "survey/zkouseni/ui/ZkouseniTaxonyForm.h"
#include "common/Cekani.h"

namespace {
struct tOknoZkouseni {
    QTemporaryDir slozka;
    std::shared_ptr<tMalaDatabanka> db;
    tGenerator gen{41};
    std::unique_ptr<TZkouseniForm> f;
    explicit tOknoZkouseni(std::vector<tMalaDatabanka::tZaznam> z = RadaRostlin(25), QWidget *vlastnik = nullptr,
                           QSize fotka = QSize(400, 300)) {
        db = std::make_shared<tMalaDatabanka>(std::move(z));
        db->SlozkaFotek = slozka.path() + QLatin1Char('/');
        // Every plant's photos exist as small pictures.
        for (int i = 0; i < db->Pocet(); ++i)
            for (int n = 0; n < 2; ++n) {
                QImage obr(fotka, QImage::Format_RGB32);
                obr.fill(qRgb(10 * (i % 20), 100, 50 * n));
                obr.save(db->SlozkaFotek + QStringLiteral("%1_%2.png").arg(i).arg(n));
            }
        f = std::make_unique<TZkouseniForm>(vlastnik, db, gen.Funkce());
        f->resize(900, 640);
    }
};

struct tStavOkna {
    bool start, konec, cas, nazvy, odpovedi, posledni, vysledky;
};

// A move shows the plant after a short delay; waits until the window shows plant i.
bool UkazujePolozku(TZkouseniForm &f, int i) {
    const QString pozice = QStringLiteral(" %1/%2 ").arg(i + 1).arg(f.Zkouseni().VybraneRostliny.size());
    return Cekani::Dockej([&] { return f.AktPolozka() == i && f.lPozice->text() == pozice; });
}

void OverStav(TZkouseniForm &f, const tStavOkna &s) {
    EXPECT_EQ(f.aStart->isEnabled(), s.start);
    EXPECT_EQ(f.aKonec->isEnabled(), s.konec);
    EXPECT_EQ(f.lZbyvajiciCas->isVisibleTo(&f), s.cas);
    EXPECT_EQ(f.pNazvy->isVisibleTo(&f), s.nazvy);
    EXPECT_EQ(f.pOdpovedi->isVisibleTo(&f), s.odpovedi);
    EXPECT_EQ(f.pPosledni->isVisibleTo(&f), s.posledni);
    EXPECT_EQ(f.pVysledky->isVisibleTo(&f), s.vysledky);
}
} // namespace

TEST(ZkouseniForm, SettingsPage) {
    tOknoZkouseni o;
    TZkouseniForm &f = *o.f;
    f.Nastav(true);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Poznávání rostlin"));
    EXPECT_EQ(f.Faze(), 0);
    EXPECT_EQ(f.pcStranky->tabText(0), QStringLiteral("Nastavení"));
    EXPECT_TRUE(f.gZkouseni->isVisible());
    OverStav(f, {true, false, false, false, false, false, false});
    // The defaults as the window opens.
    const tNastaveniZkouseni n = f.NastaveniZOvladacu();
    EXPECT_TRUE(n.Zkouseni);
    EXPECT_EQ(n.PovoleneTypyFotek, 0x1ff);
    EXPECT_EQ(n.PocetRostlin, 20);
    EXPECT_EQ(n.Minuty, 10);
    EXPECT_EQ(n.PocetVariant, 5);
    EXPECT_EQ(n.Obtiznost, 2);
    EXPECT_TRUE(n.NarodniNazvy);
    EXPECT_TRUE(n.Listnate && n.Jehlicnate && n.Jine);
    EXPECT_FALSE(n.Trvalky || n.Travy || n.Cibuloviny || n.Kapradiny || n.Vodni);
    // Learning hides the testing group; the taxa dialog needs its box.
    f.Nastav(false);
    EXPECT_FALSE(f.gZkouseni->isVisible());
    EXPECT_FALSE(f.aZadatTaxony->isEnabled());
    f.eRucneTaxony->setChecked(true);
    EXPECT_TRUE(f.aZadatTaxony->isEnabled());
}

TEST(ZkouseniForm, NoFittingPlant) {
    tOknoZkouseni o(RadaRostlin(5));
    tZaznamDialogu zaznam;
    TZkouseniForm &f = *o.f;
    f.Nastav(true);
    f.show();
    for (QCheckBox *c : {f.eListnate, f.eJehlicnate, f.eJine}) c->setChecked(false);
    f.aStart->trigger();
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše "
                                                         "podmínky. Prosím zadejte podmínky jinak.")});
    EXPECT_EQ(f.Faze(), 0);
    EXPECT_TRUE(f.aStart->isEnabled());
}

// A databank none of whose plants has a photo: no change of the conditions could help, so the
// warning says what is missing and where the atlas's photo folders are set; a single photo of
// a plant the conditions leave out brings back the conditions' warning.
TEST(ZkouseniForm, NoPhotoAtAllSaysWhereTheyComeFrom) {
    const struct {
        const char *nazev;
        bool jednaFotka;
        const char *zprava;
    } pripady[] = {
        {"no photo anywhere", false, tZkouseniRostlin::kZadneFotky},
        {"a photo of a plant left out", true, tZkouseniRostlin::kZadneRostliny},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::vector<tMalaDatabanka::tZaznam> z = RadaRostlin(4);
        for (auto &r : z) r.fotky.clear();
        if (c.jednaFotka) {
            z[2].fotky = {0};
            z[2].typ = 0;  // a conifer, which the boxes below leave out
        }
        tOknoZkouseni o(z);
        tZaznamDialogu zaznam;
        TZkouseniForm &f = *o.f;
        f.Nastav(false);
        f.show();
        if (c.jednaFotka) QTest::mouseClick(f.eJehlicnate, Qt::LeftButton, {}, QPoint(5, f.eJehlicnate->height() / 2));
        QPushButton *start = nullptr;
        for (QPushButton *b : f.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&Start")) start = b;
        ASSERT_NE(start, nullptr);
        QTest::mouseClick(start, Qt::LeftButton);
        EXPECT_EQ(zaznam.Texty(), QStringList{QString::fromUtf8(c.zprava)});
        EXPECT_EQ(f.Faze(), 0);
    }
}

TEST(ZkouseniForm, TestingRunThroughItsPhases) {
    tOknoZkouseni o;
    tZaznamDialogu zaznam;
    TZkouseniForm &f = *o.f;
    f.Nastav(true);
    f.show();
    f.ePocetVariant->setValue(4);
    f.ePocetRostlin->setValue(8);
    f.aStart->trigger();
    ASSERT_EQ(f.Faze(), 2);
    EXPECT_EQ(f.pcStranky->tabText(f.pcStranky->currentIndex()), QStringLiteral("Zkoušení"));
    OverStav(f, {false, true, true, false, true, false, false});
    ASSERT_EQ(f.fOdpovediRadio.size(), 4u);
    const int n = int(f.Zkouseni().VybraneRostliny.size());
    ASSERT_EQ(n, 8);
    EXPECT_FALSE(f.aPredchozi->isEnabled());
    EXPECT_TRUE(f.aDalsi->isEnabled());
    // The first plant's photo is shown large and fitted.
    EXPECT_TRUE(f.aZvetsit->isEnabled());

    // Answer the first 5 plants rightly by clicking the row of the right name; leave 3.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(f.AktPolozka(), i);
        const std::vector<int> &v = f.Zkouseni().Varianty[size_t(i)];
        const int radek = int(std::find(v.begin(), v.end(), f.Zkouseni().VybraneRostliny[size_t(i)]) - v.begin());
        ASSERT_LT(radek, 4);
        EXPECT_EQ(f.fOdpovediLabel[size_t(radek)]->text().section(u'\n', 0, 0),
                  DrevinyDat::DejLatinskyNazev(*o.db->Drevina(v[size_t(radek)])));
        QTest::mouseClick(f.fOdpovediRadio[size_t(radek)], Qt::LeftButton, {}, QPoint(6, f.fOdpovediRadio[size_t(radek)]->height() / 2));
        EXPECT_EQ(f.Zkouseni().OdpovediVybrane[size_t(i)], v[size_t(radek)]);
        f.aDalsi->trigger();
        ASSERT_TRUE(UkazujePolozku(f, i + 1));
    }
    // Clicking another row moves the answer.
    f.aPredchozi->trigger();
    ASSERT_TRUE(UkazujePolozku(f, 4));
    const int jina = f.fOdpovediRadio[0]->isChecked() ? 1 : 0;
    QTest::mouseClick(f.fOdpovediRadio[size_t(jina)], Qt::LeftButton, {}, QPoint(6, f.fOdpovediRadio[size_t(jina)]->height() / 2));
    int zaskrtnute = 0;
    for (QRadioButton *r : f.fOdpovediRadio) zaskrtnute += r->isChecked();
    EXPECT_EQ(zaskrtnute, 1);

    // Closing while testing asks to end the test; No keeps it running.
    zaznam.odpovedi = {0};
    f.close();
    EXPECT_EQ(f.Faze(), 2);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zaznam.Texty().back(), QStringLiteral("Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?"));

    // The time runs out: the unanswered plants count as wrong.
    zaznam.zaznamy.clear();
    f.NastavKonecZkouseni(QDateTime::currentDateTime().addSecs(-1));
    f.Odpocet();
    ASSERT_EQ(f.Faze(), 3);
    EXPECT_EQ(f.lZbyvajiciCas->text(), QStringLiteral("-"));
    const int spravne = f.Zkouseni().PocetSpravnych();
    EXPECT_EQ(spravne, 4);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("Počet správných odpovědí: 4")));
    EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("Počet špatných odpovědí: 4")));
    EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QStringLiteral("Úspěšnost při poznávání rostlin: 50")));
    EXPECT_EQ(f.pcStranky->tabText(f.pcStranky->currentIndex()), QStringLiteral("Výsledky zkoušení"));
    OverStav(f, {false, false, false, true, true, false, true});
    for (QRadioButton *r : f.fOdpovediRadio) EXPECT_FALSE(r->isEnabled());
    // A second evaluation does nothing.
    f.Vyhodnot();
    EXPECT_EQ(zaznam.zaznamy.size(), 1u);

    // The results close only on Yes.
    zaznam.zaznamy.clear();
    zaznam.odpovedi = {0, 1};
    f.close();
    EXPECT_TRUE(f.isVisible());
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(zaznam.Texty(), QStringList(2, QStringLiteral("Opravdu chcete zavřít okno s výsledky zkoušení?")));
}

TEST(ZkouseniForm, ImmediateEvaluation) {
    tOknoZkouseni o;
    tZaznamDialogu zaznam;
    TZkouseniForm &f = *o.f;
    f.Nastav(true);
    f.show();
    f.eHnedVyhodnotit->setChecked(true);
    f.aStart->trigger();
    ASSERT_EQ(f.Faze(), 2);
    OverStav(f, {false, true, true, false, true, true, false});
    const std::vector<int> &v = f.Zkouseni().Varianty[0];
    const int hledana = f.Zkouseni().VybraneRostliny[0];
    const int spatny = int(std::find_if(v.begin(), v.end(), [&](int r) { return r != hledana; }) - v.begin());
    QTest::mouseClick(f.fOdpovediRadio[size_t(spatny)], Qt::LeftButton, {}, QPoint(6, f.fOdpovediRadio[size_t(spatny)]->height() / 2));
    f.aDalsi->trigger();
    ASSERT_TRUE(UkazujePolozku(f, 1));
    EXPECT_TRUE(f.lPosledni->text().startsWith(DrevinyDat::DejLatinskyNazev(*o.db->Drevina(hledana))));
    EXPECT_TRUE(f.lPosledni->styleSheet().contains(QStringLiteral("red")));
    // Back on the answered plant: its rows are disabled, and leaving it does not evaluate again.
    f.aPredchozi->trigger();
    ASSERT_TRUE(UkazujePolozku(f, 0));
    for (QRadioButton *r : f.fOdpovediRadio) EXPECT_FALSE(r->isEnabled());
    f.lPosledni->clear();
    f.aDalsi->trigger();
    EXPECT_TRUE(f.lPosledni->text().isEmpty());
    zaznam.odpovedi = {1, 1};
    f.close();
    EXPECT_EQ(f.Faze(), 3);
}

TEST(ZkouseniForm, ClickOnANameAnswersAndTheLastAnswerLeadsBack) {
    tOknoZkouseni o;
    tZaznamDialogu zaznam;
    TZkouseniForm &f = *o.f;
    f.Nastav(true);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.eHnedVyhodnotit->setChecked(true);
    QTest::keyClick(&f, Qt::Key_F9);
    ASSERT_EQ(f.Faze(), 2);
    // The user clicks the wrong plant's name, not its radio button.
    const std::vector<int> &v = f.Zkouseni().Varianty[0];
    const int hledana = f.Zkouseni().VybraneRostliny[0];
    const size_t spatny = size_t(std::find_if(v.begin(), v.end(), [&](int r) { return r != hledana; }) - v.begin());
    QLabel *nazev = f.fOdpovediLabel[spatny];
    QTest::mouseClick(nazev, Qt::LeftButton, {}, nazev->rect().center());
    EXPECT_EQ(f.Zkouseni().OdpovediVybrane[0], v[spatny]);
    EXPECT_TRUE(f.fOdpovediRadio[spatny]->isChecked());
    int zaskrtnute = 0;
    for (QRadioButton *r : f.fOdpovediRadio) zaskrtnute += r->isChecked();
    EXPECT_EQ(zaskrtnute, 1);

    // How much of the evaluated answer's symbol is green and how much red.
    auto barvyZnaku = [](const QLabel *l) {
        const QImage z = l->pixmap().toImage();
        int zelene = 0, cervene = 0;
        for (int y = 0; y < z.height(); ++y)
            for (int x = 0; x < z.width(); ++x) {
                const QColor c = z.pixelColor(x, y);
                if (c.alpha() < 128) continue;
                zelene += c.green() > 100 && c.red() < 80;
                cervene += c.red() > 150 && c.green() < 80;
            }
        return std::pair{zelene, cervene};
    };
    QTest::keyClick(f.sbFotka, Qt::Key_PageDown);
    ASSERT_TRUE(UkazujePolozku(f, 1));
    ASSERT_TRUE(f.lPosledni->text().startsWith(DrevinyDat::DejLatinskyNazev(*o.db->Drevina(hledana))));
    {
        const auto [zelene, cervene] = barvyZnaku(f.lPosledniZnak);
        EXPECT_EQ(zelene, 0);
        EXPECT_GT(cervene, 10) << "the wrong answer's cross";
    }
    // A click on the evaluated answer shows its plant again, whose rows no longer take a click.
    QTest::mouseClick(f.lPosledni, Qt::LeftButton, {}, f.lPosledni->rect().center());
    ASSERT_TRUE(UkazujePolozku(f, 0));
    const size_t jiny = spatny == 0 ? 1 : 0;
    QTest::mouseClick(f.fOdpovediLabel[jiny], Qt::LeftButton, {}, f.fOdpovediLabel[jiny]->rect().center());
    EXPECT_EQ(f.Zkouseni().OdpovediVybrane[0], v[spatny]);
    EXPECT_FALSE(f.fOdpovediRadio[jiny]->isChecked());
    // The right name of the second plant, clicked: leaving it shows the green tick.
    {
        QTest::keyClick(f.sbFotka, Qt::Key_PageDown);
        ASSERT_TRUE(UkazujePolozku(f, 1));
        const std::vector<int> &v1 = f.Zkouseni().Varianty[1];
        const size_t spravny = size_t(std::find(v1.begin(), v1.end(), f.Zkouseni().VybraneRostliny[1]) - v1.begin());
        ASSERT_LT(spravny, v1.size());
        QTest::mouseClick(f.fOdpovediLabel[spravny], Qt::LeftButton, {}, f.fOdpovediLabel[spravny]->rect().center());
        QTest::keyClick(f.sbFotka, Qt::Key_PageDown);
        ASSERT_TRUE(UkazujePolozku(f, 2));
        const auto [zelene, cervene] = barvyZnaku(f.lPosledniZnak);
        EXPECT_GT(zelene, 10) << "the right answer's tick";
        EXPECT_EQ(cervene, 0);
    }
    zaznam.odpovedi = {1, 1};
    f.close();
    EXPECT_EQ(f.Faze(), 3);
    // The results show the plant in view (the third, not answered: wrong) with the red cross.
    const auto [zelene, cervene] = barvyZnaku(f.lOdpovedZnak);
    EXPECT_EQ(zelene, 0);
    EXPECT_GT(cervene, 10);
}

TEST(ZkouseniForm, EnlargedToTheMainWindowAtStart) {
    // (window, main window, same monitor, work area of the window's monitor) -> where it goes
    const struct {
        QRect okno, hlavni;
        bool stejny;
        QRect plocha, cil;
    } pripady[] = {
        // smaller both ways: main window less 50 px, centred on it
        {{10, 10, 900, 640}, {0, 0, 1920, 1080}, true, {}, {25, 25, 1870, 1030}},
        // only narrower: the height is kept, the window still centred
        {{10, 10, 900, 1200}, {100, 50, 1600, 1000}, true, {}, {125, -50, 1550, 1200}},
        // at least as large both ways: it stays
        {{10, 10, 1920, 1080}, {0, 0, 1920, 1080}, true, {}, {10, 10, 1920, 1080}},
        // a dimension within the last 50 px is kept, not shrunk
        {{0, 0, 1900, 600}, {0, 0, 1920, 1080}, true, {}, {10, 25, 1900, 1030}},
        // on another monitor: that monitor's work area
        {{2000, 10, 900, 640}, {0, 0, 1920, 1080}, false, {1920, 0, 1280, 984}, {1920, 0, 1280, 984}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(TZkouseniForm::ZvetsenaPlocha(p.okno, p.hlavni, p.stejny, p.plocha), p.cil) << p.okno.x() << "," << p.okno.width();

    // The window opened from a main window grows to it when a run starts, not before.
    QWidget hlavni;
    hlavni.setGeometry(40, 30, 1200, 860);
    hlavni.show();
    tOknoZkouseni o(RadaRostlin(25), &hlavni);
    TZkouseniForm &f = *o.f;
    f.Nastav(false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QSize pred = f.size();
    EXPECT_LT(pred.width(), 1150);
    f.aStart->trigger();
    ASSERT_EQ(f.Faze(), 1);
    EXPECT_EQ(f.geometry().size(), QSize(1150, 810));
    EXPECT_EQ(f.geometry().center(), hlavni.geometry().center());
    f.close();
}

TEST(ZkouseniForm, LearningAndZoom) {
    // Photos larger than the view, so that fitting them shrinks them.
    tOknoZkouseni o(RadaRostlin(25), nullptr, QSize(1600, 1200));
    TZkouseniForm &f = *o.f;
    f.Nastav(false);
    f.show();
    f.aStart->trigger();
    ASSERT_EQ(f.Faze(), 1);
    EXPECT_EQ(f.pcStranky->tabText(f.pcStranky->currentIndex()), QStringLiteral("Výuka"));
    OverStav(f, {false, false, false, true, false, false, false});
    // Every plant of the databank is asked once in learning.
    EXPECT_EQ(f.Zkouseni().VybraneRostliny.size(), 25u);
    const int prvni = f.Zkouseni().VybraneRostliny[0];
    EXPECT_EQ(f.lVedecky->text(), DrevinyDat::DejLatinskyNazev(*o.db->Drevina(prvni)));
    EXPECT_EQ(f.lPozice->text(), QStringLiteral(" 1/25 "));
    // Zoom: 100 %, then up by 1.2 a step up to 2, down to 0.05.
    f.a100->trigger();
    EXPECT_DOUBLE_EQ(f.Meritko(), 1.0);
    f.aZvetsit->trigger();
    EXPECT_DOUBLE_EQ(f.Meritko(), 1.2);
    for (int i = 0; i < 10; ++i) f.aZvetsit->trigger();
    EXPECT_DOUBLE_EQ(f.Meritko(), 2.0);
    for (int i = 0; i < 40; ++i) f.aZmensit->trigger();
    EXPECT_DOUBLE_EQ(f.Meritko(), 0.05);
    // The wheel: a notch forward enlarges by 1/0.965^3, back shrinks by 0.965^3.
    f.a100->trigger();
    QWheelEvent vpred(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.sbFotka->viewport(), &vpred);
    EXPECT_NEAR(f.Meritko(), 1 / std::pow(0.965, 3), 1e-9);
    QWheelEvent zpet(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.sbFotka->viewport(), &zpet);
    EXPECT_NEAR(f.Meritko(), std::pow(0.965, 3), 1e-9);
    // The arrows scroll an enlarged photo by a tenth of the view.
    f.aZvetsit->trigger();
    for (int i = 0; i < 10; ++i) f.aZvetsit->trigger();
    QCoreApplication::processEvents();
    QScrollBar *vodorovny = f.sbFotka->horizontalScrollBar();
    const int pred = vodorovny->value();
    f.aVpravo->trigger();
    ASSERT_GT(vodorovny->maximum(), 0);
    EXPECT_EQ(vodorovny->value(), std::min(vodorovny->maximum(), pred + f.sbFotka->viewport()->width() / 10));
    // Fitting never enlarges and fits the view.
    f.aCely->trigger();
    const QSize v = f.sbFotka->viewport()->size();
    EXPECT_DOUBLE_EQ(f.Meritko(), std::min({1.0, v.width() / 1600.0, v.height() / 1200.0}));
    // A fitted photo follows the window's size; once zoomed it keeps its scale.
    const double predZmenou = f.Meritko();
    f.resize(f.minimumSizeHint().expandedTo(f.minimumSize()));
    Cekani::Obehni();
    const QSize mensi = f.sbFotka->viewport()->size();
    const double ocekavane = std::min({1.0, mensi.width() / 1600.0, mensi.height() / 1200.0});
    ASSERT_LT(ocekavane, predZmenou) << "the smaller window must call for a smaller photo";
    EXPECT_DOUBLE_EQ(f.Meritko(), ocekavane);
    f.aZmensit->trigger();
    const double zmenseno = f.Meritko();
    f.resize(f.width() + 100, f.height() + 80);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.Meritko(), zmenseno);
    // Learning closes at once.
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST(ZkouseniTaxonyForm, AddsPickedNamesOnce) {
    TZkouseniTaxonyForm d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zkoušení - zadané taxony"));
    d.Nastav(QStringLiteral("acer*"));
    int vychozi = -2;
    std::vector<int> volby = {7, 7, -1};
    d.VyberRostlinu = [&](int v) {
        vychozi = v;
        const int r = volby.front();
        volby.erase(volby.begin());
        return r;
    };
    d.PridejTaxon(QStringLiteral("Betula pendula"));
    d.PridejTaxon(QStringLiteral("Betula pendula"));
    d.PridejTaxon(QStringLiteral("Betula"));
    EXPECT_EQ(d.Taxony(), QStringLiteral("acer*\nBetula pendula\nBetula"));
    // Without a databank the picked plant adds nothing, but the picker starts at the last pick.
    d.aVybrat->trigger();
    EXPECT_EQ(vychozi, -1);
    d.aVybrat->trigger();
    EXPECT_EQ(vychozi, 7);
    d.aVybrat->trigger();
    EXPECT_EQ(d.Taxony(), QStringLiteral("acer*\nBetula pendula\nBetula"));
}

namespace {
// A photo of an album as the real databank hands it to the quiz: the strip shows these.
class tFotkaAlba : public tFotka {
public:
    explicit tFotkaAlba(QString soubor) : tFotka(nullptr), fSoubor(std::move(soubor)) {}
    QString GetSoubor() const override { return fSoubor; }
    QString fSoubor;
};
// The small databank whose photos come with their album entries.
class tDatabankaSAlby : public tMalaDatabanka {
public:
    using tMalaDatabanka::tMalaDatabanka;
    std::vector<tFotkaZkouseni> Fotky(int i, bool vlastni, bool atlas) const override {
        std::vector<tFotkaZkouseni> v = tMalaDatabanka::Fotky(i, vlastni, atlas);
        for (tFotkaZkouseni &f : v) {
            std::unique_ptr<tFotkaAlba> &a = fAlbum[f.Soubor];
            if (!a) a = std::make_unique<tFotkaAlba>(f.Soubor);
            f.Zdroj = a.get();
        }
        return v;
    }
    mutable std::map<QString, std::unique_ptr<tFotkaAlba>> fAlbum;
};
} // namespace

// Ctrl+Right and Ctrl+Left page through the shown plant's photos, from the photo on the screen,
// around the end of the strip.
TEST(ZkouseniForm, CtrlArrowsPageThroughThePlantsPhotos) {
    QTemporaryDir slozka;
    std::vector<tMalaDatabanka::tZaznam> zaznamy = RadaRostlin(6);
    for (auto &z : zaznamy) z.fotky = {1, 1, 1, 1};
    auto db = std::make_shared<tDatabankaSAlby>(std::move(zaznamy));
    db->SlozkaFotek = slozka.path() + QLatin1Char('/');
    // The photos of a plant differ in blue: 40 times their number.
    for (int i = 0; i < db->Pocet(); ++i)
        for (int n = 0; n < 4; ++n) {
            QImage obr(400, 300, QImage::Format_RGB32);
            obr.fill(qRgb(10 * i, 100, 40 * n));
            obr.save(db->SlozkaFotek + QStringLiteral("%1_%2.png").arg(i).arg(n));
        }
    tGenerator gen{41};
    TZkouseniForm f(nullptr, db, gen.Funkce());
    f.resize(900, 640);
    f.Nastav(false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.aStart->trigger();
    ASSERT_EQ(f.Faze(), 1);
    const int pocet = int(f.Zkouseni().Fotky[size_t(f.AktPolozka())].size());
    ASSERT_GE(pocet, 2);
    ASSERT_TRUE(Cekani::Dockej([&] { return f.frFotky->PocetNahledu() == pocet; })) << f.frFotky->PocetNahledu();
    const auto modra = [&] {
        const QImage i = f.imgFotka->pixmap().toImage();
        return i.isNull() ? -1 : qBlue(i.pixel(i.width() / 2, i.height() / 2));
    };
    // Forward through every photo once and back to the first, each a different one.
    std::vector<int> vpred{modra()};
    for (int k = 0; k < pocet; ++k) {
        QTest::keyClick(&f, Qt::Key_Right, Qt::ControlModifier);
        vpred.push_back(modra());
    }
    EXPECT_EQ(vpred.front(), vpred.back());
    EXPECT_EQ(int(std::set<int>(vpred.begin(), vpred.end()).size()), pocet);
    // Backward: the same photos in the reverse order.
    for (int k = pocet - 1; k >= 0; --k) {
        QTest::keyClick(&f, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(modra(), vpred[size_t(k)]) << k;
    }
    f.close();
}

// The photo's zoom and pan keys each work only while they would change the photo: the whole
// photo (Ctrl+Home) not while it is shown whole, 100 % (Ctrl+End) not at 100 %, zooming not at
// the scale's ends, panning not toward an edge already reached.
TEST(ZkouseniForm, ZoomAndPanKeysOnlyWhileTheyChangeThePhoto) {
    tOknoZkouseni o(RadaRostlin(5), nullptr, QSize(1000, 750));
    TZkouseniForm &f = *o.f;
    f.Nastav(false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    QTest::keyClick(&f, Qt::Key_F9);  // "Start"
    ASSERT_EQ(f.Faze(), 1);
    QCoreApplication::processEvents();
    QScrollBar *h = f.sbFotka->horizontalScrollBar();
    struct tRadek {
        const char *nazev;
        Qt::Key klavesa;
        Qt::KeyboardModifiers s;
        int kolikrat;
        double meritko;  // < 0: the fitting scale
        bool cely, sto, zvetsit, zmensit, vlevo, vpravo;
    };
    const tRadek radky[] = {
        {"opened: fitted", Qt::Key_unknown, {}, 0, -1, false, true, true, true, false, false},
        {"Ctrl+End: 100 %", Qt::Key_End, Qt::ControlModifier, 1, 1, true, false, true, true, false, true},
        {"Right to the edge", Qt::Key_Right, {}, 30, 1, true, false, true, true, true, false},
        {"Left once", Qt::Key_Left, {}, 1, 1, true, false, true, true, true, true},
        {"Home to twice", Qt::Key_Home, {}, 6, 2, true, true, false, true, true, true},
        {"Ctrl+Home: whole", Qt::Key_Home, Qt::ControlModifier, 1, -1, false, true, true, true, false, false},
        {"End to the smallest", Qt::Key_End, {}, 40, 0.05, true, true, true, false, false, false},
    };
    for (const tRadek &r : radky) {
        SCOPED_TRACE(r.nazev);
        for (int i = 0; i < r.kolikrat; ++i) QTest::keyClick(&f, r.klavesa, r.s);
        Cekani::Obehni();
        const QSize v = f.sbFotka->viewport()->size();
        EXPECT_DOUBLE_EQ(f.Meritko(), r.meritko < 0 ? std::min({1.0, v.width() / 1000.0, v.height() / 750.0}) : r.meritko);
        EXPECT_EQ(f.aCely->isEnabled(), r.cely);
        EXPECT_EQ(f.a100->isEnabled(), r.sto);
        EXPECT_EQ(f.aZvetsit->isEnabled(), r.zvetsit);
        EXPECT_EQ(f.aZmensit->isEnabled(), r.zmensit);
        EXPECT_EQ(f.aVlevo->isEnabled(), r.vlevo);
        EXPECT_EQ(f.aVpravo->isEnabled(), r.vpravo);
        // What is enabled moves the photo, what is not could not.
        EXPECT_EQ(r.vlevo, h->value() > h->minimum());
        EXPECT_EQ(r.vpravo, h->value() < h->maximum());
    }
    f.close();
}
