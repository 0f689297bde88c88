#pragma once
// A project window with no screen behind it: it shows the project's whole element list and
// ignores every repaint. For tests, benchmarks and fuzz targets that run project commands
// which need a window but look at nothing drawn.
#include "project/Okna.h"
#include "project/Projekt.h"

class tTicheOkno : public IFormularOkna {
public:
    explicit tTicheOkno(tProjekt &p) {
        fOkno.Projekt = &p;
        fOkno.Prvky = &p.VsechnyPrvky;
        fOkno.Okno = this;
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}

private:
    tOkno fOkno;
};
