#pragma once
// What every drawing object of a DXF drawing shares: colour, layer, paper-space flag,
// opacity, elevation and extrusion direction, with the colour, visibility and coordinate
// system rules.
#include <QByteArrayView>
#include <cstdint>

#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfTables.h"

class tPlatno;

class tDxfEntity : public tDxfObject {
public:
    tDxfEntity(tDxfObject *aParent, tDxf *aRootDxf);

    void ProcessValue(tDxfReader &r) override;
    // The entity's code in the internal drawing format.
    virtual int32_t GetInternalEntityType() const = 0;
    virtual void MarkUsedBlocks() {}
    // Adds the entity's points, taken through the matrix, to the limits.
    virtual void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {}
    virtual bool IsVisible2D(const tDxfDisplayInfo *aInfo) const;
    virtual bool IsVisible3D(const tDxfDisplayInfo *aInfo) const { return IsVisible2D(aInfo); }
    virtual void ZapocitejDoHladiny();
    // The entity as DXF: its group 0 name, the root and the common part, then its own
    // groups. The base writes nothing (kinds the writer leaves out).
    void Save(tDxfWriter &w) const override {}
    // The common record of the compact format; each kind's own record follows it.
    virtual void InternalRead(tDxfInternalReader &r);
    virtual void InternalWrite(tDxfInternalWriter &w) const;
    // Writes (0, name), the root part and the common entity groups.
    void SaveZacatek(tDxfWriter &w, const char *aJmeno) const;
    // Draws the entity in the plan through the context's canvas; the matrix takes the
    // entity's coordinates into plan coordinates (none: as they are).
    virtual void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {}
    // Prepares the pen and brush of the context's canvas for the entity.
    void _BARVA(tPlatno *Kde, const tDxfDisplayInfo *aInfo) const;
    // Draws the entity into the current OpenGL context (the 3D views); the matrix as for
    // Zobraz. A plan point (x, y, z) is sent as the vertex (x, z, -y).
    virtual void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {}
    // Sets the OpenGL colour of the entity in 3D (DxfBarva3D through the context's colour mode).
    void _BARVA_GL(tPlatno *Kde) const;

    // The colour the entity is drawn with in the plan (red in the lowest byte).
    TColor DejSkutecnouBarvu(const tDxfDisplayInfo *aInfo) const;
    // The matrix from the entity's object coordinate system (extrusion direction) through
    // the given matrix; an elevation is applied first.
    void GetExtrudedMatrix(const tDxfMatrix &aMatrix, tDxfMatrix &aResult, double aElevation = 0) const;
    void GetExtrudedMatrix(tDxfMatrixp aMatrix, tDxfMatrix &aResult, double aElevation = 0) const;

    float OpacitySingle() const { return Opacity / 255.0f; }
    void SetOpacitySingle(float aValue);

    int16_t Color = 256;
    TColor ColorRgb = -1;
    tDxfLayer *Layer = nullptr;
    bool PaperSpace = false;
    uint8_t Opacity = 255;
    double Elevation = 0;
    tDxfVector Extrusion{0, 0, 1};

protected:
    bool MaZakladniExtruzi() const { return Extrusion.x == 0 && Extrusion.y == 0 && Extrusion.z == 1; }
};

// Creates the entity of a DXF entity name (compared exactly, case included); nullptr for
// names the program does not read.
tDxfEntity *DxfVytvorEntitu(QByteArrayView aJmeno, tDxfObject *aParent, tDxf *aRootDxf);
// The colour of an entity in the 3D views: the drawing's own 3D colour when it suppresses
// colours, the layer's colour for "by layer", else the index colour (the true colour plays
// no part in 3D).
TColor DxfBarva3D(const tPlatno *Kde, int Color, const tDxfLayer *Layer);

// The DXF name of an entity's kind ("LINE", "LWPOLYLINE", ...).
const char *DxfJmenoEntity(const tDxfEntity *e);
