#pragma once
// A cut-out picture of the 3D picture catalogue (a person, an animal) standing upright at a
// plan point in the 3D views: a textured vertical rectangle that keeps its own orientation or
// turns to the viewer, and disappears when seen from too steep or too oblique an angle. In the
// plan it is a small symbol. The picture itself is not stored: only its catalogue id.
#include <memory>

#include "elements/landscape/ZahradniPrvky.h"

class tObrazek;

class tVlozenyObrazek3D : public tBodovyZahradniPrvek {
public:
    explicit tVlozenyObrazek3D(tProjekt *projekt);
    ~tVlozenyObrazek3D() override;
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    void PripravObalku() override;
    void PripravBBox2D() override;

    // Frees the loaded picture and allows another load (another picture was picked).
    void UvolniObrazek();
    // Loads the catalogue picture once; false when it is not available.
    bool NactiObrazek();
    const tObrazek *NactenyObrazek() const { return fNactenyObrazek.get(); }
    bool ChybaPriNacitaniObrazku() const { return fChybaPriNacitaniObrazku; }
    // Whether the view of the drawing context sees the picture: the view's downward angle and,
    // for a picture that keeps its orientation, its deviation from the picture's own direction
    // within NezobrazovatPresOdklon. A context without view parameters sees it.
    bool JeVidet(const tPlatno *kde) const;
    // The turn about the vertical in degrees for the context's view.
    double OtoceniGl(const tPlatno *kde) const;

    double Vyska = 0;
    double Sirka = 0;
    bool ZachovatProporce = true;
    bool PotlacitPudorysPriTisku = true;
    bool OtacetKPozorovateli = true;
    double NezobrazovatPresOdklon = 50.0;
    double NadZemi = 0;
    int32_t ObrazekInterniId = 1;

private:
    std::unique_ptr<tObrazek> fNactenyObrazek;
    bool fChybaPriNacitaniObrazku = false;
};
