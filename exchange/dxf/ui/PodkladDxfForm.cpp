/*
 * Lets the user edit one attached DXF drawing: its place, scale and turn, its look in the plan and
 * in 3D, and the visibility of its layers. The constructor builds the controls, Nastav fills them
 * from the drawing and OKClick writes them back, so the display settings stay untouched when the
 * dialog is left any other way. The form keeps a plain pointer to the drawing, which must live
 * until OKClick is done. Detaching is left to the caller, who learns of it from the result
 * mrOdpojit.
 */
#include "exchange/dxf/ui/PodkladDxfForm.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIVstup.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfTables.h"

namespace {
// The parent widget owns the field, so the form never deletes it. The object name lets the field
// be found from outside the class.
QLineEdit *Pole(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setMinimumWidth(120);
    return e;
}

// A decimal field read as an expression; a wrong one takes the focus and raises the message.
double Cti(QLineEdit *e) { return UNI::NactiDesetinneCislo(e); }
} // namespace

TPodkladDxfForm::TPodkladDxfForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("PodkladDxfForm"));
    setWindowTitle(QStringLiteral("Podklad ve formátu DXF"));
    auto *hlavni = new QVBoxLayout();
    fHlavniLayout->addLayout(hlavni);
    lSoubor = new QLabel(pHlavni);
    lSoubor->setObjectName(QStringLiteral("lSoubor"));
    lSoubor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path wraps at its folder separators instead of widening the dialog past the screen.
    lSoubor->setWordWrap(true);
    hlavni->addWidget(lSoubor);

    auto *radek = new QHBoxLayout();
    hlavni->addLayout(radek);
    auto *levy = new QVBoxLayout();
    radek->addLayout(levy);

    auto *gUmisteni = new QGroupBox(QStringLiteral("Umístění v půdorysu"), pHlavni);
    auto *g = new QGridLayout(gUmisteni);
    ePosunX = Pole(gUmisteni, "ePosunX");
    ePosunY = Pole(gUmisteni, "ePosunY");
    ePosunZ = Pole(gUmisteni, "ePosunZ");
    eDelitel = Pole(gUmisteni, "eDelitel");
    eRotace = Pole(gUmisteni, "eRotace");
    // One pair makes one row of the grid, in this order. By the captions the divisor is drawing
    // units per metre: with 1000, a length of 2500 units is 2.5 metres, and the shifts count after
    // that division.
    const std::pair<const char *, QLineEdit *> pole[] = {
        {"Posun &X (v jednotkách výkresu po vydělení):", ePosunX},
        {"Posun &Y:", ePosunY},
        {"Posun &Z:", ePosunZ},
        {"&Dělitel (jednotek výkresu na metr):", eDelitel},
        {"O&točení [°] (kladné po směru hodin):", eRotace},
    };
    int r = 0;
    for (const auto &[popisek, e] : pole) {
        auto *l = new QLabel(QString::fromUtf8(popisek), gUmisteni);
        // The buddy makes the letter after "&" in the caption move the focus to the field.
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        g->addWidget(e, r, 1);
        ++r;
    }
    levy->addWidget(gUmisteni);

    auto *gZobrazeni = new QGroupBox(QStringLiteral("Zobrazení"), pHlavni);
    auto *z = new QGridLayout(gZobrazeni);
    eZobrazovat2D = new QCheckBox(QStringLiteral("Zobrazovat v &půdorysu"), gZobrazeni);
    eZobrazovat2D->setObjectName(QStringLiteral("eZobrazovat2D"));
    eZobrazovat3D = new QCheckBox(QStringLiteral("Zobrazovat ve &3D"), gZobrazeni);
    eZobrazovat3D->setObjectName(QStringLiteral("eZobrazovat3D"));
    ePotlacitBarvy2D = new QCheckBox(QStringLiteral("V půdorysu jednou &barvou:"), gZobrazeni);
    ePotlacitBarvy2D->setObjectName(QStringLiteral("ePotlacitBarvy2D"));
    ePotlacitBarvy3D = new QCheckBox(QStringLiteral("Ve 3D jednou ba&rvou:"), gZobrazeni);
    ePotlacitBarvy3D->setObjectName(QStringLiteral("ePotlacitBarvy3D"));
    xBarva2D = new tBarva(gZobrazeni);
    xBarva2D->setObjectName(QStringLiteral("xBarva2D"));
    // Nastav and OKClick pass colours in BGRA form, so both colour controls are switched to it
    // before first use.
    xBarva2D->PrepniDoBgra();
    xBarva3D = new tBarva(gZobrazeni);
    xBarva3D->setObjectName(QStringLiteral("xBarva3D"));
    xBarva3D->PrepniDoBgra();
    for (tBarva *b : {xBarva2D, xBarva3D}) b->setMinimumSize(40, 20);
    // The two radio buttons share a parent and so exclude each other; that is why Nastav checks
    // just one of them and OKClick reads just eVpredu.
    eVzadu = new QRadioButton(QStringLiteral("Z&a prvky projektu"), gZobrazeni);
    eVzadu->setObjectName(QStringLiteral("eVzadu"));
    eVpredu = new QRadioButton(QStringLiteral("Př&ed prvky projektu"), gZobrazeni);
    eVpredu->setObjectName(QStringLiteral("eVpredu"));
    z->addWidget(eZobrazovat2D, 0, 0, 1, 2);
    z->addWidget(eZobrazovat3D, 1, 0, 1, 2);
    z->addWidget(ePotlacitBarvy2D, 2, 0);
    z->addWidget(xBarva2D, 2, 1);
    z->addWidget(ePotlacitBarvy3D, 3, 0);
    z->addWidget(xBarva3D, 3, 1);
    z->addWidget(eVzadu, 4, 0, 1, 2);
    z->addWidget(eVpredu, 5, 0, 1, 2);
    levy->addWidget(gZobrazeni);
    levy->addStretch(1);

    auto *gVrstvy = new QGroupBox(QStringLiteral("Viditelné hladiny výkresu"), pHlavni);
    auto *v = new QVBoxLayout(gVrstvy);
    lbVrstvy = new QListWidget(gVrstvy);
    lbVrstvy->setObjectName(QStringLiteral("lbVrstvy"));
    lbVrstvy->setMinimumWidth(220);
    lVrstvyZprava = new QLabel(gVrstvy);
    lVrstvyZprava->setObjectName(QStringLiteral("lVrstvyZprava"));
    lVrstvyZprava->setWordWrap(true);
    lVrstvyZprava->hide();
    auto *tlacitka = new QHBoxLayout();
    bVsechnyVrstvy = new QPushButton(QStringLiteral("&Všechny"), gVrstvy);
    bVsechnyVrstvy->setObjectName(QStringLiteral("bVsechnyVrstvy"));
    bZadnaVrstva = new QPushButton(QStringLiteral("Žád&ná"), gVrstvy);
    bZadnaVrstva->setObjectName(QStringLiteral("bZadnaVrstva"));
    tlacitka->addWidget(bVsechnyVrstvy);
    tlacitka->addWidget(bZadnaVrstva);
    v->addWidget(lbVrstvy, 1);
    v->addWidget(lVrstvyZprava);
    v->addLayout(tlacitka);
    radek->addWidget(gVrstvy, 1);
    // Changes the check marks in the list and nothing in the drawing; the layers follow in
    // OKClick. The lambda is copied into both connections, so it may outlive the constructor.
    const auto zaskrtni = [this](Qt::CheckState s) {
        for (int i = 0; i < lbVrstvy->count(); ++i) lbVrstvy->item(i)->setCheckState(s);
    };
    connect(bVsechnyVrstvy, &QPushButton::clicked, this, [zaskrtni] { zaskrtni(Qt::Checked); });
    connect(bZadnaVrstva, &QPushButton::clicked, this, [zaskrtni] { zaskrtni(Qt::Unchecked); });

    bOdpojit = new QPushButton(QStringLiteral("Odpo&jit"), pDolni);
    bOdpojit->setObjectName(QStringLiteral("bOdpojit"));
    bOdpojit->setToolTip(QStringLiteral("Odpojit podklad od projektu"));
    // Without this, Qt would make the button an auto-default one in a dialog, and Enter could
    // detach the drawing.
    bOdpojit->setAutoDefault(false);
    fDolniLayout->insertWidget(0, bOdpojit);
    // Closes the dialog without passing through OKClick, so edits made before detaching are
    // dropped.
    connect(bOdpojit, &QPushButton::clicked, this, [this] { done(mrOdpojit); });
}

// Call before showing the dialog. A null drawing leaves the controls as they are, and OK then just
// closes; any other must have pZobrazeni and pFile set. aNovy hides the detach button.
void TPodkladDxfForm::Nastav(tDxf *aDxf, bool aNovy) {
    fDxf = aDxf;
    bOdpojit->setVisible(!aNovy);
    if (!fDxf) return;
    const tDxfZobrazeni &z = *fDxf->pZobrazeni;
    // A zero-width space after every separator lets the line break there; the hint holds the
    // path as it is.
    QString cesta = fDxf->pFile->Soubor;
    cesta.replace(u'/', QStringLiteral("/\u200B"));
    lSoubor->setText(QStringLiteral("Soubor: %1").arg(cesta));
    lSoubor->setToolTip(fDxf->pFile->Soubor);
    // Every number shown, zero too: an empty shift would look unset.
    const std::pair<QLineEdit *, double> cisla[] = {
        {ePosunX, z.PosunX}, {ePosunY, z.PosunY}, {ePosunZ, z.PosunZ}, {eDelitel, z.Delitel}, {eRotace, z.Rotace}};
    for (const auto &[e, h] : cisla) UNI::ZobrazPresneCislo(e, h, false);
    eZobrazovat2D->setChecked(z.Zobrazovat2D);
    eZobrazovat3D->setChecked(z.Zobrazovat3D);
    ePotlacitBarvy2D->setChecked(z.PotlacitBarvy2D);
    ePotlacitBarvy3D->setChecked(z.PotlacitBarvy3D);
    xBarva2D->SetBarvaBgra(z.Barva2DBgra);
    xBarva3D->SetBarvaBgra(z.Barva3DBgra);
    (z.ZobrazitVPoprediVe2D ? eVpredu : eVzadu)->setChecked(true);

    // The layer list needs the drawing itself.
    lbVrstvy->clear();
    QString chyba;
    // A file that cannot be loaded does not stop the dialog: the message appears below the layer
    // list, and the place and colours can still be edited.
    try {
        fDxf->NeedLoadedFile();
    } catch (const ExHortana &e) {
        chyba = e.Zprava();
    }
    if (fDxf->Layers && fDxf->Layers->Count() > 0) {
        for (int i = 0; i < fDxf->Layers->Count(); ++i) {
            const tDxfLayer *l = fDxf->Layers->GetItem(i);
            // Passing the list as parent appends the item and hands it over to the list. Row i
            // thus stands for layer i, which OKClick relies on, so the list must not be sorted or
            // filtered.
            auto *polozka = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(l->Name).arg(l->PocetEntit), lbVrstvy);
            polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            polozka->setCheckState(l->Visible2D ? Qt::Checked : Qt::Unchecked);
        }
    } else if (chyba.isEmpty()) {
        // Set only when loading raised no error, so the real reason is not replaced by this
        // general message.
        chyba = QStringLiteral("Výkres nemá žádné hladiny.");
    }
    lVrstvyZprava->setText(chyba);
    lVrstvyZprava->setVisible(!chyba.isEmpty());
    // With an empty list the two buttons would have nothing to change.
    bVsechnyVrstvy->setEnabled(lbVrstvy->count() > 0);
    bZadnaVrstva->setEnabled(lbVrstvy->count() > 0);
}

void TPodkladDxfForm::OKClick() {
    // Without a drawing there is nothing to check or store, so even wrong numbers do not hold the
    // dialog open.
    if (!fDxf) {
        done(ModalniVysledek::mrOk);
        return;
    }
    // Every number first: a wrong one leaves the drawing untouched.
    const double posunX = Cti(ePosunX), posunY = Cti(ePosunY), posunZ = Cti(ePosunZ);
    const double delitel = Cti(eDelitel);
    // A divisor of zero would place the drawing nowhere.
    if (delitel == 0) {
        eDelitel->setFocus();
        // With the text selected, the next typed number replaces the zero.
        eDelitel->selectAll();
        // Thrown before anything is stored and before done, so this call neither changes the
        // drawing nor closes the dialog.
        throw ExChybnaHodnota(QStringLiteral("%1: hodnota „0“ nelze použít, výkresem se dělí. Zadejte číslo různé od nuly.")
                                  .arg(UNI::NazevPoleProZpravu(eDelitel)));
    }
    // The last field that is read as a number. It has to stay above the assignments, or a wrong
    // angle would leave the drawing with a new shift and its old turn.
    const double rotace = Cti(eRotace);
    // A reference, so the assignments below change the drawing's own settings at once.
    tDxfZobrazeni &z = *fDxf->pZobrazeni;
    z.PosunX = posunX;
    z.PosunY = posunY;
    z.PosunZ = posunZ;
    z.Delitel = delitel;
    z.Rotace = rotace;
    z.Zobrazovat2D = eZobrazovat2D->isChecked();
    z.Zobrazovat3D = eZobrazovat3D->isChecked();
    z.PotlacitBarvy2D = ePotlacitBarvy2D->isChecked();
    z.PotlacitBarvy3D = ePotlacitBarvy3D->isChecked();
    z.Barva2DBgra = xBarva2D->GetBarvaBgra();
    z.Barva3DBgra = xBarva3D->GetBarvaBgra();
    z.ZobrazitVPoprediVe2D = eVpredu->isChecked();
    // Rows are matched to layers by index, so the marks are used only when both counts agree. If
    // the layers never loaded, their visibility and the saved string stay as they were.
    if (fDxf->Layers && lbVrstvy->count() == fDxf->Layers->Count()) {
        for (int i = 0; i < lbVrstvy->count(); ++i)
            fDxf->Layers->GetItem(i)->Visible2D = lbVrstvy->item(i)->checkState() == Qt::Checked;
        // Taken after the loop so that the string holds the new choice of layers.
        fDxf->pLastLayerVisibility = fDxf->Layers->GetVisibilityString();
    }
    // Comes last, so a caller who gets mrOk finds the drawing already updated.
    done(ModalniVysledek::mrOk);
}
