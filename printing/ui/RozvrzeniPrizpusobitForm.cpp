#include "printing/ui/RozvrzeniPrizpusobitForm.h"

#include <utility>

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/UniCanvas.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Undo.h"

TRozvrzeniPrizpusobitForm::TRozvrzeniPrizpusobitForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    // Enter moves on to the next control, as in the other small layout tools. The template
    // puts Tab through the controls first and the focus on the distance, which the user comes
    // to change: typed at once, it replaces the proposal.
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Rozvržení tisku - přizpůsobení rozměrů"));
    setProperty("HelpContext", 306);
    // The template's own layout of the main panel: a second layout on the panel is refused
    // by Qt, and the controls put into it were never laid out (the note and the check boxes
    // were cut).
    QVBoxLayout *l = fHlavniLayout;
    lPoznamka = new QLabel(
        QStringLiteral("Rozměry rozvržení tisku se automaticky přizpůsobí všem prvkům, které jste do něj umístili."),
        pHlavni);
    lPoznamka->setWordWrap(true);
    l->addWidget(lPoznamka);
    auto *f = new QFormLayout;
    eOkraj = new QLineEdit(QStringLiteral("5"), pHlavni);
    eOkraj->setObjectName(QStringLiteral("eOkraj"));
    f->addRow(QStringLiteral("Vz&dálenost prvků od kraje rozvržení [mm]:"), eOkraj);
    l->addLayout(f);
    ePrizpusobitVodorovne = new QCheckBox(QStringLiteral("Přizpůsobit ve &vodorovném směru"), pHlavni);
    ePrizpusobitVodorovne->setObjectName(QStringLiteral("ePrizpusobitVodorovne"));
    ePrizpusobitSvisle = new QCheckBox(QStringLiteral("Přizpůsobit ve &svislém směru"), pHlavni);
    ePrizpusobitSvisle->setObjectName(QStringLiteral("ePrizpusobitSvisle"));
    ePrizpusobitVodorovne->setChecked(true);
    ePrizpusobitSvisle->setChecked(true);
    l->addWidget(ePrizpusobitVodorovne);
    l->addWidget(ePrizpusobitSvisle);
    connect(ePrizpusobitVodorovne, &QCheckBox::toggled, this, [this] { ObnovOk(); });
    connect(ePrizpusobitSvisle, &QCheckBox::toggled, this, [this] { ObnovOk(); });
    // The window keeps the size its content asks for, taken when it is laid out with its
    // style and fonts (a size fixed here, before that, cut the check boxes and the note).
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    ObnovOk();
}

void TRozvrzeniPrizpusobitForm::ObnovOk() {
    if (btnOk) btnOk->setEnabled(ePrizpusobitVodorovne->isChecked() || ePrizpusobitSvisle->isChecked());
}

void TRozvrzeniPrizpusobitForm::OKClick() {
    // A negative margin would cut the items off the fitted sheet; one beyond a layout's largest
    // margin is a typing slip: the field says its range and keeps the focus.
    const double okraj = UNI::NactiDesetinneCisloVRozsahu(eOkraj, false, 0, RozvrzeniTiskuForm::kNejvetsiOkrajMm);
    Okraj = Currency::ZDouble(okraj);
    Vodorovne = ePrizpusobitVodorovne->isChecked();
    Svisle = ePrizpusobitSvisle->isChecked();
    done(ModalniVysledek::mrOk);
}

namespace RozvrzeniPrizpusobit {

bool Proved(tProjekt &projekt, IFormularOkna *okno, tRozvrzeniTisku &rt, Currency okraj, bool vodorovne,
            bool svisle) {
    if (!vodorovne && !svisle) return false;
    if (rt.Prvky.Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Rozvržení tisku je prázdné."));
        return false;
    }
    tTransakceUpravy uprava(projekt, okno, &rt.Prvky, true);
    const Currency sirka = rt.Sirka, vyska = rt.Vyska;
    rt.PrizpusobVelikost(okraj, vodorovne, svisle);
    for (int i = 0; i < rt.Prvky.Count(); ++i)
        if (tObjektHT *p = rt.Prvky[i]) p->Changed(chPresun, 0, 0);
    // The sheet is part of the step: undo puts the items back on the sheet they were laid out
    // on, redo on the fitted one. The layout is found by its id at each swap, as an undo of
    // another step may have put a new object in its place.
    if (rt.Sirka != sirka || rt.Vyska != vyska)
        projekt.UndoZaznamy.DoplnProhozeni([p = &projekt, id = rt.IdPrvku(), s = sirka, v = vyska]() mutable {
            if (auto *r = dynamic_cast<tRozvrzeniTisku *>(p->Rozvrzeni.NajdiPrvek(id))) {
                std::swap(r->Sirka, s);
                std::swap(r->Vyska, v);
            }
        });
    uprava.Potvrd();
    return true;
}

bool Prizpusob_RT(tProjekt &projekt, IFormularOkna *okno, tRozvrzeniTisku &rt) {
    TRozvrzeniPrizpusobitForm d(VzorForm::HlavniOkno());
    d.Nastav(&rt);
    if (d.exec() != ModalniVysledek::mrOk) return false;
    const bool hotovo = Proved(projekt, okno, rt, d.Okraj, d.Vodorovne, d.Svisle);
    if (okno) okno->VyvolejPrekresleni(coPozadi);
    if (hotovo) {
        projekt.SetZmeneno(true);
        projekt.EndOp();
    }
    return hotovo;
}

}  // namespace RozvrzeniPrizpusobit
