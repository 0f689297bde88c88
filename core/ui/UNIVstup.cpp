#include "core/ui/UNIVstup.h"
#include "core/TvarCisla.h"
#include "core/ui/PoleDelky.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

#include <utility>
#include <vector>

namespace {
QLineEdit *EditPrvku(QWidget *prvek) {
    if (auto *e = qobject_cast<QLineEdit *>(prvek)) return e;
    if (auto *c = qobject_cast<QComboBox *>(prvek)) return c->lineEdit();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(prvek)) return s->findChild<QLineEdit *>();
    return nullptr;
}

void OznacVse(QWidget *prvek) {
    if (QLineEdit *e = EditPrvku(prvek)) e->selectAll();
}

const char *const kRozsahOd = "hortanaRozsahOd";
const char *const kPresne = "hortanaPresne";
const char *const kPresneText = "hortanaPresneText";

// The value the field was given, while its text is still the one shown for it.
bool PresnaHodnota(const QWidget *prvek, double &v) {
    const QVariant h = prvek->property(kPresne), t = prvek->property(kPresneText);
    if (!h.isValid() || !t.isValid() || t.toString() != UNI::TextPrvku(prvek) || t.toString().isEmpty()) return false;
    v = h.toDouble();
    return true;
}
const char *const kRozsahDo = "hortanaRozsahDo";

// A value outside the field's range (when it has one and is not empty) gives the field the
// focus and raises the range message.
void KontrolaRozsahuPole(QWidget *prvek, double v, bool celeCislo);

// Runs the check of the control's value; a wrong value gives the control the focus (and
// selects its text when asked) before the error travels on.
template <typename F> auto SFokusemPriChybe(QWidget *prvek, bool oznacit, F kontrola) {
    try {
        return kontrola();
    } catch (const ExChybnaHodnota &) {
        Prom::ZkusNastavitFokus(prvek);
        if (oznacit) OznacVse(prvek);
        throw;
    }
}
void KontrolaRozsahuPole(QWidget *prvek, double v, bool celeCislo) {
    double lo = 0, hi = 0;
    if (!UNI::DejRozsah(prvek, lo, hi) || UNI::OrizniText(UNI::TextPrvku(prvek)).isEmpty()) return;
    SFokusemPriChybe(prvek, true, [&] {
        if (celeCislo) UNI::KontrolaRozsahuCelehoCisla(v, lo, hi);
        else UNI::KontrolaRozsahu(v, lo, hi);
    });
}
} // namespace

namespace UNI {

void NastavRozsah(QWidget *pole, double lo, double hi) {
    pole->setProperty(kRozsahOd, lo);
    pole->setProperty(kRozsahDo, hi);
}

bool DejRozsah(const QWidget *pole, double &lo, double &hi) {
    const QVariant a = pole->property(kRozsahOd), b = pole->property(kRozsahDo);
    if (!a.isValid() || !b.isValid()) return false;
    lo = a.toDouble();
    hi = b.toDouble();
    return true;
}

QString TextPrvku(const QWidget *prvek) {
    if (auto *e = qobject_cast<const QLineEdit *>(prvek)) return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(prvek)) return c->isEditable() ? c->lineEdit()->text() : c->currentText();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(prvek)) return s->text();
    return {};
}

void NastavTextPrvku(QWidget *prvek, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(prvek)) {
        e->setText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(prvek)) {
        if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(c->findText(text));
    } else if (QLineEdit *e = EditPrvku(prvek)) {
        e->setText(text);
    }
}

int NactiCeleCislo(QWidget *prvek) {
    const int v = SFokusemPriChybe(prvek, false, [&] { return CeleCisloZTextu(TextPrvku(prvek), true); });
    KontrolaRozsahuPole(prvek, v, true);
    return v;
}

int NactiCeleCisloAUprav(QLineEdit *edit, bool prepsat) {
    const int v = SFokusemPriChybe(edit, false, [&] { return CeleCisloZTextu(edit->text(), false); });
    KontrolaRozsahuPole(edit, v, true);
    const QString tvar = QString::number(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

double NactiDesetinneCislo(QWidget *prvek) {
    if (double presne = 0; PresnaHodnota(prvek, presne)) return presne;
    const double v = SFokusemPriChybe(prvek, true, [&] { return DesetinneCisloZTextu(TextPrvku(prvek)); });
    KontrolaRozsahuPole(prvek, v, false);
    return v;
}

double NactiDesetinneCisloZComboBoxu(QComboBox *combo) { return NactiDesetinneCislo(combo); }

double NactiDesetinneCisloVRozsahu(QWidget *prvek, bool prazdnyPovolen, double lo, double hi) {
    const double v = NactiDesetinneCislo(prvek);
    if (prazdnyPovolen && OrizniText(TextPrvku(prvek)).isEmpty()) return v;
    SFokusemPriChybe(prvek, false, [&] { KontrolaRozsahu(v, lo, hi); });
    return v;
}

double NactiDesetinneCisloAUprav(QLineEdit *edit, bool prepsat) {
    if (double presne = 0; PresnaHodnota(edit, presne)) return presne;
    const double v = SFokusemPriChybe(edit, false, [&] { return DesetinneCisloZTextu(edit->text()); });
    KontrolaRozsahuPole(edit, v, false);
    const QString tvar = KratkyTvarCisla(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

void ZobrazDesetinneCislo(QWidget *edit, double value) { ZobrazPresneCislo(edit, value, value == 0); }

void ZobrazPresneCislo(QWidget *pole, double value, bool prazdne) {
    ZobrazPresneCislo(pole, value, prazdne ? QString() : KratkyTvarCisla(value));
}

void ZobrazPresneCislo(QWidget *pole, double value, const QString &text) {
    if (!pole) return;
    NastavTextPrvku(pole, text);
    // A combo box without an edit shows only its items: what it shows is compared, not what
    // was asked for.
    const QString ukazano = UNI::TextPrvku(pole);
    pole->setProperty(kPresne, ukazano.isEmpty() ? QVariant() : QVariant(value));
    pole->setProperty(kPresneText, ukazano.isEmpty() ? QVariant() : QVariant(ukazano));
}

void ZobrazDelku(QWidget *pole, double metry, bool prazdne) {
    ZobrazPresneCislo(pole, metry, prazdne ? QString() : TextDelky(metry));
}

bool PonechaneCislo(const QWidget *pole, double &value) { return pole && PresnaHodnota(pole, value); }

void ZobrazCeleCislo(QWidget *edit, int value) { NastavTextPrvku(edit, value == 0 ? QString() : QString::number(value)); }

} // namespace UNI

namespace Prom {
void ZkusNastavitFokus(QWidget *prvek) {
    if (!prvek || !prvek->isEnabled()) return;
    // A wrong value on a page the user is not looking at: bring its page (tab or stacked page)
    // forward, so the user sees which field the message is about. A field hidden for any other
    // reason (a window not shown, a control hidden on purpose) is left alone.
    if (!prvek->isVisible()) {
        QWidget *okno = prvek->window();
        if (!okno || !okno->isVisible()) return;
        std::vector<std::pair<QStackedWidget *, QWidget *>> stranky;
        for (QWidget *w = prvek; w && w != okno; w = w->parentWidget()) {
            if (!w->isHidden()) continue;
            auto *zasobnik = qobject_cast<QStackedWidget *>(w->parentWidget());
            if (!zasobnik || zasobnik->indexOf(w) < 0) return;
            stranky.emplace_back(zasobnik, w);
        }
        // Outer pages first, so an inner tab widget is shown before its own page is chosen.
        for (auto it = stranky.rbegin(); it != stranky.rend(); ++it) {
            // A tab widget's pages sit in its own stack: switching through the tab widget keeps
            // its tab bar in step.
            if (auto *karty = qobject_cast<QTabWidget *>(it->first->parentWidget()); karty && karty->indexOf(it->second) >= 0)
                karty->setCurrentWidget(it->second);
            else it->first->setCurrentWidget(it->second);
        }
        if (!prvek->isVisible()) return;
    }
    for (QWidget *w = prvek->parentWidget(); w; w = w->parentWidget())
        if (auto *a = qobject_cast<QScrollArea *>(w)) a->ensureWidgetVisible(prvek);
    prvek->setFocus(Qt::OtherFocusReason);
}
} // namespace Prom
