// The compact internal drawing format: packed integers, strings, version gates on bytes
// built by hand, and every entity record read back as our writer wrote it.
#include "exchange/dxf/DxfInternal.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>

#include "common/Fixtures.h"
#include "core/Stream.h"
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

// Bytes are checked in both directions: what the writer puts into a memory stream is compared with
// hex text, and hand-built bytes are given to the reader or to a whole drawing. Zapsano() captures
// the output of one writing step, while Float() and Soubor() assemble files of chosen versions.
// The last two tests instead save a drawing to a temporary file, load it into a second drawing and
// compare the two or check known values. A reader or writer gets a null drawing where just numbers
// and strings pass through it, and a real one where entities need its layers.
QByteArray Zapsano(const std::function<void(tSingleDxfInternalWriter &)> &f) {
    TMemoryStream m;
    tSingleDxfInternalWriter w(m, nullptr);
    f(w);
    return m.Data();
}

// Copies the bit pattern of the number with memcpy, so no rounding or text conversion comes
// between the value and the file.
QByteArray Float(float f) {
    QByteArray b(4, 0);
    std::memcpy(b.data(), &f, 4);
    return b;
}

// A whole file of no layers, blocks or entities with the display parameters of a version.
QByteArray Soubor(uint16_t verze, const QByteArray &barvy, const QByteArray &konec) {
    // The explicit length keeps the terminating zero out of the signature. The version follows
    // with its low byte first, so 4870 (0x1306) becomes 06 13, and then come four zero bytes.
    QByteArray b("DIS\x1A", 4);
    b.append(char(verze & 0xFF)).append(char(verze >> 8)).append(4, 0);
    b += Hex("00 00 00");                                   // layers, blocks, entities
    // Of these, the third is read back as PosunZ and the fourth as Delitel. Distinct values make a
    // shifted read visible.
    b += Float(1) + Float(2) + Float(3) + Float(1000) + Float(90);
    b += Hex("01 00 01 00");                                // 2D, 3D, suppress 2D, suppress 3D
    return b + barvy + konec;
}

} // namespace

TEST(DxfInternal, PackedIntegersAndStrings) {
    // The first byte holds a continuation bit (80), a sign bit (40) and the six lowest bits of the
    // magnitude; later bytes hold seven bits each, lowest first. So 64 is 80 01, -1 is 41, and
    // 8191 is BF 7F, because 63 goes into the first byte and 127 into the second. The smallest
    // int32 has a magnitude of 2^31 and still fits in five bytes.
    const std::pair<int32_t, const char *> pripady[] = {
        {0, "00"}, {63, "3F"}, {64, "80 01"}, {-1, "41"}, {8191, "BF 7F"}, {-64, "C0 01"},
        {2147483647, "BF FF FF FF 0F"}, {-2147483647 - 1, "C0 80 80 80 10"}};
    for (const auto &[v, hex] : pripady) {
        // v is a structured binding, which C++17 does not let a lambda capture by plain name,
        // hence the copy.
        const QByteArray b = Zapsano([v = v](auto &w) { w.WritePackedInteger(v); });
        EXPECT_EQ(b, Hex(hex)) << v;
        TReadOnlyMemoryStream s(b.constData(), b.size());
        tSingleDxfInternalReader r(s, nullptr);
        EXPECT_EQ(r.ReadPackedInteger(), v) << hex;
    }
    const QByteArray text = Zapsano([](auto &w) { w.WriteString(QString(300, u'ž')); });
    // The length 300 is packed as 44 plus 4 times 64: 2C with the continuation bit is AC, then 04.
    // The total of 302 leaves one byte per letter, so the text is stored in a single-byte code
    // page; UTF-8 would need 600.
    EXPECT_EQ(text.left(2), Hex("AC 04"));
    EXPECT_EQ(text.size(), 302);
    EXPECT_EQ(Zapsano([](auto &w) { w.WriteString(QString()); }), Hex("00"));

    // A number of six bytes, a number cut short, a string longer than the data: errors.
    for (const char *hex : {"80 80 80 80 80 01", "80", "05 41 42"}) {
        // The first two inputs go to ReadPackedInteger and the last to ReadString, whose length
        // byte promises five characters where two follow.
        const QByteArray b = Hex(hex);
        TReadOnlyMemoryStream s(b.constData(), b.size());
        tSingleDxfInternalReader r(s, nullptr);
        EXPECT_THROW(std::strcmp(hex, "05 41 42") == 0 ? (void)r.ReadString() : (void)r.ReadPackedInteger(), ExHortana)
            << hex;
    }
}

TEST(DxfInternal, VersionGatesOfTheDisplayParameters) {
    struct Pripad {
        uint16_t verze;
        QByteArray barvy, konec;
        TAlphaColor barva2D;
        bool vpredu;
        uint8_t tloustka;
    };
    // Two colours of four bytes each. Read low byte first, 11 22 33 FF becomes 0xFF332211.
    const QByteArray ctyri = Hex("11 22 33 FF 44 55 66 FF");
    // The cases sit on both sides of each gate. From 4871 a foreground byte follows the colours,
    // from 5092 a colour takes four bytes instead of one palette index, and from 6234 a line width
    // byte closes the record. An absent byte leaves the default: not in front, width 3.
    const Pripad pripady[] = {
        {4870, Hex("0C FF"), {}, Barva::PaletaBgra[12], false, 3},
        {4871, Hex("0C FF"), Hex("01"), Barva::PaletaBgra[12], true, 3},
        {5091, Hex("0C FF"), Hex("01"), Barva::PaletaBgra[12], true, 3},
        {5092, ctyri, Hex("01"), 0xFF332211u, true, 3},
        {6233, ctyri, Hex("00"), 0xFF332211u, false, 3},
        {6234, ctyri, Hex("00 07"), 0xFF332211u, false, 7},
    };
    for (const Pripad &p : pripady) {
        // A new drawing for each version, so a default cannot be confused with a value left by the
        // previous case.
        tDxf d;
        d.InternalLoadFromData(Soubor(p.verze, p.barvy, p.konec));
        EXPECT_TRUE(d.Loaded()) << p.verze;
        const tDxfZobrazeni &z = *d.pZobrazeni;
        EXPECT_EQ(z.PosunZ, 3.0);
        EXPECT_EQ(z.Delitel, 1000.0);
        EXPECT_TRUE(z.Zobrazovat2D && z.PotlacitBarvy2D && !z.Zobrazovat3D && !z.PotlacitBarvy3D);
        EXPECT_EQ(z.Barva2DBgra, p.barva2D) << p.verze;
        if (p.verze < 5092) EXPECT_EQ(z.Barva3DBgra, 0u) << "palette byte 255 is no colour";
        EXPECT_EQ(z.ZobrazitVPoprediVe2D, p.vpredu) << p.verze;
        EXPECT_EQ(z.MinTloustkaCary2D, p.tloustka) << p.verze;
    }
    // One byte short of the newest record: the file is cut, not read as zeros.
    tDxf d;
    // Version 6234 needs two closing bytes and gets one. The exception also leaves the drawing
    // marked as failed, which the next check reads.
    EXPECT_THROW(d.InternalLoadFromData(Soubor(6234, ctyri, Hex("00")), "x.dxfints"), ExHortana);
    EXPECT_TRUE(d.ErrorLoading());
    EXPECT_THROW(d.InternalLoadFromData(QByteArray("DIT\x1A\x00\x00", 6)), ExHortana);
    try {
        // Data shorter than the signature is refused as well, and the file name passed along
        // appears in brackets in the message.
        d.InternalLoadFromData(QByteArray("DIS", 3), QStringLiteral("a.dxfints"));
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Soubor neobsahuje očekávaná data (a.dxfints)"));
    }
}

TEST(DxfInternal, CommonRecordAndUnknownCodes) {
    tDxf d;
    // The order of creation sets the layer numbers: "0" becomes number 0 and "A" number 1.
    for (const char *n : {"0", "A"}) d.Layers->DejNeboVytvor(QString::fromLatin1(n));
    auto *l1 = new tDxfLine(d.Entities.get(), &d);
    l1->Layer = d.Layers->GetItem(0);
    auto *l2 = new tDxfLine(d.Entities.get(), &d);
    l2->Layer = d.Layers->GetItem(0);
    auto *v = new tDxfVertex(d.Entities.get(), &d);
    v->Layer = d.Layers->GetItem(0);
    d.Entities->Add(l1);
    d.Entities->Add(l2);
    d.Entities->Add(v);
    TMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    d.Entities->InternalWrite(w);
    // Count 3; each record: type, flag byte 0 (defaults, same layer 0); lines add two vectors;
    // the vertex at the origin adds its flag byte 0 and its Flags byte 0.
    const QByteArray nula(24, 0);
    // Each vector is three 4-byte floats, hence 24 zero bytes for a line. Even the first record
    // omits its layer, so the writer compares it with a starting number of 0. Type 0D is the
    // vertex, 13.
    EXPECT_EQ(m.Data(), Hex("03 01 00") + nula + Hex("01 00") + nula + Hex("0D 00 00 00"));

    // Layer number 40 of 2 layers: no layer, visible. Code 16: the unknown-entity error.
    const QByteArray b = Hex("01 05 08 28") + QByteArray(12, 0);
    // The bytes read as count 1, type 5, flag 08 announcing a layer number, and 28, which is 40;
    // the twelve zeros are one vector of three floats.
    TReadOnlyMemoryStream s(b.constData(), b.size());
    tSingleDxfInternalReader r(s, &d);
    tDxfEntities e(nullptr, &d, true);
    e.InternalRead(r);
    ASSERT_EQ(e.Count(), 1);
    EXPECT_EQ(e.GetItem(0)->Layer, nullptr);
    EXPECT_TRUE(e.GetItem(0)->IsVisible2D(nullptr));

    const QByteArray neznama = Hex("01 10 00");
    TReadOnlyMemoryStream s2(neznama.constData(), neznama.size());
    // Here the count is 1 and the type byte is 10 in hexadecimal, the 16 named in the message.
    tSingleDxfInternalReader r2(s2, &d);
    try {
        e.InternalRead(r2);
        FAIL();
    } catch (const eDxfInternalReadUnknownEntity &x) {
        EXPECT_EQ(x.Zprava(), QStringLiteral("Při načítání DXF z interního formátu došlo k chybě - neznámá interní entita, ID = 16"));
    }
}

TEST(DxfInternal, EveryKindReadsBackWhatWasWritten) {
    // The ezdxf drawing of every kind, written and read back: hatches and meshes have no
    // record and are left out; everything else keeps its values (to single precision).
    tDxf d;
    d.LoadFromFile(FixturePath(QStringLiteral("dxf/complex_r2018.dxf")));
    // The arc carries non-default colour, elevation and extrusion, so the optional parts of the
    // common record are written too.
    auto *oblouk = new tDxfArc(d.Entities.get(), &d);
    oblouk->Radius = 2;
    oblouk->StartAngle = 10;
    oblouk->EndAngle = 350;
    oblouk->Color = 3;
    oblouk->Elevation = 1.5;
    oblouk->Extrusion = {0, 0, -1};
    d.Entities->Add(oblouk);
    for (const char *e : {"  0\nLINE\n 10\n1\n 11\n2\n", "  0\nCIRCLE\n 40\n4\n", "  0\nELLIPSE\n 11\n3\n 40\n0.5\n 42\n1\n",
                          "  0\nSOLID\n 13\n9\n", "  0\nPOINT\n 30\n7\n", "  0\n3DFACE\n 70\n15\n 12\n4\n"}) {
        tDxf pomocny;
        pomocny.LoadFromData(QByteArray("  0\nSECTION\n  2\nENTITIES\n") + e + "  0\nENDSEC\n  0\nEOF\n");
        tDxfEntity *x = pomocny.Entities->GetItem(0);
        // The helper drawing is destroyed at the end of each pass, so the entity must leave its
        // list first and then have Parent and RootDxf pointed at d. These entities name no layer,
        // so no link to the helper's layers is carried over.
        pomocny.Entities->Extract(x);
        x->Parent = d.Entities.get();
        x->RootDxf = &d;
        d.Entities->Add(x);
    }
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("vykres.dxfints"));
    // Display values are changed before saving, so that defaults in the loaded drawing cannot pass
    // for values read from the file.
    d.pZobrazeni->Rotace = 30;
    d.pZobrazeni->MinTloustkaCary2D = 5;
    d.InternalSaveToFile(cesta);

    tDxf z;
    z.InternalLoadFromFile(cesta);
    ASSERT_TRUE(z.Loaded());
    EXPECT_EQ(z.pZobrazeni->Rotace, 30.0);
    EXPECT_EQ(z.pZobrazeni->MinTloustkaCary2D, 5);
    EXPECT_EQ(z.Layers->Count(), d.Layers->Count());
    EXPECT_EQ(z.Blocks->Count(), d.Blocks->Count());
    // Both lists keep the file order, so comparing them checks the kind and the sequence at once.
    // Kinds without a record have codes of 16 or more and are left out of the expected list.
    QStringList puvodni, nacteno;
    for (const tDxfEntity *e : d.Entities->Items())
        if (e->GetInternalEntityType() < 16) puvodni << DxfJmenoEntity(e);
    for (const tDxfEntity *e : z.Entities->Items()) nacteno << DxfJmenoEntity(e);
    EXPECT_EQ(nacteno, puvodni);
    // Guards the test itself: if the drawing lacked one of these kinds, its record would go
    // untested. Code 13 is the vertex, which lives inside polylines and not in the main list.
    for (int code = 1; code <= 15; ++code)
        if (code != 9 && code != 13) {
            std::unique_ptr<tDxfEntity> e(tDxfInternalReader::CreateEntity(code, nullptr, nullptr));
            EXPECT_TRUE(puvodni.contains(DxfJmenoEntity(e.get()))) << code;
        }

    // Values of every kind.
    auto najdi = [&](const tDxf &x, const char *druh, int n = 0) -> tDxfEntity * {
        for (tDxfEntity *e : x.Entities->Items())
            if (std::strcmp(DxfJmenoEntity(e), druh) == 0 && n-- == 0) return e;
        return nullptr;
    };
    auto *a = dynamic_cast<tDxfArc *>(najdi(z, "ARC"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->EndAngle, 350.0);
    EXPECT_EQ(a->Color, 3);
    EXPECT_EQ(a->Elevation, 1.5);
    EXPECT_EQ(a->Extrusion.z, -1.0);
    EXPECT_EQ(dynamic_cast<tDxf3DFace *>(najdi(z, "3DFACE"))->Flags, 15);
    EXPECT_EQ(dynamic_cast<tDxf3DFace *>(najdi(z, "3DFACE"))->Corners[2].x, 4.0);
    EXPECT_EQ(dynamic_cast<tDxfEllipse *>(najdi(z, "ELLIPSE"))->Ratio, 0.5);
    EXPECT_EQ(dynamic_cast<tDxfSolid *>(najdi(z, "SOLID"))->Points[3].x, 9.0);
    EXPECT_EQ(dynamic_cast<tDxfPoint *>(najdi(z, "POINT"))->Center.z, 7.0);
    EXPECT_EQ(dynamic_cast<tDxfCircle *>(najdi(z, "CIRCLE"))->Radius, 4.0);
    EXPECT_EQ(dynamic_cast<tDxfLine *>(najdi(z, "LINE"))->En.x, 2.0);
    auto *p = dynamic_cast<tDxfPolyLine *>(najdi(z, "POLYLINE"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Vertices.GetItem(0)->Bulge, 1.0);
    EXPECT_EQ(p->Layer->Name, "Stromy");
    auto *pf = dynamic_cast<tDxfPolyLine *>(najdi(z, "POLYLINE", 2));
    ASSERT_NE(pf, nullptr);
    // The last vertex of this polyline is a face record, holding vertex numbers in Vertexy, and it
    // is compared with its counterpart in the source drawing.
    EXPECT_EQ(pf->Vertices.GetItem(pf->Vertices.Count() - 1)->Vertexy[0], dynamic_cast<tDxfPolyLine *>(najdi(d, "POLYLINE", 2))->Vertices.GetItem(pf->Vertices.Count() - 1)->Vertexy[0]);
    EXPECT_TRUE(pf->Vertices.GetItem(pf->Vertices.Count() - 1)->JeZaznamPlochy());
    auto *lw = dynamic_cast<tDxfLwPolyLine *>(najdi(z, "LWPOLYLINE"));
    EXPECT_EQ(lw->Vertices[2].bulge, -0.5);
    auto *t = dynamic_cast<tDxfText *>(najdi(z, "TEXT", 14));
    // The same index can be used in both drawings because the order of the entities survives the
    // round trip.
    EXPECT_EQ(t->Text, dynamic_cast<tDxfText *>(najdi(d, "TEXT", 14))->Text);
    EXPECT_EQ(t->JustVert, 3);
    auto *m = dynamic_cast<tDxfMtext *>(najdi(z, "MTEXT"));
    EXPECT_EQ(m->Text, dynamic_cast<tDxfMtext *>(najdi(d, "MTEXT"))->Text);
    auto *ins = dynamic_cast<tDxfInsert *>(najdi(z, "INSERT"));
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->Scale.x, 2.0);
    ASSERT_NE(ins->Block, nullptr) << "blocks are connected after reading";
    ASSERT_EQ(ins->Attributes->Count(), 2);
    EXPECT_EQ(dynamic_cast<tDxfAttrib *>(ins->Attributes->GetItem(1))->Text, "12 m");
    auto *s = dynamic_cast<tDxfSpline *>(najdi(z, "SPLINE"));
    // Exact equality is possible because these knot values survive the narrowing to single
    // precision unchanged.
    EXPECT_EQ(s->KnotValues, dynamic_cast<tDxfSpline *>(najdi(d, "SPLINE"))->KnotValues);
    EXPECT_EQ(s->ControlPoints[1].y, 2.0);
}

TEST(DxfInternal, ArraysOfCopiesKeepTheirCountsAndPlainReferencesStayPlain) {
    tDxf d;
    // The first reference is an array of 3 columns and 2 rows with spacings 5 and -3. The second
    // names no counts or spacings, but has a scale of 2 in x.
    d.LoadFromData("  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n  0\nLINE\n 11\n1\n  0\nENDBLK\n  0\nENDSEC\n"
                   "  0\nSECTION\n  2\nENTITIES\n"
                   "  0\nINSERT\n  2\nB\n 10\n1\n 70\n3\n 71\n2\n 44\n5\n 45\n-3\n"
                   "  0\nINSERT\n  2\nB\n 10\n2\n 41\n2\n"
                   "  0\nENDSEC\n  0\nEOF\n");
    ASSERT_EQ(d.Entities->Count(), 2);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("pole.dxfints"));
    d.InternalSaveToFile(cesta);
    tDxf z;
    z.InternalLoadFromFile(cesta);
    ASSERT_EQ(z.Entities->Count(), 2);
    struct tOcekavani {
        // The second row expects the plain defaults, 1 by 1 with zero spacing, next to its own
        // scale. In the first row the negative row spacing must keep its sign.
        int sloupcu, radku;
        double dx, dy, x, meritko;
    } const ocekavani[] = {{3, 2, 5, -3, 1, 1}, {1, 1, 0, 0, 2, 2}};
    for (int i = 0; i < 2; ++i) {
        const auto *v = dynamic_cast<const tDxfInsert *>(z.Entities->GetItem(i));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->ColumnCount, ocekavani[i].sloupcu);
        EXPECT_EQ(v->RowCount, ocekavani[i].radku);
        EXPECT_EQ(v->ColumnSpacing, ocekavani[i].dx);
        EXPECT_EQ(v->RowSpacing, ocekavani[i].dy);
        EXPECT_EQ(v->Point.x, ocekavani[i].x);
        EXPECT_EQ(v->Scale.x, ocekavani[i].meritko);
    }
}
