#include "core/ui/VzorForm.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <vector>

#include "core/ui/UNIOvladani.h"

namespace {
// The template makes its buttons before the derived dialog makes its controls, so Tab would
// start at OK and the dialog would open with the focus there: what the user types first went
// nowhere and Enter confirmed the proposals untouched. At the first showing the buttons of the
// bottom panel move to the end of the Tab order, after the controls, and the window's focus
// (when nothing chose one) goes to its first control.
class tPoradiTlacitek : public QObject {
public:
    tPoradiTlacitek(QDialog *dialog, QWidget *dolni) : QObject(dialog), fDialog(dialog), fDolni(dolni) {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (o == fDialog && e->type() == QEvent::Show && !fHotovo) {
            fHotovo = true;
            Uprav();
        }
        return false;
    }

private:
    static bool Tabem(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }
    static bool Pole(const QWidget *w) {
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
               qobject_cast<const QComboBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
               qobject_cast<const QPlainTextEdit *>(w);
    }
    void Uprav() {
        std::vector<QWidget *> tlacitka;
        QWidget *posledni = nullptr, *prvni = nullptr;
        for (QWidget *w = fDialog->nextInFocusChain(); w && w != fDialog; w = w->nextInFocusChain()) {
            if (!Tabem(w) || !fDialog->isAncestorOf(w)) continue;
            if (fDolni->isAncestorOf(w)) {
                tlacitka.push_back(w);
            } else {
                posledni = w;
                // Only a field the user types or picks a value in: a button of the content
                // taking the focus would take Enter too (a side turned instead of OK).
                if (!prvni && Pole(w) && w->isEnabled() && w->isVisibleTo(fDialog)) prvni = w;
            }
        }
        if (!posledni) return;  // a dialog of buttons only
        for (QWidget *t : tlacitka) {
            QWidget::setTabOrder(posledni, t);
            posledni = t;
        }
        // A focus the dialog chose itself (a button where there is nothing to type) stays.
        // With nothing to type the focus stays on OK, as the dialog was made, so Enter
        // confirms it.
        if (fDialog->focusWidget()) return;
        if (prvni) prvni->setFocus(Qt::TabFocusReason);
        else if (!tlacitka.empty() && tlacitka.front()->isEnabled()) tlacitka.front()->setFocus(Qt::TabFocusReason);
    }
    QDialog *fDialog;
    QWidget *fDolni;
    bool fHotovo = false;
};
} // namespace

TVzorBezPaneluForm::TVzorBezPaneluForm(QWidget *parent, bool sOk) : QDialog(parent ? parent : VzorForm::HlavniOkno()) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(0);
    pHlavni = new QWidget(this);
    pHlavni->setObjectName("pHlavni");
    fHlavniLayout = new QVBoxLayout(pHlavni);
    hlavni->addWidget(pHlavni, 1);
    pDolni = new QFrame(this);
    pDolni->setObjectName("pDolni");
    auto *dolni = new QHBoxLayout(pDolni);
    dolni->setContentsMargins(8, 6, 8, 6);
    dolni->addStretch(1);
    fDolniLayout = dolni;
    pPravyDolni = new QWidget(pDolni);
    pPravyDolni->setObjectName("pPravyDolni");
    auto *pravy = new QHBoxLayout(pPravyDolni);
    pravy->setContentsMargins(0, 0, 0, 0);
    if (sOk) {
        btnOk = new QPushButton(QStringLiteral("&OK"), pPravyDolni);
        btnOk->setObjectName("btnOk");
        btnOk->setDefault(true);
        btnOk->setAutoDefault(true);
        pravy->addWidget(btnOk);
        connect(btnOk, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    }
    btnStorno = new QPushButton(QStringLiteral("Storno"), pPravyDolni);
    btnStorno->setObjectName("btnStorno");
    btnStorno->setAutoDefault(false);
    pravy->addWidget(btnStorno);
    connect(btnStorno, &QPushButton::clicked, this, [this] { done(ModalniVysledek::mrCancel); });
    dolni->addWidget(pPravyDolni);
    hlavni->addWidget(pDolni);
    new tPoradiTlacitek(this, pDolni);
}

void TVzorBezPaneluForm::reject() { done(ModalniVysledek::mrCancel); }

void TVzorBezPaneluForm::keyPressEvent(QKeyEvent *e) {
    if (fEnterNaDalsi && (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier)) {
        // Storno (not the default button) leaves Enter to the dialog: it is pressed all the
        // same, or the user on it would go round the fields instead of cancelling.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            if (auto *tl = qobject_cast<QPushButton *>(focusWidget()); tl && tl->isEnabled() && pDolni->isAncestorOf(tl)) {
                tl->click();
                return;
            }
        int k = e->key();
        if (UNI::ZpracujEnter(this, k)) return;
    }
    QDialog::keyPressEvent(e);
}

void TVzorBezPaneluForm::OKClick() { done(ModalniVysledek::mrOk); }

namespace VzorForm {
QWidget *HlavniOkno() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w)) return w;
    return nullptr;
}

void VycentrujNaHlavnimOkne(QWidget *dialog) {
    if (!dialog) return;
    QRect oblast;
    if (QWidget *h = HlavniOkno(); h && h != dialog) oblast = h->frameGeometry();
    else if (QScreen *s = dialog->screen()) oblast = s->availableGeometry();
    if (oblast.isEmpty()) return;
    QRect r = dialog->frameGeometry();
    r.moveCenter(oblast.center());
    // A window wider or taller than the main window stays on its screen.
    if (QScreen *s = dialog->screen()) {
        const QRect obrazovka = s->availableGeometry();
        r.moveLeft(std::max(obrazovka.left(), std::min(r.left(), obrazovka.right() + 1 - r.width())));
        r.moveTop(std::max(obrazovka.top(), std::min(r.top(), obrazovka.bottom() + 1 - r.height())));
    }
    dialog->move(r.topLeft());
}
} // namespace VzorForm

#include "core/UNIZpravy.h"

namespace VzorForm {
bool SpustSOsetrenim(const std::function<void()> &akce) {
    try {
        akce();
        return true;
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::OhlasUpozorneni(e.Zprava());
    } catch (const std::exception &e) {
        UNI::OhlasUpozorneni(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
} // namespace VzorForm
