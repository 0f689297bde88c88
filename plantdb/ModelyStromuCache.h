#pragma once
// The caches of tree models: definitions by plant (loaded once from the user's "Modely01" or
// the shipped "Modely00") and grown individuals by definition hash, seed, aspect ratio and
// crown outline, kept in memory and as "MC0" files under the data folder's "Modely-c", so
// later runs need not grow them again.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "plantdb/DrevinyDat.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"

enum tModelyStromuDefiniceCacheStav : uint8_t {
    msNeznamy = 0,
    msNeexistuje = 1,
    msExistujeNenacten = 2,
    msExistujeNacten = 3
};

// How a failure that the user must learn of is passed on: the main thread shows a warning box,
// a worker hands the text to the main thread.
using tHlaseniModelu = std::function<void(const QString &text)>;

namespace ModelyStromu {
// "Modely01" under the data folder (SlozkaDat), where the editor saves.
QString SlozkaUzivatelskychModelu();
// The folders searched for a definition, the user's first, then the shipped "Modely00".
QStringList SlozkyDefinic();
// "<data folder>Modely-c/".
QString SlozkaVypoctenychModelu();
// Width in per cent of the height, rounded; 100 when the height is not positive.
int32_t SpocitejPomerStran(float sirka, float vyska);
// SHA-1 of the seed, the ratio (Int32 each) and the 11 outline bytes.
QByteArray HashJedince(int32_t seminko, int32_t pomer, const tTvar &tvar);
// "<folder><definition hash>/<individual hash>.dat", hashes as text.
QString CestaVypoctenehoModelu(const QString &slozka, const QByteArray &hashDefinice, int32_t seminko, int32_t pomer,
                               const tTvar &tvar);

// A cached model file: header "MC0", 0x1A, six zero bytes, then the individual's record.
QByteArray BajtyVypoctenehoModelu(const tModelStromuJedinec &j);
// Reads such bytes; a wrong header raises the program's message with the path.
std::unique_ptr<tModelStromuJedinec> JedinecZBajtu(const QByteArray &bajty, const QString &cesta);
QString TextNeniVypoctenyModel(const QString &cesta);
// Writes a cache file (a grown model, a snapshot) under a temporary name renamed into place;
// false when it could not be written (nothing is left behind then).
bool ZapisSouborCache(const QString &cesta, const QByteArray &bajty);

// The individual of a key: read from its file, or grown and written there (under a temporary
// name renamed into place, so two writers never leave half a file). A damaged file is
// reported through hlaseni, grown again and replaced. nullptr when cancelled or when the
// outline has no crown. Safe on any thread: it touches no shared state.
std::unique_ptr<tModelStromuJedinec> NactiNeboSpocitejJedince(const tModelStromuDefinice &d, const QByteArray &hashDefinice,
                                                             const tTvar &tvar, int32_t pomer, int32_t seminko,
                                                             const QString &slozka,
                                                             const tModelStromuPripravaJedince::tZruseni &zruseni,
                                                             const tModelStromuPripravaJedince::tPostup &postup,
                                                             const tHlaseniModelu &hlaseni);
} // namespace ModelyStromu

class tModelyStromuDefiniceCachePolozka {
public:
    tModelyStromuDefiniceCachePolozka(uint16_t zadal, uint16_t cislo, const void *projekt)
        : fZadal(zadal), fCislo(cislo), fProjekt(projekt) {}

    // Loads the definition from the first folder that has its file. Without force nothing
    // happens once the state is known (loaded or missing). A bad file raises the program's
    // message; the item then keeps no definition.
    bool NactiZeSouboru(bool vynutit, const QStringList &slozky);

    bool ModelExistuje() const { return fStav == msExistujeNenacten || fStav == msExistujeNacten; }
    bool AktualniVerze() const { return fDefinice && fDefinice->NactenaVerze == tModelStromuDefinice::kVerze; }
    const tModelStromuDefinice *Definice() const { return fDefinice.get(); }
    const QByteArray &DefiniceHash() const { return fDefiniceHash; }
    tModelyStromuDefiniceCacheStav Stav() const { return fStav; }
    uint16_t Zadal() const { return fZadal; }
    uint16_t Cislo() const { return fCislo; }
    const void *Projekt() const { return fProjekt; }

private:
    uint16_t fZadal, fCislo;
    const void *fProjekt;
    tModelyStromuDefiniceCacheStav fStav = msNeznamy;
    std::unique_ptr<tModelStromuDefinice> fDefinice;
    QByteArray fDefiniceHash;
    bool fChybaHlasena = false;
    friend class tModelyStromuDefiniceCache;
};

class tModelyStromuDefiniceCache {
public:
    // The item of a plant (created when missing); with nacist its definition is loaded. A bad
    // file is reported through the reporter once per item and run, not on every request (a
    // 3D view asks for every tree on every frame).
    tModelyStromuDefiniceCachePolozka *DejPolozku(uint16_t zadal, uint16_t cislo, bool nacist, const void *projekt = nullptr);
    // After the editor has saved a plant's definition: its items load the new file, so the
    // views show the new tree at once.
    void ObnovPoUlozeni(uint16_t zadal, uint16_t cislo);
    void Vyprazdni() { fPolozky.clear(); }

    QStringList Slozky;  // empty: ModelyStromu::SlozkyDefinic() at each load
    tHlaseniModelu Hlaseni;  // empty: the warning box

private:
    std::vector<std::unique_ptr<tModelyStromuDefiniceCachePolozka>> fPolozky;  // by author, number, project
};

class tModelyStromuJedinecCache {
public:
    // The individual of a key; when missing and vytvorit, it is read from its file or grown.
    // Any failure gives nullptr and the element is drawn without its model.
    const tModelStromuJedinec *DejPolozku(const tModelStromuDefinice &d, const QByteArray &hashDefinice, bool vytvorit,
                                          const tTvar &tvar, int32_t pomer, int32_t seminko);
    void Vyprazdni() { fPolozky.clear(); }
    int Pocet() const { return int(fPolozky.size()); }

    QString Slozka;  // empty: ModelyStromu::SlozkaVypoctenychModelu()
    tHlaseniModelu Hlaseni;  // empty: the warning box

private:
    std::map<QByteArray, std::unique_ptr<tModelStromuJedinec>> fPolozky;
};

namespace ModelyStromu {
// The program's two caches (main thread only).
tModelyStromuDefiniceCache &DefiniceCache();
tModelyStromuJedinecCache &JedinecCache();

// What a 3D view calls to draw a planted tree as its model: the plant's definition and the
// individual for the element's seed, size and outline; both nullptr when the plant has no
// model (or it cannot be had), and the view draws its plain crown instead.
struct tModelRostliny {
    const tModelStromuDefinice *Definice = nullptr;
    const tModelStromuJedinec *Jedinec = nullptr;
};
tModelRostliny DejModelRostliny(uint16_t zadal, uint16_t cislo, const void *projekt, int32_t seminko, float sirka, float vyska,
                                const tTvar &tvar);
} // namespace ModelyStromu
