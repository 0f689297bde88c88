/*
 * Declares two line elements that take their geometry from tLomenice and override its storing,
 * copying and drawing. Their own fields are public and are used directly by the plan and 3D
 * drawing. A field added to either class must be carried through Put, Get and Assign alike, or it
 * gets lost on saving or copying.
 */
#pragma once
// Two plain polyline elements: the trellis (an open line of posts with a lattice between
// them) and the plot boundary (a named closed outline with optional hatching).
#include "canvas/textury/Material.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

class tTrelaz : public tLomenice {
public:
    explicit tTrelaz(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    double Vyska = 2.0;
    tMaterial Material;
};

class tHranice : public tLomenice {
public:
    explicit tHranice(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void Zobraz_GL(tPlatno *kde) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    // The pointer leads into the element itself: the element keeps the ownership, and the pointer
    // is good only while the element lives.
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }

    QString Jmeno;
    // A colour of 0 means no drawing in 3D: Zobraz_GL returns at once when the colour picked for
    // the screen or the print is 0.
    TAlphaColor BarvaMonitorBgra = 0;
    TAlphaColor BarvaTiskarnaBgra = 0;
    tSrafovaniVPudoryseObj Srafovani;
};
