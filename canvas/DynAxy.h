#pragma once
// Growable point buffers: elements collect an outline, a path or a 3D face in one and hand
// the whole block to the canvas or to OpenGL without copying.
#include "core/SpolecneTypy.h"
#include "core/Vzorce.h"

#include <memory>
#include <vector>

class tPlatno;

// A device point in pixels.
struct tBod2 {
    int32_t x = 0, y = 0;
    friend bool operator==(const tBod2 &, const tBod2 &) = default;
};

// An OpenGL vertex: x along plan x, y up (height), z opposite to plan y.
struct tmglBod3D {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const tmglBod3D &, const tmglBod3D &) = default;
};

// Points back to back in one block; the last point written is kept to drop repeats.
template <typename T>
class tDynBufferBodu {
public:
    int PocetBodu() const { return int(fBody.size()); }
    T *Body() { return fBody.empty() ? nullptr : fBody.data(); }
    const T *Body() const { return fBody.empty() ? nullptr : fBody.data(); }
    const T &operator[](int i) const { return fBody[size_t(i)]; }
    T &operator[](int i) { return fBody[size_t(i)]; }
    const T &PosledniBod() const { return fPosledni; }
    // Appends the records as they are (no repeat test); the last becomes PosledniBod.
    void PridejBody(int pocet, const T *odkud) {
        if (pocet <= 0 || !odkud) return;
        fBody.insert(fBody.end(), odkud, odkud + pocet);
        fPosledni = fBody.back();
    }
    void PridejBody(const tDynBufferBodu<T> &odkud) { PridejBody(odkud.PocetBodu(), odkud.Body()); }
    // Empties the buffer but keeps its memory: the shared buffers are emptied and filled
    // again for every element drawn.
    void Vymaz() { fBody.clear(); }

protected:
    void Pridej(const T &b) {
        fBody.push_back(b);
        fPosledni = b;
    }
    std::vector<T> fBody;
    T fPosledni{};
};

class tDynAxy : public tDynBufferBodu<tBod2> {
public:
    void LineTo(int nx, int ny);
    void UpravExtrem(double px, double py);
    void Vymaz();
    void TransFromBody(int pocetBodu, const tBod *zdroj, const tPlatno &kde);
    void TransFromBody3D(int pocetBodu, const tBod3D *zdroj, const tPlatno &kde);
    void TransXYZFromBody(int pocetBodu, const tBod *zdroj, const tPlatno &kde);

    bool ExtremNastaven = false;
    double ExX1 = 0, ExY1 = 0, ExX2 = 0, ExY2 = 0;
};

class tmglDynAxyz_D;

class tDynAxyz : public tDynBufferBodu<tBod3D> {
public:
    using tDynBufferBodu<tBod3D>::PridejBody;
    void LineTo(double nx, double ny, double nz, int32_t poradi, bool li);
    void PridejBody(const tmglDynAxyz_D &odkud);
    // Appends the points and moves them to the outline at distance posun to the right of
    // the direction of travel (negative: to the left).
    void PridejPosunuteBody(int pocet, const tBod3D *odkud, double posun, bool uzavrene);
};

class tDynAxyF : public tDynBufferBodu<tBod> {
public:
    void LineTo(double nx, double ny);
    void Uzavri();
    void Vymaz();
    void PosunBody(double dx, double dy);
    void OtocBody(double uhelRad);
    void OtocBody(double uhelRad, double stredX, double stredY);
    double DejDelku() const;
    void PripravKruznici(double stredX, double stredY, double polomer, int pocetSegmentu);
    void PripravEliptickyOblouk(double stredX, double stredY, double polomerX, double polomerY, double zacatekRad,
                                double konecRad, int pocetSegmentu, bool bocniCary);
    void PripravObdelnik(double stredX, double stredY, double rozmerX, double rozmerY, double uhelRad, bool uzavrit);
    void Rozdel(tDynAxyF &cil, double pozadovanyRozestup, int pozadovanyPocetDilku, bool pozadujeSudyPocetDilku) const;
};

class tDynAxyFlt : public tDynBufferBodu<tBodFlt> {
public:
    void LineTo(float nx, float ny);
    void PripravKruznici(float stredX, float stredY, float polomer, int pocetSegmentu);
};

class tmglDynAxyz_D : public tDynBufferBodu<tmglBod3D> {
public:
    using tDynBufferBodu<tmglBod3D>::PridejBody;
    void LineToXY(double nx, double ny);
    void LineToXZ(double nx, double nz);
    void LineToXYZ(double nx, double ny, double nz);
    void PridejXYZ(double nx, double ny, double nz);  // plan point with height
    void PridejVrchol(const tVrchol &v, double vyska);
    void PridejBod(const tmglBod3D &b);
    void PridejBod_Single(const float b[3]);
    void PridejBody(int pocet, const tBod3D *odkud);
    void PridejBody_Single(int pocet, const float *odkud);
    void PosunBody(double dx, double dy, double dz);
    void DejNormalu(float &nx, float &ny, float &nz) const;
    tDoubleRect DejObalkuXZ() const;  // Left = min x, Top = min z, Right = max x, Bottom = max z
    void Vymaz();

    double StdHodnota = 0;
    bool NegovatY = true;
};

class tMglDynAxyz_D_List {
public:
    int Count() const { return int(fPolozky.size()); }
    tmglDynAxyz_D *Get(int i) const { return fPolozky[size_t(i)].get(); }
    tmglDynAxyz_D *Pridej() {
        fPolozky.push_back(std::make_unique<tmglDynAxyz_D>());
        return fPolozky.back().get();
    }
    void Clear() { fPolozky.clear(); }

private:
    std::vector<std::unique_ptr<tmglDynAxyz_D>> fPolozky;
};

// 3D vectors of the terrain.
class tDynAXyz_D {
public:
    int PocetBodu() const { return int(fBody.size()); }
    void PridejXYZ(double nx, double ny, double nz) { fBody.push_back({nx, ny, nz}); }
    void Vymaz() { fBody.clear(); }
    const tmglBod3D &operator[](int i) const { return fBody[size_t(i)]; }

private:
    std::vector<tmglBod3D> fBody;
};

// Scratch buffers shared by the drawing code of all elements: a user empties one, fills
// it and is done with it before it returns. Not reentrant.
tDynAxy &SdilenyDynAxy();
tDynAxyz &SdilenyDynAxyz();
tDynAxyF &SdilenyDynAxyF();
tmglDynAxyz_D &SdilenyMglDynAxyz_D();
