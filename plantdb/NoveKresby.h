#pragma once
// New raster drawings of woody plants: a PNG of five stacked grey layers (two of foliage, trunk
// and branches, flowers, fruit), each tinted with a colour of the plant and stacked into one
// picture that an upright billboard stretches over the plant's crown outline, height and width.
// The drawings lie in the textures folder in four sizes (Vdn0256 ... Vdn2048) with one
// parameter file per drawing in "Vdn"; they are loaded on first use.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "plantdb/DrevinyDat.h"

class tPlatno;
class TStream;

#pragma pack(push, 1)
struct tNovaKresbaPixel {
    uint8_t Gray;
    uint8_t Alpha;
};
struct tNovaKresbaObrazovyRadek {
    int32_t OdkazNaData;
    uint16_t PrvniPixel;
    uint16_t PocetPixelu;
};
#pragma pack(pop)
static_assert(sizeof(tNovaKresbaPixel) == 2 && sizeof(tNovaKresbaObrazovyRadek) == 8);

constexpr int kPocetSlozekNoveKresby = 5;
using tNovaKresbaPovoleneSlozky = std::array<bool, kPocetSlozekNoveKresby>;
using tNovaKresbaBarvySlozek = std::array<TColor, kPocetSlozekNoveKresby>;

class tNovaKresba {
public:
    // Loads and prepares a PNG file (the size is the file's own); the program's error when the
    // file cannot be read or decoded or has fewer than five layers.
    void Nacti(const QString &aVstupniSoubor, int aPozadovanyRozmer = 0);
    // The same from a decoded picture.
    void NactiZObrazku(const QImage &obraz);
    // The tinted composite as a square 32-bit picture (rows from the top; Format_ARGB32, so
    // its bytes are blue, green, red, alpha).
    QImage PripravBitmapuZeSlozek2(const tNovaKresbaPovoleneSlozky &povolene, const tNovaKresbaBarvySlozek &barvy) const;

    int Sirka() const { return fSirka; }
    int Vyska() const { return fVyska; }
    int VyskaSlozky() const { return fVyskaSlozky; }
    int PocetSlozek() const { return fPocetSlozek; }

    // The stored span of a picture row (row 0 the bottom row).
    const tNovaKresbaObrazovyRadek &Radek(int y) const { return ObrazoveRadky[size_t(y)]; }
    std::vector<tNovaKresbaObrazovyRadek> ObrazoveRadky;
    std::vector<tNovaKresbaPixel> ObrazovaData;

private:
    void NormalizujJas(std::initializer_list<int> slozky);
    // Stored rows of a layer (counted from the top of the picture): first and one past last.
    std::pair<int, int> RadkySlozky(int slozka) const;

    int fSirka = 0, fVyska = 0, fVyskaSlozky = 0, fPocetSlozek = 0;
};

class tNovaKresbaParametry {
public:
    tNovaKresbaParametry() { Clear(); }
    void Clear();
    void Get(TStream &s);
    void Put(TStream &s) const;
    void NactiZeSouboru(const QString &soubor);
    void ZapisDoSouboru(const QString &soubor) const;
    static int PocetPasu() { return 10; }

    float KmenX, KmenY, KorunaVrsek, KorunaSpodek, Polomer;
    std::array<float, 11> PasyKoruny;
    bool ObsahujeKmen;
};

// The flat side view of a plant from a composite, fitted to the crown outline and the plant's
// width and height in metres, painted into the square picture aNahledBmp.
void PripravNahledProTvar2(const QImage &aKresbaBmp, const tNovaKresbaParametry &p, const tTvar &aTvar,
                           double aSirkaRostlinyM, double aVyskaRostlinyM, QImage &aNahledBmp);

class tNovaKresbaCache {
public:
    tNovaKresbaCache(int32_t id, const QString &souborKresby, const QString &souborParametru, int velikost);
    void NactiKresbu();
    void Uvolni();
    // Makes the coloured composite the current OpenGL texture; false when the drawing cannot
    // be loaded.
    bool GlNahrajTexturu(tPlatno *Kde, const tNovaKresbaPovoleneSlozky &povolene, const tNovaKresbaBarvySlozek &barvy);
    // The billboard of a plant; false when it cannot be drawn (the caller then draws the plant
    // its other way).
    bool GlZobrazDrevinu(tPlatno *Kde, const tTvar &aTvarKoruny, double aVyskaM, double aSirkaM, uint8_t aBarvaOlisteni,
                         uint8_t aBarvaKvetu, uint8_t aBarvaPlodu, uint8_t aBarvaKury, bool aSmiKvetyAPlody);
    // The texture key: drawing, size, enabled layers and colours.
    QString KlicTextury(const tNovaKresbaPovoleneSlozky &povolene, const tNovaKresbaBarvySlozek &barvy) const;

    bool Ok() const { return fOk; }
    bool Chyba() const { return fChyba; }
    const tNovaKresba *Kresba() const { return fKresba.get(); }
    const tNovaKresbaParametry *KresbaParametry() const { return fKresbaParametry.get(); }
    int32_t IdKresby() const { return fIdKresby; }
    int NacistVelikost() const { return fNacistVelikost; }
    void SetNacistVelikost(int velikost, const QString &souborKresby);
    QString SouborKresby() const { return fNacistSouborKresba; }

private:
    int32_t fIdKresby;
    bool fOk = false, fChyba = false;
    uint64_t fVerzeKresby = 0;
    std::unique_ptr<tNovaKresba> fKresba;
    std::unique_ptr<tNovaKresbaParametry> fKresbaParametry;
    QString fNacistSouborKresba, fNacistSouborParametry;
    int fNacistVelikost;
};

class tNoveKresbyCache {
public:
    void NastavZakladniSlozku(const QString &aZakladniSlozka);
    int NacitatVelikost() const { return fNacitatVelikost; }
    // Only 256, 512, 1024 and 2048 are taken; a change unloads every drawing.
    void SetNacitatVelikost(int velikost);
    void DefinujKresbu(int32_t aIdKresby);
    int NajdiKresbu(int32_t aIdKresby) const;
    tNovaKresbaCache *DejKresbu(int32_t aIdKresby, bool aVratitJenSpravneNactene);
    static QString SlozkaDleVelikosti(int aVelikost);
    int Count() const { return int(fSeznam.size()); }
    tNovaKresbaCache *Polozka(int i) const { return fSeznam[size_t(i)].get(); }
    void Clear() { fSeznam.clear(); }

    // The drawing numbers the program offers.
    static const std::array<int32_t, 24> &DefinovanaCisla();

private:
    QString SouborKresby(int32_t id, int velikost) const;
    QString SouborParametru(int32_t id) const;

    QString fZakladniSlozka;
    std::vector<std::unique_ptr<tNovaKresbaCache>> fSeznam;
    int fNacitatVelikost = 1024;
};

// The new drawings of the run.
tNoveKresbyCache &NoveKresbyCache();

namespace NoveKresbyUtil {
// Fills a picture of the given size with the background and, for a woody plant whose new
// drawing loads, its centred square preview.
QImage NahledDreviny(const tDrevina *d, const QSize &velikost, bool olisteni, TColor pozadi, bool plody, bool kvety,
                     bool kmen);
// The layers and colours a preview of a woody plant uses (the pickers and the record editor).
void SlozkyNahledu(const tDrevina &d, bool olisteni, bool plody, bool kvety, bool kmen, bool plodyOdKonce,
                   tNovaKresbaPovoleneSlozky &povolene, tNovaKresbaBarvySlozek &barvy);
// The composite fitted into a square of side n and laid over the background colour.
QImage NahledNaPozadi(const tNovaKresba &k, const tNovaKresbaParametry &p, const tDrevina &d,
                      const tNovaKresbaPovoleneSlozky &povolene, const tNovaKresbaBarvySlozek &barvy, int n,
                      TColor pozadi);
} // namespace NoveKresbyUtil
