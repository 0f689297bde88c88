#pragma once
// A grown tree individual (a tree of branch nodes) and the generator that grows it from a
// definition by space colonisation: the crown volume is filled with attractor points and the
// branches grow toward them step by step. The same definition, seed, size and outline always
// give the same tree; all randomness comes from the program's generator of the calling
// thread, which is seeded with the seed and restored afterwards.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/DrevinyDat.h"

class TStream;
class tModelStromuDefinice;
struct tModelStromuAtraktor;

struct tModelStromuUzel {
    tModelStromuUzel() = default;
    // Frees the subtree without recursion: a branch read from a file may be nested far deeper
    // than the stack could follow.
    ~tModelStromuUzel();
    tModelStromuUzel(const tModelStromuUzel &) = delete;
    tModelStromuUzel &operator=(const tModelStromuUzel &) = delete;

    std::vector<std::unique_ptr<tModelStromuUzel>> Potomci;  // empty for a tip
    float PoziceX = 0, PoziceY = 0, PoziceZ = 0;
    float Velikost = 0;  // growth per cent (0..100) from which the node is drawn
    float Prumer = 0;    // branch diameter at the node

    // Only while growing: the attractors whose nearest node this is, in the order they came.
    std::vector<tModelStromuAtraktor *> BlizkeAtraktory;
    uint16_t PoradiOdKonce = 0;  // 1 for a tip, else one more than its largest child's
    bool MeziRostoucimi = false;  // in the generator's list of growing nodes
};

using tModelStromuUzly = std::vector<std::unique_ptr<tModelStromuUzel>>;

namespace ModelStromu {
// Nodes of a list and all their subtrees.
int32_t DejCelkovyPocetUzlu(const tModelStromuUzly &uzly);
// Sets the diameter of every node whose size is within the limit: a tip gets the tip
// diameter, any other node the combined diameter of its children, (sum of d^k)^(1/k) over
// the children within the limit (the tip diameter when there is none).
void SpocitejCelkovyPrumer(tModelStromuUzly &uzly, float limitVelikosti, float exponent, float prumerSpicky);
} // namespace ModelStromu

// Geometry kept with an individual so that drawing it again need not rebuild it; the drawing
// code owns what it holds. Dropped whenever the nodes change.
class tModelStromuPametKresleni {
public:
    virtual ~tModelStromuPametKresleni() = default;
};

class tModelStromuJedinec {
public:
    tModelStromuUzly Koren;
    uint32_t Verze = 1;
    int32_t Seminko = 0;
    float AktualniSirkaMetru = 1, AktualniVyskaMetru = 1;
    tTvar AktualniTvarKoruny{};
    float AktualniDelitelVelikosti = 1;
    float MinulaVelikost = -1;

    bool JeZadany() const { return !Koren.empty(); }

    // The record: version, seed, outline, width, height, divisor, then the nodes (position,
    // size, a children flag and the children). Diameters are not stored. Every count is
    // checked against the bytes left, and nesting is read without recursion, so a damaged
    // record can neither allocate without bound nor exhaust the stack.
    void Put(TStream &s) const;
    void Get(TStream &s);

    // Diameters for drawing at a size: with a divisor of 0 plain diameters (tip 0.001); else
    // scaled so that the trunk has the given real diameter in model units.
    void NastavVelikost(float velikost, float exponent, float skutecnyPrumerKmene);

    // The nodes (positions, sizes, structure or diameters) were changed other than through
    // NastavVelikost: kept geometry no longer fits.
    void ZmenaUzlu() {
        PametKresleni.reset();
        PrumeryZnamy = false;
    }
    // The arguments and divisor of the last NastavVelikost, which alone decide the diameters
    // once set; PrumeryZnamy is false while they come from anywhere else.
    std::array<float, 4> PrumeryPro{};
    bool PrumeryZnamy = false;
    mutable std::unique_ptr<tModelStromuPametKresleni> PametKresleni;
};

struct tModelStromuAtraktor {
    float PoziceX = 0, PoziceY = 0, PoziceZ = 0;
    float Vliv = 1;       // reach squared
    float Odumreni = 0.1f;  // kill distance squared
    bool Odumrel = false;
    int32_t Probuzeni = 0;  // the step at which it wakes; 0 = active from the start
    tModelStromuAtraktor *PredchoziAtraktor = nullptr, *NasledujiciAtraktor = nullptr;
    tModelStromuUzel *NejblizsiUzel = nullptr;
    float NejblizsiUzelVzdalenost = 1e20f;
    tModelStromuUzel *Registrovan = nullptr;  // the node whose close list holds it
};

class tModelStromuPripravaJedince {
public:
    static constexpr int PocetPasu = 25;
    static constexpr int PocetDilku = 20;
    static constexpr int PocetDilkuCelkem = PocetPasu * PocetDilku;
    static constexpr int kNejviceKroku = 3001;

    tModelStromuPripravaJedince();
    ~tModelStromuPripravaJedince();
    tModelStromuPripravaJedince(const tModelStromuPripravaJedince &) = delete;
    tModelStromuPripravaJedince &operator=(const tModelStromuPripravaJedince &) = delete;

    using tZruseni = std::function<bool()>;
    using tPostup = std::function<void(float procent)>;

    // Grows the whole individual. An outline without a usable crown (no points, its top at
    // the ground, no width) gives no individual: the caller falls back to the plain crown.
    void PripravCelyModel(const tModelStromuDefinice &definice, tModelStromuJedinec &jedinec, const tZruseni &zruseni,
                          const tPostup &postup, int32_t seminko, float vyskaMetru, float sirkaMetru,
                          const tTvar &tvar);

    // The phases of PripravCelyModel, for the tests and the editor's step-by-step view.
    bool PripravNaGenerovani();
    void GenerovaniStart();
    void GenerovaniKrok();
    float DejPostupVProcentech() const;

    const tModelStromuDefinice *Definice = nullptr;
    tModelStromuJedinec *GenerovaniCil = nullptr;
    tTvar TvarKoruny{};
    float Sirka = 0.5f, Vyska = 1;

    std::array<float, PocetPasu + 1> KorunaY{};
    std::array<std::array<float, PocetDilku>, PocetPasu + 1> KorunaX{};
    // The control polygon and its samples, kept for the crown grid view.
    std::vector<std::array<double, 2>> RidiciBody;
    std::array<float, PocetDilkuCelkem> PravdepodobnostDilku{};
    double PravdepodobnostDilkuCelkem = 0;
    std::array<uint32_t, PocetDilkuCelkem> PravdepodobnostiSkalovane{};
    uint32_t PravdepodobnostiSkala = 0;

    std::vector<tModelStromuAtraktor> Atraktory;
    std::vector<tModelStromuUzel *> NoveUzly;
    std::vector<tModelStromuUzel *> UzlySAtraktory;
    int32_t GenerovaniPoradi = 0;
    int32_t PocetAktivnich = 0, PocetCekajicich = 0;
    bool Ukoncil = false;
    bool ByloPreruseno = false;
    bool KorunaPlatna = false;
    int32_t PuvodniPocetUzlu = 0, OptimalizovanyPocetUzlu = 0;

    tModelStromuAtraktor *PrvniAktivni() const { return fAktivni.NasledujiciAtraktor; }
    tModelStromuAtraktor *PrvniCekajici() const { return fCekajici.NasledujiciAtraktor; }

    // The post-processing of a grown tree: smoothing toward the parents, then merging close
    // siblings and removing straight intermediate nodes until nothing changes.
    void PosunUzlyZpet();
    void OptimalizujUzly();

private:
    bool PripravPasyADilkyKoruny();
    void PripravNepravidelnostiKoruny();
    void RozdelObdelnik(int r0, int r1, int c0, int c1, float a);
    bool PripravPravdepodobnosti();
    void PripravAtraktory();
    void PridejZakladniUzly();
    void VytvorNoveUzlyPodleAtraktoru();
    void NajdiAtraktoryKNovymUzlum();
    void VyberNoveUzlySAtraktory();
    void ProbudCekajiciAtraktory();
    void VyradUzlyBezAtraktoru();
    bool AktualizujNejblizsiUzel(tModelStromuAtraktor &a, bool registrovat);
    bool SlucovaniBlizkych();
    bool NarovnaniRovnych();

    tModelStromuAtraktor fAktivni, fCekajici;  // head sentinels
    std::array<std::array<float, PocetDilku>, PocetPasu + 1> fNepravidelnost{};
};

// The program's generator of the calling thread set to a seed for a scope, and its previous
// state put back however the scope ends.
class tSeminkoNahody {
public:
    explicit tSeminkoNahody(uint32_t seminko);
    ~tSeminkoNahody();
    tSeminkoNahody(const tSeminkoNahody &) = delete;
    tSeminkoNahody &operator=(const tSeminkoNahody &) = delete;

private:
    uint32_t fPuvodni;
};
