/*
 * Drives the number readers of the input fields with real widgets in a shown dialog: parsing,
 * range checks, rewriting of the text and display of values. A test types text through Vypln or
 * Napis, calls a reader, and looks at the number returned, or at the message that Chyba caught and
 * the control that then holds the focus. The fixture puts a Czech locale in force, and the
 * table-driven tests construct another one for each row. A refused value leaves the focus on its
 * field, so a test must put it back on jiny before it can show that the next check moves it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "common/Lokalizace.h"
#include "core/ui/UNIVstup.h"
#include "common/Cekani.h"

namespace {
// A shown dialog with two edits and an editable combo box; the focus starts on the other edit,
// so a check that moves it is seen doing so.
class UNIVstup : public ::testing::Test {
protected:
    // The widgets are children of dlg, which deletes them, so the raw pointers are never freed
    // here. The dialog has to be on screen before the focus is set; if it does not appear, the
    // ASSERT ends SetUp and gtest skips the test body.
    void SetUp() override {
        auto *lay = new QVBoxLayout(&dlg);
        edit = new QLineEdit(&dlg);
        jiny = new QLineEdit(&dlg);
        combo = new QComboBox(&dlg);
        // Without this lineEdit() returns null, and the decimal test types straight into it.
        combo->setEditable(true);
        lay->addWidget(edit);
        lay->addWidget(jiny);
        lay->addWidget(combo);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(Cekani::Ukazano(&dlg));
        jiny->setFocus();
    }
    // Types the text key by key, as a user would (also Czech letters).
    static void Napis(QWidget *w, const QString &text) {
        // The character travels as the event's text, so letters without a key code of their own,
        // such as ň, arrive too. The event goes directly to w and leaves the focus where it was,
        // which the focus checks rely on.
        for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    static void Vypln(QLineEdit *e, const QString &text) {
        e->clear();
        Napis(e, text);
        // Catches a character the field did not take, before a reader is blamed for it. A failed
        // ASSERT only leaves this helper; the calling test goes on.
        ASSERT_EQ(e->text(), text);
    }
    // Runs a check expected to fail and returns its message.
    static QString Chyba(const std::function<void()> &f) {
        try {
            // Just ExChybnaHodnota counts as a refusal; another exception passes through and fails
            // the test.
            f();
        } catch (const ExChybnaHodnota &e) {
            return e.Zprava();
        }
        // A text of its own keeps "nothing was thrown" apart from an exception with an empty
        // message; the locale test expects it for an accepted value.
        return QStringLiteral("(no error)");
    }

    // Declared before dlg, so the locale is set before the dialog is built and outlives it.
    tLokalizace cesky{tLokalizace::Cesky()};
    QDialog dlg;
    QLineEdit *edit = nullptr, *jiny = nullptr;
    QComboBox *combo = nullptr;
};

TEST_F(UNIVstup, IntegerChecks) {
    Vypln(edit, "  ");
    EXPECT_EQ(UNI::NactiCeleCislo(edit), 0);
    Vypln(edit, " 12 ");
    EXPECT_EQ(UNI::NactiCeleCislo(edit), 12);
    EXPECT_EQ(dlg.focusWidget(), jiny);  // a good number leaves the focus alone
    Vypln(edit, "1,5");
    EXPECT_EQ(Chyba([&] { UNI::NactiCeleCislo(edit); }), "Hodnota (celé číslo) je chybně zadána.");
    EXPECT_EQ(dlg.focusWidget(), edit);

    // The refusal above left the focus on edit; without this the next focus check would pass even
    // if nothing moved it.
    jiny->setFocus();
    Vypln(edit, "");
    // Here an empty field is an error, while NactiCeleCislo read blanks as 0.
    EXPECT_EQ(Chyba([&] { UNI::NactiCeleCisloAUprav(edit, true); }), "Hodnota (celé číslo) je chybně zadána.");
    EXPECT_EQ(dlg.focusWidget(), edit);
    Vypln(edit, "007");
    // The flag decides whether the number is written back: with false "007" stays as typed, with
    // true it becomes "7".
    EXPECT_EQ(UNI::NactiCeleCisloAUprav(edit, false), 7);
    EXPECT_EQ(edit->text(), "007");
    EXPECT_EQ(UNI::NactiCeleCisloAUprav(edit, true), 7);
    EXPECT_EQ(edit->text(), "7");
}

TEST_F(UNIVstup, DecimalChecksSelectTheWrongText) {
    Vypln(edit, "2*3");
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCislo(edit), 6);
    Vypln(edit, "1\u00A0234,5");
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCislo(edit), 1234.5);
    Vypln(edit, "");
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCislo(edit), 0);
    // An unfinished expression, a word, and a number with two decimal points.
    for (const QString wrong : {QStringLiteral("2*"), QStringLiteral("dvě"), QStringLiteral("2.5.1")}) {
        jiny->setFocus();
        Vypln(edit, wrong);
        // Clears any selection, so the text found selected below was selected by the check.
        edit->deselect();
        EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCislo(edit); }), "Hodnota (desetinné číslo) je chybně zadána.");
        EXPECT_EQ(dlg.focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), wrong);
    }
    combo->setEditText("");
    Napis(combo->lineEdit(), "1,5*2");
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCisloZComboBoxu(combo), 3);
    // Typed after the text already there: "1,5*2" becomes "1,5*2*", an expression with its last
    // operand missing.
    Napis(combo->lineEdit(), "*");
    jiny->setFocus();
    EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCisloZComboBoxu(combo); }), "Hodnota (desetinné číslo) je chybně zadána.");
    // The line edit of an editable combo box hands its focus to the box, so either of the two may
    // be reported.
    EXPECT_TRUE(dlg.focusWidget() == combo || dlg.focusWidget() == combo->lineEdit());
    EXPECT_EQ(combo->lineEdit()->selectedText(), "1,5*2*");
}

TEST_F(UNIVstup, RangeCheck) {
    // Both limits belong to the range.
    for (const QString ok : {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("99,5")}) {
        Vypln(edit, ok);
        EXPECT_NO_THROW(UNI::NactiDesetinneCisloVRozsahu(edit, false, 0, 100)) << qPrintable(ok);
    }
    Vypln(edit, "100,5");
    EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCisloVRozsahu(edit, false, 0, 100); }),
              "Vámi zadaná hodnota (100,5) je mimo povolený rozsah (0 - 100).");
    EXPECT_EQ(dlg.focusWidget(), edit);
    Vypln(edit, "");
    // With true an empty field passes as 0 although 0 lies below 5; with false the same 0 is
    // measured against the range and refused.
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCisloVRozsahu(edit, true, 5, 10), 0);
    EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCisloVRozsahu(edit, false, 5, 10); }),
              "Vámi zadaná hodnota (0) je mimo povolený rozsah (5 - 10).");
    // The permission covers an empty field only, not text that is no number.
    Vypln(edit, "ň");
    EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCisloVRozsahu(edit, true, 5, 10); }),
              "Hodnota (desetinné číslo) je chybně zadána.");
}

// A width's field (0 to 100 000, as the dialogs give every dimension) and a whole-number
// field as the user overfills them under each locale: every number of the message is written
// as that locale writes it, with no decimals the number does not have.
TEST_F(UNIVstup, RangeMessagesInTheUsersFormat) {
    struct {
        const char *nazev;
        QLocale lokalizace;
        const char *text;
        bool cele;
        const char *zprava;
    } pripady[] = {
        {"cs_CZ", tLokalizace::Cesky(), "99999999999", false,
         "Vámi zadaná hodnota (99\u00A0999\u00A0999\u00A0999) je mimo povolený rozsah (0 - 100\u00A0000)."},
        {"cs_CZ", tLokalizace::Cesky(), "-1", false, "Vámi zadaná hodnota (-1) je mimo povolený rozsah (0 - 100\u00A0000)."},
        {"cs_CZ", tLokalizace::Cesky(), "100000,25", false,
         "Vámi zadaná hodnota (100\u00A0000,25) je mimo povolený rozsah (0 - 100\u00A0000)."},
        {"en_US", tLokalizace::Anglicky(), "99999999999", false,
         "Vámi zadaná hodnota (99,999,999,999) je mimo povolený rozsah (0 - 100,000)."},
        {"en_US", tLokalizace::Anglicky(), "-1", false, "Vámi zadaná hodnota (-1) je mimo povolený rozsah (0 - 100,000)."},
        {"de_DE", tLokalizace::Nemecky(), "-0,5", false, "Vámi zadaná hodnota (-0,5) je mimo povolený rozsah (0 - 100.000)."},
        {"cs_CZ", tLokalizace::Cesky(), "100001", true, "Vámi zadaná hodnota (100\u00A0001) je mimo povolený rozsah (0 - 100\u00A0000)."},
        {"en_US", tLokalizace::Anglicky(), "-1", true, "Vámi zadaná hodnota (-1) je mimo povolený rozsah (0 - 100,000)."},
    };
    for (const auto &p : pripady) {
        // Lives for one row and must exist before the read, because the message takes its
        // separators from it. The wording stays Czech; only the numbers change.
        tLokalizace nastavena(p.lokalizace);
        SCOPED_TRACE(std::string(p.nazev) + " " + p.text);
        UNI::NastavRozsah(edit, 0, 100000);
        jiny->setFocus();
        Vypln(edit, QString::fromUtf8(p.text));
        // No limits are passed: both readers apply the range given to NastavRozsah above.
        const QString zprava = p.cele ? Chyba([&] { UNI::NactiCeleCislo(edit); }) : Chyba([&] { UNI::NactiDesetinneCislo(edit); });
        EXPECT_EQ(zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(dlg.focusWidget(), edit);
    }
}

// A field whose lower limit is a millimetre (a picture's width): the message shows each
// limit and the value typed with the decimals it needs, so that the limit is not read as 0
// and a value below it is not shown as the limit itself.
TEST_F(UNIVstup, RangeMessagesShowTheDigitsEachLimitNeeds) {
    struct {
        const char *nazev;
        QLocale lokalizace;
        const char *text;
        double lo, hi;
        const char *zprava;
    } pripady[] = {
        {"cs_CZ", tLokalizace::Cesky(), "0", 0.001, 100000,
         "Vámi zadaná hodnota (0) je mimo povolený rozsah (0,001 - 100\u00A0000)."},
        {"cs_CZ", tLokalizace::Cesky(), "0,0004", 0.001, 100000,
         "Vámi zadaná hodnota (0,0004) je mimo povolený rozsah (0,001 - 100\u00A0000)."},
        {"en_US", tLokalizace::Anglicky(), "0", 0.001, 100000,
         "Vámi zadaná hodnota (0) je mimo povolený rozsah (0.001 - 100,000)."},
        {"cs_CZ", tLokalizace::Cesky(), "-400", -327.68, 327.67,
         "Vámi zadaná hodnota (-400) je mimo povolený rozsah (-327,68 - 327,67)."},
        {"cs_CZ", tLokalizace::Cesky(), "1/3", 0.5, 0.75,
         "Vámi zadaná hodnota (0,333333333) je mimo povolený rozsah (0,5 - 0,75)."},
    };
    // The value and each limit get their own number of decimals: "0,0004" is shown in full beside
    // 0,001, and 1/3 is computed first and then shown to nine places.
    for (const auto &p : pripady) {
        tLokalizace nastavena(p.lokalizace);
        SCOPED_TRACE(std::string(p.nazev) + " " + p.text);
        UNI::NastavRozsah(edit, p.lo, p.hi);
        jiny->setFocus();
        Vypln(edit, QString::fromUtf8(p.text));
        EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCislo(edit); }), QString::fromUtf8(p.zprava));
        EXPECT_EQ(dlg.focusWidget(), edit);
    }
}

// A field of range 0 to 1 as a Czech user fills it on systems set to each locale: the
// decimal comma is read as such, never as a thousands separator that makes 0,84 into 84.
TEST_F(UNIVstup, DecimalCommaUnderEveryLocale) {
    struct {
        const char *nazev;
        QLocale lokalizace;
        const char *mimoRozsah;  // the range message for 1.5 in that locale's format
    } lokalizace[] = {
        {"C", QLocale::c(), "Vámi zadaná hodnota (1.5) je mimo povolený rozsah (0 - 1)."},
        {"cs_CZ", tLokalizace::Cesky(), "Vámi zadaná hodnota (1,5) je mimo povolený rozsah (0 - 1)."},
        {"en_US", tLokalizace::Anglicky(), "Vámi zadaná hodnota (1.5) je mimo povolený rozsah (0 - 1)."},
    };
    for (const auto &l : lokalizace) {
        tLokalizace nastavena(l.lokalizace);
        SCOPED_TRACE(l.nazev);
        UNI::NastavRozsah(edit, 0, 1);
        // The last text is an expression, so the comma has to be a decimal one there as well. Read
        // as 84 it would exceed the limit of 1 and throw.
        for (const QString text : {QStringLiteral("0,84"), QStringLiteral("0.84"), QStringLiteral("0,84*1")}) {
            Vypln(edit, text);
            EXPECT_NEAR(UNI::NactiDesetinneCislo(edit), 0.84, 1e-12) << qPrintable(text);
            // With false the text stays as typed, so both readers are given the same input.
            EXPECT_NEAR(UNI::NactiDesetinneCisloAUprav(edit, false), 0.84, 1e-12) << qPrintable(text);
        }
        for (const QString text : {QStringLiteral("1,5"), QStringLiteral("1.5")}) {
            jiny->setFocus();
            Vypln(edit, text);
            EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCislo(edit); }), QString::fromUtf8(l.mimoRozsah));
            EXPECT_EQ(dlg.focusWidget(), edit);
        }
        // "1,234" is 1.234 to a Czech system and 1234 to the others, whose own dialogs write
        // thousands so.
        UNI::NastavRozsah(edit, 0, 5000);
        jiny->setFocus();
        Vypln(edit, "1,234");
        const bool cesky = QLatin1String(l.nazev) == QLatin1String("cs_CZ");
        // Asked through Chyba first, so a refusal shows as its message. The wider range is needed
        // because 1234, and 1.234 too, would fall outside 0 to 1.
        EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCislo(edit); }), "(no error)");
        EXPECT_NEAR(UNI::NactiDesetinneCislo(edit), cesky ? 1.234 : 1234, 1e-12);
    }
}

TEST_F(UNIVstup, RewriteAndDisplay) {
    Vypln(edit, "");
    // Unlike its whole-number counterpart, this one accepts an empty field as 0 and writes the 0
    // into it.
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCisloAUprav(edit, true), 0);
    EXPECT_EQ(edit->text(), "0");
    Vypln(edit, "5/2");
    EXPECT_DOUBLE_EQ(UNI::NactiDesetinneCisloAUprav(edit, true), 2.5);
    EXPECT_EQ(edit->text(), "2,5");
    Vypln(edit, "2*");
    edit->deselect();
    EXPECT_EQ(Chyba([&] { UNI::NactiDesetinneCisloAUprav(edit, true); }), "Hodnota (desetinné číslo) je chybně zadána.");
    EXPECT_EQ(dlg.focusWidget(), edit);
    // A refused text is not rewritten, so the user can correct what was typed.
    EXPECT_EQ(edit->text(), "2*");

    // Zero is displayed as an empty field, which the plain readers turn back into 0.
    UNI::ZobrazDesetinneCislo(edit, 0);
    EXPECT_EQ(edit->text(), "");
    UNI::ZobrazDesetinneCislo(edit, 2.5);
    EXPECT_EQ(edit->text(), "2,5");
    UNI::ZobrazDesetinneCislo(combo, 1234.75);
    // No thousands separator here, unlike in the range messages.
    EXPECT_EQ(combo->currentText(), "1234,75");
    UNI::ZobrazCeleCislo(edit, 0);
    EXPECT_EQ(edit->text(), "");
    UNI::ZobrazCeleCislo(edit, -42);
    EXPECT_EQ(edit->text(), "-42");
}

TEST_F(UNIVstup, FocusOnAHiddenOrDisabledControlIsSkipped) {
    edit->setEnabled(false);
    Prom::ZkusNastavitFokus(edit);
    EXPECT_EQ(dlg.focusWidget(), jiny);
    Prom::ZkusNastavitFokus(nullptr);
    // The same control takes the focus once enabled, so it was the disabled state that held it
    // back above.
    edit->setEnabled(true);
    Prom::ZkusNastavitFokus(edit);
    EXPECT_EQ(dlg.focusWidget(), edit);
}
} // namespace
