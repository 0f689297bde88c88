/*
 * Collects the numbers and choices for changing heights, rotating, shifting and automatically
 * linking the whole terrain, and keeps the interface waiting while the linking is computed. The
 * forms share a base class whose OK button calls the form's own NactiVysledky and accepts the
 * dialog only when no field raised an error. Each form's constructor builds its contents first and
 * then hands its layout to DokonciRozvrzeni. tQtTerenDialogy prepares a form, runs it modally and
 * passes results on only after acceptance, so a cancelled dialog leaves the caller's values as
 * they were. The wait polls the computation from a timer inside a nested event loop.
 */
#include "terrain3d/ui/TerenDialogy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/QtDialogy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/PoleDelky.h"
#include "core/ui/UNIVstup.h"
#include "project/Prvky.h"
#include "terrain3d/Teren.h"

// ------------------------------------------------------------------------ TTerenPevnyDialog

TTerenPevnyDialog::TTerenPevnyDialog(QWidget *parent) : QDialog(parent) {
    // The buttons exist before a derived constructor runs, but they have no place in a layout
    // until DokonciRozvrzeni puts them there.
    aOk = new QPushButton(QStringLiteral("&OK"), this);
    aStorno = new QPushButton(QStringLiteral("Storno"), this);
    aOk->setDefault(true);
    connect(aOk, &QPushButton::clicked, this, &TTerenPevnyDialog::Ok);
    // Storno goes straight to reject, so NactiVysledky is not called and no field is read.
    connect(aStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes a layout that has no parent yet; setLayout makes the dialog its owner. Call it once, at
// the end of the content, because the button row is appended below whatever the layout already
// holds.
void TTerenPevnyDialog::DokonciRozvrzeni(QVBoxLayout *hlavni) {
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(aOk);
    tlacitka->addWidget(aStorno);
    hlavni->addLayout(tlacitka);
    setLayout(hlavni);
}

void TTerenPevnyDialog::keyPressEvent(QKeyEvent *e) {
    int k = e->key();
    // Enter on the numeric keypad arrives with KeypadModifier, so it has to count as unmodified
    // too. Enter with Shift or Ctrl falls through to QDialog.
    const bool bezModifikatoru = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    // OK is the default button: Enter in a field confirms the dialog as a click on OK does (a
    // wrong or missing value is said at once, with the focus on its field), instead of walking
    // the fields one by one to reach OK. Storno with the focus presses itself.
    if (bezModifikatoru && (k == Qt::Key_Return || k == Qt::Key_Enter) && aOk->isVisible() && aOk->isEnabled()) {
        // Going through click() rather than accept() runs Ok(), so the fields are read and checked
        // exactly as with the mouse.
        aOk->click();
        return;
    }
    // Gets the remaining unmodified keys, and Enter only while OK is hidden or disabled. A true
    // result means the key is used up.
    if (bezModifikatoru && UNI::ZpracujEnter(this, k)) return;
    QDialog::keyPressEvent(e);
}

void TTerenPevnyDialog::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // This matters for a form without its own showEvent, such as TPropojeniTerenuForm; the others
    // choose their field right after this base call.
    if (!focusWidget()) focusNextChild();
}

// The dialog closes only when NactiVysledky returns normally. If a later field is wrong, the
// earlier ones may already be stored: with angle 30 and a bad X, vyb_Uhel is 30 while the dialog
// stays open. That does not reach the caller, who copies the results only after acceptance.
void TTerenPevnyDialog::Ok() {
    try {
        NactiVysledky();
    } catch (const ExChybnaHodnota &e) {
        // The edit has the focus and its whole text is selected; the dialog stays open.
        if (auto *edit = qobject_cast<QLineEdit *>(focusWidget())) edit->selectAll();
        UNI::ZobrazUpozorneni(e.Zprava());
        return;
    }
    accept();
}

namespace {
// The edit starts as a child of the dialog; adding its row to a group box's layout later moves it
// under that box.
QLineEdit *NovyEdit(TTerenPevnyDialog *d, const QString &text, const char *jmeno) {
    auto *e = new QLineEdit(text, d);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

// The returned row has no parent, so the caller must add it to a layout, which then owns it. The
// field may be any widget, including a plain label for a read-only count.
QHBoxLayout *Radek(QWidget *rodic, const QString &popis, QWidget *pole) {
    auto *r = new QHBoxLayout;
    auto *l = new QLabel(popis, rodic);
    l->setBuddy(pole);
    r->addWidget(l);
    r->addWidget(pole);
    return r;
}

// With the whole text selected, the first typed character replaces the proposed value, such as the
// initial "0".
void OznacAZamer(QLineEdit *e) {
    e->selectAll();
    e->setFocus(Qt::OtherFocusReason);
}
} // namespace

// --------------------------------------------------------------------- TTerenZmenaVyskyForm

TTerenZmenaVyskyForm::TTerenZmenaVyskyForm(QWidget *parent) : TTerenPevnyDialog(parent) {
    setWindowTitle(QStringLiteral("Hromadná změna výšky bodů terénu"));
    auto *hlavni = new QVBoxLayout;
    auto *skupina = new QGroupBox(QStringLiteral("Změnit výšku:"), this);
    auto *vs = new QVBoxLayout(skupina);
    // Both radio buttons have the same parent, which is what makes Qt treat them as one exclusive
    // choice.
    eBodyVsechny = new QRadioButton(QStringLiteral("&všech bodů v modelu terénu"), skupina);
    eBodyVybrane = new QRadioButton(QStringLiteral("&jen vybraných bodů v modelu terénu"), skupina);
    vs->addWidget(eBodyVsechny);
    vs->addWidget(eBodyVybrane);
    hlavni->addWidget(skupina);
    auto *skupina2 = new QGroupBox(QStringLiteral("Změna výšky:"), this);
    auto *vz = new QVBoxLayout(skupina2);
    eZmena = NovyEdit(this, QStringLiteral("0"), "eZmena");
    vz->addLayout(Radek(skupina2, QStringLiteral("Změna výšky (kladná - nahoru, záporná - dolů):"), eZmena));
    hlavni->addWidget(skupina2);
    DokonciRozvrzeni(hlavni);
    // Puts the choice in a definite state, all points, even if nobody calls Nastav before the
    // dialog opens.
    Nastav(false);
}

// With a selection, the "selected points" choice is enabled and checked; without one it is
// disabled and "all points" is checked, so a disabled choice is never left as the active one.
void TTerenZmenaVyskyForm::Nastav(bool vyberPovolen) {
    eBodyVybrane->setEnabled(vyberPovolen);
    (vyberPovolen ? eBodyVybrane : eBodyVsechny)->setChecked(true);
}

void TTerenZmenaVyskyForm::showEvent(QShowEvent *e) {
    TTerenPevnyDialog::showEvent(e);
    OznacAZamer(eZmena);
}

void TTerenZmenaVyskyForm::NactiVysledky() {
    // The number is read first: if it raises an error, vyb_Vsechny keeps its previous value.
    vyb_ZmenaVysky = UNI::NactiDesetinneCisloAUprav(eZmena, true);
    vyb_Vsechny = eBodyVsechny->isChecked();
}

// --------------------------------------------------------------------- TTerenOtocitCelyForm

TTerenOtocitCelyForm::TTerenOtocitCelyForm(QWidget *parent) : TTerenPevnyDialog(parent) {
    setWindowTitle(QStringLiteral("Otočení celého terénu"));
    auto *hlavni = new QVBoxLayout;
    auto *skupina = new QGroupBox(QStringLiteral("Otočení celého terénu o zadaný úhel:"), this);
    auto *vs = new QVBoxLayout(skupina);
    eUhel = NovyEdit(this, QStringLiteral("0"), "eUhel");
    vs->addLayout(Radek(skupina, QStringLiteral("Úhel otočení [°]:"), eUhel));
    auto *pozn = new QLabel(QStringLiteral("Kladné hodnoty otočí terén doleva (proti směru hodinových ručiček), záporné "
                                           "hodnoty otočí terén doprava (po směru hodinových ručiček)."),
                            skupina);
    pozn->setWordWrap(true);
    vs->addWidget(pozn);
    hlavni->addWidget(skupina);
    auto *skupina2 = new QGroupBox(QStringLiteral("Střed otáčení:"), this);
    auto *vz = new QVBoxLayout(skupina2);
    eStredX = NovyEdit(this, QStringLiteral("0"), "eStredX");
    eStredY = NovyEdit(this, QStringLiteral("0"), "eStredY");
    vz->addLayout(Radek(skupina2, QStringLiteral("Střed otáčení - souřadnice X:"), eStredX));
    vz->addLayout(Radek(skupina2, QStringLiteral("Střed otáčení - souřadnice Y:"), eStredY));
    auto *pozn2 = new QLabel(QStringLiteral("Pokud máte označený bod terénu, doplnily se sem jeho souřadnice."), skupina2);
    pozn2->setWordWrap(true);
    vz->addWidget(pozn2);
    hlavni->addWidget(skupina2);
    DokonciRozvrzeni(hlavni);
}

// Proposes the centre from the first terrain point in the selection and skips items of other
// kinds. For a selection of a line, a point at (12, 3) and a point at (7, 8), the centre becomes
// 12 and 3. With no selection or no terrain point in it, the fields keep their text, 0 and 0 in a
// new form. The selection is only borrowed, so it must still exist when the dialog shows.
void TTerenOtocitCelyForm::showEvent(QShowEvent *e) {
    TTerenPevnyDialog::showEvent(e);
    if (fVyber)
        for (int i = 0; i < fVyber->Count(); ++i)
            if (auto *b = dynamic_cast<const tBodTerenu *>(fVyber->GetItem(i))) {
                UNI::ZobrazDelku(eStredX, b->X, false);
                UNI::ZobrazDelku(eStredY, b->Y, false);
                break;
            }
    OznacAZamer(eUhel);
}

// The reading order decides which field is reported when several are wrong: the angle first, then
// X, then Y.
void TTerenOtocitCelyForm::NactiVysledky() {
    vyb_Uhel = UNI::NactiDesetinneCisloAUprav(eUhel, true);
    vyb_StredX = UNI::NactiDesetinneCisloAUprav(eStredX, true);
    vyb_StredY = UNI::NactiDesetinneCisloAUprav(eStredY, true);
}

// ------------------------------------------------------------------- TTerenPosunoutCelyForm

TTerenPosunoutCelyForm::TTerenPosunoutCelyForm(QWidget *parent) : TTerenPevnyDialog(parent) {
    setWindowTitle(QStringLiteral("Posun celého terénu"));
    auto *hlavni = new QVBoxLayout;
    auto *skupina = new QGroupBox(QStringLiteral("Posun celého terénu:"), this);
    auto *vs = new QVBoxLayout(skupina);
    ePosunX = NovyEdit(this, QStringLiteral("0"), "ePosunX");
    ePosunY = NovyEdit(this, QStringLiteral("0"), "ePosunY");
    vs->addLayout(Radek(skupina, QStringLiteral("Posun ve směru X (kladné = doprava):"), ePosunX));
    vs->addLayout(Radek(skupina, QStringLiteral("Posun ve směru Y (kladné = nahoru):"), ePosunY));
    hlavni->addWidget(skupina);
    DokonciRozvrzeni(hlavni);
}

void TTerenPosunoutCelyForm::showEvent(QShowEvent *e) {
    TTerenPevnyDialog::showEvent(e);
    OznacAZamer(ePosunX);
}

// X is read before Y, so when both are wrong the message concerns X first.
void TTerenPosunoutCelyForm::NactiVysledky() {
    vyb_PosunX = UNI::NactiDesetinneCisloAUprav(ePosunX, true);
    vyb_PosunY = UNI::NactiDesetinneCisloAUprav(ePosunY, true);
}

// --------------------------------------------------------------------- TPropojeniTerenuForm

TPropojeniTerenuForm::TPropojeniTerenuForm(QWidget *parent) : TTerenPevnyDialog(parent) {
    setWindowTitle(QStringLiteral("Automatické propojení bodů terénu"));
    auto *hlavni = new QVBoxLayout;
    ePocetBodu = new QLabel(this);
    ePocetUsecek = new QLabel(this);
    hlavni->addLayout(Radek(this, QStringLiteral("Počet bodů terénu:"), ePocetBodu));
    hlavni->addLayout(Radek(this, QStringLiteral("Stávající počet spojovacích úseček:"), ePocetUsecek));
    auto *metoda = new QGroupBox(QStringLiteral("Metoda:"), this);
    auto *vm = new QVBoxLayout(metoda);
    // The two pairs of radio buttons sit in separate group boxes, so choosing a method does not
    // uncheck the kind of lines.
    eMetodaBody = new QRadioButton(
        QStringLiteral("přednostně propojovat body ležící blízko sebe (zaměřeny jednotlivé &body)"), metoda);
    eMetodaVrstevnice = new QRadioButton(
        QStringLiteral("přednostně propojovat body s rozdílnou výškou (&vrstevnice jsou již propojeny)"), metoda);
    vm->addWidget(eMetodaBody);
    vm->addWidget(eMetodaVrstevnice);
    hlavni->addWidget(metoda);
    auto *usecky = new QGroupBox(QStringLiteral("Spojovací úsečky:"), this);
    auto *vu = new QVBoxLayout(usecky);
    eVyhladitHrany = new QRadioButton(QStringLiteral("&hrany - terénní zlomy budou ve 3D více patrné"), usecky);
    eVyhladitOble = new QRadioButton(QStringLiteral("oblý &terén - terénní zlomy budou ve 3D zaoblené"), usecky);
    vu->addWidget(eVyhladitHrany);
    vu->addWidget(eVyhladitOble);
    hlavni->addWidget(usecky);
    eStupne = new QSpinBox(this);
    eStupne->setRange(0, 30);
    eStupne->setValue(5);
    eStupne->setToolTip(QStringLiteral("Čím menší číslo zadáte, tím užší trojúhelníky mohou vzniknout."));
    hlavni->addLayout(
        Radek(this, QStringLiteral("Nevytvářet trojúhelníky, jejichž vnitřní úhel je menší než (stupňů):"), eStupne));
    hlavni->addWidget(new QLabel(QStringLiteral("Propojování můžete kdykoli ukončit stiskem klávesy ESC."), this));
    // These defaults, with 5 degrees in the spin box, remain when Nastav receives no settings.
    eMetodaBody->setChecked(true);
    eVyhladitHrany->setChecked(true);
    DokonciRozvrzeni(hlavni);
}

// Keeps the pointer, not a copy, so the settings must outlive the dialog. With a null pointer only
// the counts are shown and OK writes nothing. A Metoda or DruhUsecek other than 1 selects the
// first choice of its pair.
void TPropojeniTerenuForm::Nastav(tNastaveniPropojeni *nastaveni, int pocetUsecek, int pocetBodu) {
    fNastaveni = nastaveni;
    ePocetBodu->setText(QString::number(pocetBodu));
    ePocetUsecek->setText(QString::number(pocetUsecek));
    if (!nastaveni) return;
    (nastaveni->Metoda == 1 ? eMetodaVrstevnice : eMetodaBody)->setChecked(true);
    (nastaveni->DruhUsecek == 1 ? eVyhladitOble : eVyhladitHrany)->setChecked(true);
    // The spin box holds whole degrees within 0 to 30, so the stored angle is rounded and then
    // limited: 7.5 shows as 8 and 45 as 30.
    eStupne->setValue(int(std::lround(nastaveni->MinUhel)));
}

void TPropojeniTerenuForm::NactiVysledky() {
    // Commits text still being typed in the spin box, so that value() below returns what the user
    // sees.
    eStupne->interpretText();
    if (!fNastaveni) return;
    fNastaveni->Metoda = eMetodaVrstevnice->isChecked() ? 1 : 0;
    fNastaveni->DruhUsecek = eVyhladitOble->isChecked() ? 1 : 0;
    fNastaveni->MinUhel = eStupne->value();
}

// ------------------------------------------------------------------------- tQtTerenDialogy

bool tQtTerenDialogy::PropojeniTerenu(tNastaveniPropojeni &nastaveni, int pocetUsecek, int pocetBodu) {
    TPropojeniTerenuForm f(tQtDialogy::Vlastnik());
    // The form writes into the caller's settings itself on OK, so nothing is copied after exec.
    f.Nastav(&nastaveni, pocetUsecek, pocetBodu);
    return f.exec() == QDialog::Accepted;
}

bool tQtTerenDialogy::ZmenaVysky(bool vyberPovolen, bool &vsechny, double &zmena) {
    std::unique_ptr<TTerenZmenaVyskyForm> f;
    {
        // This object lives only in the inner block and is gone before exec starts waiting for the
        // user. The form is held by a pointer declared outside so that it survives the block.
        tPresypaciHodiny hodiny;
        f = std::make_unique<TTerenZmenaVyskyForm>(tQtDialogy::Vlastnik());
        f->Nastav(vyberPovolen);
    }
    // On cancel the function returns before touching vsechny and zmena.
    if (f->exec() != QDialog::Accepted) return false;
    vsechny = f->vyb_Vsechny;
    zmena = f->vyb_ZmenaVysky;
    return true;
}

bool tQtTerenDialogy::OtoceniTerenu(const tPrvky *vyber, double &uhelStupne, double &stredX, double &stredY) {
    std::unique_ptr<TTerenOtocitCelyForm> f;
    {
        tPresypaciHodiny hodiny;
        f = std::make_unique<TTerenOtocitCelyForm>(tQtDialogy::Vlastnik());
        // Must come before exec, because the form reads the selection when it shows.
        f->NastavVyber(vyber);
    }
    if (f->exec() != QDialog::Accepted) return false;
    uhelStupne = f->vyb_Uhel;
    stredX = f->vyb_StredX;
    stredY = f->vyb_StredY;
    return true;
}

bool tQtTerenDialogy::PosunTerenu(double &dx, double &dy) {
    std::unique_ptr<TTerenPosunoutCelyForm> f;
    {
        tPresypaciHodiny hodiny;
        f = std::make_unique<TTerenPosunoutCelyForm>(tQtDialogy::Vlastnik());
    }
    if (f->exec() != QDialog::Accepted) return false;
    dx = f->vyb_PosunX;
    dy = f->vyb_PosunY;
    return true;
}

// Starts the work and returns only once hotovo() reports true. Cancelling merely calls zrusit; the
// loop keeps waiting until the work reports its end, so the caller does not continue while it is
// still running.
void tQtTerenDialogy::CekejNaVypocet(const std::function<void()> &spustit, const std::function<bool()> &hotovo, const std::function<int()> &pocet,
                                     const std::function<void()> &zrusit) {
    spustit();
    // Work already finished by now needs no dialog, event filter or loop.
    if (hotovo()) return;
    // Minimum and maximum both 0 give a busy indicator without a percentage, as only a running
    // count is known, not a total.
    QProgressDialog prubeh(QStringLiteral("Automatické propojení bodů terénu"), QStringLiteral("Storno"), 0, 0,
                           tQtDialogy::Vlastnik());
    prubeh.setWindowTitle(QStringLiteral("Automatické propojení bodů terénu"));
    prubeh.setWindowModality(Qt::ApplicationModal);
    prubeh.setMinimumDuration(300);
    // Shared by the Esc handler and the timer, so zrusit is called at most once whichever notices
    // the cancel first.
    bool zruseno = false;
    // Before the progress dialog shows, Esc cancels all the same, and the windows behind take no
    // input while the terrain is being changed.
    struct tPredDialogem : QObject {
        QProgressDialog &prubeh;
        std::function<void()> esc;
        tPredDialogem(QProgressDialog &p, std::function<void()> e) : prubeh(p), esc(std::move(e)) {}
        bool eventFilter(QObject *o, QEvent *e) override {
            // Once the progress dialog is visible its application modality blocks the other
            // windows, and it needs its own keys and clicks, so everything passes.
            if (prubeh.isVisible()) return QObject::eventFilter(o, e);
            switch (e->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) esc();
                return true;
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            // Returning true stops the event before its target, so shortcuts and clicks start no
            // command. Painting and timer events take the default branch, so windows still redraw
            // and the polling goes on.
            case QEvent::ShortcutOverride: return true;
            default: return QObject::eventFilter(o, e);
            }
        }
    } predDialogem(prubeh, [&] {
        if (!zruseno) {
            zruseno = true;
            zrusit();
        }
    });
    qApp->installEventFilter(&predDialogem);
    struct tOdeber {
        QObject *f;
        // Removes the filter on every way out, including an exception. Being declared after
        // predDialogem, it is destroyed first, while the filter still exists.
        ~tOdeber() { qApp->removeEventFilter(f); }
    } odeber{&predDialogem};
    QEventLoop smycka;
    QTimer casovac;
    QElapsedTimer doba;
    doba.start();
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        // Checked before anything else, so a tick that finds the work done neither shows the
        // dialog nor cancels.
        if (hotovo()) {
            smycka.quit();
            return;
        }
        // A short run finishes without the dialog flashing up.
        if (!prubeh.isVisible() && doba.elapsed() >= 300) prubeh.show();
        prubeh.setLabelText(QStringLiteral("Automatické propojení bodů terénu: %1").arg(pocet()));
        // "Storno" and Esc both cancel the progress dialog.
        if (prubeh.wasCanceled() && !zruseno) {
            // wasCanceled() stays true on later ticks, so without the flag each of them would
            // cancel again.
            zruseno = true;
            zrusit();
        }
    });
    // Polls every 20 ms: work that ends after 250 ms is noticed around 260 ms, before the 300 ms
    // limit for showing the dialog.
    casovac.start(20);
    smycka.exec();
}
