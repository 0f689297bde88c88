#include "core/ui/KlavesyProgramu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QVariant>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr const char *kEnterDoOkna = "hortanaEnterDoOkna";
// The current row a list left with no row marked when it last lost the focus: the user saw it
// so (the focus frame on it) and it stays so when the focus comes back.
constexpr const char *kOpustenyAktualni = "hortanaOpustenyAktualni";
// A list whose marked rows are the user's choice (several, or none).
constexpr const char *kVolbaRadku = "hortanaVolbaRadku";

class tKlavesyProgramu : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            ZastaralaDoplnenaHodnota(o, static_cast<QKeyEvent *>(e));
            return EnterNaTlacitku(o, static_cast<QKeyEvent *>(e));
        case QEvent::FocusIn:
            if (auto *seznam = qobject_cast<QAbstractItemView *>(o); seznam && seznam != fPrijima)
                return FokusSeznamu(seznam, static_cast<QFocusEvent *>(e));
            return false;
        case QEvent::FocusOut:
            if (auto *seznam = qobject_cast<QAbstractItemView *>(o)) OdchodZeSeznamu(seznam);
            return false;
        default:
            return false;
        }
    }

private:
    // An editable box (a field with a list of values to complete from) whose whole text is
    // selected, as the focus from Tab or from its dialog leaves it: Enter would put the
    // completion of the last text typed in its place (the list's first value, "0" of a
    // percentage) and keep the key. The text shown stays; Enter goes on as in any field.
    static void ZastaralaDoplnenaHodnota(QObject *o, const QKeyEvent *e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
        QLineEdit *pole = qobject_cast<QLineEdit *>(o);
        if (auto *box = qobject_cast<QComboBox *>(o); box && box->isEditable()) pole = box->lineEdit();
        const QCompleter *doplneni = pole ? pole->completer() : nullptr;
        if (!doplneni || doplneni->completionMode() != QCompleter::InlineCompletion || !pole->hasSelectedText()) return;
        if (pole->text() != doplneni->currentCompletion()) pole->deselect();
    }

    static bool EnterNaTlacitku(QObject *o, const QKeyEvent *e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto *tlacitko = qobject_cast<QAbstractButton *>(o);
        if (!tlacitko || !tlacitko->isEnabled() || !tlacitko->hasFocus()) return false;
        if (tlacitko->window()->property(kEnterDoOkna).toBool()) return false;
        if (auto *b = qobject_cast<QPushButton *>(tlacitko)) {
            // A dialog's default button and one that becomes default on the focus press
            // themselves.
            if (b->autoDefault() || b->isDefault()) return false;
        } else if (!qobject_cast<QToolButton *>(tlacitko)) {
            return false;  // a check box or a radio button: Enter goes on to the window
        }
        tlacitko->click();
        return true;
    }

    static void OdchodZeSeznamu(QAbstractItemView *seznam) {
        const QItemSelectionModel *vyber = seznam->selectionModel();
        const bool bezOznaceni = vyber && vyber->currentIndex().isValid() && !vyber->hasSelection();
        if (bezOznaceni) seznam->setProperty(kOpustenyAktualni, QVariant::fromValue(QPersistentModelIndex(vyber->currentIndex())));
        else if (seznam->property(kOpustenyAktualni).isValid()) seznam->setProperty(kOpustenyAktualni, QVariant());
    }

    bool FokusSeznamu(QAbstractItemView *seznam, QFocusEvent *e) {
        QItemSelectionModel *vyber = seznam->selectionModel();
        if (!vyber || seznam->selectionMode() == QAbstractItemView::NoSelection || e->reason() == Qt::MouseFocusReason ||
            e->reason() == Qt::PopupFocusReason || seznam->window()->windowType() == Qt::Popup)
            return false;
        // Where the marked rows are what the user chooses, the focus frame shows the row Space
        // would choose; the focus alone chooses nothing.
        if (seznam->selectionMode() == QAbstractItemView::MultiSelection || seznam->property(kVolbaRadku).toBool())
            return false;
        const bool slAktualni = vyber->currentIndex().isValid();
        // The view takes the focus as it does by itself (its own filters and handler), then
        // the row it acts on is made visible.
        fPrijima = seznam;
        QCoreApplication::sendEvent(seznam, e);
        fPrijima = nullptr;
        if (vyber != seznam->selectionModel() || vyber->hasSelection()) return true;
        const QModelIndex aktualni = vyber->currentIndex();
        if (!aktualni.isValid()) return true;
        // The row the user left unmarked (a Ctrl+click took the mark off) is not marked behind
        // the user's back on the way back to the list or its window: only a current row the
        // user has not seen in the list is.
        if (slAktualni && seznam->property(kOpustenyAktualni).value<QPersistentModelIndex>() == aktualni) return true;
        if (!slAktualni) {
            vyber->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else {
            const auto radky = seznam->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                                           : QItemSelectionModel::NoUpdate;
            vyber->select(aktualni, QItemSelectionModel::Select | radky);
        }
        return true;
    }

    QAbstractItemView *fPrijima = nullptr;
};

} // namespace

void UNI::NastavKlavesyProgramu(QApplication *aplikace) {
    const QString jmeno = QStringLiteral("KlavesyProgramu");
    if (!aplikace || aplikace->findChild<QObject *>(jmeno, Qt::FindDirectChildrenOnly)) return;
    auto *filtr = new tKlavesyProgramu(aplikace);
    filtr->setObjectName(jmeno);
    aplikace->installEventFilter(filtr);
}

void UNI::VolbaRadku(QAbstractItemView *seznam) {
    if (seznam) seznam->setProperty(kVolbaRadku, true);
}

void UNI::EnterDoOkna(QWidget *okno) {
    if (okno) okno->setProperty(kEnterDoOkna, true);
}
