/*
 * Edits one line's thickness, colour, type and scale on a working copy and hands it back to the
 * caller's variable on OK. Nastav must come before the dialog is shown: it remembers the target,
 * makes the working and the restoring copy and fills the controls. A user's change goes from a
 * control into CaraPracovni and mostly back through Obnov, which brings the controls into line
 * with it. Programove is set while code changes the controls, so their signals are not taken for
 * the user's choice. The scale text alone stays outside this loop and is read when OK is pressed.
 */
#include "dialogs/annotations/ui/NastaveniCary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/frTloustkaCaryVyber.h"
#include "dialogs/annotations/ui/frTypCaryVyber.h"

namespace {
// The line type last picked in any instance of the dialog, used when a custom type is asked for
// and the frame offers none.
int32_t gPosledniTypCary = 0;

// Qt does not let the checked button of an exclusive group be unchecked, so the exclusivity is
// lifted for that moment. Needed for a value that belongs to none of the three choices.
void Zrus(std::initializer_list<QRadioButton *> radia) {
    for (QRadioButton *r : radia) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}
} // namespace

int32_t TNastaveniCaryForm::PosledniTypCary() { return gPosledniTypCary; }
void TNastaveniCaryForm::NastavPosledniTypCary(int32_t kod) { gPosledniTypCary = kod; }

TNastaveniCaryForm::TNastaveniCaryForm(QWidget *parent, const tDruhyCarSeznam *seznam) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Tloušťka, barva a typ čáry"));
    // The three groups share their captions, each button with a letter of its own.
    auto trojice = [this](const QString &titulek, const std::array<QString, 3> &texty, QRadioButton *&a,
                          QRadioButton *&b, QRadioButton *&c) {
        // Each trio has its own group box as parent, which keeps its exclusivity apart from the
        // other two trios.
        auto *g = new QGroupBox(titulek, pHlavni);
        auto *m = new QHBoxLayout(g);
        a = new QRadioButton(texty[0], g);
        b = new QRadioButton(texty[1], g);
        c = new QRadioButton(texty[2], g);
        m->addWidget(a);
        m->addWidget(b);
        m->addWidget(c);
        fHlavniLayout->addWidget(g);
        return g;
    };
    trojice(QStringLiteral("Tloušťka čáry:"),
            {QStringLiteral("&Podle vrstvy"), QStringLiteral("Podle &druhu prvku"), QStringLiteral("&Vlastní")},
            eTloustkaDleVrstvy, eTloustkaDleKategorie, eTloustkaVlastni);
    tloustky = new QWidget(pHlavni);
    tloustky->setAutoFillBackground(true);
    auto *mt = new QGridLayout(tloustky);
    int i = 0;
    for (auto [seznamTl, meritko] : {std::pair{&tl100, 100}, std::pair{&tl50, 50}, std::pair{&tl200, 200},
                                     std::pair{&tl500, 500}}) {
        *seznamTl = new QComboBox(tloustky);
        (*seznamTl)->setObjectName(QStringLiteral("tl%1").arg(meritko));
        (*seznamTl)->setMaxVisibleItems(16);
        auto *popisek = new QLabel(QStringLiteral("V měřítku 1 : %1").arg(meritko), tloustky);
        popisek->setBuddy(*seznamTl);
        mt->addWidget(popisek, 0, i);
        mt->addWidget(*seznamTl, 1, i);
        ++i;
    }
    fHlavniLayout->addWidget(tloustky);
    trojice(QStringLiteral("Barva čáry:"),
            {QStringLiteral("Podle vr&stvy"), QStringLiteral("Podle d&ruhu prvku"), QStringLiteral("Vlas&tní")},
            eBarvaDleVrstvy, eBarvaDleKategorie, eBarvaVlastni);
    bCary = new tBarva(pHlavni);
    bCary->PrepniDoBgra();
    fHlavniLayout->addWidget(bCary);
    trojice(QStringLiteral("Typ čáry:"),
            {QStringLiteral("Podle vrstv&y"), QStringLiteral("Podle druhu prv&ku"), QStringLiteral("Vl&astní")},
            eTypCaryDleVrstvy, eTypCaryDleKategorie, eTypCaryVlastni);
    frTypCary = new TfrTypCary(pHlavni, seznam);
    fHlavniLayout->addWidget(frTypCary);
    auto *mer = new QHBoxLayout;
    lTypCaryMeritko = new QLabel(QStringLiteral("Měřítko čáry:"), pHlavni);
    eTypCaryMeritko = new QComboBox(pHlavni);
    eTypCaryMeritko->setObjectName(QStringLiteral("eTypCaryMeritko"));
    eTypCaryMeritko->setEditable(true);
    // A scale typed by the user is not added to the offered list on Enter.
    eTypCaryMeritko->setInsertPolicy(QComboBox::NoInsert);
    eTypCaryMeritko->setMaxVisibleItems(20);
    // Fifteen digits show 0.1 as typed, without binary noise, and QLocale gives the decimal
    // separator of the default locale.
    for (double m : {0.01, 0.02, 0.025, 0.05, 0.075, 0.1, 0.2, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0})
        eTypCaryMeritko->addItem(QLocale().toString(m, 'g', 15));
    eTypCaryMeritko->setEditText(QStringLiteral("1"));
    lTypCaryMeritko->setBuddy(eTypCaryMeritko);
    mer->addWidget(lTypCaryMeritko);
    mer->addWidget(eTypCaryMeritko, 1);
    fHlavniLayout->addLayout(mer);
    lTypCaryMeritkoInfo = new QLabel(
        QStringLiteral("Měřítko je možné nastavit pouze pro prvky výkresu, nikoliv např. pro vrstvu nebo druh prvku."),
        pHlavni);
    lTypCaryMeritkoInfo->setWordWrap(true);
    fHlavniLayout->addWidget(lTypCaryMeritkoInfo);
    btnObnovit = new QPushButton(QStringLiteral("O&bnovit"), pDolni);
    btnObnovit->setToolTip(QStringLiteral("Vzít zpět provedené změny"));
    // Position 0 lies before the stretch of the bottom bar, so this button stands at the left,
    // away from OK and Storno.
    fDolniLayout->insertWidget(0, btnObnovit);
    connect(btnObnovit, &QPushButton::clicked, this, [this] {
        CaraPracovni = CaraKopie;
        // The scale is rewritten too, since a typed one lives only in the edit text and restoring
        // the copy would not remove it.
        Obnov(true);
    });

    // A switch within a trio fires toggled twice, for the button going off and the one going on;
    // only the latter acts. Obnov(false) then leaves a scale being typed untouched.
    auto udalost = [this](QRadioButton *r, std::function<void()> akce) {
        connect(r, &QRadioButton::toggled, this, [this, akce](bool zapnuto) {
            if (!zapnuto || Programove) return;
            akce();
            Obnov(false);
        });
    };
    udalost(eTloustkaDleVrstvy, [this] { CaraPracovni.Tloustka = kTloustkaDleVrstvy; });
    udalost(eTloustkaDleKategorie, [this] { CaraPracovni.Tloustka = kTloustkaDlePrvku; });
    udalost(eTloustkaVlastni, [this] {
        // A thickness of 0 to 12 is already a custom one and is kept; a higher code is replaced by
        // the hairline.
        if (CaraPracovni.Tloustka > 12) CaraPracovni.Tloustka = kTloustkaVlasova;
    });
    udalost(eBarvaDleVrstvy, [this] { CaraPracovni.BarvaBgra = kBarvaDleVrstvy; });
    udalost(eBarvaDleKategorie, [this] { CaraPracovni.BarvaBgra = kBarvaDlePrvku; });
    udalost(eBarvaVlastni, [this] {
        // Values up to kBarvaNechat are codes, not colours, so the custom choice starts from
        // opaque black.
        if (CaraPracovni.BarvaBgra <= kBarvaNechat) CaraPracovni.BarvaBgra = 0xFF000000u;
    });
    udalost(eTypCaryDleVrstvy, [this] { CaraPracovni.TypCary = kTypCaryDleVrstvy; });
    udalost(eTypCaryDleKategorie, [this] { CaraPracovni.TypCary = kTypCaryDlePrvku; });
    udalost(eTypCaryVlastni, [this] {
        const int32_t kod = frTypCary->DejHodnotu();
        CaraPracovni.TypCary = kod >= 0 ? kod : gPosledniTypCary;
    });
    // The four lists describe the same thicknesses at different scales, so one index serves them
    // all and is itself the stored thickness. The flag stops the other three from answering in
    // turn.
    for (QComboBox *c : {tl100, tl50, tl200, tl500}) {
        connect(c, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (Programove) return;
            Programove = true;
            for (QComboBox *d : {tl100, tl50, tl200, tl500}) d->setCurrentIndex(index);
            Programove = false;
            if (index >= 0) CaraPracovni.Tloustka = uint8_t(index);
        });
    }
    connect(bCary, &tBarva::OnChange, this, [this] {
        // A zero colour is not taken over; the working line keeps what it had.
        if (Programove || bCary->GetBarvaBgra() == 0) return;
        CaraPracovni.BarvaBgra = bCary->GetBarvaBgra();
        Obnov(false);
    });
    // The frame must already contain its combo box here, as the connection is made to the one
    // found at this moment.
    connect(frTypCary->findChild<QComboBox *>(), &QComboBox::currentIndexChanged, this, [this] {
        if (Programove) return;
        const int32_t kod = frTypCary->DejHodnotu();
        if (kod < 0) return;
        CaraPracovni.TypCary = kod;
        // Remembered at once, so it holds even when the dialog ends with Storno.
        gPosledniTypCary = kod;
        Obnov(false);
    });
}

void TNastaveniCaryForm::Nastav(tCaraBgra &aCil, bool aSmiDleVrstvy, bool aSmiDleKategorie, bool aSmiMeritkoCary) {
    // Only the address is kept: the caller's line must outlive the dialog's use up to OK.
    Cil = &aCil;
    CaraPracovni = aCil;
    CaraKopie = aCil;
    SmiDleVrstvy = aSmiDleVrstvy;
    SmiDleKategorie = aSmiDleKategorie;
    SmiMeritkoCary = aSmiMeritkoCary;
    for (QRadioButton *r : {eTloustkaDleVrstvy, eBarvaDleVrstvy, eTypCaryDleVrstvy}) r->setEnabled(aSmiDleVrstvy);
    for (QRadioButton *r : {eTloustkaDleKategorie, eBarvaDleKategorie, eTypCaryDleKategorie})
        r->setEnabled(aSmiDleKategorie);
    eTypCaryMeritko->setEnabled(aSmiMeritkoCary);
    lTypCaryMeritko->setEnabled(aSmiMeritkoCary);
    lTypCaryMeritkoInfo->setVisible(!aSmiMeritkoCary);
    // Filling an empty list selects its first item, and without the flag that would store
    // thickness 0 in the working line.
    Programove = true;
    for (auto [c, m] : {std::pair{tl100, 100}, std::pair{tl50, 50}, std::pair{tl200, 200}, std::pair{tl500, 500}}) {
        c->clear();
        c->addItems(TfrTloustkaCary::TextyTloustek(m));
    }
    Programove = false;
    Obnov(true);
}

void TNastaveniCaryForm::Obnov(bool sMeritkem) {
    // The earlier state is put back at the end, so a call from a guarded stretch does not lift the
    // guard too soon.
    const bool p = Programove;
    Programove = true;
    const tCaraBgra &c = CaraPracovni;
    if (c.Tloustka == kTloustkaDleVrstvy) eTloustkaDleVrstvy->setChecked(true);
    else if (c.Tloustka == kTloustkaDlePrvku) eTloustkaDleKategorie->setChecked(true);
    else if (c.Tloustka < kTloustkaNechat) eTloustkaVlastni->setChecked(true);
    else Zrus({eTloustkaDleVrstvy, eTloustkaDleKategorie, eTloustkaVlastni});
    if (c.BarvaBgra == kBarvaDleVrstvy) eBarvaDleVrstvy->setChecked(true);
    else if (c.BarvaBgra == kBarvaDlePrvku) eBarvaDleKategorie->setChecked(true);
    else if (c.BarvaBgra > kBarvaNechat) eBarvaVlastni->setChecked(true);
    else Zrus({eBarvaDleVrstvy, eBarvaDleKategorie, eBarvaVlastni});
    if (c.TypCary == kTypCaryDleVrstvy) eTypCaryDleVrstvy->setChecked(true);
    else if (c.TypCary == kTypCaryDlePrvku) eTypCaryDleKategorie->setChecked(true);
    else if (c.TypCary == kTypCarySouvisla || c.TypCary > kTypCaryNechat) eTypCaryVlastni->setChecked(true);
    else Zrus({eTypCaryDleVrstvy, eTypCaryDleKategorie, eTypCaryVlastni});
    // For example 1/3 is rounded to 0.333333 for display. A scale of zero or less shows as empty
    // text, which OK leaves unchanged.
    if (sMeritkem) {
        // A scale typed as an expression ("1/3") has more digits than the six shown: while the
        // text stays as shown, OK keeps the stored scale itself.
        UNI::ZobrazPresneCislo(eTypCaryMeritko, c.TypCaryMeritko,
                               c.TypCaryMeritko > 0
                                   ? UNI::KratkyTvarCisla(std::round(double(c.TypCaryMeritko) * 1e6) / 1e6)
                                   : QString());
    }
    // Thickness 5 selects the sixth row in all four lists; a code above 12 selects none.
    for (QComboBox *t : {tl100, tl50, tl200, tl500}) t->setCurrentIndex(c.Tloustka <= 12 ? c.Tloustka : -1);
    tloustky->setEnabled(c.Tloustka < 13);
    QPalette pal = tloustky->palette();
    // The panel is painted grey as well as disabled while the thickness is not a custom one.
    pal.setColor(QPalette::Window, c.Tloustka < 13 ? pHlavni->palette().color(QPalette::Window) : QColor(0x80, 0x80, 0x80));
    tloustky->setPalette(pal);
    // Black merely stands in for a code in the control; with Programove set it cannot reach
    // CaraPracovni.
    bCary->SetBarvaBgra(c.BarvaBgra > kBarvaNechat ? c.BarvaBgra : 0xFF000000u);
    if (c.TypCary >= kTypCaryDleVrstvy && c.TypCary <= kTypCaryNechat) frTypCary->Nastav(-1);
    else frTypCary->Nastav(c.TypCary);
    Programove = p;
}

void TNastaveniCaryForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // The template's event filter sees the show event first and may focus a field; this moves the
    // focus to OK, so Enter confirms straight away.
    if (btnOk) btnOk->setFocus();
}

// Runs inside SpustSOsetrenim, so an exception from reading the number leaves the dialog open and
// the caller's line untouched.
void TNastaveniCaryForm::OKClick() {
    const QString text = UNI::OrizniText(eTypCaryMeritko->currentText());
    if (!text.isEmpty()) {
        // A wrong number is reported in the program's own words and nothing is written.
        if (double ulozene = 0; UNI::PonechaneCislo(eTypCaryMeritko, ulozene)) {
            CaraPracovni.TypCaryMeritko = float(ulozene);
        } else {
            const double m = UNI::NactiDesetinneCislo(eTypCaryMeritko);
            // A newly typed scale is held within limits, so 0.001 becomes 0.01; the kept one above
            // is not clamped.
            CaraPracovni.TypCaryMeritko = float(std::clamp(m, 0.01, 1000000.0));
        }
    }
    // The one place where the caller's line is written.
    if (Cil) *Cil = CaraPracovni;
    done(ModalniVysledek::mrOk);
}
