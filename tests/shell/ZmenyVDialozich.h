#pragma once
// How the undo sweeps answer the dialogs of the commands they run: with a change the user makes,
// so that a command whose dialog left untouched changes nothing still changes the project and
// its undo step is put to the test. Shared by the sweep of the plan, layout and terrain windows
// and by the sweep of the 3D windows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "ZahradaVHlavnimOkne.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "project/RozhraniPrvku.h"
#include "project/Undo.h"

namespace ZmenyVDialozich {

// The plants' numbers fixed by hand as the user fixes them: "Číslování rostlin...",
// "Zafixovat čísla" answered Yes, OK. The sample keeps none, so that the list of hand-given
// numbers and its buttons have rows to act on only after it. False when nothing was fixed.
inline bool ZafixujCislaRostlin(tZahradaVHlavnimOkne &z) {
    z.Aktivuj(z.Okna.front().okno);
    z.Spust(QStringLiteral("aCislovani"), [&](QDialog &d) {
        auto *b = d.findChild<QPushButton *>(QStringLiteral("bZafixovat"));
        // Its page brought forward by a click on its tab.
        for (QWidget *x = b; x && !x->isWindow(); x = x->parentWidget())
            if (auto *z = qobject_cast<QStackedWidget *>(x->parentWidget()))
                if (auto *k = qobject_cast<QTabWidget *>(z->parentWidget()); k && k->indexOf(x) >= 0)
                    QTest::mouseClick(k->tabBar(), Qt::LeftButton, {}, k->tabBar()->tabRect(k->indexOf(x)).center());
        if (b && b->isVisible() && b->isEnabled()) {
            z.Zpravy.odpovedi.push_back(1);
            QTest::mouseClick(b, Qt::LeftButton);
            z.Zpravy.odpovedi.clear();
        }
        tZahradaVHlavnimOkne::KlikniOk(d);
    });
    return z.Projekt->CislaVlastni.Count() > 0;
}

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

// The ids of the selected elements, in order: the selection compared before and after.
inline std::vector<int32_t> Vyber(const tProjekt &p) {
    std::vector<int32_t> ids;
    for (int i = 0; i < p.Vyber.Count(); ++i)
        if (const tObjektHT *e = p.Vyber.GetItem(i)) ids.push_back(e->IdPrvku());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// What every window of the project shows: its kind, the layout or terrain it is a window of
// (which must still be the project's, with the list the window draws), and the ids of the
// elements of that list in their order.
inline QStringList CoUkazujiOkna(tProjekt &p) {
    QStringList okna;
    for (IFormularOkna *f : p.Okna()) {
        const tOkno &o = f->Okno();
        QString popis = QString::number(int(o.Info.fTypOkna));
        const auto obsah = [&](tPrvky &seznam, int32_t id) {
            for (int i = 0; i < seznam.Count(); ++i)
                if (tObjektHT *e = seznam.GetItem(i); e && e->IdPrvku() == id) {
                    auto *io = dynamic_cast<IObsahOkna *>(e);
                    const bool sam = e == o.Info.fRozvrzeniTisku_RT || e == o.Info.fTer;
                    popis += QStringLiteral(" of %1%2").arg(id).arg(sam && io && io->DejPrvkyObsahu() == o.Prvky ? QString() : QStringLiteral(" (gone)"));
                    return;
                }
            popis += QStringLiteral(" of %1 (not in the project)").arg(id);
        };
        if (o.Info.fTypOkna == toRozvrzeniTisku) obsah(p.Rozvrzeni, o.Info.fRozvrzeniTiskuId);
        if (o.Info.fTypOkna == toTeren) obsah(p.Teren, o.Info.fTerId);
        if (o.Prvky) {
            popis += QLatin1Char(':');
            for (int i = 0; i < o.Prvky->Count(); ++i)
                if (const tObjektHT *e = o.Prvky->GetItem(i)) popis += QLatin1Char(' ') + QString::number(e->IdPrvku());
        }
        okna << popis;
    }
    return okna;
}

// The project as it saves, less its windows' records: where each window's frame sits, whether
// it is maximised, the scale and the part of the garden it shows are the file's too, but they
// are how the user looks at the garden, which no undo step moves (what each window shows is
// compared on its own).
inline QByteArray Obsah(const tZahradaVHlavnimOkne &z) { return UlozenyProjekt::BezOken(*z.Projekt); }

// Where the undo list stood before a command (see tStavUndo::VzalKrok).
using tKrokyPred = tStavUndo;

// The top-level windows showing before a command, to close those it opens.
inline std::set<QWidget *> ViditelnaOkna() {
    std::set<QWidget *> okna;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible()) okna.insert(t);
    return okna;
}

// Windows a command opened are closed by their frames, as the user closes them: they are
// views, not the project.
inline void ZavriNovaOkna(const std::set<QWidget *> &predTim, const std::vector<IFormularOkna *> &oknaPred, tProjekt &p,
                          QWidget &hlavni) {
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && !predTim.count(t) && t != &hlavni && !qobject_cast<QMenu *>(t)) t->close();
    for (IFormularOkna *n : std::vector<IFormularOkna *>(p.Okna()))
        if (std::find(oknaPred.begin(), oknaPred.end(), n) == oknaPred.end())
            if (auto *nw = dynamic_cast<QWidget *>(n)) {
                if (auto *sw = qobject_cast<QMdiSubWindow *>(nw->parentWidget())) sw->close();
                else nw->close();
            }
    QCoreApplication::processEvents();
}

// The dialogs of the date's panes, opened by a click on the main window's pane "Stáří" or
// "Čas": the age three years more typed over where the click left the focus, or Alt+H and
// another hour; then OK. Each says whether the change could be made.
inline bool JineStariAOk(QDialog &d) {
    d.activateWindow();
    auto *e = Cekani::Dockej([&] { return QApplication::activeWindow() == &d; })
                  ? qobject_cast<QLineEdit *>(QApplication::focusWidget())
                  : nullptr;
    bool ok = e && e->objectName() == QStringLiteral("xStari");
    if (ok) {
        const QString nove = QString::number(e->text().toInt() + 3);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, nove);
        ok = e->text() == nove;
    }
    tZahradaVHlavnimOkne::KlikniOk(d);
    return ok;
}

inline bool JinaHodinaAOk(QDialog &d) {
    d.activateWindow();
    bool ok = Cekani::Dockej([&] { return QApplication::activeWindow() == &d; });
    QTest::keyClick(&d, Qt::Key_H, Qt::AltModifier);
    auto *h = qobject_cast<QSpinBox *>(QApplication::focusWidget());
    ok = ok && h;
    if (ok) {
        const int pred = h->value();
        QTest::keyClick(h, pred == h->maximum() ? Qt::Key_Down : Qt::Key_Up);
        ok = h->value() != pred;
    }
    tZahradaVHlavnimOkne::KlikniOk(d);
    return ok;
}

// A change of the plants' age, the month or the time of day, saved with the drawing.
struct tZmenaData {
    const char *popis;
    std::function<void()> uzivatel;         // what the user does, each time
    std::function<bool(QDialog &)> dialog;  // the change made in the dialog it opens (none: no dialog)
    int kolikrat = 1;
};

// The change made kolikrat times (predStiskem, if any, before each): each time the project
// and what the panes show change and one undo step is taken; then zpet, pressed once a step,
// gives back each state byte for byte, the panes and the selection as they were, and znovu
// each change; last, zpet takes them all back. kde names where the keys are pressed. Returns
// what went wrong.
inline QStringList ZmenaDataZpetAZnovu(tZahradaVHlavnimOkne &z, const tZmenaData &r, const std::function<QStringList()> &panely,
                                       const std::function<void()> &predStiskem, const std::function<void()> &zpet,
                                       const std::function<void()> &znovu, const QString &kde) {
    tProjekt *p = z.Projekt;
    // The project, the panes and the undo list before each press.
    std::vector<QByteArray> stavy{Obsah(z)};
    std::vector<QStringList> panelyPo{panely()};
    const std::vector<int32_t> vyberPred = Vyber(*p);
    const int krokuPred = p->UndoZaznamy.AktPozice;
    const QString ctrlZ = QStringLiteral("Ctrl+Z") + kde, altBs = QStringLiteral("Alt+Backspace") + kde;
    QStringList vady;
    for (int i = 0; i < r.kolikrat; ++i) {
        if (predStiskem) predStiskem();
        bool zmeneno = true;
        const int dialogu = z.Proved(r.uzivatel, [&](QDialog &d) {
            zmeneno = r.dialog && r.dialog(d);
            if (d.isVisible()) {
                zmeneno = false;
                d.reject();
            }
        });
        if (dialogu != (r.dialog ? 1 : 0) || !zmeneno) vady << QStringLiteral("the change could not be made");
        stavy.push_back(Obsah(z));
        panelyPo.push_back(panely());
        if (stavy.back() == stavy[stavy.size() - 2]) vady << QStringLiteral("did not change the project");
        else if (panelyPo.back() == panelyPo[panelyPo.size() - 2])
            vady << QStringLiteral("the panes do not show the change: ") + panelyPo.back().join(QStringLiteral(", "));
    }
    if (p->UndoZaznamy.AktPozice != krokuPred + r.kolikrat)
        vady << QStringLiteral("takes %1 undo steps for %2 presses").arg(p->UndoZaznamy.AktPozice - krokuPred).arg(r.kolikrat);
    if (!p->Zmeneno()) vady << QStringLiteral("the project is not marked modified");
    if (!vady.isEmpty()) return vady;
    for (int i = r.kolikrat - 1; i >= 0; --i) {
        zpet();
        if (Obsah(z) != stavy[size_t(i)])
            vady << ctrlZ + QStringLiteral(" does not give back the project: ") + UlozenyProjekt::Rozdil(*z.Projekt, Obsah(z), stavy[size_t(i)]);
        if (panely() != panelyPo[size_t(i)])
            vady << QStringLiteral("after ") + ctrlZ + QStringLiteral(" the panes show ") + panely().join(QStringLiteral(", ")) +
                        QStringLiteral(", not ") + panelyPo[size_t(i)].join(QStringLiteral(", "));
    }
    if (Vyber(*p) != vyberPred) vady << ctrlZ + QStringLiteral(" does not give back the selection");
    for (int i = 1; i <= r.kolikrat; ++i) {
        znovu();
        if (Obsah(z) != stavy[size_t(i)])
            vady << altBs + QStringLiteral(" does not give back the change: ") + UlozenyProjekt::Rozdil(*z.Projekt, Obsah(z), stavy[size_t(i)]);
        if (panely() != panelyPo[size_t(i)]) vady << QStringLiteral("after ") + altBs + QStringLiteral(" the panes do not show the change");
    }
    for (int i = 0; i < r.kolikrat; ++i) zpet();
    return vady;
}

} // namespace ZmenyVDialozich
