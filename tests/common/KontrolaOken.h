#pragma once
// What a user sees of a window, checked the way a user reads it: every text on it, where an
// "&" followed by a letter is a mnemonic that was meant to be hidden (a label without a buddy,
// a caption, a list or table cell, a tooltip shows it as a character), whether every label,
// button and cell shows its text whole, and whether the window with its buttons fits a screen.
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QStyle>
#include <QTextDocument>
#include <QTreeView>
#include <QStringList>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include "Cekani.h"
#include "CestyBuildu.h"
#include "core/ui/Barva.h"

namespace KontrolaOken {

// A title bar a desktop adds over the window's own height.
inline constexpr int kTitulek = 30;

// A mnemonic "&" left in a text the user reads as it stands ("&&" and "A & B" are meant).
inline bool MaMnemoniku(const QString &text) {
    static const QRegularExpression mnemonika(QStringLiteral("(^|[^&])&[^&\\s]"));
    return mnemonika.match(text).hasMatch();
}

// How a failure names the control: its object name, else its class.
inline QString Popis(const QWidget *w) {
    QString jmeno = w->objectName();
    if (jmeno.isEmpty()) jmeno = QString::fromLatin1(w->metaObject()->className());
    return jmeno;
}

// Every text of the window (and of its children, shown or on another page) that shows an
// "&" of a mnemonic, as "where: text".
inline QStringList ViditelneAmpersandy(QWidget *okno) {
    QStringList chyby;
    const auto zkus = [&](const QWidget *w, const QString &co, const QString &text) {
        if (MaMnemoniku(text)) chyby << Popis(w) + QStringLiteral(" (") + co + QStringLiteral("): ") + text;
    };
    zkus(okno, QStringLiteral("titulek"), okno->windowTitle());
    QList<QWidget *> vse = okno->findChildren<QWidget *>();
    vse.prepend(okno);
    for (QWidget *w : vse) {
        zkus(w, QStringLiteral("nápověda"), w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A label shows its "&" as a mnemonic only when it leads to a buddy.
            if (!l->buddy() && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()))
                zkus(w, QStringLiteral("popisek"), l->text());
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i) zkus(w, QStringLiteral("položka"), c->itemText(i));
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *m = v->model();
            if (!m) continue;
            for (int s = 0; s < m->columnCount(); ++s)
                zkus(w, QStringLiteral("záhlaví"), m->headerData(s, Qt::Horizontal).toString());
            // The first rows say enough: the texts of a long list come from data, not from us.
            for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
                for (int s = 0; s < m->columnCount(); ++s)
                    zkus(w, QStringLiteral("buňka"), m->data(m->index(r, s)).toString());
        }
        // A tool button draws the "&" of its text (an action's icon text set apart keeps it) as
        // the underlined letter that Alt presses, as a push button does: nothing shows it.
        for (QAction *a : w->actions())
            if (!qobject_cast<QMenu *>(w)) zkus(w, QStringLiteral("nápověda akce"), a->toolTip());
    }
    return chyby;
}

// A text as it is drawn: a mnemonic's "&" hidden, "&&" shown as one.
inline QString BezMnemoniky(const QString &text) {
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            t += text[++i];
            continue;
        }
        t += text[i];
    }
    return t;
}

// The letter of a text's mnemonic ("&x" makes Alt+X), lower-case; none without one.
inline QChar PismenoMnemoniky(const QString &text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].isSpace() ? QChar() : text[i + 1].toLower();
    }
    return {};
}

// Letters that more than one text of a list of "where", "text" pairs takes, each as
// "Alt+X: where "text", where "text"": the key then reaches only one of them, or each in turn.
inline QStringList KolizePismen(const std::vector<std::pair<QString, QString>> &texty, const QString &predpona = {}) {
    QMap<QChar, QStringList> kdo;
    for (const auto &[kde, text] : texty)
        if (const QChar c = PismenoMnemoniky(text); !c.isNull()) kdo[c] << kde + QStringLiteral(" \"") + text + QLatin1Char('"');
    QStringList chyby;
    for (auto i = kdo.cbegin(); i != kdo.cend(); ++i)
        if (i.value().size() > 1)
            chyby << predpona + QStringLiteral("Alt+") + i.key().toUpper() + QStringLiteral(": ") + i.value().join(QStringLiteral(", "));
    return chyby;
}

// Mnemonics that two controls the user sees at once in the window share (buttons, labels of a
// field, group titles, tabs, a menu bar's menus), and within each menu of the window, its
// submenus included, two of its items.
inline QStringList KolizeMnemonik(QWidget *okno) {
    std::vector<std::pair<QString, QString>> texty;
    QList<QMenu *> menu;
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (auto *m = qobject_cast<QMenu *>(w)) {
            menu << m;
            continue;
        }
        if (w->window() != okno || !w->isVisibleTo(okno)) continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) texty.emplace_back(Popis(w), b->text());
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) texty.emplace_back(Popis(w), l->text());
        else if (auto *s = qobject_cast<tBarva *>(w)) texty.emplace_back(Popis(w), s->Popisek());
        else if (auto *g = qobject_cast<QGroupBox *>(w)) texty.emplace_back(Popis(w), g->title());
        else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) texty.emplace_back(Popis(w), t->tabText(i));
        } else if (auto *mb = qobject_cast<QMenuBar *>(w)) {
            for (QAction *a : mb->actions())
                if (a->isVisible()) texty.emplace_back(Popis(w), a->text());
        }
    }
    QStringList chyby = KolizePismen(texty);
    for (QMenu *m : menu) {
        std::vector<std::pair<QString, QString>> polozky;
        for (QAction *a : m->actions())
            if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty()) polozky.emplace_back(QStringLiteral("item"), a->text());
        const QString jmeno = m->title().isEmpty() ? Popis(m) : BezMnemoniky(m->title());
        chyby << KolizePismen(polozky, QStringLiteral("menu \"") + jmeno + QStringLiteral("\": "));
    }
    return chyby;
}

// Items of the window's menus (its menu bar's, their submenus and the drop-down and popup
// menus it holds) that show no underlined letter, as "menu "title": item": in an open menu
// such an item has no key, and the first letter of its text may be another item's.
inline QStringList PolozkyBezPismene(QWidget *okno) {
    QStringList chyby;
    for (QMenu *m : okno->findChildren<QMenu *>()) {
        const QString jmeno = m->title().isEmpty() ? Popis(m) : BezMnemoniky(m->title());
        for (QAction *a : m->actions())
            if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty() && PismenoMnemoniky(a->text()).isNull())
                chyby << QStringLiteral("menu \"") + jmeno + QStringLiteral("\": ") + a->text();
    }
    return chyby;
}

// Whether a caption holds anything a letter could stand for (not "...", "<", "+").
inline bool MaPismenoKVolbe(const QString &text) {
    for (const QChar c : BezMnemoniky(text))
        if (c.isLetterOrNumber()) return true;
    return false;
}

// The button Esc presses: a button box's rejecting answer, a message box's escape button, the
// program's "Storno" (the dialogs' own one also where it reads "Zavřít"). It needs no letter
// of its own, as nowhere in the program.
inline bool TlacitkoEsc(const QAbstractButton *b) {
    if (auto *box = qobject_cast<QDialogButtonBox *>(b->parentWidget()))
        if (box->buttonRole(const_cast<QAbstractButton *>(b)) == QDialogButtonBox::RejectRole) return true;
    if (auto *mb = qobject_cast<QMessageBox *>(b->window()); mb && mb->escapeButton() == b) return true;
    return BezMnemoniky(b->text()).trimmed() == QStringLiteral("Storno") || b->objectName() == QStringLiteral("btnStorno");
}

// A button that types its one symbol into the text being written (², ½, Ø): it takes no focus,
// so the text keeps it, and its symbol is no key of the keyboard an underline could name.
inline bool TlacitkoSymbolu(const QAbstractButton *b) {
    const QString t = BezMnemoniky(b->text()).trimmed();
    return qobject_cast<const QPushButton *>(b) && b->focusPolicy() == Qt::NoFocus && t.size() == 1 &&
           t[0].unicode() >= 0x80;
}

// Captions of buttons found without a letter and not given one yet, one a line in
// tests/common/tlacitka_bez_pismene.txt (the first line of the caption as the button shows
// it, "#" starts a comment): the
// checks pass over them and fail on any other. A caption given its letter is taken off the list.
inline const QSet<QString> &TlacitkaBezPismeneZnama() {
    static const QSet<QString> znama = [] {
        QSet<QString> s;
        QFile f(QStringLiteral(HORTANA_SOURCE_DIR "/tests/common/tlacitka_bez_pismene.txt"));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString &radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (!radek.trimmed().isEmpty() && !radek.startsWith(QLatin1Char('#'))) s.insert(radek.trimmed());
        return s;
    }();
    return znama;
}

// A scale preset ("1 : 100", "1:50") of a row of usual scales that puts its number into the
// field beside it, where the field's own control with a letter ("ji&né - 1 :", "&Měřítko: 1:")
// lets the user type any scale: the row (up to seventeen presets, their digits shared) needs
// no letters of its own, as the keyboard reaches every scale through that field.
inline bool PredvolbaMeritka(const QAbstractButton *b) {
    static const QRegularExpression meritko(QStringLiteral("^1 ?: ?[0-9]+$"));
    static const QRegularExpression pole(QStringLiteral("1 ?:$"));
    if (!meritko.match(BezMnemoniky(b->text()).trimmed()).hasMatch() || !b->parentWidget()) return false;
    for (QWidget *w : b->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) text = l->text();
        else if (auto *t = qobject_cast<QAbstractButton *>(w)) text = t->text();
        if (!PismenoMnemoniky(text).isNull() && pole.match(BezMnemoniky(text).trimmed()).hasMatch()) return true;
    }
    return false;
}

// Push buttons, check boxes and radio buttons with a caption that the user sees in the window
// (on the page shown now; a window of a project in the main window: in it) and that show no
// underlined letter, as "where "caption"": Alt with a letter cannot reach them. The button Esc
// presses is left out.
inline QStringList TlacitkaBezPismene(QWidget *okno) {
    QStringList chyby;
    for (QAbstractButton *b : okno->findChildren<QAbstractButton *>()) {
        if (b->window() != okno->window() || !b->isVisibleTo(okno) || b->objectName().startsWith(QStringLiteral("qt_"))) continue;
        if (!qobject_cast<QPushButton *>(b) && !qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b)) continue;
        if (!MaPismenoKVolbe(b->text()) || !PismenoMnemoniky(b->text()).isNull() || TlacitkoEsc(b) || PredvolbaMeritka(b) || TlacitkoSymbolu(b)) continue;
        bool vBunce = false;
        for (QWidget *r = b->parentWidget(); r && r != okno && !vBunce; r = r->parentWidget())
            vBunce = qobject_cast<QAbstractItemView *>(r) != nullptr;
        if (!vBunce && !TlacitkaBezPismeneZnama().contains(b->text().section(QLatin1Char('\n'), 0, 0).trimmed())) chyby << Popis(b) + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    }
    return chyby;
}

// One menu as the user sees it open, its submenus too: items that show no underlined letter
// (the menu then gives them no key) and letters two items share, each prefixed "menu "title": ".
inline QStringList PismenaNabidky(QMenu *m, const QString &jmeno = {}) {
    QStringList chyby;
    std::vector<std::pair<QString, QString>> polozky;
    const QString nazev = !jmeno.isEmpty() ? jmeno : m->title().isEmpty() ? Popis(m) : BezMnemoniky(m->title());
    const QString predpona = QStringLiteral("menu \"") + nazev + QStringLiteral("\": ");
    for (QAction *a : m->actions()) {
        if (!a->isVisible() || a->isSeparator() || !MaPismenoKVolbe(a->text())) continue;
        polozky.emplace_back(QStringLiteral("item"), a->text());
        if (PismenoMnemoniky(a->text()).isNull()) chyby << predpona + QStringLiteral("no letter: ") + a->text();
        if (a->menu() && a->menu() != m) chyby << PismenaNabidky(a->menu(), nazev + QStringLiteral(" → ") + BezMnemoniky(a->text()));
    }
    chyby << KolizePismen(polozky, predpona);
    return chyby;
}

// The menus the right button opens on the window's lists and fields that show their own
// actions (Qt makes such a menu as it opens): each item with a letter of its own.
inline QStringList NabidkyAkciBezPismen(QWidget *okno) {
    QStringList chyby;
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (w->contextMenuPolicy() != Qt::ActionsContextMenu || w->actions().isEmpty()) continue;
        std::vector<std::pair<QString, QString>> polozky;
        const QString predpona = QStringLiteral("menu of ") + Popis(w) + QStringLiteral(": ");
        for (QAction *a : w->actions()) {
            if (!a->isVisible() || a->isSeparator() || !MaPismenoKVolbe(a->text())) continue;
            polozky.emplace_back(QStringLiteral("item"), a->text());
            if (PismenoMnemoniky(a->text()).isNull()) chyby << predpona + QStringLiteral("no letter: ") + a->text();
        }
        chyby << KolizePismen(polozky, predpona);
    }
    return chyby;
}

// A number as a field shows it: digits with a sign and a decimal separator (no expression).
inline bool JeCislo(const QString &text) {
    static const QRegularExpression cislo(QStringLiteral("^[-+\\x{2212}]?[0-9][0-9 \\x{a0}\\x{202f}]*([.,][0-9]+)?$|^[-+\\x{2212}]?[.,][0-9]+$"));
    return cislo.match(text.trimmed()).hasMatch();
}

// The control that holds an edit: its spin box or drop-down list, else the edit.
inline QWidget *DrzitelPole(QLineEdit *e) {
    QWidget *r = e->parentWidget();
    return qobject_cast<QComboBox *>(r) || qobject_cast<QAbstractSpinBox *>(r) ? r : e;
}

// The widest text a number field must show whole, or an empty text when the field holds no
// number: a spin box each value of its range with its prefix and suffix, an edit showing a
// decimal that number and any length to the millimetre ("00,000") and one showing a whole
// number four digits, an editable list its values.
inline QString CisloVPoli(QLineEdit *e) {
    const QFontMetrics fm = e->fontMetrics();
    const auto sirsi = [&fm](const QStringList &texty) {
        QString nej;
        for (const QString &t : texty)
            if (fm.horizontalAdvance(t) > fm.horizontalAdvance(nej)) nej = t;
        return nej;
    };
    const QLocale l = e->locale();
    if (auto *sb = qobject_cast<QSpinBox *>(e->parentWidget())) {
        const auto t = [&](int v) { return sb->prefix() + l.toString(v) + sb->suffix(); };
        return sirsi({e->text(), t(sb->minimum()), t(sb->maximum()),
                      sb->minimum() == sb->value() && !sb->specialValueText().isEmpty() ? sb->specialValueText() : QString()});
    }
    if (auto *sb = qobject_cast<QDoubleSpinBox *>(e->parentWidget())) {
        const auto t = [&](double v) { return sb->prefix() + l.toString(v, 'f', sb->decimals()) + sb->suffix(); };
        return sirsi({e->text(), t(sb->minimum()), t(sb->maximum()),
                      sb->minimum() == sb->value() && !sb->specialValueText().isEmpty() ? sb->specialValueText() : QString()});
    }
    if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()) || !JeCislo(e->text())) return {};
    const QString delka = QStringLiteral("00") + l.decimalPoint() + QStringLiteral("000");
    // An editable list offers its values: a list of whole numbers (a percentage) holds the
    // widest of them; one with a decimal among them, or a decimal typed, any length.
    if (auto *c = qobject_cast<QComboBox *>(e->parentWidget())) {
        QStringList texty{e->text()};
        for (int i = 0; i < c->count(); ++i) texty << c->itemText(i);
        bool desetinne = false;
        for (const QString &t : texty) desetinne = desetinne || t.contains(u',') || t.contains(u'.');
        if (desetinne) texty << delka;
        return sirsi(texty);
    }
    // An edit: a decimal any length to the millimetre, a whole number (an age, a count, a size
    // in centimetres) four digits.
    const bool desetinne = e->text().contains(u',') || e->text().contains(u'.');
    return sirsi({e->text(), desetinne ? delka : QStringLiteral("0000")});
}

// The widest line of a text in a font.
inline int SirkaTextu(const QFontMetrics &fm, const QString &text) {
    int w = 0;
    for (const QString &radek : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(radek));
    return w;
}

// Every label, button, group's title, drop-down list's choice, read-only field and list, table
// or tree cell of the window, as it is laid out now, whose text does not fit where it is drawn:
// cut at its edge, elided with "...", or (a wrapped label) taller than the room it was given,
// so that it runs into what lies below. Each as "where: text". Only what the user can see is
// looked at: controls shown, cells of rows and columns shown (also rows scrolled out of view
// and the rows of a tree's expanded branches). A field the user types into scrolls its text,
// as every editor does: only one that just shows a value (read-only) has to show it whole.
inline QStringList OrezaneTexty(QWidget *okno) {
    QStringList chyby;
    const auto chyba = [&](const QWidget *w, const QString &co, const QString &text) {
        chyby << Popis(w) + QStringLiteral(" (") + co + QStringLiteral("): ") + text.simplified();
    };
    if (okno->layout()) okno->layout()->activate();
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(okno) || w->width() <= 0 || w->height() <= 0) continue;
        // A control inside a scroll area can be scrolled to; it still has to show its own text.
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull() || l->movie()) continue;
            const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            const bool bohaty = l->textFormat() == Qt::RichText ||
                                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (l->wordWrap() || bohaty) {
                // What the label needs at its width, against what it has.
                if (l->wordWrap() && l->heightForWidth(l->width()) > l->height() + 1)
                    chyba(l, QStringLiteral("popisek přesahuje o %1 px").arg(l->heightForWidth(l->width()) - l->height()),
                          l->text());
                if (bohaty && !l->wordWrap()) {
                    QTextDocument d;
                    d.setDefaultFont(l->font());
                    d.setDocumentMargin(0);
                    d.setHtml(l->text());
                    if (d.idealWidth() > r.width() + 1) chyba(l, QStringLiteral("popisek oříznut"), d.toPlainText());
                }
                continue;
            }
            const QString t = l->buddy() ? BezMnemoniky(l->text()) : l->text();
            const QFontMetrics fm(l->font());
            const int radku = int(t.count(QLatin1Char('\n'))) + 1;
            if (SirkaTextu(fm, t) > r.width() + 1 || fm.height() * radku > r.height() + 2)
                chyba(l, QStringLiteral("popisek oříznut"), t);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty()) continue;
            const QString t = BezMnemoniky(b->text());
            int potreba = 0;
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
                potreba = b->sizeHint().width();
            } else if (qobject_cast<QPushButton *>(b)) {
                // The text, its icon and the style's margins: the width a style adds on top
                // to make short buttons look alike is no part of the need.
                const int okraj = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                  2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                potreba = SirkaTextu(b->fontMetrics(), t) + okraj + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            } else if (auto *tb = qobject_cast<QToolButton *>(b)) {
                // A button of a command the window hides in its mode shows it greyed.
                if (tb->defaultAction() && !tb->defaultAction()->isVisible()) {
                    chyba(b, QStringLiteral("tlačítko skrytého příkazu"), t);
                    continue;
                }
                if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->icon().isNull()) continue;
                // A caption the program shortened with "…" for a narrow toolbar.
                if (const QAction *a = tb->defaultAction(); a && t.endsWith(QChar(0x2026))) {
                    const QString cely = BezMnemoniky(a->text());
                    if (cely != t && cely.startsWith(t.chopped(1))) {
                        chyba(b, QStringLiteral("tlačítko zkráceno"), t);
                        continue;
                    }
                }
                potreba = tb->sizeHint().width();
            } else {
                continue;
            }
            if (potreba > b->width() + 1) chyba(b, QStringLiteral("tlačítko o %1 px užší").arg(potreba - b->width()), t);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            // The title is drawn on the frame's top edge and cut at the group's right edge.
            if (g->title().isEmpty()) continue;
            const QString t = BezMnemoniky(g->title());
            int potreba = g->fontMetrics().horizontalAdvance(t) + 12;
            if (g->isCheckable()) potreba += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
            if (potreba > g->width() + 1) chyba(g, QStringLiteral("titulek skupiny o %1 px užší").arg(potreba - g->width()), t);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            // The choice shown in a drop-down list (the typed one of an editable list scrolls).
            if (c->isEditable() || c->currentText().isEmpty()) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = false;
            o.frame = c->hasFrame();
            o.currentText = c->currentText();
            o.currentIcon = c->itemIcon(c->currentIndex());
            o.iconSize = c->iconSize();
            const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            int potreba = SirkaTextu(c->fontMetrics(), o.currentText) + 2;
            if (!o.currentIcon.isNull()) potreba += o.iconSize.width() + 4;
            if (potreba > pole.width() + 1)
                chyba(c, QStringLiteral("vybraná položka o %1 px užší").arg(potreba - pole.width()), o.currentText);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (e->echoMode() != QLineEdit::Normal) continue;
            // A field the user types a text into scrolls it; one that holds a number (a spin
            // box, an edit or an editable list showing a number) shows it whole, as it shows
            // any value of its kind: a spin box each value of its range, an edit a length to
            // the millimetre.
            const QString text = CisloVPoli(e);
            const bool cislo = !text.isEmpty();
            if (!cislo && (!e->isReadOnly() || e->text().isEmpty())) continue;
            if (!cislo && (qobject_cast<QComboBox *>(e->parentWidget()) || qobject_cast<QAbstractSpinBox *>(e->parentWidget())))
                continue;
            const QMargins m = e->textMargins();
            const int ramecek = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            // Qt keeps 2 px on either side of the text inside the frame.
            const QString ukazat = cislo ? text : e->text();
            const int potreba = e->fontMetrics().horizontalAdvance(ukazat) + ramecek + 4 + m.left() + m.right();
            if (potreba > e->width() + 1)
                chyba(DrzitelPole(e), (cislo ? QStringLiteral("číselné pole o %1 px užší") : QStringLiteral("pole jen ke čtení o %1 px užší"))
                                   .arg(potreba - e->width()),
                      ukazat);
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            // A column's caption is elided in its section like a cell.
            const QAbstractItemModel *m = h->model();
            if (!m) continue;
            const int okraj = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
                const QString t = m->headerData(s, h->orientation()).toString();
                if (t.isEmpty()) continue;
                QFont pismo = h->font();
                if (const QVariant f = m->headerData(s, h->orientation(), Qt::FontRole); f.canConvert<QFont>())
                    pismo = f.value<QFont>();
                int potreba = SirkaTextu(QFontMetrics(pismo), t) + 2 * okraj;
                if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
                    potreba += h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) + okraj;
                const int ma = h->orientation() == Qt::Horizontal ? h->sectionSize(s) : h->width();
                if (potreba > ma + 1)
                    chyba(h, QStringLiteral("záhlaví sloupce o %1 px užší").arg(potreba - ma), t);
            }
        } else if (auto *tb = qobject_cast<QTabBar *>(w)) {
            // Every tab whole and in sight: none elided, none behind the scroll arrows.
            const int okraj = tb->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tb);
            bool sipky = false;
            for (QToolButton *s : tb->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
                sipky = sipky || s->isVisibleTo(tb);
            for (int i = 0; i < tb->count(); ++i) {
                if (!tb->isTabVisible(i)) continue;
                const QString t = BezMnemoniky(tb->tabText(i));
                const QRect r = tb->tabRect(i);
                const int potreba = tb->fontMetrics().horizontalAdvance(t) + okraj +
                                    (tb->tabIcon(i).isNull() ? 0 : tb->iconSize().width() + 4);
                if (sipky || !tb->rect().contains(r))
                    chyba(tb, QStringLiteral("karta za šipkami posuvu"), t);
                else if (tb->shape() <= QTabBar::TriangularSouth && potreba > r.width() + 1)
                    chyba(tb, QStringLiteral("karta o %1 px užší").arg(potreba - r.width()), t);
            }
        } else if (auto *panel = qobject_cast<QToolBar *>(w)) {
            // Actions a toolbar has no room for wait behind its "»" button.
            const auto *rozsireni = panel->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            if (rozsireni && rozsireni->isVisibleTo(panel)) {
                QStringList skryte;
                for (QAction *a : panel->actions()) {
                    QWidget *aw = panel->widgetForAction(a);
                    if (!a->isSeparator() && a->isVisible() && (!aw || !aw->isVisibleTo(panel)))
                        skryte << BezMnemoniky(a->text());
                }
                chyba(panel, QStringLiteral("akce za »"), skryte.join(QStringLiteral(", ")));
            }
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *m = v->model();
            if (!m) continue;
            // A table's column lies behind its scroll bar while a screen of 1280 px would have
            // room for them all: the window opens too narrow for it. (A table wider than any
            // screen scrolls; so does one wider than the narrower screen the window stands on,
            // which a window sized to its contents keeps within.)
            const int obrazovka = okno->screen() ? std::min(1280, okno->screen()->availableGeometry().width()) : 1280;
            const QHeaderView *zahlavi = qobject_cast<QTableView *>(v)  ? qobject_cast<QTableView *>(v)->horizontalHeader()
                                         : qobject_cast<QTreeView *>(v) ? qobject_cast<QTreeView *>(v)->header()
                                                                        : nullptr;
            if (zahlavi && v->horizontalScrollBar()->isVisibleTo(v) && m->rowCount() > 0 &&
                zahlavi->length() + okno->width() - v->viewport()->width() <= obrazovka) {
                QStringList schovane;
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QRect r = v->visualRect(m->index(0, c));
                    if (r.width() > 0 && (r.left() < 0 || r.right() > v->viewport()->width()))
                        schovane << m->headerData(c, Qt::Horizontal).toString();
                }
                chyba(v, QStringLiteral("sloupce za posuvníkem"), schovane.join(QStringLiteral(", ")));
            }
            // A short list (a few fixed choices) shows all its rows without scrolling. (A grid
            // of pictures with no text, a gallery of patterns or textures, scrolls like a page.)
            bool sTextem = false;
            for (int r = 0; r < m->rowCount() && !sTextem; ++r)
                for (int c = 0; c < m->columnCount() && !sTextem; ++c)
                    sTextem = !m->data(m->index(r, c)).toString().isEmpty();
            if (!qobject_cast<QTreeView *>(v) && sTextem && m->rowCount() > 1 && m->rowCount() <= 8 &&
                v->verticalScrollBar()->isVisibleTo(v))
                chyba(v, QStringLiteral("%1 řádků, ne všechny vidět").arg(m->rowCount()),
                      m->data(m->index(m->rowCount() - 1, 0)).toString());
            const int sirkaPohledu = v->viewport()->width();
            const int okrajTextu = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
            auto *tabulka = qobject_cast<QTableView *>(v);
            auto *strom = qobject_cast<QTreeView *>(v);
            auto *seznam = qobject_cast<QListView *>(v);
            // Every row, those of a tree's expanded branches too.
            std::vector<QModelIndex> vetve{v->rootIndex()};
            while (!vetve.empty()) {
                const QModelIndex rodic = vetve.back();
                vetve.pop_back();
                for (int r = 0; r < m->rowCount(rodic); ++r) {
                    if ((tabulka && tabulka->isRowHidden(r)) || (strom && strom->isRowHidden(r, rodic)) ||
                        (seznam && seznam->isRowHidden(r)))
                        continue;
                    if (strom && strom->isExpanded(m->index(r, 0, rodic))) vetve.push_back(m->index(r, 0, rodic));
                    for (int c = 0; c < m->columnCount(rodic); ++c) {
                        if ((tabulka && tabulka->isColumnHidden(c)) || (strom && strom->isColumnHidden(c))) continue;
                        const QModelIndex i = m->index(r, c, rodic);
                        const QString t = i.data(Qt::DisplayRole).toString();
                        const QRect rect = v->visualRect(i);
                        if (t.isEmpty() || rect.width() <= 0) continue;
                        QFont pismo = v->font();
                        if (const QVariant f = i.data(Qt::FontRole); f.canConvert<QFont>()) pismo = f.value<QFont>();
                        int potreba = SirkaTextu(QFontMetrics(pismo), t) + okrajTextu;
                        if (i.data(Qt::DecorationRole).isValid()) potreba += v->iconSize().isValid() ? v->iconSize().width() + 4 : 20;
                        if (i.data(Qt::CheckStateRole).isValid())
                            potreba += v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 4;
                        // Elided in its cell, or running past the view's right edge: a list lays
                        // each row as wide as its text, so a name longer than the list is cut
                        // there; a table's cell is cut there only when it cannot be scrolled to.
                        const bool zuzeno = !seznam && potreba > rect.width() + 1;
                        const bool posuvne = !seznam && v->horizontalScrollBar()->isVisibleTo(v);
                        const bool zaOkrajem = !posuvne && rect.left() < sirkaPohledu &&
                                               rect.left() + std::min(potreba, rect.width()) > sirkaPohledu + 1;
                        if (zuzeno || zaOkrajem) chyba(v, QStringLiteral("buňka %1,%2").arg(r).arg(c), t);
                    }
                }
            }
        }
    }
    return chyby;
}

// The width a title bar needs to show a title whole: the title in the bold application font
// and the room of the window's icon and its buttons.
inline int SirkaTitulku(const QString &titulek) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(titulek) + 120;
}

// The height at which Qt shows a new window on a screen of that size: its size hint, but no
// more than two thirds of the screen where its layout may grow, and never below its minimum.
// A window its code resized (or one already shown, which Qt sized then) comes up at that
// size. A layout whose height depends on its width (wrapped labels) gets, as Qt gives it,
// the height it needs at the width chosen.
inline QSize VelikostPriZobrazeni(QWidget *okno, QSize obrazovka) {
    if (okno->minimumSize() == okno->maximumSize()) return okno->minimumSize();
    if (okno->testAttribute(Qt::WA_Resized))
        return okno->size().expandedTo(okno->minimumSizeHint()).expandedTo(okno->minimumSize());
    QSize s = okno->sizeHint();
    if (QLayout *l = okno->layout()) {
        const Qt::Orientations roste = l->expandingDirections();
        if (roste & Qt::Horizontal) s.setWidth(std::min(s.width(), obrazovka.width() * 2 / 3));
        if (roste & Qt::Vertical) s.setHeight(std::min(s.height(), obrazovka.height() * 2 / 3));
        if (l->hasHeightForWidth()) s.setHeight(std::max(s.height(), l->totalHeightForWidth(s.width())));
    }
    return s.expandedTo(okno->minimumSizeHint()).expandedTo(okno->minimumSize());
}

// What keeps the window from fitting the screen with a title bar: its size, and any shown
// push button that its own layout puts outside it.
inline QStringList NevejdeSe(QWidget *okno, QSize obrazovka = {1280, 800}) {
    QStringList chyby;
    // As it comes up: a window is polished before it is first shown.
    okno->ensurePolished();
    const QSize s = VelikostPriZobrazeni(okno, obrazovka);
    if (s.height() + kTitulek > obrazovka.height() || s.width() > obrazovka.width())
        chyby << QStringLiteral("%1 × %2 px (+ %3 px title bar) on a screen of %4 × %5")
                     .arg(s.width()).arg(s.height()).arg(kTitulek).arg(obrazovka.width()).arg(obrazovka.height());
    // A dialog narrower than its title shows the title bar's text cut in the middle.
    if (qobject_cast<QDialog *>(okno) && !okno->windowTitle().isEmpty()) {
        const int potreba = SirkaTitulku(okno->windowTitle());
        if (s.width() < potreba)
            chyby << QStringLiteral("title \"%1\" needs %2 px, the window is %3 px wide")
                         .arg(okno->windowTitle()).arg(potreba).arg(s.width());
    }
    okno->resize(s);
    if (okno->layout()) okno->layout()->activate();
    for (QAbstractButton *b : okno->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(okno) || !qobject_cast<QDialog *>(okno)) continue;
        // Buttons inside a scroll area scroll into view; the dialog's own must stand inside it.
        bool vPosuvu = false;
        for (QWidget *r = b->parentWidget(); r && r != okno; r = r->parentWidget())
            vPosuvu = vPosuvu || qobject_cast<QScrollArea *>(r);
        if (vPosuvu) continue;
        const QRect r(b->mapTo(okno, QPoint(0, 0)), b->size());
        // A button of no size (a table's corner button under hidden headers) shows nothing.
        if (r.isEmpty()) continue;
        if (!okno->rect().contains(r))
            chyby << QStringLiteral("button %1 \"%2\" at %3,%4 lies outside the window")
                         .arg(Popis(b), b->text()).arg(r.x()).arg(r.y());
    }
    return chyby;
}

// The same for a window already shown on a real screen, at the size and place it has there.
inline QStringList MimoObrazovku(QWidget *okno) {
    QStringList chyby;
    if (!okno->screen()) return chyby;
    const QRect obrazovka = okno->screen()->geometry();
    const QRect r = okno->frameGeometry();
    // A maximized window's title bar lies within the work area the desktop gives it.
    const int titulek = r == okno->geometry() && !okno->isMaximized() ? kTitulek : 0;
    if (r.height() + titulek > obrazovka.height() || r.width() > obrazovka.width())
        chyby << QStringLiteral("%1 × %2 px (+ %3 px title bar) on a screen of %4 × %5")
                     .arg(r.width()).arg(r.height()).arg(titulek).arg(obrazovka.width()).arg(obrazovka.height());
    for (QAbstractButton *b : okno->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !qobject_cast<QDialog *>(okno)) continue;
        const QRect g(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!obrazovka.contains(g))
            chyby << QStringLiteral("button %1 \"%2\" lies off the screen").arg(Popis(b), b->text());
    }
    return chyby;
}

// Calls f on the window as it is, then on every page of its tab widgets and stacked pages
// that the user can turn to (one inside another page is reached through the pages that hold
// it), as the user turns them: a tab widget turns through its tabs, so that the program hears
// of it. f gets the page's name. The window is left on the pages it had.
inline void KazdaStranka(QWidget *okno, const std::function<void(const QString &strana)> &f) {
    const QList<QStackedWidget *> stosy = okno->findChildren<QStackedWidget *>();
    const auto otoc = [](QStackedWidget *s, int i) {
        if (auto *karty = qobject_cast<QTabWidget *>(s->parentWidget())) karty->setCurrentIndex(i);
        else s->setCurrentIndex(i);
    };
    std::vector<std::pair<QStackedWidget *, int>> puvodni;
    for (QStackedWidget *s : stosy) puvodni.push_back({s, s->currentIndex()});
    // Each stack is turned from the pages the window opened on.
    const auto vrat = [&] {
        for (auto i = puvodni.rbegin(); i != puvodni.rend(); ++i) otoc(i->first, i->second);
    };
    f(QString());
    for (QStackedWidget *s : stosy) {
        vrat();
        auto *karty = qobject_cast<QTabWidget *>(s->parentWidget());
        for (int i = 0; i < s->count(); ++i) {
            for (QWidget *w = s; w && w != okno; w = w->parentWidget())
                if (auto *rodic = qobject_cast<QStackedWidget *>(w->parentWidget()); rodic && rodic->indexOf(w) >= 0)
                    otoc(rodic, rodic->indexOf(w));
            if (karty && (!karty->isTabEnabled(i) || !karty->isTabVisible(i))) continue;
            otoc(s, i);
            if (!s->isVisibleTo(okno)) break;
            f(karty ? BezMnemoniky(karty->tabText(i)) : QStringLiteral("%1 %2").arg(Popis(s)).arg(i + 1));
        }
    }
    vrat();
}

// OrezaneTexty on every page of the window's tabs and stacked pages, each failure of a page
// other than the one the window opened on led by the page's name.
inline QStringList OrezaneTextyNaStrankach(QWidget *okno) {
    QStringList chyby;
    KazdaStranka(okno, [&](const QString &strana) {
        for (const QString &c : OrezaneTexty(okno)) chyby << (strana.isEmpty() ? c : strana + QStringLiteral(" / ") + c);
    });
    chyby.removeDuplicates();
    return chyby;
}

// The letters of the window on every page of its tabs and stacked pages, as the user turns
// them: two controls of a page (or two items of a menu) with one letter, a button of a page
// without one, an item of the window's menus without one.
inline QStringList PismenaNaStrankach(QWidget *okno) {
    QStringList chyby = PolozkyBezPismene(okno) + NabidkyAkciBezPismen(okno);
    KazdaStranka(okno, [&](const QString &strana) {
        for (const QString &c : KolizeMnemonik(okno) + TlacitkaBezPismene(okno))
            chyby << (strana.isEmpty() ? c : strana + QStringLiteral(" / ") + c);
    });
    chyby.removeDuplicates();
    return chyby;
}

// What the user cannot read whole on the window at the size it opens with: a caption of a
// label, check box, radio button, push button or group narrower than its text, or a control
// its own parents cut off. Every page of its tab widgets and stacked pages is looked at, as
// the user turns them.
// Unlike OrezaneTexty, which reads a window as it is laid out now (cells and wrapped labels
// too), this one sizes the window as Qt opens it first.
inline QStringList UrizleTexty(QWidget *okno, QSize obrazovka = {1280, 800}) {
    QStringList chyby;
    okno->resize(VelikostPriZobrazeni(okno, obrazovka));
    const auto bezMnemoniky = [](const QString &t) { return BezMnemoniky(t); };
    const auto prohledej = [&] {
        if (okno->layout()) okno->layout()->activate();
        for (QWidget *w : okno->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(okno)) continue;
            for (QWidget *r = w; r && r != okno; r = r->parentWidget())
                if (r->layout()) r->layout()->activate();
            int potreba = 0;
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w)) {
                if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text())) continue;
                text = l->text();
                potreba = l->minimumSizeHint().width();
            } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                if (g->title().isEmpty()) continue;
                text = g->title();
                potreba = g->fontMetrics().horizontalAdvance(bezMnemoniky(text)) + 12;
            } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !qobject_cast<QToolButton *>(w)) {
                if (b->text().isEmpty()) continue;
                text = b->text();
                potreba = qobject_cast<QPushButton *>(w)
                              ? b->fontMetrics().horizontalAdvance(bezMnemoniky(text)) + 6
                              : b->sizeHint().width();
            } else {
                continue;
            }
            if (w->width() < potreba)
                chyby << QStringLiteral("%1 \"%2\" is %3 px wide, its text needs %4 px")
                             .arg(Popis(w), text).arg(w->width()).arg(potreba);
            // A parent narrower than the control cuts it, unless the user can scroll to it.
            QRect r(QPoint(0, 0), w->size());
            for (QWidget *p = w; p && p != okno; p = p->parentWidget()) {
                if (qobject_cast<QScrollArea *>(p) || qobject_cast<QAbstractItemView *>(p)) {
                    r = QRect();
                    break;
                }
                r = QRect(p->mapToParent(r.topLeft()), r.size()).intersected(p->parentWidget()->rect());
            }
            if (!r.isNull() && r.width() < std::min(w->width(), potreba ? potreba : w->width()) - 1)
                chyby << QStringLiteral("%1 \"%2\" is cut off by its window").arg(Popis(w), text);
        }
    };
    KazdaStranka(okno, [&](const QString &) { prohledej(); });
    chyby.removeDuplicates();
    return chyby;
}

// Every window of the list shown once as it opens: what does not fit 1280 x 800 and what is
// not read whole, each line led by the window's name.
inline QStringList ChybyOken(std::initializer_list<std::pair<QWidget *, const char *>> okna) {
    QStringList chyby;
    for (const auto &[okno, jmeno] : okna) {
        const QString j = QString::fromLatin1(jmeno) + QStringLiteral(": ");
        for (const QString &c : NevejdeSe(okno)) chyby << j + c;
        okno->show();
        if (!Cekani::Ukazano(okno)) chyby << j + QStringLiteral("never shown");
        for (const QString &c : UrizleTexty(okno)) chyby << j + c;
        okno->hide();
    }
    return chyby;
}

// The class a window was made as (also one without its own meta-object), without namespaces.
inline QString TridaOkna(const QWidget *okno) {
    int stav = 0;
    char *jmeno = abi::__cxa_demangle(typeid(*okno).name(), nullptr, nullptr, &stav);
    QString t = stav == 0 && jmeno ? QString::fromLatin1(jmeno) : QString::fromLatin1(okno->metaObject()->className());
    std::free(jmeno);
    return t.section(QStringLiteral("::"), -1);
}

// The program's own window classes as its headers declare them: every class of a ui/ folder
// that derives, directly or through other classes of the program, from QDialog, QMainWindow,
// QDockWidget or the plan windows' interface, mapped to its header (relative to the source
// root). A class others derive from is left out: it is seen through them. Tests and tools
// are not the program.
inline QMap<QString, QString> TridyOkenZeZdroju(const QString &koren) {
    static const QRegularExpression trida(
        QStringLiteral("\\bclass\\s+(?:\\w+\\s+)?(\\w+)\\s*(?:final\\s*)?:([^{;]*)\\{"));
    static const QRegularExpression pristup(QStringLiteral("\\b(public|protected|private|virtual)\\b"));
    QMap<QString, QStringList> predci;
    QMap<QString, QString> soubor;
    const QString kor = QDir(koren).absolutePath() + QLatin1Char('/');
    QDirIterator it(kor, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QString rel = cesta.mid(kor.size());
        const QString prvni = rel.section(QLatin1Char('/'), 0, 0);
        if (prvni == QStringLiteral("tests") || prvni == QStringLiteral("bench") || prvni == QStringLiteral("fuzz") ||
            prvni.startsWith(QStringLiteral("build")) || prvni.startsWith(QLatin1Char('.')))
            continue;
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = trida.globalMatch(text); m.hasNext();) {
            const auto z = m.next();
            QStringList baze;
            for (QString b : z.captured(2).split(QLatin1Char(','))) {
                b = b.remove(pristup).section(QLatin1Char('<'), 0, 0).trimmed();
                if (!b.isEmpty()) baze << b.section(QStringLiteral("::"), -1);
            }
            predci[z.captured(1)] += baze;
            soubor[z.captured(1)] = rel;
        }
    }
    QSet<QString> okna{QStringLiteral("QDialog"), QStringLiteral("QMainWindow"), QStringLiteral("QDockWidget"),
                       QStringLiteral("IFormularOkna")};
    for (bool dalsi = true; dalsi;) {
        dalsi = false;
        for (auto i = predci.cbegin(); i != predci.cend(); ++i)
            if (!okna.contains(i.key()))
                for (const QString &b : i.value())
                    if (okna.contains(b)) {
                        okna.insert(i.key());
                        dalsi = true;
                        break;
                    }
    }
    QSet<QString> baze;
    for (auto i = predci.cbegin(); i != predci.cend(); ++i)
        for (const QString &b : i.value()) baze.insert(b);
    QMap<QString, QString> vysledek;
    for (const QString &t : okna)
        if (soubor.contains(t) && !baze.contains(t) && soubor[t].contains(QStringLiteral("/ui/")))
            vysledek.insert(t, soubor[t]);
    return vysledek;
}

} // namespace KontrolaOken
