// The measuring line's property dialog and its point dialog, driven offscreen.
#include <gtest/gtest.h>
#include <optional>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "common/ZaznamDialogu.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/geodesy/ui/MerickaPrimkaForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"

namespace {

// One or two lines in a project plus the selection that is handed to the dialog. The project is
// declared first, so it is built before the lines that take its address and destroyed after them.
struct tSestava {
    tProjekt projekt;
    tMerickaPrimka a{&projekt}, b{&projekt};
    tVyber v;
    // Any n above 1 adds the second line as well, which the tests use for editing several lines at
    // once. Only a gets its end set here; b keeps its default one.
    explicit tSestava(int n) {
        a.KonecX = 0;
        a.KonecY = 4;  // a line 4 m long
        v.Add(&a, false);
        if (n > 1) v.Add(&b, false);
    }
};

// Reads the chainages in stored order and does not sort them, so a comparison with its result
// checks the order of the points as well as their values.
std::vector<double> Staniceni(const tMerickaPrimka &m) {
    std::vector<double> r;
    for (int i = 0; i < m.PocetBoduMerickePrimky(); ++i) r.push_back(m.DejBodMerickePrimky(i)->Y);
    return r;
}

// Types over a field's text as the user does: select it all, then key by key (a letter outside
// ASCII as the key event of its own character).
void Napis(QLineEdit *e, const QString &text) {
    // The selection made here is replaced by the first typed character, so the old text needs no
    // separate deletion.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    // With an empty text no key follows that would replace the selection, so Delete has to clear
    // the field.
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 128) QTest::keyClick(e, char(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The point dialog answers by typing the chainage and pressing OK.
void ZadavejBody(TMerickaPrimkaForm &f, std::deque<QString> staniceni) {
    // The lambda keeps its own copy of the answers and is mutable because each opened point dialog
    // uses up one of them. The list must hold at least as many answers as the test opens dialogs:
    // front() of an empty deque is undefined.
    f.SpustBod = [staniceni](TBodMerickePrimkyForm *b) mutable {
        b->show();
        Napis(b->eY, staniceni.front());
        staniceni.pop_front();
        Napis(b->eX, QStringLiteral("1"));
        QTest::mouseClick(b->btnOk, Qt::LeftButton);
        // The form gets the dialog's real result, so a rejected entry would not pass for an OK.
        return b->result();
    };
}

} // namespace

TEST(MerickaPrimkaForm, CerveneBodyMimoPrimku) {
    tSestava s(1);
    s.a.PridejOrtoBod(QStringLiteral("uvnitř"), 0.5, 2);
    s.a.PridejOrtoBod(QStringLiteral("za koncem"), -1.25, 5);
    s.a.PridejOrtoBod(QStringLiteral("před začátkem"), 0, -1);
    s.a.PridejOrtoBod(QStringLiteral("na konci"), 0, 4);
    TMerickaPrimkaForm f;
    f.Nastav(&s.v, nullptr, false);
    // The line runs from 0 to 4, both ends included: chainage 2 is inside, 5 is past the end, -1
    // is before the start, and 4 lies exactly on the end and still counts as good. The offset
    // plays no part in it.
    const bool cervene[] = {false, true, true, false};
    ASSERT_EQ(f.grBody->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        // JeBodChybny counts points from 1 while the grid's rows count from 0, hence r + 1. The
        // first column shows the same number, counted from 1.
        EXPECT_EQ(f.JeBodChybny(r + 1), cervene[r]);
        EXPECT_EQ(f.grBody->item(r, 1)->foreground().color() == QColor(Qt::red), cervene[r]);
        EXPECT_EQ(f.grBody->item(r, 0)->text(), QString::number(r + 1));
    }
    // Column 1 holds the chainage (Y), column 2 the offset (X) and column 3 the note. Both numbers
    // are shown with two decimals, so 2 reads "2.00".
    EXPECT_EQ(f.grBody->item(1, 2)->text(), QStringLiteral("-1.25"));
    EXPECT_EQ(f.grBody->item(0, 1)->text(), QStringLiteral("2.00"));
    EXPECT_EQ(f.grBody->item(1, 3)->text(), QStringLiteral("za koncem"));
}

TEST(MerickaPrimkaForm, StornoVratiBodyVPuvodnimPoradi) {
    tZaznamDialogu zaznam;
    tSestava s(1);
    s.a.PridejOrtoBod(QStringLiteral("b"), 0, 3);
    s.a.PridejOrtoBod(QStringLiteral("a"), 0, 1);
    TMerickaPrimkaForm f;
    f.Nastav(&s.v, nullptr, false);
    // The third answer is an expression worth 2, so the list ends up with two points of equal
    // chainage.
    ZadavejBody(f, {QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("1+1")});
    f.show();
    for (int i = 0; i < 3; ++i) QTest::mouseClick(f.bPridat, Qt::LeftButton);
    // Added points go to the end in the order they were entered; nothing is sorted until the user
    // asks for it. The row added last, index 4, becomes the current one.
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{3, 1, 2, 0.5, 2}));
    EXPECT_EQ(f.grBody->currentRow(), 4);
    QTest::mouseClick(f.bSeradit, Qt::LeftButton);
    // Sorting goes by rising chainage and keeps both points at 2.
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{0.5, 1, 2, 2, 3}));
    // Queues the answer Yes for the question that the next click raises.
    zaznam.odpovedi = {1};
    QTest::mouseClick(f.bOdstranitVse, Qt::LeftButton);
    EXPECT_EQ(s.a.PocetBoduMerickePrimky(), 0);
    // Storno must undo the additions, the sorting and the removal of everything together. The
    // result is 3, 1 again, the unsorted order from before the dialog, with the notes still on
    // their own points.
    QTest::mouseClick(f.Storno, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{3, 1}));
    EXPECT_EQ(s.a.DejBodMerickePrimky(0)->Poznamka, QStringLiteral("b"));
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Opravdu chcete odstranit všechny body měřické přímky?")});

    // Only sorted, then Storno: the points keep their order of before the dialog.
    TMerickaPrimkaForm g;
    g.Nastav(&s.v, nullptr, false);
    g.show();
    // The widths below can be compared only after the window is on screen and its layout has been
    // applied.
    ASSERT_TRUE(Cekani::Ukazano(&g));
    // The grid's columns fit without sideways scrolling; every button shows its text whole.
    EXPECT_LE(g.grBody->horizontalHeader()->length(), g.grBody->viewport()->width());
    for (QPushButton *b : {g.bPridat, g.bUpravit, g.bOdstranit, g.bSeradit, g.bOdstranitVse})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    QTest::mouseClick(g.bSeradit, Qt::LeftButton);
    EXPECT_EQ(g.grBody->item(0, 3)->text(), QStringLiteral("a"));
    // Escape has to act as Storno does, and so also takes back the sorting.
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{3, 1}));
}

// The point list by keyboard while the grid has the focus: Insert adds, Ctrl+Enter edits the
// current point, Delete asks and removes it; in the name field Delete stays a text key.
TEST(MerickaPrimkaForm, KlavesyVMrizceBodu) {
    tZaznamDialogu zaznam;
    tSestava s(1);
    s.a.PridejOrtoBod(QStringLiteral("a"), 0, 1);
    TMerickaPrimkaForm f;
    f.Nastav(&s.v, nullptr, false);
    // The first answer serves the point added by Insert, the second the edit by Ctrl+Enter.
    ZadavejBody(f, {QStringLiteral("3"), QStringLiteral("2.5")});
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_EQ(f.bPridat->toolTip(), QStringLiteral("Přidat položku"));
    // visualItemRect gives coordinates within the viewport, so the click is sent there and not to
    // the table itself. It also gives the grid the focus that its keys depend on.
    QTest::mouseClick(f.grBody->viewport(), Qt::LeftButton, {}, f.grBody->visualItemRect(f.grBody->item(0, 1)).center());
    ASSERT_TRUE(f.grBody->hasFocus());
    QTest::keyClick(f.grBody, Qt::Key_Insert);
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{1, 3}));
    // The new point is current at once, which is why the Ctrl+Enter below edits it and not the
    // point at chainage 1.
    EXPECT_EQ(f.grBody->currentRow(), 1);
    // Ctrl+Enter on the new row: its chainage becomes 2.5.
    f.grBody->setFocus();
    QTest::keyClick(f.grBody, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{1, 2.5}));
    EXPECT_EQ(f.grBody->item(1, 1)->text(), QStringLiteral("2.50"));
    // Delete asks; No keeps the point, Yes removes it.
    zaznam.odpovedi = {0, 1};
    f.grBody->setFocus();
    QTest::keyClick(f.grBody, Qt::Key_Delete);
    EXPECT_EQ(s.a.PocetBoduMerickePrimky(), 2);
    QTest::keyClick(f.grBody, Qt::Key_Delete);
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{1}));
    // Both presses of Delete asked the same question, the refused one included.
    EXPECT_EQ(zaznam.Texty(), QStringList(2, QStringLiteral("Opravdu chcete odstranit označený bod měřické přímky?")));
    // In the name field Delete deletes a character and asks nothing.
    QTest::mouseClick(f.eNazev, Qt::LeftButton);
    // Home puts the cursor before the default name "MP", so one Delete leaves "P".
    QTest::keyClick(f.eNazev, Qt::Key_Home);
    QTest::keyClick(f.eNazev, Qt::Key_Delete);
    EXPECT_EQ(f.eNazev->text(), QStringLiteral("P"));
    // Still the two questions from before: the Delete in the name field raised none.
    EXPECT_EQ(zaznam.Texty().size(), 2);
    EXPECT_EQ(s.a.PocetBoduMerickePrimky(), 1);
}

// Edit and Delete act at once, without the user first clicking a row: the first point is current
// when the dialog opens, a deleted point's neighbour after it, and with no point left both are
// disabled.
TEST(MerickaPrimkaForm, UpravitAOdstranitBezKliknutiNaRadek) {
    tZaznamDialogu zaznam;
    tSestava s(1);
    // The chainage is one more than the number of points so far, which gives a, b and c the
    // chainages 1, 2 and 3.
    for (const char *p : {"a", "b", "c"}) s.a.PridejOrtoBod(QString::fromLatin1(p), 0, 1 + s.a.PocetBoduMerickePrimky());
    TMerickaPrimkaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Edit opens the point dialog on the current point; Storno leaves it.
    auto upravit = [&](const QString &poznamka) {
        SCOPED_TRACE(poznamka.toStdString());
        // A failed ASSERT inside this lambda leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(f.bUpravit->isEnabled());
        // The starting text matches no point's note, so the comparison fails if the point dialog
        // never opens.
        QString videna = QStringLiteral("(nic)");
        // The hook writes to a local variable of this call, so it is set anew each time.
        f.SpustBod = [&](TBodMerickePrimkyForm *b) {
            b->show();
            videna = b->ePoznamka->text();
            QTest::keyClick(b, Qt::Key_Escape);
            return b->result();
        };
        QTest::mouseClick(f.bUpravit, Qt::LeftButton);
        EXPECT_EQ(videna, poznamka);
    };
    auto odstranit = [&] {
        ASSERT_TRUE(f.bOdstranit->isEnabled());
        zaznam.odpovedi = {1};
        QTest::mouseClick(f.bOdstranit, Qt::LeftButton);
    };
    upravit(QStringLiteral("a"));
    // Removes a, after which b moves up to the first row and has to be current without a click.
    odstranit();
    ASSERT_EQ(s.a.PocetBoduMerickePrimky(), 2);
    upravit(QStringLiteral("b"));
    // The last point picked with the pointer and deleted: the one above it is current.
    QTest::mouseClick(f.grBody->viewport(), Qt::LeftButton, {}, f.grBody->visualItemRect(f.grBody->item(1, 1)).center());
    odstranit();
    ASSERT_EQ(s.a.PocetBoduMerickePrimky(), 1);
    upravit(QStringLiteral("b"));
    odstranit();
    EXPECT_EQ(s.a.PocetBoduMerickePrimky(), 0);
    EXPECT_FALSE(f.bUpravit->isEnabled());
    EXPECT_FALSE(f.bOdstranit->isEnabled());
}

// A point the user unmarked (Ctrl+click, Ctrl+Space) leaves no point marked: Edit and Delete are
// greyed, and neither their keys nor their buttons ask anything, open the point dialog or change
// the points; Delete all, which needs no marked point, stays.
TEST(MerickaPrimkaForm, UpravitAOdstranitNicPoOdznaceniRadku) {
    struct tPrikaz {
        const char *nazev;
        // A pointer to the form's member, so the table can name a button before any form exists;
        // f.*p.tlacitko then reads it from the form of the current pass.
        QPushButton *TMerickaPrimkaForm::*tlacitko;
        bool mysi;  // the button clicked; else its key pressed in the grid
        QKeySequence klavesa;
    };
    const tPrikaz prikazy[] = {
        {"Delete", &TMerickaPrimkaForm::bOdstranit, false, QKeySequence(Qt::Key_Delete)},
        {"Ctrl+Enter", &TMerickaPrimkaForm::bUpravit, false, QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {"Odstranit", &TMerickaPrimkaForm::bOdstranit, true, {}},
        {"Upravit", &TMerickaPrimkaForm::bUpravit, true, {}},
    };
    for (const bool mezernikem : {false, true}) {
        for (const tPrikaz &p : prikazy) {
            SCOPED_TRACE(std::string(p.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            tZaznamDialogu zaznam;
            // Yes is queued on purpose: if a question did come up, it would be accepted and the
            // missing point would show in the checks below.
            zaznam.odpovedi = {1, 1};
            tSestava s(1);
            for (const char *b : {"a", "b", "c"}) s.a.PridejOrtoBod(QString::fromLatin1(b), 0, 1 + s.a.PocetBoduMerickePrimky());
            TMerickaPrimkaForm f;
            f.Nastav(&s.v, nullptr, false);
            bool dialogBodu = false;
            f.SpustBod = [&](TBodMerickePrimkyForm *) {
                dialogBodu = true;
                return int(ModalniVysledek::mrCancel);
            };
            f.show();
            ASSERT_TRUE(Cekani::Ukazano(&f));
            QTableWidget *g = f.grBody;
            const QPoint bunka = g->visualItemRect(g->item(1, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_TRUE(g->selectionModel()->isRowSelected(1, QModelIndex()));
            // The button is enabled while the row is marked, so its greyed state further down can
            // only come from the unmarking.
            ASSERT_TRUE((f.*p.tlacitko)->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            // The row stays current although nothing is selected. The commands therefore have to
            // go by the selection; going by the current row would still act on point b.
            ASSERT_EQ(g->currentRow(), 1);
            EXPECT_FALSE((f.*p.tlacitko)->isEnabled());
            EXPECT_TRUE(f.bOdstranitVse->isEnabled());
            if (p.mysi) {
                QTest::mouseClick(f.*p.tlacitko, Qt::LeftButton);
            } else {
                // The key goes to the grid itself, where Delete and Ctrl+Enter work on points when
                // one is marked.
                g->setFocus();
                QTest::keyClick(g, Qt::Key(p.klavesa[0].key()), p.klavesa[0].keyboardModifiers());
            }
            EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'\n').toStdString();
            EXPECT_FALSE(dialogBodu) << "the point dialog opened";
            EXPECT_EQ(Staniceni(s.a), (std::vector<double>{1, 2, 3}));
            EXPECT_EQ(g->rowCount(), 3);
        }
    }
}

TEST(MerickaPrimkaForm, OkRadiAZapiseJenVyplnene) {
    tZaznamDialogu zaznam;
    tSestava s(2);
    s.a.PocetDesetinnychMist = 2;
    s.b.PocetDesetinnychMist = 3;
    s.a.Nazev = QStringLiteral("A");
    s.b.Nazev = QStringLiteral("B");
    s.a.PridejOrtoBod(QStringLiteral("z"), 0, 3);
    s.a.PridejOrtoBod(QStringLiteral("x"), 0, 1);
    TMerickaPrimkaForm f;
    f.Nastav(&s.v, nullptr, false);
    // Where the lines differ (2 and 3 decimals, names A and B) the field starts empty; the text
    // size, 0.5 on both, is shown.
    EXPECT_TRUE(f.ePocetDesetinnychMist->text().isEmpty());
    EXPECT_TRUE(f.eNazev->text().isEmpty());
    EXPECT_EQ(f.eVelikostPisma->text(), QStringLiteral("0.5"));
    // Points belong to a single line, so with two selected they cannot be edited and their group
    // is hidden. isHidden is used because isVisible would be false for any widget before show().
    EXPECT_FALSE(f.bPridat->isEnabled());
    EXPECT_TRUE(f.gBody->isHidden());
    f.show();
    // The field takes an expression: 0.25 * 2 + 0.25 = 0.75, which OK writes to both lines.
    Napis(f.eVelikostPisma, QStringLiteral("0.25*2+0.25"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    // A field left empty means no change, so each line keeps its own decimals and name.
    EXPECT_EQ(s.a.PocetDesetinnychMist, 2);
    EXPECT_EQ(s.b.PocetDesetinnychMist, 3);
    EXPECT_EQ(s.a.Nazev, QStringLiteral("A"));
    EXPECT_EQ(s.b.Nazev, QStringLiteral("B"));
    EXPECT_EQ(s.a.VelikostPisma, 0.75);
    EXPECT_EQ(s.b.VelikostPisma, 0.75);
    // Sorted on OK without "Seřadit".
    EXPECT_EQ(Staniceni(s.a), (std::vector<double>{1, 3}));
}

TEST(MerickaPrimkaForm, ChybneCislo) {
    struct Pripad {
        // Each case has one wrong field and one good one, so exactly one message is expected.
        const char *velikost, *mista, *zprava;
    } pripady[] = {
        {"1+", "2", "Velikost písma: hodnota „1+“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"1", "2,5",
         "Počet desetinných míst: hodnota „2,5“ (celé číslo) je chybně zadána. Zadejte celé číslo od 0 do 100000."},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zprava);
        tZaznamDialogu zaznam;
        tSestava s(1);
        TMerickaPrimkaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        // A valid change made next to the wrong number, there to show whether OK writes part of
        // the form.
        Napis(f.eNazev, QStringLiteral("nové"));
        Napis(f.eVelikostPisma, QString::fromLatin1(p.velikost));
        Napis(f.ePocetDesetinnychMist, QString::fromLatin1(p.mista));
        f.show();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(zaznam.Texty(), QStringList{QString::fromUtf8(p.zprava)});
        // One wrong number stops the whole write: the name stays "MP" although its field was
        // valid, and the dialog stays open for correction.
        EXPECT_EQ(s.a.Nazev, QStringLiteral("MP"));
    }
}

TEST(BodMerickePrimkyForm, UpravaBodu) {
    tZaznamDialogu zaznam;
    tBodMerickePrimkyObj bod;
    bod.X = -1.5;
    bod.Y = 2;
    bod.Poznamka = QStringLiteral("p");
    TBodMerickePrimkyForm f;
    f.Nastav(&bod);
    f.show();
    EXPECT_EQ(f.eX->text(), QStringLiteral("-1.50"));
    EXPECT_EQ(f.eY->text(), QStringLiteral("2.00"));
    Napis(f.eY, QStringLiteral("2x"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Staničení: hodnota „2x“ (desetinné číslo) je chybně zadána.")});
    // The refused OK left the point untouched, and the dialog is still open for the next try.
    EXPECT_EQ(bod.Y, 2);
    EXPECT_TRUE(f.isVisible());
    // The expression is evaluated to 6 on OK, and the note typed below loses its outer spaces.
    Napis(f.eY, QStringLiteral("3*2"));
    Napis(f.ePoznamka, QStringLiteral("  roh  "));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(bod.Y, 6);
    // The offset was not retyped; it comes back unchanged from its displayed text "-1.50".
    EXPECT_EQ(bod.X, -1.5);
    EXPECT_EQ(bod.Poznamka, QStringLiteral("roh"));
}

TEST(MerickaPrimkaForm, RegistraceFormulare) {
    // Registering an empty entry returns the previous one, kept here for the end of the test. With
    // the entry emptied, the form created below can only come from the registration on the next
    // line.
    auto predchozi = KodyPrvku::RegistrujFormular(kpMerickaPrimka, {});
    // The optional lets the registration end at a chosen point, before the previous entry is put
    // back, so that entry is what remains for later tests.
    std::optional<tRegistrovano<tKrokRegistrace::FormulareGeodezie>> registrace(std::in_place);
    std::unique_ptr<QDialog> d(VytvorFormularPrvku(kpMerickaPrimka));
    EXPECT_TRUE(dynamic_cast<TMerickaPrimkaForm *>(d.get()));
    registrace.reset();
    KodyPrvku::RegistrujFormular(kpMerickaPrimka, predchozi);
}
