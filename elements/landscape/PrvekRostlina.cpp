/*
 * Keeps, draws, measures and exports one plant of the plan. The plant's data sit in r, and r.Rost
 * is its index into the project's plant databank: drawing, the crown box, the identification and
 * the export look the record up anew and cope with none being found. Free functions taking a
 * tRostlinaObj do the label geometry, the attributes and the crown box, and the element's methods
 * call them with its own angle and position. The crown diameter from DejPrumer feeds both the
 * drawing and the box. After a change, Zkontroluj compares the placement error flag with the
 * current state and records an undo step before altering it.
 */
#include "elements/landscape/PrvekRostlina.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/PrevodDrevin.h"
#include "project/CilExportuEsri.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace PrvekRostlina {

// Without a label the answer is -1, not 0. With one, points 0 and 1 are its start and end; point
// 2, the rotation handle, is offered when the configuration has rotatable labels.
int32_t PocetBoduKoty(const tRostlinaObj &r, const tProjekt *) {
    if (!r.MaKotu()) return -1;
    return ConfigDat::Config().PudorysOtaceniKot ? 3 : 2;
}

// The label's ends are stored relative to the anchor (ox, oy), which is added here. An unknown
// index gives a default point, without kat 1.
tBodCary DejBodKoty(const tRostlinaObj &r, double uhelPrvku, int32_t bod, double ox, double oy) {
    tBodCary b;
    b.kat = 1;
    switch (bod) {
    case 0: b.v = {ox + r.Kota.x1, oy + r.Kota.y1, 0}; break;
    case 1: b.v = {ox + r.Kota.x2, oy + r.Kota.y2, 0}; break;
    case 2: {
        // KotaUhel includes the element's own rotation, so that is taken off again. With KotaUhel
        // at 90 degrees and the element at 30, the handle lies 3 units from the end in the
        // direction of 60 degrees.
        const double a = r.KotaUhel - uhelPrvku;
        b.v = {ox + r.Kota.x2 + 3 * std::cos(a), oy + r.Kota.y2 + 3 * std::sin(a), 0};
        break;
    }
    default: b = tBodCary{}; break;
    }
    return b;
}

// The inverse of DejBodKoty: the anchor is subtracted before storing, and the element's angle is
// added to the handle's direction. Both must stay in step, or a handle would jump when dragged.
void ZmenBodKoty(tRostlinaObj &r, double uhelPrvku, int32_t bod, uint32_t shift, const tVrchol &v, double ox,
                 double oy) {
    const double x = v.xx - ox, y = v.yy - oy;
    // One NaN or infinite coordinate would stay in the label and spoil the points computed from it
    // later, so the move is dropped whole.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    switch (bod) {
    case 0:
    case 1: {
        if (bod == 0) {
            r.Kota.x1 = x;
            r.Kota.y1 = y;
        } else {
            r.Kota.x2 = x;
            r.Kota.y2 = y;
        }
        // With Shift it is the end that gets aligned, whichever of the two points is dragged.
        // Dragging the end therefore changes just its distance, while dragging the start swings
        // the end round with it.
        if (shift & ssShift) {
            // Radially: the end on the ray from the label's anchor (ox, oy) through the start,
            // at its own distance. A start at the anchor gives no ray; the end stays.
            const double ds = std::hypot(r.Kota.x1, r.Kota.y1);
            const double de = std::hypot(r.Kota.x2, r.Kota.y2);
            if (ds > 0) {
                // Start (3, 4) and end (0, 10) give ds = 5 and de = 10, so the end moves to (6,
                // 8).
                r.Kota.x2 = r.Kota.x1 / ds * de;
                r.Kota.y2 = r.Kota.y1 / ds * de;
            }
        }
        break;
    }
    case 2: {
        double a = uhelPrvku + std::atan2(y - r.Kota.y2, x - r.Kota.x2);
        // Snaps the stored angle, with the element's rotation already in it, to multiples of 15
        // degrees: 52 / 15 = 3.47 rounds to 3, giving 45.
        if (shift & ssShift) a = std::nearbyint(a * 180 / M_PI / 15) * 15 * M_PI / 180;
        r.KotaUhel = a;
        break;
    }
    default: break;
    }
}

// The flags take two bytes in files above version 152 and one byte up to it. Reading the wrong
// width would shift all the fields that follow.
int32_t CtiStarePar(TStream &s, const tImportInfo &info) {
    return info.OpeningVer > 152 ? ReadValueStrict<uint16_t>(s) : ReadValueStrict<uint8_t>(s);
}

// The two name attributes are present even without a databank record, then empty; the code, colour
// and layer are left out when there is nothing to write.
std::vector<std::pair<QString, QVariant>> AtributyEsri(const tObjektHT &prvek, const tRostlinaObj &r,
                                                       const tProjekt *projekt) {
    std::vector<std::pair<QString, QVariant>> a;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db && r.Rost >= 0 ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    a.emplace_back(QStringLiteral("Nazev1"), d ? DrevinyDat::DejLatinskyNazev(*d) : QString());
    a.emplace_back(QStringLiteral("Nazev2"), d ? DrevinyDat::DejNarodniNazev(*d) : QString());
    if (!r.InvKod.isEmpty()) a.emplace_back(QStringLiteral("InvKod"), r.InvKod);
    // A colour by layer is written as the layer's colour; one by category is not written.
    const tCaraBgra c = prvek.EfektivniCara(projekt, -1, nullptr);
    if (c.BarvaBgra != kBarvaDlePrvku) a.emplace_back(QStringLiteral("Barva"), int(c.BarvaBgra & 0xFFFFFFu));
    if (projekt && prvek.Vrstva >= 0 && prvek.Vrstva < projekt->Vrstvy.Count())
        a.emplace_back(QStringLiteral("Vrstva"), projekt->Vrstvy.NazevVrstvy(prvek.Vrstva));
    return a;
}

// Czech plural of years: 1 rok, 2 to 4 roky, otherwise let, so 0 and 22 both take let.
QString TextLet(int vek) {
    if (vek == 1) return QStringLiteral("%1 rok").arg(vek);
    if (vek >= 2 && vek <= 4) return QStringLiteral("%1 roky").arg(vek);
    return QStringLiteral("%1 let").arg(vek);
}

// The caller supplies the crown diameter through prumer; half of it is the radius of the circle
// added, so a diameter of 6 adds a circle of radius 3. Without a record or a positive diameter the
// box stays as it was.
void ZvetsiOKorunu(tObalka &obalka, const tRostlinaObj &r, double x, double y, const tProjekt *projekt,
                   const std::function<double(const tDrevina &, const tRostlinyVProjektu &)> &prumer) {
    if (r.Rost < 0) return;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return;
    const double D = prumer(*d, p);
    if (D > 0) obalka.ZvetsiOKruh(x, y, D / 2);
}

} // namespace PrvekRostlina

tRostlina::tRostlina(tProjekt *projekt) : tPrvekPudorysu(projekt) {}

// The order of writing is the file format: Get must read the same parts in the same order.
void tRostlina::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    r.Put(s);
    WriteValue(s, Kreslit);
    Srafovani.Put(s);
}

void tRostlina::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    r.Get(s);
    // Older files lack these parts. Kreslit is read from version 4003 and the hatching from 6180;
    // below that the members keep the values they had.
    const int32_t v = ReadVersion();
    if (v > 4002) Kreslit = ReadValueStrict<uint8_t>(s);
    if (v > 6179) Srafovani.Get(s);
}

// A source of another type passes on just what the base class copies.
void tRostlina::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tRostlina *>(zdroj)) {
        r.Assign(&z->r);
        Srafovani.Assign(&z->Srafovani);
        Kreslit = z->Kreslit;
    }
}

// Reads the old layout field by field, so the order, the widths and the 4 skipped bytes are all
// binding. SadHodnota is there from version 210; for older files it keeps its value.
void tRostlina::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    ReadValuesStrict(s, r.Rost, r.Vek);
    r.Par = PrvekRostlina::CtiStarePar(s, info);
    UNI::PreskocBajty(s, 4);
    ReadValuesStrict(s, r.Vyska, r.Spec);
    r.Znacka = ReadValueStrict<uint8_t>(s);
    r.Cenik = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 210) r.SadHodnota = ReadValueStrict<uint8_t>(s);
}

void tRostlina::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) { r.OldGet(s, tImportRostliny{info.mul}); }

// The square of the distance: a point 3 and 4 units away gives 25. The order of nearness is the
// same as with the root, but a limit compared with it must be squared too.
double tRostlina::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

void tRostlina::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
    // The crown grows with the project's age and size settings: the box follows them.
    PrvekRostlina::ZvetsiOKorunu(Obalka, r, X, Y, DejProjekt(),
                                 [this](const tDrevina &d, const tRostlinyVProjektu &p) { return DejPrumer(d, p); });
}

int32_t tRostlina::DejPocetBodu(int16_t cara) const {
    return cara == 0 ? PrvekRostlina::PocetBoduKoty(r, DejProjekt()) : -1;
}

tBodCary tRostlina::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara != 0 || !r.MaKotu()) return {};
    // With a zero anchor the label's points go in and out relative to the plant, not as plan
    // coordinates; ZmenBodCary must use the same zero anchor.
    return PrvekRostlina::DejBodKoty(r, Uhel, bod, 0, 0);
}

void tRostlina::ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) {
    if (cara == 0) PrvekRostlina::ZmenBodKoty(r, Uhel, bod, shift, v, 0, 0);
}

// The crown width by the plant's age, own sizes and growth limits together with the project's size
// settings. The computed height is not used. A width that is not finite or not positive becomes 0,
// which ZvetsiOKorunu takes as no crown.
double tRostlina::DejPrumer(const tDrevina &d, const tRostlinyVProjektu &p) const {
    tNastaveniVelikostiRostlin n;
    n.Realna = p.Realna;
    n.Stari = p.Stari;
    n.PomVelikost = p.PomVelikost;
    float sirka = 0, vyska = 0;
    DrevinyDat::SpocitejVyskuASirku(d, r.Vek, r.Vyska, r.Sirka, &n, r.KoeficientRustu, r.OmezenaVyska, sirka, vyska);
    return std::isfinite(sirka) && sirka > 0 ? sirka : 0;
}

void tRostlina::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    // An element without a project of its own takes its settings from the canvas's project.
    const tProjekt *projekt = DejProjekt() ? DejProjekt() : kde->Projekt;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    bool obrys = true;
    // Felled plants follow the project's setting: 0 hides them, 1 draws them without the outline,
    // other values draw them in full.
    if (Prvky1::JeVykacena(p, r)) {
        if (p.Vykacene == 0) return;
        if (p.Vykacene == 1) obrys = false;
    }
    if (r.Rost < 0) return;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    // An index naming no record draws nothing (never another plant's record).
    const tDrevina *d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.XXPen.SetWidth(1.0f);
    c.XXPen.SetStyle(psSolid);
    // Two categories are asked for, differing in the last argument: this one selects the pen,
    // while kategorie0 goes to the symbol and the label.
    const int kategorie = Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true);
    tCaraBgra sad;
    UniBarvaBgra(kde, kategorie, Prvky1::CaraSadHodnoty(p, r, Sel, sad), 0);
    const int kategorie0 = Prvky1::DejKategoriiCaryRostliny(&p, *d, r, false);
    c.Brush.SetStyle(bsClear);
    const double D = DejPrumer(*d, p);
    Prvky1::NakresliZnackuRostliny(this, r.Znacka, !Sel, &Srafovani, p.NLQ_Pudorys, obrys, kategorie0, *d, Uhel + au,
                                   D, ax, ay, kde);
    // The label needs the canvas's permission, active numbering in the project and a plant with
    // neither of the two excluding flags.
    if (kde->PovolitCislovaniRostlin && p.Cislovani && p.Cislovani->JeCislovaniAktivni() &&
        !(r.Par & (rpMimoSeznamy | rpSkrytaKota)))
        Prvky1::NakresliPopisRostliny(kde, Sel, r, false, QString(), D, Uhel + au, ax, ay, ax, ay, kategorie0, p);
    if (Sel && r.MaKotu()) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// Filled step by step: without a record, KKat and Info1 keep what the caller had in them, so the
// caller should start with a cleared structure. The element code is returned in all cases, also
// for a null kdo.
uint16_t tRostlina::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (!kdo) return kpRostlina;
    kdo->Kat = r.JeNova() ? 1 : 2;
    // The grade is the element's own, known also without the databank's record.
    kdo->SadHodn = r.SadHodnota;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt ? projekt : DejProjekt());
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db && r.Rost >= 0 ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return kpRostlina;
    kdo->KKat = int16_t(Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true));
    kdo->Info1 = DrevinyDat::DejLatinskyNazev(*d) + QStringLiteral(", ") + PrvekRostlina::TextLet(r.Vek);
    if (kdo->KKat == 11) kdo->Info1 += QStringLiteral(", vykáceno");
    else if (kdo->KKat == 12) kdo->Info1 += QStringLiteral(", porušuje ochranná pásma");
    return kpRostlina;
}

void tRostlina::Changed(tTypZmeny zmena, double dx, double dy) {
    tPrvekPudorysu::Changed(zmena, dx, dy);
    // A plant being deleted, or one whose change is only beginning, is not checked, so its flag
    // and the undo records stay untouched.
    if (zmena == chMazani || zmena == chZacinaMenit) return;
    if (tProjekt *projekt = DejProjekt()) {
        bool pred = false, ted = false;
        Zkontroluj(projekt, nullptr, pred, ted);
    }
}

void tRostlina::DejRostlinyKPrevodu(tPrevodDrevin *prevod) {
    if (prevod) prevod->PridejRostlinu(r.Rost);
}

// The second step of a conversion, after DejRostlinyKPrevodu has handed over the old number.
// Running it twice would look up a number that is already new.
void tRostlina::PrevedRostliny(tPrevodDrevin *prevod) {
    if (prevod) r.Rost = prevod->DejNoveCislo(r.Rost);
}

// Mulch lies in a circle round the plant, and its thickness is in thousandths of the radius's
// unit. A radius of 0.5 and a thickness of 80 give an area of 0.785 and a volume of 0.063.
void tRostlina::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    material = r.MulcovaniNazevMaterialu;
    plocha = M_PI * r.MulcovaniPolomer * r.MulcovaniPolomer;
    objem = plocha * r.MulcovaniTloustka / 1000.0;
}

// Reports the error state before and after the check. With the plant's own checking or the
// project's marking of errors switched off, the new state is no error, so an old flag is cleared.
void tRostlina::Zkontroluj(tProjekt *projekt, tPrvky *vybranePrvky, bool &chybaPred, bool &chybaTed) {
    chybaPred = (r.Par & rpChybneUmisteni) != 0;
    chybaTed = false;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    if ((r.Par & rpKontrolovat) && p.OdlisitChybne) {
        chybaTed = tIngSite::NejakaPorusuje(projekt, vybranePrvky, p.VsechnyPrvky, tBod{X, Y});
    }
    // An unchanged state ends here, so repeated checks leave no undo records.
    if (chybaTed == chybaPred) return;
    // A network's change, new settings or the plant's own change: the operation's undo step
    // keeps the plant as it was (when it holds it already, nothing more).
    if (projekt && Rodic()) projekt->UndoZaznamy.PridejZmeneny(*this, *Rodic());
    // Must follow the undo record, which would otherwise hold the new flag. The other bits of Par
    // are kept.
    r.Par = chybaTed ? (r.Par | rpChybneUmisteni) : (r.Par & ~rpChybneUmisteni);
}

void tRostlina::ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) {
    if (cil) cil->PridejBod(projekt, DejNazevProEsri(), {X, Y}, PrvekRostlina::AtributyEsri(*this, r, projekt));
}

// A fixed square reaching 50 units to each side, independent of the crown and the databank; the
// box that follows the crown is made by PripravObalku.
void tRostlina::PripravBBox2D() {
    BBox2D.x1 = float(X - 50);
    BBox2D.y1 = float(Y - 50);
    BBox2D.x2 = float(X + 50);
    BBox2D.y2 = float(Y + 50);
    BBox2DState = bbsReady;
}

bool tRostlina::VyhovujeHledani(const tNajitTextData &hledani) const {
    // A plant element is found by its survey (inventory) code as well.
    if (tPrvekPudorysu::VyhovujeHledani(hledani)) return true;
    return hledani.HledatInventarizacniKody && hledani.VyhovujeHledani(r.InvKod);
}

// The mulch material may bring an external texture of its own, reported in addition to those of
// the base class.
void tRostlina::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (pouzite) r.MulcovaniMaterial.PridejPouzitouExtTexturu(*pouzite);
}
