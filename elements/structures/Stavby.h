#pragma once
// Structures over a free ground outline that the user edits vertex by vertex: the building
// with a roof, the gazebo and the pergola, and the rimmed pool, fountain and sandpit. Each
// keeps its outline as its first line (a clockwise 3 x 3 m square to start with).
#include <memory>

#include "canvas/textury/Material.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

class tStavba : public tLomenice {
public:
    explicit tStavba(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void PripravBBox2D() override;
    void PoObraceniCary(int16_t cara) override;
    void PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej) override;
    void OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) override;

    double Vyska = 2.5;
    double SklonStrechy = 35;
    uint8_t TypStrechy = 2;  // 0 flat, 1 hip roof, 2 hip roof with overhang
    tMaterial MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
    double PresahStrechy = 0.5;
    double TloustkaStrechy = 0.05;
    tObjektyNaZdi ObjektyNaZdi;
    tSrafovaniVPudoryseObj Srafovani;

    // Whether the 3D model is kept as triangle arrays between drawings (on by default; off
    // draws every face anew, the reference the kept model is compared with).
    static inline bool UchovavatModel3D = true;

private:
    // The 3D model kept since the last drawing, with the record and drawing settings it was
    // made for: any edit of the building changes its record and so rebuilds the model.
    struct tModel3D;
    std::shared_ptr<tModel3D> fModel3D;
    void KresliModel3D(tPlatno *kde, bool podlaha, bool pruhledna);
};

class tAltan : public tLomenice {
public:
    explicit tAltan(tProjekt *projekt);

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
    void PoObraceniCary(int16_t cara) override;
    void PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej) override;
    void OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) override;

    double Vyska = 2.5;
    double VyskaSten = 1.0;
    tMaterial MaterialSten, MaterialStrechy, MaterialPodlahy;
    double PresahStrechy = 0.3;
    tObjektyNaZdi ObjektyNaZdi;
};

class tPergola : public tLomenice {
public:
    explicit tPergola(tProjekt *projekt);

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

    double Vyska = 2.5;
    uint8_t BarvaStrechy = 8;
    uint8_t BarvaKonstrukce = 8;
};

class tBazen : public tLomenice {
public:
    explicit tBazen(tProjekt *projekt);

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
    void ImportZeStareVerze_Loading() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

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
    void PripravBBox2D() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    double Vyska = 0.8;
    double SirkaOkraje = 0.3;
    double OdKraje = 0.2;
    tMaterial MaterialSten, MaterialHladiny;
};

class tPiskoviste : public tLomenice {
public:
    explicit tPiskoviste(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    double SirkaOkraje = 0.3;
    tMaterial MaterialOkraje, MaterialPlochy;
    double Vyska = 0.2;
    double OdKraje = 0.1;
};

// A rectangular building given by its numbers: width, length, two wall heights and one of five
// roof kinds, with overhangs, a roof division drawn in the plan (the lights of a cold frame)
// and objects on its walls. Its position is the rectangle's centre; line 0 is the wall
// rectangle and line 1 the roof outline (none without a roof).
class tJinaStavba : public tPrvekPudorysu {
public:
    explicit tJinaStavba(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    // The walls and the roof outline with its overhangs.
    void PripravObalku() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return Typ == 2 ? 1 : 2; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 || cara == 1 ? 4 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    // The wall side's outline as doubles x, height, -y per point: with the base the side's two
    // ends at the base height first, then the end, the gable or vault points and the start.
    void DejPopisStrany(int16_t cara, int32_t bod, TMemoryStream &vystup, double posunNahoru, double spodek,
                        bool vcetneZakladu) override;
    int32_t DejTypCary(int16_t cara) const override { return cara == 0 ? 0x4009 : cara == 1 ? 9 : 8; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 17; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    double SpocitejPlochu() override { return Sirka * Delka; }
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }

    // The wall corners: front of wall 1, back of wall 1, back of wall 2, front of wall 2;
    // around the position (or the origin) and turned by the angle when asked.
    void DejRohy(tBod rohy[4], bool odNuly, bool sRotaci) const;
    // The corners pushed out by the overhangs (nothing without a roof).
    void PosunRohyDlePresahu(tBod rohy[4]) const;
    // The vault of roof kinds 3 and 4 between the gable profiles, in the local frame.
    void Zobraz_GL_Strecha(tPlatno *kde, double pata, double base, bool obeStrany);
    // The flat slabs of the mono-pitch and gable roofs with their undersides, in the local frame.
    void ZobrazStrechuDesek_GL(tPlatno *kde, double base, bool obeStrany);

    double Sirka = 1.5;
    double Delka = 6.0;
    double Vyska1 = 0.5;
    double Vyska2 = 0.65;
    double SirkaOkna = 1.0;
    tMaterial MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
    double TloustkaStrechy = 0.05;
    uint8_t Typ = 0;  // 0 mono-pitch, 1 gable, 2 none, 3 half ellipse, 4 part of a circle
    tObjektyNaZdi ObjektyNaZdi;
    double PresahPodelny1 = 0, PresahPodelny2 = 0, Presah1 = 0, Presah2 = 0;
    uint8_t ZobrazitPresahVPudorysu = 1;
    tSrafovaniVPudoryseObj Srafovani;
};
