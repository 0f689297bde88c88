#pragma once
// The solitary tree or shrub of the plan: one databank plant at a point, drawn as its crown
// symbol at the width it reaches at its age, with its numbering label and leader.
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "plantdb/Rostlina.h"
#include "project/PrvekPudorysu.h"
#include "project/SrafovaniVPudorysu.h"

struct tRostlinyVProjektu;

class tRostlina : public tPrvekPudorysu {
public:
    explicit tRostlina(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno *kde) override;
    double HowFar(double ax, double ay) override;
    // The crown at the width drawn now and the label's leader: what "show selected" frames
    // and a selecting rectangle has to cover.
    void PripravObalku() override;
    int16_t DejPocetCar() const override { return r.MaKotu() ? 1 : 0; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override { return cara == 0 ? 0x4201 : 0; }
    bool PovolenoOrto(int16_t cara, int32_t bod) const override {
        return cara == 0 ? false : tPrvekPudorysu::PovolenoOrto(cara, bod);
    }
    bool ZmenilBod(tPlatno *, int16_t, int32_t) override { return false; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return r.MaKotu() ? 9 : 8; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void DejRostlinyKPrevodu(tPrevodDrevin *prevod) override;
    // The user texture of the mulch, which a saved project carries with it.
    void DejExterniTextury(tExterniTextury *pouzite) override;
    void PrevedRostliny(tPrevodDrevin *prevod) override;
    void ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool smiTrvalky) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const override;
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = 1;
        return r.Rost;
    }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void Zkontroluj(tProjekt *projekt, tPrvky *vybranePrvky, bool &chybaPred, bool &chybaTed) override;
    void PripravBBox2D() override;
    void ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) override;
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool bezOhledu) const override {
        return r.DejPocetOdkazuNaFotografiiKPrvku(soubor, bezOhledu);
    }
    tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() override { return &r.FotografieKPrvkuSeznam; }
    bool VyhovujeHledani(const tNajitTextData &hledani) const override;

    // The crown diameter in metres at which the plant is drawn, from its record.
    double DejPrumer(const tDrevina &d, const tRostlinyVProjektu &p) const;

    tRostlinaObj r;
    uint8_t Kreslit = 0;
    tSrafovaniVPudoryseObj Srafovani;
};

namespace PrvekRostlina {
// The leader handle operations shared by the planted elements; leader points relative to (ox, oy).
tBodCary DejBodKoty(const tRostlinaObj &r, double uhelPrvku, int32_t bod, double ox, double oy);
void ZmenBodKoty(tRostlinaObj &r, double uhelPrvku, int32_t bod, uint32_t shift, const tVrchol &v, double ox,
                 double oy);
int32_t PocetBoduKoty(const tRostlinaObj &r, const tProjekt *projekt);
// The old project format's plant flags: two bytes after version 152, one before.
int32_t CtiStarePar(TStream &s, const tImportInfo &info);
// The attributes a planted element's shapes carry in a shapefile: the scientific and national
// names, the inventory code when there is one, the line colour unless it is the category's,
// and the layer's name.
std::vector<std::pair<QString, QVariant>> AtributyEsri(const tObjektHT &prvek, const tRostlinaObj &r,
                                                       const tProjekt *projekt);
// "%d rok", "%d roky" or "%d let".
QString TextLet(int vek);
// Widens a planted element's box by its crown round (x, y), the crown of the diameter the
// element's own kind gives for its plant; nothing when the plant is not in the databank.
void ZvetsiOKorunu(tObalka &obalka, const tRostlinaObj &r, double x, double y, const tProjekt *projekt,
                   const std::function<double(const tDrevina &, const tRostlinyVProjektu &)> &prumer);
} // namespace PrvekRostlina
