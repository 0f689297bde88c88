// Drawings of the program's older generation: a header "PR" 0x1A, one fixed drawing block
// with the settings, then a run of element records that the element classes read themselves.
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"

namespace {
constexpr int kDelkaHlavickyStare = 8;
// Only the known part of a longer block is looked at; the rest is skipped.
constexpr int kDelkaBloku = 1080;

// Codes of the record run that are no elements.
constexpr uint16_t kKodPrazdny = 0;
constexpr uint16_t kKodPreskocit1 = 902;
constexpr uint16_t kKodTabulkaRostlin = 903;
constexpr uint16_t kKodPreskocit2 = 907;
constexpr uint16_t kKodCary = 908;
constexpr uint16_t kKodKonec = 0xFFFF;
// The line settings hold two flags at byte 4 and from byte 21 two bytes for each of the
// element categories 1 to 46.
constexpr int kCaryPrvniKategorie = 21;
constexpr int kCaryPocetKategorii = 46;

// The drawing block with its little-endian readers; offsets as the block stores them.
class tBlok {
public:
    uint8_t u8(int o) const { return d[size_t(o)]; }
    int16_t i16(int o) const { return int16_t(d[size_t(o)] | (d[size_t(o) + 1] << 8)); }
    uint16_t u16(int o) const { return uint16_t(i16(o)); }
    // A length byte and up to sirka - 1 characters in the Kamenický code page.
    QString Text(int o, int sirka) const {
        const int n = std::min<int>(d[size_t(o)], sirka - 1);
        return Kodovani::ZKamenickeho(QByteArray(reinterpret_cast<const char *>(&d[size_t(o) + 1]), n));
    }
    TAlphaColor Barva(int o) const { return Barva::PaletaBgra[u8(o)]; }

    uint8_t d[kDelkaBloku] = {};
};

[[noreturn]] void PoskozenyVykres(const QString &co) {
    throw ExStream(QStringLiteral("Poškozený výkres starého formátu: %1.").arg(co));
}

// The length of a record that carries one and is skipped or read whole: never past the end
// and never backwards, so that the run of records always moves on.
int DelkaZaznamu(TStream &s, uint16_t kod) {
    const int16_t delka = ReadValueStrict<int16_t>(s);
    if (delka < 0 || delka > s.Remaining())
        PoskozenyVykres(QStringLiteral("záznam %1 udává neplatnou délku %2").arg(kod).arg(delka));
    return delka;
}

// The title-block texts: where each stands in the block and how wide its field is.
struct tPoleTextu {
    int index, offset, sirka;
};
constexpr tPoleTextu kTexty[] = {
    {0, 27, 16},   {1, 43, 16},   {2, 59, 16},   {3, 75, 16},   {4, 91, 16},   {5, 112, 21},
    {6, 133, 21},  {7, 164, 31},  {8, 195, 31},  {9, 226, 31},  {13, 257, 11}, {15, 268, 11},
    {14, 279, 11}, {12, 290, 11}, {17, 301, 11}, {11, 312, 16}, {10, 328, 34},
};
} // namespace

void tProjekt::ImportStareVerze(TStream &s) {
    // --- the header and the drawing block
    uint8_t h[kDelkaHlavickyStare] = {};
    if (s.Read(h, kDelkaHlavickyStare) < kDelkaHlavickyStare) PoskozenyVykres(QStringLiteral("chybí hlavička"));
    const uint16_t velikost = uint16_t(h[3] | (h[4] << 8));
    const uint16_t verze = uint16_t(h[5] | (h[6] << 8));
    if (velikost < kDelkaHlavickyStare) PoskozenyVykres(QStringLiteral("velikost bloku %1").arg(velikost));
    const int delkaBloku = (h[7] & 2) ? velikost : velikost - kDelkaHlavickyStare;
    if (delkaBloku > s.Remaining()) PoskozenyVykres(QStringLiteral("blok výkresu je zkrácen"));
    tBlok b;
    const int cist = std::min(delkaBloku, kDelkaBloku);
    s.ReadBuffer(b.d, cist);
    s.Seek(delkaBloku - cist, tSeekOrigin::soCurrent);
    AktVerze = int16_t(verze);
    AktVerzeSub = 0;

    if (verze < 156) {
        std::memmove(&b.d[970], &b.d[8], 17);
        b.d[987] = 2;
        b.d[988] = 245;
        b.d[989] = 3;
        b.d[990] = 1;
    }

    // --- zoom, scale and the title-block texts
    tImportInfo info;
    info.ZoomF = b.u8(716) ? b.i16(721) : 1;
    info.mul = info.ZoomF / 100.0;
    info.OpeningVer = verze;
    info.HlavniMer = b.i16(25);
    info.Projekt = this;
    for (const tPoleTextu &t : kTexty) info.TextyPopisovehoPole[size_t(t.index)] = b.Text(t.offset, t.sirka);
    info.TextyPopisovehoPole[16] = QStringLiteral("1 : %1").arg(info.HlavniMer);

    // --- drawing settings
    Vykres.Sever = b.i16(813);
    Vykres.Stari = b.i16(984);
    Vykres.Realna = b.u8(980) != 0;
    // A date the rest of the program cannot show is brought into range.
    Vykres.AktDen = int16_t(std::clamp<int>(b.u16(972), 1, 31));
    Vykres.AktMesic = int16_t(std::clamp<int>(b.u8(974), 1, 12));
    Vykres.ZobrazitKvety = b.u8(976) != 0;
    Vykres.ZobrazitPlody = b.u8(977) != 0;
    Vykres.Vykacene = b.u8(983);
    Vykres.PodkladLetoBarvaBgra = b.Barva(987);
    Vykres.PodkladZimaBarvaBgra = b.Barva(988);
    Vykres.OblohaBarvaBgra = b.Barva(989);
    Vykres.VybarvitHranicePozemku = b.u8(990) != 0;
    Vykres.KreslitSolitery = kr_NoveKresby;
    Vykres.KreslitSkupiny = kr_Stinovane;

    // --- layers 0 to 15
    for (int i = 0; i < 16; ++i) {
        const int o = 362 + 22 * i;
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = b.Text(o, 21).trimmed();
        v->Vis = b.u8(o + 21) != 0;
        if (i < Vrstvy.Count())
            Vrstvy[i]->Assign(v.get());
        else
            Vrstvy.Add(std::move(v));
    }

    // --- ornamental values: the odd grades carry the stored colours
    SadHodnotyObj.Zobrazit = b.u8(1019) != 0;
    for (int k = 0; k < 5; ++k) SadHodnotyObj.BarvyCary[size_t(2 * k + 1)].BarvaBgra = b.Barva(1021 + 2 * k);

    // --- grid
    if (!b.u8(860))
        Rastr.Zobr = 0;
    else
        switch (b.u8(865)) {
        case 0: Rastr.Zobr = 1; break;
        case 1:
        case 2: Rastr.Zobr = 2; break;
        case 3: Rastr.Zobr = 3; break;
        default: break;
        }
    Rastr.Prichyt = (b.u8(877) & 0x40) != 0;
    Rastr.Velikost = b.i16(861) * 0.01;
    Rastr.BarvaBgra = b.Barva(863);
    Rastr.Barva2Bgra = b.Barva(864);
    Rastr.Odlisit = b.u8(867);
    Rastr.PlusX = b.i16(868) * info.mul;
    Rastr.PlusY = -b.i16(870) * info.mul;

    // --- the element records
    VsechnyPrvky.Clear();
    tObjektHT *teren = Teren.Count() > 0 ? Teren[0] : nullptr;
    std::unique_ptr<tZaznamProjektu> tabulka;
    int vynechano = 0;
    while (s.Remaining() >= 2) {
        const uint16_t kod = ReadValueStrict<uint16_t>(s);
        if (kod == kKodKonec) break;
        switch (kod) {
        case kKodPrazdny: continue;
        case kKodPreskocit1:
        case kKodPreskocit2: s.Seek(DelkaZaznamu(s, kod), tSeekOrigin::soCurrent); continue;
        case kKodTabulkaRostlin:
            tabulka = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, this);
            tabulka->ImportZeStareVerze_Get(s);
            continue;
        case kKodCary: {
            const int delka = DelkaZaznamu(s, kod);
            QByteArray cary(delka, '\0');
            s.ReadBuffer(cary.data(), delka);
            const auto bajt = [&cary](int i) { return uint8_t(cary[i]); };
            if (delka > 4) {
                Vykres.SilneCaryObr = (bajt(4) & 1) != 0;
                Vykres.SilneCaryPrn = (bajt(4) & 2) != 0;
            }
            for (int k = 1; k <= kCaryPocetKategorii; ++k) {
                const int o = kCaryPrvniKategorie + 2 * (k - 1);
                if (o + 1 >= delka) break;
                CaryObj.Cary[size_t(k)].Tloustka = bajt(o);
                CaryObj.Cary[size_t(k)].BarvaBgra = Barva::PaletaBgra[bajt(o + 1)];
            }
            continue;
        }
        default: break;
        }

        // Two kinds shared one code in the old format: a byte of the record tells them apart.
        int16_t druh = int16_t(kod);
        if (kod == 10 || kod == 20) {
            uint8_t rozlisit = 0;
            const int64_t zde = s.Position();
            s.Seek(19, tSeekOrigin::soCurrent);
            const bool precteno = s.Read(&rozlisit, 1) == 1;
            s.SetPosition(zde);
            if (precteno && kod == 10 && rozlisit == 3) druh = kpBazen;
            if (precteno && kod == 20 && rozlisit == 2) druh = kpZidka;
        }
        std::unique_ptr<tObjektHT> prvek(VytvorPrvekPodleKodu(druh, this));
        info.si = ReadValueStrict<int16_t>(s);
        prvek->ImportZeStareVerze_Get(s, info);
        prvek->ImportZeStareVerze_Get2(s, info);

        if (druh == kpVolnyText) {
            ++vynechano;
        } else if (druh == kpBodTerenu || druh == kpUseckaTerenu || druh == kpTrojuhelnikTerenu) {
            if (!teren) {
                std::unique_ptr<tObjektHT> novy(VytvorPrvekPodleKodu(kpTeren, this));
                if (!novy->JakoSeznamPrvku()) PoskozenyVykres(QStringLiteral("terén nemá seznam prvků"));
                Teren.Add(novy.get());
                if (novy->IdPrvku() < 1) novy->SetIdPrvku(Teren.DejVolneIdPrvku());
                teren = novy.release();
            }
            tPrvky *seznam = teren->JakoSeznamPrvku();
            if (!seznam) PoskozenyVykres(QStringLiteral("terén nemá seznam prvků"));
            seznam->Add(prvek.release());
        } else {
            VsechnyPrvky.Add(prvek.release());
        }
    }

    // --- plant references, finishing the elements, the dropped ones
    // A drawing without the table names its plants by their index alone.
    if (!tabulka) tabulka = SouborProjektu::TabulkaZeStavajicichIndexu(*this);
    if (tabulka) tabulka->NajdiNoveIndexy();
    tPrevodDrevin *prevod = tabulka ? tabulka->DejPrevodDrevin() : nullptr;
    for (int i = 0; i < VsechnyPrvky.Count(); ++i) {
        VsechnyPrvky[i]->PrevedRostliny(prevod);
        VsechnyPrvky[i]->ImportZeStareVerze_Loading();
    }
    VsechnyPrvky.OdstranNeplatneRostliny();
    if (teren)
        if (tPrvky *seznam = teren->JakoSeznamPrvku())
            for (int i = 0; i < seznam->Count(); ++i) seznam->GetItem(i)->ImportZeStareVerze_Loading();
    if (vynechano > 0)
        UNI::ZobrazUpozorneni(QStringLiteral("Výkres obsahuje několik prvků, se kterými nelze v této verzi Hortany "
                                             "pracovat.\r\rTyto prvky (celkem %1) budou z výkresu odstraněny.")
                                  .arg(vynechano));
}
