#pragma once
// ESRI shapefiles in memory: the shapes of a ".shp" file with the file's extents, the line
// and point protocol the plan editor asks of every element, the attribute record of a shape
// from the ".dbf" beside the file, the placement of the file onto the plan (shift and
// rotation), its 2D drawing, picking and envelope, and writing a set of shapefiles.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Chyby.h"
#include "core/Obalky.h"
#include "core/SpolecneTypy.h"
#include "exchange/shapefile/EsriPole.h"

class TStream;
class tPlatno;
class QObject;
class tEsriExport;
class tEsriDbf;
class tEsriShp;

// Shape type numbers of the ESRI format that the program knows.
enum : int32_t {
    kEsriNull = 0,
    kEsriPoint = 1,
    kEsriPolyLine = 3,
    kEsriPolygon = 5,
    kEsriPolyLineZ = 13,
    kEsriMultiPointZ = 18,
};

// More lines than this are never reported, neither by one shape nor by the whole file.
inline constexpr int32_t kEsriNejvicCar = 32752;

// Text encodings of the attribute table.
enum : int32_t {
    kDbfKodovani1250 = 0,        // Windows-1250
    kDbfKodovaniUtf8 = 1,        // UTF-8
    kDbfKodovaniBezDiakritiky = 2,  // writing only: letters without diacritics
};

struct tEsriXYPoint {
    double X = 0, Y = 0;
};
struct tEsriXYZMPoint {
    double X = 0, Y = 0, Z = 0, M = 0;
};
// A point of a line in file coordinates.
struct tEsriBodXY {
    double X = 0, Y = 0;
};

// A 4 x 4 matrix; a point is the row vector (x, y, z, 1) multiplied by it (the last row
// holds the translation).
struct tEsriMatrix {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static tEsriMatrix Jednotkova() { return {}; }
    static tEsriMatrix Posun(double x, double y, double z);
    // Turns about the z axis by t radians (counter-clockwise for positive t).
    static tEsriMatrix Rotace(double t);
    tEsriMatrix operator*(const tEsriMatrix &b) const;
    void Transformuj(double x, double y, double z, double &nx, double &ny, double &nz) const {
        nx = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
        ny = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
        nz = x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2];
    }
    // The plan point of a file point at height 0.
    tBod Bod(double x, double y) const {
        return {x * m[0][0] + y * m[1][0] + m[3][0], x * m[0][1] + y * m[1][1] + m[3][1]};
    }
    friend bool operator==(const tEsriMatrix &a, const tEsriMatrix &b);
};

// Point symbols of point shapes.
enum : uint8_t {
    kSymbolTecka = 0,
    kSymbolKolecko = 1,
    kSymbolRovnyKrizek = 2,
    kSymbolSikmyKrizek = 3,
    kSymbolTrojuhelnik = 4,
    kSymbolCtverec = 5,
};

// The display parameters of one drawing, picking or envelope query.
class tEsriZobrazeni {
public:
    double PosunX = 0, PosunY = 0, PosunZ = 0;  // the file point that lands on the plan origin
    double Rotace = 0;                          // degrees; positive turns clockwise
    uint8_t SymbolBodu = kSymbolRovnyKrizek;
    int32_t SymbolBodu2DVelikostPx = 7;
    double SymbolBodu3DVelikostM = 1.0;
    tEsriMatrix Matrix;  // the matrix the shapes draw with, filled by tEsriShp::Zobraz
};

// One primitive of the 3D picture of an underlay: a line strip or separate segments of
// vertices (x, height, -y), as the OpenGL back end draws them.
struct tEsriPrimitiv3D {
    bool Usecky = false;  // separate segments (pairs of vertices); else one line strip
    std::vector<double> Vrcholy;  // x, y, z per vertex
};
using tEsriScena3D = std::vector<tEsriPrimitiv3D>;

// A point handed out for an import, with its height.
class tEsriPoskytnutyBod {
public:
    double X = 0, Y = 0, Z = 0;
    void Clear() { X = Y = Z = 0; }
};

// The receiver of points handed out by shapes.
class tEsriPoskytnuteBodyZaklad {
public:
    virtual ~tEsriPoskytnuteBodyZaklad() = default;
    virtual int Count() const = 0;
    // Takes over the point.
    virtual void PridejBod(std::unique_ptr<tEsriPoskytnutyBod> bod) = 0;
    virtual void Clear() {}
    void PridejBodXYZ(double aX, double aY, double aZ);
};

// The base of one shape.
class tEsriObject {
public:
    virtual ~tEsriObject() = default;

    // 0: draws one point symbol at the plan point (x, y) on the 2D canvas.
    virtual void ZobrazSymbol(tPlatno *kde, const tEsriZobrazeni &par, double x, double y);
    // 1: the shapefile type number of the class.
    virtual int32_t ShapeType() const { return kEsriNull; }
    // 3: writes the record content.
    virtual void Put(TStream &s) const {}
    // 4: 2D drawing with par.Matrix.
    virtual void Zobraz(tPlatno *kde, const tEsriZobrazeni &par) {}
    // 5: the 3D picture with par.Matrix, added to scena.
    virtual void Zobraz_GL(const tEsriZobrazeni &par, tEsriScena3D &scena) const {}
    // 6: squared distance of a plan point from the shape placed by the matrix.
    virtual double HowFar(double ax, double ay, const tEsriMatrix &matrix) const { return 1e20; }
    // 7 to 10: the line protocol in file coordinates.
    virtual int32_t DejPocetCar() const { return 0; }
    virtual int32_t DejPocetBodu(int32_t cara) const { return 0; }
    virtual tEsriBodXY DejBodCary(int32_t cara, int32_t poradi) const { return {}; }
    virtual int32_t DejTypCary(int32_t cara) const { return 30720; }
    // 11: the shape's bounds; false when it has none.
    virtual bool DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const { return false; }
    // 12 to 14: points for an import.
    virtual bool ProImportPoskytujeBody() const { return false; }
    virtual bool ProImportPoskytujeUsecky() const { return false; }
    virtual void PoskytniBody(tEsriPoskytnuteBodyZaklad *cil, const tEsriZobrazeni &par) const {}

    // Stores or replaces an attribute value for writing.
    void PridejPolozkuTabulkyProExport(const QString &nazev, const QVariant &hodnota);
    const QHash<QString, QVariant> *PolozkyTabulkyProExport() const { return fPolozkyTabulkyProExport.get(); }

    int32_t fPoradiVSouboru = -1;  // 0-based record number in the file (every record counts)

protected:
    std::unique_ptr<QHash<QString, QVariant>> fPolozkyTabulkyProExport;
};

class tEsriPoint : public tEsriObject {
public:
    int32_t ShapeType() const override { return kEsriPoint; }
    void Put(TStream &s) const override;
    void Zobraz(tPlatno *kde, const tEsriZobrazeni &par) override;
    void Zobraz_GL(const tEsriZobrazeni &par, tEsriScena3D &scena) const override;
    double HowFar(double ax, double ay, const tEsriMatrix &matrix) const override;
    int32_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int32_t cara) const override { return cara == 0 ? 1 : 0; }
    tEsriBodXY DejBodCary(int32_t cara, int32_t poradi) const override;
    bool DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const override;

    double CoordX = 0, CoordY = 0;
};

// Polygons, polylines and polylines with Z share their parts.
class tEsriPolygon : public tEsriObject {
public:
    int32_t ShapeType() const override { return kEsriPolygon; }
    void Put(TStream &s) const override;
    void Zobraz(tPlatno *kde, const tEsriZobrazeni &par) override;
    void Zobraz_GL(const tEsriZobrazeni &par, tEsriScena3D &scena) const override;
    double HowFar(double ax, double ay, const tEsriMatrix &matrix) const override;
    int32_t DejPocetCar() const override;
    int32_t DejPocetBodu(int32_t cara) const override;
    tEsriBodXY DejBodCary(int32_t cara, int32_t poradi) const override;
    int32_t DejTypCary(int32_t cara) const override { return 28680; }
    bool DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const override;

    // Adds a part of at least two points and recomputes the bounds.
    void PridejBody(const std::vector<tEsriXYPoint> &body);
    virtual void SpocitejMinMax();

    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    int32_t NumParts = 0, NumPoints = 0;
    tEsriPole<int32_t> PartsStart;
    tEsriPole<tEsriXYPoint> Points;

protected:
    int32_t ZacatekCasti(int32_t cara) const { return cara <= 0 ? 0 : PartsStart[size_t(cara)]; }
    int32_t KonecCasti(int32_t cara) const;  // the last point index of a part
    void ZapisZakladCasti(TStream &s, int32_t typ) const;
    void ZobrazCasti(tPlatno *kde, const tEsriZobrazeni &par);
    double HowFarCasti(double ax, double ay, const tEsriMatrix &matrix) const;
};

class tEsriPolyline : public tEsriPolygon {
public:
    int32_t ShapeType() const override { return kEsriPolyLine; }
};

class tEsriPolylineZ : public tEsriPolygon {
public:
    int32_t ShapeType() const override { return kEsriPolyLineZ; }
    void Put(TStream &s) const override;
    // Z values never serve the drawing: the plan only.
    void Zobraz_GL(const tEsriZobrazeni &par, tEsriScena3D &scena) const override {}
    bool ProImportPoskytujeBody() const override { return true; }
    bool ProImportPoskytujeUsecky() const override { return true; }
    void PoskytniBody(tEsriPoskytnuteBodyZaklad *cil, const tEsriZobrazeni &par) const override;

    void PridejBody(const std::vector<tEsriXYZMPoint> &body);
    void SpocitejMinMax() override;

    double ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    // Z and M of every point, beside the X and Y in Points.
    tEsriPole<double> Zs, Ms;
};

class tEsriMultiPointZ : public tEsriObject {
public:
    int32_t ShapeType() const override { return kEsriMultiPointZ; }
    void Put(TStream &s) const override;
    void Zobraz(tPlatno *kde, const tEsriZobrazeni &par) override;
    double HowFar(double ax, double ay, const tEsriMatrix &matrix) const override;
    int32_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int32_t cara) const override { return cara == 0 ? NumPoints : 0; }
    tEsriBodXY DejBodCary(int32_t cara, int32_t poradi) const override;
    bool DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const override;

    void PridejBody(const std::vector<tEsriXYZMPoint> &body);
    void SpocitejMinMax();

    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    double ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    int32_t NumPoints = 0;
    tEsriPole<tEsriXYZMPoint> Points;
};

// Draws the file's 3D picture into the current OpenGL context in the colour (BGRA), through
// the context's colour mode for elements; texturing is off afterwards.
void EsriVykresliPodklad3D(tPlatno *kde, tEsriShp &shp, tEsriZobrazeni *par, uint32_t barvaBgra);

// The Czech name of a shape type with its number: "bod - Point (1)".
QString EsriTypTvaruText(int32_t typ);
// Whether the underlay draws shapes of the type (null shapes count as drawn: they hold nothing).
bool EsriTypSeZobrazuje(int32_t typ);
// The format's own name of a type the underlay does not draw, with its number:
// "PolyLineM (23)"; "neznámý typ - Unknown (n)" for a number the format does not define.
QString EsriNazevNezobrazenehoTypu(int32_t typ);

// The message of a record cut short by the end of the file.
QString EsriChybaKonecSouboru();

// One shapefile in memory.
class tEsriShp {
public:
    explicit tEsriShp(tEsriExport *aEsriExport = nullptr);
    ~tEsriShp();
    tEsriShp(const tEsriShp &) = delete;
    tEsriShp &operator=(const tEsriShp &) = delete;

    // Reads a whole ".shp" file; the attribute table is looked for beside it.
    void NactiZeSouboru(const QString &aSoubor);
    // Reads a whole ".shp" from the stream's current position. A record cut short raises
    // EsriChybaKonecSouboru(); the shapes read before it stay.
    void Get(TStream &s);

    int Count() const { return int(fShapes.size()); }
    tEsriObject *GetShapes(int i) const { return fShapes[size_t(i)]; }
    void SetShapes(int i, std::unique_ptr<tEsriObject> tvar);
    // Appends a shape (nothing for null); with aAktualizovatExtremy the extents grow by its bounds.
    void Pridej(std::unique_ptr<tEsriObject> aObject, bool aAktualizovatExtremy);
    void AktualizujExtremy(double aMinX, double aMaxX, double aMinY, double aMaxY);

    // The line protocol over all shapes.
    int32_t DejPocetCar();
    int32_t DejPocetBodu(int32_t cara);
    int32_t DejTypCary(int32_t cara);
    tBodCary DejBodCary(double posunX, double posunY, double posunZ, double rotace, int32_t cara, int32_t poradi);
    // The shape holding the global line and that shape's first line number; -1 when none.
    int NajdiTvarCary(int32_t cara, int32_t &prvniCara);

    bool ProImportPoskytujeBody() const;
    bool ProImportPoskytujeUsecky() const;
    void PoskytniBody(tEsriPoskytnuteBodyZaklad *aCil, const tEsriZobrazeni &aParametryZobrazeni) const;

    // The attribute record of the shape holding the line: "name<TAB>value" per field.
    void DejDoplnujiciInformace(int32_t cara, int32_t poradi, QStringList &cil);

    // Placement.
    void PrepareMatrix(double posunX, double posunY, double posunZ, double rotace);
    tEsriMatrix GetPreparedMatrix() const { return fMatrix; }
    static tEsriMatrix VytvorMatici(double posunX, double posunY, double posunZ, double rotace);
    // How many times the matrix was built (it is rebuilt only when the placement changes).
    int PocetSestaveniMatice() const { return fPocetSestaveniMatice; }

    // 2D drawing. A window object given in handlePreruseni lets pending user input stop the
    // drawing (prerusil is then set).
    void Zobraz(tPlatno *kde, tEsriZobrazeni *par, double ax, double ay, double au, QObject *handlePreruseni,
                bool &prerusil);
    // The 3D picture: line strips and segments at height 0.
    void Zobraz_GL(tEsriZobrazeni *par, tEsriScena3D &scena, QObject *handlePreruseni, bool &prerusil);
    double HowFar(double posunX, double posunY, double posunZ, double rotace, double ax, double ay);
    tObalka DejObalku(const tEsriZobrazeni *par);

    // Writing (the writer's own unit).
    void Put(TStream &sMain, TStream &sIndex, TStream *sPrj) const;
    void ZapisDoSouboru(const QString &aSoubor, const QStringList &aSeznamVlastnostiProDbf) const;
    void ExportujDbf(const QString &aSoubor, const QStringList &aSeznamVlastnosti, bool aOdstranitDiakritiku) const;

    QString NactenoZeSouboru() const { return fNactenoZeSouboru; }
    // Why the last read file is shorter than its header says (empty when it is whole): all
    // its records were read, but the file was cut between two of them.
    QString Neuplnost() const { return fNeuplnost; }
    // The shape types of the last read file that make no shapes (MultiPoint, PointZ,
    // PolygonZ, the M types, ...), with the number of records of each, in the order first
    // met; the header's type too when the underlay does not draw it.
    const std::vector<std::pair<int32_t, int32_t>> &NezobrazeneTypy() const { return fNezobrazeneTypy; }
    // What the user is told of them, naming the file as given (empty when every shape of
    // the file is drawn).
    QString ZpravaONezobrazenychTypech(const QString &aSoubor) const;
    // Why the attribute table beside the last read file is cut short (empty when it is whole
    // or missing); the records it holds are still read.
    QString NeuplnostDbf() const;
    tEsriExport *EsriExport() const { return fEsriExport; }

    int32_t ShapeType = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    bool ExtremyVyplneny = false;
    int32_t fDbfKodovani = kDbfKodovani1250;

private:
    void PripravCaryCache();
    // The bytes of the ".dbf" for the fields (empty when no shape has a value of any of them);
    // raises for a value of a type the table cannot hold, before anything is written.
    QByteArray DataDbf(const QString &aSoubor, const QStringList &aSeznamVlastnosti) const;
    bool OtevriDbf();

    // The shapes in file order: those read from a file live in the blocks of fCteni, those
    // added one by one in fPridaneTvary.
    std::vector<tEsriObject *> fShapes;
    std::vector<std::unique_ptr<tEsriObject>> fPridaneTvary;
    struct tBlokyCteni;
    std::unique_ptr<tBlokyCteni> fCteni;
    // Reads the records of a whole file held in memory (header included); index: the record
    // offsets of the ".shx" beside it, to read on past a damaged record.
    void CtiZPameti(const unsigned char *d, int64_t n, const std::vector<int64_t> &index = {});
    tEsriExport *fEsriExport = nullptr;
    QString fNactenoZeSouboru;
    QString fNeuplnost;
    std::vector<std::pair<int32_t, int32_t>> fNezobrazeneTypy;
    double fMatrixPosunX = 0, fMatrixPosunY = 0, fMatrixPosunZ = 0, fMatrixRotace = 0;
    tEsriMatrix fMatrix;
    int fPocetSestaveniMatice = 0;
    std::unique_ptr<tEsriDbf> fDbf;
    bool fDbfChybaPriOtevirani = false;
    std::vector<int32_t> fCaryCache;
    bool fCaryCachePripravena = false;
    int32_t fCaryCachePocetCar = 0;
};

// A set of shapefiles being written, one per key.
class tEsriExport {
public:
    explicit tEsriExport(bool aPouzitJtsk) : fPouzitJtsk(aPouzitJtsk) {}
    // The shapefile under the key; a new one (attribute encoding 2) when there is none and
    // aSmiZalozit, else nullptr.
    tEsriShp *DejShp(const QString &aKlic, bool aSmiZalozit);
    QStringList Klice() const;

    bool fPouzitJtsk;
    bool fOdstranitDiakritiku = false;

private:
    std::vector<std::pair<QString, std::unique_ptr<tEsriShp>>> fShapefily;
};

// The diacritics stripper of attribute texts: letters of Central European languages lose
// their marks, other characters from 128 up become "-".
QChar BezDiakritiky(QChar c);
void BezDiakritikyText(QString &text);
QString BezDiakritikyKopie(const QString &text);

// The ".prj" text of the set: S-JTSK without a set or with fPouzitJtsk, else WGS 84.
QByteArray EsriPrjText(const tEsriExport *set);
