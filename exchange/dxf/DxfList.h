#pragma once
// The project's attached DXF drawings: the list with its record in the project file, and
// the drawing of the underlays of one pass in the plan.
#include <memory>
#include <vector>

#include "exchange/dxf/Dxf.h"
#include "project/CastiObrazu.h"
#include "project/PodkladyDxf.h"

// It is also what the plan picture draws its underlay passes through.
class tDxfList : public tPodkladyDxf, public IKresleniDxfPodkladu {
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
    // The plan picture's pass: vrstva 1 the underlays in front of the elements, 0 those
    // behind them; input to the window stops it when the picture may be interrupted.
    void ZobrazSpec(tPlatno *Kde, int vrstva, bool SmiPrerusit, bool &Prerusil, QObject *okno) override {
        ZOBRAZ_SPEC(Kde, vrstva == 1, SmiPrerusit ? okno : nullptr, Prerusil);
    }
    // An underlay that cannot be loaded is told as in ZOBRAZ_SPEC; the others are still drawn.
    void Zobraz_GL(tPlatno *Kde, QObject *aPreruseni, bool &Prerusil) override;
    void Posun(double dx, double dy) override;
    void ZmenVelikost(double k) override;
    QString Pripoj(const QString &aSoubor) override;
    QString NazevPodkladu(int i) const override;
    std::unique_ptr<tOdlozenyPodkladDxf> Odeber(int i) override;
    void Vloz(int i, std::unique_ptr<tOdlozenyPodkladDxf> aPodklad) override;
    QByteArray StavPodkladu(int i) const override;
    void NastavStavPodkladu(int i, const QByteArray &aStav) override;

private:
    std::vector<std::unique_ptr<tDxf>> fList;
    bool fPovolitZobrazeni = true;
};
