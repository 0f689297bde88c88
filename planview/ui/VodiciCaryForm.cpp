/*
 * Builds modal dialogs that edit one guide line: the base class lays out the fields for the kind
 * given to its constructor, and four subclasses fix that kind and the window title. Nastav has to
 * run before Proved, because it stores the target line and fills the fields. On OK the fields are
 * collected in a temporary line of the same kind, and the target is changed at the end in one go.
 * The oblique line adds an angle field, which joins OK through the ZapisDoCary hook. Registruj
 * hands out a factory for each kind.
 */
#include "planview/ui/VodiciCaryForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <numbers>

#include "core/ui/UNIVstup.h"
#include "core/UNIZpravy.h"
#include "project/Projekt.h"

namespace {
// The edit gets its parent and object name here but no place on the form; the caller puts it in a
// row.
QLineEdit *EditVodiciCary(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

// A stored number shown short; OK on the field left as shown keeps every digit.
void ZobrazCisloVodiciCary(QLineEdit *e, double v) { UNI::ZobrazPresneCislo(e, v, false); }

// Turns each dialog class into a plain function of one signature, so that Registruj can pass all
// four in the same way. The dialog is made without a parent and belongs to whoever holds the
// returned pointer.
template <class T> std::unique_ptr<iEditaceVodiciCary> VytvorDialogVodiciCary() { return std::make_unique<T>(); }
} // namespace

// The kind decides which fields exist: eUhel is made for the oblique line, eObeStrany for all
// kinds but the circle. A field that is not made stays null, which is why Nastav and OKClick test
// eObeStrany before using it.
TVodiciCaraForm::TVodiciCaraForm(tDruhVodiciCary druh, QWidget *parent) : TVzorBezPaneluOkForm(parent), fDruh(druh) {
    EnterNaDalsiPole();
    btnOk->setObjectName("aOk");
    btnStorno->setObjectName("aStorno");
    const bool kruznice = druh == vCaraKruznice;
    auto *g = new QGroupBox(kruznice ? QStringLiteral("Nastavení vodicí kružnice:")
                                     : QStringLiteral("Nastavení vodicí čáry:"),
                            pHlavni);
    g->setObjectName("gNastaveni");
    auto *m = new QFormLayout(g);
    if (druh == vCaraSikmaPrimka) {
        eUhel = EditVodiciCary(g, "eUhel");
        m->addRow(QStringLiteral("Úhel [°]:"), eUhel);
    }
    // One edit serves as the distance or as the circle's radius; the object name and the label
    // differ, the pointer does not.
    eVzdalenost = EditVodiciCary(g, kruznice ? "ePolomer" : "eVzdalenost");
    m->addRow(kruznice ? QStringLiteral("Vzdálenost (poloměr):") : QStringLiteral("Vzdálenost:"), eVzdalenost);
    if (!kruznice) {
        eObeStrany = new QCheckBox(druh == vCaraSikmaPrimka
                                       ? QStringLiteral("Zobrazit čáru na obou &stranách (ignorovat znaménko úhlu)")
                                       : QStringLiteral("Zobrazit čáru na obou &stranách (ignorovat znaménko)"),
                                   g);
        eObeStrany->setObjectName("eObeStrany");
        m->addRow(QString(), eObeStrany);
    }
    fHlavniLayout->addWidget(g);
    auto *v = new QGroupBox(QStringLiteral("Výchozí bod:"), pHlavni);
    auto *vm = new QFormLayout(v);
    eStredX = EditVodiciCary(v, "eStredX");
    eStredY = EditVodiciCary(v, "eStredY");
    vm->addRow(QStringLiteral("Souřadnice X:"), eStredX);
    vm->addRow(QStringLiteral("Souřadnice Y:"), eStredY);
    fHlavniLayout->addWidget(v);
}

// Fills the fields according to the runtime type of the line, not according to fDruh. The line is
// not copied: Zdroj has to stay alive until the dialog is closed.
void TVodiciCaraForm::Nastav(tVodiciCara *aVodiciCara, tProjekt *aProjekt) {
    Zdroj = aVodiciCara;
    // Without a line the fields keep their text, and OKClick later returns without closing the
    // dialog.
    if (!Zdroj) return;
    ZobrazCisloVodiciCary(eStredX, Zdroj->fStredX);
    ZobrazCisloVodiciCary(eStredY, Zdroj->fStredY);
    if (auto *p = dynamic_cast<const tVodiciCaraVodorovnaPrimka *>(Zdroj)) {
        ZobrazCisloVodiciCary(eVzdalenost, p->fVzdalenost);
        if (eObeStrany) eObeStrany->setChecked(p->fObeStrany != 0);
    } else if (auto *s = dynamic_cast<const tVodiciCaraSikmaPrimka *>(Zdroj)) {
        ZobrazCisloVodiciCary(eVzdalenost, s->fVzdalenost);
        if (eObeStrany) eObeStrany->setChecked(s->fObeStrany != 0);
    } else if (auto *k = dynamic_cast<const tVodiciCaraKruznice *>(Zdroj)) {
        ZobrazCisloVodiciCary(eVzdalenost, k->fPolomer);
    }
    (void)aProjekt;
}

// Blocks until the dialog closes. When it returns true, OKClick has already written the values
// into the line.
bool TVodiciCaraForm::Proved() { return exec() == ModalniVysledek::mrOk; }

void TVodiciCaraForm::OKClick() {
    // The temporary is made from fDruh, so its type decides which branch below receives the
    // distance.
    std::unique_ptr<tVodiciCara> t = VodiciCaryDat::VytvorVodiciCaru(fDruh);
    if (!t || !Zdroj) return;
    // Every number is read before the target changes: a wrong one leaves the line whole.
    t->fStredX = UNI::NactiDesetinneCisloAUprav(eStredX, true);
    t->fStredY = UNI::NactiDesetinneCisloAUprav(eStredY, true);
    // The hook has to run before Assign, or the oblique line's angle would not reach the target
    // with the other values.
    ZapisDoCary(*t);
    const double vzdalenost = UNI::NactiDesetinneCisloAUprav(eVzdalenost, true);
    // A missing check box counts as 0, and the circle's branch does not use the value.
    const uint8_t obe = eObeStrany && eObeStrany->isChecked() ? 1 : 0;
    if (auto *p = dynamic_cast<tVodiciCaraVodorovnaPrimka *>(t.get())) {
        p->fVzdalenost = vzdalenost;
        p->fObeStrany = obe;
    } else if (auto *s = dynamic_cast<tVodiciCaraSikmaPrimka *>(t.get())) {
        s->fVzdalenost = vzdalenost;
        s->fObeStrany = obe;
    } else if (auto *k = dynamic_cast<tVodiciCaraKruznice *>(t.get())) {
        k->fPolomer = vzdalenost;
    }
    Zdroj->Assign(t.get());
    // Set after Assign, so the field ends at 0 whatever Assign did with it.
    Zdroj->fZobrazovat = 0;
    done(ModalniVysledek::mrOk);
}

TVodiciCaraVodorovnaPrimkaForm::TVodiciCaraVodorovnaPrimkaForm(QWidget *parent)
    : TVodiciCaraForm(vCaraVodorovnaPrimka, parent) {
    setWindowTitle(QStringLiteral("Vodicí čára - vodorovná přímka"));
}

TVodiciCaraSvislaPrimkaForm::TVodiciCaraSvislaPrimkaForm(QWidget *parent) : TVodiciCaraForm(vCaraSvislaPrimka, parent) {
    setWindowTitle(QStringLiteral("Vodicí čára - svislá přímka"));
}

TVodiciCaraKruzniceForm::TVodiciCaraKruzniceForm(QWidget *parent) : TVodiciCaraForm(vCaraKruznice, parent) {
    setWindowTitle(QStringLiteral("Vodicí čára - kružnice podle zadané vzdálenosti"));
}

// --- the oblique line -----------------------------------------------------------------------

TVodiciCaraSikmaPrimkaForm::TVodiciCaraSikmaPrimkaForm(QWidget *parent) : TVodiciCaraForm(vCaraSikmaPrimka, parent) {
    setWindowTitle(QStringLiteral("Vodicí čára - přímka pod zadaným úhlem"));
    auto *g = new QGroupBox(pHlavni);
    auto *m = new QHBoxLayout(g);
    auto tlacitko = [&](const char *jmeno, const QString &text) {
        auto *b = new QPushButton(g);
        b->setObjectName(QLatin1String(jmeno));
        b->setToolTip(text);
        // Push buttons in a dialog are auto-default in Qt; without this, Enter could press a
        // rotation button instead of OK.
        b->setAutoDefault(false);
        b->setIconSize(imgOtaceni.Velikost);
        m->addWidget(b);
        return b;
    };
    aPodleRastru0 = tlacitko("aPodleRastru0", QStringLiteral("Otočit podle hlavní osy rastru"));
    aPodleRastru1 = tlacitko("aPodleRastru1", QStringLiteral("Otočit podle vedlejší osy rastru"));
    lPodlePrvku = new QLabel(QStringLiteral("Podle prvku:"), g);
    lPodlePrvku->setObjectName("lPodlePrvku");
    m->addWidget(lPodlePrvku);
    aPodlePrvku0 = tlacitko("aPodlePrvku0", QStringLiteral("Otočit podle označeného prvku"));
    aPodlePrvku1 = tlacitko("aPodlePrvku1", QStringLiteral("Otočit podle označeného prvku"));
    // Inserted as the second item of the main layout, so that it follows the first group instead
    // of ending up below the base point.
    fHlavniLayout->insertWidget(1, g);
    connect(aPodleRastru0, &QPushButton::clicked, this, [this] { OtocitPodleRastru(0); });
    connect(aPodleRastru1, &QPushButton::clicked, this, [this] { OtocitPodleRastru(1); });
    connect(aPodlePrvku0, &QPushButton::clicked, this, [this] { OtocitPodlePrvku(0); });
    connect(aPodlePrvku1, &QPushButton::clicked, this, [this] { OtocitPodlePrvku(1); });
}

// Keeps the project, which the base method leaves unused. This has to happen before the dialog is
// shown, because showEvent derives the icons and button states from fProjekt.
void TVodiciCaraSikmaPrimkaForm::Nastav(tVodiciCara *aVodiciCara, tProjekt *aProjekt) {
    TVodiciCaraForm::Nastav(aVodiciCara, aProjekt);
    fProjekt = aProjekt;
    if (auto *s = dynamic_cast<const tVodiciCaraSikmaPrimka *>(aVodiciCara)) ZobrazCisloVodiciCary(eUhel, s->fUhel);
}

// The position in imgOtaceni ties an icon to its button: 0 and 1 are the grid axes, 2 and 3 the
// directions of the element. The list is cleared and built again on each show.
void TVodiciCaraSikmaPrimkaForm::PripravIkony() {
    imgOtaceni.Clear();
    const double rastr = fProjekt ? fProjekt->Rastr.OtoceniStupne : 0;
    // The grid's rotation is in degrees and the icons take radians. A grid turned by 30 gives 30
    // and 120 degrees, that is about 0.524 and 2.094.
    if (fProjekt)
        for (int i = 0; i < 2; ++i)
            OtaceniPodleVzoru::PridejIkonuUhlu(imgOtaceni, font(), (rastr + 90.0 * i) * std::numbers::pi / 180);
    PodlePrvku.ZjistiUhlyPodlePrvku(fProjekt);
    for (int i = 0; i < 2; ++i) {
        if (!PodlePrvku.UhlyPlatne[i]) continue;
        // Direction i has to land at index i + 2, where its button looks for it. If only direction
        // 1 were valid, or there were no project, a plain append would put it in an earlier slot.
        OtaceniPodleVzoru::DoplnIkony(imgOtaceni, i + 2);
        const bool reference = PodlePrvku.PodleBodu && PodlePrvku.UhlyPlatne[1 - i];
        OtaceniPodleVzoru::PridejIkonuUhlu(imgOtaceni, font(), PodlePrvku.UhlyRad[i], reference,
                                            PodlePrvku.UhlyRad[1 - i]);
    }
    QPushButton *tlacitka[4] = {aPodleRastru0, aPodleRastru1, aPodlePrvku0, aPodlePrvku1};
    for (int i = 0; i < 4; ++i)
        tlacitka[i]->setIcon(imgOtaceni.Ikona(i));
    aPodleRastru0->setEnabled(fProjekt != nullptr);
    aPodleRastru1->setEnabled(fProjekt != nullptr);
    aPodlePrvku0->setEnabled(PodlePrvku.UhlyPlatne[0]);
    aPodlePrvku1->setEnabled(PodlePrvku.UhlyPlatne[1]);
    lPodlePrvku->setEnabled(PodlePrvku.UhlyPlatne[0] || PodlePrvku.UhlyPlatne[1]);
    PodlePrvku.NastavPopisek(lPodlePrvku);
}

void TVodiciCaraSikmaPrimkaForm::showEvent(QShowEvent *e) {
    TVodiciCaraForm::showEvent(e);
    PripravIkony();
    // The distance gets the focus although the angle stands above it; with the text selected,
    // typing replaces the number.
    eVzdalenost->selectAll();
    eVzdalenost->setFocus();
}

// Common end of all four angle buttons. It only changes the text of the field; the line gets the
// angle when OK reads the field back.
void TVodiciCaraSikmaPrimkaForm::NapisUhel(double stupne) {
    eUhel->setText(UNI::KratkyTvarCisla(OtaceniPodleVzoru::UhelDo360(stupne)));
    eUhel->selectAll();
    eUhel->setFocus();
}

// Axis 0 gives the grid's rotation and axis 1 the perpendicular: for a rotation of 30 the field
// gets 30 or 120.
void TVodiciCaraSikmaPrimkaForm::OtocitPodleRastru(int osa) {
    if (!fProjekt) return;
    NapisUhel(fProjekt->Rastr.OtoceniStupne + 90.0 * osa);
}

void TVodiciCaraSikmaPrimkaForm::OtocitPodlePrvku(int smer) {
    // The range test has to come first, since it keeps smer from indexing outside the two-item
    // array.
    if (smer < 0 || smer > 1 || !PodlePrvku.UhlyPlatne[smer]) return;
    // The element's angles are kept in radians and the field shows degrees: pi / 4 becomes 45.
    NapisUhel(PodlePrvku.UhlyRad[smer] * 180 / std::numbers::pi);
}

// Called from the base OKClick with the temporary line, so a failure while reading the angle
// leaves the edited line as it was.
void TVodiciCaraSikmaPrimkaForm::ZapisDoCary(tVodiciCara &cil) {
    if (auto *s = dynamic_cast<tVodiciCaraSikmaPrimka *>(&cil)) s->fUhel = UNI::NactiDesetinneCisloAUprav(eUhel, true);
}

// --- registration -----------------------------------------------------------------------------

namespace VodiciCaryForm {
void Registruj(tVraceniRegistraci::tZaznam &z) {
    // The setter captures the kind by value and may therefore be called after this function has
    // returned; the reference to z is used only during the four calls below.
    auto krok = [&z](tDruhVodiciCary druh, tTvurceDialoguVodiciCary tvurce) {
        z.Nastav([druh](tTvurceDialoguVodiciCary t) { return VodiciCaryDat::RegistrujDialog(druh, std::move(t)); },
                 std::move(tvurce));
    };
    krok(vCaraVodorovnaPrimka, VytvorDialogVodiciCary<TVodiciCaraVodorovnaPrimkaForm>);
    krok(vCaraSvislaPrimka, VytvorDialogVodiciCary<TVodiciCaraSvislaPrimkaForm>);
    krok(vCaraSikmaPrimka, VytvorDialogVodiciCary<TVodiciCaraSikmaPrimkaForm>);
    krok(vCaraKruznice, VytvorDialogVodiciCary<TVodiciCaraKruzniceForm>);
}
} // namespace VodiciCaryForm
