#pragma once
// The device capabilities of a QPrinter: its paper, the unprintable margins (the printer's
// minimum margins) and its resolution, for the printer's current settings.
#include "printing/Tiskarna.h"

class QPrinter;

class tTiskarnaQt : public ITiskarna {
public:
    explicit tTiskarnaQt(QPrinter &tiskarna) : fTiskarna(tiskarna) {}
    tSchopnostiTiskarny DejSchopnosti() const override;

private:
    QPrinter &fTiskarna;
};
