#pragma once
// The project's attached DXF drawings: the list with its record in the project file, and
// the drawing of the underlays of one pass in the plan.
#include <memory>
#include <vector>

#include "exchange/dxf/Dxf.h"
#include "project/PodkladyDxf.h"

class tDxfList : public tPodkladyDxf {
public:
    tDxfList() = default;
    ~tDxfList() override;

    void Add(tDxf *aDxf) { fList.emplace_back(aDxf); }
    // Removes the drawing from the list without freeing it.
    tDxf *Extract(tDxf *aDxf);
    int Count() const override { return static_cast<int>(fList.size()); }
    tDxf *GetItem(int i) const { return fList.at(static_cast<size_t>(i)).get(); }

    void Put(TStream &s) const override;
    // Empties the list and reads it; a half-read drawing is freed and the error goes on.
    void Get(TStream &s) override;
    bool PovolitZobrazeni() const override { return fPovolitZobrazeni; }
    void SetPovolitZobrazeni(bool aPovolit) override { fPovolitZobrazeni = aPovolit; }
    // An underlay that cannot be loaded is told once, in a warning shown when the painting
    // is over (never inside it); the other underlays are still drawn.
    void ZOBRAZ_SPEC(tPlatno *Kde, bool KreslitPrvkyVPopredi, QObject *aPreruseni, bool &Prerusil) override;
    // An underlay that cannot be loaded is told as in ZOBRAZ_SPEC; the others are still drawn.
    void Zobraz_GL(tPlatno *Kde, QObject *aPreruseni, bool &Prerusil) override;
    void Posun(double dx, double dy) override;
    void ZmenVelikost(double k) override;

private:
    std::vector<std::unique_ptr<tDxf>> fList;
    bool fPovolitZobrazeni = true;
};
