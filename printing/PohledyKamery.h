#pragma once
// Camera views: plan elements that keep a 3D view of the project. A perspective view stands
// where the observer stands and points where he looks; an axonometric view marks the centre
// of the view and the direction it is seen from. A 3D view in a layout shows one of them,
// found by its element id, in a rectangle of the sheet.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "project/Par3D.h"
#include "project/PrvekPudorysu.h"

class tPrvky;

class tPohled : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    int32_t Param() const override { return 9; }
    // "Persp." or "Axon."
    virtual QString DejTypPohledu() const = 0;
    // Renders the view into the whole picture. An axonometry frames the whole scene, its
    // heights too, in the picture's side ratio (as much garden as the window would show in as
    // many screen pixels when the scene draws nothing), or with DodrzetMeritkoAxon spans as
    // much as AbsSirkaMM of paper shows at the view's scale about the view's own centre.
    // Prubeh hears (tiles done, tiles in all) as the picture is rendered tile by tile.
    virtual void Exportuj(tProjekt *projekt, QImage &Kam, bool BezPozadi, bool DodrzetMeritkoAxon, double AbsSirkaMM,
                          const tViditelnostVrstev *ViditelnostVrstev,
                          const std::function<void(int, int)> &Prubeh = {}) = 0;

    QString Jmeno;
    int32_t PoradiVSeznamu = 0;
    double DelkaSipky = 3;
};

class tPohledPerspektiva : public tPohled {
public:
    explicit tPohledPerspektiva(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    QString DejTypPohledu() const override { return QStringLiteral("Persp."); }
    void Exportuj(tProjekt *projekt, QImage &Kam, bool BezPozadi, bool DodrzetMeritkoAxon, double AbsSirkaMM,
                  const tViditelnostVrstev *ViditelnostVrstev, const std::function<void(int, int)> &Prubeh = {}) override;
    int32_t VerzeKZapisu() const override;
    // The view's parameters for a picture of the given size: with the side ratio of its window
    // known, the picture shows all the window showed, whatever the picture's own side ratio;
    // without it, the field of view spans the picture's width.
    void ParametryProObraz(const QSize &obraz, tParPerspektivaObj &par) const;

    // The handles: the arrow's tip (0) and the two edges of the field of view (1, 2), relative
    // to the insertion point before the element's turn.
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 3 : -1; }
    int32_t DejTypCary(int16_t) const override { return 0x4800; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;

    std::unique_ptr<tParPerspektiva0Obj> DataPohledu;
    // Width / height of the window the view was saved from; 0 when not known (a view drawn in
    // the plan, or one of a file before 627.2).
    double PomerOkna = 0;
    // While the arrow's tip is dragged: where it is and the arrow's extra turn (radians).
    double x1 = 0, y1 = 0, Pomocneu1 = 0;
};

class tPohledAxonometrie : public tPohled {
public:
    explicit tPohledAxonometrie(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    QString DejTypPohledu() const override { return QStringLiteral("Axon."); }
    void Exportuj(tProjekt *projekt, QImage &Kam, bool BezPozadi, bool DodrzetMeritkoAxon, double AbsSirkaMM,
                  const tViditelnostVrstev *ViditelnostVrstev, const std::function<void(int, int)> &Prubeh = {}) override;
    // The garden metres the picture spans across Sirka pixels (see Exportuj).
    double SirkaZahrady(int SirkaPx, bool DodrzetMeritkoAxon, double AbsSirkaMM) const;

    // The handles: the arrow's tail (line 0) and, with the section on, its two ends (line 1).
    int16_t DejPocetCar() const override { return DataPohledu->RezZapnout ? 2 : 1; }
    int32_t DejPocetBodu(int16_t cara) const override;
    int32_t DejTypCary(int16_t) const override { return 0x4800; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;

    std::unique_ptr<tParAxonometrie0Obj> DataPohledu;
    // While the arrow's tail is dragged: the arrow's extra turn (radians). While the property
    // dialog applies its values: the elevation the stored centre was computed with
    // (degrees). 0 otherwise.
    double u1 = 0;
    double x1 = 0, y1 = 0;  // the dragged tail
};

class tPohledVTisku : public tPrvekPudorysu {
public:
    explicit tPohledVTisku(tProjekt *projekt) : tPrvekPudorysu(projekt), fProjekt(projekt) {}
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    bool JeVlozeniPovoleno(tTypOkna okno) const override { return okno == toRozvrzeniTisku; }
    bool JeViditelny(const tProjekt *, const tViditelnostVrstev *) const override { return true; }
    void Inicializace(tProjekt *projekt) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 20; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void PripravObalku() override;
    // The cached screen picture is dropped: the view, its size or the 3D content changed. A
    // picture that could not be rendered is tried again at the next drawing: what stopped it
    // may be gone (an element deleted, a texture found, the OpenGL context free again).
    void ZrusNahled() {
        Nahled = QImage();
        fNahledSelhal.clear();
    }
    // The screen picture: its longer side 512 pixels; none without a view or a size.
    void PripravNahled(tProjekt *projekt, const tViditelnostVrstev *ViditelnostVrstev);

    int32_t CisloPohledu = 0;
    tPohled *Pohled = nullptr;  // found by CisloPohledu; none when it is gone
    bool Ramecek = true;
    bool TisknoutBezPozadi = false;
    bool DodrzetMeritkoAxon = false;
    double Sirka = 150, Vyska = 100;  // layout millimetres
    int16_t VlastniMesic = 0;         // 1..12; 0 shows the drawing's month
    QImage Nahled;

private:
    void NajdiPohled(tProjekt *projekt);
    // The garden width (m) an axonometric view at its kept scale spans in this item: that of
    // its screen picture, whatever the resolution it is rendered at.
    double SirkaZahradyAxon(const tPohledAxonometrie &axon) const;
    // The view's record as it stands; the screen picture keeps the one it was rendered from.
    QByteArray OtisPohledu() const;
    QByteArray fNahledPohledu;
    // The view whose picture could not be rendered (no 3D output here): not tried again at
    // every repaint until the view changes.
    QByteArray fNahledSelhal;
    // On a page going to a printer: the view rendered at the printer's pixel size straight
    // onto the page. False when the canvas is not a printer's page.
    bool VytiskniNaTiskarnu(tPlatno *kde, tProjekt *projekt, double ax, double ay, const tViditelnostVrstev *vrstvy);
    // The project the item belongs to, also before it joins a list.
    tProjekt *ProjektPolozky() const;
    tProjekt *fProjekt = nullptr;
};

namespace PohledyKamery {
// Writes a rendered view as a PNG or JPEG picture (by the file's suffix) through the safe
// replace: a failed write leaves an existing picture whole. Raises ExHortana with the reason.
void UlozObrazek(const QImage &obraz, const QString &soubor, int kvalitaJpeg = 90);
// Drops the cached screen pictures of the 3D views in a layout's element list, and the marks of
// those that failed, so that each is rendered afresh when next drawn. Returns how many 3D views
// the list holds.
int ZrusNahledy3DPohledu(const tPrvky &prvky);
} // namespace PohledyKamery
