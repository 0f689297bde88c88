/*
 * Stores a whole drawing in a compact binary form and restores it. The document goes out as
 * signature, layers, blocks, entities and display settings, and is read in the same order. Records
 * carry neither lengths nor field names, so every InternalRead must mirror its InternalWrite byte
 * for byte, and a change to one needs the same change to the other. Reader and writer each
 * remember the last layer number, which lets an entity leave it out when it repeats. References
 * are joined to their blocks by name only after everything is read, and a failed load still
 * connects what it got before it reports the error.
 */
#include "exchange/dxf/DxfInternal.h"

#include <QFile>
#include <cstring>

#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfInsert.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"
#include "exchange/dxf/DxfTables.h"
#include "exchange/dxf/DxfTexts.h"

namespace {
// Must equal the first four bytes put out by WriteFileSignature.
const char *kZnacka = "DIS\x1A";

// Common end of the reads that come up short; it does not return, so callers need no value for
// that case.
[[noreturn]] void KonecDat() {
    throw ExDxf(QStringLiteral("Soubor neobsahuje očekávaná data"));
}

// The least bytes of an entity record (type code and flag byte), a layer record (name,
// colour, two flags) and a block record (name, base point, entity count).
constexpr int64_t kNejmeneEntita = 2;
// An empty name takes 1 byte for its length, a small colour 1 and the flags 1 each: 4 together.
constexpr int64_t kNejmeneVrstva = 4;
// An empty name takes 1 byte, the base point three 4-byte numbers and a zero entity count 1: 1 +
// 12 + 1 = 14.
constexpr int64_t kNejmeneBlok = 14;
} // namespace

// ---------------------------------------------------------------------------------------
// Reader

uint8_t tDxfInternalReader::ReadByte() {
    uint8_t b;
    if (fVstup.Read(&b, 1) != 1) KonecDat();
    return b;
}

bool tDxfInternalReader::ReadBoolean() { return ReadByte() != 0; }

// The first byte holds the low 6 bits, the sign in bit 0x40 and "more follows" in 0x80; later
// bytes add 7 bits each, lowest first. The bytes 172 and 4 give 44 + 4 * 64 = 300.
int32_t tDxfInternalReader::ReadPackedInteger() {
    uint8_t b = ReadByte();
    const bool zaporne = b & 0x40;
    uint64_t m = b & 0x3F;
    int posun = 6, bajtu = 1;
    while (b & 0x80) {
        // Five bytes carry 6 + 4 * 7 = 34 bits, enough for any 32-bit value, so a longer chain can
        // only be damaged data.
        if (++bajtu > 5) throw ExDxf(QStringLiteral("Soubor neobsahuje očekávaná data (poškozené číslo)."));
        b = ReadByte();
        m |= uint64_t(b & 0x7F) << posun;
        posun += 7;
    }
    // The sign is applied in 64 bits, where the magnitude 2147483648 of the smallest integer still
    // fits.
    const int64_t v = zaporne ? -int64_t(m) : int64_t(m);
    // Five bytes can hold more than 32 bits; the surplus is cut off, so 2^32 reads as 0.
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// Keeps the low 16 bits only: a stored 40000 comes back as -25536.
int16_t tDxfInternalReader::ReadSmallint() { return static_cast<int16_t>(ReadPackedInteger()); }

int32_t tDxfInternalReader::ReadInteger() { return ReadPackedInteger(); }

int32_t tDxfInternalReader::ReadEntityType() { return ReadPackedInteger(); }

// Callers size their lists by the result at once, so they rely on the check made here against
// negative and oversized counts. aMinBajtu is the least space one item takes in the stream.
int32_t tDxfInternalReader::ReadCount(int64_t aMinBajtu) {
    const int32_t n = ReadInteger();
    CheckCount(fVstup, n, aMinBajtu);
    return n;
}

QString tDxfInternalReader::ReadString() {
    const int32_t n = ReadCount(1);
    if (n == 0) return {};
    // The buffer may stay uninitialised because it is either filled completely or dropped by the
    // exception.
    QByteArray b(n, Qt::Uninitialized);
    if (fVstup.Read(b.data(), n) != n) KonecDat();
    QString t = Kodovani::Z1250(b);
    // Characters the code page lacks are stored as "\U+XXXX" (see WriteString).
    if (!b.contains("\\U+")) return t;
    // A replaced sequence shrinks from 7 characters to 1, and the step by one then moves past it;
    // a sequence left alone is passed the same way, so the loop ends.
    for (qsizetype i = 0; (i = t.indexOf(QLatin1String("\\U+"), i)) >= 0; ++i) {
        if (i > 0 && t[i - 1] == u'\\') continue;
        bool ok = false;
        const uint kod = t.mid(i + 3, 4).toUInt(&ok, 16);
        // The length is tested as well, since two digits at the end of the text would also
        // convert: "\U+41" stays as it is.
        if (ok && t.mid(i + 3, 4).size() == 4) t.replace(i, 7, QChar(char16_t(kod)));
    }
    return t;
}

TAlphaColor tDxfInternalReader::ReadAlphaColor() {
    uint8_t b[4];
    if (fVstup.Read(b, 4) != 4) KonecDat();
    TAlphaColor c;
    // The four bytes are taken in memory order, just as WriteAlphaColor puts them out.
    std::memcpy(&c, b, 4);
    return c;
}

// Reads a one-byte palette index, the form used by older display records. Index 255 does not reach
// the palette and gives 0.
TAlphaColor tDxfInternalReader::ReadBarva2AlphaColor() {
    const uint8_t i = ReadByte();
    return i == 255 ? 0 : Barva::PaletaBgra[i];
}

double tSingleDxfInternalReader::ReadNumber() {
    uint8_t b[4];
    if (fVstup.Read(b, 4) != 4) KonecDat();
    float f;
    // Copying the bytes avoids reading a float through a pointer of another type.
    std::memcpy(&f, b, 4);
    return f;
}

// Separate statements fix the order x, y, z; as arguments of one call the reads could run in any
// order.
tDxfVector tSingleDxfInternalReader::ReadVector() {
    tDxfVector v;
    v.x = ReadNumber();
    v.y = ReadNumber();
    v.z = ReadNumber();
    return v;
}

// Takes 10 bytes: the 4-byte mark, a 2-byte version and 4 bytes that are skipped.
void tSingleDxfInternalReader::ReadAndCheckFileSignature() {
    uint8_t h[10];
    if (fVstup.Read(h, 10) != 10 || std::memcmp(h, kZnacka, 4) != 0)
        throw ExDxf(QStringLiteral("Soubor neobsahuje očekávaná data"));
    uint16_t v;
    std::memcpy(&v, h + 4, 2);
    // Kept for tDxfZobrazeni::InternalRead, which picks its fields by the version.
    fNacitanaVerze = static_cast<int16_t>(v);
}

// Maps a stored type code to a new, empty entity that the caller owns, or to null for an unknown
// code. The codes are part of the file format and must match each class's GetInternalEntityType,
// so they cannot be renumbered without losing old files.
tDxfEntity *tDxfInternalReader::CreateEntity(int32_t t, tDxfObject *aParent, tDxf *aRootDxf) {
    switch (t) {
    case 1: return new tDxfLine(aParent, aRootDxf);
    case 2: return new tDxfCircle(aParent, aRootDxf);
    case 3: return new tDxfEllipse(aParent, aRootDxf);
    case 4: return new tDxfSolid(aParent, aRootDxf);
    case 5: return new tDxfPoint(aParent, aRootDxf);
    case 6: return new tDxfLwPolyLine(aParent, aRootDxf);
    case 7: return new tDxfText(aParent, aRootDxf);
    case 8: return new tDxfMtext(aParent, aRootDxf);
    case 9: return new tDxfAttrib(aParent, aRootDxf);
    case 10: return new tDxfInsert(aParent, aRootDxf);
    case 11: return new tDxf3DFace(aParent, aRootDxf);
    case 12: return new tDxfSpline(aParent, aRootDxf);
    case 13: return new tDxfVertex(aParent, aRootDxf);
    case 14: return new tDxfPolyLine(aParent, aRootDxf);
    case 15: return new tDxfArc(aParent, aRootDxf);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Writer

void tDxfInternalWriter::WriteByte(uint8_t v) { fVystup.WriteBuffer(&v, 1); }

void tDxfInternalWriter::WriteBoolean(bool v) { WriteByte(v ? 1 : 0); }

// Counterpart of ReadPackedInteger. For -300 the first byte is 64 + 300 % 64 + 128 = 236, and the
// rest, 300 / 64 = 4, fills the second.
void tDxfInternalWriter::WritePackedInteger(int32_t v) {
    // Widened before the sign is changed, because negating the smallest 32-bit integer would
    // overflow.
    uint64_t m = v < 0 ? uint64_t(-int64_t(v)) : uint64_t(v);
    uint8_t b = uint8_t((v < 0 ? 64 : 0) + (m % 64) + (m > 63 ? 128 : 0));
    WriteByte(b);
    // Magnitudes up to 63 fit beside the sign in the first byte.
    if (m <= 63) return;
    m /= 64;
    // At least 1 is left here, so the first pass has something to write; the loop stops after the
    // byte without the continuation bit.
    do {
        b = uint8_t((m % 128) + (m > 127 ? 128 : 0));
        WriteByte(b);
        m /= 128;
    } while (b & 0x80);
}

void tDxfInternalWriter::WriteString(const QString &s) {
    // 8-bit text in code page 1250; a character the page lacks is kept as "\U+XXXX".
    QByteArray b;
    b.reserve(s.size());
    for (QChar c : s) {
        unsigned char z;
        // Works on 16-bit units: a character beyond them goes out as two sequences, which
        // ReadString turns back into the same two units.
        if (Kodovani::ZnakNa1250(c.unicode(), z)) b.append(char(z));
        else b += "\\U+" + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    }
    // The length counts encoded bytes, not characters: one Cyrillic letter counts 7. An empty text
    // is just this zero.
    WritePackedInteger(static_cast<int32_t>(b.size()));
    if (!b.isEmpty()) fVystup.WriteBuffer(b.constData(), b.size());
}

void tDxfInternalWriter::WriteAlphaColor(TAlphaColor c) { fVystup.WriteBuffer(&c, 4); }

void tSingleDxfInternalWriter::WriteNumber(double v) {
    // Numbers are stored in single precision, about 7 significant digits: 16777217 comes back as
    // 16777216.
    const float f = static_cast<float>(v);
    fVystup.WriteBuffer(&f, 4);
}

void tSingleDxfInternalWriter::WriteVector(const tDxfVector &v) {
    WriteNumber(v.x);
    WriteNumber(v.y);
    WriteNumber(v.z);
}

void tSingleDxfInternalWriter::WriteFileSignature() {
    uint8_t h[10] = {'D', 'I', 'S', 0x1A, 0, 0, 0, 0, 0, 0};
    // The version has to exceed 6233, because the display settings are written with all their
    // fields and the reader takes the last one only above that number.
    const uint16_t v = kVerzeDxfInternal;
    std::memcpy(h + 4, &v, 2);
    fVystup.WriteBuffer(h, 10);
}

// ---------------------------------------------------------------------------------------
// Records of the entities

void tDxfEntity::InternalRead(tDxfInternalReader &r) {
    // The flag byte tells which fields follow: 1 colour, 2 elevation, 4 extrusion, 8 layer number.
    // A field left out is not reset, so the entity must be newly made and still hold its defaults.
    const uint8_t f = r.ReadByte();
    if (f & 1) Color = r.ReadSmallint();
    if (f & 2) Elevation = r.ReadNumber();
    if (f & 4) Extrusion = r.ReadVector();
    // Without bit 8 the entity lies in the same layer as the one read before it, even if that one
    // was in another block.
    if (f & 8) r.fMinuleCisloVrstvy = r.ReadSmallint();
    const int n = r.fMinuleCisloVrstvy;
    // A number outside the list, such as the -1 written for no layer, gives an entity without a
    // layer.
    Layer = (r.fDxf && n >= 0 && n < r.fDxf->Layers->Count()) ? r.fDxf->Layers->GetItem(n) : nullptr;
}

void tDxfEntity::InternalWrite(tDxfInternalWriter &w) const {
    // The layer is looked up by name, and its position in the list becomes the stored number.
    const int cislo = (Layer && w.fDxf) ? w.fDxf->Layers->GetLayerNr(Layer->Name) : -1;
    const bool extruze = !MaZakladniExtruzi();
    // Only values that differ from the defaults are stored. Of three entities in a row on layer 2,
    // the second and third leave the number out, and with default values their common part is a
    // single zero byte.
    const uint8_t f = (Color != 256 ? 1 : 0) | (Elevation != 0 ? 2 : 0) | (extruze ? 4 : 0) |
                      (cislo != w.fMinuleCisloVrstvy ? 8 : 0);
    w.WriteByte(f);
    if (f & 1) w.WriteSmallint(Color);
    if (f & 2) w.WriteNumber(Elevation);
    if (f & 4) w.WriteVector(Extrusion);
    if (f & 8) w.WriteSmallint(static_cast<int16_t>(cislo));
    // Updated for every entity, in step with the reader; skipping it once would shift later
    // entities to wrong layers.
    w.fMinuleCisloVrstvy = static_cast<int16_t>(cislo);
}

// As in the other entities below, the common part comes first and the entity's own fields follow
// in a fixed order.
void tDxfLine::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    St = r.ReadVector();
    En = r.ReadVector();
}
void tDxfLine::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(St);
    w.WriteVector(En);
}

void tDxfPoint::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    Center = r.ReadVector();
}
void tDxfPoint::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(Center);
}

void tDxfKruhovaEntita::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    Center = r.ReadVector();
    Radius = r.ReadNumber();
}
void tDxfKruhovaEntita::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(Center);
    w.WriteNumber(Radius);
}

// Extends the centre and radius record, so a change in that record changes the arc's as well.
void tDxfArc::InternalRead(tDxfInternalReader &r) {
    tDxfKruhovaEntita::InternalRead(r);
    StartAngle = r.ReadNumber();
    EndAngle = r.ReadNumber();
}
void tDxfArc::InternalWrite(tDxfInternalWriter &w) const {
    tDxfKruhovaEntita::InternalWrite(w);
    w.WriteNumber(StartAngle);
    w.WriteNumber(EndAngle);
}

void tDxfEllipse::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    Center = r.ReadVector();
    MajorAxis = r.ReadVector();
    Ratio = r.ReadNumber();
    StartAngle = r.ReadNumber();
    EndAngle = r.ReadNumber();
}
void tDxfEllipse::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(Center);
    w.WriteVector(MajorAxis);
    w.WriteNumber(Ratio);
    w.WriteNumber(StartAngle);
    w.WriteNumber(EndAngle);
}

void tDxfSolid::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    // No count is stored; the number of points is fixed by the type, and changing it would break
    // existing files.
    for (tDxfVector &p : Points) p = r.ReadVector();
}
void tDxfSolid::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    for (const tDxfVector &p : Points) w.WriteVector(p);
}

void tDxf3DFace::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    for (tDxfVector &p : Corners) p = r.ReadVector();
    Flags = r.ReadByte();
}
void tDxf3DFace::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    for (const tDxfVector &p : Corners) w.WriteVector(p);
    w.WriteByte(Flags);
}

void tDxfLwPolyLine::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    Flags = r.ReadByte();
    // A vertex takes three 4-byte numbers, hence at least 12 bytes each.
    const int32_t n = r.ReadCount(12);
    Vertices.resize(size_t(n));
    for (tDxfPackedVertex &v : Vertices) {
        v.x = r.ReadNumber();
        v.y = r.ReadNumber();
        v.bulge = r.ReadNumber();
    }
}
void tDxfLwPolyLine::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteByte(Flags);
    w.WriteInteger(static_cast<int32_t>(Vertices.size()));
    for (const tDxfPackedVertex &v : Vertices) {
        w.WriteNumber(v.x);
        w.WriteNumber(v.y);
        w.WriteNumber(v.bulge);
    }
}

void tDxfVertex::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    // Here bit 1 marks the point, bits 2 to 16 the four indices and 32 the bulge; the top two bits
    // may carry the vertex flags themselves.
    const uint8_t f = r.ReadByte();
    if (f & 1) Point = r.ReadVector();
    if (f & 32) Bulge = r.ReadNumber();
    // A value of 64 or more means the flags travel in the top bits and no byte of their own
    // follows: 128 + 1 gives Flags 128 and a point.
    Flags = f < 64 ? r.ReadByte() : uint8_t(f & 0xC0);
    // The masks run 2, 4, 8, 16 for entries 0 to 3; an index that was left out is set to 0.
    for (int i = 1; i <= 4; ++i) Vertexy[i - 1] = (f & (1 << i)) ? r.ReadInteger() : 0;
}
void tDxfVertex::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    uint8_t f = 0;
    if (Point.x != 0 || Point.y != 0 || Point.z != 0) f |= 1;
    for (int i = 1; i <= 4; ++i)
        if (Vertexy[i - 1] != 0) f |= uint8_t(1 << i);
    if (Bulge != 0) f |= 32;
    // The top bits are shared only when the lower six flag bits are zero. Flags 65 would lose its
    // 1 that way, so f stays below 64 and 65 gets its own byte.
    if ((Flags & 0x3F) == 0) f |= Flags & 0xC0;
    w.WriteByte(f);
    if (f & 1) w.WriteVector(Point);
    if (f & 32) w.WriteNumber(Bulge);
    if (f < 64) w.WriteByte(Flags);
    for (int i = 1; i <= 4; ++i)
        if (f & (1 << i)) w.WriteInteger(Vertexy[i - 1]);
}

// The items are all vertices, so no type code precedes them, unlike in tDxfEntities.
void tDxfVertices::InternalRead(tDxfInternalReader &r) {
    Clear();
    const int32_t n = r.ReadCount(kNejmeneEntita);
    for (int32_t i = 0; i < n; ++i) {
        // The smart pointer frees the vertex if its record turns out damaged; the list takes it
        // over only when complete.
        auto v = std::make_unique<tDxfVertex>(Parent, r.fDxf);
        v->InternalRead(r);
        Add(v.release());
    }
}
void tDxfVertices::InternalWrite(tDxfInternalWriter &w) const {
    w.WriteInteger(Count());
    for (const auto &v : fList) v->InternalWrite(w);
}

void tDxfPolyLine::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    Flags = r.ReadByte();
    // The four counts are stored as they stand, independent of the number of vertices, which the
    // list writes itself.
    MVertexCount = r.ReadInteger();
    NVertexCount = r.ReadInteger();
    MSmoothCount = r.ReadInteger();
    NSmoothCount = r.ReadInteger();
    Vertices.InternalRead(r);
}
void tDxfPolyLine::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteByte(Flags);
    w.WriteInteger(MVertexCount);
    w.WriteInteger(NVertexCount);
    w.WriteInteger(MSmoothCount);
    w.WriteInteger(NSmoothCount);
    Vertices.InternalWrite(w);
}

void tDxfText::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    St = r.ReadVector();
    En = r.ReadVector();
    Height = r.ReadNumber();
    Text = r.ReadString();
    Rotation = r.ReadNumber();
    JustHor = r.ReadByte();
    JustVert = r.ReadByte();
}
void tDxfText::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(St);
    w.WriteVector(En);
    w.WriteNumber(Height);
    w.WriteString(Text);
    w.WriteNumber(Rotation);
    w.WriteByte(JustHor);
    w.WriteByte(JustVert);
}

void tDxfMtext::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    InsertionPoint = r.ReadVector();
    AxisDirection = r.ReadVector();
    Height = r.ReadNumber();
    AttachmentPoint = r.ReadByte();
    Text = r.ReadString();
    LineSpacingFactor = r.ReadNumber();
}
void tDxfMtext::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(InsertionPoint);
    w.WriteVector(AxisDirection);
    w.WriteNumber(Height);
    w.WriteByte(AttachmentPoint);
    w.WriteString(Text);
    w.WriteNumber(LineSpacingFactor);
}

void tDxfAttrib::InternalRead(tDxfInternalReader &r) {
    // The record builds on tDxfMtext, which in turn begins with the common part; the tag and flag
    // come last.
    tDxfMtext::InternalRead(r);
    Tag = r.ReadString();
    Flag = r.ReadByte();
}
void tDxfAttrib::InternalWrite(tDxfInternalWriter &w) const {
    tDxfMtext::InternalWrite(w);
    w.WriteString(Tag);
    w.WriteByte(Flag);
}

void tDxfInsert::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    // Only the block's name is stored. The pointer to the block is set later by ConnectBlocks,
    // when all blocks are known.
    Name = r.ReadString();
    const uint8_t f = r.ReadByte();
    Point = r.ReadVector();
    // Without bit 1 the scale keeps its initial 1, 1, 1; the array fields below likewise stay at 1
    // by 1.
    if (f & 1) Scale = r.ReadVector();
    Rotation = r.ReadNumber();
    if (f & 2) {
        ColumnCount = r.ReadInteger();
        RowCount = r.ReadInteger();
        ColumnSpacing = r.ReadNumber();
        RowSpacing = r.ReadNumber();
    }
    // The attributes form a nested entity list with its own count and type codes.
    Attributes->InternalRead(r);
}
void tDxfInsert::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteString(Name);
    const bool meritko = !(Scale.x == 1 && Scale.y == 1 && Scale.z == 1);
    // Bit 2 marks an array; files without it read as single references.
    w.WriteByte((meritko ? 1 : 0) | (JePole() ? 2 : 0));
    w.WriteVector(Point);
    if (meritko) w.WriteVector(Scale);
    w.WriteNumber(Rotation);
    // The same test as for the flag byte, so flag and fields agree. It also holds for a single
    // copy with a spacing other than 0, which keeps that spacing.
    if (JePole()) {
        w.WriteInteger(ColumnCount);
        w.WriteInteger(RowCount);
        w.WriteNumber(ColumnSpacing);
        w.WriteNumber(RowSpacing);
    }
    Attributes->InternalWrite(w);
}

void tDxfSpline::InternalRead(tDxfInternalReader &r) {
    tDxfEntity::InternalRead(r);
    Flags = r.ReadByte();
    Degree = r.ReadSmallint();
    NumberOfKnots = r.ReadInteger();
    NumberOfControlPoints = r.ReadInteger();
    NumberOfFitPoints = r.ReadInteger();
    KnotTolerance = r.ReadNumber();
    ControlPointTolerance = r.ReadNumber();
    FitTolerance = r.ReadNumber();
    StartTangent = r.ReadVector();
    EndTangent = r.ReadVector();
    // The least sizes follow from the stored form: 4 bytes for a knot or weight, 12 for a point.
    // Each list has its own count, apart from the three numbers read above.
    KnotValues.resize(size_t(r.ReadCount(4)));
    for (double &k : KnotValues) k = r.ReadNumber();
    ControlPoints.resize(size_t(r.ReadCount(12)));
    for (tDxfVector &p : ControlPoints) p = r.ReadVector();
    FitPoints.resize(size_t(r.ReadCount(12)));
    for (tDxfVector &p : FitPoints) p = r.ReadVector();
    Weights.resize(size_t(r.ReadCount(4)));
    for (double &k : Weights) k = r.ReadNumber();
}
void tDxfSpline::InternalWrite(tDxfInternalWriter &w) const {
    tDxfEntity::InternalWrite(w);
    w.WriteByte(Flags);
    w.WriteSmallint(Degree);
    w.WriteInteger(NumberOfKnots);
    w.WriteInteger(NumberOfControlPoints);
    w.WriteInteger(NumberOfFitPoints);
    w.WriteNumber(KnotTolerance);
    w.WriteNumber(ControlPointTolerance);
    w.WriteNumber(FitTolerance);
    w.WriteVector(StartTangent);
    w.WriteVector(EndTangent);
    w.WriteInteger(static_cast<int32_t>(KnotValues.size()));
    for (double k : KnotValues) w.WriteNumber(k);
    w.WriteInteger(static_cast<int32_t>(ControlPoints.size()));
    for (const tDxfVector &p : ControlPoints) w.WriteVector(p);
    w.WriteInteger(static_cast<int32_t>(FitPoints.size()));
    for (const tDxfVector &p : FitPoints) w.WriteVector(p);
    w.WriteInteger(static_cast<int32_t>(Weights.size()));
    for (double k : Weights) w.WriteNumber(k);
}

// ---------------------------------------------------------------------------------------
// Lists, tables and the document

namespace {
// Hatches and meshes have no record the reader could read back: they are left out.
bool MaZaznam(const tDxfEntity *e) {
    // The range must match the codes known to CreateEntity: an entity written with any other code
    // would make the whole file unreadable.
    const int32_t t = e->GetInternalEntityType();
    return t >= 1 && t <= 15;
}
} // namespace

void tDxfEntities::InternalRead(tDxfInternalReader &r) {
    Clear();
    const int32_t n = r.ReadCount(kNejmeneEntita);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t t = r.ReadEntityType();
        std::unique_ptr<tDxfEntity> e(tDxfInternalReader::CreateEntity(t, this, r.fDxf));
        // An unknown record cannot be skipped, as nothing tells its length, so reading has to end
        // here.
        if (!e)
            throw eDxfInternalReadUnknownEntity(
                QStringLiteral("Při načítání DXF z interního formátu došlo k chybě - neznámá interní entita, ID = %1").arg(t));
        e->InternalRead(r);
        // Entities added before a later failure stay in the list, which lets a damaged file show
        // its readable part.
        Add(e.release());
    }
}

void tDxfEntities::InternalWrite(tDxfInternalWriter &w) const {
    // Counts only the entities that will be written: with two hatches among five entities the
    // count is 3. Both loops must use the same test, or the reader would lose its place.
    int32_t n = 0;
    for (const tDxfEntity *e : fList) n += MaZaznam(e);
    w.WriteInteger(n);
    for (const tDxfEntity *e : fList) {
        if (!MaZaznam(e)) continue;
        w.WriteEntityType(e->GetInternalEntityType());
        e->InternalWrite(w);
    }
}

void tDxfBlock::InternalRead(tDxfInternalReader &r) {
    Name = r.ReadString();
    Base = r.ReadVector();
    Entities->InternalRead(r);
}

void tDxfBlock::InternalWrite(tDxfInternalWriter &w) const {
    w.WriteString(Name);
    w.WriteVector(Base);
    Entities->InternalWrite(w);
}

void tDxfBlocks::InternalRead(tDxfInternalReader &r) {
    Clear();
    const int32_t n = r.ReadCount(kNejmeneBlok);
    for (int32_t i = 0; i < n; ++i) {
        auto b = std::make_unique<tDxfBlock>(this, r.fDxf);
        b->InternalRead(r);
        // A block joins the list only once its entities are read, so a damaged one is dropped
        // whole.
        Add(b.release());
    }
}

void tDxfBlocks::InternalWrite(tDxfInternalWriter &w) const {
    w.WriteInteger(Count());
    for (const auto &b : fList) b->InternalWrite(w);
}

void tDxfZobrazeni::InternalRead(tDxfInternalReader &r) {
    PosunX = r.ReadNumber();
    PosunY = r.ReadNumber();
    PosunZ = r.ReadNumber();
    Delitel = r.ReadNumber();
    Rotace = r.ReadNumber();
    Zobrazovat2D = r.ReadBoolean();
    Zobrazovat3D = r.ReadBoolean();
    PotlacitBarvy2D = r.ReadBoolean();
    PotlacitBarvy3D = r.ReadBoolean();
    // The fields depend on the version in the signature. Version 5000 has one-byte palette colours
    // and the foreground flag but no line width, which then keeps its earlier value.
    if (r.fNacitanaVerze < 5092) {
        Barva2DBgra = r.ReadBarva2AlphaColor();
        Barva3DBgra = r.ReadBarva2AlphaColor();
    } else {
        Barva2DBgra = r.ReadAlphaColor();
        Barva3DBgra = r.ReadAlphaColor();
    }
    if (r.fNacitanaVerze > 4870) ZobrazitVPoprediVe2D = r.ReadBoolean();
    if (r.fNacitanaVerze > 6233) MinTloustkaCary2D = r.ReadByte();
}

// Writes the newest layout without any version test; a new field belongs at the end, with a
// version condition in the reader.
void tDxfZobrazeni::InternalWrite(tDxfInternalWriter &w) const {
    w.WriteNumber(PosunX);
    w.WriteNumber(PosunY);
    w.WriteNumber(PosunZ);
    w.WriteNumber(Delitel);
    w.WriteNumber(Rotace);
    w.WriteBoolean(Zobrazovat2D);
    w.WriteBoolean(Zobrazovat3D);
    w.WriteBoolean(PotlacitBarvy2D);
    w.WriteBoolean(PotlacitBarvy3D);
    w.WriteAlphaColor(Barva2DBgra);
    w.WriteAlphaColor(Barva3DBgra);
    w.WriteBoolean(ZobrazitVPoprediVe2D);
    w.WriteByte(MinTloustkaCary2D);
}

void tDxf::InternalRead(tDxfInternalReader &r) {
    r.ReadAndCheckFileSignature();
    // Layers: the list is emptied and read anew.
    Layers->Clear();
    // Layers have to come before blocks and entities, which turn layer numbers into pointers while
    // they are read.
    const int32_t n = r.ReadCount(kNejmeneVrstva);
    for (int32_t i = 0; i < n; ++i) {
        auto l = std::make_unique<tDxfLayer>(Layers.get(), this);
        l->Name = r.ReadString();
        l->Color = r.ReadSmallint();
        l->IsFrozen = r.ReadBoolean();
        l->Visible2D = r.ReadBoolean();
        Layers->Add(l.release());
    }
    Blocks->InternalRead(r);
    Entities->InternalRead(r);
    pZobrazeni->InternalRead(r);
    // Runs after both lists are complete, because a block may refer to another one stored after
    // it.
    Entities->ConnectBlocks(Blocks.get());
    Blocks->ConnectBlocks(Blocks.get());
    Layers->PrepareColor2();
}

void tDxf::InternalWrite(tDxfInternalWriter &w) const {
    w.WriteFileSignature();
    w.WriteInteger(Layers->Count());
    for (int i = 0; i < Layers->Count(); ++i) {
        const tDxfLayer *l = Layers->GetItem(i);
        w.WriteString(l->Name);
        w.WriteSmallint(l->Color);
        w.WriteBoolean(l->IsFrozen);
        w.WriteBoolean(l->Visible2D);
    }
    // Blocks go before entities also because the remembered layer number runs on from one list to
    // the other.
    Blocks->InternalWrite(w);
    Entities->InternalWrite(w);
    pZobrazeni->InternalWrite(w);
}

void tDxf::InternalLoadFromData(const QByteArray &aData, const QString &aFileName) {
    Clear();
    // The state is set to failed first and changed only after a complete read, so leaving by an
    // exception needs no further step.
    fLoaded = false;
    fErrorLoading = true;
    try {
        TReadOnlyMemoryStream s(aData.constData(), aData.size());
        tSingleDxfInternalReader r(s, this);
        InternalRead(r);
    } catch (const std::exception &e) {
        // What was read stays; blocks named so far are connected. Memory that ran out is told
        // like a damaged file: the drawing is first read while a window paints it.
        const auto *nase = dynamic_cast<const ExHortana *>(&e);
        // The program's own exceptions bring their message along; for others the text is made from
        // the exception.
        const QString zprava = nase ? nase->Zprava() : DxfTextVyjimky(e);
        Entities->ConnectBlocks(Blocks.get());
        Blocks->ConnectBlocks(Blocks.get());
        Layers->PrepareColor2();
        // Every failure derived from std::exception leaves as ExDxf, with the file name in
        // brackets when there is one.
        throw ExDxf(aFileName.isEmpty() ? zprava : QStringLiteral("%1 (%2)").arg(zprava, aFileName));
    }
    fLoaded = true;
    fErrorLoading = false;
}

void tDxf::InternalLoadFromFile(const QString &aFileName) {
    QFile f(aFileName);
    if (!f.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened also empties the drawing, so the old content is not taken
        // for the new.
        Clear();
        fLoaded = false;
        fErrorLoading = true;
        throw ExDxf(QStringLiteral("Nelze otevřít soubor \"%1\". (%1)").arg(aFileName));
    }
    // The drawings of the catalogue are small: read whole and parsed from memory.
    const QByteArray data = f.readAll();
    InternalLoadFromData(data, aFileName);
}

void tDxf::InternalSaveToFile(const QString &aFileName) const {
    try {
        UNI::NahradSouborBezpecne(aFileName, [&](TStream &s) {
            // The drawing is first built in memory and handed over in one piece; if building
            // fails, nothing has been written to the target stream.
            TMemoryStream m;
            tSingleDxfInternalWriter w(m, this);
            InternalWrite(w);
            s.WriteBuffer(m.Memory(), m.Size());
        });
    } catch (const ExHortana &e) {
        // Only the program's own exceptions are turned into ExDxf with the file name; others, such
        // as exhausted memory, pass through unchanged.
        throw ExDxf(QStringLiteral("%1 (%2)").arg(e.Zprava(), aFileName));
    }
}
