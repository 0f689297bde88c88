#pragma once
// Tubes along 3D paths: a 2D cross-section swept point by point along a path, each finished
// piece drawn as an OpenGL quad strip with mitred joints, a twist-free frame and optional
// texture coordinates (branches of tree models, plant arches, stems). The measuring variant
// draws nothing and records the extent of what would be drawn.
#include "canvas/DynAxy.h"
#include "core/VectorTypes.h"

#include <cmath>
#include <memory>

class tGeneralizedCylinders3D {
public:
    explicit tGeneralizedCylinders3D(bool aZjednodusenyPocatek);
    virtual ~tGeneralizedCylinders3D() = default;

    // Starts a new path.
    virtual void NoveKresleni(bool aZjednodusenyPocatek);
    void PouzijTvar(const tDynAxyFlt &aNovyTvar);
    void PridejBod(const TVector3f &Pozice, float VelikostTvaru);
    void PridejBod(float PoziceX, float PoziceY, float PoziceZ, float VelikostTvaru);
    void PridejBodRelativne(const TVector3f &ZmenaPolohy, float VelikostTvaru);
    void PridejBodRelativne(float ZmenaX, float ZmenaY, float ZmenaZ, float VelikostTvaru);
    // One more point in the last direction, so that the last real segment is drawn.
    void PridejPokracovani();
    // Closes the path on itself through its first three points.
    void Uzavri();
    // Switches off automatic texture coordinates: the tube gives its own.
    void PripravVykresleni();
    void SetTexturaSirka(float x);

    tDynAxyFlt &Tvar() { return *fTvar; }
    bool ZjednodusenyPocatek() const { return fZjednodusenyPocatek; }
    float TexturaSirka() const { return fTexturaSirka; }
    float TexturaPodelneKoeficient() const { return fTexturaPodelneKoeficient; }
    bool TexturaMapovat() const { return fTexturaMapovat; }
    void SetTexturaMapovat(bool m) { fTexturaMapovat = m; }
    int ZadanoBodu() const { return fZadanoBodu; }
    // The widening of the front section at the last joint (1 / cos of half the bend),
    // bounded so that a path turning back on itself stays finite.
    static constexpr float kMaxMitre = 4.0f;

    TVector3f ZadniPruvodic1, ZadniPruvodic2, PredniPruvodic1, PredniPruvodic2;
    TVector3f SmerovyVektorPredni, SmerovyVektorZadni;
    TVector3f Bod1, Bod2, Bod3, Smer12, Smer23;
    float DelkaUseku12 = 0, DelkaUseku23 = 0;
    float VelikostTvaru1 = 0, VelikostTvaru2 = 0, VelikostTvaru3 = 0;
    TVector3f PametBod0, PametBod1, PametBod2;
    float PametVelikost0 = 0, PametVelikost1 = 0, PametVelikost2 = 0;
    float TexturaVyska1 = 0, TexturaVyska2 = 0;

protected:
    // Draws the piece between Bod1 and Bod2.
    virtual void VykresliUsek();
    // Front (pruvodic of the front frame) or back vertex k of the section, relative to its point.
    TVector3f Offset(int k, bool predni) const;
    // The quad strip of the piece between Bod1 and Bod2, vertex by vertex, front then back:
    // vrchol(normal, texture coordinates or nullptr without mapping, position). One routine
    // for drawing and for recording, so that recorded geometry is the drawn one exactly.
    template <class F> void ProjdiUsek(F &&vrchol) const;

    std::unique_ptr<tDynAxyFlt> fTvar;
    int fZadanoBodu = 0;
    bool fZjednodusenyPocatek = false;
    float fTexturaSirka = 3;
    float fTexturaPodelneKoeficient = 0;
    bool fTexturaMapovat = true;
};

template <class F> void tGeneralizedCylinders3D::ProjdiUsek(F &&vrchol) const {
    const int s = fTvar->PocetBodu();
    if (s == 0) return;
    const auto normuj = [](const TVector3f &a) {
        const float d = std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
        return d > 0 ? TVector3f{a.X * (1 / d), a.Y * (1 / d), a.Z * (1 / d)} : a;
    };
    float ts = 0;
    for (int k = 0; k <= s; ++k) {
        const TVector3f o = Offset(k, true);
        const float tp[2] = {ts, TexturaVyska2};
        vrchol(normuj(o), fTexturaMapovat ? tp : nullptr, TVector3f{Bod2.X + o.X, Bod2.Y + o.Y, Bod2.Z + o.Z});
        const TVector3f z = Offset(k, false);
        const float tz[2] = {ts, TexturaVyska1};
        vrchol(normuj(z), fTexturaMapovat ? tz : nullptr, TVector3f{Bod1.X + z.X, Bod1.Y + z.Y, Bod1.Z + z.Z});
        ts += fTexturaSirka / s;
    }
}

class tGeneralizedCylinders3DMereni : public tGeneralizedCylinders3D {
public:
    explicit tGeneralizedCylinders3DMereni(bool aZjednodusenyPocatek);
    void NoveKresleni(bool aZjednodusenyPocatek) override;
    // Resets the extent and captures the current camera.
    void VynulujMereni();

    const TVector3f &PuvodniMin() const { return fPuvodniMin; }
    const TVector3f &PuvodniMax() const { return fPuvodniMax; }
    const TVector3f &TransformovaneMin() const { return fTransformovaneMin; }
    const TVector3f &TransformovaneMax() const { return fTransformovaneMax; }

    double MereniModelMatrix[16] = {};
    double MereniProjMatrix[16] = {};
    int MereniViewPort[4] = {};

protected:
    void VykresliUsek() override;

private:
    TVector3f fPuvodniMin, fPuvodniMax, fTransformovaneMin, fTransformovaneMax;
};
