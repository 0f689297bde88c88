// The plant symbol frame of the tree dialog: "&Standardní" stores the standard symbol, a
// symbol picked through the connected user symbol library is stored, and trees with
// different symbols keep theirs unless one is chosen.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "dialogs/features/ui/frZnackaRostliny.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "elements/landscape/PrvekRostlina.h"
#include "project/Prvky.h"

namespace {
struct StromySeZnackou {
    std::unique_ptr<tRostlina> p[2];
    tVyber v;
    StromySeZnackou(int16_t a, int16_t b) {
        const int16_t z[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            p[i] = std::make_unique<tRostlina>(nullptr);
            p[i]->r.Rost = -1;
            p[i]->r.Znacka = z[i];
            v.Add(p[i].get(), false);
        }
    }
};

struct tVyberZnackyTest {
    TZnackaRostlinyFrame::tVyberZnacky predchozi;
    int volani = 0;
    explicit tVyberZnackyTest(int16_t odpoved) {
        predchozi = TZnackaRostlinyFrame::NastavVyber([this, odpoved](QWidget *, int16_t &z) {
            ++volani;
            if (odpoved < 0) return false;
            z = odpoved;
            return true;
        });
    }
    ~tVyberZnackyTest() { TZnackaRostlinyFrame::NastavVyber(predchozi); }
};
} // namespace

TEST(ZnackaRostliny, StandardPickedAndMixedSymbols) {
    struct {
        const char *nazev;
        int16_t a, b;
        int vyber;  // -2 none connected, -1 picker cancelled, else the picked id
        bool standardni;
        int16_t ocekavaneA, ocekavaneB;
    } const pripady[] = {
        {"standard over a user symbol", 5, 5, -2, true, 0, 0},
        {"picked symbol", 5, 5, 7, false, 7, 7},
        {"cancelled picker keeps it", 5, 5, -1, false, 5, 5},
        {"mixed symbols are kept", 5, 9, -2, false, 5, 9},
        {"mixed symbols take the standard", 5, 9, -2, true, 0, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zpravy;
        std::unique_ptr<tVyberZnackyTest> vyber;
        if (c.vyber >= -1) vyber = std::make_unique<tVyberZnackyTest>(int16_t(c.vyber));
        StromySeZnackou s(c.a, c.b);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        EXPECT_EQ(f.frZnacka->AktZnacka(), c.a == c.b ? c.a : -1);
        EXPECT_EQ(f.frZnacka->bVybrat->isEnabled(), vyber != nullptr);
        f.show();
        if (c.standardni) f.frZnacka->bStandardni->click();
        if (vyber) f.frZnacka->bVybrat->click();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(s.p[0]->r.Znacka, c.ocekavaneA);
        EXPECT_EQ(s.p[1]->r.Znacka, c.ocekavaneB);
        if (vyber) EXPECT_EQ(vyber->volani, 1);
    }
}

TEST(ZnackaRostliny, OwnOutlineGoesThroughTheConnectedEditor) {
    tZaznamDialogu zpravy;
    StromySeZnackou s(0, 0);
    for (auto &p : s.p) {
        p->r.Tvar = tTvar{3, {10, 50, 90, 0, 0}, {0, 100, 0, 0, 0}};
        p->r.Par |= rpVlastniTvar;
    }
    {
        // Without the editor the outline is shown but cannot be edited.
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        EXPECT_TRUE(f.eVlastniTvar->isChecked());
        EXPECT_FALSE(f.bUpravitTvar->isEnabled());
    }
    int volani = 0;
    const auto predchozi = TRostlinaForm::NastavEditorTvaru([&](QWidget *, tTvar &t, const tTvar &, int, int) {
        ++volani;
        t.x[0] = 20;
        return true;
    });
    tVyber jeden;
    jeden.Add(s.p[0].get(), false);
    TRostlinaForm f;
    f.Nastav(&jeden, nullptr, false);
    f.show();
    ASSERT_TRUE(f.bUpravitTvar->isEnabled());
    f.bUpravitTvar->click();
    EXPECT_EQ(volani, 1);
    // Unchecked, the editor is out of reach.
    f.eVlastniTvar->click();
    EXPECT_FALSE(f.bUpravitTvar->isEnabled());
    f.eVlastniTvar->click();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.p[0]->r.Tvar.x[0], 20);
    EXPECT_EQ(s.p[0]->r.Tvar.Pocet, 3);
    EXPECT_NE(s.p[0]->r.Par & rpVlastniTvar, 0);
    EXPECT_EQ(s.p[1]->r.Tvar.x[0], 10);
    TRostlinaForm::NastavEditorTvaru(predchozi);
}

// The symbol frame of the tree dialog as the program connects it: a vector symbol's hatched
// circle shows filled in the preview's green; a symbol deleted in the picker the frame opens
// is no longer shown once the picker closes, even by Storno.
TEST(ZnackaRostliny, PreviewFillsHatchedPartsAndForgetsADeletedSymbol) {
    const tRegistrovano<tKrokRegistrace::FormularePrvku> formulare;
    QTemporaryDir data;
    UzivatelskeZnackyDat::NastavSlozkuDat(data.path());
    UzivatelskeZnacky().Polozky.clear();
    auto z = std::make_unique<tNormalniZnacka>();
    z->id = UzivatelskeZnacky().DejNoveID();
    z->Popis = QStringLiteral("Kruh");
    auto kruh = std::make_unique<tElementKruznice>();
    kruh->r = 0.9;
    kruh->Srafovat = 1;
    z->Elementy.Polozky.push_back(std::move(kruh));
    const int16_t id = z->id;
    UzivatelskeZnacky().Polozky.push_back(std::move(z));

    tZaznamDialogu zpravy;
    StromySeZnackou s(id, id);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // The frame lies on the "Upřesnění" page: its tab is clicked.
    QTabBar *zalozky = f.Pages->tabBar();
    int upresneni = -1;
    for (int i = 0; i < zalozky->count(); ++i)
        if (zalozky->tabText(i) == QStringLiteral("Upřesnění")) upresneni = i;
    ASSERT_GE(upresneni, 0);
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(upresneni).center());
    QWidget *px = f.frZnacka->pxZnacka;
    ASSERT_TRUE(px->isVisible());
    const QPoint stred = px->rect().center();
    // What the window shows at the picture's centre.
    const auto naObrazovce = [&] {
        const QPoint v = px->mapTo(&f, stred);
        return f.screen()->grabWindow(f.winId(), v.x(), v.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    Cekani::Obehni();
    // Inside the circle: the green of the hatching at half cover over white, not the white
    // of an outline only.
    const QColor vyplne = naObrazovce();
    EXPECT_LT(vyplne.red(), 200) << vyplne.name().toStdString();
    EXPECT_GT(vyplne.green(), vyplne.red() + 40) << vyplne.name().toStdString();

    // A click on the picture opens the picker; the symbol is deleted there (Yes to the
    // question) and the picker is left with Storno.
    bool otevren = false;
    zpravy.odpovedi = {1};
    const tSpustDialog predchozi = NastavSpousteniDialogu([&](QDialog &d) {
        auto *okno = qobject_cast<TZnackyForm *>(&d);
        if (!okno) return int(QDialog::Rejected);
        otevren = true;
        okno->show();
        QTest::mouseClick(okno->bOdstranit, Qt::LeftButton);
        okno->hide();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(px, Qt::LeftButton, {}, stred);
    NastavSpousteniDialogu(predchozi);
    ASSERT_TRUE(otevren);
    EXPECT_EQ(UzivatelskeZnacky().Count(), 0);
    // Nothing of the deleted symbol remains on the screen: the picture is the standard symbol,
    // as the plan draws it, and OK gives the trees the standard symbol.
    Cekani::Obehni();
    const QImage po = f.screen()->grabWindow(f.winId(), px->mapTo(&f, QPoint()).x(), px->mapTo(&f, QPoint()).y(),
                                              px->width(), px->height()).toImage();
    QTest::mouseClick(f.frZnacka->bStandardni, Qt::LeftButton);
    Cekani::Obehni();
    const QImage standardni = f.screen()->grabWindow(f.winId(), px->mapTo(&f, QPoint()).x(),
                                                      px->mapTo(&f, QPoint()).y(), px->width(), px->height()).toImage();
    EXPECT_EQ(po, standardni);
    EXPECT_NE(naObrazovce(), vyplne);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.p[0]->r.Znacka, 0);
    EXPECT_EQ(s.p[1]->r.Znacka, 0);
    UzivatelskeZnacky().Polozky.clear();
    UzivatelskeZnacky().Zmenen = false;
    UzivatelskeZnackyDat::NastavSlozkuDat(QString());
}

namespace {
// The symbol picture of a plant dialog as the window shows it, on the "Upřesnění" page.
QImage ObrazZnacky(TRostlinaForm &f) {
    QTabBar *zalozky = f.Pages->tabBar();
    for (int i = 0; i < zalozky->count(); ++i)
        if (zalozky->tabText(i) == QStringLiteral("Upřesnění"))
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
    QWidget *px = f.frZnacka->pxZnacka;
    if (!px->isVisible()) return {};
    Cekani::Obehni();
    const QPoint v = px->mapTo(&f, QPoint());
    return f.screen()->grabWindow(f.winId(), v.x(), v.y(), px->width(), px->height()).toImage();
}
} // namespace

// The picker as the user runs it from the tree dialog: a symbol made there and used, deleted on
// the next visit and the picker closed; a new symbol made on a third visit and the picker
// closed. The trees end with the standard symbol, the frame shows it as the plan will, and the
// new symbol never takes the deleted one's number, also in the library's file.
TEST(ZnackaRostliny, SymbolDeletedInThePickerIsForgottenAndItsNumberNeverComesBack) {
    const tRegistrovano<tKrokRegistrace::FormularePrvku> formulare;
    QTemporaryDir data;
    UzivatelskeZnackyDat::NastavSlozkuDat(data.path());
    UzivatelskeZnacky().Polozky.clear();
    UzivatelskeZnacky().NejvyssiDaneID = 0;
    UzivatelskeZnacky().Zmenen = false;
    tZaznamDialogu zpravy;

    // A tree referring to a symbol the library does not hold previews as the standard symbol.
    QImage standardni;
    {
        StromySeZnackou s(0, 0);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        standardni = ObrazZnacky(f);
        ASSERT_FALSE(standardni.isNull());
        f.reject();
    }
    {
        StromySeZnackou s(7, 7);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        EXPECT_EQ(ObrazZnacky(f), standardni);
        f.reject();
    }

    StromySeZnackou s(0, 0);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    ASSERT_EQ(ObrazZnacky(f), standardni);

    // What the picker does on each visit, with the nested dialogs answered as the user would.
    std::function<void(TZnackyForm &)> navsteva;
    QString nazev;
    const tSpustDialog predchozi = NastavSpousteniDialogu([&](QDialog &d) {
        if (auto *okno = qobject_cast<TZnackyForm *>(&d)) {
            okno->show();
            navsteva(*okno);
            okno->hide();
            return okno->result();
        }
        if (auto *typ = qobject_cast<TZnackaVyberTypuForm *>(&d)) {
            typ->rbFraktalni->setChecked(true);
            typ->Potvrd();
            return typ->result();
        }
        if (auto *popis = qobject_cast<TZnackaPopisForm *>(&d)) {
            popis->show();
            popis->eNazev->clear();
            QTest::keyClicks(popis->eNazev, nazev);
            popis->Potvrd();
            popis->hide();
            return popis->result();
        }
        if (auto *ed = qobject_cast<TZnackaFraktForm *>(&d)) {
            ed->Potvrd();
            return ed->result();
        }
        return int(QDialog::Rejected);
    });
    const auto pridej = [&](TZnackyForm &okno, const QString &n) {
        nazev = n;
        QTest::mouseClick(okno.bPridat, Qt::LeftButton);
    };
    QPushButton *vybrat = f.frZnacka->bVybrat;

    navsteva = [&](TZnackyForm &okno) {
        pridej(okno, QStringLiteral("Briza"));
        QTest::mouseClick(okno.bPouzit, Qt::LeftButton);
    };
    QTest::mouseClick(vybrat, Qt::LeftButton);
    ASSERT_EQ(UzivatelskeZnacky().Count(), 1);
    const int16_t briza = UzivatelskeZnacky()[0]->id;
    EXPECT_EQ(f.frZnacka->AktZnacka(), briza);
    EXPECT_NE(ObrazZnacky(f), standardni);

    zpravy.odpovedi = {1};
    navsteva = [&](TZnackyForm &okno) {
        QTest::mouseClick(okno.bOdstranit, Qt::LeftButton);
        QTest::mouseClick(okno.bZavrit, Qt::LeftButton);
    };
    QTest::mouseClick(vybrat, Qt::LeftButton);
    EXPECT_EQ(UzivatelskeZnacky().Count(), 0);
    EXPECT_EQ(ObrazZnacky(f), standardni);

    navsteva = [&](TZnackyForm &okno) {
        pridej(okno, QStringLiteral("Nova"));
        QTest::mouseClick(okno.bZavrit, Qt::LeftButton);
    };
    QTest::mouseClick(vybrat, Qt::LeftButton);
    NastavSpousteniDialogu(predchozi);
    ASSERT_EQ(UzivatelskeZnacky().Count(), 1);
    const int16_t nova = UzivatelskeZnacky()[0]->id;
    EXPECT_NE(nova, briza);
    EXPECT_GT(nova, 0);
    EXPECT_EQ(ObrazZnacky(f), standardni);

    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.p[0]->r.Znacka, 0);
    EXPECT_EQ(s.p[1]->r.Znacka, 0);

    // The file the picker wrote, read again as at the next start: "Nova" keeps its number and
    // the next symbol takes neither number.
    EXPECT_FALSE(UzivatelskeZnacky().Zmenen);
    tZnacky znovu;
    znovu.Nacti(UzivatelskeZnackyDat::Soubor());
    ASSERT_EQ(znovu.Count(), 1);
    EXPECT_EQ(znovu[0]->Popis, QStringLiteral("Nova"));
    EXPECT_EQ(znovu[0]->id, nova);
    znovu.Odstran(0);
    const int16_t dalsi = znovu.DejNoveID();
    EXPECT_NE(dalsi, briza);
    EXPECT_NE(dalsi, nova);
    EXPECT_TRUE(zpravy.zaznamy.size() == 1u && zpravy.zaznamy[0].druh == QStringLiteral("AnoNeStorno"));

    UzivatelskeZnacky().Polozky.clear();
    UzivatelskeZnacky().NejvyssiDaneID = 0;
    UzivatelskeZnacky().Zmenen = false;
    UzivatelskeZnackyDat::NastavSlozkuDat(QString());
}
