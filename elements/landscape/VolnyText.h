#pragma once
// The free text: a block of text in a box at its insertion point, with an optional frame
// (around the box or tight around the text), a background colour and a leader line that ends
// in a line-end mark. It is drawn in 2D only; in a print layout its lengths are paper
// millimetres, in the plan metres.
#include <QString>
#include <array>
#include <memory>

#include "elements/landscape/ZnackyKonceCary.h"
#include "project/PrvekPudorysu.h"
#include "project/RozhraniPrvku.h"

class tVyber;

class tVolnyText : public tPrvekPudorysu, public IVolnyText {
public:
    explicit tVolnyText(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return HraniceTextuPripravena ? 3 : 2; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &novy) override;
    int32_t DejTypCary(int16_t cara) const override;
    bool PovolenoOrto(int16_t cara, int32_t bod) const override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    void PripravBBox2D() override;
    bool VyhovujeHledani(const tNajitTextData &hledani) const override;

    // IVolnyText
    void NastavVolnyText(const tVolnyTextData &data) override;

    // Makes this text the template of the next plant list.
    void UlozMinulyText() const;
    // Fills the text with the plants of a selection (name, or name / count, sorted) and places
    // it at the first plant; without plants the text stays empty and in place.
    void PripravTextProRostliny(const tVyber *aVyber);

    // Whether the element lies in a print layout's list (lengths in paper millimetres).
    bool JeVRozvrzeni() const;
    // The margin between text and box: OdsazeniRameckuProcent of Velikost.
    double Odsazeni() const { return OdsazeniRameckuProcent * Velikost / 100; }

    double MaxSirka = 20;
    double MaxVyska = 5;
    QString Text = QStringLiteral("Text");
    QString Pismo;
    double Velikost = 1.0;
    bool Zalomit = true;
    bool Oriznout = false;
    bool Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false, VsechnaVelka = false;
    uint8_t ZarovnaniX = 0;  // 0 left, 1 centre, 2 right, 3 justified
    uint8_t ZarovnaniY = 0;  // 0 top, 1 bottom, 2 middle
    bool Ramecek = false;
    bool RamecekTesneKolemTextu = true;
    int16_t OdsazeniRameckuProcent = 15;
    bool Vynaseci = false;
    uint8_t ZnackaNaKonciCary = skNic;
    double SipkaX1 = -0.2, SipkaY1 = 0.2;
    double SipkaX2 = -2.0, SipkaY2 = 2.0;
    int32_t Radkovani = 110;
    double VelikostZnacky = 0.5;
    TAlphaColor PozadiBarvaBgra = 0;

    // The tight frame around the text found by the last drawing, in plan coordinates.
    bool HraniceTextuPripravena = false;
    std::array<tBod, 4> HraniceTextu{};
};

namespace VolnyText {
// The template of the next plant list: the last single text confirmed in its dialog.
const tVolnyText *MinulyText();
void ZrusMinulyText();
// The font of new texts: the configured text font when installed, else "Arial".
QString VychoziPismo(const QString &nastavene);
} // namespace VolnyText
