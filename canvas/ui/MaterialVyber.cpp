/*
 * Wraps the material frame in a dialog that picks a material or, in the management mode, only
 * tends the user's own textures. Nastav passes the material to the frame and belongs before
 * NastavRezim, which otherwise supplies a temporary one. OKClick checks the choice, takes the data
 * over and closes through done, which stores the placement for the next dialog.
 */
#include "canvas/ui/MaterialVyber.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterial.h"
#include "core/Chyby.h"
#include "core/ui/VzorForm.h"

TMaterialVyberForm::tUmisteni TMaterialVyberForm::Umisteni;

TMaterialVyberForm::TMaterialVyberForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr materiálu"));
    setObjectName(QStringLiteral("MaterialVyberForm"));
    setProperty("helpContext", 79);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    MatFrame = new TfrMaterialFrame(pHlavni);
    MatFrame->setObjectName(QStringLiteral("MatFrame"));
    fHlavniLayout->addWidget(MatFrame);
    // A double click acts as OK; OKClick can throw, and an exception must not escape into Qt's
    // event handling.
    MatFrame->NastavDblClick([this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    resize(980, 640);
    // A width of 0 means that no placement is stored yet. The normal geometry is set before
    // maximizing, so that restoring the window has a size to return to.
    if (Umisteni.Sirka > 0) {
        setGeometry(Umisteni.Vlevo, Umisteni.Nahore, Umisteni.Sirka, Umisteni.Vyska);
        if (Umisteni.Maximalizovany) setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// Defined here because unique_ptr needs the complete tMaterial to delete it, and the header only
// declares it.
TMaterialVyberForm::~TMaterialVyberForm() = default;

void TMaterialVyberForm::Nastav(tMaterial *material) {
    Material = material;
    MatFrame->Nastav(material);
}

void TMaterialVyberForm::NastavRezim(bool jenVlastniTextury) {
    JenVlastniTextury = jenVlastniTextury;
    if (jenVlastniTextury && !Material) {
        fDocasny = std::make_unique<tMaterial>();
        fDocasny->SetBarva(7, 0, 0);
        Nastav(fDocasny.get());
    }
    MatFrame->NastavRezim(jenVlastniTextury);
    btnOk->setVisible(!jenVlastniTextury);
    btnStorno->setText(jenVlastniTextury ? QStringLiteral("Zavřít") : QStringLiteral("Storno"));
    if (jenVlastniTextury) setWindowTitle(QStringLiteral("Správa vlastních textur"));
}

void TMaterialVyberForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    MatFrame->UkazPanelyPodlePrepinacu();
}

void TMaterialVyberForm::OKClick() {
    // The frame's double click still leads here in the management mode.
    if (JenVlastniTextury) return;
    MatFrame->OverMeritko();
    // A texture kind with no texture picked (nothing chosen yet, or the chosen user texture
    // was just deleted) would store a reference to nothing: the dialog stays open instead.
    if (MatFrame->ChybiVybranaTextura())
        throw ExHortana(QStringLiteral("Není vybrána žádná textura. Vyberte prosím texturu ze seznamu, nebo zvolte "
                                       "jiný druh materiálu."));
    MatFrame->PrevezmiData();
    if (Material) ::Material::PouziteMaterialy().PridejPouzity(Material);
    done(ModalniVysledek::mrOk);
}

void TMaterialVyberForm::done(int r) {
    Umisteni.Maximalizovany = isMaximized();
    // A maximized window keeps the earlier normal size and sets just the flag.
    if (!Umisteni.Maximalizovany) {
        Umisteni.Sirka = width();
        Umisteni.Vyska = height();
        Umisteni.Vlevo = geometry().left();
        Umisteni.Nahore = geometry().top();
    }
    TVzorBezPaneluOkForm::done(r);
}
