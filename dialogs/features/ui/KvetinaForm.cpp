/*
 * Turns the inherited plant dialog into one for perennials: the constructor hides what does not
 * apply and adds width, evergreen and colour controls. Nastav merges the selected flowers into a
 * pair of records and shows a value where the two agree. Picking a taxon then replaces colours,
 * height and evergreen state with a proposal, and OKClick writes the fields back to the flowers.
 * An empty width or a partially checked box stands for differing values when loading and for
 * "leave as it is" when writing, so the two halves must change together.
 */
#include "dialogs/features/ui/KvetinaForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/frKoty.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Kvetina.h"
#include "plantdb/NavrhTrvalky.h"
#include "project/Prvky.h"

namespace {
// A number the flowers share (else an empty field); OK on it left alone keeps every digit.
void SpolecneCisloKvetiny(QLineEdit *e, bool shoda, double h) { UNI::ZobrazPresneCislo(e, h, !shoda); }

// Hides the whole row, label included. For a widget that the form does not hold the position comes
// back as -1, and nothing happens.
void SkryjRadek(QFormLayout *f, QWidget *pole) {
    int radek = -1;
    QFormLayout::ItemRole role;
    f->getWidgetPosition(pole, &radek, &role);
    if (radek >= 0) f->setRowVisible(radek, false);
}
} // namespace

TBarvaDbTlacitko::TBarvaDbTlacitko(QWidget *parent) : QWidget(parent) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Tlacitko = new QToolButton(this);
    Tlacitko->setToolTip(QStringLiteral("Klepnutím barvu použijete"));
    Tlacitko->setFixedSize(22, 22);
    l->addWidget(Tlacitko);
    connect(Tlacitko, &QToolButton::clicked, this, [this] {
        // A swatch without a colour hands nothing on.
        if (fBarva != 0) emit Pouzit(fBarva);
    });
    // Begins with the checkerboard and colour 0, so clicks do nothing until a colour is set.
    NastavBarvu(0);
}

// Colour 0 means "no colour" and is drawn as a checkerboard; any other value fills the icon
// evenly. The stored value stays in BGRA, and only the icon is drawn from the converted one.
void TBarvaDbTlacitko::NastavBarvu(TAlphaColor barva) {
    fBarva = barva;
    QPixmap p(16, 16);
    if (barva == 0) {
        p = QPixmap::fromImage(Barva::Sachovnice()).scaled(16, 16);
    } else {
        // TColor holds red in its lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
        const TColor c = Barva::BgraNaColor(barva);
        p.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    Tlacitko->setIcon(QIcon(p));
}

// The finite test comes first because clamp would let NaN through. So 7.2 becomes 5, -1 becomes 0,
// and both NaN and infinity become 0.
double TKvetinaForm::OmezSirku(double m) { return std::isfinite(m) ? std::clamp(m, 0.0, 5.0) : 0.0; }

TKvetinaForm::TKvetinaForm(QWidget *parent) : TRostlinaForm(parent) {
    setWindowTitle(QStringLiteral("Solitérní květina"));
    setProperty("HelpContext", 254);
    // An invalid QVariant removes the dynamic property, so these two pages carry no help number of
    // their own beside the 254 of the dialog.
    pObecne->setProperty("HelpContext", QVariant());
    pUpresneni->setProperty("HelpContext", QVariant());
    StrankaObecneTrvalky();
    // A perennial has no growth curve: only its height is given.
    eSvazat->setChecked(false);
    auto *fr = qobject_cast<QFormLayout *>(eRozmery->layout());
    // The rows are only hidden: the widgets still exist, so inherited code that reads or fills
    // them keeps working.
    for (QWidget *w : std::initializer_list<QWidget *>{eVek, eSirka, eKoef, eSvazat}) SkryjRadek(fr, w);
    if (auto *l = qobject_cast<QLabel *>(fr->labelForField(eVyska))) l->setText(QStringLiteral("&Výška květiny:"));
    SkryjRadek(fObecne, frKreslit);
    eVyskaInfo = new QLabel(pObecne);
    eVyskaInfo->setObjectName(QStringLiteral("eVyskaInfo"));
    eVyskaInfo->setToolTip(QStringLiteral("Obvyklé výšky podle databanky rostlin"));
    // Goes in ahead of the last two rows present at this point: with 10 rows it lands at index 8.
    // The rows added further down follow after those two.
    fObecne->insertRow(fObecne->rowCount() - 2, QString(), eVyskaInfo);
    ePrumerRostliny = new QLineEdit(pObecne);
    ePrumerRostliny->setObjectName(QStringLiteral("ePrumerRostliny"));
    ePrumerRostliny->setToolTip(QStringLiteral(
        "Jestliže zapíšete 0, šířka se dopočítá automaticky podle počtu kusů vysazovaných na 1 metr čtvereční."));
    auto *radekSirky = new QHBoxLayout;
    radekSirky->addWidget(ePrumerRostliny);
    radekSirky->addWidget(new QLabel(QStringLiteral("(0 = šířka automaticky)"), pObecne));
    auto *lSirka = new QLabel(QStringLiteral("Šířka květiny:"), pObecne);
    lSirka->setBuddy(ePrumerRostliny);
    fObecne->addRow(lSirka, radekSirky);
    eStalezeleny = new QCheckBox(QStringLiteral("Stálezelené / v &zimě zelené rostliny"), pObecne);
    eStalezeleny->setObjectName(QStringLiteral("eStalezeleny"));
    fObecne->addRow(eStalezeleny);

    auto *gListy = new QGroupBox(QStringLiteral("Barva olistění:"), pObecne);
    auto *ll = new QHBoxLayout(gListy);
    ll->addWidget(new QLabel(QStringLiteral("Dle db.:"), gListy));
    eListy0 = new TBarvaDbTlacitko(gListy);
    eListy0->setObjectName(QStringLiteral("eListy0"));
    ll->addWidget(eListy0);
    eBarvaListu = new tBarva(gListy, QStringLiteral("Barva olistění"));
    eBarvaListu->setObjectName(QStringLiteral("eBarvaListu"));
    ll->addWidget(eBarvaListu, 1);
    fObecne->addRow(gListy);
    auto *gKvety = new QGroupBox(QStringLiteral("Barva květů:"), pObecne);
    auto *lk = new QHBoxLayout(gKvety);
    lk->addWidget(new QLabel(QStringLiteral("Dle db.:"), gKvety));
    for (int i = 0; i < 5; ++i) {
        eKvety[i] = new TBarvaDbTlacitko(gKvety);
        eKvety[i]->setObjectName(QStringLiteral("eKvety%1").arg(i));
        lk->addWidget(eKvety[i]);
    }
    eBarvaKvetu = new tBarva(gKvety, QStringLiteral("&Barva květů"));
    eBarvaKvetu->setObjectName(QStringLiteral("eBarvaKvetu"));
    lk->addWidget(eBarvaKvetu, 1);
    fObecne->addRow(gKvety);
    // The swatches and the flower's own fields hold BGRA values, so both pickers are switched to
    // that form, and "no colour" is allowed as a choice.
    for (tBarva *b : {eBarvaListu, eBarvaKvetu}) {
        b->PrepniDoBgra();
        b->SetSmiBezBarvy(true);
    }
    // A click on a swatch only fills the picker; the flowers themselves get the colour in OKClick.
    connect(eListy0, &TBarvaDbTlacitko::Pouzit, this, [this](TAlphaColor c) { eBarvaListu->SetBarvaBgra(c); });
    for (TBarvaDbTlacitko *k : eKvety)
        connect(k, &TBarvaDbTlacitko::Pouzit, this, [this](TAlphaColor c) { eBarvaKvetu->SetBarvaBgra(c); });

    // The tree's refinements that a perennial does not have.
    for (QWidget *w : std::initializer_list<QWidget *>{eKacet, eMaxVyska, eStdVyska, eVlastniTvar}) w->hide();
    // Hiding a field leaves its label standing, so the labels are looked up by their buddy. A row
    // may lack some of the three roles, and itemAt then gives null, hence the test of x.
    for (int i = 0; i < fUpresneni->rowCount(); ++i) {
        QLayoutItem *pole = fUpresneni->itemAt(i, QFormLayout::FieldRole);
        QLayoutItem *popis = fUpresneni->itemAt(i, QFormLayout::LabelRole);
        QLayoutItem *cele = fUpresneni->itemAt(i, QFormLayout::SpanningRole);
        for (QLayoutItem *x : {pole, popis, cele}) {
            auto *l = x ? qobject_cast<QLabel *>(x->widget()) : nullptr;
            if (l && (l->buddy() == eKacet || l->buddy() == eMaxVyska)) l->hide();
        }
    }
    eKotaPresKmen->hide();
    eKotaPresKmen->setEnabled(false);
    // The label alignment belongs to trees; a flower neither shows nor writes it.
    frKoty->BezZarovnani = true;
    frKoty->eKotaZarovnani->setEnabled(false);
    // The utility-zone check is about trees and shrubs: it is shown but cannot be ticked here.
    eKontrolovat->setEnabled(false);
}

void TKvetinaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TRostlinaForm::Nastav(av, aOkno, aNovy);
    frMulc->Init(Projekt());
    // Marks the filling as in progress. Both the normal end and the catch branch reset it and call
    // PovolAkcePodlePoctu, so an exception cannot leave the dialog stuck in this state.
    Nastavuji = true;
    try {
        // A keeps the first flower and B starts as its copy, then takes over each value that
        // differs from A. Comparing with A, not with B, keeps a difference once found: widths 0.3,
        // 0.5, 0.3 end as A 0.3 and B 0.5, so the width field stays empty.
        tKvetina A(nullptr), B(nullptr);
        const auto *prvni = dynamic_cast<const tKvetina *>(av->GetItem(0));
        if (prvni) {
            A.Assign(prvni);
            B.Assign(prvni);
        }
        for (int i = 1; i < av->Count(); ++i) {
            const auto *p = dynamic_cast<const tKvetina *>(av->GetItem(i));
            if (!p) continue;
            if (p->NadTerenem != A.NadTerenem) B.NadTerenem = p->NadTerenem;
            if (p->BarvaKvetuBgra != A.BarvaKvetuBgra) B.BarvaKvetuBgra = p->BarvaKvetuBgra;
            if (p->BarvaListuBgra != A.BarvaListuBgra) B.BarvaListuBgra = p->BarvaListuBgra;
            if (p->Stalezeleny != A.Stalezeleny) B.Stalezeleny = p->Stalezeleny;
            if (p->PrumerRostliny != A.PrumerRostliny) B.PrumerRostliny = p->PrumerRostliny;
            B.r.Kombinuj(A.r, p->r);
            B.Srafovani.Kombinuj(A.Srafovani, p->Srafovani);
        }
        NastavUdajeRostliny(A.r, B.r);
        NastavSpolecne(A.NadTerenem, B.NadTerenem, 0, 0, A.Srafovani, B.Srafovani);
        frKoty->eKotaZarovnani->setCurrentIndex(-1);
        UNI::SpolecnaBarva(eBarvaKvetu, A.BarvaKvetuBgra, B.BarvaKvetuBgra);
        UNI::SpolecnaBarva(eBarvaListu, A.BarvaListuBgra, B.BarvaListuBgra);
        UNI::SpolecnaHodnotaCheckBox(eStalezeleny, A.Stalezeleny != 0, B.Stalezeleny != 0);
        // The third state means "keep each flower's own value", which makes sense only with more
        // than one item selected.
        UNI::NastavAllowGrayed({eStalezeleny}, av->Count() > 1);
        SpolecneCisloKvetiny(ePrumerRostliny, A.PrumerRostliny == B.PrumerRostliny, A.PrumerRostliny);
    } catch (...) {
        Nastavuji = false;
        PovolAkcePodlePoctu();
        throw;
    }
    Nastavuji = false;
    PovolAkcePodlePoctu();
}

// After the inherited display, fills the height text and the six swatches from dr, which is read
// here only when MaDr is set. The swatches get palette indices converted to BGRA; the colour
// pickers are not changed here.
void TKvetinaForm::ZobrazTaxon() {
    TRostlinaForm::ZobrazTaxon();
    eStdVyska->clear();
    if (!MaDr) {
        // The swatches keep what they showed: only the texts go.
        eVyskaInfo->clear();
        return;
    }
    eVyskaInfo->setText(NavrhTrvalky::TextVysky(dr.TrvCha));
    eListy0->NastavBarvu(DrevinyDat::DejBarvuPaletyBgra(dr.TrvCha.BarvaOlisteni));
    for (int i = 0; i < 5; ++i) eKvety[i]->NastavBarvu(DrevinyDat::DejBarvuPaletyBgra(dr.TrvCha.KvetyBarvy[i]));
}

// Expects dr to hold the picked record already. Overwrites the pickers, the height and the
// evergreen box whatever they held, taking the first colour of each proposed list.
void TKvetinaForm::PoVyberuTaxonu() {
    const tNavrhTrvalky n = NavrhTrvalky::Navrhni(dr.TrvCha);
    eBarvaListu->SetBarvaBgra(n.BarvyListu[0]);
    // A first flower index of 0 proposes no flower colour.
    eBarvaKvetu->SetBarvaBgra(n.BarvyKvetu[0]);
    eVyska->setText(UNI::KratkyTvarCisla(n.VyskaM));
    // The proposal is the picked perennial's own: a deciduous one clears what an earlier pick ticked.
    eStalezeleny->setCheckState(n.Stalezeleny ? Qt::Checked : Qt::Unchecked);
}

// Reads the picker, so a colour not yet confirmed by OK already counts.
TAlphaColor TKvetinaForm::BarvaProSrafovani() const { return eBarvaKvetu->GetBarvaBgra(); }

// Hands ZapisRostliny two steps: the first reads the width into fPrumer, the second writes one
// object and uses fPrumer, so reading has to come first.
void TKvetinaForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({ePrumerRostliny});
    ZapisRostliny(
        QStringLiteral("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, který bude "
                       "mulčováním vyplněn.\r\rChcete údaje opravit?"),
        [this] { fPrumer = OmezSirku(UNI::NactiDesetinneCislo(ePrumerRostliny)); },
        [this](tObjektHT *o, const tRostlinaObj &c) {
            auto *p = dynamic_cast<tKvetina *>(o);
            if (!p) return;
            if (!eNadTerenem->text().isEmpty()) p->NadTerenem = fNadTerenem;
            ZapisUdajeRostliny(p->r, c);
            ZapisBarvu(eBarvaKvetu, p->BarvaKvetuBgra);
            ZapisBarvu(eBarvaListu, p->BarvaListuBgra);
            // A partially checked box leaves each flower's own value alone, as does an empty width
            // below.
            if (eStalezeleny->checkState() != Qt::PartiallyChecked) p->Stalezeleny = eStalezeleny->isChecked() ? 1 : 0;
            if (!ePrumerRostliny->text().isEmpty()) p->PrumerRostliny = fPrumer;
            frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
            // Comes last, so that the bounding box is prepared from the values just written.
            p->PripravBBox2D();
        });
}

// Does not call the inherited version, so the size group stays enabled whatever the taxon, and the
// own-shape choice stays off.
void TKvetinaForm::PovolPodleTaxonu() {
    eRozmery->setEnabled(true);
    eRozmery->setVisible(true);
    eVlastniTvar->setEnabled(false);
    pTvar->hide();
}
