#pragma once
// The base of every element whose shape is one or more lines of vertices: areas and paths,
// water, walls, fences, buildings, plantings in rows and groups, networks, boundaries and
// the rest. It keeps the lines, stores them and implements the vertex editing of the plan
// window, orientation, flips, resizing, area and length.
#include <vector>

#include "project/PrvekPudorysu.h"

// One line: vertices in element coordinates (relative to the insertion point, unrotated).
struct tLomenaCara {
    int32_t tCary = 0;   // line flags
    double Shift1 = 0;   // two values stored with the line (from the older format)
    double Shift2 = 0;
    std::vector<tVrchol> Vrcholy;

    int32_t PocetVrcholu() const { return int32_t(Vrcholy.size()); }
};

class tLomenice : public tPrvekPudorysu {
public:
    // Declared capacities: stored records beyond them are refused.
    static constexpr int kMaxCar = 101;
    static constexpr int kMaxVrcholu = 10001;

    explicit tLomenice(tProjekt *projekt);
    ~tLomenice() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Inicializace(tProjekt *projekt) override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    int32_t Param() const override { return parMaCary | parPridavaBody; }

    int16_t DejPocetCar() const override { return int16_t(fCary.size()); }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override { return fCary[size_t(cara)].tCary; }
    tVrchol *DejUkazatelNaVrcholy(int16_t cara) { return fCary[size_t(cara)].Vrcholy.data(); }
    const tLomenaCara &Cara(int16_t cara) const { return fCary[size_t(cara)]; }

    void VytvorCaru(int32_t pocet, const tVrchol *vrcholy, int32_t tCary);
    void OdstranCaru(int16_t cara, bool odstranitZaznam);
    void OdstranCary() { fCary.clear(); }

    void PripravObalku() override;
    double HowFar(double ax, double ay) override;
    double HowFarCary(double ax, double ay, int16_t &cara, int32_t &bod, int16_t vynechat,
                      bool jenEditovatelne) override;
    void PridejBod(double nx, double ny, int16_t &cara, int32_t &bod) override;
    void OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) override;
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;
    void PreklopPrvekVodorovne(double stredX, double stredY) override;
    void PreklopPrvekSvisle(double stredX, double stredY) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    double SpocitejPlochu() override;
    double SpocitejDelku(bool jenDelka) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;

    // Added operations, in their order.
    virtual void PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej);
    virtual void OptimalizujStred();
    virtual void VykresliSrafy(tPlatno *kde, int16_t prvniCara, int16_t posledniCara,
                               const tSrafovaniVPudoryseObj *srafovani);

    // Keeps a closed outline clockwise (y up).
    void OpravSmer();

protected:
    // A plan point in element coordinates.
    tBod DoSouradnicPrvku(double x, double y) const;
    // Distance in device pixels between two element points, or -1 without a context.
    double VzdalenostVPixelech(tPlatno *kde, const tVrchol &a, const tVrchol &b) const;

    std::vector<tLomenaCara> fCary;
};
