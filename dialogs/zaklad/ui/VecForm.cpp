#include "dialogs/zaklad/ui/VecForm.h"

#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "project/ObjektHT.h"
#include "project/Okna.h"
#include "project/Prvky.h"

TVecForm::TVecForm(QWidget *parent) : QDialog(parent ? parent : VzorForm::HlavniOkno()) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(8, 8, 8, 0);
    Obsah = new QWidget(this);
    Obsah->setObjectName("Obsah");
    hlavni->addWidget(Obsah, 1);
    UNI::SirkaDleTitulku(this);
    OKPanel = new QWidget(this);
    OKPanel->setObjectName("OKPanel");
    OKPanel->setFixedHeight(39);
    auto *dole = new QHBoxLayout(OKPanel);
    dole->setContentsMargins(0, 0, 0, 0);
    dole->addStretch(1);
    pOkStorno = new QWidget(OKPanel);
    pOkStorno->setObjectName("pOkStorno");
    pOkStorno->setFixedWidth(156);
    auto *tlacitka = new QHBoxLayout(pOkStorno);
    tlacitka->setContentsMargins(0, 0, 0, 0);
    OK = new QPushButton(QStringLiteral("&OK"), pOkStorno);
    OK->setObjectName("OK");
    OK->setDefault(true);
    Storno = new QPushButton(QStringLiteral("Storno"), pOkStorno);
    Storno->setObjectName("Storno");
    Storno->setAutoDefault(false);
    tlacitka->addWidget(OK);
    tlacitka->addWidget(Storno);
    dole->addWidget(pOkStorno);
    hlavni->addWidget(OKPanel);
    connect(OK, &QPushButton::clicked, this, [this] {
        // Fields built after the constructor (pages filled by Nastav) are covered too.
        PomuckyFormulare::VychoziRozsahy(this);
        // A wrong number names its field (the caption of its row) and the range it takes;
        // fields the dialog named itself keep their names and units.
        UNI::PojmenujPoleFormularu(this, QString());
        VzorForm::SpustSOsetrenim([this] { OKClick(); });
    });
    connect(Storno, &QPushButton::clicked, this, [this] { done(ModalniVysledek::mrCancel); });
}

TVecForm::~TVecForm() = default;

namespace {
// A control the user reaches with Tab now: shown, enabled, taking the focus from the keyboard.
bool DosazitelnyTabem(const QWidget *w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// A field the user types a value into: an edit or a number box that is not read-only, an
// editable box, a text.
bool BereText(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return !e->isReadOnly();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w)) return !s->isReadOnly();
    if (auto *c = qobject_cast<const QComboBox *>(w)) return c->isEditable();
    if (auto *t = qobject_cast<const QTextEdit *>(w)) return !t->isReadOnly();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w)) return !t->isReadOnly();
    return false;
}
} // namespace

QWidget *TVecForm::PrvniOvladac() const {
    // The page tabs are a way between pages, and a button (a material, a picture to pick) runs
    // a command: neither is a field.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!Obsah->isAncestorOf(w) || !DosazitelnyTabem(w) || qobject_cast<QTabBar *>(w)) continue;
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w)) continue;
        return w;
    }
    return nullptr;
}

QWidget *TVecForm::PrvniPole() const {
    // A number typed at once goes into the first field that takes it: a switch, a radio button
    // or a read-only name before it takes no typing. A dialog without such a field opens on
    // its first control that is not read-only; a dialog of buttons alone keeps the focus on
    // OK, so that Enter confirms it.
    QWidget *jiny = nullptr;
    for (QWidget *w = PrvniOvladac(); w && w != this; w = w->nextInFocusChain()) {
        if (!Obsah->isAncestorOf(w) || !DosazitelnyTabem(w) || qobject_cast<QTabBar *>(w)) continue;
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w)) continue;
        if (BereText(w)) return w;
        const auto *e = qobject_cast<const QLineEdit *>(w);
        if (!jiny && !(e && e->isReadOnly())) jiny = w;
    }
    return jiny;
}

void TVecForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (fUkazan || event->spontaneous()) return;
    fUkazan = true;
    // OK and Storno were made before the derived dialog's fields: they move behind the last one.
    QWidget *posledni = nullptr;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w != OK && w != Storno && isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            posledni = w;
    if (posledni) {
        QWidget::setTabOrder(posledni, OK);
        QWidget::setTabOrder(OK, Storno);
    }
    QWidget *fokus = focusWidget();
    if (fokus && fokus != OK && fokus != Storno && isAncestorOf(fokus) && fokus->isEnabled()) return;
    QWidget *prvni = PrvniPole();
    if (!prvni) return;
    prvni->setFocus(Qt::TabFocusReason);
    if (auto *e = qobject_cast<QLineEdit *>(prvni)) e->selectAll();
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(prvni)) s->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(prvni); c && c->lineEdit()) c->lineEdit()->selectAll();
}

QString TVecForm::OdstranPocetZTitulku(const QString &titulek) {
    const int i = titulek.indexOf(QLatin1Char('['));
    return (i >= 0 ? titulek.left(i) : titulek).trimmed();
}

tProjekt *TVecForm::ProjektDialogu() const {
    if (Okno && Okno->Projekt) return Okno->Projekt;
    if (!v) return nullptr;
    if (v->Projekt()) return v->Projekt();
    if (v->Count() > 0) return v->GetItem(0)->DejProjekt();
    return nullptr;
}

void TVecForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    v = av;
    Okno = aOkno;
    Novy = aNovy;
    NovyAkce = aNovy;
    QString titulek = OdstranPocetZTitulku(windowTitle());
    if (av && av->Count() > 1) titulek += QStringLiteral(" [%1]").arg(av->Count());
    setWindowTitle(titulek);
}

void TVecForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) { DalsiParametryPrvku = aParametry; }

void TVecForm::Zmenil() {
    if (!v) return;
    for (int i = 0; i < v->Count(); ++i) v->GetItem(i)->Changed(chVlastnosti, 0, 0);
}

void TVecForm::ZacinaMenit() {
    if (!v) return;
    for (int i = 0; i < v->Count(); ++i) v->GetItem(i)->Changed(chZacinaMenit, 0, 0);
}

void TVecForm::reject() { done(ModalniVysledek::mrCancel); }

void TVecForm::ZapisDoVsech(const std::function<std::unique_ptr<tObjektHT>()> &novyPrvek,
                            const std::function<void(tObjektHT *)> &zapis) {
    if (!v) return;
    std::vector<std::unique_ptr<tObjektHT>> kopie;
    kopie.reserve(size_t(v->Count()));
    try {
        for (int i = 0; i < v->Count(); ++i) {
            tObjektHT *prvek = v->GetItem(i);
            auto k = novyPrvek();
            k->Assign(prvek);
            kopie.push_back(std::move(k));
            zapis(prvek);
        }
    } catch (...) {
        // Every element touched so far (the failing one included) gets its copy back.
        for (size_t i = 0; i < kopie.size(); ++i) {
            try {
                v->GetItem(int(i))->Assign(kopie[i].get());
            } catch (...) {
            }
        }
        Zmenil();
        throw;
    }
    Zmenil();
}
