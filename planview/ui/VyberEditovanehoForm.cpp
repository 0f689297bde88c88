/*
 * Offers element kinds as lines of a list and gives back the code of the chosen one. The lines
 * have to be added before the dialog is shown, because showing it sorts them and fits the window's
 * height to them. Each code travels in its item's user data, so sorting cannot part it from its
 * text.
 */
#include "planview/ui/VyberEditovanehoForm.h"

#include <QCollator>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <vector>

#include "core/UNIRazeni.h"

TVyberEditovanehoForm::TVyberEditovanehoForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr prvků pro úpravu"));
    Seznam = new QListWidget(pHlavni);
    Seznam->setObjectName("Seznam");
    fHlavniLayout->addWidget(Seznam);
    connect(Seznam, &QListWidget::itemDoubleClicked, this, [this] { OKClick(); });
    resize(320, 240);
}

void TVyberEditovanehoForm::PridejDruh(const QString &text, int32_t kod) {
    auto *polozka = new QListWidgetItem(text, Seznam);
    polozka->setData(Qt::UserRole, kod);
}

void TVyberEditovanehoForm::showEvent(QShowEvent *e) {
    // By the Czech alphabet ("Kámen" before "Květinový záhon", "Úsečka" before "Zídka").
    std::vector<QListWidgetItem *> polozky;
    while (Seznam->count() > 0) polozky.push_back(Seznam->takeItem(0));
    const QCollator &kolator = UNI::KolatorCesky();
    std::stable_sort(polozky.begin(), polozky.end(),
                     [&](const QListWidgetItem *a, const QListWidgetItem *b) { return kolator.compare(a->text(), b->text()) < 0; });
    // takeItem left the items without an owner; adding them back returns them to the list.
    for (QListWidgetItem *p : polozky) Seznam->addItem(p);
    if (layout()) layout()->activate();
    if (Seznam->count() > 0) {
        const int radek = qMax(1, Seznam->sizeHintForRow(0));
        // Two rows to spare: ten lines of 18 pixels ask for 216, so a viewport of 150 makes the
        // window 66 taller.
        const int potreba = radek * (Seznam->count() + 2);
        const int ma = Seznam->viewport()->height();
        if (ma < potreba) {
            int vyska = height() + potreba - ma;
            // Within the screen with the title bar the desktop adds over it.
            if (QScreen *s = screen())
                vyska = qMin(vyska, s->availableGeometry().height() - qMax(frameGeometry().height() - height(), 40));
            resize(width(), vyska);
        }
    }
    // Centred only after the resize, so that the final height counts.
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

void TVyberEditovanehoForm::OKClick() {
    QListWidgetItem *p = Seznam->currentItem();
    // A line can be current without being selected, which gives -1; the dialog still ends with
    // mrOk, so callers must check the code too.
    VybranyDruh = (p && p->isSelected()) ? p->data(Qt::UserRole).toInt() : -1;
    done(ModalniVysledek::mrOk);
}
