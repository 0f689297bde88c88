#pragma once
// Free drawing for annotating a plan or a sheet: a line segment, a circle, a circular arc and
// a polyline or curve. They draw in their own line style, the segment and the curve may end in
// line-end marks, the circle and the curve may be hatched, and each can also stand in the 3D
// views as a plain line in a colour of its own.
#include <array>

#include "core/SpolecneTypy.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

// The drawn segment. The insertion point is kept in the middle of the segment after every
// vertex drag, so that turning it turns it about its middle.
class tKresleniUsecka : public tPrvekPudorysu {
public:
    explicit tKresleniUsecka(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 2 : 0; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 0x4001; }
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Zobraz_GL(tPlatno *kde) override;
    double SpocitejDelku(bool jenDelka) override;
    void PripravObalku() override;

    // Gives the segment the plan length delka along its direction; a segment of no length
    // becomes horizontal. Heights stay. Both ends move and the middle stays.
    void ZmenDelkuUsecky(double delka);

    double ZacatekX = -2, ZacatekY = 0, ZacatekVyska = 0;
    double KonecX = 2, KonecY = 0, KonecVyska = 0;
    uint8_t ZnackaNaKonciCary1 = 0;
    uint8_t ZnackaNaKonciCary2 = 0;
    double ZnackaNaKonciVelikost = 0.5;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;

private:
    // Moves the insertion point to the segment's middle, the segment staying where it is.
    void VlozeniDoStredu();
};

// The drawn circle about the insertion point.
class tKresleniKruznice : public tPrvekPudorysu {
public:
    explicit tKresleniKruznice(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 2 : 0; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 0x4801; }
    void VratitVychoziTvar() override { Polomer = 1.5; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary; }
    void Zobraz_GL(tPlatno *kde) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    double SpocitejPlochu() override;
    double SpocitejDelku(bool jenDelka) override;
    void PripravObalku() override;

    double Polomer = 1.5;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;
    tSrafovaniVPudoryseObj Srafovani;
};

// What an arc remembers while one of its handles is dragged: the three points that define it
// when the drag began, so that the two handles not dragged stay where they were.
class tKresleniKruhovyObloukTmpData : public tObjektHtTmpData {
public:
    double StredX = 0, StredY = 0;
    std::array<tBod, 3> OrigBody{};  // middle, start and end point, plan coordinates
    double Polomer = 0, Uhel = 0, PocatecniUhelDeg = 0, KoncovyUhelDeg = 0;
    int32_t TazenyBod = -1;
    bool ProhoditKonce = false;  // the three points define the arc the other way round
};

// The drawn arc about the insertion point, counter-clockwise from the start angle to the end
// angle (through 0 when the end is not larger). Handles: the centre, the middle of the arc,
// its start and its end; dragging one of the last three keeps the other two and bends the
// arc through them.
class tKresleniKruhovyOblouk : public tPrvekPudorysu {
public:
    explicit tKresleniKruhovyOblouk(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 4 : 0; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 0x4801; }
    void PreklopPrvekVodorovne(double stredX, double stredY) override;
    void PreklopPrvekSvisle(double stredX, double stredY) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Zobraz_GL(tPlatno *kde) override;
    void PripravObalku() override;
    void PripravBBox2D() override;

    double Polomer = 1.5;
    double PocatecniUhelDeg = 45;
    double KoncovyUhelDeg = 135;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;

private:
    tKresleniKruhovyObloukTmpData *Tazeni() const;
    bool ProhoditKonce() const;
};

// The drawn polyline or curve (line 0), open or closed.
class tKresleniKrivka : public tLomenice {
public:
    explicit tKresleniKrivka(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Zobraz_GL(tPlatno *kde) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    QString DejNazevProEsri() const override;
    void ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) override;
    void PripravBBox2D() override;

    bool Uzavrit = false;
    uint8_t ZnackaNaKonciCary1 = 0;
    uint8_t ZnackaNaKonciCary2 = 0;
    double ZnackaNaKonciVelikost = 0.5;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;
    tSrafovaniVPudoryseObj Srafovani;

private:
    bool JePlocha() const;
};
