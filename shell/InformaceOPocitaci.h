#pragma once
// A description of the computer the program runs on (processor, memory, monitors, system,
// OpenGL and the painter canvas, the program's version) written as "Data.xml" for the
// diagnostics upload, the two small live drawings that prove the graphics paths work, and the
// schedule of the yearly question ("Diagnostika.dat").
#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

struct tMonitorData {
    bool Primarni = false;
    int32_t Ppi = 96;
    int32_t Sirka = 0;
    int32_t Vyska = 0;  // pixels
    void Clear() { *this = tMonitorData(); }
    bool operator==(const tMonitorData &) const = default;
};

// The generator of the random line: its whole state is one 32-bit number, so a step can note
// where it stands and the next step can start from there.
struct tNahodnaRada {
    uint32_t Stav = 0;
    double Dalsi() {
        Stav = Stav * 134775813u + 1u;
        return Stav / 4294967296.0;
    }
};

class tInformaceOPocitaci {
public:
    tInformaceOPocitaci();
    ~tInformaceOPocitaci();
    tInformaceOPocitaci(const tInformaceOPocitaci &) = delete;
    tInformaceOPocitaci &operator=(const tInformaceOPocitaci &) = delete;

    uint16_t fCpuArchitektura = 0;
    QString fCpuArchitekturaText;
    uint16_t fCpuUroven = 0;
    uint16_t fCpuRevize = 0;
    uint32_t fCpuSse = 0;  // bit set of kSse* below
    int32_t fCpuPocet = 0;
    QString fCpuJmeno;
    QString fCpuIdentifikator;
    uint64_t fPametFyzickaCelkem = 0;
    uint64_t fPametVirtualniCelkem = 0;
    std::vector<tMonitorData> fMonitory;
    // The system: on Linux the platform is 1, the version the kernel's, the name the
    // distribution's.
    int32_t fWindowsPlatform = 0;
    uint32_t fWindowsMajorVersion = 0;
    uint32_t fWindowsMinorVersion = 0;
    int32_t fWindowsBuildNumber = 0;
    bool fWindowsIs64bit = false;
    QString fWindowsJmeno;
    QString fOpenGlVersion, fOpenGlVendor, fOpenGlRenderer, fOpenGlShadingLanguageVersion;
    int32_t fOpenGlMajorVersion = 0;
    int32_t fOpenGlMinorVersion = 0;
    QStringList fOpenGlShadingLanguageVersions;
    // The second drawing path is the painter canvas of the plan windows.
    bool fDirect2DPodporovano = false;
    QString fDirectXVerze;
    bool fDirect2DDeviceContext = false;
    QString fProduktVerze;
    QString fProduktBits;

    // SSE levels of fCpuSse.
    enum : uint32_t { kSse = 1, kSse2 = 2, kSse3 = 4, kSsse3 = 8, kSse41 = 16, kSse42 = 32, kAvx = 64, kAvx2 = 128 };

    // Processor, memory, monitors and system of the running computer; a fact that cannot be
    // read stays empty or zero.
    void ZjistiInformace();
    // The processor facts of a /proc/cpuinfo text.
    void NactiCpuinfo(const QByteArray &cpuinfo);
    // Architecture code and name of Qt's architecture name ("x86_64", "arm64", ...).
    void NastavArchitekturu(const QString &qtArchitektura);
    static QString NazevArchitektury(int kod);
    bool GetCpu64bit() const;
    // The version label and the program's real bitness.
    void NastavProdukt(const QString &verze);

    // The XML document; nothing when the device is null.
    void DejHodnotyXml(QIODevice *cil) const;
    QByteArray DejHodnotyXml() const;
    // Reads a document written by DejHodnotyXml back (all but the shading language list);
    // at most kMaxMonitoru monitors. Anything unreadable leaves the fields it would fill as
    // they were.
    void NactiHodnotyZXml(QIODevice *zdroj);
    static constexpr int kMaxMonitoru = 1000;

    // The OpenGL drawing: a faceted ball turning one degree a step, drawn off-screen into a
    // picture of the given size. Raises rglOpenGlException when no context can be made.
    void OpenGlInicializace(QSize velikost, int major, int minor);
    void ZjistiInformaceOpenGl();
    void OpenGlKrok();
    void OpenGlDeinicializace();
    QImage OpenGlObraz() const { return fOpenGlObraz; }
    int OpenGlKroku() const { return fOpenGlKrok; }

    // The painter drawing: a random line that scrolls left a pixel each step.
    void Direct2DInicializace(QSize velikost);
    void Direct2DKrok();
    void Direct2DDeinicializace();
    QImage Direct2DObraz() const { return fDirect2DObraz; }
    // The values of the last drawn line (0..1, one per pixel column).
    const std::vector<double> &Direct2DHodnoty() const { return fDirect2DHodnoty; }

private:
    QSize fOpenGlRect;
    std::unique_ptr<QOffscreenSurface> fOpenGlPovrch;
    std::unique_ptr<QOpenGLContext> fOpenGlContext;
    std::unique_ptr<QOpenGLFramebufferObject> fOpenGlFbo;
    int32_t fOpenGlKrok = 0;
    QImage fOpenGlObraz;
    bool fDirect2DZapnuto = false;
    uint32_t fDirect2DKrok = 0;
    double fDirect2DStart = 0.5;
    QSize fDirect2DRect;
    QImage fDirect2DObraz;
    std::vector<double> fDirect2DHodnoty;
};

// When to offer the diagnostics upload again, kept as year, month and day (three u16 words)
// in "Diagnostika.dat" of the data folder. A null date is long past: the question is due.
class tInformaceOPocitaciNastaveni {
public:
    QDate fPristiOdeslani;

    void Clear() { fPristiOdeslani = QDate(); }
    // A missing or short file, or one that holds no valid date, leaves the question due.
    void NactiNastaveni(const QString &soubor);
    void NactiNastaveni(const QByteArray &data);
    // Through the safe replace; raises ExHortana when the file cannot be written.
    void ZapisNastaveni(const QString &soubor) const;
    QByteArray Data() const;
    void NaplanujPristiOdeslani(const QDate &datum) { fPristiOdeslani = datum; }
    void ZakazOdesilani() { fPristiOdeslani = QDate(2999, 12, 31); }
    bool JePristiOdeslaniZakazano() const { return fPristiOdeslani.isValid() && fPristiOdeslani >= QDate(2999, 1, 1); }
    bool JeNaRade(const QDate &dnes) const { return !fPristiOdeslani.isValid() || fPristiOdeslani <= dnes; }
};
