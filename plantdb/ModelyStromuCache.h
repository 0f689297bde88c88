#pragma once
// The caches of tree models: definitions by plant (loaded once from the user's "Modely01" or
// the shipped "Modely00") and grown individuals by definition hash, seed, aspect ratio and
// crown outline, kept in memory and as "MC0" files under the data folder's "Modely-c", so
// later runs need not grow them again.
#include <QByteArray>
#include <QObject>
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
// Writes a cache file (a grown model, a snapshot) through the safe replace; false when it
// could not be written (the file written before, if any, is left whole).
bool ZapisSouborCache(const QString &cesta, const QByteArray &bajty);

// The individual of a key: read from its file, or grown and written there (through the safe
// replace, so a refused write never leaves half a file). A damaged file is reported through
// hlaseni, grown again and replaced. nullptr when cancelled or when the outline has no crown.
// With ulozen the caller learns whether the file holds the model (read from it or written now)
// and says itself what a refused write means; without it a refused write is reported through
// hlaseni once a run for each file. Safe on any thread.
std::unique_ptr<tModelStromuJedinec> NactiNeboSpocitejJedince(const tModelStromuDefinice &d, const QByteArray &hashDefinice,
                                                             const tTvar &tvar, int32_t pomer, int32_t seminko,
                                                             const QString &slozka,
                                                             const tModelStromuPripravaJedince::tZruseni &zruseni,
                                                             const tModelStromuPripravaJedince::tPostup &postup,
                                                             const tHlaseniModelu &hlaseni, bool *ulozen = nullptr);
// The message of a computed model that could not be written to its file.
QString TextNeulozenyModel(const QString &cesta, bool drivejsiSoubor);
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
    // The same for a frame that must not wait (see ModelyStromu::tKresleniBezCekani): a
    // missing individual is read or grown on a worker, and meanwhile nullptr comes back with
    // pripravuje set; the frame's surface is told when it is in. Without such a frame it is
    // DejPolozku. A key that failed on a worker stays failed (nullptr, pripravuje false) until
    // the cache is emptied, so a tree without a crown does not start a worker every frame.
    const tModelStromuJedinec *DejPolozkuBezCekani(const tModelStromuDefinice &d, const QByteArray &hashDefinice,
                                                   const tTvar &tvar, int32_t pomer, int32_t seminko, bool &pripravuje);
    // Results of workers started before are dropped when they come in.
    void Vyprazdni();
    int Pocet() const { return int(fPolozky.size()); }
    // Individuals on their way from a worker.
    int PocetPripravovanych() const { return int(fRostou.size()); }

    QString Slozka;  // empty: ModelyStromu::SlozkaVypoctenychModelu()
    tHlaseniModelu Hlaseni;  // empty: the warning box

private:
    void Prijmi(const QByteArray &klic, uint64_t generace, std::shared_ptr<tModelStromuJedinec> j, const QStringList &hlaseni);

    std::map<QByteArray, std::unique_ptr<tModelStromuJedinec>> fPolozky;
    QSet<QByteArray> fRostou, fNezdarene;
    uint64_t fGenerace = 0;
};

namespace ModelyStromu {
// The program's two caches (main thread only).
tModelyStromuDefiniceCache &DefiniceCache();
tModelyStromuJedinecCache &JedinecCache();

// While one lives (on the main thread, around a 3D window's frame), tree models missing from
// the caches are not made inside the frame: growing an individual takes seconds and rendering
// a snapshot switches OpenGL contexts in the middle of the window's paint. Individuals grow on
// workers (each with its own random state; they never show anything), snapshots are rendered
// on the main thread after the frame, the frame draws the fallback meanwhile, and hotovo runs
// on the main thread, with prijemce as its context, once something the frame waited for is in.
// Without a running application everything is made in place.
class tKresleniBezCekani {
public:
    tKresleniBezCekani(QObject *prijemce, std::function<void()> hotovo);
    ~tKresleniBezCekani();
    tKresleniBezCekani(const tKresleniBezCekani &) = delete;
    tKresleniBezCekani &operator=(const tKresleniBezCekani &) = delete;
    QObject *Prijemce() const { return fPrijemce; }
    const std::function<void()> &Hotovo() const { return fHotovo; }

private:
    tKresleniBezCekani *fPredchozi;
    QObject *fPrijemce;
    std::function<void()> fHotovo;
};
struct tPripravaModelu;
// Whether the current frame must not wait.
bool KresliBezCekani();
// Called where a frame that must not wait has drawn a fallback for something under way: its
// surface is told once anything under way is in.
void CekejNaPripravu();
// Called on the main thread when something under way is in: every surface waiting is told.
void OznamPripraveno();
// Runs a job on the main thread once the current events are through (after the frame).
void PoKresleni(std::function<void()> prace);
// Runs a job on a worker of the model pool; hotovo then runs on the main thread with its result.
void NaPozadi(std::function<std::function<void()>()> prace);
// Set when the application ends: a worker's growth stops at its next step.
bool PripravaZrusena();
// Jobs started and not yet finished on the main thread.
int PocetPripravovanych();
// For the tests and the end of the program: waits until no worker job and no queued job is
// left (the events of the main thread are processed meanwhile); false after ms milliseconds.
bool PockejNaPripravu(int ms);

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
