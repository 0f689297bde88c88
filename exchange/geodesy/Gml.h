#pragma once
// Readers of the GML-based cadastral exchange format: a list of numbers as GML writes them,
// a GML point, and one cadastral parcel with its number, area and definition point.
#include <QDomNode>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Turns an S-JTSK pair (across, up) into plan coordinates; false when it cannot.
using tPrevodSouradnicZJtskNaLokalni =
    std::function<bool(double vstupVodorovne, double vstupSvisle, double &vystupX, double &vystupY)>;

class tGmlSeznamHodnot {
public:
    void Add(double aValue);
    void Clear();
    // The capacity is reduced to the count (released when empty).
    void Trim();
    // Raises "GmlSeznamHodnot - out of range" for an index outside 0..count-1.
    double GetValues(int aIndex) const;
    int Count() const { return fCount; }
    int Capacity() const { return fKapacita; }
    // Replaces the list by the numbers of a GML list text (blanks, tabs and line ends between
    // them). A token that is no number raises the program's conversion error.
    void NactiHodnoty(const QString &aZdroj);

private:
    int fCount = 0;
    int fKapacita = 0;
    std::vector<double> fValues;
};

class tGmlAbstractGeometry {
public:
    virtual ~tGmlAbstractGeometry() = default;
    virtual void NactiZXml(const QDomNode &zdroj);
    virtual bool PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni &aFunkceProPrevod) { return true; }
    QString id;
};

class tGmlPoint : public tGmlAbstractGeometry {
public:
    void NactiZXml(const QDomNode &zdroj) override;
    bool PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni &aFunkceProPrevod) override;
    double x = 0, y = 0;
};

class tCuzkVfrParcela {
public:
    void Vynuluj();
    void NactiZXml(const QDomNode &parcela);
    bool PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni &aFunkceProPrevod);

    int32_t KmenoveCislo = 0;
    int32_t PododdeleniCisla = 0;
    double VymeraParcely = 0;
    std::unique_ptr<tGmlPoint> DefinicniBod;
};

// The conversion of cadastral points into plan metres east and north of the drawing's GPS
// position (refSirka, refDelka): S-JTSK to WGS 84, refusing a point outside the grid's area
// of use, then to the local offsets. The message of every point refused is appended to
// odmitnute when given.
tPrevodSouradnicZJtskNaLokalni GmlPrevodJtskNaPlan(double refSirka, double refDelka, QStringList *odmitnute = nullptr);

// A number in the user's format; "." is read as the decimal separator too. Raises the
// program's conversion error when the text is no number.
double GmlCisloZTextu(const QString &text);
int32_t GmlCeleCisloZTextu(const QString &text);
