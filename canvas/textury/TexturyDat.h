#pragma once
// The texture library: every texture of the program by id (built-in pictures of materials,
// leaves, bark, manufacturers' paving and the user's own textures), each with its real size in
// metres and the repeating tiles its picture holds. Pictures load lazily: a small preview for
// the material chooser, cached on disk as lossless WebP, and a full image bounded by the
// configured size for OpenGL. The OpenGL side (uploading and binding) builds on ImageBmp,
// SirkaM, SirkaPx and VyskaPx.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"

class QPainter;
class tPlatno;
class tProjekt;
class TMemoryStream;

// Identity of a texture.
class tTexturaId {
public:
    enum : int8_t { kVestavena = 0, kVlastni = 1, kVlastniZProjektu = 2 };

    tTexturaId() = default;
    tTexturaId(int8_t umisteni, int32_t interniId) : Umisteni(umisteni), InterniTexturaId(interniId) {}
    tTexturaId(int8_t umisteni, const QByteArray &uid, tProjekt *projekt)
        : Umisteni(umisteni), ExterniTexturaUid(uid), Projekt(projekt) {}
    void Assign(const tTexturaId &z) { *this = z; }
    // Orders by place; built-in textures by id, user textures by uid (bytewise, a shorter
    // equal prefix first) and then by project. Negative, 0 or positive.
    int Compare(const tTexturaId &jiny) const;
    int Compare(int8_t umisteni, int32_t interniId, const QByteArray &uid, const tProjekt *projekt) const;

    int8_t Umisteni = kVestavena;
    int32_t InterniTexturaId = 0;
    QByteArray ExterniTexturaUid;
    tProjekt *Projekt = nullptr;
};

// Bytewise order of two uids, a shorter equal prefix first.
int PorovnejUid(const QByteArray &a, const QByteArray &b);

class tTextury;

class tTextura {
public:
    // Built-in texture.
    tTextura(int32_t id, const QString &soubor, const QString &kategorie, const QString &nazev, double sirkaM,
             double vyskaM);
    // Global user texture (projekt nullptr) or user texture stored in a project.
    tTextura(const QByteArray &uid, const QString &soubor, const QString &kategorie, const QString &nazev,
             double sirkaM, double vyskaM, tProjekt *projekt = nullptr);
    ~tTextura();

    const tTexturaId &ID() const { return fID; }
    const QString &Kategorie() const { return fKategorie; }
    const QString &Nazev() const { return fNazev; }
    const QString &Soubor() const { return fSoubor; }
    const QString &Url() const { return fUrl; }
    void SetUrl(const QString &u) { fUrl = u; }
    const QString &Vyrobce() const { return fVyrobce; }
    void SetVyrobce(const QString &v) { fVyrobce = v; }
    double SirkaM() const { return fSirkaM; }
    double VyskaM() const { return fVyskaM; }
    double OrigSirkaM() const { return fOrigSirkaM; }
    double OrigVyskaM() const { return fOrigVyskaM; }
    int SirkaPx() const { return fSirkaPx; }
    int VyskaPx() const { return fVyskaPx; }
    int OrigSirkaPx() const { return fOrigSirkaPx; }
    int OrigVyskaPx() const { return fOrigVyskaPx; }
    int ImgDelitelnostX() const { return fImgDelitelnostX; }
    int ImgDelitelnostY() const { return fImgDelitelnostY; }
    int NahledDelitelnostX() const { return fNahledDelitelnostX; }
    int NahledDelitelnostY() const { return fNahledDelitelnostY; }
    bool ChybaPriNacitani() const { return fChyba; }

    // The substitute colour (RGB colour value), computed from the picture on first use.
    TColor NahradniBarva();
    // The full image (red first in memory), loaded on first use; nullptr after a failure.
    const QImage *ImageBmp();
    // The full image has an alpha channel.
    bool TexturaJePruhledna();
    // Changes whenever the full image is loaded: no two loads of any texture share one.
    uint64_t VerzeObrazku() const { return fVerzeImg; }

    // Binds the texture (recoloured by hue, saturation and brightness) for OpenGL faces and
    // sets the texture factors so that one repeat spans faktor x SirkaM metres.
    void mglNahraj(tPlatno *Kde, int odstin, int sytost, int jas, double faktor);
    void NastavDelitelnost(int x, int y, int minX, int minY, int minPxX, int minPxY);
    void SpocitejNahradniBarvu(const QImage *bitmapa);
    // Fills the rectangle with the preview, recoloured by hue (degrees), saturation and
    // brightness (percent), tiled from the rectangle's top-left corner.
    void FillRect(QPainter &kam, const QRect &obdelnik, int odstin, int sytost, int jas);
    bool JeStejnaExterniTextura(const QByteArray &uid) const;
    void UvolniImg();
    void UvolniNahled();
    // Loads the full image or the preview.
    void NactiObrazek(bool nahled);
    // The preview, or the full image when that serves as the preview; nullptr without one.
    const QImage *DejNahled();
    // Cuts a picture of c x d tiles down to fewer tiles so that it fits q pixels; returns the
    // tiles kept.
    QSize ZmensiDelitelnost(QImage &bitmapa, int q, int c, int d) const;

    // The preview cache file of a picture at a preview size.
    static QString SouborNahledu(const QString &soubor, int q);

private:
    friend class tTextury;
    void Nastav(const QString &soubor, const QString &kategorie, const QString &nazev, double sirkaM, double vyskaM);
    QImage NactiZdroj(const QString &cache, int q, int &sirkaSouboru, int &vyskaSouboru);

    tTexturaId fID;
    QString fKategorie, fNazev, fSoubor, fUrl, fVyrobce;
    double fOrigSirkaM = 0, fOrigVyskaM = 0, fSirkaM = 0, fVyskaM = 0;
    int fOrigSirkaPx = 0, fOrigVyskaPx = 0, fSirkaPx = 0, fVyskaPx = 0;
    int fOrigDelitelnostX = 1, fOrigDelitelnostY = 1;
    int fMinDelitelnostX = 1, fMinDelitelnostY = 1;
    int fMinVelikostDilkuPxX = 64, fMinVelikostDilkuPxY = 64;
    int fImgDelitelnostX = 1, fImgDelitelnostY = 1;
    int fNahledDelitelnostX = 1, fNahledDelitelnostY = 1;
    QImage fImg, fImgNahled;
    bool fImgJakoNahled = false;
    TColor fNahradniBarva = 0;
    bool fNahradniBarvaSpocitana = false;
    bool fChyba = false;
    uint64_t fVerzeImg = 0;
};

class tTextury {
public:
    static constexpr int kPrvniVlastni = 512;
    static constexpr int kVelikostiNahledu[6] = {48, 64, 96, 128, 176, 240};

    tTextury() = default;
    ~tTextury() = default;
    tTextury(const tTextury &) = delete;
    tTextury &operator=(const tTextury &) = delete;

    int Count() const { return int(fData.size()); }
    void Clear() { fData.clear(); }

    void Pridej3(int id, const QString &soubor, const QString &kategorie, const QString &nazev, double sirkaM,
                 double vyskaM);
    void PridejTexturu(int id, const QString &soubor, const QString &kategorie, const QString &nazev,
                       const QString &podslozka, double sirkaM, double vyskaM);
    void PridejList600dpi(int id, const QString &soubor, int vyskaPx);
    void PridejKuru(int id, const QString &soubor);
    // Takes the texture into the first empty slot from 512 on; returns its id.
    int PridejVlastni(std::unique_ptr<tTextura> textura);

    // The texture or nullptr for an empty slot; an id outside the list raises the index error.
    tTextura *Dej(int id) const;
    // As Dej, but an id outside the list gives nullptr (drawing treats it as missing).
    tTextura *Najdi(int id) const;
    tTextura *DejExtTexturu(const QByteArray &uid) const;
    void NastavDelitelnost(int id, int x, int y, int minX, int minY, int minPxX, int minPxY);
    void OdstranVsechnyVlastni();
    void OdstranVsechnyVlastniZProjektu(const tProjekt *projekt);
    void UvolniImg();
    void UvolniNahledy();

    int VelikostNahleduPx() const { return fVelikostNahleduPx; }
    void SetVelikostNahleduPx(int px);
    void ZvetsiVelikostNahledu();
    void ZmensiVelikostNahledu();

private:
    std::vector<std::unique_ptr<tTextura>> fData;
    int fVelikostNahleduPx = 96;
};

namespace TexturyDat {
// The program's library (preview size 96 px).
tTextury &Textury();
}  // namespace TexturyDat
