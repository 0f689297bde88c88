#include "elements/landscape/Kvetina.h"

#include <array>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "core/PromPomocne.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/PrevodDrevin.h"
#include "project/KodyPrvku.h"

void tKvetina::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    r.Put(s);
    // The order of the fields is the file format: Get reads them in this same sequence, so a field
    // added here needs a version test there.
    WriteValues(s, BarvaKvetuBgra, BarvaListuBgra, Stalezeleny, PrumerRostliny);
    Srafovani.Put(s);
}

void tKvetina::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    r.Get(s);
    const int32_t v = ReadVersion();
    // Version 5076, for example, reads both colours directly and the diameter too, but leaves
    // Srafovani as it was, since that needs a version above 5096.
    if (v >= 5076) ReadValuesStrict(s, BarvaKvetuBgra, BarvaListuBgra);
    else {
        BarvaKvetuBgra = UNI::NactiBarvuPalety(s);
        BarvaListuBgra = UNI::NactiBarvuPalety(s);
    }
    Stalezeleny = ReadValueStrict<uint8_t>(s);
    if (v > 4001) PrumerRostliny = ReadValueStrict<double>(s);
    if (v > 5096) Srafovani.Get(s);
}

void tKvetina::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    // A source of another class still passes on its base part; the flower's own fields need the
    // cast to succeed.
    if (const auto *z = dynamic_cast<const tKvetina *>(zdroj)) {
        r.Assign(&z->r);
        BarvaKvetuBgra = z->BarvaKvetuBgra;
        BarvaListuBgra = z->BarvaListuBgra;
        Stalezeleny = z->Stalezeleny;
        PrumerRostliny = z->PrumerRostliny;
        Srafovani.Assign(&z->Srafovani);
    }
}

double tKvetina::DejPrumer(const tDrevina *d) const {
    // Zero, a negative or a non-finite value means the flower has no diameter of its own, and one
    // is derived below.
    if (PrumerRostliny > 0 && std::isfinite(PrumerRostliny)) return PrumerRostliny;
    double k = 1;
    // Density 4 gives 1.2 / sqrt(4) = 0.6; density 0 keeps the default 1 and so avoids a division
    // by zero.
    if (d && d->TrvCha.KsMDo != 0) k = 1.2 / std::sqrt(std::abs(double(d->TrvCha.KsMDo)));
    const int a = d ? (d->TrvCha.VyskaOd + d->TrvCha.VyskaDo) / 2 : 0;
    // Scales by the plant's own height against the mean height from the databank: k 0.6, mean 40
    // and r.Vyska 20 give 0.3. If either height is missing, k is used unscaled.
    if (a > 0 && r.Vyska > 0) return r.Vyska * k / a;
    return k;
}

int32_t tKvetina::DejPocetBodu(int16_t cara) const {
    return cara == 0 ? PrvekRostlina::PocetBoduKoty(r, DejProjekt()) : -1;
}

tBodCary tKvetina::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara != 0 || !r.MaKotu()) return {};
    return PrvekRostlina::DejBodKoty(r, Uhel, bod, 0, 0);
}

void tKvetina::ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) {
    if (cara == 0) PrvekRostlina::ZmenBodKoty(r, Uhel, bod, shift, v, 0, 0);
}

void tKvetina::DejRostlinyKPrevodu(tPrevodDrevin *prevod) {
    if (prevod) prevod->PridejRostlinu(r.Rost);
}

void tKvetina::PrevedRostliny(tPrevodDrevin *prevod) {
    if (prevod) r.Rost = prevod->DejNoveCislo(r.Rost);
}

void tKvetina::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    material = r.MulcovaniNazevMaterialu;
    // The mulch is a disc, its thickness in thousandths of the radius unit: radius 0.5 and
    // thickness 80 give an area of about 0.785 and a volume of about 0.063.
    plocha = M_PI * r.MulcovaniPolomer * r.MulcovaniPolomer;
    objem = plocha * r.MulcovaniTloustka / 1000.0;
}

void tKvetina::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
    PrvekRostlina::ZvetsiOKorunu(Obalka, r, X, Y, DejProjekt(),
                                 [this](const tDrevina &d, const tRostlinyVProjektu &) { return DejPrumer(&d); });
}

void tKvetina::PripravBBox2D() {
    // A fixed margin of 30 around the insertion point, which needs neither the databank nor the
    // diameter.
    BBox2D = {float(X - 30), float(Y - 30), float(X + 30), float(Y + 30)};
    BBox2DState = bbsReady;
}

uint16_t tKvetina::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (!kdo) return kpKvetina;
    kdo->Kat = r.JeNova() ? 1 : 2;
    kdo->SadHodn = r.SadHodnota;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt ? projekt : DejProjekt());
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db && r.Rost >= 0 ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    // An unknown plant still returns the element's code, with Kat and SadHodn filled in but Info1
    // and KKat untouched.
    if (!d) return kpKvetina;
    std::array<bool, 12> mesice{};
    bool nejaky = false;
    // The |= does not short-circuit, so all twelve months are stored even after the first
    // flowering one is found.
    for (int i = 0; i < 12; ++i) nejaky |= (mesice[size_t(i)] = d->TrvCha.KvetyMesice[i] != 0);
    const QString kvete = nejaky ? Prom::SestavTextMesicu(mesice, QStringLiteral("-"), QStringLiteral(", "))
                                 : QStringLiteral("-");
    kdo->Info1 = DrevinyDat::DejLatinskyNazev(*d) + QStringLiteral(", ") + QStringLiteral("kvete: %1").arg(kvete);
    kdo->KKat = int16_t(Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true));
    if (kdo->KKat == 11) kdo->Info1 += QStringLiteral(", vykáceno");
    return kpKvetina;
}

void tKvetina::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || r.Rost < 0) return;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(DejProjekt() ? DejProjekt() : kde->Projekt);
    // A felled flower is hidden only when felled plants are; otherwise it is drawn in full.
    if (Prvky1::JeVykacena(p, r) && p.Vykacene == 0) return;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.XXPen.SetStyle(psSolid);
    tCaraBgra sad;
    UniBarvaBgra(kde, Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true), Prvky1::CaraSadHodnoty(p, r, Sel, sad), 0);
    const int kategorie0 = Prvky1::DejKategoriiCaryRostliny(&p, *d, r, false);
    const double D = DejPrumer(d);
    if (r.Znacka > 0) {
        Prvky1::NakresliZnackuRostliny(this, r.Znacka, !Sel, &Srafovani, p.NLQ_Pudorys, true, kategorie0, *d,
                                       Uhel + au, D, ax, ay, kde);
    } else {
        const auto &cfg = ConfigDat::Config();
        if (Srafovani.Typ != 0 && kde->PovoleneSrafovani >= 0 && (!Sel || cfg.SrafyVybranychPrvkuZobrazit())) {
            // Points 0 and 128 fall on the same spot, so the 129 points close the polygon; point
            // 32 is a quarter turn, at ay + D / 2.
            std::vector<tBod> kruh(129);
            for (int i = 0; i <= 128; ++i)
                kruh[size_t(i)] = {ax + D / 2 * std::cos(2 * M_PI * i / 128), ay + D / 2 * std::sin(2 * M_PI * i / 128)};
            // For a selected flower this holds the opacity to put back after hatching, on the
            // normal path and when the hatching throws; otherwise later drawing would keep the
            // reduced value.
            const float kryti = Sel ? c.OpacityMultiply(cfg.SrafyVybranychPrvkuKryti()) : 1;
            try {
                Srafovani.VysrafujZadanouOblast(kde, int(kruh.size()), kruh.data(), this, 0);
            } catch (...) {
                if (Sel) c.SetOpacity(kryti);
                throw;
            }
            if (Sel) c.SetOpacity(kryti);
        }
        // The clear brush leaves only an outline, so the hatching beneath stays visible.
        c.Brush.SetStyle(bsClear);
        c.Ellipse(ax - D / 2, ay - D / 2, ax + D / 2, ay + D / 2);
    }
    if (kde->PovolitCislovaniRostlin && p.Cislovani && p.Cislovani->JeCislovaniAktivni() &&
        !(r.Par & (rpMimoSeznamy | rpSkrytaKota)))
        Prvky1::NakresliPopisRostliny(kde, Sel, r, true, QString(), D, Uhel + au, ax, ay, ax, ay, kategorie0, p);
    if (Sel && r.MaKotu()) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

bool tKvetina::VyhovujeHledani(const tNajitTextData &hledani) const {
    // A plant element is found by its survey (inventory) code as well.
    if (tPrvekPudorysu::VyhovujeHledani(hledani)) return true;
    return hledani.HledatInventarizacniKody && hledani.VyhovujeHledani(r.InvKod);
}

void tKvetina::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (pouzite) r.MulcovaniMaterial.PridejPouzitouExtTexturu(*pouzite);
}
