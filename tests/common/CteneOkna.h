#pragma once
// The windows of a project file read without their widgets: each is a form that reads its own
// record through the reader the plan window's form reads it with, so that tests of whole files
// see the windows' values without a widget for each window of each file.
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "planview/PohledOkna.h"
#include "project/Okna.h"

struct tTvurceOken;

class tCtenyFormular : public IFormularOkna {
public:
    tCtenyFormular(tProjekt *projekt, int16_t kod);
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override;

    const int16_t Kod;  // the kind code the file stored it under
    tPlatno Platno;
    PohledOkna::tStavOkna Stav;

private:
    tOkno fOkno;
};

// While it lives, the project reader makes its windows as tCtenyFormular; they are kept here
// (the project's list does not own them), so it must outlive the projects read.
class tCteniOken {
public:
    tCteniOken();
    ~tCteniOken();
    tCteniOken(const tCteniOken &) = delete;
    tCteniOken &operator=(const tCteniOken &) = delete;
    // The kind code the project file stores a window of the kind under.
    static int16_t Kod(tTypOkna typ);

    std::vector<std::unique_ptr<tCtenyFormular>> Formulare;

private:
    std::unique_ptr<tTvurceOken> fPredchozi;
};
