// Writing shapefiles: the ".shp" with its ".shx" index and ".prj", and the ".dbf" attribute
// table through shapelib.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <shapefil.h>

#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "exchange/shapefile/EsriDbf.h"
#include "exchange/shapefile/EsriShp.h"

namespace {

// Writes the value high byte first by shifting, so the result does not depend on the byte order of
// the machine. For example 9994, which is hex 270A, goes out as the bytes 00 00 27 0A. The file
// headers, the record headers and the index need this order, while the other values go through
// WriteValues.
void ZapisBe32(TStream &s, int32_t v) {
    const unsigned char b[4] = {uchar(uint32_t(v) >> 24), uchar(uint32_t(v) >> 16), uchar(uint32_t(v) >> 8),
                                uchar(uint32_t(v))};
    s.WriteBuffer(b, 4);
}

// The first value must come with prvni set: it seeds both ends, so whatever min and max held
// before does not count. From then on min is never above max, and a value can move only one of
// them, which is why else-if is enough.
void ZapisMinMax(double &min, double &max, double v, bool prvni) {
    if (prvni) {
        min = max = v;
    } else if (v < min) {
        min = v;
    } else if (v > max) {
        max = v;
    }
}

}  // namespace

// ---- shapes -------------------------------------------------------------------------------

void tEsriPoint::Put(TStream &s) const { WriteValues(s, int32_t(kEsriPoint), CoordX, CoordY); }

// Writes the block that polygons and lines share: type, bounding box, the two counts, the part
// starts and then the points. The arrays go out as raw memory, so a part start must stay 4 bytes
// and a point two packed doubles, 16 bytes; another member in the point type would break the
// records.
void tEsriPolygon::ZapisZakladCasti(TStream &s, int32_t typ) const {
    WriteValues(s, typ, XMin, YMin, XMax, YMax, NumParts, NumPoints);
    if (!PartsStart.empty()) s.WriteBuffer(PartsStart.data(), int64_t(PartsStart.size()) * 4);
    if (!Points.empty()) s.WriteBuffer(Points.data(), int64_t(Points.size()) * 16);
}

void tEsriPolygon::Put(TStream &s) const { ZapisZakladCasti(s, ShapeType()); }

// The Z block and then the M block follow the shared part, each as its range and one double per
// point. A single part of 3 points takes 48 bytes up to the part starts, 48 for the points, 40 for
// Z and 40 for M, together 176.
void tEsriPolylineZ::Put(TStream &s) const {
    ZapisZakladCasti(s, kEsriPolyLineZ);
    WriteValues(s, ZMin, ZMax);
    if (!Zs.empty()) s.WriteBuffer(Zs.data(), int64_t(Zs.size()) * 8);
    WriteValues(s, MMin, MMax);
    if (!Ms.empty()) s.WriteBuffer(Ms.data(), int64_t(Ms.size()) * 8);
}

// The points are kept whole here, but the record wants all X, Y pairs first, then the Z values,
// then the M values, hence three passes over the same vector. There are no parts, so only the
// number of points is written.
void tEsriMultiPointZ::Put(TStream &s) const {
    WriteValues(s, int32_t(kEsriMultiPointZ), XMin, YMin, XMax, YMax, NumPoints);
    for (const auto &b : Points) WriteValues(s, b.X, b.Y);
    WriteValues(s, ZMin, ZMax);
    for (const auto &b : Points) WriteValue(s, b.Z);
    WriteValues(s, MMin, MMax);
    for (const auto &b : Points) WriteValue(s, b.M);
}

// Adds one part; fewer than two points are dropped without an error. The points are stored as
// given, so closing a ring and choosing its direction is up to the caller.
void tEsriPolygon::PridejBody(const std::vector<tEsriXYPoint> &body) {
    if (body.size() < 2) return;
    // NumPoints still holds the count before this part, which is the index of its first point.
    // Parts of 4 and 3 points give the starts 0 and 4 and a final count of 7. Updating NumPoints
    // earlier would shift the starts.
    PartsStart.push_back(NumPoints);
    Points.insert(Points.end(), body.begin(), body.end());
    ++NumParts;
    NumPoints = int32_t(Points.size());
    SpocitejMinMax();
}

// Recomputes the box from all points, not just the new part, so it stays right however often a
// part is added. With no points the box is all zeros.
void tEsriPolygon::SpocitejMinMax() {
    XMin = YMin = XMax = YMax = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        ZapisMinMax(XMin, XMax, Points[i].X, i == 0);
        ZapisMinMax(YMin, YMax, Points[i].Y, i == 0);
    }
}

// Points, Zs and Ms are parallel arrays: entry i of each belongs to the same vertex. They must
// grow together, because Put writes each by its own length and the range computation reads Ms by
// the length of Zs.
void tEsriPolylineZ::PridejBody(const std::vector<tEsriXYZMPoint> &body) {
    if (body.size() < 2) return;
    PartsStart.push_back(NumPoints);
    for (const auto &b : body) {
        Points.push_back({b.X, b.Y});
        Zs.push_back(b.Z);
        Ms.push_back(b.M);
    }
    ++NumParts;
    NumPoints = int32_t(Points.size());
    SpocitejMinMax();
}

void tEsriPolylineZ::SpocitejMinMax() {
    tEsriPolygon::SpocitejMinMax();
    ZMin = ZMax = MMin = MMax = 0;
    for (size_t i = 0; i < Zs.size(); ++i) {
        ZapisMinMax(ZMin, ZMax, Zs[i], i == 0);
        ZapisMinMax(MMin, MMax, Ms[i], i == 0);
    }
}

// Unlike a line, a set with a single point is valid, so only an empty input is ignored.
void tEsriMultiPointZ::PridejBody(const std::vector<tEsriXYZMPoint> &body) {
    if (body.empty()) return;
    Points.insert(Points.end(), body.begin(), body.end());
    NumPoints = int32_t(Points.size());
    SpocitejMinMax();
}

void tEsriMultiPointZ::SpocitejMinMax() {
    XMin = YMin = XMax = YMax = ZMin = ZMax = MMin = MMax = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        const bool prvni = i == 0;
        ZapisMinMax(XMin, XMax, Points[i].X, prvni);
        ZapisMinMax(YMin, YMax, Points[i].Y, prvni);
        ZapisMinMax(ZMin, ZMax, Points[i].Z, prvni);
        ZapisMinMax(MMin, MMax, Points[i].M, prvni);
    }
}

// ---- diacritics ---------------------------------------------------------------------------

QChar BezDiakritiky(QChar c) {
    const char16_t u = c.unicode();
    // ASCII passes unchanged, control characters included.
    if (u < 128) return c;
    static const struct {
        char prosty;
        const char16_t *znaky;
    } tabulka[] = {
        {'A', u"ÁÂÄĂĄ"}, {'a', u"áâäăą"}, {'C', u"ÇĆČ"}, {'c', u"çćč"}, {'D', u"ĎĐ"}, {'d', u"ďđ"},
        {'E', u"ÉËĘĚ"}, {'e', u"éëęě"}, {'I', u"ÍÎ"},   {'i', u"íî"},   {'L', u"ĹĽŁ"}, {'l', u"ĺľł"},
        {'N', u"ŃŇ"},   {'n', u"ńň"},   {'O', u"ÓÔÖŐ"}, {'o', u"óôöő"}, {'R', u"ŔŘ"},  {'r', u"ŕř"},
        {'S', u"ŚŞŠ"},  {'s', u"śşš"},  {'T', u"ŢŤ"},   {'t', u"ţť"},   {'U', u"ÚÜŮŰ"}, {'u', u"úüůű"},
        {'Y', u"Ý"},    {'y', u"ý"},    {'Z', u"ŹŻŽ"},  {'z', u"źżž"},
    };
    // A plain linear search; each string ends with a zero character, which stops the inner loop.
    for (const auto &r : tabulka)
        for (const char16_t *p = r.znaky; *p; ++p)
            if (*p == u) return QChar(r.prosty);
    // A character outside the table becomes a hyphen instead of vanishing, so the text keeps its
    // length. "Žluť" gives "Zlut", while "ß" gives "-".
    return QChar(u'-');
}

void BezDiakritikyText(QString &text) {
    for (QChar &c : text) c = BezDiakritiky(c);
}

QString BezDiakritikyKopie(const QString &text) {
    QString r = text;
    BezDiakritikyText(r);
    return r;
}

// ---- .prj ---------------------------------------------------------------------------------

QByteArray EsriPrjText(const tEsriExport *set) {
    static const char *jtsk =
        "PROJCS[\"S-JTSK_Krovak_East_North\",\r\n GEOGCS[\"GCS_S_JTSK\",\r\n  DATUM[\"D_S_JTSK\",\r\n   "
        "SPHEROID[\"Bessel_1841\",6377397.155,299.1528128]],\r\n  PRIMEM[\"Greenwich\",0.0],\r\n  "
        "UNIT[\"Degree\",0.0174532925199433]],\r\n PROJECTION[\"Krovak\"],\r\n PARAMETER[\"False_Easting\",0.0],\r\n "
        "PARAMETER[\"False_Northing\",0.0],\r\n PARAMETER[\"Pseudo_Standard_Parallel_1\",78.5],\r\n "
        "PARAMETER[\"Scale_Factor\",0.9999],\r\n PARAMETER[\"Azimuth\",30.28813975277778],\r\n "
        "PARAMETER[\"Longitude_Of_Center\",24.83333333333333],\r\n PARAMETER[\"Latitude_Of_Center\",49.5],\r\n "
        "PARAMETER[\"X_Scale\",-1.0],\r\n PARAMETER[\"Y_Scale\",1.0],\r\n PARAMETER[\"XY_Plane_Rotation\",90.0],\r\n "
        "UNIT[\"Meter\",1.0]]";
    static const char *wgs =
        " GEOGCS[\"GCS_WGS_1984\",\r\n  DATUM[\"D_WGS_1984\",\r\n   SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],"
        "\r\n  PRIMEM[\"Greenwich\",0.0],\r\n  UNIT[\"Degree\",0.0174532925199433]]";
    // Without export settings the S-JTSK definition is used; WGS 84 is chosen only when settings
    // exist and fPouzitJtsk is off.
    QByteArray t(!set || set->fPouzitJtsk ? jtsk : wgs);
    // The line breaks and indents serve only the reader of the source; the stored definition is
    // one line without spaces. Spaces inside quoted names would go too, so names added above must
    // use underscores.
    t.replace("\r", "").replace("\n", "").replace(" ", "");
    return t;
}

// ---- .shp and .shx ------------------------------------------------------------------------

void tEsriShp::Put(TStream &sMain, TStream &sIndex, TStream *sPrj) const {
    // A local copy, because a ShapeType of 0 is replaced below by the type of the first shape. The
    // header lambda holds it by reference and so sees the later value.
    int32_t typ = ShapeType;
    double ext[8] = {XMin, YMin, XMax, YMax, ZMin, ZMax, MMin, MMax};
    // The Z and M ranges of a file of Z shapes come from its shapes: the extents the export
    // keeps hold X and Y only.
    {
        // Shapes without points are skipped, since their ranges are zeros and would stretch the
        // total: heights from 210 to 260 would turn into 0 to 260. If no Z shape has points, the
        // ranges kept in the object stay.
        bool prvni = true;
        for (const auto &t : fShapes) {
            double z1, z2, m1, m2;
            if (auto *p = dynamic_cast<const tEsriPolylineZ *>(t)) {
                if (p->NumPoints == 0) continue;
                z1 = p->ZMin, z2 = p->ZMax, m1 = p->MMin, m2 = p->MMax;
            } else if (auto *m = dynamic_cast<const tEsriMultiPointZ *>(t)) {
                if (m->NumPoints == 0) continue;
                z1 = m->ZMin, z2 = m->ZMax, m1 = m->MMin, m2 = m->MMax;
            } else {
                continue;
            }
            if (prvni) {
                ext[4] = z1, ext[5] = z2, ext[6] = m1, ext[7] = m2;
                prvni = false;
            } else {
                ext[4] = std::min(ext[4], z1), ext[5] = std::max(ext[5], z2);
                ext[6] = std::min(ext[6], m1), ext[7] = std::max(ext[7], m2);
            }
        }
    }
    // Offsets and lengths are counted from here, so the streams need not start at position 0.
    const int64_t zacatekMain = sMain.Position(), zacatekIndex = sIndex.Position();
    // Writes the 100-byte header used by both files. The length comes in bytes and is stored in
    // 16-bit words, hence the division by 2.
    auto hlavicka = [&](TStream &s, int64_t delka) {
        ZapisBe32(s, 9994);
        const unsigned char nuly[20] = {};
        s.WriteBuffer(nuly, 20);
        ZapisBe32(s, int32_t(delka / 2));
        WriteValues(s, int32_t(1000), typ);
        for (double d : ext) WriteValue(s, d);
    };
    // These headers only reserve the space: the total length, and perhaps the type, are known once
    // the records are written.
    hlavicka(sMain, 0);
    hlavicka(sIndex, 0);
    // The length of a record stands before its content, so each shape is first written to memory
    // and measured. The buffer is reused and must be cleared for every shape.
    TMemoryStream obsah;
    for (size_t i = 0; i < fShapes.size(); ++i) {
        obsah.Clear();
        fShapes[i]->Put(obsah);
        if (typ == 0) typ = fShapes[i]->ShapeType();
        const int32_t delkaSlov = int32_t(obsah.Size() / 2);
        // Taken before the record header is written, because the index points to that header and
        // not to the content. The first record lies at byte 100 and is stored as 50; if its
        // content has 176 bytes, the second starts at 100 + 8 + 176 = 284 and is stored as 142.
        const int64_t pozice = sMain.Position() - zacatekMain;
        ZapisBe32(sMain, int32_t(i + 1));
        ZapisBe32(sMain, delkaSlov);
        sMain.WriteBuffer(obsah.Memory(), obsah.Size());
        ZapisBe32(sIndex, int32_t(pozice / 2));
        ZapisBe32(sIndex, delkaSlov);
    }
    // Goes back to fill in the real headers, which have the same size and so overwrite just the
    // reserved bytes. Both streams must allow seeking; they are left at their end.
    for (auto [s, z] : {std::pair<TStream *, int64_t>{&sMain, zacatekMain}, {&sIndex, zacatekIndex}}) {
        const int64_t delka = s->Size() - z;
        s->Seek(z, tSeekOrigin::soBeginning);
        hlavicka(*s, delka);
        s->Seek(0, tSeekOrigin::soEnd);
    }
    if (sPrj) {
        const QByteArray t = EsriPrjText(fEsriExport);
        sPrj->WriteBuffer(t.constData(), t.size());
    }
}

void tEsriShp::ZapisDoSouboru(const QString &aSoubor, const QStringList &aSeznamVlastnostiProDbf) const {
    const QFileInfo fi(aSoubor);
    // completeBaseName drops only the last suffix, so "mapa.v2.shp" gets "mapa.v2.shx" beside it.
    const QString zaklad = fi.path() + u'/' + fi.completeBaseName();
    // Every file of the set, the table included, is built in memory first: an error (an
    // attribute of a type the table cannot hold) then leaves the files on disk as they were,
    // never a new ".shp" beside an old or missing ".dbf".
    TMemoryStream shp, shx, prj;
    Put(shp, shx, &prj);
    // Must stay ahead of the first file replacement, since it throws on an unsupported attribute
    // type. The path passed in serves only for error messages.
    const QByteArray dbf = DataDbf(aSoubor, aSeznamVlastnostiProDbf);
    UNI::NahradSouborBezpecne(aSoubor, [&](TStream &s) { s.WriteBuffer(shp.Memory(), shp.Size()); });
    UNI::NahradSouborBezpecne(zaklad + QStringLiteral(".shx"), [&](TStream &s) { s.WriteBuffer(shx.Memory(), shx.Size()); });
    UNI::NahradSouborBezpecne(zaklad + QStringLiteral(".prj"), [&](TStream &s) { s.WriteBuffer(prj.Memory(), prj.Size()); });
    if (!dbf.isEmpty())
        UNI::NahradSouborBezpecne(zaklad + QStringLiteral(".dbf"), [&](TStream &s) { s.WriteBuffer(dbf.constData(), dbf.size()); });
    // The code page file tells other programs that the texts are UTF-8; a set written in
    // Windows-1250 must not keep one left by an earlier export.
    const QString cpg = zaklad + QStringLiteral(".cpg");
    if (fDbfKodovani == kDbfKodovaniUtf8 && !dbf.isEmpty())
        UNI::NahradSouborBezpecne(cpg, [](TStream &s) { s.WriteBuffer("UTF-8", 5); });
    else if (QFileInfo::exists(cpg))
        QFile::remove(cpg);
}

// ---- .dbf ---------------------------------------------------------------------------------

namespace {

// Zadny has two uses: a column in which no value has been found yet, and a value whose type the
// table cannot hold.
enum class tTypPole { Zadny, Cele, Desetinne, Cele64, Text };

tTypPole TypHodnoty(const QVariant &v, int &typVariantu) {
    // The raw type number is handed back for the error message.
    typVariantu = v.typeId();
    switch (typVariantu) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::UShort: return tTypPole::Cele;
    case QMetaType::Double:
    case QMetaType::Float: return tTypPole::Desetinne;
    // An unsigned int can reach 4294967295, beyond the signed 32-bit limit of 2147483647, so it
    // goes with the 64-bit numbers.
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return tTypPole::Cele64;
    case QMetaType::QString:
    case QMetaType::QByteArray: return tTypPole::Text;
    // Bool, dates and an invalid variant end here among others, and DataDbf then throws. A new
    // attribute type needs a case here and, if it brings a new field kind, also in both switches
    // of DataDbf.
    default: return tTypPole::Zadny;
    }
}

}  // namespace

namespace EsriText {

QByteArray Koduj(const QString &text, int kodovani, int maxBajtu) {
    // A UTF-8 character may take several bytes, so a plain cut could split one. Windows-1250 has
    // one byte per character, and left() is enough below.
    if (kodovani == kDbfKodovaniUtf8) return Utf8CeleZnaky(text.toUtf8(), maxBajtu);
    QString t = text;
    if (kodovani == kDbfKodovaniBezDiakritiky) BezDiakritikyText(t);
    return Kodovani::Na1250(t).left(maxBajtu);
}

}  // namespace EsriText

void tEsriShp::ExportujDbf(const QString &aSoubor, const QStringList &aSeznamVlastnosti, bool) const {
    const QByteArray data = DataDbf(aSoubor, aSeznamVlastnosti);
    // With no attributes to write, the target file is not touched.
    if (data.isEmpty()) return;
    UNI::NahradSouborBezpecne(aSoubor, [&](TStream &s) { s.WriteBuffer(data.constData(), data.size()); });
}

namespace {
// The stored field names: at most 10 bytes in the table's encoding, whole characters, and
// unique (letter case aside), a name its cut makes equal to an earlier one ending in a number.
std::vector<QByteArray> NazvyPoli(const QStringList &nazvy, int kodovani) {
    constexpr int kNejvicBajtu = 10;
    std::vector<QByteArray> vysledek;
    QSet<QString> pouzite;
    for (const QString &n : nazvy) {
        QByteArray b = EsriText::Koduj(n, kodovani, kNejvicBajtu);
        // Each attempt cuts the original name again to leave room for the suffix. "POPIS_OBJEKTU"
        // is stored as "POPIS_OBJE"; a following "POPIS_OBJEKT2" is cut to the same bytes and
        // becomes "POPIS_OB_1".
        for (int k = 1; pouzite.contains(EsriText::Dekoduj(b, kodovani).toUpper()); ++k) {
            const QByteArray pripona = "_" + QByteArray::number(k);
            b = EsriText::Koduj(n, kodovani, kNejvicBajtu - int(pripona.size())) + pripona;
        }
        pouzite.insert(EsriText::Dekoduj(b, kodovani).toUpper());
        vysledek.push_back(b);
    }
    return vysledek;
}
}  // namespace

QByteArray tEsriShp::DataDbf(const QString &aSoubor, const QStringList &aSeznamVlastnosti) const {
    // An empty result means there is no table to write, not an error; failures are thrown.
    if (aSeznamVlastnosti.isEmpty()) return {};
    const int n = int(aSeznamVlastnosti.size());
    std::vector<tTypPole> typy(size_t(n), tTypPole::Zadny);
    // Starts at 1 so that a column holding only empty texts still gets a usable width.
    std::vector<int> sirky(size_t(n), 1);
    for (const auto &t : fShapes) {
        const auto *polozky = t->PolozkyTabulkyProExport();
        // A shape may have no attributes at all; it adds nothing to the types and widths but still
        // gets its row below.
        if (!polozky) continue;
        for (int i = 0; i < n; ++i) {
            auto it = polozky->constFind(aSeznamVlastnosti[i]);
            if (it == polozky->constEnd()) continue;
            int typVariantu;
            const tTypPole typ = TypHodnoty(*it, typVariantu);
            if (typ == tTypPole::Zadny)
                throw ExHortana(QStringLiteral("Neznámý typ dat při exportu dat do souboru .DBF (%1)").arg(typVariantu));
            typy[size_t(i)] = typ;
            // A text field is as wide as its longest value in bytes of the table's encoding.
            if (typ == tTypPole::Text)
                sirky[size_t(i)] = std::clamp(
                    int(std::max<qsizetype>(sirky[size_t(i)], EsriText::Koduj(it->toString(), fDbfKodovani, 1 << 20).size())),
                    1, 254);
        }
    }
    if (std::all_of(typy.begin(), typy.end(), [](tTypPole t) { return t == tTypPole::Zadny; })) return {};

    // shapelib writes to a path; the table is made in a private folder and then saved over
    // the target through the safe replacement.
    QTemporaryDir dir;
    if (!dir.isValid()) throw ExHortana(QStringLiteral("Nelze vytvořit dočasnou složku pro soubor \"%1\".").arg(aSoubor));
    const QString docasny = dir.filePath(QStringLiteral("tabulka.dbf"));
    // With an "LDID/" name shapelib keeps the encoding mark in the table header, so it travels
    // with the one file read back at the end.
    DBFHandle h = DBFCreateEx(QFile::encodeName(docasny).constData(), fDbfKodovani == kDbfKodovaniUtf8 ? "LDID/87" : "LDID/200");
    if (!h) throw ExHortana(QStringLiteral("Nelze vytvořit soubor \"%1\".").arg(aSoubor));
    // Closes the table when an exception leaves the function. It is declared after the temporary
    // folder and therefore destroyed before it, so the file is no longer open when the folder is
    // removed.
    struct tZavri {
        DBFHandle h;
        ~tZavri() {
            if (h) DBFClose(h);
        }
    } zavri{h};
    std::vector<int> indexPole(size_t(n), -1);
    // Names are made for the whole list, columns without values included, so that the positions
    // match the attribute list.
    const std::vector<QByteArray> nazvyPoli = NazvyPoli(aSeznamVlastnosti, fDbfKodovani);
    for (int i = 0; i < n; ++i) {
        const QByteArray &nazev = nazvyPoli[size_t(i)];
        const QString velky = aSeznamVlastnosti[i].toUpper();
        // The unit suffix of the full name, before its cut to 10 bytes, sets the decimals:
        // "Vymera_m2" gets 6, "Delka_m" gets 3, others 8. In a width of 18 with 8 decimals, 9
        // characters remain before the point, sign included.
        const int desetinnych = velky.endsWith(QStringLiteral("_M2")) ? 6 : velky.endsWith(QStringLiteral("_M")) ? 3 : 8;
        int pole = -1;
        switch (typy[size_t(i)]) {
        // Continues the outer loop, so the column gets no field and its index stays -1, which the
        // writing pass skips.
        case tTypPole::Zadny: continue;
        // Eleven characters hold the longest 32-bit value, -2147483648.
        case tTypPole::Cele: pole = DBFAddField(h, nazev.constData(), FTInteger, 11, 0); break;
        // Twenty characters hold every 64-bit integer, the sign of the lowest one included. The
        // field is FTDouble because the integer write takes only an int.
        case tTypPole::Cele64: pole = DBFAddField(h, nazev.constData(), FTDouble, 20, 0); break;
        case tTypPole::Desetinne: pole = DBFAddField(h, nazev.constData(), FTDouble, 18, desetinnych); break;
        case tTypPole::Text: pole = DBFAddField(h, nazev.constData(), FTString, sirky[size_t(i)], 0); break;
        }
        if (pole < 0) throw ExHortana(QStringLiteral("Nelze vytvořit pole \"%1\" v souboru .DBF.").arg(aSeznamVlastnosti[i]));
        indexPole[size_t(i)] = pole;
    }
    for (size_t z = 0; z < fShapes.size(); ++z) {
        // Rows are tied to shapes only by order: row z belongs to the shape with record number z +
        // 1. Every shape must therefore get a row, and they must be added in sequence.
        const int zaznam = int(z);
        const auto *polozky = fShapes[z]->PolozkyTabulkyProExport();
        for (int i = 0; i < n; ++i) {
            const int pole = indexPole[size_t(i)];
            if (pole < 0) continue;
            const QVariant *v = nullptr;
            if (polozky) {
                auto it = polozky->constFind(aSeznamVlastnosti[i]);
                if (it != polozky->constEnd()) v = &*it;
            }
            int ok = 1;
            if (!v) {
                // A missing value is written as NULL, which also creates the row of a shape
                // without attributes.
                ok = DBFWriteNULLAttribute(h, zaznam, pole);
            } else {
                int typVariantu;
                switch (TypHodnoty(*v, typVariantu)) {
                case tTypPole::Cele: ok = DBFWriteIntegerAttribute(h, zaznam, pole, v->toInt()); break;
                // 64-bit numbers pass through double, which is exact for whole numbers up to 2^53.
                case tTypPole::Cele64:
                case tTypPole::Desetinne: ok = DBFWriteDoubleAttribute(h, zaznam, pole, v->toDouble()); break;
                case tTypPole::Text: {
                    // The limit is in encoded bytes: "Žluť" takes 4 in Windows-1250 but 6 in
                    // UTF-8. The cut matters for texts over the 254-byte maximum.
                    const QByteArray b = EsriText::Koduj(v->toString(), fDbfKodovani, sirky[size_t(i)]);
                    ok = DBFWriteStringAttribute(h, zaznam, pole, b.constData());
                    break;
                }
                // The first pass has already thrown for such a value; the case keeps the switch
                // complete.
                case tTypPole::Zadny:
                    throw ExHortana(QStringLiteral("Neznámý typ dat při exportu dat do souboru .DBF (%1)").arg(typVariantu));
                }
            }
            // shapelib reports a number too wide for its field as a failure, but stores it cut.
            (void)ok;
        }
    }
    // The table must be closed before it is read back, because shapelib finishes writing the
    // header and the last row on closing. Clearing the handle then stops zavri from closing it a
    // second time.
    DBFClose(h);
    zavri.h = nullptr;
    QFile f(docasny);
    if (!f.open(QIODevice::ReadOnly)) throw ExHortana(QStringLiteral("Nelze otevřít soubor \"%1\".").arg(docasny));
    return f.readAll();
}
