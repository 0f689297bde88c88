#include "dialogs/zaklad/ui/PomuckyFormulare.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include "core/ui/UNIVstup.h"

namespace PomuckyFormulare {

namespace {
QWidget *VRadku(QWidget *rodic, std::initializer_list<QWidget *> prvky, bool zbytekPrazdny) {
    auto *w = new QWidget(rodic);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *p : prvky) l->addWidget(p);
    if (zbytekPrazdny) l->addStretch(1);
    return w;
}
} // namespace

QWidget *Radek(QWidget *rodic, std::initializer_list<QWidget *> prvky) { return VRadku(rodic, prvky, true); }

QWidget *RadekPresSirku(QWidget *rodic, std::initializer_list<QWidget *> prvky) {
    return VRadku(rodic, prvky, false);
}

void ZapisZaskrtnuti(bool &cil, const QCheckBox *box) {
    if (box->checkState() != Qt::PartiallyChecked) cil = box->isChecked();
}

bool JeRozmer(const QString &jmenoPole) {
    // A height named by where it is measured from ("VyskaNaZacatku", "VyskaNadTerenem") is a
    // level and may lie below it; a relative height ("ZacatekVyska") never starts the name.
    static const QRegularExpression vyska(QStringLiteral("^e(Vyska|Hloubka)(?!Na)"));
    static const QRegularExpression rozmer(QStringLiteral(
        "Sirka|Sirky|Delka|Prumer|Polomer|Tloustka|Roztec|Rozestup|Velikost|Pocet|Vzdalenost|Hloubka|Dosah|Pasmo|"
        "^eKrok|^eMax|^eOmez"));
    return vyska.match(jmenoPole).hasMatch() || rozmer.match(jmenoPole).hasMatch();
}

void VlastniMeze(std::initializer_list<QWidget *> pole) {
    for (QWidget *p : pole) UNI::NastavMezPlanu(p, -kNejvetsiHodnota, kNejvetsiHodnota);
}

void VlastniMezeVsech(QWidget *dialog) { dialog->setProperty("hortanaVlastniMeze", true); }

void VychoziRozsahy(QWidget *dialog) {
    double lo = 0, hi = 0;
    const bool vlastni = dialog->property("hortanaVlastniMeze").toBool();
    const auto nastav = [&](QWidget *pole) {
        if (UNI::DejRozsah(pole, lo, hi)) return;
        if (!vlastni && JeRozmer(pole->objectName())) UNI::NastavRozsah(pole, 0, kNejvetsiRozmer);
        else UNI::NastavMezPlanu(pole, -kNejvetsiHodnota, kNejvetsiHodnota);
    };
    for (QLineEdit *e : dialog->findChildren<QLineEdit *>()) {
        // The edit of a spin box keeps the box's own range; a combo box's edit is read
        // through its box.
        QWidget *rodic = e->parentWidget();
        if (qobject_cast<QAbstractSpinBox *>(rodic)) continue;
        if (auto *c = qobject_cast<QComboBox *>(rodic)) nastav(c);
        else nastav(e);
    }
}

} // namespace PomuckyFormulare
