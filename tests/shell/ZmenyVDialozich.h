#pragma once
// How the undo sweeps answer the dialogs of the commands they run: with a change the user makes,
// so that a command whose dialog left untouched changes nothing still changes the project and
// its undo step is put to the test. Shared by the sweep of the plan, layout and terrain windows
// and by the sweep of the 3D windows.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSpinBox>
#include <QString>
#include <QTest>
#include <set>

#include "ZahradaVHlavnimOkne.h"

namespace ZmenyVDialozich {

// Commands whose dialog, left untouched, changes nothing: their dialog is answered with a
// change, typed at the end of its first text field, and OK.
inline const std::set<QString> kSeZmenou{
    QStringLiteral("aRTUpravitParametry"),
    QStringLiteral("aNastaveniProjektu"),
    QStringLiteral("aRastr"),
    QStringLiteral("aZavlahyOznaceni"),
    QStringLiteral("aOchrannaPasma"),
    QStringLiteral("aSrafovaniPodleBarvyKvetu"),
};

inline void ZmenAPotvrd(QDialog &d) {
    for (QLineEdit *e : d.findChildren<QLineEdit *>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_End);
            QTest::keyClicks(e, QStringLiteral(" 2"));
            break;
        }
    tZahradaVHlavnimOkne::KlikniOk(d);
}

// Commands whose dialog is answered with a value changed as the user changes it: the first
// field that takes typing gets its number one higher (a text field "2" more at its end),
// else the first check box is clicked, the first list of choices moves one item down or the
// first number box one step up; then OK. Each must change the project, or the row proves
// nothing. (An element's layer and the line categories are answered with a change, each its
// own way, by the test of changes inside dialogs.)
inline const std::set<QString> kSeZmenouHodnoty{
    QStringLiteral("aUpravitVlastnosti"), QStringLiteral("aPrvekUhel"),           QStringLiteral("aPosunPrvku"),
    QStringLiteral("aOtoceniPrvku"),      QStringLiteral("aZmenaVelikostiPrvku"), QStringLiteral("aBarvaCara"),
    QStringLiteral("aTextKPrvkum"),       QStringLiteral("aStiny"),               QStringLiteral("aCislovani"),
    QStringLiteral("aSadovnickeHodnoty"), QStringLiteral("aTerenNastavitVlastnosti"),
};

inline void ZmenHodnotuAPotvrd(QDialog &d) {
    const auto vidi = [](QWidget *w) { return w->isVisible() && w->isEnabled(); };
    bool zmeneno = false;
    for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
        if (!vidi(e) || e->isReadOnly() || qobject_cast<QSpinBox *>(e->parentWidget()) ||
            qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        QString t = e->text().trimmed();
        const bool carka = t.contains(QLatin1Char(','));
        bool cislo = false;
        const double h = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &cislo);
        e->setFocus();
        if (cislo) {
            QString nova = QLocale::c().toString(h + 1, 'g', 12);
            if (carka) nova.replace(QLatin1Char('.'), QLatin1Char(','));
            e->selectAll();
            QTest::keyClicks(e, nova);
        } else {
            QTest::keyClick(e, Qt::Key_End);
            QTest::keyClicks(e, QStringLiteral("2"));
        }
        zmeneno = true;
        break;
    }
    for (QCheckBox *c : d.findChildren<QCheckBox *>())
        if (!zmeneno && vidi(c)) {
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Space);
            zmeneno = true;
        }
    for (QComboBox *c : d.findChildren<QComboBox *>())
        if (!zmeneno && vidi(c) && c->count() > 1) {
            c->setFocus();
            QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
            zmeneno = true;
        }
    for (QSpinBox *c : d.findChildren<QSpinBox *>())
        if (!zmeneno && vidi(c)) {
            c->setFocus();
            QTest::keyClick(c, c->value() < c->maximum() ? Qt::Key_Up : Qt::Key_Down);
            zmeneno = true;
        }
    for (QListWidget *l : d.findChildren<QListWidget *>())
        if (!zmeneno && vidi(l) && l->count() > 1) {
            const int jiny = l->currentRow() + 1 < l->count() ? l->currentRow() + 1 : 0;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(jiny)).center());
            zmeneno = true;
        }
    tZahradaVHlavnimOkne::KlikniOk(d);
}

} // namespace ZmenyVDialozich
