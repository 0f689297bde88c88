// View and display: the scale, scrolling, new and closed windows, the default tool, the
// colour scheme, the display switches of the plan and the guide lines.
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "core/Obalky.h"
#include "elements/landscape/FotoRostliny.h"
#include "planview/Pohled3D.h"
#include "planview/ui/PohledyForm.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/VyberMeritka.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/PohledyKamery.h"
#include "project/KodyPrvku.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"

namespace {
void ZadatMeritko(const tPrikazOkna &k) {
    TVyberMeritkaForm d(&k.Form);
    d.mer = k.Okno.Meritko > 0 ? k.Okno.Meritko : 100;
    if (d.exec() == ModalniVysledek::mrOk) k.Form.NastavMeritko(d.mer);
}

void NoveOknoPudorys(const tPrikazOkna &k) {
    if (k.Typ != toPudorys) k.Projekt->Deselect(&k.Form);
    k.Projekt->VytvorNoveOkno_Pudorys();
}

// The camera view the selection ends with, none when it ends with another element.
tPohled *VybranyPohled(tProjekt *p) {
    tObjektHT *posledni = p->Vyber.Count() > 0 ? p->Vyber.LastItem() : nullptr;
    const uint16_t druh = posledni ? posledni->WhoAmI(nullptr, p) : 0;
    return druh == kpPohledPerspektiva || druh == kpPohledAxonometrie ? dynamic_cast<tPohled *>(posledni) : nullptr;
}

using PohledyForm::UkazPohled;

// A selected camera view in a plan opens its own window; otherwise the kind last used.
void Zapnout3D(const tPrikazOkna &k) {
    if (k.Typ != toPudorys && k.Typ != toTeren) return;
    tProjekt *p = k.Projekt;
    if (tPohled *pohled = k.Typ == toPudorys ? VybranyPohled(p) : nullptr) {
        UkazPohled(p, pohled);
        return;
    }
    PosliPrikaz(&k.Form, p->LastPerspektiva ? pkNoveOknoPerspektiva : pkNoveOknoAxonometrie, 0);
}

// The selected element's photos, or for a camera view its window.
void FotoNeboPohled(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    if (tPohled *pohled = VybranyPohled(p)) {
        UkazPohled(p, pohled);
        return;
    }
    if (p->Vyber.Count() > 0)
        if (tObjektHT *o = p->Vyber.LastItem())
            if (!FotoRostliny::UkazObrazky(p, o)) o->UkazFoto(p);
}

// What the plan window a new 3D window is asked from shows on the screen, in plan
// coordinates; none from a window of another kind or a plan not on the screen.
std::optional<tObalka> VyrezPlanu(const tPrikazOkna &k) {
    const tPlatno &plan = k.Form.Platno();
    if (k.Typ != toPudorys || !k.Form.isVisible() || !std::isfinite(plan.LimX1) || !std::isfinite(plan.LimX2) ||
        !std::isfinite(plan.LimY1) || !std::isfinite(plan.LimY2) || plan.LimX1 == plan.LimX2 || plan.LimY1 == plan.LimY2)
        return std::nullopt;
    return tObalka{std::min(plan.LimX1, plan.LimX2), std::min(plan.LimY1, plan.LimY2), std::max(plan.LimX1, plan.LimX2),
                   std::max(plan.LimY1, plan.LimY2)};
}

void NoveOknoAxonometrie(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    p->Deselect(&k.Form);
    tParAxonometrieObj par;
    if (p->LastAxonDataObj) par.Assign(p->LastAxonDataObj.get());
    const bool vychozi = Pohled3D::JeVychozi(par);
    IFormularOkna *okno = p->VytvorNoveOkno_Axon(&par);
    // A project that never had an axonometry opens on what the plan it is asked from shows
    // (an underlay far away in national coordinates would otherwise leave the garden a speck
    // or out of sight), or on its whole garden when that plan shows none of it; never on the
    // plan's origin.
    auto *axon = dynamic_cast<TZobrazeniAxonForm *>(okno);
    if (!axon || !vychozi) return;
    if (const std::optional<tObalka> vyrez = VyrezPlanu(k)) axon->UkazCastZahrady(*vyrez);
    else axon->UkazCelouZahradu();
}

void NoveOknoPerspektiva(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    p->Deselect(&k.Form);
    tParPerspektivaObj par;
    // The last perspective; a project that never had one is first seen from outside, looking
    // at what the plan it is asked from shows.
    const std::optional<tObalka> vyrez = VyrezPlanu(k);
    Pohled3D::ProNoveOkno(*p, par, vyrez ? &*vyrez : nullptr);
    p->VytvorNoveOkno_Persp(&par);
}

// The scheme belongs to the kind of window: every window of the kind takes it.
void BarevneSchema(const tPrikazOkna &k) {
    bool zmeneno = false;
    ConfigDat::Config().NastavBarevneSchema(k.Typ, k.Kod == pkPozadiSvetle, zmeneno);
    if (!zmeneno) return;
    // Every open window of the kind, of whichever project, takes the new colours.
    for (QWidget *okno : QApplication::topLevelWidgets()) {
        std::vector<TZobrazeniForm *> formulare;
        if (auto *f = dynamic_cast<TZobrazeniForm *>(okno)) formulare.push_back(f);
        for (QWidget *w : okno->findChildren<QWidget *>())
            if (auto *f = dynamic_cast<TZobrazeniForm *>(w)) formulare.push_back(f);
        for (TZobrazeniForm *f : formulare)
            if (f->Okno().Projekt && f->Okno().Info.fTypOkna == k.Typ) f->ZmenilaSeKonfigurace();
    }
    // Kept for the next start when the user lets the settings save themselves (a failure
    // to write is reported there, and the scheme stays for this run).
    // Without a settings folder (none was found at start) there is nowhere to keep it.
    if (const QString slozka = tConfig::SlozkaProUlozeni(); ConfigDat::Config().AutoSaveCfg && !slozka.isEmpty())
        ConfigDat::Config().UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
}

void OvladaciPrvkyPodleOkna(const tPrikazOkna &k) {
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno()) h->NastavOvladaciPrvky(&k.Form);
}

const tRadekPrikazu kPrikazyZobrazeni[] = {
    // Scale and scrolling.
    {pkZvetsitZobrazeni, [](const tPrikazOkna &k) { k.Form.ZvetsiMeritko(); }, false},
    {pkZmensitZobrazeni, [](const tPrikazOkna &k) { k.Form.ZmensiMeritko(); }, false},
    {pkZadatMeritko, ZadatMeritko, false},
    {pkPosunVlevo, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(-1, 0, 1); }, false},
    {pkPosunVpravo, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(1, 0, 1); }, false},
    {pkPosunNahoru, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(0, -1, 1); }, false},
    {pkPosunDolu, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(0, 1, 1); }, false},
    {pkPosunVlevoRychle, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(-1, 0, 10); }, false},
    {pkPosunVpravoRychle, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(1, 0, 10); }, false},
    {pkPosunNahoruRychle, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(0, -1, 10); }, false},
    {pkPosunDoluRychle, [](const tPrikazOkna &k) { k.Form.PosunPosuvniky(0, 1, 10); }, false},
    {pkUkazVybrane, [](const tPrikazOkna &k) { k.Form.UkazVybranePrvky(); }, false},
    {pkGpsMojePozice, [](const tPrikazOkna &k) { k.Form.MojePoziceDleGps(); }, true},
    // Windows.
    {pkMaximalizovatOkno, [](const tPrikazOkna &k) { k.Form.showMaximized(); }, false},
    {pkVelikostOkna, [](const tPrikazOkna &k) { k.Form.ZmenVelikostOkna(); }, false},
    {pkZavritOkno, [](const tPrikazOkna &k) { k.Form.ZavriOkno(); }, false},
    {pkAktivovatOkno, [](const tPrikazOkna &k) { k.Form.activateWindow(); k.Form.setFocus(); }, false},
    {pkZmenaSchranky, OvladaciPrvkyPodleOkna, false},
    {pkNoveOknoPudorys, NoveOknoPudorys, true},
    {pkZapnout3D, Zapnout3D, true},
    {pkFotoNeboPohled, FotoNeboPohled, true},
    {pkPohledy, PohledyForm::ZmenPohledy, true},
    {pkNoveOknoAxonometrie, NoveOknoAxonometrie, true},
    {pkNoveOknoPerspektiva, NoveOknoPerspektiva, true},
    // The tool that the next left press on an empty selection starts.
    {pkNastrojZvetseni, [](const tPrikazOkna &k) { k.Form.NastavNovouObsluhu(1); }, false},
    {pkNastrojMereni, [](const tPrikazOkna &k) { if (!k.Je3D) k.Form.NastavNovouObsluhu(0); }, false},
    {pkNastrojVyber, [](const tPrikazOkna &k) { if (!k.Je3D) k.Form.NastavNovouObsluhu(3); }, false},
    {pkNastrojPosun, [](const tPrikazOkna &k) { k.Form.NastavNovouObsluhu(2); }, false},
    {pkNastrojOtaceniAxonometrie,
     [](const tPrikazOkna &k) {
         if (k.Typ == toAxonometrie) k.Form.NastavNovouObsluhu(TZobrazeniAxonForm::kObsluhaOtaceni);
     },
     false},
    // What the plan shows.
    {pkPozadiTmave, BarevneSchema, false},
    {pkPozadiSvetle, BarevneSchema, false},
    {pkZobrazeniSrafovani, [](const tPrikazOkna &k) { k.Projekt->ZobrazeniSrafovaniPrepni(&k.Form); }, true},
    {pkZobrazeniBezpecnostnichZon,
     [](const tPrikazOkna &k) { k.Projekt->ZobrazeniBezpecnostnichZonPrepni(&k.Form); }, true},
    {pkZobrazeniDxf, [](const tPrikazOkna &k) { k.Projekt->ZobrazeniDxfPrepni(&k.Form); }, true},
    {pkZobrazeniWms, [](const tPrikazOkna &k) { k.Projekt->ZobrazeniWmsPrepni(&k.Form); }, true},
    {pkZobrazeniCiselRostlin, [](const tPrikazOkna &k) { k.Projekt->ZobrazeniCiselRostlinPrepni(&k.Form); }, true},
    // Attached DXF drawings: attaching one, and the dialog of one (the argument: its place
    // in the list plus one; 0 asks which).
    {pkPripojitPodkladDxf, [](const tPrikazOkna &k) { k.Projekt->PripojitPodkladDxf(&k.Form); }, true},
    {pkUpravitPodkladDxf, [](const tPrikazOkna &k) { k.Projekt->UpravitPodkladDxf(&k.Form, k.Argument - 1); }, true},
    // Guide lines, in the plan or in the layout the window shows.
    {pkVodiciVodorovna,
     [](const tPrikazOkna &k) { VodiciCary::PridejVodiciCaru(k.Projekt, &k.Form, k.Rozvrzeni, vCaraVodorovnaPrimka); },
     false},
    {pkVodiciSvisla,
     [](const tPrikazOkna &k) { VodiciCary::PridejVodiciCaru(k.Projekt, &k.Form, k.Rozvrzeni, vCaraSvislaPrimka); },
     false},
    {pkVodiciSikma,
     [](const tPrikazOkna &k) { VodiciCary::PridejVodiciCaru(k.Projekt, &k.Form, k.Rozvrzeni, vCaraSikmaPrimka); },
     false},
    {pkVodiciKruznice,
     [](const tPrikazOkna &k) { VodiciCary::PridejVodiciCaru(k.Projekt, &k.Form, k.Rozvrzeni, vCaraKruznice); }, false},
    {pkOdstranitVodiciCary,
     [](const tPrikazOkna &k) {
         if (!VodiciCary::OdstranVodiciCary(k.Projekt, k.Rozvrzeni, &k.Form))
             Prikazy::Oznam(QStringLiteral("V okně nejsou žádné vodicí čáry, které by šlo odstranit."));
     },
     false},
    {pkPrichytavatKVodicimCaram, [](const tPrikazOkna &k) { VodiciCary::PrepniPrichytavani(k.Projekt, k.Rozvrzeni); },
     false},
    {pkOtocitVodiciCaru,
     [](const tPrikazOkna &k) {
         if (!VodiciCary::OtocVodiciCaru(k.Projekt, k.Rozvrzeni, &k.Form))
             Prikazy::Oznam(QStringLiteral("Není zadána žádná šikmá vodicí čára ani vodicí kružnice, kterou by šlo otočit."));
     },
     false},
};
} // namespace

std::span<const tRadekPrikazu> Prikazy::Zobrazeni() { return kPrikazyZobrazeni; }
