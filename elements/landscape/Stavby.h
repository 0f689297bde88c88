/*
 * Gives each structure its dimensions, materials and starting values as public members, which its
 * own saving, reading, copying and drawing share. The classes derive straight from tLomenice and
 * not from one another, so a field added to one has to be carried through Put, Get and Assign of
 * that class. The initial values apply to a new element; reading a file or an import replaces
 * those the record contains, and for some missing ones sets a different value.
 */
#pragma once
// Structures over a free ground outline that the user edits vertex by vertex: the building
// with a roof, the gazebo and the pergola, and the rimmed pool, fountain and sandpit. Each
// keeps its outline as its first line (a clockwise 3 x 3 m square to start with).
#include "canvas/textury/Material.h"
#include "elements/landscape/ObjektyNaZdi.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

// The only structure here that offers plan hatching and its own bounding box calculation.
class tStavba : public tLomenice {
public:
    explicit tStavba(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    // Hands out the address of a member: the building keeps ownership, and the pointer is good
    // only while the building lives.
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void PripravBBox2D() override { PripravBBoxZCar2D(true); }

    double Vyska = 2.5;
    double SklonStrechy = 35;
    uint8_t TypStrechy = 2;  // 0 flat, 1 hip roof, 2 hip roof with overhang
    tMaterial MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
    // A new building starts with 0.5; files before version 279 and imports get 0.3 instead.
    double PresahStrechy = 0.5;
    // Files before version 4531 read as 0, not as this value.
    double TloustkaStrechy = 0.05;
    tObjektyNaZdi ObjektyNaZdi;
    tSrafovaniVPudoryseObj Srafovani;
};

// Has two heights, the total Vyska and the wall height VyskaSten, each saved on its own.
class tAltan : public tLomenice {
public:
    explicit tAltan(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    double Vyska = 2.5;
    double VyskaSten = 1.0;
    tMaterial MaterialSten, MaterialStrechy, MaterialPodlahy;
    double PresahStrechy = 0.3;
    tObjektyNaZdi ObjektyNaZdi;
};

// Keeps plain colour bytes instead of materials, so it has no external textures of its own to
// report.
class tPergola : public tLomenice {
public:
    explicit tPergola(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;

    double Vyska = 2.5;
    uint8_t BarvaStrechy = 8;
    uint8_t BarvaKonstrukce = 8;
};

// Takes part in a second import step, because its rim width arrives with the outline.
class tBazen : public tLomenice {
public:
    explicit tBazen(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    // Measured inwards from the outline, which is therefore the outer edge of the rim.
    double SirkaOkraje = 0.3;
    tMaterial MaterialOkraje, MaterialPlochy;
};

class tKasna : public tLomenice {
public:
    explicit tKasna(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    double Vyska = 0.8;
    // Zero or less leaves out the inner edge in the plan.
    double SirkaOkraje = 0.3;
    double OdKraje = 0.2;
    tMaterial MaterialSten, MaterialHladiny;
};

// Adds nothing to the import of old projects; the inherited version runs.
class tPiskoviste : public tLomenice {
public:
    explicit tPiskoviste(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    double SirkaOkraje = 0.3;
    tMaterial MaterialOkraje, MaterialPlochy;
    // Files before version 4032 set this and OdKraje to 0.
    double Vyska = 0.2;
    double OdKraje = 0.1;
};
