// Every element dialog of the kind registry, opened by "Vlastnosti prvku..." on the sample
// garden in the window that shows its kind (the plan, a layout, the terrain) and closed by a
// click on OK without touching anything: the project saves byte for byte as before, takes no
// undo step and is not marked modified. Each kind alone, then several of it with differing
// values (the garden's own and copies whose numbers, spin boxes, sliders, lists (also the font
// lists one may type into), colours, check boxes, radio buttons and texts the dialog itself was
// given other values; in the terrain a point's), then three whose first two differ in
// their last digits only; and everything a window shows at once. The terrain's own dialog and a terrain point whose coordinates
// need more digits than a short form shows are rows of their own, and so are the commands whose
// own dialog takes one value for the whole selection (angle, move, turn, resize, line, layer, text),
// the terrain's commands over all its points (height change, turn, move), the objects in a
// building's walls (opened from its dialog, a window picked in their list), and the settings
// dialogs left alone.
// On the same program start, the state of each dialog's controls: every element dialog (on a
// mixed selection, and on a copy before and after the user set its boxes, radio buttons and
// lists to other values and OK kept them), the objects in a building's walls alike, and ten
// settings dialogs, each box, radio button and
// list clicked away from its value and back with a real pointer or key; what the others show
// (greyed or not, shown or hidden, which page) must be what the dialog's own fill gave them,
// and a dialog opened again after the user's changes shows the values and the state the
// clicks left.
// Every number each kind's record stores, given every digit through the element's own record
// (another value in each of three elements), survives the untouched OK of its dialog.
// Every dialog a command of the program opens, found by running each command of the main
// window's own list in each window of the garden, is held to the settings dialogs' sweeps: the
// state of its controls, OK untouched, the values the user set kept on opening again, and
// every number its OK writes given every digit in the project's file and kept by OK untouched.
#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstring>
#include <set>

#include "KazdePoleDialogu.h"
#include "VolbaOkna.h"
#include "ZahradaVHlavnimOkne.h"
#include "ZmenyVDialozich.h"
#include "common/Cekani.h"
#include "common/PametProDalsi.h"
#include "common/UlozenyProjekt.h"
#include "core/Dialogy.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/QtDialogy.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/VolnyText.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "printing/OblastTisku.h"
#include "elements/landscape/Zahon.h"
#include "printing/reports/VlozenaLegenda.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/Barva.h"
#include "planview/ui/VyberEditovanehoForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/KodyPrvku.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/Akce.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/TerenDialogy.h"

namespace {

// What OK may change on purpose, by element class, with the reason. None so far: a dialog
// left alone gives every element back as it was.
struct tNormalizace {
    const char *trida;
    const char *duvod;
};
const std::vector<tNormalizace> kNormalizace{};

// Kinds whose untouched OK still changes the saved project, not mended yet, with what changes.
// A kind listed here must still change: one that no longer does fails the sweep, so that the
// list never hides a kind the sweep would have caught.
const std::vector<tNormalizace> kNeopraveno{};

// Controls the dialog keeps no value of the element for (by object name), with the reason.
const std::vector<tNormalizace> kJenVDialogu{
    {"eSvazat", "ties the sizes to the growth curve while the user types them"},
    {"eObjektyJenTato", "narrows the list of a building's wall objects to the side shown; the building keeps no such choice"},
    {"eKopie", "makes the next new terrain of the manager a copy of the one marked; the project keeps no such choice"},
    {"eNahledPovolen", "shows the views' previews while the dialog is open; each opening starts from the program's settings"},
};

// Where two saves of the garden's project differ: each field by its record (the project's own,
// an element of a list by its kind and number) and its place there, with both values.
QString Rozdil(tZahradaVHlavnimOkne &z, const QByteArray &pred, const QByteArray &po) { return UlozenyProjekt::Rozdil(*z.Projekt, pred, po); }

bool CeleCislo(const QString &text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// The colour picker a swatch opens, answered with a click on a colour of its palette and OK,
// as a user gives an element another colour; other nested dialogs with OK.
bool PoBarve(QDialog &v) {
    if (auto *f = qobject_cast<TVyberBarvyForm *>(&v))
        if (auto *g = f->findChild<tDrawGrid *>(QStringLiteral("DrawGrid216")); g && g->isVisible())
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 7)).center());
    tZahradaVHlavnimOkne::KlikniOk(v);
    return true;
}

void UkazStranku(QWidget *w);

// Types into every number field the dialog shows the value zmena gives for the one shown
// (whole numbers stay whole), as a user does: a click into the field, Ctrl+A, the digits.
// With volby, every list of choices the dialog shows takes its next entry (the Down key), every
// check box is clicked, every group of radio buttons takes another one, and every text field
// that holds no number gets " b" typed at its end.
// A field OK refuses (it takes the focus) gets its text back until OK is taken.
// With spiny, every spin box is typed its new value too (whole numbers one more, one less at
// their top; fractions the value zmena gives, kept in the box's range and decimals).
void NapisJineHodnoty(QDialog &d, const std::function<double(double, bool)> &zmena, bool volby, bool vnorene = true, bool spiny = false) {
    std::map<QLineEdit *, QString> puvodni;
    if (volby) {
        // Lists of choices, also those the user may type into (a font): the next entry.
        for (QComboBox *c : d.findChildren<QComboBox *>())
            if (c->isVisible() && c->isEnabled() && c->count() > 1 && (c->currentIndex() >= 0 || c->isEditable()) &&
                c->currentIndex() + 1 < c->count()) {
                c->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(c, Qt::Key_Down);
            }
        // Spin boxes one step up (down at their top), sliders one step right (left at their end),
        // as the arrow keys give them.
        for (QAbstractSpinBox *b : d.findChildren<QAbstractSpinBox *>()) {
            if (!b->isVisible() || !b->isEnabled() || b->isReadOnly()) continue;
            bool nahore = false;
            if (auto *i = qobject_cast<QSpinBox *>(b)) nahore = i->value() >= i->maximum();
            else if (auto *r = qobject_cast<QDoubleSpinBox *>(b)) nahore = r->value() >= r->maximum();
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
            QTest::keyClick(b, nahore ? Qt::Key_Down : Qt::Key_Up);
        }
        for (QAbstractSlider *s : d.findChildren<QAbstractSlider *>()) {
            if (!s->isVisible() || !s->isEnabled() || qobject_cast<QScrollBar *>(s)) continue;
            s->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(s, s->value() >= s->maximum() ? Qt::Key_Left : Qt::Key_Right);
        }
        // Colour swatches, the material and the hatch: the dialogs they open are answered by
        // the caller (a colour picked, the nested dialog's own values changed alike).
        // A dialog opened from a nested one is not answered: a nested dialog's own swatches stay.
        QList<QPointer<QWidget>> tlacitka;
        if (vnorene) {
            for (tBarva *b : d.findChildren<tBarva *>()) tlacitka << b;
            for (TfrMaterialUkazkaFrame *f : d.findChildren<TfrMaterialUkazkaFrame *>()) tlacitka << f->btnMaterial;
            for (TfrSrafovaniFrame *f : d.findChildren<TfrSrafovaniFrame *>()) tlacitka << f->aUpravit;
        }
        for (const QPointer<QWidget> &b : tlacitka)
            if (b && d.isVisible() && b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        for (QCheckBox *c : d.findChildren<QCheckBox *>())
            if (c->isVisible() && c->isEnabled()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        std::set<QWidget *> skupiny;
        for (QRadioButton *r : d.findChildren<QRadioButton *>())
            if (r->isVisible() && r->isEnabled() && !r->isChecked() && skupiny.insert(r->parentWidget()).second)
                QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
        for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
            if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->text().isEmpty()) continue;
            if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()) || qobject_cast<QComboBox *>(e->parentWidget())) continue;
            bool cislo = false;
            QLocale().toDouble(e->text(), &cislo);
            if (cislo) continue;
            puvodni[e] = e->text();
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_End);
            QTest::keyClicks(e, QStringLiteral(" b"));
        }
    }
    // Every number field of every page: its tab clicked and its scroll area scrolled to it first.
    QList<QPointer<QLineEdit>> cisla;
    for (QLineEdit *e : d.findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(e->parentWidget()) && e->window() == &d) cisla << e;
    for (const QPointer<QLineEdit> &e : cisla) {
        if (!e || !d.isVisible()) continue;
        UkazStranku(e);
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
        bool ok = false;
        const double v = QLocale().toDouble(e->text(), &ok);
        if (!ok || v == 0 || !std::isfinite(v)) continue;
        const bool cele = CeleCislo(e->text());
        const double nova = zmena(v, cele);
        if (nova == v) continue;
        puvodni[e] = e->text();
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, cele ? QString::number(qint64(nova)) : QLocale().toString(nova, 'g', 17));
    }
    if (spiny)
        for (QAbstractSpinBox *b : d.findChildren<QAbstractSpinBox *>()) {
            UkazStranku(b);
            if (!b->isVisible() || !b->isEnabled() || b->isReadOnly()) continue;
            auto *e = b->findChild<QLineEdit *>();
            if (!e) continue;
            QString text;
            if (auto *i = qobject_cast<QSpinBox *>(b)) {
                const int nova = i->value() < i->maximum() ? i->value() + 1 : i->value() - 1;
                if (nova < i->minimum()) continue;
                text = QLocale().toString(nova);
            } else if (auto *r = qobject_cast<QDoubleSpinBox *>(b)) {
                double nova = zmena(r->value(), false);
                if (nova > r->maximum() || nova < r->minimum()) nova = (r->value() + r->minimum()) / 2 + std::pow(10.0, -r->decimals());
                nova = std::clamp(nova, r->minimum(), r->maximum());
                if (nova == r->value()) continue;
                text = QLocale().toString(nova, 'f', r->decimals());
            } else {
                continue;
            }
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, text);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    for (size_t pokus = 0; pokus <= puvodni.size(); ++pokus) {
        if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
        if (!d.isVisible()) return;
        auto *e = qobject_cast<QLineEdit *>(d.focusWidget());
        if (!e || !puvodni.count(e)) break;
        e->setText(puvodni[e]);
        puvodni.erase(e);
    }
    tZahradaVHlavnimOkne::KlikniOk(d);
}

// --- the controls' state after the dialog fills itself --------------------------------------

// A control as its dialog's user finds it: its name, else its caption, else its kind, with
// the nearest named control around it.
QString JmenoOvladace(const QWidget *w) {
    QString jmeno = w->objectName();
    // A field of no name of its own by the label that names it.
    if (jmeno.isEmpty())
        for (const QLabel *l : w->window()->findChildren<QLabel *>())
            if (l->buddy() == w && !l->text().isEmpty()) jmeno = QLatin1Char('"') + l->text().remove(QLatin1Char('&')) + QLatin1Char('"');
    if (jmeno.isEmpty())
        for (const QFormLayout *f : w->window()->findChildren<QFormLayout *>())
            if (const auto *l = qobject_cast<const QLabel *>(f->labelForField(const_cast<QWidget *>(w))); l && !l->text().isEmpty())
                jmeno = QLatin1Char('"') + l->text().remove(QLatin1Char('&')) + QLatin1Char('"');
    if (jmeno.isEmpty() || jmeno.startsWith(QLatin1String("qt_"))) {
        if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty()) jmeno = QLatin1Char('"') + b->text().remove(QLatin1Char('&')) + QLatin1Char('"');
        else if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty()) jmeno = QLatin1Char('"') + l->text().remove(QLatin1Char('&')) + QLatin1Char('"');
        else jmeno = QString::fromLatin1(w->metaObject()->className());
    }
    // The page of tabs it stands on, as the user turns to it.
    QString stranka;
    for (const QWidget *x = w; x && !x->isWindow(); x = x->parentWidget())
        if (const auto *z = qobject_cast<const QStackedWidget *>(x->parentWidget()))
            if (const auto *k = qobject_cast<const QTabWidget *>(z->parentWidget()))
                if (const int i = k->indexOf(const_cast<QWidget *>(x)); i >= 0)
                    stranka.prepend(QStringLiteral(", page \"") + k->tabText(i).remove(QLatin1Char('&')) + QLatin1Char('"'));
    for (const QWidget *r = w->parentWidget(); r && !r->isWindow(); r = r->parentWidget()) {
        // A group the user reads the title of tells two alike captions apart.
        if (const auto *g = qobject_cast<const QGroupBox *>(r); g && r->objectName().isEmpty() && !g->title().isEmpty())
            return jmeno + QStringLiteral(" in \"") + g->title().remove(QLatin1Char('&')) + QLatin1Char('"') + stranka;
        if (!r->objectName().isEmpty() && !r->objectName().startsWith(QLatin1String("qt_")))
            return jmeno + QStringLiteral(" in ") + r->objectName() + stranka;
    }
    return jmeno + stranka;
}

// What the user sees of every control: enabled or greyed, shown or hidden, and the page each
// stack of pages shows; kept as a number (bit 0 enabled, bit 1 hidden, the page above), told
// in words by Popis.
std::map<const QWidget *, int> StavOvladacu(const QDialog &d) {
    std::map<const QWidget *, int> stav;
    for (const QWidget *w : d.findChildren<QWidget *>()) {
        // Qt's own parts of a control (a scroll area's bar holders) are laid out when it is first
        // shown, whenever that is.
        // A list's popup and the like are windows of their own, made when first needed.
        if (w->window() != &d || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // So are the parts of a list or a table (its headers, its corner button).
        bool vSeznamu = false;
        for (const QWidget *r = w->parentWidget(); r && r != &d; r = r->parentWidget())
            vSeznamu = vSeznamu || qobject_cast<const QAbstractItemView *>(r);
        if (vSeznamu) continue;
        // Which tab the user looks at is no state of the values.
        if (qobject_cast<const QTabWidget *>(w->parentWidget())) continue;
        if (w->parentWidget() && qobject_cast<const QTabWidget *>(w->parentWidget()->parentWidget())) continue;
        int s = w->isEnabled() ? 1 : 0;
        // A tool bar shows the buttons that fit once its page is first laid out.
        if (!qobject_cast<const QToolBar *>(w->parentWidget()) && w->isHidden()) s |= 2;
        if (const auto *z = qobject_cast<const QStackedWidget *>(w)) s |= (z->currentIndex() + 1) << 2;
        stav[w] = s;
    }
    return stav;
}

QString Popis(int s) {
    QString t = QStringLiteral("%1, %2").arg(s & 1 ? QStringLiteral("enabled") : QStringLiteral("greyed"),
                                             s & 2 ? QStringLiteral("hidden") : QStringLiteral("shown"));
    if (s >> 2) t += QStringLiteral(", page %1").arg((s >> 2) - 1);
    return t;
}

QStringList RozdilStavu(const std::map<const QWidget *, int> &pred, const std::map<const QWidget *, int> &po) {
    QStringList r;
    for (const auto &[w, s] : pred)
        if (const auto it = po.find(w); it != po.end() && it->second != s)
            r << JmenoOvladace(w) + QStringLiteral(": ") + Popis(s) + QStringLiteral(" after the fill, ") + Popis(it->second) + QStringLiteral(" after the click");
    return r;
}

// A click with the pointer on a box's or a radio button's mark.
void KlepniNaZnacku(QAbstractButton *b) {
    const int h = b->height() / 2;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(h, h));
}

// Brings the page that holds w forward as the user does, by a click on its tab, and scrolls
// every scroll area around it to show it.
void UkazStranku(QWidget *w) {
    for (QWidget *x = w; x && !x->isWindow(); x = x->parentWidget())
        if (auto *oblast = qobject_cast<QScrollArea *>(x); oblast && oblast != w) {
            UkazStranku(oblast);
            oblast->ensureWidgetVisible(w);
        }
    for (QWidget *x = w; x && !x->isWindow(); x = x->parentWidget()) {
        auto *zasobnik = qobject_cast<QStackedWidget *>(x->parentWidget());
        if (!zasobnik) continue;
        auto *karty = qobject_cast<QTabWidget *>(zasobnik->parentWidget());
        if (!karty) continue;
        UkazStranku(karty);
        const int i = karty->indexOf(x);
        if (i < 0 || i == karty->currentIndex() || !karty->isTabEnabled(i) || !karty->isTabVisible(i)) continue;
        QTabBar *lista = karty->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
    }
}

// Every box, radio button and list of choices the dialog shows, clicked away from its value
// and back as the user does: the controls that hang on it must stand as the dialog's own fill
// left them. Returns the number of controls tried; each difference is a line of chyby.
// The value each box, radio button and list shows.
std::map<const QWidget *, int> HodnotyOvladacu(const QDialog &d) {
    std::map<const QWidget *, int> h;
    for (const QWidget *w : d.findChildren<QWidget *>())
        if (const auto *b = qobject_cast<const QCheckBox *>(w)) h[w] = int(b->checkState());
        else if (const auto *r = qobject_cast<const QRadioButton *>(w)) h[w] = r->isChecked();
        else if (const auto *c = qobject_cast<const QComboBox *>(w); c && !c->isEditable()) h[w] = c->currentIndex();
    return h;
}

// Every box, radio button and list the dialog shows set to another value with the pointer or
// a key, as a user changes them, one after the other.
void ZmenOvladace(QDialog &d) {
    QList<QPointer<QWidget>> ovladace;
    for (QWidget *w : d.findChildren<QWidget *>())
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w)) ovladace << w;
    std::set<QWidget *> skupinyHotove;
    for (const QPointer<QWidget> &w : ovladace) {
        if (!w || !d.isVisible()) continue;
        UkazStranku(w);
        QCoreApplication::processEvents();
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (auto *c = qobject_cast<QCheckBox *>(w.data())) {
            if (c->checkState() != Qt::PartiallyChecked) KlepniNaZnacku(c);
        } else if (auto *r = qobject_cast<QRadioButton *>(w.data())) {
            // One radio button of a group: the first not checked.
            QWidget *skupina = r->parentWidget();
            if (r->isChecked() || !skupina || skupinyHotove.count(skupina)) continue;
            skupinyHotove.insert(skupina);
            KlepniNaZnacku(r);
        } else if (auto *c = qobject_cast<QComboBox *>(w.data())) {
            if (c->isEditable() || c->count() < 2 || c->currentIndex() < 0) continue;
            c->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    QCoreApplication::processEvents();
}

// Every button of the dialog that opens a dialog of its own on a value (a material, a hatch,
// a colour swatch, the terrain's colour bands, a layout's colours), clicked by the user in
// turn; returns the number of clicks.
int KlikniNaVnorene(QDialog &d) {
    QList<QPointer<QWidget>> tlacitka;
    for (TfrMaterialUkazkaFrame *f : d.findChildren<TfrMaterialUkazkaFrame *>()) tlacitka << f->btnMaterial;
    for (TfrSrafovaniFrame *f : d.findChildren<TfrSrafovaniFrame *>()) tlacitka << f->aUpravit;
    for (tBarva *b : d.findChildren<tBarva *>()) tlacitka << b;
    if (auto *b = d.findChild<QPushButton *>(QStringLiteral("aBarvyVysek"))) tlacitka << b;
    if (auto *r = qobject_cast<TRozvrzeniTiskuForm *>(&d)) tlacitka << r->eRamecekBarva << r->eHraniceA4Barva << r->ePresahZnackyBarva;
    int kliknuto = 0;
    for (const QPointer<QWidget> &b : tlacitka) {
        if (!b || !d.isVisible()) continue;
        UkazStranku(b);
        if (!b->isVisible() || !b->isEnabled()) continue;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        ++kliknuto;
    }
    return kliknuto;
}

int ZkusOvladace(QDialog &d, const QString &kde, QStringList &chyby) {
    int zkouseno = 0;
    const auto zkus = [&](QWidget *ovladac, const std::function<void()> &tam, const std::function<void()> &zpet) {
        UkazStranku(ovladac);
        QCoreApplication::processEvents();
        if (!d.isVisible() || !ovladac->isVisible() || !ovladac->isEnabled()) return;
        ++zkouseno;
        const auto pred = StavOvladacu(d);
        tam();
        zpet();
        QCoreApplication::processEvents();
        for (const QString &r : RozdilStavu(pred, StavOvladacu(d)))
            chyby << kde + QStringLiteral(", ") + JmenoOvladace(ovladac) + QStringLiteral(" clicked away and back: ") + r;
    };
    // Pointers kept as QPointer: a click may rebuild part of the dialog.
    QList<QPointer<QWidget>> ovladace;
    for (QWidget *w : d.findChildren<QWidget *>())
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w)) ovladace << w;
    for (const QPointer<QWidget> &w : ovladace) {
        if (!w || !d.isVisible()) continue;
        if (auto *c = qobject_cast<QCheckBox *>(w.data())) {
            zkus(c, [c] {
                const Qt::CheckState puvodni = c->checkState();
                for (int i = 0; i < 3 && (i == 0 || c->checkState() != puvodni); ++i) KlepniNaZnacku(c);
            }, [] {});
        } else if (auto *r = qobject_cast<QRadioButton *>(w.data())) {
            // The checked button of its group is clicked back after this one.
            if (r->isChecked()) continue;
            QList<QAbstractButton *> skupina = r->group() ? r->group()->buttons() : QList<QAbstractButton *>{};
            if (!r->group() && r->autoExclusive() && r->parentWidget())
                for (QRadioButton *o : r->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                    if (o->autoExclusive()) skupina << o;
            QAbstractButton *zaskrtnuty = nullptr;
            for (QAbstractButton *o : skupina)
                if (o != r && o->isChecked()) zaskrtnuty = o;
            if (!zaskrtnuty) continue;
            zkus(r, [r] { KlepniNaZnacku(r); }, [zaskrtnuty] {
                if (zaskrtnuty->isVisible() && zaskrtnuty->isEnabled()) KlepniNaZnacku(zaskrtnuty);
            });
        } else if (auto *c = qobject_cast<QComboBox *>(w.data())) {
            if (c->isEditable() || c->count() < 2 || c->currentIndex() < 0) continue;
            const bool posledni = c->currentIndex() + 1 >= c->count();
            zkus(c, [c, posledni] {
                c->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(c, posledni ? Qt::Key_Up : Qt::Key_Down);
            }, [c, posledni] { QTest::keyClick(c, posledni ? Qt::Key_Down : Qt::Key_Up); });
        }
    }
    return zkouseno;
}

// The dialog otevri opens, its every box, radio button and list set to another value by the
// user and kept by OK, opened again: the values come back (but those of kJenVDialogu) and the
// controls that hang on them stand as the clicks left them; both times each control is also
// clicked away and back. Returns the number of controls tried.
int ZmenAOtevriZnovu(const QString &kde, const std::function<bool(const std::function<void(QDialog &)> &)> &otevri,
                     QStringList &stavy) {
    int pocet = 0;
    std::map<QString, QString> poKliknuti;
    std::map<QString, int> hodnotyPoKliknuti;
    // An unnamed page of a stack goes by its place in the stack: the stack raises the page it
    // shows, which moves it among its parent's children.
    const auto klic = [](const QWidget *w) {
        QString k;
        for (const QWidget *x = w; x && !x->isWindow(); x = x->parentWidget()) {
            QString jmeno = x->objectName();
            if (const auto *z = qobject_cast<const QStackedWidget *>(x->parentWidget()); z && jmeno.isEmpty())
                jmeno = QStringLiteral("#%1").arg(z->indexOf(const_cast<QWidget *>(x)));
            k = QString::fromLatin1(x->metaObject()->className()) + QLatin1Char(':') + jmeno + QLatin1Char('/') + k;
        }
        return k;
    };
    const auto podleKlice = [&](const QDialog &d, auto &stav, auto &hodnoty) {
        std::map<QString, int> poradi;
        const auto vsechnyStavy = StavOvladacu(d);
        // In the order the dialog made its controls, which is the same each time.
        for (const QWidget *w : d.findChildren<QWidget *>()) {
            const auto it = vsechnyStavy.find(w);
            if (it == vsechnyStavy.end()) continue;
            const QString s = Popis(it->second);
            QString k = klic(w);
            k += QString::number(poradi[k]++);
            stav[k] = JmenoOvladace(w) + QLatin1Char('|') + s;
        }
        for (const auto &[w, h] : HodnotyOvladacu(d)) hodnoty[klic(w) + JmenoOvladace(w)] = h;
    };
    otevri([&](QDialog &d) {
        pocet += ZkusOvladace(d, kde + QStringLiteral(" before the clicks"), stavy);
        ZmenOvladace(d);
        podleKlice(d, poKliknuti, hodnotyPoKliknuti);
        tZahradaVHlavnimOkne::KlikniOk(d);
    });
    otevri([&](QDialog &d) {
        std::map<QString, QString> poNaplneni;
        std::map<QString, int> hodnotyPoNaplneni;
        podleKlice(d, poNaplneni, hodnotyPoNaplneni);
        QStringList jineHodnoty;
        for (const auto &[k, h] : hodnotyPoKliknuti)
            if (auto it = hodnotyPoNaplneni.find(k); it != hodnotyPoNaplneni.end() && it->second != h) jineHodnoty << k;
        jineHodnoty.removeIf([](const QString &k) {
            for (const tNormalizace &n : kJenVDialogu)
                if (k.contains(QLatin1Char(':') + QLatin1String(n.trida) + QLatin1Char('/'))) return true;
            return false;
        });
        for (const QString &k : jineHodnoty)
            stavy << kde + QStringLiteral(" with its values set by clicks and kept by OK, opened again: the value of ") + k.section(QLatin1Char('/'), -1) + QStringLiteral(" was lost");
        for (const auto &[k, s] : poKliknuti)
            if (auto it = poNaplneni.find(k); it != poNaplneni.end() && it->second != s)
                stavy << kde + QStringLiteral(" with its values set by clicks and kept by OK, opened again: ") + it->second.section(QLatin1Char('|'), 0, 0) +
                             QStringLiteral(": ") + s.section(QLatin1Char('|'), 1) + QStringLiteral(" after the clicks, ") +
                             it->second.section(QLatin1Char('|'), 1) + QStringLiteral(" after the fill") +
                             (jineHodnoty.isEmpty() ? QString() : QStringLiteral(" (values not kept: ") + jineHodnoty.join(QStringLiteral(", ")) + QLatin1Char(')'));
        pocet += ZkusOvladace(d, kde + QStringLiteral(" opened again after the clicks"), stavy);
        if (QPushButton *storno = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Storno"))) QTest::mouseClick(storno, Qt::LeftButton);
        if (d.isVisible()) d.reject();
    });
    return pocet;
}

} // namespace

TEST(OkBezZmeny, EveryElementDialogLeftAloneKeepsTheSavedProject) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    QStringList chyby, bezPrvku, stavy;
    int dialogu = 0, vyberu = 0, otevrenych = 0;
    int stavDialogu = 0, stavVyberu = 0, stavOvladacu = 0;
    qint64 stavCas = 0;
    struct tSObjekty {
        QString kde;
        IFormularOkna *okno;
        tObjektHT *prvek;
    };
    std::vector<tSObjekty> sObjektyNaZdi;
    struct tSVnorenymi {
        QString kde;
        IFormularOkna *okno;
        std::vector<tObjektHT *> prvky;
    };
    std::vector<tSVnorenymi> sVnorenymi;

    // The kinds with a dialog, by the window whose list shows them.
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    for (int r = 0; r < pocet; ++r) {
        const tDruhPrvku &druh = tabulka[r];
        if (!druh.Formular) continue;
        {
            std::unique_ptr<QDialog> zkouska(VytvorFormularPrvku(druh.Kod));
            if (!zkouska) continue;
        }
        const QString kde = QString::fromUtf8(druh.Nazev) + QStringLiteral(" (") + QString::fromUtf8(druh.Trida) + QLatin1Char(')');
        bool normalizace = false, neopraveno = false, zmenilSe = false;
        for (const tNormalizace &n : kNormalizace) normalizace = normalizace || QString::fromUtf8(n.trida) == QString::fromUtf8(druh.Trida);
        for (const tNormalizace &n : kNeopraveno) neopraveno = neopraveno || QString::fromUtf8(n.trida) == QString::fromUtf8(druh.Trida);
        IFormularOkna *okno = nullptr;
        tPrvky *seznam = nullptr;
        std::vector<tObjektHT *> zahrady;
        for (const auto &o : z.Okna) {
            tPrvky *s = o.okno->Okno().Prvky;
            for (int i = 0; s && i < s->Count(); ++i)
                if (tObjektHT *e = s->GetItem(i); e && e->WhoAmI(nullptr, p) == uint16_t(druh.Kod)) zahrady.push_back(e);
            if (!zahrady.empty()) {
                okno = o.okno;
                seznam = s;
                break;
            }
        }
        if (!okno) {
            bezPrvku << kde;
            continue;
        }
        ++dialogu;
        ASSERT_TRUE(z.Aktivuj(okno)) << kde.toStdString();
        // One selection through the properties command, answered by odpoved; false when no
        // dialog opened.
        const auto vlastnosti = [&](const std::vector<tObjektHT *> &prvky, std::function<void(QDialog &)> odpoved = {}) {
            z.Aktivuj(okno);
            p->Deselect(okno);
            for (tObjektHT *e : prvky) p->Select(e, okno, true);
            return z.Spust(QStringLiteral("aUpravitVlastnosti"), std::move(odpoved)) > 0;
        };
        // A copy of the element beside it, whose numbers its dialog gives the values zmena
        // makes of them. In the terrain only a point is copied, far from the others: an edge
        // hangs on its two points.
        const bool kopie = okno->Okno().Info.fTer == nullptr || dynamic_cast<tBodTerenu *>(zahrady.front());
        double odsun = 0;
        const auto kopiePrvku = [&](tObjektHT *vzor, const std::function<double(double, bool)> &zmena, bool volby) -> tObjektHT * {
            if (!kopie) return nullptr;
            tObjektHT *k = VytvorPrvekPodleKodu(druh.Kod, p);
            if (!k) return nullptr;
            k->Assign(vzor);
            k->SetIdPrvku(seznam->DejVolneIdPrvku());
            seznam->Add(k);
            // Away from the garden, as a user places a second one: lying on the first, it
            // would join the paths and pipes that meet there.
            odsun += 1000;
            k->Move(k->GetX() + odsun, k->GetY() + odsun);
            k->Changed(chPresun, 0, 0);
            if (volby)
                z.Vnorene = [&](QDialog &v) {
                    if (qobject_cast<TVyberBarvyForm *>(&v)) return PoBarve(v);
                    NapisJineHodnoty(v, zmena, true, false);
                    return true;
                };
            vlastnosti({k}, [&](QDialog &d) { NapisJineHodnoty(d, zmena, volby); });
            z.Vnorene = {};
            return k;
        };
        tObjektHT *jiny = kopiePrvku(zahrady.front(), [](double v, bool cele) { return cele ? v + 1 : v * 1.5 + 0.25; }, true);
        tObjektHT *skoro = kopiePrvku(zahrady.front(), [](double v, bool cele) { return cele ? v : v * (1 + 4e-13); }, false);
        std::vector<tObjektHT *> vsechny = zahrady;
        if (jiny) vsechny.push_back(jiny);
        const struct {
            QString nazev;
            std::vector<tObjektHT *> prvky;
        } radky[] = {
            {QStringLiteral("alone"), {zahrady.front()}},
            {QStringLiteral("%1 with differing values").arg(vsechny.size()), vsechny},
            {QStringLiteral("three, the first two differing in the last digits"),
             skoro && jiny ? std::vector<tObjektHT *>{zahrady.front(), skoro, jiny} : std::vector<tObjektHT *>{}},
        };
        for (const auto &radek : radky) {
            if (radek.prvky.empty() || (radek.prvky.size() == 1 && radek.nazev != QStringLiteral("alone"))) continue;
            if (radek.prvky.size() < 2 && radek.nazev != QStringLiteral("alone")) continue;
            ++vyberu;
            const QByteArray pred = z.Ulozeno();
            // As after a save: OK on nothing changed must not ask for another.
            p->SetZmeneno(false);
            const tStavUndo krokyPred(*p);
            z.Zpravy.zaznamy.clear();
            bool zavreno = true;
            tPametProDalsi pamet(*p, radek.prvky);
            const bool otevren = vlastnosti(radek.prvky, [&](QDialog &d) {
                // A kind whose dialog opens the objects in its walls: that dialog has rows of its own.
                if (radek.prvky.size() == 1 && d.findChild<QPushButton *>(QStringLiteral("aOkna")))
                    sObjektyNaZdi.push_back({kde, okno, radek.prvky.front()});
                // A kind whose dialog opens a material or a hatch dialog of its own: those on the
                // mixed selection (the kind alone where it has no copies).
                if (radek.prvky.size() == 1 &&
                    (d.findChild<TfrMaterialUkazkaFrame *>() || d.findChild<TfrSrafovaniFrame *>() || d.findChild<tBarva *>()))
                    sVnorenymi.push_back({kde, okno, jiny ? vsechny : radek.prvky});
                tZahradaVHlavnimOkne::KlikniOk(d);
                zavreno = d.result() == QDialog::Accepted;
            });
            const QString nazev = kde + QStringLiteral(", ") + radek.nazev;
            if (!otevren) chyby << nazev + QStringLiteral(": no dialog opened");
            else if (!zavreno)
                chyby << nazev + QStringLiteral(": OK refused the untouched dialog ") + z.Zpravy.Texty().join(QLatin1Char('|'));
            if (const QString c = pamet.Over(); !c.isEmpty()) chyby << nazev + QStringLiteral(": ") + c;
            const QByteArray po = z.Ulozeno();
            if (po != pred && !normalizace && !neopraveno) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
            if (po == pred && !pamet.Ucinek && tStavUndo(*p) != krokyPred)
                chyby << nazev + QStringLiteral(": OK took an empty undo step");
            if (po == pred && !pamet.Ucinek && p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
            zmenilSe = zmenilSe || po != pred;
        }
        // The controls' state after the dialog's own fill, on the mixed selection (on the kind
        // alone where it has no copies; the copy's own dialogs follow); Storno leaves the garden
        // as it was.
        {
            const std::vector<tObjektHT *> vyber = jiny ? vsechny : std::vector<tObjektHT *>{zahrady.front()};
            const QString nazev = kde + (vyber.size() > 1 ? QStringLiteral(", %1 with differing values").arg(vyber.size()) : QStringLiteral(", alone"));
            ++stavVyberu;
            const auto casStavu = cas.elapsed();
            vlastnosti(vyber, [&](QDialog &d) {
                stavOvladacu += ZkusOvladace(d, nazev, stavy);
                if (QPushButton *storno = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Storno"))) QTest::mouseClick(storno, Qt::LeftButton);
                if (d.isVisible()) d.reject();
            });
            stavCas += cas.elapsed() - casStavu;
        }
        // A copy whose every box, radio button and list the user set to another value and kept
        // by OK: its dialog opened again shows the controls that hang on them as the clicks
        // left them.
        if (jiny) {
            ++stavVyberu;
            const auto casStavu = cas.elapsed();
            stavOvladacu += ZmenAOtevriZnovu(kde + QStringLiteral(", a copy"), [&](const std::function<void(QDialog &)> &odpoved) {
                return vlastnosti({jiny}, odpoved);
            }, stavy);
            stavCas += cas.elapsed() - casStavu;
        }
        if (neopraveno && !zmenilSe)
            chyby << kde + QStringLiteral(": listed as not mended, but OK left alone no longer changes it: take it off the list");
        if (neopraveno) ++otevrenych;
        p->Deselect(okno);
    }

    // The objects in a building's walls ("Nastavení oken, dveří apod." of its dialog), the first
    // of them picked in the list by the user: the nested dialog and its element's dialog closed
    // with OK untouched keep the project; then the state of its controls, before and after the
    // user's clicks kept by both OKs.
    for (const tSObjekty &s : sObjektyNaZdi) {
        const QString nazev = s.kde + QStringLiteral(", the objects in its walls");
        ++dialogu;
        ++vyberu;
        // The element's dialog, its button of the wall objects clicked, the nested dialog given
        // to odpoved (the user's first click picks its first object), both closed by OK.
        const auto objekty = [&](const std::function<void(QDialog &)> &odpoved) {
            z.Aktivuj(s.okno);
            p->Deselect(s.okno);
            p->Select(s.prvek, s.okno, true);
            bool otevren = false;
            z.Vnorene = [&](QDialog &v) {
                auto *f = qobject_cast<TObjektNaZdiForm *>(&v);
                if (!f) return false;
                otevren = true;
                if (QListWidget *l = f->eObjekty; l->count() > 0)
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
                odpoved(v);
                if (v.isVisible()) v.reject();
                return true;
            };
            z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
                if (auto *b = d.findChild<QPushButton *>(QStringLiteral("aOkna"))) {
                    UkazStranku(b);
                    if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
                }
                tZahradaVHlavnimOkne::KlikniOk(d);
            });
            z.Vnorene = {};
            return otevren;
        };
        // A wall without objects gets a window first, added with a click on "Nové okno".
        objekty([](QDialog &v) {
            auto &f = static_cast<TObjektNaZdiForm &>(v);
            if (f.eObjekty->count() == 0 && f.aNoveOkno->isEnabled()) QTest::mouseClick(f.aNoveOkno, Qt::LeftButton);
            tZahradaVHlavnimOkne::KlikniOk(v);
        });
        const QByteArray pred = z.Ulozeno();
        p->SetZmeneno(false);
        const tStavUndo krokyPred(*p);
        if (!objekty([](QDialog &v) { tZahradaVHlavnimOkne::KlikniOk(v); })) chyby << nazev + QStringLiteral(": no dialog opened");
        const QByteArray po = z.Ulozeno();
        if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
        else if (p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
        if (po == pred && tStavUndo(*p) != krokyPred)
            chyby << nazev + QStringLiteral(": OK took an empty undo step");
        const auto casStavu = cas.elapsed();
        ++stavDialogu;
        ++stavVyberu;
        stavOvladacu += ZmenAOtevriZnovu(nazev, objekty, stavy);
        stavCas += cas.elapsed() - casStavu;
        p->Deselect(s.okno);
    }
    if (sObjektyNaZdi.empty()) chyby << QStringLiteral("no element of the garden has a dialog of the objects in its walls");

    // The material, hatch and colour dialogs an element dialog opens ("Materiál...", "Upravit...",
    // a click on a colour swatch), each
    // closed with OK untouched, then the element dialog: the project as it was.
    // Kinds whose colour, material or hatch, differing among the selected elements, is given to
    // all of them as the one the swatch shows when its own dialog is confirmed untouched: not
    // mended yet. A listed kind must still change, so that the list hides nothing the sweep
    // would catch.
    const std::set<QString> kVnoreneNeopraveno{};
    int vnorenych = 0;
    for (const tSVnorenymi &s : sVnorenymi) {
        const QString nazev = s.kde + (s.prvky.size() > 1 ? QStringLiteral(", %1 with differing values").arg(s.prvky.size()) : QStringLiteral(", alone")) +
                              QStringLiteral(", its material, hatch and colour dialogs");
        ++vyberu;
        z.Aktivuj(s.okno);
        p->Deselect(s.okno);
        for (tObjektHT *e : s.prvky) p->Select(e, s.okno, true);
        const QByteArray pred = z.Ulozeno();
        p->SetZmeneno(false);
        const tStavUndo krokyPred(*p);
        tPametProDalsi pamet(*p, s.prvky);
        int otevreno = 0, kliknuto = 0;
        QStringList odmitnute;
        z.Vnorene = [&](QDialog &v) {
            ++otevreno;
            tZahradaVHlavnimOkne::KlikniOk(v);
            if (v.result() != QDialog::Accepted) odmitnute << v.windowTitle();
            return true;
        };
        z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
            kliknuto += KlikniNaVnorene(d);
            tZahradaVHlavnimOkne::KlikniOk(d);
        });
        z.Vnorene = {};
        vnorenych += otevreno;
        if (const QString c = pamet.Over(); !c.isEmpty()) chyby << nazev + QStringLiteral(": ") + c;
        const QByteArray po = z.Ulozeno();
        if (otevreno != kliknuto) chyby << nazev + QStringLiteral(": %1 clicks opened %2 dialogs").arg(kliknuto).arg(otevreno);
        if (!odmitnute.isEmpty()) chyby << nazev + QStringLiteral(": OK refused the untouched ") + odmitnute.join(QStringLiteral(", "));
        const bool neopravenaTrida = s.prvky.size() > 1 && kVnoreneNeopraveno.count(s.kde.section(QLatin1Char('('), -1).chopped(1)) > 0;
        if (neopravenaTrida && po == pred)
            chyby << nazev + QStringLiteral(": listed as not mended, but its confirmed colour, material or hatch no longer changes it: take it off the list");
        else if (neopravenaTrida)
            std::printf("not mended yet: %s: a nested dialog confirmed untouched gives every element the value shown\n", qPrintable(nazev));
        else if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
        else if (!pamet.Ucinek && p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
        if (po == pred && !pamet.Ucinek && tStavUndo(*p) != krokyPred)
            chyby << nazev + QStringLiteral(": OK took an empty undo step");
        p->Deselect(s.okno);
    }
    dialogu += vnorenych;
    // The mixed selections by their elements' numbers, for the colours picked on purpose below.
    std::map<const tSVnorenymi *, std::vector<int32_t>> cislaVnorenych;
    for (const tSVnorenymi &s : sVnorenymi)
        for (tObjektHT *e : s.prvky) cislaVnorenych[&s].push_back(e->IdPrvku());

    // Everything a window shows selected: the kind to edit is chosen first, each kind the list
    // offers in turn (picked with a click), then its dialog closed with OK.
    for (const auto &o : z.Okna) {
        tPrvky *s = o.okno->Okno().Prvky;
        if (!s || s->Count() < 2) continue;
        z.Aktivuj(o.okno);
        const auto vseVybrano = [&] {
            p->Deselect(o.okno);
            for (int i = 0; i < s->Count(); ++i)
                if (tObjektHT *e = s->GetItem(i)) p->Select(e, o.okno, true);
        };
        vseVybrano();
        QStringList druhy;
        z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
            if (auto *v = qobject_cast<TVyberEditovanehoForm *>(&d))
                for (int i = 0; i < v->Seznam->count(); ++i) druhy << v->Seznam->item(i)->text();
            d.reject();
        });
        if (druhy.isEmpty()) druhy << QString();
        for (int i = 0; i < druhy.size(); ++i) {
            ++vyberu;
            vseVybrano();
            const QByteArray pred = z.Ulozeno();
            p->SetZmeneno(false);
            const tStavUndo krokyPred(*p);
            std::vector<tObjektHT *> vybrane;
            for (int k = 0; k < s->Count(); ++k) vybrane.push_back(s->GetItem(k));
            tPametProDalsi pamet(*p, vybrane);
            const int dialogy = z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
                if (auto *v = qobject_cast<TVyberEditovanehoForm *>(&d); v && i < v->Seznam->count()) {
                    QListWidget *l = v->Seznam;
                    l->scrollToItem(l->item(i));
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
                }
                tZahradaVHlavnimOkne::KlikniOk(d);
            });
            const QString nazev = o.nazev + QStringLiteral(", everything selected") + (druhy[i].isEmpty() ? QString() : QStringLiteral(", ") + druhy[i]);
            if (const QString c = pamet.Over(); !c.isEmpty()) chyby << nazev + QStringLiteral(": ") + c;
            const QByteArray po = z.Ulozeno();
            if (dialogy < (druhy.size() > 1 ? 2 : 1)) chyby << nazev + QStringLiteral(": no dialog opened");
            if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
            else if (!pamet.Ucinek && p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
            if (po == pred && !pamet.Ucinek && tStavUndo(*p) != krokyPred)
                chyby << nazev + QStringLiteral(": OK took an empty undo step");
        }
        p->Deselect(o.okno);
    }

    // The commands that take one value for every selected element in a dialog of their own,
    // on everything the plan shows (differing angles, lines, layers): OK left alone keeps each
    // element's own value. Their questions are the real ones for this block.
    {
        tQtDialogy skutecne;
        tDialogy *zaznam = Dialogy::Nastav(&skutecne);
        // The terrain's commands ask through the program's own terrain dialogs.
        tQtTerenDialogy terenDialogy;
        ITerenDialogy *predchoziTerenDialogy = TerenDialogy::Nastav(&terenDialogy);
        const auto &plan = z.Okna.front();
        for (const char *akce : {"aPrvekUhel", "aPosunPrvku", "aOtoceniPrvku", "aZmenaVelikostiPrvku", "aBarvaCara", "aVrstva",
                                 "aTextKPrvkum"}) {
            ++vyberu;
            z.Aktivuj(plan.okno);
            p->Deselect(plan.okno);
            tPrvky *s = plan.okno->Okno().Prvky;
            for (int i = 0; i < s->Count(); ++i)
                if (tObjektHT *e = s->GetItem(i)) p->Select(e, plan.okno, true);
            const QByteArray pred = z.Ulozeno();
            p->SetZmeneno(false);
            const tStavUndo krokyPred(*p);
            const int dialogy = z.Spust(QString::fromLatin1(akce));
            const QByteArray po = z.Ulozeno();
            const QString nazev = plan.nazev + QStringLiteral(", everything selected, ") + QString::fromLatin1(akce);
            if (dialogy < 1) chyby << nazev + QStringLiteral(": no dialog opened");
            if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
            else if (p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
            if (po == pred && tStavUndo(*p) != krokyPred)
                chyby << nazev + QStringLiteral(": OK took an empty undo step");
            p->Deselect(plan.okno);
        }
        // The terrain's commands over all its points (a height change, a turn, a move) proposing
        // no change: OK left alone leaves the terrain as it was.
        for (const auto &o : z.Okna) {
            if (!o.okno->Okno().Info.fTer) continue;
            for (const char *akce : {"aTerenHromadnaZmenaVysky", "aTerenOtocitCely", "aTerenPosunoutCely"}) {
                ++vyberu;
                z.Aktivuj(o.okno);
                p->Deselect(o.okno);
                const QByteArray pred = z.Ulozeno();
                p->SetZmeneno(false);
                const tStavUndo krokyPred(*p);
                const int dialogy = z.Spust(QString::fromLatin1(akce));
                const QByteArray po = z.Ulozeno();
                const QString nazev = o.nazev + QStringLiteral(", ") + QString::fromLatin1(akce);
                if (dialogy < 1) chyby << nazev + QStringLiteral(": no dialog opened");
                if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
                else if (p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
                if (po == pred && tStavUndo(*p) != krokyPred)
                    chyby << nazev + QStringLiteral(": OK took an empty undo step");
            }
            break;
        }
        TerenDialogy::Nastav(predchoziTerenDialogy);
        Dialogy::Nastav(zaznam);
    }

    // The settings dialogs closed with OK untouched, each in the first window that offers it:
    // nothing to save (the project not marked modified, as after a save) and no undo step.
    // A deliberate normalisation, with its reason; a listed dialog must still change the project.
    const std::map<QString, const char *> kNastaveniNeopraveno{};
    // The project's information and the views' list (F4) close as their user does, with OK
    // where they have one, else with Escape ("Zavřít"). The project's notes are edited on a page
    // of "aNastaveniProjektu"; the window that shows them after opening only reads them.
    const auto zavri = [](QDialog &d) {
        if (tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) tZahradaVHlavnimOkne::KlikniOk(d);
        else QTest::keyClick(&d, Qt::Key_Escape);
        if (d.isVisible()) d.reject();
    };
    for (const char *akce : {"aStiny", "aRastr", "aBarvyCary", "aSadovnickeHodnoty", "aNastaveniProjektu", "aCislovani",
                             "aZavlahyOznaceni", "aOchrannaPasma", "aTerenNastavitVlastnosti", "aRTUpravitParametry",
                             "aInfoProjektu", "aPohledyPudorys"}) {
        const bool neopraveno = kNastaveniNeopraveno.count(QString::fromLatin1(akce)) > 0;
        bool otevren = false;
        for (const auto &o : z.Okna) {
            z.Aktivuj(o.okno);
            p->Deselect(o.okno);
            p->SetZmeneno(false);
            // The windows' frames, which the dialog's toolbars and panels may move, are how the
            // user looks at the garden: the project less their records.
            const QByteArray pred = UlozenyProjekt::BezOken(*p);
            const tStavUndo krokyPred(*p);
            if (z.Spust(QString::fromLatin1(akce), zavri) == 0) continue;
            otevren = true;
            ++vyberu;
            const QString nazev = o.nazev + QStringLiteral(", ") + QString::fromLatin1(akce) + QStringLiteral(" left alone");
            const QByteArray po = UlozenyProjekt::BezOken(*p);
            if (neopraveno) {
                if (po == pred) {
                    chyby << nazev + QStringLiteral(": listed as a normalisation, but OK left alone no longer changes it");
                } else {
                    std::printf("deliberate normalisation: %s: %s\n", qPrintable(nazev), kNastaveniNeopraveno.at(QString::fromLatin1(akce)));
                    // Normalised once, the project stays as it is at the next OK.
                    z.Spust(QString::fromLatin1(akce));
                    if (const QByteArray znovu = UlozenyProjekt::BezOken(*p); znovu != po)
                        chyby << nazev + QStringLiteral(": a second OK changed the project again, ") + Rozdil(z, po, znovu);
                }
            } else if (po != pred) {
                chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
            } else if (p->Zmeneno()) {
                chyby << nazev + QStringLiteral(": OK marked the project modified");
            }
            if (po == pred && tStavUndo(*p) != krokyPred)
                chyby << nazev + QStringLiteral(": OK took an empty undo step");
            break;
        }
        if (!otevren) chyby << QString::fromLatin1(akce) + QStringLiteral(": no window opened its dialog");
    }

    // The dialogs a settings dialog opens on its values (colour swatches, the terrain's colour
    // bands, a layout's colours), each closed with OK untouched, then the settings dialog: the
    // project as it was.
    // A swatch that stands for a choice not in effect (the colour of a grid not shown, of a sky
    // drawn from a picture, the ground's material while it is one colour) selects that choice
    // when its value is confirmed, in sight in the dialog before its OK: listed with the reason;
    // a listed dialog must still change.
    const std::map<QString, const char *> kVnoreneVolby{
        {QStringLiteral("aRastr"),
         "the grid's colour confirmed while the grid is not shown turns on \"zobrazovat tečky\" (with a size of 1 where it was 0), "
         "as a changed colour does: the user sets a colour of the grid to see it"},
        {QStringLiteral("aNastaveniProjektu"),
         "the ground's summer or winter material confirmed while the ground is one colour turns on the ground's texture, and the "
         "sky's colour confirmed while the sky is a picture turns on the sky of one colour, as changed ones do"},
    };
    for (const char *akce : {"aStiny", "aRastr", "aNastaveniProjektu", "aZavlahyOznaceni", "aOchrannaPasma",
                             "aTerenNastavitVlastnosti", "aRTUpravitParametry"}) {
        const auto volba = kVnoreneVolby.find(QString::fromLatin1(akce));
        for (const auto &o : z.Okna) {
            z.Aktivuj(o.okno);
            p->Deselect(o.okno);
            p->SetZmeneno(false);
            const QByteArray pred = UlozenyProjekt::BezOken(*p);
            const tStavUndo krokyPred(*p);
            int otevreno = 0, kliknuto = 0;
            QStringList odmitnute;
            z.Vnorene = [&](QDialog &v) {
                ++otevreno;
                tZahradaVHlavnimOkne::KlikniOk(v);
                if (v.result() != QDialog::Accepted) odmitnute << v.windowTitle();
                return true;
            };
            const int dialogy = z.Spust(QString::fromLatin1(akce), [&](QDialog &d) {
                kliknuto += KlikniNaVnorene(d);
                tZahradaVHlavnimOkne::KlikniOk(d);
            });
            z.Vnorene = {};
            if (dialogy == 0) continue;
            ++vyberu;
            dialogu += otevreno;
            const QString nazev = o.nazev + QStringLiteral(", ") + QString::fromLatin1(akce) + QStringLiteral(", its colour dialogs left alone");
            const QByteArray po = UlozenyProjekt::BezOken(*p);
            if (otevreno != kliknuto) chyby << nazev + QStringLiteral(": %1 clicks opened %2 dialogs").arg(kliknuto).arg(otevreno);
            if (!odmitnute.isEmpty()) chyby << nazev + QStringLiteral(": OK refused the untouched ") + odmitnute.join(QStringLiteral(", "));
            if (volba != kVnoreneVolby.end()) {
                if (po == pred) chyby << nazev + QStringLiteral(": listed as selecting a choice, but it no longer changes the project");
                else std::printf("a confirmed colour selects its choice: %s: %s\n", qPrintable(nazev), volba->second);
                // The choice made, the next round of confirmed colours changes nothing more.
                const QByteArray zvolena = UlozenyProjekt::BezOken(*p);
                z.Vnorene = [](QDialog &v) {
                    tZahradaVHlavnimOkne::KlikniOk(v);
                    return true;
                };
                z.Spust(QString::fromLatin1(akce), [](QDialog &d) {
                    KlikniNaVnorene(d);
                    tZahradaVHlavnimOkne::KlikniOk(d);
                });
                z.Vnorene = {};
                if (const QByteArray znovu = UlozenyProjekt::BezOken(*p); znovu != zvolena)
                    chyby << nazev + QStringLiteral(": a second round changed the project again, ") + Rozdil(z, zvolena, znovu);
                break;
            }
            if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
            else if (p->Zmeneno()) chyby << nazev + QStringLiteral(": OK marked the project modified");
            if (po == pred && tStavUndo(*p) != krokyPred)
                chyby << nazev + QStringLiteral(": OK took an empty undo step");
            break;
        }
    }

    // The terrain's properties keep a font this computer lacks: OK does not put one of its own
    // in its place.
    if (p->Teren.Count() > 0)
        for (const auto &o : z.Okna)
            if (auto *t = dynamic_cast<tTeren *>(o.okno->Okno().Info.fTer)) {
                ++dialogu;
                ++vyberu;
                z.Aktivuj(o.okno);
                t->VyskyPismo = t->PoznamkyPismo = QStringLiteral("Arial");
                const QByteArray pred = z.Ulozeno();
                if (z.Spust(QStringLiteral("aTerenNastavitVlastnosti")) == 0) chyby << QStringLiteral("terrain properties: no dialog opened");
                const QByteArray po = z.Ulozeno();
                if (po != pred) chyby << QStringLiteral("terrain properties with the font \"Arial\": the saved project changed, ") + Rozdil(z, pred, po);
                // A point whose coordinates need more than six digits, its note alone edited.
                for (int i = 0; i < t->Prvky.Count(); ++i)
                    if (auto *b = dynamic_cast<tBodTerenu *>(t->Prvky.GetItem(i))) {
                        ++vyberu;
                        b->X += 1043000.55;
                        b->Y += 743000.25;
                        const double x = b->X, y = b->Y, vyska = b->Z.Hodnota();
                        p->Deselect(o.okno);
                        p->Select(b, o.okno, true);
                        z.Spust(QStringLiteral("aUpravitVlastnosti"), [](QDialog &d) {
                            if (auto *e = d.findChild<QLineEdit *>(QStringLiteral("ePoznamka"))) {
                                QTest::mouseClick(e, Qt::LeftButton);
                                QTest::keyClicks(e, QStringLiteral(" dub"));
                            }
                            tZahradaVHlavnimOkne::KlikniOk(d);
                        });
                        if (b->X != x || b->Y != y || b->Z.Hodnota() != vyska)
                            chyby << QStringLiteral("terrain point, its note edited: it moved from %1 %2 %3 to %4 %5 %6")
                                         .arg(x, 0, 'f', 6).arg(y, 0, 'f', 6).arg(vyska, 0, 'f', 6)
                                         .arg(b->X, 0, 'f', 6).arg(b->Y, 0, 'f', 6).arg(b->Z.Hodnota(), 0, 'f', 6);
                        if (!b->Poznamka.endsWith(QStringLiteral("dub"))) chyby << QStringLiteral("terrain point: the note typed was not kept");
                        p->Deselect(o.okno);
                        break;
                    }
                break;
            }

    // The settings dialogs whose boxes and lists switch their other controls on and off, each in
    // the first window that offers its command.
    for (const char *akce : {"aNastaveniProjektu", "aCislovani", "aMoznosti", "aTerenNastavitVlastnosti", "aRTUpravitParametry",
                             "aStiny", "aZavlahyOznaceni", "aOchrannaPasma", "aRastr", "aExportPdf"}) {
        const auto casStavu = cas.elapsed();
        int otevreno = 0;
        for (const auto &o : z.Okna) {
            z.Aktivuj(o.okno);
            p->Deselect(o.okno);
            // Which window is in front is saved with the project: the garden as it is now.
            const QByteArray pred = z.Ulozeno();
            otevreno = z.Spust(QString::fromLatin1(akce), [&](QDialog &d) {
                stavOvladacu += ZkusOvladace(d, QString::fromLatin1(akce) + QStringLiteral(" (") + d.windowTitle() + QLatin1Char(')'), stavy);
                if (QPushButton *storno = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Storno"))) QTest::mouseClick(storno, Qt::LeftButton);
                if (d.isVisible()) d.reject();
            });
            if (otevreno == 0) continue;
            if (z.Ulozeno() != pred) stavy << QString::fromLatin1(akce) + QStringLiteral(": Storno after the clicks changed the project");
            // The settings the project keeps, changed by the user and opened again (the
            // program's options and the PDF export are kept outside it).
            if (qstrcmp(akce, "aMoznosti") != 0 && qstrcmp(akce, "aExportPdf") != 0)
                stavOvladacu += ZmenAOtevriZnovu(QString::fromLatin1(akce), [&](const std::function<void(QDialog &)> &odpoved) {
                    return z.Spust(QString::fromLatin1(akce), odpoved) > 0;
                }, stavy);
            break;
        }
        stavCas += cas.elapsed() - casStavu;
        if (otevreno == 0) stavy << QString::fromLatin1(akce) + QStringLiteral(": no dialog opened");
        else ++stavDialogu, ++stavVyberu;
    }
    // A kind without a property dialog (a cadastral parcel): alone, "Vlastnosti prvku..." says
    // so instead of doing nothing; with another kind, that kind's dialog opens without a choice.
    {
        const auto &plan = z.Okna.front();
        tPrvky *s = plan.okno->Okno().Prvky;
        tObjektHT *jiny = nullptr;
        for (int i = 0; !jiny && i < s->Count(); ++i)
            if (const tDruhPrvku *druh = KodyPrvku::NajdiDruh(int16_t(s->GetItem(i)->WhoAmI(nullptr, p))); druh && druh->Formular)
                jiny = s->GetItem(i);
        tObjektHT *parcela = VytvorPrvekPodleKodu(kpRuianParcela, p);
        ASSERT_TRUE(parcela && jiny);
        parcela->SetIdPrvku(s->DejVolneIdPrvku());
        s->Add(parcela);
        const struct {
            const char *nazev;
            std::vector<tObjektHT *> prvky;
            int dialogu;
            bool zprava;
        } radky[] = {{"the parcel alone", {parcela}, 0, true}, {"the parcel and another kind", {parcela, jiny}, 1, false}};
        for (const auto &r : radky) {
            z.Aktivuj(plan.okno);
            p->Deselect(plan.okno);
            for (tObjektHT *e : r.prvky) p->Select(e, plan.okno, true);
            z.Zpravy.zaznamy.clear();
            const int otevreno = z.Spust(QStringLiteral("aUpravitVlastnosti"), [](QDialog &d) { d.reject(); });
            const QString nazev = QStringLiteral("properties of ") + QString::fromLatin1(r.nazev);
            if (otevreno != r.dialogu) chyby << nazev + QStringLiteral(": %1 dialogs opened").arg(otevreno);
            const bool zprava = z.Zpravy.zaznamy.size() == 1 && z.Zpravy.zaznamy[0].text.startsWith(QStringLiteral("Parcela z RÚIAN nemá"));
            if (zprava != r.zprava || (!r.zprava && !z.Zpravy.zaznamy.empty()))
                chyby << nazev + QStringLiteral(": messages ") + z.Zpravy.Texty().join(QLatin1Char('|'));
        }
        p->Deselect(plan.okno);
        s->Remove(parcela);
        delete parcela;
    }

    // A colour the user picks on purpose for elements whose colours differ is theirs, also when
    // it is the one the swatch shows for "they differ" (black, or no colour where the swatch
    // allows none): a click on that colour in the picker, OK, OK. The saved project must be the
    // one the same pick gives on each element alone; Undo takes both back. A flower's and a
    // bed's colours take no "no colour": picked, it keeps each element's own, for all of them
    // and for each alone.
    const struct {
        const char *trida, *barva;
        bool bezBarvyNezapise = false;
    } kVybranaBarva[] = {
        {"tKvetina", "eBarvaKvetu", true}, {"tPohledPerspektiva", "eMlhaBarva"},  {"tPrurezTerenemVTisku", "ePozadiBarva"},
        {"tPrurezTerenemVTisku", "eHlavniCaraBarvaBgra"}, {"tVlozenyPodkladShp", "eBarva2D"}, {"tSusak", "eBarvaDratu"},
        {"tZahon", "eListy0", true},       {"tZahon", "eKvety0", true},
    };
    int vybranychBarev = 0;
    const auto casBarev = cas.elapsed();
    for (const auto &radek : kVybranaBarva)
        for (const tSVnorenymi &s : sVnorenymi) {
            if (s.prvky.size() < 2 || s.kde.section(QLatin1Char('('), -1).chopped(1) != QLatin1String(radek.trida)) continue;
            ++vybranychBarev;
            const QString nazev = s.kde + QStringLiteral(", %1 whose colours differ, ").arg(s.prvky.size()) + QLatin1String(radek.barva);
            // By their numbers: Undo gives the elements back as new objects.
            const std::vector<int32_t> &cisla = cislaVnorenych[&s];
            // The swatch clicked in the element dialog, its picker given the placeholder
            // colour with a click, both closed with OK; ukazovala tells whether the swatch
            // showed the placeholder before the click.
            const auto vyber = [&](const std::vector<int32_t> &prvky, bool *ukazovala) {
                z.Aktivuj(s.okno);
                p->Deselect(s.okno);
                for (int32_t c : prvky)
                    if (tObjektHT *e = s.okno->Okno().Prvky->NajdiPrvek(c)) p->Select(e, s.okno, true);
                bool vybrano = false;
                z.Vnorene = [&](QDialog &v) {
                    auto *f = qobject_cast<TVyberBarvyForm *>(&v);
                    if (!f) return false;
                    if (f->SmiBezBarvy) {
                        QTest::mouseClick(f->xBezBarvy, Qt::LeftButton, {}, QPoint(8, f->xBezBarvy->height() / 2));
                    } else {
                        tDrawGrid *g = f->DrawGridZakladni;
                        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
                    }
                    QTest::mouseClick(f->btnOk, Qt::LeftButton);
                    vybrano = v.result() == QDialog::Accepted;
                    if (v.isVisible()) v.reject();
                    return true;
                };
                z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
                    if (auto *b = d.findChild<tBarva *>(QLatin1String(radek.barva))) {
                        UkazStranku(b);
                        if (ukazovala) *ukazovala = b->BezBarvy();
                        if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                    }
                    tZahradaVHlavnimOkne::KlikniOk(d);
                });
                z.Vnorene = {};
                return vybrano;
            };
            // The window the dialogs open in is saved with the project: active before too.
            z.Aktivuj(s.okno);
            const QByteArray pred = z.Ulozeno();
            // Undo as often as dialogs were closed, each one step, until the garden is back (the
            // list of steps is full by now: its position no longer counts them).
            const auto zpet = [&](size_t kroku) {
                for (size_t i = 0; i < kroku && z.Ulozeno() != pred; ++i) z.Spust(QStringLiteral("aUndo"));
            };
            bool ukazovala = false;
            if (!vyber(cisla, &ukazovala)) {
                chyby << nazev + QStringLiteral(": no colour picked");
                continue;
            }
            if (!ukazovala) chyby << nazev + QStringLiteral(": the swatch did not show that the colours differ");
            const QByteArray vsem = z.Ulozeno();
            zpet(1);
            if (z.Ulozeno() != pred) chyby << nazev + QStringLiteral(": Undo did not take the picked colour back");
            for (int32_t c : cisla) vyber({c}, nullptr);
            const QByteArray kazdemu = z.Ulozeno();
            zpet(s.prvky.size());
            if (z.Ulozeno() != pred) chyby << nazev + QStringLiteral(": Undo did not take the colours picked one by one back");
            if (radek.bezBarvyNezapise) {
                if (vsem != pred) chyby << nazev + QStringLiteral(": no colour picked for all of them was written, ") + Rozdil(z, pred, vsem);
                if (kazdemu != pred) chyby << nazev + QStringLiteral(": no colour picked on each alone was written, ") + Rozdil(z, pred, kazdemu);
            } else if (kazdemu == pred) chyby << nazev + QStringLiteral(": picked on each element alone, the colour changed nothing");
            else if (vsem != kazdemu)
                chyby << nazev + QStringLiteral(": the colour picked for all of them is not what it gives each alone, ") + Rozdil(z, kazdemu, vsem);
            p->Deselect(s.okno);
        }
    std::printf("a colour picked on purpose: %d selections in %lld ms\n", vybranychBarev, static_cast<long long>(cas.elapsed() - casBarev));
    if (vybranychBarev < int(std::size(kVybranaBarva))) chyby << QStringLiteral("a colour picked on purpose: %1 of %2 rows met their elements").arg(vybranychBarev).arg(std::size(kVybranaBarva));

    stavDialogu += dialogu;
    std::printf("Dialog state: %d dialogs, %d selections, %d controls clicked away and back in %lld ms\n", stavDialogu, stavVyberu,
                stavOvladacu, static_cast<long long>(stavCas));
    EXPECT_TRUE(stavy.isEmpty()) << "controls standing otherwise after the dialog's own fill than after the user's click:\n"
                                 << stavy.join(QLatin1Char('\n')).toStdString();
    std::printf("OK untouched: %d dialogs, %d selections in %lld ms (%d kinds not mended yet); kinds with a dialog the garden lacks: %s\n",
                dialogu, vyberu, static_cast<long long>(cas.elapsed() - stavCas), otevrenych, qPrintable(bezPrvku.join(QStringLiteral(", "))));
    EXPECT_TRUE(bezPrvku.isEmpty()) << "kinds with a dialog the sample garden lacks: " << bezPrvku.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(dialogu, 30);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The right button on the element selected alone opens its properties, clicked where the user
// sees it: on the pixels its selection marks in the plan and in each layout's window (those
// that differ from the picture with nothing selected). Elements drawn over one another (a
// palisade on the plot's boundary, a frame on the sheet's edge) must give the selected one,
// not the first of the list. One element of each kind a window shows, a few of its marked
// pixels spread over it; a kind fails when none of them opens a dialog with it still the only
// one selected.
TEST(OkBezZmeny, TheRightButtonOnTheElementSelectedAloneOpensItsProperties) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    QStringList chyby, mimoPohled, neoznacene, bezOznaceni;
    int druhu = 0, kliknuti = 0;
    for (const auto &o : z.Okna) {
        auto *f = dynamic_cast<TZobrazeniForm *>(o.okno);
        const tTypOkna typ = o.okno->Okno().Info.fTypOkna;
        if (!f || (typ != toPudorys && typ != toRozvrzeniTisku)) continue;
        tPrvky *prvky = o.okno->Okno().Prvky;
        ASSERT_TRUE(prvky);
        QWidget *pb = f->PaintBox();
        const auto obraz = [&] {
            // The information pane comes and goes with the selection: the frame lays the
            // window out anew first.
            Cekani::Obehni();
            f->Prekresli();
            pb->repaint();
            QCoreApplication::processEvents();
            return pb->grab().toImage();
        };
        // The first element of each kind the user can select there.
        std::map<uint16_t, int32_t> druhy;
        for (int i = 0; i < prvky->Count(); ++i)
            if (tObjektHT *e = prvky->GetItem(i); e && e->JeViditelny(p, f->ViditelnostVrstev()) && !e->JeZamceny(p))
                druhy.emplace(e->WhoAmI(nullptr, p), e->IdPrvku());
        z.Aktivuj(o.okno);
        // A window the fixture opened behind the plan keeps the frame's smallest size offscreen;
        // its tab shows it filling the frame, as the user sees it.
        if (auto *sw = qobject_cast<QMdiSubWindow *>(f->parentWidget()); sw && pb->height() < 200) sw->showMaximized();
        ASSERT_TRUE(Cekani::Dockej([&] {
            QCoreApplication::processEvents();
            return pb->isVisible() && pb->width() > 200 && pb->height() > 200;
        }, 3000)) << o.nazev.toStdString() << ": the drawing area is " << pb->width() << " x " << pb->height();
        // The first press into the window brings the information pane and makes the window
        // smaller: the user's first click there (the middle button, which with nothing
        // selected only pans) comes before the pictures are taken.
        p->Deselect(o.okno);
        QTest::mouseClick(pb, Qt::MiddleButton, Qt::NoModifier, pb->rect().center());
        p->Deselect(o.okno);
        QImage nic = obraz();
        for (const auto &[kod, id] : druhy) {
            tObjektHT *e = prvky->NajdiPrvek(id);
            ASSERT_TRUE(e);
            const QString kde = o.nazev + QStringLiteral(" | kind %1").arg(kod);
            const auto vyber = [&] {
                z.Aktivuj(o.okno);
                p->Deselect(o.okno);
                p->Select(e, o.okno, true);
            };
            vyber();
            QImage s = obraz();
            if (s.size() != nic.size()) {
                p->Deselect(o.okno);
                nic = obraz();
                vyber();
                s = obraz();
            }
            std::vector<QPoint> oznacene;
            const auto porovnej = [&] {
                oznacene.clear();
                if (s.size() != nic.size() || s.format() != nic.format() || s.depth() != 32) return;
                const size_t radek = size_t(s.width()) * sizeof(QRgb);
                for (int y = 0; y < s.height(); ++y) {
                    const auto *a = reinterpret_cast<const QRgb *>(s.constScanLine(y));
                    const auto *b = reinterpret_cast<const QRgb *>(nic.constScanLine(y));
                    if (std::memcmp(a, b, radek) == 0) continue;
                    for (int x = 0; x < s.width(); ++x)
                        if (a[x] != b[x]) oznacene.push_back(QPoint(x * pb->width() / s.width(), y * pb->height() / s.height()));
                }
            };
            porovnej();
            if (oznacene.empty()) {
                // Off the view: the user shows it first (F3), and the picture without it is
                // taken again at that view.
                z.Spust(QStringLiteral("aZobrazitVybrane"));
                p->Deselect(o.okno);
                nic = obraz();
                vyber();
                s = obraz();
                porovnej();
                mimoPohled << kde;
            }
            ++druhu;
            // The middle of what is marked, the element's insertion point (a plant, a
            // sprinkler, a symbol is clicked in its middle), then marked pixels spread over it
            // in the order they are met. Where selecting marks nothing, its insertion point and
            // the middle of its first segment.
            std::vector<QPoint> body;
            const auto pixel = [&](double x, double y) {
                double a = 0, b = 0;
                f->Platno().TransMonXyDouble(x, y, a, b);
                return QPoint(int(std::lround(a)), int(std::lround(b)));
            };
            body.push_back(pixel(e->GetX(), e->GetY()));
            if (oznacene.empty()) {
                neoznacene << kde;
                if ((e->Param() & parMaCary) && e->DejPocetCar() > 0 && e->DejPocetBodu(0) > 1) {
                    const tBod a = e->DejAbsBodCary(0, 0), b = e->DejAbsBodCary(0, 1);
                    body.push_back(pixel((a.xx + b.xx) / 2, (a.yy + b.yy) / 2));
                }
            } else {
                double sx = 0, sy = 0;
                for (const QPoint &b : oznacene) {
                    sx += b.x();
                    sy += b.y();
                }
                body.insert(body.begin(), QPoint(int(std::lround(sx / double(oznacene.size()))), int(std::lround(sy / double(oznacene.size())))));
                for (int i = 1; i < 16; i += 2) body.push_back(oznacene[size_t(double(i) / 16 * double(oznacene.size()))]);
            }
            bool otevreno = false;
            QStringList zkousky;
            for (const QPoint &bod : body) {
                vyber();
                ++kliknuti;
                if (!pb->rect().contains(bod)) continue;
                z.Zpravy.zaznamy.clear();
                // A dialog, or the message a kind shows instead (a parcel from the cadastre
                // says what it lacks).
                const int dialogu = z.Proved([&] { QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, bod); }) +
                                    int(z.Zpravy.zaznamy.size());
                const bool stale = p->Vyber.Count() == 1 && p->Vyber.FirstItem() == prvky->NajdiPrvek(id);
                if (dialogu > 0 && stale) {
                    otevreno = true;
                    break;
                }
                zkousky << QStringLiteral("(%1, %2): %3 dialogs, %4 selected%5")
                               .arg(bod.x()).arg(bod.y()).arg(dialogu).arg(p->Vyber.Count())
                               .arg(p->Vyber.Count() == 1 ? QStringLiteral(" (kind %1)").arg(p->Vyber.FirstItem()->WhoAmI(nullptr, p))
                                                          : QString());
                e = prvky->NajdiPrvek(id);
                ASSERT_TRUE(e) << "the right button took away " << kde.toStdString();
            }
            // Selecting an element must show on screen: also the shapefile underlay whose file
            // the garden's copy does not find, and the 3D picture not yet given a size.
            if (oznacene.empty()) chyby << kde + QStringLiteral(": selecting it marks no pixel");
            if (!otevreno && oznacene.empty()) bezOznaceni << kde;
            else if (!otevreno)
                chyby << kde + QStringLiteral(": the right button on its marked pixels opens nothing: ") + zkousky.join(QStringLiteral("; "));
            ASSERT_TRUE(prvky->NajdiPrvek(id)) << "the right button took away " << kde.toStdString();
        }
        p->Deselect(o.okno);
    }
    std::printf("the right button on the element selected alone: %d kinds, %d clicks, shown by F3 first: %s; selecting marks "
                "no pixel: %s (of them not opened at its insertion point or first segment: %s); %lld ms\n",
                druhu, kliknuti, qPrintable(mimoPohled.join(QStringLiteral(", "))), qPrintable(neoznacene.join(QStringLiteral(", "))),
                qPrintable(bezOznaceni.join(QStringLiteral(", "))),
                static_cast<long long>(cas.elapsed()));
    EXPECT_GE(druhu, 20) << "too few kinds met";
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// Numbers the pointer leaves on an element (a box dragged by its handles, a turn by the rotate
// command, a column dragged wider, a scale typed as an expression) have every digit; the dialog opened on such an element and
// closed with OK untouched must save them as they were, not as its fields round them. The
// legend's dialog also shows each column heading whole and fits the screen.
TEST(OkBezZmeny, NumbersOfEveryDigitSurviveOkLeftAlone) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    const struct {
        const char *nazev;
        tKodPrvku kod;
        std::function<void(tObjektHT *)> cisla;
    } radky[] = {
        {"text: box width and height, angle, end mark", kpVolnyText,
         [](tObjektHT *o) {
             auto *t = static_cast<tVolnyText *>(o);
             t->MaxSirka = 2.34567;
             t->MaxVyska = 1.0 / 3;
             t->Uhel = 0.3;
             t->VelikostZnacky = 0.125;
             t->CaraBgra.TypCaryMeritko = 1.0f / 3;
         }},
        {"bed: a density typed as 10/3", kpZahon, [](tObjektHT *o) { static_cast<tZahon *>(o)->KsNaM2 = 10.0 / 3; }},
        {"plant: height above the ground, mulch radius", kpRostlina,
         [](tObjektHT *o) {
             auto *r = static_cast<tRostlina *>(o);
             r->NadTerenem = 100.0 / 7;
             r->r.MulcovaniPolomer = 10.0 / 3;
         }},
        {"flower: diameter", kpKvetina, [](tObjektHT *o) { static_cast<tKvetina *>(o)->PrumerRostliny = 2.0 / 3; }},
        {"print frame: width and height", kpRamec,
         [](tObjektHT *o) {
             auto *r = static_cast<tRamec *>(o);
             r->Sirka = 100.0 / 7;
             r->Vyska = 50.0 / 3;
         }},
        {"3D picture: width and height", kpVlozenyObrazek3D,
         [](tObjektHT *o) {
             auto *r = static_cast<tVlozenyObrazek3D *>(o);
             r->Sirka = 10.0 / 3;
             r->Vyska = 5.0 / 7;
         }},
        {"survey line: font size", kpMerickaPrimka, [](tObjektHT *o) { static_cast<tMerickaPrimka *>(o)->VelikostPisma = 1.0 / 3; }},
        {"plant legend: column widths, border, heading gap", kpVlozenaLegenda,
         [](tObjektHT *o) {
             auto *l = static_cast<tVlozenaLegenda *>(o);
             l->SirkySloupcu[0] = 0.1 + 0.2;
             l->SirkySloupcu[1] = 70.0 / 3;
             l->VnejsiOkrajSirka = 1.0 / 7;
             l->HlavniNadpisMezeraPod = 2.5 + 1e-15;
         }},
    };
    QStringList chyby;
    for (const auto &radek : radky) {
        const QString nazev = QString::fromUtf8(radek.nazev);
        IFormularOkna *okno = nullptr;
        tObjektHT *prvek = nullptr;
        for (const auto &o : z.Okna) {
            tPrvky *s = o.okno->Okno().Prvky;
            for (int i = 0; s && i < s->Count() && !prvek; ++i)
                if (tObjektHT *e = s->GetItem(i); e && e->WhoAmI(nullptr, p) == uint16_t(radek.kod)) prvek = e;
            if (prvek) {
                okno = o.okno;
                break;
            }
        }
        if (!prvek) {
            chyby << nazev + QStringLiteral(": the sample garden has none");
            continue;
        }
        radek.cisla(prvek);
        prvek->Changed(chPresun, 0, 0);
        ASSERT_TRUE(z.Aktivuj(okno)) << radek.nazev;
        p->Deselect(okno);
        p->Select(prvek, okno, true);
        // The window redraws the changed element before the user can open its dialog.
        QCoreApplication::processEvents();
        const QByteArray pred = z.Ulozeno();
        QStringList useknute;
        bool vejdeSe = true;
        const int otevreno = z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
            for (QLineEdit *e : d.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^eNadpisySloupcu"))))
                if (e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width() - 4)
                    useknute << e->objectName() + QStringLiteral(" \"") + e->text() + QLatin1Char('"');
            vejdeSe = d.frameGeometry().width() <= 1280 && d.frameGeometry().height() <= 800;
            // The line settings the text's dialog opens, confirmed untouched too.
            if (auto *cary = d.findChild<QPushButton *>(QStringLiteral("aBarvaPismaACar"))) {
                z.Vnorene = [](QDialog &v) {
                    tZahradaVHlavnimOkne::KlikniOk(v);
                    return true;
                };
                QTest::mouseClick(cary, Qt::LeftButton);
                z.Vnorene = {};
            }
            tZahradaVHlavnimOkne::KlikniOk(d);
        });
        if (otevreno == 0) chyby << nazev + QStringLiteral(": no dialog opened");
        const QByteArray po = z.Ulozeno();
        if (po != pred) chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, pred, po);
        if (!useknute.isEmpty()) chyby << nazev + QStringLiteral(": headings cut off: ") + useknute.join(QStringLiteral(", "));
        if (!vejdeSe) chyby << nazev + QStringLiteral(": the dialog does not fit 1280 x 800");
    }
    // The grid turned and shifted onto an element: its settings dialog confirmed untouched.
    {
        p->Rastr.Velikost = 10.0 / 3;
        p->Rastr.PlusX = 0.1 + 0.2;
        p->Rastr.PlusY = 2.0 / 3;
        p->Rastr.OtoceniStupne = 100.0 / 7;
        ASSERT_TRUE(z.Aktivuj(z.Okna.front().okno));
        const QByteArray pred = z.Ulozeno();
        if (z.Spust(QStringLiteral("aRastr")) == 0) chyby << QStringLiteral("grid: no dialog opened");
        const QByteArray po = z.Ulozeno();
        if (po != pred) chyby << QStringLiteral("grid: the saved project changed, ") + Rozdil(z, pred, po);
    }
    // The garden's position and the plant rounding thresholds from a file, shown to a
    // hundred-thousandth of a second and as whole numbers: the project's settings confirmed
    // untouched after the element dialogs above.
    {
        tVykres &v = p->Vykres;
        v.GpsPoziceSirka = 49 + 1.0 / 7;
        v.GpsPoziceDelka = 16 + 2.0 / 3;
        for (size_t i = 0; i < v.ZaokrouhlovaniRostlin.Nastaveni.size(); ++i)
            v.ZaokrouhlovaniRostlin.Nastaveni[i].Prah = (1000.0 + double(i)) / 7;
        // The plan chosen from the window menu, as the user turns to it: it takes over the
        // maximised frame of the terrain window opened last, and the project stores each
        // window's frame, so the bytes are compared from there on.
        ASSERT_TRUE(VolbaOkna::ZvolVMenuOkno(*z.Hlavni, dynamic_cast<QWidget *>(z.Okna.front().okno)));
        ASSERT_TRUE(z.Aktivuj(z.Okna.front().okno));
        const QByteArray pred = z.Ulozeno();
        if (z.Spust(QStringLiteral("aNastaveniProjektu")) == 0) chyby << QStringLiteral("project settings: no dialog opened");
        const QByteArray po = z.Ulozeno();
        if (po != pred) chyby << QStringLiteral("project settings: the saved project changed, ") + Rozdil(z, pred, po);
    }
    // The terrain's steps and font sizes with every digit, its properties confirmed untouched.
    for (const auto &o : z.Okna)
        if (auto *t = dynamic_cast<tTeren *>(o.okno->Okno().Info.fTer)) {
            t->ChceMaxZ = 10.0 / 3;
            t->ChceMinZ = -1.0 / 3;
            t->KrokVrstevnic = 1.0 / 7;
            t->KrokMrizky = 4.0 / 3;
            t->KrokCarVykopu = 0.1 / 3;
            t->VyskyVelikost = 2.0 / 3;
            t->PoznamkyVelikost = 5.0 / 7;
            // The limits drawn follow from the wanted ones, as the dialog's OK sets them.
            t->ZjistiMeze();
            ASSERT_TRUE(VolbaOkna::ZvolVMenuOkno(*z.Hlavni, dynamic_cast<QWidget *>(o.okno)));
            ASSERT_TRUE(z.Aktivuj(o.okno));
            const QByteArray pred = z.Ulozeno();
            if (z.Spust(QStringLiteral("aTerenNastavitVlastnosti")) == 0) chyby << QStringLiteral("terrain: no dialog opened");
            const QByteArray po = z.Ulozeno();
            if (po != pred) chyby << QStringLiteral("terrain: the saved project changed, ") + Rozdil(z, pred, po);
            break;
        }
    // A new terrain from the manager (F7, "Nový model terénu"): the altitude of zero it proposes
    // is the project's, and OK on it left alone keeps that altitude whole.
    {
        const double nula = 1000.0 / 7;
        p->Vykres.NadmorskaVyskaNuly = nula;
        ASSERT_TRUE(z.Aktivuj(z.Okna.front().okno));
        const int teren = p->Teren.Count();
        QString navrh;
        z.Vnorene = [&navrh](QDialog &d) {
            if (auto *e = d.findChild<QLineEdit *>(QStringLiteral("eNadmorskaVyskaNuly"))) navrh = e->text();
            tZahradaVHlavnimOkne::KlikniOk(d);
            return true;
        };
        z.Spust(QStringLiteral("aTeren"), [](QDialog &d) {
            if (auto *pridat = d.findChild<QPushButton *>(QStringLiteral("aPridat"))) QTest::mouseClick(pridat, Qt::LeftButton);
            else ADD_FAILURE() << "the terrain manager has no button to add a terrain";
            if (d.isVisible()) d.reject();
        });
        z.Vnorene = {};
        if (p->Teren.Count() != teren + 1) chyby << QStringLiteral("terrain manager: no terrain was added");
        if (navrh.isEmpty()) chyby << QStringLiteral("terrain manager: the new terrain's altitude of zero was not proposed");
        if (p->Vykres.NadmorskaVyskaNuly != nula)
            chyby << QStringLiteral("terrain manager: the altitude of zero shown as %1 became %2 instead of %3")
                         .arg(navrh).arg(p->Vykres.NadmorskaVyskaNuly, 0, 'g', 17).arg(nula, 0, 'g', 17);
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The numbers an element's record holds, found in the bytes its own Put writes: an eight-byte
// run read as a double or a four-byte run read as a float whose value is one a person types
// (not zero, of a size an element's measures have, at most nine significant digits; the run
// of bytes across two fields or of a count, a flag or a colour almost never reads so).
// Doubles first, then floats in the bytes left; no two overlap. Each is looked for from the
// record's end: a run that starts inside a field before a round number and ends inside it
// can read as one (the number's middle bytes on top), one that starts inside the number and
// ends in the next field's low bytes, zero for a round next number, hardly ever does.
struct tCisloZaznamu {
    int64_t bajt;
    int velikost;  // 8 a double, 4 a float
    double hodnota;
    bool pevna = false;  // eight bytes of ten-thousandths (the millimetres of paper and layouts)
};

bool CisloOdCloveka(double v, double od, double do_, int cislic) {
    if (!std::isfinite(v) || v == 0 || std::fabs(v) < od || std::fabs(v) > do_) return false;
    return QString::number(v, 'g', cislic).toDouble() == v;
}

// How many significant digits the value needs (a float's as a float).
int Cislic(double v, bool jakoFloat) {
    for (int n = 1; n < 17; ++n) {
        const double zpet = QString::number(v, 'g', n).toDouble();
        if (jakoFloat ? float(zpet) == float(v) : zpet == v) return n;
    }
    return 17;
}

std::vector<tCisloZaznamu> CislaZaznamu(const QByteArray &z) {
    std::vector<tCisloZaznamu> cisla;
    std::vector<bool> obsazeno(size_t(z.size()), false);
    const auto volne = [&](qsizetype i, int n) { return std::none_of(obsazeno.begin() + i, obsazeno.begin() + i + n, [](bool b) { return b; }); };
    for (qsizetype i = z.size() - 8; i >= 0; --i) {
        double v;
        std::memcpy(&v, z.constData() + i, 8);
        if (!volne(i, 8) || !CisloOdCloveka(v, 1e-6, 1e9, 9)) continue;
        // Four zero bytes under a float (a zero field before a cover of 1) read as a double
        // too: the reading that needs fewer digits is the field.
        if (float f; std::all_of(z.constData() + i, z.constData() + i + 4, [](char c) { return c == 0; }) &&
                     (std::memcpy(&f, z.constData() + i + 4, 4), std::isnormal(f)) && CisloOdCloveka(double(f), 1e-4, 1e6, 6) &&
                     Cislic(double(f), true) < Cislic(v, false))
            continue;
        cisla.push_back({i, 8, v});
        std::fill(obsazeno.begin() + i, obsazeno.begin() + i + 8, true);
    }
    for (qsizetype i = z.size() - 4; i >= 0; --i) {
        float f;
        std::memcpy(&f, z.constData() + i, 4);
        if (!volne(i, 4) || !std::isnormal(f) || !CisloOdCloveka(double(f), 1e-4, 1e6, 6)) continue;
        cisla.push_back({i, 4, double(f)});
        std::fill(obsazeno.begin() + i, obsazeno.begin() + i + 4, true);
    }
    std::sort(cisla.begin(), cisla.end(), [](const tCisloZaznamu &a, const tCisloZaznamu &b) { return a.bajt < b.bajt; });
    return cisla;
}

// The value the nth copy's field gets: every digit a double or a float has, another in each
// copy; the third copy's only in the last digits from the second's. Towards zero, so that a
// value at the top of its range stays in it.
double HodnotaSCislicemi(double v, int kopie) {
    const double d = (kopie == 2 ? 2 : kopie + 1) * 1.2345678901234e-6;
    return v * (1 - d) * (kopie == 2 ? 1 + 4e-13 : 1);
}

// Every digit a number of ten-thousandths has: the four decimals all other than zero, within
// the value's own size (one less and the decimals .1234, towards zero).
int64_t DesetitisicinySCislicemi(int64_t raw) {
    const int64_t znamenko = raw < 0 ? -1 : 1, a = raw * znamenko;
    const int64_t cele = a / 10000;
    if (cele >= 1) return znamenko * ((a % 10000 > 1234 ? cele : cele - 1) * 10000 + 1234);
    // Below one: a tenth less, its last decimal not zero.
    int64_t r = a - a / 10;
    if (r % 10 == 0 && r > 1) --r;
    return znamenko * r;
}

QByteArray SCislicemi(QByteArray z, const std::vector<tCisloZaznamu> &cisla, int kopie) {
    for (const tCisloZaznamu &c : cisla) {
        if (c.pevna) {
            int64_t raw;
            std::memcpy(&raw, z.constData() + c.bajt, 8);
            raw = DesetitisicinySCislicemi(raw);
            std::memcpy(z.data() + c.bajt, &raw, 8);
        } else if (c.velikost == 8) {
            const double v = HodnotaSCislicemi(c.hodnota, kopie);
            std::memcpy(z.data() + c.bajt, &v, 8);
        } else {
            const float f = float(HodnotaSCislicemi(c.hodnota, kopie));
            std::memcpy(z.data() + c.bajt, &f, 4);
        }
    }
    return z;
}

QByteArray Zaznam(const tObjektHT *e) {
    TMemoryStream m;
    e->Put(m);
    return m.Data();
}

// The element given the record: read by a new element of its kind from the bytes, as a file
// is read, and assigned to it. Returns what its own Put then writes; nothing, the element
// left alone, when the reader refuses the bytes (a count or a length changed).
QByteArray Nastav(tObjektHT *e, int16_t kod, tProjekt *p, const QByteArray &zaznam) {
    std::unique_ptr<tObjektHT> novy(VytvorPrvekPodleKodu(kod, p));
    TMemoryStream m(zaznam);
    try {
        novy->Get(m);
    } catch (const std::exception &) {
        return {};
    }
    if (m.Position() != m.Size()) return {};
    e->Assign(novy.get());
    e->Changed(chVlastnosti, 0, 0);
    return Zaznam(e);
}

// The dialog's fields that showed a number OK changed from byla to je, by name and the text they
// showed: those whose text is the value OK saved, or the value as many digits as they show give
// it; of those, the ones that show the most digits (a field of whole numbers showing "1" fits any
// value near one), at most three.
QStringList PoleUkazujici(const std::vector<std::pair<QString, QString>> &ukazano, double byla, double je) {
    std::vector<std::pair<int, QString>> pole;
    for (const auto &[jmeno, text] : ukazano) {
        const double u = QLocale().toDouble(text);
        const int des = text.contains(QLocale().decimalPoint()) ? int(text.size() - text.indexOf(QLocale().decimalPoint()) - 1) : 0;
        if (u != 0 && (u == je || std::fabs(u - byla) <= 0.5 * std::pow(10.0, -des) * (1 + 1e-9)))
            pole.emplace_back(des, jmeno + QStringLiteral(" showing \"") + text + QLatin1Char('"'));
    }
    std::stable_sort(pole.begin(), pole.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList r;
    for (size_t i = 0; i < pole.size() && i < 3 && pole[i].first == pole.front().first; ++i) r << pole[i].second;
    return r;
}

double HodnotaVZaznamu(const QByteArray &z, const tCisloZaznamu &c) {
    if (c.bajt + c.velikost > z.size()) return std::nan("");
    if (c.pevna) {
        int64_t raw;
        std::memcpy(&raw, z.constData() + c.bajt, 8);
        return double(raw) / 10000;
    }
    if (c.velikost == 8) {
        double v;
        std::memcpy(&v, z.constData() + c.bajt, 8);
        return v;
    }
    float f;
    std::memcpy(&f, z.constData() + c.bajt, 4);
    return double(f);
}

// Every number field a dialog shows as zero, on whichever page of tabs, typed a value of the
// user's (1, or 1.25 where the field shows a fraction or nothing of the kind), as the user
// types it; a value OK refuses gets its zero back.
void NapisMistoNul(QDialog &d) {
    std::map<QLineEdit *, QString> puvodni;
    QList<QPointer<QWidget>> pole;
    for (QLineEdit *e : d.findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget())) pole << e;
    for (const QPointer<QWidget> &w : pole) {
        auto *e = qobject_cast<QLineEdit *>(w.data());
        if (!e || !d.isVisible()) continue;
        auto *spin = qobject_cast<QAbstractSpinBox *>(e->parentWidget());
        bool ok = false;
        const double v = QLocale().toDouble(spin ? spin->text() : e->text(), &ok);
        if (!ok || v != 0) continue;
        QWidget *cil = spin ? static_cast<QWidget *>(spin) : e;
        UkazStranku(cil);
        if (!cil->isVisible() || !cil->isEnabled() || e->isReadOnly() || (spin && spin->isReadOnly())) continue;
        const bool cele = CeleCislo(e->text()) || qobject_cast<QSpinBox *>(spin);
        puvodni[e] = e->text();
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, cele ? QStringLiteral("1") : QLocale().toString(1.25));
        if (spin) QTest::keyClick(e, Qt::Key_Tab);
    }
    for (size_t pokus = 0; pokus <= puvodni.size(); ++pokus) {
        if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
        if (!d.isVisible()) return;
        auto *e = qobject_cast<QLineEdit *>(d.focusWidget());
        if (!e || !puvodni.count(e)) break;
        e->setText(puvodni[e]);
        puvodni.erase(e);
    }
    tZahradaVHlavnimOkne::KlikniOk(d);
}

} // namespace

// Every number an element of each kind with a dialog stores, set through the element's own
// record (the bytes its Put writes, read back by a new element of its kind and assigned) to a
// value with every digit a double or a float has, another in each of three elements (the
// third from the second in the last digits only); the fields a dialog shows as zero are given
// a value by the user first. The dialog opened on the element alone and on the three, closed
// with OK untouched (also after the material, hatch and colour dialogs it opens were
// confirmed untouched), saves each of those numbers as it was: a field its OK rounds or
// normalises fails naming the kind, the place of the field in the record, its values and the
// dialog's fields that showed it.
TEST(OkBezZmeny, EveryStoredNumberOfEveryKindSurvivesOkLeftAlone) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    QStringList chyby, bezPrvku, bezCisel;
    int druhu = 0, poli = 0, vyberu = 0;
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    for (int r = 0; r < pocet; ++r) {
        const tDruhPrvku &druh = tabulka[r];
        if (!druh.Formular) continue;
        {
            std::unique_ptr<QDialog> zkouska(VytvorFormularPrvku(druh.Kod));
            if (!zkouska) continue;
        }
        const QString kde = QString::fromUtf8(druh.Nazev) + QStringLiteral(" (") + QString::fromUtf8(druh.Trida) + QLatin1Char(')');
        IFormularOkna *okno = nullptr;
        QString nazevOkna;
        tPrvky *seznam = nullptr;
        std::vector<tObjektHT *> zahrady;
        for (const auto &o : z.Okna) {
            tPrvky *s = o.okno->Okno().Prvky;
            for (int i = 0; s && i < s->Count(); ++i)
                if (tObjektHT *e = s->GetItem(i); e && e->WhoAmI(nullptr, p) == uint16_t(druh.Kod)) zahrady.push_back(e);
            if (!zahrady.empty()) {
                okno = o.okno;
                nazevOkna = o.nazev;
                seznam = s;
                break;
            }
        }
        if (!okno) {
            bezPrvku << kde;
            continue;
        }
        ++druhu;
        ASSERT_TRUE(z.Aktivuj(okno)) << kde.toStdString();
        const auto vlastnosti = [&](const std::vector<tObjektHT *> &prvky, std::function<void(QDialog &)> odpoved) {
            z.Aktivuj(okno);
            p->Deselect(okno);
            for (tObjektHT *e : prvky) p->Select(e, okno, true);
            const int n = z.Spust(QStringLiteral("aUpravitVlastnosti"), std::move(odpoved));
            p->Deselect(okno);
            return n > 0;
        };
        // The three elements: copies beside the garden's own (in the terrain only a point is
        // copied: an edge hangs on its two points), else the garden's own of the kind.
        const bool kopie = okno->Okno().Info.fTer == nullptr || dynamic_cast<tBodTerenu *>(zahrady.front());
        std::vector<tObjektHT *> prvky;
        if (kopie) {
            double odsun = 0;
            for (int k = 0; k < 3; ++k) {
                tObjektHT *c = VytvorPrvekPodleKodu(druh.Kod, p);
                ASSERT_TRUE(c) << kde.toStdString();
                c->Assign(k == 0 ? zahrady.front() : prvky.front());
                c->SetIdPrvku(seznam->DejVolneIdPrvku());
                seznam->Add(c);
                odsun += 1000;
                c->Move(c->GetX() + odsun, c->GetY() + odsun);
                c->Changed(chPresun, 0, 0);
                // The first copy's fields shown as zero are given values by the user; the
                // others are made from it.
                if (k == 0) vlastnosti({c}, NapisMistoNul);
                prvky.push_back(c);
            }
        } else {
            for (size_t k = 0; k < zahrady.size() && k < 3; ++k) prvky.push_back(zahrady[k]);
            vlastnosti({prvky.front()}, NapisMistoNul);
        }
        // The numbers of each element's record, given every digit, by the element's number.
        struct tNastaveny {
            int32_t id;
            std::vector<tCisloZaznamu> cisla;
        };
        std::vector<tNastaveny> nastavene;
        for (size_t k = 0; k < prvky.size(); ++k) {
            tObjektHT *e = prvky[k];
            const QByteArray puvodni = Zaznam(e);
            std::vector<tCisloZaznamu> cisla = CislaZaznamu(puvodni);
            const bool zadnaCisla = cisla.empty();
            // A run that does not read back as written is no field of its own (a part of two).
            std::erase_if(cisla, [&](const tCisloZaznamu &c) {
                const QByteArray s = SCislicemi(puvodni, {c}, int(k));
                return Nastav(e, druh.Kod, p, s) != s;
            });
            const QByteArray cil = SCislicemi(puvodni, cisla, int(k));
            if (const QByteArray dostal = Nastav(e, druh.Kod, p, cil); dostal != cil)
                chyby << kde + QStringLiteral(": the record with every number's digits does not read back as written, ") + [&] {
                             const UlozenyProjekt::tRozbor r = UlozenyProjekt::RozborPrvku(e, p);
                             return UlozenyProjekt::Rozdil(cil, dostal, &r);
                         }();
            if (k == 0) poli += int(cisla.size());
            if (cisla.empty() && !zadnaCisla) chyby << kde + QStringLiteral(": none of the numbers of its record reads back as written");
            if (zadnaCisla && k == 0) bezCisel << kde;
            nastavene.push_back({e->IdPrvku(), std::move(cisla)});
        }
        // The terrain's limits follow its points' heights, as any change of a point sets them.
        if (auto *t = dynamic_cast<tTeren *>(okno->Okno().Info.fTer)) t->ZjistiMeze();
        // Each selection also with the material, hatch and colour dialogs its dialog opens
        // confirmed untouched before its own OK.
        const QString vsechny = QStringLiteral("%1 with differing values").arg(prvky.size());
        const struct {
            QString nazev;
            size_t kolik;
            bool vnorene;
        } radky[] = {{QStringLiteral("alone"), 1, false},
                     {vsechny, prvky.size(), false},
                     {QStringLiteral("alone, its nested dialogs confirmed"), 1, true},
                     {vsechny + QStringLiteral(", their nested dialogs confirmed"), prvky.size(), true}};
        for (const auto &radek : radky) {
            if (radek.kolik < 1 || (radek.kolik == 1 && !radek.nazev.startsWith(QStringLiteral("alone")))) continue;
            ++vyberu;
            QString nazev = kde + QStringLiteral(", ") + radek.nazev;
            std::vector<tObjektHT *> vyber;
            std::vector<QByteArray> pred;
            for (size_t k = 0; k < radek.kolik; ++k) {
                vyber.push_back(seznam->NajdiPrvek(nastavene[k].id));
                pred.push_back(Zaznam(vyber.back()));
            }
            const QByteArray projektPred = z.Ulozeno();
            tPametProDalsi pamet(*p, vyber);
            // What the dialog's number fields showed, by name, to tell the user's field of a
            // value OK changed.
            std::vector<std::pair<QString, QString>> ukazano;
            bool zavreno = true;
            z.Zpravy.zaznamy.clear();
            QString dialog;
            const bool otevren = vlastnosti(vyber, [&](QDialog &d) {
                dialog = QStringLiteral("dialog \"%1\" (%2)").arg(d.windowTitle(), QString::fromLatin1(d.metaObject()->className()));
                for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
                    QWidget *w = qobject_cast<QAbstractSpinBox *>(e->parentWidget()) ? e->parentWidget() : e;
                    bool cislo = false;
                    QLocale().toDouble(e->text(), &cislo);
                    if (cislo) ukazano.emplace_back(KazdePoleDialogu::JmenoPole(w), e->text());
                }
                if (radek.vnorene) {
                    z.Vnorene = [](QDialog &v) {
                        tZahradaVHlavnimOkne::KlikniOk(v);
                        return true;
                    };
                    KlikniNaVnorene(d);
                    z.Vnorene = {};
                }
                tZahradaVHlavnimOkne::KlikniOk(d);
                zavreno = d.result() == QDialog::Accepted;
            });
            if (!otevren) {
                chyby << nazev + QStringLiteral(": no dialog opened");
                continue;
            }
            // The window and the dialog, as the user finds them.
            nazev = nazevOkna + QStringLiteral(", ") + dialog + QStringLiteral(", ") + nazev;
            if (!zavreno) chyby << nazev + QStringLiteral(": OK refused the untouched dialog ") + z.Zpravy.Texty().join(QLatin1Char('|'));
            if (const QString c = pamet.Over(); !c.isEmpty()) chyby << nazev + QStringLiteral(": ") + c;
            bool rozdilPrvku = false;
            for (size_t k = 0; k < radek.kolik; ++k) {
                tObjektHT *e = seznam->NajdiPrvek(nastavene[k].id);
                if (!e) {
                    chyby << nazev + QStringLiteral(": element %1 of the selection is gone").arg(k + 1);
                    continue;
                }
                const QByteArray po = Zaznam(e);
                if (po == pred[k]) continue;
                rozdilPrvku = true;
                const UlozenyProjekt::tRozbor rozborPrvku = UlozenyProjekt::RozborPrvku(e, p);
                const std::vector<tCisloZaznamu> &cisla = nastavene[k].cisla;
                bool pojmenovano = false;
                for (size_t i = 0; i < cisla.size(); ++i) {
                    const double byla = HodnotaVZaznamu(pred[k], cisla[i]), je = HodnotaVZaznamu(po, cisla[i]);
                    if (byla == je || (std::isnan(byla) && std::isnan(je))) continue;
                    pojmenovano = true;
                    // The dialog's fields that showed it: their text is the value OK saved, or
                    // the value as many digits as they show give it.
                    const QStringList ukazujici = PoleUkazujici(ukazano, byla, je);
                    // The field: the dialog's that showed it, else the record's by its place.
                    const QString pole = UlozenyProjekt::NajdiPole(rozborPrvku, cisla[i].bajt).nazev;
                    chyby << nazev + QStringLiteral(", element %1: %2 was %3, OK saved %4 (%5; byte %6 of the record)")
                                         .arg(k + 1)
                                         .arg(ukazujici.isEmpty() ? QStringLiteral("no field of the dialog showed it; ") + pole
                                                                  : QStringLiteral("the field ") + ukazujici.join(QStringLiteral(", or ")))
                                         .arg(byla, 0, 'g', 17).arg(je, 0, 'g', 17)
                                         .arg(ukazujici.isEmpty() ? QStringLiteral("as a %1").arg(cisla[i].velikost == 8 ? QStringLiteral("Double") : QStringLiteral("Single")) : pole)
                                         .arg(cisla[i].bajt);
                }
                if (!pojmenovano) chyby << nazev + QStringLiteral(", element %1: its record changed, ").arg(k + 1) + UlozenyProjekt::Rozdil(pred[k], po, &rozborPrvku);
            }
            if (const QByteArray projektPo = z.Ulozeno(); !rozdilPrvku && projektPo != projektPred)
                chyby << nazev + QStringLiteral(": the saved project changed, ") + Rozdil(z, projektPred, projektPo);
        }
    }
    std::printf("OK untouched on every stored number: %d kinds, %d numbers of their first elements, %d selections in %lld ms; "
                "kinds whose record holds no number: %s\n",
                druhu, poli, vyberu, static_cast<long long>(cas.elapsed()), qPrintable(bezCisel.join(QStringLiteral(", "))));
    EXPECT_TRUE(bezPrvku.isEmpty()) << "kinds with a dialog the sample garden lacks: " << bezPrvku.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(druhu, 30);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Commands the walk over the program's commands does not run, with the reason.
const std::vector<tNormalizace> kPrikazyNespoustene{
    {"aKonec", "ends the program"},
    {"aZavrit", "closes the garden the walk works in"},
    {"aNovyProjekt", "puts another project in front of the garden"},
    {"aOtevritUkazku", "puts another project in front of the garden"},
    {"a3DOn", "opens an OpenGL window, which the offscreen platform has none of"},
    {"a3DOff", "closes the 3D windows, of which there are none here"},
    {"aNoveOknoAxonometrie", "opens an OpenGL window, which the offscreen platform has none of"},
    {"aNoveOknoPerspektiva", "opens an OpenGL window, which the offscreen platform has none of"},
    {"aRTAktualizovat3DPohledy", "renders the layout's 3D views through OpenGL"},
    {"aModelStromuPriprava", "prepares every tree model of the databank, which takes minutes"},
    {"aOtevrit", "puts another project in front of the garden"},
    {"aNapovedaObsah", "opens the help outside the program"},
    {"aNapovedaRejstrik", "opens the help outside the program"},
    {"aNapovedaJakPouzivat", "opens the help outside the program"},
    {"aGpsMojePozice", "needs a GPS position"},
    {"aGpsPresunoutPrvek", "needs a GPS position"},
};

// Dialogs the commands open whose OK does something other than keep settings (opens or writes
// a file, adds to the garden, runs a search), by class or by command, with the reason: the state sweep looks at
// them and Storno must leave the garden, but OK untouched is theirs to have an effect.
const std::vector<tNormalizace> kDialogySUcinkem{
    {"QFileDialog", "chooses a file that OK opens or writes"},
    {"aRTNove", "adds a new layout with the values shown"},
    {"aRTPrizpusobitRozmery", "fits the layout's paper to what it shows"},
};

// Settings dialogs whose values the program keeps for itself, not in the project, by class or
// by command, with the reason: the project's sweeps (values kept on reopening, every digit) leave them, the state
// and OK untouched sweeps do not.
const std::vector<tNormalizace> kNastaveniMimoProjekt{
    {"aMoznosti", "the program's own settings, kept in its settings file"},
    {"aExportPdf", "exports the layouts to a PDF file with the margins shown, which each opening takes from the layouts; only whether "
                   "to open the file after the export is kept, in the program's settings file"},
};

// Settings dialogs of the project whose OK writes no number of a fraction into the saved project
// (by class or by command), with the reason: the part of every digit has nothing to hold them to.
const std::vector<tNormalizace> kBezCisel{
    {"aInfoProjektu", "shows the project's file and counts; it has no field"},
    {"aSadovnickeHodnoty", "check boxes only"},
    {"TKategorieForm", "a category's line, set in the dialog its \"Upravit\" opens on the marked row, is a width, a colour and a kind; "
                       "its scale that dialog does not offer, and the categories keep none of their own (zero, the element's)"},
    {"aStiny", "whole numbers only (the day, month, hour and minute, the site's degrees and minutes, the animation's step and pause); "
               "the project's GPS position it shows rounded to minutes it never writes back"},
};

// Settings dialogs of lists whose numbers are kept in a dialog of the marked row's own (or of
// a new entry's), which the user opens by a button: the sweep of every digit marks a row with a
// click of the pointer, clicks the button and gives that dialog (and the one its own button
// opens, the line's) what it gives the list's dialog. Where the row's dialog shows no number
// of its own, the numbers its record keeps are given every digit in the saved project, so that
// OK left alone must keep them as they were stored.
struct tVnoreny {
    const char *trida;        // the list's dialog
    int sloupec;              // the column of the first row clicked to mark it
    const char *tlacitko;     // the button that opens the row's dialog
    const char *dalsi;        // a button of the row's dialog that opens another one, or none
    const char *prazdne;      // a number field the row's dialog asks for when it is empty, or none
    bool pridava;             // its OK adds an entry (a new terrain), so the project grows by it
    QByteArray (*zaznam)(tProjekt &);  // the record the row's dialog writes into, or none
    bool ulozena;             // the numbers of that record are given every digit as stored
    // Its OK writes anew a number it derives from those it shows, which the file given every
    // digit in them holds as derived from their former values: the numbers it shows are
    // compared, not the whole project.
    bool odvozene;
};

QByteArray ZaznamVrstev(tProjekt &p) {
    TMemoryStream s;
    p.Vrstvy.Put(s);
    return s.Data();
}
QByteArray ZaznamKategorii(tProjekt &p) {
    TMemoryStream s;
    p.CaryObj.Put(s);
    return s.Data();
}
QByteArray ZaznamVykresu(tProjekt &p) {
    TMemoryStream s;
    p.Vykres.Put(s);
    return s.Data();
}

const tVnoreny kVnorene[] = {
    // A layer's name and switches, and its line's width, colour and kind; the line's scale,
    // which a layer's line does not offer, is kept as stored.
    {"TVrstvyForm", 4, "Upravit", "Upravit čáru", nullptr, false, ZaznamVrstev, true, false},
    // A category's line; its scale likewise.
    {"TKategorieForm", 0, "Upravit", nullptr, nullptr, false, ZaznamKategorii, true, false},
    // The altitude of zero of the whole project, asked for by a new terrain's dialog; its OK
    // adds the terrain after the drawing's settings, which hold the altitude.
    {"TTerenCfgForm", 0, "Nový model terénu", nullptr, "eNadmorskaVyskaNuly", true, ZaznamVykresu, false, false},
    // A stored view's camera in the view's own dialog; the view's turn in the plan is its
    // camera's heading.
    {"TPohledyForm", 0, "Upravit", nullptr, nullptr, false, nullptr, false, true},
};

const tVnoreny *Vnoreny(const QString &trida) {
    for (const tVnoreny &v : kVnorene)
        if (trida == QLatin1String(v.trida)) return &v;
    return nullptr;
}

// The enabled button of the caption (its underlined letter and trailing dots aside), a push
// button or the tool button of an action.
QAbstractButton *TlacitkoSTextem(QWidget &w, const QString &text) {
    const auto holy = [](QString t) {
        t.remove(QLatin1Char('&'));
        if (t.endsWith(QLatin1String("..."))) t.chop(3);
        return t.trimmed();
    };
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled() || b->window() != w.window()) continue;
        const auto *t = qobject_cast<QToolButton *>(b);
        if (holy(b->text()) == text || (t && t->defaultAction() && holy(t->defaultAction()->text()) == text)) return b;
    }
    return nullptr;
}

// The list's first row marked by a click on its cell and the button clicked, as the user opens
// the row's dialog (the dialogs it opens are answered meanwhile). False when the dialog has no
// such list or button.
bool OtevriRadek(QDialog &d, const tVnoreny &v) {
    QAbstractItemView *seznam = nullptr;
    for (QAbstractItemView *s : d.findChildren<QAbstractItemView *>())
        if (s->isVisible() && s->window() == &d && s->model() && s->model()->rowCount() > 0) {
            seznam = s;
            break;
        }
    if (!seznam) return false;
    const QModelIndex i = seznam->model()->index(0, std::min(v.sloupec, seznam->model()->columnCount() - 1));
    seznam->scrollTo(i);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(i).center());
    QAbstractButton *b = TlacitkoSTextem(d, QString::fromUtf8(v.tlacitko));
    if (!b) return false;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return true;
}

// What the user does in the row's dialog before the sweep's answer: an empty field it asks for
// typed, the button of a further dialog clicked, that dialog given to odpoved. Returns the
// number of further dialogs answered.
int VRadku(QDialog &v, const tVnoreny &vn, const std::function<void(QDialog &)> &odpoved) {
    if (vn.prazdne)
        if (auto *e = v.findChild<QLineEdit *>(QLatin1String(vn.prazdne)); e && e->isVisible() && e->isEnabled() && e->text().trimmed().isEmpty()) {
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClicks(e, QLocale().toString(1.25));
        }
    if (!vn.dalsi) return 0;
    QAbstractButton *b = TlacitkoSTextem(v, QString::fromUtf8(vn.dalsi));
    if (!b) return 0;
    // The garden's answering timers are busy with the dialogs around this one: a timer of its
    // own answers the dialog the button opens.
    int odpovezeno = 0;
    bool odpovida = false;
    QTimer odpovidac;
    odpovidac.setInterval(0);
    QObject::connect(&odpovidac, &QTimer::timeout, &odpovidac, [&] {
        auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!w || w == &v || !w->isVisible() || odpovida) return;
        odpovida = true;
        ++odpovezeno;
        odpoved(*w);
        if (w->isVisible()) w->reject();
        odpovida = false;
    });
    odpovidac.start();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    odpovidac.stop();
    return odpovezeno;
}

// The program's settings dialogs that no command of the main window opens with nothing
// selected, with the way the user reaches them.
const std::map<tDialogNastaveni, const char *> kNastaveniJinak{
    {tDialogNastaveni::Poznamky, "opened from the project's information"},
    {tDialogNastaveni::Perspektiva, "opened in a 3D window, which the offscreen platform has none of"},
    {tDialogNastaveni::Axonometrie, "opened in a 3D window, which the offscreen platform has none of"},
};

// The program's settings dialogs (in the order of tDialogNastaveni) by name and caption: those
// the shell opens itself, not through the dialog service, are told by their caption.
const struct {
    const char *nazev;
    const char *titulek;
} kNastaveni[] = {{"Vrstvy", nullptr},        {"Kategorie", nullptr},
                  {"SadHodnoty", nullptr},    {"OchrannaPasma", nullptr},
                  {"Rastr", nullptr},         {"Cislovani", nullptr},
                  {"OznaceniZavlah", nullptr}, {"Nastaveni", nullptr},
                  {"InfoOProjektu", nullptr}, {"Poznamky", nullptr},
                  {"RozvrzeniTisku", nullptr}, {"PrizpusobRT", "Rozvržení tisku - přizpůsobení rozměrů"},
                  {"Teren", "Vlastnosti modelace terénu"}, {"Perspektiva", nullptr},
                  {"Axonometrie", nullptr},  {"Pohledy", "Pohledy"},
                  {"Stiny", "Nastavení stínů"}, {"SpravceTerenu", "Správce modelací terénu"}};
static_assert(std::size(kNastaveni) == size_t(tDialogNastaveni::SpravceTerenu) + 1);

// The program's dialog service, noting each settings dialog a command asks it for.
class tSledovaneDialogy : public tDialogyPlanu {
public:
    bool Nastaveni(tDialogNastaveni druh, tProjekt *projekt, tNastaveniDialogu &data) override {
        Otevrene.insert(druh);
        ++Pocet;
        return tDialogyPlanu::Nastaveni(druh, projekt, data);
    }
    std::set<tDialogNastaveni> Otevrene;
    int Pocet = 0;
};

bool JeVSeznamuVynechanych(const std::vector<tNormalizace> &seznam, const QString &nazev) {
    return std::any_of(seznam.begin(), seznam.end(), [&](const tNormalizace &n) { return nazev == QLatin1String(n.trida); });
}

const char *DuvodVynechani(const std::vector<tNormalizace> &seznam, const QString &nazev) {
    for (const tNormalizace &n : seznam)
        if (nazev == QLatin1String(n.trida)) return n.duvod;
    return "";
}

QString TridaDialogu(const QDialog &d) { return QString::fromLatin1(d.metaObject()->className()); }

// A dialog one of the program's commands opened: the command, the window it was run in (its
// place among the garden's windows) and the dialog's class and caption.
struct tDialogPrikazu {
    QString akce;
    size_t okno;
    QString trida, titulek;
    bool nastaveni;  // one of the program's settings dialogs
};

// Where the windows' records lie in the project's file, as UlozenyProjekt::BezOken leaves them
// out: their first byte and their length.
std::pair<qsizetype, qsizetype> ZaznamyOken(tProjekt &p, const QByteArray &soubor) {
    const QByteArray okna = UlozenyProjekt::ZaznamyOken(p);
    return {soubor.indexOf(okna), okna.size()};
}

} // namespace

namespace {
// The garden given every value a settings dialog may show that the sample leaves unset, so that
// an OK which writes one back otherwise than it stood is seen: the site's GPS position (every
// digit a double has, which no dialog shows whole), the plants' numbers fixed by hand
// ("Zafixovat čísla" in the numbering, as the user fixes them), and more print layouts, saved
// views and terrain models than the sample has. The sweeps then start from it.
void NastavVolitelneHodnoty(tZahradaVHlavnimOkne &z) {
    z.Projekt->Vykres.GpsPoziceSirka = 50.087512345678912;
    z.Projekt->Vykres.GpsPoziceDelka = 14.421298765432198;
    ASSERT_TRUE(ZmenyVDialozich::ZafixujCislaRostlin(z)) << "\"Zafixovat čísla\" of the plant numbering fixed no plant's number";
    // Three print layouts, three saved views and two terrain models, added as the user adds
    // them: the dialogs that list or choose them have more than one to show and keep.
    ASSERT_NO_FATAL_FAILURE(KazdePoleDialogu::DoplnVyber(z));
    // The shadows' own site follows a GPS position in degrees and whole minutes once their
    // dialog has been confirmed, as the dialog shows it: confirmed once, as the user who set the
    // position does, so that the site is the garden's and an untouched OK keeps it.
    z.Spust(QStringLiteral("aStiny"));
    z.Zaklad(z.Ulozeno());
    ASSERT_TRUE(z.OtevriZnovu());
    ASSERT_DOUBLE_EQ(z.Projekt->Vykres.GpsPoziceSirka, 50.087512345678912)
        << "\"Nastavení stínů\" (aStiny, QDialog) confirmed untouched, then the garden saved and opened again: the site's GPS latitude "
           "(\"Zeměpisná poloha\") was 50.087512345678912";
    ASSERT_DOUBLE_EQ(z.Projekt->Vykres.GpsPoziceDelka, 14.421298765432198)
        << "\"Nastavení stínů\" (aStiny, QDialog) confirmed untouched, then the garden saved and opened again: the site's GPS longitude "
           "was 14.421298765432198";
    ASSERT_GT(z.Projekt->CislaVlastni.Count(), 0);
}
} // namespace

// Every command of the program's own list (the main window's actions), run as its menu item
// runs it with nothing selected in the first of the garden's windows of each kind (the plan, a
// layout, the terrain): every dialog one of them opens is held to the sweeps of the settings dialogs,
// each in the first window whose command opened it:
// - each box, radio button and list clicked away and back with a real pointer or key: the
//   controls that hang on it stand as the dialog's own fill left them, and Storno after the
//   clicks leaves the project as it was;
// - OK untouched: nothing to save, no undo step, the project not marked modified;
// - the values the user set by clicks and kept by OK come back when it opens again;
// - every number its OK writes given every digit a double or a float has in the project's file,
//   the garden opened from that file and the dialog closed with OK untouched: the numbers are
//   saved as they were. A number field OK rounds fails naming the dialog, the field and both
//   values.
// A dialog the sweeps leave is named with the reason; a command the walk does not run too.
TEST(OkBezZmeny, EveryDialogACommandOpensIsHeldToTheSettingsSweeps) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    QStringList chyby, stavy;
    ASSERT_NO_FATAL_FAILURE(NastavVolitelneHodnoty(z));

    // The walk: every command in every window, each dialog it opens noted and cancelled (a
    // dialog it opens in turn too). What a command changed without a dialog is left behind with
    // the garden, which opens afresh for the sweeps.
    std::vector<tDialogPrikazu> dialogy;
    std::set<QString> nespoustene;
    int spusteno = 0;
    std::set<tDialogNastaveni> otevreneNastaveni;
    {
    tSledovaneDialogy sledovane;
    const struct tVrat {
        IDialogyProjektu *predchozi;
        std::set<tDialogNastaveni> &otevrene;
        const tSledovaneDialogy &sledovane;
        ~tVrat() {
            DialogyProjektu::Nastav(predchozi);
            otevrene = sledovane.Otevrene;
        }
    } vrat{DialogyProjektu::Nastav(&sledovane), otevreneNastaveni, sledovane};
    // The first window of each kind (the plan, a layout, the terrain): another of the same kind
    // runs the same commands on the same code.
    std::set<int> typyOken;
    for (size_t i = 0; i < z.Okna.size(); ++i) {
        if (!typyOken.insert(int(z.Okna[i].okno->Okno().Info.fTypOkna)).second) continue;
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString akce = QString::fromLatin1(popis.Nazev);
            if (popis.Druh == tPopisAkce::kNabidka) continue;
            if (JeVSeznamuVynechanych(kPrikazyNespoustene, akce)) {
                nespoustene.insert(akce);
                continue;
            }
            if (!z.Hlavni->Akce(akce)) continue;
            z.Aktivuj(z.Okna[i].okno);
            z.Projekt->Deselect(z.Okna[i].okno);
            const std::set<QWidget *> predTim = ZmenyVDialozich::ViditelnaOkna();
            const std::vector<IFormularOkna *> oknaPred = z.Projekt->Okna();
            QAction *a = z.Hlavni->Akce(akce);
            const int pocetNastaveni = sledovane.Pocet;
            ++spusteno;
            if (qEnvironmentVariableIsSet("OK_LADIT")) std::fprintf(stderr, "command: %s in %s\n", qPrintable(akce), qPrintable(z.Okna[i].nazev));
            z.Spust(akce, [&](QDialog &d) {
                const QString trida = TridaDialogu(d);
                for (size_t k = 0; k < std::size(kNastaveni); ++k)
                    if (kNastaveni[k].titulek && d.windowTitle() == QString::fromUtf8(kNastaveni[k].titulek)) {
                        sledovane.Otevrene.insert(tDialogNastaveni(k));
                        ++sledovane.Pocet;
                    }
                if (std::none_of(dialogy.begin(), dialogy.end(), [&](const tDialogPrikazu &n) { return n.akce == akce; }))
                    dialogy.push_back({akce, i, trida, d.windowTitle(), sledovane.Pocet > pocetNastaveni || JeVSeznamuVynechanych(kNastaveniMimoProjekt, akce)});
                d.reject();
            });
            // A toggle goes back, a tool waiting for clicks ends, a window of its own the command
            // left open (a list, a viewer, another view of the garden) is closed by the user.
            if (a->isCheckable() && a->isEnabled()) z.Spust(akce);
            if (auto *ow = dynamic_cast<QWidget *>(z.Okna[i].okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
            ZmenyVDialozich::ZavriNovaOkna(predTim, oknaPred, *z.Projekt, *z.Hlavni);
            ASSERT_EQ(z.Hlavni->AktivniProjekt(), z.Projekt) << akce.toStdString();
        }
    }
    }
    // A dialog of the class the dialog service opens as a settings dialog is one wherever a
    // command opens it (a layout's parameters, opened by the layout window itself); a plain
    // QDialog tells nothing.
    {
        std::set<QString> tridyNastaveni;
        for (const tDialogPrikazu &n : dialogy)
            if (n.nastaveni && n.trida != QLatin1String("QDialog")) tridyNastaveni.insert(n.trida);
        for (tDialogPrikazu &n : dialogy) n.nastaveni = n.nastaveni || tridyNastaveni.count(n.trida) > 0;
    }
    // Each of the program's settings dialogs is opened by a command, or reached otherwise.
    QStringList jinak;
    for (int i = 0; i <= int(tDialogNastaveni::SpravceTerenu); ++i) {
        const auto druh = tDialogNastaveni(i);
        const auto it = kNastaveniJinak.find(druh);
        if (otevreneNastaveni.count(druh) && it != kNastaveniJinak.end())
            chyby << QStringLiteral("settings dialog %1 is listed as reached otherwise, but a command opened it").arg(QLatin1String(kNastaveni[i].nazev));
        else if (!otevreneNastaveni.count(druh) && it == kNastaveniJinak.end())
            chyby << QStringLiteral("settings dialog %1: no command of the program opened it, so no sweep looks at it").arg(QLatin1String(kNastaveni[i].nazev));
        else if (it != kNastaveniJinak.end())
            jinak << QStringLiteral("%1 (%2)").arg(QLatin1String(kNastaveni[i].nazev), QLatin1String(it->second));
    }
    std::printf("settings dialogs no command opens with nothing selected: %s\n", qPrintable(jinak.join(QStringLiteral(", "))));
    std::printf("the program's commands: %d runs open %zu dialogs; not run: %s\n", spusteno, dialogy.size(),
                qPrintable(QStringList(nespoustene.begin(), nespoustene.end()).join(QStringLiteral(", "))));
    for (const tNormalizace &n : kPrikazyNespoustene)
        if (!z.Hlavni->Akce(QLatin1String(n.trida))) chyby << QStringLiteral("%1 is listed as not run, but the program has no such command").arg(QLatin1String(n.trida));
    for (const auto *seznam : {&kDialogySUcinkem, &kNastaveniMimoProjekt})
        for (const tNormalizace &n : *seznam)
            if (std::none_of(dialogy.begin(), dialogy.end(), [&](const tDialogPrikazu &d) { return d.trida == QLatin1String(n.trida) || d.akce == QLatin1String(n.trida); }))
                chyby << QStringLiteral("%1 is listed among the dialogs, but no command opened it").arg(QLatin1String(n.trida));
    ASSERT_TRUE(z.OtevriZnovu());

    const auto zavri = [](QDialog &d) {
        if (tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) tZahradaVHlavnimOkne::KlikniOk(d);
        else QTest::keyClick(&d, Qt::Key_Escape);
        if (d.isVisible()) d.reject();
    };
    const auto storno = [](QDialog &d) {
        if (QPushButton *s = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Storno"))) QTest::mouseClick(s, Qt::LeftButton);
        if (d.isVisible()) d.reject();
    };
    int stavOvladacu = 0, cisel = 0;
    QStringList vynechane, jineDialogy, bezCisel;
    std::set<QString> bezCiselVidene, vnoreneVidene;
    for (const tDialogPrikazu &n : dialogy) {
        const QString nazev = n.akce + QStringLiteral(" (") + n.trida + QStringLiteral(" \"") + n.titulek + QStringLiteral("\", in ") +
                              z.Okna[n.okno].nazev + QLatin1Char(')');
        tProjekt *p = z.Projekt;
        if (qEnvironmentVariableIsSet("OK_LADIT")) std::fprintf(stderr, "dialog: %s\n", qPrintable(nazev));
        // The command in its window, its dialog given to odpoved; others it opens are cancelled.
        const auto otevri = [&](const std::function<void(QDialog &)> &odpoved) {
            bool otevren = false;
            z.Aktivuj(z.Okna[n.okno].okno);
            z.Projekt->Deselect(z.Okna[n.okno].okno);
            z.Spust(n.akce, [&](QDialog &d) {
                if (TridaDialogu(d) != n.trida) {
                    d.reject();
                    return;
                }
                otevren = true;
                odpoved(d);
                if (d.isVisible()) d.reject();
            });
            return otevren;
        };
        // The state of its controls, Storno after the clicks.
        {
            const QByteArray pred = UlozenyProjekt::BezOken(*p);
            if (!otevri([&](QDialog &d) {
                    stavOvladacu += ZkusOvladace(d, nazev, stavy);
                    storno(d);
                })) {
                chyby << nazev + QStringLiteral(": its command opened it in the walk, but not again");
                continue;
            }
            if (const QByteArray po = UlozenyProjekt::BezOken(*p); po != pred)
                chyby << nazev + QStringLiteral(": Storno after the clicks changed the project, ") + Rozdil(z, pred, po);
        }
        if (!n.nastaveni) {
            jineDialogy << n.akce;
            continue;
        }
        if (const QString klic = JeVSeznamuVynechanych(kDialogySUcinkem, n.akce) ? n.akce : n.trida; JeVSeznamuVynechanych(kDialogySUcinkem, klic)) {
            vynechane << n.akce + QLatin1Char(' ') + n.trida + QStringLiteral(": ") + QLatin1String(DuvodVynechani(kDialogySUcinkem, klic));
            continue;
        }
        // OK untouched.
        {
            p->SetZmeneno(false);
            const QByteArray pred = UlozenyProjekt::BezOken(*p);
            const tStavUndo krokyPred(*p);
            otevri(zavri);
            const QByteArray po = UlozenyProjekt::BezOken(*p);
            if (po != pred) chyby << nazev + QStringLiteral(", left alone: the saved project changed, ") + Rozdil(z, pred, po);
            else if (p->Zmeneno()) chyby << nazev + QStringLiteral(", left alone: OK marked the project modified");
            if (po == pred && tStavUndo(*p) != krokyPred) chyby << nazev + QStringLiteral(", left alone: OK took an empty undo step");
        }
        if (const QString klic = JeVSeznamuVynechanych(kNastaveniMimoProjekt, n.akce) ? n.akce : n.trida; JeVSeznamuVynechanych(kNastaveniMimoProjekt, klic)) {
            vynechane << n.akce + QLatin1Char(' ') + n.trida + QStringLiteral(": ") + QLatin1String(DuvodVynechani(kNastaveniMimoProjekt, klic));
            continue;
        }
        // The values the user set by clicks and kept by OK come back when it opens again.
        stavOvladacu += ZmenAOtevriZnovu(nazev, [&](const std::function<void(QDialog &)> &odpoved) { return otevri(odpoved); }, stavy);
        ASSERT_TRUE(z.OtevriZnovu());
        p = z.Projekt;
        // A list whose numbers lie in its row's own dialog: that dialog opened on the marked row
        // (and the one it opens in turn) is answered by vnorenemu before the list's dialog is
        // given to odpoved; the dialogs answered are counted.
        const tVnoreny *vnoreny = Vnoreny(n.trida);
        if (vnoreny) vnoreneVidene.insert(n.trida);
        const auto sRadkem = [&](std::function<void(QDialog &)> vnorenemu, std::function<void(QDialog &)> odpoved) {
            return [&, vnorenemu, odpoved](QDialog &d) {
                if (vnoreny && d.isVisible()) {
                    int otevreno = 0;
                    const std::function<bool(QDialog &)> predtim = z.Vnorene;
                    z.Vnorene = [&](QDialog &v) {
                        ++otevreno;
                        otevreno += VRadku(v, *vnoreny, vnorenemu);
                        vnorenemu(v);
                        return true;
                    };
                    const bool radek = OtevriRadek(d, *vnoreny);
                    z.Vnorene = predtim;
                    if (!radek)
                        chyby << nazev + QStringLiteral(": no row to mark, or no button \"%1\" for it").arg(QString::fromUtf8(vnoreny->tlacitko));
                    else if (otevreno < (vnoreny->dalsi ? 2 : 1))
                        chyby << nazev + QStringLiteral(": \"%1\" on its marked row opened %2 of the %3 dialogs the user fills")
                                             .arg(QString::fromUtf8(vnoreny->tlacitko)).arg(otevreno).arg(vnoreny->dalsi ? 2 : 1);
                }
                if (d.isVisible()) odpoved(d);
            };
        };
        // Every digit in each number its OK writes. The fields it shows as zero are given values
        // by the user first; then every number field is typed another value: the bytes of the
        // file that change are the numbers the dialog writes.
        otevri(sRadkem(NapisMistoNul, NapisMistoNul));
        z.Aktivuj(z.Okna.front().okno);
        const QByteArray zaklad = z.Ulozeno();
        const QByteArray vykresZakladu = ZaznamVykresu(*p);
        const std::pair<qsizetype, qsizetype> okna = ZaznamyOken(*p, zaklad);
        // The record the row's dialog writes into, where it lies in the file.
        const QByteArray zaznamRadku = vnoreny && vnoreny->zaznam ? vnoreny->zaznam(*p) : QByteArray();
        const qsizetype zaznamOd = zaznamRadku.isEmpty() ? -1 : zaklad.indexOf(zaznamRadku);
        if (!zaznamRadku.isEmpty() && zaznamOd < 0) chyby << nazev + QStringLiteral(": the record its row's dialog writes into is not in the saved project");
        const auto jinaHodnota = [](double v, bool cele) { return cele ? v + 1 : v * 1.5 + 0.25; };
        const auto jine_ = [&](QDialog &d) { NapisJineHodnoty(d, jinaHodnota, false, true, true); };
        otevri(sRadkem(jine_, jine_));
        z.Aktivuj(z.Okna.front().okno);
        const QByteArray jine = z.Ulozeno();
        std::vector<tCisloZaznamu> zapisovana;
        // A row's dialog that adds an entry grows the project after the record it writes: the
        // changed bytes are looked for in that record only.
        const bool pridava = vnoreny && vnoreny->pridava && zaznamOd >= 0;
        const qsizetype hledatOd = pridava ? zaznamOd : 0, hledatDo = pridava ? zaznamOd + zaznamRadku.size() : zaklad.size();
        std::set<int64_t> videne;
        if (jine.size() == zaklad.size() || (pridava && jine.size() >= hledatDo)) {
            // The numbers read around each run of changed bytes, those the change touches.
            for (qsizetype i = hledatOd; i < hledatDo;) {
                if (zaklad[i] == jine[i]) {
                    ++i;
                    continue;
                }
                qsizetype k = i;
                while (k < hledatDo && (zaklad[k] != jine[k] || (k + 8 < hledatDo && zaklad.mid(k, 8) != jine.mid(k, 8)))) ++k;
                const qsizetype od = std::max<qsizetype>(hledatOd, i - 7), po = std::min<qsizetype>(hledatDo, k + 7);
                for (tCisloZaznamu c : CislaZaznamu(zaklad.mid(od, po - od))) {
                    c.bajt += od;
                    // Runs read around two changes may overlap: a byte is one number's only.
                    bool volny = true;
                    for (int b = 0; b < c.velikost; ++b) volny = volny && !videne.count(c.bajt + b);
                    if (!volny || zaklad.mid(c.bajt, c.velikost) == jine.mid(c.bajt, c.velikost)) continue;
                    // The field holds the value the user typed, one of a measure's size too (a
                    // part of another field reads as nothing of the kind).
                    if (const double t = HodnotaVZaznamu(jine, c); !std::isfinite(t) || std::fabs(t) > 1e9 || std::fabs(t) < 1e-6) continue;
                    for (int b = 0; b < c.velikost; ++b) videne.insert(c.bajt + b);
                    zapisovana.push_back(c);
                }
                // Ten-thousandths (the millimetres of paper and layouts): eight bytes that read
                // before and after as the value shown and the value typed for it.
                for (qsizetype b = od; b + 8 <= po; ++b) {
                    bool volny = true;
                    for (int x = 0; x < 8; ++x) volny = volny && !videne.count(b + x);
                    if (!volny) continue;
                    int64_t byla, je;
                    std::memcpy(&byla, zaklad.constData() + b, 8);
                    std::memcpy(&je, jine.constData() + b, 8);
                    if (byla == je || byla == 0 || std::llabs(byla) > int64_t(1e13)) continue;
                    const double cekana = jinaHodnota(double(byla) / 10000, byla % 10000 == 0) * 10000;
                    const double cekanaDesetinna = jinaHodnota(double(byla) / 10000, false) * 10000;
                    if (std::fabs(double(je) - cekana) > 1 && std::fabs(double(je) - cekanaDesetinna) > 1) continue;
                    for (int x = 0; x < 8; ++x) videne.insert(b + x);
                    zapisovana.push_back({b, 8, double(byla) / 10000, true});
                }
                i = k;
            }
        } else {
            chyby << nazev + QStringLiteral(": numbers typed into its fields changed the length of the saved project, ") + Rozdil(z, zaklad, jine);
        }
        // The numbers the row's record keeps that its dialog does not show: as stored.
        if (vnoreny && vnoreny->ulozena && zaznamOd >= 0)
            for (tCisloZaznamu c : CislaZaznamu(zaznamRadku)) {
                c.bajt += zaznamOd;
                bool volny = true;
                for (int b = 0; b < c.velikost; ++b) volny = volny && !videne.count(c.bajt + b);
                if (!volny) continue;
                for (int b = 0; b < c.velikost; ++b) videne.insert(c.bajt + b);
                zapisovana.push_back(c);
            }
        const QString klicBezCisel = JeVSeznamuVynechanych(kBezCisel, n.akce) ? n.akce : n.trida;
        if (JeVSeznamuVynechanych(kBezCisel, klicBezCisel)) bezCiselVidene.insert(klicBezCisel);
        if (zapisovana.empty() && JeVSeznamuVynechanych(kBezCisel, klicBezCisel)) {
            bezCisel << n.akce + QLatin1Char(' ') + n.trida + QStringLiteral(": ") + QLatin1String(DuvodVynechani(kBezCisel, klicBezCisel));
            // Shown, not assumed: every number of the project's settings (the site's position
            // among them) given every digit, which its OK left alone must keep as stored.
            const QByteArray &vykres = vykresZakladu;
            if (const qsizetype od = zaklad.indexOf(vykres); od < 0)
                chyby << nazev + QStringLiteral(": the project's settings record is not in the saved project");
            else
                for (tCisloZaznamu c : CislaZaznamu(vykres)) {
                    c.bajt += od;
                    zapisovana.push_back(c);
                }
        } else if (zapisovana.empty()) {
            chyby << nazev + QStringLiteral(": its OK writes no number the sweep finds in the saved project, with numbers typed into "
                                            "all its fields; a dialog that keeps none is named with the reason, else the sweep must reach them");
        } else if (JeVSeznamuVynechanych(kBezCisel, klicBezCisel)) {
            chyby << nazev + QStringLiteral(": listed as writing no number, but its OK writes %1").arg(zapisovana.size());
        }
        if (!zapisovana.empty()) {
            const QByteArray sCislicemi = SCislicemi(zaklad, zapisovana, 0);
            if (qEnvironmentVariableIsSet("OK_LADIT"))
                for (const tCisloZaznamu &c : zapisovana)
                    std::fprintf(stderr, "  number at %lld (%d bytes): %.17g, typed %.17g\n", static_cast<long long>(c.bajt), c.velikost, c.hodnota,
                                 HodnotaVZaznamu(jine, c));
            if (!z.OtevriZnovu(sCislicemi)) {
                chyby << nazev + QStringLiteral(": the garden with every digit in the dialog's numbers did not open");
                ASSERT_TRUE(z.OtevriZnovu());
                continue;
            }
            p = z.Projekt;
            z.Aktivuj(z.Okna.front().okno);
            // The garden opened from the file has windows of its own besides the sweep's: the
            // numbers are compared in the project less its windows' records.
            const QByteArray pred = UlozenyProjekt::BezOken(*p);
            const QByteArray &predBez = pred;
            const size_t nalezeno = zapisovana.size();
            std::vector<tCisloZaznamu> bezOken;
            for (tCisloZaznamu c : zapisovana) {
                const double v = HodnotaVZaznamu(sCislicemi, c);
                if (okna.first >= 0 && c.bajt >= okna.first && c.bajt < okna.first + okna.second) continue;
                if (okna.first >= 0 && c.bajt >= okna.first + okna.second) c.bajt -= okna.second;
                // A number that does not read back as written is no field of its own.
                if (HodnotaVZaznamu(pred, c) == v) bezOken.push_back(c);
            }
            zapisovana = std::move(bezOken);
            if (zapisovana.empty())
                chyby << nazev + QStringLiteral(": none of the %1 numbers its OK writes reads back from the file as written").arg(nalezeno);
            cisel += int(zapisovana.size());
            std::vector<std::pair<QString, QString>> ukazano;
            // The numbers each dialog shows, named by the dialog (a row's dialog by its class),
            // and its OK clicked.
            const auto nechat = [&](QDialog &d) {
                const QString dialog = vnoreny && TridaDialogu(d) != n.trida
                                           ? TridaDialogu(d) + QStringLiteral(" \"") + d.windowTitle() + QStringLiteral("\" ")
                                           : QString();
                for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
                    QWidget *w = qobject_cast<QAbstractSpinBox *>(e->parentWidget()) || qobject_cast<QComboBox *>(e->parentWidget()) ? e->parentWidget() : e;
                    bool cislo = false;
                    QLocale().toDouble(e->text(), &cislo);
                    if (cislo) ukazano.emplace_back(dialog + KazdePoleDialogu::JmenoPole(w), e->text());
                    if (cislo && qEnvironmentVariableIsSet("OK_LADIT")) std::fprintf(stderr, "  field %s showing %s\n", qPrintable(ukazano.back().first), qPrintable(e->text()));
                }
                z.Zpravy.zaznamy.clear();
                if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                    if (d.isVisible())
                        chyby << nazev + QStringLiteral(", left alone with every digit in its numbers: OK of %1refused it ").arg(dialog) +
                                     z.Zpravy.Texty().join(QLatin1Char('|'));
                }
                // A dialog OK closed is left alone: a key sent to it after would make its result
                // Storno, and the command would keep nothing.
                if (d.isVisible()) zavri(d);
            };
            otevri(sRadkem(nechat, nechat));
            z.Aktivuj(z.Okna.front().okno);
            const QByteArray po = UlozenyProjekt::BezOken(*p);
            std::unique_ptr<UlozenyProjekt::tRozbor> rozbor;
            bool pojmenovano = false;
            for (const tCisloZaznamu &c : zapisovana) {
                const double byla = HodnotaVZaznamu(pred, c), je = HodnotaVZaznamu(po, c);
                if (byla == je) continue;
                pojmenovano = true;
                const QStringList ukazujici = PoleUkazujici(ukazano, byla, je);
                // The field: the dialog's that showed it, else the project's record and its field.
                if (!rozbor) rozbor = std::make_unique<UlozenyProjekt::tRozbor>(UlozenyProjekt::Rozbor(*p, pred, po));
                const QString pole = UlozenyProjekt::NajdiPole(*rozbor, c.bajt).nazev;
                chyby << nazev + QStringLiteral(", left alone: %1 was %2, OK saved %3 (%4; byte %5 of the saved project)")
                                     .arg(ukazujici.isEmpty() ? QStringLiteral("no field of the dialog showed it; ") + pole
                                                              : QStringLiteral("the field ") + ukazujici.join(QStringLiteral(", or ")))
                                     .arg(byla, 0, 'g', 17)
                                     .arg(je, 0, 'g', 17)
                                     .arg((ukazujici.isEmpty() ? QStringLiteral("as ") : pole + QStringLiteral(", as ")) +
                                          (c.pevna ? QStringLiteral("ten-thousandths") : c.velikost == 8 ? QStringLiteral("a Double") : QStringLiteral("a Single")))
                                     .arg(c.bajt);
            }
            if (const QByteArray poBez = UlozenyProjekt::BezOken(*p); !pojmenovano && !pridava && !(vnoreny && vnoreny->odvozene) && poBez != predBez)
                chyby << nazev + QStringLiteral(", left alone with every digit in its numbers: the saved project changed, ") + Rozdil(z, predBez, poBez);
        }
        // The next dialog in the sample garden as it ships.
        ASSERT_TRUE(z.OtevriZnovu());
    }
    for (const tVnoreny &v : kVnorene)
        if (!vnoreneVidene.count(QLatin1String(v.trida)))
            chyby << QStringLiteral("%1 is listed as a list whose rows have dialogs of their own, but no settings dialog of a command is it").arg(QLatin1String(v.trida));
    for (const tNormalizace &b : kBezCisel)
        if (!bezCiselVidene.count(QLatin1String(b.trida))) chyby << QStringLiteral("%1 is listed as writing no number, but no settings dialog of a command is it").arg(QLatin1String(b.trida));
    std::printf("dialogs of the commands: %zu, %d controls clicked away and back, %d numbers with every digit (settings dialogs that write "
                "none: %s) in %lld ms; settings dialogs left to other sweeps: %s; dialogs of one action (a new element, a search, a file), their "
                "state and Storno only: %s\n",
                dialogy.size(), stavOvladacu, cisel, qPrintable(bezCisel.join(QStringLiteral("; "))), static_cast<long long>(cas.elapsed()),
                qPrintable(vynechane.join(QStringLiteral("; "))), qPrintable(jineDialogy.join(QStringLiteral(", "))));
    EXPECT_GT(dialogy.size(), 10u);
    EXPECT_TRUE(stavy.isEmpty()) << "controls standing otherwise after the dialog's own fill than after the user's click:\n"
                                 << stavy.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The overview windows only show the project. The plants' numbers went out of date as the user
// worked: the garden's layer hidden with no layer as the working one (a click in the
// "Zobrazit" column of "Definice vrstev", then "Žádná pracovní vrstva"; the next row shows it
// again), or a numbered plant deleted in the plan by Delete. The user saves with "Uložit"
// (Ctrl+S), opens the list and closes it by its own button: the project stays unmarked, and a
// save right after writes the file byte for byte as the first. The numbers and their counts
// were counted again only when a list opened, so the save wrote them as the plan had been,
// and the list then changed them.
TEST(OkBezZmeny, AListOpenedAfterTheSaveLeavesTheProjectUnmarked) {
    // The overview windows, as the program registers them at its start.
    tRegistrovano<tKrokRegistrace::NahledySestav> nahledy;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    tProjekt *p = z.Projekt;
    struct tSeznam {
        const char *nazev;
        const char *akce;
    };
    const tSeznam kSeznamy[] = {
        {"Seznam prvků v projektu", "aSeznamVsechPrvku"},
        {"Seznam prvků závlah", "aSeznamZavlah"},
        {"Přehled kvetení", "aPrehledKveteni"},
        {"Seznam rostlin použitých v projektu", "aSeznamRostlin"},
    };
    // The list closed as its user closes it after looking: Storno, else its "Zavřít", else Esc.
    const auto zavri = [](QDialog &d) {
        for (const char *t : {"Storno", "Zavřít"})
            if (QPushButton *b = tZahradaVHlavnimOkne::Tlacitko(d, QString::fromUtf8(t))) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        QTest::keyClick(&d, Qt::Key_Escape);
    };
    const auto soubor = [&] {
        QFile f(z.Soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto vrstva = [&] {
        const bool bylaZobrazena = p->Vrstvy[0]->Vis;
        const int dialogu = z.Spust(QStringLiteral("aVrstvy"), [&](QDialog &d) {
            auto *grid = d.findChild<QTableView *>(QStringLiteral("Grid"));
            if (grid) {
                const QRect bunka = grid->visualRect(grid->model()->index(0, 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, bunka.center());
            }
            if (QPushButton *b = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Žádná pracovní vrstva")))
                QTest::mouseClick(b, Qt::LeftButton);
            if (QPushButton *b = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Zavřít"))) QTest::mouseClick(b, Qt::LeftButton);
            if (d.isVisible()) d.reject();
        });
        EXPECT_EQ(dialogu, 1);
        EXPECT_NE(p->Vrstvy[0]->Vis, bylaZobrazena) << "the click did not change the layer's display";
        EXPECT_EQ(p->PracovniVrstva, -1);
        return dialogu == 1 && p->Vrstvy[0]->Vis != bylaZobrazena && p->PracovniVrstva == -1;
    };
    const auto smazatRostlinu = [&] {
        auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
        if (!plan) return false;
        tObjektHT *rostlina = nullptr;
        for (int i = 0; i < p->VsechnyPrvky.Count() && !rostlina; ++i)
            if (auto *r = dynamic_cast<tRostlina *>(p->VsechnyPrvky.GetItem(i));
                r && r->JeViditelny(p, nullptr) && p->Cisla.NajdiPoradi_Setrideno(r->r.Rost) >= 0)
                rostlina = r;
        if (!rostlina) return false;
        p->Deselect(plan);
        p->Select(rostlina, plan, true);
        const int pocet = p->VsechnyPrvky.Count();
        z.Hlavni->activateWindow();
        if (!Cekani::Aktivni(z.Hlavni.get())) return false;
        QTest::keyClick(plan->PaintBox(), Qt::Key_Delete);
        return p->VsechnyPrvky.Count() == pocet - 1;
    };
    struct tPricina {
        const char *nazev;
        std::function<bool()> zastarej;
    };
    const tPricina kPriciny[] = {{"the layer hidden, no working layer", vrstva}, {"a numbered plant deleted", smazatRostlinu}};
    for (const tPricina &c : kPriciny) {
        for (const tSeznam &s : kSeznamy) {
            SCOPED_TRACE(s.nazev);
            SCOPED_TRACE(c.nazev);
            z.Aktivuj(z.Okna.front().okno);
            ASSERT_TRUE(c.zastarej());
            ASSERT_TRUE(p->Zmeneno());
            z.Spust(QStringLiteral("aUlozit"));
            ASSERT_FALSE(p->Zmeneno());
            const QByteArray ulozeno = soubor();
            ASSERT_FALSE(ulozeno.isEmpty());
            EXPECT_EQ(z.Spust(QString::fromLatin1(s.akce), zavri), 1);
            EXPECT_FALSE(p->Zmeneno()) << "looking at the list marked the project modified";
            z.Spust(QStringLiteral("aUlozit"));
            const QByteArray znovu = soubor();
            EXPECT_EQ(znovu.size(), ulozeno.size());
            if (znovu != ulozeno) {
                qsizetype i = 0;
                while (i < std::min(znovu.size(), ulozeno.size()) && znovu[i] == ulozeno[i]) ++i;
                ADD_FAILURE() << "the save after the list differs from the save before it from byte " << i;
            }
        }
    }
}

// A sweep's failure names the field as the user finds it in the dialog: the label whose buddy
// it is, the label of its row in a form, the captions of its row and its column in a table of
// fields, the label above it, with the group and the page it stands on. Each field is looked
// at in its dialog opened by the command's menu item (a new terrain's by "Nový model terénu"
// of the terrain manager).
TEST(OkBezZmeny, ASweepNamesAFieldByTheCaptionsTheUserReads) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    const struct {
        const char *akce;
        const char *tlacitko;  // the button of the command's dialog that opens the field's, or none
        const char *pole;
        const char *jmeno;
    } kPripady[] = {
        {"aOchrannaPasma", nullptr, "eSit3", "eSit3 \"Plynovod:\""},
        {"aNastaveniProjektu", nullptr, "eNadmorskaVyskaNuly",
         "eNadmorskaVyskaNuly \"Nadmořská výška \"nuly\" [m n. m.]:\" in \"Poloha pozemku:\", page \"Obecné\""},
        {"aNastaveniProjektu", nullptr, "eBarvyMin2",
         "eBarvyMin2 \"Ostatní prvky: Nejtmavší barva:\" in \"Nastavení barev:\", page \"Prostorová zobrazení (3D)\""},
        {"aTeren", "Nový model terénu", "eNadmorskaVyskaNuly",
         "eNadmorskaVyskaNuly \"Nadmořská výška \"nuly\" [m n. m.]:\" in \"Nastavení platné pro celý projekt (pro všechny modelace "
         "terénu v něm):\""},
    };
    for (const auto &c : kPripady) {
        SCOPED_TRACE(c.akce);
        QString jmeno = QStringLiteral("(no such field)");
        const auto pojmenuj = [&](QDialog &d) {
            if (auto *w = d.findChild<QWidget *>(QLatin1String(c.pole))) jmeno = KazdePoleDialogu::JmenoPole(w);
            d.reject();
            return true;
        };
        z.Aktivuj(z.Okna.front().okno);
        z.Spust(QLatin1String(c.akce), [&](QDialog &d) {
            if (c.tlacitko) {
                z.Vnorene = pojmenuj;
                KazdePoleDialogu::StiskniVOkne(d, QString::fromUtf8(c.tlacitko));
                z.Vnorene = {};
            } else {
                pojmenuj(d);
            }
            if (d.isVisible()) d.reject();
        });
        EXPECT_EQ(jmeno.toStdString(), c.jmeno);
    }
}
