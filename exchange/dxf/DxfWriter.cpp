/*
 * Turns a drawing in memory into the text of a DXF file: a chain of pairs, a group code on one
 * line and its value on the next, cut to what the chosen version can hold. SaveToData runs the
 * save: one writer takes the tables, blocks, entities and objects in that order, a second one the
 * header, and the header goes in front. Entities write themselves through Save, opening with the
 * common part from SaveZacatek. Handles are the state shared by all of this: HandleOf gives an
 * object one number for the whole save, so a record can name an owner that is written later.
 * Counts stand before the lists they announce, so whatever is left out or added has to be known
 * before the list starts.
 */
#include "exchange/dxf/DxfWriter.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>

#include "canvas/RPainter.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfHatch.h"
#include "exchange/dxf/DxfInsert.h"
#include "exchange/dxf/DxfMesh.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"
#include "exchange/dxf/DxfTables.h"
#include "exchange/dxf/DxfTexts.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
using V = tDxfVersion;

// Pads 5 to "  5" and 70 to " 70"; codes with three or more digits, such as 210 or 1071, stay as
// they are.
QByteArray KodNaText(int16_t k) {
    QByteArray b = QByteArray::number(k);
    // Group codes right-aligned in three places, as most writers do.
    if (b.size() < 3) b.prepend(QByteArray(3 - b.size(), ' '));
    return b;
}
} // namespace

// Gives a real number as text that reads the same in every locale: 2 becomes "2.0", 0.5 stays
// "0.5" and 1e20 becomes "1e+20", which needs no ".0" because the exponent already marks it as
// real.
QByteArray DxfCisloNaText(double v) {
    // Infinity and not-a-number have no numeric form a reader could parse, so they are written as
    // 0.0.
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    // to_chars always uses a point as the decimal sign and writes no terminating zero, hence the
    // length taken from r.ptr. Fifteen significant digits hide binary rounding: the sum 0.1 + 0.2
    // comes out as 0.3.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    QByteArray b(buf, r.ptr - buf);
    // A whole number still shows it is a real one.
    if (!b.contains('.') && !b.contains('e') && !b.contains("inf") && !b.contains("nan")) b += ".0";
    return b;
}

// Encodes a text value for the file. It must stay on a single line, because a raw line break would
// end the value and make the reader take the rest as the next group code.
QByteArray DxfTextNaBajty(const QString &aText, bool aUtf8) {
    QString t = aText;
    if (t.contains(u'\r') || t.contains(u'\n')) {
        // The pair CR LF goes first so that it gives one space; replacing the single characters
        // first would give two.
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(u'\r', u' ');
        t.replace(u'\n', u' ');
    }
    if (aUtf8) return t.toUtf8();
    QByteArray b;
    b.reserve(t.size());
    // Without UTF-8, a character that has a byte in code page 1250 is written as that byte, the
    // others as an escape with at least four hexadecimal digits: the Greek alpha becomes \U+03B1.
    for (QChar c : t) {
        unsigned char z;
        if (Kodovani::ZnakNa1250(c.unicode(), z)) b.append(static_cast<char>(z));
        else b += "\\U+" + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    }
    return b;
}

// ---------------------------------------------------------------------------------------
// tDxfWriter

void tDxfWriter::TryWriteHandle(int16_t GroupCode, uint64_t Value) {
    // Files before R13 get no handles from here. The argument is still evaluated by the caller, so
    // numbers may be used up there too, without any effect on the output. The value is hexadecimal
    // in capitals: 255 is written as FF.
    if (!R13()) return;
    WriteString(GroupCode, QString::number(Value, 16).toUpper());
}

// Subclass markers (code 100) split a record into the parts of its classes from R13 on; older
// files are written without them, so callers need not test the version.
void tDxfWriter::TryWriteSubclassMarker(const char *Value) {
    if (R13()) WriteString(100, QString::fromLatin1(Value));
}

void tDxfWriter::TryWriteSubclassMarker_2004(const char *Value) {
    if (fDxfVersion >= V::Dxf2004) WriteString(100, QString::fromLatin1(Value));
}

// The three coordinates have codes 10 apart: a point at 10 uses 10, 20 and 30, the extrusion at
// 210 uses 210, 220 and 230.
void tDxfWriter::WriteBod(int16_t k, const tDxfVector &p) {
    WriteDouble(k, p.x);
    WriteDouble(int16_t(k + 10), p.y);
    WriteDouble(int16_t(k + 20), p.z);
}

// Hands out the handle of an object, a new one at the first request and the same one afterwards,
// so the order in which an object is named and written does not matter. The key is the bare
// address: the object must live through the whole save and must be passed at the same address
// everywhere. Null and the document itself give 0, the value for no owner.
uint64_t tDxfWriter::HandleOf(const void *aObjekt) {
    if (!aObjekt || aObjekt == Dxf) return 0;
    auto it = fHandles.find(aObjekt);
    if (it != fHandles.end()) return it->second;
    const uint64_t h = fDalsiHandle++;
    fHandles.emplace(aObjekt, h);
    return h;
}

// Every pair is two lines closed by CR LF: code 70 with the value 1 gives " 70", a line end, "1"
// and another line end. The methods for reals and strings keep the same form.
void tAsciiDxfWriter::WriteInteger(int16_t GroupCode, int32_t Value) {
    Vystup += KodNaText(GroupCode);
    Vystup += "\r\n";
    Vystup += QByteArray::number(Value);
    Vystup += "\r\n";
}

void tAsciiDxfWriter::WriteDouble(int16_t GroupCode, double Value) {
    Vystup += KodNaText(GroupCode);
    Vystup += "\r\n";
    Vystup += DxfCisloNaText(Value);
    Vystup += "\r\n";
}

void tAsciiDxfWriter::WriteString(int16_t GroupCode, const QString &Value) {
    Vystup += KodNaText(GroupCode);
    Vystup += "\r\n";
    Vystup += DxfTextNaBajty(Value, Utf8());
    Vystup += "\r\n";
}

// ---------------------------------------------------------------------------------------
// Objects and entities

namespace {
// The owner written for an object: attributes belong to their block reference, not to the
// list that holds them.
const void *Vlastnik(const tDxfObject *o) {
    const tDxfObject *p = o->Parent;
    // A list whose parent is an entity holds attributes, so that entity is returned. For a list
    // belonging to the document or to a block the list itself is the owner, and ZaznamyBloku gives
    // the block record the handle of this very list.
    if (p && dynamic_cast<const tDxfEntities *>(p) && p->Parent && dynamic_cast<const tDxfEntity *>(p->Parent))
        return p->Parent;
    return p;
}

// The direction (0, 0, 1) is what a reader assumes when code 210 is missing, so it is left out.
// The comparison is exact; a direction off by a rounding error is written in full.
void ZapisExtruzi(tDxfWriter &w, const tDxfVector &e) {
    if (e.x == 0 && e.y == 0 && e.z == 1) return;
    w.WriteBod(210, e);
}

// Closes the run of vertices or attributes that code 66 announced. The end mark is a record of its
// own, with a fresh handle, the announcing entity as its owner and that entity's layer.
void ZapisSeqEnd(tDxfWriter &w, const tDxfEntity &vlastnik) {
    w.WriteString(0, QStringLiteral("SEQEND"));
    w.TryWriteHandle(5, w.NovyHandle());
    w.TryWriteHandle(330, w.HandleOf(&vlastnik));
    w.TryWriteSubclassMarker("AcDbEntity");
    w.WriteString(8, vlastnik.Layer ? vlastnik.Layer->Name : QStringLiteral("0"));
}

// A chain of points with bulges as an old POLYLINE with its vertices (files before the
// compact polyline and before the ellipse).
// Points in world coordinates (an ellipse's) are written without the entity's extrusion, which
// would make a reader take them as object coordinates once more.
void ZapisRetezJakoPolyline(tDxfWriter &w, const tDxfEntity &e, const std::vector<tDxfVector> &body,
                            const std::vector<double> &vydute, bool uzavrena, double elevace,
                            bool vlastniSouradnice = true) {
    e.SaveZacatek(w, "POLYLINE");
    w.TryWriteSubclassMarker("AcDb2dPolyline");
    // Code 66 tells the reader that VERTEX records follow up to SEQEND; without it the vertices
    // would not be taken as part of this polyline.
    w.WriteInteger(66, 1);
    w.WriteBod(10, {0, 0, elevace});
    w.WriteInteger(70, uzavrena ? 1 : 0);
    if (vlastniSouradnice) ZapisExtruzi(w, e.Extrusion);
    // The bulges are read with the index of the points, so vydute must be at least as long as
    // body. Both callers build the two at equal size.
    for (size_t i = 0; i < body.size(); ++i) {
        w.WriteString(0, QStringLiteral("VERTEX"));
        // These vertices have no object in memory, so each takes a new handle directly instead of
        // one kept under an address.
        w.TryWriteHandle(5, w.NovyHandle());
        w.TryWriteHandle(330, w.HandleOf(&e));
        w.TryWriteSubclassMarker("AcDbEntity");
        w.WriteString(8, e.Layer ? e.Layer->Name : QStringLiteral("0"));
        w.TryWriteSubclassMarker("AcDbVertex");
        w.TryWriteSubclassMarker("AcDb2dVertex");
        w.WriteBod(10, body[i]);
        if (vydute[i] != 0) w.WriteDouble(42, vydute[i]);
        w.WriteInteger(70, 0);
    }
    ZapisSeqEnd(w, e);
}
} // namespace

// An object without a parent gets no owner pair at all, which differs from an owner written as 0.
void tDxfObject::Save(tDxfWriter &w) const {
    w.TryWriteHandle(5, w.HandleOf(this));
    if (Parent) w.TryWriteHandle(330, w.HandleOf(Vlastnik(this)));
}

// Writes what all entities share, in the order the format expects: type name, handle, owner, the
// AcDbEntity marker, layer and colour. It has to be the first call in an entity's Save, before the
// marker of its own class. An entity without a layer goes to layer "0", which Vrstvy makes sure
// exists.
void tDxfEntity::SaveZacatek(tDxfWriter &w, const char *aJmeno) const {
    w.WriteString(0, QString::fromLatin1(aJmeno));
    tDxfObject::Save(w);
    w.TryWriteSubclassMarker("AcDbEntity");
    w.WriteString(8, Layer ? Layer->Name : QStringLiteral("0"));
    // Colour 256 means "by layer", which is also what a missing code 62 means.
    if (Color != 256) w.WriteInteger(62, Color);
    // A true colour is kept whenever the colour number alone would not give it.
    if (w.Verze() >= V::Dxf2004 && ColorRgb >= 0 &&
        !(Color >= 1 && Color <= 255 && DxfAciBarvy[Color] == ColorRgb))
        w.WriteInteger(420, static_cast<int32_t>(DxfProhodRB(ColorRgb)));
    // The opacity fills the low byte and the byte 2 at the top says that a value is present: 128
    // is written as 33554560 (0x2000080). The values 0 and 255 write nothing.
    if (w.Verze() >= V::Dxf2004 && Opacity != 0 && Opacity != 255) w.WriteInteger(440, Opacity + 0x2000000);
}

// Entities are written in the order of the list. One that the file version cannot express returns
// from its own Save without writing anything.
void tDxfEntities::Save(tDxfWriter &w) const {
    for (const tDxfEntity *e : fList) e->Save(w);
}

void tDxfLine::Save(tDxfWriter &w) const {
    SaveZacatek(w, "LINE");
    w.TryWriteSubclassMarker("AcDbLine");
    w.WriteBod(10, St);
    w.WriteBod(11, En);
}

void tDxfPoint::Save(tDxfWriter &w) const {
    SaveZacatek(w, "POINT");
    w.TryWriteSubclassMarker("AcDbPoint");
    w.WriteBod(10, Center);
    ZapisExtruzi(w, Extrusion);
}

// Circles and arcs share this method. An arc is a circle record continued by an AcDbArc part with
// its two angles, so the angles must come after the second marker. The cast relies on type 15
// being reported by tDxfArc objects alone.
void tDxfKruhovaEntita::Save(tDxfWriter &w) const {
    SaveZacatek(w, GetInternalEntityType() == 15 ? "ARC" : "CIRCLE");
    w.TryWriteSubclassMarker("AcDbCircle");
    w.WriteBod(10, Center);
    w.WriteDouble(40, Radius);
    ZapisExtruzi(w, Extrusion);
    if (GetInternalEntityType() == 15) {
        const auto *a = static_cast<const tDxfArc *>(this);
        w.TryWriteSubclassMarker("AcDbArc");
        w.WriteDouble(50, a->StartAngle);
        w.WriteDouble(51, a->EndAngle);
    }
}

void tDxfEllipse::Save(tDxfWriter &w) const {
    if (w.R13()) {
        SaveZacatek(w, "ELLIPSE");
        w.TryWriteSubclassMarker("AcDbEllipse");
        w.WriteBod(10, Center);
        w.WriteBod(11, MajorAxis);
        ZapisExtruzi(w, Extrusion);
        w.WriteDouble(40, Ratio);
        w.WriteDouble(41, StartAngle);
        w.WriteDouble(42, EndAngle);
        return;
    }
    // Older files have no ellipse: 65 points along it.
    const tDxfVector minor = VedlejsiPoloosa();
    // The span is divided into 64 equal steps of the ellipse parameter: i = 0 is the start, i = 32
    // the middle and i = 64 the end. Both ends are among the points, so the chain is written as
    // open and a full turn simply ends where it began.
    const double span = DxfRozpetiOblouku(StartAngle, EndAngle);
    std::vector<tDxfVector> body(65);
    for (int i = 0; i <= 64; ++i) {
        const double t = StartAngle + span * i / 64;
        body[size_t(i)] = {Center.x + MajorAxis.x * std::cos(t) + minor.x * std::sin(t),
                           Center.y + MajorAxis.y * std::cos(t) + minor.y * std::sin(t), Center.z};
    }
    ZapisRetezJakoPolyline(w, *this, body, std::vector<double>(65, 0.0), false, 0, false);
}

void tDxfSolid::Save(tDxfWriter &w) const {
    SaveZacatek(w, "SOLID");
    w.TryWriteSubclassMarker("AcDbTrace");
    // Corner i has the codes 10 + i, 20 + i and 30 + i; the third corner (i = 2) uses 12, 22 and
    // 32.
    for (int i = 0; i < 4; ++i) w.WriteBod(int16_t(10 + i), Points[i]);
    ZapisExtruzi(w, Extrusion);
}

void tDxf3DFace::Save(tDxfWriter &w) const {
    SaveZacatek(w, "3DFACE");
    w.TryWriteSubclassMarker("AcDbFace");
    for (int i = 0; i < 4; ++i) w.WriteBod(int16_t(10 + i), Corners[i]);
    w.WriteInteger(70, Flags);
}

void tDxfVertex::Save(tDxfWriter &w) const {
    SaveZacatek(w, "VERTEX");
    w.TryWriteSubclassMarker("AcDbVertex");
    const auto *p = dynamic_cast<const tDxfPolyLine *>(Parent);
    // The class of a vertex follows from the flags of the polyline that holds it. The bits are
    // tested in the same order as in tDxfPolyLine::Save, 64, then 16, then 8, so that the markers
    // of a polyline and its vertices agree. A vertex whose parent is no polyline counts as a 2D
    // one.
    const uint8_t f = p ? p->Flags : 0;
    if (f & 64) w.TryWriteSubclassMarker(JeZaznamPlochy() ? "AcDbFaceRecord" : "AcDbPolyFaceMeshVertex");
    else if (f & 16) w.TryWriteSubclassMarker("AcDbPolygonMeshVertex");
    else if (f & 8) w.TryWriteSubclassMarker("AcDb3dPolylineVertex");
    else w.TryWriteSubclassMarker("AcDb2dVertex");
    w.WriteBod(10, Point);
    if (Bulge != 0) w.WriteDouble(42, Bulge);
    w.WriteInteger(70, Flags);
    // Up to four vertex numbers go to the codes 71 to 74. Zero means an unused place and is
    // skipped, so a triangle with its numbers in the first three places writes 71, 72 and 73.
    for (int i = 0; i < 4; ++i)
        if (Vertexy[i] != 0) w.WriteInteger(int16_t(71 + i), Vertexy[i]);
}

void tDxfVertices::Save(tDxfWriter &w) const {
    for (const auto &v : fList) v->Save(w);
}

// Writes the polyline head, then each vertex as a record of its own and finally SEQEND. The three
// parts must stay together, since nothing but the order of records ties the vertices to the head.
void tDxfPolyLine::Save(tDxfWriter &w) const {
    SaveZacatek(w, "POLYLINE");
    if (Flags & 64) w.TryWriteSubclassMarker("AcDbPolyFaceMesh");
    else if (Flags & 16) w.TryWriteSubclassMarker("AcDbPolygonMesh");
    else if (Flags & 8) w.TryWriteSubclassMarker("AcDb3dPolyline");
    else w.TryWriteSubclassMarker("AcDb2dPolyline");
    w.WriteInteger(66, 1);
    // A 2D polyline keeps its elevation in the height of its own point.
    w.WriteBod(10, {0, 0, Flags & (8 | 16 | 64) ? 0.0 : Elevation});
    w.WriteInteger(70, Flags);
    // The counts in the two mesh directions and the smoothing counts have a meaning for meshes
    // only; for a plain polyline they are left out.
    if (Flags & (16 | 64)) {
        w.WriteInteger(71, MVertexCount);
        w.WriteInteger(72, NVertexCount);
        w.WriteInteger(73, MSmoothCount);
        w.WriteInteger(74, NSmoothCount);
    }
    ZapisExtruzi(w, Extrusion);
    Vertices.Save(w);
    ZapisSeqEnd(w, *this);
}

void tDxfLwPolyLine::Save(tDxfWriter &w) const {
    // The compact polyline exists from R14 on. For older versions it is unpacked into points with
    // bulges and written as POLYLINE with separate VERTEX records.
    if (w.Verze() < V::DxfR14) {
        std::vector<tDxfVector> body(Vertices.size());
        std::vector<double> vydute(Vertices.size());
        for (size_t i = 0; i < Vertices.size(); ++i) {
            body[i] = {Vertices[i].x, Vertices[i].y, Elevation};
            vydute[i] = Vertices[i].bulge;
        }
        // Of the flags just bit 1, the closed polyline, is carried over to the old form. The
        // elevation goes both to the head and to the height of every point.
        ZapisRetezJakoPolyline(w, *this, body, vydute, Flags & 1, Elevation);
        return;
    }
    SaveZacatek(w, "LWPOLYLINE");
    w.TryWriteSubclassMarker("AcDbPolyline");
    // The reader takes this many vertices, so the number must match the loop below. The vertices
    // have no height of their own; code 38 holds one elevation for them all.
    w.WriteInteger(90, static_cast<int32_t>(Vertices.size()));
    w.WriteInteger(70, Flags);
    if (Elevation != 0) w.WriteDouble(38, Elevation);
    for (const tDxfPackedVertex &v : Vertices) {
        w.WriteDouble(10, v.x);
        w.WriteDouble(20, v.y);
        // The bulge belongs to the vertex whose 10 and 20 stand just before it, so it must follow
        // them at once. A straight segment has bulge 0 and writes nothing.
        if (v.bulge != 0) w.WriteDouble(42, v.bulge);
    }
    ZapisExtruzi(w, Extrusion);
}

void tDxfText::Save(tDxfWriter &w) const {
    SaveZacatek(w, "TEXT");
    w.TryWriteSubclassMarker("AcDbText");
    w.WriteBod(10, St);
    w.WriteDouble(40, Height);
    w.WriteString(1, Text);
    if (Rotation != 0) w.WriteDouble(50, Rotation);
    if (XScaleFactor != 1) w.WriteDouble(41, XScaleFactor);
    if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
    w.WriteInteger(72, JustHor);
    w.WriteBod(11, En);
    ZapisExtruzi(w, Extrusion);
    // The format has the AcDbText marker twice in a TEXT record: the vertical alignment in code 73
    // belongs to the second part. Moving 73 up to 72 would put it in the wrong part.
    w.TryWriteSubclassMarker("AcDbText");
    w.WriteInteger(73, JustVert);
}

void tDxfMtext::Save(tDxfWriter &w) const {
    if (!w.R13()) {
        // Older files have only single-line texts: the plain text at the insertion point.
        const tFormatMTextu f = RozeberFormatMTextu(Text);
        SaveZacatek(w, "TEXT");
        w.WriteBod(10, InsertionPoint);
        w.WriteDouble(40, Height);
        w.WriteString(1, f.Text);
        // The angle in degrees comes from the direction of the text axis in the drawing plane: (0,
        // 1) gives 90 and (1, 1) gives 45. A direction without x and y has no angle and counts as
        // 0.
        const double u = (AxisDirection.x != 0 || AxisDirection.y != 0)
                             ? std::atan2(AxisDirection.y, AxisDirection.x) * 180 / kPi
                             : 0;
        if (u != 0) w.WriteDouble(50, u);
        if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
        return;
    }
    SaveZacatek(w, "MTEXT");
    w.TryWriteSubclassMarker("AcDbMText");
    w.WriteBod(10, InsertionPoint);
    w.WriteDouble(40, Height);
    w.WriteDouble(41, ReferenceRectangleWidth);
    // 0 draws as bottom left, which the files call 7.
    w.WriteInteger(71, AttachmentPoint >= 1 && AttachmentPoint <= 9 ? AttachmentPoint : 7);
    // Long text is cut into pieces of 250 characters under code 3, and the rest closes it under
    // code 1. A text of 600 characters gives two pieces of 250 and a rest of 100; exactly 250
    // characters go whole under code 1. The strict comparison makes sure that something is left
    // for the end.
    qsizetype od = 0;
    while (Text.size() - od > 250) {
        w.WriteString(3, Text.mid(od, 250));
        od += 250;
    }
    // The loop leaves at least one character of any text that has some, so this test fails for an
    // empty text alone, which then writes no text pair.
    if (od < Text.size()) w.WriteString(1, Text.mid(od));
    if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
    ZapisExtruzi(w, Extrusion);
    if (AxisDirection.x != 0 || AxisDirection.y != 0 || AxisDirection.z != 0) w.WriteBod(11, AxisDirection);
    // A factor of 1 is the default and is not written; zero and negative factors are dropped
    // because no line spacing can be made from them.
    if (LineSpacingFactor != 1 && LineSpacingFactor > 0) w.WriteDouble(44, LineSpacingFactor);
}

void tDxfAttrib::Save(tDxfWriter &w) const {
    SaveZacatek(w, "ATTRIB");
    w.TryWriteSubclassMarker("AcDbText");
    w.WriteBod(10, InsertionPoint);
    w.WriteDouble(40, Height);
    w.WriteString(1, Text);
    // As in the MTEXT fallback for older files, the rotation is derived from the axis direction,
    // here for every version.
    const double u = (AxisDirection.x != 0 || AxisDirection.y != 0)
                         ? std::atan2(AxisDirection.y, AxisDirection.x) * 180 / kPi
                         : 0;
    if (u != 0) w.WriteDouble(50, u);
    if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
    // The tag and the flags belong to the attribute part of the record, the text itself to the
    // AcDbText part before it.
    w.TryWriteSubclassMarker("AcDbAttribute");
    w.WriteString(2, Tag);
    w.WriteInteger(70, Flag);
}

void tDxfInsert::Save(tDxfWriter &w) const {
    SaveZacatek(w, "INSERT");
    // An array stays one reference with its counts and spacings.
    const bool pole = JePole();
    w.TryWriteSubclassMarker(pole ? "AcDbMInsertBlock" : "AcDbBlockReference");
    // This one flag decides both about code 66 and about the closing SEQEND. The two must agree: a
    // reader told of attributes looks for the end mark.
    const bool atributy = Attributes->Count() > 0;
    if (atributy) w.WriteInteger(66, 1);
    w.WriteString(2, Name);
    w.WriteBod(10, Point);
    // Scales of 1 and a rotation of 0 are the defaults of the format and are left out.
    if (Scale.x != 1) w.WriteDouble(41, Scale.x);
    if (Scale.y != 1) w.WriteDouble(42, Scale.y);
    if (Scale.z != 1) w.WriteDouble(43, Scale.z);
    if (Rotation != 0) w.WriteDouble(50, Rotation);
    if (pole) {
        w.WriteInteger(70, ColumnCount);
        w.WriteInteger(71, RowCount);
        w.WriteDouble(44, ColumnSpacing);
        w.WriteDouble(45, RowSpacing);
    }
    ZapisExtruzi(w, Extrusion);
    if (!atributy) return;
    Attributes->Save(w);
    ZapisSeqEnd(w, *this);
}

void tDxfSpline::Save(tDxfWriter &w) const {
    if (!w.R13()) return; // files before R13 have no spline
    SaveZacatek(w, "SPLINE");
    w.TryWriteSubclassMarker("AcDbSpline");
    ZapisExtruzi(w, Extrusion);
    // A spline counts as rational when at least one weight differs from 1. With no weights, or
    // with all of them equal to 1, the weights are not written; otherwise bit 4 is set in the
    // flags and all of them follow.
    bool vahy = false;
    for (double v : Weights) vahy |= v != 1;
    w.WriteInteger(70, Flags | (vahy ? 4 : 0));
    w.WriteInteger(71, Degree);
    // The counts of knots, control points and fit points come before the lists. A repeated 40, 10
    // or 11 has no index in the file, so each list must be written whole and in its own order.
    w.WriteInteger(72, static_cast<int32_t>(KnotValues.size()));
    w.WriteInteger(73, static_cast<int32_t>(ControlPoints.size()));
    w.WriteInteger(74, static_cast<int32_t>(FitPoints.size()));
    w.WriteDouble(42, KnotTolerance);
    w.WriteDouble(43, ControlPointTolerance);
    w.WriteDouble(44, FitTolerance);
    if (StartTangent.x != 0 || StartTangent.y != 0 || StartTangent.z != 0) w.WriteBod(12, StartTangent);
    if (EndTangent.x != 0 || EndTangent.y != 0 || EndTangent.z != 0) w.WriteBod(13, EndTangent);
    for (double k : KnotValues) w.WriteDouble(40, k);
    if (vahy)
        for (double v : Weights) w.WriteDouble(41, v);
    for (const tDxfVector &p : ControlPoints) w.WriteBod(10, p);
    for (const tDxfVector &p : FitPoints) w.WriteBod(11, p);
}

void tDxfHatchBoundary_Polyline::Save(tDxfWriter &w) const {
    // The flag in code 72 holds for the whole path. One curved segment is therefore enough for
    // every vertex to get a code 42, the straight ones with 0.
    bool vydute = false;
    for (const auto &v : Vertices) vydute |= v.bulge != 0;
    w.WriteInteger(92, 2);
    w.WriteInteger(72, vydute ? 1 : 0);
    w.WriteInteger(73, IsClosed ? 1 : 0);
    w.WriteInteger(93, static_cast<int32_t>(Vertices.size()));
    for (const auto &v : Vertices) {
        w.WriteDouble(10, v.x);
        w.WriteDouble(20, v.y);
        if (vydute) w.WriteDouble(42, v.bulge);
    }
    // Code 97 counts the source objects of the path. None are kept, but the zero has to be there
    // to close the path data.
    w.WriteInteger(97, 0);
}

void tDxfHatchBoundary_Edges::Save(tDxfWriter &w) const {
    w.WriteInteger(92, 1);
    w.WriteInteger(93, static_cast<int32_t>(Edges.size()));
    // The edge type in 72 tells the reader how to take the codes after it, so it comes before the
    // data of each edge. The edges are used without a null test: tDxfHatch::Save lets no path with
    // an empty edge pointer get here.
    for (const auto &e : Edges) {
        w.WriteInteger(72, e->EdgeType);
        e->Save(w);
    }
    w.WriteInteger(97, 0);
}

void tDxfHatchBoundary_EdgeLine::Save(tDxfWriter &w) const {
    w.WriteDouble(10, St.x);
    w.WriteDouble(20, St.y);
    w.WriteDouble(11, En.x);
    w.WriteDouble(21, En.y);
}

void tDxfHatchBoundary_EdgeArc::Save(tDxfWriter &w) const {
    w.WriteDouble(10, Center.x);
    w.WriteDouble(20, Center.y);
    w.WriteDouble(40, Radius);
    w.WriteDouble(50, StartAngle);
    w.WriteDouble(51, EndAngle);
    w.WriteInteger(73, CounterClockwise ? 1 : 0);
}

void tDxfHatchBoundary_EdgeEllipse::Save(tDxfWriter &w) const {
    w.WriteDouble(10, Center.x);
    w.WriteDouble(20, Center.y);
    w.WriteDouble(11, MajorAxis.x);
    w.WriteDouble(21, MajorAxis.y);
    w.WriteDouble(40, Ratio);
    w.WriteDouble(50, StartAngle);
    w.WriteDouble(51, EndAngle);
    w.WriteInteger(73, CounterClockwise ? 1 : 0);
}

void tDxfHatchBoundary_EdgeSpline::Save(tDxfWriter &w) const {
    bool vahy = false;
    for (double v : Weights) vahy |= v != 1;
    w.WriteInteger(94, Degree);
    w.WriteInteger(73, vahy ? 1 : 0);
    w.WriteInteger(74, 0);
    w.WriteInteger(95, static_cast<int32_t>(KnotValues.size()));
    w.WriteInteger(96, static_cast<int32_t>(ControlPoints.size()));
    for (double k : KnotValues) w.WriteDouble(40, k);
    // Unlike in the SPLINE entity, a weight stands right after its control point, under code 42.
    // When there are fewer weights than points, the missing ones count as 1, so that every point
    // of a rational edge has its weight.
    for (size_t i = 0; i < ControlPoints.size(); ++i) {
        w.WriteDouble(10, ControlPoints[i].x);
        w.WriteDouble(20, ControlPoints[i].y);
        if (vahy) w.WriteDouble(42, i < Weights.size() ? Weights[i] : 1.0);
    }
    // Fit points and end tangents are part of the edge from version 2010 on. The 97 here counts
    // the fit points of this edge, while the 97 at the end of the path counts source objects.
    if (w.Verze() >= V::Dxf2010) {
        w.WriteInteger(97, static_cast<int32_t>(FitPoints.size()));
        for (const tDxfVector &p : FitPoints) {
            w.WriteDouble(11, p.x);
            w.WriteDouble(21, p.y);
        }
        w.WriteDouble(12, StartTangent.x);
        w.WriteDouble(22, StartTangent.y);
        w.WriteDouble(13, EndTangent.x);
        w.WriteDouble(23, EndTangent.y);
    }
}

void tDxfHatch::Save(tDxfWriter &w) const {
    if (w.Verze() < V::Dxf2000) return; // hatches came with AutoCAD 2000 files
    // Paths that cannot be written (unknown kinds, unknown edges) are left out.
    std::vector<const tDxfHatchBoundary *> cesty;
    // The paths are picked before anything is written, because code 91 has to give the number that
    // really follows. A path of edges is dropped when it has no edges or when a single one of them
    // is null.
    for (const auto &b : Boundaries) {
        if (!b) continue;
        if (auto *e = dynamic_cast<const tDxfHatchBoundary_Edges *>(b.get())) {
            bool uplna = !e->Edges.empty();
            for (const auto &h : e->Edges) uplna &= h != nullptr;
            if (!uplna) continue;
        }
        cesty.push_back(b.get());
    }
    SaveZacatek(w, "HATCH");
    w.TryWriteSubclassMarker("AcDbHatch");
    w.WriteBod(10, {0, 0, Elevation});
    // The extrusion is written here even when it is (0, 0, 1), unlike in the other entities.
    w.WriteBod(210, Extrusion);
    // A hatch needs a pattern name in the file; a nameless one gets SOLID or USER according to its
    // filling.
    w.WriteString(2, PatternName.isEmpty() ? QString::fromLatin1(SolidFill ? "SOLID" : "USER") : PatternName);
    w.WriteInteger(70, SolidFill ? 1 : 0);
    w.WriteInteger(71, 0);
    w.WriteInteger(91, static_cast<int32_t>(cesty.size()));
    for (const tDxfHatchBoundary *b : cesty) b->Save(w);
    w.WriteInteger(75, HatchStyle);
    w.WriteInteger(76, 1);
    // Angle, scale and pattern lines are written for pattern hatches alone; a solid filling goes
    // straight on to the seed points.
    if (!SolidFill) {
        w.WriteDouble(52, PatternAngle);
        // A scale of 0 would shrink the pattern to nothing, so it is replaced by 1.
        w.WriteDouble(41, PatternScale != 0 ? PatternScale : 1.0);
        w.WriteInteger(77, 0);
        w.WriteInteger(78, static_cast<int32_t>(Patterns->fCary.size()));
        for (const auto &r : Patterns->fCary) {
            w.WriteDouble(53, r->UhelStupnu);
            w.WriteDouble(43, r->OriginX);
            w.WriteDouble(44, r->OriginY);
            // The offset is kept along and across the line: back to drawing axes.
            const double a = r->UhelStupnu * kPi / 180;
            // Turns the offset by the angle of the line. For a line at 90 degrees with 0 along and
            // 5 across it gives x = 0 * 0 - 5 * 1 = -5 and y = 0 * 1 + 5 * 0 = 0, a step of 5 to
            // the left.
            w.WriteDouble(45, r->DeltaX * std::cos(a) - r->DeltaY * std::sin(a));
            w.WriteDouble(46, r->DeltaX * std::sin(a) + r->DeltaY * std::cos(a));
            w.WriteInteger(79, static_cast<int32_t>(r->fCarky.size()));
            for (double d : r->fCarky) w.WriteDouble(49, d);
        }
    }
    w.WriteInteger(98, 0);
}

void tDxfMesh::Save(tDxfWriter &w) const {
    if (w.Verze() < V::Dxf2000) return; // files before AutoCAD 2000 have no mesh
    SaveZacatek(w, "MESH");
    w.TryWriteSubclassMarker("AcDbSubDMesh");
    w.WriteInteger(71, 2);
    w.WriteInteger(72, 0);
    w.WriteInteger(91, 0);
    w.WriteInteger(92, static_cast<int32_t>(Vertices.size()));
    for (const tDxfVector &p : Vertices) w.WriteBod(10, p);
    // Code 93 gives the length of the number list, not the number of faces. In the format a face
    // is its corner count followed by the vertex indices, so one quadrilateral takes five numbers.
    w.WriteInteger(93, static_cast<int32_t>(FacesData.size()));
    for (int32_t i : FacesData) w.WriteInteger(90, i);
    // Two vertex indices make an edge: 24 numbers are 12 edges. An odd number at the end is
    // ignored both by this division and by the loop condition below, so the count and the list
    // agree.
    const int32_t hran = static_cast<int32_t>(EdgesData.size() / 2);
    w.WriteInteger(94, hran);
    for (size_t i = 0; i + 1 < EdgesData.size(); i += 2) {
        w.WriteInteger(90, EdgesData[i]);
        w.WriteInteger(90, EdgesData[i + 1]);
    }
    // Readers pair the crease values with the edges one to one: one value per edge, all 0
    // (no crease), as we draw the base cage and keep no creases of a drawing read.
    w.WriteInteger(95, hran);
    for (int32_t i = 0; i < hran; ++i) w.WriteDouble(140, 0.0);
    // No sub-entity overrides its properties.
    w.WriteInteger(90, 0);
}

// ---------------------------------------------------------------------------------------
// The document

namespace {

// Recognises the two layout blocks regardless of case. They are written from the document's own
// entity lists, so Bloky and ZaznamyBloku both skip blocks of these names; the two must use the
// same test, or a block would lack its record. A longer name such as *Paper_Space0 is an ordinary
// block.
bool JeStandardniBlok(const QString &n) {
    return n.compare(QLatin1String("*Model_Space"), Qt::CaseInsensitive) == 0 ||
           n.compare(QLatin1String("*Paper_Space"), Qt::CaseInsensitive) == 0;
}

// Every text style the entities name, upper-cased, in the order met.
void PridejStylyEntit(const tDxfEntities &ee, QStringList &styly) {
    for (const tDxfEntity *e : ee.Items()) {
        // Stays empty for entities without a text style. For a block reference the search goes
        // into its attributes, which add their styles to the same list. A name keeps the spelling
        // first met, and later ones differing just in case are not added.
        QString s;
        if (auto *t = dynamic_cast<const tDxfText *>(e)) s = t->StyleName;
        else if (auto *m = dynamic_cast<const tDxfMtext *>(e)) s = m->StyleName;
        else if (auto *i = dynamic_cast<const tDxfInsert *>(e)) PridejStylyEntit(*i->Attributes, styly);
        if (!s.isEmpty() && !styly.contains(s, Qt::CaseInsensitive)) styly << s;
    }
}

// The file name (without folder) of the installed font that draws the face, when any.
QString SouborPisma(const QString &aRodina, bool aTucne, bool aKurziva) {
    // An empty result means that no file was found; the caller then falls back to the name stored
    // in the style.
    if (!DxfFonty::JeDatabazePisem()) return {};
    tRPainterFontData &data = RPainter::GetFontData();
    QString rodina = aRodina;
    int vaha = aTucne ? 700 : 400, sirka = 5;
    tStylPisma styl = aKurziva ? spKurziva : spNormalni;
    // The face may be a name that includes weight or style and not a family. The lookup then fills
    // in the family, weight, style and width, which replace the values set above for the metrics
    // query.
    if (!data.FontExists(rodina)) {
        bool existuje = false;
        data.GetGdiFontData(aRodina, aTucne, aKurziva, existuje, vaha, styl, sirka, rodina);
        if (!existuje) return {};
    }
    TRPainterFontMetrics m;
    if (!data.GetMetrics(rodina, vaha, styl, sirka, m) || m.FileName.isEmpty()) return {};
    return QFileInfo(m.FileName).fileName();
}

// Writes the sections of one document into one writer. It holds references, so the document and
// the writer must outlive it. The sections are called in the order tables, blocks, entities,
// objects, which is their order in the file.
class tZapisDokumentu {
public:
    tZapisDokumentu(const tDxf &d, tAsciiDxfWriter &w) : d(d), w(w) {}

    void Tabulky() {
        w.Kod_Section();
        w.WriteString(2, QStringLiteral("TABLES"));
        // Files before R13 get just the line types, layers and text styles; the tables around them
        // are written from R13 on. Line types come before layers, since each layer names one.
        if (w.R13()) Vporty();
        Ltypy();
        Vrstvy();
        Styly();
        if (w.R13()) {
            Tabulka("VIEW", d.Views.get(), 0, [] {});
            Tabulka("UCS", d.Ucss.get(), 0, [] {});
            Appidy();
            Kotovani();
            ZaznamyBloku();
        }
        w.Kod_EndSec();
    }

    void Bloky() {
        w.Kod_Section();
        w.WriteString(2, QStringLiteral("BLOCKS"));
        if (w.R13()) {
            // The model space block is written as an empty shell: its entities follow in the
            // ENTITIES section and would be doubled here.
            Blok(QStringLiteral("*Model_Space"), d.Entities.get(), nullptr, {});
            Blok(QStringLiteral("*Paper_Space"), d.PaperSpace.get(), nullptr, {});
        }
        for (int i = 0; i < d.Blocks->Count(); ++i) {
            const tDxfBlock *b = d.Blocks->GetItem(i);
            if (JeStandardniBlok(b->Name)) continue;
            // The entity list is passed twice, once as the identity of the block record and once
            // as the content to write.
            Blok(b->Name, b->Entities.get(), b->Entities.get(), b->Base);
        }
        w.Kod_EndSec();
    }

    void Entity() {
        w.Kod_Section();
        w.WriteString(2, QStringLiteral("ENTITIES"));
        // Entities whose parent is this list name its handle as their owner, the same handle that
        // the *Model_Space record carries.
        d.Entities->Save(w);
        w.Kod_EndSec();
    }

    void Objekty() {
        if (!w.R13()) return;
        w.Kod_Section();
        w.WriteString(2, QStringLiteral("OBJECTS"));
        // Both handles are drawn in advance, because the root dictionary names the group
        // dictionary before that one is written. The root comes first and has owner 0; the group
        // dictionary has no entries and names the root as its owner.
        const uint64_t koren = w.NovyHandle(), skupiny = w.NovyHandle();
        w.WriteString(0, QStringLiteral("DICTIONARY"));
        w.TryWriteHandle(5, koren);
        w.TryWriteHandle(330, 0);
        w.TryWriteSubclassMarker("AcDbDictionary");
        w.WriteString(3, QStringLiteral("ACAD_GROUP"));
        w.TryWriteHandle(350, skupiny);
        w.WriteString(0, QStringLiteral("DICTIONARY"));
        w.TryWriteHandle(5, skupiny);
        w.TryWriteHandle(330, koren);
        w.TryWriteSubclassMarker("AcDbDictionary");
        w.Kod_EndSec();
    }

private:
    template <typename F> void Tabulka(const char *jmeno, const void *objekt, int pocet, F &&polozky) {
        w.WriteString(0, QStringLiteral("TABLE"));
        w.WriteString(2, QString::fromLatin1(jmeno));
        w.TryWriteHandle(5, w.HandleOf(objekt));
        w.TryWriteHandle(330, 0);
        w.TryWriteSubclassMarker("AcDbSymbolTable");
        // The count stands before the entries, so the caller has to work it out beforehand,
        // including the default entries that polozky adds.
        w.WriteInteger(70, pocet);
        if (std::strcmp(jmeno, "DIMSTYLE") == 0) w.TryWriteSubclassMarker_2004("AcDbDimStyleTable");
        // A table in progress is closed also when an entry fails.
        struct tKonec {
            tAsciiDxfWriter &w;
            ~tKonec() { w.WriteString(0, QStringLiteral("ENDTAB")); }
        } konec{w};
        polozky();
    }

    void Zaznam(const char *druh, const char *znacka, uint64_t handle, const void *tabulka, const QString &jmeno,
                int flags = 0, int16_t kodHandlu = 5) {
        w.WriteString(0, QString::fromLatin1(druh));
        // The handle normally has code 5. Dimension styles pass 105, the code the format reserves
        // for their handles.
        w.TryWriteHandle(kodHandlu, handle);
        w.TryWriteHandle(330, w.HandleOf(tabulka));
        w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
        w.TryWriteSubclassMarker(znacka);
        w.WriteString(2, jmeno);
        w.WriteInteger(70, flags);
    }

    void Vporty() {
        const int n = d.VPorts->Count();
        // A drawing without viewports gets a single *ACTIVE one over the whole screen, from (0, 0)
        // to (1, 1). The count takes the same decision as the test at the end of the entries.
        Tabulka("VPORT", d.VPorts.get(), n ? n : 1, [&] {
            auto zapis = [&](uint64_t h, const QString &jmeno, tDxfVector2 ll, tDxfVector2 ur, tDxfVector2 c) {
                Zaznam("VPORT", "AcDbViewportTableRecord", h, d.VPorts.get(), jmeno);
                w.WriteDouble(10, ll.x);
                w.WriteDouble(20, ll.y);
                w.WriteDouble(11, ur.x);
                w.WriteDouble(21, ur.y);
                w.WriteDouble(12, c.x);
                w.WriteDouble(22, c.y);
            };
            for (int i = 0; i < n; ++i) {
                const tDxfVPort *v = d.VPorts->GetItem(i);
                zapis(w.HandleOf(v), v->Name, v->LowerLeftCorner, v->UpperRightCorner, v->Center);
            }
            if (n == 0) zapis(w.NovyHandle(), QStringLiteral("*ACTIVE"), {0, 0}, {1, 1}, {0, 0});
        });
    }

    void Ltypy() {
        const auto &typy = d.LTypes->Items();
        // Collects which of the three line types every file needs are absent. With only CONTINUOUS
        // stored, BYBLOCK and BYLAYER are added and the table announces 1 + 2 = 3 entries. The
        // lookup needs map keys in capitals.
        QStringList chybi;
        for (const char *s : {"BYBLOCK", "BYLAYER", "CONTINUOUS"})
            if (!typy.count(QString::fromLatin1(s))) chybi << QString::fromLatin1(s);
        Tabulka("LTYPE", d.LTypes.get(), int(typy.size() + size_t(chybi.size())), [&] {
            auto zapis = [&](uint64_t h, const QString &jmeno, const QString &popis) {
                Zaznam("LTYPE", "AcDbLinetypeTableRecord", h, d.LTypes.get(),
                       jmeno == QLatin1String("BYBLOCK") ? QStringLiteral("ByBlock")
                       : jmeno == QLatin1String("BYLAYER") ? QStringLiteral("ByLayer")
                       : jmeno == QLatin1String("CONTINUOUS") ? QStringLiteral("Continuous")
                                                               : jmeno);
                w.WriteString(3, popis);
                w.WriteInteger(72, 65);
                w.WriteInteger(73, 0);
                w.WriteDouble(40, 0.0);
            };
            for (const QString &s : chybi)
                zapis(w.NovyHandle(), s, s == QLatin1String("CONTINUOUS") ? QStringLiteral("Solid line") : QString());
            for (const auto &[k, t] : typy) zapis(w.HandleOf(t.get()), t->Name.toUpper(), t->Description);
        });
    }

    void Vrstvy() {
        const int n = d.Layers->Count();
        // Layer "0" must be in the table, as entities without a layer and the block marks refer to
        // it. When the drawing lacks it, it is added with colour 7 and counted in.
        const bool maNulu = d.Layers->GetLayerNr(QStringLiteral("0")) >= 0;
        Tabulka("LAYER", d.Layers.get(), n + (maNulu ? 0 : 1), [&] {
            auto zapis = [&](uint64_t h, const QString &jmeno, int barva, TColor rgb, bool zmrazena) {
                Zaznam("LAYER", "AcDbLayerTableRecord", h, d.Layers.get(), jmeno, zmrazena ? 1 : 0);
                w.WriteInteger(62, barva);
                if (w.Verze() >= V::Dxf2004 && rgb >= 0) w.WriteInteger(420, static_cast<int32_t>(DxfProhodRB(rgb)));
                w.WriteString(6, QStringLiteral("Continuous"));
            };
            if (!maNulu) zapis(w.NovyHandle(), QStringLiteral("0"), 7, -1, false);
            for (int i = 0; i < n; ++i) {
                const tDxfLayer *l = d.Layers->GetItem(i);
                // A hidden layer is written switched off, so that it stays hidden when read.
                int barva = l->Color == 0 ? 7 : l->Color;
                // The format marks a layer as off by a negative colour number, so a hidden layer
                // of colour 3 gets -3. A frozen layer keeps its sign because flag 1 already says
                // it, and a number that is negative already is not turned back.
                if (!l->Visible2D && !l->IsFrozen && barva > 0) barva = -barva;
                zapis(w.HandleOf(l), l->Name, barva, l->ColorRgb, l->IsFrozen);
            }
        });
    }

    void Styly() {
        const auto &styly = d.Styles->Items();
        QStringList pojmenovane;
        // Each style named by an entity must have an entry in the table, otherwise the reference
        // would lead nowhere. The names are gathered from the drawing and from all blocks, and
        // those without a stored style are added with the font Arial.
        PridejStylyEntit(*d.Entities, pojmenovane);
        for (int i = 0; i < d.Blocks->Count(); ++i) PridejStylyEntit(*d.Blocks->GetItem(i)->Entities, pojmenovane);
        QStringList chybi;
        if (!styly.count(QStringLiteral("STANDARD"))) chybi << QStringLiteral("Standard");
        for (const QString &s : pojmenovane)
            if (!styly.count(s.toUpper()) && !chybi.contains(s, Qt::CaseInsensitive)) chybi << s;
        Tabulka("STYLE", d.Styles.get(), int(styly.size() + size_t(chybi.size())), [&] {
            auto zapis = [&](uint64_t h, const QString &jmeno, const QString &pismo, const QString &soubor,
                             double vyska, double sirka, double sklon, bool tucne, bool kurziva) {
                Zaznam("STYLE", "AcDbTextStyleTableRecord", h, d.Styles.get(), jmeno);
                w.WriteDouble(40, vyska);
                w.WriteDouble(41, sirka);
                if (sklon != 0) w.WriteDouble(50, sklon);
                w.WriteInteger(71, 0);
                w.WriteDouble(42, 2.5);
                // The file of the installed font has priority, then the file name kept in the
                // style, then arial.ttf, so the font file is never left empty.
                QString f = SouborPisma(pismo, tucne, kurziva);
                if (f.isEmpty()) f = soubor;
                w.WriteString(3, f.isEmpty() ? QStringLiteral("arial.ttf") : f);
                w.WriteString(4, QString());
                if (w.R13()) {
                    // The extended data keep the face name and its bold and italic bits, which a
                    // file name alone does not tell. Bold italic gives 0x3000000, that is
                    // 50331648. Data under ACAD need that name in the APPID table, which Appidy
                    // ensures.
                    w.WriteString(1001, QStringLiteral("ACAD"));
                    w.WriteString(1000, pismo);
                    w.WriteInteger(1071, (tucne ? 0x2000000 : 0) | (kurziva ? 0x1000000 : 0));
                }
            };
            for (const QString &s : chybi) zapis(w.NovyHandle(), s, QStringLiteral("Arial"), {}, 0, 1, 0, false, false);
            for (const auto &[k, s] : styly)
                zapis(w.HandleOf(s.get()), s->Name, s->FontName, s->FontFile, s->Height, s->WidthFactor,
                      s->ObliqueAngle, s->Bold, s->Italic);
        });
    }

    void Appidy() {
        const int n = d.AppIds->Count();
        // ACAD has to be registered because the text styles attach extended data under this name.
        // It is added when no stored entry has it in any case, so it is not listed twice.
        bool maAcad = false;
        for (int i = 0; i < n; ++i) maAcad |= d.AppIds->GetItem(i)->Name.compare(QLatin1String("ACAD"), Qt::CaseInsensitive) == 0;
        Tabulka("APPID", d.AppIds.get(), n + (maAcad ? 0 : 1), [&] {
            if (!maAcad) Zaznam("APPID", "AcDbRegAppTableRecord", w.NovyHandle(), d.AppIds.get(), QStringLiteral("ACAD"));
            for (int i = 0; i < n; ++i)
                Zaznam("APPID", "AcDbRegAppTableRecord", w.HandleOf(d.AppIds->GetItem(i)), d.AppIds.get(),
                       d.AppIds->GetItem(i)->Name);
        });
    }

    void Kotovani() {
        const auto &styly = d.DimStyles->Items();
        // The Standard style is looked up by its key in capitals; when absent it is written as an
        // extra entry and counted in.
        const bool maStandard = styly.count(QStringLiteral("STANDARD"));
        Tabulka("DIMSTYLE", d.DimStyles.get(), int(styly.size()) + (maStandard ? 0 : 1), [&] {
            if (!maStandard)
                Zaznam("DIMSTYLE", "AcDbDimStyleTableRecord", w.NovyHandle(), d.DimStyles.get(),
                       QStringLiteral("Standard"), 0, 105);
            for (const auto &[k, s] : styly)
                Zaznam("DIMSTYLE", "AcDbDimStyleTableRecord", w.HandleOf(s.get()), d.DimStyles.get(), s->Name, 0, 105);
        });
    }

    void ZaznamyBloku() {
        // The list is filtered first, since the table announces its size plus 2 for the model and
        // paper space records written ahead of it.
        std::vector<const tDxfBlock *> bloky;
        for (int i = 0; i < d.Blocks->Count(); ++i)
            if (!JeStandardniBlok(d.Blocks->GetItem(i)->Name)) bloky.push_back(d.Blocks->GetItem(i));
        Tabulka("BLOCK_RECORD", d.BlockRecords.get(), int(bloky.size()) + 2, [&] {
            auto zapis = [&](const void *seznam, const QString &jmeno) {
                w.WriteString(0, QStringLiteral("BLOCK_RECORD"));
                // The record takes the handle of the entity list, not of the tDxfBlock. Entities
                // and the BLOCK and ENDBLK marks name the same list as their owner, so all of them
                // meet at this record.
                w.TryWriteHandle(5, w.HandleOf(seznam));
                w.TryWriteHandle(330, w.HandleOf(d.BlockRecords.get()));
                w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
                w.TryWriteSubclassMarker("AcDbBlockTableRecord");
                w.WriteString(2, jmeno);
            };
            zapis(d.Entities.get(), QStringLiteral("*Model_Space"));
            zapis(d.PaperSpace.get(), QStringLiteral("*Paper_Space"));
            for (const tDxfBlock *b : bloky) zapis(b->Entities.get(), b->Name);
        });
    }

    // A block with its entities; its record is the entity list that the entities name as
    // their owner.
    void Blok(const QString &jmeno, const tDxfEntities *zaznam, const tDxfEntities *entity, const tDxfVector &zaklad) {
        // BLOCK and ENDBLK are separate records with handles of their own, both owned by the block
        // record. The entities stand between them; with a null list the two marks follow each
        // other directly.
        const uint64_t zaznamH = w.HandleOf(zaznam);
        w.WriteString(0, QStringLiteral("BLOCK"));
        w.TryWriteHandle(5, w.NovyHandle());
        w.TryWriteHandle(330, zaznamH);
        w.TryWriteSubclassMarker("AcDbEntity");
        w.WriteString(8, QStringLiteral("0"));
        w.TryWriteSubclassMarker("AcDbBlockBegin");
        w.WriteString(2, jmeno);
        w.WriteInteger(70, 0);
        w.WriteBod(10, zaklad);
        w.WriteString(3, jmeno);
        w.WriteString(1, QString());
        if (entity) entity->Save(w);
        w.WriteString(0, QStringLiteral("ENDBLK"));
        w.TryWriteHandle(5, w.NovyHandle());
        w.TryWriteHandle(330, zaznamH);
        w.TryWriteSubclassMarker("AcDbEntity");
        w.WriteString(8, QStringLiteral("0"));
        w.TryWriteSubclassMarker("AcDbBlockEnd");
    }

    const tDxf &d;
    tAsciiDxfWriter &w;
};

} // namespace

QByteArray tDxf::SaveToData(tDxfVersion aDxfVersion) const {
    // The sections go first into their own buffer, so that the header can name a handle
    // seed above every handle given out.
    tAsciiDxfWriter telo(this, aDxfVersion);
    tZapisDokumentu z(*this, telo);
    z.Tabulky();
    z.Bloky();
    z.Entity();
    z.Objekty();
    telo.WriteString(0, QStringLiteral("EOF"));

    tAsciiDxfWriter hlavicka(this, aDxfVersion);
    tDxfHeader h(nullptr, nullptr);
    // The header object serves just to translate the version into its $ACADVER text; where that
    // stays empty, AC1009 is written.
    h.SetDxfVersion(aDxfVersion);
    hlavicka.Kod_Section();
    hlavicka.WriteString(2, QStringLiteral("HEADER"));
    hlavicka.WriteString(9, QStringLiteral("$ACADVER"));
    hlavicka.WriteString(1, h.fAcadVer.isEmpty() ? QStringLiteral("AC1009") : h.fAcadVer);
    hlavicka.WriteString(9, QStringLiteral("$DWGCODEPAGE"));
    // Names the code page that DxfTextNaBajty uses when the texts are not written as UTF-8, so the
    // two have to change together.
    hlavicka.WriteString(3, QStringLiteral("ANSI_1250"));
    if (hlavicka.R13()) {
        hlavicka.WriteString(9, QStringLiteral("$HANDSEED"));
        // The seed must lie above every handle in use, or a program that edits the file could give
        // a number out twice. It is never below 0x989680: with 0x200 as the next free handle
        // 989680 is written, and a larger next handle is written itself. The value is taken from
        // telo, which gave the handles out, after all its sections are done.
        hlavicka.WriteString(5, QString::number(std::max<uint64_t>(telo.DalsiHandle(), 0x989680), 16).toUpper());
    }
    hlavicka.Kod_EndSec();
    return hlavicka.Vystup + telo.Vystup;
}

void tDxf::SaveToFile(const QString &aFile, tDxfVersion aDxfVersion) const {
    // The whole content is built in memory before the target file is touched, so a failure while
    // building leaves an existing file as it was.
    const QByteArray data = SaveToData(aDxfVersion);
    UNI::NahradSouborBezpecne(aFile, [&](TStream &s) { s.WriteBuffer(data.constData(), data.size()); });
}
