/*
 * Shows a bound material in a swatch and lets the user change it in a modal chooser. The swatch is
 * a plain QWidget whose paint and mouse events are handled by this frame's event filter. The
 * button and a left click on the swatch both end in ZmenMaterial. The frame does not own the bound
 * material, which must stay alive until another one or null is bound.
 */
#include "canvas/ui/frMaterialUkazka.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "canvas/textury/Material.h"
#include "canvas/ui/MaterialVyber.h"
#include "core/Dialogy.h"

TfrMaterialUkazkaFrame::TfrMaterialUkazkaFrame(QWidget *parent) : QWidget(parent) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    btnMaterial = new QPushButton(QStringLiteral("&Materiál..."), this);
    btnMaterial->setObjectName(QStringLiteral("btnMaterial"));
    // In a QDialog a push button is auto-default, so Enter could open the chooser instead of
    // confirming the dialog.
    btnMaterial->setAutoDefault(false);
    l->addWidget(btnMaterial);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *lp = new QHBoxLayout(panel);
    lp->setContentsMargins(2, 2, 2, 2);
    Ukazka = new QWidget(panel);
    Ukazka->setObjectName(QStringLiteral("Ukazka"));
    Ukazka->setMinimumSize(48, 20);
    Ukazka->installEventFilter(this);
    lp->addWidget(Ukazka);
    l->addWidget(panel, 1);
    connect(btnMaterial, &QPushButton::clicked, this, [this] { ZmenMaterial(); });
}

void TfrMaterialUkazkaFrame::Nastav(tMaterial *material) {
    Material = material;
    Prekresli();
}

void TfrMaterialUkazkaFrame::Prekresli() { Ukazka->update(); }

bool TfrMaterialUkazkaFrame::ZmenMaterial() {
    if (!Material) return false;
    // Declared outside the block so that hodiny is destroyed before exec starts, while the dialog
    // lives on.
    TMaterialVyberForm *d = nullptr;
    {
        tPresypaciHodiny hodiny;
        d = new TMaterialVyberForm(this);
        d->Nastav(Material);
    }
    const bool ok = d->exec() == ModalniVysledek::mrOk;
    delete d;
    if (!ok) return false;
    Prekresli();
    if (PoZmene) PoZmene();
    return true;
}

bool TfrMaterialUkazkaFrame::eventFilter(QObject *o, QEvent *e) {
    if (o == Ukazka) {
        if (e->type() == QEvent::Paint) {
            QPainter p(Ukazka);
            if (Material) Material->FillRect(p, Ukazka->rect());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            ZmenMaterial();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
