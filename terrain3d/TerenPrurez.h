#pragma once
// A vertical cut through a terrain along a polyline: the line's segments, the straight pieces
// of terrain surface met along them, and the drawing of the whole as a longitudinal profile
// with a table of heights, stationing, lengths and slopes underneath. The display settings of
// that drawing are stored with the layout item that shows it.
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TStream;
class tPlatno;
class tTeren;

// One edge of the section line (plan metres).
struct tTerenPrurezSegment {
    tTerenPrurezSegment(int32_t id, double x1, double y1, double x2, double y2, double poziceZacatku);
    int32_t fSegmentId = 0;
    double fX1 = 0, fY1 = 0, fX2 = 0, fY2 = 0;
    double fPoziceZacatku = 0;  // stationing of the start point along the whole line
    double fDelka = 0;
};

// The segments by their identifier.
class tTerenPrurezSegmenty : public std::map<int32_t, std::unique_ptr<tTerenPrurezSegment>> {
public:
    double CelkovaDelka() const;
    // Every segment's start stationing: the lengths of the segments of lower identifiers.
    void DoplnPocatecniPozice();
    const tTerenPrurezSegment *Dej(int32_t id) const;
};

// One straight piece of terrain surface over one segment, lying in one triangle.
struct tTerenPrurezCast {
    tTerenPrurezCast(int32_t segmentId, double x1, double y1, double x2, double y2, double poziceOd, double vyskaOd,
                     double poziceDo, double vyskaDo);
    // Length and slope from the ends.
    void Prepocitej();

    int32_t fSegmentId = 0;
    double fPoziceOd = 0, fPoziceDo = 0;  // from the segment's start point (m)
    double fVyskaOd = 0, fVyskaDo = 0;
    double fX1 = 0, fY1 = 0, fX2 = 0, fY2 = 0;
    double fDelka = 0;
    double fSklonProcent = 0;   // absolute
    int8_t fSklonZnamenko = 0;  // 1 rising, -1 falling, 0 level or no length
};

class tTerenPrurezCasti : public std::vector<std::unique_ptr<tTerenPrurezCast>> {
public:
    // By segment, then start position, then end position.
    void Serad();
    // Neighbours on one segment of equal slope and sign become one part (on the sorted list).
    void SpojStejneSklony();
    // Over both ends of every part; 0 and 0 when empty.
    void DejNejmensiANejvetsiVysku(double &min, double &max) const;
};

// The display settings of the profile drawing (sizes in layout millimetres).
class tTerenPrurezParametryZobrazeni {
public:
    tTerenPrurezParametryZobrazeni() { VychoziHodnoty(); }
    void VychoziHodnoty();
    void Assign(const tTerenPrurezParametryZobrazeni *zdroj);
    // Fields that the read version does not hold keep their current values.
    void Get(TStream &s);
    void Put(TStream &s) const;
    friend bool operator==(const tTerenPrurezParametryZobrazeni &, const tTerenPrurezParametryZobrazeni &) = default;

    double VnitrniOkraj;
    bool PouzitNadmorskouVysku;
    bool PevneMeritkoDelka;
    double MeritkoDelka;
    bool PevneMeritkoVyska;
    double MeritkoVyska;
    QString Pismo;
    double VelikostPisma;
    uint32_t BarvaPismaBgra;  // alpha 0: the pen colour
    bool Tucne, Kurziva;
    QString Nadpis;  // every "*" becomes the section's label
    double NadpisVelikostPisma;
    uint8_t NadpisZarovnani;
    QString PopisKotaTerenu, PopisSrovnavaciRovina, PopisStaniceni, PopisDelkaUseku, PopisSklonVProcentech;
    bool ZobrazitBarevnyPrechod;
    double PrechodKryti;  // percent
    uint32_t HlavniCaraBarvaBgra, OstatniCaryBarvaBgra;
    bool ZobrazitVyskuNaKoncich, ZobrazitKotyTerenu, ZobrazitSrovnavaciRovinu, ZobrazitStaniceni,
        ZobrazitSklonVProcentech, ZobrazitDelkyUseku;
};

// The font of new section lines and charts: the configured section font when it is installed,
// else Arial.
QString VychoziPismoPrurezu();

// The title with every "*" replaced by "A-A'" for the label A; without a label the stars go.
QString TitulekPrurezu(const QString &nadpis, const QString &oznaceni);

// The whole section on one terrain.
class tTerenPrurezCely {
public:
    explicit tTerenPrurezCely(tTeren *teren) : fTeren(teren) {}

    // Adds the segment and collects its parts over every triangle; nullptr without a terrain.
    // A duplicate identifier raises std::invalid_argument and adds nothing.
    tTerenPrurezSegment *PridejSegment(int32_t id, double x1, double y1, double x2, double y2,
                                       double poziceZacatku);
    tTerenPrurezCast *PridejCast(int32_t segmentId, double x1, double y1, double x2, double y2, double poziceOd,
                                 double vyskaOd, double poziceDo, double vyskaDo);
    // Draws the profile into the rectangle (layout mm, y up: x1 left, y1 top) and returns the
    // size the drawing takes. Nothing is drawn without a terrain.
    void Zobraz(tPlatno *Kde, const tTerenPrurezParametryZobrazeni &par, double &spocitanaVyska,
                double &spocitanaSirka, const QString &oznaceni, uint32_t pozadiBgra, double x1, double y1, double x2,
                double y2);

    tTeren *fTeren;
    tTerenPrurezSegmenty fSegmenty;
    double fCelkovaDelkaSegmentu = 0;
    tTerenPrurezCasti fCasti;
};

namespace TerenPrurez {
// The grid step of the bare profile chart for a section of that length: a power of ten times
// 1, 2 or 5, about a tenth of the length; 0 for a length that is not positive.
double KrokMrizky(double delka);
// The bare profile chart on a picture: black grid lines, the profile as a red line. Nothing
// without a picture or a section.
void KresliCelyPrurez(QImage *vystup, tTerenPrurezCely *cely);
} // namespace TerenPrurez
