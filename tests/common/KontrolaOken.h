#pragma once
// What a user sees of a window, checked the way a user reads it: every text on it, where an
// "&" followed by a letter is a mnemonic that was meant to be hidden (a label without a buddy,
// a caption, a list or table cell, a tooltip shows it as a character), and whether the window
// with its buttons fits a screen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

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
        } else if (auto *t = qobject_cast<QToolButton *>(w); t && t->defaultAction()) {
            // A tool button of an action shows its icon text, which drops the "&" unless it
            // was set apart.
            zkus(w, QStringLiteral("tlačítko"), t->defaultAction()->iconText());
        }
        for (QAction *a : w->actions())
            if (!qobject_cast<QMenu *>(w)) zkus(w, QStringLiteral("nápověda akce"), a->toolTip());
    }
    return chyby;
}

// The height at which Qt shows a new window on a screen of that size: its size hint, but no
// more than two thirds of the screen where its layout may grow, and never below its minimum.
inline QSize VelikostPriZobrazeni(QWidget *okno, QSize obrazovka) {
    if (okno->minimumSize() == okno->maximumSize()) return okno->minimumSize();
    QSize s = okno->sizeHint();
    if (QLayout *l = okno->layout()) {
        const Qt::Orientations roste = l->expandingDirections();
        if (roste & Qt::Horizontal) s.setWidth(std::min(s.width(), obrazovka.width() * 2 / 3));
        if (roste & Qt::Vertical) s.setHeight(std::min(s.height(), obrazovka.height() * 2 / 3));
    }
    return s.expandedTo(okno->minimumSizeHint()).expandedTo(okno->minimumSize());
}

// What keeps the window from fitting the screen with a title bar: its size, and any shown
// push button that its own layout puts outside it.
inline QStringList NevejdeSe(QWidget *okno, QSize obrazovka = {1280, 800}) {
    QStringList chyby;
    const QSize s = VelikostPriZobrazeni(okno, obrazovka);
    if (s.height() + kTitulek > obrazovka.height() || s.width() > obrazovka.width())
        chyby << QStringLiteral("%1 × %2 px (+ %3 px title bar) on a screen of %4 × %5")
                     .arg(s.width()).arg(s.height()).arg(kTitulek).arg(obrazovka.width()).arg(obrazovka.height());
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
    const int titulek = r == okno->geometry() ? kTitulek : 0;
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

// What the user cannot read whole on the window at the size it opens with: a caption of a
// label, check box, radio button, push button or group narrower than its text, or a control
// its own parents cut off. Every page of a tab widget is looked at, as the user turns them.
inline QStringList UrizleTexty(QWidget *okno, QSize obrazovka = {1280, 800}) {
    QStringList chyby;
    okno->resize(VelikostPriZobrazeni(okno, obrazovka));
    const auto bezMnemoniky = [](QString t) {
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(QLatin1Char('&'));
        t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        return t;
    };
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
    prohledej();
    for (QTabWidget *t : okno->findChildren<QTabWidget *>()) {
        if (!t->isVisibleTo(okno)) continue;
        const int byla = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == byla || !t->isTabEnabled(i) || !t->isTabVisible(i)) continue;
            t->setCurrentIndex(i);
            prohledej();
        }
        t->setCurrentIndex(byla);
    }
    chyby.removeDuplicates();
    return chyby;
}

} // namespace KontrolaOken
