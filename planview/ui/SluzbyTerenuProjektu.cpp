// The project as its terrains see it: selection, undo, the changed flag, repaints and the
// remembered triangulation settings, installed with the drawing windows at start-up.
#include "planview/ui/ZobrazeniForm.h"

#include <memory>
#include <unordered_set>

#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Vykres.h"
#include "terrain3d/SluzbyTerenu.h"

namespace {

class tSluzbyTerenuProjektu : public ISluzbyTerenu {
public:
    explicit tSluzbyTerenuProjektu(tProjekt &projekt) : fP(projekt) {}

    double NadmorskaVyskaNuly() const override { return fP.Vykres.NadmorskaVyskaNuly; }
    const tPrvky *Vyber() const override { return &fP.Vyber; }
    void Deselect(tOkno *okno) override { fP.Deselect(Formular(okno)); }
    void Select(tObjektHT *prvek, tOkno *okno, bool vybrat) override { fP.Select(prvek, Formular(okno), vybrat); }
    void OdeberZVyberu(tObjektHT *prvek) override {
        fP.Vyber.Remove(prvek);
        if (fP.BodPrvek == prvek) {
            fP.BodPrvek = nullptr;
            fP.BodCara = -1;
            fP.BodBod = -1;
        }
    }
    void Backup(tOkno *okno, const std::vector<tObjektHT *> &prvky) override {
        // The triangulation opens its step right after its settings were confirmed.
        if (fNastaveniVydano) {
            fP.LastTerenVrstevnice = fNastaveni.Metoda == 1;
            fP.LastTerenVyhladit = fNastaveni.DruhUsecek == 1;
            fP.LastTerenMinUhel = fNastaveni.MinUhel;
            fNastaveniVydano = false;
        }
        tPrvky kopie(&fP);
        for (tObjektHT *p : prvky)
            if (p) kopie.Add(p, false);
        fP.Backup(Formular(okno), &kopie, true);
    }
    void BackupDoplnJeden(tObjektHT *prvek) override { fP.BACKUP_DOPLNJEDEN(prvek); }
    // The step takes away what it copied and what was added to it one by one (the edges and
    // triangles a triangulation made): the copies' ids join the list, never replace it.
    void BackupDoplnAuto() override {
        tUndoZaznamy &u = fP.UndoZaznamy;
        if (u.Count() == 0) return;
        tUndoZaznam &z = *u[u.Count() - 1];
        std::unordered_set<int32_t> uz(z.PoOperaci.Ids().begin(), z.PoOperaci.Ids().end());
        for (int32_t id : z.IdKopii.Rozbal())
            if (uz.insert(id).second) z.PoOperaci.Pridej(id);
    }
    void BackupCancel() override { fP.BACKUP_CANCEL(); }
    void SetZmeneno() override { fP.SetZmeneno(true); }
    void EndOp() override { fP.EndOp(); }
    void PrekresliVsechny() override { fP.PrekresliVsechny(false); }
    void PrekresliVsechnyTereny() override { fP.PrekresliVsechnyTereny(false); }
    void VyvolejPrekresleniVsech(tCastiObrazu cast) override { fP.VyvolejPrekresleniVsech(cast); }
    void VyvolejPrekresleni(tOkno *okno, tCastiObrazu cast) override {
        if (IFormularOkna *f = Formular(okno)) f->VyvolejPrekresleni(cast);
    }
    // The project keeps the settings in its own stored fields; a dialog fills this copy and
    // the run that follows takes them over.
    tNastaveniPropojeni &NastaveniPropojeni() override {
        fNastaveni.Metoda = fP.LastTerenVrstevnice ? 1 : 0;
        fNastaveni.DruhUsecek = fP.LastTerenVyhladit ? 1 : 0;
        fNastaveni.MinUhel = fP.LastTerenMinUhel;
        fNastaveniVydano = true;
        return fNastaveni;
    }

private:
    static IFormularOkna *Formular(tOkno *okno) { return okno ? okno->Okno : nullptr; }

    tProjekt &fP;
    tNastaveniPropojeni fNastaveni;
    bool fNastaveniVydano = false;
};

} // namespace

namespace ZobrazeniForm {

ISluzbyTerenu *SluzbyTerenuProjektu(tProjekt *projekt) {
    if (!projekt) return nullptr;
    if (!projekt->SluzbyTerenu) projekt->SluzbyTerenu = std::make_shared<tSluzbyTerenuProjektu>(*projekt);
    return static_cast<tSluzbyTerenuProjektu *>(projekt->SluzbyTerenu.get());
}

} // namespace ZobrazeniForm
