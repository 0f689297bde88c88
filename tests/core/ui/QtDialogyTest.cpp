/*
 * Drives the dialogs of tQtDialogy as a user would and checks their texts, answers and cursors. A
 * dialog call blocks in its modal event loop, so the test starts a 10 ms timer first; its callback
 * waits for a visible modal widget of the right type, records what it shows and closes it, which
 * lets the blocked call return. Message boxes share one helper for this, while input and file
 * dialogs get timers of their own. The hourglass and the progress note do not block and are
 * checked directly between calls.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "common/KontrolaOken.h"
#include "core/ui/QtDialogy.h"

namespace {
// A copy of what the box showed, since the box itself may be gone by the time the test compares.
// The fields keep their defaults if no box came up, and vychozi also stays empty when the box has
// no default button.
struct tVidenyBox {
    QString titulek, text;
    QStringList tlacitka;
    QString vychozi;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
};

// Waits for the modal box, records what it shows and acts on it.
tVidenyBox Obsluz(const std::function<void(QMessageBox *)> &akce, const std::function<void()> &vyvolej) {
    tVidenyBox v;
    QTimer t;
    t.setInterval(10);
    // The timeouts are delivered by the event loop of the box that vyvolej opens. Capturing by
    // reference is fine because the timer is a local and dies with the variables it refers to.
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Not there yet or not shown yet: the timer keeps running and looks again at the next
        // tick.
        if (!box || !box->isVisible()) return;
        // Stopped before akce runs, so the box is handled once even if akce lets events through.
        // It also means akce has to close the box, as there is no second try and vyvolej would not
        // return.
        t.stop();
        v.titulek = box->windowTitle();
        v.text = box->text();
        v.ikona = box->icon();
        for (auto *b : box->buttons()) v.tlacitka << b->text();
        // The order of the buttons depends on the platform's layout, so they are compared sorted.
        // The sort goes by character code, which puts "&Ne" before "An&o pro vše" because the
        // ampersand precedes the letters.
        v.tlacitka.sort();
        if (box->defaultButton()) v.vychozi = box->defaultButton()->text();
        akce(box);
    });
    t.start();
    // Returns only after the box has closed, so v is complete when it is handed back.
    vyvolej();
    return v;
}

// Compares the whole label, the mnemonic ampersand included. The callers click the result without
// testing it, so the label they pass must match exactly.
QAbstractButton *Tlacitko(QMessageBox *box, const QString &text) {
    for (auto *b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

TEST(QtDialogy, QuestionsAnswerAsTheButtonsSay) {
    tQtDialogy d;
    // 99 is none of the answers used here, so a result that was never assigned shows up in the
    // first check.
    int r = 99;
    auto v = Obsluz([](QMessageBox *b) { Tlacitko(b, "&Ne")->click(); }, [&] { r = d.AnoNeStorno("Uložit změny?"); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(v.text, "Uložit změny?");
    EXPECT_EQ(v.titulek, "");
    EXPECT_EQ(v.vychozi, "&Ano");
    EXPECT_EQ(v.tlacitka, QStringList({"&Ano", "&Ne", "Storno"}));

    // Closing the window counts as a cancel, -1, and must stay distinct from the 0 of "&Ne".
    Obsluz([](QMessageBox *b) { b->close(); }, [&] { r = d.AnoNeStorno("Zavřít?"); });
    EXPECT_EQ(r, -1);
    Obsluz([](QMessageBox *b) { Tlacitko(b, "&Ano")->click(); }, [&] { r = d.AnoNeStorno("Ano?"); });
    EXPECT_EQ(r, 1);

    // The variant for several items adds the answer 2, yes to all the rest; its cancel button is
    // labelled "Zpět" but still gives -1.
    v = Obsluz([](QMessageBox *b) { Tlacitko(b, "An&o pro vše")->click(); }, [&] { r = d.AnoNeStornoVse("Přepsat?"); });
    EXPECT_EQ(r, 2);
    EXPECT_EQ(v.titulek, "Potvrzení");
    EXPECT_EQ(v.ikona, QMessageBox::Question);
    EXPECT_EQ(v.tlacitka, QStringList({"&Ano", "&Ne", "An&o pro vše", "Zpět"}));
    Obsluz([](QMessageBox *b) { Tlacitko(b, "Zpět")->click(); }, [&] { r = d.AnoNeStornoVse("Přepsat?"); });
    EXPECT_EQ(r, -1);

    // Clicking whatever button is the default proves that Enter would retry.
    v = Obsluz([](QMessageBox *b) { b->defaultButton()->click(); }, [&] { r = d.Opakovat("Disk není připraven."); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(v.vychozi, "&Opakovat");
    Obsluz([](QMessageBox *b) { b->close(); }, [&] { r = d.Opakovat("Znovu?"); });
    EXPECT_EQ(r, -1);
}

TEST(QtDialogy, MessageShowsCaptionTextAndOneButton) {
    tQtDialogy d;
    auto v = Obsluz([](QMessageBox *b) { b->buttons().front()->click(); },
                    [&] { d.Zprava("Upozornění", "Soubor nelze otevřít."); });
    EXPECT_EQ(v.titulek, "Upozornění");
    EXPECT_EQ(v.text, "Soubor nelze otevřít.");
    EXPECT_EQ(v.tlacitka, QStringList({"OK"}));
    EXPECT_EQ(v.ikona, QMessageBox::NoIcon);
}

// The messages break their lines with "\r" as the program writes them: every box shows the
// breaks as lines of their own, not as one run-on line.
TEST(QtDialogy, LineBreaksOfTheMessagesShowAsLines) {
    tQtDialogy d;
    // Holds both kinds of break: "\r\r" is two breaks with an empty line between, while "\r\n"
    // must count as one. That makes four lines; replacing each character separately would make
    // five.
    const QString text = QStringLiteral("Tyto prvky budou odstraněny.\r\rSouhlasíte?\r\nDruhý řádek");
    struct tPripad {
        const char *nazev;
        std::function<void()> vyvolej;
    } const pripady[] = {
        {"message", [&] { d.Zprava("Upozornění", text); }},
        {"question", [&] { d.AnoNeStorno(text); }},
        {"question for all", [&] { d.AnoNeStornoVse(text); }},
        {"retry", [&] { d.Opakovat(text); }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Both are set while the box is open, because its label can't be measured afterwards. If
        // no label is found under Qt's internal name, radek stays 0 and the assertion below stops
        // the test rather than letting 0 >= 0 pass.
        int vyska = 0, radek = 0;
        auto v = Obsluz(
            [&](QMessageBox *b) {
                auto *l = b->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                if (l) {
                    vyska = l->sizeHint().height();
                    radek = l->fontMetrics().lineSpacing();
                }
                b->buttons().front()->click();
            },
            c.vyvolej);
        EXPECT_EQ(v.text, QStringLiteral("Tyto prvky budou odstraněny.\n\nSouhlasíte?\nDruhý řádek"));
        ASSERT_GT(radek, 0);
        EXPECT_GE(vyska, 4 * radek);  // four lines, the empty one included
    }

    // The prompt of a text question too.
    QString videno;
    // Obsluz recognises only a QMessageBox, so the input dialog needs its own timer of the same
    // pattern.
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        t.stop();
        videno = dlg->labelText();
        dlg->reject();
    });
    t.start();
    QString zadano;
    // The callback rejects the dialog, hence false; only the prompt matters here.
    EXPECT_FALSE(d.ZadejText("Úhel", QStringLiteral("První\rdruhý"), zadano));
    EXPECT_EQ(videno, QStringLiteral("První\ndruhý"));
}

// A question asked while the hourglass is on (opening a project asks some) shows the arrow
// while it waits for the answer, and the hourglass comes back for the work that follows.
TEST(QtDialogy, AQuestionWaitsWithTheArrowAndTheHourglassReturns) {
    tQtDialogy d;
    d.PresypaciHodiny(true);
    ASSERT_TRUE(QApplication::overrideCursor());
    struct tPripad {
        const char *nazev;
        std::function<void()> vyvolej;
    } const pripady[] = {
        {"message", [&] { d.Zprava("Upozornění", "Hotovo."); }},
        {"question", [&] { d.AnoNeStorno("Odstranit?"); }},
        {"retry", [&] { d.Opakovat("Znovu?"); }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A blank cursor is neither arrow nor hourglass, so it remains as a sign that no override
        // cursor was found during the wait.
        Qt::CursorShape priCekani = Qt::BlankCursor;
        Obsluz(
            [&](QMessageBox *b) {
                if (const QCursor *k = QApplication::overrideCursor()) priCekani = k->shape();
                b->buttons().front()->click();
            },
            c.vyvolej);
        EXPECT_EQ(priCekani, Qt::ArrowCursor);
        // Checked after every box, so each round also starts with the hourglass on and a lost one
        // is reported under the box that lost it.
        ASSERT_TRUE(QApplication::overrideCursor());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    d.PresypaciHodiny(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Without the hourglass a box sets no cursor of its own.
    Qt::CursorShape bezHodin = Qt::BlankCursor;
    Obsluz(
        [&](QMessageBox *b) {
            bezHodin = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            b->buttons().front()->click();
        },
        [&] { d.Zprava("Upozornění", "Hotovo."); });
    EXPECT_EQ(bezHodin, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A save asks once before it replaces a file: the save dialog asks unless its caller asks a
// question of its own (the PDF export, with "Yes to all" for several files); two questions in a
// row were the fault.
TEST(QtDialogy, TheSaveDialogAsksBeforeReplacingUnlessTheCallerAsks) {
    tQtDialogy d;
    for (const bool volajiciSePta : {false, true}) {
        SCOPED_TRACE(volajiciSePta ? "the caller asks" : "the dialog asks");
        bool videno = false, dialogSePta = false;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto *f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!f || !f->isVisible()) return;
            t.stop();
            videno = true;
            // The Qt option is a negative one: when it is set the dialog does not ask, so its
            // absence means that it does.
            dialogSePta = !f->testOption(QFileDialog::DontConfirmOverwrite);
            f->reject();
        });
        t.start();
        QString soubor = QStringLiteral("/tmp/zahrada.pdf");
        // The last argument says whether the dialog should ask. With volajiciSePta true it is
        // false, and the dialog must then carry DontConfirmOverwrite.
        EXPECT_FALSE(d.UlozitJako(QStringLiteral("Export do formátu PDF"), QStringLiteral("Soubory Adobe PDF (*.PDF)"),
                                  soubor, !volajiciSePta));
        // Needed because dialogSePta starts as false, which would satisfy the caller's case even
        // if no dialog had appeared.
        ASSERT_TRUE(videno);
        EXPECT_EQ(dialogSePta, !volajiciSePta);
        // A cancelled dialog leaves the caller's path as it was.
        EXPECT_EQ(soubor, QStringLiteral("/tmp/zahrada.pdf"));
    }
}

TEST(QtDialogy, HourglassNests) {
    tQtDialogy d;
    d.PresypaciHodiny(true);
    d.PresypaciHodiny(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two calls switched the hourglass on, so the first switch-off leaves it up and only the
    // second removes it.
    d.PresypaciHodiny(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    d.PresypaciHodiny(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    d.PresypaciHodiny(false);  // one too many does not pop a cursor someone else set
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
} // namespace

TEST(QtDialogy, TextQuestionGivesTheTypedTextOnOkOnly) {
    tQtDialogy d;
    // Opens the question, joins title, prompt and initial value into videno, then lets akce finish
    // the dialog. The text goes in as the initial value and comes out as the answer.
    const auto zeptej = [&](const std::function<void(QInputDialog *)> &akce, QString &text, QString &videno) {
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible()) return;
            t.stop();
            videno = dlg->windowTitle() + "|" + dlg->labelText() + "|" + dlg->textValue();
            akce(dlg);
        });
        t.start();
        return d.ZadejText(QStringLiteral("Zadání čísla rostliny"), QStringLiteral("Zadejte požadované číslo:"), text);
    };
    QString text = QStringLiteral("5"), videno;
    EXPECT_TRUE(zeptej(
        [](QInputDialog *dlg) {
            dlg->setTextValue(QStringLiteral("12"));
            dlg->accept();
        },
        text, videno));
    EXPECT_EQ(videno, QStringLiteral("Zadání čísla rostliny|Zadejte požadované číslo:|5"));
    EXPECT_EQ(text, QStringLiteral("12"));
    // The field holds 99 when the dialog is rejected, yet text must keep the 12 accepted before.
    EXPECT_FALSE(zeptej(
        [](QInputDialog *dlg) {
            dlg->setTextValue(QStringLiteral("99"));
            dlg->reject();
        },
        text, videno));
    EXPECT_EQ(text, QStringLiteral("12"));
}

namespace {
// The progress note: shown with its text, the same note given a new text, closing refused,
// freed at the end.
TEST(QtDialogyPrubeh, NoteShowsChangesRefusesCloseAndEnds) {
    tQtDialogy d;
    EXPECT_EQ(d.HlaseniOPrubehu(), nullptr);
    d.Prubeh(QStringLiteral("Probíhá export do PDF, prosím počkejte na jeho dokončení (1 z 2)..."));
    // QPointer turns null when the widget is destroyed, which is how the end of the test can tell
    // a freed note from a hidden one.
    QPointer<QWidget> f = d.HlaseniOPrubehu();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    auto *text = f->findChild<QLabel *>(QStringLiteral("eText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Probíhá export do PDF, prosím počkejte na jeho dokončení (1 z 2)..."));
    d.Prubeh(QStringLiteral("(2 z 2)"));
    // The same widget must be reused, which also keeps the label pointer fetched above valid for
    // the next check.
    EXPECT_EQ(d.HlaseniOPrubehu(), f.data());
    EXPECT_EQ(text->text(), QStringLiteral("(2 z 2)"));
    // close() returns false when the widget refuses the close event; the note goes away only
    // through KonecPrubehu.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    d.KonecPrubehu();
    // No events are processed in between, so the note has to be gone by the time KonecPrubehu
    // returns.
    EXPECT_FALSE(f);
    EXPECT_EQ(d.HlaseniOPrubehu(), nullptr);
    d.KonecPrubehu();  // a second end is harmless
}
} // namespace

// A text question whose title is longer than its prompt and field (the size of an exported 3D
// picture) comes up wide enough for its title bar to show the title whole; typed in, the
// answer comes back.
TEST(QtDialogy, TextQuestionIsAsWideAsItsTitle) {
    tQtDialogy d;
    const QString titulek = QStringLiteral("Exportovat prostorové zobrazení");
    // Faults are gathered here because the dialog can be measured only while it is open; they are
    // reported after it has closed.
    QStringList chyby;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        t.stop();
        if (dlg->width() < KontrolaOken::SirkaTitulku(titulek))
            chyby << QStringLiteral("%1 px wide, its title needs %2").arg(dlg->width()).arg(KontrolaOken::SirkaTitulku(titulek));
        chyby << KontrolaOken::NevejdeSe(dlg);
        QLineEdit *pole = dlg->findChild<QLineEdit *>();
        // Selecting first makes the typed size replace "1920 x 1080"; otherwise it would be added
        // to it.
        pole->selectAll();
        QTest::keyClicks(pole, QStringLiteral("800 x 600"));
        // Return in the field accepts the dialog through its default button, so the blocked
        // ZadejText comes back with true.
        QTest::keyClick(pole, Qt::Key_Return);
    });
    t.start();
    QString text = QStringLiteral("1920 x 1080");
    EXPECT_TRUE(d.ZadejText(titulek, QStringLiteral("Velikost obrázku v bodech (šířka x výška):"), text));
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    EXPECT_EQ(text, QStringLiteral("800 x 600"));
}
