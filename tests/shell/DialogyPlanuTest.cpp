// The dialogs behind the project's editing commands, driven offscreen the way a user drives
// them: typed values come back, a wrong number shows its message and keeps the dialog open,
// Storno changes nothing; and a real project command runs through the installed dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QTreeWidget>
#include <functional>
#include <set>
#include <vector>
#include <gtest/gtest.h>

#include "../project/PrikazyPomocne.h"
#include "common/KontrolaOken.h"
#include "core/Barva.h"
#include "core/TvarCisla.h"
#include "core/ui/TrackBar.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "planview/ui/MnohoUhelnikForm.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/VyberEditovanehoForm.h"
#include "planview/ui/VyberKategoriiForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/ZarovnaniPrvkuForm.h"
#include "project/Par3D.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Vrstvy.h"
#include "shell/ui/DialogyPlanu.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfList.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <QRegularExpression>

namespace {

// Types the text the way a keyboard does, one character at a time (Czech letters too).
void Napis(QWidget *w, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    w->setFocus();
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

template <typename T> T *Prvek(QWidget *d, const char *jmeno) {
    T *w = d->findChild<T *>(QLatin1String(jmeno));
    EXPECT_NE(w, nullptr) << jmeno;
    return w;
}

void Klikni(QWidget *d, const char *jmeno) {
    if (auto *b = Prvek<QAbstractButton>(d, jmeno)) QTest::mouseClick(b, Qt::LeftButton);
}

// Drives the modal dialog of type D that the next call opens. Whatever the script leaves
// open is closed with Storno, so a failed expectation cannot hang the test.
template <typename D> void Ovladej(std::function<void(D *)> skript) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [skript] {
        QWidget *w = QApplication::activeModalWidget();
        auto *d = dynamic_cast<D *>(w);
        EXPECT_NE(d, nullptr) << "no dialog of the expected class is open";
        if (d) skript(d);
        if (QWidget *zbyva = QApplication::activeModalWidget()) {
            if (auto *s = zbyva->findChild<QPushButton *>("btnStorno")) s->click();
            else zbyva->close();
        }
    });
}

struct DialogyPlanu_ : ::testing::Test {
    tRegistracePrikazu registrace;
    tZaznamDialogu zpravy;
    tDialogyPlanu dialogy;
    tProjekt p;

    ~DialogyPlanu_() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    void Vyber(std::initializer_list<std::pair<double, double>> body) {
        for (auto [x, y] : body) p.Vyber.Add(PridejBod(p, x, y), false);
    }
};
} // namespace

// --- the numbers of move, rotate and resize ---------------------------------------------------

TEST_F(DialogyPlanu_, MoveReturnsTypedExpressionsAndOptions) {
    Vyber({{1, 1}});
    tPosunPrvkuData data;
    Ovladej<TPosunPrvkuForm>([](TPosunPrvkuForm *d) {
        Napis(d->ePosunX, "2.5");
        Napis(d->ePosunY, "-3*2");
        QTest::mouseClick(d->ePosunoutDxf, Qt::LeftButton);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        EXPECT_EQ(d->ePosunY->text(), "-6");  // the expression is replaced by its value
    });
    ASSERT_TRUE(dialogy.PosunPrvku(&p, p.Vyber, data));
    EXPECT_EQ(data.PosunX, 2.5);
    EXPECT_EQ(data.PosunY, -6);
    EXPECT_TRUE(data.PosunoutDxf);
    EXPECT_FALSE(data.PosunoutTeren);
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

TEST_F(DialogyPlanu_, OffsetToOriginAndRotationCentreComeFromTheSelectionBox) {
    Vyber({{100, -50}, {300, 50}});
    tPosunPrvkuData posun;
    Ovladej<TPosunPrvkuForm>([](TPosunPrvkuForm *d) {
        EXPECT_TRUE(d->aPosunAutomaticky->isEnabled());
        QTest::mouseClick(d->aPosunAutomaticky, Qt::LeftButton);
        EXPECT_EQ(d->ePosunX->text(), "-200");
        EXPECT_EQ(d->ePosunY->text(), "0");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.PosunPrvku(&p, p.Vyber, posun));
    EXPECT_EQ(posun.PosunX, -200);
    EXPECT_EQ(posun.PosunY, 0);

    tOtoceniPrvkuData otoceni;
    Ovladej<TOtoceniPrvkuForm>([](TOtoceniPrvkuForm *d) {
        EXPECT_EQ(d->eStredX->text(), "200");  // proposed when the dialog shows
        EXPECT_EQ(d->eStredY->text(), "0");
        Napis(d->eUhel, "90");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.OtoceniPrvku(&p, p.Vyber, otoceni));
    EXPECT_EQ(otoceni.UhelStupnu, 90);
    EXPECT_EQ(otoceni.StredX, 200);
    EXPECT_EQ(otoceni.StredY, 0);

    // The proposal is rounded to micrometres.
    EXPECT_DOUBLE_EQ(PosunPrvkuForm::ZaokrouhliNaMikro(-1.23456789), -1.234568);
}

// A box of no round size: the offset to the origin and the rotation centre show to the
// millimetre, as every length the program shows, while OK on them takes the proposal to the
// micrometre (the move brings the box's middle to the origin, not half a millimetre beside).
TEST_F(DialogyPlanu_, ProposedOffsetAndCentreShowMillimetresAndKeepTheirDigits) {
    Vyber({{100.1234567, -50.5}, {300, 50.98765432}});
    const double x = PosunPrvkuForm::ZaokrouhliNaMikro(-(100.1234567 + 300) / 2);
    const double y = PosunPrvkuForm::ZaokrouhliNaMikro(-(-50.5 + 50.98765432) / 2);
    tPosunPrvkuData posun;
    QString ukazanoX, ukazanoY;
    Ovladej<TPosunPrvkuForm>([&](TPosunPrvkuForm *d) {
        QTest::mouseClick(d->aPosunAutomaticky, Qt::LeftButton);
        ukazanoX = d->ePosunX->text();
        ukazanoY = d->ePosunY->text();
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.PosunPrvku(&p, p.Vyber, posun));
    EXPECT_EQ(ukazanoX, UNI::TextDelky(x));
    EXPECT_EQ(ukazanoY, UNI::TextDelky(y));
    EXPECT_LE(ukazanoX.size(), 8) << ukazanoX.toStdString();
    EXPECT_EQ(posun.PosunX, x);
    EXPECT_EQ(posun.PosunY, y);

    tOtoceniPrvkuData otoceni;
    Ovladej<TOtoceniPrvkuForm>([&](TOtoceniPrvkuForm *d) {
        ukazanoX = d->eStredX->text();
        Napis(d->eUhel, "90");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.OtoceniPrvku(&p, p.Vyber, otoceni));
    EXPECT_EQ(ukazanoX, UNI::TextDelky(-x));
    EXPECT_EQ(otoceni.StredX, -x);
    EXPECT_EQ(otoceni.StredY, -y);
}

TEST_F(DialogyPlanu_, EmptySelectionOffersNoProposal) {
    tPosunPrvkuData posun;
    Ovladej<TPosunPrvkuForm>([](TPosunPrvkuForm *d) { EXPECT_FALSE(d->aPosunAutomaticky->isEnabled()); });
    EXPECT_FALSE(dialogy.PosunPrvku(&p, p.Vyber, posun));
    tOtoceniPrvkuData otoceni;
    Ovladej<TOtoceniPrvkuForm>([](TOtoceniPrvkuForm *d) {
        EXPECT_FALSE(d->aStredDlePrvku->isEnabled());
        EXPECT_EQ(d->eStredX->text(), "0");
    });
    EXPECT_FALSE(dialogy.OtoceniPrvku(&p, p.Vyber, otoceni));
}

TEST_F(DialogyPlanu_, ResizeLinksSizesAndCoefficient) {
    Vyber({{0, 0}});
    tZmenaVelikostiPrvkuData data;
    Ovladej<TZmenaVelikostiPrvkuForm>([this](TZmenaVelikostiPrvkuForm *d) {
        EXPECT_EQ(d->eKoeficient->text(), "1");
        Napis(d->eVelikostNova, "250");
        EXPECT_EQ(d->eKoeficient->text(), "2.5");
        Napis(d->eKoeficient, "0.5");
        EXPECT_EQ(d->eVelikostNova->text(), "50");
        // An old size of 0 gives no coefficient, and OK refuses it.
        Napis(d->eVelikostPuvodni, "0");
        EXPECT_EQ(d->eKoeficient->text(), "");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(zpravy.zaznamy.size(), 1u);
        EXPECT_TRUE(zpravy.zaznamy[0].text.contains("původní velikost"));
        // A new size of 0 or of the other sign than the old one gives no usable factor: the
        // dialog says so and stays open on the new size, where it used to close doing nothing
        // (0) or turn the elements' sizes negative.
        Napis(d->eVelikostPuvodni, "100");
        for (const char *nova : {"0", "-50", "0*3"}) {
            zpravy.zaznamy.clear();
            Napis(d->eVelikostNova, nova);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible()) << nova;
            EXPECT_EQ(d->focusWidget(), d->eVelikostNova) << nova;
            EXPECT_EQ(zpravy.Texty(), QStringList{"Koeficient změny velikosti musí být větší než 0."}) << nova;
        }
        Napis(d->eVelikostPuvodni, "40");
        Napis(d->eVelikostNova, "10");
        d->eZmenaVelikostiTeren->click();
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.ZmenaVelikostiPrvku(&p, p.Vyber, data));
    EXPECT_EQ(data.Koeficient, 0.25);
    EXPECT_FALSE(data.ZmenaVelikostiDxf);
    EXPECT_TRUE(data.ZmenaVelikostiTeren);
}

TEST_F(DialogyPlanu_, PercentageIsRefusedOutsideItsRange) {
    double procent = 100;
    Ovladej<TZmenaVelikostiForm>([this](TZmenaVelikostiForm *d) {
        EXPECT_EQ(d->eHodnotaCislo->text(), "100");
        for (const char *spatne : {"0", "1000000", "-5"}) {
            Napis(d->eHodnotaCislo, spatne);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible()) << spatne;
        }
        EXPECT_EQ(zpravy.Texty(),
                  QStringList({"Zadanou hodnotu zvětšení/zmenšení (0.00 %) nelze použít.",
                               "Zadanou hodnotu zvětšení/zmenšení (1000000.00 %) nelze použít.",
                               "Zadanou hodnotu zvětšení/zmenšení (-5.00 %) nelze použít."}));
        Napis(d->eHodnotaCislo, "150");
        EXPECT_EQ(d->eHodnotaPosuvnik->value(), 150);
        d->eHodnotaPosuvnik->setValue(200);
        EXPECT_EQ(d->eHodnotaCislo->text(), "200");
        Napis(d->eHodnotaCislo, "50*3");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.ZmenaVelikostiProcent(procent));
    EXPECT_EQ(procent, 150);
}

// Every number field: a wrong number shows the message, keeps the dialog open with the field
// focused, and Storno afterwards gives nothing back.
TEST_F(DialogyPlanu_, WrongNumberKeepsTheDialogOpenAndStornoChangesNothing) {
    Vyber({{1, 2}});
    struct tPripad {
        const char *nazev;
        std::function<bool()> otevri;                    // the interface call
        std::function<QWidget *(QWidget *)> pole;        // the field to spoil
        std::function<bool()> nezmeneno;                 // the caller's data untouched
        const char *nazevPole;                           // the field as the message names it
    };
    tPosunPrvkuData posun;
    tOtoceniPrvkuData otoceni;
    tZmenaVelikostiPrvkuData velikost;
    tTextKPrvkumData text;
    tZarovnaniVRozvrzeniData zarovnani;
    const std::vector<tPripad> pripady = {
        {"posun X", [&] { return dialogy.PosunPrvku(&p, p.Vyber, posun); },
         [](QWidget *d) { return static_cast<TPosunPrvkuForm *>(d)->ePosunX; },
         [&] { return posun.PosunX == 0 && posun.PosunY == 0; }, "Posun X (vodorovně)"},
        {"posun Y", [&] { return dialogy.PosunPrvku(&p, p.Vyber, posun); },
         [](QWidget *d) { return static_cast<TPosunPrvkuForm *>(d)->ePosunY; },
         [&] { return posun.PosunX == 0 && posun.PosunY == 0; }, "Posun Y (svisle)"},
        {"úhel", [&] { return dialogy.OtoceniPrvku(&p, p.Vyber, otoceni); },
         [](QWidget *d) { return static_cast<TOtoceniPrvkuForm *>(d)->eUhel; },
         [&] { return otoceni.UhelStupnu == 0 && otoceni.StredX == 0; }, "Úhel otočení"},
        {"střed", [&] { return dialogy.OtoceniPrvku(&p, p.Vyber, otoceni); },
         [](QWidget *d) { return static_cast<TOtoceniPrvkuForm *>(d)->eStredY; },
         [&] { return otoceni.UhelStupnu == 0 && otoceni.StredX == 0; }, "Střed otáčení - souřadnice Y"},
        {"nová velikost", [&] { return dialogy.ZmenaVelikostiPrvku(&p, p.Vyber, velikost); },
         [](QWidget *d) { return static_cast<TZmenaVelikostiPrvkuForm *>(d)->eVelikostNova; },
         [&] { return velikost.Koeficient == 1; }, "Nová velikost"},
        {"velikost písma", [&] { return dialogy.TextKPrvkum(text); },
         [](QWidget *d) { return static_cast<TTextKPrvkumForm *>(d)->eVelikostPisma; },
         [&] { return text.vyb_Text.isEmpty() && text.vyb_VelikostPisma == 1; }, "Velikost písma"},
        {"vzdálenost od kraje", [&] { return dialogy.ZarovnaniPrvkuVRozvrzeni(&p, zarovnani); },
         [](QWidget *d) { return static_cast<TZarovnaniPrvkuForm *>(d)->eVodorovne; },
         [&] { return !zarovnani.vyb_Doprava && zarovnani.OkrajH == 0; }, "Vzdálenost od kraje vodorovně"},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        zpravy.zaznamy.clear();
        bool zustalOtevreny = false, maFokus = false;
        // The answer captures this row's locals: when the row's dialog never opens, it goes with
        // the row instead of answering the next row's dialog or the next case's.
        QObject radek;
        QTimer::singleShot(0, &radek, [&] {
            QWidget *d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            if (auto *t = qobject_cast<TTextKPrvkumForm *>(d)) Napis(t->eText, "Dub");
            QWidget *pole = c.pole(d);
            Napis(pole, "12x");
            d->findChild<QPushButton *>("btnOk")->click();
            zustalOtevreny = d->isVisible();
            maFokus = d->focusWidget() == pole;
            d->findChild<QPushButton *>("btnStorno")->click();
        });
        EXPECT_FALSE(c.otevri());
        EXPECT_TRUE(zustalOtevreny);
        EXPECT_TRUE(maFokus);
        EXPECT_EQ(zpravy.Texty(), QStringList{QString::fromUtf8(c.nazevPole) +
                                              QStringLiteral(": hodnota „12x“ (desetinné číslo) je chybně zadána.")});
        EXPECT_TRUE(c.nezmeneno());
    }
}

// --- the regular shape -------------------------------------------------------------------------

TEST_F(DialogyPlanu_, RegularShapePages) {
    TMnohoUhelnikForm::ZapomenHodnoty();
    struct tPripad {
        const char *nazev;
        std::function<void(TMnohoUhelnikForm *)> vypln;
        std::vector<std::pair<double, double>> uzavreny;  // empty: no closed form
        int otevrenych;
        uint8_t typ;
    };
    const double r2 = std::sqrt(2.0);
    const std::vector<tPripad> pripady = {
        {"čtverec opsaný",
         [](TMnohoUhelnikForm *d) {
             d->Stranky->setCurrentWidget(d->pgMnohouhelnik);
             Napis(d->eMnPocetVrcholu, "4");
             Napis(d->eMnPolomer, "1");
         },
         {{1, 0}, {0, -1}, {-1, 0}, {0, 1}}, 5, 0},
        {"čtverec vepsaný",
         [](TMnohoUhelnikForm *d) { d->eMnKruznice->setCurrentIndex(1); },
         {{r2, 0}, {0, -r2}, {-r2, 0}, {0, r2}}, 5, 0},
        {"obdélník",
         [](TMnohoUhelnikForm *d) {
             d->Stranky->setCurrentWidget(d->pgObdelnik);
             Napis(d->eObSirka, "4");
             Napis(d->eObDelka, "2");
         },
         {{-2, -1}, {-2, 1}, {2, 1}, {2, -1}}, 5, 0},
        {"Archimédova spirála",
         [](TMnohoUhelnikForm *d) {
             d->Stranky->setCurrentWidget(d->pgSpirala);
             d->eSpiralaDruh->setCurrentIndex(0);
             Napis(d->eSpiralaPolomer, "2");
         },
         {}, 289, 1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMnohoUhelnikData data;
        Ovladej<TMnohoUhelnikForm>([&](TMnohoUhelnikForm *d) {
            c.vypln(d);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        ASSERT_TRUE(dialogy.MnohoUhelnik(&p, data));
        if (c.uzavreny.empty()) {
            EXPECT_EQ(data.UzavrenyPocetVrcholu(), 0);
        } else {
            ASSERT_EQ(data.UzavrenyNoveVrcholy.size(), c.uzavreny.size());
            for (size_t i = 0; i < c.uzavreny.size(); ++i) {
                EXPECT_NEAR(data.UzavrenyNoveVrcholy[i].xx, c.uzavreny[i].first, 1e-9) << i;
                EXPECT_NEAR(data.UzavrenyNoveVrcholy[i].yy, c.uzavreny[i].second, 1e-9) << i;
            }
            EXPECT_EQ(data.OtevrenyNoveVrcholy.back(), data.UzavrenyNoveVrcholy.front());
        }
        ASSERT_EQ(data.OtevrenyPocetVrcholu(), c.otevrenych);
        EXPECT_EQ(data.OtevrenyNoveVrcholy.front().zp, c.typ);
        EXPECT_EQ(data.Otoceni, -1);
    }
    // The last spiral point lies at the full radius on the x axis.
    tMnohoUhelnikData spirala;
    Ovladej<TMnohoUhelnikForm>([](TMnohoUhelnikForm *d) {
        EXPECT_EQ(d->Stranky->currentWidget(), d->pgSpirala);  // remembered
        EXPECT_EQ(d->eSpiralaPolomer->text(), "2");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.MnohoUhelnik(&p, spirala));
    EXPECT_NEAR(spirala.OtevrenyNoveVrcholy.back().xx, 2, 1e-9);
    EXPECT_NEAR(spirala.OtevrenyNoveVrcholy.back().yy, 0, 1e-9);
    TMnohoUhelnikForm::ZapomenHodnoty();
}

TEST_F(DialogyPlanu_, RegularShapeChecksItsValuesAndLimitsTheRotation) {
    TMnohoUhelnikForm::ZapomenHodnoty();
    tMnohoUhelnikData data;
    Ovladej<TMnohoUhelnikForm>([this](TMnohoUhelnikForm *d) {
        // At first use the spiral page offers the golden logarithmic spiral.
        EXPECT_EQ(d->eSpiralaDruh->currentIndex(), 1);
        EXPECT_EQ(d->eSpiralaKoeficientStoupani->text(), "0.30634896253");
        EXPECT_FALSE(d->eSpiralaPrirustekPolomeru->isEnabled());
        const QString mimo = QStringLiteral("Prosím opravte hodnoty - se zadanými hodnotami nelze tvar vytvořit.");
        for (const char *n : {"2", "10001"}) {
            Napis(d->eMnPocetVrcholu, n);
            Napis(d->eMnPolomer, "1");
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible()) << n;
        }
        Napis(d->eMnPocetVrcholu, "tři");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        EXPECT_EQ(zpravy.Texty(), QStringList({mimo, mimo, QStringLiteral("Počet vrcholů: hodnota „tři“ (celé číslo) je chybně zadána.")}));
        Napis(d->eMnPocetVrcholu, "6");
        Napis(d->eOtoceni, "400");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.MnohoUhelnik(&p, data));
    EXPECT_EQ(data.Otoceni, 360);
    EXPECT_EQ(data.UzavrenyPocetVrcholu(), 6);
    Ovladej<TMnohoUhelnikForm>([](TMnohoUhelnikForm *d) {
        Napis(d->eOtoceni, "-10");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.MnohoUhelnik(&p, data));
    EXPECT_EQ(data.Otoceni, 0);
    // A failed try is not remembered; Storno leaves the caller's data alone.
    Ovladej<TMnohoUhelnikForm>([](TMnohoUhelnikForm *d) {
        EXPECT_EQ(d->eOtoceni->text(), "-10");
        Napis(d->eMnPocetVrcholu, "2");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    EXPECT_FALSE(dialogy.MnohoUhelnik(&p, data));
    EXPECT_EQ(data.UzavrenyPocetVrcholu(), 6);
    Ovladej<TMnohoUhelnikForm>([](TMnohoUhelnikForm *d) { EXPECT_EQ(d->eMnPocetVrcholu->text(), "6"); });
    EXPECT_FALSE(dialogy.MnohoUhelnik(&p, data));
    TMnohoUhelnikForm::ZapomenHodnoty();
}

// --- choosing kinds, layers and the kind to edit -----------------------------------------------

TEST_F(DialogyPlanu_, KindSelectionReturnsTheChosenKindsAndTickedLayers) {
    p.Vrstvy.Clear();
    for (auto [nazev, zamcena, vis] : {std::tuple{"Základní", false, true}, std::tuple{"Zamčená", true, true},
                                       std::tuple{"Skrytá", false, false}, std::tuple{"Stromy", false, true}}) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = QString::fromUtf8(nazev);
        v->Zamcena = zamcena;
        v->Vis = vis;
        p.Vrstvy.Add(std::move(v));
    }
    tVyberKategoriiData data;
    data.Projekt = &p;
    data.NabidnoutVrstvy = true;
    data.Radky = {{"Úsečka (3)", 56}, {"Kružnice (1)", 57}, {"Křivka (2)", 58}};
    data.VybraneDruhy = {57};
    Ovladej<TVyberKategoriiPrvkuForm>([](TVyberKategoriiPrvkuForm *d) {
        EXPECT_TRUE(d->pVrstvy->isVisible());
        ASSERT_EQ(d->eSeznam->count(), 3);
        EXPECT_TRUE(d->btnOk->isEnabled());
        d->eSeznam->clearSelection();
        EXPECT_FALSE(d->btnOk->isEnabled());  // nothing chosen, nothing to select
        for (int i = 0; i < d->eSeznam->count(); ++i) {
            const int kod = d->eSeznam->item(i)->data(Qt::UserRole).toInt();
            d->eSeznam->item(i)->setSelected(kod == 56 || kod == 58);
        }
        QTreeWidget *s = d->frVrstvy->Strom;
        ASSERT_EQ(s->topLevelItemCount(), 4);
        // Hidden and locked layers cannot be ticked, even by "Vybrat vše".
        EXPECT_FALSE(s->topLevelItem(1)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(s->topLevelItem(2)->flags() & Qt::ItemIsUserCheckable);
        Klikni(d, "aZrusitVyber");
        Klikni(d, "aVybratVse");
        EXPECT_EQ(s->topLevelItem(1)->checkState(0), Qt::Unchecked);
        Klikni(d, "aZrusitVyber");
        s->topLevelItem(3)->setCheckState(0, Qt::Checked);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.VyberKategorii(data));
    EXPECT_EQ(data.VybraneDruhy, (std::set<uint16_t>{56, 58}));
    EXPECT_EQ(data.VybraneVrstvy, (std::vector<int16_t>{3}));

    data.VybraneDruhy = {56};
    Ovladej<TVyberKategoriiPrvkuForm>([](TVyberKategoriiPrvkuForm *d) {
        QTreeWidget *s = d->frVrstvy->Strom;
        EXPECT_EQ(s->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(s->topLevelItem(1)->checkState(0), Qt::Unchecked);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.VyberKategorii(data));
    EXPECT_EQ(data.VybraneVrstvy, (std::vector<int16_t>{0, 3}));

    // A window without layers: the panel is hidden and no layer filter comes back.
    data.NabidnoutVrstvy = false;
    Ovladej<TVyberKategoriiPrvkuForm>([](TVyberKategoriiPrvkuForm *d) {
        EXPECT_FALSE(d->pVrstvy->isVisible());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.VyberKategorii(data));
    EXPECT_TRUE(data.VybraneVrstvy.empty());
    EXPECT_EQ(data.VybraneDruhy, (std::set<uint16_t>{56}));

    // Opened with no kind of the selection: nothing is chosen and OK stays grey, also once the
    // list has the keys; a kind clicked enables it and is what comes back.
    data.VybraneDruhy.clear();
    Ovladej<TVyberKategoriiPrvkuForm>([](TVyberKategoriiPrvkuForm *d) {
        EXPECT_TRUE(Cekani::Dockej([&] { return QApplication::focusWidget() == d->eSeznam; }));
        EXPECT_TRUE(d->eSeznam->selectedItems().isEmpty());
        EXPECT_FALSE(d->btnOk->isEnabled());
        QListWidgetItem *krivka = nullptr;
        for (int i = 0; i < d->eSeznam->count(); ++i)
            if (d->eSeznam->item(i)->data(Qt::UserRole).toInt() == 58) krivka = d->eSeznam->item(i);
        ASSERT_TRUE(krivka);
        QTest::mouseClick(d->eSeznam->viewport(), Qt::LeftButton, {}, d->eSeznam->visualItemRect(krivka).center());
        EXPECT_TRUE(d->btnOk->isEnabled());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.VyberKategorii(data));
    EXPECT_EQ(data.VybraneDruhy, (std::set<uint16_t>{58}));

    Ovladej<TVyberKategoriiPrvkuForm>([](TVyberKategoriiPrvkuForm *d) { d->eSeznam->selectAll(); });
    EXPECT_FALSE(dialogy.VyberKategorii(data));
    EXPECT_EQ(data.VybraneDruhy, (std::set<uint16_t>{58}));
    p.Vrstvy.Clear();
}

// Long kind names show whole: the dialog opens as wide as its longest name needs.
TEST_F(DialogyPlanu_, KindSelectionShowsLongNamesWhole) {
    tVyberKategoriiData data;
    data.Projekt = &p;
    data.NabidnoutVrstvy = true;
    data.Radky = {{"Řadová výsadba popínavých rostlin podél oplocení (12)", 56},
                  {"Skupinová výsadba trvalek a cibulovin v záhonu (3)", 57},
                  {"Výrobky z katalogu výrobců zahradního nábytku (1)", 58}};
    QStringList orezane;
    Ovladej<TVyberKategoriiPrvkuForm>([&](TVyberKategoriiPrvkuForm *d) {
        orezane = KontrolaOken::OrezaneTexty(d);
        EXPECT_LE(d->width(), 1280);
    });
    dialogy.VyberKategorii(data);
    EXPECT_TRUE(orezane.isEmpty()) << orezane.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DialogyPlanu_, LayerChooserTogglesTheProjectsLayerOnlyWithoutAVisibilitySet) {
    p.Vrstvy.Clear();
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QStringLiteral("Keře");
    p.Vrstvy.Add(std::move(v));
    TfrVrstvyFrame f;
    f.Nastav(&p, nullptr);
    f.show();
    QTreeWidget *s = f.Strom;
    ASSERT_TRUE(Cekani::Ukazano(&f));
    s->doItemsLayout();
    QTreeWidgetItem *u = s->topLevelItem(0);
    auto klikni = [&](int sloupec) {
        const QPoint kde(s->columnViewportPosition(sloupec) + 5, s->visualItemRect(u).center().y());
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, kde);
    };
    const int zobrazit = TfrVrstvyFrame::kSloupecZobrazit, zamknout = TfrVrstvyFrame::kSloupecZamknout;
    const auto obrazek = [&](int sloupec) { return u->data(sloupec, TfrVrstvyFrame::kRoleObrazku).toString(); };
    EXPECT_EQ(u->checkState(0), Qt::Checked);
    klikni(zamknout);
    EXPECT_TRUE(p.Vrstvy[0]->Zamcena);
    EXPECT_EQ(obrazek(zamknout), "zamcena");
    EXPECT_FALSE(u->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(f.DejVybraneVrstvy().empty());
    klikni(zamknout);
    EXPECT_FALSE(p.Vrstvy[0]->Zamcena);
    EXPECT_EQ(obrazek(zamknout), "odemcena");
    // Unlocked here, it stays unticked until the user ticks it.
    EXPECT_EQ(u->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(u->flags() & Qt::ItemIsUserCheckable);
    klikni(zobrazit);
    EXPECT_FALSE(p.Vrstvy[0]->Vis);
    EXPECT_EQ(obrazek(zobrazit), "skryta");
    klikni(zobrazit);
    EXPECT_TRUE(p.Vrstvy[0]->Vis);

    tViditelnostVrstev vid;  // the layer is not in the layout's set
    f.Nastav(&p, &vid);
    u = s->topLevelItem(0);
    EXPECT_FALSE(u->flags() & Qt::ItemIsUserCheckable);
    klikni(zobrazit);
    EXPECT_TRUE(p.Vrstvy[0]->Vis);
    EXPECT_EQ(obrazek(zobrazit), "skryta");
    EXPECT_EQ(u->toolTip(zobrazit), "skrytá");
    p.Vrstvy.Clear();
}

// A layer set with every state: the chooser lists it in the layer list's order (display order,
// sleeping layers last), greys only the sleeping names, draws shown and locked as pictures, the
// highlight colour as a square (the column only when some layer has one), and lets only the
// shown (or working) and unlocked layers be ticked.
TEST_F(DialogyPlanu_, LayerChooserShowsEveryLayerStateInTheListsOrder) {
    struct tVrstva {
        const char *nazev;
        bool vis, zamcena, uspana;
        int32_t poradi;
        uint8_t barva;  // 255: none
    };
    const tVrstva vrstvy[] = {
        {"Základní", true, false, false, 2, 255},       // 0
        {"Zamčená", true, true, false, 1, 12},          // 1
        {"Skrytá", false, false, false, 0, 255},        // 2
        {"Spící", true, false, true, 5, 255},           // 3
        {"Skrytá zamčená", false, true, false, 3, 40},  // 4
        {"Spící skrytá", false, false, true, 4, 255},   // 5
        // The working layer always shows in the plan: its elements can be chosen though its
        // eye is shut.
        {"Pracovní skrytá", false, false, false, 6, 255},  // 6
    };
    struct tRadek {
        int vrstva;
        const char *zobrazena, *zamcena;
        bool sede, muze, barva;
    };
    // Display order (the layer list keeps the sleeping ones last), not layer numbers.
    const tRadek ocekavane[] = {
        {2, "skryta", "odemcena", false, false, false},
        {1, "zobrazena", "zamcena", false, false, true},
        {0, "zobrazena", "odemcena", false, true, false},
        {4, "skryta", "zamcena", false, false, true},
        {5, "skryta", "odemcena", true, false, false},
        {3, "zobrazena", "odemcena", true, true, false},
        {6, "skryta", "odemcena", false, true, false},
    };
    p.Vrstvy.Clear();
    const int16_t pracovni = p.PracovniVrstva;
    p.PracovniVrstva = 6;
    for (const tVrstva &t : vrstvy) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = QString::fromUtf8(t.nazev);
        v->Vis = t.vis;
        v->Zamcena = t.zamcena;
        v->Uspana = t.uspana;
        v->Poradi = t.poradi;
        v->BarevneOdliseni = t.barva;
        p.Vrstvy.Add(std::move(v));
    }
    TfrVrstvyFrame f;
    f.Nastav(&p, nullptr);
    f.resize(400, 300);
    f.show();
    QTreeWidget *s = f.Strom;
    ASSERT_EQ(s->topLevelItemCount(), 7);
    EXPECT_FALSE(s->isColumnHidden(TfrVrstvyFrame::kSloupecZvyrazneni));
    EXPECT_EQ(s->headerItem()->toolTip(TfrVrstvyFrame::kSloupecZvyrazneni), QStringLiteral("Zvýraznění"));
    for (int i = 0; i < 7; ++i) {
        const tRadek &r = ocekavane[i];
        SCOPED_TRACE(vrstvy[r.vrstva].nazev);
        const QTreeWidgetItem *u = s->topLevelItem(i);
        EXPECT_EQ(f.VrstvaUzlu(u), r.vrstva);
        EXPECT_EQ(u->text(0), QString::fromUtf8(vrstvy[r.vrstva].nazev));
        EXPECT_EQ(u->data(TfrVrstvyFrame::kSloupecZobrazit, TfrVrstvyFrame::kRoleObrazku).toString(),
                  QLatin1String(r.zobrazena));
        EXPECT_EQ(u->data(TfrVrstvyFrame::kSloupecZamknout, TfrVrstvyFrame::kRoleObrazku).toString(),
                  QLatin1String(r.zamcena));
        // No yes/no words: the cells are pictures.
        EXPECT_TRUE(u->text(TfrVrstvyFrame::kSloupecZobrazit).isEmpty());
        EXPECT_TRUE(u->text(TfrVrstvyFrame::kSloupecZamknout).isEmpty());
        EXPECT_EQ(u->foreground(0).color() == TfrVrstvyFrame::kSedaUspane, r.sede);
        EXPECT_EQ(bool(u->flags() & Qt::ItemIsUserCheckable), r.muze);
        EXPECT_EQ(u->checkState(0), r.muze ? Qt::Checked : Qt::Unchecked);
    }
    EXPECT_EQ(f.DejVybraneVrstvy(), (std::vector<int16_t>{0, 3, 6}));
    p.PracovniVrstva = pracovni;

    // The pictures and the colour squares as painted.
    ASSERT_TRUE(Cekani::Ukazano(&f));
    s->setCurrentItem(nullptr);  // no row highlighted: cells compare by their pictures alone
    s->clearSelection();
    const QImage obraz = s->viewport()->grab().toImage();
    const auto stred = [&](int radek, int sloupec) {
        const QRect r = s->visualItemRect(s->topLevelItem(radek));
        return QPoint(s->columnViewportPosition(sloupec) + s->columnWidth(sloupec) / 2, r.center().y());
    };
    const QColor barva12 = obraz.pixelColor(stred(1, TfrVrstvyFrame::kSloupecZvyrazneni));
    const TAlphaColor c12 = Barva::PaletaBgra[12];
    EXPECT_EQ(barva12, QColor::fromRgb((c12 >> 16) & 0xFF, (c12 >> 8) & 0xFF, c12 & 0xFF));
    EXPECT_EQ(obraz.pixelColor(stred(0, TfrVrstvyFrame::kSloupecZvyrazneni)),
              obraz.pixelColor(stred(0, TfrVrstvyFrame::kSloupecZvyrazneni) + QPoint(9, 0)));  // no square
    // The shown layer's eye differs from the hidden one's, the padlocks likewise.
    const auto bunka = [&](int radek, int sloupec) {
        const QPoint c = stred(radek, sloupec);
        return obraz.copy(QRect(c - QPoint(8, 8), QSize(16, 16)));
    };
    // Rows: 0 hidden, 1 locked, 2 shown and unlocked, 5 sleeping, shown and unlocked.
    EXPECT_NE(bunka(0, TfrVrstvyFrame::kSloupecZobrazit), bunka(1, TfrVrstvyFrame::kSloupecZobrazit));
    EXPECT_NE(bunka(1, TfrVrstvyFrame::kSloupecZamknout), bunka(2, TfrVrstvyFrame::kSloupecZamknout));
    EXPECT_EQ(bunka(1, TfrVrstvyFrame::kSloupecZobrazit), bunka(5, TfrVrstvyFrame::kSloupecZobrazit));
    EXPECT_EQ(bunka(0, TfrVrstvyFrame::kSloupecZamknout), bunka(5, TfrVrstvyFrame::kSloupecZamknout));
    // A picture, not an empty cell: the eye has the dark of its pupil.
    const QImage oko = bunka(1, TfrVrstvyFrame::kSloupecZobrazit);
    bool tmave = false;
    for (int y = 0; y < oko.height(); ++y)
        for (int x = 0; x < oko.width(); ++x) tmave = tmave || qGray(oko.pixel(x, y)) < 60;
    EXPECT_TRUE(tmave);

    // Without any highlight colour the column is hidden.
    for (int i = 0; i < p.Vrstvy.Count(); ++i) p.Vrstvy[i]->BarevneOdliseni = 255;
    f.Nastav(&p, nullptr);
    EXPECT_TRUE(s->isColumnHidden(TfrVrstvyFrame::kSloupecZvyrazneni));
    p.Vrstvy.Clear();
}

// Typing in the list finds the first layer whose name holds the typed text, whatever its case,
// and shows the text in the search panel; Esc ends the search and hides the panel.
TEST_F(DialogyPlanu_, LayerChooserSearchesAsTheUserTypes) {
    p.Vrstvy.Clear();
    for (const char *n : {"Stromy", "Keře", "Trávník", "Záhon u domu", "Dům"}) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = QString::fromUtf8(n);
        p.Vrstvy.Add(std::move(v));
    }
    TfrVrstvyFrame f;
    f.Nastav(&p, nullptr);
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.Strom->setFocus();
    EXPECT_FALSE(f.pHledani->isVisible());
    const struct {
        const char *klavesy;  // typed on top of the search so far
        const char *hledani;
        int vrstva;  // the current node's layer
    } kroky[] = {
        {"d", "d", 3},      // "Záhon u domu" holds a "d" before "Dům" does
        {"\b", "", 3},      // back to nothing ends the search, the node stays
        {"DŮ", "DŮ", 4},    // without regard to case
        {"m", "DŮm", 4},
        {"x", "DŮmx", 4},   // no match: the node stays
    };
    for (const auto &k : kroky) {
        SCOPED_TRACE(k.klavesy);
        for (const QChar c : QString::fromUtf8(k.klavesy)) {
            if (c == u'\b') QTest::keyClick(f.Strom, Qt::Key_Backspace);
            else QTest::sendKeyEvent(QTest::Click, f.Strom, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        EXPECT_EQ(f.Hledani(), QString::fromUtf8(k.hledani));
        EXPECT_EQ(f.pHledani->isVisible(), *k.hledani != 0);
        EXPECT_EQ(f.eHledani->text(), QString::fromUtf8(k.hledani));
        EXPECT_EQ(f.VrstvaUzlu(f.Strom->currentItem()), k.vrstva);
    }
    QTest::keyClick(f.Strom, Qt::Key_Escape);
    EXPECT_FALSE(f.pHledani->isVisible());
    EXPECT_TRUE(f.Hledani().isEmpty());
    // A space without a search ticks the current node, as ever.
    f.Strom->setCurrentItem(f.Strom->topLevelItem(0));
    f.Strom->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QTest::keyClick(f.Strom, Qt::Key_Space);
    EXPECT_EQ(f.Strom->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(f.Hledani().isEmpty());
    p.Vrstvy.Clear();
}

TEST_F(DialogyPlanu_, KindToEditGivesTheChosenRowsCode) {
    const std::vector<tRadekDruhu> radky = {{"Úsečka (2)", 56}, {"Křivka (1)", 58}};
    uint16_t kod = 0;
    Ovladej<TVyberEditovanehoForm>([](TVyberEditovanehoForm *d) {
        d->Seznam->setCurrentRow(0);  // sorted: "Křivka" first
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.VyberEditovaneho(nullptr, radky, kod));
    EXPECT_EQ(kod, 58);
    kod = 0;
    Ovladej<TVyberEditovanehoForm>([](TVyberEditovanehoForm *d) { d->Seznam->setCurrentRow(1); });
    EXPECT_FALSE(dialogy.VyberEditovaneho(nullptr, radky, kod));
    EXPECT_EQ(kod, 0);
}

// The kinds to edit are listed by the Czech alphabet, as the kinds to select are: accented and
// háček letters among their own, not after "Z".
TEST_F(DialogyPlanu_, KindToEditListsTheKindsInCzechOrder) {
    const QStringList cesky = {QStringLiteral("Cesta (1)"), QStringLiteral("Čára (2)"),
                               QStringLiteral("Kámen (1)"), QStringLiteral("Květinový záhon (3)"),
                               QStringLiteral("Plot (1)"), QStringLiteral("Řadová výsadba (2)"),
                               QStringLiteral("Strom (4)"), QStringLiteral("Šrafování svahu (1)"),
                               QStringLiteral("Úsečka (2)"), QStringLiteral("Zídka (1)")};
    // Handed over in another order, each with a code of its own.
    std::vector<tRadekDruhu> radky;
    for (int i : {9, 3, 8, 1, 5, 0, 7, 2, 6, 4}) radky.push_back({cesky[i], uint16_t(100 + i)});
    QStringList ukazano;
    uint16_t kod = 0;
    Ovladej<TVyberEditovanehoForm>([&](TVyberEditovanehoForm *d) {
        for (int i = 0; i < d->Seznam->count(); ++i) ukazano << d->Seznam->item(i)->text();
        // The row the user clicks is the kind that comes back.
        QListWidgetItem *r = d->Seznam->item(7);
        ASSERT_TRUE(r);
        QTest::mouseClick(d->Seznam->viewport(), Qt::LeftButton, {}, d->Seznam->visualItemRect(r).center());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.VyberEditovaneho(nullptr, radky, kod));
    EXPECT_EQ(ukazano, cesky);
    EXPECT_EQ(kod, 107);
}

// --- texts ------------------------------------------------------------------------------------

TEST_F(DialogyPlanu_, FindTextEditsACopyOfTheSettings) {
    tNajitTextData data;
    data.HledanyText = QStringLiteral("buk");
    data.HledatInventarizacniKody = false;
    Ovladej<TNajitTextForm>([](TNajitTextForm *d) {
        EXPECT_EQ(d->eNajit->text(), "buk");
        EXPECT_EQ(d->eNajit->selectedText(), "buk");
        EXPECT_FALSE(d->eHledatInventarizacniKody->isChecked());
        EXPECT_TRUE(d->eHledatText->isChecked());
        Napis(d->eNajit, QStringLiteral("Jeřáb"));
        QTest::mouseClick(d->eRozlisovatMalaAVelka, Qt::LeftButton);
        QTest::mouseClick(d->eHledatText, Qt::LeftButton);
        EXPECT_TRUE(d->aNajitDalsi->isDefault());
        QTest::mouseClick(d->aNajitDalsi, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.NajitText(data));
    EXPECT_EQ(data.HledanyText, QStringLiteral("Jeřáb"));
    EXPECT_TRUE(data.RozlisovatMalaAVelka);
    EXPECT_FALSE(data.HledatText);

    Ovladej<TNajitTextForm>([](TNajitTextForm *d) {
        Napis(d->eNajit, "lípa");
        QTest::mouseClick(d->eHledatText, Qt::LeftButton);
    });
    EXPECT_FALSE(dialogy.NajitText(data));
    EXPECT_EQ(data.HledanyText, QStringLiteral("Jeřáb"));
    EXPECT_FALSE(data.HledatText);
}

// "Najít" with "inventarizační kódy rostlin" ticked finds every plant element by its survey
// code: the tree, the flower, the bed, the row and the group planting.
TEST_F(DialogyPlanu_, FindTextFindsEveryPlantElementByItsSurveyCode) {
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    const struct {
        const char *kod;
        std::function<tObjektHT *(tProjekt *)> novy;
    } pripady[] = {
        {"S-12", [](tProjekt *q) { return new tRostlina(q); }},
        {"K-7", [](tProjekt *q) { return new tKvetina(q); }},
        {"Z-3", [](tProjekt *q) { return new tZahon(q); }},
        {"R-41", [](tProjekt *q) { return new tRadovaVysadba(q); }},
        {"G-9", [](tProjekt *q) { return new tSkupina(q); }},
    };
    std::vector<tObjektHT *> prvky;
    for (const auto &c : pripady) {
        tObjektHT *o = c.novy(&p);
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        o->DejRostlinu(r, pocet);
        ASSERT_NE(r, nullptr);
        r->InvKod = QString::fromLatin1(c.kod);
        o->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(o, false);
        prvky.push_back(o);
    }
    for (size_t i = 0; i < prvky.size(); ++i) {
        SCOPED_TRACE(pripady[i].kod);
        p.HledatTextOdPrvku = 0;
        Ovladej<TNajitTextForm>([kod = QString::fromLatin1(pripady[i].kod)](TNajitTextForm *d) {
            Napis(d->eNajit, kod);
            if (!d->eHledatInventarizacniKody->isChecked())
                QTest::mouseClick(d->eHledatInventarizacniKody, Qt::LeftButton);
            QTest::mouseClick(d->aNajitDalsi, Qt::LeftButton);
        });
        zpravy.zaznamy.clear();
        p.NajitText(nullptr, &p.VsechnyPrvky);
        EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join(u'|').toStdString();
        ASSERT_EQ(p.Vyber.Count(), 1);
        EXPECT_EQ(p.Vyber.GetItem(0), prvky[i]);
    }
    DialogyProjektu::Nastav(predchozi);
}

TEST_F(DialogyPlanu_, TextForElementsIsTrimmed) {
    tTextKPrvkumData data;
    Ovladej<TTextKPrvkumForm>([](TTextKPrvkumForm *d) {
        EXPECT_EQ(d->eVelikostPisma->text(), "1");
        Napis(d->eText, QStringLiteral("  Líska obecná "));
        Napis(d->eVelikostPisma, "0.5*3");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.TextKPrvkum(data));
    EXPECT_EQ(data.vyb_Text, QStringLiteral("Líska obecná"));
    EXPECT_EQ(data.vyb_VelikostPisma, 1.5);
}

// The command as the user meets it: the dialog opens under the normal pointer, Enter after
// the text moves on to the font size instead of closing with size 1, and F9, or Enter on the
// OK button Enter leads to, press OK; OK keeps its Alt+O.
TEST_F(DialogyPlanu_, TextForElementsEnterMovesOnAndF9OrAltOConfirm) {
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    tHlavniOknoZaznam hlavni;
    tFormularZaznam okno{&p, toPudorys};
    tTestBod *a = PridejBod(p, 1, 1);
    for (const bool altO : {false, true}) {
        SCOPED_TRACE(altO);
        p.Select(a, &okno, true);
        const int pred = p.VsechnyPrvky.Count();
        bool kurzor = true, otevrenPoEnteru = false;
        bool naTextu = false;
        Ovladej<TTextKPrvkumForm>([&](TTextKPrvkumForm *d) {
            kurzor = QApplication::overrideCursor() != nullptr;
            QApplication::setActiveWindow(d);
            // The user types at once: the text field has the focus, not OK.
            naTextu = QApplication::focusWidget() == d->eText;
            for (QChar c : QStringLiteral("Dub letní"))
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::keyClick(d->eText, Qt::Key_Return);
            otevrenPoEnteru = d->isVisible() && QApplication::focusWidget() == d->eVelikostPisma;
            QTest::keyClick(d->eVelikostPisma, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->eVelikostPisma, "2.5");
            // OK keeps its Alt+O beside F9.
            EXPECT_EQ(d->btnOk->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
            if (altO) {
                // Enter after the size moves on to OK, and Enter there presses it.
                QTest::keyClick(d->eVelikostPisma, Qt::Key_Return);
                EXPECT_EQ(QApplication::focusWidget(), d->btnOk);
                QTest::keyClick(d->btnOk, Qt::Key_Return);
            } else {
                QTest::keyClick(d->eVelikostPisma, Qt::Key_F9);
            }
        });
        p.TextKPrvkum(&okno);
        EXPECT_FALSE(kurzor) << "the busy pointer is over the dialog";
        EXPECT_TRUE(naTextu) << "the dialog opens with the focus elsewhere than in the text";
        EXPECT_TRUE(otevrenPoEnteru);
        ASSERT_EQ(p.VsechnyPrvky.Count(), pred + 1);
        auto *t = dynamic_cast<tTestVolnyText *>(p.VsechnyPrvky[pred]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->data.Text, QStringLiteral("Dub letní"));
        EXPECT_EQ(t->data.Velikost, 2.5);
        // A label a metre high in the plant's 2 m box: wrapped, it would break "letní" apart.
        EXPECT_FALSE(t->data.Zalomit);
        p.Vyber.Clear();
    }
    DialogyProjektu::Nastav(predchozi);
}

// --- alignment in a print layout --------------------------------------------------------------

TEST_F(DialogyPlanu_, AlignmentDirectionsCentresAndLinkedDistances) {
    TZarovnaniPrvkuForm::ZapomenVolbu();
    tZarovnaniVRozvrzeniData data;
    Ovladej<TZarovnaniPrvkuForm>([](TZarovnaniPrvkuForm *d) {
        EXPECT_TRUE(d->aSmer[TZarovnaniPrvkuForm::DopravaDolu]->isChecked());
        Napis(d->eVodorovne, "7");
        EXPECT_EQ(d->eSvisle->text(), "7");  // linked
        QTest::mouseClick(d->aSmer[TZarovnaniPrvkuForm::DolevaNahoru], Qt::LeftButton);
        EXPECT_FALSE(d->aSmer[TZarovnaniPrvkuForm::DopravaDolu]->isChecked());
        // The vertical centre drops the corner's vertical part.
        QTest::mouseClick(d->aNaStredSvisle, Qt::LeftButton);
        EXPECT_TRUE(d->aSmer[TZarovnaniPrvkuForm::Doleva]->isChecked());
        EXPECT_FALSE(d->aSmer[TZarovnaniPrvkuForm::DolevaNahoru]->isChecked());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.ZarovnaniPrvkuVRozvrzeni(&p, data));
    EXPECT_TRUE(data.vyb_Doleva);
    EXPECT_TRUE(data.vyb_SvisleNaStred);
    EXPECT_FALSE(data.vyb_Nahoru || data.vyb_Dolu || data.vyb_Doprava || data.vyb_VodorovneNaStred);
    EXPECT_EQ(data.OkrajH, 7);
    EXPECT_EQ(data.OkrajV, 7);

    // The choice is remembered; unlinked distances are read apart; no direction, no OK.
    Ovladej<TZarovnaniPrvkuForm>([](TZarovnaniPrvkuForm *d) {
        EXPECT_TRUE(d->aSmer[TZarovnaniPrvkuForm::Doleva]->isChecked());
        EXPECT_TRUE(d->aProvazat->isChecked());
        QTest::mouseClick(d->aSmer[TZarovnaniPrvkuForm::Doleva], Qt::LeftButton);
        EXPECT_FALSE(d->btnOk->isEnabled());
        QTest::mouseClick(d->aSmer[TZarovnaniPrvkuForm::DopravaDolu], Qt::LeftButton);
        QTest::mouseClick(d->aProvazat, Qt::LeftButton);
        Napis(d->eSvisle, "2.5");
        EXPECT_EQ(d->eVodorovne->text(), "7");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(dialogy.ZarovnaniPrvkuVRozvrzeni(&p, data));
    EXPECT_TRUE(data.vyb_Doprava && data.vyb_Dolu);
    EXPECT_FALSE(data.vyb_Doleva || data.vyb_SvisleNaStred);
    EXPECT_EQ(data.OkrajH, 7);
    EXPECT_EQ(data.OkrajV, 2.5);
    TZarovnaniPrvkuForm::ZapomenVolbu();
}

// --- the line style of the selection -----------------------------------------------------------

TEST_F(DialogyPlanu_, LineStyleGoesThroughTheLineSettingsDialog) {
    tCaraBgra cara;
    cara.Tloustka = 3;
    Ovladej<TNastaveniCaryForm>([](TNastaveniCaryForm *d) {
        EXPECT_TRUE(d->eTloustkaVlastni->isChecked());
        QTest::mouseClick(d->eTloustkaDleVrstvy, Qt::LeftButton);
    });
    EXPECT_FALSE(dialogy.NastaveniCary(cara));
    EXPECT_EQ(cara.Tloustka, 3);
    Ovladej<TNastaveniCaryForm>([](TNastaveniCaryForm *d) {
        QTest::mouseClick(d->eTloustkaDleVrstvy, Qt::LeftButton);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(dialogy.NastaveniCary(cara));
    EXPECT_EQ(cara.Tloustka, kTloustkaDleVrstvy);
}

// --- property dialogs of the kinds ---------------------------------------------------------------

namespace {
// A property dialog that moves every element it is given.
class TPosunForm : public TVecForm {
public:
    void OKClick() override {
        for (int i = 0; i < v->Count(); ++i) static_cast<tTestBod *>(v->GetItem(i))->X += 100;
        done(ModalniVysledek::mrOk);
    }
};
} // namespace

TEST_F(DialogyPlanu_, PropertyDialogOfTheKindEditsTheWorkingList) {
    // Only kinds with a property dialog in the kind table open one.
    ASSERT_NE(KodyPrvku::NajdiDruh(kpMerickaPrimka)->Formular, nullptr);
    const auto stary = KodyPrvku::RegistrujFormular(kpMerickaPrimka, [] { return new TPosunForm(); });
    tPrvky pracovni(&p);
    tTestBod *a = PridejBod(p, 0, 0), *b = PridejBod(p, 1, 1);
    pracovni.Add(a, false);
    pracovni.Add(b, false);
    Ovladej<TPosunForm>([](TPosunForm *d) {
        EXPECT_EQ(d->v->Count(), 2);
        EXPECT_TRUE(d->windowTitle().endsWith("[2]"));
        QTest::mouseClick(d->OK, Qt::LeftButton);
    });
    EXPECT_EQ(dialogy.VlastnostiPrvku(kpMerickaPrimka, pracovni, nullptr), 1);
    EXPECT_EQ(a->X, 100);
    EXPECT_EQ(b->X, 101);
    Ovladej<TPosunForm>([](TPosunForm *) {});
    EXPECT_EQ(dialogy.VlastnostiPrvku(kpMerickaPrimka, pracovni, nullptr), 0);
    EXPECT_EQ(a->X, 100);
    EXPECT_EQ(pracovni.Count(), 2);  // the list still holds its elements
    KodyPrvku::RegistrujFormular(kpMerickaPrimka, stary);
    EXPECT_EQ(dialogy.VlastnostiPrvku(kpKresleniUsecka, pracovni, nullptr), -1);
}

// --- a project command through the installed dialogs -----------------------------------------

TEST_F(DialogyPlanu_, MoveCommandMovesTheSelectionInOneUndoStep) {
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    tHlavniOknoZaznam hlavni;
    tFormularZaznam okno{&p, toPudorys};
    tTestBod *a = PridejBod(p, 1, 1), *b = PridejBod(p, 5, 3), *c = PridejBod(p, 9, 9);
    p.Select(a, &okno, true);
    p.Select(b, &okno, true);
    const QByteArray pred = ProudSeznamu(p.VsechnyPrvky);

    // Storno: nothing moves, no undo step.
    Ovladej<TPosunPrvkuForm>([](TPosunPrvkuForm *d) { Napis(d->ePosunX, "10"); });
    p.PosunPrvku(&okno);
    EXPECT_EQ(p.UndoZaznamy.Count(), 0);
    EXPECT_EQ(ProudSeznamu(p.VsechnyPrvky), pred);

    Ovladej<TPosunPrvkuForm>([](TPosunPrvkuForm *d) {
        Napis(d->ePosunX, "2");
        Napis(d->ePosunY, "-3");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    p.PosunPrvku(&okno);
    EXPECT_EQ(a->X, 3);
    EXPECT_EQ(a->Y, -2);
    EXPECT_EQ(b->X, 7);
    EXPECT_EQ(b->Y, 0);
    EXPECT_EQ(c->X, 9);  // not selected
    EXPECT_EQ(p.UndoZaznamy.Count(), 1);
    EXPECT_TRUE(p.Zmeneno());
    p.Undo(&okno);
    EXPECT_EQ(ProudSeznamu(p.VsechnyPrvky), pred);
    DialogyProjektu::Nastav(predchozi);
}

// Typing a value and pressing Enter moves on to the next field, as in the program's other
// small dialogs: the second value is typed before anything is applied, and Enter on the OK
// button the focus reaches applies both in one undo step.
TEST_F(DialogyPlanu_, EnterMovesOnInMoveRotateAndResizeBeforeOkApplies) {
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    tHlavniOknoZaznam hlavni;
    tFormularZaznam okno{&p, toPudorys};
    tTestBod *a = PridejBod(p, 2, 0), *b = PridejBod(p, 4, 0);
    p.Select(a, &okno, true);
    p.Select(b, &okno, true);

    // Types each value into the field that has the focus, ends it with Enter and checks that
    // the dialog is still open with the focus on the next field; the last Enter goes on
    // until it reaches OK, which it presses.
    const auto vyplnEnterem = [](QDialog *d, const std::vector<std::pair<QLineEdit *, QString>> &pole,
                                 QPushButton *ok, bool &vporadku) {
        QApplication::setActiveWindow(d);
        pole.front().first->setFocus();
        pole.front().first->selectAll();
        vporadku = true;
        for (size_t i = 0; i < pole.size(); ++i) {
            QWidget *f = QApplication::focusWidget();
            if (f != pole[i].first) {
                ADD_FAILURE() << "field " << i << " does not have the focus";
                vporadku = false;
                return;
            }
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f, pole[i].second);
            QTest::keyClick(f, Qt::Key_Return);
            if (!d->isVisible()) {
                ADD_FAILURE() << "Enter after field " << i << " closed the dialog";
                vporadku = false;
                return;
            }
        }
        for (int krok = 0; krok < 20 && QApplication::focusWidget() != ok; ++krok)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (QApplication::focusWidget() != ok || !d->isVisible()) {
            ADD_FAILURE() << "Enter never reached the OK button";
            vporadku = false;
            return;
        }
        QTest::keyClick(ok, Qt::Key_Return);
    };

    bool vporadku = false;
    Ovladej<TPosunPrvkuForm>([&](TPosunPrvkuForm *d) {
        vyplnEnterem(d, {{d->ePosunX, "1+1"}, {d->ePosunY, "-3"}}, d->btnOk, vporadku);
    });
    p.PosunPrvku(&okno);
    EXPECT_TRUE(vporadku);
    EXPECT_EQ(a->X, 4);
    EXPECT_EQ(a->Y, -3);
    EXPECT_EQ(b->X, 6);
    EXPECT_EQ(b->Y, -3);
    EXPECT_EQ(p.UndoZaznamy.Count(), 1);

    // The angle first, then the centre: a quarter turn about the first point.
    Ovladej<TOtoceniPrvkuForm>([&](TOtoceniPrvkuForm *d) {
        vyplnEnterem(d, {{d->eUhel, "90"}, {d->eStredX, "4"}, {d->eStredY, "-3"}}, d->btnOk, vporadku);
    });
    p.OtoceniPrvku(&okno);
    EXPECT_TRUE(vporadku);
    EXPECT_NEAR(a->X, 4, 1e-9);
    EXPECT_NEAR(a->Y, -3, 1e-9);
    EXPECT_NEAR(b->X, 4, 1e-9);
    EXPECT_NEAR(b->Y, -1, 1e-9);
    EXPECT_EQ(p.UndoZaznamy.Count(), 2);

    // The old size, then the new one: the positions double about the origin.
    Ovladej<TZmenaVelikostiPrvkuForm>([&](TZmenaVelikostiPrvkuForm *d) {
        vyplnEnterem(d, {{d->eVelikostPuvodni, "50"}, {d->eVelikostNova, "100"}}, d->btnOk, vporadku);
    });
    p.ZmenaVelikostiPrvku(&okno);
    EXPECT_TRUE(vporadku);
    EXPECT_NEAR(a->X, 8, 1e-9);
    EXPECT_NEAR(a->Y, -6, 1e-9);
    EXPECT_NEAR(b->Y, -2, 1e-9);
    EXPECT_EQ(p.UndoZaznamy.Count(), 3);

    // Tab from where the dialog opened its focus to Storno and Enter there: the dialog is
    // cancelled. Storno is not the default button, and Enter on it moved the focus round to
    // the first field.
    bool naStornu = false, zavreno = false;
    Ovladej<TPosunPrvkuForm>([&](TPosunPrvkuForm *d) {
        QApplication::setActiveWindow(d);
        for (int i = 0; i < 20 && QApplication::focusWidget() != d->btnStorno; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        naStornu = QApplication::focusWidget() == d->btnStorno;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        zavreno = !d->isVisible();
    });
    const double xPred = a->X;
    p.PosunPrvku(&okno);
    EXPECT_TRUE(naStornu) << "Tab never reached Storno";
    EXPECT_TRUE(zavreno) << "Enter on Storno left the dialog open";
    EXPECT_EQ(a->X, xPred);
    EXPECT_EQ(p.UndoZaznamy.Count(), 3);

    // The percentage: Enter after the value moves on, and on to OK, which takes the value.
    double procent = 100;
    Ovladej<TZmenaVelikostiForm>([&](TZmenaVelikostiForm *d) {
        vyplnEnterem(d, {{d->eHodnotaCislo, "50"}}, d->btnOk, vporadku);
    });
    EXPECT_TRUE(dialogy.ZmenaVelikostiProcent(procent));
    EXPECT_TRUE(vporadku);
    EXPECT_EQ(procent, 50);
    DialogyProjektu::Nastav(predchozi);
}

// The four exact-editing dialogs open on a 1280 × 800 screen with every caption, note and
// check box text whole (the group titles are long sentences).
TEST_F(DialogyPlanu_, MoveRotateResizeDialogsFitTheScreenWithTheirTextsWhole) {
    Vyber({{1, 1}});
    tPosunPrvkuData posun;
    tOtoceniPrvkuData otoceni;
    tZmenaVelikostiPrvkuData velikost;
    double procent = 100;
    const std::vector<std::pair<const char *, std::function<void()>>> pripady = {
        {"Posun prvků", [&] { dialogy.PosunPrvku(&p, p.Vyber, posun); }},
        {"Otočení prvků", [&] { dialogy.OtoceniPrvku(&p, p.Vyber, otoceni); }},
        {"Změna velikosti prvků", [&] { dialogy.ZmenaVelikostiPrvku(&p, p.Vyber, velikost); }},
        {"Změna velikosti vybraných prvků", [&] { dialogy.ZmenaVelikostiProcent(procent); }},
    };
    for (const auto &[titulek, otevri] : pripady) {
        SCOPED_TRACE(titulek);
        QStringList chyby;
        QString nazev;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            QWidget *d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            nazev = d->windowTitle();
            chyby = KontrolaOken::NevejdeSe(d) + KontrolaOken::OrezaneTexty(d);
            d->findChild<QPushButton *>("btnStorno")->click();
        });
        otevri();
        EXPECT_EQ(nazev, QString::fromUtf8(titulek));
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    }
}

// The scale under the percentage track bar: each label stands under the thumb's place at its
// value, read as the user moves the thumb there with the keyboard (Home, then Page Up in
// steps of 25); the labels stood spread evenly, "400 %" well short of the bar's end.
TEST_F(DialogyPlanu_, PercentageScaleLabelsStandUnderTheirValues) {
    double procent = 100;
    QStringList chyby;
    Ovladej<TZmenaVelikostiForm>([&](TZmenaVelikostiForm *d) {
        QApplication::setActiveWindow(d);
        tTrackBar *s = d->eHodnotaPosuvnik;
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Home);
        const auto stredPalce = [s] {
            QStyleOptionSlider opt;
            opt.initFrom(s);
            opt.orientation = s->orientation();
            opt.minimum = s->minimum();
            opt.maximum = s->maximum();
            opt.sliderPosition = opt.sliderValue = s->value();
            opt.tickPosition = s->tickPosition();
            opt.tickInterval = s->tickInterval();
            opt.pageStep = s->pageStep();
            opt.singleStep = s->singleStep();
            const QRect r = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
            return s->mapTo(s->window(), r.center()).x();
        };
        int predchoziPravy = -1;
        for (int hodnota : {25, 100, 200, 300, 400}) {
            for (int krok = 0; krok < 20 && s->value() < hodnota; ++krok) QTest::keyClick(s, Qt::Key_PageUp);
            if (s->value() != hodnota) {
                chyby << QStringLiteral("the thumb stands at %1, not %2").arg(s->value()).arg(hodnota);
                continue;
            }
            QLabel *l = nullptr;
            for (QLabel *k : d->findChildren<QLabel *>())
                if (k->isVisible() && k->text() == QStringLiteral("%1 %").arg(hodnota)) l = k;
            if (!l) {
                chyby << QStringLiteral("no label %1 %").arg(hodnota);
                continue;
            }
            const QRect r(l->mapTo(d, QPoint(0, 0)), l->size());
            const int text = l->fontMetrics().horizontalAdvance(l->text());
            const int x = stredPalce();
            // The thumb's centre lies under the label's text, near its middle unless the
            // label had to stay inside the row at the ends.
            if (x < r.left() || x > r.left() + text || (hodnota != 25 && hodnota != 400 && std::abs(x - (r.left() + text / 2)) > 3))
                chyby << QStringLiteral("%1 %: thumb at x %2, label text from %3 to %4").arg(hodnota).arg(x).arg(r.left()).arg(r.left() + text);
            if (r.left() <= predchoziPravy) chyby << QStringLiteral("%1 %: overlaps the label before").arg(hodnota);
            predchoziPravy = r.left() + text;
        }
        EXPECT_EQ(d->eHodnotaCislo->text(), "400");
    });
    dialogy.ZmenaVelikostiProcent(procent);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The kinds are listed in the order of the Czech alphabet, whatever order they come in and
// whatever the user's language: "Ř", "Š" and "Ú" among their neighbours, not after "Z" as
// their character codes would put them.
TEST_F(DialogyPlanu_, KindSelectionListsTheKindsInCzechAlphabeticalOrder) {
    tVyberKategoriiData data;
    data.Projekt = &p;
    const QStringList druhy = {QStringLiteral("Zídka (1)"), QStringLiteral("Úsečka (3)"), QStringLiteral("Řadová výsadba (2)"), QStringLiteral("Šrafování svahu (1)"),
                               QStringLiteral("Cesta (4)"), QStringLiteral("Plot (1)"), QStringLiteral("Rostlina (7)"), QStringLiteral("Strom (2)")};
    for (int i = 0; i < druhy.size(); ++i) data.Radky.push_back({druhy[i], uint16_t(60 + i)});
    QStringList poradi;
    Ovladej<TVyberKategoriiPrvkuForm>([&](TVyberKategoriiPrvkuForm *d) {
        for (int i = 0; i < d->eSeznam->count(); ++i) poradi << d->eSeznam->item(i)->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    dialogy.VyberKategorii(data);
    QCollator kolator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    kolator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList cekane = druhy;
    std::sort(cekane.begin(), cekane.end(), [&](const QString &a, const QString &b) { return kolator.compare(a, b) < 0; });
    EXPECT_EQ(poradi, cekane);
    // The alphabet itself: Ř after R, Š after S, Ú after U, all before Z.
    EXPECT_LT(poradi.indexOf(QStringLiteral("Rostlina (7)")), poradi.indexOf(QStringLiteral("Řadová výsadba (2)")));
    EXPECT_LT(poradi.indexOf(QStringLiteral("Řadová výsadba (2)")), poradi.indexOf(QStringLiteral("Strom (2)")));
    EXPECT_LT(poradi.indexOf(QStringLiteral("Strom (2)")), poradi.indexOf(QStringLiteral("Šrafování svahu (1)")));
    EXPECT_LT(poradi.indexOf(QStringLiteral("Úsečka (3)")), poradi.indexOf(QStringLiteral("Zídka (1)")));
}

// --- every dialog a command asks for -------------------------------------------------------------

namespace {
// The window's own class, as its code names it (a dialog without a meta-object of its own
// would give its base's name).
QString TridaOkna(QWidget *w) {
    int stav = 0;
    char *jmeno = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &stav);
    QString r = QString::fromLatin1(stav == 0 && jmeno ? jmeno : typeid(*w).name());
    std::free(jmeno);
    return r.remove(QStringLiteral("(anonymous namespace)::"));
}

// What a call showed: the class of the modal window it waited on (answered at once with its
// Storno) or of a window it left open (closed); empty when it showed nothing.
QString OknoVolani(const std::function<void()> &volani) {
    std::set<QWidget *> pred;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible()) pred.insert(t);
    QString videno;
    QTimer hlidac;
    hlidac.setInterval(0);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m) return;
        if (videno.isEmpty()) videno = TridaOkna(m);
        if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
        else m->close();
    });
    hlidac.start();
    volani();
    hlidac.stop();
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && !pred.count(t)) {
            if (videno.isEmpty()) videno = TridaOkna(t);
            t->close();
        }
    // A window that frees itself on closing goes now, before the project it shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return videno;
}
} // namespace

// The project's commands ask the installed dialog service for their dialogs; a member the
// program's service leaves at the interface's default answers Cancel without showing anything,
// and the command the user chose silently does nothing. Every member (and every settings
// dialog) a command asks for must open its own dialog: an error box in its place is no
// dialog. The rows are checked against the interface as its header declares it, so that a
// new member (or settings kind) without a row fails here.
TEST_F(DialogyPlanu_, EveryDialogACommandAsksForOpensAWindow) {
    Vyber({{1, 1}, {4, 2}});
    const auto stary = KodyPrvku::RegistrujFormular(kpMerickaPrimka, [] { return new TPosunForm(); });
    tRozvrzeniTisku rt(&p);
    tParPerspektiva0Obj perspektiva;
    tParAxonometrie0Obj axonometrie;
    const auto nastaveni = [this](tDialogNastaveni druh, tObjektHT *objekt = nullptr, tPar3D0Obj *par = nullptr) {
        return [this, druh, objekt, par] {
            tNastaveniDialogu data;
            data.Objekt = objekt;
            data.Parametry3D = par;
            dialogy.Nastaveni(druh, &p, data);
        };
    };
    // An attached drawing for the drawing's own dialog.
    if (!dynamic_cast<tDxfList *>(p.PripojeneDXF.get())) p.PripojeneDXF = std::make_unique<tDxfList>();
    auto *podklady = dynamic_cast<tDxfList *>(p.PripojeneDXF.get());
    ASSERT_NE(podklady, nullptr);
    podklady->Add(new tDxf());
    const struct {
        const char *clen;
        const char *trida;  // the class of the dialog the member shows
        std::function<void()> volani;
    } radky[] = {
        {"VyberEditovaneho", "TVyberEditovanehoForm",
         [this] {
             uint16_t kod = 0;
             dialogy.VyberEditovaneho(nullptr, {{QStringLiteral("Strom (1)"), kpRostlina}, {QStringLiteral("Cesta (1)"), kpCesta}}, kod);
         }},
        {"VlastnostiPrvku", "TPosunForm",
         [this] {
             tPrvky pracovni(&p);
             pracovni.Add(p.Vyber.GetItem(0), false);
             dialogy.VlastnostiPrvku(kpMerickaPrimka, pracovni, nullptr);
         }},
        {"NastaveniCary", "TNastaveniCaryForm",
         [this] {
             tCaraBgra cara;
             dialogy.NastaveniCary(cara);
         }},
        {"VyberVrstvy", "TVrstvyForm",
         [this] {
             int16_t vrstva = -1;
             dialogy.VyberVrstvy(&p, vrstva);
         }},
        {"MnohoUhelnik", "TMnohoUhelnikForm",
         [this] {
             tMnohoUhelnikData data;
             dialogy.MnohoUhelnik(&p, data);
         }},
        {"ZmenaVelikostiProcent", "TZmenaVelikostiForm",
         [this] {
             double procent = 100;
             dialogy.ZmenaVelikostiProcent(procent);
         }},
        {"VyberKategorii", "TVyberKategoriiPrvkuForm",
         [this] {
             tVyberKategoriiData data;
             data.Projekt = &p;
             data.Radky = {{QStringLiteral("Strom (1)"), kpRostlina}};
             dialogy.VyberKategorii(data);
         }},
        {"PosunPrvku", "TPosunPrvkuForm",
         [this] {
             tPosunPrvkuData data;
             dialogy.PosunPrvku(&p, p.Vyber, data);
         }},
        {"OtoceniPrvku", "TOtoceniPrvkuForm",
         [this] {
             tOtoceniPrvkuData data;
             dialogy.OtoceniPrvku(&p, p.Vyber, data);
         }},
        {"ZmenaVelikostiPrvku", "TZmenaVelikostiPrvkuForm",
         [this] {
             tZmenaVelikostiPrvkuData data;
             dialogy.ZmenaVelikostiPrvku(&p, p.Vyber, data);
         }},
        {"ZarovnaniPrvkuVRozvrzeni", "TZarovnaniPrvkuForm",
         [this] {
             tZarovnaniVRozvrzeniData data;
             dialogy.ZarovnaniPrvkuVRozvrzeni(&p, data);
         }},
        {"NajitText", "TNajitTextForm",
         [this] {
             tNajitTextData data;
             dialogy.NajitText(data);
         }},
        {"TextKPrvkum", "TTextKPrvkumForm",
         [this] {
             tTextKPrvkumData data;
             dialogy.TextKPrvkum(data);
         }},
        {"SrafovaniPodleBarvyKvetu", "TSrafovaniPodleBarvyKvetuForm",
         [this] {
             float kryti = 0.6f, bile = 0.6f;
             dialogy.SrafovaniPodleBarvyKvetu(&p, 0, kryti, bile);
         }},
        {"Nastaveni: Vrstvy", "TVrstvyForm", nastaveni(tDialogNastaveni::Vrstvy)},
        {"Nastaveni: Kategorie", "TKategorieForm", nastaveni(tDialogNastaveni::Kategorie)},
        {"Nastaveni: SadHodnoty", "TSadHodnotyForm", nastaveni(tDialogNastaveni::SadHodnoty)},
        {"Nastaveni: OchrannaPasma", "TOchrannaPasmaForm", nastaveni(tDialogNastaveni::OchrannaPasma)},
        {"Nastaveni: Rastr", "TRastrForm", nastaveni(tDialogNastaveni::Rastr)},
        {"Nastaveni: Cislovani", "TCislovaniRostlinForm", nastaveni(tDialogNastaveni::Cislovani)},
        {"Nastaveni: OznaceniZavlah", "TZavlahyOznaceniForm", nastaveni(tDialogNastaveni::OznaceniZavlah)},
        {"Nastaveni: Nastaveni", "TNastaveniForm", nastaveni(tDialogNastaveni::Nastaveni)},
        {"Nastaveni: InfoOProjektu", "TInfoOProjektuForm", nastaveni(tDialogNastaveni::InfoOProjektu)},
        {"Nastaveni: Poznamky", "TPoznamkyKProjektuForm", nastaveni(tDialogNastaveni::Poznamky)},
        {"Nastaveni: RozvrzeniTisku", "TRozvrzeniTiskuForm", nastaveni(tDialogNastaveni::RozvrzeniTisku, &rt)},
        {"Nastaveni: Perspektiva", "TPohledPerspektivaForm", nastaveni(tDialogNastaveni::Perspektiva, nullptr, &perspektiva)},
        {"Nastaveni: Axonometrie", "TPohledAxonometrieForm", nastaveni(tDialogNastaveni::Axonometrie, nullptr, &axonometrie)},
        // The file to attach is picked in the program's file dialog, the drawing among several
        // in a list to choose from.
        {"VyberSouborPodkladuDxf", "tSouborovyDialog", [this] { dialogy.VyberSouborPodkladuDxf(&p); }},
        {"VyberPodkladDxf", "QInputDialog", [this] { dialogy.VyberPodkladDxf(&p, {QStringLiteral("a.dxf"), QStringLiteral("b.dxf")}); }},
        {"PodkladDxf", "TPodkladDxfForm", [this] { dialogy.PodkladDxf(&p, 0, false); }},
    };
    for (const auto &r : radky) {
        const QString videno = OknoVolani(r.volani);
        EXPECT_FALSE(videno.isEmpty()) << r.clen << ": the program's dialog service shows nothing (the interface's default Cancel)";
        EXPECT_EQ(videno.toStdString(), r.trida) << r.clen << ": shows another window than its own dialog";
    }
    // The settings kinds no command asks for: the service offers no dialog for them. One that
    // gains a dialog (or a command) gets a row above.
    const tDialogNastaveni kNikdoNechce[] = {tDialogNastaveni::PrizpusobRT, tDialogNastaveni::Teren, tDialogNastaveni::Pohledy,
                                             tDialogNastaveni::Stiny, tDialogNastaveni::SpravceTerenu};
    // Should a command ever reach one, it does not act as a silent Storno: the user is told,
    // and a warning names the member, which the command sweeps fail on.
    static QStringList varovani;
    varovani.clear();
    const QtMessageHandler predchozi = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &z) {
        if (typ == QtWarningMsg) varovani << z;
    });
    for (const tDialogNastaveni d : kNikdoNechce) {
        zpravy.zaznamy.clear();
        varovani.clear();
        EXPECT_TRUE(OknoVolani(nastaveni(d)).isEmpty()) << "settings kind " << int(d) << " shows a dialog: give it a row";
        ASSERT_EQ(zpravy.zaznamy.size(), 1u) << "settings kind " << int(d) << ": the user is not told that nothing happened";
        EXPECT_EQ(zpravy.zaznamy[0].text, QStringLiteral("Tento dialog program nenabízí; příkaz nic nezměnil."));
        EXPECT_TRUE(varovani.contains(QStringLiteral("IDialogyProjektu::Nastaveni(%1) has no dialog: answered Cancel").arg(int(d))))
            << "settings kind " << int(d) << ": no warning names the member: " << varovani.join(u'|').toStdString();
    }
    // The interface's own default answer warns too: a service that leaves a member out.
    struct tBezClenu : IDialogyProjektu {} bez;
    varovani.clear();
    double procent = 100;
    EXPECT_FALSE(bez.ZmenaVelikostiProcent(procent));
    EXPECT_TRUE(varovani.contains(QStringLiteral("IDialogyProjektu::ZmenaVelikostiProcent has no dialog: answered Cancel")))
        << varovani.join(u'|').toStdString();
    qInstallMessageHandler(predchozi);

    // Every member and settings kind of the interface, read from its header, has its row.
    QFile hlavicka(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../project/DialogyProjektu.h")));
    ASSERT_TRUE(hlavicka.open(QIODevice::ReadOnly)) << hlavicka.fileName().toStdString();
    const QString text = QString::fromUtf8(hlavicka.readAll());
    std::set<QString> maRadek;
    for (const auto &r : radky) maRadek.insert(QString::fromLatin1(r.clen));
    const qsizetype zacatek = text.indexOf(QStringLiteral("class IDialogyProjektu"));
    ASSERT_GE(zacatek, 0);
    int clenu = 0;
    QRegularExpression virtualni(QStringLiteral(R"(virtual\s+[^;{()]*?\b(\w+)\s*\()"));
    for (auto it = virtualni.globalMatch(text, zacatek); it.hasNext();) {
        const QString clen = it.next().captured(1);
        if (clen == u"IDialogyProjektu") continue;  // its destructor
        ++clenu;
        if (clen == u"Nastaveni") continue;  // a row per settings kind, below
        EXPECT_TRUE(maRadek.count(clen)) << clen.toStdString() << ": a member of the dialog service without a row";
    }
    EXPECT_GT(clenu, 10) << "the header's members were not found";
    const QRegularExpressionMatch vycet =
        QRegularExpression(QStringLiteral(R"(enum class tDialogNastaveni[^{]*\{([^}]*)\})")).match(text);
    ASSERT_TRUE(vycet.hasMatch());
    int druhu = 0;
    for (auto it = QRegularExpression(QStringLiteral(R"(^\s*(\w+)\s*,)"), QRegularExpression::MultilineOption).globalMatch(vycet.captured(1));
         it.hasNext();) {
        const QString druh = it.next().captured(1);
        ++druhu;
        // The kinds are numbered in the order the header lists them.
        const bool nikdo = std::find(std::begin(kNikdoNechce), std::end(kNikdoNechce), tDialogNastaveni(druhu - 1)) != std::end(kNikdoNechce);
        EXPECT_TRUE(maRadek.count(QStringLiteral("Nastaveni: ") + druh) || nikdo) << druh.toStdString() << ": a settings kind without a row";
    }
    EXPECT_EQ(druhu, int(tDialogNastaveni::SpravceTerenu) + 1) << "the settings kinds were not all read from the header";
    KodyPrvku::RegistrujFormular(kpMerickaPrimka, stary);
}
