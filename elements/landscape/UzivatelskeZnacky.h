#pragma once
// The user's own plant symbols: vector symbols of circles, lines and curves, fractal trees
// from nine parameters and PNG pictures, kept in "Znacky.dat" of the data folder with the
// pictures in its folder "Znacky". A plant refers to its symbol by id; the library answers
// the plants' symbol lookup once it is registered.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"
#include "elements/landscape/Prvky1.h"

class TStream;
class tPlatno;
class tSrafovaniVPudoryseObj;
class QPainter;

enum tTypZnacky : uint8_t { zn_Zadna = 0, zn_Normalni = 1, zn_Fraktalni = 2, zn_Obrazkova = 3 };
enum tTypElementu : uint8_t { ElemNic = 0, ElemKruznice = 1, ElemCara = 2, ElemKrivka = 3, ElemOblouk = 4 };

// Stored and copied with a symbol; nothing reads it.
struct tHraniceZnacky {
    int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// A 2D affine transform of symbol units to plan units: x' = a x + b y + c, y' = d x + e y + f.
struct tMaticeZnacky {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    tBod Preved(double x, double y) const { return {a * x + b * y + c, d * x + e * y + f}; }
};

// ---- elements of vector symbols (symbol units: the plant's circle is the unit circle) ----

class tElementObecny {
public:
    virtual ~tElementObecny() = default;
    tTypElementu TypElementu = ElemNic;
    TAlphaColor CaraBarva = 0;       // 0: the plant's line colour
    uint8_t Srafovat = 0;            // 1: fill with the plant's hatching
    TAlphaColor SrafovaniBarva = 0;  // 0: the hatching's own colour

    virtual void Put(TStream &s) const;
    // Reads the record after the kind byte with the file's combined version.
    virtual void Get(TStream &s, int verze);
    virtual QString DejNazevElementu() const = 0;
    virtual void Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool nlq, const tSrafovaniVPudoryseObj *srafovani,
                        int aktBod) const = 0;
    // An editing handle: typ 0 a circle of the context's base symbol size.
    static void ZobrazBod(tPlatno *kde, double xx, double yy, int typ);
    virtual void InitData(double xx, double yy, int &bod) = 0;
    virtual void Kliknul(double xx, double yy, double lim, int &bod) = 0;
    virtual void Tahne(double xx, double yy, int &bod) = 0;
    virtual void DokoncilTazeni(int bod, double lim) = 0;
    virtual double DejVzdalenostSqr(double xx, double yy, bool jenOdBodu, int &bod) const = 0;
    virtual bool JeDegenerovany() const = 0;
    // The snap point nearest to (bodX, bodY); (1e20, 1e20) when the element offers none.
    virtual void PrichytBod(double &bodX, double &bodY, int vynechatBod) const;
    virtual bool JeUzavreny() const { return false; }
};

class tElementKruznice : public tElementObecny {
public:
    tElementKruznice() { TypElementu = ElemKruznice; }
    double xx = 0, yy = 0, r = 0.1;

    void Put(TStream &s) const override;
    void Get(TStream &s, int verze) override;
    QString DejNazevElementu() const override;
    void Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool nlq, const tSrafovaniVPudoryseObj *srafovani,
                int aktBod) const override;
    void InitData(double x, double y, int &bod) override;
    void Kliknul(double x, double y, double lim, int &bod) override;
    void Tahne(double x, double y, int &bod) override;
    void DokoncilTazeni(int, double) override {}
    double DejVzdalenostSqr(double x, double y, bool jenOdBodu, int &bod) const override;
    bool JeDegenerovany() const override;
    void PrichytBod(double &bodX, double &bodY, int vynechatBod) const override;
    bool JeUzavreny() const override { return true; }
};

// A vertex list; vertices are numbered from 1 in every operation.
class tElementCara0 : public tElementObecny {
public:
    std::vector<tBod> Body;
    int PocetBodu() const { return int(Body.size()); }

    void PripravPrazdneBody() { Body.clear(); }
    void PridejBody(int pocetNovych);
    // Inserts vertices at (0, 0) before the 0-based position, which may equal the count.
    void VlozBody(int predBod, int pocetNovych);
    void OdstranBod(int poradi);

    void Put(TStream &s) const override;
    void Get(TStream &s, int verze) override;
    void InitData(double x, double y, int &bod) override;
    void Kliknul(double x, double y, double lim, int &bod) override;
    void Tahne(double x, double y, int &bod) override;
    void DokoncilTazeni(int bod, double lim) override;
    double DejVzdalenostSqr(double x, double y, bool jenOdBodu, int &bod) const override;
    bool JeDegenerovany() const override;
    bool JeUzavreny() const override;
};

class tElementCara : public tElementCara0 {
public:
    tElementCara() { TypElementu = ElemCara; }
    QString DejNazevElementu() const override;
    void Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool nlq, const tSrafovaniVPudoryseObj *srafovani,
                int aktBod) const override;
    void PrichytBod(double &bodX, double &bodY, int vynechatBod) const override;
};

// A chain of quadratic pieces with the vertices as control points, joined at their midpoints.
class tElementKrivka : public tElementCara0 {
public:
    tElementKrivka() { TypElementu = ElemKrivka; }
    QString DejNazevElementu() const override;
    void Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool nlq, const tSrafovaniVPudoryseObj *srafovani,
                int aktBod) const override;
    void PrichytBod(double &bodX, double &bodY, int vynechatBod) const override;
    // The flattened curve in symbol units (plan units through m) at the tolerance.
    std::vector<tBod> Zplosti(const tMaticeZnacky &m, double tolerance) const;
};

std::unique_ptr<tElementObecny> VytvorElement(int typ);

// An owning list of elements in drawing order.
class tElementy {
public:
    std::vector<std::unique_ptr<tElementObecny>> Polozky;
    int Count() const { return int(Polozky.size()); }
    tElementObecny *operator[](int i) const { return Polozky[size_t(i)].get(); }
    void Clear() { Polozky.clear(); }
    void Put(TStream &s) const;
    void Get(TStream &s, int verze);
    void Assign(const tElementy *zdroj);
    // The nearest snap point of all elements, leaving out vertex kromeBodu of element kromeElementu.
    bool PrichytBod(double &bodX, double &bodY, int kromeElementu, int kromeBoduElementu) const;
};

// ---- symbols ----

class tZnacka : public tZnackaRostliny {
public:
    ~tZnacka() override = default;
    tTypZnacky TypZnacky = zn_Zadna;
    int16_t id = 0;
    uint16_t VhodnaPro = 31;  // conifers, deciduous, trees, shrubs, climbers
    bool KotovatDovnitr_ = false;
    bool ZobrazitStred = false;
    QString Popis;
    tHraniceZnacky Hranice;

    bool KotovatDovnitr() const override { return KotovatDovnitr_; }
    virtual void Put(TStream &s) const;
    virtual void Get(TStream &s, int verze);
    // The base draws only the centre sign; the kinds draw themselves after it.
    void Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) override;
    virtual bool VyzadujePrekresleni() const { return false; }
    // Copies every stored field, the id too, from a symbol of the same kind; else nothing.
    void CopyFrom(const tZnacka &z);
    virtual std::unique_ptr<tZnacka> Klon() const = 0;
    // The symbol centred in the rectangle of a painter, in green on the painter's background,
    // always in the variant of seed 0.
    void ZobrazProNahled(QPainter &kam, const QRect &obdelnik, const tSrafovaniVPudoryseObj *srafovani);
};

class tNormalniZnacka : public tZnacka {
public:
    tNormalniZnacka() { TypZnacky = zn_Normalni; }
    tElementy Elementy;
    void Put(TStream &s) const override;
    void Get(TStream &s, int verze) override;
    void Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) override;
    std::unique_ptr<tZnacka> Klon() const override;
};

// One segment of a fractal branch: its length, the widths at both ends and the two ends.
using tVetevFraktalu = std::function<void(float delka, float sirka, const tBod &zacatek, float sirka2, const tBod &konec)>;

class tFraktalniZnacka : public tZnacka {
public:
    tFraktalniZnacka();
    int16_t Plochost = 80, Ztenceni = 70, Tloustka = 24, Vetve = 4, Urovne = 7, Vidlice = 50, Vidlice2 = 100,
            Rozvetveni = 90, Nahoda = 34;
    double VlastniKoef = 1;
    bool Otaceni = true;

    void Put(TStream &s) const override;
    void Get(TStream &s, int verze) override;
    void Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) override;
    std::unique_ptr<tZnacka> Klon() const override;
    // Recomputes the own scale so that the tree of radius 1 reaches the unit circle. The
    // generator is seeded for the measuring and left as it was.
    void UpravKoef();
    // Runs the tree from (sx, sy) with the radius R, handing every segment to the sink; the
    // shortest length that still branches is in plan units. Parameters outside the editor's
    // ranges are taken at the nearest limit.
    void Generuj(double sx, double sy, double R, double uhel, double sirka0, float nejkratsi, bool nahodneOtoceni,
                 bool nahodnePosunuti, const tVetevFraktalu &sink) const;
};

class tObrazkovaZnacka : public tZnacka {
public:
    tObrazkovaZnacka() { TypZnacky = zn_Obrazkova; }
    double StredX = 0.5, StredY = 0.5, Polomer = 0.5;
    bool PovolitOtaceni = true;

    const QString &SouborSObrazkem() const { return fSoubor; }
    // A different name drops the loaded picture and its cache.
    void NastavSouborSObrazkem(const QString &soubor);
    void Assign(const tObrazkovaZnacka *zdroj);
    void Put(TStream &s) const override;
    void Get(TStream &s, int verze) override;
    void Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) override;
    bool VyzadujePrekresleni() const override { return true; }
    std::unique_ptr<tZnacka> Klon() const override;
    // Loads the picture from the symbol folder when it is not loaded; a missing or
    // undecodable file leaves it empty.
    void NactiObrazek();
    const QImage &Obrazek() const { return fObrazek; }

private:
    QString fSoubor;
    bool fNacteno = false;
    QByteArray fData;
    QImage fObrazek, fCache;
};

std::unique_ptr<tZnacka> VytvorZnacku(int typ);

// ---- the library ----

class tZnacky {
public:
    std::vector<std::unique_ptr<tZnacka>> Polozky;  // in the user's order
    bool Zmenen = false;
    // The largest id the library has ever given, deleted symbols' ids included: plants in
    // projects may still refer to those, so a new symbol never takes one of them. Kept in a
    // block after the symbols, which readers of the plain file skip.
    int16_t NejvyssiDaneID = 0;

    int Count() const { return int(Polozky.size()); }
    tZnacka *operator[](int i) const { return Polozky[size_t(i)].get(); }
    // Empties the library and reads the file; a missing file leaves it empty. A file of the
    // old DOS generation, a wrong tag or damage are reported; a damaged file keeps the
    // symbols read whole before the damage. Never raises.
    void Nacti(const QString &soubor);
    // Writes through the safe replace (keeping a ".bak"); raises ExHortana on failure.
    void Zapis(const QString &soubor);
    void Put(TStream &s) const;
    // Raises on damage; the symbols read whole until then stay in the library.
    void Get(TStream &s, int verze);
    void Vymaz();
    // Removes the symbol at the index; its id is not given again.
    void Odstran(int i);
    tZnacka *NajdiZnacku(int16_t aID) const;
    // One past every id the library holds or has given.
    int16_t DejNoveID() const;
    // Copies a PNG into the symbol folder under the name of its content; the bare new name,
    // or empty when the source is missing or the copy failed (then reported).
    static QString PrevezmiObrazekDoSlozky(const QString &soubor);
};

namespace UzivatelskeZnackyDat {
// The data folder that holds "Znacky.dat" and the folder "Znacky" (with a trailing slash).
void NastavSlozkuDat(const QString &slozka);
const QString &SlozkaDat();
QString SlozkaObrazku();
QString Soubor();
// Whether the name is a bare picture name that stays inside the symbol folder.
bool JeHolyNazev(const QString &nazev);
// The start-up: sets the data folder, reads the library and lets the plants find its symbols.
// A damaged file is reported and the start goes on.
void NactiPriStartu(const QString &slozkaDat);
// Writes the library when it differs from its file; raises ExHortana when that fails.
void UlozZmeny();
} // namespace UzivatelskeZnackyDat

// The one library of the program.
tZnacky &UzivatelskeZnacky();
