// Everything that changes which elements are selected.
#include <QCollator>
#include <algorithm>
#include <functional>
#include <set>
#include <unordered_set>
#include <vector>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNIRazeni.h"
#include "core/UNIZpravy.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/KrokNastaveni.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SrafovaniVPudorysu.h"
#include "project/prikazy/PomuckyPrikazu.h"

using namespace PomuckyPrikazu;

namespace {
// A window's own list wins even when it is null; the fallback serves only the case of no window.
// Callers therefore have to test the result.
tPrvky *PrvkyOkna(IFormularOkna *okno, tPrvky *bez) { return okno ? okno->Okno().Prvky : bez; }

const tViditelnostVrstev *Viditelnost(IFormularOkna *okno) { return okno ? okno->ViditelnostVrstev() : nullptr; }

// The filter of the Select_ commands below. Select and SelectMnoho do not apply it, so code
// calling them directly decides itself about hidden or locked elements.
bool Vybratelny(const tProjekt *p, const tObjektHT *e, const tViditelnostVrstev *vid) {
    return e->JeViditelny(p, vid) && !e->JeZamceny(p);
}
} // namespace

// Selection is recorded twice, in the element's Sel and in the list Vyber, and both are changed
// here. Any nonzero Sel counts as selected, and an element already in the wanted state returns at
// once, without repaint or menu update.
void tProjekt::Select(tObjektHT *Prvek, IFormularOkna *AktOkno, bool s) {
    if (!Prvek || (Prvek->Sel != 0) == s) return;
    const int predtim = Vyber.Count();
    tOkno *okno = AktOkno ? &AktOkno->Okno() : nullptr;
    // BodPrvek, BodCara and BodBod belong to the whole project, so a point on this element is
    // switched off before the element loses its selection.
    if (!s && BodPrvek == Prvek) Prvek->AktivujBod(BodCara, BodBod, okno, false);
    // The whole value is kept, not just zero or nonzero: the other windows are repainted only if
    // the element's Select really altered it.
    const uint8_t stav = Prvek->Sel;
    Prvek->Select(okno ? okno->Platno : nullptr, s);
    // okno is set exactly when AktOkno is, so it is used here without a test of its own. Without a
    // window nothing is repainted, but the list and menus still follow.
    if (AktOkno) {
        AktOkno->VyvolejPrekresleni(coPrvkyNevybrane);
        if (Prvek->Sel != stav && ConfigDat::Config().DalsiOkna2D == 2)
            for (IFormularOkna *o : fOkna)
                if (o != AktOkno && o->Okno().Platno != okno->Platno && o->Okno().JeDruheOknoStejne(&okno->Info))
                    o->VyvolejPrekresleni(coPrvkyNevybrane);
    }
    IHlavniOkno *h = Hlavni();
    if (s) {
        // An element can stand in Vyber with Sel zero (Deselect clears such leftovers), so the
        // list is searched before adding, to avoid a duplicate.
        if (Vyber.IndexOf(Prvek) < 0) {
            Vyber.Add(Prvek, false);
            if (h) h->ObnovStatus();
        }
    } else {
        Vyber.Remove(Prvek);
        if (h) h->ObnovStatus();
    }
    // The menus are redone only when the count moves between none, one and several: 0 to 1 or 2 to
    // 1 calls UpravMenu, while 3 to 4 or an unchanged count calls only UkazVrstvy.
    const int potom = Vyber.Count();
    if (!h) return;
    if (potom == predtim || (predtim > 1 && potom > 1))
        h->UkazVrstvy();
    else
        h->UpravMenu();
}

// Does for many elements what Select does for one, but repaints, status and menus come once, after
// the loop. Null and repeated pointers in the input are allowed.
void tProjekt::SelectMnoho(const std::vector<tObjektHT *> &prvky, IFormularOkna *AktOkno, bool s) {
    const int predtim = Vyber.Count();
    tOkno *okno = AktOkno ? &AktOkno->Okno() : nullptr;
    // Which elements the selection holds, asked once per element: searching the list for
    // each would make selecting all of a large plan take the square of its size.
    std::unordered_set<const tObjektHT *> vybrane;
    // Only selecting needs the set; when deselecting it stays empty and is not consulted.
    if (s) {
        vybrane.reserve(size_t(Vyber.Count() + int(prvky.size())));
        for (int i = 0; i < Vyber.Count(); ++i) vybrane.insert(Vyber.GetItem(i));
    }
    // Removals are gathered and taken out of Vyber in one go after the loop, so until then the
    // list still holds elements already deselected.
    std::vector<tObjektHT *> odebrat;
    // zmena: some element was not in the wanted state, so AktOkno repaints. vzhled: some Sel value
    // really changed, so matching windows repaint too. seznam: Vyber gained or lost entries, so
    // the status is renewed.
    bool zmena = false, vzhled = false, seznam = false;
    for (tObjektHT *e : prvky) {
        if (!e || (e->Sel != 0) == s) continue;
        zmena = true;
        if (!s && BodPrvek == e) e->AktivujBod(BodCara, BodBod, okno, false);
        const uint8_t stav = e->Sel;
        e->Select(okno ? okno->Platno : nullptr, s);
        if (e->Sel != stav) vzhled = true;
        // A failed insert means Vyber already lists the element although its Sel was zero; it has
        // been marked above and is not added twice.
        if (!s) odebrat.push_back(e);
        else if (vybrane.insert(e).second) {
            Vyber.Add(e, false);
            seznam = true;
        }
    }
    // This has to come before Vyber is counted again below, or the menus would be judged by the
    // old count.
    if (!odebrat.empty()) {
        Vyber.OdeberHromadne(odebrat);
        seznam = true;
    }
    if (!zmena) return;
    if (AktOkno) {
        AktOkno->VyvolejPrekresleni(coPrvkyNevybrane);
        if (vzhled && ConfigDat::Config().DalsiOkna2D == 2)
            for (IFormularOkna *o : fOkna)
                if (o != AktOkno && o->Okno().Platno != okno->Platno && o->Okno().JeDruheOknoStejne(&okno->Info))
                    o->VyvolejPrekresleni(coPrvkyNevybrane);
    }
    IHlavniOkno *h = Hlavni();
    if (!h) return;
    if (seznam) h->ObnovStatus();
    // Going from 5 to 3 leaves the menus alone, 2 to 1 redoes them. The layers are refreshed
    // either way, unlike in Select, which does one or the other.
    const int potom = Vyber.Count();
    // The menus follow whether nothing, one element or more are selected.
    if (potom != predtim && (predtim <= 1 || potom <= 1)) h->UpravMenu();
    h->UkazVrstvy();
}

// Takes the list as it is, hidden and locked elements included; null entries are dropped later by
// SelectMnoho.
void tProjekt::SelectVyber(const tPrvky *vyber, IFormularOkna *AktOkno, bool s) {
    if (!vyber) return;
    // A copy: deselecting from the selection itself shrinks the list being walked.
    std::vector<tObjektHT *> prvky;
    prvky.reserve(size_t(vyber->Count()));
    for (int i = 0; i < vyber->Count(); ++i) prvky.push_back(vyber->GetItem(i));
    SelectMnoho(prvky, AktOkno, s);
}

// Works in three steps: the selected elements of the window's list (or of VsechnyPrvky without a
// window), then those found only through Vyber, then whatever entries remain.
void tProjekt::Deselect(IFormularOkna *AktOkno) {
    std::vector<tObjektHT *> odebrat;
    if (tPrvky *prvky = PrvkyOkna(AktOkno, &VsechnyPrvky))
        for (int i = 0; i < prvky->Count(); ++i)
            if (tObjektHT *e = prvky->GetItem(i); e && e->Sel) odebrat.push_back(e);
    // Elements of other lists (another window's) that are still selected, last first.
    std::unordered_set<const tObjektHT *> uz(odebrat.begin(), odebrat.end());
    for (int i = Vyber.Count() - 1; i >= 0; --i)
        if (tObjektHT *e = Vyber.GetItem(i); e && e->Sel && uz.insert(e).second) odebrat.push_back(e);
    // Clearing Vyber alone would leave the elements marked and the active point on; SelectMnoho
    // resets both, so it goes first.
    SelectMnoho(odebrat, AktOkno, false);
    // Entries left behind by elements no longer marked selected.
    if (Vyber.Count() > 0) Vyber.Clear();
    VynutitTypAkce = aNic;
}

namespace {
// The elements of the list that the test picks, in list order.
std::vector<tObjektHT *> Vyhovujici(const tPrvky &prvky, const std::function<bool(tObjektHT *)> &test) {
    // The matches are collected before any element is selected, so the tests do not see a
    // half-changed selection.
    std::vector<tObjektHT *> v;
    for (int i = 0; i < prvky.Count(); ++i)
        if (tObjektHT *e = prvky.GetItem(i); e && test(e)) v.push_back(e);
    return v;
}
} // namespace

// Adds to the present selection: nothing is deselected first, so elements selected earlier stay.
void tProjekt::Select_Viditelne(IFormularOkna *AktOkno) {
    tPrvky *prvky = PrvkyOkna(AktOkno, &VsechnyPrvky);
    if (!prvky) return;
    const tViditelnostVrstev *vid = Viditelnost(AktOkno);
    SelectMnoho(Vyhovujici(*prvky, [&](tObjektHT *e) { return Vybratelny(this, e, vid); }), AktOkno, true);
}

void tProjekt::Select_PracovniVrstvu(IFormularOkna *AktOkno) {
    tPrvky *prvky = PrvkyOkna(AktOkno, &VsechnyPrvky);
    if (!prvky) return;
    // Only what the window shows: a following Delete must not take what the user cannot see.
    const tViditelnostVrstev *vid = Viditelnost(AktOkno);
    SelectMnoho(Vyhovujici(*prvky, [&](tObjektHT *e) { return e->Vrstva == PracovniVrstva && Vybratelny(this, e, vid); }),
                AktOkno, true);
}

// Replaces the selection by all selectable elements of the window that share a plant with it. If
// no selected element has a plant, the result is an empty selection.
void tProjekt::Select_StejneRostliny(IFormularOkna *AktOkno) {
    if (!AktOkno || !AktOkno->Okno().Prvky) return;
    std::set<int32_t> rostliny;
    for (int i = 0; i < Vyber.Count(); ++i)
        if (tObjektHT *e = Vyber.GetItem(i)) {
            const int32_t r = e->DejRostlinu();
            // Negative numbers stay out of the set, otherwise elements without a plant would match
            // each other.
            if (r >= 0) rostliny.insert(r);
        }
    // The plants must be read before this call, which empties Vyber.
    Deselect(AktOkno);
    tPrvky *prvky = AktOkno->Okno().Prvky;
    const tViditelnostVrstev *vid = Viditelnost(AktOkno);
    SelectMnoho(Vyhovujici(*prvky, [&](tObjektHT *e) { return Vybratelny(this, e, vid) && rostliny.count(e->DejRostlinu()); }),
                AktOkno, true);
}

// Only the first selected element gives the pattern. If it has no hatching, the selection is left
// as it was.
void tProjekt::Select_StejneSrafovane(IFormularOkna *AktOkno) {
    if (!AktOkno || !AktOkno->Okno().Prvky || Vyber.Count() == 0) return;
    tSrafovaniVPudoryseObj *vzor = Vyber.FirstItem() ? Vyber.FirstItem()->DejSrafovani() : nullptr;
    if (!vzor) return;
    // The pattern is copied by value before Deselect touches the element it comes from.
    tSrafovaniVPudoryseObj kopie;
    kopie.Assign(vzor);
    Deselect(AktOkno);
    tPrvky *prvky = AktOkno->Okno().Prvky;
    const tViditelnostVrstev *vid = Viditelnost(AktOkno);
    SelectMnoho(Vyhovujici(*prvky,
                        [&](tObjektHT *e) {
                            if (!Vybratelny(this, e, vid)) return false;
                            tSrafovaniVPudoryseObj *s = e->DejSrafovani();
                            return s && !s->JeOdlisne(&kopie);
                        }),
                AktOkno, true);
}

// Offers the kinds of element in the window with their counts, then adds the matching elements to
// the selection. A kind unticked in the dialog is not deselected.
void tProjekt::Select_PodleKategorie(IFormularOkna *AktOkno) {
    if (!AktOkno || !AktOkno->Okno().Prvky) return;
    tPrvky *prvky = AktOkno->Okno().Prvky;
    const tViditelnostVrstev *vid = Viditelnost(AktOkno);
    const tTypOkna typ = AktOkno->Okno().Info.fTypOkna;
    const bool sVrstvami = typ == toPudorys || typ == toRozvrzeniTisku;
    tSeznamKategoriiPrvku pocty;
    prvky->DejSeznamKategoriiPrvku(&pocty, this, true, vid, true);
    tVyberKategoriiData data;
    data.Projekt = this;
    data.NabidnoutVrstvy = sVrstvami;
    data.Viditelnost = vid;
    for (const auto &[kod, pocet] : pocty)
        data.Radky.push_back({QStringLiteral("%1 (%2)").arg(ElementTypeName(int16_t(kod))).arg(pocet), kod});
    const QCollator &kolator = UNI::KolatorJazyka(Qt::CaseInsensitive);
    // Count and name form one text, and that text is compared; entries the collator holds equal
    // keep the order of pocty.
    std::stable_sort(data.Radky.begin(), data.Radky.end(),
                     [&](const tRadekDruhu &a, const tRadekDruhu &b) { return kolator.compare(a.Text, b.Text) < 0; });
    tSeznamKategoriiPrvku vybrane;
    Vyber.DejSeznamKategoriiPrvku(&vybrane, this, true, vid, true);
    for (const auto &[kod, pocet] : vybrane) data.VybraneDruhy.insert(kod);
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    // Leaves before the undo step is opened, as without dialogs no layer can change.
    if (!d) return;
    // The dialog's layer list shows and locks the project's layers: those clicks are one undo
    // step in the window, whether the dialog then selects or is cancelled.
    tKrokNastaveni krok = KrokVrstev(*this, AktOkno);
    const bool vybrat = d->VyberKategorii(data);
    if (krok.Zmeneno()) krok.Potvrd();
    if (!vybrat) return;
    const std::set<int16_t> vrstvy(data.VybraneVrstvy.begin(), data.VybraneVrstvy.end());
    const std::vector<tObjektHT *> nalezene = Vyhovujici(*prvky, [&](tObjektHT *e) {
        // No chosen layer means no limit: with layers 2 and 5 chosen an element on 3 is left out,
        // with none chosen it passes.
        const bool vrstvaOk = !sVrstvami || vrstvy.empty() || vrstvy.count(e->Vrstva);
        return vrstvaOk && Vybratelny(this, e, vid) && data.VybraneDruhy.count(e->WhoAmI(nullptr, this));
    });
    // Matches that are already selected count as found, so they bring no message.
    if (nalezene.empty()) UNI::ZobrazUpozorneni(QStringLiteral("Žádný prvek nebyl nalezen."));
    else SelectMnoho(nalezene, AktOkno, true);
}

// With no list the result is false, and i and d2 keep the caller's values.
bool tProjekt::NajdiNejblizsi(double ax, double ay, double limit, int OdPrvku, bool MusiBytViditelny,
                              const tViditelnostVrstev *ViditelnostVrstev, bool MusiBytNezamceny, int &i,
                              const tPrvky *Prvky, double &d2, const tObjektHT *NajitDalsiVPoradiPoPrvku) const {
    if (!Prvky) return false;
    return Prvky->NajdiNejblizsi(OdPrvku, MusiBytViditelny, NajitDalsiVPoradiPoPrvku, d2, i, this, MusiBytNezamceny,
                                 ViditelnostVrstev, limit, ax, ay);
}

// With no list Nalezene is left as it came, not emptied.
void tProjekt::NajdiPrvkyVOblasti(const tPrvky *Prvky, double x1, double y1, double x2, double y2,
                                  bool MusiBytViditelny, const tViditelnostVrstev *ViditelnostVrstev,
                                  bool MusiBytNezamceny, bool VybratCastecneObsazene, tPrvky *Nalezene) const {
    if (!Prvky) return;
    Prvky->NajdiPrvkyVOblasti(MusiBytViditelny, ViditelnostVrstev, Nalezene, VybratCastecneObsazene, this,
                              MusiBytNezamceny, x1, y1, x2, y2);
}
