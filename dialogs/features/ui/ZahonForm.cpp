/*
 * Turns the tree dialog into one for flower beds and keeps its colour samples in step with the
 * pickers and weights. The constructor adds the bed's controls and hides those of a tree; Nastav
 * then loads the selection, and OKClick writes it back. Picking a taxon overwrites colours,
 * weights, height and density with a proposal from the databank. A hidden weight slider means the
 * beds differ in that weight, and loading, painting and storing all rely on this. Changes by the
 * user reach the samples through two short timers, while code that sets controls raises Programove
 * and repaints once at the end.
 */
#include "dialogs/features/ui/ZahonForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "canvas/Grafika.h"
#include "core/UNIZpravy.h"
#include "core/VzorceVyraz.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/frKoty.h"
#include "dialogs/features/ui/frZnackaRostliny.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/NavrhTrvalky.h"
#include "project/Prvky.h"

namespace {
// Hides a whole form row, its label included, which hiding the field alone would not do. A widget
// that is not in the layout leaves the row at -1 and nothing happens.
void SkryjRadekZahonu(QFormLayout *f, QWidget *pole) {
    int radek = -1;
    QFormLayout::ItemRole role;
    f->getWidgetPosition(pole, &radek, &role);
    if (radek >= 0) f->setRowVisible(radek, false);
}

QSlider *Vaha(QWidget *rodic, const QString &jmeno) {
    auto *s = new QSlider(Qt::Horizontal, rodic);
    s->setObjectName(jmeno);
    // The upper limit of 100 also keeps the value within the uint8_t in which a bed stores its
    // weights.
    s->setRange(0, 100);
    return s;
}

QLabel *Vzorek(QWidget *rodic, const char *jmeno) {
    auto *l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    // The size is fixed because NakresliVzorek makes its picture exactly as large as the label.
    l->setFixedSize(96, 40);
    l->setFrameShape(QFrame::Box);
    return l;
}

// Suggested densities, close together at the low end and in steps of five from 30 up. The list is
// editable, so other values and expressions can be typed.
QStringList PolozkyHustoty() {
    QStringList l;
    for (int i = 1; i <= 10; ++i) l << QString::number(i);
    for (int i : {12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30, 35, 40}) l << QString::number(i);
    for (int i = 45; i <= 100; i += 5) l << QString::number(i);
    return l;
}
} // namespace

TZahonForm::TZahonForm(QWidget *parent) : TRostlinaForm(parent) {
    setWindowTitle(QStringLiteral("Květinový záhon"));
    setProperty("HelpContext", 201);
    pObecne->setProperty("HelpContext", 227);
    pUpresneni->setProperty("HelpContext", 228);
    pMulcovani->setProperty("HelpContext", 230);
    StrankaObecneTrvalky();
    // Its row is hidden just below, where the user could no longer untick it, so it is switched
    // off first.
    eSvazat->setChecked(false);
    auto *fr = qobject_cast<QFormLayout *>(eRozmery->layout());
    // A bed keeps only the height of the dimensions group; its label is renamed to match.
    for (QWidget *w : std::initializer_list<QWidget *>{eVek, eSirka, eKoef, eSvazat}) SkryjRadekZahonu(fr, w);
    if (auto *l = qobject_cast<QLabel *>(fr->labelForField(eVyska))) l->setText(QStringLiteral("&Výška záhonu:"));
    SkryjRadekZahonu(fObecne, frKreslit);
    frJednotliveRostliny->show();
    lJednotliveRostliny->show();

    bOdstranitTaxon = new QPushButton(QStringLiteral("B&ez taxonu"), pObecne);
    bOdstranitTaxon->setObjectName(QStringLiteral("bOdstranitTaxon"));
    bOdstranitTaxon->setToolTip(QStringLiteral(
        "Odstranit propojení na databanku rostlin (záhon nebude mít přiřazenu konkrétní rostlinu)"));
    fObecne->insertRow(2, QString(), bOdstranitTaxon);
    // Stays empty until ZobrazTaxon finds a databank record.
    eVyskaInfo = new QLabel(pObecne);
    eVyskaInfo->setObjectName(QStringLiteral("eVyskaInfo"));
    eVyskaInfo->setToolTip(QStringLiteral("Obvyklé výšky podle databanky rostlin"));
    fObecne->addRow(QString(), eVyskaInfo);
    eKsNaM2 = new QComboBox(pObecne);
    eKsNaM2->setObjectName(QStringLiteral("eKsNaM2"));
    eKsNaM2->setEditable(true);
    eKsNaM2->addItems(PolozkyHustoty());
    eKsNaM2->setCurrentIndex(-1);
    fObecne->addRow(QStringLiteral("Počet ks/m2:"), eKsNaM2);
    eStalezeleny = new QCheckBox(QStringLiteral("Stálezelené / v &zimě zelené rostliny"), pObecne);
    eStalezeleny->setObjectName(QStringLiteral("eStalezeleny"));
    eTrojspon = new QCheckBox(QStringLiteral("&Trojspon"), pObecne);
    eTrojspon->setObjectName(QStringLiteral("eTrojspon"));
    ePokryv = new QCheckBox(QStringLiteral("&Půdní pokryv (nezobrazovat jednotlivé rostliny)"), pObecne);
    ePokryv->setObjectName(QStringLiteral("ePokryv"));
    for (QCheckBox *c : {eStalezeleny, eTrojspon, ePokryv}) fObecne->addRow(c);

    auto *gListy = new QGroupBox(QStringLiteral("Barva olistění:"), pObecne);
    auto *gl = new QGridLayout(gListy);
    for (int i = 0; i < 2; ++i) {
        // The five flower colours take the digits; the two leaf colours letters of their own.
        eListy[size_t(i)] = new tBarva(gListy, i == 0 ? QStringLiteral("&Barva 1") : QStringLiteral("Ba&rva 2"));
        eListy[size_t(i)]->setObjectName(QStringLiteral("eListy%1").arg(i));
        eListyV[size_t(i)] = Vaha(gListy, QStringLiteral("eListyV%1").arg(i));
        gl->addWidget(eListy[size_t(i)], i, 0);
        gl->addWidget(eListyV[size_t(i)], i, 1);
    }
    fObecne->addRow(gListy);
    auto *gKvety = new QGroupBox(QStringLiteral("Barva květů:"), pObecne);
    auto *gk = new QGridLayout(gKvety);
    for (int i = 0; i < 5; ++i) {
        eKvety[size_t(i)] = new tBarva(gKvety, QStringLiteral("Barva &%1").arg(i + 1));
        eKvety[size_t(i)]->setObjectName(QStringLiteral("eKvety%1").arg(i));
        eKvetyV[size_t(i)] = Vaha(gKvety, QStringLiteral("eKvetyV%1").arg(i));
        gk->addWidget(eKvety[size_t(i)], i, 0);
        gk->addWidget(eKvetyV[size_t(i)], i, 1);
    }
    fObecne->addRow(gKvety);
    // All later reads and writes of these pickers go through their Bgra form, the form in which
    // the bed's colour fields are kept.
    for (tBarva *b : eListy) b->PrepniDoBgra();
    for (tBarva *b : eKvety) b->PrepniDoBgra();
    // Only the first colour of each group may be left without a colour.
    eListy[0]->SetSmiBezBarvy(true);
    eKvety[0]->SetSmiBezBarvy(true);
    auto *vzorky = new QHBoxLayout;
    pxListy = Vzorek(pObecne, "pxListy");
    pxKvety = Vzorek(pObecne, "pxKvety");
    pxVse = Vzorek(pObecne, "pxVse");
    // The table copies the label pointers, so it has to come after the three samples are created.
    const std::pair<const char *, QLabel *> popisky[3] = {{"Jen olistění:", pxListy}, {"Jen květy:", pxKvety},
                                                          {"S olistěním:", pxVse}};
    for (const auto &[text, vzorek] : popisky) {
        vzorky->addWidget(new QLabel(QString::fromUtf8(text), pObecne));
        vzorky->addWidget(vzorek);
    }
    fObecne->addRow(vzorky);

    // A change only starts its group's timer (a running one goes on): dragging a weight
    // repaints the random samples at most once per period.
    TimerListy = new QTimer(this);
    TimerKvety = new QTimer(this);
    for (QTimer *t : {TimerListy, TimerKvety}) {
        // Single shot: each start gives one repaint, and the next change has to start the timer
        // again.
        t->setSingleShot(true);
        t->setInterval(50);
    }
    connect(TimerListy, &QTimer::timeout, this, [this] { PrekresliListy(); });
    connect(TimerKvety, &QTimer::timeout, this, [this] { PrekresliKvety(); });
    for (int i = 0; i < 2; ++i) {
        connect(eListy[size_t(i)], &tBarva::OnChange, this, [this] { ZmenaListu(); });
        connect(eListyV[size_t(i)], &QSlider::valueChanged, this, [this] { ZmenaListu(); });
    }
    for (int i = 0; i < 5; ++i) {
        connect(eKvety[size_t(i)], &tBarva::OnChange, this, [this] { ZmenaKvetu(); });
        connect(eKvetyV[size_t(i)], &QSlider::valueChanged, this, [this] { ZmenaKvetu(); });
    }
    connect(bOdstranitTaxon, &QPushButton::clicked, this, [this] {
        // -1 means no taxon. It differs from -2, which stands for beds that differ; OKClick writes
        // -1 into the beds but skips -2.
        RostlinaPracovni->Rost = -1;
        ZobrazTaxon();
    });

    // What a tree has and a bed has not.
    for (QWidget *w : std::initializer_list<QWidget *>{eKacet, eMaxVyska, eStdVyska, eVlastniTvar, frZnacka})
        w->hide();
    // Hiding a field leaves its label standing, so the labels are looked up by their buddy. Both
    // roles are searched because a label may sit beside its field or span a row, and an empty cell
    // gives a null item.
    for (int i = 0; i < fUpresneni->rowCount(); ++i)
        for (auto role : {QFormLayout::LabelRole, QFormLayout::SpanningRole}) {
            QLayoutItem *x = fUpresneni->itemAt(i, role);
            auto *l = x ? qobject_cast<QLabel *>(x->widget()) : nullptr;
            if (l && (l->buddy() == eKacet || l->buddy() == eMaxVyska)) l->hide();
        }
    eNeuvadetMnozstvi->show();
    for (QCheckBox *c : {eKotaPresKmen, eKotaVzdyDovnitr}) {
        c->hide();
        c->setEnabled(false);
    }
    frKoty->BezZarovnani = true;
    frKoty->eKotaZarovnani->setEnabled(false);
    // The mulch radius is off for a bed, and OKClick accordingly passes an empty question text to
    // ZapisRostliny.
    frMulc->PovolPolomer(false);
    // The utility-zone check is about trees and shrubs: it is shown but cannot be ticked here.
    eKontrolovat->setEnabled(false);
}

void TZahonForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TRostlinaForm::Nastav(av, aOkno, aNovy);
    frMulc->Init(Projekt());
    // Programove keeps the colour and weight signals from starting the timers while the controls
    // are being filled.
    Nastavuji = true;
    Programove = true;
    try {
        tZahon A(nullptr), B(nullptr);
        // When the first element is not a bed, A and B keep the values of a newly made one.
        if (const auto *prvni = dynamic_cast<const tZahon *>(av->GetItem(0))) {
            A.Assign(prvni);
            B.Assign(prvni);
        }
        // Each field in which a further bed differs from the first goes into B. B starts as the
        // first bed, not the second: a copy of the second would carry its mulch material as if it
        // were shared and OK would paint it over every other bed.
        for (int i = 1; i < av->Count(); ++i) {
            const auto *p = dynamic_cast<const tZahon *>(av->GetItem(i));
            if (!p) continue;
            // A is never changed and B takes any differing value, so the later test A == B tells
            // whether all beds agree. Densities 5, 8 and 5 leave B at 8, and the field shows as
            // mixed.
            if (p->NadTerenem != A.NadTerenem) B.NadTerenem = p->NadTerenem;
            if (p->Trojspon != A.Trojspon) B.Trojspon = p->Trojspon;
            if (p->Pokryv != A.Pokryv) B.Pokryv = p->Pokryv;
            if (p->JednotliveRostliny != A.JednotliveRostliny) B.JednotliveRostliny = p->JednotliveRostliny;
            if (p->Stalezeleny != A.Stalezeleny) B.Stalezeleny = p->Stalezeleny;
            if (p->KsNaM2 != A.KsNaM2) B.KsNaM2 = p->KsNaM2;
            for (size_t k = 0; k < 5; ++k) {
                if (p->BarvyKvetuBgra[k] != A.BarvyKvetuBgra[k]) B.BarvyKvetuBgra[k] = p->BarvyKvetuBgra[k];
                if (p->KvetyV[k] != A.KvetyV[k]) B.KvetyV[k] = p->KvetyV[k];
            }
            for (size_t k = 0; k < 2; ++k) {
                if (p->BarvyListuBgra[k] != A.BarvyListuBgra[k]) B.BarvyListuBgra[k] = p->BarvyListuBgra[k];
                if (p->ListyV[k] != A.ListyV[k]) B.ListyV[k] = p->ListyV[k];
            }
            B.r.Kombinuj(A.r, p->r);
            B.Srafovani.Kombinuj(A.Srafovani, p->Srafovani);
        }
        NastavUdajeRostliny(A.r, B.r);
        // Set after the shared plant data so that the height is shown by the exact-number helper,
        // in metres from the stored centimetres.
        UNI::ZobrazPresneCislo(eVyska, A.r.Vyska / 100.0, A.r.Vyska != B.r.Vyska);
        // Beds that all have taxon 12 give 12. Beds with 12 and 15 give -2, and so do beds that
        // all have none, because keeping each one's own value leaves them at -1 as well.
        RostlinaPracovni->Rost = A.r.Rost == B.r.Rost && A.r.Rost >= 0 ? A.r.Rost : -2;
        ZobrazTaxon();
        // The two zeros stand in the place of the drawing mode, whose row the constructor hides
        // for beds.
        NastavSpolecne(A.NadTerenem, B.NadTerenem, 0, 0, A.Srafovani, B.Srafovani);
        frKoty->eKotaZarovnani->setCurrentIndex(-1);
        // A density typed as an expression ("10/3") has more digits than the field shows: while
        // the text stays as shown, OK keeps the stored density itself.
        UNI::ZobrazPresneCislo(eKsNaM2, A.KsNaM2, A.KsNaM2 != B.KsNaM2);
        UNI::SpolecnaHodnotaCheckBox(eStalezeleny, A.Stalezeleny, B.Stalezeleny);
        UNI::SpolecnaHodnotaCheckBox(eTrojspon, A.Trojspon, B.Trojspon);
        UNI::SpolecnaHodnotaCheckBox(ePokryv, A.Pokryv, B.Pokryv);
        // Only a selection of several beds may show, or be set back to, the mixed state.
        UNI::NastavAllowGrayed({eStalezeleny, eTrojspon, ePokryv}, av->Count() > 1);
        frJednotliveRostliny->SetHodnota(A.JednotliveRostliny == B.JednotliveRostliny ? A.JednotliveRostliny : -1);
        for (size_t k = 0; k < 2; ++k) {
            UNI::SpolecnaBarva(eListy[k], A.BarvyListuBgra[k], B.BarvyListuBgra[k]);
            // The slider gets the first bed's weight even when the beds differ, but is then
            // hidden. The other methods test isHidden rather than isVisible, as the latter is also
            // false while the dialog or its page is not on screen.
            eListyV[k]->setValue(A.ListyV[k]);
            eListyV[k]->setVisible(A.ListyV[k] == B.ListyV[k]);
        }
        for (size_t k = 0; k < 5; ++k) {
            UNI::SpolecnaBarva(eKvety[k], A.BarvyKvetuBgra[k], B.BarvyKvetuBgra[k]);
            eKvetyV[k]->setValue(A.KvetyV[k]);
            eKvetyV[k]->setVisible(A.KvetyV[k] == B.KvetyV[k]);
        }
    } catch (...) {
        // Both flags must come down on failure too, otherwise later colour changes would no longer
        // repaint the samples.
        Nastavuji = false;
        Programove = false;
        PovolAkcePodlePoctu();
        throw;
    }
    Nastavuji = false;
    Programove = false;
    // The signals were ignored during filling, so the samples are painted here directly, once each
    // group is complete.
    PrekresliListy();
    PrekresliKvety();
    PovolAkcePodlePoctu();
}

void TZahonForm::ZobrazTaxon() {
    TRostlinaForm::ZobrazTaxon();
    // The standard height field is hidden in this dialog; the usual heights go to eVyskaInfo
    // instead, which is emptied when there is no databank record.
    eStdVyska->clear();
    eVyskaInfo->setText(MaDr ? NavrhTrvalky::TextVysky(dr.TrvCha) : QString());
}

// Replaces the current colours, weights, height, density and evergreen mark by what the picked
// plant suggests. The user can still change them all before OK.
void TZahonForm::PoVyberuTaxonu() {
    const tNavrhTrvalky n = NavrhTrvalky::Navrhni(dr.TrvCha);
    Programove = true;
    for (size_t k = 0; k < 2; ++k) {
        eListy[k]->SetBarvaBgra(n.BarvyListu[k]);
        eListyV[k]->setValue(n.ListyV[k]);
        // With several beds this slider may be hidden because their weights differed. The proposal
        // gives one weight for all, so it is shown again, and OK then writes it to each bed.
        eListyV[k]->setVisible(true);
    }
    for (size_t k = 0; k < 5; ++k) {
        eKvety[k]->SetBarvaBgra(n.BarvyKvetu[k]);
        eKvetyV[k]->setValue(n.KvetyV[k]);
        eKvetyV[k]->setVisible(true);
    }
    eVyska->setText(UNI::KratkyTvarCisla(n.VyskaM));
    eKsNaM2->setEditText(QString::number(n.KsNaM2));
    // The proposal is the picked perennial's own: a deciduous one clears what an earlier pick ticked.
    eStalezeleny->setCheckState(n.Stalezeleny ? Qt::Checked : Qt::Unchecked);
    Programove = false;
    // One repaint per group replaces the many that the suppressed signals would have asked for.
    PrekresliListy();
    PrekresliKvety();
}

void TZahonForm::PoZobrazeniNovehoPrvku() {
    // A dialog that is no longer on screen must not open the taxon choice. For a visible one the
    // choice comes up straight away.
    if (!isVisible()) return;
    VyberTaxon();
}

// Gives the flower colour with the largest weight, or 0 when no flower has a usable colour. With
// weights 30, 60 and 60 the second wins, because a later equal weight does not replace an earlier
// one.
TAlphaColor TZahonForm::BarvaProSrafovani() const {
    TAlphaColor barva = 0;
    // Starting below zero lets a colour of weight 0 be chosen when there is nothing stronger.
    int nejvic = -1;
    for (size_t k = 0; k < 5; ++k) {
        const TAlphaColor c = eKvety[k]->GetBarvaBgra();
        if (c == 0) continue;
        // A weight that is not shown is not known: the first colour counts only with its own.
        if (k == 0 && eKvetyV[0]->isHidden()) continue;
        // Colours after the first stay in play with an unknown weight, but count as 0, so a known
        // weight above zero beats them.
        const int vaha = eKvetyV[k]->isHidden() ? 0 : eKvetyV[k]->value();
        if (vaha > nejvic) {
            nejvic = vaha;
            barva = c;
        }
    }
    return barva;
}

// Reads a density that may be typed as an expression, so 10/3 is kept as 3.333... and not rounded.
// Results are held between 0.01 and 1000: 0 becomes 0.01 and 5000 becomes 1000. An empty text
// gives 0, which OKClick does not write.
double TZahonForm::NactiHustotu(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    const double h = Vzorce::VyhodnotVyraz(t);
    return std::clamp(h, 0.01, 1000.0);
}

void TZahonForm::ZmenaListu() {
    // A running timer is deliberately not restarted. Restarting it at each step of a drag would
    // put off the repaint until the slider came to rest.
    if (Programove || TimerListy->isActive()) return;
    TimerListy->start();
}

void TZahonForm::ZmenaKvetu() {
    if (Programove || TimerKvety->isActive()) return;
    TimerKvety->start();
}

void TZahonForm::PrekresliListy() {
    // This is also called directly by Nastav and PoVyberuTaxonu; stopping a pending timer saves a
    // second repaint of the same state.
    TimerListy->stop();
    NakresliVzorek(pxListy, true, false);
    // The combined sample mixes both groups, so the leaf and flower repaints each have to renew
    // it.
    NakresliVzorek(pxVse, true, true);
}

void TZahonForm::PrekresliKvety() {
    TimerKvety->stop();
    NakresliVzorek(pxKvety, false, true);
    NakresliVzorek(pxVse, true, true);
}

// Paints one sample from the leaves, the flowers or both. The picture starts in the window colour,
// and that blank is what remains when something is unknown.
void TZahonForm::NakresliVzorek(QLabel *kam, bool listy, bool kvety) {
    ++PocetKresleniVzorku;
    QPixmap obraz(kam->size());
    obraz.fill(palette().color(QPalette::Window));
    std::vector<TAlphaColor> barvy;
    std::vector<uint8_t> podily;
    bool uplny = true;
    // Adds a colour and its weight at the same position of the two lists, which must stay equally
    // long. A single colour of 0 or one hidden weight is enough to leave the whole sample blank.
    const auto pridej = [&](tBarva *b, QSlider *s) {
        if (b->GetBarvaBgra() == 0 || s->isHidden()) uplny = false;
        barvy.push_back(b->GetBarvaBgra());
        podily.push_back(uint8_t(s->value()));
    };
    if (listy)
        for (size_t k = 0; k < 2; ++k) pridej(eListy[k], eListyV[k]);
    if (kvety)
        for (size_t k = 0; k < 5; ++k) pridej(eKvety[k], eKvetyV[k]);
    // A sample is drawn only when all its colours and weights are known.
    if (uplny) {
        // The table is prepared right before drawing because the drawing call receives no colours
        // of its own. Another sample prepared in between would change the result.
        Grafika::PripravTabulkuZPodilu(barvy, podily);
        // The painter lives only inside this block, so it has finished with the picture before the
        // label takes it.
        QPainter p(&obraz);
        Grafika::NakresliMichaniBarev(p, QRect(QPoint(0, 0), kam->size()));
    }
    kam->setPixmap(obraz);
}

void TZahonForm::OKClick() {
    // Read once before anything is written, so all selected beds get the same choice.
    const int16_t taxon = RostlinaPracovni->Rost;
    ZapisRostliny(
        QString(),
        [this] {
            // The text is evaluated only if the user changed it; otherwise the exact density
            // behind the shown digits is kept.
            if (!UNI::PonechaneCislo(eKsNaM2, fKsNaM2)) fKsNaM2 = NactiHustotu(eKsNaM2->currentText());
        },
        [this, taxon](tObjektHT *o, const tRostlinaObj &c) {
            auto *p = dynamic_cast<tZahon *>(o);
            if (!p) return;
            // Saved before ZapisUdajeRostliny fills the plant data, so that a bed in a mixed
            // selection can get its own taxon back.
            const int16_t puvodni = p->r.Rost;
            if (!eNadTerenem->text().isEmpty()) p->NadTerenem = fNadTerenem;
            ZapisUdajeRostliny(p->r, c);
            // -1 takes the bed off the databank; -2 (beds that differ) keeps each one's.
            p->r.Rost = taxon == -2 ? puvodni : taxon;
            // An empty density means the beds differ or the user cleared it. Without this test the
            // 0 from NactiHustotu would be stored.
            if (!eKsNaM2->currentText().trimmed().isEmpty()) p->KsNaM2 = fKsNaM2;
            if (frJednotliveRostliny->GetHodnota() >= 0) p->JednotliveRostliny = int8_t(frJednotliveRostliny->GetHodnota());
            if (eTrojspon->checkState() != Qt::PartiallyChecked) p->Trojspon = eTrojspon->isChecked();
            if (ePokryv->checkState() != Qt::PartiallyChecked) p->Pokryv = ePokryv->isChecked();
            if (eStalezeleny->checkState() != Qt::PartiallyChecked) p->Stalezeleny = eStalezeleny->isChecked();
            if (eNeuvadetMnozstvi->checkState() != Qt::PartiallyChecked)
                p->r.NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
            for (size_t k = 0; k < 2; ++k) {
                ZapisBarvu(eListy[k], p->BarvyListuBgra[k]);
                // A hidden slider still holds the first bed's weight; writing it would spread that
                // weight over beds that have their own.
                if (!eListyV[k]->isHidden()) p->ListyV[k] = uint8_t(eListyV[k]->value());
            }
            for (size_t k = 0; k < 5; ++k) {
                ZapisBarvu(eKvety[k], p->BarvyKvetuBgra[k]);
                if (!eKvetyV[k]->isHidden()) p->KvetyV[k] = uint8_t(eKvetyV[k]->value());
            }
            frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
            // The change is announced once per bed, after all its fields are in place.
            p->Changed(chVlastnosti, 0, 0);
        });
}

// The height stays editable whether or not the bed has a taxon, and the own-shape controls stay
// off.
void TZahonForm::PovolPodleTaxonu() {
    eRozmery->setEnabled(true);
    eRozmery->setVisible(true);
    eVlastniTvar->setEnabled(false);
    pTvar->hide();
}
