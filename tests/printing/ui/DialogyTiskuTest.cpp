// The layout, print and PDF export dialogs, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

#include "common/KontrolaOken.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/TiskPudorysuForm.h"
#include "project/Projekt.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

Currency Mm(double v) { return Currency::ZDouble(v); }

// What the user does in a dialog: types over a field's whole text, clicks a check box or button.
void PrepisPole(QLineEdit *e, const char *text) {
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QString::fromLatin1(text));
}
void KlikniNa(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

std::unique_ptr<tRozvrzeniTisku> Rozvrzeni(const QString &nazev, double l, double h, double p, double d,
                                           bool azKeKrajum = false) {
    auto r = std::make_unique<tRozvrzeniTisku>(nullptr);
    r->Nazev = nazev;
    r->MinLevy = Mm(l);
    r->MinHorni = Mm(h);
    r->MinPravy = Mm(p);
    r->MinDolni = Mm(d);
    r->AzKeKrajum = azKeKrajum;
    return r;
}

TEST(ExportPdfForm, MarginsCaptionsAndStates) {
    auto a = Rozvrzeni("A", 10, 10, 10, 10), b = Rozvrzeni("B", 5, 20, 5, 5), c = Rozvrzeni("C", 30, 30, 30, 30, true);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get(), b.get(), c.get()}};
    tProjekt pr;
    TExportPdfForm f;
    f.Nastav(seznam, &pr, false);
    f.show();
    EXPECT_EQ(f.eOkrajLevy->text(), QStringLiteral("10"));
    EXPECT_EQ(f.eOkrajHorni->text(), QStringLiteral("20"));
    EXPECT_EQ(f.eOkrajPravy->text(), QStringLiteral("10"));
    EXPECT_EQ(f.eOkrajDolni->text(), QStringLiteral("10"));
    EXPECT_EQ(f.gVybraneRozvrzeni->title(), QStringLiteral("Vybraná rozvržení tisku - celkem 3:"));
    EXPECT_EQ(f.ePredmet->text(), QStringLiteral("A, B, C"));
    EXPECT_EQ(f.ePoradi->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(f.btnPredchozi->isEnabled());
    EXPECT_TRUE(f.btnNasledujici->isEnabled());
    QTest::mouseClick(f.btnNasledujici, Qt::LeftButton);
    QTest::mouseClick(f.btnNasledujici, Qt::LeftButton);
    EXPECT_EQ(f.eRozvrzeni->text(), QStringLiteral("C"));
    EXPECT_EQ(f.eMinOkrajeX->text(), QStringLiteral("tisk až k hraně papíru"));
    EXPECT_FALSE(f.btnNasledujici->isEnabled());
    // PDF/A off: the document texts are disabled but still returned.
    ASSERT_TRUE(f.ePdfA->isChecked());
    f.eTitul->setFocus();
    PrepisPole(f.eTitul, "  Titul  ");
    QTest::keyClicks(f.eKlicovaSlova, QStringLiteral("a"));
    QTest::keyClick(f.eKlicovaSlova, Qt::Key_Return);
    QTest::keyClicks(f.eKlicovaSlova, QStringLiteral("b"));
    QTest::keyClick(f.eKlicovaSlova, Qt::Key_Return);
    KlikniNa(f.ePdfA);
    EXPECT_FALSE(f.eTitul->isEnabled());
    EXPECT_FALSE(f.ePredmet->isEnabled());
    KlikniNa(f.eJpgPouzit);
    PrepisPole(f.eJpgKvalita, "abc");
    KlikniNa(f.eJpgPouzit);
    QTest::mouseClick(f.btnExport, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(f.Vysledek().Titul, QStringLiteral("Titul"));
    EXPECT_EQ(f.Vysledek().KlicovaSlova, QStringLiteral("a\nb"));
    EXPECT_EQ(f.Vysledek().Predmet, QStringLiteral("A, B, C"));
    EXPECT_EQ(f.Vysledek().JpgKvalita, 85);
    EXPECT_FALSE(f.Vysledek().PdfA);
    EXPECT_EQ(f.Vysledek().OkrajHorniMm, Mm(20));
}

TEST(ExportPdfForm, OneLayoutOneFilePerLayoutAndMemory) {
    auto a = Rozvrzeni("A", 10, 10, 10, 10);
    a->Sirka = Mm(420);
    a->Vyska = Mm(297);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get()}};
    {
        TExportPdfForm f;
        f.ePouzitRozliseni->setEditText(QStringLiteral("600"));
        f.Nastav(seznam, nullptr, false);
        EXPECT_EQ(f.gVybraneRozvrzeni->title(), QStringLiteral("Vybrané rozvržení tisku:"));
        EXPECT_EQ(f.ePoradi->text(), QStringLiteral("1 / 1"));
        EXPECT_FALSE(f.btnPredchozi->isEnabled());
        EXPECT_FALSE(f.btnNasledujici->isEnabled());
        EXPECT_EQ(f.ePametMB->text(), QStringLiteral("311.3"));
        EXPECT_TRUE(f.ePoExportuOtevrit->isChecked());
    }
    {
        TExportPdfForm f;
        f.Nastav(seznam, nullptr, true);
        EXPECT_TRUE(f.ePredmet->isHidden());
        EXPECT_TRUE(f.lPredmet->isHidden());
        EXPECT_FALSE(f.ePoExportuOtevrit->isChecked());
        // No subject to write: the keyboard starts on the export button.
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        f.activateWindow();
        EXPECT_TRUE(Cekani::Dockej([&] { return QApplication::focusWidget() == f.btnExport; }));
    }
}

TEST(ExportPdfForm, BadMarginKeepsTheDialogOpen) {
    tZaznamDialogu dialogy;
    auto a = Rozvrzeni("A", 10, 10, 10, 10);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get()}};
    TExportPdfForm f;
    f.Nastav(seznam, nullptr, false);
    f.show();
    PrepisPole(f.eOkrajLevy, "12+");
    QTest::mouseClick(f.btnExport, Qt::LeftButton);
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text,
              QStringLiteral("Vlevo: hodnota „12+“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 1000 mm."));
    // A margin of kilometres is refused with the range, not cut down unseen.
    PrepisPole(f.eOkrajLevy, "2*6");
    PrepisPole(f.eOkrajHorni, "99999999999");
    QTest::mouseClick(f.btnExport, Qt::LeftButton);
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(dialogy.zaznamy.back().text,
              QStringLiteral("Nahoře: vámi zadaná hodnota (99999999999 mm) je mimo povolený rozsah (od 0 do 1000 mm)."));
    EXPECT_EQ(f.focusWidget(), f.eOkrajHorni);
    PrepisPole(f.eOkrajHorni, "10");
    // An expression is evaluated and written back.
    PrepisPole(f.eOkrajLevy, "2*6");
    QTest::mouseClick(f.btnExport, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(f.Vysledek().OkrajLevyMm, Mm(12));
}

// Margins typed key by key keep what was typed: a decimal comma or point half typed is not read
// and written back, and the export gets the number the field shows. The document's fields are
// wide enough to read, the keyboard starts in the subject, and "open after export" keeps the
// user's last choice.
TEST(ExportPdfForm, TypedMarginsStayAsTypedAndReachTheExport) {
    auto a = Rozvrzeni("Zahrada u domu - severní strana", 10, 10, 10, 10);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get()}};
    const struct {
        const char *text;
        double mm;
    } pripady[] = {{"2,5", 2.5}, {"10.5", 10.5}, {"0,25", 0.25}, {"15", 15}};
    bool otevrit = true;
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        TExportPdfForm f;
        f.Nastav(seznam, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        f.activateWindow();
        // The keyboard starts in the subject.
        ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::focusWidget() == f.ePredmet; }));
        // The choice of the previous export stands; the user flips it for the next one.
        EXPECT_EQ(f.ePoExportuOtevrit->isChecked(), otevrit);
        QTest::mouseClick(f.ePoExportuOtevrit, Qt::LeftButton, {}, QPoint(8, f.ePoExportuOtevrit->height() / 2));
        otevrit = !otevrit;
        // The user selects the first margin's text and types over it.
        QTest::keyClick(f.eOkrajHorni, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.eOkrajHorni, QString::fromLatin1(c.text));
        EXPECT_EQ(f.eOkrajHorni->text(), QString::fromLatin1(c.text));
        QTest::mouseClick(f.btnExport, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(f.Vysledek().OkrajHorniMm, Mm(c.mm));
        EXPECT_EQ(f.Vysledek().PoExportuOtevrit, otevrit);
    }
    // The document's texts show whole in their fields.
    TExportPdfForm f;
    f.Nastav(seznam, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    for (QLineEdit *e : {f.eTitul, f.eAutor, f.ePredmet}) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QStringLiteral("Zahrada u domu - severni strana"));
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8) << e->text().toStdString();
    }
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
}

TEST(ExportPdfForm, SubjectIsCutAtTheLimit) {
    std::vector<std::unique_ptr<tRozvrzeniTisku>> v;
    tRozvrzeniTiskuSeznamSerazeny seznam;
    for (const QString &n : {QString(120, u'a'), QString(120, u'b'), QString(40, u'c'), QString(), QString(5, u'd')}) {
        v.push_back(Rozvrzeni(n, 0, 0, 0, 0));
        seznam.push_back(v.back().get());
    }
    const QString p = ExportPdfForm::Predmet(seznam);
    EXPECT_EQ(p, QString(120, u'a') + ", " + QString(120, u'b') + ", " + QString(5, u'd') + ", ...");
}

TEST(TiskPudorysuForm, ResolutionRule) {
    struct tPripad {
        int32_t d, v, minule, preferovane;
        bool zmensovat;
        int32_t vysledek;
    } pripady[] = {
        {300, 600, 0, 600, true, 300},      // cut to a 300 dpi printer
        {1200, 300, 300, 600, true, 600},   // raised back for a 1200 dpi printer
        {1200, 400, 300, 600, true, -1},    // typed by the user: stays
        {300, 600, 0, 600, false, -1},      // the rule is off
        {0, 600, 0, 600, true, -1},         // no resolution known
        {1200, -1, 300, 600, true, -1},     // no number
    };
    for (const auto &p : pripady)
        EXPECT_EQ(TiskPudorysu::UpravRozliseni(p.d, p.v, p.minule, p.preferovane, p.zmensovat), p.vysledek);
}

class TiskPudorysu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(adresar.isValid());
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(adresar.filePath(QStringLiteral("tisk.pdf")));
        tiskarna.setPageSize(QPageSize(QPageSize::A4));
        tiskarna.setFullPage(true);
        rt.Sirka = Mm(594);
        rt.Vyska = Mm(420);
    }
    QTemporaryDir adresar;
    QPrinter tiskarna{QPrinter::HighResolution};
    tProjekt pr;
    tRozvrzeniTisku rt{&pr};
};

TEST_F(TiskPudorysu, SheetsRangeAndMemory) {
    TTiskPudorysuForm f(nullptr, &tiskarna);
    f.ePouzitRozliseni->setEditText(QStringLiteral("600"));
    f.Nastav(&rt, &pr, false);
    EXPECT_EQ(f.xVodorovne->text(), QStringLiteral("3"));
    EXPECT_EQ(f.xSvisle->text(), QStringLiteral("2"));
    EXPECT_EQ(f.xCelkem->text(), QStringLiteral("6"));
    EXPECT_EQ(f.eStranky->text(), QStringLiteral("1-6"));
    EXPECT_EQ(f.ePametMB->text(), QStringLiteral("139.2"));
    EXPECT_EQ(f.xPapir->text(), QStringLiteral("210.0 x 297.0 mm"));
    EXPECT_TRUE(f.btnTisk->isEnabled());
    // The window manager offers to maximise the dialog for a larger preview.
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // As it opens: within the screen, every caption whole and every preview command in sight
    // (none behind a toolbar's "»").
    f.show();
    const QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::OrezaneTexty(&f);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The user clicks into the sheets' field, types over it and clicks "Tisk!".
TEST_F(TiskPudorysu, BadRangeShowsItsMessageAndPrintsNothing) {
    tZaznamDialogu dialogy;
    TTiskPudorysuForm f(nullptr, &tiskarna);
    f.Nastav(&rt, &pr, false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    const auto napisATiskni = [&](const QString &text) {
        QTest::mouseClick(f.eStranky, Qt::LeftButton);
        ASSERT_TRUE(f.eStranky->hasFocus());
        QTest::keyClick(f.eStranky, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.eStranky, text);
        ASSERT_EQ(f.eStranky->text(), text);
        QTest::mouseClick(f.btnTisk, Qt::LeftButton);
    };
    napisATiskni(QStringLiteral("1-3, a"));
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Zadaný rozsah stránek obsahuje neplatný znak ('a')."));
    EXPECT_FALSE(QFileInfo::exists(tiskarna.outputFileName()));
    EXPECT_TRUE(f.isVisible());
    napisATiskni(QStringLiteral("6"));
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(QFileInfo::exists(tiskarna.outputFileName()));
}

// The user types the sheets to print and presses F9: a range with a stray character is
// refused with its message and the dialog stays; a good one prints exactly those sheets.
TEST_F(TiskPudorysu, TypedRangeAndF9PrintOnlyTheChosenSheets) {
    tZaznamDialogu dialogy;
    TTiskPudorysuForm f(nullptr, &tiskarna);
    f.Nastav(&rt, &pr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
    const auto napis = [&](const char *text) {
        f.eStranky->setFocus();
        QTest::keyClick(f.eStranky, Qt::Key_A, Qt::ControlModifier);
        if (!*text) QTest::keyClick(f.eStranky, Qt::Key_Delete);
        QTest::keyClicks(f.eStranky, QString::fromLatin1(text));
        ASSERT_EQ(f.eStranky->text(), QString::fromLatin1(text));
        QTest::keyClick(f.eStranky, Qt::Key_F9);
    };
    napis("1-3, a");
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Zadaný rozsah stránek obsahuje neplatný znak ('a')."));
    EXPECT_FALSE(QFileInfo::exists(tiskarna.outputFileName()));
    EXPECT_TRUE(f.isVisible());
    // A range that names none of the six sheets (empty, beyond the last, a lone dash that
    // ends before the first) prints nothing and says so; the dialog stays.
    for (const char *nic : {"", "9", "0", "7-9"}) {
        SCOPED_TRACE(nic);
        const size_t pred = dialogy.zaznamy.size();
        napis(nic);
        ASSERT_EQ(dialogy.zaznamy.size(), pred + 1);
        EXPECT_EQ(dialogy.zaznamy.back().text,
                  QStringLiteral("Zadaný rozsah stránek neobsahuje žádnou stránku výkresu (výkres má 6 stránek)."));
        EXPECT_FALSE(QFileInfo::exists(tiskarna.outputFileName()));
        EXPECT_TRUE(f.isVisible());
    }
    napis("2, 5");
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    QFile pdf(tiskarna.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(obsah.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 2);
}

// No printer installed: the output device names the PDF file the print asks for, F9 asks for
// it (a cancel prints nothing and keeps the dialog) and prints into the named file; the next
// print asks again.
TEST_F(TiskPudorysu, WithoutAPrinterThePrintGoesToAPdfTheUserNames) {
    tZaznamDialogu dialogy;
    tiskarna.setOutputFileName(QString());
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(tiskarna.outputFileName().isEmpty());
    TTiskPudorysuForm f(nullptr, &tiskarna);
    f.Nastav(&rt, &pr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    EXPECT_EQ(f.xVystup->text(), QStringLiteral("soubor PDF (tiskárna není nainstalována)"));
    const QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::OrezaneTexty(&f);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    const auto f9 = [&] {
        QWidget *cil = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(cil, Qt::Key_F9);
    };
    f9();
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("UlozitJako"));
    EXPECT_EQ(dialogy.zaznamy[0].titulek, QStringLiteral("Tisk do souboru PDF"));
    // The layout's name proposed.
    ASSERT_FALSE(rt.Nazev.isEmpty());
    EXPECT_TRUE(dialogy.zaznamy[0].predvyplneno.endsWith(QLatin1Char('/') + rt.Nazev + QStringLiteral(".pdf")))
        << dialogy.zaznamy[0].predvyplneno.toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(QDir(adresar.path()).entryList(QDir::Files).isEmpty());
    const QString soubor = adresar.filePath(QStringLiteral("plan"));
    dialogy.zvoleneSoubory.push_back(soubor);
    f9();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    QFile pdf(soubor + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray obsah = pdf.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF-"));
    EXPECT_EQ(QString::fromLatin1(obsah).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 6);
    EXPECT_TRUE(tiskarna.outputFileName().isEmpty());
    EXPECT_EQ(tiskarna.outputFormat(), QPrinter::PdfFormat);
}

TEST_F(TiskPudorysu, TooManySheetsAreRefused) {
    tZaznamDialogu dialogy;
    rt.Sirka = Mm(50000000);
    TTiskPudorysuForm f(nullptr, &tiskarna);
    f.Nastav(&rt, &pr, false);
    EXPECT_EQ(f.xCelkem->text(), QStringLiteral("0"));
    EXPECT_FALSE(f.btnTisk->isEnabled());
    EXPECT_FALSE(f.btnNahled->isEnabled());
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_TRUE(dialogy.zaznamy.back().text.contains(QStringLiteral("nejvýše 10000 stránek")));
}

class RozvrzeniForm : public ::testing::Test {
protected:
    tProjekt pr;
    tRozvrzeniTisku rt{&pr};
    TRozvrzeniTiskuForm f;
    // Types the two sizes as the user does: select the field's text and type over it.
    static void Prepis(QLineEdit *e, const QString &text) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
    }
    void Rozmery(const QString &w, const QString &h) {
        Prepis(f.eSirka, w);
        Prepis(f.eVyska, h);
    }
    static void Klik(QToolButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    int Zvoleny() const {
        for (int i = 0; i < 5; ++i)
            if (f.aFormat[size_t(i)]->isChecked()) return i;
        return -1;
    }
};

// A size, margin or overlap beyond what a sheet can have (a slip of the keyboard, a negative
// margin) is refused on OK with its range, its field focused and the layout untouched; in range,
// every field is taken.
TEST_F(RozvrzeniForm, SizesAndMarginsOutsideTheirRangeAreRefused) {
    f.Nastav2(&rt, &pr, false);
    f.show();
    const Currency horni = rt.MinHorni, sirka = rt.Sirka, presahY = rt.PresahY;
    struct tPripad {
        QLineEdit *pole;
        const char *text;
        double od, po;
        const char *nazev, *jednotka;  // the field as its caption names it, and its unit
    } pripady[] = {
        {f.eMinHorni, "99999999999", 0, 1000, "Nahoře", " mm"}, {f.eMinDolni, "-1", 0, 1000, "Dole", " mm"},
        {f.eMinLevy, "1001", 0, 1000, "Vlevo", " mm"},           {f.eMinPravy, "5000", 0, 1000, "Vpravo", " mm"},
        {f.ePresahX, "-5", 0, 1000, "Vodorovně", " mm"},         {f.ePresahY, "1000000", 0, 1000, "Svisle", " mm"},
        {f.eSirka, "0", 1, 100000, "Šířka čistého formátu", ""}, {f.eVyska, "200000", 1, 100000, "Výška čistého formátu", ""},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.pole->objectName().toStdString() + " " + c.text);
        tZaznamDialogu dialogy;
        const QString predtim = c.pole->text();
        Prepis(c.pole, QString::fromLatin1(c.text));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        const QString j = QString::fromUtf8(c.jednotka);
        EXPECT_EQ(dialogy.zaznamy[0].text,
                  QStringLiteral("%1: vámi zadaná hodnota (%2) je mimo povolený rozsah (od %3 do %4).")
                      .arg(QString::fromUtf8(c.nazev),
                           UNI::TextCislaZpravy(UNI::DesetinneCisloZTextu(QString::fromLatin1(c.text))) + j,
                           UNI::TextCislaZpravy(c.od), UNI::TextCislaZpravy(c.po) + j));
        EXPECT_EQ(f.focusWidget(), c.pole);
        EXPECT_EQ(rt.MinHorni, horni);
        EXPECT_EQ(rt.Sirka, sirka);
        EXPECT_EQ(rt.PresahY, presahY);
        Prepis(c.pole, predtim);
    }
    Prepis(f.eMinHorni, QStringLiteral("1000"));
    Prepis(f.eSirka, QStringLiteral("100000"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(rt.MinHorni, Currency::ZCelych(1000));
    EXPECT_EQ(rt.Sirka, Currency::ZCelych(100000));
}

TEST_F(RozvrzeniForm, FormatRecognition) {
    f.Nastav2(&rt, &pr, true);
    f.show();
    EXPECT_EQ(Zvoleny(), -1);  // 200 x 250
    EXPECT_TRUE(f.aFormatRezerva20->isChecked());
    struct tPripad {
        const char *w, *h;
        int format;
        bool rezerva, naSirku;
    } pripady[] = {
        {"190", "277", 4, true, false}, {"210", "297", 4, false, false}, {"277", "190", 4, true, true},
        {"148", "210", -1, false, false}, {"297-20", "400", 3, true, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.w);
        Rozmery(QString::fromLatin1(p.w), QString::fromLatin1(p.h));
        EXPECT_EQ(Zvoleny(), p.format);
        EXPECT_EQ(f.aFormatRezerva20->isChecked(), p.rezerva);
        EXPECT_EQ(f.aFormatNaSirku->isChecked(), p.naSirku);
        EXPECT_EQ(f.aFormatNaVysku->isChecked(), !p.naSirku);
    }
}

// The size buttons each show a letter of their own, no other control's, and Alt with it
// presses the button: Alt+3 sets A3, Alt+Z drops the reserve, Alt+M swaps the sizes and
// Alt+U stands the sheet upright again.
TEST_F(RozvrzeniForm, FormatButtonsHaveLettersThatPressThem) {
    f.Nastav2(&rt, &pr, false);
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    std::vector<QToolButton *> tlacitka(f.aFormat.begin(), f.aFormat.end());
    tlacitka.insert(tlacitka.end(), {f.aFormatNaVysku, f.aFormatNaSirku, f.aFormatRezerva20, f.aProhoditRozmery});
    for (QToolButton *b : tlacitka) EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << qPrintable(b->text());
    const QStringList kolize = KontrolaOken::KolizeMnemonik(&f);
    EXPECT_TRUE(kolize.isEmpty()) << qPrintable(kolize.join(QLatin1Char('\n')));
    ASSERT_TRUE(f.aFormatRezerva20->isChecked());
    // A button's letter presses it as a click does, released a moment later.
    const auto stiskni = [this](Qt::Key k, const char *sirka) {
        QTest::keyClick(&f, k, Qt::AltModifier);
        EXPECT_TRUE(Cekani::Dockej([&] { return f.eSirka->text() == QLatin1String(sirka); })) << qPrintable(f.eSirka->text());
    };
    stiskni(Qt::Key_3, "277");
    EXPECT_TRUE(f.aFormat[3]->isChecked());
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("277"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("400"));
    stiskni(Qt::Key_Z, "297");
    EXPECT_FALSE(f.aFormatRezerva20->isChecked());
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("297"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("420"));
    stiskni(Qt::Key_M, "420");
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("420"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("297"));
    stiskni(Qt::Key_U, "297");
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("297"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("420"));
}

TEST_F(RozvrzeniForm, FormatButtonsReserveAndOrientation) {
    f.Nastav2(&rt, &pr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // The sheet the format buttons show stands upright or lies on its side with the sizes:
    // the drawn part of the button's picture, to the left of its caption.
    const auto naSirku = [this] {
        QToolButton *b = f.aFormat[4];
        const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor text = b->palette().color(QPalette::ButtonText);
        QRect obrys;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < b->iconSize().width() + 6 && x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue()) < 60)
                    obrys |= QRect(x, y, 1, 1);
            }
        EXPECT_FALSE(obrys.isEmpty()) << "the button shows a sheet";
        return obrys.width() > obrys.height();
    };
    EXPECT_FALSE(naSirku());  // 200 x 250
    Rozmery("300", "200");  // landscape
    EXPECT_TRUE(naSirku());
    ASSERT_TRUE(f.aFormatRezerva20->isChecked());
    Klik(f.aFormat[3]);  // A3
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("400"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("277"));
    EXPECT_TRUE(f.aFormat[3]->isChecked());
    Rozmery("190", "277");
    Klik(f.aFormatRezerva20);  // A4 portrait without the reserve
    EXPECT_FALSE(f.aFormatRezerva20->isChecked());
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("210"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("297"));
    EXPECT_TRUE(f.aFormat[4]->isChecked());
    Rozmery("300", "200");
    Klik(f.aFormatNaVysku);
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("200"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("300"));
    EXPECT_TRUE(f.aFormatNaVysku->isChecked());
    EXPECT_FALSE(f.aFormatNaSirku->isChecked());
    EXPECT_FALSE(naSirku());
    Klik(f.aFormatNaVysku);  // already portrait: nothing changes, the button stays down
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("200"));
    EXPECT_TRUE(f.aFormatNaVysku->isChecked());
    Klik(f.aFormatNaSirku);
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("300"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("200"));
    Klik(f.aProhoditRozmery);
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("200"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("300"));
    // Printing to the edge disables the margins.
    QTest::mouseClick(f.eAzKeKrajum, Qt::LeftButton, {}, QPoint(6, f.eAzKeKrajum->height() / 2));
    EXPECT_FALSE(f.eMinHorni->isEnabled());
}

// A0 under settings that group thousands by a comma or a point: the dialog writes its sizes
// as it reads them back, a size typed with the locale's own grouping is read as thousands,
// the orientation follows, and OK keeps the sheet.
TEST_F(RozvrzeniForm, A0UnderEveryLocale) {
    struct {
        QLocale lokalizace;
        const char *sirka, *vyska;  // A0 upright, typed with that locale's grouping
    } pripady[] = {
        {tLokalizace::Anglicky(), "841", "1,189"},
        {tLokalizace::Nemecky(), "841", "1.189"},
        {tLokalizace::Cesky(), "841", "1\u00A0189"},
    };
    for (const auto &p : pripady) {
        tLokalizace l(p.lokalizace);
        SCOPED_TRACE(qPrintable(p.lokalizace.name()));
        tZaznamDialogu dialogy;
        tRozvrzeniTisku list(&pr);
        TRozvrzeniTiskuForm d;
        d.Nastav2(&list, &pr, false);
        d.show();
        // The A0 button with its 20 mm reserve writes 821 x 1169.
        if (!d.aFormatRezerva20->isChecked()) QTest::mouseClick(d.aFormatRezerva20, Qt::LeftButton);
        QTest::mouseClick(d.aFormat[0], Qt::LeftButton);
        EXPECT_EQ(d.eSirka->text(), QStringLiteral("821"));
        EXPECT_EQ(d.eVyska->text(), QStringLiteral("1169"));
        EXPECT_TRUE(d.aFormat[0]->isChecked());
        EXPECT_TRUE(d.aFormatNaVysku->isChecked());
        EXPECT_FALSE(d.aFormatNaSirku->isChecked());
        // On its side: the sizes change places and the buttons follow.
        QTest::mouseClick(d.aFormatNaSirku, Qt::LeftButton);
        EXPECT_EQ(d.eSirka->text(), QStringLiteral("1169"));
        EXPECT_TRUE(d.aFormatNaSirku->isChecked());
        // Typed by the user as the locale writes thousands: A0 upright without the reserve.
        for (auto [e, text] : {std::pair{d.eSirka, p.sirka}, std::pair{d.eVyska, p.vyska}}) {
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, QString::fromUtf8(text));
        }
        EXPECT_TRUE(d.aFormat[0]->isChecked());
        EXPECT_FALSE(d.aFormatRezerva20->isChecked());
        EXPECT_TRUE(d.aFormatNaVysku->isChecked());
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
        EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.zaznamy.empty() ? QString() : dialogy.zaznamy.back().text);
        EXPECT_EQ(list.Sirka, Mm(841));
        EXPECT_EQ(list.Vyska, Mm(1189));
    }
}

TEST_F(RozvrzeniForm, OkWritesTheLayoutOrKeepsItOnABadNumber) {
    tZaznamDialogu dialogy;
    f.Nastav2(&rt, &pr, false);
    f.show();
    Prepis(f.eNazev, QStringLiteral("Jih"));
    Rozmery("297-20", "400");
    Prepis(f.ePresahX, QStringLiteral("12+"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(rt.Nazev, RozvrzeniTisku::VychoziNazev());
    EXPECT_EQ(rt.Sirka, Mm(200));
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text,
              QStringLiteral("Vodorovně: hodnota „12+“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 1000 mm."));
    EXPECT_EQ(f.focusWidget(), f.ePresahX) << "the bad number is focused";
    EXPECT_EQ(f.ePresahX->selectedText(), QStringLiteral("12+")) << "and selected";
    QTest::keyClick(f.ePresahX, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.ePresahX, Qt::Key_Delete);  // empty stores 0
    f.eZarovnaniX->setCurrentIndex(2);
    QTest::mouseClick(f.eVrstvyIndividualni, Qt::LeftButton, {}, QPoint(6, f.eVrstvyIndividualni->height() / 2));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(rt.Nazev, QStringLiteral("Jih"));
    EXPECT_EQ(rt.Sirka, Mm(277));
    EXPECT_EQ(rt.Vyska, Mm(400));
    EXPECT_EQ(rt.PresahX, Mm(0));
    EXPECT_EQ(rt.ZarovnaniX, 2);
    EXPECT_TRUE(rt.ViditelneVrstvyPouzit);
    EXPECT_EQ(rt.RamecekBarvaBgra, 0xFF000000u);
}

// The colour buttons show their colour, and their caption stays readable on it: light
// letters on black, dark ones on a light colour; a button without a colour is a plain one.
TEST_F(RozvrzeniForm, ColourButtonsKeepTheirCaptionReadable) {
    rt.RamecekBarvaBgra = 0xFF000000u;
    rt.HraniceA4BarvaBgra = 0xFFFFFF80u;
    rt.PresahZnackyBarvaBgra = 0;
    f.Nastav2(&rt, &pr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    struct tPripad {
        QPushButton *b;
        QColor pozadi;  // invalid: the style's own button
    };
    const tPripad pripady[] = {{f.eRamecekBarva, QColor(0, 0, 0)},
                               {f.eHraniceA4Barva, QColor(255, 255, 128)},
                               {f.ePresahZnackyBarva, QColor()}};
    for (const auto &c : pripady) {
        const QImage img = c.b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor stred = img.pixelColor(6, img.height() / 2);
        if (c.pozadi.isValid())
            EXPECT_LT(std::abs(stred.red() - c.pozadi.red()) + std::abs(stred.green() - c.pozadi.green()) +
                          std::abs(stred.blue() - c.pozadi.blue()), 90)
                << stred.name().toStdString();
        else EXPECT_GT(stred.lightness(), 100) << "a button without a colour is not black";
        // Pixels of the caption: far from the background in lightness.
        int pismo = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (std::abs(img.pixelColor(x, y).lightness() - stred.lightness()) > 100) ++pismo;
        EXPECT_GT(pismo, 15) << "caption on " << stred.name().toStdString();
    }
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(rt.PresahZnackyBarvaBgra, 0u);
    EXPECT_EQ(rt.HraniceA4BarvaBgra, 0xFFFFFF80u);
}

// The layout's 3D views are rendered afresh after OK when another set of layers shows in them:
// the layer mode switched or the layer dialog visited; the same mode, or Storno, keeps them.
TEST(RozvrzeniFormNahledy, OkDropsTheViewPreviewsWhenTheLayersMayDiffer) {
    const struct {
        const char *popis;
        bool puvodne, individualni, vrstvy, ok, zruseny;
    } pripady[] = {
        {"common layers kept", false, false, false, true, false},
        {"individual layers kept", true, true, false, true, false},
        {"individual layers chosen", false, true, false, true, true},
        {"common layers chosen", true, false, false, true, true},
        {"layer dialog visited", true, true, true, true, true},
        {"Storno after both", false, true, true, false, false},
    };
    // The layer dialog waits for the user without the busy cursor.
    tZaznamDialogu zaznam;
    int hodinyVeVrstvach = -1;
    auto predchozi = std::exchange(TRozvrzeniTiskuForm::OtevritVrstvy,
                                   [&](tProjekt *, const QString &, tViditelnostVrstev &, bool) {
                                       hodinyVeVrstvach = zaznam.hodiny;
                                       return true;
                                   });
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjekt pr;
        tRozvrzeniTisku rt(&pr);
        rt.ViditelneVrstvyPouzit = c.puvodne;
        auto *v = new tPohledVTisku(&pr);
        v->Nahled = QImage(8, 6, QImage::Format_RGB32);
        rt.Prvky.Add(v);
        TRozvrzeniTiskuForm f;
        f.Nastav2(&rt, &pr, false);
        (c.individualni ? f.eVrstvyIndividualni : f.eVrstvyGlobalni)->click();
        if (c.vrstvy) {
            ASSERT_TRUE(f.aVrstvy->isEnabled());
            hodinyVeVrstvach = -1;
            f.aVrstvy->click();
            EXPECT_EQ(hodinyVeVrstvach, 0);
        }
        if (c.ok) f.btnOk->click();
        else f.reject();
        EXPECT_EQ(f.result(), c.ok ? ModalniVysledek::mrOk : ModalniVysledek::mrCancel);
        EXPECT_EQ(v->Nahled.isNull(), c.zruseny);
    }
    TRozvrzeniTiskuForm::OtevritVrstvy = std::move(predchozi);
}

}  // namespace

#include <QAction>
#include <QTableWidget>
#include <QToolBar>

#include "core/UNISoubory.h"
#include "printing/ui/RozvrzeniForm.h"

namespace {

class RozvrzeniSeznam : public ::testing::Test {
protected:
    tProjekt pr;
    tRozvrzeniTisku *Pridej(const QString &nazev, int32_t poradi) {
        auto *r = new tRozvrzeniTisku(&pr);
        r->Nazev = nazev;
        r->Poradi = poradi;
        r->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(r);
        return r;
    }
};

TEST_F(RozvrzeniSeznam, ChooseModeEnablesOnlyWhatKeepsTheList) {
    Pridej(QStringLiteral("Plán"), 1);
    Pridej(QStringLiteral("Řez"), 0)->Oznaceno = true;
    Pridej(QStringLiteral("A"), 1)->KopirujDoSchranky();
    struct tPripad {
        bool vybira;
    } pripady[] = {{true}, {false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.vybira);
        TRozvrzeniForm f;
        f.Nastav(&pr, p.vybira);
        // Order by number, ties by name.
        EXPECT_EQ(f.grRozvrzeni->item(0, 1)->text(), QStringLiteral("Řez"));
        EXPECT_EQ(f.grRozvrzeni->item(1, 1)->text(), QStringLiteral("A"));
        for (QAction *a : {f.aNove, f.aKopie, f.aUpravit, f.aOdstranit, f.aOtevrit, f.aTisk, f.aNahled,
                           f.aExportovatObrazek, f.aExportovatPdf, f.aExportovatOznaceneJednoPdf,
                           f.aExportovatOznaceneVicePdf, f.aSchrankaVlozit})
            EXPECT_EQ(a->isEnabled(), !p.vybira) << a->text().toStdString();
        for (QAction *a : {f.aSchrankaKopirovat, f.aPosunoutDolu, f.aSeraditAbecedneAZ, f.aBarvy[1]})
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        EXPECT_FALSE(f.aPosunoutNahoru->isEnabled());
        EXPECT_EQ(f.aOK->isVisible(), p.vybira);
        EXPECT_EQ(f.btnStorno->text(), p.vybira ? QStringLiteral("Storno") : QStringLiteral("Zavřít"));
        if (p.vybira) {
            // The user clicks the row, then "OK".
            f.show();
            ASSERT_TRUE(Cekani::Ukazano(&f));
            QTest::mouseClick(f.grRozvrzeni->viewport(), Qt::LeftButton, {},
                              f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(2, 1)).center());
            EXPECT_EQ(f.grRozvrzeni->currentRow(), 2);
            QPushButton *ok = nullptr;
            for (QPushButton *b : f.findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("&OK")) ok = b;
            ASSERT_NE(ok, nullptr);
            ASSERT_TRUE(ok->isVisible());
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_EQ(f.vyb_Rozvrzeni, 0);  // "Plán" is the first of the project's list
        }
    }
}

TEST_F(RozvrzeniSeznam, MovePasteAndHighlight) {
    tZaznamDialogu dialogy;
    Pridej(QStringLiteral("Plán"), 0);
    Pridej(QStringLiteral("Jih"), 1);
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    f.grRozvrzeni->setCurrentCell(1, 1);
    f.Posun(-1);
    EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QStringLiteral("Jih"));
    for (size_t i = 0; i < f.SeznamRozvrzeni2.size(); ++i) EXPECT_EQ(f.SeznamRozvrzeni2[i]->Poradi, int32_t(i));
    // Paste the "Plán" layout three times.
    f.grRozvrzeni->setCurrentCell(1, 1);
    f.Aktualni()->KopirujDoSchranky();
    QStringList nazvy;
    for (int i = 0; i < 3; ++i) {
        f.Vlozit();
        nazvy << f.Aktualni()->Nazev;
    }
    EXPECT_EQ(nazvy, (QStringList{"Plán - kopie", "Plán - kopie 2", "Plán - kopie 3"}));
    EXPECT_EQ(pr.Rozvrzeni.Count(), 5);
    f.NastavZvyrazneni(157);
    EXPECT_EQ(f.Aktualni()->BarevneOdliseni, 157);
    EXPECT_TRUE(f.aBarvy[4]->isChecked());
    EXPECT_TRUE(pr.Zmeneno());
    // No marked layout: the batch export only warns.
    f.ExportOznacenych(false);
    EXPECT_EQ(dialogy.zaznamy.back().text,
              QStringLiteral("Pro hromadný export do PDF je třeba nejprve označit všechna rozvržení tisku, která mají "
                             "být do exportu zahrnuta."));
}

}  // namespace

#include "printing/ui/SpousteniTisku.h"

namespace {
TEST(SpousteniTisku, AnEmptyLayoutIsNotPrinted) {
    tZaznamDialogu dialogy;
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    EXPECT_FALSE(SpousteniTisku::Tisk_RT(&pr, nullptr, &rt, false));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Rozvržení tisku je prázdné - není co tisknout.\r\rPřidejte prosím nejprve jednotlivé "
                             "oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku."));
}
}  // namespace

#include <QImageReader>

namespace {
TEST(RozvrzeniObrazek, PictureExportAt200DpiInTheFormatOfTheExtension) {
    QTemporaryDir adresar;
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    rt.Sirka = Mm(100);
    rt.Vyska = Mm(50);
    struct tPripad {
        const char *soubor, *format;
    } pripady[] = {{"a.png", "png"}, {"b.jpg", "jpeg"}};
    for (const auto &p : pripady) {
        const QString s = adresar.filePath(QString::fromLatin1(p.soubor));
        ASSERT_TRUE(TRozvrzeniForm::ExportujObrazek(&rt, &pr, s));
        QImageReader r(s);
        EXPECT_EQ(r.format(), QByteArray(p.format));
        EXPECT_EQ(r.size(), QSize(787, 394));  // 100 and 50 mm at 200 dpi
        const QImage obr = r.read();
        // The sheet's frame darkens its left edge (a thin line, half of it off the picture).
        int nejtmavsi = 255;
        for (int x = 0; x < 3; ++x)
            if (qAlpha(obr.pixel(x, 197)) > 0) nejtmavsi = std::min(nejtmavsi, qGray(obr.pixel(x, 197)));
        EXPECT_LT(nejtmavsi, 200);
        // Nothing else is drawn in the middle: transparent in PNG, white in JPEG.
        const QRgb stred = obr.pixel(393, 197);
        if (QByteArray(p.format) == "png")
            EXPECT_EQ(qAlpha(stred), 0);
        else
            EXPECT_GT(qGray(stred), 245);
    }
    rt.Sirka = Currency();
    EXPECT_FALSE(TRozvrzeniForm::ExportujObrazek(&rt, &pr, adresar.filePath(QStringLiteral("c.png"))));
}
}  // namespace

// The list's picture export as the user meets it: the button clicked, the file named, the
// proposed size replaced by a typed one; a size that is no size is told and writes nothing.
TEST_F(RozvrzeniSeznam, PictureExportAsksTheNameAndTheSize) {
    QTemporaryDir adresar;
    pr.NazevSouboru = adresar.filePath(QStringLiteral("Zahrada u domu.prj"));
    pr.ZadalNazevSouboru = true;
    tRozvrzeniTisku *r = Pridej(QStringLiteral("Plán"), 0);
    r->Sirka = Mm(100);
    r->Vyska = Mm(50);
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QWidget *tlacitko = nullptr;
    for (QToolBar *l : f.fListy)
        if (QWidget *w = l->widgetForAction(f.aExportovatObrazek)) tlacitko = w;
    ASSERT_NE(tlacitko, nullptr);
    struct tPripad {
        const char *soubor, *velikost;
        QSize obrazek;  // empty: nothing is written
    } const pripady[] = {{"maly.png", "400 x 120", {400, 120}}, {"spatny.png", "400 x", {}}};
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.soubor);
        const QString soubor = adresar.filePath(QString::fromLatin1(p.soubor));
        tZaznamDialogu dialogy;
        dialogy.zadaneTexty = {QString::fromLatin1(p.velikost)};
        QString navrzeno;
        TRozvrzeniForm::VyberSouboruObrazku = [&](QWidget *, const QString &, const QString &navrh) {
            navrzeno = navrh;
            return soubor;
        };
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        TRozvrzeniForm::VyberSouboruObrazku = nullptr;
        EXPECT_EQ(navrzeno, adresar.filePath(QStringLiteral("Zahrada u domu - Plán.png")))
            << "proposed beside the project, under the project's and the layout's names";
        ASSERT_FALSE(dialogy.zaznamy.empty());
        EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("ZadejText"));
        EXPECT_EQ(dialogy.zaznamy[0].predvyplneno, QStringLiteral("787 x 394")) << "the sheet at 200 dpi";
        if (p.obrazek.isEmpty()) {
            ASSERT_EQ(dialogy.zaznamy.size(), 2u);
            EXPECT_TRUE(dialogy.zaznamy[1].text.startsWith(QStringLiteral("Velikost obrázku je chybně zadána")));
            EXPECT_FALSE(QFileInfo::exists(soubor));
        } else {
            EXPECT_EQ(dialogy.zaznamy.size(), 1u);
            EXPECT_EQ(QImageReader(soubor).size(), p.obrazek);
        }
    }
}

TEST(ExportPdfForm, FontBoxesShowWhatTheWriterDoesAndJpegQualityFollowsItsBox) {
    auto a = Rozvrzeni("A", 10, 10, 10, 10);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get()}};
    {
        TExportPdfForm f;
        f.Nastav(seznam, nullptr, false);
        for (QCheckBox *c : {f.eVlozitPisma, f.eVlozitPismaJenPouzite}) {
            EXPECT_TRUE(c->isChecked());
            EXPECT_FALSE(c->isEnabled());
            EXPECT_EQ(c->toolTip(), TExportPdfForm::TextPismaPevne());
        }
        // The quality is asked only with JPEG on.
        EXPECT_FALSE(f.eJpgKvalita->isEnabled());
        f.show();
        KlikniNa(f.eJpgPouzit);
        EXPECT_TRUE(f.eJpgKvalita->isEnabled());
        KlikniNa(f.eJpgPouzit);
        EXPECT_FALSE(f.eJpgKvalita->isEnabled());
    }
    struct {
        const char *text;
        int kvalita;
    } pripady[] = {{"30", 30}, {" 95 ", 95}, {"250", 100}, {"0", 1}, {"-5", 1}, {"abc", 85}};
    for (const auto &c : pripady) {
        TExportPdfForm f;
        f.Nastav(seznam, nullptr, false);
        f.show();
        KlikniNa(f.eJpgPouzit);
        PrepisPole(f.eJpgKvalita, c.text);
        QTest::mouseClick(f.btnExport, Qt::LeftButton);
        EXPECT_TRUE(f.Vysledek().JpgPouzit) << c.text;
        EXPECT_EQ(f.Vysledek().JpgKvalita, c.kvalita) << c.text;
        EXPECT_TRUE(f.Vysledek().VlozitPisma && f.Vysledek().VlozitPismaJenPouzite) << c.text;
    }
}

#include <QTimer>
#include <functional>
#include <QUrl>

#include "core/Prubeh.h"
#include "core/ui/HlaseniOPrubehu.h"
#include "core/ui/QtDialogy.h"
#include <QDir>
#include <QMessageBox>

namespace {

// A desktop opener of our own first on the path, answering with the given exit code and
// noting each document it was handed.
class tOtvirac {
public:
    explicit tOtvirac(int kod) {
        QFile f(fSlozka.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$1\" >>\"%1\"\nexit %2\n").arg(Zaznam()).arg(kod).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fCesta = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(fSlozka.path()) + ':' + fCesta);
    }
    ~tOtvirac() { qputenv("PATH", fCesta); }
    QString Zaznam() const { return fSlozka.filePath(QStringLiteral("otevreno.txt")); }
    QStringList Otevreno() const {
        QFile f(Zaznam());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir fSlozka;
    QByteArray fCesta;
};

// Records the boxes, and those that came while the progress note or the hourglass was still
// on screen.
struct tZpravyVedlePrubehu : tZaznamDialogu {
    QStringList sPrubehem;
    void Zprava(const QString &titulek, const QString &text) override {
        bool prubeh = hodiny > 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<THlaseniOPrubehuForm *>(w) && w->isVisible()) prubeh = true;
        if (prubeh) sPrubehem << text;
        tZaznamDialogu::Zprava(titulek, text);
    }
};

// The whole export as the user runs it: the export dialog with "open after export" ticked,
// the Export button, the save dialog, then the desktop's viewer. A desktop with no PDF viewer
// must say so instead of leaving the user waiting for a window that never comes; the progress
// note and the hourglass are gone before anything is said.
TEST(ExportPdfForm, OpenAfterExportTellsWhenNoViewerTookTheFile) {
    tQtDialogy skutecnyPrubeh;
    IPrubeh *predtim = Prubeh::Nastav(&skutecnyPrubeh);
    struct tZpet {
        IPrubeh *p;
        ~tZpet() { Prubeh::Nastav(p); }
    } zpet{predtim};
    const struct {
        const char *popis;
        int otvirac;
        bool hlaseni;
    } pripady[] = {{"no viewer", 3, true}, {"viewer failed", 4, true}, {"shown", 0, false}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        QTemporaryDir adresar;
        tOtvirac otvirac(c.otvirac);
        tZpravyVedlePrubehu dialogy;
        const QString soubor = adresar.filePath(QStringLiteral("Zahrada u domu.pdf"));
        dialogy.zvoleneSoubory.push_back(soubor);
        tProjekt pr;
        tRozvrzeniTisku rt(&pr);
        rt.Nazev = QStringLiteral("Zahrada u domu");
        rt.Sirka = Mm(297);
        rt.Vyska = Mm(210);
        bool stisknuto = false;
        std::function<void()> stiskni = [&] {
            auto *f = qobject_cast<TExportPdfForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(10, ZaPripadu::Kontext(), stiskni);
                return;
            }
            if (!f->ePoExportuOtevrit->isChecked())
                QTest::mouseClick(f->ePoExportuOtevrit, Qt::LeftButton, {},
                                  QPoint(8, f->ePoExportuOtevrit->height() / 2));
            EXPECT_TRUE(f->ePoExportuOtevrit->isChecked());
            stisknuto = true;
            QTest::mouseClick(f->btnExport, Qt::LeftButton);
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), stiskni);
        const ExportPdf::tVysledek v = SpousteniTisku::Export_Pdf1(&pr, &rt);
        ASSERT_TRUE(stisknuto);
        EXPECT_TRUE(v.Provedeno);
        ASSERT_TRUE(QFileInfo(soubor).size() > 0);
        QFile pdf(soubor);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        // The viewer was asked for exactly the written file.
        EXPECT_EQ(otvirac.Otevreno(), QStringList{QString::fromLatin1(QUrl::fromLocalFile(soubor).toEncoded())});
        const QString zprava =
            QStringLiteral("Soubor %1 byl vytvořen, ale nepodařilo se jej otevřít: v systému není nastaven program pro "
                           "soubory PDF.")
                .arg(QDir::toNativeSeparators(soubor));
        EXPECT_EQ(dialogy.Texty().contains(zprava), c.hlaseni) << dialogy.Texty().join(" | ").toStdString();
        // The summary comes in every case, after the viewer's answer.
        ASSERT_FALSE(dialogy.zaznamy.empty());
        EXPECT_TRUE(dialogy.zaznamy.back().text.startsWith(QStringLiteral("Export do .PDF dokončen.")));
        EXPECT_TRUE(dialogy.sPrubehem.isEmpty()) << dialogy.sPrubehem.join(" | ").toStdString();
        // The export asks its own question before it replaces a file ("Yes to all" for several
        // files), so its save dialog must not ask one of its own first.
        EXPECT_EQ(dialogy.dotazNaPrepsani, std::vector<bool>{false});
    }
}

// Several files, each there already: the export asks about each in a real question box that
// stands alone in front of the program, with no progress note over or under it, and the
// keyboard's Enter ("Ano") answers it; the note shows again only for the writing.
TEST(ExportPdfForm, TheReplaceQuestionStandsAloneAndTakesTheKeyboard) {
    struct tSkutecnaOtazka : tZpravyVedlePrubehu {
        tQtDialogy skutecne;
        int AnoNeStornoVse(const QString &text) override {
            zaznamy.push_back({"AnoNeStornoVse", {}, text});
            return skutecne.AnoNeStornoVse(text);
        }
    } dialogy;
    IPrubeh *predtim = Prubeh::Nastav(&dialogy.skutecne);
    struct tZpet {
        IPrubeh *p;
        ~tZpet() { Prubeh::Nastav(p); }
    } zpet{predtim};
    QTemporaryDir adresar;
    tProjekt pr;
    std::vector<std::unique_ptr<tRozvrzeniTisku>> listy;
    tRozvrzeniTiskuSeznamSerazeny seznam;
    QStringList soubory;
    for (const char *nazev : {"A", "B"}) {
        auto r = std::make_unique<tRozvrzeniTisku>(&pr);
        r->Nazev = QString::fromLatin1(nazev);
        r->Sirka = Mm(210);
        r->Vyska = Mm(297);
        seznam.push_back(r.get());
        listy.push_back(std::move(r));
        soubory << adresar.filePath(QStringLiteral("projekt - %1.pdf").arg(QLatin1String(nazev)));
        QFile f(soubory.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    dialogy.zvoleneSoubory.push_back(soubory.front());
    struct tOtazka {
        QString text;
        bool aktivni = false, sPrubehem = false;
    };
    std::vector<tOtazka> otazky;
    bool exportovano = false;
    QTimer hlidac;
    hlidac.setInterval(5);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        QWidget *modalni = QApplication::activeModalWidget();
        if (auto *f = qobject_cast<TExportPdfForm *>(modalni); f && !exportovano) {
            exportovano = true;
            QTest::mouseClick(f->btnExport, Qt::LeftButton);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modalni);
        if (!box || !box->isVisible()) return;
        tOtazka o;
        o.text = box->text();
        o.aktivni = Cekani::Aktivni(box);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<THlaseniOPrubehuForm *>(w) && w->isVisible()) o.sPrubehem = true;
        otazky.push_back(o);
        QWidget *cil = QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget())
                           ? QApplication::focusWidget()
                           : box;
        QTest::keyClick(cil, Qt::Key_Return);
    });
    hlidac.start();
    const ExportPdf::tVysledek v = SpousteniTisku::Export_Pdf2(&pr, &seznam, true);
    hlidac.stop();
    ASSERT_TRUE(exportovano);
    EXPECT_TRUE(v.Provedeno);
    ASSERT_EQ(otazky.size(), 2u);
    for (size_t i = 0; i < otazky.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(otazky[i].text, QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?")
                                      .arg(QDir::toNativeSeparators(soubory[int(i)])));
        EXPECT_TRUE(otazky[i].aktivni);
        EXPECT_FALSE(otazky[i].sPrubehem);
    }
    // Enter answered "Ano": both files replaced, and the note gone at the end.
    for (const QString &s : soubory) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(5), QByteArray("%PDF-")) << s.toStdString();
    }
    EXPECT_EQ(dialogy.skutecne.HlaseniOPrubehu(), nullptr);
    EXPECT_TRUE(dialogy.sPrubehem.isEmpty()) << dialogy.sPrubehem.join(" | ").toStdString();
}

}  // namespace

#include <pwd.h>
#include <unistd.h>

// The author proposed for the PDF is the account's name also where the environment names
// nobody (a program started by the desktop or a service may have no $USER).
TEST(ExportPdfForm, AuthorIsTheAccountsNameWithoutUserInTheEnvironment) {
    const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    passwd *pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    const QString plne = QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
    const QString ocekavane = plne.isEmpty() ? QString::fromLocal8Bit(pw->pw_name) : plne;
    auto a = Rozvrzeni("A", 10, 10, 10, 10);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get()}};
    tProjekt pr;
    TExportPdfForm f;
    f.Nastav(seznam, &pr, false);
    if (!user.isNull()) qputenv("USER", user);
    if (!logname.isNull()) qputenv("LOGNAME", logname);
    EXPECT_FALSE(f.eAutor->text().isEmpty());
    EXPECT_EQ(f.eAutor->text(), ocekavane);
}

// "Upravit parametry..." confirmed with OK ends the edit as the layout list does: the project's
// operation is closed, so what follows an operation (the 3D pictures, the menus) catches up.
TEST(ExportPdfForm, EditedParametersEndTheOperation) {
    auto a = Rozvrzeni("A", 10, 10, 10, 10);
    tRozvrzeniTiskuSeznamSerazeny seznam{{a.get()}};
    tProjekt pr;
    TExportPdfForm f;
    f.Nastav(seznam, &pr, false);
    f.show();
    const int32_t pred = pr.CisloPosledniOperace;
    bool potvrzeno = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        if (auto *d = qobject_cast<TRozvrzeniTiskuForm *>(QApplication::activeModalWidget())) {
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
            potvrzeno = true;
        }
    });
    QTest::mouseClick(f.btnParametry, Qt::LeftButton);
    ASSERT_TRUE(potvrzeno);
    EXPECT_TRUE(pr.Zmeneno());
    // The layout dialog's OK ends its own operation; the change mark that the export dialog
    // adds afterwards is ended too (as the layout list does), so no operation stays open.
    EXPECT_EQ(pr.CisloPosledniOperace, pred + 2);
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f.btnStorno->text()), QStringLiteral("Zavřít"));
}
