#pragma once
// The text entities: single-line TEXT, multi-line MTEXT and block attributes ATTRIB, with
// the decoding of DXF control codes and the MTEXT format codes. Texts are drawn in 2D only.
#include <QString>

#include "exchange/dxf/DxfEntity.h"

// The text value of a file with its control codes (\U+, \M+, \A, \C, %%d, %%c, %%p, ...)
// replaced by plain characters.
QString DekodujKodyTextu(const QString &aText);

// What the MTEXT format codes say, with the plain text left after removing them.
struct tFormatMTextu {
    QString Text;
    QString Pismo;
    bool PismoZadano = false;
    bool Tucne = false;
    bool Kurziva = false;
    double SirkovyFaktor = 1;
    bool SirkaZadana = false;
};
tFormatMTextu RozeberFormatMTextu(const QString &aText);

class tDxfText : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 7; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    tDxfVector St, En;
    double Height = 0;
    double XScaleFactor = 1;
    QString Text;
    double Rotation = 0; // degrees
    uint8_t JustHor = 0; // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit
    uint8_t JustVert = 0; // 0 baseline, 1 bottom, 2 middle, 3 top
    QString StyleName = QStringLiteral("STANDARD");
};

class tDxfMtext : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 8; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    tDxfVector InsertionPoint;
    tDxfVector AxisDirection;
    double Height = 0;
    double ReferenceRectangleWidth = 0;
    uint8_t AttachmentPoint = 0;
    QString Text;
    QString StyleName = QStringLiteral("STANDARD");
    double LineSpacingFactor = 0;
};

class tDxfAttrib : public tDxfMtext {
public:
    using tDxfMtext::tDxfMtext;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 9; }
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    QString Tag;
    uint8_t Flag = 0; // 1 invisible
};
