/*
 * Holds the rules the drawing's entities share: reading the common groups, visibility and colour,
 * the matrix out of the entity's own coordinate system, and creating an entity from its DXF name.
 * A kind with groups of its own, such as the hatch, handles those first and passes the rest to
 * ProcessValue here, which hands what it does not know to tDxfObject. The values stored that way
 * feed the later questions about visibility and colour, where layer "0" is special: it gives way
 * to the layer carried by the display info.
 */
#include "exchange/dxf/DxfEntity.h"

#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfHatch.h"
#include "exchange/dxf/DxfInsert.h"
#include "exchange/dxf/DxfMesh.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"
#include "exchange/dxf/DxfTexts.h"

tDxfEntity::tDxfEntity(tDxfObject *aParent, tDxf *aRootDxf) : tDxfObject(aParent, aRootDxf) {}

void tDxfEntity::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 8:
        // With no root drawing the group is consumed and Layer stays as it was; the methods below
        // allow for a null layer.
        if (RootDxf) Layer = r.DejVrstvu(v);
        return;
    case 38: Elevation = v.AsDouble(); return;
    case 62: Color = static_cast<int16_t>(v.AsInteger()); return;
    case 67: PaperSpace = v.AsInteger() == 1; return;
    case 210: Extrusion.x = v.AsDouble(); return;
    case 220: Extrusion.y = v.AsDouble(); return;
    case 230: Extrusion.z = v.AsDouble(); return;
    // DXF gives red in the highest of the three colour bytes and TColor has it in the lowest, so
    // 0xFF0000 has to become 0x0000FF. The mask drops whatever lies above the 24 colour bits.
    case 420: ColorRgb = DxfProhodRB(v.AsInteger() & 0xFFFFFF); return;
    default: tDxfObject::ProcessValue(r);
    }
}

bool tDxfEntity::IsVisible2D(const tDxfDisplayInfo *aInfo) const {
    if (!Layer) return true;
    if (Layer->Name != QLatin1String("0")) return Layer->Visible2D;
    // Layer "0" takes the visibility of the layer in the display info; its own flag counts only
    // when there is none.
    if (aInfo && aInfo->Layer) return aInfo->Layer->Visible2D;
    return Layer->Visible2D;
}

void tDxfEntity::ZapocitejDoHladiny() {
    if (Layer) ++Layer->PocetEntit;
}

TColor tDxfEntity::DejSkutecnouBarvu(const tDxfDisplayInfo *aInfo) const {
    // A true colour is the entity's colour whatever group 62 says: writers may give only the
    // true colour and leave the colour number at "by layer".
    if (ColorRgb >= 0) return ColorRgb;
    if (Color == 256) {
        if (!Layer) return 0x00FFFF;
        // Stricter than the visibility rule: the layer of the display info replaces layer "0" only
        // while an insert is current.
        if (aInfo && aInfo->CurrentDxfInsert && aInfo->Layer && Layer->Name == QLatin1String("0"))
            return aInfo->Layer->Color2;
        return Layer->Color2;
    }
    // Colour 0 is "by block": the colour comes from the display info, or is yellow when there is
    // none.
    if (Color == 0) return aInfo ? aInfo->Color : 0x00FFFF;
    return DxfIndexNaBarvu(Color, ColorRgb);
}

void tDxfEntity::GetExtrudedMatrix(const tDxfMatrix &aMatrix, tDxfMatrix &aResult, double aElevation) const {
    if (MaZakladniExtruzi()) aResult = aMatrix;
    else aResult = DxfNasobMatice(DxfMaticeOcs(Extrusion), aMatrix);
    // The left factor acts on a point first, so the elevation is added along the extrusion
    // direction before the turn into the drawing's system.
    if (aElevation != 0) aResult = DxfNasobMatice(DxfMaticePosunu(0, 0, aElevation), aResult);
}

void tDxfEntity::GetExtrudedMatrix(tDxfMatrixp aMatrix, tDxfMatrix &aResult, double aElevation) const {
    GetExtrudedMatrix(aMatrix ? *aMatrix : DxfMaticeJednotkova(), aResult, aElevation);
}

void tDxfEntity::SetOpacitySingle(float aValue) {
    // Opacity stays within 25 to 255, so an entity never becomes fully transparent; between the
    // limits the value is cut down, 0.5 giving 127.
    if (aValue >= 1) Opacity = 255;
    else if (aValue <= 0.1f) Opacity = 25;
    else Opacity = static_cast<uint8_t>(aValue * 255);
}

tDxfEntity *DxfVytvorEntitu(QByteArrayView n, tDxfObject *aParent, tDxf *aRootDxf) {
    // Entity names are compared exactly; the most frequent come first.
    if (n == QByteArrayView("LINE")) return new tDxfLine(aParent, aRootDxf);
    if (n == QByteArrayView("CIRCLE")) return new tDxfCircle(aParent, aRootDxf);
    if (n == QByteArrayView("ARC")) return new tDxfArc(aParent, aRootDxf);
    if (n == QByteArrayView("ELLIPSE")) return new tDxfEllipse(aParent, aRootDxf);
    if (n == QByteArrayView("SOLID")) return new tDxfSolid(aParent, aRootDxf);
    if (n == QByteArrayView("POINT")) return new tDxfPoint(aParent, aRootDxf);
    if (n == QByteArrayView("LWPOLYLINE")) return new tDxfLwPolyLine(aParent, aRootDxf);
    if (n == QByteArrayView("TEXT")) return new tDxfText(aParent, aRootDxf);
    if (n == QByteArrayView("INSERT")) return new tDxfInsert(aParent, aRootDxf);
    if (n == QByteArrayView("MTEXT")) return new tDxfMtext(aParent, aRootDxf);
    if (n == QByteArrayView("ATTRIB")) return new tDxfAttrib(aParent, aRootDxf);
    if (n == QByteArrayView("HATCH")) return new tDxfHatch(aParent, aRootDxf);
    if (n == QByteArrayView("POLYLINE")) return new tDxfPolyLine(aParent, aRootDxf);
    if (n == QByteArrayView("3DFACE")) return new tDxf3DFace(aParent, aRootDxf);
    if (n == QByteArrayView("SPLINE")) return new tDxfSpline(aParent, aRootDxf);
    if (n == QByteArrayView("MESH")) return new tDxfMesh(aParent, aRootDxf);
    return nullptr;
}

const char *DxfJmenoEntity(const tDxfEntity *e) {
    // The position in this table is the internal entity type (ARC is 15, HATCH 16), so the order
    // must follow those codes and not the order of DxfVytvorEntitu.
    static const char *const jmena[] = {"?",      "LINE",   "CIRCLE", "ELLIPSE", "SOLID",  "POINT",
                                        "LWPOLYLINE", "TEXT", "MTEXT", "ATTRIB", "INSERT", "3DFACE",
                                        "SPLINE", "VERTEX", "POLYLINE", "ARC", "HATCH", "MESH"};
    const int32_t t = e ? e->GetInternalEntityType() : 0;
    return t >= 1 && t <= 17 ? jmena[t] : jmena[0];
}
