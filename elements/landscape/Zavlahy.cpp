/*
 * Stores, draws and connects an irrigation plan, in which sprinklers and couplings are nodes and
 * pipes run between them. A tie is held twice, as a pipe id and end number in the node's list and
 * as the node's id in the pipe, and the node's attach and detach methods update both sides. When a
 * node or pipe reports a change, ties are rebuilt from positions and the node's reach. A pipe
 * keeps its own vertices, while drawing and measuring use a copy whose tied ends sit on the nodes.
 * Label contents and size follow the project's settings.
 */
#include "elements/landscape/Zavlahy.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "elements/landscape/AnotacePomocne.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/NapojeniVOkoli.h"
#include "project/KodyPrvku.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// Radians in one degree. The spray angle is kept in degrees, while an element's turn Uhel is in
// radians, so the spray angle is multiplied by this before any sine or cosine.
constexpr double kStupen = M_PI / 180;
constexpr int kSegmentuKruhu = 128;
// How far a coupling's plus sign reaches from its position, in metres.
constexpr double kRamenoSpojky = 0.25;

// The number as the user reads it, with the given decimals and thousands separators.
QString CisloZavlahy(double x, int desetin) { return QLocale().toString(x, 'f', desetin); }
// The same without thousands separators, as "%.2f" writes it.
QString CisloZavlahyF(double x, int desetin) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'f', desetin);
}
// The shortest form of the number, as "%g" gives it, with the user's decimal separator.
QString CisloZavlahyG(double x) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'g', 15);
}

// The most characters CisloZavlahyG writes for x: 15 significant digits, a sign and a
// point, and an exponent of five more outside the range written without one.
qsizetype CislicG(double x) {
    // Zero and NaN fail the range test and get the larger 22, which can only make a label's box
    // wider than needed.
    const double a = std::abs(x);
    return a >= 1e-4 && a < 1e15 ? 17 : 22;
}

// Draws at 25 % opacity, putting the opacity back also when drawing fails.
template <typename F> void PriCtvrtinovemKryti(tUniCanvas &c, F kresli) {
    // The factor applies to the opacity already set, so a canvas at 0.8 draws at 0.2. The old
    // value is put back on both the normal and the throwing path, because later drawing shares the
    // same canvas.
    const float puvodni = c.Opacity();
    c.SetOpacity(puvodni * 0.25f);
    try {
        kresli();
    } catch (...) {
        c.SetOpacity(puvodni);
        throw;
    }
    c.SetOpacity(puvodni);
}

// Writing the test as !(r > 0) also turns away a NaN radius. The brush is left clear afterwards,
// so a caller that wants a filled shape next must set its style again.
void KruhDosahu(tPlatno *kde, double x, double y, double r) {
    if (!(r > 0) || kde->ObdelnikMinMaxJeMimoLimity(x - r, y - r, x + r, y + r)) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    PriCtvrtinovemKryti(c, [&] { c.Ellipse(x - r, y - r, x + r, y + r); });
}

// The pipe's section style as the project gives it: the section's colour when colours show.
void StylSekce(tObjektHT *prvek, tPlatno *kde, int kategorie, const QString &sekce) {
    // The project of the canvas goes before the element's own. With neither there is no section to
    // look up, and the category's style is asked for without a line of its own.
    const tProjekt *p = kde->Projekt ? kde->Projekt : prvek->DejProjekt();
    if (!p) {
        prvek->UniBarvaBgra(kde, kategorie, nullptr, 0);
        return;
    }
    tCaraBgra cara;
    p->SekceZavlahCara(sekce, cara);
    prvek->UniBarvaBgra(kde, kategorie, &cara, 0);
}

// An element of the owning list by id, as a node.
tZavlahaNapojovanyPrvek0 *UzelPodleId(const tObjektHT *vlastnik, int32_t id) {
    // An id of zero or less means an unconnected end. The lookup goes through the list that owns
    // the element, so an element outside a list finds no node.
    if (id <= 0 || !vlastnik || !vlastnik->Rodic()) return nullptr;
    tObjektHT *o = vlastnik->Rodic()->NajdiPrvek(id);
    // Only sprinklers and couplings are nodes: a pipe end must never be drawn onto whatever
    // else happens to hold that id.
    if (!o || !Zavlahy::JeUzel(o->WhoAmI(nullptr, nullptr))) return nullptr;
    return dynamic_cast<tZavlahaNapojovanyPrvek0 *>(o);
}

const tProjekt *ProjektKresleni(const tPlatno *kde, const tObjektHT *prvek) {
    return kde && kde->Projekt ? kde->Projekt : prvek->DejProjekt();
}

} // namespace

// --- shared helpers --------------------------------------------------------------------

namespace Zavlahy {

// Rounds to two decimals with ties going to the even digit, whatever rounding mode the thread has
// set: 0.125 gives 12.5, then 12, then 0.12, while 0.375 gives 0.38. The caller's mode is restored
// before returning, and infinities and NaN pass through unchanged.
double ZaokrouhliNaSetiny(double x) {
    if (!std::isfinite(x)) return x;
    const int rezim = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x * 100) / 100;
    std::fesetround(rezim);
    return r;
}

// Clamps a value to two limits given in either order. With neither limit positive the value is
// free. A negative limit counts as absent and the other one then serves as both bounds, so limits
// 5 and -1 force the value to 5, while 2 and 5 turn 7 into 5 and 1 into 2. A value that is not
// finite takes the lower bound.
double OmezPodleLimitu(double hodnota, double od, double doHodnoty) {
    if (!(od > 0) && !(doHodnoty > 0)) return hodnota;
    const double horni = std::max(od, doHodnoty);
    const double dolni = od < 0 ? doHodnoty : doHodnoty < 0 ? od : std::min(od, doHodnoty);
    if (!std::isfinite(hodnota)) return dolni;
    if (hodnota < dolni) return dolni;
    if (hodnota > horni) return horni;
    return hodnota;
}

// Every kind of element that pipes may be tied to must be named here, because a pipe resolves its
// stored ids through this test and treats other kinds as no node.
bool JeUzel(uint16_t kod) { return kod == kpZavlahaPostrikovac || kod == kpZavlahaSpojka; }

// The box starts from the reference point, plus both leader points turned by the angle when there
// is a leader, and is then widened on all sides by the text's reach. The three array entries begin
// as copies of the reference, so a plain label yields a box around that single point.
tBoundingBox BoxPopisku(const tProjekt &projekt, const tKota &kota, bool vynesena, double sirka, double uhel,
                        const tBod &reference) {
    const double V = projekt.OznaceniZavlah.VelikostPisma;
    tBod body[3] = {reference, reference, reference};
    if (vynesena) {
        const tBod a = Anotace::Otoc(kota.x1, kota.y1, uhel), b = Anotace::Otoc(kota.x2, kota.y2, uhel);
        body[1] = {reference.xx + a.xx, reference.yy + a.yy};
        body[2] = {reference.xx + b.xx, reference.yy + b.yy};
    }
    tBoundingBox box;
    box.SetPoints2D(body, 3);
    // A plain label stands 0.6 of its size above the reference, a leader's text on its end.
    box.Enlarge(float(Anotace::DosahTextu(sirka, V) + std::abs(V)));
    return box;
}

// Cached boxes include the labels, whose font size and presence are project settings. After a
// change to those settings the boxes of irrigation elements must be dropped here, or elements
// would be culled by the old label size.
void ZrusBoxyPopisku(tProjekt &projekt) {
    for (int i = 0; i < projekt.VsechnyPrvky.Count(); ++i)
        if (tObjektHT *p = projekt.VsechnyPrvky.GetItem(i); p && p->JakoSekceZavlah()) p->VymazBBox2D();
}

// A plain label is centred above the reference point. A label with a leader runs from the first
// leader point to the second, and its text sits at the second, on a line drawn along its lower
// edge.
void NakresliPopisek(tPlatno *kde, const tProjekt *projekt, const tKota &kota, bool vynesena, bool vybrany,
                     const QString &text, double uhel, const tBod &reference, const tBod &stredOtoceni) {
    if (!projekt || !kde || !kde->UniCanvas) return;
    const tOznaceniZavlah &o = projekt->OznaceniZavlah;
    const double vyska = o.VelikostPisma;
    // A label smaller than a device pixel is not drawn at all, nor its leader.
    if (!(std::fabs(kde->TransMonYSingle(vyska)) > 1)) return;
    tUniCanvas &c = *kde->UniCanvas;
    if (!vynesena) {
        auto l = c.CreateTextLayout(0, 0, 0, 0, vyska, 0, 1, 1, o.Pismo, false, false, false, false, text, false,
                                    zlNezalamovat, 1);
        if (!l) return;
        const tUniCanvasTextMetrics m = l->Metrics();
        const double y = reference.yy + 0.6 * vyska;
        const double w = m.Ready ? m.Width : 0, h = m.Ready ? m.Height : vyska;
        l->MoveTo(reference.xx - w / 2 - (m.Ready ? m.Left : 0), y + h + (m.Ready ? m.Top : 0));
        c.DrawTextLayout(l.get(), c.XXPen.Color(), 1);
        return;
    }
    auto otoc = [&](double x, double y) {
        const tBod b = Anotace::Otoc(reference.xx + x - stredOtoceni.xx, reference.yy + y - stredOtoceni.yy, uhel);
        return tBod{b.xx + stredOtoceni.xx, b.yy + stredOtoceni.yy};
    };
    const tBod P1 = otoc(kota.x1, kota.y1), P2 = otoc(kota.x2, kota.y2);
    // f: where the anchor lies along the text (0 the text ends there, 1 it starts there).
    double f = 1;
    // Alignments 1, 2 and 3 fix the side. Any other value lets the text run away from the leader:
    // to the right when the second point is not left of the first, otherwise to the left.
    switch (kota.Zarovnani) {
    case 1: f = 0; break;
    case 2: f = 0.5; break;
    case 3: f = 1; break;
    default: f = P2.xx >= P1.xx ? 1 : 0; break;
    }
    auto l = c.CreateTextLayout(0, 0, 0, 0, vyska, 0, 0, 1, o.Pismo, false, false, false, false, text, false,
                                zlNezalamovat, 1);
    const tUniCanvasTextMetrics m = l ? l->Metrics() : tUniCanvasTextMetrics{};
    const double sirka = m.Ready ? m.Width : 0;
    const TRPenRecall pero(c.XXPen);
    // The two lowest bits of par suppress the leader and the line under the text. With both set
    // there is no normal line to draw, so the pen is not widened.
    if ((kota.par & 3) != 3) kde->UseWide(2);
    // A suppressed line still appears at quarter opacity while the element is selected, so the
    // user can see where the leader lies.
    auto cara = [&](bool potlacena, double x1, double y1, double x2, double y2) {
        if (!potlacena) c.Line(x1, y1, x2, y2);
        else if (vybrany) PriCtvrtinovemKryti(c, [&] { c.Line(x1, y1, x2, y2); });
    };
    cara(kota.par & 1, P1.xx, P1.yy, P2.xx, P2.yy);
    // The text covers the span from f - 1 to f widths about the second point. For a width of 2
    // that is -2 to 0 at f = 0, -1 to 1 at f = 0.5 and 0 to 2 at f = 1. The text below starts from
    // the same left edge.
    cara(kota.par & 2, P2.xx + sirka * (f - 1), P2.yy, P2.xx + sirka * f, P2.yy);
    if (l) {
        const double h = m.Ready ? m.Height : vyska;
        l->MoveTo(P2.xx + sirka * (f - 1) - (m.Ready ? m.Left : 0), P2.yy + h + (m.Ready ? m.Top : 0));
        c.DrawTextLayout(l.get(), c.XXPen.Color(), 1);
    }
}

} // namespace Zavlahy

// --- connection lists ------------------------------------------------------------------

tPripojenePotrubi *tPripojenaPotrubi::NajdiPotrubi(int32_t cislo, int konec) {
    // One pipe may appear twice, once for each end, so both the id and the end must match. The
    // pointer returned leads into the vector and is invalid after an entry is added or erased.
    for (auto &p : *this)
        if (p.Porovnej(cislo, konec) == 0) return &p;
    return nullptr;
}

// --- nodes -----------------------------------------------------------------------------

void tZavlahaNapojovanyPrvek0::Put(TStream &s) const {
    // The order here is the file format and must match Get: the reach, the number of entries, then
    // an id and an end for each entry.
    tPrvekPudorysu::Put(s);
    WriteValues(s, Dosah, int32_t(Potrubi.size()));
    for (const auto &p : Potrubi) WriteValues(s, p.Cislo, p.Konec);
}

void tZavlahaNapojovanyPrvek0::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    Potrubi.clear();
    Dosah = ReadValueStrict<double>(s);
    const int32_t n = ReadValueStrict<int32_t>(s);
    // The count comes from the file, so a negative one is rejected and the rest is checked against
    // the stream before memory is reserved for it. The 5 is the stored size of an entry, a
    // four-byte id and a one-byte end.
    if (n < 0) throw ExStream(QStringLiteral("Poškozený záznam prvku: neplatný počet připojených potrubí (%1).").arg(n));
    CheckCount(s, n, 5);
    Potrubi.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        tPripojenePotrubi p;
        ReadValuesStrict(s, p.Cislo, p.Konec);
        Potrubi.push_back(p);
    }
}

// Only the reach is taken over. The connection list is left alone, because the pipes in it name
// the source element by its id and not this one.
void tZavlahaNapojovanyPrvek0::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tZavlahaNapojovanyPrvek0 *>(zdroj)) Dosah = z->Dosah;
}

// This is the squared distance, with no root taken.
double tZavlahaNapojovanyPrvek0::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

void tZavlahaNapojovanyPrvek0::DejOdkazy(std::vector<int32_t> &ids) const {
    for (const tPripojenePotrubi &p : Potrubi) ids.push_back(p.Cislo);
}

void tZavlahaNapojovanyPrvek0::Precisluj(int32_t stare, int32_t nove) {
    tPrvekPudorysu::Precisluj(stare, nove);
    for (auto &p : Potrubi)
        if (p.Cislo == stare) p.Cislo = nove;
}

// Each entry is looked up once by its old id, so a map that swaps 1 and 2 works: replacing the ids
// one pair after another would merge them. Ids missing from the map stay as they are.
void tZavlahaNapojovanyPrvek0::PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) {
    tPrvekPudorysu::PrecislujPodleMapy(mapa);
    for (auto &p : Potrubi)
        if (const auto it = mapa.find(p.Cislo); it != mapa.end()) p.Cislo = it->second;
}

// Ties one end of a pipe to this node. A repeated call adds no second entry, but it still sets the
// pipe's side again. With a null potrubi only the node's list changes, and the caller has to keep
// the pipe's side in step. The pipe's box is dropped because its tied end is now drawn at the
// node.
void tZavlahaNapojovanyPrvek0::PripojPotrubi(int32_t cislo, int konec, bool propocitat, tObjektHT *potrubi) {
    if (konec < 0 || konec > 1) return;
    if (!Potrubi.NajdiPotrubi(cislo, konec)) Potrubi.push_back({cislo, int8_t(konec)});
    if (propocitat) Propocti();
    if (auto *t = dynamic_cast<tZavlahaPotrubi0 *>(potrubi)) {
        t->Propojeni[konec] = IdPrvku();
        t->VymazBBox2D();
    }
}

// Undoes PripojPotrubi. The recalculation runs only if an entry was really removed, whereas the
// pipe's end is set to 0 in either case, so a caller that attaches the end elsewhere must detach
// first.
void tZavlahaNapojovanyPrvek0::OdpojPotrubi(int32_t cislo, int konec, bool propocitat, tObjektHT *potrubi) {
    if (konec < 0 || konec > 1) return;
    if (tPripojenePotrubi *p = Potrubi.NajdiPotrubi(cislo, konec)) {
        Potrubi.erase(Potrubi.begin() + (p - Potrubi.data()));
        if (propocitat) Propocti();
    }
    if (auto *t = dynamic_cast<tZavlahaPotrubi0 *>(potrubi)) {
        t->Propojeni[konec] = 0;
        t->VymazBBox2D();
    }
}

// Rebuilds the node's ties after a change: the existing pipes are released, then free pipe ends
// within reach are attached again. A node moved away thus loses its pipes and picks up those at
// its new place.
void tZavlahaNapojovanyPrvek0::Changed(tTypZmeny zmena, double dx, double dy) {
    tPrvekPudorysu::Changed(zmena, dx, dy);
    // An inserted node drops the entries it came with and leaves before the search below, so the
    // ids it carried are never looked up in the new list.
    if (zmena == chVlozil) {
        Potrubi.clear();
        return;
    }
    if (zmena == chNovy) return;
    tPrvky *seznam = Rodic();
    if (!seznam) return;
    bool neco = false;
    // OdpojPotrubi erases from Potrubi, so the loop has to walk a copy; iterating the list itself
    // would skip entries or use an invalid iterator.
    const std::vector<tPripojenePotrubi> puvodni = Potrubi;
    for (const auto &p : puvodni) {
        tObjektHT *t = seznam->NajdiPrvek(p.Cislo);
        if (!t) continue;  // a pipe that no longer exists keeps its entry
        OdpojPotrubi(p.Cislo, p.Konec, false, t);
        neco = true;
    }
    // A node being deleted, or one whose change is just starting, stays released. In the second
    // case a later report of another kind of change attaches pipes again.
    if (zmena != chMazani && zmena != chZacinaMenit) {
        const tProjekt *projekt = DejProjekt();
        const tViditelnostVrstev *vid = seznam->ViditelnostVrstev();
        // Only the pipes, found through the list's places of their kind; in a bulk edit
        // only those with an end within reach, in the same order.
        const double r = std::fabs(Dosah);
        std::vector<int> potrubi;
        if (!NapojeniVOkoli::KonceVOkoli(*seznam, kpZavlahaPotrubi, projekt, X - r, Y - r, X + r, Y + r, potrubi))
            potrubi = seznam->MistaDruhu(kpZavlahaPotrubi, projekt);
        for (int i : potrubi) {
            auto *t = dynamic_cast<tZavlahaPotrubi0 *>(seznam->GetItem(i));
            if (!t || (projekt && !t->JeViditelny(projekt, vid))) continue;
            // An end already tied to another node has an id above 0 and is left to it, so
            // overlapping reaches never take pipes from each other here. Both ends of one pipe may
            // attach to the same node.
            for (int k = 0; k < 2; ++k)
                if (t->Propojeni[k] < 1 && t->PripojKNapojovanemuPrvku(k, this)) {
                    PripojPotrubi(t->IdPrvku(), k, false, t);
                    neco = true;
                }
        }
    }
    // The ends of tied pipes are drawn at the node, so attaching or releasing them alters elements
    // other than this one, and those need a redraw too.
    if (neco)
        if (tProjekt *p = DejProjekt()) p->VyvolejPrekresleniVsech(coPrvkyNevybrane);
}

// --- sprinkler -------------------------------------------------------------------------

void tZavlahaPostrikovac::Put(TStream &s) const {
    // Writes the complete current record without conditions. A new field has to go at the end,
    // with a version test in Get, or older files would be read out of step.
    tZavlahaNapojovanyPrvek0::Put(s);
    WriteValue(s, Typ);
    UNI::ZapisString(s, Vyrobce);
    UNI::ZapisString(s, Model);
    UNI::ZapisString(s, Popis);
    WriteValues(s, PrumerPotrubi, Zavit, Tlak, Prutok, Vysuv, Polomer, PolomerOd, PolomerDo, UhelPostrikovace,
                UhelOd, UhelDo, Sirka, Delka, Cena, VelikostVPudoryse);
    UNI::ZapisString(s, Sekce);
    Kota.Put(s);
    WriteValues(s, uint8_t(VynesenaKota), uint8_t(PotlacitKotu));
}

void tZavlahaPostrikovac::Get(TStream &s) {
    tZavlahaNapojovanyPrvek0::Get(s);
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    Typ = ReadValueStrict<uint8_t>(s);
    UNI::NactiString(s, ansi, Vyrobce);
    UNI::NactiString(s, ansi, Model);
    UNI::NactiString(s, ansi, Popis);
    ReadValuesStrict(s, PrumerPotrubi, Zavit, Tlak, Prutok, Vysuv, Polomer, PolomerOd, PolomerDo, UhelPostrikovace,
                     UhelOd, UhelDo, Sirka, Delka, Cena, VelikostVPudoryse);
    // Older records end before these fields. Nothing is read for them then, and the members keep
    // the values they had before the call.
    if (v > 4101) UNI::NactiString(s, ansi, Sekce);
    if (v > 4105) {
        Kota.Get(s);
        VynesenaKota = Anotace::Bajt(s);
        PotlacitKotu = Anotace::Bajt(s);
    }
}

void tZavlahaPostrikovac::Assign(const tObjektHT *zdroj) {
    tZavlahaNapojovanyPrvek0::Assign(zdroj);
    const auto *z = dynamic_cast<const tZavlahaPostrikovac *>(zdroj);
    if (!z || z == this) return;
    Typ = z->Typ;
    Vyrobce = z->Vyrobce;
    Model = z->Model;
    Popis = z->Popis;
    PrumerPotrubi = z->PrumerPotrubi;
    Zavit = z->Zavit;
    Tlak = z->Tlak;
    Prutok = z->Prutok;
    Vysuv = z->Vysuv;
    Polomer = z->Polomer;
    PolomerOd = z->PolomerOd;
    PolomerDo = z->PolomerDo;
    UhelPostrikovace = z->UhelPostrikovace;
    UhelOd = z->UhelOd;
    UhelDo = z->UhelDo;
    Sirka = z->Sirka;
    Delka = z->Delka;
    Cena = z->Cena;
    Sekce = z->Sekce;
    VelikostVPudoryse = z->VelikostVPudoryse;
    Kota = z->Kota;
    VynesenaKota = z->VynesenaKota;
    PotlacitKotu = z->PotlacitKotu;
}

// Brings the dimensions into range after an edit. The radius and the angle obey the model's
// limits, and the sides of a rectangle are at least 1 cm.
void tZavlahaPostrikovac::ZkontrolujDataPodleLimitu() {
    VymazBBox2D();
    // A value that is no number would defeat every comparison below: it takes the default.
    if (!std::isfinite(Polomer)) Polomer = 4.0;
    if (!std::isfinite(UhelPostrikovace)) UhelPostrikovace = 360;
    Polomer = Zavlahy::OmezPodleLimitu(Polomer, PolomerOd, PolomerDo);
    // Removes whole turns, so 725 becomes 5. Anything within 2 degrees of nothing or of a full
    // turn becomes exactly 360: both 1.5 and 359 do. Other code compares with 360 for equality to
    // recognise a full circle, so the exact value matters. The limits come last and may lower it
    // again, for instance to 210.
    double u = UhelPostrikovace - 360 * std::trunc(UhelPostrikovace / 360);
    if (std::fabs(u - 360) <= 2 || std::fabs(u) <= 2) u = 360;
    UhelPostrikovace = Zavlahy::OmezPodleLimitu(u, UhelOd, UhelDo);
    Sirka = std::isfinite(Sirka) ? std::max(Sirka, 0.01) : 0.01;
    Delka = std::isfinite(Delka) ? std::max(Delka, 0.01) : 0.01;
}

int32_t tZavlahaPostrikovac::DejPocetBodu(int16_t cara) const {
    switch (cara) {
    case 0: return Typ == tpPostrikovacObdelnik ? 1 : (UhelPostrikovace == 360 ? 2 : 3);
    case 1: return 1;
    case 2: return DejPocetCar() > 2 ? 2 : 0;
    default: return 0;
    }
}

tBodCary tZavlahaPostrikovac::DejBodCary(int16_t cara, int32_t bod) const {
    tBodCary b;
    b.kat = 1;
    if (cara == 0 && Typ == tpPostrikovacObdelnik) {
        b.v = {Sirka / 2, Delka / 2, 0};
    } else if (cara == 0) {
        // Point 0 sits at the end of the arc, point 1 in its middle and point 2 at its start. With
        // a radius of 4 and an angle of 90 these are (0, 4), about (2.83, 2.83) and (4, 0), all
        // before the element's own turn is applied.
        const double u = bod == 0 ? UhelPostrikovace : bod == 1 ? UhelPostrikovace / 2 : 0;
        b.v = {Polomer * std::cos(u * kStupen), Polomer * std::sin(u * kStupen), 0};
    } else if (cara == 2) {
        b.v = bod == 0 ? tVrchol{Kota.x1, Kota.y1, 0} : tVrchol{Kota.x2, Kota.y2, 0};
    }
    return b;
}

// Takes the dragged point in the sprinkler's own frame, the same one DejBodCary answers in, and
// turns it into the value that handle stands for.
void tZavlahaPostrikovac::ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) {
    VymazBBox2D();
    if (cara == 0) {
        if (Typ == tpPostrikovacObdelnik) {
            // The rectangle is centred on the position, so each side is twice the corner's offset:
            // a corner dragged to (1.5, -2) gives 3 by 4.
            Sirka = Zavlahy::ZaokrouhliNaSetiny(2 * std::fabs(v.xx));
            Delka = Zavlahy::ZaokrouhliNaSetiny(2 * std::fabs(v.yy));
        } else if (bod == 0) {
            // The arctangent gives -180 to 180 degrees, so negative results gain a full turn: a
            // point at (0, -3) yields -90 and then 270. A result close to 0 is made a full circle
            // by the limit check below.
            double u = std::atan2(v.yy, v.xx) / kStupen;
            if (u < 0) u += 360;
            UhelPostrikovace = Zavlahy::ZaokrouhliNaSetiny(u);
        } else if (bod == 1) {
            Polomer = Zavlahy::ZaokrouhliNaSetiny(std::hypot(v.xx, v.yy));
        } else {
            // Dragging the starting edge turns the whole sprinkler. The point is first turned into
            // plan directions, and its direction becomes the new Uhel. A point exactly at the
            // centre has no direction and changes nothing. The sizes stay as they were, so the
            // limit check is skipped.
            const tBod p = Anotace::Otoc(v.xx, v.yy, Uhel);
            if (p.xx != 0 || p.yy != 0) Uhel = std::atan2(p.yy, p.xx);
            return;
        }
        ZkontrolujDataPodleLimitu();
    } else if (cara == 1) {
        // The offset is in the turned frame and must be rotated into the plan before it is added
        // to the position.
        const tBod p = Anotace::Otoc(v.xx, v.yy, Uhel);
        X += p.xx;
        Y += p.yy;
    } else if (cara == 2) {
        double &x = bod == 0 ? Kota.x1 : Kota.x2, &y = bod == 0 ? Kota.y1 : Kota.y2;
        double &ox = bod == 0 ? Kota.x2 : Kota.x1, &oy = bod == 0 ? Kota.y2 : Kota.y1;
        x = v.xx;
        y = v.yy;
        const double d = std::hypot(v.xx, v.yy);
        // With Shift held both leader points stay on one ray from the position: when one is
        // dragged to (3, 4) and the other lies 10 away, the other moves to (6, 8).
        if ((shift & ssShift) && d > 0) {
            // The other point goes onto the ray through the dragged one, at its own distance.
            const double r = std::hypot(ox, oy);
            ox = v.xx / d * r;
            oy = v.yy / d * r;
        }
    }
}

// The description is filled in only when kdo is given. The kind code is returned either way, and
// the node lookup relies on that by passing null.
uint16_t tZavlahaPostrikovac::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 14;
        kdo->KKat = 64;
        QString i1 = Vyrobce + QStringLiteral(", ") + Model + QStringLiteral(" (") + Popis + QStringLiteral(")");
        if (!Sekce.isEmpty()) i1 = Sekce + QStringLiteral(": ") + i1;
        kdo->Info1 = i1;
        kdo->Info2 = Typ == tpPostrikovacObdelnik
                         ? QStringLiteral("Šířka %1 m, délka %2 m").arg(CisloZavlahy(Sirka, 2), CisloZavlahy(Delka, 2))
                         : QStringLiteral("Úhel %1°, poloměr %2 m")
                               .arg(CisloZavlahy(UhelPostrikovace, 2), CisloZavlahy(Polomer, 2));
    }
    return kpZavlahaPostrikovac;
}

// Joins the parts that the settings switch on. The angle is given only for the circular type, and
// a negative flow is left out. The section goes in front with a colon, even when no other part
// follows.
QString tZavlahaPostrikovac::TextPopisku(const tProjekt *projekt) const {
    if (!projekt) return {};
    const tOznaceniZavlah &o = projekt->OznaceniZavlah;
    QStringList casti;
    if (o.PostrikovacModel && !Model.isEmpty()) casti << Model;
    if (Typ == tpPostrikovacKruh && o.PostrikovacUhel) casti << CisloZavlahy(UhelPostrikovace, 0) + QStringLiteral("°");
    if (o.PostrikovacPrutok && Prutok >= 0) casti << CisloZavlahyG(Prutok) + QStringLiteral(" m3/h");
    QString text = casti.join(QStringLiteral(", "));
    if (o.PostrikovacSekce) text = Sekce + QStringLiteral(": ") + text;
    return text;
}

double tZavlahaPostrikovac::NejvetsiSirkaPopisku() const {
    // Every part the settings may ask for: the section, the model, the angle and the flow.
    const double u = std::abs(UhelPostrikovace);
    // Counts the digits before the decimal point, 3 for 360. The formula below allows twice that
    // plus one to cover group separators and rounding. For a 360 degree spray with a flow of 0.5
    // the sum is 4 + 9 + 22 = 35 characters, besides the section and the model.
    const double cifer = u < 1 || !std::isfinite(u) ? 1 : std::floor(std::log10(u)) + 1;
    const qsizetype cislic = 2 + 2 + (Typ == tpPostrikovacKruh ? qsizetype(2 * cifer + 1) + 2 : 0) +
                             (Prutok >= 0 ? CislicG(Prutok) + 5 : 0);
    return Anotace::SirkaTextu(Sekce) + Anotace::SirkaTextu(Model) + Anotace::SirkaCislic(cislic);
}

void tZavlahaPostrikovac::PripravBBox2D() {
    // The state starts as not computable and becomes ready only at the very end, so every early
    // return leaves the element without a box that could wrongly hide it.
    BBox2DState = bbsUnableToCompute;
    const tProjekt *projekt = DejProjekt();
    const double hodnoty[] = {X, Y, Uhel, Polomer, Sirka, Delka, VelikostVPudoryse, UhelPostrikovace};
    if (!projekt) return;
    for (double h : hodnoty)
        if (!std::isfinite(h)) return;
    // Unselected, a sprinkler draws its symbol and its spray (circle, sector or rectangle)
    // about its position, and its label.
    const double R = std::max({Typ == tpPostrikovacObdelnik ? std::hypot(Sirka, Delka) / 2 : std::abs(Polomer),
                               std::abs(VelikostVPudoryse)});
    BBox2D.SetPoint(float(X), float(Y));
    BBox2D.Enlarge(float(R));
    if (!PotlacitKotu && projekt->OznaceniZavlah.PostrikovacPopisky()) {
        BBox2D.AddBoundingBox(Zavlahy::BoxPopisku(*projekt, Kota, VynesenaKota, NejvetsiSirkaPopisku(), Uhel, {X, Y}));
        const float meze[] = {BBox2D.x1, BBox2D.y1, BBox2D.x2, BBox2D.y2};
        for (float m : meze)
            if (!std::isfinite(m)) return;
    }
    Anotace::RozsirOZaokrouhleni(BBox2D);
    BBox2DState = bbsReady;
}

void tZavlahaPostrikovac::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    const tProjekt *projekt = ProjektKresleni(kde, this);
    const double uhel = au + Uhel;
    StylSekce(this, kde, 64, Sekce);
    bool srafy = false;
    const tSrafovaniVPudoryseObj *srafovani = nullptr;
    bool dosah = true;
    if (projekt) {
        const tOznaceniZavlah &o = projekt->OznaceniZavlah;
        srafovani = &o.PostrikovacSrafovani;
        srafy = o.PostrikovacVysrafovat && Komunikace::BudeSrafovat(kde, Sel, *srafovani);
        dosah = o.PostrikovacDosah;
    }
    // Hatching may leave other pen and brush settings behind, so the section's style is set again
    // before the outline and the symbol are drawn.
    auto vysrafuj = [&](const std::vector<tBod> &body) {
        Komunikace::Vysrafuj(kde, this, Sel, *srafovani, body);
        StylSekce(this, kde, 64, Sekce);
    };
    if (Typ == tpPostrikovacObdelnik) {
        if (srafy || Sel || dosah) {
            const double w = Sirka / 2, h = Delka / 2;
            std::vector<tBod> r;
            for (const tBod &b : {tBod{-w, -h}, tBod{w, -h}, tBod{w, h}, tBod{-w, h}}) {
                const tBod o = Anotace::Otoc(b.xx, b.yy, uhel);
                r.push_back({ax + o.xx, ay + o.yy});
            }
            if (srafy) vysrafuj(r);
            if (Sel || dosah) {
                // The first corner is repeated to close the drawn outline. This comes after the
                // hatching, which takes the corners without the repeated one.
                r.push_back(r.front());
                c.PolyLine(r.data(), int(r.size()));
            }
        }
        const double s = VelikostVPudoryse / 2;
        std::vector<tBod> q;
        for (const tBod &b : {tBod{-s, -s}, tBod{s, -s}, tBod{s, s}, tBod{-s, s}, tBod{-s, -s}}) {
            const tBod o = Anotace::Otoc(b.xx, b.yy, uhel);
            q.push_back({ax + o.xx, ay + o.yy});
        }
        c.PolyLine(q.data(), int(q.size()));
    } else {
        // The visibility test uses a square a fifth larger than the radius. A radius that is not
        // finite counts as out of sight, which keeps it away from the drawing below.
        const double r = Polomer, k = 1.2 * std::fabs(Polomer);
        if (!std::isfinite(k) || kde->ObdelnikMinMaxJeMimoLimity(ax - k, ay - k, ax + k, ay + k)) {
            // The spray is out of sight, but a label on a leader may reach into it.
            if (projekt && !PotlacitKotu && VynesenaKota && projekt->OznaceniZavlah.PostrikovacPopisky()) {
                const tBoundingBox b =
                    Zavlahy::BoxPopisku(*projekt, Kota, true, NejvetsiSirkaPopisku(), uhel, {ax, ay});
                if (!kde->ObdelnikMinMaxJeMimoLimity(b.x1, b.y1, b.x2, b.y2))
                    Zavlahy::NakresliPopisek(kde, projekt, Kota, true, Sel, TextPopisku(projekt), uhel, {ax, ay},
                                             {ax, ay});
            }
            return;
        }
        const bool plny = UhelPostrikovace == 360;
        // An angle that is not finite is drawn as a full turn, so no NaN reaches the points of the
        // arc.
        const double oblouk = std::isfinite(UhelPostrikovace) ? UhelPostrikovace * kStupen : 2 * M_PI;
        auto naKruhu = [&](double u, double polomer) {
            return tBod{ax + polomer * std::cos(u), ay + polomer * std::sin(u)};
        };
        // The arc in 128 pieces; a sector closes through the centre.
        std::vector<tBod> oblast;
        oblast.reserve(kSegmentuKruhu + 2);
        for (int i = 0; i <= kSegmentuKruhu; ++i)
            oblast.push_back(naKruhu(uhel + (plny ? 2 * M_PI : oblouk) * i / kSegmentuKruhu, r));
        if (srafy) {
            // The arc of a full circle ends where it began, so the doubled point is removed for
            // hatching. A sector gets the centre instead, which makes it a closed wedge.
            std::vector<tBod> b = oblast;
            if (plny) b.pop_back();
            else b.push_back({ax, ay});
            vysrafuj(b);
        }
        if ((Sel || dosah) && !plny) {
            const tBod a = naKruhu(uhel, r), e = naKruhu(uhel + oblouk, r);
            c.Line(ax, ay, a.xx, a.yy);
            c.Line(ax, ay, e.xx, e.yy);
        }
        // While selected, the sprinkler shows its permitted radii: a line along the middle of the
        // spray as far as the larger limit, with a cross mark half a metre long at each positive
        // limit. Equal limits share one mark.
        if (Sel && (PolomerOd > 0 || PolomerDo > 0)) {
            const double osa = uhel + oblouk / 2;
            const tBod konec = naKruhu(osa, std::max(PolomerOd, PolomerDo));
            c.Line(ax, ay, konec.xx, konec.yy);
            auto carka = [&](double polomer) {
                const tBod s = naKruhu(osa, polomer);
                const double nx = -std::sin(osa) * 0.25, ny = std::cos(osa) * 0.25;
                c.Line(s.xx - nx, s.yy - ny, s.xx + nx, s.yy + ny);
            };
            if (PolomerOd > 0) carka(PolomerOd);
            if (PolomerDo > 0 && PolomerDo != PolomerOd) carka(PolomerDo);
        }
        const double d = VelikostVPudoryse / 2;
        // The symbol is filled in the pen's colour. The brush is cleared again before the arc, so
        // that the spray area stays see-through.
        c.Brush.SetColor(c.XXPen.Color());
        c.Brush.SetStyle(bsSolid);
        c.Ellipse(ax - d, ay - d, ax + d, ay + d);
        if (Sel || dosah) {
            c.Brush.SetStyle(bsClear);
            c.PolyLine(oblast.data(), int(oblast.size()));
        }
    }
    if (Sel) KruhDosahu(kde, ax, ay, Dosah);
    if (projekt && !PotlacitKotu && projekt->OznaceniZavlah.PostrikovacPopisky())
        Zavlahy::NakresliPopisek(kde, projekt, Kota, VynesenaKota, Sel, TextPopisku(projekt), uhel, {ax, ay}, {ax, ay});
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- coupling --------------------------------------------------------------------------

void tZavlahaSpojka::Put(TStream &s) const {
    tZavlahaNapojovanyPrvek0::Put(s);
    WriteValue(s, uint8_t(Zvyraznit2Potrubi));
    UNI::ZapisString(s, Sekce);
}

void tZavlahaSpojka::Get(TStream &s) {
    tZavlahaNapojovanyPrvek0::Get(s);
    Zvyraznit2Potrubi = Anotace::Bajt(s);
    // Couplings in older files have no section, and the member then keeps its earlier value.
    if (ReadVersion() > 4102) UNI::NactiString(s, ReadsAnsiStrings(), Sekce);
}

void tZavlahaSpojka::Assign(const tObjektHT *zdroj) {
    tZavlahaNapojovanyPrvek0::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tZavlahaSpojka *>(zdroj)) {
        Zvyraznit2Potrubi = z->Zvyraznit2Potrubi;
        Sekce = z->Sekce;
    }
}

uint16_t tZavlahaSpojka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 14;
        kdo->KKat = 66;
        kdo->Info1 = QStringLiteral("Počet připojených potrubí: %1").arg(Potrubi.size());
    }
    return kpZavlahaSpojka;
}

void tZavlahaSpojka::PripravBBox2D() {
    // Unselected, a coupling draws at most its plus sign; the reach circle shows only while it
    // is selected, and selected elements are never culled.
    const tVrchol stred{0, 0, 0};
    PripravBBoxZCar2DSPresahem(kRamenoSpojky, {&stred, 1});
}

void tZavlahaSpojka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    StylSekce(this, kde, 66, Sekce);
    const size_t n = Potrubi.size();
    // An unselected coupling is marked when fewer than two pipe ends meet in it, which shows a
    // loose end, or when exactly two meet and the flag asks for it. With three or more ends it
    // draws nothing of its own.
    if (Sel || n < 2 || (n == 2 && Zvyraznit2Potrubi)) {
        // A plus sign with arms 0.1 m wide, reaching 0.25 m, clockwise from the top left.
        const double a = 0.05, b = kRamenoSpojky;
        const tBod p[13] = {{ax - a, ay + b}, {ax + a, ay + b}, {ax + a, ay + a}, {ax + b, ay + a}, {ax + b, ay - a},
                            {ax + a, ay - a}, {ax + a, ay - b}, {ax - a, ay - b}, {ax - a, ay - a}, {ax - b, ay - a},
                            {ax - b, ay + a}, {ax - a, ay + a}, {ax - a, ay + b}};
        c.Brush.SetStyle(bsClear);
        c.PolyLine(p, 13);
    }
    if (Sel) {
        KruhDosahu(kde, ax, ay, Dosah);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    }
}

// --- pipe ------------------------------------------------------------------------------

tZavlahaPotrubi0::tZavlahaPotrubi0(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tZavlahaPotrubi0::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF003);
}

void tZavlahaPotrubi0::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, PrumerPotrubi, Propojeni[0], Propojeni[1]);
    UNI::ZapisString(s, Sekce);
    Kota.Put(s);
    WriteValues(s, uint8_t(VynesenaKota), uint8_t(PotlacitKotu), uint8_t(Neprichytavat[0]),
                uint8_t(Neprichytavat[1]));
}

void tZavlahaPotrubi0::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, PrumerPotrubi, Propojeni[0], Propojeni[1]);
    // Three steps of the format follow one another: the section, the label with its leader, and
    // the flags that forbid an end to attach. They must be tested in this order, as the fields lie
    // one behind another in the record.
    if (v > 4102) UNI::NactiString(s, ReadsAnsiStrings(), Sekce);
    if (v > 4106) {
        Kota.Get(s);
        VynesenaKota = Anotace::Bajt(s);
        PotlacitKotu = Anotace::Bajt(s);
    }
    if (v > 6100) {
        Neprichytavat[0] = Anotace::Bajt(s);
        Neprichytavat[1] = Anotace::Bajt(s);
    }
}

// The ties in Propojeni are not copied. The nodes list the source pipe's id, so a copied tie would
// exist on the pipe's side only.
void tZavlahaPotrubi0::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tZavlahaPotrubi0 *>(zdroj);
    if (!z || z == this) return;
    PrumerPotrubi = z->PrumerPotrubi;
    Sekce = z->Sekce;
    Kota = z->Kota;
    VynesenaKota = z->VynesenaKota;
    PotlacitKotu = z->PotlacitKotu;
    Neprichytavat[0] = z->Neprichytavat[0];
    Neprichytavat[1] = z->Neprichytavat[1];
}

void tZavlahaPotrubi0::DejOdkazy(std::vector<int32_t> &ids) const {
    for (int32_t k : Propojeni)
        if (k != 0) ids.push_back(k);
}

void tZavlahaPotrubi0::Precisluj(int32_t stare, int32_t nove) {
    tLomenice::Precisluj(stare, nove);
    // The pipe follows a renumbered node, so that it never names whatever takes the old id.
    for (int32_t &p : Propojeni)
        if (p == stare && p > 0) p = nove;
}

void tZavlahaPotrubi0::PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) {
    tLomenice::PrecislujPodleMapy(mapa);
    // Only positive ids are real ties, so 0 is never replaced even if the map contains it. As with
    // the nodes, a single lookup for each end keeps swapped ids apart.
    for (int32_t &p : Propojeni)
        if (const auto it = mapa.find(p); p > 0 && it != mapa.end()) p = it->second;
}

// Leader points are stored relative to the pipe's first end, so that end is added here to get a
// point in the pipe's own frame; ZmenBodVynasecky subtracts it again. When the first vertex is
// moved, the label goes with it.
tBodCary tZavlahaPotrubi0::BodVynasecky(int32_t bod) const {
    const tBod v0 = DejRelSouradniceKonce(0);
    tBodCary b;
    b.kat = 1;
    b.v = bod == 0 ? tVrchol{v0.xx + Kota.x1, v0.yy + Kota.y1, 0} : tVrchol{v0.xx + Kota.x2, v0.yy + Kota.y2, 0};
    return b;
}

void tZavlahaPotrubi0::ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) {
    VymazBBox2D();
    const tBod v0 = DejRelSouradniceKonce(0);
    const double x = v.xx - v0.xx, y = v.yy - v0.yy;
    double &ox = bod == 0 ? Kota.x2 : Kota.x1, &oy = bod == 0 ? Kota.y2 : Kota.y1;
    (bod == 0 ? Kota.x1 : Kota.x2) = x;
    (bod == 0 ? Kota.y1 : Kota.y2) = y;
    const double d = std::hypot(x, y);
    // Shift keeps the other leader point at its own distance but puts it in the dragged point's
    // direction, here measured from the pipe's first end. A dragged point lying on that end gives
    // no direction and is left out.
    if ((shift & ssShift) && d > 0) {
        const double r = std::hypot(ox, oy);
        ox = x / d * r;
        oy = y / d * r;
    }
}

uint16_t tZavlahaPotrubi0::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 14;
        kdo->KKat = 65;
        kdo->Info1 = QStringLiteral("Průměr potrubí: %1\"").arg(CisloZavlahy(PrumerPotrubi, 2));
        // SpocitejDelku is not declared const although it works on a copy of the vertices, hence
        // the cast in this const method.
        kdo->Info2 = QStringLiteral("délka %1 m")
                         .arg(CisloZavlahyF(const_cast<tZavlahaPotrubi0 *>(this)->SpocitejDelku(false), 2));
    }
    return kpZavlahaPotrubi;
}

// End 0 is the first vertex and any other number means the last. A pipe without vertices answers
// with the default point instead of reading past an empty list.
tBod tZavlahaPotrubi0::DejRelSouradniceKonce(int konec) const {
    if (fCary.empty() || fCary[0].Vrcholy.empty()) return {};
    const tVrchol &v = konec == 0 ? fCary[0].Vrcholy.front() : fCary[0].Vrcholy.back();
    return {v.xx, v.yy};
}

tBod tZavlahaPotrubi0::DejAbsSouradniceKonce(int konec) const {
    const tBod r = DejRelSouradniceKonce(konec);
    const tBod o = Anotace::Otoc(r.xx, r.yy, Uhel);
    return {X + o.xx, Y + o.yy};
}

// Only tests whether an end may attach; making the tie is left to the node. The stored end counts,
// not the place where a tied end is drawn, so a node that moves away does lose the pipe. The limit
// itself is within reach: offsets of 3 and 4 with a reach of 5 give 25 <= 25.
bool tZavlahaPotrubi0::PripojKNapojovanemuPrvku(int konec, const tZavlahaNapojovanyPrvek0 *uzel) const {
    if (!uzel || konec < 0 || konec > 1 || Neprichytavat[konec]) return false;
    if (fCary.empty() || fCary[0].PocetVrcholu() < 2) return false;
    const tBod b = DejAbsSouradniceKonce(konec);
    const double dx = b.xx - uzel->X, dy = b.yy - uzel->Y;
    return dx * dx + dy * dy <= uzel->Dosah * uzel->Dosah;
}

tZavlahaNapojovanyPrvek0 *tZavlahaPotrubi0::DejUzel(int konec) const { return UzelPodleId(this, Propojeni[konec]); }

// Once the line's direction has been reversed, the first vertex is the former last one, so the
// ties and the flags against attaching have to change ends as well.
void tZavlahaPotrubi0::PoObraceniCary(int16_t cara) {
    if (cara != 0) return;
    // Both nodes are looked up before anything is detached, because detaching sets the ids to 0.
    // All ends are released before the first is attached again; otherwise releasing end 1 would
    // wipe the tie just made there. Nodes A and B at ends 0 and 1 finish as B and A.
    tZavlahaNapojovanyPrvek0 *uzly[2] = {DejUzel(0), DejUzel(1)};
    for (int k = 0; k < 2; ++k) {
        if (uzly[k]) uzly[k]->OdpojPotrubi(IdPrvku(), k, false, this);
        Propojeni[k] = 0;
    }
    std::swap(Neprichytavat[0], Neprichytavat[1]);
    for (int k = 0; k < 2; ++k)
        if (uzly[k]) uzly[k]->PripojPotrubi(IdPrvku(), 1 - k, true, this);
}

// Returns the vertices in the pipe's own frame for a drawing at (dx, dy) turned by du, with tied
// ends moved onto their nodes. The stored vertices stay untouched, so an end released later
// returns to its own place.
std::vector<tVrchol> tZavlahaPotrubi0::DejUpraveneVrcholy(double du, double dx, double dy) const {
    std::vector<tVrchol> v;
    if (fCary.empty() || fCary[0].Vrcholy.empty()) return v;
    v.assign(fCary[0].Vrcholy.begin(), fCary[0].Vrcholy.end());
    for (int k = 0; k < 2; ++k) {
        const tZavlahaNapojovanyPrvek0 *u = DejUzel(k);
        if (!u) continue;
        // The node's plan position is turned backwards, so that the turn applied when drawing
        // lands on it again. A node at (5, 3), with the pipe drawn at (4, 3) and turned by 90
        // degrees, gives (0, -1), which turns back into the offset (1, 0).
        const tBod b = Anotace::Otoc(u->X - dx, u->Y - dy, -(du + Uhel));
        tVrchol &cil = k == 0 ? v.front() : v.back();
        cil.xx = b.xx;
        cil.yy = b.yy;
    }
    return v;
}

// Measures the pipe as it is drawn, reaching to the nodes. The turn and position passed for the
// outline are zero because they do not affect a length. The closed flag is masked out, since a
// closing piece would be counted as pipe.
double tZavlahaPotrubi0::SpocitejDelku(bool) {
    const std::vector<tVrchol> v = DejUpraveneVrcholy(0, X, Y);
    if (v.empty()) return 0;
    tObrysPresny o;
    PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), fCary[0].tCary & ~tcUzavrena, 0, 0, 0);
    return PresneMereni::Delka(o, true);
}

// A typical text is the section and a colon, then the diameter in inches and the length to one
// decimal. A diameter of zero or less is left out.
QString tZavlahaPotrubi0::TextPopisku(const tProjekt *projekt) {
    if (!projekt) return {};
    const tOznaceniZavlah &o = projekt->OznaceniZavlah;
    QStringList casti;
    if (o.PotrubiPrumer && PrumerPotrubi > 0) casti << CisloZavlahyG(PrumerPotrubi) + QStringLiteral("\"");
    if (o.PotrubiDelka) casti << CisloZavlahy(SpocitejDelku(false), 1) + QStringLiteral(" m");
    QString text = casti.join(QStringLiteral(", "));
    if (o.PotrubiSekce) text = Sekce + QStringLiteral(": ") + text;
    return text;
}

void tZavlahaPotrubi0::PripravBBox2D() {
    BBox2DState = bbsUnableToCompute;
    // An end on a node is drawn where the node stands now, and nodes move without their pipes
    // hearing of it; the label's size and parts are the project's.
    const tProjekt *projekt = DejProjekt();
    if (!projekt || Propojeni[0] > 0 || Propojeni[1] > 0) return;
    if (fCary.empty() || fCary[0].PocetVrcholu() < 1) return;
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary & ~tcUzavrena, Uhel, X, Y);
    // A quadratic arc stays within the triangle of its ends and its control point.
    const tBod zacatek = DejAbsSouradniceKonce(0);
    std::vector<tBod> body{zacatek};
    body.reserve(o.size() * 3 + 1);
    // For curved pieces the control point is added to the ends, which gives a box that may be
    // larger than the arc but never cuts it.
    for (const tDilObrysu &d : o) {
        body.push_back(d.a);
        body.push_back(d.b);
        if (d.krivka) body.push_back(d.c);
    }
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
    BBox2D.SetPoints2D(body.data(), int(body.size()));
    if (!PotlacitKotu && projekt->OznaceniZavlah.PotrubiPopisky()) {
        // Every part the settings may ask for, whichever they ask for now: the section, the
        // diameter (15 significant digits, a sign and a point, or with an exponent five more)
        // and the length, which is no longer than the outline's pieces through their control
        // points.
        double delka = 0;
        for (const tDilObrysu &d : o)
            delka += d.krivka ? std::hypot(d.c.xx - d.a.xx, d.c.yy - d.a.yy) + std::hypot(d.b.xx - d.c.xx, d.b.yy - d.c.yy)
                              : std::hypot(d.b.xx - d.a.xx, d.b.yy - d.a.yy);
        if (!std::isfinite(delka)) return;
        const double cifer = delka < 1 ? 1 : std::floor(std::log10(delka)) + 1;
        // Counts the characters besides the section. A 3 m pipe with a diameter of 0.75 gives 2 +
        // (17 + 3) + 4 + 2 = 28, where the 4 leaves room for one digit, a separator, the point and
        // one decimal.
        const qsizetype cislic = 2 + (PrumerPotrubi > 0 ? CislicG(PrumerPotrubi) + 3 : 0) + qsizetype(2 * cifer + 2) + 2;
        const double sirka = Anotace::SirkaTextu(Sekce) + Anotace::SirkaCislic(cislic);
        const tBoundingBox popisek = Zavlahy::BoxPopisku(*projekt, Kota, VynesenaKota, sirka, Uhel, zacatek);
        // The box holds floats, so a finite but huge double may have become infinite in it. Such a
        // label leaves the state as not computable.
        const float meze[] = {popisek.x1, popisek.y1, popisek.x2, popisek.y2};
        for (float m : meze)
            if (!std::isfinite(m)) return;
        BBox2D.AddBoundingBox(popisek);
    }
    Anotace::RozsirOZaokrouhleni(BBox2D);
    BBox2DState = bbsReady;
}

void tZavlahaPotrubi0::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    const tProjekt *projekt = ProjektKresleni(kde, this);
    StylSekce(this, kde, 65, Sekce);
    c.Brush.SetStyle(bsClear);
    const double uhel = au + Uhel;
    // Uses the position and turn of this particular drawing rather than the stored ones, so that a
    // pipe drawn shifted or turned still meets its nodes.
    const std::vector<tVrchol> v = DejUpraveneVrcholy(au, ax, ay);
    if (!v.empty()) {
        tObrysPresny o;
        PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), fCary[0].tCary & ~tcUzavrena, uhel, ax, ay);
        Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, o, false), false);
        // For a selected pipe a faint line joins each stored end to the node it is drawn to, which
        // shows where that end would lie without the tie.
        if (Sel) {
            for (int k = 0; k < 2; ++k) {
                if (!DejUzel(k)) continue;
                const tBod r = DejRelSouradniceKonce(k);
                const tVrchol &n = k == 0 ? v.front() : v.back();
                const tBod a = Anotace::Otoc(r.xx, r.yy, uhel), b = Anotace::Otoc(n.xx, n.yy, uhel);
                PriCtvrtinovemKryti(c, [&] { c.Line(ax + a.xx, ay + a.yy, ax + b.xx, ay + b.yy); });
            }
        }
    }
    if (projekt && !PotlacitKotu && projekt->OznaceniZavlah.PotrubiPopisky()) {
        const tBod r = DejRelSouradniceKonce(0);
        const tBod o = Anotace::Otoc(r.xx, r.yy, uhel);
        Zavlahy::NakresliPopisek(kde, projekt, Kota, VynesenaKota, Sel, TextPopisku(projekt), uhel,
                                 {ax + o.xx, ay + o.yy}, {ax, ay});
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tZavlahaPotrubi::Changed(tTypZmeny zmena, double dx, double dy) {
    tZavlahaPotrubi0::Changed(zmena, dx, dy);
    // An inserted pipe may bring ids that belonged to its source. They are cleared before the
    // search, so OpravNapojeni does not detach this pipe from nodes that never listed it.
    if (zmena == chVlozil) Propojeni[0] = Propojeni[1] = 0;
    if (zmena == chNovy || zmena == chZacinaMenit) return;
    // When the pipe is being deleted the search is off, so its ends are only released and the
    // nodes drop their entries.
    OpravNapojeni(0, 1, zmena != chMazani);
}

// Brings the ties of the given ends up to date, with the range cut to ends 0 and 1. Without a
// search, or for an end that must not attach, the new node stays null and an existing tie is
// dissolved.
void tZavlahaPotrubi::OpravNapojeni(int prvniKonec, int posledniKonec, bool hledat) {
    hledat = hledat && !fCary.empty() && fCary[0].PocetVrcholu() > 1;
    tPrvky *seznam = Rodic();
    const tProjekt *projekt = DejProjekt();
    bool neco = false;
    for (int k = std::max(prvniKonec, 0); k <= std::min(posledniKonec, 1); ++k) {
        tObjektHT *stary = seznam && Propojeni[k] > 0 ? seznam->NajdiPrvek(Propojeni[k]) : nullptr;
        tZavlahaNapojovanyPrvek0 *novy = nullptr;
        if (hledat && seznam && !Neprichytavat[k]) {
            const tBod b = DejAbsSouradniceKonce(k);
            // Finds the nearest node of one kind and accepts it only if the end lies within that
            // node's own reach. The distance comes back squared, hence the root here and the
            // direct comparison of squares below.
            auto kandidat = [&](uint16_t kod, double &d2) -> tZavlahaNapojovanyPrvek0 * {
                int pozice = -1;
                if (!NapojeniVOkoli::NajdiNejblizsi(*seznam, kod, d2, pozice, projekt, 100, b.xx, b.yy)) return nullptr;
                auto *u = dynamic_cast<tZavlahaNapojovanyPrvek0 *>(seznam->GetItem(pozice));
                return u && std::sqrt(d2) <= u->Dosah ? u : nullptr;
            };
            double dp = 0, ds = 0;
            tZavlahaNapojovanyPrvek0 *p = kandidat(kpZavlahaPostrikovac, dp);
            tZavlahaNapojovanyPrvek0 *s = kandidat(kpZavlahaSpojka, ds);
            // The closer of the two kinds wins: a coupling at 0.2 m beats a sprinkler at 0.3 m,
            // since 0.04 < 0.09. At equal distances the sprinkler is taken.
            novy = p && s ? (ds < dp ? s : p) : p ? p : s;
        }
        // An unchanged tie needs no work. An id above 0 whose element no longer exists gives null
        // for both the old and the new node, yet goes on so that the stale id is cleared.
        if (novy == stary && (novy || Propojeni[k] <= 0)) continue;
        // The old node must be released first: OdpojPotrubi sets this end to 0 and would erase the
        // tie to the new node if it ran second. Both calls ask for a recalculation, since the set
        // of pipes changes at either node.
        if (auto *u = dynamic_cast<tZavlahaNapojovanyPrvek0 *>(stary)) u->OdpojPotrubi(IdPrvku(), k, true, this);
        else Propojeni[k] = 0;
        if (novy) novy->PripojPotrubi(IdPrvku(), k, true, this);
        neco = true;
    }
    if (neco)
        if (tProjekt *p = DejProjekt()) p->VyvolejPrekresleniVsech(coPrvkyNevybrane);
}
