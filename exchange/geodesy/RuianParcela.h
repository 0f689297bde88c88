#pragma once
// The cadastral parcel: a closed polygon with a parcel number, placed by the definition
// point of a parcel record of the cadastral exchange format.
#include <QString>

#include "project/Lomenice.h"

class tCuzkVfrParcela;

class tRuianParcela : public tLomenice {
public:
    explicit tRuianParcela(tProjekt *projekt);

    // Only the polyline is stored: the parcel number and the flags are not kept.
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    // Takes the position of the record's definition point; nothing else.
    void NactiZCuzkParcely(const tCuzkVfrParcela *parcela);

    QString CisloPozemku;
    bool Zobrazit2D = false;  // set by Assign; not stored
    bool Zobrazit3D = false;
    int32_t LastTroj = 0;
};
