#pragma once
// The colours the user confirmed last in the colour picker, newest first, at most 20, no two
// equal; 0 stands for no colour. Kept in "Barvy.dat" of the data folder between runs.
#include <QList>
#include <QString>
#include <cstdint>

#include "core/Barva.h"

class TStream;

class tPouziteBarvy : public QList<TAlphaColor> {
public:
    static constexpr int kMaxPocet = 20;

    // The colour goes to the front; an equal older entry leaves, the list keeps 20.
    void PridejBarvu(TAlphaColor barvaBgra);
    // Palette index: 255 adds 0 (no colour), any other index its palette colour.
    void PridejBarvuPalety(uint8_t index);
    // A colour value.
    void PridejBarvuRgb(TColor barva);

    // 0 outside the list.
    TAlphaColor Dej(int pozice) const;
    // The first position of exactly this value, or -1.
    int NajdiBarvu(TAlphaColor barva) const;

    // Int32 count, then the 32-bit colours.
    void Put(TStream &s) const;
    // Empties the list and reads the colours the stream holds: at most the stored count and
    // never beyond the stream's end, so a damaged count cannot make it allocate or fail.
    void Get(TStream &s);

    // Reads the file when it exists and carries the tag "SBa"; anything else gives an empty
    // list. The list is cut to 20 in every case. A file that cannot be opened reaches the caller.
    void TryToRead(const QString &soubor);
    // Saves the file by the safe replace; a failure keeps the file already saved and is not
    // reported.
    void TryToWrite(const QString &soubor) const;
};

// The one list of the program.
tPouziteBarvy &PouziteBarvy();
