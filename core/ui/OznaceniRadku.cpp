/*
 * Ties a view's mark to its current row through signals of its selection model and, on request, of
 * its model. The handlers end in one helper, which does nothing while something is marked, so the
 * mark it sets itself does not start another round. A separate query reads the marked row back for
 * commands.
 */
#include "core/ui/OznaceniRadku.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace {
QItemSelectionModel::SelectionFlags Radky(const QAbstractItemView *seznam) {
    // NoUpdate is zero, so or-ing it in adds nothing and just the one cell is marked.
    return seznam->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                        : QItemSelectionModel::NoUpdate;
}

// The current row marked when nothing is; a list without a current row takes its first.
void OznacAktualni(QAbstractItemView *seznam, QItemSelectionModel *vyber, bool prvniKdyzNic) {
    if (seznam->selectionMode() == QAbstractItemView::NoSelection || vyber->hasSelection()) return;
    QModelIndex aktualni = vyber->currentIndex();
    if (!aktualni.isValid()) {
        const QAbstractItemModel *model = seznam->model();
        // Selection signals pass false here, so they never choose a row; only a refill or the
        // setup call may take row 0.
        if (!prvniKdyzNic || !model || model->rowCount(seznam->rootIndex()) == 0) return;
        aktualni = model->index(0, 0, seznam->rootIndex());
        vyber->setCurrentIndex(aktualni, QItemSelectionModel::ClearAndSelect | Radky(seznam));
        return;
    }
    vyber->select(aktualni, QItemSelectionModel::Select | Radky(seznam));
}
} // namespace

void UNI::OznaceniNaAktualnimRadku(QAbstractItemView *seznam, bool prvniPoNaplneni) {
    QItemSelectionModel *vyber = seznam ? seznam->selectionModel() : nullptr;
    if (!vyber) return;
    const auto oznac = [seznam, vyber](bool prvni) { OznacAktualni(seznam, vyber, prvni); };
    // The view is the context object, so the connections end with it and the lambda's raw pointers
    // are not used afterwards.
    QObject::connect(vyber, &QItemSelectionModel::selectionChanged, seznam, [oznac] { oznac(false); });
    QObject::connect(vyber, &QItemSelectionModel::currentChanged, seznam, [oznac] { oznac(false); });
    if (QAbstractItemModel *model = prvniPoNaplneni ? seznam->model() : nullptr) {
        // Rows arrive one by one or all at once: the mark goes on when the refill has any.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, seznam,
                         [oznac](const QModelIndex &rodic) { if (!rodic.isValid()) oznac(true); });
        QObject::connect(model, &QAbstractItemModel::modelReset, seznam, [oznac] { oznac(true); });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, seznam, [oznac] { oznac(true); });
    }
    oznac(prvniPoNaplneni);
}

int UNI::OznacenyRadek(const QAbstractItemView *seznam) {
    const QItemSelectionModel *vyber = seznam ? seznam->selectionModel() : nullptr;
    if (!vyber) return -1;
    const QModelIndex aktualni = vyber->currentIndex();
    // The current cell itself must be marked: where single cells are selected, a mark on another
    // cell of its row still gives -1.
    if (!aktualni.isValid() || !vyber->isSelected(aktualni)) return -1;
    return aktualni.row();
}
