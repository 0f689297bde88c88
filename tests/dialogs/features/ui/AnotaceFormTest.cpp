// The dialogs of free texts, north arrows, scale bars and dimensions: a Czech text typed key
// by key and turned on the dial, the end-mark link, integer errors, Esc in the memo, the
// template of the plant list; units in the labels, the north notes and the north left alone, the font boxes,
// the scale of one and of several bars, and the dimension's kind rules, value and prefixes.
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <optional>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QGuiApplication>
#include <QApplication>
#include <QCursor>
#include <cmath>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "core/Stream.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"
#include "dialogs/features/ui/AnotaceForm.h"
#include "dialogs/features/ui/TextForm.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/RozvrzeniProAnotace.h"
#include "common/Lokalizace.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// A print layout's list as the dialogs see it.
class tRozvrzeni : public tPrvekPudorysu, public IRozvrzeniProAnotace {
public:
    tRozvrzeni() : tPrvekPudorysu(nullptr) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 30; }
    double DejMeritkoNejvetsiOblasti() const override { return 0; }
    double DejUhelOtoceniProSeverkuRad() const override { return 0; }
};

// Elements of one kind in one project, selected together, optionally in a print layout's list.
template <class T> struct tVybrane {
    tProjekt projekt;
    tRozvrzeni rt;
    tPrvky rozvrzeni{nullptr, &rt};
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    explicit tVybrane(int pocet, bool vRozvrzeni = false) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<T>(&projekt));
            if (vRozvrzeni) p.back()->SetRodic(&rozvrzeni);
            v.Add(p.back().get(), false);
        }
    }
};

// Types a text one key at a time, as a keyboard would, Czech letters included.
void Napis(QWidget *w, const QString &text) {
    w->setFocus();
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void Prepis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    Napis(e, text);
}

}  // namespace

TEST(TextForm, CzechTextTurnedOnTheDialWithAnEndMark) {
    tLokalizace cz(tLokalizace::Cesky());
    VolnyText::ZrusMinulyText();
    tVybrane<tVolnyText> d(1);
    TTextForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Text"));
    EXPECT_EQ(f.eText->toPlainText(), QStringLiteral("Text"));
    EXPECT_EQ(f.eMaxSirka->text(), QStringLiteral("20,000"));
    f.eText->selectAll();
    Napis(f.eText, QStringLiteral("Žluťoučký kůň\npěl ódy"));
    // A decimal point on a Czech desktop turns the dial as OK will read it.
    Prepis(f.eUhel, QStringLiteral("22.5"));
    EXPECT_EQ(f.Rotace->Uhel(), 22.5);
    Prepis(f.eUhel, QStringLiteral("405"));
    EXPECT_EQ(f.Rotace->Uhel(), 45);
    EXPECT_FALSE(f.eVynaseci->isChecked());
    f.frZnackaNaKonciCary->eZakonceniCary->setCurrentIndex(skSipkaStredniPlna);
    EXPECT_TRUE(f.eVynaseci->isChecked()) << "picking an end mark for one text ticks the leader";
    f.eZarovnaniY->button(1)->click();  // "na střed"
    f.OK->click();
    EXPECT_EQ(f.result(), int(ModalniVysledek::mrOk));
    const tVolnyText &t = *d.p[0];
    EXPECT_EQ(t.Text, QStringLiteral("Žluťoučký kůň\r\npěl ódy"));
    EXPECT_NEAR(t.Uhel, 405 * M_PI / 180, 1e-12);
    EXPECT_TRUE(t.Vynaseci);
    EXPECT_EQ(t.ZnackaNaKonciCary, skSipkaStredniPlna);
    EXPECT_EQ(t.ZarovnaniY, 2);
    // The saved record holds it and reads back byte for byte.
    TMemoryStream m;
    t.Put(m);
    tVolnyText u(nullptr);
    TMemoryStream n(m.Data());
    u.Get(n);
    EXPECT_EQ(u.Text, t.Text);
    TMemoryStream m2;
    u.Put(m2);
    EXPECT_EQ(m2.Data(), m.Data());
    // One edited text became the template of the plant list.
    ASSERT_NE(VolnyText::MinulyText(), nullptr);
    EXPECT_EQ(VolnyText::MinulyText()->ZnackaNaKonciCary, skSipkaStredniPlna);
}

TEST(TextForm, SeveralTextsKeepWhatIsLeftEmptyAndDoNotBecomeTheTemplate) {
    VolnyText::ZrusMinulyText();
    tVybrane<tVolnyText> d(2);
    d.p[0]->Text = QStringLiteral("první");
    d.p[1]->Text = QStringLiteral("druhý");
    d.p[1]->ZarovnaniY = 1;
    TTextForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.eText->toPlainText().isEmpty());
    EXPECT_EQ(f.eZarovnaniY->checkedId(), -1);
    f.frZnackaNaKonciCary->eZakonceniCary->setCurrentIndex(3);
    EXPECT_EQ(f.eVynaseci->checkState(), Qt::Unchecked) << "with two texts the mark does not tick the leader";
    f.OK->click();
    EXPECT_EQ(d.p[0]->Text, QStringLiteral("první"));
    EXPECT_EQ(d.p[1]->Text, QStringLiteral("druhý"));
    EXPECT_EQ(d.p[1]->ZarovnaniY, 1);
    EXPECT_EQ(d.p[0]->ZnackaNaKonciCary, 3);
    EXPECT_EQ(VolnyText::MinulyText(), nullptr);
    // A stored 1 (bottom) shows as "dolů"; one text emptied becomes empty.
    tVybrane<tVolnyText> e(1);
    e.p[0]->ZarovnaniY = 1;
    TTextForm g;
    g.Nastav(&e.v, nullptr, false);
    EXPECT_EQ(g.eZarovnaniY->checkedId(), 2);
    g.eText->clear();
    g.OK->click();
    EXPECT_TRUE(e.p[0]->Text.isEmpty());
}

// The button for the text's colour and line opens its dialog under the cursor that showed
// before the click: the hourglass of preparing the dialog comes down before the dialog waits
// for the user, and does not outlive it. (An arrow set by a window that shows this one as a
// dialog of its own stays the arrow.)
TEST(TextForm, LineDialogWaitsForTheUserUnderThePreviousCursor) {
    auto tvar = [] {
        const QCursor *c = QGuiApplication::overrideCursor();
        return c ? int(c->shape()) : -1;
    };
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    for (const int predtim : {-1, int(Qt::ArrowCursor)}) {
        SCOPED_TRACE(predtim);
        if (predtim >= 0) QGuiApplication::setOverrideCursor(Qt::CursorShape(predtim));
        tVybrane<tVolnyText> d(1);
        TTextForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        int behem = -2;
        QTimer hlidka;
        hlidka.setInterval(5);
        QObject::connect(&hlidka, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == &f) return;
            hlidka.stop();
            behem = tvar();
            w->close();
        });
        hlidka.start();
        QTest::mouseClick(f.aBarvaPismaACar, Qt::LeftButton);
        EXPECT_EQ(behem, predtim) << "the cursor while the line dialog waits";
        EXPECT_EQ(tvar(), predtim) << "the cursor after it";
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
}

TEST(TextForm, BadIntegersAndEscape) {
    struct {
        const char *radkovani, *mezera;
        const char *zprava;
    } pripady[] = {
        {"abc", "15", "'abc' není platná celočíselná hodnota"},
        {"110", "1,5", "'1,5' není platná celočíselná hodnota"},
    };
    for (const auto &p : pripady) {
        tVybrane<tVolnyText> d(1);
        TTextForm f;
        f.Nastav(&d.v, nullptr, false);
        f.eText->setPlainText(QStringLiteral("nové"));
        f.eRadkovani->setEditText(QString::fromLatin1(p.radkovani));
        f.eOdsazeniRameckuProcent->setEditText(QString::fromLatin1(p.mezera));
        tZaznamDialogu zaznam;
        f.OK->click();
        ASSERT_EQ(zaznam.Texty().size(), 1);
        EXPECT_EQ(zaznam.Texty()[0], QString::fromUtf8(p.zprava));
        EXPECT_NE(f.result(), int(ModalniVysledek::mrOk));
        EXPECT_EQ(d.p[0]->Text, QStringLiteral("Text")) << "nothing written";
    }
    tVybrane<tVolnyText> d(1);
    TTextForm f;
    f.Nastav(&d.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.eText->setFocus();
    QTest::keyClick(f.eText, Qt::Key_Escape);
    EXPECT_EQ(f.result(), int(ModalniVysledek::mrCancel));
    EXPECT_FALSE(f.isVisible());
}

TEST(TextForm, DialSnapsToItsDots) {
    TRotaceText r;
    const QPoint stred(56, 56);
    const double polomer = 56 * 4.0 / 5;
    EXPECT_EQ(r.UhelZBodu(QPoint(56, int(std::lround(56 - polomer)))), 90);  // the top dot
    EXPECT_EQ(r.UhelZBodu(QPoint(56, 100)), 270);                           // straight below, off the dots
    EXPECT_NEAR(r.UhelZBodu(stred + QPoint(20, -10)), std::atan2(10, 20) * 180 / M_PI, 1e-9);
    r.NastavUhel(-30);
    EXPECT_EQ(r.Uhel(), 330);
    r.NastavUhel(720);
    EXPECT_EQ(r.Uhel(), 0);
}

TEST(AnnotationForms, UnitsInTheLabels) {
    for (const bool vRozvrzeni : {false, true}) {
        const QString jednotka = vRozvrzeni ? QStringLiteral(" [mm]:") : QStringLiteral(" [m]:");
        tVybrane<tSeverka> s(1, vRozvrzeni);
        TSeverkaForm fs;
        fs.Nastav(&s.v, nullptr, false);
        EXPECT_EQ(fs.lPrumer->text(), QStringLiteral("&Velikost") + jednotka);
        tVybrane<tMeritko> m(1, vRozvrzeni);
        TMeritkoForm fm;
        fm.Nastav(&m.v, nullptr, false);
        EXPECT_EQ(fm.lSirka->text(), QStringLiteral("&Šířka měřítka") + jednotka);
        EXPECT_EQ(fm.lNejmensiDilek->text(), QStringLiteral("Nejmenší dílek &měřítka") + jednotka);
        EXPECT_EQ(fm.ePouzitMeritko->isHidden(), !vRozvrzeni) << "the scale edit only on layouts";
    }
}

TEST(AnnotationForms, NorthNotesAndTheNorthLeftAlone) {
    tLokalizace cz(tLokalizace::Cesky());
    struct {
        bool gps;
        const char *zacatek;
        bool cervena;
    } pripady[] = {
        {true, "Projekt má zadanou GPS pozici.", true},
        {false, "Jestliže u tohoto projektu plánujete", false},
    };
    for (const auto &p : pripady) {
        tVybrane<tSeverka> s(1);
        s.projekt.Vykres.Sever = 12.345;
        if (p.gps) {
            s.projekt.Vykres.GpsPoziceSirka = 50;
            s.projekt.Vykres.GpsPoziceDelka = 14;
        }
        TSeverkaForm f;
        f.Nastav(&s.v, nullptr, false);
        EXPECT_TRUE(f.eVarovaniUhel->text().startsWith(QString::fromUtf8(p.zacatek)));
        EXPECT_EQ(f.eVarovaniUhel->palette().color(QPalette::WindowText) == QColor(255, 0, 0), p.cervena);
        EXPECT_EQ(f.eUhel->text(), QStringLiteral("12,35"));
        f.OK->click();
        EXPECT_EQ(s.projekt.Vykres.Sever, 12.345) << "an angle left as shown changes nothing";
    }
    tVybrane<tSeverka> s(1);
    TSeverkaForm f;
    f.Nastav(&s.v, nullptr, false);
    Prepis(f.eUhel, QStringLiteral("37,5"));
    f.eTyp->setCurrentIndex(4);
    f.OK->click();
    EXPECT_EQ(s.projekt.Vykres.Sever, 37.5);
    EXPECT_EQ(s.p[0]->Typ, 4);
}

// The shape list shows each of the six north arrows as the element draws it: six different
// pictures, none empty, each held within its square around the middle.
TEST(AnnotationForms, NorthShapeListDrawsEveryShape) {
    TSeverkaForm f;
    ASSERT_EQ(f.eTyp->count(), 6);
    std::vector<QImage> obrazy;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QImage o = f.eTyp->itemIcon(i).pixmap(f.eTyp->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(o.isNull());
        int kreslenych = 0, okraj = 0;
        double sx = 0, sy = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) {
                if (qAlpha(o.pixel(x, y)) < 128) continue;
                ++kreslenych;
                sx += x;
                sy += y;
                if (x == 0 || y == 0 || x == o.width() - 1 || y == o.height() - 1) ++okraj;
            }
        ASSERT_GT(kreslenych, 20);
        EXPECT_EQ(okraj, 0) << "cut at the item's edge";
        EXPECT_NEAR(sx / kreslenych, o.width() / 2.0, o.width() / 4.0);
        EXPECT_NEAR(sy / kreslenych, o.height() / 2.0, o.height() / 4.0);
        for (size_t j = 0; j < obrazy.size(); ++j) EXPECT_NE(o, obrazy[j]) << "same as shape " << j;
        obrazy.push_back(o);
        // On a screen of twice the density the shape is drawn at its pixels: its edges leave
        // far fewer half-covered pixels than the small picture stretched to that size.
        const QImage pri2 =
            f.eTyp->itemIcon(i).pixmap(f.eTyp->iconSize(), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(pri2.size(), f.eTyp->iconSize() * 2);
        const QImage roztazeny = f.eTyp->itemIcon(i)
                                     .pixmap(f.eTyp->iconSize(), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32)
                                     .scaled(pri2.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto napul = [](const QImage &obr) {
            int n = 0;
            for (int y = 0; y < obr.height(); ++y)
                for (int x = 0; x < obr.width(); ++x) n += qAlpha(obr.pixel(x, y)) > 40 && qAlpha(obr.pixel(x, y)) < 215;
            return n;
        };
        EXPECT_LT(napul(pri2) * 4, napul(roztazeny) * 3);
    }
}

// The font boxes: the north arrow's shows the common name as its text with no item chosen, the
// scale bar's chooses the name's item too; a name this screen lacks is shown and kept, and
// names that differ leave the box empty and every element its own.
TEST(AnnotationForms, FontBoxesShowTheCommonName) {
    const QStringList rodiny = QFontDatabase::families();
    ASSERT_FALSE(rodiny.isEmpty());
    const QString znamy = rodiny.front(), neznamy = QStringLiteral("Písmo, které tu není");
    for (const QString &pismo : {znamy, neznamy}) {
        SCOPED_TRACE(pismo.toStdString());
        tVybrane<tSeverka> s(1);
        s.p[0]->Pismo = pismo;
        TSeverkaForm fs;
        fs.Nastav(&s.v, nullptr, false);
        EXPECT_EQ(fs.ePismo->currentText(), pismo);
        EXPECT_EQ(fs.ePismo->currentIndex(), -1);
        fs.OK->click();
        EXPECT_EQ(s.p[0]->Pismo, pismo);

        tVybrane<tMeritko> m(1);
        m.p[0]->Pismo = pismo;
        TMeritkoForm fm;
        fm.Nastav(&m.v, nullptr, false);
        EXPECT_EQ(fm.ePismo->currentText(), pismo);
        EXPECT_EQ(fm.ePismo->currentIndex(), pismo == znamy ? fm.ePismo->findText(znamy) : -1);
        fm.OK->click();
        EXPECT_EQ(m.p[0]->Pismo, pismo);
    }
    tVybrane<tSeverka> s(2);
    s.p[0]->Pismo = znamy;
    s.p[1]->Pismo = neznamy;
    TSeverkaForm fs;
    fs.Nastav(&s.v, nullptr, false);
    EXPECT_TRUE(fs.ePismo->currentText().isEmpty());
    fs.OK->click();
    EXPECT_EQ(s.p[0]->Pismo, znamy);
    EXPECT_EQ(s.p[1]->Pismo, neznamy);
}

TEST(AnnotationForms, ScaleOfOneAndOfSeveralBars) {
    {
        tVybrane<tMeritko> m(2, true);
        m.p[0]->PouzitMeritko = 200;
        m.p[1]->PouzitMeritko = 500;
        TMeritkoForm f;
        f.Nastav(&m.v, nullptr, false);
        EXPECT_TRUE(f.ePouzitMeritko->text().isEmpty());
        f.OK->click();
        EXPECT_EQ(m.p[0]->PouzitMeritko, 200);
        EXPECT_EQ(m.p[1]->PouzitMeritko, 500);
    }
    tVybrane<tMeritko> m(1, true);
    m.p[0]->PouzitMeritko = 200;
    TMeritkoForm f;
    f.Nastav(&m.v, nullptr, false);
    EXPECT_EQ(f.ePouzitMeritko->text(), QStringLiteral("200"));
    f.ePouzitMeritko->clear();
    f.OK->click();
    EXPECT_EQ(m.p[0]->PouzitMeritko, 0);
}

TEST(AnnotationForms, DimensionKindRulesValueAndPrefixes) {
    struct {
        int druh;
        int jednotka;
        bool uvadet, hodnota;
    } pravidla[] = {
        {8, 5, true, false}, {0, 0, true, true}, {5, 0, true, true}, {6, 0, true, false}, {10, 0, true, false},
    };
    tVybrane<tKotaVykresu> d(1);
    TKotaVykresuForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eHodnota->text(), QStringLiteral("4"));
    EXPECT_TRUE(f.eHodnota->isEnabled());
    for (const auto &p : pravidla) {
        f.eDruh->setCurrentIndex(p.druh);
        EXPECT_EQ(f.eJednotka->currentIndex(), p.jednotka) << p.druh;
        EXPECT_EQ(f.eUvadetJednotku->isChecked(), p.uvadet) << p.druh;
        EXPECT_EQ(f.eHodnota->isEnabled(), p.hodnota) << p.druh;
    }
    // A value typed before switching to a kind without one is not applied.
    f.eDruh->setCurrentIndex(0);
    Prepis(f.eHodnota, QStringLiteral("8"));
    f.OK->click();
    EXPECT_NEAR(d.p[0]->HodnotaKoty(0, true), 8, 1e-12);
    EXPECT_TRUE(d.p[0]->UvadetJednotku);

    tVybrane<tKotaVykresu> e(1);
    TKotaVykresuForm g;
    g.Nastav(&e.v, nullptr, false);
    Prepis(g.eHodnota, QStringLiteral("8"));
    g.eDruh->setCurrentIndex(6);
    g.OK->click();
    EXPECT_EQ(e.p[0]->Druh, 6);
    EXPECT_EQ(e.p[0]->BodyKoty[1].xx, -2);

    // Three different prefixes: the edit is empty and OK without touching it keeps them;
    // a suffix emptied on purpose is removed from all.
    tVybrane<tKotaVykresu> t(3);
    for (int i = 0; i < 3; ++i) {
        t.p[size_t(i)]->PredponaTextu = QStringLiteral("P%1 ").arg(i);
        t.p[size_t(i)]->PriponaTextu = QStringLiteral(" m");
    }
    TKotaVykresuForm h;
    h.Nastav(&t.v, nullptr, false);
    EXPECT_TRUE(h.ePredponaTextu->text().isEmpty());
    EXPECT_EQ(h.ePriponaTextu->text(), QStringLiteral(" m"));
    h.ePriponaTextu->clear();
    h.OK->click();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.p[size_t(i)]->PredponaTextu, QStringLiteral("P%1 ").arg(i));
        EXPECT_TRUE(t.p[size_t(i)]->PriponaTextu.isEmpty());
    }
}

// A text placed by "text from the clipboard" starts with the clipboard's text; a symbol button
// clicked with the pointer goes in at the caret; the dial dragged with the pointer snaps onto
// its top dot and then follows the pointer straight below the centre; OK stores what was seen.
TEST(TextForm, FromTheClipboardWithASymbolAndTheDialDragged) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku>>
        registrace(std::in_place);
    VolnyText::ZrusMinulyText();
    QApplication::clipboard()->setText(QStringLiteral("Plot u vrátek"));
    tZaznamDialogu zaznam;
    tProjekt projekt;
    TZobrazeniForm okno;
    okno.NastavProjekt(&projekt, 1);
    projekt.PridejOkno(&okno);
    okno.resize(420, 320);
    bool videno = false;
    std::function<void()> uzivatel = [&] {
        auto *f = dynamic_cast<TTextForm *>(QApplication::activeModalWidget());
        if (!f) {
            QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
            return;
        }
        videno = true;
        EXPECT_LE(f->frameGeometry().width(), 1280);
        EXPECT_LE(f->frameGeometry().height(), 800);
        EXPECT_EQ(f->eText->toPlainText(), QStringLiteral("Plot u vrátek"));
        f->eText->moveCursor(QTextCursor::End);
        QTest::mouseClick(f->aSymboly[0], Qt::LeftButton);  // "²"
        EXPECT_EQ(f->eText->toPlainText(), QStringLiteral("Plot u vrátek²"));
        TRotaceText *r = f->Rotace;
        const QPoint stred(r->width() / 2, r->height() / 2);
        const int polomer = int(std::lround(std::min(stred.x(), stred.y()) * 4.0 / 5));
        // Pressed two pixels beside the top dot: the dot's 90 degrees.
        QTest::mousePress(r, Qt::LeftButton, {}, stred + QPoint(2, -polomer));
        EXPECT_EQ(f->eUhel->text(), QStringLiteral("90"));
        QMouseEvent tah(QEvent::MouseMove, QPointF(stred + QPoint(0, polomer / 2)), r->mapToGlobal(QPointF(stred + QPoint(0, polomer / 2))),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(r, &tah);
        EXPECT_EQ(f->eUhel->text(), QStringLiteral("270"));
        QTest::mouseRelease(r, Qt::LeftButton, {}, stred + QPoint(0, polomer / 2));
        QTest::mouseClick(f->OK, Qt::LeftButton);
        if (f->isVisible()) f->reject();
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
    PosliPrikaz(&okno, pkPrvekTextZeSchranky);
    EXPECT_TRUE(videno);
    for (const auto &z : zaznam.zaznamy) ADD_FAILURE() << z.text.toStdString();
    ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
    auto *t = dynamic_cast<tVolnyText *>(projekt.VsechnyPrvky.GetItem(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Text, QStringLiteral("Plot u vrátek²"));
    EXPECT_NEAR(t->Uhel, 270 * M_PI / 180, 1e-12);
    projekt.Vyber.Clear();
    projekt.OdeberOkno(&okno);
}

// Two texts whose pens differ in colour but share the line kind: OK without the line dialog
// leaves each its own colour and both the shared kind.
TEST(TextForm, PensOfTwoTextsKeepWhatTheyDoNotShare) {
    tVybrane<tVolnyText> d(2);
    d.p[0]->CaraBgra.BarvaBgra = 0xFF0000FFu;
    d.p[1]->CaraBgra.BarvaBgra = 0xFF00FF00u;
    for (auto &t : d.p) t->CaraBgra.TypCary = 3;
    TTextForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Text [2]"));
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), int(ModalniVysledek::mrOk));
    EXPECT_EQ(d.p[0]->CaraBgra.BarvaBgra, 0xFF0000FFu);
    EXPECT_EQ(d.p[1]->CaraBgra.BarvaBgra, 0xFF00FF00u);
    for (auto &t : d.p) EXPECT_EQ(t->CaraBgra.TypCary, 3);
}
