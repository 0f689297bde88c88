#include "dialogs/zaklad/ui/PomuckyFormulare.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QWidget>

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

} // namespace PomuckyFormulare
