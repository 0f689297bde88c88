// Project edits: selection, element shapes and alignment, layers, plant numbers and their
// labels, settings, the clipboard, undo and saving.
#include "planview/ui/Prikazy.h"

#include <algorithm>
#include <vector>

#include "planview/ui/ZobrazeniForm.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/KrokNastaveni.h"
#include "project/CastiObrazu.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/Undo.h"
#include "project/Vykres.h"
#include "project/Vrstvy.h"

namespace {
using Prikazy::Oznam;

void PrepocitatCislaAPrekreslit(const tPrikazOkna &k) {
    k.Projekt->PrepocitejCislaRostlinKrokem(&k.Form);
    k.Projekt->AktualizovatSeznamRostlin();
    k.Projekt->PrekresliVsechny(false);
}

// Renumbering leaves numbers that were already in order as they were: the user still learns
// that it ran.
void Precislovat(const tPrikazOkna &k) {
    PrepocitatCislaAPrekreslit(k);
    Oznam(QStringLiteral("Rostliny jsou přečíslovány."));
}

// The check marks the elements that break a protection zone (when the drawing marks faulty
// elements); how many it found is said either way.
void ZkontrolovatOchrannaPasma(const tPrikazOkna &k) {
    // The marks it changes are one undo step of their own.
    const int chybnych = k.Projekt->ZkontrolujVsechnyPrvkyKrokem(&k.Form);
    Oznam(chybnych == 0 ? QStringLiteral("Ochranná pásma jsou v pořádku: žádný prvek je neporušuje.")
                        : QStringLiteral("Ochranná pásma porušuje prvků: %1.").arg(chybnych));
}

// The grid goes to the active point or element; without one it returns to its origin and
// angle 0, and when it is there already the user is told what the command needs.
void PosunRastru(const tPrikazOkna &k, bool pocatek) {
    tProjekt *p = k.Projekt;
    double x = 0, y = 0;
    tObjektHT *prvek = nullptr;
    const bool vNule = pocatek ? p->Rastr.PlusX == 0 && p->Rastr.PlusY == 0 : p->Rastr.OtoceniStupne == 0;
    if (!p->DejSouradniceAktivnihoBodu(x, y, prvek) && vNule) {
        Oznam(pocatek ? QStringLiteral("Vyberte bod či prvek, do kterého se má posunout počátek rastru.")
                      : QStringLiteral("Vyberte bod či prvek, podle kterého se má rastr otočit."));
        return;
    }
    p->PosunRastr(&k.Form, pocatek);
}

// The settings dialog opens on the page the code names; the age and the month its pages set
// show in the main window's panes.
void OtevriNastaveniProjektu(const tPrikazOkna &k) {
    k.Projekt->ZmenNastaveni(k.Kod, &k.Form);
    k.Form.UKAZ_STAV();
    k.Projekt->UkazDatumACas();
}

void ZrusitVyber(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    if (p->Vyber.Count() == 0) return;
    for (int i = 0; i < p->Vyber.Count(); ++i)
        if (tObjektHT *o = p->Vyber.GetItem(i)) o->Sel = 0;
    p->Vyber.Clear();
    CastiObrazu::VyvolejPrekresleniVsech(*p, coPrvkyNevybrane);
}

// The layer chosen in the main window's box: the working layer, or the selection's layer.
void VrstvaZBoxu(const tPrikazOkna &k) {
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno()) {
        const int16_t vrstva = h->VybranaVrstva();
        if (vrstva >= 0) k.Projekt->VrstvaVybrana(&k.Form, vrstva);
    }
    k.Form.activateWindow();
    k.Form.setFocus();
}

// The six lengths of the leader line follow one another from 1.
void DelkaVynaseciCary(const tPrikazOkna &k) {
    k.Projekt->CislovaniVolbaVynaseciCaraDelka(&k.Form, k.Kod - pkVynaseciCaraVypnout, false);
}

void ZarovnaniKoty(const tPrikazOkna &k) {
    k.Projekt->CislovaniVolbaZarovnani(&k.Form, uint8_t(k.Kod - pkKotaZarovnaniAutomaticky));
}

void NastavFormatSouradnic(const tPrikazOkna &k) {
    const tFormatSouradnic f = k.Kod == pkSouradniceLokalni ? souLokalni
                               : k.Kod == pkSouradniceJtsk  ? souJtsk
                               : k.Kod == pkSouradniceWgs84 ? souWgs84
                                                            : souUtm;
    if (f != souLokalni && !k.Projekt->Vykres.JeGpsPoziceZadana())
        UNI::ZobrazUpozorneni(QStringLiteral("Před tím, než přepnete do tohoto souřadného systému, musíte v "
                                             "nastavení zadat pozici pozemku."));
    else if (k.Projekt->Vykres.FormatSouradnic != f) {
        // The format is saved with the project: a switch must not be lost by closing without
        // the question to save.
        tKrokNastaveni krok(*k.Projekt, &k.Form, [](tProjekt &p, TStream &s) { p.Vykres.Put(s); },
                            [](tProjekt &p, TStream &s) { p.Vykres.Get(s); },
                            [](tProjekt &p) { p.PrekresliVsechny(false); });
        k.Projekt->Vykres.FormatSouradnic = f;
        krok.Potvrd();
    }
}

// The month, the plants' age and the sun's time of day are the drawing's and saved with the
// project: each press is an undo step of its own, as every other command is, so that Ctrl+Z
// goes back press by press as the user pressed. A press that changes nothing (the age at its
// limit) takes none.
void ZmenDatum(const tPrikazOkna &k, int roky, int mesice) {
    tKrokNastaveni krok(
        *k.Projekt, &k.Form,
        [](tProjekt &p, TStream &s) { WriteValues(s, p.Vykres.AktMesic, p.Vykres.Stari, uint8_t(p.Vykres.Realna)); },
        [](tProjekt &p, TStream &s) {
            p.Vykres.AktMesic = ReadValueStrict<int16_t>(s);
            p.Vykres.Stari = ReadValueStrict<int16_t>(s);
            p.Vykres.Realna = ReadValueStrict<uint8_t>(s) != 0;
        },
        // The age changes the plants' sizes: every window, the 3D ones too, works its drawing out anew.
        [](tProjekt &p) { p.PrekresliVsechny(true); });
    k.Projekt->ZmenDatum(roky, mesice);
    krok.Potvrd();
}

void ZmenCas(const tPrikazOkna &k, int minuty) {
    tKrokNastaveni krok(
        *k.Projekt, &k.Form, [](tProjekt &p, TStream &s) { WriteValues(s, p.Stiny.Cas.Hodiny, p.Stiny.Cas.Minuty); },
        [](tProjekt &p, TStream &s) {
            p.Stiny.Cas.Hodiny = ReadValueStrict<int16_t>(s);
            p.Stiny.Cas.Minuty = ReadValueStrict<int16_t>(s);
        },
        [](tProjekt &p) {
            if (p.Stiny.Akt) p.PrekresliVsechny3D(false);
        });
    k.Projekt->ZmenCas(minuty);
    krok.Potvrd();
}

// A step taken back or done again may have been one of the date, the age or the time of day
// (these keys, the settings' pages, the shadows dialog): the main window's panes show them anew.
void ZpetNeboZnovu(const tPrikazOkna &k, bool zpet) {
    if (zpet) k.Projekt->Undo(&k.Form);
    else k.Projekt->Redo(&k.Form);
    k.Projekt->UkazDatumACas();
}

// Every row needs the project.
const tRadekPrikazu kPrikazyProjektu[] = {
    // Layers and the settings dialogs.
    {pkVrstvy, [](const tPrikazOkna &k) { k.Projekt->ZmenVrstvy(&k.Form); }, true},
    {pkVrstvaPrvku, [](const tPrikazOkna &k) { k.Projekt->EditVrstva(&k.Form); }, true},
    {pkVrstvaZBoxu, VrstvaZBoxu, true},
    {pkNastaveniProjektu, OtevriNastaveniProjektu, true},
    {pkNastaveniStariRostlin, OtevriNastaveniProjektu, true},
    {pkNastaveniMesice, OtevriNastaveniProjektu, true},
    {pkRastr, [](const tPrikazOkna &k) { k.Projekt->ZmenRastr(&k.Form); k.Form.UKAZ_STAV(); }, true},
    {pkBarvyCar, [](const tPrikazOkna &k) { k.Projekt->ZmenBarvyCary(&k.Form); }, true},
    {pkSadovnickeHodnoty, [](const tPrikazOkna &k) { k.Projekt->ZmenSadHodnoty(&k.Form); }, true},
    {pkInfoProjektu, [](const tPrikazOkna &k) { k.Projekt->InfoOProjektu(); }, true},
    {pkOznaceniZavlah, [](const tPrikazOkna &k) { k.Projekt->NastavOznaceniZavlah(&k.Form); }, true},
    {pkOchrannaPasma, [](const tPrikazOkna &k) { k.Projekt->ZmenOchrannaPasma(&k.Form); }, true},
    {pkZkontrolovatOchrannaPasma, ZkontrolovatOchrannaPasma, true},
    {pkSouradniceLokalni, NastavFormatSouradnic, true},
    {pkSouradniceJtsk, NastavFormatSouradnic, true},
    {pkSouradniceWgs84, NastavFormatSouradnic, true},
    {pkSouradniceUtm, NastavFormatSouradnic, true},
    {pkPosunPocatkuRastru, [](const tPrikazOkna &k) { PosunRastru(k, true); }, true},
    {pkOtocitRastr, [](const tPrikazOkna &k) { PosunRastru(k, false); }, true},
    // The plan's date and time of day.
    {pkRokPozdeji, [](const tPrikazOkna &k) { ZmenDatum(k, 1, 0); }, true},
    {pkRokDrive, [](const tPrikazOkna &k) { ZmenDatum(k, -1, 0); }, true},
    {pkMesicPozdeji, [](const tPrikazOkna &k) { ZmenDatum(k, 0, 1); }, true},
    {pkMesicDrive, [](const tPrikazOkna &k) { ZmenDatum(k, 0, -1); }, true},
    {pkCasPozdeji, [](const tPrikazOkna &k) { ZmenCas(k, 30); }, true},
    {pkCasDrive, [](const tPrikazOkna &k) { ZmenCas(k, -30); }, true},
    // The file and the undo list.
    {pkUlozit, [](const tPrikazOkna &k) { k.Projekt->Uloz(false); }, true},
    {pkUlozitJako, [](const tPrikazOkna &k) { k.Projekt->Uloz(true); }, true},
    {pkZavritProjekt, [](const tPrikazOkna &k) { k.Projekt->Zavri(); }, true},
    {pkZpet, [](const tPrikazOkna &k) { ZpetNeboZnovu(k, true); }, true},
    {pkOpakovat, [](const tPrikazOkna &k) { ZpetNeboZnovu(k, false); }, true},
    // Plant numbers.
    {pkPrekreslit, PrepocitatCislaAPrekreslit, true},
    {pkPrecislovat, Precislovat, true},
    {pkCislovani, [](const tPrikazOkna &k) { k.Projekt->NastavCislovani(&k.Form); }, true},
    {pkRucneZadatCislo, [](const tPrikazOkna &k) { k.Projekt->PrvekRucneZadatCislo(&k.Form); }, true},
    // Selection.
    {pkVybratVse, [](const tPrikazOkna &k) { k.Projekt->Select_Viditelne(&k.Form); }, true},
    {pkVybratPracovniVrstvu, [](const tPrikazOkna &k) { k.Projekt->Select_PracovniVrstvu(&k.Form); }, true},
    {pkVybratStejneRostliny, [](const tPrikazOkna &k) { k.Projekt->Select_StejneRostliny(&k.Form); }, true},
    {pkVybratPodleKategorie, [](const tPrikazOkna &k) { k.Projekt->Select_PodleKategorie(&k.Form); }, true},
    {pkVybratStejneSrafovane, [](const tPrikazOkna &k) { k.Projekt->Select_StejneSrafovane(&k.Form); }, true},
    {pkZrusitVyber, ZrusitVyber, true},
    {pkNajitText, [](const tPrikazOkna &k) { if (k.Typ == toPudorys || k.JeRozvrzeni)
                        k.Projekt->NajitText(&k.Form, k.Okno.Prvky ? k.Okno.Prvky : &k.Projekt->VsechnyPrvky); }, true},
    // The selected elements: delete, clipboard (not in the 3D windows), order, dialogs.
    {pkVlastnostiPrvku, [](const tPrikazOkna &k) { k.Projekt->EDIT(&k.Form); }, true},
    {pkOdstranit, [](const tPrikazOkna &k) { k.Projekt->ZrusPrvky(&k.Form, &k.Projekt->Vyber); }, true},
    {pkKopirovat, [](const tPrikazOkna &k) { if (!k.Je3D) k.Projekt->CopyToClipboard(); }, true},
    {pkVyjmout, [](const tPrikazOkna &k) { if (!k.Je3D) k.Projekt->CutToClipboard(&k.Form); }, true},
    {pkVlozit, [](const tPrikazOkna &k) { if (!k.Je3D) {
        const Prikazy::tKrokPred pred = Prikazy::KrokPred(*k.Projekt);
        k.Projekt->PasteFromClipboard(&k.Form);
        Prikazy::UkazVrstvyVybranych(k, pred); } }, true},
    {pkDuplikovat, [](const tPrikazOkna &k) { if (!k.Je3D) {
        const Prikazy::tKrokPred pred = Prikazy::KrokPred(*k.Projekt);
        k.Projekt->Duplikovat(&k.Form);
        Prikazy::UkazVrstvyVybranych(k, pred); } }, true},
    {pkDoPopredi, [](const tPrikazOkna &k) { k.Projekt->PrenestDoPopredi(&k.Form); }, true},
    {pkDoPozadi, [](const tPrikazOkna &k) { k.Projekt->PrenestDoPozadi(&k.Form); }, true},
    {pkBarvaCaryPrvku, [](const tPrikazOkna &k) { k.Projekt->EditBarvaCara(&k.Form); }, true},
    {pkUhelPrvku, [](const tPrikazOkna &k) { k.Projekt->EditUhel(&k.Form); }, true},
    {pkPosunPrvku, [](const tPrikazOkna &k) { k.Projekt->PosunPrvku(&k.Form); }, true},
    {pkZmenaVelikostiPrvku, [](const tPrikazOkna &k) { k.Projekt->ZmenaVelikostiPrvku(&k.Form); }, true},
    {pkOtoceniPrvku, [](const tPrikazOkna &k) { k.Projekt->OtoceniPrvku(&k.Form); }, true},
    {pkTextKPrvkum, [](const tPrikazOkna &k) {
        const Prikazy::tKrokPred pred = Prikazy::KrokPred(*k.Projekt);
        k.Projekt->TextKPrvkum(&k.Form);
        Prikazy::UkazVrstvyVybranych(k, pred); }, true},
    {pkGpsPresunoutPrvek, [](const tPrikazOkna &k) { k.Projekt->PresunPrvekDleGps(&k.Form); }, true},
    {pkZarovnatDoleva,
     [](const tPrikazOkna &k) { k.Projekt->ZarovnaniPrvkuNavzajem(&k.Form, zzZarovnaniDoleva); }, true},
    {pkZarovnatDoprava,
     [](const tPrikazOkna &k) { k.Projekt->ZarovnaniPrvkuNavzajem(&k.Form, zzZarovnaniDoprava); }, true},
    {pkZarovnatVodorovneNaStred,
     [](const tPrikazOkna &k) { k.Projekt->ZarovnaniPrvkuNavzajem(&k.Form, zzZarovnaniVodorovneNaStred); }, true},
    {pkZarovnatNahoru,
     [](const tPrikazOkna &k) { k.Projekt->ZarovnaniPrvkuNavzajem(&k.Form, zzZarovnaniNahoru); }, true},
    {pkZarovnatDolu, [](const tPrikazOkna &k) { k.Projekt->ZarovnaniPrvkuNavzajem(&k.Form, zzZarovnaniDolu); }, true},
    {pkZarovnatSvisleNaStred,
     [](const tPrikazOkna &k) { k.Projekt->ZarovnaniPrvkuNavzajem(&k.Form, zzZarovnaniSvisleNaStred); }, true},
    // Hatching.
    {pkOtocitSrafovani, [](const tPrikazOkna &k) { k.Projekt->OtocSrafy(&k.Form, 15); }, true},
    {pkSrovnatSrafovani, [](const tPrikazOkna &k) { k.Projekt->ZmenOtoceniSraf(&k.Form); }, true},
    {pkSrafovaniPodleBarvyKvetu, [](const tPrikazOkna &k) { k.Projekt->SrafovaniPodleBarvyKvetu(&k.Form); }, true},
    // What the next left press does, and snapping.
    {pkVynutitPresun, [](const tPrikazOkna &k) { k.Projekt->VynutTypAkce(&k.Form, aPresun); }, true},
    {pkVynutitPresunBodu, [](const tPrikazOkna &k) { k.Projekt->VynutTypAkce(&k.Form, aBodPresun); }, true},
    {pkVynutitPridaniBodu, [](const tPrikazOkna &k) { k.Projekt->VynutTypAkce(&k.Form, aBodNovy); }, true},
    {pkPrichytavatVrchol, [](const tPrikazOkna &k) { k.Projekt->PrichytavatVrcholPrepni(&k.Form); }, true},
    {pkPrichytavatOblouk, [](const tPrikazOkna &k) { k.Projekt->PrichytavatObloukPrepni(&k.Form); }, true},
    {pkPrichytavatBodVlozeni, [](const tPrikazOkna &k) { k.Projekt->PrichytavatBodVlozeniPrepni(&k.Form); }, true},
    {pkPrichytavatCaru, [](const tPrikazOkna &k) { k.Projekt->PrichytavatCaruPrepni(&k.Form); }, true},
    // Plant number labels of the selected plants.
    {pkKotaAutomaticka,
     [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynesenaKota(&k.Form, false, false); }, true},
    {pkKotaVynesenaSCarami,
     [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynesenaKota(&k.Form, true, false); }, true},
    {pkKotaVynesenaBezCar,
     [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynesenaKota(&k.Form, true, true); }, true},
    {pkKotaPodtrzeniZapnout, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaPodtrzeni(&k.Form, true); }, true},
    {pkKotaPodtrzeniVypnout, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaPodtrzeni(&k.Form, false); }, true},
    {pkVynaseciCaraZapnout, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynaseciCara(&k.Form, true); }, true},
    {pkVynaseciCaraVypnout, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynaseciCara(&k.Form, false); }, true},
    {pkDelkaVynaseciCary1, DelkaVynaseciCary, true},
    {pkDelkaVynaseciCary2, DelkaVynaseciCary, true},
    {pkDelkaVynaseciCary3, DelkaVynaseciCary, true},
    {pkDelkaVynaseciCary4, DelkaVynaseciCary, true},
    {pkDelkaVynaseciCary5, DelkaVynaseciCary, true},
    {pkDelkaVynaseciCary6, DelkaVynaseciCary, true},
    {pkDelkaVynaseciCaryZmensit,
     [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynaseciCaraDelka(&k.Form, -0.5, true); }, true},
    {pkDelkaVynaseciCaryZvetsit,
     [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVynaseciCaraDelka(&k.Form, 0.5, true); }, true},
    {pkUhelVynaseciCary, [](const tPrikazOkna &k) { k.Projekt->CislovaniUhelVynaseciCary(&k.Form, k.Argument); }, true},
    {pkOtocitTextKoty, [](const tPrikazOkna &k) { k.Projekt->CislovaniUhelKoty(&k.Form, k.Argument); }, true},
    {pkKotaZarovnaniAutomaticky, ZarovnaniKoty, true},
    {pkKotaZarovnaniVlevo, ZarovnaniKoty, true},
    {pkKotaZarovnaniNaStred, ZarovnaniKoty, true},
    {pkKotaZarovnaniVpravo, ZarovnaniKoty, true},
    {pkKotaDovnitrAutomaticky,
     [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVzdyDovnitr(&k.Form, false); }, true},
    {pkKotaVzdyDovnitr, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaVzdyDovnitr(&k.Form, true); }, true},
    {pkKotaMimoKmen, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaPresKmen(&k.Form, false); }, true},
    {pkKotaPresKmen, [](const tPrikazOkna &k) { k.Projekt->CislovaniVolbaPresKmen(&k.Form, true); }, true},
    // Shape of the selected elements or of the active vertex.
    {pkVymazatBod, [](const tPrikazOkna &k) { k.Projekt->VYMAZBOD(&k.Form); }, true},
    {pkBodOblouk, [](const tPrikazOkna &k) { k.Projekt->ZmenBod(&k.Form, 1); }, true},
    {pkBodVrchol, [](const tPrikazOkna &k) { k.Projekt->ZmenBod(&k.Form, 0); }, true},
    {pkOblouky, [](const tPrikazOkna &k) { k.Projekt->ZmenBody(&k.Form, 1); }, true},
    {pkVrcholy, [](const tPrikazOkna &k) { k.Projekt->ZmenBody(&k.Form, 0); }, true},
    {pkZmenaVelikostiProcent, [](const tPrikazOkna &k) { k.Projekt->ZmenVelikostPrvku(&k.Form); }, true},
    {pkPravidelnyTvar, [](const tPrikazOkna &k) { k.Projekt->MnohoUhelnik(&k.Form); }, true},
    {pkRozdelitPrvek, [](const tPrikazOkna &k) { k.Projekt->RozdeleniPrvku(&k.Form); }, true},
    {pkObratitCaru, [](const tPrikazOkna &k) { k.Projekt->PretoceniPrvku(&k.Form); }, true},
    {pkPreklopitVodorovne, [](const tPrikazOkna &k) { k.Projekt->PreklopitVodorovne(&k.Form); }, true},
    {pkPreklopitSvisle, [](const tPrikazOkna &k) { k.Projekt->PreklopitSvisle(&k.Form); }, true},
    {pkVratitVychoziTvar, [](const tPrikazOkna &k) { k.Projekt->VratitVychoziTvar(&k.Form); }, true},
};
} // namespace

std::span<const tRadekPrikazu> Prikazy::Projektu() { return kPrikazyProjektu; }

Prikazy::tKrokPred Prikazy::KrokPred(const tProjekt &p) {
    const tUndoZaznamy &u = p.UndoZaznamy;
    return {u.AktPozice, u.AktPozice > 0 ? u[u.AktPozice - 1] : nullptr};
}

void Prikazy::UkazVrstvyVybranych(const tPrikazOkna &k, const tKrokPred &pred) {
    tProjekt *p = k.Projekt;
    const tViditelnostVrstev *vid = k.Form.ViditelnostVrstev();
    if (!p || !vid || !k.Rozvrzeni || !dynamic_cast<IRozvrzeniKresleni *>(k.Rozvrzeni)) return;
    tUndoZaznamy &u = p->UndoZaznamy;
    if (u.AktPozice <= 0 || (u.AktPozice <= pred.Pozice && u[u.AktPozice - 1] == pred.Posledni)) return;
    std::vector<int16_t> vrstvy;
    for (int i = 0; i < p->Vyber.Count(); ++i)
        if (const tObjektHT *e = p->Vyber.GetItem(i)) {
            const int16_t v = e->PlatnaVrstva(p);
            if (v >= 0 && !vid->JeViditelna(v) && std::find(vrstvy.begin(), vrstvy.end(), v) == vrstvy.end())
                vrstvy.push_back(v);
        }
    if (vrstvy.empty()) return;
    // The layout is found by its id at each swap: an undo of another step may have put a new
    // object in its place.
    const auto ukaz = [p, id = k.Rozvrzeni->IdPrvku(), vrstvy](bool ukazat) {
        if (auto *rt = dynamic_cast<IRozvrzeniKresleni *>(p->Rozvrzeni.NajdiPrvek(id)))
            for (int16_t v : vrstvy) rt->UkazVrstvu(v, ukazat);
        p->PrekresliVsechny(false);
    };
    ukaz(true);
    u.DoplnProhozeniViditelnosti([ukaz, ukazano = true]() mutable {
        ukazano = !ukazano;
        ukaz(ukazano);
    });
    p->SetZmeneno(true);
}
