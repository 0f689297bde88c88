#pragma once
// The plant databank as the project's plant numbering asks it (project/SluzbyProjektu.h).
#include "project/SluzbyProjektu.h"

class tDreviny;
struct tDrevina;

class tDrevinyProjektu : public IDrevinyProjektu {
public:
    // Without a databank given, the program's one databank is asked at each call.
    explicit tDrevinyProjektu(const tDreviny *dreviny = nullptr) : fDreviny(dreviny) {}
    bool DejUdajeRostliny(const tProjekt *projekt, int rostlina, QString &latinskyNazev,
                          int &poradiSkupiny) const override;
    QString PripravNazevKRazeni(const QString &nazev) const override;
    bool DejNarodniNazev(const tProjekt *projekt, int rostlina, QString &nazev) const override;

private:
    // The record of a plant index: the databank's, or the project's own list from its first
    // index on; none beyond both.
    const tDrevina *Zaznam(const tProjekt *projekt, int rostlina) const;

    const tDreviny *fDreviny;
};
