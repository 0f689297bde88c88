#include "core/ui/UNIVstup.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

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
} // namespace

namespace UNI {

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
    return SFokusemPriChybe(prvek, false, [&] { return CeleCisloZTextu(TextPrvku(prvek), true); });
}

int NactiCeleCisloAUprav(QLineEdit *edit, bool prepsat) {
    const int v = SFokusemPriChybe(edit, false, [&] { return CeleCisloZTextu(edit->text(), false); });
    const QString tvar = QString::number(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

double NactiDesetinneCislo(QWidget *prvek) {
    return SFokusemPriChybe(prvek, true, [&] { return DesetinneCisloZTextu(TextPrvku(prvek)); });
}

double NactiDesetinneCisloZComboBoxu(QComboBox *combo) { return NactiDesetinneCislo(combo); }

double NactiDesetinneCisloVRozsahu(QWidget *prvek, bool prazdnyPovolen, double lo, double hi) {
    const double v = NactiDesetinneCislo(prvek);
    if (prazdnyPovolen && OrizniText(TextPrvku(prvek)).isEmpty()) return v;
    SFokusemPriChybe(prvek, false, [&] { KontrolaRozsahu(v, lo, hi); });
    return v;
}

double NactiDesetinneCisloAUprav(QLineEdit *edit, bool prepsat) {
    const double v = SFokusemPriChybe(edit, false, [&] { return DesetinneCisloZTextu(edit->text()); });
    const QString tvar = KratkyTvarCisla(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

void ZobrazDesetinneCislo(QWidget *edit, double value) {
    NastavTextPrvku(edit, value == 0 ? QString() : KratkyTvarCisla(value));
}

void ZobrazCeleCislo(QWidget *edit, int value) { NastavTextPrvku(edit, value == 0 ? QString() : QString::number(value)); }

} // namespace UNI

namespace Prom {
void ZkusNastavitFokus(QWidget *prvek) {
    if (prvek && prvek->isEnabled() && prvek->isVisible()) prvek->setFocus(Qt::OtherFocusReason);
}
} // namespace Prom
