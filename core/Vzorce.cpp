#include "core/Vzorce.h"

#include <algorithm>
#include <cmath>

#include "core/Stream.h"

void tPrimkaD::Put(TStream &s) const {
    WriteValue(s, aa);
    WriteValue(s, bb);
    WriteValue(s, cc);
}
void tPrimkaD::Get(TStream &s) {
    aa = ReadValueStrict<double>(s);
    bb = ReadValueStrict<double>(s);
    cc = ReadValueStrict<double>(s);
}

void tKruzniceD::Put(TStream &s) const {
    WriteValue(s, aa);
    WriteValue(s, bb);
    WriteValue(s, cc);
}
void tKruzniceD::Get(TStream &s) {
    aa = ReadValueStrict<double>(s);
    bb = ReadValueStrict<double>(s);
    cc = ReadValueStrict<double>(s);
}

void tRovinaD::Put(TStream &s) const {
    WriteValue(s, aa);
    WriteValue(s, bb);
    WriteValue(s, cc);
    WriteValue(s, dd);
}
void tRovinaD::Get(TStream &s) {
    aa = ReadValueStrict<double>(s);
    bb = ReadValueStrict<double>(s);
    cc = ReadValueStrict<double>(s);
    dd = ReadValueStrict<double>(s);
}

void tSinglePoint::Put(TStream &s) const {
    WriteValue(s, x);
    WriteValue(s, y);
}
void tSinglePoint::Get(TStream &s) {
    x = ReadValueStrict<float>(s);
    y = ReadValueStrict<float>(s);
}

void tBod3D::Put(TStream &s) const {
    WriteValue(s, x);
    WriteValue(s, y);
    WriteValue(s, z);
    WriteValue(s, poradi);
    WriteValue<uint8_t>(s, li ? 1 : 0);
}
void tBod3D::Get(TStream &s) {
    x = ReadValueStrict<double>(s);
    y = ReadValueStrict<double>(s);
    z = ReadValueStrict<double>(s);
    poradi = ReadValueStrict<int32_t>(s);
    li = ReadValueStrict<uint8_t>(s) != 0;
}

void tDoubleRect::Enlarge(double left, double top, double right, double bottom) {
    Left = std::min(Left, left);
    Bottom = std::min(Bottom, bottom);
    Top = std::max(Top, top);
    Right = std::max(Right, right);
}
void tDoubleRect::Put(TStream &s) const {
    WriteValue(s, Left);
    WriteValue(s, Top);
    WriteValue(s, Right);
    WriteValue(s, Bottom);
}
void tDoubleRect::Get(TStream &s) {
    Left = ReadValueStrict<double>(s);
    Top = ReadValueStrict<double>(s);
    Right = ReadValueStrict<double>(s);
    Bottom = ReadValueStrict<double>(s);
}
