/*
 * Builds a labelled drop-down in which the row number is itself the width code, so setting,
 * reading and clearing all go through the combo box's current index, with -1 for no choice. The
 * rows are filled once, in the constructor, in ascending code order, and that order must not
 * change.
 */
#include "dialogs/annotations/ui/frTloustkaCaryVyber.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "core/UNIZpravy.h"
#include "project/CaraBgra.h"

TfrTloustkaCary::TfrTloustkaCary(QWidget *parent) : QWidget(parent) {
    auto *m = new QVBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    lTloustkaCary = new QLabel(TextPopisku(100), this);
    eTloustkaCary = new QComboBox(this);
    eTloustkaCary->setObjectName("eTloustkaCary");
    eTloustkaCary->setMaxVisibleItems(20);
    eTloustkaCary->addItems(TextyTloustek(100));
    // Filling an empty combo box selects its first row, so the choice is cleared again.
    eTloustkaCary->setCurrentIndex(-1);
    eTloustkaCary->installEventFilter(this);
    lTloustkaCary->setBuddy(eTloustkaCary);
    m->addWidget(lTloustkaCary);
    m->addWidget(eTloustkaCary);
    // The drop-down is as wide as its widest text.
    int sirka = 0;
    for (int i = 0; i < eTloustkaCary->count(); ++i)
        sirka = std::max(sirka, eTloustkaCary->fontMetrics().horizontalAdvance(eTloustkaCary->itemText(i)));
    // The scroll bar's width and 8 pixels are added so that the bar does not cover the end of the
    // longest text.
    eTloustkaCary->view()->setMinimumWidth(sirka + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
}

QStringList TfrTloustkaCary::TextyTloustek(double meritko) {
    QStringList l;
    for (int kod = 0; kod <= 12; ++kod) l << Prom::DejTextTloustkyCary(uint8_t(kod), int(meritko));
    return l;
}

QString TfrTloustkaCary::TextPopisku(double meritko) {
    return QStringLiteral("Tloušťka čáry v měřítku 1:%1:").arg(UNI::KratkyTvarCisla(meritko));
}

void TfrTloustkaCary::Nastav(int32_t aHodnota, double aMeritko) {
    fMeritko = aMeritko;
    // A code without a row, such as 13, clears the choice instead of leaving the former one.
    eTloustkaCary->setCurrentIndex(aHodnota >= 0 && aHodnota < eTloustkaCary->count() ? aHodnota : -1);
}

int32_t TfrTloustkaCary::AktHodnota() const { return eTloustkaCary->currentIndex(); }

bool TfrTloustkaCary::eventFilter(QObject *o, QEvent *e) {
    if (o == eTloustkaCary && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        eTloustkaCary->setCurrentIndex(-1);
        // The key is consumed, so the combo box does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(o, e);
}
