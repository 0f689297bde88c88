#include "core/ui/VzorForm.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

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
    void Uprav() {
        std::vector<QWidget *> tlacitka;
        QWidget *posledni = nullptr, *prvni = nullptr;
        for (QWidget *w = fDialog->nextInFocusChain(); w && w != fDialog; w = w->nextInFocusChain()) {
            if (!Tabem(w) || !fDialog->isAncestorOf(w)) continue;
            if (fDolni->isAncestorOf(w)) {
                tlacitka.push_back(w);
            } else {
                posledni = w;
                if (!prvni && w->isEnabled() && !w->isHidden()) prvni = w;
            }
        }
        if (!posledni) return;  // a dialog of buttons only
        for (QWidget *t : tlacitka) {
            QWidget::setTabOrder(posledni, t);
            posledni = t;
        }
        // A focus the dialog chose itself (a button where there is nothing to type) stays.
        if (prvni && !fDialog->focusWidget()) prvni->setFocus(Qt::TabFocusReason);
    }
    QDialog *fDialog;
    QWidget *fDolni;
    bool fHotovo = false;
};
} // namespace

#include "core/ui/UNIOvladani.h"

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
        UNI::ZobrazUpozorneni(e.Zprava());
    } catch (const std::exception &e) {
        UNI::ZobrazUpozorneni(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
} // namespace VzorForm
