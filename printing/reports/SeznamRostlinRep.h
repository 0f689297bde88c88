#pragma once
// The printed plant list of a project: one line per listed plant with its number or
// abbreviation, names, counts of new, existing and all plants, the user's note, optional
// group headings and sums, and optionally rows of the plant's photos under each line. The
// report's template is built here in code; the window shows it in the preview.
#include <QString>
#include <QStringList>
#include <vector>

#include "printing/reports/Sestava.h"

class tLegenda;
class tProjekt;
class tFotka;

// Where the photos of one plant go in its photo band.
struct tUmisteniFotek {
    std::vector<bool> Zobrazena;        // per photo
    std::vector<QPointF> Pozice;        // mm within the band, for the shown photos
    double Vyska = 0;                   // the band's height
};

class TSeznamRostlinRep {
public:
    TSeznamRostlinRep() = default;
    // Prepares the report for the list and the project (variables, data, template) and lays it out.
    void Priprav(tLegenda *leg, tProjekt *pr);
    // Prepares and shows the report in the preview (through the installed viewer).
    void Tisk(tLegenda *leg, tProjekt *pr);

    // The data set's value of a field for a row; invalid for a row outside the list.
    QVariant Hodnota(int recNo, const QString &pole) const;
    // The photo files of a plant, in album order, after the blocks, kinds and limits.
    QStringList DejFotky(int rostlina) const;

    // The photo placement for pictures of the given widths (mm) in a band W mm wide.
    static tUmisteniFotek UmistiFotky(const std::vector<double> &sirky, double sirkaPasu, double vyskaFotkyMm,
                                      uint8_t typLimitu, int maxFotek, int maxRadku);

    tSestava frxSeznamRostlin;
    tLegenda *Leg = nullptr;
    tProjekt *Pr = nullptr;
    bool Skupiny = false;
};

namespace FastreportUtil {
// Shows a laid-out report in a modal, maximised preview; the shell installs the window, tests
// their own viewer. Without one nothing is shown.
using tProhlizec = std::function<void(tSestava &sestava, bool podleDpi, double zvetseni)>;
tProhlizec NastavProhlizec(tProhlizec prohlizec);
void ZobrazSestavu(tSestava &sestava, bool podleDpi, double zvetseni);
} // namespace FastreportUtil
