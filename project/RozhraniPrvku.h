#pragma once
// Small interfaces through which the project's commands reach objects whose classes live in
// higher subsystems: a print layout or a terrain as the content of a window, a terrain moved
// as a whole, the free-text element, the guide lines and the plant record of a planted
// element. The classes implement them; the project finds them with dynamic_cast (or, for the
// plant record, through the installed accessor).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "project/DruhVodiciCary.h"

class tPrvky;
class tProjekt;
class tRostlinaObj;

// A print layout or a terrain as a window shows it.
class IObsahOkna {
public:
    virtual ~IObsahOkna() = default;
    // The object's own element list.
    virtual tPrvky *DejPrvkyObsahu() = 0;
    virtual void NastavNazevObsahu(const QString &nazev) { (void)nazev; }
    // A print layout shows the plan's elements too.
    virtual bool ZobrazitPrvkyVykresu() const { return true; }
    virtual void SetZobrazitPrvkyVykresu(bool zobrazit) { (void)zobrazit; }
};

// A print layout's sheet corners (smaller and larger coordinates).
class IRohyRozvrzeni {
public:
    virtual ~IRohyRozvrzeni() = default;
    virtual void DejSouradniceRohu(double &x1, double &y1, double &x2, double &y2) const = 0;
};

// A terrain changed as a whole.
class ITerenCely {
public:
    virtual ~ITerenCely() = default;
    virtual void PosunCelyTeren0(double dx, double dy) = 0;
    virtual void OtocCelyTeren0(double uhel, double stredX, double stredY) = 0;  // uhel in radians
    virtual void ZmenaVelikostiCelyTeren0(double koeficient) = 0;
    // The plan positions of every point (x, y, x, y, … in the points' order), and those
    // positions put back exactly: an undo gives the terrain back bit for bit, where turning
    // or scaling it back would leave the coordinates rounded.
    virtual std::vector<double> PolohyBodu() const = 0;
    virtual void NastavPolohyBodu(const std::vector<double> &polohy) = 0;
    // What the terrain keeps for the points to come and about the heights of its points (the
    // last height typed, the lowest and highest), which a point's dialog changes: written down
    // before the dialog and put back exactly by its undo step. Empty for a terrain that keeps none.
    virtual QByteArray PametProNoveBody() const { return {}; }
    virtual void NastavPametProNoveBody(const QByteArray &pamet) { (void)pamet; }
};

// The web-map backgrounds of a project.
class IPodkladyWms {
public:
    virtual ~IPodkladyWms() = default;
    virtual int PocetPodkladu() const = 0;
    virtual bool ZobrazitPodklady() const = 0;
    virtual void SetZobrazitPodklady(bool zobrazit) = 0;
};

// The fields of a free text that labels an element.
struct tVolnyTextData {
    double X = 0, Y = 0, MaxSirka = 0, MaxVyska = 0;
    QString Text;
    double Velikost = 1;
    uint8_t ZarovnaniX = 1, ZarovnaniY = 2, Ramecek = 0;
    bool RamecekTesneKolemTextu = true;
    uint8_t Vynaseci = 0;
    // Wrapped within the box width; a word wider than the box is then broken within itself.
    bool Zalomit = true;
};

// The free-text element (kind 22).
class IVolnyText {
public:
    virtual ~IVolnyText() = default;
    virtual void NastavVolnyText(const tVolnyTextData &data) = 0;
};

// The label settings of a plant record that the plant-number commands change.
struct tStitekRostliny {
    int32_t Par = 0;  // bit 0x40: a leader label; bit 0x200: left out of numbering
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint8_t KotaPar = 0;  // 0x01 no leader line, 0x02 not underlined
    uint8_t Zarovnani = 0;
    double KotaUhel = 0;
    bool KotaPresKmen = false;
    bool KotaVzdyDovnitr = false;
    bool operator==(const tStitekRostliny &) const = default;
};

// Reads and writes those settings of a plant record; the plant subsystem installs it.
class IUdajeRostliny {
public:
    virtual ~IUdajeRostliny() = default;
    virtual tStitekRostliny DejStitek(const tRostlinaObj *rostlina) const = 0;
    virtual void NastavStitek(tRostlinaObj *rostlina, const tStitekRostliny &stitek) const = 0;
};

namespace RozhraniPrvku {
IUdajeRostliny *UdajeRostliny();
IUdajeRostliny *NastavUdajeRostliny(IUdajeRostliny *udaje);
} // namespace RozhraniPrvku
