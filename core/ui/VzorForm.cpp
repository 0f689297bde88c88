#include "core/ui/VzorForm.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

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
