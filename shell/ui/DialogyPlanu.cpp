/*
 * Answers the project code's requests for user input: a request fills a form from the caller's
 * arguments, runs it modally and turns the exit code into the return value. Layers, categories and
 * the less common settings are passed on to VrstvyForm, KategorieFrm and DialogyNastaveni. The
 * class holds no data of its own and the forms live for one call, so a value the caller needs must
 * be copied out before the method returns. Where true and false do not suffice, a method returns a
 * number or an enumeration that also tells a missing form or a request to detach.
 */
#include "shell/ui/DialogyPlanu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QComboBox>
#include <QInputDialog>
#include <memory>

#include "canvas/patterns/DruhyCarDat.h"
#include "core/NavrhSouboru.h"
#include "core/Slozky.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "core/UNIZpravy.h"
#include "core/ui/SouboroveDialogy.h"
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/ui/PodkladDxfForm.h"
#include "planview/ui/MnohoUhelnikForm.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/VyberEditovanehoForm.h"
#include "planview/ui/VyberKategoriiForm.h"
#include "planview/ui/VrstvyForm.h"
#include "printing/RozvrzeniSerazene.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/ZarovnaniPrvkuForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "shell/ui/KategorieFrm.h"
#include "shell/ui/nastaveni/DialogyNastaveni.h"

namespace {
// Anything but mrOk counts as a refusal, so a dialog with a further exit code, as in PodkladDxf,
// must read exec() itself.
bool Ok(QDialog &d) { return d.exec() == ModalniVysledek::mrOk; }
} // namespace

// VybranyDruh below zero means no row was chosen; OK pressed in that state is answered like a
// cancel, and kod keeps its value.
bool tDialogyPlanu::VyberEditovaneho(IFormularOkna *, const std::vector<tRadekDruhu> &radky, uint16_t &kod) {
    TVyberEditovanehoForm f;
    for (const tRadekDruhu &r : radky) f.PridejDruh(r.Text, r.Kod);
    if (!Ok(f) || f.VybranyDruh < 0) return false;
    kod = uint16_t(f.VybranyDruh);
    return true;
}

// Returns 1 for OK, 0 for a cancel and -1 when the code has no form or its form is not a TVecForm.
// The caller can thus tell a missing dialog from a refused one; the unique_ptr frees the form on
// every path.
int tDialogyPlanu::VlastnostiPrvku(uint16_t kod, tPrvky &prvky, IFormularOkna *okno) {
    std::unique_ptr<QDialog> d(VytvorFormularPrvku(int16_t(kod)));
    if (!d) return -1;
    auto *f = dynamic_cast<TVecForm *>(d.get());
    if (!f) return -1;
    // The property dialogs edit a selection; the working list is lent to one without
    // taking the elements over.
    tVyber vyber(&prvky);
    // Empty slots of the list are skipped, so the selection may hold fewer elements than
    // prvky.Count().
    for (int i = 0; i < prvky.Count(); ++i)
        if (tObjektHT *e = prvky.GetItem(i)) vyber.Add(e, false);
    f->Nastav(&vyber, okno ? &okno->Okno() : nullptr, false);
    return Ok(*f) ? 1 : 0;
}

// Nothing is copied back here after OK: a change reaches the caller only through what the form
// does with the cara it was given in Nastav.
bool tDialogyPlanu::NastaveniCary(tCaraBgra &cara) {
    TNastaveniCaryForm f(nullptr, &SeznamDruhuCar());
    f.Nastav(cara, true, true, true);
    return Ok(f);
}

bool tDialogyPlanu::VyberVrstvy(tProjekt *projekt, int16_t &vrstva, IFormularOkna *okno) {
    return VrstvyForm::VyberVrstvu(projekt, vrstva, okno);
}

bool tDialogyPlanu::MnohoUhelnik(tProjekt *, tMnohoUhelnikData &data) {
    TMnohoUhelnikForm f;
    if (!Ok(f)) return false;
    data.UzavrenyNoveVrcholy = f.UzavrenyNoveVrcholy;
    data.OtevrenyNoveVrcholy = f.OtevrenyNoveVrcholy;
    data.Otoceni = f.Otoceni;
    return true;
}

// The caller's percentage is preset in the form, and a cancel leaves it as it was.
bool tDialogyPlanu::ZmenaVelikostiProcent(double &procent) {
    TZmenaVelikostiForm f;
    f.ZmenaProcent = procent;
    if (!Ok(f)) return false;
    procent = f.ZmenaProcent;
    return true;
}

bool tDialogyPlanu::VyberKategorii(tVyberKategoriiData &data) {
    TVyberKategoriiPrvkuForm f;
    // Layers are offered only when the caller asks for them and there is a project to take them
    // from.
    f.Nastav(data.Projekt, data.NabidnoutVrstvy && data.Projekt, data.Viditelnost);
    // A row starts ticked when its code is already in VybraneDruhy.
    for (const tRadekDruhu &r : data.Radky) f.PridejDruh(r.Text, r.Kod, data.VybraneDruhy.count(r.Kod) > 0);
    if (!Ok(f)) return false;
    // The form's answer replaces the old set instead of adding to it: with 3 and 7 ticked before
    // and only 7 left ticked, the set ends as 7 alone. The clearing waits for OK, so a cancel
    // keeps the old choice.
    data.VybraneDruhy.clear();
    for (int32_t kod : f.VybraneKategorie()) data.VybraneDruhy.insert(uint16_t(kod));
    data.VybraneVrstvy = f.VybraneVrstvy();
    return true;
}

// The form is given the selection, but the elements are not moved here: the caller gets the
// offsets and the two switches for the underlay and the terrain, and applies them.
bool tDialogyPlanu::PosunPrvku(tProjekt *, const tVyber &vyber, tPosunPrvkuData &data) {
    TPosunPrvkuForm f;
    f.Nastav(&vyber);
    if (!Ok(f)) return false;
    data.PosunX = f.PosunX;
    data.PosunY = f.PosunY;
    data.PosunoutDxf = f.PosunoutDxf;
    data.PosunoutTeren = f.PosunoutTeren;
    return true;
}

bool tDialogyPlanu::OtoceniPrvku(tProjekt *, const tVyber &vyber, tOtoceniPrvkuData &data) {
    TOtoceniPrvkuForm f;
    f.Nastav(&vyber);
    if (!Ok(f)) return false;
    data.UhelStupnu = f.UhelStupnu;
    data.StredX = f.StredX;
    data.StredY = f.StredY;
    data.OtocitTeren = f.OtocitTeren;
    return true;
}

bool tDialogyPlanu::ZmenaVelikostiPrvku(tProjekt *, const tVyber &vyber, tZmenaVelikostiPrvkuData &data) {
    TZmenaVelikostiPrvkuForm f;
    f.Nastav(&vyber);
    if (!Ok(f)) return false;
    data.Koeficient = f.Koeficient;
    data.ZmenaVelikostiDxf = f.ZmenaVelikostiDxf;
    data.ZmenaVelikostiTeren = f.ZmenaVelikostiTeren;
    return true;
}

bool tDialogyPlanu::ZarovnaniPrvkuVRozvrzeni(tProjekt *, tZarovnaniVRozvrzeniData &data) {
    TZarovnaniPrvkuForm f;
    if (!Ok(f)) return false;
    data.vyb_Doleva = f.vyb_Doleva;
    data.vyb_VodorovneNaStred = f.vyb_VodorovneNaStred;
    data.vyb_Doprava = f.vyb_Doprava;
    data.vyb_Nahoru = f.vyb_Nahoru;
    data.vyb_SvisleNaStred = f.vyb_SvisleNaStred;
    data.vyb_Dolu = f.vyb_Dolu;
    // The margins go by other names in the form: vyb_Vodorovne becomes OkrajH and vyb_Svisle
    // becomes OkrajV.
    data.OkrajH = f.vyb_Vodorovne;
    data.OkrajV = f.vyb_Svisle;
    return true;
}

bool tDialogyPlanu::NajitText(tNajitTextData &data) {
    TNajitTextForm f;
    // The whole structure travels both ways, so the dialog opens with the values the caller passed
    // in.
    f.vyb_Data = data;
    if (!Ok(f)) return false;
    data = f.vyb_Data;
    return true;
}

// The incoming data is not shown in the form; both fields are simply overwritten after OK.
bool tDialogyPlanu::TextKPrvkum(tTextKPrvkumData &data) {
    TTextKPrvkumForm f;
    if (!Ok(f)) return false;
    data.vyb_Text = f.vyb_Text;
    data.vyb_VelikostPisma = f.vyb_VelikostPisma;
    return true;
}

bool tDialogyPlanu::SrafovaniPodleBarvyKvetu(tProjekt *projekt, TAlphaColor barva, float &kryti, float &pomerBile) {
    TSrafovaniPodleBarvyKvetuForm f;
    f.Nastav(projekt, barva);
    if (!Ok(f)) return false;
    kryti = float(f.vyb_Kryti);
    pomerBile = float(f.vyb_PomerBile);
    return true;
}

// For the objects edited in place the caller passes a base pointer in data. One that is null or of
// another type than druh calls for gives false before any dialog opens.
bool tDialogyPlanu::Nastaveni(tDialogNastaveni druh, tProjekt *projekt, tNastaveniDialogu &data) {
    switch (druh) {
    case tDialogNastaveni::RozvrzeniTisku: {
        auto *rt = dynamic_cast<tRozvrzeniTisku *>(data.Objekt);
        if (!rt) return false;
        // A new layout (or a copy) comes last in the user's order of layouts: with the order
        // number 0 it was listed among the first.
        if (data.NovyObjekt && projekt) {
            tRozvrzeniTiskuSeznamSerazeny vsechna;
            vsechna.NaplnZ(projekt->Rozvrzeni);
            // One past the highest number in use: with 4 as the highest, the layout gets 5. An
            // empty list leaves Poradi alone, and so does a highest number of INT32_MAX, where
            // adding one would overflow. The number is set before the dialog runs, so a cancel
            // does not take it back.
            if (!vsechna.empty() && vsechna.NejvyssiPoradi() < INT32_MAX) rt->Poradi = vsechna.NejvyssiPoradi() + 1;
        }
        TRozvrzeniTiskuForm f;
        f.Nastav2(rt, projekt, data.NovyObjekt);
        return Ok(f);
    }
    case tDialogNastaveni::Vrstvy:
        return VrstvyForm::DefiniceVrstev(projekt, data.Okno);
    case tDialogNastaveni::Kategorie:
        return KategorieFrm::Otevri(projekt, data.Predvolba);
    case tDialogNastaveni::Perspektiva: {
        auto *par = dynamic_cast<tParPerspektiva0Obj *>(data.Parametry3D);
        if (!par) return false;
        TPohledPerspektivaForm f;
        f.Nastav2(par, projekt);
        return Ok(f);
    }
    case tDialogNastaveni::Axonometrie: {
        auto *par = dynamic_cast<tParAxonometrie0Obj *>(data.Parametry3D);
        if (!par) return false;
        TPohledAxonometrieForm f;
        f.Nastav2(par);
        return Ok(f);
    }
    default: {
        // The project's settings and information dialogs. A kind the program has no dialog
        // for answers Storno, but not silently: the user learns the command did nothing.
        bool nabizi = false;
        const bool ok = DialogyNastaveni::Otevri(druh, projekt, data, nabizi);
        if (!nabizi) {
            Neodpovezeno("Nastaveni", int(druh));
            UNI::ZobrazUpozorneni(QStringLiteral("Tento dialog program nenabízí; příkaz nic nezměnil."));
        }
        return ok;
    }
    }
}

QString tDialogyPlanu::VyberSouborPodkladuDxf(tProjekt *projekt) {
    // The project's own folder first: underlays usually lie beside it.
    const QString start = projekt && !projekt->NazevSouboru.isEmpty() ? QFileInfo(projekt->NazevSouboru).absolutePath()
                                                                       : SlozkaBezProjektu();
    return tSouborovyDialog::Otevrit(VzorForm::HlavniOkno(), QStringLiteral("Připojit podklad DXF"), start,
                                     QStringLiteral("Výkresy DXF (*.dxf *.DXF);;Všechny soubory (*)"));
}

int tDialogyPlanu::VyberPodkladDxf(tProjekt *, const QStringList &nazvy) {
    // The row chosen, not its text: one file attached twice (or two files of one name from
    // different folders) gives rows of one name, and the second must not edit the first.
    QInputDialog d(VzorForm::HlavniOkno());
    d.setWindowTitle(QStringLiteral("Podklad DXF"));
    d.setLabelText(QStringLiteral("Připojený podklad:"));
    d.setComboBoxItems(nazvy);
    d.setComboBoxEditable(false);
    if (d.exec() != QDialog::Accepted) return -1;
    auto *seznam = d.findChild<QComboBox *>();
    // With rows A, B, A and the third chosen, currentIndex() gives 2, while a search by text would
    // give 0. The search only serves if Qt's combo box is not found among the dialog's children.
    return seznam ? seznam->currentIndex() : int(nazvy.indexOf(d.textValue()));
}

tVysledekPodkladuDxf tDialogyPlanu::PodkladDxf(tProjekt *projekt, int index, bool novy) {
    auto *seznam = projekt ? dynamic_cast<tDxfList *>(projekt->PripojeneDXF.get()) : nullptr;
    // A missing list or an index outside 0 to Count() - 1 is answered as a cancel, before GetItem
    // is reached.
    if (!seznam || index < 0 || index >= seznam->Count()) return tVysledekPodkladuDxf::Zrusit;
    TPodkladDxfForm f;
    f.Nastav(seznam->GetItem(index), novy);
    // The exit code is read directly because there are three answers. This method only reports
    // Odpojit; detaching the underlay is left to the caller, and closing the window any other way
    // counts as Zrusit.
    const int vysledek = f.exec();
    if (vysledek == ModalniVysledek::mrOk) return tVysledekPodkladuDxf::Ok;
    if (vysledek == TPodkladDxfForm::mrOdpojit) return tVysledekPodkladuDxf::Odpojit;
    return tVysledekPodkladuDxf::Zrusit;
}
