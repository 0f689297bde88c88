// Every element dialog of the kind registry as the keyboard user meets it: it opens with the
// focus on its first field, so that a value typed at once and Enter lands in the element;
// Tab goes through the fields and reaches OK and Storno last; each colour swatch opens the
// colour picker with its own Alt+letter, which no other control of the dialog shares (the
// hatch dialog too).
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "project/KodyPrvku.h"

namespace {

using Registrace = tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                                 tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                                 tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie,
                                 tKrokRegistrace::FormularePrvku, tKrokRegistrace::InformaceOVyrobcich,
                                 tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                                 tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// Whatever a dialog opens besides over the one a case looks at (a catalogue, a question) is
// cancelled, so that the sweep goes on; the dialog under test is shown without a loop of its own.
struct tZrusJine {
    QTimer t;
    QPointer<QWidget> nechat;
    tZrusJine() {
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d != nechat) d->reject();
        });
        t.start(5);
    }
};

QString Trida(const QWidget *w) { return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing"); }

QString Jmeno(const QWidget *w) {
    if (!w) return QStringLiteral("nothing");
    return Trida(w) + QLatin1Char(' ') + (w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName());
}

// The first number a field shows ("3.00", "3,00 m"), NaN without one.
double CisloVPoli(const QString &text) {
    static const QRegularExpression re(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nan("");
    return m.captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The text a field that one types into shows; no text for any other control.
bool TextPole(QWidget *w, QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly()) {
        text = e->text();
        return true;
    }
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w); s && !s->isReadOnly()) {
        text = s->text();
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable()) {
        text = c->currentText();
        return true;
    }
    return false;
}

QWidget *Pole(QWidget *w);

// A field one types a value into, a text of several lines too.
bool BerePsani(QWidget *w) {
    QString text;
    if (TextPole(w, text)) return true;
    if (auto *t = qobject_cast<QTextEdit *>(w)) return !t->isReadOnly();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w)) return !t->isReadOnly();
    return false;
}

// The first field of the dialog's page shown that takes typing, in the order Tab goes.
QWidget *PrvniPsaci(TVecForm *f) {
    for (QWidget *w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (f->Obsah->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && BerePsani(Pole(w)))
            return Pole(w);
    return nullptr;
}

// The control a field's inner edit belongs to (a spin box's, an editable box's).
QWidget *Pole(QWidget *w) {
    if (w && w->parentWidget() && (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

}  // namespace

// The focus a dialog opens with, the value the user types there at once with Enter, and
// that value read back when the element's dialog opens again.
TEST(FokusDialogu, EveryElementDialogTakesAValueTypedAtOnceAndEnter) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tZrusJine jine;
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    QStringList chyby;
    int dialogu = 0, zapsano = 0;
    for (int i = 0; i < pocet; ++i) {
        const int16_t kod = tabulka[i].Kod;
        tPrvekSDialogem p(kod);
        if (!p.prvek || !p.f) continue;
        const QString kde = QString::fromUtf8(tabulka[i].Trida) + QStringLiteral(" (") + p.f->windowTitle() + QStringLiteral("): ");
        ++dialogu;
        jine.nechat = p.f;
        p.f->show();
        if (!Cekani::Aktivni(p.f)) {
            chyby << kde + QStringLiteral("never active");
            continue;
        }
        QWidget *fokus = Pole(QApplication::focusWidget());
        // A dialog of buttons alone (a material, a hatch to pick) keeps the focus on OK.
        if (!p.f->PrvniPole() && fokus == p.f->OK) {
            zpravy.zaznamy.clear();
            QTest::keyClick(fokus, Qt::Key_Return);
            if (p.f->isVisible() || p.f->result() != QDialog::Accepted) chyby << kde + QStringLiteral("Enter on OK did not close the dialog");
            p.f->hide();
            continue;
        }
        if (!fokus || !p.f->Obsah->isAncestorOf(fokus)) {
            chyby << kde + QStringLiteral("opens with the focus on ") + Jmeno(fokus);
            continue;
        }
        if (qobject_cast<QPushButton *>(fokus) || qobject_cast<QToolButton *>(fokus)) {
            chyby << kde + QStringLiteral("opens with the focus on the button ") + Jmeno(fokus);
            continue;
        }
        // A number typed at once must land in a field: not in a switch, a radio button or a
        // read-only name before it.
        if (QWidget *psaci = PrvniPsaci(p.f); psaci && !BerePsani(fokus)) {
            chyby << kde + QStringLiteral("opens with the focus on ") + Jmeno(fokus) + QStringLiteral(", which takes no typing, while ") +
                         Jmeno(psaci) + QStringLiteral(" does");
            continue;
        }

        // Tab goes round the fields and ends at OK, then Storno.
        {
            QList<QWidget *> cesta;
            for (int k = 0; k < 300; ++k) {
                QWidget *w = QApplication::focusWidget();
                if (!w) break;
                const auto *seznam = qobject_cast<QAbstractItemView *>(w);
                if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || (seznam && seznam->tabKeyNavigation())) {
                    cesta.clear();  // a text of several lines or a table keeps Tab for itself
                    break;
                }
                QTest::keyClick(w, Qt::Key_Tab);
                QWidget *dalsi = Pole(QApplication::focusWidget());
                if (dalsi == fokus) break;
                cesta << dalsi;
            }
            // The round, from wherever the dialog put the focus: OK, Storno and then the first field.
            if (!cesta.isEmpty()) {
                cesta.prepend(fokus);
                const qsizetype ok = cesta.indexOf(p.f->OK);
                const auto po = [&](qsizetype i) { return cesta.at((i + cesta.size()) % cesta.size()); };
                // After Storno the dialog's first control: its first field, or the page tabs before it.
                const bool prvni = po(ok + 2) == Pole(p.f->PrvniOvladac()) || qobject_cast<QTabBar *>(po(ok + 2));
                if (ok < 0 || po(ok + 1) != p.f->Storno || !prvni)
                    chyby << kde + QStringLiteral("Tab goes ") + (ok < 0 ? QStringLiteral("never to OK") : Jmeno(po(ok - 1)) + QStringLiteral(", OK, ") + Jmeno(po(ok + 1)) + QStringLiteral(", ") + Jmeno(po(ok + 2))) +
                                 QStringLiteral(" instead of the last field, OK, Storno, the first field");
                // Every colour swatch of the page is on the way, as every other control.
                for (tBarva *b : p.f->Obsah->findChildren<tBarva *>())
                    if (b->isVisible() && b->isEnabled() && !cesta.contains(b))
                        chyby << kde + QStringLiteral("Tab never reaches the swatch \"") + b->Popisek().remove(u'&') + u'"';
            }
            fokus->setFocus(Qt::TabFocusReason);
        }

        // The user types a new value over what the field shows and presses Enter.
        const int poradi = int(p.f->findChildren<QWidget *>().indexOf(fokus));
        QString puvodni;
        QString napsano;
        bool zaskrtnuto = false;
        int polozka = -1;
        QWidget *kam = QApplication::focusWidget();
        // A text of several lines takes Enter as a new line: the focus there is all it asks.
        if (qobject_cast<QTextEdit *>(kam) || qobject_cast<QPlainTextEdit *>(kam)) {
            p.f->hide();
            continue;
        }
        if (TextPole(fokus, puvodni)) {
            const double c = CisloVPoli(puvodni);
            // A number over a number or an empty field, a word over a word.
            napsano = std::isnan(c) ? (puvodni.trimmed().isEmpty() ? QStringLiteral("1") : QStringLiteral("Abc")) : QString::number(std::floor(c) + 1);
            QTest::keyClicks(kam, napsano);
        } else if (auto *b = qobject_cast<QCheckBox *>(fokus)) {
            zaskrtnuto = !b->isChecked();
            QTest::keyClick(kam, Qt::Key_Space);
        } else if (auto *c = qobject_cast<QComboBox *>(fokus); c && c->count() > 1) {
            polozka = c->currentIndex() + 1 < c->count() ? c->currentIndex() + 1 : c->currentIndex() - 1;
            QTest::keyClick(kam, polozka > c->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
        zpravy.zaznamy.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The makers' product dialogs keep Enter in their filter for the list of products.
        if (p.f->isVisible() && fokus->objectName() == QStringLiteral("eFiltr") && zpravy.zaznamy.empty()) {
            p.f->hide();
            continue;
        }
        if (p.f->isVisible() || p.f->result() != QDialog::Accepted) {
            chyby << kde + QStringLiteral("Enter in ") + Jmeno(fokus) + QStringLiteral(" did not close the dialog with OK") +
                         (zpravy.zaznamy.empty() ? QString() : QStringLiteral(": ") + zpravy.zaznamy.back().text);
            p.f->hide();
            continue;
        }
        if (napsano.isEmpty() && polozka < 0 && !qobject_cast<QCheckBox *>(fokus)) continue;

        // The dialog opened again shows what the user typed.
        std::unique_ptr<QDialog> znovu(VytvorFormularPrvku(kod));
        auto *g = dynamic_cast<TVecForm *>(znovu.get());
        ASSERT_TRUE(g);
        g->Nastav(&p.vyber, nullptr, false);
        jine.nechat = g;
        g->show();
        const QList<QWidget *> pole = g->findChildren<QWidget *>();
        QWidget *stejne = poradi >= 0 && poradi < pole.size() ? pole.at(poradi) : nullptr;
        if (!stejne || Trida(stejne) != Trida(fokus)) {
            chyby << kde + QStringLiteral("the field ") + Jmeno(fokus) + QStringLiteral(" is not found again");
            continue;
        }
        ++zapsano;
        QString ted;
        if (!napsano.isEmpty()) {
            TextPole(stejne, ted);
            const double a = CisloVPoli(napsano), b = CisloVPoli(ted);
            const bool stejny = std::isnan(a) ? ted == napsano : std::abs(a - b) < 1e-9;
            if (!stejny) chyby << kde + Jmeno(fokus) + QStringLiteral(" typed \"") + napsano + QStringLiteral("\", shows \"") + ted + QLatin1Char('"');
        } else if (auto *b = qobject_cast<QCheckBox *>(stejne)) {
            if (b->isChecked() != zaskrtnuto) chyby << kde + Jmeno(fokus) + QStringLiteral(" ticked by Space, not kept");
        } else if (auto *c = qobject_cast<QComboBox *>(stejne)) {
            if (c->currentIndex() != polozka) chyby << kde + Jmeno(fokus) + QStringLiteral(" chosen by an arrow key, not kept");
        }
        g->hide();
    }
    EXPECT_GT(dialogu, 40);
    EXPECT_GT(zapsano, dialogu / 2);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// Each colour swatch of an element dialog and of the hatch dialog opens the colour picker with
// the Alt+letter its caption underlines, and no other control of the dialog takes that letter.
TEST(FokusDialogu, EverySwatchOpensThePickerWithItsOwnLetter) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    QStringList chyby;
    int barev = 0;
    const auto zkus = [&](QDialog *d, const QString &kde) {
        d->show();
        if (!Cekani::Aktivni(d)) {
            chyby << kde + QStringLiteral("never active");
            return;
        }
        for (const QString &k : KontrolaOken::KolizeMnemonik(d)) chyby << kde + k;
        for (tBarva *b : d->findChildren<tBarva *>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const QKeySequence klavesa = QKeySequence::mnemonic(b->Popisek());
            if (klavesa.isEmpty()) continue;
            ++barev;
            // The keys reach the dialog once it is active again after the picker before.
            d->activateWindow();
            if (!Cekani::Aktivni(d)) {
                chyby << kde + QStringLiteral("not active again");
                return;
            }
            bool otevreno = false;
            QObject stisk;  // the answer goes with this key press, whose locals it captures
            QTimer::singleShot(0, &stisk, [&] {
                QWidget *m = QApplication::activeModalWidget();
                otevreno = dynamic_cast<TVyberBarvyForm *>(m) != nullptr;
                if (auto *dm = qobject_cast<QDialog *>(m); dm && dm != d) dm->reject();
            });
            QTest::keySequence(d, klavesa);
            Cekani::Obehni();
            if (!otevreno) chyby << kde + QStringLiteral("\"") + b->Popisek() + QStringLiteral("\": ") + klavesa.toString() + QStringLiteral(" opens no picker");
        }
        d->hide();
    };
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    for (int i = 0; i < pocet; ++i) {
        tPrvekSDialogem p(tabulka[i].Kod);
        if (!p.prvek || !p.f) continue;
        zkus(p.f, QString::fromUtf8(tabulka[i].Trida) + QStringLiteral(" (") + p.f->windowTitle() + QStringLiteral("): "));
    }
    TVyberSrafovaniForm srafovani;
    zkus(&srafovani, QStringLiteral("Šrafování: "));
    EXPECT_GT(barev, 10);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// A picture stored in the project (pasted with "Vložit") opens its dialog on the first field
// that takes a value, not on the read-only "(vložený)": a number typed at once and Enter land
// in the picture.
TEST(FokusDialogu, AStoredPictureOpensOnAFieldThatTakesTheNumberTyped) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tZrusJine jine;
    tPrvekSDialogem p(kpObrazekVProjektu);
    ASSERT_TRUE(p.f);
    QImage img(30, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    QGuiApplication::clipboard()->setImage(img);
    jine.nechat = p.f;
    p.f->show();
    ASSERT_TRUE(Cekani::Aktivni(p.f));
    QPushButton *vlozit = p.f->findChild<QPushButton *>(QStringLiteral("aVlozit"));
    ASSERT_TRUE(vlozit);
    QTest::mouseClick(vlozit, Qt::LeftButton);
    QTest::mouseClick(p.f->OK, Qt::LeftButton);
    ASSERT_EQ(p.f->result(), QDialog::Accepted);

    const auto otevri = [&] {
        auto *g = dynamic_cast<TVecForm *>(VytvorFormularPrvku(kpObrazekVProjektu));
        g->Nastav(&p.vyber, nullptr, false);
        jine.nechat = g;
        g->show();
        EXPECT_TRUE(Cekani::Aktivni(g));
        return std::unique_ptr<TVecForm>(g);
    };
    std::unique_ptr<TVecForm> g = otevri();
    QLineEdit *vlozeny = g->findChild<QLineEdit *>(QStringLiteral("eSouborVlozeny"));
    ASSERT_TRUE(vlozeny && vlozeny->isVisible()) << "the picture is not shown as stored";
    QWidget *fokus = Pole(QApplication::focusWidget());
    QString puvodni;
    ASSERT_TRUE(TextPole(fokus, puvodni)) << "opens with the focus on " << Jmeno(fokus).toStdString();
    const double c = CisloVPoli(puvodni);
    ASSERT_FALSE(std::isnan(c)) << Jmeno(fokus).toStdString() << " shows \"" << puvodni.toStdString() << '"';
    const QString napsano = QString::number(std::floor(c) + 1);
    QTest::keyClicks(QApplication::focusWidget(), napsano);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(g->result(), QDialog::Accepted) << (zpravy.zaznamy.empty() ? std::string() : zpravy.zaznamy.back().text.toStdString());
    const int poradi = int(g->findChildren<QWidget *>().indexOf(fokus));
    g = otevri();
    QString ted;
    ASSERT_TRUE(TextPole(g->findChildren<QWidget *>().value(poradi), ted));
    EXPECT_DOUBLE_EQ(CisloVPoli(ted), CisloVPoli(napsano)) << "typed " << napsano.toStdString() << ", shows " << ted.toStdString();
    g->hide();
}

// The carousel's colour swatch is on the Tab way of its dialog like every other control: Tab
// brings the focus to it, Space opens the colour picker, and the colour chosen there is the
// carousel's after OK.
TEST(FokusDialogu, TabReachesTheCarouselsSwatchAndSpaceOpensThePicker) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tPrvekSDialogem p(kpKolotoc);
    ASSERT_TRUE(p.f);
    p.f->show();
    ASSERT_TRUE(Cekani::Aktivni(p.f));
    tBarva *b = p.f->findChild<tBarva *>();
    ASSERT_TRUE(b);
    for (int i = 0; i < 20 && QApplication::focusWidget() != b; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b) << "Tab never reaches the swatch";
    bool otevreno = false;
    QObject stisk;
    QTimer::singleShot(0, &stisk, [&] {
        auto *v = dynamic_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
        otevreno = v != nullptr;
        if (!v) return;
        tDrawGrid *g;
        int sl, r;
        if (v->BunkaPalety(30, g, sl, r)) QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(sl, r).center());
        QTest::mouseClick(v->btnOk, Qt::LeftButton);
    });
    QTest::keyClick(b, Qt::Key_Space);
    ASSERT_TRUE(otevreno) << "Space on the swatch opened no picker";
    EXPECT_EQ(b->GetBarva(), 30);
    // The focus back on the swatch shows as a frame: its pixels differ from the swatch's
    // once Tab took the focus on.
    p.f->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(p.f));
    ASSERT_EQ(QApplication::focusWidget(), b) << "the focus after the picker is on " << Jmeno(QApplication::focusWidget()).toStdString();
    const QImage sFokusem = b->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), b);
    EXPECT_NE(b->grab().toImage(), sFokusem) << "no focus frame tells the focused swatch";
    QTest::mouseClick(p.f->OK, Qt::LeftButton);
    ASSERT_EQ(p.f->result(), QDialog::Accepted);
    EXPECT_EQ(static_cast<tKolotoc *>(p.prvek)->barva, 30);
}
