#include "core/ui/OznaceniRadku.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

void UNI::OznaceniNaAktualnimRadku(QAbstractItemView *seznam) {
    QItemSelectionModel *vyber = seznam ? seznam->selectionModel() : nullptr;
    if (!vyber) return;
    QObject::connect(vyber, &QItemSelectionModel::selectionChanged, seznam, [seznam, vyber] {
        const QModelIndex aktualni = vyber->currentIndex();
        if (!aktualni.isValid() || vyber->hasSelection()) return;
        const auto radky = seznam->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                                        : QItemSelectionModel::NoUpdate;
        vyber->select(aktualni, QItemSelectionModel::Select | radky);
    });
}
