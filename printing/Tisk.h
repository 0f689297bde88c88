#pragma once
// The page data that every output of a print layout shares: paper, unprintable margins,
// printable area, resolution, the margins used on the sheets and the tiling; the list of
// chosen page numbers with its page-range parser; the name of the smallest ISO paper.
#include <QList>
#include <QString>
#include <cstdint>

#include "core/Currency.h"

class ITiskarna;

// Millimetre values are Currency; "Presne" values keep the device conversion, the others are
// rounded to 0.1 mm. Never stored in a file.
struct tInfoOStrance {
    Currency StrSirkaMmPresne;
    Currency StrVyskaMmPresne;
    Currency StrSirkaMm;
    Currency StrVyskaMm;
    Currency OkrajHorniMmPresne;
    Currency OkrajDolniMmPresne;
    Currency OkrajLevyMmPresne;
    Currency OkrajPravyMmPresne;
    Currency OkrajHorniMm;
    Currency OkrajDolniMm;
    Currency OkrajLevyMm;
    Currency OkrajPravyMm;
    double PotisknutelnaSirkaMmPresne = 0;
    double PotisknutelnaVyskaMmPresne = 0;
    Currency PotisknutelnaSirkaMm;
    Currency PotisknutelnaVyskaMm;
    int32_t BitsPerPixel = 0;
    int32_t DpiX = 0;
    int32_t DpiY = 0;
    int32_t StrSirkaPx = 0;
    int32_t StrVyskaPx = 0;
    int32_t PotisknutelnaSirkaPx = 0;
    int32_t PotisknutelnaVyskaPx = 0;
    int32_t xOffsetPx = 0;
    int32_t yOffsetPx = 0;
    // Margins used on the sheets: L/H of the first column/row, L3/H3 of the others;
    // P1/D1 of all columns/rows but the last, P3/D3 of the last.
    Currency PouzitOkrajL1Mm;
    Currency PouzitOkrajL3Mm;
    Currency PouzitOkrajP1Mm;
    Currency PouzitOkrajP3Mm;
    Currency PouzitOkrajH1Mm;
    Currency PouzitOkrajH3Mm;
    Currency PouzitOkrajD1Mm;
    Currency PouzitOkrajD3Mm;
    // The used margins are where the sheet stands, exactly: an export page is the sheet plus
    // the margins the user chose, so the layout's least margins (kept for a printer's paper)
    // must not push the sheet further in and off the page's far edges.
    bool PresneOkraje = false;
    int32_t PocetX = 0;  // sheets across
    int32_t PocetY = 0;  // sheets down
    int32_t PouzitRozliseni = 0;

    // Fills the whole record for output without a printer (PDF, picture): the page is
    // aSirkaMm x aVyskaMm, the offsets are the printable area's position.
    void PripravInfoOStranceProExport(double aSirkaMm, double aVyskaMm, double aOffsetXMm,
                                      double aOffsetYMm, int32_t aDpi);

    // Sheets are numbered from the top left, row by row, from 1.
    int32_t CisloStranky(int32_t radek, int32_t sloupec) const { return radek * PocetX + sloupec + 1; }
};

// The page numbers chosen for printing; used as a set (a number may stand more than once).
class tSeznamStranek : public QList<int32_t> {
public:
    // Replaces the content by the pages named in a range text such as "1-3, 6, 9", "-4" or
    // "5-"; aLim is the number of pages that exist. A character that has no place in a
    // range raises ExHortana; the list then holds the pages read before it.
    void NastavStranky(const QString &aStranky, int32_t aLim);
    bool Obsahuje(int32_t stranka) const { return contains(stranka); }
};

namespace Tisk {

// The ISO papers A0 to A5: short and long side in millimetres.
struct tFormatPapiru {
    Currency Kratsi, Delsi;
};
extern const tFormatPapiru FormatyPapiru[6];

// Fills the device part of the record from the printer's current settings; the used
// margins, the tiling and the rendering resolution are left as they are.
void NactiInfoOStranceZTiskarny(tInfoOStrance &aStranka, const ITiskarna &tiskarna);

// The smallest ISO paper that holds a sheet of aSirka x aVyska mm: its index (0 for A0 to
// 5 for A5, -1 for none), its name ("A4", empty for none) and whether the sheet lies on it
// in landscape orientation.
void DejNazevFormatuPapiru(Currency aSirka, Currency aVyska, int32_t &aIndex, QString &aNazev,
                           bool &aNaSirku);

}  // namespace Tisk
