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
    try {
        return CeleCisloZTextu(TextPrvku(prvek), true);
    } catch (const ExChybnaHodnota &) {
        Prom::ZkusNastavitFokus(prvek);
        throw;
    }
}

int NactiCeleCisloAUprav(QLineEdit *edit, bool prepsat) {
    int v = 0;
    try {
        v = CeleCisloZTextu(edit->text(), false);
    } catch (const ExChybnaHodnota &) {
        Prom::ZkusNastavitFokus(edit);
        throw;
    }
    const QString tvar = QString::number(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

double NactiDesetinneCislo(QWidget *prvek) {
    try {
        return DesetinneCisloZTextu(TextPrvku(prvek));
    } catch (const ExChybnaHodnota &) {
        Prom::ZkusNastavitFokus(prvek);
        OznacVse(prvek);
        throw;
    }
}

double NactiDesetinneCisloZComboBoxu(QComboBox *combo) { return NactiDesetinneCislo(combo); }

double NactiDesetinneCisloVRozsahu(QWidget *prvek, bool prazdnyPovolen, double lo, double hi) {
    const double v = NactiDesetinneCislo(prvek);
    if (prazdnyPovolen && OrizniText(TextPrvku(prvek)).isEmpty()) return v;
    try {
        KontrolaRozsahu(v, lo, hi);
    } catch (const ExChybnaHodnota &) {
        Prom::ZkusNastavitFokus(prvek);
        throw;
    }
    return v;
}

double NactiDesetinneCisloAUprav(QLineEdit *edit, bool prepsat) {
    double v = 0;
    try {
        v = DesetinneCisloZTextu(edit->text());
    } catch (const ExChybnaHodnota &) {
        Prom::ZkusNastavitFokus(edit);
        throw;
    }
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
