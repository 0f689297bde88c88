#pragma once
// Web map (WMS) backgrounds of a project: the list kept in the project file, each background
// with its server, the layers switched on and its display settings, and the capabilities
// client that asks the server which maps it offers. The backgrounds are carried and their
// display switched, but nothing draws them yet.
#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "project/CastiObrazu.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"

class QDomNode;
class TStream;

// A service version: major, minor, release.
struct tWmsVersion {
    int32_t Verze[3] = {0, 0, 0};

    tWmsVersion() = default;
    tWmsVersion(int32_t hlavni, int32_t vedlejsi, int32_t vydani) : Verze{hlavni, vedlejsi, vydani} {}
    // Up to three parts separated by "."; a part that is no integer stays 0.
    explicit tWmsVersion(const QString &text);
    // "1.3.0"; empty when all three are 0.
    QString AsString() const;
    friend std::strong_ordering operator<=>(const tWmsVersion &a, const tWmsVersion &b) {
        for (int i = 0; i < 3; ++i)
            if (a.Verze[i] != b.Verze[i]) return a.Verze[i] <=> b.Verze[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const tWmsVersion &a, const tWmsVersion &b) { return (a <=> b) == 0; }
    bool IsVersion111() const { return *this == tWmsVersion(1, 1, 1); }
    bool IsVersion130() const { return *this == tWmsVersion(1, 3, 0); }
    bool IsVersion130Up() const { return *this >= tWmsVersion(1, 3, 0); }
};

struct tWmsLatLonBoundingBox {
    double LatMin = 0, LatMax = 0, LonMin = 0, LonMax = 0;
};

class tWmsVrstva;

// An owning list of layers.
class tWmsVrstvy {
public:
    void Pridej(std::unique_ptr<tWmsVrstva> vrstva);
    void Odstran(int index);
    void Odstran(const tWmsVrstva *vrstva);
    void Clear() { fVrstvy.clear(); }
    int GetCount() const { return int(fVrstvy.size()); }
    tWmsVrstva *GetItems(int index) const;

    // Every child element "Layer" of the node becomes a layer with that parent. hloubka is the
    // nesting of the node's layers; a tree nested deeper than the bound is refused.
    void NactiZXml(const QDomNode &uzel, const tWmsVersion &verze, tWmsVrstva *rodic, int hloubka = 0);
    void ZapniVrstvy(const QString &nazvy);
    QString DejNazvyZapnutychVrstev() const;
    bool ZapnuteVrstvyPodporujiEpsg4326() const;
    bool ZapnuteVrstvyPodporujiEpsg5514() const;
    bool ZapnuteVrstvyPodporujiEpsg32633() const;
    bool ZapnuteVrstvyPodporujiEpsg102067() const;

    // The deepest layer nesting a server may send; servers nest a few levels at most.
    static constexpr int kMaxHloubka = 32;

private:
    bool VsechnyPodporuji(bool (tWmsVrstva::*f)() const) const;
    std::vector<std::unique_ptr<tWmsVrstva>> fVrstvy;
};

class tWmsVrstva {
public:
    explicit tWmsVrstva(tWmsVrstva *rodic = nullptr) : fNadrazenaVrstva(rodic) {}

    void NactiZXml(const QDomNode &uzel, const tWmsVersion &verze, int hloubka = 0);
    void PridejPodrizenouVrstvu(std::unique_ptr<tWmsVrstva> vrstva);
    void ZapniVrstvy(const QString &nazvy);
    QString DejNazvyZapnutychVrstev() const;
    bool ZapnuteVrstvyPodporujiEpsg4326() const;
    bool ZapnuteVrstvyPodporujiEpsg5514() const;
    bool ZapnuteVrstvyPodporujiEpsg32633() const;
    bool ZapnuteVrstvyPodporujiEpsg102067() const;

    int PocetPodrizenychVrstev() const { return fPodrizeneVrstvy ? fPodrizeneVrstvy->GetCount() : 0; }
    const tWmsVrstvy *PodrizeneVrstvy() const { return fPodrizeneVrstvy.get(); }
    tWmsVrstva *NadrazenaVrstva() const { return fNadrazenaVrstva; }
    bool SmiZapnout() const { return !fName.isEmpty(); }
    // The layer's own flag, else its parent's, up the tree.
    bool Podpora_EPSG_4326() const;
    bool Podpora_EPSG_5514() const;
    bool Podpora_EPSG_32633() const;
    bool Podpora_EPSG_102067() const;

    QString fName, fTitle, fAbstract;
    tWmsLatLonBoundingBox fLatLonBoundingBox;
    bool fLatLonBoundingBoxZadan = false;
    bool fVyplnenoSrs = false;
    bool fPodpora_EPSG_4326 = false, fPodpora_EPSG_5514 = false, fPodpora_EPSG_32633 = false,
         fPodpora_EPSG_102067 = false;
    double fScaleMin = 0, fScaleMax = 0;
    bool fZapnuto = false;

private:
    bool ZapnutePodporuji(bool (tWmsVrstva::*vlastni)() const, bool (tWmsVrstvy::*seznam)() const) const;
    std::unique_ptr<tWmsVrstvy> fPodrizeneVrstvy;
    tWmsVrstva *fNadrazenaVrstva = nullptr;
};

enum class tWmsFormatDat : uint8_t { WmsAutomaticky = 0, WmsPng = 1, WmsJpeg = 2 };

// How the capabilities document is fetched: (server address, request text, offline and online
// validity in days) -> true with the answer's bytes, or false when it could not be had. The
// program hands the HTTP download cache in; until then every fetch fails.
using tStahovaniWms = std::function<bool(const QString &server, const QString &pozadavek, double platnostOffline,
                                         double platnostOnline, QByteArray &odpoved)>;

class tWmsPodklad {
public:
    tWmsPodklad() = default;

    // The record in the project file.
    void Put(TStream &s) const;
    void Get(TStream &s);

    void SetServer(const QString &server);
    const QString &Server() const { return fServer; }
    void SetKryti(float kryti);
    float Kryti() const { return fKryti; }
    void SetZapnuteVrstvy(const QString &nazvy);
    const QString &ZapnuteVrstvy() const { return fZapnuteVrstvy; }
    void ZrusInicializaci();

    const QString &GetNazev() const { return fNazev; }
    // Asks the server when not done yet (errors as Inicializuj raises them).
    const QString &GetUrl();
    tWmsVrstvy &GetVrstvy();
    // The capabilities client: fetches and reads the server's capabilities. Raises the
    // program's message when the server cannot be reached or its answer cannot be read; the
    // background is then initialised but not ready and is not asked again until reset.
    void Inicializuj();
    bool Inicializovan() const { return fInicializovan; }
    bool Pripraven() const { return fPripraven; }

    // The request text and the address it goes to for a server address.
    static QString AdresaPozadavku(const QString &server);
    static const QString &PozadavekCapabilities();
    // The short form of an answer shown with a reading error; empty when it cannot be decoded.
    static QString NahledOdpovedi(const QByteArray &odpoved);
    // Installs the fetch and returns the previous one.
    static tStahovaniWms NastavStahovani(tStahovaniWms stahovani);

    QString fNazev;
    double fPlatnostCacheOnline = 14.0;
    double fPlatnostCacheOffline = 180.0;
    bool fZobrazovat2D = true;
    tWmsFormatDat fFormatDat = tWmsFormatDat::WmsAutomaticky;
    bool fOpravaProporcionality = false;
    int32_t fJas = 0;
    QString fUrl;
    bool fPodporaPng = false, fPodporaJpeg = false, fPodporaExceptionInImage = false;
    tWmsVersion fVersion;
    int32_t fMaxWidth = 0, fMaxHeight = 0;
    bool fChybaVKomunikaci = false;

private:
    void CtiCapabilities(const QByteArray &odpoved);

    QString fServer;
    QString fZapnuteVrstvy = QStringLiteral("*");
    float fKryti = 1.0f;
    tWmsVrstvy fVrstvy;
    bool fInicializovan = false;
    bool fPripraven = false;
};

// The project's list of web map backgrounds and its display switch.
class tWmsPodklady : public tZaznamProjektu, public IPodkladyWms, public IKresleniWms {
public:
    void Put(TStream &s) const override;
    // Empties the list first.
    void Get(TStream &s) override;
    void Assign(const tZaznamProjektu *zdroj) override;

    int PocetPodkladu() const override { return Count(); }
    bool ZobrazitPodklady() const override { return fZobrazitPodklady; }
    void SetZobrazitPodklady(bool zobrazit) override { fZobrazitPodklady = zobrazit; }
    bool JeTrebaZobrazit2D() const override;

    int Count() const { return int(fPodklady.size()); }
    tWmsPodklad *GetItem(int i) const { return fPodklady.at(size_t(i)).get(); }
    void Add(std::unique_ptr<tWmsPodklad> p) { fPodklady.push_back(std::move(p)); }
    void Clear() { fPodklady.clear(); }

private:
    std::vector<std::unique_ptr<tWmsPodklad>> fPodklady;
    bool fZobrazitPodklady = true;
};
