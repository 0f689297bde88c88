/*
 * Resets, copies, merges and streams the data of a planted element, and does the streaming and
 * renumbering for the legend's lists. A tRostlinaObj has one current layout, written by Put; Get
 * walks the same order and uses the stream version to skip what older projects lack, while OldGet
 * reads the block of the old format. Bits in Par decide which optional blocks are in the stream,
 * so Par has to be known before them. A new field needs its place in Vynuluj, Assign, Kombinuj,
 * Put and Get alike.
 */
#include "plantdb/Rostlina.h"

#include <algorithm>
#include <cstring>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "plantdb/PrevodDrevin.h"

// --- tKota ----------------------------------------------------------------------------

void tKota::Put(TStream &s) const { WriteValues(s, x1, y1, x2, y2, par, Zarovnani); }

void tKota::Get(TStream &s) {
    ReadValuesStrict(s, x1, y1, x2, y2, par);
    // Versions up to 6190 have no alignment byte, and the value already in the object then stays.
    // tRostlinaObj::Get resets the leader first, so there it is 0, automatic.
    if (ReadVersion() > 6190) Zarovnani = ReadValueStrict<uint8_t>(s);
}

// --- interventions ---------------------------------------------------------------------

void tRostlinaInventarizaceZasah::Put(TStream &s) const {
    WriteValues(s, ZasahKod, NalehavostZasahuKod);
    UNI::ZapisString(s, Poznamka);
}

void tRostlinaInventarizaceZasah::Get(TStream &s) {
    ReadValuesStrict(s, ZasahKod, NalehavostZasahuKod);
    UNI::NactiString(s, ReadsAnsiStrings(), Poznamka);
}

void tRostlinaInventarizaceZasahy::Put(TStream &s) const {
    WriteValue(s, int32_t(fPolozky.size()));
    for (const auto &z : fPolozky) z.Put(s);
}

void tRostlinaInventarizaceZasahy::Get(TStream &s) {
    fPolozky.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // The count is checked before any memory is reserved for it. The 7 bytes per item are the
    // two-byte code, the one-byte urgency and four for the text.
    CheckCount(s, n, 2 + 1 + 4);
    fPolozky.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        tRostlinaInventarizaceZasah z;
        z.Get(s);
        fPolozky.push_back(std::move(z));
    }
}

// --- tRostlinaObj ----------------------------------------------------------------------

void tRostlinaObj::Vynuluj() {
    // These are the values of a new plant and also the fallbacks for fields missing from older
    // projects, because Get starts from them. Par = 3 sets rpNovaVysadba and rpKontrolovat.
    Rost = -1;
    Vek = 2;
    Vyska = Sirka = 0;
    Par = 3;
    Znacka = 0;
    Kacet = -1;
    OmezenaVyska = 0;
    KoeficientRustu = 100;
    std::memset(&Tvar, 0, sizeof Tvar);
    NeuvadetMnozstvi = false;
    Kota.Vynuluj();
    KotaUhel = 0;
    KotaUpresneni.Vynuluj();
    KotaUpresneni.fZapnuto = true;
    KotaPresKmen = KotaVzdyDovnitr = false;
    InvKod.clear();
    ObvodKmene.clear();
    NasazeniKoruny.clear();
    PrumerKorunyM.clear();
    FyziologickeStariKod = SadHodnota = DidaktickaHodnota = FunkcniVyznamKod = EstetickyVyznamKod = 0;
    PoskozeniKorenu = PoskozeniKmene = PoskozeniKoruny = false;
    ProvozniBezpecnost.clear();
    ZdravotniStavKod = 0;
    ZdravotniStavPoznamka.clear();
    PoznamkaKInventarizaci.clear();
    Zasahy.Clear();
    DoporucenyZasah.clear();
    GpsPoziceAutomaticky = true;
    GpsPoziceSirkaRucne = GpsPoziceDelkaRucne = 0;
    const int16_t std = ConfigDat::Config().StdCenik;
    // The configured value is wider than the field, so one outside 1 to 255 becomes 0 instead of
    // being cut to its low byte: 300 gives 0, not 44.
    Cenik = std > 0 && std <= 255 ? uint8_t(std) : 0;
    Spec = 0;
    MulcovaniTloustka = 0;
    MulcovaniPolomer = 0;
    MulcovaniNazevMaterialu.clear();
    const tMaterial novy;
    // A fresh material is assigned so that nothing of the previous one survives a reset; the
    // number is set on top of it afterwards.
    MulcovaniMaterial.Assign(&novy);
    MulcovaniMaterial.SetTextInt(74);
    FotografieKPrvkuSeznam.Clear();
}

void tRostlinaObj::Assign(const tRostlinaObj *z) {
    // A missing source or the object itself leaves everything as it is. Since copy construction
    // and assignment are deleted, this is the way to duplicate the data, and a field left out here
    // would silently keep its old value in the target.
    if (!z || z == this) return;
    Rost = z->Rost;
    Vek = z->Vek;
    Vyska = z->Vyska;
    Sirka = z->Sirka;
    Par = z->Par;
    Znacka = z->Znacka;
    Kacet = z->Kacet;
    OmezenaVyska = z->OmezenaVyska;
    KoeficientRustu = z->KoeficientRustu;
    Tvar = z->Tvar;
    NeuvadetMnozstvi = z->NeuvadetMnozstvi;
    Kota = z->Kota;
    KotaUhel = z->KotaUhel;
    KotaUpresneni.Assign(&z->KotaUpresneni);
    KotaPresKmen = z->KotaPresKmen;
    KotaVzdyDovnitr = z->KotaVzdyDovnitr;
    InvKod = z->InvKod;
    ObvodKmene = z->ObvodKmene;
    NasazeniKoruny = z->NasazeniKoruny;
    PrumerKorunyM = z->PrumerKorunyM;
    FyziologickeStariKod = z->FyziologickeStariKod;
    SadHodnota = z->SadHodnota;
    DidaktickaHodnota = z->DidaktickaHodnota;
    FunkcniVyznamKod = z->FunkcniVyznamKod;
    EstetickyVyznamKod = z->EstetickyVyznamKod;
    PoskozeniKorenu = z->PoskozeniKorenu;
    PoskozeniKmene = z->PoskozeniKmene;
    PoskozeniKoruny = z->PoskozeniKoruny;
    ProvozniBezpecnost = z->ProvozniBezpecnost;
    ZdravotniStavKod = z->ZdravotniStavKod;
    ZdravotniStavPoznamka = z->ZdravotniStavPoznamka;
    PoznamkaKInventarizaci = z->PoznamkaKInventarizaci;
    Zasahy.Assign(z->Zasahy);
    DoporucenyZasah = z->DoporucenyZasah;
    GpsPoziceAutomaticky = z->GpsPoziceAutomaticky;
    GpsPoziceSirkaRucne = z->GpsPoziceSirkaRucne;
    GpsPoziceDelkaRucne = z->GpsPoziceDelkaRucne;
    Cenik = z->Cenik;
    Spec = z->Spec;
    MulcovaniTloustka = z->MulcovaniTloustka;
    MulcovaniPolomer = z->MulcovaniPolomer;
    MulcovaniNazevMaterialu = z->MulcovaniNazevMaterialu;
    MulcovaniMaterial.Assign(&z->MulcovaniMaterial);
    FotografieKPrvkuSeznam.Assign(&z->FotografieKPrvkuSeznam);
}

namespace {
// Changes the target only where the further value differs from the first one. With prvni 5, a
// further 7 turns the target into 7, and a later further 5 leaves that 7 alone, so a difference
// once found is kept.
template <typename T> void Prevezmi(T &cil, const T &prvni, const T &dalsi) {
    if (!(dalsi == prvni)) cil = dalsi;
}
// The same rule for each bit by itself, so flags merge independently. With cil 0x0B, prvni 3 and
// dalsi 1, only bit 2 differs; it is taken from dalsi and the result is 9, with bit 8 of the
// target untouched.
template <typename T> T PoBitech(T cil, T prvni, T dalsi) {
    const T lisi = T(prvni ^ dalsi);
    return T((cil & ~lisi) | (dalsi & lisi));
}
} // namespace

// Meant to be repeated on one copy, with the same prvni and one dalsi after another; where several
// differ, the last differing one wins. The end points of the leader, the interventions and the
// photos are not merged and stay as this copy has them.
void tRostlinaObj::Kombinuj(const tRostlinaObj &p, const tRostlinaObj &d) {
    Prevezmi(Rost, p.Rost, d.Rost);
    Prevezmi(Vek, p.Vek, d.Vek);
    Prevezmi(Vyska, p.Vyska, d.Vyska);
    Prevezmi(Sirka, p.Sirka, d.Sirka);
    Prevezmi(Znacka, p.Znacka, d.Znacka);
    Prevezmi(Kacet, p.Kacet, d.Kacet);
    Prevezmi(OmezenaVyska, p.OmezenaVyska, d.OmezenaVyska);
    Prevezmi(KoeficientRustu, p.KoeficientRustu, d.KoeficientRustu);
    Prevezmi(NeuvadetMnozstvi, p.NeuvadetMnozstvi, d.NeuvadetMnozstvi);
    Prevezmi(Kota.Zarovnani, p.Kota.Zarovnani, d.Kota.Zarovnani);
    Prevezmi(KotaUhel, p.KotaUhel, d.KotaUhel);
    Prevezmi(KotaPresKmen, p.KotaPresKmen, d.KotaPresKmen);
    Prevezmi(KotaVzdyDovnitr, p.KotaVzdyDovnitr, d.KotaVzdyDovnitr);
    Prevezmi(InvKod, p.InvKod, d.InvKod);
    Prevezmi(ObvodKmene, p.ObvodKmene, d.ObvodKmene);
    Prevezmi(NasazeniKoruny, p.NasazeniKoruny, d.NasazeniKoruny);
    Prevezmi(PrumerKorunyM, p.PrumerKorunyM, d.PrumerKorunyM);
    Prevezmi(FyziologickeStariKod, p.FyziologickeStariKod, d.FyziologickeStariKod);
    Prevezmi(SadHodnota, p.SadHodnota, d.SadHodnota);
    Prevezmi(DidaktickaHodnota, p.DidaktickaHodnota, d.DidaktickaHodnota);
    Prevezmi(FunkcniVyznamKod, p.FunkcniVyznamKod, d.FunkcniVyznamKod);
    Prevezmi(EstetickyVyznamKod, p.EstetickyVyznamKod, d.EstetickyVyznamKod);
    Prevezmi(PoskozeniKorenu, p.PoskozeniKorenu, d.PoskozeniKorenu);
    Prevezmi(PoskozeniKmene, p.PoskozeniKmene, d.PoskozeniKmene);
    Prevezmi(PoskozeniKoruny, p.PoskozeniKoruny, d.PoskozeniKoruny);
    Prevezmi(ProvozniBezpecnost, p.ProvozniBezpecnost, d.ProvozniBezpecnost);
    Prevezmi(ZdravotniStavKod, p.ZdravotniStavKod, d.ZdravotniStavKod);
    Prevezmi(ZdravotniStavPoznamka, p.ZdravotniStavPoznamka, d.ZdravotniStavPoznamka);
    Prevezmi(PoznamkaKInventarizaci, p.PoznamkaKInventarizaci, d.PoznamkaKInventarizaci);
    Prevezmi(DoporucenyZasah, p.DoporucenyZasah, d.DoporucenyZasah);
    Prevezmi(Cenik, p.Cenik, d.Cenik);
    Prevezmi(Spec, p.Spec, d.Spec);
    Prevezmi(MulcovaniTloustka, p.MulcovaniTloustka, d.MulcovaniTloustka);
    Prevezmi(MulcovaniPolomer, p.MulcovaniPolomer, d.MulcovaniPolomer);
    Prevezmi(MulcovaniNazevMaterialu, p.MulcovaniNazevMaterialu, d.MulcovaniNazevMaterialu);
    Prevezmi(GpsPoziceAutomaticky, p.GpsPoziceAutomaticky, d.GpsPoziceAutomaticky);
    Prevezmi(GpsPoziceSirkaRucne, p.GpsPoziceSirkaRucne, d.GpsPoziceSirkaRucne);
    Prevezmi(GpsPoziceDelkaRucne, p.GpsPoziceDelkaRucne, d.GpsPoziceDelkaRucne);
    KotaUpresneni.Kombinuj(p.KotaUpresneni, d.KotaUpresneni);
    if (p.MulcovaniMaterial.JeOdlisny(&d.MulcovaniMaterial)) MulcovaniMaterial.Kombinuj(&d.MulcovaniMaterial);
    // Par and the line bits of the leader hold independent flags, so taking the whole number would
    // also overwrite flags in which the two plants agree.
    Par = PoBitech(Par, p.Par, d.Par);
    Kota.par = PoBitech(Kota.par, p.Kota.par, d.Kota.par);
    // Outlines differ if their counts differ or any used point does; at most five points are
    // compared, and the search stops at the first difference. Differing outlines are not mixed:
    // the count drops to 0, which means an empty outline.
    bool tvarSeLisi = p.Tvar.Pocet != d.Tvar.Pocet;
    for (int i = 0; !tvarSeLisi && i < std::min<int>(p.Tvar.Pocet, 5); ++i)
        tvarSeLisi = p.Tvar.x[i] != d.Tvar.x[i] || p.Tvar.y[i] != d.Tvar.y[i];
    if (tvarSeLisi) Tvar.Pocet = 0;
}

// Writes the newest layout only and no version number of its own. The order and the width of each
// value are the format, so any change here needs a matching version step in Get.
void tRostlinaObj::Put(TStream &s) const {
    WriteValues(s, Rost, Vek, Vyska, Sirka, Par, Znacka, Kacet, OmezenaVyska, KoeficientRustu);
    // Par has gone out just before, so the reader can tell from the same bit whether the leader
    // follows. Without the bit the leader's values are not saved.
    if (Par & rpVynesenaKota) Kota.Put(s);
    WriteValue(s, KotaUhel);
    KotaUpresneni.Put(s);
    WriteValues(s, KotaPresKmen, KotaVzdyDovnitr);
    UNI::ZapisString(s, PoznamkaKInventarizaci);
    // The outline goes out as one value of type tTvar, so changing that structure's layout would
    // change the stored format.
    if (Par & rpVlastniTvar) WriteValue(s, Tvar);
    WriteValues(s, NeuvadetMnozstvi, SadHodnota);
    UNI::ZapisString(s, InvKod);
    WriteValues(s, Cenik, Spec, MulcovaniTloustka, MulcovaniPolomer);
    UNI::ZapisString(s, ObvodKmene);
    UNI::ZapisString(s, NasazeniKoruny);
    WriteValue(s, DidaktickaHodnota);
    UNI::ZapisString(s, ZdravotniStavPoznamka);
    UNI::ZapisString(s, DoporucenyZasah);
    UNI::ZapisString(s, MulcovaniNazevMaterialu);
    MulcovaniMaterial.Put(s);
    UNI::ZapisString(s, PrumerKorunyM);
    WriteValues(s, FyziologickeStariKod, FunkcniVyznamKod, EstetickyVyznamKod, PoskozeniKorenu, PoskozeniKmene,
                PoskozeniKoruny);
    UNI::ZapisString(s, ProvozniBezpecnost);
    WriteValues(s, ZdravotniStavKod, GpsPoziceAutomaticky, GpsPoziceSirkaRucne, GpsPoziceDelkaRucne);
    Zasahy.Put(s);
    FotografieKPrvkuSeznam.Put(s);
}

void tRostlinaObj::Get(TStream &s) {
    // Must come before the first read: each version test below that fails leaves its field at the
    // default set here.
    Vynuluj();
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    ReadValuesStrict(s, Rost, Vek, Vyska, Sirka, Par, Znacka, Kacet, OmezenaVyska, KoeficientRustu);
    // A stored 0 stands for normal growth, 100 percent, the same value a new plant gets.
    if (KoeficientRustu == 0) KoeficientRustu = 100;
    if (Par & rpVynesenaKota) Kota.Get(s);
    if (v > 5040) KotaUhel = ReadValueStrict<double>(s);
    if (v > 6145) KotaUpresneni.Get(s);
    // Version 6193 holds just the first of the two flags, later versions hold both, and earlier
    // ones neither.
    if (v > 6193) ReadValuesStrict(s, KotaPresKmen, KotaVzdyDovnitr);
    else if (v > 6192) KotaPresKmen = ReadValueStrict<bool>(s);
    UNI::NactiString(s, ansi, PoznamkaKInventarizaci);
    if (Par & rpVlastniTvar) Tvar = ReadValueStrict<tTvar>(s);
    // Up to version 4702 the SadHodnota byte stands alone, without the flag before it.
    if (v > 4702) ReadValuesStrict(s, NeuvadetMnozstvi, SadHodnota);
    else SadHodnota = ReadValueStrict<uint8_t>(s);
    // Before version 4803 this was a short string with room for 10 characters; the code page flag
    // matters only for the later form.
    if (v < 4803) UNI::NactiShortString(s, 10, InvKod);
    else UNI::NactiString(s, ansi, InvKod);
    ReadValuesStrict(s, Cenik, Spec);
    if (v > 3325) ReadValuesStrict(s, MulcovaniTloustka, MulcovaniPolomer);
    if (v > 3381) {
        UNI::NactiString(s, ansi, ObvodKmene);
        UNI::NactiString(s, ansi, NasazeniKoruny);
        DidaktickaHodnota = ReadValueStrict<uint8_t>(s);
        UNI::NactiString(s, ansi, ZdravotniStavPoznamka);
        UNI::NactiString(s, ansi, DoporucenyZasah);
    }
    if (v > 4570) UNI::NactiString(s, ansi, MulcovaniNazevMaterialu);
    if (v > 4572) MulcovaniMaterial.Get(s);
    // Version 4803 itself already has the new form of InvKod but not this block, hence the
    // different comparisons around the same number.
    if (v > 4803) {
        UNI::NactiString(s, ansi, PrumerKorunyM);
        ReadValuesStrict(s, FyziologickeStariKod, FunkcniVyznamKod, EstetickyVyznamKod, PoskozeniKorenu,
                         PoskozeniKmene, PoskozeniKoruny);
        UNI::NactiString(s, ansi, ProvozniBezpecnost);
        // Versions 4804 to 5253 have the two manual coordinates but no flag for the automatic
        // position, so that flag keeps its default, true.
        if (v > 5253) {
            ReadValuesStrict(s, ZdravotniStavKod, GpsPoziceAutomaticky, GpsPoziceSirkaRucne, GpsPoziceDelkaRucne);
        } else {
            ZdravotniStavKod = ReadValueStrict<uint8_t>(s);
            ReadValuesStrict(s, GpsPoziceSirkaRucne, GpsPoziceDelkaRucne);
        }
        Zasahy.Get(s);
    }
    if (v > 6176) FotografieKPrvkuSeznam.Get(s);
}

// Nothing is reset here, so fields without a bit in Par keep what the caller left in them.
void tRostlinaObj::OldGet(TStream &s, const tImportRostliny &info) {
    // 0x1F8 joins the six bits tested below, 0x08 to 0x100. If none is set the block is absent,
    // and reading even the four leading bytes would shift everything after it.
    if ((Par & 0x1F8) == 0) return;
    UNI::PreskocBajty(s, 4);
    // The parts follow in the order of these tests, which is not the order of their bits, so the
    // tests must not be sorted.
    if (Par & 0x80) Kacet = ReadValueStrict<int16_t>(s);
    if (Par & 0x20) OmezenaVyska = ReadValueStrict<int16_t>(s);
    if (Par & 0x40) {
        // The four numbers are read left to right, as declared. The multiplier turns them into
        // metres and the vertical ones change sign: with mul 0.01, a stored pair 150, 200 becomes
        // 1.5 and -2.
        const int16_t a = ReadValueStrict<int16_t>(s), b = ReadValueStrict<int16_t>(s);
        const int16_t c = ReadValueStrict<int16_t>(s), d = ReadValueStrict<int16_t>(s);
        Kota.x1 = a * info.mul;
        Kota.y1 = -b * info.mul;
        Kota.x2 = c * info.mul;
        Kota.y2 = -d * info.mul;
    }
    if (Par & 0x08) Tvar = ReadValueStrict<tTvar>(s);
    if (Par & 0x100) {
        // The old format keeps this in two bytes, the field has one. A value of 0 or above 255
        // becomes 100, while 120 stays 120.
        const uint16_t k = ReadValueStrict<uint16_t>(s);
        KoeficientRustu = k == 0 || k > 255 ? 100 : uint8_t(k);
    }
    if (Par & 0x10) {
        // One length byte leads the text, so it has at most 255 bytes; they are in the Kamenicky
        // code page and need converting.
        const uint8_t n = ReadValueStrict<uint8_t>(s);
        QByteArray b(n, '\0');
        s.ReadBuffer(b.data(), n);
        PoznamkaKInventarizaci = UNI::KamenickyNa1250(b);
    }
}

// --- the legend's lists -----------------------------------------------------------------

void tRostlinaSeznamCisel::Remove(int16_t r) {
    const int i = IndexOf(r);
    if (i >= 0) fPolozky.erase(fPolozky.begin() + i);
}

int tRostlinaSeznamCisel::IndexOf(int16_t r) const {
    const auto it = std::find(fPolozky.begin(), fPolozky.end(), r);
    return it == fPolozky.end() ? -1 : int(it - fPolozky.begin());
}

void tRostlinaSeznamCisel::Put(TStream &s) const {
    WriteValue(s, int32_t(fPolozky.size()));
    for (int16_t r : fPolozky) WriteValue(s, r);
}

void tRostlinaSeznamCisel::Get(TStream &s) {
    fPolozky.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // Each index takes two bytes, and the count is checked before the list is sized by it.
    CheckCount(s, n, 2);
    fPolozky.resize(size_t(n));
    for (auto &r : fPolozky) r = ReadValueStrict<int16_t>(s);
}

// The collecting half of a renumbering: the indices in use are handed to the conversion here, and
// PrevedRostliny later replaces each by the number the conversion returns. Order and duplicates in
// the list are kept.
void tRostlinaSeznamCisel::DejRostlinyKPrevodu(tPrevodDrevin &prevod) const {
    for (int16_t r : fPolozky) prevod.PridejRostlinu(r);
}

void tRostlinaSeznamCisel::PrevedRostliny(const tPrevodDrevin &prevod) {
    for (auto &r : fPolozky) r = prevod.DejNoveCislo(r);
}

int tBlokovanaFotografie::Compare(const tBlokovanaFotografie *a, const tBlokovanaFotografie *b) {
    // Two missing items are equal; if one is missing, it comes before the present one.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    if (a->fRostlina != b->fRostlina) return a->fRostlina < b->fRostlina ? -1 : 1;
    return a->fSouborSFotografii.compare(b->fSouborSFotografii, Qt::CaseInsensitive);
}

void tSeznamBlokovanychFotografii::Add(int16_t rostlina, const QString &soubor) {
    auto p = std::make_unique<tBlokovanaFotografie>();
    p->fRostlina = rostlina;
    p->fSouborSFotografii = soubor;
    fPolozky.push_back(std::move(p));
}

int tSeznamBlokovanychFotografii::IndexOf(int16_t rostlina, const QString &soubor) const {
    for (int i = 0; i < Count(); ++i) {
        const auto &p = *fPolozky[size_t(i)];
        if (p.fRostlina == rostlina && p.fSouborSFotografii.compare(soubor, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

void tSeznamBlokovanychFotografii::Delete(int16_t rostlina, const QString &soubor) {
    // Removes every match, as Add does not look for duplicates. File names compare without regard
    // to case, the same way as in IndexOf, so whatever IndexOf finds is removed here.
    std::erase_if(fPolozky, [&](const auto &p) {
        return p->fRostlina == rostlina && p->fSouborSFotografii.compare(soubor, Qt::CaseInsensitive) == 0;
    });
}

void tSeznamBlokovanychFotografii::Put(TStream &s) const {
    WriteValue(s, int32_t(fPolozky.size()));
    for (const auto &p : fPolozky) {
        WriteValue(s, p->fRostlina);
        UNI::ZapisString(s, p->fSouborSFotografii);
    }
}

void tSeznamBlokovanychFotografii::Get(TStream &s) {
    fPolozky.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // The least size of an item is two bytes for the plant and four for the file name.
    CheckCount(s, n, 2 + 4);
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tBlokovanaFotografie>();
        p->fRostlina = ReadValueStrict<int16_t>(s);
        UNI::NactiString(s, ReadsAnsiStrings(), p->fSouborSFotografii);
        fPolozky.push_back(std::move(p));
    }
}

void tSeznamBlokovanychFotografii::DejRostlinyKPrevodu(tPrevodDrevin &prevod) const {
    for (const auto &p : fPolozky) prevod.PridejRostlinu(p->fRostlina);
}

// Only the plant numbers change; the file names stay, and so does the order, which need not be
// sorted by plant afterwards.
void tSeznamBlokovanychFotografii::PrevedRostliny(const tPrevodDrevin &prevod) {
    for (auto &p : fPolozky) p->fRostlina = prevod.DejNoveCislo(p->fRostlina);
}
