#pragma once
// The fixed 305-byte record of one plant of the plant databank and the helpers that read it:
// names, categories, identity, the growth curve and the size of a plant at an age.
// The record is the stored byte image itself (little-endian, no padding), so a block read
// from the file, copied into a project or compared by the filter is used as it stands.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/Barva.h"

class QDomElement;
class QCollator;

#pragma pack(push, 1)

// Crown outline: up to five points in percent of the half-width (x) and of the height from
// the top (y).
struct tTvar {
    uint8_t Pocet;
    uint8_t x[5];
    uint8_t y[5];
};

using tMesice = uint8_t[12]; // one palette index per month, January to December
using tRust = uint8_t[10];   // relative size in percent at the ten ages of the growth curve

struct tCharakt {
    uint8_t Sortiment;
    uint8_t Puvod2;
    uint8_t Typ;
    uint8_t Stalezel;
    uint8_t Vzrust;
    int16_t Vyska;
    int16_t Sirka;
    int16_t Vek;
    tTvar Koruna;
    tTvar Koruna0;
    int16_t KorunaZlom;
    int16_t Svetlost;
    int16_t Plnost;
    tMesice kListy;
    tMesice kKvety;
    tMesice kPlody;
    uint8_t Kura;
    uint8_t aListy;
    uint8_t aKvety;
    uint8_t aPlody;
    uint8_t aKura;
    uint8_t KvetyVune;
    int16_t KvetyOd;
    int16_t BorkaOd;
    tRust Rust;

    // First month (1 to 12) with a flower colour; 0 when none.
    int KveteOdMesice() const;
    // BGRA colour of that first flower colour; 0 when none.
    uint32_t DejHlavniBarvuKveteniBgra() const;
    void SaveToXml(QDomElement &uzel) const;
};

struct tNaroky {
    int16_t NadmOd, NadmDo;
    int16_t RocniTOd, RocniTDo;
    int16_t MinT;
    int16_t RocniSOd, RocniSDo;
    uint8_t VegStOd, VegStDo;
    uint8_t Svetlo;
    uint8_t ZimniPrikr;
    uint8_t Rez;
    uint8_t Puda;
    uint8_t Stanoviste;
    uint8_t Ziviny;
    uint8_t HodneCa;
    int16_t PhOd, PhDo;

    void SaveToXml(QDomElement &uzel) const;
};

struct tVlastnosti {
    uint8_t OdEmise, OdZasoleni, OdChAS, Okus, OdVyvraty, KorSystem, Odnozovani, RegSchopnost;
    uint8_t SnasRezu, Presaz, Krehkost, Lecivy, Alergeny, Jedovatost, AtraktJed, Trnitost;

    void SaveToXml(QDomElement &uzel) const;
};

// 22 uses of two bits each (0 not stated, 1 no, 2 yes), four to a byte from bit 0 upward.
struct tPouziti {
    uint8_t p[8];

    static constexpr int kPocet = 22;
    int Dej(int i) const { return (p[i / 4] >> ((i % 4) * 2)) & 3; }
    void Nastav(int i, int hodnota) {
        const int s = (i % 4) * 2;
        p[i / 4] = uint8_t((p[i / 4] & ~(3 << s)) | ((hodnota & 3) << s));
    }
    void SaveToXml(QDomElement &) const {}
};

struct tDrevina_Tvary {
    uint8_t NovyLetni3D;
    uint8_t Letni3D;
    uint8_t Zimni2D;
    uint8_t Zimni3D;

    void SaveToXml(QDomElement &) const {}
};

struct tCharaktTrvalky {
    uint8_t Sortiment;
    uint8_t Puvod2;
    uint8_t Typ;
    uint8_t Stalezel;
    int16_t VyskaOd, VyskaDo;
    int16_t KsMOd, KsMDo;
    uint8_t BarvaOlisteni;
    uint8_t KvetyBarvy[5];
    uint8_t KvetyKombinovatBarvy; // Boolean
    uint8_t KvetyMesice[12];      // Booleans
    int8_t KvetyIntenzita;
    uint8_t rez[18];

    int KveteOdMesice() const;
    void SaveToXml(QDomElement &uzel) const;
};

struct tStanovisteTrvalky {
    static constexpr int kPocet = 17;
    uint8_t Okruhy[kPocet]; // G, GR, Fr1, Fr2, Fr3, SH, H, FS, M, SF, A, B, WR1, WR2, W1, W2, W3
    uint8_t rez[19];

    static const char *const kKody[kPocet];
    bool IsEqual(const tStanovisteTrvalky &jine) const;
    QString OkruhyZkratkami() const;
    void SaveToXml(QDomElement &uzel) const;
};

struct tKresbaTrvalky {
    uint32_t IdKresby;

    void SaveToXml(QDomElement &) const {}
};

struct tDrevina {
    uint16_t Cislo;
    uint16_t Zadal;
    uint16_t ZadalDne;
    uint16_t Zmenil;
    uint16_t ZmenilDne;
    uint8_t TypPolozky;
    uint8_t Lat_Win1250[51];
    uint8_t Ces_Win1250[51];
    uint8_t Autor_Win1250[21];
    uint8_t Puvod_Win1250[21];
    union {
        tCharakt Cha;
        // A perennial reads the first 90 bytes of the woody characteristics through its own
        // layout; the bytes after it keep the woody positions.
        struct {
            tCharaktTrvalky TrvCha;
            tStanovisteTrvalky TrvStan;
            tKresbaTrvalky TrvKresba;
        };
    };
    tNaroky Nar;
    tVlastnosti Vla;
    tPouziti Pou;
    tDrevina_Tvary Tva;

    bool JeDrevina() const { return TypPolozky == 0 || TypPolozky == 1; }
    bool JeTrvalka() const { return TypPolozky == 10; }
    uint32_t DejHlavniBarvuKvetuBgra() const;
    void SaveToXml(QDomElement &uzel) const;
};

#pragma pack(pop)

static_assert(sizeof(tTvar) == 11);
static_assert(sizeof(tCharakt) == 95);
static_assert(sizeof(tNaroky) == 27);
static_assert(sizeof(tVlastnosti) == 16);
static_assert(sizeof(tPouziti) == 8);
static_assert(sizeof(tDrevina_Tvary) == 4);
static_assert(sizeof(tCharaktTrvalky) == 50);
static_assert(sizeof(tStanovisteTrvalky) == 36);
static_assert(sizeof(tKresbaTrvalky) == 4);
static_assert(sizeof(tDrevina) == 305);
static_assert(offsetof(tDrevina, Cha) == 155 && offsetof(tDrevina, Nar) == 250);
static_assert(offsetof(tDrevina, Vla) == 277 && offsetof(tDrevina, Pou) == 293 && offsetof(tDrevina, Tva) == 301);

constexpr int kVelikostDreviny = 305;

// Language of the national names: the header byte of the databank.
enum tHtwJazyk : uint8_t { htwCestina = 0, htwSlovenstina = 1 };

// The drawing settings of a project that change the size at which plants are drawn.
// The project hands them in; without a project the sizes are those of the databank.
struct tNastaveniVelikostiRostlin {
    bool Realna = true;       // realistic sizes
    int16_t Stari = 0;        // years added to every plant's age
    int16_t PomVelikost = 100; // size in percent when sizes are not realistic
};

namespace DrevinyDat {

using tStari = std::array<int16_t, 10>;

// Names (Windows-1250 fields of the record).
QString DejLatinskyNazev(const tDrevina &d);
QString DejNarodniNazev(const tDrevina &d);
QString DejAutora(const tDrevina &d);
QString DejPuvod(const tDrevina &d);
void NastavLatinskyNazev(tDrevina &d, const QString &text);
void NastavNarodniNazev(tDrevina &d, const QString &text);
void NastavAutora(tDrevina &d, const QString &text);
void NastavPuvod(tDrevina &d, const QString &text);
// A short string field of capacity n (a length byte and n bytes) as text, and back.
QString ShortString(const uint8_t *pole, int n);
void NastavShortString(uint8_t *pole, int n, const QString &text);

// Key group of notes and photos: 10 for a perennial, else 0.
int DejSkupinu(const tDrevina &d);
int DejKategoriiDreviny(const tDrevina &d);
QString DejNazevKategorie(int kategorie);
QString DejNazevKategorieDreviny(const tDrevina &d);
int DejPoradiSkupiny(const tDrevina &d);

QString DejIdDreviny(const tDrevina &d);
QString DejIdDrevinyZCisel(uint16_t zadal, uint16_t cislo);

tStari SpocitejStari(const tDrevina &d);
int DejVekPlneVelikosti(const tDrevina *d);
// Relative size at an age in per mille. Without the flag and with project settings given,
// those settings apply (non-realistic sizes, the age offset of the drawing).
int DejVelikostVeVeku(const tDrevina &d, int vek, bool bezProjektu, const tNastaveniVelikostiRostlin *projekt);
// Width and height in metres of a plant of that age; measured sizes in centimetres (0 = none),
// growth coefficient in percent, height cap in centimetres (0 = none).
void SpocitejVyskuASirku(const tDrevina &d, int vek, int namerenaVyska, int namerenaSirka,
                         const tNastaveniVelikostiRostlin *projekt, int koeficientRustu, int maxVyska,
                         float &sirka, float &vyska);
float OdhadniPrumerKmene(int a, int b);

void VychoziTvarKoruny(tTvar &t);
void VychoziRust(tRust &r);
// Clears the record and fills a new one of the kind with the given number.
void PripravNovyZaznam(tDrevina &d, uint8_t druh, uint16_t cislo);

// Drawing id of a perennial: 0 for any other record.
uint32_t IdKresbyTrvalek(const tDrevina &d);

// Sorting and searching of names.
QString PripravNazevKRazeni(const QString &nazev);
QString UpravHledanyNazev(const QString &text, bool narodni);
// Compares the search text a with the name b word by word (both upper case): 0 when each
// word of a begins the corresponding word of b.
int PorovnejPoSlovech(const QString &a, const QString &b);
QString TvarProPodobnost(const QString &nazev);
bool ShodaPodobnosti(const QString &a, const QString &b);
int SpocitejPodobnostDrevin(const tDrevina *a, const tDrevina *b);

// The same user text compared as the name comparison of the program's locale does.
int PorovnejNazvy(const QString &a, const QString &b);
// The collator of names in the program's locale (case and accents significant).
const QCollator &KolatorNazvu();

} // namespace DrevinyDat

// ---- Plant colours over the program palette and the 2D drawings of the databank windows ----

// What the databank windows draw on: a window canvas in device pixels. The windows hand in
// a painter through tPlatnoOknaPainter; tests record the calls.
class tPlatnoOkna {
public:
    virtual ~tPlatnoOkna() = default;
    virtual void Cara(int x1, int y1, int x2, int y2, TColor barva) = 0;
    // Text with its top-left corner at (x, y), transparent background.
    virtual void Text(int x, int y, const QString &text, TColor barva) = 0;
    virtual int SirkaTextu(const QString &text) = 0;
    virtual int VyskaTextu() = 0;
    virtual void Vypln(int x1, int y1, int x2, int y2, TColor barva) = 0; // right and bottom excluded
};

// The dark, middle, base and light shades of a colour; -1 where a shade is not used.
struct tOdstinyBarvy {
    int64_t Tmava = -1, Stredni = -1, Zakladni = -1, Svetla = -1;
};

namespace DrevinyDat {

// BGRA colour of a palette index; 0 and 255 (no colour in plant records) give 0.
TAlphaColor DejBarvuPaletyBgra(int index);
// Index of a lighter colour of the palette.
uint8_t ZesvetliBarvu(uint8_t a);
// Shades of a BGRA colour; with the winter flag opaque black stands for a bare crown.
tOdstinyBarvy PripravOdstinyBarvy(TAlphaColor barva, bool zima, int &svetlost);
// The 3D colours of a woody record: the crown takes the month's foliage colour, or the bark's
// in a month without leaves; the trunk the bark's. Where the record gives no colour, the
// palette's own entry stands (opaque black), which the winter shades take for a bare crown.
TAlphaColor BarvaKorunyVMesici(const tDrevina &d, int mesic);
TAlphaColor BarvaKury(const tDrevina &d);
// Swaps bytes 0 and 2 of n 32-bit pixels; answers the source position after them.
const uint32_t *PrevedBgraNaRgba(const uint32_t *zdroj, uint32_t *cil, int n);

// The crown outline with its trunk inside the rectangle (right and bottom inclusive as the
// window gives them); 255 as the trunk colour leaves the trunk out. Without a canvas nothing
// is drawn.
void NakresliTvarKoruny(const tTvar &tvar, int left, int top, int right, int bottom, tPlatnoOkna *kam,
                        uint8_t barvaKmene, uint8_t barvaKoruny);
// The growth chart; 255 as a colour leaves that part out.
void NakresliRust(const tRust &rust, tPlatnoOkna *kam, int left, int top, int right, int bottom,
                  const std::array<int16_t, 10> &stari, uint8_t barvaTextu, uint8_t barvaOs, uint8_t barvaKrivky);
// The twelve month cells of a box of w x h pixels in the given palette colours.
void NakresliMesice(tPlatnoOkna *kam, int w, int h, const uint8_t barvy[12]);
void NakresliCislaMesicu(tPlatnoOkna *kam, int w, int h);
// The cell of month k (1 to 12) across a box w pixels wide: first and last column.
std::pair<int, int> BunkaMesice(int k, int w);
// a x b / c rounded half away from zero; -1 when c is 0.
int MulDivOkna(int a, int b, int c);

} // namespace DrevinyDat

class QPainter;
// The window canvas on a painter.
class tPlatnoOknaPainter : public tPlatnoOkna {
public:
    explicit tPlatnoOknaPainter(QPainter &p) : fP(p) {}
    void Cara(int x1, int y1, int x2, int y2, TColor barva) override;
    void Text(int x, int y, const QString &text, TColor barva) override;
    int SirkaTextu(const QString &text) override;
    int VyskaTextu() override;
    void Vypln(int x1, int y1, int x2, int y2, TColor barva) override;

private:
    QPainter &fP;
};
