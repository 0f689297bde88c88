// The terrain: its display switches in the terrain and 3D windows, the entry mode, the kind
// of the selected edges and the commands that act on the whole terrain a window shows.
#include <type_traits>

#include "core/Stream.h"
#include "core/UNI.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/Vykres.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "terrain3d/ui/TerenForm.h"

namespace {
void ObnovStatusHlavnihoOkna() {
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->ObnovStatus();
}

void OvladaciPrvkyPodleTerenu(const tPrikazOkna &k) {
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno()) h->NastavOvladaciPrvky(&k.Form);
}

// The terrain display switches: which flag each pair of codes sets (the first code of the
// pair switches it off, the next one on) and from which part the window repaints.
struct tZobrazeniTerenu {
    tKodPrikazu Vypnout;
    bool tTerenZobrazit::*Priznak;
    tCastiObrazu Od;
};
constexpr tZobrazeniTerenu kZobrazeniTerenu[] = {
    {pkTerenPrvkyVykresuVypnout, &tTerenZobrazit::ZobrazitPrvkyVykresu, coPrvkyPodTerenem},
    {pkTerenBodyVypnout, &tTerenZobrazit::ZobrazitBody, coPrvkyNevybrane},
    {pkTerenUseckyVypnout, &tTerenZobrazit::ZobrazitUsecky, coPrvkyNevybrane},
    {pkTerenPrickyVypnout, &tTerenZobrazit::ZobrazitPricky, coPrvkyNevybrane},
    {pkTerenPrechodyVypnout, &tTerenZobrazit::ZobrazitPrechody, coPrvkyNevybrane},
    {pkTerenMrizkaVypnout, &tTerenZobrazit::ZobrazitMrizku, coPrvkyNevybrane},
    {pkTerenVrstevniceVypnout, &tTerenZobrazit::ZobrazitVrstevnice, coPrvkyNevybrane},
    {pkTerenVykopyVypnout, &tTerenZobrazit::ZobrazitVykopy, coPrvkyNevybrane},
    {pkTerenVyskaBoduVypnout, &tTerenZobrazit::ZobrazitVyskuBodu, coPrvkyNevybrane},
    {pkTerenPoznamkaBoduVypnout, &tTerenZobrazit::ZobrazitPoznamkuBodu, coPrvkyNevybrane},
};

// A terrain window shows its terrain in 2D; the 3D windows draw the terrain attached to them
// with its 3D switches.
void ZobrazeniTerenu(const tPrikazOkna &k) {
    auto *teren = dynamic_cast<tTeren *>(k.Okno.Info.fTer);
    if (!teren) return;
    const tZobrazeniTerenu *z = nullptr;
    for (const tZobrazeniTerenu &r : kZobrazeniTerenu)
        if (k.Kod == r.Vypnout || k.Kod == r.Vypnout + 1) z = &r;
    tTerenZobrazit &zobrazit = k.Typ == toTeren ? teren->Zobrazit2D : teren->Zobrazit3D;
    const bool zapnout = k.Kod == z->Vypnout + 1;
    // Colour transitions and cut and fill colour the same triangles: one at a time. Turning one
    // on puts the other off; turning it off again brings the other back as the user had it.
    const bool prechody = z->Priznak == &tTerenZobrazit::ZobrazitPrechody;
    if (prechody || z->Priznak == &tTerenZobrazit::ZobrazitVykopy) {
        bool tTerenZobrazit::*const druhy = prechody ? &tTerenZobrazit::ZobrazitVykopy : &tTerenZobrazit::ZobrazitPrechody;
        bool tTerenZobrazit::*&odsunuto = k.Typ == toTeren ? teren->OdsunutoZobrazit2D : teren->OdsunutoZobrazit3D;
        if (zapnout && !(zobrazit.*(z->Priznak))) {
            odsunuto = zobrazit.*druhy ? druhy : nullptr;
            zobrazit.*druhy = false;
        } else if (zapnout) {
            zobrazit.*druhy = false;
        } else if (zobrazit.*(z->Priznak)) {
            if (odsunuto == druhy) zobrazit.*druhy = true;
            odsunuto = nullptr;
        }
    }
    zobrazit.*(z->Priznak) = zapnout;
    OvladaciPrvkyPodleTerenu(k);
    k.Form.VyvolejPrekresleni(z->Od);
    if (z->Priznak == &tTerenZobrazit::ZobrazitVykopy) ObnovStatusHlavnihoOkna();
}

// The terrain in the 3D windows is the drawing's setting: every 3D window of the project
// draws anew, the one of the command first.
void Teren3D(const tPrikazOkna &k) {
    if (!k.Okno.Info.fTer) return;
    k.Projekt->Vykres.Teren3D = k.Kod == pkTeren3DZapnout;
    k.Form.VyvolejPrekresleni(coPozadi);
    for (IFormularOkna *o : std::vector<IFormularOkna *>(k.Projekt->Okna()))
        if (o != &k.Form && (o->Okno().Info.fTypOkna == toAxonometrie || o->Okno().Info.fTypOkna == toPerspektiva))
            o->VyvolejPrekresleni(coPozadi);
    OvladaciPrvkyPodleTerenu(k);
}

void ZadavaniTerenu(const tPrikazOkna &k) {
    tTeren *teren = k.Form.TerenOkna();
    if (!teren) return;
    const auto zadavani = tZadavaniTerenu(k.Kod - pkZadavaniTerenuKonec);
    if (teren->Zadavani != zadavani) {
        teren->Zadavani = zadavani;
        k.Projekt->Deselect(&k.Form);
    }
    OvladaciPrvkyPodleTerenu(k);
}

// The selected terrain edges become sharp or smoothed, as one undo step.
void DruhUsecekTerenu(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    if (p->Vyber.Count() == 0) return;
    const bool oble = k.Kod == pkUseckyTerenuOble;
    // Only segments of the other kind change; with none the key says why and leaves no empty
    // step for Ctrl+Z (points or triangles alone, or segments of that kind already).
    bool usecky = false, zmena = false;
    for (int i = 0; i < p->Vyber.Count(); ++i)
        if (auto *u = dynamic_cast<tUseckaTerenu *>(p->Vyber.GetItem(i))) {
            usecky = true;
            zmena = zmena || u->Vyhladit != oble;
        }
    if (!zmena) {
        Prikazy::Oznam(!usecky ? QStringLiteral("Ve výběru není žádná spojovací úsečka, jejíž druh by šlo změnit.")
                               : oble ? QStringLiteral("Vybrané spojovací úsečky už jsou oblé.")
                                      : QStringLiteral("Vybrané spojovací úsečky už jsou hranami."));
        return;
    }
    p->Backup(&k.Form, &p->Vyber, true);
    try {
        for (int i = 0; i < p->Vyber.Count(); ++i)
            if (auto *u = dynamic_cast<tUseckaTerenu *>(p->Vyber.GetItem(i)); u && u->Vyhladit != oble) {
                u->Vyhladit = oble;
                u->Changed(chVlastnosti, 0, 0);
            }
    } catch (...) {
        k.Form.VyvolejPrekresleni(coPrvkyVybrane);
        ObnovStatusHlavnihoOkna();
        throw;
    }
    p->SetZmeneno(true);
    k.Form.VyvolejPrekresleni(coPrvkyVybrane);
    ObnovStatusHlavnihoOkna();
}

// The terrain window's own commands act on the terrain it shows.
template <void (tTeren::*prikaz)(tOkno *)>
void CelyTeren(const tPrikazOkna &k) {
    if (tTeren *teren = k.Form.TerenOkna()) (teren->*prikaz)(&k.Okno);
}

// The terrain's own settings, which its properties dialog edits (all it keeps but its points
// and edges), each given to f as a reference.
template <class F>
void PoleTerenu(tTeren &t, F &&f) {
    f(t.Nazev);
    f(t.ChceMinZ), f(t.ChceMaxZ), f(t.MinZ), f(t.MaxZ), f(t.LastZ), f(t.KrokVrstevnic), f(t.KrokMrizky);
    for (tBarvaListy &b : t.BarvyListy) f(b.Index), f(b.R), f(b.G), f(b.B), f(b.Rezerva);
    f(t.PrvkyPrevadetBarvy), f(t.PrvkyBarvaNejtmavsiBgra), f(t.PrvkyBarvaNejsvetlejsiBgra);
    f(t.BarvaVrstevniceBgra), f(t.BarvaVrstevniceZvyraznenaBgra), f(t.BarvaMrizkaBgra), f(t.BarvaUsecky3DBgra);
    f(t.BarvaDulUsecky3DBgra), f(t.BarvaOdkopBgra), f(t.BarvaNasypBgra), f(t.BarvaTerenBezeZmenyBgra);
    f(t.KrokCarVykopu);
    f(t.VyskyPismo), f(t.VyskyVelikost), f(t.VyskyTucne), f(t.VyskyKurziva), f(t.VyskyPodtrzene);
    f(t.VyskySkrtnute), f(t.VyskyVsechnaVelka);
    f(t.PoznamkyPismo), f(t.PoznamkyVelikost), f(t.PoznamkyTucne), f(t.PoznamkyKurziva), f(t.PoznamkyPodtrzene);
    f(t.PoznamkySkrtnute), f(t.PoznamkyVsechnaVelka);
    f(t.TloustkaVrstevnicZakladni), f(t.TloustkaVrstevnicZvyraznena), f(t.ZvyrazneniVrstevnicPo);
}

tTeren *TerenSId(tProjekt &p, int32_t id) {
    for (int i = 0; i < p.Teren.Count(); ++i)
        if (auto *t = dynamic_cast<tTeren *>(p.Teren.GetItem(i)); t && t->IdPrvku() == id) return t;
    return nullptr;
}

// "Vlastnosti modelace terénu" for the window's terrain; OK repaints the whole picture. A
// change is one undo step in the window; OK on the values as they were leaves nothing to save.
void VlastnostiTerenu(const tPrikazOkna &k) {
    tTeren *teren = k.Form.TerenOkna();
    if (!teren) return;
    // The terrain is found by its id when the step is taken back: by then it may be another
    // object that a later step brought back.
    const int32_t id = teren->IdPrvku();
    tKrokNastaveni krok(
        *k.Projekt, &k.Form,
        [id](tProjekt &p, TStream &s) {
            tTeren *t = TerenSId(p, id);
            WriteValue<uint8_t>(s, t ? 1 : 0);
            if (t)
                PoleTerenu(*t, [&s](auto &v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, QString>) UNI::ZapisString(s, v);
                    else if constexpr (std::is_same_v<T, bool>) WriteValue<uint8_t>(s, v ? 1 : 0);
                    else WriteValue<T>(s, v);
                });
        },
        [id](tProjekt &p, TStream &s) {
            tTeren *t = ReadValueStrict<uint8_t>(s) ? TerenSId(p, id) : nullptr;
            if (t)
                PoleTerenu(*t, [&s](auto &v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, QString>) v = UNI::NactiString(s, false);
                    else if constexpr (std::is_same_v<T, bool>) v = ReadValueStrict<uint8_t>(s) != 0;
                    else v = ReadValueStrict<T>(s);
                });
        },
        [](tProjekt &p) {
            // A new name shows in its windows' captions.
            p.POJMENUJOKNA();
            p.PrekresliVsechny(true);
        });
    if (!TerenForm::Otevri(teren, &k.Form)) return;
    if (krok.BezeZmeny()) return;
    k.Form.VyvolejPrekresleni(coPozadi);
    krok.Potvrd();
    k.Projekt->POJMENUJOKNA();
    k.Projekt->EndOp();
}

// "Správce modelací terénu" (F7) for the window's project.
void ModelaceTerenu(const tPrikazOkna &k) { SpravceTerenu::Otevri(k.Projekt, &k.Form, &k.Form); }

const tRadekPrikazu kPrikazyTerenu[] = {
    // Display switches, in pairs.
    {pkTerenPrvkyVykresuVypnout, ZobrazeniTerenu, false},
    {pkTerenPrvkyVykresuZapnout, ZobrazeniTerenu, false},
    {pkTerenBodyVypnout, ZobrazeniTerenu, false},
    {pkTerenBodyZapnout, ZobrazeniTerenu, false},
    {pkTerenUseckyVypnout, ZobrazeniTerenu, false},
    {pkTerenUseckyZapnout, ZobrazeniTerenu, false},
    {pkTerenPrickyVypnout, ZobrazeniTerenu, false},
    {pkTerenPrickyZapnout, ZobrazeniTerenu, false},
    {pkTerenPrechodyVypnout, ZobrazeniTerenu, false},
    {pkTerenPrechodyZapnout, ZobrazeniTerenu, false},
    {pkTerenMrizkaVypnout, ZobrazeniTerenu, false},
    {pkTerenMrizkaZapnout, ZobrazeniTerenu, false},
    {pkTerenVrstevniceVypnout, ZobrazeniTerenu, false},
    {pkTerenVrstevniceZapnout, ZobrazeniTerenu, false},
    {pkTerenVykopyVypnout, ZobrazeniTerenu, false},
    {pkTerenVykopyZapnout, ZobrazeniTerenu, false},
    {pkTerenVyskaBoduVypnout, ZobrazeniTerenu, false},
    {pkTerenVyskaBoduZapnout, ZobrazeniTerenu, false},
    {pkTerenPoznamkaBoduVypnout, ZobrazeniTerenu, false},
    {pkTerenPoznamkaBoduZapnout, ZobrazeniTerenu, false},
    {pkTeren3DVypnout, Teren3D, true},
    {pkTeren3DZapnout, Teren3D, true},
    // Entry and the selected edges.
    {pkZadavaniTerenuKonec, ZadavaniTerenu, true},
    {pkZadavaniBodu, ZadavaniTerenu, true},
    {pkZadavaniHran, ZadavaniTerenu, true},
    {pkZadavaniOblychUsecek, ZadavaniTerenu, true},
    {pkUseckyTerenuHrany, DruhUsecekTerenu, true},
    {pkUseckyTerenuOble, DruhUsecekTerenu, true},
    // The whole terrain.
    {pkPropojitBodyTerenu, CelyTeren<&tTeren::PropojVsechnyBody>, true},
    {pkPomocneBodyNaPlatne, CelyTeren<&tTeren::PomocneBodyNaPlatne>, true},
    {pkHromadnaZmenaVysky, CelyTeren<&tTeren::HromadnaZmenaVysky>, true},
    {pkOtocitTeren, CelyTeren<&tTeren::OtocCelyTeren>, true},
    {pkPosunoutTeren, CelyTeren<&tTeren::PosunCelyTeren>, true},
    {pkVlastnostiTerenu, VlastnostiTerenu, true},
    {pkModelaceTerenu, ModelaceTerenu, true},
};
} // namespace

std::span<const tRadekPrikazu> Prikazy::Terenu() { return kPrikazyTerenu; }
