#pragma once
// One picture an element shows: the path of its source file, optionally the file's bytes kept
// in the project, the kind of those bytes, a size entered for pasted pictures, and a raster
// prepared on demand for the colour options of the drawing that asks for it.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"

class TStream;
class tObrazek;
class tPlatnoChybyPriVykreslovani;


class tVlozenyObrazek {
public:
    tVlozenyObrazek();
    ~tVlozenyObrazek();
    tVlozenyObrazek(const tVlozenyObrazek &) = delete;
    tVlozenyObrazek &operator=(const tVlozenyObrazek &) = delete;

    // Copies the data and the settings; prepared pictures are never copied.
    void Assign(const tVlozenyObrazek &zdroj);
    void Put(TStream &s) const;
    // Reads at the read version; a damaged record raises and leaves no partial bytes.
    void Get(TStream &s);

    const QString &Soubor() const { return fSoubor; }
    // A new path drops the kept bytes and the prepared pictures and loads the file's bytes when
    // they are to be kept; the same path changes nothing.
    void NastavSoubor(const QString &soubor);
    bool UlozitDoProjektu() const { return fUlozitDoProjektu; }
    // Switching off is refused for pasted and converted data (they have no file to fall back
    // on); switching on loads the file's bytes and stays off when there are none.
    void NastavUlozitDoProjektu(bool ulozit);
    tTypVlozenehoObrazku TypVlozenehoObrazku() const { return fTyp; }
    int32_t ZadanaPuvodniSirka() const { return fZadanaSirka; }
    int32_t ZadanaPuvodniVyska() const { return fZadanaVyska; }
    // The entered size of the source picture in hundredths of a millimetre.
    void NastavPuvodniRozmery(int32_t sirka, int32_t vyska) {
        fZadanaSirka = sirka;
        fZadanaVyska = vyska;
    }
    bool MaData() const { return fMaData; }
    const QByteArray &Data() const { return fData; }

    // Replaces the kept bytes by the source file's content where it is to be kept, and drops
    // the prepared pictures.
    void Aktualizuj();
    // The next request prepares the raster again.
    void Obnov();
    // Loads the source file's bytes when they are to be kept (frees them otherwise). Only a
    // regular file of at most kNejvetsiSoubor bytes whose first bytes name a picture format
    // replaces them; anything else leaves the old bytes.
    void NactiRawDataZeSouboru();
    void UvolniPripraveneObrazky();
    // Pasted or converted data: kept in the project, no path, no refresh on opening.
    void NastavRawData(tTypVlozenehoObrazku typ, const QByteArray &data);

    // The prepared raster for the options (nullptr while another caller holds it, for a
    // metafile, or when none can be made), locked until OdemkniObrazek. With
    // dalsiParametryNepodstatne the options of the raster already prepared are taken, so
    // that a caller who only wants the size never rebuilds it.
    const tObrazek *DejObrazekAZamkni(bool dalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani *chyby,
                                      bool invertovat, uint8_t minJas, uint8_t maxJas, bool prebarvit,
                                      TColor novaBarva, bool premultiply);
    // Unlocks only when given the raster that was handed out.
    void OdemkniObrazek(const tObrazek *obrazek);
    bool Zamceno() const { return fZamceno; }
    // The picture's own pixel size, for its aspect ratio (0, 0 when there is none); for a
    // metafile the entered size when both parts are entered.
    void DejPuvodniRozmery(int32_t &sirka, int32_t &vyska);

    // The largest source file whose bytes are taken into a project.
    static constexpr int64_t kNejvetsiSoubor = int64_t(512) * 1024 * 1024;

    bool AktualizovatPriOtevreni = false;
    bool DodrzetProporce = true;

private:
    QString fSoubor;
    bool fUlozitDoProjektu = false;
    tTypVlozenehoObrazku fTyp = tvoZadny;
    int32_t fZadanaSirka = 0, fZadanaVyska = 0;
    bool fMaData = false;
    QByteArray fData;

    std::unique_ptr<tObrazek> fObrazek;
    bool fPripravenoProInvertovat = false;
    uint8_t fPripravenoProMinJas = 0, fPripravenoProMaxJas = 255;
    bool fPripravenoProPrebarvit = false;
    TColor fPripravenoProNovaBarva = 0;
    bool fPripravenoProPremultiply = false;
    bool fZamceno = false;

    void PripravObrazek(bool dalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani *chyby, bool invertovat,
                        uint8_t minJas, uint8_t maxJas, bool prebarvit, TColor novaBarva, bool premultiply);
};
