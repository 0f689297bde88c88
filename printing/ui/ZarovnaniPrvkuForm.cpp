/*
 * Lets the user pick how an item is aligned to a sheet and at what distances from its edge, and
 * hands the choice over in the vyb_ fields. The constructor builds the buttons from the kSmery
 * table, and the index into that table stands for a direction in the rest of the code. Clicks on a
 * direction or a centre go through handlers that settle which combinations can stand together and
 * then refresh the OK button. Confirming reads the distances, fills the vyb_ fields and stores
 * distances and direction in a static record shared by all instances, from which showEvent
 * restores them at the next showing.
 */
#include "printing/ui/ZarovnaniPrvkuForm.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"

namespace {
// One row describes a direction completely: the button's object name and hint, its signs on both
// axes and its grid cell. The signs drive the icon, the rules between direction and centre, and
// the results of OKClick.
struct tSmerInfo {
    const char *Jmeno;
    const char *Napoveda;  // UTF-8
    int Vodorovne;          // -1 left, 1 right, 0 none
    int Svisle;             // -1 top, 1 bottom, 0 none
    int Radek, Sloupec;     // place in the 3 x 3 grid
};
// The rows must keep the order of the enum tSmer, because aSmer is indexed by both:
// aSmer[DopravaDolu] is index 5, the row with signs 1, 1. Grid cell 1, 1 stays empty, since no row
// has both signs zero.
constexpr tSmerInfo kSmery[8] = {
    {"aDoleva", "Zarovnat doleva", -1, 0, 1, 0},
    {"aDolevaNahoru", "Zarovnat doleva nahoru", -1, -1, 0, 0},
    {"aNahoru", "Zarovnat nahoru", 0, -1, 0, 1},
    {"aDopravaNahoru", "Zarovnat doprava nahoru", 1, -1, 0, 2},
    {"aDoprava", "Zarovnat doprava", 1, 0, 1, 2},
    {"aDopravaDolu", "Zarovnat doprava dolů", 1, 1, 2, 2},
    {"aDolu", "Zarovnat dolů", 0, 1, 2, 1},
    {"aDolevaDolu", "Zarovnat doleva dolů", -1, 1, 2, 0},
};

// Turns a pair of signs back into a table index: -1, 1 gives 7. The pair 0, 0 is in no row and
// gives -1, which NastavSmer takes as no direction.
int NajdiSmer(int vodorovne, int svisle) {
    for (int i = 0; i < 8; ++i)
        if (kSmery[i].Vodorovne == vodorovne && kSmery[i].Svisle == svisle) return i;
    return -1;
}

// The last confirmed choice of the run; the centre choices are not kept.
struct tPamet {
    bool Je = false;
    double Vodorovne = 0, Svisle = 0;
    bool Doleva = false, Doprava = false, Nahoru = false, Dolu = false;
};
// The static local lives until the program ends, so the record outlasts the dialog that wrote it.
tPamet &Pamet() {
    static tPamet p;
    return p;
}

// A sheet with an item at the place the button aligns it to: v and s are -1, 0 or 1 for
// left/top, none and right/bottom; a centre button (stred) shows its centre line through
// the item. Drawn in the button's own text colour, so it reads in light and dark styles.
QIcon IkonaZarovnani(const QWidget *tlacitko, int v, int s, int stred) {
    constexpr int kStrana = 24;
    QPixmap pm(kStrana, kStrana);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor barva = tlacitko->palette().color(QPalette::ButtonText);
    p.setPen(QPen(barva, 1));
    const QRect list(1, 1, kStrana - 2, kStrana - 2);
    p.drawRect(list);
    constexpr int kPrvek = 7, kOkraj = 2;
    // The sheet's right edge is 22 and its centre 11, in QRect's whole numbers. The 7 pixel item
    // therefore starts at 3 on the left, at 14 on the right and at 9 in the middle, where it
    // covers 9 to 15.
    const int x = v < 0 ? list.left() + kOkraj : v > 0 ? list.right() - kOkraj - kPrvek + 1 : list.center().x() - kPrvek / 2 + 1;
    const int y = s < 0 ? list.top() + kOkraj : s > 0 ? list.bottom() - kOkraj - kPrvek + 1 : list.center().y() - kPrvek / 2 + 1;
    p.fillRect(QRect(x, y, kPrvek, kPrvek), barva);
    if (stred != 0) {
        p.setPen(QPen(barva, 1, Qt::DashLine));
        // A negative stred draws the vertical line and a positive one the horizontal. The added 1
        // puts the line at 12, the middle pixel of an item covering 9 to 15.
        if (stred < 0)
            p.drawLine(list.center().x() + 1, list.top(), list.center().x() + 1, list.bottom());
        else
            p.drawLine(list.left(), list.center().y() + 1, list.right(), list.center().y() + 1);
    }
    return QIcon(pm);
}

// The button is checkable, so Qt has already toggled it when its clicked signal arrives; the click
// handlers rely on this and read the new state.
QToolButton *Tlacitko(QWidget *rodic, const char *jmeno, const QString &text, const QString &napoveda) {
    auto *b = new QToolButton(rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setText(text);
    b->setToolTip(napoveda);
    b->setCheckable(true);
    b->setMinimumSize(32, 32);
    return b;
}
} // namespace

// Je becomes false again, so showEvent restores nothing and a newly built dialog appears with the
// constructor's values: 5 and 5, linked, right and down.
void TZarovnaniPrvkuForm::ZapomenVolbu() { Pamet() = tPamet{}; }

TZarovnaniPrvkuForm::TZarovnaniPrvkuForm(QWidget *parent) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Zarovnání prvku v rozvržení tisku"));
    auto *vzdalenosti = new QGridLayout;
    eVodorovne = new QLineEdit(QStringLiteral("5"), pHlavni);
    eVodorovne->setObjectName("eVodorovne");
    eSvisle = new QLineEdit(QStringLiteral("5"), pHlavni);
    eSvisle->setObjectName("eSvisle");
    auto *lv = new QLabel(QStringLiteral("Vzdálenost od kraje &vodorovně:"), pHlavni);
    lv->setBuddy(eVodorovne);
    auto *ls = new QLabel(QStringLiteral("Vzdálenost od kraje &svisle:"), pHlavni);
    ls->setBuddy(eSvisle);
    aProvazat = Tlacitko(pHlavni, "aProvazat", QStringLiteral("Propojit"),
                         QStringLiteral("Zapněte, pokud chcete zadat vzdálenosti od kraje vodorovně a svisle stejné"));
    aProvazat->setChecked(true);
    vzdalenosti->addWidget(lv, 0, 0);
    vzdalenosti->addWidget(eVodorovne, 0, 1);
    vzdalenosti->addWidget(ls, 1, 0);
    vzdalenosti->addWidget(eSvisle, 1, 1);
    vzdalenosti->addWidget(aProvazat, 0, 2, 2, 1);
    fHlavniLayout->addLayout(vzdalenosti);

    fHlavniLayout->addWidget(new QLabel(QStringLiteral("Směr zarovnání:"), pHlavni));
    auto *mrizka = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        const tSmerInfo &s = kSmery[i];
        aSmer[size_t(i)] = Tlacitko(pHlavni, s.Jmeno, QString(), QString::fromUtf8(s.Napoveda));
        aSmer[size_t(i)]->setIcon(IkonaZarovnani(aSmer[size_t(i)], s.Vodorovne, s.Svisle, 0));
        aSmer[size_t(i)]->setIconSize(QSize(24, 24));
        mrizka->addWidget(aSmer[size_t(i)], s.Radek, s.Sloupec);
        // The index is captured by value, so each button keeps its own. The signal is clicked
        // rather than toggled because setChecked does not emit it, so NastavSmer cannot call the
        // handler again.
        connect(aSmer[size_t(i)], &QToolButton::clicked, this, [this, i] { KliknutiNaSmer(i); });
    }
    aNaStredVodorovne = Tlacitko(pHlavni, "aNaStredVodorovne", QString(), QStringLiteral("Zarovnat vodorovně na střed"));
    aNaStredSvisle = Tlacitko(pHlavni, "aNaStredSvisle", QString(), QStringLiteral("Zarovnat svisle na střed"));
    // Horizontal centre: the item on the sheet's vertical centre line, and the other way round.
    aNaStredVodorovne->setIcon(IkonaZarovnani(aNaStredVodorovne, 0, 0, -1));
    aNaStredSvisle->setIcon(IkonaZarovnani(aNaStredSvisle, 0, 0, 1));
    aNaStredVodorovne->setIconSize(QSize(24, 24));
    aNaStredSvisle->setIconSize(QSize(24, 24));
    mrizka->addWidget(aNaStredVodorovne, 3, 0);
    mrizka->addWidget(aNaStredSvisle, 3, 2);
    connect(aNaStredVodorovne, &QToolButton::clicked, this, [this] { KliknutiNaStred(false); });
    connect(aNaStredSvisle, &QToolButton::clicked, this, [this] { KliknutiNaStred(true); });
    fHlavniLayout->addLayout(mrizka);
    aSmer[DopravaDolu]->setChecked(true);

    // This template has Storno only; OK goes before it.
    btnOk = new QPushButton(QStringLiteral("&OK"), pPravyDolni);
    btnOk->setObjectName("btnOk");
    btnOk->setToolTip(QStringLiteral("OK, zarovnat"));
    btnOk->setDefault(true);
    btnOk->setShortcut(QKeySequence(Qt::Key_F9));
    // The cast is not checked at run time: the template's pPravyDolni must have a box layout.
    static_cast<QBoxLayout *>(pPravyDolni->layout())->insertWidget(0, btnOk);
    connect(btnOk, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });

    // A small fixed tool: the window keeps the size its content asks for.
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Switching the link on copies the horizontal distance over the vertical one; switching it off
    // leaves both texts alone.
    connect(aProvazat, &QToolButton::toggled, this, [this](bool zapnuto) {
        if (zapnuto) eSvisle->setText(eVodorovne->text());
    });
    // Qt emits textEdited for the user's typing only, not for setText, so the two fields can copy
    // into each other without a loop.
    connect(eVodorovne, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (aProvazat->isChecked()) eSvisle->setText(t);
    });
    connect(eSvisle, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (aProvazat->isChecked()) eVodorovne->setText(t);
    });
}

// Gives the index of the first checked direction, or -1 when none is. Right after a click two
// buttons may be checked, so KliknutiNaSmer works with its own index instead of asking here.
int TZarovnaniPrvkuForm::Smer() const {
    for (int i = 0; i < 8; ++i)
        if (aSmer[size_t(i)]->isChecked()) return i;
    return -1;
}

void TZarovnaniPrvkuForm::NastavSmer(int i) {
    for (int j = 0; j < 8; ++j) aSmer[size_t(j)]->setChecked(j == i);
}

// OK needs at least one choice, a direction or a centre. Code that changes the buttons has to call
// this afterwards, as setChecked alone does not update it.
void TZarovnaniPrvkuForm::ObnovOk() {
    btnOk->setEnabled(Smer() >= 0 || aNaStredVodorovne->isChecked() || aNaStredSvisle->isChecked());
}

void TZarovnaniPrvkuForm::KliknutiNaSmer(int i) {
    if (Programove) return;
    Programove = true;
    // The button's own click has toggled it; the eight act as one group that may be empty.
    const bool zapnuto = aSmer[size_t(i)]->isChecked();
    // A click on the button already chosen has just switched it off, so zapnuto is false and the
    // whole group is cleared.
    NastavSmer(zapnuto ? i : -1);
    // A direction drops the centring only on an axis it uses. Doprava (1, 0) clears the horizontal
    // centre and leaves the vertical one, while DopravaDolu clears both.
    if (zapnuto && kSmery[i].Vodorovne != 0) aNaStredVodorovne->setChecked(false);
    if (zapnuto && kSmery[i].Svisle != 0) aNaStredSvisle->setChecked(false);
    Programove = false;
    ObnovOk();
}

void TZarovnaniPrvkuForm::KliknutiNaStred(bool svisle) {
    if (Programove) return;
    Programove = true;
    QToolButton *b = svisle ? aNaStredSvisle : aNaStredVodorovne;
    const int s = Smer();
    // Switching a centre off changes no direction, and without a direction there is nothing to
    // take apart.
    if (b->isChecked() && s >= 0) {
        // The centre replaces that part of the direction; the other part stays.
        const int zbyvaV = svisle ? kSmery[s].Vodorovne : 0;
        const int zbyvaS = svisle ? 0 : kSmery[s].Svisle;
        // With DopravaDolu (1, 1) chosen, the horizontal centre leaves 0, 1, so Dolu becomes
        // checked. The vertical centre then leaves 0, 0 and clears the group, with both centres
        // on.
        NastavSmer(zbyvaV == 0 && zbyvaS == 0 ? -1 : NajdiSmer(zbyvaV, zbyvaS));
    }
    Programove = false;
    ObnovOk();
}

void TZarovnaniPrvkuForm::showEvent(QShowEvent *e) {
    const tPamet &p = Pamet();
    if (p.Je) {
        Programove = true;
        UNI::ZobrazPresneCislo(eVodorovne, p.Vodorovne, false);
        UNI::ZobrazPresneCislo(eSvisle, p.Svisle, false);
        // The link is not stored but derived: equal distances reopen linked, even if they were
        // typed separately. Both fields are filled beforehand because switching the link on copies
        // the horizontal text.
        aProvazat->setChecked(p.Vodorovne == p.Svisle);
        const int v = p.Doleva ? -1 : (p.Doprava ? 1 : 0);
        const int s = p.Nahoru ? -1 : (p.Dolu ? 1 : 0);
        // After a choice of centres alone the stored direction is empty, so the dialog reopens
        // with nothing checked and OK disabled until a button is clicked.
        NastavSmer(v == 0 && s == 0 ? -1 : NajdiSmer(v, s));
        aNaStredVodorovne->setChecked(false);
        aNaStredSvisle->setChecked(false);
        Programove = false;
    }
    ObnovOk();
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluForm::showEvent(e);
    eVodorovne->setFocus();
    eVodorovne->selectAll();
}

void TZarovnaniPrvkuForm::OKClick() {
    btnOk->setFocus();
    // Both distances are read before any result is written, so an exception from reading would
    // leave the vyb_ fields and the remembered choice as they were.
    const double h = UNI::NactiDesetinneCisloAUprav(eVodorovne, true);
    // While linked, the vertical field is not read at all and takes the horizontal number.
    const double v = aProvazat->isChecked() ? h : UNI::NactiDesetinneCisloAUprav(eSvisle, true);
    const int s = Smer();
    vyb_Vodorovne = h;
    vyb_Svisle = v;
    // With no direction s is -1, and the test s >= 0 must come first to keep it from indexing the
    // table. A corner sets two of the four flags, a side one.
    vyb_Doleva = s >= 0 && kSmery[s].Vodorovne < 0;
    vyb_Doprava = s >= 0 && kSmery[s].Vodorovne > 0;
    vyb_Nahoru = s >= 0 && kSmery[s].Svisle < 0;
    vyb_Dolu = s >= 0 && kSmery[s].Svisle > 0;
    vyb_VodorovneNaStred = aNaStredVodorovne->isChecked();
    vyb_SvisleNaStred = aNaStredSvisle->isChecked();
    tPamet &p = Pamet();
    p = {true, h, v, vyb_Doleva, vyb_Doprava, vyb_Nahoru, vyb_Dolu};
    done(ModalniVysledek::mrOk);
}
