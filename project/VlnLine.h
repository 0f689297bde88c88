#pragma once
// The path cutter: walks a polyline given vertex by vertex and cuts it into pieces of a set
// length, handing every piece to a callback. Fences, row plantings, stepping stones, stairs
// and utility symbols place what they repeat on these pieces. It only computes where pieces
// begin and end, in the callers' own units; it never transforms coordinates.
#include <cstdint>

class tPlatno;

// Piece callback: Poradi is positive for a whole piece (or the start of one), negative for
// the part of a piece that began before a vertex.
using tLine = void (*)(tPlatno *Kde, void *Data, int32_t Poradi, double x1, double y1, double x2, double y2);

class tVlnLine {
public:
    void Init(tPlatno *aKde, bool aZadanStart, double aAktX, double aAktY, tLine aLine, tLine aCloseLine,
              bool aZkracovatRohy, bool aObJednu, bool aProporcionalne, double aDelka, int32_t aPocetUsecek,
              void *aData);
    void Reset();
    void ZadejStart(double aAktX, double aAktY);
    void OznacStart();
    void LineTo(double x2, double y2);
    void Close();
    bool ZadanStart() const { return fZadanStart; }

    tPlatno *Kde = nullptr;
    tLine Line = nullptr;
    tLine CloseLine = nullptr;
    bool ObJednu = false;
    bool Proporcionalne = false;
    double Delka = 0.1;
    double DelkaZbyva = 0;
    double DelkaProUsek = 0;
    void *Data = nullptr;
    double AktX = 0, AktY = 0;
    double LastX = 0, LastY = 0;
    bool TedKreslit = true;
    int32_t PocetUsecek = 0;
    int32_t PoradiUsecky = 0;
    int32_t Poradi = 1;
    bool ZkracovatRohy = false;

private:
    bool fZadanStart = false;
};
