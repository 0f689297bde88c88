// The control helpers of the property dialogs: common values over two elements, the
// write-back of flag bits, the power-curve track bars, units in labels and Enter.
#include "core/ui/UNIOvladani.h"

#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <QStyle>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/Lokalizace.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "core/ui/VzorForm.h"
#include "common/Cekani.h"

TEST(UNIOvladani, SpolecnyBitCheckBox) {
    struct Pripad {
        uint32_t maska, p1, p2;
        bool obracene;
        Qt::CheckState stav;
    };
    const Pripad pripady[] = {
        {4, 6, 12, false, Qt::Checked},
        {4, 6, 8, false, Qt::PartiallyChecked},
        {4, 1, 8, true, Qt::Checked},
        {4, 1, 8, false, Qt::Unchecked},
        {4, 4, 4, true, Qt::Unchecked},
    };
    for (const auto &p : pripady) {
        QCheckBox b;
        UNI::SpolecnyBitCheckBox(&b, p.maska, p.p1, p.p2, true, p.obracene);
        EXPECT_EQ(b.checkState(), p.stav) << p.p1 << " " << p.p2 << " " << p.obracene;
    }
    UNI::SpolecnyBitCheckBox(nullptr, 4, 4, 0, true, false);  // a missing control is ignored
}

TEST(UNIOvladani, CheckBoxDoBituATriStav) {
    QCheckBox b;
    b.setTristate(true);
    b.setCheckState(Qt::PartiallyChecked);
    uint32_t p = 0xF0;
    UNI::CheckBoxDoBitu(p, &b, 0x10, false);
    EXPECT_EQ(p, 0xF0u);  // grayed: untouched
    b.setCheckState(Qt::Checked);
    UNI::CheckBoxDoBitu(p, &b, 0x10, true);
    EXPECT_EQ(p, 0xE0u);  // inverted: checked clears
    uint8_t bajt = 0;
    UNI::CheckBoxDoBituByte(bajt, &b, 0x06, false);
    EXPECT_EQ(bajt, 0x06);
    UNI::CheckBoxDoBitu(p, nullptr, 0xFF, false);
    EXPECT_EQ(p, 0xE0u);

    for (uint8_t s : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(7)}) {
        QCheckBox c;
        UNI::NastavTriStav(&c, s);
        EXPECT_EQ(UNI::DejTriStav(&c), s == 7 ? 0 : s);
    }
}

TEST(UNIOvladani, SpolecneHodnoty) {
    tLokalizace cz(tLokalizace::Cesky());
    QLineEdit e;
    // Values that differ in their last digits are no common value: OK would write the first
    // over the others.
    UNI::SpolecneCisloEdit(&e, 0.1 + 0.2, 0.3);
    EXPECT_EQ(e.text(), QString());
    UNI::SpolecneCisloEdit(&e, 0.3, 0.3);
    EXPECT_EQ(e.text(), QStringLiteral("0,3"));
    UNI::SpolecneCisloEdit(&e, 1, 1.000001);
    EXPECT_EQ(e.text(), QString());
    UNI::SpolecnyTextEdit(&e, QStringLiteral("Dub"), QStringLiteral("dub"));
    EXPECT_EQ(e.text(), QString());
    UNI::SpolecnyTextEdit(&e, QStringLiteral("Dub"), QStringLiteral("Dub"));
    EXPECT_EQ(e.text(), QStringLiteral("Dub"));
    QComboBox c;
    c.setEditable(true);
    UNI::SpolecneCisloComboBox(&c, 2.5, 2.5);
    EXPECT_EQ(c.currentText(), QStringLiteral("2,5"));

    QWidget rodic;
    auto *ne = new QRadioButton(&rodic), *ano = new QRadioButton(&rodic);
    UNI::SpolecnaHodnotaRadioButtony(ne, ano, true, true);
    EXPECT_TRUE(ano->isChecked());
    UNI::SpolecnaHodnotaRadioButtony(ne, ano, true, false);
    EXPECT_FALSE(ano->isChecked());
    EXPECT_FALSE(ne->isChecked());

    QCheckBox b;
    UNI::SpolecnaHodnotaCheckBoxObracene(&b, true, true, false, true);
    EXPECT_EQ(b.checkState(), Qt::Unchecked);
    UNI::SpolecnaHodnotaCheckBox(&b, true, false);
    EXPECT_EQ(b.checkState(), Qt::PartiallyChecked);

    tBarva s;
    UNI::SpolecnaBarva(&s, 0xFF112233u, 0xFF112233u);
    EXPECT_EQ(s.GetBarvaBgra(), 0xFF112233u);
    UNI::SpolecnaBarva(&s, 0xFF112233u, 0xFF112234u);
    EXPECT_EQ(s.GetBarvaBgra(), 0u);
}

TEST(UNIOvladani, KoeficientyTrackBaru) {
    tTrackBar t;
    t.setRange(0, 100);
    struct Pripad {
        int pozice, stred;
        double ocekavano;
    };
    for (const auto &p : {Pripad{50, 50, 1}, Pripad{100, 50, 4}, Pripad{0, 50, 0.25}, Pripad{100, 100, 4},
                          Pripad{75, 100, 2}}) {
        t.setValue(p.pozice);
        EXPECT_NEAR(UNI::TrackBarNaKoeficient(&t, p.stred, 4), p.ocekavano, 1e-12) << p.pozice << " " << p.stred;
    }
    UNI::KoeficientNaTrackBar(&t, 2, 50, 4);
    EXPECT_EQ(t.value(), 75);
    UNI::KoeficientNaTrackBar(&t, 0, 50, 4);  // a factor of 0 changes nothing
    EXPECT_EQ(t.value(), 75);
    // No position stands for a factor under a base of 1 (every position gives 1) or a
    // negative base: the slider stays put instead of taking a division by zero.
    for (const double zaklad : {1.0, -4.0}) {
        UNI::KoeficientNaTrackBar(&t, 2, 50, zaklad);
        EXPECT_EQ(t.value(), 75) << zaklad;
    }
    // A factor far past the base ends at the slider's end, not at a wrapped-around int.
    UNI::KoeficientNaTrackBar(&t, 1e300, 50, 4);
    EXPECT_EQ(t.value(), 100);
    UNI::KoeficientNaTrackBar(&t, 1e-300, 50, 4);
    EXPECT_EQ(t.value(), 0);
    t.setValue(52);
    EXPECT_NEAR(UNI::TrackBarNaKoeficientSymetricky(&t, 10), std::pow(10.0, 0.04), 1e-12);
    EXPECT_EQ(UNI::TrackBarNaKoeficient(nullptr, 50, 4), 1);
    tTrackBar prazdny;
    prazdny.setRange(5, 5);
    EXPECT_EQ(UNI::TrackBarNaKoeficientSymetricky(&prazdny, 3), 1);
}

// The track bar paints its groove and thumb; a bar without a common value paints no thumb.
TEST(UNIOvladani, TrackBarKresliDrazkuAPalec) {
    tTrackBar t;
    t.resize(200, 24);
    t.setRange(0, 100);
    t.setValue(50);
    t.show();
    const QImage s = t.grab().toImage();
    const QImage prazdny = [] {
        QWidget w;
        w.resize(200, 24);
        w.show();
        return w.grab().toImage();
    }();
    EXPECT_NE(s, prazdny) << "nothing painted";
    UNI::TrackBarBezHodnoty(&t);
    const QImage bez = t.grab().toImage();
    EXPECT_NE(bez, s);
    EXPECT_NE(bez, prazdny) << "the groove stays";
}

TEST(UNIOvladani, PropojenyEditATrackBar) {
    tTrackBar t;
    t.setRange(0, 100);
    QLineEdit e;
    bool programove = false;
    int volani = 0;
    const auto spojeni = QObject::connect(&t, &QSlider::valueChanged, [&] {
        EXPECT_TRUE(programove);
        ++volani;
    });
    e.setText(QStringLiteral("20+2.5"));
    UNI::EditDoTrackBaru(programove, &t, &e);
    EXPECT_EQ(t.value(), 22);  // 22.5 rounds to the even neighbour
    EXPECT_FALSE(programove);
    e.setText(QStringLiteral("x+"));
    UNI::EditDoTrackBaru(programove, &t, &e);
    EXPECT_EQ(t.value(), 22);
    EXPECT_FALSE(programove);
    UNI::TrackBarDoEditu(programove, &e, &t);
    EXPECT_EQ(e.text(), QStringLiteral("22"));
    EXPECT_EQ(volani, 1);
    QObject::disconnect(spojeni);

    UNI::TrackBarBezHodnoty(&t);
    EXPECT_FALSE(t.SliderVisible());
    UNI::NastavTrackBar(&t, 40);
    EXPECT_TRUE(t.SliderVisible());
    EXPECT_EQ(t.value(), 40);
}

TEST(UNIOvladani, JednotkyVPopiscich) {
    EXPECT_EQ(UNI::TextSJednotkou(QStringLiteral("Šířka:"), true), QStringLiteral("Šířka [mm]:"));
    EXPECT_EQ(UNI::TextSJednotkou(QStringLiteral("Výška [mm]"), false), QStringLiteral("Výška [m]"));
    EXPECT_EQ(UNI::TextSJednotkou(QStringLiteral("Hloubka [m] "), true), QStringLiteral("Hloubka [mm]"));
    EXPECT_EQ(UNI::TextSJednotkou(QString(), false), QStringLiteral("[m]"));
    QLabel l(QStringLiteral("Délka:"));
    UNI::PridejJednotkuDoPopisku(&l, false);
    EXPECT_EQ(l.text(), QStringLiteral("Délka [m]:"));
}

// A small dialog of the program's template whose Enter moves on between fields: when no
// control holds the focus (a window system may activate a dialog without giving one the
// focus), Enter is the dialog's own and presses OK, as in any dialog, instead of being lost.
namespace {
class tDvePole : public TVzorBezPaneluOkForm {
public:
    tDvePole() {
        a = new QLineEdit(pHlavni);
        b = new QLineEdit(pHlavni);
        fHlavniLayout->addWidget(a);
        fHlavniLayout->addWidget(b);
        EnterNaDalsiPole();
    }
    QLineEdit *a, *b;
};
} // namespace

TEST(UNIOvladani, EnterWithNoControlFocusedPressesTheDefaultButton) {
    tDvePole f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    // With a field focused Enter moves on, the dialog stays.
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Return);
    EXPECT_TRUE(f.b->hasFocus());
    EXPECT_TRUE(f.isVisible());
    f.b->clearFocus();
    ASSERT_FALSE(f.focusWidget());
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible()) << "Enter did nothing in the dialog with no control focused";
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
}

TEST(UNIOvladani, EnterAEscape) {
    QWidget f;
    auto *a = new QLineEdit(&f), *b = new QLineEdit(&f);
    auto *m = new QVBoxLayout(&f);
    m->addWidget(a);
    m->addWidget(b);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    a->setFocus();
    int k = Qt::Key_A;
    EXPECT_FALSE(UNI::ZpracujEnter(&f, k));
    EXPECT_EQ(k, int(Qt::Key_A));
    k = 13;
    EXPECT_TRUE(UNI::ZpracujEnter(&f, k));
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(b->hasFocus());
    k = 27;
    EXPECT_TRUE(UNI::ZpracujEscape(k));
    EXPECT_EQ(k, 0);
    k = 13;
    EXPECT_FALSE(UNI::ZpracujEscape(k));

    UNI::NastavJenProCteni({a, &f}, true);
    EXPECT_TRUE(a->isReadOnly());
    UNI::NastavJenProCteni({a}, false);
    EXPECT_FALSE(a->isReadOnly());
}

TEST(UNIOvladani, IkonaFormulareZAkce) {
    QWidget f;
    QPixmap obr(16, 16);
    obr.fill(Qt::red);
    QAction sIkonou(QIcon(obr), QStringLiteral("Akce"));
    QAction bezIkony(QStringLiteral("Jiná"));
    const qint64 puvodni = f.windowIcon().cacheKey();
    UNI::IkonaFormulareZAkce(&f, &bezIkony);
    EXPECT_EQ(f.windowIcon().cacheKey(), puvodni);
    UNI::IkonaFormulareZAkce(&f, &sIkonou);
    EXPECT_EQ(f.windowIcon().pixmap(16, 16).toImage().pixel(8, 8), QColor(Qt::red).rgb());
    // A later action without an icon keeps the one set; missing arguments do nothing.
    UNI::IkonaFormulareZAkce(&f, &bezIkony);
    UNI::IkonaFormulareZAkce(&f, nullptr);
    UNI::IkonaFormulareZAkce(nullptr, &sIkonou);
    EXPECT_EQ(f.windowIcon().pixmap(16, 16).toImage().pixel(8, 8), QColor(Qt::red).rgb());
}

TEST(UNIOvladani, SirkaFormulareDleMrizky) {
    QWidget f;
    f.resize(100, 80);
    auto *g = new tDrawGrid(&f);
    const int lista = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    const int obrazovka = f.screen()->geometry().width();
    struct tPripad {
        int sloupcu, sirkaBunky;
        bool mrizka, okraj;
    };
    for (const tPripad &p : {tPripad{3, 43, true, true}, tPripad{3, 43, false, true}, tPripad{5, 20, true, false},
                             tPripad{1, 7, false, false}}) {
        SCOPED_TRACE(p.sloupcu * 1000 + p.sirkaBunky);
        g->NastavMrizku(p.mrizka);
        g->setFrameShape(p.okraj ? QFrame::StyledPanel : QFrame::NoFrame);
        g->NastavVelikostBunky(p.sirkaBunky, 10);
        g->NastavRozmer(p.sloupcu, 4);
        const int ocekavana = p.sloupcu * (p.sirkaBunky + (p.mrizka ? 1 : 0)) + (p.okraj ? 4 : 0) + lista;
        EXPECT_EQ(UNI::SirkaFormulareDleMrizky(&f, g), ocekavana);
        EXPECT_EQ(f.width(), ocekavana);
        EXPECT_EQ(f.height(), 80);
    }
    // A grid wider than the screen gives the screen's width less 15.
    g->NastavVelikostBunky(obrazovka, 10);
    g->NastavRozmer(3, 1);
    EXPECT_EQ(UNI::SirkaFormulareDleMrizky(&f, g), obrazovka - 15);
    EXPECT_EQ(f.width(), obrazovka - 15);
    EXPECT_EQ(UNI::SirkaFormulareDleMrizky(&f, nullptr), 0);
    EXPECT_EQ(f.width(), obrazovka - 15);
}

TEST(UNIOvladani, PresypaciHodinyVnorene) {
    auto tvar = [] {
        const QCursor *c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::ArrowCursor;
    };
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    {
        // An outer piece of work with an inner one: the inner end leaves the outer hourglass up.
        UNI::tKurzor vnejsi = UNI::ZapniPresypaciHodiny();
        EXPECT_EQ(tvar(), Qt::WaitCursor);
        UNI::tKurzor vnitrni = UNI::ZapniPresypaciHodiny();
        UNI::ObnovKurzor(vnitrni);
        EXPECT_EQ(tvar(), Qt::WaitCursor);
        UNI::ObnovKurzor(vnitrni);  // taken back once only
        EXPECT_EQ(tvar(), Qt::WaitCursor);
        UNI::ObnovKurzor(vnejsi);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    {
        // A cursor someone set before comes back, not the default one.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            UNI::tPracujiciKurzor hodiny;
            EXPECT_EQ(tvar(), Qt::WaitCursor);
            hodiny.Obnov();  // before a dialog waits for the user
            EXPECT_EQ(tvar(), Qt::CrossCursor);
        }
        EXPECT_EQ(tvar(), Qt::CrossCursor);
        QGuiApplication::restoreOverrideCursor();
    }
    {
        // The scope's hourglass comes down also when the work throws.
        try {
            UNI::tPracujiciKurzor hodiny;
            throw std::runtime_error("x");
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    {
        // Switched off meanwhile: taking back the hourglass later pops nobody else's cursor.
        UNI::tKurzor k = UNI::ZapniPresypaciHodiny();
        UNI::VypniPresypaciHodiny();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        UNI::ObnovKurzor(k);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
