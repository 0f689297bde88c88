#pragma once
// The base of every element that has a place in the plan or in a print layout: insertion
// point and angle, the element's own line style, base height, height above the terrain and
// opacity, with the position, rotation, stream and alignment operations they share.
#include "project/ObjektHT.h"

class tPrvekPudorysu : public tObjektHT {
public:
    explicit tPrvekPudorysu(tProjekt *projekt) : tObjektHT(projekt) { CaraBgra.Init_DlePrvku(); }

    double GetX() const override { return X; }
    double GetY() const override { return Y; }
    double GetU() const override { return Uhel; }
    void SetX(double x) override { X = x; }
    void SetY(double y) override { Y = y; }
    void SetU(double u) override;
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    bool JeVlozeniPovoleno(tTypOkna okno) const override;
    void Assign(const tObjektHT *zdroj) override;
    // The base drawing that concrete classes call at the end of their own: the vertex handles.
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void DejCaru(tCaraBgra &cara) const override { cara = CaraBgra; }
    void Move(double kamX, double kamY) override {
        X = kamX;
        Y = kamY;
    }
    void XXRotate(double rotSx, double rotSy, double rotUhel, bool absolutne) override;
    void ZarovnejPrvekVRozvrzeni(bool vlevo, bool naStred, bool vpravo, bool nahore, bool uprostred, bool dole,
                                 double okrajH, double okrajV, double x1, double y1, double x2,
                                 double y2) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;

    void Select(tPlatno *kde, bool vybrat) override;
    // Draws one line of the element as a closed outline.
    void NakresliStdCaru(tPlatno *kde, int16_t cara, double ax, double ay, double au);
    // The handle of a single plan point (x, y) drawn as a line's first vertex is: for an element
    // whose own drawing may show nothing (no size, no content) yet must show selected.
    static void ZobrazUchopBodu(tPlatno *kde, double x, double y);

    double X = 0;
    double Y = 0;
    double Uhel = 0;
    tCaraBgra CaraBgra;
    double Base = 0;
    double NadTerenem = 0;
    float Kryti = 1.0f;
};
