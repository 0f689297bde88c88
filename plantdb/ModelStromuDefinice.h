#pragma once
// The parameter set of a plant's 3D tree model: the growth generator grows any number of
// individuals from it (one per seed, size and crown outline), so what is stored is this set,
// never the geometry. The 27 growth parameters form the growth block, whose SHA-1 keys every
// cached model and snapshot; leaves, materials and the bark repetition stay outside it, so
// changing them keeps the caches valid.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "canvas/textury/Material.h"

class TStream;
struct tDrevina;
struct tModelStromuVykreslovani;

// X(type, name, lowest, highest, default) in stream order. The growth block:
#define HORTANA_MODEL_STROMU_RUST(X)                                                                                   \
    X(float, KorunaNepravidelnost, 0.0f, 1.0f, 0.03f)                                                                  \
    X(float, KorunaNepravidelnostVyhlazeni, 0.0f, 1.0f, 0.6f)                                                          \
    X(float, NahodnaChybaRustu, 0.0f, 0.9f, 0.0f)                                                                      \
    X(int32_t, KmenyPocet, 1, 100, 1)                                                                                  \
    X(float, KmenyVariabilita, 0.0f, 1.0f, 0.0f)                                                                       \
    X(float, KmenyTloustka, 0.1f, 10.0f, 1.0f)                                                                         \
    X(int32_t, AtraktoryPocet, 1, 100000, 1000)                                                                        \
    X(float, AtraktoryProbuzeniPodil, 0.0f, 1.0f, 0.7f)                                                                \
    X(int32_t, AtraktoryProbuzeniMin, 0, 500, 50)                                                                      \
    X(int32_t, AtraktoryProbuzeniMax, 0, 500, 100)                                                                     \
    X(float, DosahMin, 0.0f, 2.0f, 0.7f)                                                                               \
    X(float, DosahMax, 0.0f, 2.0f, 1.0f)                                                                               \
    X(float, OdumreniMin, 0.0f, 1.0f, 0.01f)                                                                           \
    X(float, OdumreniMax, 0.0f, 1.0f, 0.013f)                                                                          \
    X(float, VodorovneRozmisteni, -50.0f, 50.0f, 0.0f)                                                                 \
    X(float, SvisleRozmisteni, -5.0f, 5.0f, 0.0f)                                                                      \
    X(float, Prirustek, 0.001f, 0.1f, 0.009f)                                                                          \
    X(float, TropismusZ, -1.0f, 1.0f, 0.0f)                                                                            \
    X(float, PreferenceStredu, 0.0f, 10.0f, 0.0f)                                                                      \
    X(float, OpravdovyRust, 0.0f, 100.0f, 50.0f)                                                                       \
    X(float, PosunUzluZpetAKoef, 0.0f, 0.8f, 0.5f)                                                                     \
    X(int32_t, PosunUzluZpetAPocet, 0, 50, 1)                                                                          \
    X(float, PosunUzluZpetBKoef, 0.0f, 0.8f, 0.5f)                                                                     \
    X(int32_t, PosunUzluZpetBPocet, 0, 50, 1)                                                                          \
    X(float, SpojovaniVetviKoeficient, 1.5f, 2.5f, 2.0f)                                                               \
    X(float, OptimalizaceRovnych, 0.0f, 50.0f, 7.0f)                                                                   \
    X(float, OptimalizaceBlizkych, 0.0f, 1.0f, 0.1f)

// The leaf block, all Single:
#define HORTANA_MODEL_STROMU_LISTY(X)                                                                                  \
    X(float, VelikostListuMetry, 0.0f, 1.0f, 0.15f)                                                                    \
    X(float, RozestupListuMetry, 0.001f, 0.5f, 0.05f)                                                                  \
    X(float, MiraOlisteni, 0.0f, 1.0f, 0.15f)                                                                          \
    X(float, OsaListuZplosteniVodorovnych, 0.0f, 1.0f, 0.8f)                                                           \
    X(float, OsaListuSvisleMin, -100.0f, 100.0f, -2.0f)                                                                \
    X(float, OsaListuSvisleMax, -100.0f, 100.0f, -1.5f)                                                                \
    X(float, OsaListuSmerVetveMin, -100.0f, 100.0f, 0.8f)                                                              \
    X(float, OsaListuSmerVetveMax, -100.0f, 100.0f, 1.0f)                                                              \
    X(float, NormalaListuSmerVetveMin, -100.0f, 100.0f, 0.5f)                                                          \
    X(float, NormalaListuSmerVetveMax, -100.0f, 100.0f, 0.5f)                                                          \
    X(float, NormalaListuSvisleMin, -100.0f, 100.0f, 2.0f)                                                             \
    X(float, NormalaListuSvisleMax, -100.0f, 100.0f, 2.0f)                                                             \
    X(float, NormalaListuOdKmeneMin, -100.0f, 100.0f, 1.0f)                                                            \
    X(float, NormalaListuOdKmeneMax, -100.0f, 100.0f, 1.0f)

class tModelStromuDefinice {
public:
    static constexpr int32_t kVerze = 4;
    static constexpr int kDelkaHlavicky = 10;
    static constexpr int kDelkaRustu = 27 * 4;  // the growth block, the hashed bytes
    static constexpr int16_t kTexturaKmene = 264, kTexturaListu = 204;

    tModelStromuDefinice() { Vynuluj(); }

    // Every parameter to its factory default, the version to 4, the built-in materials.
    void Vynuluj();

    // Reads a stream record (the version, then the blocks that version holds). A version
    // newer than ours shows its warning and aborts silently. A record that ends early keeps
    // the defaults for what is missing. Every value goes through its setter, so a damaged
    // record cannot ask for more than the ranges allow.
    void Get(TStream &s);
    // Writes version 4 and everything; with jenProHash only the growth block.
    void Put(TStream &s, bool jenProHash = false) const;

    // Reads a definition file. A wrong header or a newer version shows the program's warning
    // and ends with the silent abort; the definition is then unchanged. On any failure
    // nothing of the file is applied.
    void NactiZeSouboru(const QString &cesta);
    // Reads the file's bytes (header included); what NactiZeSouboru does after opening.
    void NactiZBajtu(const QByteArray &bajty, const QString &cesta);
    // Saves with a tilde backup of a non-empty old file, through the safe replace.
    void UlozDoSouboru(const QString &cesta) const;
    QByteArray DejBajtySouboru() const;

    // SHA-1 of the growth block as written (20 bytes).
    QByteArray Hash() const;
    // Upper-case hex, "-" after every fifth byte: four groups of ten digits for a SHA-1.
    static QString HashNaText(const QByteArray &hash);

    // "<author><number>.dat", each masked with 0x7FFF as four upper-case hex digits.
    static QString NazevSouboruSModelem(uint16_t zadal, uint16_t cislo);
    static QString NazevSouboruSModelem(const tDrevina &d);

#define HORTANA_MS_PRISTUP(T, N, LO, HI, DEF)                                                                          \
    T N() const { return f##N; }                                                                                       \
    void Set##N(T v);
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_PRISTUP)
    HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_PRISTUP)
#undef HORTANA_MS_PRISTUP

    int16_t TexturuKmeneOpakovatMax() const { return fTexturuKmeneOpakovatMax; }
    void SetTexturuKmeneOpakovatMax(int16_t v);

    bool PouzitMaterialKmene = false;
    tMaterial MaterialKmene;
    tMaterial MaterialListu;
    bool OpravitMaterialKmene = true;
    bool OpravitMaterialListu = true;

    int32_t NactenaVerze = kVerze;  // the version of the record last read
    float Test = 0;                 // the editor's scratch value: never stored, reset or hashed

    // Sets a parameter named as in the stream order list through its setter; false for a
    // name that is no parameter.
    bool NastavParametr(const QString &nazev, double hodnota);

    // Copies the leaf parameters into a drawing setup in model units; MaxVelikost is set first.
    void NastavVykreslovaniListu(tModelStromuVykreslovani &v, float delitel) const;

    // Same parameters, materials and marks (NactenaVerze and Test aside).
    bool StejnaJako(const tModelStromuDefinice &jina) const;

private:
#define HORTANA_MS_POLE(T, N, LO, HI, DEF) T f##N = DEF;
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_POLE)
    HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_POLE)
#undef HORTANA_MS_POLE
    int16_t fTexturuKmeneOpakovatMax = 4;
};

// The program's texts of the definition file.
QString TextModelVNovejsiVerzi();
QString TextNeniModelRostliny(const QString &cesta);
